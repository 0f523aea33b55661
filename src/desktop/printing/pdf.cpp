/*
 * Turns sheets of shapes into one PDF held in a string. Cairo hands its output to `append` piece
 * by piece, and each sheet becomes a page with its own size and coordinates. Errors stick to
 * Cairo's objects, so one check after a group of calls is enough.
 */
#include "desktop/printing/pdf.h"

#include "host/blad.h"

#include <cairo-pdf.h>

namespace przelewy::desktop {
namespace {

// Lengths are tenths of a millimetre, 254 to the inch, and PDF has 72 points to the inch: 2100
// becomes about 595.3.
constexpr double pointsPerUnit = 72.0 / 254;

cairo_status_t append(void* document, const unsigned char* bytes, unsigned length) {
    static_cast<std::string*>(document)->append(reinterpret_cast<const char*>(bytes), length);
    return CAIRO_STATUS_SUCCESS;
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS)
        throw Blad(std::string("Nie można złożyć dokumentu PDF: ") + cairo_status_to_string(status) + ".");
}

void renderSheet(cairo_surface_t* surface, const Sheet& sheet) {
    cairo_pdf_surface_set_size(surface, sheet.paper.szerokosc * pointsPerUnit,
                               sheet.paper.wysokosc * pointsPerUnit);
    const Cairo cairo(cairo_create(surface));
    // Shapes are measured upwards from the origin, Cairo measures down from the top. With the
    // origin at 0, a shape at y = 0 on A4 lands at (0 - 2970) * -72 / 254, about 841.9 points
    // down, which is the bottom edge.
    cairo_scale(cairo.get(), pointsPerUnit, -pointsPerUnit);
    cairo_translate(cairo.get(), sheet.origin.x, sheet.origin.y - sheet.paper.wysokosc);
    for (const Figura& shape : sheet.shapes)
        render(cairo.get(), shape);
    cairo_show_page(cairo.get());
    check(cairo_status(cairo.get()));
}

} // namespace

std::string renderPdf(const std::vector<Sheet>& sheets, const std::string& title) {
    std::string document;
    // Declared after `document`, so it is destroyed first and cannot write to a dead string. The 1
    // by 1 size is replaced by that of each sheet.
    const CairoSurface surface(cairo_pdf_surface_create_for_stream(append, &document, 1, 1));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
    for (const Sheet& sheet : sheets)
        renderSheet(surface.get(), sheet);
    // Writes out the rest of the document; before this the string is incomplete.
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
    return document;
}

} // namespace przelewy::desktop
