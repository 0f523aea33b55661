#pragma once

#include "layouts/nadruk_przelewu_podatki.h"

namespace przelewy {

/// A tax transfer on two sheets of pre-printed stock, two forms to a sheet.
class NadrukPrzelewuPodatki2 : public NadrukPrzelewuPodatki {
public:
    using NadrukPrzelewuPodatki::NadrukPrzelewuPodatki;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk2(); }

protected:
    int IloscStronWydruku() const override { return 2; }
};

} // namespace przelewy
