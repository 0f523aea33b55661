#pragma once

#include "editors/podzielona_platnosc.h"
#include "host/okna.h"
#include "host/pola.h"

#include <functional>

namespace przelewy {

/// The dialog that edits the parts of a split-payment title.
class OknoPodzielonejPlatnosci : public OknoModalne {
public:
    using Odbiorca = std::function<void(const DanePodzielonejPlatnosci&)>;

    /// The payment's amount is only shown. `poZatwierdzeniu` runs when "OK" finds nothing missing.
    OknoPodzielonejPlatnosci(Okno& edytor, Grosze kwotaZaplaty, DanePodzielonejPlatnosci dane,
                             Odbiorca poZatwierdzeniu);

    bool zbuduj();

private:
    void dodajPola();
    void dodajPrzyciski();
    bool podzielonaPlatnoscZapisz();

    Okno& edytor;
    Grosze kwotaZaplaty;
    DanePodzielonejPlatnosci poczatkowe;
    Odbiorca poZatwierdzeniu;
    PoleNIPu* nip = nullptr;
    PoleZlotowki* kwotaVAT = nullptr;
    PoleTekstowe* numerFaktury = nullptr;
    PoleTekstowe* informacje = nullptr;
};

} // namespace przelewy
