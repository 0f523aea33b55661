/*
 * Decides from the payment type's letter and the transfer's date which declaration fields are open
 * and which declaration numbers are allowed, and turns a stored NRZUS into a payment type. The
 * functions keep no state.
 */
#include "editors/reguly_zus.h"

#include "documents/rachunki.h"

#include <algorithm>
#include <array>

namespace przelewy {
namespace {

bool wedlugNowychZasad(Dzien data) {
    return data >= Dzien(2005, 8, 1);
}

bool jestSkladka(const Tekst& typWplaty) {
    return typWplaty == "S"_t || typWplaty == "M"_t;
}

} // namespace

PolaDeklaracji DostepnePolaDeklaracji(const Tekst& typWplaty, Dzien data) {
    const bool skladka = jestSkladka(typWplaty);
    if (wedlugNowychZasad(data))
        return {true, true, !skladka};
    // Under the older rules "E" and "D" open only `tytulWykonawczy`, and contributions only the
    // year, month and number.
    const bool bezDeklaracji = typWplaty == "E"_t || typWplaty == "D"_t;
    return {!bezDeklaracji, skladka, !skladka};
}

std::optional<Tekst> BladNumeruDeklaracji(const Tekst& typWplaty, Dzien data, int numer) {
    constexpr std::array dozwolonePozaSkladkami{1, 40, 51, 70, 80};
    if (!wedlugNowychZasad(data))
        return std::nullopt;
    if (jestSkladka(typWplaty)) {
        if (numer == 50 || numer > 89)
            return "Numer deklaracji nie może być większy od 89 i nie może być równy 50."_t;
    } else if (std::ranges::count(dozwolonePozaSkladkami, numer) == 0) {
        return "Numer deklaracji nie może być inny niż 01, 40, 51, 70 lub 80."_t;
    }
    return std::nullopt;
}

int TypNaleznosci(std::int64_t nrZUS) {
    // Type 3 may be stored as 3 or as the offset + 3, and both give 3; a type without a ZUS
    // account gives 0.
    const std::int64_t typ =
        nrZUS > przesuniecieDawnychTypowZUS ? nrZUS - przesuniecieDawnychTypowZUS : nrZUS;
    return RachunekZUS(typ).empty() ? 0 : static_cast<int>(typ);
}

} // namespace przelewy
