#pragma once

#include "engine/polecenia.h"

/// The grid of character boxes that all forms share: rows 0 to 8 of 27 boxes, with the date line as row 9.
/// A fraction of a row or a column moves a text by that much.
namespace przelewy::SiatkaKratek {

inline constexpr int kratekWWierszu = 27;
inline constexpr double szerokoscKratki = 50;
inline constexpr double wysokoscKratki = 55;
inline constexpr double skokWierszy = 85;
inline constexpr double szerokoscFormularza = kratekWWierszu * szerokoscKratki;

constexpr double gora(double wiersz) {
    return -15 - skokWierszy * wiersz;
}

constexpr double dol(double wiersz) {
    return gora(wiersz) - wysokoscKratki;
}

constexpr double liniaPisma(double wiersz) {
    return dol(wiersz) + 10;
}

constexpr double lewa(double kolumna) {
    return -szerokoscKratki * kolumna;
}

constexpr double prawa(double kolumna) {
    return lewa(kolumna + 1);
}

} // namespace przelewy::SiatkaKratek
