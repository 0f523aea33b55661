// The class objects of the host: those that the module looks up, and the ancestors of its own classes.

#include "host/drukarki.h"
#include "host/klasa.h"
#include "host/kontrolki.h"
#include "host/plan.h"
#include "host/uslugi.h"

namespace przelewy {
namespace {

PRZELEWY_KLASA(OknoModalne);
PRZELEWY_KLASA(OknoEdycji, OknoModalne);
PRZELEWY_KLASA(Plan);
PRZELEWY_KLASA(PlanZaznaczanie);
PRZELEWY_KLASA(XbpStaticScalable);
PRZELEWY_KLASA(XbpPrinter);

PRZELEWY_KLASA(PrzegladarkaWyboruKontrahenta);
PRZELEWY_KLASA(EdycjaWspolnikow, OknoEdycji);
PRZELEWY_KLASA(EksportPrzelewow);
PRZELEWY_KLASA(Mikrorachunek);
PRZELEWY_KLASA(IBAN);

} // namespace
} // namespace przelewy
