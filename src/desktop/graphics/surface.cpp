// Turns drawing calls into shapes.

#include "desktop/graphics/pictures.h"

namespace przelewy {

using desktop::Typeface;

namespace {

// The inverse of `XbpFont::create`: the font stores the average character width and the cell
// height, and dividing by the face's values in ems gives back the em.
Wymiary emOf(const XbpFont& font, const Typeface& face) {
    return {font.width / face.averageAdvance(), font.height / face.cellHeight()};
}

} // namespace

void XbpFont::create() {
    // An inch is 254 tenths of a millimetre or 72 points, so 10 points make an em of about 35.3
    // units.
    constexpr double unitsPerPoint = 254.0 / 72;
    if (nominalPointSize <= 0)
        return;
    const Typeface& face = Typeface::of(*this);
    width = nominalPointSize * unitsPerPoint * face.averageAdvance();
    height = nominalPointSize * unitsPerPoint * face.cellHeight();
}

void Powierzchnia::GraSetColor(std::optional<Kolor> pierwszyPlan, std::optional<Kolor> /*tlo*/) {
    // Without a foreground the current colour stays.
    kolor = pierwszyPlan.value_or(kolor);
}

void Powierzchnia::GraSetFont(const XbpFont& czcionka) {
    this->czcionka = czcionka;
}

Prostokat Powierzchnia::GraQueryTextBox(const Tekst& tekst) const {
    const Typeface& face = Typeface::of(czcionka);
    const Wymiary em = emOf(czcionka, face);
    const double top = face.ascent() * em.wysokosc;
    // The box is relative to the start of the baseline, so its lower edge is negative. With an em
    // of 40, an ascent of 0.9 and a cell height of 1.1, it reaches from -8 to 36.
    return {0, top - czcionka.height, face.advance(tekst) * em.szerokosc, top};
}

void Powierzchnia::GraBox(Punkt rog, Punkt przeciwleglyRog, std::optional<Wypelnienie> wypelnienie) {
    narysuj({kolor, desktop::Box{rog, przeciwleglyRog, wypelnienie.value_or(Wypelnienie::Kontur)}});
}

void Powierzchnia::GraLine(Punkt poczatek, Punkt koniec) {
    narysuj({kolor, desktop::Line{poczatek, koniec}});
}

void Powierzchnia::GraArc(Punkt srodek, double promien) {
    narysuj({kolor, desktop::Circle{srodek, promien}});
}

void Powierzchnia::GraStringAt(Punkt poczatek, const Tekst& tekst) {
    if (tekst.bezTresci())
        return;
    const Typeface& face = Typeface::of(czcionka);
    // The shape may be recorded and drawn much later; its pointer holds because loaded faces are
    // never discarded.
    narysuj({kolor, desktop::Text{poczatek, tekst, &face, emOf(czcionka, face)}});
}

void Powierzchnia::Image(const Prostokat& miejsce, const XbpBitmap& obraz) {
    if (auto shape = desktop::picture(obraz.id(), miejsce))
        narysuj(std::move(*shape));
}

} // namespace przelewy
