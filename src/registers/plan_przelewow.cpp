/*
 * Describes the register over the PRZELEW table and adds two buttons of its own, for marking and
 * for exporting the marked transfers. Rejestr::zbuduj() asks for the description first, builds the
 * window from it and calls the button hook while it fills the button frame.
 */
#include "registers/plan_przelewow.h"

#include "documents/przelew.h"
#include "editors/edycja_przelewu.h"
#include "host/uslugi.h"

namespace przelewy {

using namespace kolumna;

// The six shared buttons and the two added here, four to a row, take two rows. That is why the
// list ends at 92 here and at 57 in the other registers.
OpisRejestru PlanPrzelewow::opisz() {
    return {
        .tytul = "Przelewy i wpłaty"_t,
        .identyfikator = 138,
        .tabela = "PRZELEW",
        .dolListy = 92,
        .przyciskowWRzedzie = 4,
        .kolumny = {kolumnaDaty(),
                    kolumnaKwoty(),
                    {BlokPola(WALUTA), 3, "Waluta"_t},
                    {BlokPola(NAZWA), 30, "Nazwa\rodbiorcy"_t, 2},
                    {BlokPola(KONTO), 28, "Numer rachunku\rodbiorcy"_t},
                    kolumnaRodzaju(),
                    kolumnaRachunkuZleceniodawcy(),
                    kolumnaNazwyZleceniodawcy(),
                    {BlokPola(TYTULEM), 40, "Tytułem"_t, 3}},
        .wierszeFiltra = wierszeFiltraZOdbiorca({{"Tytułem"_t, 472, WierszFiltra::Zawartosc{TYTULEM, 100}}}),
        .pomoc = {444, 445, 446, 447, 448},
        .tytulNowego = "Nowy przelew"_t,
        .tytulEdycji = "Edycja przelewu"_t,
        .tytulKlonowania = "Klonowanie przelewu"_t,
        .edytor = edytor<EdycjaPrzelewu>,
        .dokument = dokument<Przelew>,
    };
}

void PlanPrzelewow::dodajWlasnePrzyciski() {
    Ramka->dodaj("Zaznacz"_t, Ikona::Zatwierdz, {}, [this] { Zaznacz(); });
    Przegladarka->zaznacz = [this] { Zaznacz(); };

    const auto& klasaEksportu = ClassObject<EksportPrzelewow>("EksportPrzelewow");
    // The three steps of an export share this slot. The outer pointer keeps it alive after this
    // method returns, and the first step puts a new export object in it, so rows gathered by an
    // earlier run do not carry over.
    const auto biezacy = std::make_shared<std::shared_ptr<EksportPrzelewow>>();
    Ramka->dodajDlaZaznaczonych("Eksport"_t, Ikona::Eksport, *this,
                                {.poczatek = [biezacy, &klasaEksportu] { *biezacy = klasaEksportu.New(); },
                                 .wiersz = [biezacy] { (*biezacy)->dodajWiersz(); },
                                 .koniec = [biezacy] { (*biezacy)->eksport(); }});
}

} // namespace przelewy
