/*
 * Writes the data of an ordinary transfer and draws the body of its blank form. Both parts share
 * one grid of rows 0 to 8, where row 3 is split between the account's continuation, the currency
 * and the amount. On a blank form kratkiIOpisy comes before dane, so that the data lies over the
 * lines and white blanks.
 */
#include "layouts/formularz_zwykly.h"

#include "documents/przelew.h"
#include "engine/siatka_kratek.h"

namespace przelewy {

using namespace SiatkaKratek;

void FormularzZwykly::dane(Podloze podloze) {
    const auto& tresc = dokument<DanePrzelewu>();
    // Needed after kratkiIOpisy, which leaves the large font of the form's number in force.
    czcionkaDanych();
    wpiszNazwe(0, tresc.NazwaOdbiorcy);
    rachunekOdbiorcy(podloze);
    if (podloze == Podloze::Blankiet)
        wpiszWalute(tresc.Waluta);
    wpiszKwote();
    // For a cash payment the field holds the amount in words, as its caption says, so it flows
    // over 23 columns instead of being set by boxes.
    if (!lFitToFrames && Przelew->jestWplata())
        wypelnij(4, 0.2, tresc.NrRachunkuZleceniodawcy, 23);
    else
        wpiszWCalosci(4, 0.2, tresc.NrRachunkuZleceniodawcy);
    wpiszNazwe(5, tresc.NazwaZleceniodawcy);
    wpiszNazwe(7, tresc.Tytulem);
    wpiszDate();
}

void FormularzZwykly::rachunekOdbiorcy(Podloze podloze) {
    // The 7 open boxes at the start of row 3 take the continuation, which makes 27 + 7 = 34
    // characters.
    constexpr std::size_t zDalszymCiagiem = kratekWWierszu + 7;
    const auto& tresc = dokument<DanePrzelewu>();
    const Tekst& rachunek = tresc.NrRachunkuOdbiorcy;

    if (!lFitToFrames) {
        // A blank form has room for one character beside its last box; pre-printed stock ends there.
        wpiszWCalosci(2, 0.2, rachunek, kratekWWierszu + (podloze == Podloze::Blankiet ? 1 : 0));
        wypelnijRegularnie(3, 0.2, tresc.NrRachunkuOdbiorcyCD);
    } else if (rachunek.size() <= zDalszymCiagiem) {
        // An account of 30 characters puts 27 in row 2 and 3 in row 3; from 35 on it is spread
        // evenly over row 2 alone.
        wypelnijRegularnie(2, 0.2, rachunek.fragment(0, kratekWWierszu));
        wypelnijRegularnie(3, 0.2, rachunek.fragment(kratekWWierszu));
    } else {
        wpiszWCalosci(2, 0.2, rachunek);
    }
}

void FormularzZwykly::kratkiIOpisy(double goraKratekOplaty) {
    static const std::vector<OpisPola> opisy{
        {"nazwa odbiorcy"_t, 0, -7.5, -157.5},
        {"nazwa odbiorcy cd."_t, 1, -7.5, -172.5},
        {"nr rachunku odbiorcy"_t, 2, -7.5, -202.5},
        {"waluta"_t, 3, -557.5, -625},
        {"kwota"_t, 3, -757.5, -817.5},
        {"nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)"_t, 4, -7.5, -547.5},
        {"nazwa zleceniodawcy"_t, 5, -7.5, -202.5},
        {"nazwa zleceniodawcy cd."_t, 6, -7.5, -232.5},
        {"tytułem"_t, 7, -7.5, -82.5},
        {"tytułem cd."_t, 8, -7.5, -112.5},
    };

    kolor(Black);
    kratkiOplaty(goraKratekOplaty);
    kratki();
    grupyCyfr();
    // The blanks cover parts of the bands and lines drawn so far, and the captions go onto them
    // further down, so this order must stay.
    podkladyOpisow(opisy);
    wp();
    ramki();
    kolor(Black);
    obramowanieRachunku();

    kolor(Black);
    dodaj(polecenie::Font{"Times New Roman CE"_t, Wymiary{9, 22}});
    opisyPol(opisy, 0);
    napisy({{{-890, -700}, "Opłata:"_t}, {{-987.5, -175}, "pieczęć, data i podpis(y) zleceniodawcy"_t}});
    numerFormularza("06"_t);
}

void FormularzZwykly::kratki() {
    const auto kratka = [this](int wiersz, int kolumna) {
        kontur({gora(wiersz), lewa(kolumna)}, {dol(wiersz), prawa(kolumna)});
    };
    for (int kolumna = 0; kolumna < kratekWWierszu; ++kolumna)
        for (const int wiersz : {0, 1, 2, 4, 5, 6, 7, 8})
            kratka(wiersz, kolumna);
    // Row 3 has boxes only for its three fields, of 7, 3 and 12; pasy paints the gaps between
    // them.
    for (const Zakres pole : {Zakres{0, 6}, Zakres{11, 13}, Zakres{15, 26}})
        for (int kolumna = pole.pierwszy; kolumna <= pole.ostatni; ++kolumna)
            kratka(3, kolumna);
}

// An account reads as two check digits and six groups of four.
void FormularzZwykly::grupyCyfr() {
    const auto znaczniki = [this](double wysokosc) {
        for (const int granica : {2, 6, 10, 14, 18, 22, 26})
            for (const int wiersz : {2, 4})
                prostokat({dol(wiersz) + wysokosc, lewa(granica) - 5}, {dol(wiersz), lewa(granica) + 5});
    };
    kolor(Red);
    // The red marks lie over the box edges that kratki drew, so they must follow it. The black
    // pass has no height and only retraces the row's bottom line at their feet.
    znaczniki(41.25);
    kolor(Black);
    znaczniki(0);
}

} // namespace przelewy
