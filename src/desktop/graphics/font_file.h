#pragma once

#include <filesystem>

#include <cairo.h>

namespace przelewy::desktop {

/// A TrueType file as a new Cairo face, with its hinting programs blanked out. Nothing here uses them,
/// and they would make up a third of every PDF. Null when the file cannot be read as a font.
cairo_font_face_t* loadUnhintedFace(const std::filesystem::path& file);

} // namespace przelewy::desktop
