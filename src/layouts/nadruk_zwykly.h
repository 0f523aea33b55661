#pragma once

#include "layouts/formularz_zwykly.h"

namespace przelewy {

/// The data of an ordinary transfer alone, for pre-printed stock.
class NadrukZwykly : public FormularzZwykly {
public:
    using FormularzZwykly::FormularzZwykly;

    void przelew(double x, double y, std::optional<int> NumerKopii) override;

protected:
    virtual bool zKrzyzykiem() const { return true; }
};

} // namespace przelewy
