#pragma once

#include "documents/struktura_przelewu.h"

namespace przelewy {

/// A transfer to ZUS, the social-insurance institution.
class PrzelewZUS : public StrukturaPrzelewu {
public:
    /// Reads the current record of the selected work area, which has to be on PRZELEWZ.
    PrzelewZUS();

    Tekst NrRachunkuZUS;
    /// For a cash payment, the amount in words.
    Tekst NrRachunkuZleceniodawcy;
    Tekst NazwaPlatnika;
    Tekst NIP;
    Tekst TypIdentyfikatoraUzupelniajacego;
    Tekst IdentyfikatorUzupelniajacy;
    Tekst TypWplaty;
    /// MMYYYY
    Tekst Deklaracja;
    Tekst NumerDeklaracji;
    Tekst Decyzja;
};

} // namespace przelewy
