/*
 * Acquires and releases tables and record locks, selecting the guarded work area before each
 * release.
 */
#include "host/zbiory.h"

#include "host/blad.h"

namespace przelewy {

// The `powrot` member selects the earlier area after this body.
OtwartyZbior::~OtwartyZbior() {
    DbSelectArea(obszar);
    ZamknijZbior();
}

BlokadaRekordu::BlokadaRekordu() {
    if (RecLock())
        return;
    if (Eof())
        throw Blad("Ten rekord został w międzyczasie usunięty.");
    throw Blad("Ten rekord jest właśnie używany w innym oknie lub przez innego użytkownika.");
}

BlokadaRekordu::~BlokadaRekordu() {
    const PowrotDoObszaru powrot;
    DbSelectArea(obszar);
    RecUnlock();
}

} // namespace przelewy
