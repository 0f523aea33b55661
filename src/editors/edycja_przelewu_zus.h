#pragma once

#include "editors/edycja_przelewow.h"

namespace przelewy {

/// The editor of a transfer to ZUS. It needs a work area on PRZELEWZ.
class EdycjaPrzelewuZUS : public EdycjaPrzelewow {
public:
    using EdycjaPrzelewow::EdycjaPrzelewow;

    void TworzPola() override;
    bool SaZmiany() override;
    bool PolaWypelnione() override;
    void ZapiszZmiany() override;
    std::vector<WartoscPola> WartosciPol() const override;
    void wstawDane() override;
    void dopasujPola() override;
    /// Shows the account of the chosen dues type.
    void zmianaTypuNaleznosci();
    /// Enables the declaration fields that the payment type and the date allow, and clears the others
    /// until they are allowed again. A changed date alone does not run it.
    void zmianaTypu();

private:
    struct Deklaracja {
        /// MMYYYY
        Tekst okres;
        std::int64_t numer;
    };

    std::shared_ptr<const StrukturaPrzelewu> dokument() const override;
    void dodajPlatnika();
    void dodajDeklaracje();
    void zapamietajDeklaracje();
    /// As it is stored.
    Deklaracja deklaracja() const;

    PoleZwijane* typNaleznosci = nullptr;
    PoleTekstowe* rachunekZUS = nullptr;
    PoleNIPu* nip = nullptr;
    PoleZwijane* typIdentyfikatora = nullptr;
    PoleTekstowe* drugiIdentyfikator = nullptr;
    PoleZwijane* typWplaty = nullptr;
    PoleLiczby* rok = nullptr;
    PoleWyboruMiesiaca* miesiac = nullptr;
    PoleLiczby* numerDeklaracji = nullptr;
    PoleTekstowe* tytulWykonawczy = nullptr;

    // What each of the last four fields gets back when it is enabled again.
    PoleLiczby::Wpis nRok;
    int nMiesiac = 0;
    PoleLiczby::Wpis nNumerDeklaracji;
    Tekst cNumerTytuluWykonawczego;
};

} // namespace przelewy
