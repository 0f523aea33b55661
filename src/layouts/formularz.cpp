/*
 * Provides the steps from which the layouts build a form: placing it on the sheet, writing data
 * into its rows of boxes, and drawing bands, captions and labels. Drawing commands gather in
 * Struktura between zacznijFormularz, which empties it, and zakonczFormularz, which plays it at
 * the form's place. In between, order matters, because later drawing covers earlier and a chosen
 * colour or font stays in force. Points are {v, h} pairs that fall towards the bottom and the
 * right, so h is negative inside the form.
 */
#include "layouts/formularz.h"

#include "engine/siatka_kratek.h"

#include <cmath>

namespace przelewy {

using namespace SiatkaKratek;
using namespace polecenie;

const SchematKolorow SchematKolorow::szary{.Red = GraMakeRGBColor(190, 190, 190),
                                           .Black = GraMakeRGBColor(0, 0, 0),
                                           .LightBlack = GraMakeRGBColor(60, 60, 60),
                                           .znak = 14,
                                           .tytulPodatkowy = 2,
                                           .tytulZUS = 4};

// Black is a light red here; what must be black in both schemes is drawn with RealBlack.
const SchematKolorow SchematKolorow::czerwony{.Red = GraMakeRGBColor(255, 190, 190),
                                              .Black = GraMakeRGBColor(255, 120, 120),
                                              .LightBlack = GraMakeRGBColor(255, 120, 120),
                                              .znak = 9,
                                              .tytulPodatkowy = 1,
                                              .tytulZUS = 3};

const SchematKolorow& SchematKolorow::dlaKopii(int NumerKopii) {
    return NumerKopii == 1 || NumerKopii == 2 ? szary : czerwony;
}

void Formularz::dwaBlankiety(int gornaKopia, int dolnaKopia, std::optional<double> x) {
    const auto [szerokosc, wysokosc] = wielkoscStrony();
    // Only the left edge can be given. The heights are fixed from mid-sheet, 1050 above it and 15
    // below, so the two origins lie 1065 apart.
    const double lewyBrzeg = x.value_or((szerokosc - szerokoscFormularza) / 2);
    przelew(lewyBrzeg, wysokosc / 2 + 1050, gornaKopia);
    przelew(lewyBrzeg, wysokosc / 2 - 15, dolnaKopia);
}

void Formularz::czteryBlankiety(int NumerStrony) {
    const int arkusz = (NumerStrony + 1) / 2;
    if (arkusz == 1)
        dwaBlankiety(1, 2);
    else if (arkusz == 2)
        dwaBlankiety(3, 4);
}

void Formularz::zacznijFormularz() {
    Struktura.clear();
    White = GraMakeRGBColor(255, 255, 255);
    RealBlack = GraMakeRGBColor(0, 0, 0);
}

// LightBlack is not taken over; a layout that needs it sets it itself. The overload without a
// scheme leaves Red and Black alone, so forms for pre-printed stock must not count on them.
void Formularz::zacznijFormularz(const SchematKolorow& schemat) {
    zacznijFormularz();
    Red = schemat.Red;
    Black = schemat.Black;
}

void Formularz::zakonczFormularz(double x, double y) {
    interpretuj(x, y);
    // White stays set, so whoever draws next has to choose a colour first.
    presSpace().setColor(White, White);
}

void Formularz::wpiszWDwaWiersze(int wiersz, const Tekst& tekst) {
    wypelnijRegularnie(wiersz, 0, tekst.fragment(0, kratekWWierszu));
    wypelnijRegularnie(wiersz + 1, 0, tekst.fragment(kratekWWierszu, kratekWWierszu));
}

void Formularz::wpiszNazwe(int wiersz, const Tekst& tekst) {
    if (lFitToFrames)
        wpiszWDwaWiersze(wiersz, tekst);
    else
        wypelnijLinie(wiersz, 0, tekst, 23);
}

void Formularz::wpiszWCalosci(int wiersz, double kolumna, const Tekst& tekst, std::size_t kratek) {
    constexpr double koniecLinii = 25.7; // Short of the thick frame around the recipient's account.
    // The fraction of a column only sets the characters within their boxes.
    const double pierwszaKratka = std::floor(kolumna);
    // For an amount (column 15.2, 12 boxes) up to 12 characters go one to a box, with 15 + 12 = 27
    // as the limit. From 13 on they are spread over 27 - 15 = 12 boxes, or, when flowing, narrowed
    // to 25.7 - 15.2 = 10.5 columns.
    if (tekst.size() <= kratek)
        wypelnijRegularnie(wiersz, kolumna, tekst, true,
                           static_cast<int>(pierwszaKratka) + static_cast<int>(kratek));
    else if (lFitToFrames)
        wypelnijRowno(wiersz, pierwszaKratka, tekst, kratekWWierszu - pierwszaKratka);
    else
        wypelnij(wiersz, kolumna, tekst, koniecLinii - kolumna);
}

void Formularz::wpiszWalute(const Tekst& waluta) {
    wypelnijRegularnie(3, 11, waluta);
}

void Formularz::wpiszKwote() {
    wpiszWCalosci(3, 15.2, Przelew->Kwota, 12);
}

void Formularz::wpiszDate() {
    // Row 9 lies below the last row of boxes, so the date is flowing text in both modes.
    if (lDrukujDate && !Przelew->Data.empty())
        wypelnij(9, 0.5, "Data:"_t + Przelew->Data, 10);
}

void Formularz::pasy() {
    kolor(Red);
    prostokat({0, 0}, {gora(0), -szerokoscFormularza});
    for (const int wiersz : {0, 1, 2, 3})
        pasPod(wiersz);
    // Row 3 is split into fields; boxes 7 to 10 and 14 belong to none and are painted like the
    // bands.
    zamaluj(3, {7, 10});
    zamaluj(3, 14);
    for (const int wiersz : {4, 5, 6, 7})
        pasPod(wiersz);
}

void Formularz::pasPod(int wiersz) {
    prostokat({dol(wiersz), 0}, {gora(wiersz + 1), -szerokoscFormularza});
}

void Formularz::zamaluj(int wiersz, Zakres kolumny) {
    prostokat({gora(wiersz), lewa(kolumny.pierwszy)}, {dol(wiersz), prawa(kolumny.ostatni)});
}

void Formularz::slupek(int kolumna, double od, double doV) {
    // The mark is centred on the edge, so it is 20/3 wide and reaches equally into both columns.
    constexpr double polowaGrubosci = 10.0 / 3;
    prostokat({od, lewa(kolumna) - polowaGrubosci}, {doV, lewa(kolumna) + polowaGrubosci});
}

void Formularz::kratkiOplaty(double goraKratek) {
    for (const int kolumna : {14, 15, 16, 17})
        kontur({goraKratek, lewa(kolumna)}, {goraKratek - wysokoscKratki, prawa(kolumna)});
}

void Formularz::podkladyOpisow(const std::vector<OpisPola>& opisy) {
    kolor(White);
    // Each blank rises 15 from the field's top edge into the band, so it has to come after the
    // bands and before the captions.
    for (const OpisPola& opis : opisy)
        prostokat({gora(opis.wiersz) + 15, opis.lewaKrawedz}, {gora(opis.wiersz), opis.prawaKrawedz});
}

void Formularz::opisyPol(const std::vector<OpisPola>& opisy, double nadPolem) {
    for (const OpisPola& opis : opisy)
        dodaj(GraStringAt{{gora(opis.wiersz) + nadPolem, opis.lewaKrawedz - 3.75}, opis.tekst});
}

void Formularz::napisy(const Napisy& teksty) {
    Struktura.insert(Struktura.end(), teksty.begin(), teksty.end());
}

void Formularz::legenda(PunktFormularza poczatek, double odstep, const std::vector<Tekst>& linie) {
    for (const Tekst& tekst : linie) {
        dodaj(GraStringAt{poczatek, tekst});
        poczatek.v -= odstep;
    }
}

void Formularz::numerFormularza(const Tekst& numer) {
    // Keeps the number black on red forms too. This colour and the font below remain set for
    // whatever is drawn next.
    kolor(RealBlack);
    dodaj(Font{"Arial"_t, Wymiary{25, 50}});
    dodaj(GraStringAt{{-812.5, -1275}, numer});
}

void Formularz::znakSchematu(const SchematKolorow& schemat) {
    dodaj(GraBitmap{{-660, 45}, schemat.znak});
}

void Formularz::etykietaKopii(int NumerKopii, const EtykietyKopii& etykiety) {
    // A copy that is not in the map simply gets no label.
    if (const auto etykieta = etykiety.find(NumerKopii); etykieta != etykiety.end())
        dodaj(etykieta->second);
}

Formularz::EtykietyKopii Formularz::etykietyCzterechKopii(double h) {
    return {{1, {{-550, h}, 12}}, {2, {{-550, h}, 13}}, {3, {{-605, h}, 5}}, {4, {{-605, h}, 6}}};
}

} // namespace przelewy
