#include "documents/rachunki.h"

namespace przelewy {

Tekst NormalizujRachunek(const Tekst& rachunek) {
    constexpr std::size_t nietkniete = 2;
    constexpr std::size_t bezKresek = 13;
    const Tekst zwarty = rachunek.fragment(0, nietkniete) + rachunek.fragment(nietkniete).bez(" "_t);
    return (zwarty.fragment(0, bezKresek).bez("-"_t) + zwarty.fragment(bezKresek)).przycietyZPrawej();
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
