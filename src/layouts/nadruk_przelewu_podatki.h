#pragma once

#include "layouts/formularz_podatkowy.h"

namespace przelewy {

/// The data of a tax transfer alone, for pre-printed stock.
class NadrukPrzelewuPodatki : public FormularzPodatkowy {
public:
    using FormularzPodatkowy::FormularzPodatkowy;

    void przelew(double x, double y, std::optional<int> NumerKopii) override;
};

} // namespace przelewy
