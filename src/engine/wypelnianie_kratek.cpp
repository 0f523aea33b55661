// The half of the drawing kit that puts data into the character boxes.

#include "engine/siatka_kratek.h"
#include "engine/wydruk_przelewow.h"

#include <algorithm>
#include <cmath>

namespace przelewy {

using namespace SiatkaKratek;
using namespace polecenie;

namespace {

constexpr double wciecieZnaku = 7.5;
constexpr double wciecieNapisu = 3.75;
constexpr int kratkaW = 8;
constexpr int kratkaP = 9;

PunktFormularza poczatekNapisu(double wiersz, double kolumna) {
    // Row 0, column 2 gives v = -60 and h = -103.75: the baseline is 10 above the bottom of the
    // box, and the text starts 3.75 inside its left edge.
    return {liniaPisma(wiersz), lewa(kolumna) - wciecieNapisu};
}

PunktFormularza pionowo(PunktFormularza miejsce) {
    // Distance to the right becomes distance downwards, and distance downwards becomes distance to
    // the left: {-60, -103.75} turns into {-103.75, 60}.
    return {miejsce.h, -miejsce.v};
}

GraBox kratkaRodzaju(int kolumna, Wypelnienie wypelnienie) {
    // Column 8 spans 395 to 440 from the left edge and column 9 spans 445 to 490, which leaves a
    // gap of 5 between the two boxes. Both lie within row 3 of the grid.
    return {{-275, lewa(kolumna) + 5}, {-325, prawa(kolumna) + 10}, wypelnienie};
}

std::array<GraLine, 2> krzyzyk(int kolumna) {
    // The corners come from the box itself, so the cross follows it if the box is moved; the fill
    // mode plays no part.
    const auto [rog, przeciwlegly, wypelnienie] = kratkaRodzaju(kolumna, Wypelnienie::Kontur);
    return {{{rog, przeciwlegly}, {{przeciwlegly.v, rog.h}, {rog.v, przeciwlegly.h}}}};
}

// A text may be of any length, as another program may store it, but the form ends with its row.
std::size_t kratekDoKonca(double nKolumna, const Tekst& cTekst, int nKoniec) {
    // From column 20.5 to 27 there are 7 boxes, so a text of 10 characters is cut to 7. A column
    // beyond the end gives 0, since a negative number must not reach the unsigned cast.
    const double kratek = std::max(0.0, nKoniec - std::floor(nKolumna));
    return static_cast<std::size_t>(std::min(static_cast<double>(cTekst.size()), kratek));
}

} // namespace

void WydrukPrzelewow::kolor(std::optional<Kolor> barwa) {
    dodaj(SetColor{barwa, barwa});
}

void WydrukPrzelewow::czcionkaDanych() {
    // Colour and font are set anew for each text, because an earlier `GraStringAt` or
    // `RozstawZnaki` may have left a narrowed font in force.
    kolor(RealBlack);
    dodaj(Font{cFont, Wymiary{19.0, 43.2}, lBold});
}

void WydrukPrzelewow::wypelnijRegularnie(double nWiersz, double nKolumna, const Tekst& cTekst, bool lCzcionka,
                                         int nKoniec) {
    // Without this the characters take whatever colour and font the preceding commands left.
    if (lCzcionka)
        czcionkaDanych();
    const std::size_t liter = kratekDoKonca(nKolumna, cTekst, nKoniec);
    // No width is passed, so these commands never narrow the font, and a run keeps one size
    // throughout.
    for (std::size_t i = 0; i < liter; ++i)
        dodaj(GraStringAt{{liniaPisma(nWiersz), lewa(nKolumna + static_cast<double>(i)) - wciecieZnaku},
                          cTekst.fragment(i, 1)});
}

void WydrukPrzelewow::wypelnij(double nWiersz, double nKolumna, const Tekst& cTekst,
                               std::optional<double> nDlugosc) {
    czcionkaDanych();
    // Twelve characters get 13 boxes, or 650 units; the extra one also keeps the width above zero
    // for an empty text.
    const double kratek = nDlugosc.value_or(static_cast<double>(cTekst.size() + 1));
    dodaj(GraStringAt{poczatekNapisu(nWiersz, nKolumna), cTekst, szerokoscKratki * kratek});
}

void WydrukPrzelewow::wypelnijRowno(double nWiersz, double nKolumna, const Tekst& cTekst, double nKratek) {
    czcionkaDanych();
    // Starts at the very edge of the box, without the usual inset, because `RozstawZnaki` centres
    // each character in its share: 54 characters over 27 boxes get 25 units each.
    dodaj(RozstawZnaki{{liniaPisma(nWiersz), lewa(nKolumna)}, cTekst, szerokoscKratki * nKratek});
}

void WydrukPrzelewow::wypelnijLinie(double nWiersz, double nKolumna, const Tekst& cTekst, double nDlugosc) {
    czcionkaDanych();
    // The line pitch and the line limit stay 0, which stands for one row of the form and two
    // lines.
    dodaj(GraStringBreak{poczatekNapisu(nWiersz, nKolumna), cTekst, szerokoscKratki * nDlugosc});
}

void WydrukPrzelewow::wypelnijPionowoRegularnie(double nWiersz, double nKolumna, const Tekst& cTekst) {
    czcionkaDanych();
    const std::size_t liter = kratekDoKonca(nKolumna, cTekst, kratekWWierszu);
    // The column is advanced before the axes are exchanged, so each character lands 50 units below
    // the one before it.
    for (std::size_t i = 0; i < liter; ++i)
        dodaj(GraStringAt{pionowo(poczatekNapisu(nWiersz, nKolumna + static_cast<double>(i))),
                          cTekst.fragment(i, 1)});
}

void WydrukPrzelewow::wypelnijPionowo(double nWiersz, double nKolumna, const Tekst& cTekst, double nDlugosc) {
    czcionkaDanych();
    dodaj(GraStringAt{pionowo(poczatekNapisu(nWiersz, nKolumna)), cTekst, szerokoscKratki * nDlugosc});
}

void WydrukPrzelewow::wypelnijPionowoLinie(double nWiersz, double nKolumna, const Tekst& cTekst,
                                           double nDlugosc) {
    czcionkaDanych();
    dodaj(GraStringBreak{pionowo(poczatekNapisu(nWiersz, nKolumna)), cTekst, szerokoscKratki * nDlugosc});
}

// The cross strikes out the letter that does not apply, so a cash payment crosses "P".
int WydrukPrzelewow::kratkaDoSkreslenia() const {
    return Przelew->jestWplata() ? kratkaP : kratkaW;
}

void WydrukPrzelewow::wp(bool lKrzyzyk) {
    // The white fill comes first, as the list is in painting order and a later fill would cover
    // the outlines and letters.
    kolor(White);
    for (const int kolumna : {kratkaW, kratkaP})
        dodaj(kratkaRodzaju(kolumna, Wypelnienie::KonturIPelne));
    // An overprint has no `Black`: its outlines and letters stay white, for the stock has its own.
    kolor(Black);
    for (const int kolumna : {kratkaW, kratkaP})
        dodaj(kratkaRodzaju(kolumna, Wypelnienie::Kontur));
    // The letters keep this fixed font whatever `cFont` says. It stays in force afterwards, so
    // data that follows has to set its own.
    dodaj(Font{"Courier CE"_t, Wymiary{20, 42}});
    dodaj(GraStringAt{{-315, -400}, "W"_t});
    dodaj(GraStringAt{{-315, -455}, "P"_t});
    if (!lKrzyzyk)
        return;
    kolor(RealBlack);
    for (const GraLine& ramie : krzyzyk(kratkaDoSkreslenia()))
        dodaj(ramie);
}

void WydrukPrzelewow::wpNadruk() {
    kolor(RealBlack);
    // Both ends of each arm are exchanged separately, which puts the cross for column 8 between
    // 395 and 440 below the top and 275 to 325 to the left of the form.
    for (const GraLine& ramie : krzyzyk(kratkaDoSkreslenia()))
        linia(pionowo(ramie.poczatek), pionowo(ramie.koniec));
}

} // namespace przelewy
