#pragma once

#include "registers/rejestr.h"

namespace przelewy {

/// The register of ordinary transfers and cash payments, the only one with marks and an export.
class PlanPrzelewow : public Rejestr, public PlanZaznaczanie {
public:
    explicit PlanPrzelewow(Okno* rodzic = nullptr)
        : Rejestr(rodzic), PlanZaznaczanie(static_cast<Plan&>(*this)) {}

private:
    OpisRejestru opisz() override;
    void dodajWlasnePrzyciski() override;
};

} // namespace przelewy
