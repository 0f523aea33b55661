#pragma once

#include "host/okna.h"
#include "host/pola.h"
#include "registers/filtr.h"

#include <functional>

namespace przelewy {

/// The filter dialog of all three registers. It checks only the fields of the rows that are ticked, and only
/// "OK" hands anything on.
class OknoFiltra : public OknoModalne {
public:
    using Odbiorca = std::function<void(const StanFiltra&)>;

    OknoFiltra(Okno& rejestr, std::vector<WierszFiltra> wiersze, StanFiltra stan, Odbiorca poZatwierdzeniu);

    bool zbuduj();

private:
    using Odczyt = std::function<WartoscFiltra()>;

    void dodajWiersz(std::size_t indeks, double y);
    // Each adds the field of a row that the box begins.
    Odczyt dodajTekst(const PoleZaznaczenia& wiersz, double y, int pomoc, int dlugosc, const Tekst& wartosc);
    Odczyt dodajListe(const PoleZaznaczenia& wiersz, double y, int pomoc, const std::vector<Tekst>& pozycje,
                      int wybrana);
    Odczyt dodajKwote(const PoleZaznaczenia& wiersz, double y, int pomoc, Grosze wartosc);
    void dodajPrzyciski();
    StanFiltra pokazanyStan() const;

    Okno& rejestr;
    std::vector<WierszFiltra> wiersze;
    StanFiltra poczatkowy;
    Odbiorca poZatwierdzeniu;
    std::vector<PoleZaznaczenia*> zaznaczenia;
    std::vector<Odczyt> wartosci;
    PoleZwijane* znak = nullptr;
};

} // namespace przelewy
