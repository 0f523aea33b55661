#include "przelewy.h"

namespace przelewy {

// The class objects register themselves as the library is loaded, so `ClassObject` finds them.
#define PRZELEWY_DEFINICJA(FUNKCJA, Typ, ...)                                                                \
    namespace {                                                                                              \
    PRZELEWY_KLASA(Typ __VA_OPT__(, ) __VA_ARGS__);                                                          \
    }                                                                                                        \
    const Klasa<Typ>* FUNKCJA() {                                                                            \
        return &klasa##Typ;                                                                                  \
    }

PRZELEWY_KLASY_MODULU(PRZELEWY_DEFINICJA)

} // namespace przelewy
