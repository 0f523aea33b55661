#pragma once

#include "layouts/nadruk_przelewu_podatki.h"

namespace przelewy {

/// A tax transfer on one sheet of pre-printed stock with two forms.
class NadrukPrzelewuPodatki2b : public NadrukPrzelewuPodatki {
public:
    using NadrukPrzelewuPodatki::NadrukPrzelewuPodatki;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk2(); }

protected:
    int IloscStronWydruku() const override { return 1; }
};

} // namespace przelewy
