#pragma once

#include "desktop/graphics/shapes.h"

#include <optional>

namespace przelewy::desktop {

/// The image of that id, stretched over the rectangle; nothing for an unknown id.
std::optional<Figura> picture(int id, const Prostokat& place);

} // namespace przelewy::desktop
