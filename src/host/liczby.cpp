/*
 * Turns amounts and integers into text and back, independent of locale. Formatting rests on one
 * zero-padding routine, and the other layouts rework its output as text. Parsing splits the text
 * into sign, whole digits and fraction digits first; the callers then convert those pieces and
 * apply the sign last.
 */
#include "host/liczby.h"

#include <algorithm>
#include <charconv>

namespace przelewy {
namespace {

struct ZapisLiczby {
    bool ujemna = false;
    std::string_view calosci;
    std::string_view ulamek;
};

bool zdejmij(std::string_view& tekst, char znak) {
    const bool jest = tekst.starts_with(znak);
    tekst.remove_prefix(jest ? 1 : 0);
    return jest;
}

std::string_view zdejmijZnaki(std::string_view& tekst, std::string_view dozwolone) {
    const std::string_view poczatek = tekst.substr(0, tekst.find_first_not_of(dozwolone));
    tekst.remove_prefix(poczatek.size());
    return poczatek;
}

ZapisLiczby rozbierz(std::string_view tekst) {
    constexpr std::string_view cyfry = "0123456789";
    ZapisLiczby zapis;
    zdejmijZnaki(tekst, " ");
    // A plus stops the search for a minus, so "+-5" yields no digits and reads as 0.
    zapis.ujemna = !zdejmij(tekst, '+') && zdejmij(tekst, '-');
    // Leading zeros must not count towards the digit limit in ValKwoty.
    zdejmijZnaki(tekst, "0");
    zapis.calosci = zdejmijZnaki(tekst, cyfry);
    if (zdejmij(tekst, '.'))
        zapis.ulamek = zdejmijZnaki(tekst, cyfry);
    return zapis;
}

/// 0 for no digits, and for more than the type holds.
template <class Liczba>
Liczba zCyfr(std::string_view cyfry) {
    Liczba liczba = 0;
    // On failure from_chars leaves its target unchanged, so the initial 0 is the result.
    std::from_chars(cyfry.data(), cyfry.data() + cyfry.size(), liczba);
    return liczba;
}

} // namespace

Tekst StrTrim(Grosze kwota) {
    // Three digits guarantee one before the point: 5 becomes "005", then "0.05".
    const Tekst cyfry = ZZerami(kwota.ile(), 3);
    return cyfry.fragment(0, cyfry.size() - 2) + "."_t + cyfry.fragment(cyfry.size() - 2);
}

Tekst StrTrim(std::int64_t liczba) {
    return ZZerami(liczba, 1);
}

Tekst ZPrzecinkiem(Grosze kwota) {
    return StrTrim(kwota).zZamiana("."_t, ","_t);
}

Tekst ZOdstepami(Grosze kwota) {
    constexpr std::size_t wTysiacu = 3;
    std::string zapis = ZPrzecinkiem(kwota).bajty();
    const std::size_t minus = kwota.ile() < 0 ? 1 : 0;
    // Works leftwards from the comma; the strict comparison keeps a space from landing before the
    // first digit. "-1234567,00" becomes "-1234 567,00", then "-1 234 567,00".
    for (std::size_t grupa = zapis.find(','); grupa > minus + wTysiacu; grupa -= wTysiacu)
        zapis.insert(grupa - wTysiacu, 1, ' ');
    return Tekst::zBajtow(zapis);
}

Tekst ZZerami(std::int64_t liczba, std::size_t cyfr) {
    std::string zapis = std::to_string(liczba);
    const std::size_t minus = liczba < 0 ? 1 : 0;
    // The min keeps the unsigned subtraction from wrapping when the number is already long enough.
    zapis.insert(minus, cyfr - std::min(cyfr, zapis.size() - minus), '0');
    return Tekst::zBajtow(zapis);
}

Tekst Ilosc(std::int64_t liczba, const FormyLiczebne& formy) {
    const std::int64_t jednosci = liczba % 10;
    const bool nascie = liczba % 100 / 10 == 1;
    const bool kilka = jednosci >= 2 && jednosci <= 4 && !nascie;
    return StrTrim(liczba) + " "_t + (liczba == 1 ? formy.jeden : kilka ? formy.kilka : formy.wiele);
}

Grosze ValKwoty(const Tekst& tekst) {
    constexpr std::size_t najwiecejCyfr = 16;
    const ZapisLiczby zapis = rozbierz(tekst.bajty());
    // Sixteen digits times 100 still fit in 64 bits.
    if (zapis.calosci.size() > najwiecejCyfr)
        return {};

    std::string tysieczne(zapis.ulamek);
    // Pads or cuts the fraction to thousandths, which then round to hundredths: "125" gives 13,
    // and "999" gives 100, carrying into the whole part.
    tysieczne.resize(3, '0');
    const std::int64_t setne =
        zCyfr<std::int64_t>(zapis.calosci) * Grosze::wZlotym + (zCyfr<int>(tysieczne) + 5) / 10;
    return Grosze{zapis.ujemna ? -setne : setne};
}

int Val(const Tekst& tekst) {
    const ZapisLiczby zapis = rozbierz(tekst.bajty());
    const int liczba = zCyfr<int>(zapis.calosci);
    return zapis.ujemna ? -liczba : liczba;
}

} // namespace przelewy
