/*
 * Reads a TrueType file into memory, blanks its hinting there, and hands the bytes to FreeType and
 * the resulting face to Cairo. `HintingEraser` has to run before FreeType opens the bytes, and
 * they may not change or move afterwards, because FreeType reads from them for as long as the face
 * lives. Bytes, library and face therefore share one `LoadedFont`, which Cairo deletes along with
 * its own face.
 */
#include "desktop/graphics/font_file.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <cairo-ft.h>

namespace przelewy::desktop {
namespace {

/// Hides the font's shared programs, and overwrites each glyph's own with zeros: valid instructions that
/// have no effect and compress to nothing. No offset changes. A malformed file throws `std::out_of_range`.
class HintingEraser {
public:
    explicit HintingEraser(std::string& font) : font_(font) {}

    void run() {
        constexpr std::size_t locationFormat = 50;
        const Table locations = table("loca");
        const std::size_t glyphs = table("glyf").offset;
        // "loca" holds glyph offsets either as 32-bit values or as 16-bit values that count pairs
        // of bytes: a short entry of 100 means byte 200 of "glyf".
        const bool wide = word(table("head").offset + locationFormat) != 0;
        const auto start = [&](std::size_t glyph) {
            return wide ? doubleWord(locations.offset + 4 * glyph) : 2 * word(locations.offset + 2 * glyph);
        };
        // The table has one entry more than there are glyphs, to mark the end of the last one. Two
        // equal offsets mean a glyph without an outline, such as a blank, which has no header to
        // read.
        for (std::size_t glyph = 0; glyph + 1 < locations.length / (wide ? 4 : 2); ++glyph)
            if (start(glyph) < start(glyph + 1))
                eraseInGlyph(glyphs + start(glyph));
        for (const char* tag : {"cvt ", "fpgm", "prep"})
            if (const auto entry = directoryEntry(tag))
                font_[*entry] = '_'; // Under a tag that nobody looks for.
    }

private:
    struct Table {
        std::size_t offset = 0;
        std::size_t length = 0;
    };

    // Big-endian: the bytes 0x01 0x02 give 258. The casts keep bytes from 0x80 upwards from
    // turning negative, and `at` throws beyond the end of the font.
    std::size_t word(std::size_t at) const {
        return std::size_t{static_cast<unsigned char>(font_.at(at))} << 8U |
               static_cast<unsigned char>(font_.at(at + 1));
    }

    std::size_t doubleWord(std::size_t at) const { return word(at) << 16U | word(at + 2); }

    std::optional<std::size_t> directoryEntry(std::string_view tag) const {
        // The count of tables is at byte 4, and the directory starts at byte 12 with 16 bytes an
        // entry, so entry 2 is at byte 44. An entry holds tag, checksum, offset and length, four
        // bytes each.
        for (std::size_t index = 0; index < word(4); ++index)
            if (const std::size_t entry = 12 + 16 * index; font_.compare(entry, 4, tag) == 0)
                return entry;
        return std::nullopt;
    }

    Table table(std::string_view tag) const {
        const auto entry = directoryEntry(tag);
        // A missing table has length 0, so a font without "loca" gets no pass over its glyphs.
        return entry ? Table{doubleWord(*entry + 8), doubleWord(*entry + 12)} : Table{};
    }

    void eraseInGlyph(std::size_t glyph) {
        constexpr std::size_t headerSize = 10;
        constexpr std::size_t negative = 0x8000;
        const std::size_t contours = word(glyph);
        std::size_t at = glyph + headerSize;
        // The contour count is a signed number, and a negative one marks a composite glyph. A
        // simple glyph has two bytes per contour before its instruction length: with 3 contours
        // that length is at byte 16, and the instructions start at byte 18.
        if (contours < negative)
            at += 2 * contours;
        else if (!skipComponents(at))
            return;
        const std::size_t length = word(at);
        font_.replace(at + 2, length, length, '\0');
    }

    /// True when instructions follow the components of a composite glyph.
    bool skipComponents(std::size_t& at) const {
        std::size_t flags = 0;
        const auto has = [&flags](std::size_t flag) { return (flags & flag) != 0; };
        enum {
            WideArguments = 0x1,
            Scale = 0x8,
            More = 0x20,
            TwoScales = 0x40,
            Matrix = 0x80,
            Program = 0x100
        };
        do {
            flags = word(at);
            // Flags, glyph index and two arguments take 6 bytes, or 8 with wide arguments; a scale
            // or matrix adds to that. Flags of 0x29 mean 8 + 2 bytes and another component to
            // follow. As `at` grows in each round, a chain without an end runs out of the font and
            // throws.
            at += (has(WideArguments) ? 8 : 6) + (has(Scale) ? 2 : has(TwoScales) ? 4 : has(Matrix) ? 8 : 0);
        } while (has(More));
        return has(Program);
    }

    std::string& font_;
};

/// Lives as long as the Cairo face, which Cairo's own caches may keep after its last user.
struct LoadedFont {
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    // Also closes the face. The body of a destructor runs before the members go, so `bytes`
    // outlives its last reader.
    ~LoadedFont() { FT_Done_FreeType(library); }
};

} // namespace

cairo_font_face_t* loadUnhintedFace(const std::filesystem::path& file) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    auto font = std::make_unique<LoadedFont>();
    font->bytes = content.str();
    try {
        // A file that could not be opened leaves `bytes` empty, and the first read throws, so it
        // too ends in null.
        HintingEraser(font->bytes).run();
    } catch (const std::out_of_range&) {
        return nullptr;
    }

    if (FT_Init_FreeType(&font->library) != 0 ||
        FT_New_Memory_Face(font->library, reinterpret_cast<const FT_Byte*>(font->bytes.data()),
                           static_cast<FT_Long>(font->bytes.size()), 0, &font->face) != 0)
        return nullptr;
    // Cairo tells user data apart by the address of the key, so the key must be static.
    static const cairo_user_data_key_t owner{};
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(font->face, FT_LOAD_NO_HINTING);
    cairo_font_face_set_user_data(face, &owner, font.release(),
                                  [](void* owned) { delete static_cast<LoadedFont*>(owned); });
    return face;
}

} // namespace przelewy::desktop
