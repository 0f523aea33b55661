/*
 * Places the data of a ZUS transfer in the rows of the form. No font is chosen here, so the layout
 * must do that before it calls dane.
 */
#include "layouts/formularz_zus.h"

#include "documents/przelew_zus.h"

namespace przelewy {

void FormularzZUS::dane(Podloze podloze) {
    const auto& tresc = dokument<PrzelewZUS>();
    if (podloze == Podloze::Blankiet) {
        wypelnijRegularnie(2, 0, tresc.NrRachunkuZUS);
        wpiszWalute("PLN"_t);
    } else {
        // The stock carries the account but for the three digits in which the dues types differ.
        wypelnijRegularnie(2, 0, tresc.NrRachunkuZUS.fragment(0, 2));
        // Without separators in the account, a digit's index is also its column: index 20 goes to
        // box 20.
        wypelnijRegularnie(2, 20, tresc.NrRachunkuZUS.fragment(20, 1));
    }
    wpiszKwote();
    wpiszWCalosci(4, 0, tresc.NrRachunkuZleceniodawcy);
    wpiszNazwe(5, tresc.NazwaPlatnika);

    wypelnijRegularnie(7, 0, tresc.NIP);
    wypelnijRegularnie(7, 11, tresc.TypIdentyfikatoraUzupelniajacego);
    wypelnijRegularnie(7, 13, tresc.IdentyfikatorUzupelniajacy);

    // The starting columns leave 2, 3 and 7 boxes for the first three fields before the next one
    // begins.
    wypelnijRegularnie(8, 0, tresc.TypWplaty);
    wypelnijRegularnie(8, 2, tresc.NumerDeklaracji);
    wypelnijRegularnie(8, 5, tresc.Deklaracja);
    wypelnijRegularnie(8, 12, tresc.Decyzja);
    wpiszDate();
}

} // namespace przelewy
