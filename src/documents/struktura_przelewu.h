#pragma once

#include "host/liczby.h"
#include "host/tekst.h"

namespace przelewy {

/// A transfer document: all that a printed form shows of one transfer, as finished texts.
class StrukturaPrzelewu {
public:
    virtual ~StrukturaPrzelewu() = default;

    /// Exactly "W" for a cash payment; anything else is a transfer.
    Tekst Rodzaj;
    Tekst Kwota;
    /// Empty for a document without a date.
    Tekst Data;

    bool jestWplata() const { return Rodzaj == "W"_t; }

protected:
    /// Digit by digit, as in "JED*DWA*ZŁ*50/100". No currency means złoty.
    static Tekst kwotaSlownie(Grosze kwota, const Tekst& waluta = {});
    /// What the payer's account row shows for the current record: a cash payment has no account and
    /// carries its amount in words there. `Rodzaj` has to be set.
    Tekst rachunekAlboKwotaSlownie(const Tekst& waluta = {}) const;
};

} // namespace przelewy
