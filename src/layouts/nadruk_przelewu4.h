#pragma once

#include "layouts/nadruk_zwykly.h"

namespace przelewy {

/// An ordinary transfer on one landscape sheet of pre-printed stock with four forms.
class NadrukPrzelewu4 : public NadrukZwykly {
public:
    using NadrukZwykly::NadrukZwykly;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk4(); }

protected:
    int IloscStronWydruku() const override { return 1; }
    bool zKrzyzykiem() const override { return false; }
};

} // namespace przelewy
