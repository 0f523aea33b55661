/*
 * Draws the ordinary form in red with a counterfoil at its left, twice on a sheet. Both share one
 * origin, the form's upper left corner: the form lies at negative h, the counterfoil between h =
 * 90 and 600. The public przelew overload with an optional number only fills in defaults and
 * passes control to the one that draws.
 */
#include "layouts/wydruk_przelewu2.h"

#include "documents/przelew.h"

namespace przelewy {

using namespace polecenie;

void WydrukPrzelewu2::drukujZawartosc(int /*NumerStrony*/) {
    // Not centred, to make room for the counterfoil: on a sheet 2100 wide the form starts at 700,
    // which is also how far left the cut lines reach.
    dwaBlankiety(3, 4, wielkoscStrony().szerokosc - 1400);
}

void WydrukPrzelewu2::przelew(double x, double y, std::optional<int> NumerKopii) {
    przelew(x, y, NumerKopii.value_or(3), true);
}

void WydrukPrzelewu2::przelew(double x, double y, int NumerKopii, bool lLinie) {
    constexpr double goraKratekOplaty = -917.5;
    // Each copy has two labels, one beside the form and one beside the counterfoil. Numbers other
    // than 3 and 4 get neither.
    static const EtykietyKopii przyFormularzu{{3, {{-495, -1385}, 5}}, {4, {{-550, -1385}, 6}}};
    static const EtykietyKopii przyOdcinku{{3, {{-660, 620}, 15}}, {4, {{-715, 620}, 16}}};

    zacznijFormularz(SchematKolorow::czerwony);
    ramkaOdcinka();
    if (lLinie)
        linieCieciaOdcinka();
    wzor(lLinie);
    pasy();
    kratkiIOpisy(goraKratekOplaty);
    dane(Podloze::Blankiet);
    tekstyOdcinka();
    znakSchematu(SchematKolorow::czerwony);
    etykietaKopii(NumerKopii, przyFormularzu);
    etykietaKopii(NumerKopii, przyOdcinku);
    zakonczFormularz(x, y);
}

void WydrukPrzelewu2::ramkaOdcinka() {
    kolor(RealBlack);
    kontur({0, 90}, {-742.5, 600});
    // The thick edges around the account and its continuation.
    prostokat({0, 90}, {3, 600});
    prostokat({-80, 90}, {-74, 600});
    prostokat({-163, 90}, {-160, 600});
    prostokat({0, 90}, {-160, 93});
    prostokat({0, 600}, {-160, 597});
    // Those around the amount.
    prostokat({-326, 90}, {-403, 93});
    prostokat({-326, 600}, {-403, 597});
    prostokat({-326, 90}, {-323, 600});
    prostokat({-406, 90}, {-403, 600});
    // The day stamp and the fee.
    dodaj(GraArc{{-920, 500}, 100});
    linia({-992, 325}, {-992, 125});

    // Gaps in the edges, where captions stand.
    kolor(White);
    // White hides only what is already drawn, so the gaps must follow the edges. The first one,
    // from 470 to 255, has its caption starting at 457.5.
    prostokat({0, 255}, {3, 470});
    prostokat({-80, 245}, {-77, 485});
    prostokat({-326, 595}, {-323, 520});
}

void WydrukPrzelewu2::linieCieciaOdcinka() {
    kolor(RealBlack);
    // The upper form's lower line and the lower form's upper line coincide: 1050 - 1050 = 0 and
    // -15 + 15 = 0 from mid-sheet.
    for (const double v : {15, -1050})
        linia({v, 700}, {v, -1600});
    // The line at 75 runs between the counterfoil, which ends at 90, and the form, which starts at
    // 0.
    for (const double h : {75, -1425})
        linia({100, h}, {-1150, h});
}

void WydrukPrzelewu2::tekstyOdcinka() {
    constexpr double margines = 587.5;
    static const Napisy opisy{
        {{-15, 457.5}, "nr rachunku odbiorcy"_t},
        {{-95, 477.5}, "nr rachunku odbiorcy c.d."_t},
        {{-185, margines}, "odbiorca:"_t},
        {{-340, margines}, "kwota:"_t},
        {{-495, margines}, "zleceniodawca:"_t},
        {{-655, margines}, "tytułem:"_t},
        {{-920, 532.5}, "stempel"_t},
        {{-940, 530}, "dzienny"_t},
        {{-936, 250}, "opłata:"_t},
    };
    const auto akapit = [this](double v, const Tekst& tekst, int linii) {
        dodaj(GraStringBreak{{v, margines}, tekst.przyciety(), 400, 30, linii});
    };
    const auto& tresc = dokument<DanePrzelewu>();

    kolor(RealBlack);
    dodaj(Font{"Arial"_t, Wymiary{10, 25}});
    napisy(opisy);

    // An account too long for its block is narrowed to end as far inside it as it begins.
    constexpr double szerokoscRachunku = margines - 102.5;
    // This local name hides the inherited czcionkaDanych() for the rest of the method.
    const Font czcionkaDanych{"Courier CE"_t, Wymiary{13, 28}};
    dodaj(czcionkaDanych);
    // The text starts 600 - 587.5 = 12.5 inside the left edge; 485 wide at most, it ends at 102.5,
    // again 12.5 from the edge at 90.
    dodaj(GraStringAt{{-45, margines}, tresc.NrRachunkuOdbiorcy, szerokoscRachunku});
    dodaj(czcionkaDanych); // Unnarrowed again.
    akapit(-220, tresc.NazwaOdbiorcy, 4);
    dodaj(GraStringAt{{-365, margines}, Przelew->Kwota});
    akapit(-530, tresc.NazwaZleceniodawcy, 4);
    akapit(-690, tresc.Tytulem, 2);
}

} // namespace przelewy
