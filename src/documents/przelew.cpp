#include "documents/przelew.h"

#include "documents/rachunki.h"
#include "host/zbiory.h"

namespace przelewy {

Przelew::Przelew() {
    using namespace kolumna;
    NazwaOdbiorcy = Odczytaj(NAZWA).przyciety();
    NrRachunkuOdbiorcy = NormalizujRachunek(Odczytaj(KONTO));
    Rodzaj = Odczytaj(RODZAJ).przyciety();
    Kwota = ZPrzecinkiem(Odczytaj(KWOTA));
    Waluta = Odczytaj(WALUTA).bezTresci() ? "PLN"_t : Odczytaj(WALUTA);
    NrRachunkuZleceniodawcy = rachunekAlboKwotaSlownie(Waluta);
    NazwaZleceniodawcy = Odczytaj(NAZWAZL).przyciety();
    Tytulem = Odczytaj(TYTULEM).przyciety();
    Data = Odczytaj(DATA).tekst();
}

PrzelewDowolneDane::PrzelewDowolneDane(Tekst rodzaj, Tekst kwota, Tekst tytulem, Tekst nazwaOdbiorcy,
                                       Tekst rachunekOdbiorcy, Tekst nazwaZleceniodawcy,
                                       Tekst rachunekZleceniodawcy, Tekst waluta) {
    Rodzaj = std::move(rodzaj);
    Kwota = std::move(kwota);
    Tytulem = std::move(tytulem);
    NazwaOdbiorcy = std::move(nazwaOdbiorcy);
    NrRachunkuOdbiorcy = std::move(rachunekOdbiorcy);
    NazwaZleceniodawcy = std::move(nazwaZleceniodawcy);
    NrRachunkuZleceniodawcy = std::move(rachunekZleceniodawcy);
    Waluta = std::move(waluta);
}

void PrzelewDowolneDane::WpiszKwoteSlownie(Grosze kwota) {
    NrRachunkuZleceniodawcy = kwotaSlownie(kwota, Waluta);
}

Tekst PrzelewDowolneDane::FormatujKonto(const Tekst& konto) {
    return NormalizujRachunek(konto);
}

} // namespace przelewy
