#include "editors/adres.h"

#include "host/zbiory.h"

namespace przelewy {

Adres Adres::zRekordu() {
    using namespace kolumna;
    return {Odczytaj(ULICA), Odczytaj(NRDOMU),     Odczytaj(NRLOKALU),
            Odczytaj(KOD),   Odczytaj(MIEJSCOWOS), Odczytaj(POCZTA)};
}

Tekst Adres::tekst() const {
    const bool bezUlicy = ulica.bezTresci();
    const Tekst numer = nrDomu.przyciety() + (nrLokalu.bezTresci() ? Tekst{} : "/"_t + nrLokalu.przyciety());
    return (bezUlicy ? miejscowosc : ulica).przyciety() + " "_t + numer + " "_t + kod.przyciety() + " "_t +
           (bezUlicy ? poczta : miejscowosc).przyciety();
}

Tekst NazwaWJednejLinii(const Tekst& pelnaNazwa) {
    return pelnaNazwa.zZamiana("#"_t, " "_t);
}

} // namespace przelewy
