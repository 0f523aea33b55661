#pragma once

#include "host/tekst.h"

#include <compare>
#include <cstdint>

namespace przelewy {

/// Money: whole hundredths of the currency's unit.
class Grosze {
public:
    static constexpr std::int64_t wZlotym = 100;

    constexpr Grosze() = default;
    constexpr explicit Grosze(std::int64_t setne) : setne(setne) {}

    constexpr std::int64_t ile() const { return setne; }
    friend constexpr auto operator<=>(Grosze, Grosze) = default;

private:
    std::int64_t setne = 0;
};

/// Two decimals after a point, no grouping, whatever the process's locale: "-1234.50".
Tekst StrTrim(Grosze kwota);
Tekst StrTrim(std::int64_t liczba);
/// The amount as people write it: "1234,50".
Tekst ZPrzecinkiem(Grosze kwota);
/// The amount as the books write it, a plain space between the thousands: "-1 234,50".
Tekst ZOdstepami(Grosze kwota);
/// At least `cyfr` digits, with leading zeros; a longer number is never cut.
Tekst ZZerami(std::int64_t liczba, std::size_t cyfr);

/// The three forms of a word that a number counts, as Polish writes them after it.
struct FormyLiczebne {
    /// After 1: "przelew", "ukryty".
    Tekst jeden;
    /// After 2 to 4, and after 22 to 24, 32 to 34 and so on: "przelewy", "ukryte".
    Tekst kilka;
    /// After every other number, 12 to 14 among them: "przelewów", "ukrytych".
    Tekst wiele;
};
/// A count, from 0, followed by the form of the word that it asks for: "22 przelewy".
Tekst Ilosc(std::int64_t liczba, const FormyLiczebne& formy);

/// The decimal number that the text begins with after its blanks, rounded half away from zero.
/// It is 0 when there is none, or when it is too large to be money.
Grosze ValKwoty(const Tekst& tekst);
/// The whole part of that number; 0 when it does not fit.
int Val(const Tekst& tekst);

} // namespace przelewy
