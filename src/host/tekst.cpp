/*
 * Converts text between UTF-8 and the two one-byte code pages, and implements the operations of
 * `Tekst` on its 852 bytes. Incoming UTF-8 goes through `na852`, which copies ASCII runs whole and
 * looks up the other characters in `bajty852`, then in `uproszczenia`. What neither holds is
 * replaced or fails the text, as the caller chooses. Searching, cutting and replacing work on
 * bytes, which is correct because one byte is one character.
 */
#include "host/tekst.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace przelewy {
namespace {

struct Uproszczenie {
    std::u32string_view znaki;
    std::string_view zwykly;
};

constexpr std::array<Uproszczenie, 5> uproszczenia{{
    {U"„“”‟″", "\""},
    {U"‚‘’‛′", "'"},
    {U"‐‑‒–—―−", "-"},
    {U"\u2002\u2003\u2007\u2009\u202F", " "},
    {U"…", "..."},
}};

/// The byte of each character of code page 852 at its code point, so that a long text converts quickly.
/// The page has no character beyond the table, or the table would not compile.
constexpr auto bajty852 = [] {
    // Sixteen bits leave room for -1, which marks a character the page lacks, beside the bytes 0
    // to 255.
    std::array<std::int16_t, 0x2600> tablica{};
    std::ranges::fill(tablica, -1);
    // From the top, so that a character that the page had twice would keep its first byte.
    for (int bajt = 255; bajt >= 0; --bajt)
        tablica[strona852.znak(static_cast<char>(bajt))] = static_cast<std::int16_t>(bajt);
    return tablica;
}();

std::optional<std::string_view> uproszczony(char32_t znak) {
    for (const auto& [znaki, zwykly] : uproszczenia)
        if (znaki.find(znak) != std::u32string_view::npos)
            return zwykly;
    return std::nullopt;
}

/// How many characters at the start of a UTF-8 text are ASCII, which is the same in code page 852.
/// Eight at a time.
std::size_t poczatekAscii(std::string_view utf8) {
    // A byte is ASCII exactly when its top bit is clear, so one mask tests eight bytes in whatever
    // byte order.
    constexpr std::uint64_t gorneBity = 0x8080808080808080;
    std::size_t ascii = 0;
    for (std::uint64_t osiem = 0; ascii + sizeof osiem <= utf8.size(); ascii += sizeof osiem) {
        // Copying avoids reading a 64-bit number from an address that may not be aligned for it.
        std::memcpy(&osiem, utf8.data() + ascii, sizeof osiem);
        if ((osiem & gorneBity) != 0)
            break;
    }
    // Finds the exact end inside the block that stopped the loop above, or finishes a tail shorter
    // than eight bytes.
    while (ascii < utf8.size() && (static_cast<unsigned char>(utf8[ascii]) & 0x80U) == 0)
        ++ascii;
    return ascii;
}

/// A character that the page lacks becomes `zamiast`; without it, the whole text fails.
std::optional<std::string> na852(std::string_view utf8, std::optional<std::string_view> zamiast) {
    std::string bajty;
    bajty.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t ascii = poczatekAscii(utf8);
        bajty.append(utf8.substr(0, ascii));
        utf8.remove_prefix(ascii);
        if (utf8.empty())
            break;
        const char32_t znak = ZdejmijZnakUtf8(utf8);
        // A malformed sequence arrives as U+FFFD, which lies beyond the table and has no plain
        // form, so it is handled like any foreign character.
        if (znak < bajty852.size() && bajty852[znak] >= 0)
            bajty += static_cast<char>(bajty852[znak]);
        else if (const auto zwykly = uproszczony(znak))
            bajty += *zwykly;
        else if (zamiast)
            bajty += *zamiast;
        else
            return std::nullopt;
    }
    return bajty;
}

std::string naUtf8(std::string_view bajty, const StronaKodowa& strona) {
    std::string wynik;
    const auto dopisz = [&wynik](char32_t bajt) { wynik += static_cast<char>(bajt); };
    for (const char bajt : bajty) {
        const char32_t znak = strona.znak(bajt);
        if (znak < 0x80) {
            dopisz(znak);
            continue;
        }
        // Three bytes are enough, because the tables hold 16-bit units. For example, "ą", U+0105,
        // takes two: C4 85.
        if (znak < 0x800) {
            dopisz(0xC0 | znak >> 6);
        } else {
            dopisz(0xE0 | znak >> 12);
            dopisz(0x80 | (znak >> 6 & 0x3F));
        }
        dopisz(0x80 | (znak & 0x3F));
    }
    return wynik;
}

// Goes through Unicode byte by byte, so the length never changes.
std::string przekoduj(std::string bajty, const StronaKodowa& z, const StronaKodowa& na) {
    for (char& bajt : bajty)
        bajt = na.bajt(z.znak(bajt)).value_or('?');
    return bajty;
}

} // namespace

Tekst Tekst::zBajtow(std::string bajty852) {
    Tekst tekst;
    tekst.znaki = std::move(bajty852);
    return tekst;
}

std::optional<Tekst> Tekst::zUtf8(std::string_view utf8) {
    auto bajty = na852(utf8, std::nullopt);
    return bajty ? std::optional(zBajtow(std::move(*bajty))) : std::nullopt;
}

Tekst Tekst::zUtf8Zastepczo(std::string_view utf8) {
    static const Tekst zastepczy = "■"_t;
    // With a replacement given, `na852` has no failing path, so the result can be dereferenced.
    return zBajtow(*na852(utf8, zastepczy.bajty()));
}

std::string Tekst::utf8() const {
    return naUtf8(znaki, strona852);
}

bool Tekst::bezTresci() const {
    return znaki.find_first_not_of(' ') == npos;
}

Tekst Tekst::fragment(std::size_t od, std::size_t ile) const {
    // `substr` throws for a start past the end; limiting it gives an empty text instead, also for
    // `npos`.
    return zBajtow(znaki.substr(std::min(od, size()), ile));
}

std::size_t Tekst::znajdz(const Tekst& szukany, std::size_t od) const {
    return znaki.find(szukany.znaki, od);
}

Tekst Tekst::przyciety() const {
    // For blanks alone the search gives `npos`, which `fragment` turns into an empty text.
    return fragment(znaki.find_first_not_of(' ')).przycietyZPrawej();
}

Tekst Tekst::przycietyZPrawej() const {
    return bezTresci() ? Tekst{} : fragment(0, znaki.find_last_not_of(' ') + 1);
}

Tekst Tekst::zZamiana(const Tekst& co, const Tekst& naCo) const {
    // There is at least one part, so `front` is valid. Inserted text is not searched again, so
    // replacing a quote with two quotes ends.
    const std::vector<Tekst> czesci = ASplit(*this, co);
    Tekst wynik = czesci.front();
    for (std::size_t i = 1; i < czesci.size(); ++i)
        wynik += naCo + czesci[i];
    return wynik;
}

Tekst& Tekst::operator+=(const Tekst& dalszy) {
    znaki += dalszy.znaki;
    return *this;
}

std::string TekstAnsi::utf8() const {
    return naUtf8(bajty, strona1250);
}

TekstAnsi ConvToAnsiCP(const Tekst& tekst) {
    return {przekoduj(tekst.bajty(), strona852, strona1250)};
}

Tekst ConvToOemCP(const TekstAnsi& tekst) {
    return Tekst::zBajtow(przekoduj(tekst.bajty, strona1250, strona852));
}

Tekst Between(const Tekst& tekst, const Tekst& poczatek, const Tekst& koniec) {
    const std::size_t znacznik = tekst.znajdz(poczatek);
    if (znacznik == Tekst::npos)
        return {};
    // The closing mark is sought only after the opening one, so both may be the same text.
    const Tekst reszta = tekst.fragment(znacznik + poczatek.size());
    return reszta.zawiera(koniec) ? reszta.fragment(0, reszta.znajdz(koniec)) : Tekst{};
}

std::vector<Tekst> ASplit(const Tekst& tekst, const Tekst& separator) {
    std::vector<Tekst> czesci;
    std::size_t od = 0;
    // An empty separator would match without moving `od` and loop forever; skipping the loop
    // returns the text whole. Splitting "a;;b" at ";" gives "a", "" and "b".
    while (!separator.empty()) {
        const std::size_t koniec = tekst.znajdz(separator, od);
        if (koniec == Tekst::npos)
            break;
        czesci.push_back(tekst.fragment(od, koniec - od));
        od = koniec + separator.size();
    }
    czesci.push_back(tekst.fragment(od));
    return czesci;
}

Tekst BezpiecznyString(const Tekst& tekst) {
    return tekst.zZamiana("\""_t, "\"\""_t);
}

} // namespace przelewy
