/*
 * Converts a tax period between its seven-character code and its parts by fixed positions, and
 * holds the table of period types.
 */
#include "editors/okres_podatkowy.h"

#include "host/liczby.h"

namespace przelewy {

OkresPodatkowy OkresPodatkowy::zKodu(const Tekst& kod) {
    // A sign counts as no number, so "-5" gives 0. Blanks give 0 as well, not an empty optional:
    // "21M05  " is read as 21, "M", 5 and 0.
    const auto liczba = [&kod](std::size_t od) {
        const Tekst cyfry = kod.fragment(od, 2).przyciety();
        return cyfry.pierwszaLitera() == "-"_t || cyfry.pierwszaLitera() == "+"_t ? 0 : Val(cyfry);
    };
    return {liczba(0), kod.fragment(2, 1), liczba(3), liczba(5)};
}

Tekst OkresPodatkowy::kod() const {
    const auto dwaZnaki = [](std::optional<int> liczba) { return liczba ? ZZerami(*liczba, 2) : "  "_t; };
    return dwaZnaki(rok) + typ + dwaZnaki(numer) + dwaZnaki(miesiac);
}

const std::vector<TypOkresu>& TypyOkresu() {
    static const std::vector<TypOkresu> typy{
        {"M - Miesiąc"_t, 12, false}, {"P - Półrocze"_t, 2, false}, {"R - Rok"_t, {}, false},
        {"K - Kwartał"_t, 4, false},  {"D - Dekada"_t, 4, true},    {"J - Dzień"_t, 31, true},
    };
    return typy;
}

} // namespace przelewy
