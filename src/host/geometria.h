#pragma once

namespace przelewy {

// On paper and on screen alike, y counts upwards from the bottom-left corner.

struct Punkt {
    double x = 0;
    double y = 0;

    friend bool operator==(Punkt, Punkt) = default;
};

struct Wymiary {
    double szerokosc = 0;
    double wysokosc = 0;

    friend bool operator==(Wymiary, Wymiary) = default;
};

/// From the lower-left corner to the upper-right one.
struct Prostokat {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;

    Wymiary wymiary() const { return {x2 - x1, y2 - y1}; }
    friend bool operator==(const Prostokat&, const Prostokat&) = default;
};

} // namespace przelewy
