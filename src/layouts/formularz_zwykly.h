#pragma once

#include "layouts/formularz.h"

namespace przelewy {

/// The form of an ordinary transfer or cash payment: where its data goes, and its blank body.
class FormularzZwykly : public Formularz {
public:
    using Formularz::Formularz;

protected:
    /// The date line included.
    void dane(Podloze podloze);
    /// All of the blank form that comes after its bands and `wzor`, up to the form's number.
    void kratkiIOpisy(double goraKratekOplaty);

private:
    void rachunekOdbiorcy(Podloze podloze);
    void kratki();
    void grupyCyfr();
};

} // namespace przelewy
