#pragma once

#include "layouts/formularz_zus.h"

namespace przelewy {

/// A ZUS transfer on one sheet of pre-printed stock with two forms.
class NadrukPrzelewuZUS2 : public FormularzZUS {
public:
    using FormularzZUS::FormularzZUS;

    void drukujZawartosc(int /*NumerStrony*/) override { nadruk2(); }
    void przelew(double x, double y, std::optional<int> NumerKopii) override;

protected:
    int IloscStronWydruku() const override { return 1; }
};

} // namespace przelewy
