/*
 * Prints only an ordinary transfer's data, with wp() first unless a subclass declines it.
 */
#include "layouts/nadruk_zwykly.h"

namespace przelewy {

void NadrukZwykly::przelew(double x, double y, std::optional<int> /*NumerKopii*/) {
    zacznijFormularz();
    if (zKrzyzykiem())
        wp();
    dane(Podloze::GotowyDruk);
    zakonczFormularz(x, y);
}

} // namespace przelewy
