#pragma once

#include "host/zbiory.h"

#include <variant>
#include <vector>

namespace przelewy {

/// One line of the filter dialog, and the condition that it stands for.
struct WierszFiltra {
    struct Zawartosc {
        Kolumna<Tekst> kolumna;
        int dlugosc;
    };
    struct Rodzaj {};
    struct TypNaleznosci {};
    struct Kwota {};

    Tekst opis;
    /// That of the tick box; the fields beside it have the ids that follow.
    int pomoc;
    std::variant<Zawartosc, Rodzaj, TypNaleznosci, Kwota> badane;
};

/// A text, the position of a list's entry, or the amount.
using WartoscFiltra = std::variant<Tekst, int, Grosze>;

/// What the dialog shows, row by row. A row that is not ticked keeps its value, and adds no condition.
struct StanFiltra {
    std::vector<WartoscFiltra> Filtr;
    std::vector<bool> Zaznacznik;
    /// One of `ZnakiPorownania`.
    Tekst Znak = ">="_t;

    static StanFiltra domyslny(const std::vector<WierszFiltra>& wiersze);
    friend bool operator==(const StanFiltra&, const StanFiltra&) = default;
};

/// In the order of the dialog's list.
const std::vector<std::pair<Tekst, warunek::Relacja>>& ZnakiPorownania();

struct WyrazenieFiltra {
    std::vector<Warunek> warunki;
    /// The same as text: (.T.).AND.("ABC"$FIELD->NAZWA).AND.(FIELD->RODZAJ=="P")
    Tekst tekst;
};

WyrazenieFiltra ZbudujFiltr(const std::vector<WierszFiltra>& wiersze, const StanFiltra& stan);

} // namespace przelewy
