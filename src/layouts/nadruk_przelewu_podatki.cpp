/*
 * Prints only a tax transfer's data, choosing black first because dane sets no colour.
 */
#include "layouts/nadruk_przelewu_podatki.h"

namespace przelewy {

void NadrukPrzelewuPodatki::przelew(double x, double y, std::optional<int> /*NumerKopii*/) {
    zacznijFormularz();
    kolor(RealBlack);
    dane(Podloze::GotowyDruk);
    zakonczFormularz(x, y);
}

} // namespace przelewy
