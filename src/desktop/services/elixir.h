#pragma once

// Elixir-0, the batch format that Polish banks import.

#include "host/kolumny.h"

#include <array>
#include <optional>
#include <string>

namespace przelewy::desktop::elixir {

struct Transfer {
    Dzien date;
    Grosze amount;
    Tekst currency;
    Tekst kind;
    Tekst payer;
    Tekst payerAccount;
    Tekst payee;
    Tekst payeeAccount;
    Tekst title;
};

struct Encoding {
    const char* label;
    const char* iconvName;
};

inline constexpr std::array<Encoding, 3> encodings{
    {{"ISO 8859-2", "ISO-8859-2"}, {"Windows-1250", "CP1250"}, {"strona kodowa 852", "CP852"}}};

/// Why the format cannot carry the transfer, in words for the user; nothing when it can.
std::optional<Tekst> obstacle(const Transfer& transfer);
/// The line, with its CRLF, of a transfer that has no obstacle.
std::string line(const Transfer& transfer, const Encoding& encoding);

} // namespace przelewy::desktop::elixir
