#pragma once

#include "engine/port_podgladu.h"

namespace przelewy {

/// The drawing target inside a printout of the host's own. It answers from the host's `PrzestrzenDruku`
/// and `Drukarka` as they are at the moment, and throws `Blad` when the host has not set them.
class PodgladPortDoDrukarkiPrzelewow : public PortPodgladu {
public:
    XbpPresSpace& presSpace() override;
    Wymiary getPageSize() const override;
    Skala getScale() const override;
    Punkt getOffset() const override { return {}; }
};

} // namespace przelewy
