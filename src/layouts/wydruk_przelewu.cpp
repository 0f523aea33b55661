/*
 * Draws one complete copy of the ordinary form, background first and data over it; the copy
 * number, 1 if absent, picks colours and label.
 */
#include "layouts/wydruk_przelewu.h"

namespace przelewy {

void WydrukPrzelewu::przelew(double x, double y, std::optional<int> NumerKopii) {
    constexpr double goraKratekOplaty = -907.5;
    const int kopia = NumerKopii.value_or(1);
    const SchematKolorow& schemat = SchematKolorow::dlaKopii(kopia);

    zacznijFormularz(schemat);
    pasy();
    wzor();
    kratkiIOpisy(goraKratekOplaty);
    dane(Podloze::Blankiet);
    znakSchematu(schemat);
    etykietaKopii(kopia, etykietyCzterechKopii(-1385));
    zakonczFormularz(x, y);
}

} // namespace przelewy
