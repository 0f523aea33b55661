#include "editors/podzielona_platnosc.h"

#include <algorithm>
#include <string_view>

namespace przelewy {
namespace {

const Tekst VAT = "/VAT/"_t;
const Tekst IDC = "/IDC/"_t;
const Tekst INV = "/INV/"_t;
const Tekst TXT = "/TXT/"_t;

Tekst poZnaczniku(const Tekst& tytul, const Tekst& znacznik) {
    return tytul.fragment(tytul.znajdz(znacznik) + znacznik.size());
}

Tekst nipWTytule(const Tekst& nip) {
    return nip.bez("-"_t).bez("PL"_t).przyciety();
}

Tekst kwotaWTytule(const Tekst& tytul) {
    return Between(tytul, VAT, IDC).zZamiana(","_t, "."_t).bez(" "_t);
}

/// Digits with at most two decimals, which a title built anew writes as the same amount.
bool czytelnaCala(const Tekst& kwota) {
    const std::string& znaki = kwota.bajty();
    const std::size_t kropka = znaki.find('.');
    const auto cyfry = [](std::string_view czesc) {
        return std::ranges::all_of(czesc, [](char znak) { return znak >= '0' && znak <= '9'; });
    };
    if (kropka == std::string::npos)
        return !znaki.empty() && cyfry(znaki);
    const std::string_view calosc(znaki.data(), kropka);
    const std::string_view grosze = std::string_view(znaki).substr(kropka + 1);
    return !calosc.empty() && cyfry(calosc) && grosze.size() <= 2 && cyfry(grosze);
}

} // namespace

DanePodzielonejPlatnosci DanePodzielonejPlatnosci::zTytulu(const Tekst& tytul) {
    if (!tytul.zawiera(VAT) || !tytul.zawiera(IDC) || !tytul.zawiera(INV))
        return {{}, {}, {}, tytul};

    const Grosze kwota = ValKwoty(kwotaWTytule(tytul));
    const Tekst nip = Between(tytul, IDC, INV);
    if (tytul.zawiera(TXT))
        return {kwota, nip, Between(tytul, INV, TXT), poZnaczniku(tytul, TXT)};
    return {kwota, nip, poZnaczniku(tytul, INV), {}};
}

Tekst DanePodzielonejPlatnosci::tytul() const {
    return VAT + ZPrzecinkiem(kwotaVAT) + IDC + nipWTytule(nip) + INV + numerFaktury.przyciety() +
           (informacje.bezTresci() ? Tekst{} : TXT + informacje.przyciety());
}

Tekst DanePodzielonejPlatnosci::zInnymNip(const Tekst& tytul, const Tekst& nip) {
    DanePodzielonejPlatnosci dane = zTytulu(tytul);
    if (dane.nip.bezTresci())
        return tytul;
    dane.nip = nip;
    if (czytelnaCala(kwotaWTytule(tytul)))
        return dane.tytul();
    // A VAT amount typed as "1.234,50" would be built anew as 1,23: only the NIP changes.
    const std::size_t od = tytul.znajdz(IDC) + IDC.size();
    return tytul.fragment(0, od) + nipWTytule(nip) + tytul.fragment(tytul.znajdz(INV, od));
}

} // namespace przelewy
