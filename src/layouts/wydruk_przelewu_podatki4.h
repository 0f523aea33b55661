#pragma once

#include "layouts/wydruk_przelewu_podatki.h"

namespace przelewy {

/// All four copies of the tax form on two sheets of plain paper.
class WydrukPrzelewuPodatki4 : public WydrukPrzelewuPodatki {
public:
    using WydrukPrzelewuPodatki::WydrukPrzelewuPodatki;

    void drukujZawartosc(int NumerStrony) override { czteryBlankiety(NumerStrony); }

protected:
    int IloscStronWydruku() const override { return 2; }
};

} // namespace przelewy
