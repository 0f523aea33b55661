#pragma once

#include "host/dzien.h"
#include "host/liczby.h"
#include "host/tekst.h"

#include <cstdint>
#include <string_view>

namespace przelewy {

/// The name of a table's field together with the type of its values.
template <class T>
struct Kolumna {
    std::string_view nazwa;
};

namespace kolumna {

// PRZELEW; PRZELEWP and PRZELEWZ share most of these.
inline constexpr Kolumna<Dzien> DATA{"DATA"};
inline constexpr Kolumna<Grosze> KWOTA{"KWOTA"};
inline constexpr Kolumna<Tekst> NAZWA{"NAZWA"}, KONTO{"KONTO"}, RODZAJ{"RODZAJ"}, NRRACH{"NRRACH"},
    NAZWAZL{"NAZWAZL"}, TYTULEM{"TYTULEM"}, WALUTA{"WALUTA"};

// PRZELEWP and PRZELEWPS
inline constexpr Kolumna<Tekst> ID{"ID"}, TYPID{"TYPID"}, OKRES{"OKRES"}, SYMBOL{"SYMBOL"}, ZOBOW{"ZOBOW"};

// PRZELEWZ
inline constexpr Kolumna<std::int64_t> NRZUS{"NRZUS"}, NRDEKLAR{"NRDEKLAR"};
inline constexpr Kolumna<Tekst> NIP{"NIP"}, TYPIDU{"TYPIDU"}, IDU{"IDU"}, TYP{"TYP"}, DEKLAR{"DEKLAR"},
    DECYZJA{"DECYZJA"};

// KLIENT, whose ID is a number
inline constexpr Kolumna<std::int64_t> ID_KLIENTA{"ID"};
inline constexpr Kolumna<Tekst> NAZWA_SKR{"NAZWA_SKR"}, NAZWA_PEL{"NAZWA_PEL"}, ADRES{"ADRES"}, KOD{"KOD"},
    MIASTO{"MIASTO"}, BANK{"BANK"};

// WSPOLNIK and FIRMA
inline constexpr Kolumna<Tekst> NAZWISKO{"NAZWISKO"}, IMIE{"IMIE"}, NAZWAPELNA{"NAZWAPELNA"}, ULICA{"ULICA"},
    NRDOMU{"NRDOMU"}, NRLOKALU{"NRLOKALU"}, MIEJSCOWOS{"MIEJSCOWOS"}, POCZTA{"POCZTA"}, PESEL{"PESEL"},
    REGON{"REGON"};

} // namespace kolumna
} // namespace przelewy
