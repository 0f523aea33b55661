#pragma once

#include "layouts/formularz_zwykly.h"

namespace przelewy {

/// Copies 3 and 4 of the ordinary form on one sheet of plain paper, each with a counterfoil at its left.
class WydrukPrzelewu2 : public FormularzZwykly {
public:
    using FormularzZwykly::FormularzZwykly;

    void przelew(double x, double y, std::optional<int> NumerKopii) override;
    /// `lLinie` asks for the cut lines.
    void przelew(double x, double y, int NumerKopii, bool lLinie);
    void drukujZawartosc(int NumerStrony) override;

protected:
    int IloscStronWydruku() const override { return 1; }

private:
    void ramkaOdcinka();
    void linieCieciaOdcinka();
    void tekstyOdcinka();
};

} // namespace przelewy
