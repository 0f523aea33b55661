#pragma once

#include "desktop/graphics/shapes.h"

#include <string>
#include <vector>

namespace przelewy::desktop {

inline constexpr Wymiary a4{2100, 2970};

struct Sheet {
    Wymiary paper;
    /// Where on the paper the drawing's origin lies.
    Punkt origin;
    std::vector<Figura> shapes = {};
};

/// The whole document, made in memory: Cairo's own file output passes over a full disk in silence.
std::string renderPdf(const std::vector<Sheet>& sheets, const std::string& title);

} // namespace przelewy::desktop
