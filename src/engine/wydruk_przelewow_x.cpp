/*
 * Records a page as a segment of the bound target's space and routes drawing to the output in
 * force. `drukuj` opens the segment, lets the layout draw its content, and closes the segment on
 * leaving. Fonts and drawing go through `wyjscie`, which prefers a running job's `oDruk`, so a
 * target is needed there only without one.
 */
#include "engine/wydruk_przelewow_x.h"

#include "host/blad.h"
#include "host/wartosci.h"

namespace przelewy {
namespace {

/// Records a segment for its scope, and leaves the space drawing again even when a page fails.
class ZapisSegmentu {
public:
    explicit ZapisSegmentu(XbpPresSpace& przestrzen)
        : segment(przestrzen.GraSegOpen()), przestrzen(przestrzen) {
        przestrzen.GraSegDrawMode(TrybRysowania::Zapis);
    }
    ZapisSegmentu(const ZapisSegmentu&) = delete;
    ZapisSegmentu& operator=(const ZapisSegmentu&) = delete;
    ~ZapisSegmentu() {
        przestrzen.GraSegClose();
        przestrzen.GraSegDrawMode(TrybRysowania::RysowanieIZapis);
    }

    const Segment segment;

private:
    XbpPresSpace& przestrzen;
};

} // namespace

Segment WydrukPrzelewowX::drukuj(int NumerStrony, int& liczbaStron) {
    // Counted before the segment opens, so the caller has the number even if drawing the page
    // throws.
    liczbaStron = iloscStron();
    const ZapisSegmentu zapis(presSpace());
    drukujZawartosc(NumerStrony);
    // The segment's id is copied out before the destructor closes the segment and restores the
    // drawing mode.
    return zapis.segment;
}

XbpPresSpace& WydrukPrzelewowX::presSpace() const {
    return port().presSpace();
}

Wymiary WydrukPrzelewowX::wielkoscStrony() const {
    return port().getPageSize();
}

Powierzchnia& WydrukPrzelewowX::wyjscie() const {
    if (oDruk)
        return *oDruk;
    return presSpace();
}

bool WydrukPrzelewowX::czcionkiDrukarki() {
    return oDruk && !oDruk->IsQLVPDF();
}

void WydrukPrzelewowX::Czcionka(const Tekst& rodzina, RozmiarCzcionki rozmiar, bool pogrubiona,
                                bool pochyla) {
    // The family is loaded into the job before the font that names it is selected.
    if (oDruk)
        oDruk->Font(rodzina, "CP1250");
    XbpFont czcionka{.familyName = rodzina, .bold = pogrubiona, .italic = pochyla && !czcionkiDrukarki()};
    if (const auto* wymiary = std::get_if<Wymiary>(&rozmiar)) {
        czcionka.width = wymiary->szerokosc;
        czcionka.height = wymiary->wysokosc;
    } else {
        czcionka.nominalPointSize = std::get<double>(rozmiar);
    }
    // For a point size this fills in the width and height, which `SzerokoscCzcionki` and
    // `WysokoscCzcionki` later read from the selected font, so it has to come before the
    // selection.
    czcionka.create();
    wyjscie().GraSetFont(czcionka);
}

PortPodgladu& WydrukPrzelewowX::port() const {
    if (!Podglad)
        throw Blad("Wydruk nie ma gdzie rysować.");
    return *Podglad;
}

} // namespace przelewy
