#pragma once

#include "layouts/formularz.h"

namespace przelewy {

/// Where the data of a transfer to a tax office goes.
class FormularzPodatkowy : public Formularz {
public:
    using Formularz::Formularz;

protected:
    /// The date line included.
    void dane(Podloze podloze);

private:
    void nazwaIAdres(int wiersz, const Tekst& tekst);
    void rachunekZobowiazanego(Podloze podloze);
    void pole(int wiersz, int kolumna, const Tekst& tekst, double kratek);
};

} // namespace przelewy
