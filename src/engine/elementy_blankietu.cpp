// The half of the drawing kit that draws the fixed parts of a blank form.

#include "engine/siatka_kratek.h"
#include "engine/wydruk_przelewow.h"

namespace przelewy {

using namespace SiatkaKratek;
using namespace polecenie;

namespace {

// Points are given as v, then h, from the form's top left corner. Both fall, v downwards and h to
// the right, so the left cutting line at 75 lies outside the form.
constexpr double dolKorpusu = -765;
constexpr double prawyBrzeg = -szerokoscFormularza;
constexpr double leweCiecie = 75;
constexpr double praweCiecie = -1425;

} // namespace

/// How the lower parts of the forms differ.
struct WydrukPrzelewow::DolFormularza {
    double dolPasa;
    double goraKonturuPasa;
    /// The small white field that holds the form's number, and its outlines.
    GraBox poleNumeru;
    std::vector<GraBox> kratkiNumeru;
};

// Filled in the colour that kolor() set last, over whatever was added earlier.
void WydrukPrzelewow::prostokat(PunktFormularza rog, PunktFormularza przeciwlegly) {
    dodaj(GraBox{rog, przeciwlegly, Wypelnienie::KonturIPelne});
}

void WydrukPrzelewow::kontur(PunktFormularza rog, PunktFormularza przeciwlegly) {
    dodaj(GraBox{rog, przeciwlegly, Wypelnienie::Kontur});
}

void WydrukPrzelewow::linia(PunktFormularza poczatek, PunktFormularza koniec) {
    dodaj(GraLine{poczatek, koniec});
}

void WydrukPrzelewow::wzor(bool lLinie) {
    const GraBox poleNumeru{{dolKorpusu, -1250}, {-832.5, prawyBrzeg}};
    dolFormularza({-847.5, -750, poleNumeru, {poleNumeru}});
    if (lLinie)
        linieCiecia();
}

// The strip ends 30 higher than in wzor(), and the number field reaches its bottom. The field's
// outline is split at h = -1300, which leaves a first box 50 wide.
void WydrukPrzelewow::wzor2() {
    constexpr double dolPasa = -817.5;
    dolFormularza({dolPasa,
                   dolKorpusu,
                   {{dolKorpusu, -1250}, {dolPasa, prawyBrzeg}},
                   {{{dolKorpusu, -1300}, {dolPasa, prawyBrzeg}}, {{dolKorpusu, -1250}, {dolPasa, -1300}}}});
    linieCiecia();
}

void WydrukPrzelewow::dolFormularza(const DolFormularza& dol) {
    const GraBox polePodpisu{{-780, 0}, {-1017.5, -687.5}};
    const GraBox poleStempla{{-780, -912.5}, {-1017.5, -1150}};

    // The order matters: the red strip, the white fields over it, then the black outlines. The
    // signature and stamp fields begin at -780, inside the strip, so a strip painted after them
    // would cover their tops.
    kolor(Red);
    prostokat({-750, 0}, {dol.dolPasa, prawyBrzeg});
    kolor(Black);
    dodaj(GraBox{{dol.goraKonturuPasa, 0}, {dol.dolPasa, prawyBrzeg}});
    linia({dolKorpusu, 0}, {-847.5, 0});

    kolor(White);
    for (const GraBox& pole : {polePodpisu, poleStempla, dol.poleNumeru})
        prostokat(pole.rog, pole.przeciwleglyRog);
    kolor(Black);
    dodaj(polePodpisu);
    dodaj(poleStempla);
    for (const GraBox& kratka : dol.kratkiNumeru)
        dodaj(kratka);
    // Centred in the stamp field: (-780 - 1017.5) / 2 = -898.75 and (-912.5 - 1150) / 2 =
    // -1031.25.
    dodaj(GraArc{{-898.75, -1031.25}, 75});

    dodaj(GraBox{{0, 0}, {dolKorpusu, prawyBrzeg}});
    linia({dolKorpusu, 0}, {dolKorpusu, leweCiecie});
    linia({dol.dolPasa, prawyBrzeg}, {dol.dolPasa, praweCiecie});
}

void WydrukPrzelewow::linieCiecia() {
    kolor(RealBlack);
    // Each horizontal line runs 100 past the vertical ones (75 + 100 = 175, -1425 - 100 = -1525),
    // so that they cross at the corners.
    for (const double v : {15, -1050})
        linia({v, 175}, {v, -1525});
    for (const double h : {leweCiecie, praweCiecie})
        linia({100, h}, {-1150, h});
}

// Marks three corners, all but the bottom right, each with two bars 85 long and 5 thick. It sets
// no colour of its own.
void WydrukPrzelewow::ramki() {
    prostokat({0, 25}, {5, -60});
    prostokat({0, 25}, {-85, 20});
    prostokat({0, -1375}, {5, -1290});
    prostokat({0, -1375}, {-85, -1370});
    prostokat({-772.5, 25}, {-767.5, -60});
    prostokat({-772.5, 25}, {-687.5, 20});
}

void WydrukPrzelewow::obramowanieRachunku() {
    // The bars grow inwards from the given corners. The lower one fills the space from
    // `dolWiersza` to the far corner, so its thickness is not `grubosc`.
    const auto obramuj = [this](PunktFormularza rog, PunktFormularza przeciwlegly, double dolWiersza) {
        constexpr double grubosc = 5;
        prostokat(rog, {rog.v - grubosc, przeciwlegly.h});
        prostokat({dolWiersza, rog.h}, przeciwlegly);
        prostokat(rog, {przeciwlegly.v, rog.h - grubosc});
        prostokat({rog.v, przeciwlegly.h}, {przeciwlegly.v, przeciwlegly.h + grubosc});
    };
    // The two frames overlap by 1, -246 against -245, so no gap is left between them.
    obramuj({-160, lewa(0)}, {-246, prawa(25)}, dol(2));
    obramuj({-245, lewa(15)}, {-330, prawa(26)}, dol(3));
}

// Both ranges include their ends. Only left edges are drawn, so columns 3 to 5 get no line to the
// right of column 5.
void WydrukPrzelewow::liniaX(Zakres xKolumny, Zakres xWiersze) {
    for (int wiersz = xWiersze.pierwszy; wiersz <= xWiersze.ostatni; ++wiersz)
        for (int kolumna = xKolumny.pierwszy; kolumna <= xKolumny.ostatni; ++kolumna)
            linia({gora(wiersz), lewa(kolumna)}, {dol(wiersz), lewa(kolumna)});
}

void WydrukPrzelewow::liniaIPudelko(Zakres xKolumny, Zakres xWiersze) {
    constexpr double bok = 20.0 / 3;
    for (int wiersz = xWiersze.pierwszy; wiersz <= xWiersze.ostatni; ++wiersz)
        for (int kolumna = xKolumny.pierwszy; kolumna <= xKolumny.ostatni; ++kolumna) {
            liniaX(kolumna, wiersz);
            // The box stands on the row's bottom, centred on the line just drawn: half of `bok`
            // lies on either side.
            prostokat({dol(wiersz) + bok, lewa(kolumna) - bok / 2}, {dol(wiersz), lewa(kolumna) + bok / 2});
        }
}

} // namespace przelewy
