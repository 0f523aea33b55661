#pragma once

#include "host/grafika.h"

namespace przelewy {

struct Skala {
    double pozioma = 1;
    double pionowa = 1;
};

/// What the print engine draws into. Lengths are in tenths of a millimetre.
class PortPodgladu {
public:
    virtual ~PortPodgladu() = default;

    // Asked anew at every use.
    virtual XbpPresSpace& presSpace() = 0;
    virtual Wymiary getPageSize() const = 0;

    // Asked when the engine is bound to the target, and when it leaves it.
    virtual Skala getScale() const = 0;
    virtual Punkt getOffset() const = 0;
};

} // namespace przelewy
