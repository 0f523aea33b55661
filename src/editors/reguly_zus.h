#pragma once

// What a ZUS transfer says of its declaration. The rules changed on 1 August 2005, and go by the
// transfer's date and the letter of its payment type.

#include "host/dzien.h"

#include <cstdint>
#include <optional>

namespace przelewy {

struct PolaDeklaracji {
    bool rokIMiesiac;
    bool numer;
    bool tytulWykonawczy;

    friend bool operator==(PolaDeklaracji, PolaDeklaracji) = default;
};

/// Those that may be filled in. The empty date counts as an early one.
PolaDeklaracji DostepnePolaDeklaracji(const Tekst& typWplaty, Dzien data);
/// The complaint about a declaration number that the type does not allow.
std::optional<Tekst> BladNumeruDeklaracji(const Tekst& typWplaty, Dzien data, int numer);
/// 1 to 4 for a stored NRZUS, the older numbers included; 0 for one that is neither.
int TypNaleznosci(std::int64_t nrZUS);

} // namespace przelewy
