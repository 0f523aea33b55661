#pragma once

#include "layouts/wydruk_przelewu.h"

namespace przelewy {

/// Copies 4 and 2 of the ordinary form on one sheet of plain paper.
class WydrukPrzelewu2b : public WydrukPrzelewu {
public:
    using WydrukPrzelewu::WydrukPrzelewu;

    void drukujZawartosc(int /*NumerStrony*/) override { dwaBlankiety(4, 2); }

protected:
    int IloscStronWydruku() const override { return 1; }
};

} // namespace przelewy
