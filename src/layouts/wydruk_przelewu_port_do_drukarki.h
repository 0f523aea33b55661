#pragma once

#include "layouts/podglad_port_do_drukarki_przelewow.h"
#include "layouts/wydruk_przelewu2.h"

namespace przelewy {

/// Lets the host draw an ordinary form with its counterfoil into a printout of its own.
class WydrukPrzelewuPortDoDrukarki {
public:
    /// The host's `Drukarka` has to be set: its paper goes into the scale, once and for all.
    explicit WydrukPrzelewuPortDoDrukarki(std::shared_ptr<const StrukturaPrzelewu> dokument, double skala = 1)
        : WydrukPrzelewu(std::move(dokument), {.lDrukujDate = false, .aSkala = {skala, skala}}) {
        WydrukPrzelewu.KorzystajZPodgladu(&port);
    }
    WydrukPrzelewuPortDoDrukarki(const WydrukPrzelewuPortDoDrukarki&) = delete;
    WydrukPrzelewuPortDoDrukarki& operator=(const WydrukPrzelewuPortDoDrukarki&) = delete;

    /// Draws onto the host's `PrzestrzenDruku`; (x, y) is the form's top-left corner before scaling.
    void Drukuj(double x, double y) { WydrukPrzelewu.przelew(x, y, 3, false); }

private:
    PodgladPortDoDrukarkiPrzelewow port;
    WydrukPrzelewu2 WydrukPrzelewu;
};

} // namespace przelewy
