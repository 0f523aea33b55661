#pragma once

#include "host/tekst.h"

#include <optional>
#include <vector>

namespace przelewy {

/// The seven characters of OKRES: "21M05  ", "21R    ", "21J1503".
struct OkresPodatkowy {
    /// Its last two digits.
    int rok = 0;
    Tekst typ;
    /// A number that the type does not use is written as two blanks.
    std::optional<int> numer;
    std::optional<int> miesiac;

    /// Never fails: what is blank, missing or no number reads as 0.
    static OkresPodatkowy zKodu(const Tekst& kod);
    Tekst kod() const;

    friend bool operator==(const OkresPodatkowy&, const OkresPodatkowy&) = default;
};

struct TypOkresu {
    /// Its first letter is the type's code.
    Tekst opis;
    /// Numbers begin at 1; a year has none.
    std::optional<int> najwiekszyNumer;
    bool zMiesiacem;
};

const std::vector<TypOkresu>& TypyOkresu();

} // namespace przelewy
