/*
 * Builds dates that are either real calendar days or empty, and converts them to and from text.
 * The constructor does the checking, so the other ways of making a date rely on it. An empty date
 * has zero in its three fields and is written as empty text.
 */
#include "host/dzien.h"

#include "host/liczby.h"

#include <chrono>
#include <ctime>

namespace przelewy {

Dzien::Dzien(int rok, int miesiac, int dzien) {
    const bool wZakresie =
        rok >= 1000 && rok <= 9999 && miesiac >= 1 && miesiac <= 12 && dzien >= 1 && dzien <= 31;
    // The range check comes first because chrono's month and day types hold only small numbers.
    // This test then refuses days such as 30 February.
    if (wZakresie && (std::chrono::year(rok) / miesiac / dzien).ok()) {
        r = rok;
        m = miesiac;
        d = dzien;
    }
}

Dzien Dzien::dzisiaj() {
    const std::time_t teraz = std::time(nullptr);
    std::tm lokalnie{};
    localtime_r(&teraz, &lokalnie);
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    return {lokalnie.tm_year + 1900, lokalnie.tm_mon + 1, lokalnie.tm_mday};
}

Dzien Dzien::zIso(std::string_view zapis) {
    const Tekst tekst = Tekst::zBajtow(std::string(zapis));
    const Dzien dzien(Val(tekst.fragment(0, 4)), Val(tekst.fragment(5, 2)), Val(tekst.fragment(8, 2)));
    // Writing the date back and comparing refuses wrong separators, missing zeros and trailing
    // text: "2024/05/17" gives the empty date.
    return dzien.iso() == zapis ? dzien : Dzien{};
}

std::string Dzien::iso() const {
    return pusty() ? "" : (ZZerami(r, 4) + "-"_t + ZZerami(m, 2) + "-"_t + ZZerami(d, 2)).bajty();
}

Tekst Dzien::tekst() const {
    return pusty() ? Tekst{} : ZZerami(d, 2) + "."_t + ZZerami(m, 2) + "."_t + ZZerami(r, 4);
}

} // namespace przelewy
