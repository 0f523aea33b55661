#pragma once

#include "registers/rejestr.h"

namespace przelewy {

/// The register of transfers to tax offices.
class PlanPrzelewowPodatki : public Rejestr {
public:
    explicit PlanPrzelewowPodatki(Okno* rodzic = nullptr) : Rejestr(rodzic) {}

private:
    OpisRejestru opisz() override;
};

} // namespace przelewy
