#include "documents/struktura_przelewu.h"

#include "documents/rachunki.h"
#include "host/zbiory.h"

#include <array>

namespace przelewy {

Tekst StrukturaPrzelewu::kwotaSlownie(Grosze kwota, const Tekst& waluta) {
    static const std::array<Tekst, 10> cyfry{"ZER"_t, "JED"_t, "DWA"_t, "TRZ"_t, "CZT"_t,
                                             "PIĘ"_t, "SZE"_t, "SIE"_t, "OSI"_t, "DZI"_t};
    const std::vector<Tekst> czesci = ASplit(StrTrim(kwota), "."_t);
    const bool zlote = waluta.bezTresci() || waluta.przyciety() == "PLN"_t;

    Tekst slownie;
    for (const char znak : czesci.front().bajty())
        slownie += (znak == '-' ? "MINUS"_t : cyfry.at(static_cast<std::size_t>(znak - '0'))) + "*"_t;
    return slownie + (zlote ? "ZŁ*"_t : waluta.przyciety() + "*"_t) + czesci.back() + "/100"_t;
}

Tekst StrukturaPrzelewu::rachunekAlboKwotaSlownie(const Tekst& waluta) const {
    return jestWplata() ? kwotaSlownie(Odczytaj(kolumna::KWOTA), waluta)
                        : NormalizujRachunek(Odczytaj(kolumna::NRRACH));
}

} // namespace przelewy
