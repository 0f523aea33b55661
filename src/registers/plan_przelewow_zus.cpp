/*
 * Describes the register over the PRZELEWZ table, where two columns are worked out from stored
 * numbers instead of shown as they are. The account column goes through numerRachunku(), which can
 * also be called from outside and therefore selects the register's work area itself. The other
 * column functions read whichever area is selected when they run.
 */
#include "registers/plan_przelewow_zus.h"

#include "documents/przelew_zus.h"
#include "documents/rachunki.h"
#include "editors/edycja_przelewu_zus.h"

namespace przelewy {

using namespace kolumna;

Tekst PlanPrzelewowZUS::numerRachunku() const {
    // Must stand before DbSelectArea(), so that the area to return to is the caller's and not this
    // register's.
    const PowrotDoObszaru powrot;
    DbSelectArea(WorkSpace);
    // Past the last record, as in an empty list, there is no dues type to look up.
    return Eof() ? Tekst{} : RachunekZUS(Odczytaj(NRZUS));
}

// Calls wierszeFiltra() directly, because the recipient is not a condition here. The dues type
// comes first, then kind, amount and orderer's account, then the three payer rows, seven in all.
OpisRejestru PlanPrzelewowZUS::opisz() {
    using Zawartosc = WierszFiltra::Zawartosc;
    // Captures nothing and selects nothing: it relies on this table being the current work area.
    const auto numerDeklaracji = [] { return Eof() ? Tekst{} : ZZerami(Odczytaj(NRDEKLAR), 2); };
    return {
        .tytul = "Przelewy i wpłaty do Zakładu Ubezpieczeń Społecznych"_t,
        .identyfikator = 140,
        .tabela = "PRZELEWZ",
        .dolListy = 57,
        .przyciskowWRzedzie = {},
        .kolumny = {kolumnaDaty(),
                    {[this] { return numerRachunku(); }, 28, "Numer rachunku\rZUS"_t},
                    {BlokPola(DEKLAR), 6, "Deklaracja"_t},
                    {numerDeklaracji, 8, "Numer\rdeklaracji"_t},
                    kolumnaRodzaju(),
                    kolumnaKwoty(),
                    kolumnaRachunkuZleceniodawcy(),
                    {BlokPola(NAZWAZL), 30, "Nazwa skrócona płatnika lub\rnazwisko i imię płatnika"_t},
                    {BlokPola(NIP), 13, "NIP\rpłatnika"_t},
                    {BlokPola(TYPIDU), 10, "Typ\ridentyfikatora uzupełniającego"_t},
                    {BlokPola(IDU), 14, "Identyfikator\ruzupełniający płatnika"_t},
                    {BlokPola(TYP), 6, "Typ\rwpłaty"_t}},
        .wierszeFiltra = wierszeFiltra({{"Typ należności"_t, 480, WierszFiltra::TypNaleznosci{}}},
                                       {{"Nazwa skrócona płatnika"_t, 482, Zawartosc{NAZWAZL, 100}},
                                        {"NIP płatnika"_t, 484, Zawartosc{NIP, 14}},
                                        {"Identyfikator uzupełniający"_t, 486, Zawartosc{IDU, 14}}}),
        .pomoc = {454, 455, 456, 457, 458},
        .tytulNowego = "Nowy przelew do Zakładu Ubezpieczeń Społecznych"_t,
        .tytulEdycji = "Edycja przelewu do Zakładu Ubezpieczeń Społecznych"_t,
        .tytulKlonowania = "Klonowanie przelewu do Zakładu Ubezpieczeń Społecznych"_t,
        .edytor = edytor<EdycjaPrzelewuZUS>,
        .dokument = dokument<PrzelewZUS>,
    };
}

} // namespace przelewy
