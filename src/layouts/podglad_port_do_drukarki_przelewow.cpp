/*
 * Hands the host's own print space and printer to the drawing code, with a scale fitted to the
 * page width.
 */
#include "layouts/podglad_port_do_drukarki_przelewow.h"

#include "host/blad.h"
#include "host/drukarki.h"
#include "host/wartosci.h"

namespace przelewy {

XbpPresSpace& PodgladPortDoDrukarkiPrzelewow::presSpace() {
    if (!PrzestrzenDruku)
        throw Blad("Program nie wskazał przestrzeni wydruku.");
    return *PrzestrzenDruku;
}

Wymiary PodgladPortDoDrukarkiPrzelewow::getPageSize() const {
    if (!Drukarka)
        throw Blad("Program nie wskazał drukarki.");
    const Prostokat poleDruku = Drukarka->paperSize().poleDruku;
    return {poleDruku.x2, poleDruku.y2};
}

Skala PodgladPortDoDrukarkiPrzelewow::getScale() const {
    constexpr double margines = 61;
    constexpr double szerokoscA4 = 2100;
    // A printable width of 2161 gives (2161 - 61) / 2100 = 1. Height plays no part, and both axes
    // share the factor, so proportions hold.
    const double skala = (getPageSize().szerokosc - margines) / szerokoscA4;
    return {skala, skala};
}

} // namespace przelewy
