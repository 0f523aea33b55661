#include "host/tekst.h"

#include <algorithm>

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

std::optional<std::string> na852(char32_t znak) {
    if (const auto bajt = strona852.bajt(znak))
        return std::string(1, *bajt);
    for (const auto& [znaki, zwykly] : uproszczenia)
        if (znaki.find(znak) != std::u32string_view::npos)
            return std::string(zwykly);
    return std::nullopt;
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
    Tekst tekst;
    while (!utf8.empty()) {
        const auto bajty = na852(ZdejmijZnakUtf8(utf8));
        if (!bajty)
            return std::nullopt;
        tekst.znaki += *bajty;
    }
    return tekst;
}

Tekst Tekst::zUtf8Zastepczo(std::string_view utf8) {
    static const Tekst zastepczy = "■"_t;
    Tekst tekst;
    while (!utf8.empty())
        tekst.znaki += na852(ZdejmijZnakUtf8(utf8)).value_or(zastepczy.znaki);
    return tekst;
}

std::string Tekst::utf8() const {
    return naUtf8(znaki, strona852);
}

bool Tekst::bezTresci() const {
    return znaki.find_first_not_of(' ') == npos;
}

Tekst Tekst::fragment(std::size_t od, std::size_t ile) const {
    return zBajtow(znaki.substr(std::min(od, size()), ile));
}

std::size_t Tekst::znajdz(const Tekst& szukany, std::size_t od) const {
    return znaki.find(szukany.znaki, od);
}

Tekst Tekst::przyciety() const {
    return fragment(znaki.find_first_not_of(' ')).przycietyZPrawej();
}

Tekst Tekst::przycietyZPrawej() const {
    return bezTresci() ? Tekst{} : fragment(0, znaki.find_last_not_of(' ') + 1);
}

Tekst Tekst::zZamiana(const Tekst& co, const Tekst& naCo) const {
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
    const Tekst reszta = tekst.fragment(znacznik + poczatek.size());
    return reszta.zawiera(koniec) ? reszta.fragment(0, reszta.znajdz(koniec)) : Tekst{};
}

std::vector<Tekst> ASplit(const Tekst& tekst, const Tekst& separator) {
    std::vector<Tekst> czesci;
    std::size_t od = 0;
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
