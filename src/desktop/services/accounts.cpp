/*
 * Checks, builds and formats Polish account numbers. Typed text is first reduced to bare digits by
 * `digitsOf`, and the check digits are computed in one place for both validating and generating.
 */
#include "desktop/services/accounts.h"

#include "host/uslugi.h"

#include <array>

namespace przelewy {
namespace {

constexpr std::size_t accountLength = 26;

// The prefix is dropped in upper or lower case, but "Pl" is refused. The length counts what
// remains, so a number with a digit too many gives nothing.
std::optional<std::string> digitsOf(const Tekst& typed, std::size_t length) {
    std::string digits = typed.bez(" "_t).bez("-"_t).bajty();
    if (digits.starts_with("PL") || digits.starts_with("pl"))
        digits.erase(0, 2);
    if (digits.size() != length || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return digits;
}

/// Those of an IBAN in Poland, for the 24 digits that follow them.
std::string checkDigits(const std::string& number) {
    constexpr int modulus = 97;
    int remainder = 0;
    for (const char digit : number + "252100") // "PL00", with P as 25 and L as 21
        remainder = (remainder * 10 + (digit - '0')) % modulus;
    // Remainders of 0 to 96 give 98 down to 2, hence the padding: 90 gives "08".
    return ZZerami(modulus + 1 - remainder, 2).bajty();
}

// Needs exactly ten digits, which the caller ensures. For 123456789 the weighted sum is 230 and
// 230 % 11 is 10, which no last digit can equal, so such a number is refused.
bool validNip(const std::string& digits) {
    constexpr std::array weights{6, 5, 7, 2, 3, 4, 5, 6, 7};
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        sum += weights[i] * (digits[i] - '0');
    return sum % 11 == digits.back() - '0';
}

} // namespace

std::optional<std::string> desktop::validAccount(const Tekst& typed) {
    const auto digits = digitsOf(typed, accountLength);
    return digits && digits->starts_with(checkDigits(digits->substr(2))) ? digits : std::nullopt;
}

Tekst Mikrorachunek::generuj(const Tekst& nip) const {
    const auto digits = digitsOf(nip, 10);
    if (!digits || !validNip(*digits))
        return {};
    // The central bank's sort code, the tax administration's "222", and "2" to say that a NIP follows.
    const std::string number = std::string("10100071") + "222" + "2" + *digits + "00";
    return Tekst::zBajtow(checkDigits(number) + number);
}

// The check digits are not verified here. Text that is not 26 digits comes back unchanged;
// otherwise the result is "PL", two digits and six groups of four, 34 characters in all.
Tekst IBAN::format(const Tekst& rachunek) const {
    constexpr std::size_t group = 4;
    const auto digits = digitsOf(rachunek, accountLength);
    if (!digits)
        return rachunek;
    std::string formatted = "PL" + digits->substr(0, 2);
    for (std::size_t start = 2; start < accountLength; start += group)
        formatted += " " + digits->substr(start, group);
    return Tekst::zBajtow(formatted);
}

} // namespace przelewy
