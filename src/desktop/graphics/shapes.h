#pragma once

#include "desktop/graphics/typeface.h"

#include <variant>

namespace przelewy {
namespace desktop {

struct Box {
    Punkt corner;
    Punkt opposite;
    Wypelnienie fill;
};

struct Line {
    Punkt from;
    Punkt to;
};

struct Circle {
    Punkt centre;
    double radius;
};

struct Text {
    Punkt start;
    Tekst text;
    const Typeface* face;
    Wymiary em;
    bool upwards = false;
};

/// The one renderer, for screen, printer and PDF. The context's user space has to be the page: tenths of
/// a millimetre, y upwards.
void render(cairo_t* cairo, const Figura& shape);

} // namespace desktop

struct Figura {
    Kolor colour;
    std::variant<desktop::Box, desktop::Line, desktop::Circle, desktop::Text> geometry;
};

} // namespace przelewy
