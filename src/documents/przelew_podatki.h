#pragma once

#include "documents/struktura_przelewu.h"

namespace przelewy {

/// A transfer to a tax office.
class PrzelewPodatki : public StrukturaPrzelewu {
public:
    /// Reads the current record of the selected work area, which has to be on PRZELEWP.
    PrzelewPodatki();

    Tekst NazwaOrganuPodatkowego;
    Tekst NazwaOrganuPodatkowegoCD;
    Tekst NrRachunkuOrganuPodatkowego;
    Tekst NrRachunkuOrganuPodatkowegoCD;
    /// For a cash payment, the amount in words.
    Tekst NrRachunkuZobowiazanego;
    Tekst NazwaZobowiazanego;
    Tekst Identyfikator;
    Tekst TypIdentyfikatora;
    Tekst Okres;
    Tekst Symbol;
    Tekst IdentyfikacjaZobowiazanego;
};

} // namespace przelewy
