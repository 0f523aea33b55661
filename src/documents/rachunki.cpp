#include "documents/rachunki.h"

#include <algorithm>

namespace przelewy {

// The first two characters stay; of the rest the blanks go, and then the dashes among the first thirteen
// that are left. In place, for another program may have stored an account of any length.
Tekst NormalizujRachunek(const Tekst& rachunek) {
    constexpr std::size_t nietkniete = 2;
    constexpr std::size_t bezKresek = 13;
    std::string bajty = rachunek.bajty();
    const auto poOdstepach = bajty.begin() + static_cast<std::ptrdiff_t>(std::min(nietkniete, bajty.size()));
    bajty.erase(std::remove(poOdstepach, bajty.end(), ' '), bajty.end());
    const auto poKreskach = bajty.begin() + static_cast<std::ptrdiff_t>(std::min(bezKresek, bajty.size()));
    bajty.erase(std::remove(bajty.begin(), poKreskach, '-'), poKreskach);
    bajty.erase(bajty.find_last_not_of(' ') + 1);
    return Tekst::zBajtow(std::move(bajty));
}

const std::vector<Tekst>& TypyNaleznosciZUS() {
    static const std::vector<Tekst> typy{"Ubezpieczenie społeczne"_t, "Ubezpieczenie zdrowotne"_t,
                                         "FP i FGŚP"_t, "FEP"_t};
    return typy;
}

Tekst RachunekZUS(std::int64_t typNaleznosci) {
    switch (typNaleznosci) {
    case 1:
        return "83101010230000261395100000"_t;
    case 2:
        return "78101010230000261395200000"_t;
    case 3:
        return "73101010230000261395300000"_t;
    case 4:
        return "68101010230000261395400000"_t;
    default:
        return {};
    }
}

} // namespace przelewy
