/*
 * Places the data of a tax transfer in the rows of the form, for blank forms and pre-printed stock
 * alike. Each field has two ways in, one character to a box or flowing text of a given width, and
 * lFitToFrames picks between them.
 */
#include "layouts/formularz_podatkowy.h"

#include "documents/przelew_podatki.h"

namespace przelewy {
namespace {

constexpr double kratekPelnejLinii = 25.5;

} // namespace

void FormularzPodatkowy::dane(Podloze podloze) {
    // Throws Blad for a document of another kind, before anything is written.
    const auto& tresc = dokument<PrzelewPodatki>();
    nazwaIAdres(0, tresc.NazwaOrganuPodatkowego);
    wpiszWCalosci(2, 0.2, tresc.NrRachunkuOrganuPodatkowego);
    if (podloze == Podloze::Blankiet)
        wpiszWalute("PLN"_t);
    wpiszKwote();
    rachunekZobowiazanego(podloze);
    nazwaIAdres(5, tresc.NazwaZobowiazanego);

    pole(7, 0, tresc.Identyfikator, 14);
    wypelnijRegularnie(7, 15, tresc.TypIdentyfikatora);
    wypelnijRegularnie(7, 19, tresc.Okres);

    const Tekst& zobowiazanie = tresc.IdentyfikacjaZobowiazanego;
    pole(8, 0, tresc.Symbol, 7);
    // Boxes 7 to 26 hold 20 characters, hence the cut; flowing text keeps them all and ends at 7 +
    // 18.5 = 25.5.
    pole(8, 7, lFitToFrames ? zobowiazanie.fragment(0, 20) : zobowiazanie, 18.5);
    wpiszDate();
}

void FormularzPodatkowy::nazwaIAdres(int wiersz, const Tekst& tekst) {
    constexpr std::size_t znakowWLinii = 54;
    if (lFitToFrames) {
        wpiszWDwaWiersze(wiersz, tekst);
        return;
    }
    // Flowing rows take 54 characters each, 108 in all, against 54 over both rows in box mode.
    wypelnij(wiersz, 0, tekst.fragment(0, znakowWLinii), kratekPelnejLinii);
    wypelnij(wiersz + 1, 0, tekst.fragment(znakowWLinii, znakowWLinii), kratekPelnejLinii);
}

void FormularzPodatkowy::rachunekZobowiazanego(Podloze podloze) {
    const Tekst& rachunek = dokument<PrzelewPodatki>().NrRachunkuZobowiazanego;
    if (lFitToFrames || podloze == Podloze::GotowyDruk)
        wpiszWCalosci(4, 0, rachunek);
    else if (Przelew->jestWplata())
        wypelnij(4, 0.2, rachunek, kratekPelnejLinii);
    else
        wpiszWCalosci(4, 0.2, rachunek);
}

void FormularzPodatkowy::pole(int wiersz, int kolumna, const Tekst& tekst, double kratek) {
    if (lFitToFrames)
        wypelnijRegularnie(wiersz, kolumna, tekst);
    else
        wypelnij(wiersz, kolumna, tekst, kratek);
}

} // namespace przelewy
