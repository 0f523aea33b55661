/*
 * Draws a shape on a Cairo context: `render` sets the colour, and the variant picks the matching
 * `draw`. Each `draw` leaves the current path empty, and the next one relies on that.
 */
#include "desktop/graphics/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace przelewy::desktop {
namespace {

void stroke(cairo_t* cairo) {
    constexpr double onPaper = 1;
    // On a small preview that is a fraction of a pixel, which would all but vanish.
    double leastOnScreen = 0;
    // At 0.3 pixels per unit the least width is 0.6 / 0.3 = 2 units, which wins over 1; at 2
    // pixels per unit it is 0.3, and the line keeps its 1.
    if (cairo_surface_get_type(cairo_get_target(cairo)) == CAIRO_SURFACE_TYPE_IMAGE) {
        double unused = 0;
        leastOnScreen = 0.6;
        cairo_device_to_user_distance(cairo, &leastOnScreen, &unused);
    }
    cairo_set_line_width(cairo, std::max(onPaper, leastOnScreen));
    cairo_stroke(cairo);
}

void draw(cairo_t* cairo, const Box& box) {
    cairo_rectangle(cairo, box.corner.x, box.corner.y, box.opposite.x - box.corner.x,
                    box.opposite.y - box.corner.y);
    if (box.fill != Wypelnienie::Kontur)
        cairo_fill_preserve(cairo);
    if (box.fill != Wypelnienie::Pelne)
        stroke(cairo);
    // A box that is filled but not stroked still has its path, which the next stroke would trace
    // as well.
    cairo_new_path(cairo);
}

void draw(cairo_t* cairo, const Line& line) {
    cairo_move_to(cairo, line.from.x, line.from.y);
    cairo_line_to(cairo, line.to.x, line.to.y);
    stroke(cairo);
}

void draw(cairo_t* cairo, const Circle& circle) {
    cairo_arc(cairo, circle.centre.x, circle.centre.y, circle.radius, 0, 2 * std::numbers::pi);
    stroke(cairo);
}

void draw(cairo_t* cairo, const Text& text) {
    if (text.em.szerokosc <= 0 || text.em.wysokosc <= 0)
        return;
    cairo_save(cairo);
    cairo_translate(cairo, text.start.x, text.start.y);
    if (text.upwards) {
        // Maps (x, y) to (-y, x), so the text advances up the page with its ascenders to the left.
        // The translation comes first, which makes `start` the centre of the turn.
        const cairo_matrix_t quarterTurn{0, 1, -1, 0, 0, 0};
        cairo_transform(cairo, &quarterTurn);
    }
    text.face->show(cairo, text.text, text.em);
    cairo_restore(cairo);
}

} // namespace

void render(cairo_t* cairo, const Figura& shape) {
    constexpr double full = 255;
    cairo_set_source_rgb(cairo, shape.colour.r / full, shape.colour.g / full, shape.colour.b / full);
    // A new kind of geometry does not compile until it has a `draw` of its own.
    std::visit([cairo](const auto& geometry) { draw(cairo, geometry); }, shape.geometry);
}

} // namespace przelewy::desktop
