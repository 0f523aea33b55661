/*
 * Draws one copy of the ZUS form, with its colours, boxes, captions and legends, and fills in the
 * payment's data. `przelew` runs the whole sequence and its order matters: red areas go down
 * first, black edges over them, text and data later. The chosen colour and font carry over from
 * step to step. Points are {vertical, horizontal}, counted from the top-left corner and growing
 * negative downwards and to the right.
 */
#include "layouts/wydruk_przelewu_zus.h"

#include "engine/siatka_kratek.h"

#include <algorithm>

namespace przelewy {

using namespace SiatkaKratek;
using namespace polecenie;

void WydrukPrzelewuZUS::przelew(double x, double y, std::optional<int> NumerKopii) {
    static const EtykietyKopii etykiety{{3, {{-660, -1370}, 18}}, {1, {{-660, -1370}, 19}}};
    // Without a copy number the form is drawn as copy 1, which decides both the colour scheme and
    // the label.
    const int kopia = NumerKopii.value_or(1);
    const SchematKolorow& schemat = SchematKolorow::dlaKopii(kopia);

    zacznijFormularz(schemat);
    pasyZUS();
    wzor2();
    zamalowaneKratki();
    krawedzieKratek();
    wp();
    kolor(Black);
    ramki();
    if (lDrukujDodatki)
        dodaj(GraBitmap{{-765, -240}, schemat.tytulZUS});
    wierszePlatnika();
    grupyCyfr();
    for (int kolumna = 12; kolumna <= 26; ++kolumna)
        znacznik(8, kolumna);
    opisy();
    legendy();
    odbiorca();
    // `odbiorca` leaves its own large font selected, so the data font has to be chosen before
    // anything is filled in.
    czcionkaDanych();
    wypelnijRegularnie(8.8, 25.25, "00"_t);
    czcionkaDanych();
    dane(Podloze::Blankiet);
    znakSchematu(schemat);
    etykietaKopii(kopia, etykiety);
    zakonczFormularz(x, y);
}

void WydrukPrzelewuZUS::pasyZUS() {
    kolor(Red);
    prostokat({0, 0}, {gora(2), -szerokoscFormularza});
    pasPod(2);
    // The account number takes the 26 boxes 0 to 25, so box 26 is painted over.
    zamaluj(2, 26);
    pasPod(3);
    zamaluj(3, {0, 10});
    zamaluj(3, 14);
    for (const int wiersz : {4, 5, 6, 7})
        pasPod(wiersz);
}

// These columns have to match the lists given to `krawedzie` for rows 7 and 8; a box painted here
// but missing there would get a top and a bottom line.
void WydrukPrzelewuZUS::zamalowaneKratki() {
    kolor(Red);
    for (const int kolumna : {10, 12})
        zamaluj(7, kolumna);
    for (const int kolumna : {1, 4, 11})
        zamaluj(8, kolumna);
}

void WydrukPrzelewuZUS::krawedzieKratek() {
    constexpr double goraKratekOplaty = -848;
    // A box gets its top, bottom and left lines. Its right side is the left line of the next box,
    // so the last box of the range gets no right line here.
    const auto zamknieteKratki = [this](int wiersz, Zakres kolumny) {
        for (int kolumna = kolumny.pierwszy; kolumna <= kolumny.ostatni; ++kolumna) {
            goraIDol(wiersz, kolumna);
            liniaX(kolumna, wiersz);
        }
    };

    kolor(Black);
    kratkiOplaty(goraKratekOplaty);
    slupek(16, goraKratekOplaty, goraKratekOplaty - wysokoscKratki);

    zamknieteKratki(6, {0, 26});
    goraIDol(7, 0);
    krawedzie(7, {1, 26}, {10, 12});
    krawedzie(8, {1, 26}, {1, 4, 11});
    slupek(7, gora(8), dol(8)); // Between the declaration's month and its year.
    goraIDol(2, 0);
    zamknieteKratki(2, {1, 25});
    grupyCyfr();
    krawedzie(3, {11, 26}, {14});
}

// Rows 4 and 5 come after the extra details, and are cleared of them.
void WydrukPrzelewuZUS::wierszePlatnika() {
    kolor(White);
    // The white stays 2 units inside the left, right and bottom edges, so it does not reach the
    // sides of the form. It wipes box edges too, which is why they are drawn after it.
    for (const int wiersz : {4, 5})
        prostokat({gora(wiersz), -2}, {dol(wiersz) + 2, 2 - szerokoscFormularza});
    kolor(Black);
    for (int kolumna = 0; kolumna < kratekWWierszu; ++kolumna)
        for (const int wiersz : {4, 5}) {
            goraIDol(wiersz, kolumna);
            if (kolumna > 0)
                liniaX(kolumna, wiersz);
        }
}

void WydrukPrzelewuZUS::opisy() {
    // Captions step down by 85 for each row: row 2 is at -182, and row 8 at -182 - 6 * 85 = -692.
    static const Napisy tabela{
        {{-182, -11.25}, "01. Nr rachunku bankowego ZUS"_t},
        {{-267, -411.25}, "02."_t},
        {{-267, -761.25}, "03. Kwota"_t},
        {{-352, -11.25}, "04. Nr rachunku bankowego płatnika / kwota słownie"_t},
        {{-437, -11.25}, "05. Nazwa skrócona płatnika lub nazwisko i imię płatnika"_t},
        {{-522, -11.25}, "Nazwa skrócona płatnika lub nazwisko i imię płatnika c.d."_t},
        {{-607, -11.25}, "06. NIP płatnika"_t},
        {{-607, -561.25}, "07."_t},
        {{-607, -661.25}, "08. Drugi identyfikator płatnika"_t},
        {{-692, -11.25}, "09."_t},
        {{-692, -86.25}, "10. Nr deklaracji"_t},
        {{-692, -261.25}, "11. Deklaracja"_t},
        {{-692, -611.25}, "12. Nr decyzji / umowy / tytułu wykonawczego"_t},
        {{-841, -700}, "Opłata:"_t},
        {{-987.5, -175}, "Nazwisko imię i adres wpłacającego lub"_t},
        {{-1004, -200}, "pieczęć i podpis(y) zleceniodawcy"_t},
    };
    kolor(Black);
    dodaj(Font{"Arial CE"_t, Wymiary{7, 18}, true});
    napisy(tabela);
}

// Sets a font but no colour: the text takes the black that `opisy` selected just before.
void WydrukPrzelewuZUS::legendy() {
    constexpr double odstep = 19.25;
    dodaj(Font{"Arial CE"_t, Wymiary{7, 17}});
    legenda({-49.5, -750}, odstep,
            {"07. Typ drugiego"_t, "identyfikatora"_t, "N - NUSP"_t, "R - REGON"_t, "P - PESEL"_t,
             "1 - Dowód osobisty"_t, "2 - Paszport"_t});
    legenda({-858, -1175}, odstep,
            {"09. Typ wpłaty"_t, "S - składka za 1 m-c"_t, "M - składka dłuższa niż m-c"_t,
             "U - układ ratalny"_t, "T - odroczenie terminu"_t, "D - dodatkowa opłata"_t,
             "E - koszty egzekucyjne"_t, "A - dodatkowa opłata"_t, "      za błędy płatnika"_t});
    legenda({-49.5, -900}, odstep,
            {"01. Nr rachunku bankowego ZUS"_t, "Ubezpieczenie społeczne - wpisać 83 w 1 i 2 kratkę"_t,
             "oraz 1 w 21 kratkę"_t, "Ubezpieczenie zdrowotne - wpisać 78 w 1 i 2 kratkę"_t,
             "oraz 2 w 21 kratkę"_t, "FP i FGŚP - wpisać 73 w 1 i 2 kratkę oraz 3 w 21 kratkę"_t,
             "FEP - wpisać 68 w 1 i 2 kratkę oraz 4 w 21 kratkę"_t});
}

void WydrukPrzelewuZUS::odbiorca() {
    dodaj(Font{"Arial CE"_t, 10.0, true});
    dodaj(GraStringAt{{-148.5, -90}, "Należność z tytułu składek"_t, 500});
    kolor(RealBlack);
    dodaj(Font{"Arial CE"_t, 15.0});
    dodaj(GraStringAt{{-82.5, -60}, "Zakład Ubezpieczeń Społecznych"_t, 700});
}

void WydrukPrzelewuZUS::goraIDol(int wiersz, int kolumna) {
    for (const double v : {gora(wiersz), dol(wiersz)})
        linia({v, lewa(kolumna)}, {v, prawa(kolumna)});
}

void WydrukPrzelewuZUS::krawedzie(int wiersz, Zakres kolumny, const std::vector<int>& zamalowane) {
    for (int kolumna = kolumny.pierwszy; kolumna <= kolumny.ostatni; ++kolumna) {
        liniaX(kolumna, wiersz);
        // A painted box keeps its left line because that line closes the box before it. In row 7,
        // with 10 and 12 painted, box 11 gets left, top and bottom lines, and the left line of box
        // 12 is its right side.
        if (std::ranges::find(zamalowane, kolumna) == zamalowane.end())
            goraIDol(wiersz, kolumna);
    }
}

// A mark 10 by 10 units, standing on the bottom of the row and centred on the line between
// `kolumna` and the box before it.
void WydrukPrzelewuZUS::znacznik(int wiersz, int kolumna) {
    prostokat({dol(wiersz) + 10, lewa(kolumna) - 5}, {dol(wiersz), lewa(kolumna) + 5});
}

// The marks split boxes 0 to 25 into one group of 2 digits and six groups of 4.
void WydrukPrzelewuZUS::grupyCyfr() {
    for (const int granica : {2, 6, 10, 14, 18, 22})
        znacznik(2, granica);
}

} // namespace przelewy
