/*
 * Finds, loads and measures the installed faces that stand in for the requested fonts.
 * `Typeface::of` maps the family to a substitute and loads each combination of family, bold and
 * italic once, on first use. The constructor measures all 256 byte values in ems, so text can
 * later be measured at any size without a Cairo context. Measuring and showing share `select` and
 * `printable`, which keeps the computed widths in step with what is drawn.
 */
#include "desktop/graphics/typeface.h"

#include "desktop/graphics/font_file.h"
#include "host/blad.h"

#include <algorithm>
#include <map>
#include <tuple>

#include <fontconfig/fontconfig.h>

namespace przelewy::desktop {
namespace {

using Pattern = std::unique_ptr<FcPattern, Deleter<FcPatternDestroy>>;

/// Mapped here, because fontconfig turns "Courier CE" and "Times New Roman CE" into a proportional sans.
std::string_view installedFamily(std::string_view wanted) {
    // Prefixes are compared, so "Arial CE" passes the "Arial Narrow" test and reaches the last
    // line, as does an unknown family.
    if (wanted.starts_with("Courier"))
        return "Liberation Mono";
    if (wanted.starts_with("Times"))
        return "Liberation Serif";
    if (wanted.starts_with("Arial Narrow"))
        return "Liberation Sans Narrow";
    if (wanted.starts_with("Verdana"))
        return "DejaVu Sans";
    return "Liberation Sans";
}

/// The file is all that is taken from fontconfig, so no desktop setting can change the font's look.
std::filesystem::path findFile(const std::string& family, bool bold, bool italic) {
    const auto* name = reinterpret_cast<const FcChar8*>(family.c_str());
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, name);
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* found = nullptr;
    FcChar8* file = nullptr;
    // Fontconfig answers with the nearest font it has, even from another family, so the name has
    // to be compared to notice a missing one.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &found) != FcResultMatch ||
        FcStrCmpIgnoreCase(found, name) != 0 ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        throw Blad("W systemie brakuje czcionki " + family + ".");
    // The string belongs to `match`; the returned path copies it before the pattern is destroyed.
    return reinterpret_cast<const char*>(file);
}

/// Control characters have no shape, and take the place of a blank.
std::string printable(const Tekst& text) {
    std::string utf8 = text.utf8();
    std::ranges::replace_if(
        utf8, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return utf8;
}

} // namespace

const Typeface& Typeface::of(const XbpFont& font) {
    // The keys may be views because `installedFamily` returns literals. A map never moves its
    // elements, so the returned references stay valid while others are added. If loading throws,
    // nothing is stored, and the next call tries again.
    static std::map<std::tuple<std::string_view, bool, bool>, Typeface> loaded;
    const std::tuple key{installedFamily(font.familyName.bajty()), font.bold, font.italic};
    if (const auto found = loaded.find(key); found != loaded.end())
        return found->second;
    return loaded.try_emplace(key, std::string(std::get<0>(key)), font.bold, font.italic).first->second;
}

Typeface::Typeface(const std::string& family, bool bold, bool italic)
    : face_(loadUnhintedFace(findFile(family, bold, italic))) {
    if (!face_)
        throw Blad("Nie można wczytać czcionki " + family + ".");
    constexpr double em = 2048;
    // Nothing is drawn on this surface; a context needs one before it can measure.
    const CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Cairo cairo(cairo_create(surface.get()));
    // Everything is measured at an em of 2048 and divided by it: an advance of 1024 is stored as
    // 0.5.
    select(cairo.get(), {em, em});

    cairo_font_extents_t cell{};
    cairo_font_extents(cairo.get(), &cell);
    ascent_ = cell.ascent / em;
    descent_ = cell.descent / em;
    for (std::size_t byte = 0; byte < advances_.size(); ++byte) {
        cairo_text_extents_t glyph{};
        cairo_text_extents(cairo.get(), printable(Tekst::zBajtow({static_cast<char>(byte)})).c_str(), &glyph);
        advances_[byte] = glyph.x_advance / em;
    }

    // A plain mean. Weighted by letter frequency it is smaller, and the captions outgrow their blanks.
    const Tekst alphabet = "abcdefghijklmnopqrstuvwxyz"_t;
    // Has to follow the loop, since `advance` reads the table that it fills.
    averageAdvance_ = advance(alphabet) / static_cast<double>(alphabet.size());
}

double Typeface::advance(const Tekst& text) const {
    double sum = 0;
    // The byte is an index, so it must be unsigned: a letter above 0x7F would otherwise point
    // before the table.
    for (const unsigned char byte : text.bajty())
        sum += advances_[byte];
    return sum;
}

void Typeface::show(cairo_t* cairo, const Tekst& text, Wymiary em) const {
    // Cairo's glyphs expect y to grow downwards; on a page with y upwards the negative height
    // keeps them from standing on their heads.
    select(cairo, {em.szerokosc, -em.wysokosc});
    cairo_move_to(cairo, 0, 0);
    cairo_show_text(cairo, printable(text).c_str());
    // Showing text leaves a current point at its end, and `cairo_restore` does not remove it. An
    // arc drawn next would be joined to it by a line.
    cairo_new_path(cairo);
}

void Typeface::select(cairo_t* cairo, Wymiary em) const {
    const std::unique_ptr<cairo_font_options_t, Deleter<cairo_font_options_destroy>> unhinted(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(unhinted.get(), CAIRO_HINT_STYLE_NONE);
    // Rounded metrics would not scale evenly, and the advances measured at one size would be wrong
    // at another.
    cairo_font_options_set_hint_metrics(unhinted.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(unhinted.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cairo, unhinted.get());
    cairo_set_font_face(cairo, face_.get());

    cairo_matrix_t size{};
    cairo_matrix_init_scale(&size, em.szerokosc, em.wysokosc);
    cairo_set_font_matrix(cairo, &size);
}

} // namespace przelewy::desktop
