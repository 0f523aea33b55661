/*
 * Draws one complete copy of the tax form and fills it in. It shares the bands with the ordinary
 * form but paints more boxes shut and divides the rows by single lines and thick marks instead of
 * outlining each box. The layers go from bands and painted boxes through dividers to white blanks,
 * captions and finally the data, and each relies on covering the one before.
 */
#include "layouts/wydruk_przelewu_podatki.h"

#include "engine/siatka_kratek.h"

namespace przelewy {

using namespace SiatkaKratek;
using namespace polecenie;

void WydrukPrzelewuPodatki::przelew(double x, double y, std::optional<int> NumerKopii) {
    const int kopia = NumerKopii.value_or(1);
    const SchematKolorow& schemat = SchematKolorow::dlaKopii(kopia);

    zacznijFormularz(schemat);
    // zacznijFormularz does not set this colour from the scheme.
    LightBlack = schemat.LightBlack;
    pasy();
    zamalowaneKratki();
    wzor();
    podzialNaKratki();
    podzialNaPola();
    podkladyOpisow(opisy());
    wp(false);
    ramki();
    kolor(Black);
    obramowanieRachunku();
    if (lDrukujDodatki)
        dodaj(GraBitmap{{-580, 0}, schemat.tytulPodatkowy});
    opisyILegendy();
    numerFormularza("07"_t);
    dane(Podloze::Blankiet);
    znakSchematu(schemat);
    etykietaKopii(kopia, etykietyCzterechKopii(-1370));
    zakonczFormularz(x, y);
}

// One table serves both the white blanks and the captions, so a caption moved here takes its blank
// along.
const std::vector<Formularz::OpisPola>& WydrukPrzelewuPodatki::opisy() {
    static const std::vector<OpisPola> tabela{
        {"01. nazwa organu podatkowego"_t, 0, -7.5, -265.5},
        {"02. nazwa organu podatkowego cd."_t, 1, -7.5, -292.5},
        {"03. nr rachunku bankowego organu podatkowego"_t, 2, -7.5, -409.5},
        {"04."_t, 3, -432.5, -462.5},
        {"05. kwota"_t, 3, -757.5, -837.5},
        {"06. nr rachunku bankowego zobowiązanego (przelew)/kwota słownie (wpłata)"_t, 4, -7.5, -628.5},
        {"07. nazwa i adres zobowiązanego"_t, 5, -7.5, -289.5},
        {"08. nazwa i adres zobowiązanego cd."_t, 6, -7.5, -316.5},
        {"09. NIP lub identyfikator uzupełniający zobowiązanego"_t, 7, -7.5, -472.5},
        {"10. typ identyfikatora"_t, 7, -707.5, -892.5},
        {"11. okres (rok, typ okresu, nr okresu)"_t, 7, -907.5, -1217.5},
        {"12. symbol formularza lub płatności"_t, 8, -7.5, -300},
        {"13. identyfikacja zobowiązania (rodzaj dokumentu np. decyzja, tytuł wykonawczy, postanowienie)"_t,
         8, -357.5, -1165},
    };
    return tabela;
}

void WydrukPrzelewuPodatki::zamalowaneKratki() {
    kolor(Red);
    // What stays open in row 7 is 0 to 13 for the identifier, 15 for its type and 19 to 25 for the
    // period.
    for (const int kolumna : {14, 16, 17, 18, 26})
        zamaluj(7, kolumna);
    // Leaves 26 open boxes for the account.
    zamaluj(2, 26);
    // Together with boxes 7 to 10 from pasy, this closes row 3 up to the currency.
    for (int kolumna = 0; kolumna <= 6; ++kolumna)
        zamaluj(3, kolumna);
}

void WydrukPrzelewuPodatki::podzialNaKratki() {
    constexpr double goraKratekOplaty = -907.5;
    constexpr double wysokoscZnacznika = 20.0 / 3;
    // Each entry is a row and the columns that get a divider. Ranges over a whole row start at 1,
    // since 27 boxes need only 26 dividers.
    static const std::vector<std::pair<int, Zakres>> przegrody{
        {0, {1, 26}}, {1, {1, 26}}, {2, {1, 25}},  {3, {12, 13}}, {3, {16, 26}}, {4, {1, 26}}, {5, {1, 26}},
        {6, {1, 26}}, {7, {1, 14}}, {7, {15, 16}}, {7, {19, 26}}, {8, {1, 7}},   {8, {8, 26}}};

    kolor(Black);
    kratkiOplaty(goraKratekOplaty);
    // Parts the four fee boxes into two and two.
    slupek(16, goraKratekOplaty, goraKratekOplaty - wysokoscKratki);
    for (const auto& [wiersz, kolumny] : przegrody)
        liniaX(kolumny, wiersz);
    // An account reads as 2 + 8 + 16 digits here.
    for (const int granica : {2, 10})
        for (const int wiersz : {2, 4})
            slupek(granica, dol(wiersz) + wysokoscZnacznika, dol(wiersz));
}

void WydrukPrzelewuPodatki::podzialNaPola() {
    kolor(Black);
    // Marks between fields start at the bottom of the row above and so cross the band too; those
    // inside the period keep to the boxes.
    slupek(14, dol(6), dol(7));
    slupek(18, dol(6), dol(7));
    slupek(7, dol(7), dol(8));
    // The period: year, type and two numbers.
    for (const int granica : {21, 22, 24})
        slupek(granica, gora(7), dol(7));
    kolor(Black);
    linia({dol(6), 0}, {dol(6), -szerokoscFormularza});
}

void WydrukPrzelewuPodatki::opisyILegendy() {
    constexpr double h = -1170;
    kolor(Black);
    dodaj(Font{"Times New Roman CE"_t, Wymiary{7, 18}});
    // Both this and podkladyOpisow place by the field's top edge; the baseline is raised by 3
    // within the blank's 15.
    opisyPol(opisy(), 3);
    napisy({{{-890, -700}, "15. Opłata:"_t}, {{-987.5, -175}, "14. pieczęć data i podpis zobowiązanego"_t}});

    legenda({-885.5, h}, 22,
            {"typ identyfikatora: N-NIP,"_t, "R-REGON, P-PESEL,"_t, "1-dowód osobisty, 2-paszport"_t,
             "3-inny dokument potwierdzający"_t});
    // The remaining lines stand closer, to leave a gap between the legends and end above the cut line.
    dodaj(GraStringAt{{-967.5, h}, "   tożsamość"_t});
    legenda({-993, h}, 16,
            {"typ okresu: np. R-rok,"_t, "P-półrocze, K-kwartał,"_t, "M-miesiąc, D-dekada"_t, "J-dzień"_t});
}

} // namespace przelewy
