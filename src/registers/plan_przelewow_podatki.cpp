/*
 * Describes the register over the PRZELEWP table as plain data and adds no actions or buttons.
 * Rejestr::zbuduj() keeps the result, and the window, the filter dialog and the editor calls all
 * work from it.
 */
#include "registers/plan_przelewow_podatki.h"

#include "documents/przelew_podatki.h"
#include "editors/edycja_przelewu_podatki.h"

namespace przelewy {

using namespace kolumna;

// The three filter rows given here end up last of nine: recipient's name and account, kind,
// amount, orderer's account and name, then these. A filter state is matched to rows by position
// alone, so a change of order changes what a kept state means. Their help numbers go up by two,
// since a row uses one for its box and one for its field.
OpisRejestru PlanPrzelewowPodatki::opisz() {
    using Zawartosc = WierszFiltra::Zawartosc;
    return {
        .tytul = "Przelewy i wpłaty do Urzędów Skarbowych"_t,
        .identyfikator = 139,
        .tabela = "PRZELEWP",
        .dolListy = 57,
        .przyciskowWRzedzie = {},
        .kolumny = {kolumnaDaty(),
                    {BlokPola(SYMBOL), 10, "Symbol\rformularza"_t},
                    {BlokPola(OKRES), 7, "Okres"_t},
                    {BlokPola(NAZWA), 30, "Nazwa i adres\rorganu podatkowego"_t, 2},
                    {BlokPola(KONTO), 28, "Numer rachunku bankowego\rorganu podatkowego"_t},
                    kolumnaRodzaju(),
                    kolumnaKwoty(),
                    kolumnaRachunkuZleceniodawcy(),
                    kolumnaNazwyZleceniodawcy(),
                    {BlokPola(ID), 14, "NIP lub inny\ridentyfikator"_t},
                    {BlokPola(TYPID), 10, "Typ\ridentyfikatora"_t},
                    {BlokPola(ZOBOW), 40, "Identyfikator\rzobowiązania"_t}},
        .wierszeFiltra =
            wierszeFiltraZOdbiorca({{"NIP lub inny identyfikator"_t, 474, Zawartosc{ID, 14}},
                                    {"Symbol formularza"_t, 476, Zawartosc{SYMBOL, 8}},
                                    {"Identyfikacja zobowiązania"_t, 478, Zawartosc{ZOBOW, 40}}}),
        .pomoc = {449, 450, 451, 452, 453},
        .tytulNowego = "Nowy przelew do urzędu skarbowego"_t,
        .tytulEdycji = "Edycja przelewu do urzędu skarbowego"_t,
        .tytulKlonowania = "Klonowanie przelewu do urzędu skarbowego"_t,
        .edytor = edytor<EdycjaPrzelewuPodatki>,
        .dokument = dokument<PrzelewPodatki>,
    };
}

} // namespace przelewy
