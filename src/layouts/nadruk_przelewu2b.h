#pragma once

#include "layouts/nadruk_zwykly.h"

namespace przelewy {

/// An ordinary transfer on one sheet of pre-printed stock with two forms.
class NadrukPrzelewu2b : public NadrukZwykly {
public:
    using NadrukZwykly::NadrukZwykly;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk2(); }

protected:
    int IloscStronWydruku() const override { return 1; }
};

} // namespace przelewy
