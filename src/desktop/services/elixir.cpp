#include "desktop/services/elixir.h"

#include "desktop/services/accounts.h"
#include "host/blad.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace przelewy::desktop::elixir {
namespace {

constexpr std::size_t lineLength = 35;
constexpr std::size_t mostLines = 4;

/// Nothing when the encoding lacks one of the characters.
std::optional<std::string> encode(const Tekst& text, const Encoding& encoding) {
    iconv_t converter = iconv_open(encoding.iconvName, "UTF-8");
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw Blad(std::string("System nie zna kodowania ") + encoding.label + ".");
    std::string source = text.utf8();
    std::string encoded(text.size(), ' ');
    char* in = source.data();
    char* out = encoded.data();
    std::size_t inLeft = source.size();
    std::size_t outLeft = encoded.size();
    const bool exact = iconv(converter, &in, &inLeft, &out, &outLeft) == 0;
    iconv_close(converter);
    return exact ? std::optional(encoded) : std::nullopt;
}

/// The text as a field carries it: the characters that would end the field, its line or the record become
/// blanks, and only then is it trimmed, so that no line begins or ends with one of them.
Tekst cleaned(const Tekst& text) {
    std::string bytes = text.bajty();
    const auto special = [](unsigned char byte) {
        return byte == '"' || byte == '|' || byte < ' ' || byte == 0x7F;
    };
    std::ranges::replace_if(bytes, special, ' ');
    return Tekst::zBajtow(bytes).przyciety();
}

/// Lines cut every 35 characters, for a text that the bank joins back into one.
std::vector<Tekst> cutLines(const Tekst& text) {
    std::vector<Tekst> lines;
    for (std::size_t start = 0; start < text.size(); start += lineLength)
        lines.push_back(text.fragment(start, lineLength));
    return lines;
}

/// Lines broken at the last blank that a line holds, as long as the rest still fits into the lines left;
/// only a word longer than a line, or one that the rest leaves no room for, is cut.
std::vector<Tekst> brokenLines(const Tekst& text) {
    std::vector<Tekst> lines;
    for (Tekst rest = text; !rest.empty();) {
        const std::size_t linesAfter = lines.size() + 1 < mostLines ? mostLines - lines.size() - 1 : 0;
        std::size_t end = std::min(rest.size(), lineLength);
        if (const std::size_t blank = rest.bajty().rfind(' ', lineLength);
            rest.size() > lineLength && blank != std::string::npos &&
            rest.fragment(blank).przyciety().size() <= linesAfter * lineLength)
            end = blank;
        lines.push_back(rest.fragment(0, end).przycietyZPrawej());
        rest = rest.fragment(end).przyciety();
    }
    return lines;
}

Tekst field(const std::vector<Tekst>& lines) {
    Tekst joined;
    for (const Tekst& line : lines)
        joined += joined.empty() ? line : "|"_t + line;
    return "\""_t + joined + "\""_t;
}

Tekst textField(const Tekst& text) {
    return field(brokenLines(cleaned(text)));
}

/// The first character of the text that one of the encodings lacks. The file's encoding is chosen later, so
/// the text has to suit them all.
std::optional<Tekst> foreignCharacter(const Tekst& text) {
    static const std::array<bool, 256> inEvery = [] {
        std::array<bool, 256> found{};
        for (std::size_t byte = 0; byte < found.size(); ++byte) {
            const Tekst character = Tekst::zBajtow(std::string(1, static_cast<char>(byte)));
            found.at(byte) = std::ranges::all_of(
                encodings, [&](const Encoding& encoding) { return encode(character, encoding).has_value(); });
        }
        return found;
    }();
    const std::string& bytes = text.bajty();
    const auto foreign =
        std::ranges::find_if(bytes, [](char byte) { return !inEvery.at(static_cast<unsigned char>(byte)); });
    return foreign == bytes.end() ? std::nullopt : std::optional(Tekst::zBajtow(std::string(1, *foreign)));
}

std::optional<Tekst> textObstacle(const Tekst& text, const Tekst& name, const Tekst& missing) {
    const Tekst plain = cleaned(text);
    if (plain.empty())
        return missing;
    if (plain.size() > mostLines * lineLength)
        return name + " ma ponad 140 znaków"_t;
    if (const auto character = foreignCharacter(text))
        return name + " zawiera znak \""_t + *character + "\", którego bank nie przyjmie"_t;
    return std::nullopt;
}

bool isSplitPayment(const Tekst& title) {
    return title.zawiera("/VAT/"_t) && title.zawiera("/IDC/"_t) && title.zawiera("/INV/"_t);
}

} // namespace

std::optional<Tekst> obstacle(const Transfer& transfer) {
    // Whatever the register shows as "Wpłata" stays out of the file.
    if (transfer.kind != "P"_t)
        return "to wpłata gotówkowa"_t;
    if (!transfer.currency.bezTresci() && transfer.currency.przyciety() != "PLN"_t)
        return "waluta inna niż PLN"_t;
    if (transfer.amount <= Grosze{})
        return "kwota nie jest większa od zera"_t;
    if (transfer.date.pusty())
        return "brak daty"_t;
    if (!validAccount(transfer.payeeAccount))
        return "nieprawidłowy numer rachunku odbiorcy"_t;
    if (!validAccount(transfer.payerAccount))
        return "nieprawidłowy numer rachunku zleceniodawcy"_t;
    if (auto reason = textObstacle(transfer.payee, "nazwa odbiorcy"_t, "brak nazwy odbiorcy"_t))
        return reason;
    if (auto reason = textObstacle(transfer.payer, "nazwa zleceniodawcy"_t, "brak nazwy zleceniodawcy"_t))
        return reason;
    return textObstacle(transfer.title, "tytuł"_t, "brak tytułu"_t);
}

std::string line(const Transfer& transfer, const Encoding& encoding) {
    const Tekst from = Tekst::zBajtow(validAccount(transfer.payerAccount).value());
    const Tekst to = Tekst::zBajtow(validAccount(transfer.payeeAccount).value());
    const auto sortCode = [](const Tekst& account) { return account.fragment(2, 8); };
    // The bank joins a split-payment title's lines back into one structured text.
    const Tekst title =
        isSplitPayment(transfer.title) ? field(cutLines(cleaned(transfer.title))) : textField(transfer.title);
    const std::array fields{"110"_t,
                            Tekst::zBajtow(transfer.date.iso()).bez("-"_t),
                            StrTrim(transfer.amount.ile()),
                            sortCode(from),
                            "0"_t,
                            textField(from),
                            textField(to),
                            textField(transfer.payer),
                            textField(transfer.payee),
                            "0"_t,
                            sortCode(to),
                            title,
                            textField({}),
                            textField({}),
                            textField(isSplitPayment(transfer.title) ? "53"_t : "51"_t)};
    Tekst joined;
    for (const Tekst& field : fields)
        joined += joined.empty() ? field : ","_t + field;
    return encode(joined + "\r\n"_t, encoding).value();
}

} // namespace przelewy::desktop::elixir
