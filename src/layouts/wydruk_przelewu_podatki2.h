#pragma once

#include "layouts/wydruk_przelewu_podatki.h"

namespace przelewy {

/// Copies 4 and 2 of the tax form on one sheet of plain paper.
class WydrukPrzelewuPodatki2 : public WydrukPrzelewuPodatki {
public:
    using WydrukPrzelewuPodatki::WydrukPrzelewuPodatki;

    void drukujZawartosc(int /*NumerStrony*/) override { dwaBlankiety(4, 2); }

protected:
    int IloscStronWydruku() const override { return 1; }
};

} // namespace przelewy
