#pragma once

#include "engine/port_podgladu.h"
#include "host/drukarki.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace poppler {
class document;
}

namespace przelewy::test {

/// Writes down, a line each, what a surface is sent.
template <class Surface>
class Recording : public Surface {
public:
    using Surface::Surface;

    std::vector<std::string> calls;

    void GraSetColor(std::optional<Kolor> colour, std::optional<Kolor> background) override {
        colour ? note("colour", +colour->r, +colour->g, +colour->b) : note("colour none");
        Surface::GraSetColor(colour, background);
    }
    void GraSetFont(const XbpFont& font) override {
        note("font", font.familyName.utf8(), font.width, font.height, font.bold ? "bold" : "regular");
        Surface::GraSetFont(font);
    }
    void GraBox(Punkt a, Punkt b, std::optional<Wypelnienie> fill) override {
        note("box", a.x, a.y, b.x, b.y, fill ? static_cast<int>(*fill) : 0);
    }
    void GraLine(Punkt a, Punkt b) override { note("line", a.x, a.y, b.x, b.y); }
    void GraArc(Punkt centre, double radius) override { note("arc", centre.x, centre.y, radius); }
    void GraStringAt(Punkt start, const Tekst& text) override { note("text", start.x, start.y, text.utf8()); }
    void Image(const Prostokat& place, const XbpBitmap& image) override {
        note("image", image.id(), place.x1, place.y1);
    }

    std::vector<std::string> only(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& call : calls)
            if (call.starts_with(kind))
                found.push_back(call);
        return found;
    }

private:
    void note(const char* kind, const auto&... operands) {
        std::ostringstream line;
        line << kind;
        ((line << ' ' << operands), ...);
        calls.push_back(line.str());
    }
};

struct RecordingPort : PortPodgladu {
    Recording<XbpPresSpace> space;
    Wymiary page{2100, 2970};
    Skala scale;
    Punkt offset;

    XbpPresSpace& presSpace() override { return space; }
    Wymiary getPageSize() const override { return page; }
    Skala getScale() const override { return scale; }
    Punkt getOffset() const override { return offset; }
};

/// A PDF as poppler reads it, in tenths of a millimetre from the bottom-left corner of the paper.
class Pdf {
public:
    struct Character {
        std::string text;
        /// The box of the font's cell.
        Prostokat box;
        /// As embedded, behind the subset's prefix: "ABCDEF+LiberationMono".
        std::string face;
    };

    explicit Pdf(const std::filesystem::path& file);
    ~Pdf();

    int pageCount() const;
    Wymiary paper(int page = 0) const;
    std::vector<Character> characters(int page = 0) const;
    /// In the order of drawing, without any white space.
    std::string text(int page = 0) const;
    /// The characters that lie inside the rectangle, from left to right.
    std::string textIn(const Prostokat& place, int page = 0) const;
    Kolor colourAt(Punkt point, int page = 0) const;

private:
    std::unique_ptr<poppler::document> document_;
};

} // namespace przelewy::test
