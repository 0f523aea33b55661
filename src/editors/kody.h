#pragma once

// List entries that more than one window shows. A stored code is the first letter of its entry.

#include "host/tekst.h"

#include <vector>

namespace przelewy {

inline constexpr int pozycjaWplaty = 1;
inline constexpr int pozycjaPrzelewu = 2;

inline std::vector<Tekst> RodzajePrzelewu() {
    return {"Wpłata"_t, "Przelew"_t};
}

// An insertion selects these by their whole text.
namespace identyfikator {

inline const Tekst NIP = "N - NIP"_t;
inline const Tekst REGON = "R - REGON"_t;
inline const Tekst PESEL = "P - PESEL"_t;
inline const Tekst dowodOsobisty = "1 - Dowód osobisty"_t;
inline const Tekst paszport = "2 - Paszport"_t;

} // namespace identyfikator
} // namespace przelewy
