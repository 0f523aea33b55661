/*
 * Declares a layout that overrides `przelew` to draw one tax form and inherits its base's
 * constructors; the classes derived from it choose which copies go on a sheet.
 */
#pragma once

#include "layouts/formularz_podatkowy.h"

namespace przelewy {

/// The whole tax form, for plain paper.
class WydrukPrzelewuPodatki : public FormularzPodatkowy {
public:
    using FormularzPodatkowy::FormularzPodatkowy;

    void przelew(double x, double y, std::optional<int> NumerKopii) override;

protected:
    std::optional<Kolor> LightBlack;

private:
    static const std::vector<OpisPola>& opisy();
    void zamalowaneKratki();
    void podzialNaKratki();
    void podzialNaPola();
    void opisyILegendy();
};

} // namespace przelewy
