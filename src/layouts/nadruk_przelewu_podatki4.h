#pragma once

#include "layouts/nadruk_przelewu_podatki.h"

namespace przelewy {

/// A tax transfer on one landscape sheet of pre-printed stock with four forms.
class NadrukPrzelewuPodatki4 : public NadrukPrzelewuPodatki {
public:
    using NadrukPrzelewuPodatki::NadrukPrzelewuPodatki;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk4(); }

protected:
    int IloscStronWydruku() const override { return 1; }
};

} // namespace przelewy
