#pragma once

#include "host/okna.h"
#include "host/pola.h"
#include "registers/filtr.h"

#include <functional>

namespace przelewy {

/// The filter dialog of all three registers. It checks nothing, and only "OK" hands anything on.
class OknoFiltra : public OknoModalne {
public:
    using Odbiorca = std::function<void(const StanFiltra&)>;

    OknoFiltra(Okno& rejestr, std::vector<WierszFiltra> wiersze, StanFiltra stan, Odbiorca poZatwierdzeniu);

    bool zbuduj();

private:
    using Odczyt = std::function<WartoscFiltra()>;

    void dodajWiersz(std::size_t indeks, double y);
    Odczyt dodajTekst(double y, int pomoc, int dlugosc, const Tekst& wartosc);
    Odczyt dodajListe(double y, int pomoc, const std::vector<Tekst>& pozycje, int wybrana);
    Odczyt dodajKwote(double y, int pomoc, Grosze wartosc);
    void dodajPrzyciski();
    StanFiltra pokazanyStan() const;

    Okno& rejestr;
    std::vector<WierszFiltra> wiersze;
    StanFiltra poczatkowy;
    Odbiorca poZatwierdzeniu;
    std::vector<PoleZaznaczenia*> zaznaczenia;
    std::vector<Odczyt> wartosci;
    PoleZwijane* znak = nullptr;
    /// Where the filter has a row of the amount.
    PoleLiczby* kwota = nullptr;
};

} // namespace przelewy
