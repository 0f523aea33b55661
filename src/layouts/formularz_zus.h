#pragma once

#include "layouts/formularz.h"

namespace przelewy {

/// Where the data of a transfer to ZUS goes.
class FormularzZUS : public Formularz {
public:
    using Formularz::Formularz;

protected:
    /// The date line included.
    void dane(Podloze podloze);
};

} // namespace przelewy
