#pragma once

#include "documents/struktura_przelewu.h"

namespace przelewy {

/// The texts of the ordinary form. Two documents have them, and neither is a kind of the other.
struct DanePrzelewu {
    Tekst NazwaOdbiorcy;
    Tekst NrRachunkuOdbiorcy;
    Tekst NrRachunkuOdbiorcyCD;
    /// For a cash payment, the amount in words.
    Tekst NrRachunkuZleceniodawcy;
    Tekst NazwaZleceniodawcy;
    Tekst Tytulem;
    Tekst Waluta;
};

/// An ordinary transfer or cash payment.
class Przelew : public StrukturaPrzelewu, public DanePrzelewu {
public:
    /// Reads the current record of the selected work area, which has to be on PRZELEW.
    Przelew();
};

/// An ordinary transfer given by the host. Its texts are printed as they come, and it has no date.
class PrzelewDowolneDane : public StrukturaPrzelewu, public DanePrzelewu {
public:
    explicit PrzelewDowolneDane(Tekst rodzaj = {}, Tekst kwota = {}, Tekst tytulem = {},
                                Tekst nazwaOdbiorcy = {}, Tekst rachunekOdbiorcy = {},
                                Tekst nazwaZleceniodawcy = {}, Tekst rachunekZleceniodawcy = {},
                                Tekst waluta = {});

    /// Puts the amount in words in place of the orderer's account, as a cash payment needs.
    void WpiszKwoteSlownie(Grosze kwota);
    static Tekst FormatujKonto(const Tekst& konto);
};

} // namespace przelewy
