// The graphics library. Each image is a line of lettering, so it stays sharp and covers nothing around it.

#include "desktop/graphics/pictures.h"

#include <map>

namespace przelewy {
namespace {

constexpr Kolor grey{60, 60, 60};
constexpr Kolor red{255, 120, 120};

struct Picture {
    Tekst text;
    Kolor colour;
    Wymiary size;
    /// The em of the lettering: along the text, and across it.
    Wymiary em;
    /// Where a level text ends. Without it the text runs upwards along the middle of the image.
    std::optional<Punkt> end = {};
};

Picture schemeMark(Kolor colour) {
    return {"Polecenie przelewu / wpłata gotówkowa"_t, colour, {34, 560}, {29, 29}};
}

/// Beside the form with a counterfoil only 1.5 mm of paper is left for it.
Picture copyLabel(Tekst text, Kolor colour) {
    return {std::move(text), colour, {15, 400}, {18, 15}};
}

Picture zusCopyLabel(Tekst text, Kolor colour) {
    return {std::move(text), colour, {26, 560}, {23, 23}};
}

// The titles stand on a colour band, at its right end, where no caption and no data ever comes.
Picture taxTitle(Kolor colour) {
    return {
        "przelew / wpłata na rachunek organu podatkowego"_t, colour, {1350, 580}, {19, 19}, {{1335, 489}}};
}

Picture zusTitle(Kolor colour) {
    return {"przelew / wpłata składek do ZUS"_t, colour, {1110, 765}, {19, 19}, {{1095, 249}}};
}

const Picture* find(int id) {
    static const std::map<int, Picture> library{
        {1, taxTitle(red)},
        {2, taxTitle(grey)},
        {3, zusTitle(red)},
        {4, zusTitle(grey)},
        {5, copyLabel("odcinek dla odbiorcy"_t, red)},
        {6, copyLabel("odcinek dla zleceniodawcy"_t, red)},
        {9, schemeMark(red)},
        {12, copyLabel("odcinek dla banku zleceniodawcy"_t, grey)},
        {13, copyLabel("odcinek dla banku odbiorcy"_t, grey)},
        {14, schemeMark(grey)},
        {15, copyLabel("odcinek dla odbiorcy"_t, red)},
        {16, copyLabel("odcinek dla zleceniodawcy"_t, red)},
        {18, zusCopyLabel("odcinek dla zleceniodawcy"_t, red)},
        {19, zusCopyLabel("odcinek dla instytucji przyjmującej"_t, grey)},
    };
    const auto found = library.find(id);
    return found == library.end() ? nullptr : &found->second;
}

} // namespace

Wymiary XbpBitmap::wymiary() const {
    const Picture* image = find(numer);
    return image ? image->size : Wymiary{};
}

std::optional<Figura> desktop::picture(int id, const Prostokat& place) {
    const Picture* image = find(id);
    if (!image)
        return std::nullopt;

    const Typeface& face = Typeface::of({.familyName = "Arial"_t});
    const double length = face.advance(image->text) * image->em.szerokosc;
    constexpr double descender = 0.23;
    const Punkt start = image->end ? Punkt{image->end->x - length, image->end->y}
                                   : Punkt{image->size.szerokosc - descender * image->em.wysokosc,
                                           (image->size.wysokosc - length) / 2};

    const double sx = place.wymiary().szerokosc / image->size.szerokosc;
    const double sy = place.wymiary().wysokosc / image->size.wysokosc;
    const bool upwards = !image->end;
    const Wymiary em{image->em.szerokosc * (upwards ? sy : sx), image->em.wysokosc * (upwards ? sx : sy)};
    return Figura{image->colour,
                  Text{{place.x1 + start.x * sx, place.y1 + start.y * sy}, image->text, &face, em, upwards}};
}

} // namespace przelewy
