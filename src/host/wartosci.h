#pragma once

#include "host/tekst.h"

namespace przelewy {

class DrukarkaExt;
class UrzadzenieDrukujace;
class XbpPresSpace;

// The values that the host and the module share by name. None of the pointers owns its object.

/// Set while a job runs through the extended printer or the PDF writer: all drawing then goes there.
extern DrukarkaExt* oDruk;
/// Whether printers are `DrukarkaExt` objects; `UstalDrukarkaKorzystajZPrinter` refreshes it.
extern bool DrukarkaKorzystajZPrinter;
/// Which of the two kinds of PDF writer to use.
extern bool DrukarkaPDFKorzystajZXBPPDF;
extern Tekst NazwaProgramu;

/// The space and the printer of the host's own printout, for `WydrukPrzelewuPortDoDrukarki`.
extern XbpPresSpace* PrzestrzenDruku;
extern UrzadzenieDrukujace* Drukarka;

extern int RokKsiegowy;
extern int MiesiacKsiegowy;

void UstalDrukarkaKorzystajZPrinter();

} // namespace przelewy
