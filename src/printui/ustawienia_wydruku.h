#pragma once

#include "engine/wydruk_przelewow.h"
#include "printui/typy_wydruku.h"

#include <optional>

namespace przelewy {

/// What the printer dialog remembers between its openings, in the store "MOSTAV". A store that fails
/// is passed over in silence: printing does not depend on it.
struct UstawieniaWydruku {
    /// The caption of the type of printout.
    Tekst typ;
    OpcjeWydruku opcje;

    /// Replaces what has been stored, and leaves the rest; the calibration is read apart.
    void wczytaj(const TypyWydruku& rodzaj);
    /// The calibration goes under the name of the type.
    void zapisz(const TypyWydruku& rodzaj) const;
    static std::optional<Kalibracja> kalibracja(const Tekst& typ);
};

} // namespace przelewy
