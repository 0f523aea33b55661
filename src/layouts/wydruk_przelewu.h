#pragma once

#include "layouts/formularz_zwykly.h"

namespace przelewy {

/// All four copies of the ordinary form on two sheets of plain paper.
class WydrukPrzelewu : public FormularzZwykly {
public:
    using FormularzZwykly::FormularzZwykly;

    void drukujZawartosc(int NumerStrony) override { czteryBlankiety(NumerStrony); }
    void przelew(double x, double y, std::optional<int> NumerKopii) override;

protected:
    int IloscStronWydruku() const override { return 2; }
};

} // namespace przelewy
