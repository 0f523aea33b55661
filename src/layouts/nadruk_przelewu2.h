#pragma once

#include "layouts/nadruk_zwykly.h"

namespace przelewy {

/// An ordinary transfer on two sheets of pre-printed stock, two forms to a sheet.
class NadrukPrzelewu2 : public NadrukZwykly {
public:
    using NadrukZwykly::NadrukZwykly;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk2(); }

protected:
    int IloscStronWydruku() const override { return 2; }
};

} // namespace przelewy
