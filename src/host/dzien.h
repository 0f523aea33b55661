#pragma once

#include "host/tekst.h"

#include <compare>
#include <string>
#include <string_view>

namespace przelewy {

/// A calendar date with a four-digit year, or the empty date, which is earlier than every other.
class Dzien {
public:
    Dzien() = default;
    /// The empty date when there is no such day.
    Dzien(int rok, int miesiac, int dzien);

    static Dzien dzisiaj();
    /// From YYYY-MM-DD; the empty date from anything else.
    static Dzien zIso(std::string_view zapis);

    bool pusty() const { return r == 0; }
    int rok() const { return r; }
    int miesiac() const { return m; }
    int dzien() const { return d; }

    /// YYYY-MM-DD, or nothing for the empty date.
    std::string iso() const;
    /// DD.MM.YYYY, or nothing for the empty date.
    Tekst tekst() const;

    friend auto operator<=>(const Dzien&, const Dzien&) = default;

private:
    int r = 0;
    int m = 0;
    int d = 0;
};

} // namespace przelewy
