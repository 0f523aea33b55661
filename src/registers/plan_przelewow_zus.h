#pragma once

#include "registers/rejestr.h"

namespace przelewy {

/// The register of transfers to ZUS.
class PlanPrzelewowZUS : public Rejestr {
public:
    explicit PlanPrzelewowZUS(Okno* rodzic = nullptr) : Rejestr(rodzic) {}

    /// The ZUS account of the current transfer; empty unless its dues type is stored as 1 to 4.
    Tekst numerRachunku() const;

private:
    OpisRejestru opisz() override;
};

} // namespace przelewy
