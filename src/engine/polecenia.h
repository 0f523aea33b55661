#pragma once

#include "host/grafika.h"

#include <optional>
#include <variant>

namespace przelewy {

/// A point of a form, in tenths of a millimetre from its top-left corner.
struct PunktFormularza {
    /// Negative downwards.
    double v = 0;
    /// Negative to the right.
    double h = 0;
};

/// An average character's width and the height of its cell, or a size in points.
using RozmiarCzcionki = std::variant<Wymiary, double>;

namespace polecenie {

struct GraBitmap {
    PunktFormularza lewyDolnyRog;
    int id = 0;
};

struct SetColor {
    std::optional<Kolor> pierwszyPlan;
    std::optional<Kolor> tlo;
};

struct GraBox {
    PunktFormularza rog;
    PunktFormularza przeciwleglyRog;
    std::optional<Wypelnienie> wypelnienie = {};
};

struct GraArc {
    PunktFormularza srodek;
    double promien = 0;
};

struct GraLine {
    PunktFormularza poczatek;
    PunktFormularza koniec;
};

/// Breaks between any two characters; what does not fit on the lines is not drawn.
struct GraStringBreak {
    PunktFormularza poczatek;
    Tekst tekst;
    double szerokosc = 0;
    /// 0 is one row of the form.
    double odstep = 0;
    /// 0 is two lines.
    int najwiecejLinii = 0;
};

struct GraStringAt {
    PunktFormularza poczatek;
    Tekst tekst;
    /// The font is narrowed until the text fits this, and stays narrowed for the commands that follow. Of a
    /// text that is wider even at the narrowest font, only the beginning that fits is drawn.
    std::optional<double> szerokosc = {};
};

/// For a text too long for its boxes: each character is centred in its equal share of `szerokosc`, and the
/// font is narrowed only until the widest character fits its share. The narrowed font stays in force, as
/// after `GraStringAt`. Shares narrower than the narrowest font make it a `GraStringAt` of that width.
struct RozstawZnaki {
    /// The left end of the line, on the baseline.
    PunktFormularza poczatek;
    Tekst tekst;
    double szerokosc = 0;
};

struct Font {
    Tekst rodzina;
    RozmiarCzcionki rozmiar;
    bool pogrubiona = false;
    bool pochyla = false;
};

} // namespace polecenie

using PolecenieRysowania = std::variant<polecenie::GraBitmap, polecenie::SetColor, polecenie::GraBox,
                                        polecenie::GraArc, polecenie::GraLine, polecenie::GraStringBreak,
                                        polecenie::GraStringAt, polecenie::RozstawZnaki, polecenie::Font>;

} // namespace przelewy
