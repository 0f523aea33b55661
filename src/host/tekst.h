#pragma once

#include "host/strony_kodowe.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace przelewy {

/// The module's text: code page 852, so that one character is one byte and fills one box of a form.
/// Positions count from 0.
class Tekst {
public:
    static constexpr std::size_t npos = std::string::npos;

    Tekst() = default;
    static Tekst zBajtow(std::string bajty852);
    /// Typographic quotes, dashes and spaces become plain ones; any other foreign character gives nothing.
    static std::optional<Tekst> zUtf8(std::string_view utf8);
    /// For texts that cannot be refused, such as messages: a foreign character shows as "■".
    static Tekst zUtf8Zastepczo(std::string_view utf8);

    const std::string& bajty() const { return znaki; }
    std::string utf8() const;

    std::size_t size() const { return znaki.size(); }
    bool empty() const { return znaki.empty(); }
    /// Empty, or nothing but blanks.
    bool bezTresci() const;

    /// Shorter or empty where the text ends first.
    Tekst fragment(std::size_t od, std::size_t ile = npos) const;
    Tekst pierwszaLitera() const { return fragment(0, 1); }
    std::size_t znajdz(const Tekst& szukany, std::size_t od = 0) const;
    bool zawiera(const Tekst& szukany) const { return znajdz(szukany) != npos; }

    Tekst przyciety() const;
    Tekst przycietyZPrawej() const;
    Tekst zZamiana(const Tekst& co, const Tekst& naCo) const;
    Tekst bez(const Tekst& czego) const { return zZamiana(czego, {}); }

    Tekst& operator+=(const Tekst& dalszy);
    friend Tekst operator+(Tekst lewy, const Tekst& prawy) { return std::move(lewy += prawy); }
    friend bool operator==(const Tekst&, const Tekst&) = default;

private:
    std::string znaki;
};

/// A UTF-8 literal turned into code page 852 by the compiler.
template <std::size_t N>
struct Literal852 {
    std::array<char, N> bajty{};
    std::size_t dlugosc = 0;

    consteval Literal852(const char (&literal)[N]) {
        // A character outside the page makes value() throw, which is a compile error here.
        for (std::string_view reszta(literal, N - 1); !reszta.empty();)
            bajty[dlugosc++] = strona852.bajt(ZdejmijZnakUtf8(reszta)).value();
    }
};

template <Literal852 literal>
Tekst operator""_t() {
    return Tekst::zBajtow({literal.bajty.data(), literal.dlugosc});
}

/// Text in code page 1250: what printers and file dialogs take and give.
struct TekstAnsi {
    std::string bajty;

    std::string utf8() const;
};

/// A character that the other page lacks becomes "?", so these suit only texts known to survive.
TekstAnsi ConvToAnsiCP(const Tekst& tekst);
Tekst ConvToOemCP(const TekstAnsi& tekst);

/// The text between the first `poczatek` and the first `koniec` after it; empty without such a pair.
Tekst Between(const Tekst& tekst, const Tekst& poczatek, const Tekst& koniec);
std::vector<Tekst> ASplit(const Tekst& tekst, const Tekst& separator);
/// The text as it stands between the quotes of a filter expression: its own quotes are doubled.
Tekst BezpiecznyString(const Tekst& tekst);

} // namespace przelewy
