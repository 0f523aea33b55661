#pragma once

#include "host/tekst.h"

#include <cstdint>
#include <vector>

namespace przelewy {

/// An account number as a form prints it: no blanks after its first two characters, no dashes among
/// its first thirteen. Later dashes stay.
Tekst NormalizujRachunek(const Tekst& rachunek);

/// The names of the ZUS dues types; type n is the n-th of them.
const std::vector<Tekst>& TypyNaleznosciZUS();
/// Older records hold dues type n as this number plus n.
inline constexpr std::int64_t przesuniecieDawnychTypowZUS = 50;
/// The account of dues types 1 to 4; empty for any other number.
Tekst RachunekZUS(std::int64_t typNaleznosci);

} // namespace przelewy
