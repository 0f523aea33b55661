#include "documents/przelew_zus.h"

#include "documents/rachunki.h"
#include "host/zbiory.h"

namespace przelewy {

PrzelewZUS::PrzelewZUS() {
    using namespace kolumna;
    NrRachunkuZUS = RachunekZUS(Odczytaj(NRZUS));
    Rodzaj = Odczytaj(RODZAJ);
    Kwota = ZPrzecinkiem(Odczytaj(KWOTA));
    NrRachunkuZleceniodawcy = rachunekAlboKwotaSlownie();
    NazwaPlatnika = Odczytaj(NAZWAZL).przyciety();
    NIP = Odczytaj(kolumna::NIP).bez("-"_t).przyciety();
    TypIdentyfikatoraUzupelniajacego = Odczytaj(TYPIDU).przyciety();
    IdentyfikatorUzupelniajacy = Odczytaj(IDU);
    TypWplaty = Odczytaj(TYP);
    Deklaracja = Odczytaj(DEKLAR);
    NumerDeklaracji = ZZerami(Odczytaj(NRDEKLAR), 2);
    Decyzja = Odczytaj(DECYZJA);
    Data = Odczytaj(DATA).tekst();
}

} // namespace przelewy
