/*
 * Reads a printed PDF back through poppler, so that tests can check its size, text, fonts and
 * colours. Poppler counts points downwards from the top edge; positions here count upwards from
 * the bottom, so each method that deals with them turns y over against the height from `paper`.
 * Pages are created anew for each query, and only the document is kept.
 */
#include "support/drawing.h"

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>

namespace przelewy::test {
namespace {

// An inch is 254 tenths of a millimetre or 72 points: a side of 842 points is 2970.4, which
// `paper` rounds to 2970.
constexpr double unitsPerPoint = 254.0 / 72;

using Page = std::unique_ptr<poppler::page>;

std::string utf8(const poppler::ustring& text) {
    const poppler::byte_array bytes = text.to_utf8();
    return {bytes.begin(), bytes.end()};
}

} // namespace

Pdf::Pdf(const std::filesystem::path& file) : document_(poppler::document::load_from_file(file)) {
    if (!document_)
        throw std::runtime_error("not a PDF: " + file.string());
}

// The header only declares poppler::document, and unique_ptr needs the whole type to delete it.
Pdf::~Pdf() = default;

int Pdf::pageCount() const {
    return document_->pages();
}

Wymiary Pdf::paper(int page) const {
    const poppler::rectf box = Page(document_->create_page(page))->page_rect(poppler::media_box);
    return {std::round(box.width() * unitsPerPoint), std::round(box.height() * unitsPerPoint)};
}

std::vector<Pdf::Character> Pdf::characters(int page) const {
    const double height = paper(page).wysokosc;
    std::vector<Character> found;
    const Page drawn(document_->create_page(page));
    for (const poppler::text_box& word : drawn->text_list(poppler::page::text_list_include_font)) {
        const poppler::ustring letters = word.text();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const poppler::rectf box = word.char_bbox(i);
            // The lower edge comes first: on paper 2970 high, a bottom 72 points from the top
            // gives y1 = 2970 - 254 = 2716.
            found.push_back({utf8(poppler::ustring(1, letters[i])),
                             {box.left() * unitsPerPoint, height - box.bottom() * unitsPerPoint,
                              box.right() * unitsPerPoint, height - box.top() * unitsPerPoint},
                             word.get_font_name(static_cast<int>(i))});
        }
    }
    return found;
}

std::string Pdf::text(int page) const {
    std::string all = utf8(Page(document_->create_page(page))->text({}, poppler::page::raw_order_layout));
    // Removing single bytes cannot split a Polish letter, whose UTF-8 bytes are all above 127.
    std::erase_if(all, [](char byte) { return byte == ' ' || byte == '\n' || byte == '\f'; });
    return all;
}

std::string Pdf::textIn(const Prostokat& place, int page) const {
    std::vector<Character> all = characters(page);
    std::ranges::sort(all, {}, [](const Character& character) { return character.box.x1; });
    std::string inside;
    for (const auto& [text, box, face] : all)
        if (box.x1 >= place.x1 && box.x2 <= place.x2 && box.y1 >= place.y1 && box.y2 <= place.y2)
            inside += text;
    return inside;
}

Kolor Pdf::colourAt(Punkt point, int page) const {
    // At 254 dots per inch a pixel is a tenth of a millimetre, so the point serves as the pixel's
    // position.
    const poppler::image pixel = poppler::page_renderer().render_page(
        Page(document_->create_page(page)).get(), 254, 254, static_cast<int>(point.x),
        static_cast<int>(paper(page).wysokosc - point.y), 1, 1);
    const auto* bgra = reinterpret_cast<const std::uint8_t*>(pixel.const_data());
    return {bgra[2], bgra[1], bgra[0]};
}

} // namespace przelewy::test
