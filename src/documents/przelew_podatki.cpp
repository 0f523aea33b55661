#include "documents/przelew_podatki.h"

#include "documents/rachunki.h"
#include "host/zbiory.h"

namespace przelewy {

PrzelewPodatki::PrzelewPodatki() {
    using namespace kolumna;
    NazwaOrganuPodatkowego = Odczytaj(NAZWA).przyciety();
    NrRachunkuOrganuPodatkowego = NormalizujRachunek(Odczytaj(KONTO));
    Rodzaj = Odczytaj(RODZAJ).przyciety();
    Kwota = "**"_t + ZPrzecinkiem(Odczytaj(KWOTA));
    NrRachunkuZobowiazanego = rachunekAlboKwotaSlownie();
    NazwaZobowiazanego = Odczytaj(NAZWAZL).przyciety();
    Identyfikator = Odczytaj(ID).bez(" "_t).bez("-"_t);
    TypIdentyfikatora = Odczytaj(TYPID).przyciety();
    Okres = Odczytaj(OKRES).przyciety();
    Symbol = Odczytaj(SYMBOL).przyciety();
    IdentyfikacjaZobowiazanego = Odczytaj(ZOBOW).przyciety();
    Data = Odczytaj(DATA).tekst();
}

} // namespace przelewy
