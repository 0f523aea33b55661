/*
 * Prints only a ZUS transfer's data, choosing the font before dane needs it.
 */
#include "layouts/nadruk_przelewu_zus2.h"

namespace przelewy {

void NadrukPrzelewuZUS2::przelew(double x, double y, std::optional<int> /*NumerKopii*/) {
    zacznijFormularz();
    czcionkaDanych();
    wp();
    dane(Podloze::GotowyDruk);
    zakonczFormularz(x, y);
}

} // namespace przelewy
