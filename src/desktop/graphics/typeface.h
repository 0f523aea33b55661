#pragma once

#include "host/grafika.h"

#include <array>
#include <memory>
#include <string>

#include <cairo.h>

namespace przelewy::desktop {

template <auto destroy>
struct Deleter {
    template <class T>
    void operator()(T* object) const {
        destroy(object);
    }
};

using Cairo = std::unique_ptr<cairo_t, Deleter<cairo_destroy>>;
using CairoSurface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_destroy>>;

/// An installed face with its unhinted metrics, in ems.
class Typeface {
public:
    /// The face that stands in for the font's family; throws `Blad` when it is not installed.
    static const Typeface& of(const XbpFont& font);

    Typeface(const std::string& family, bool bold, bool italic);

    double ascent() const { return ascent_; }
    double cellHeight() const { return ascent_ + descent_; }
    double averageAdvance() const { return averageAdvance_; }
    double advance(const Tekst& text) const;

    /// Shows the text at the origin, with an em of the given size and y upwards.
    void show(cairo_t* cairo, const Tekst& text, Wymiary em) const;

private:
    void select(cairo_t* cairo, Wymiary em) const;

    std::unique_ptr<cairo_font_face_t, Deleter<cairo_font_face_destroy>> face_;
    std::array<double, 256> advances_{};
    double ascent_ = 0;
    double descent_ = 0;
    double averageAdvance_ = 0;
};

} // namespace przelewy::desktop
