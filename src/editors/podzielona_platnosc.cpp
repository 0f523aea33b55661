#include "editors/podzielona_platnosc.h"

#include <algorithm>
#include <optional>
#include <string>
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

/// Digits with at most two decimals, as a point, a title built anew writes them: "0050.5" as "50.50".
std::optional<std::string> zapisKwoty(const Tekst& kwota) {
    const std::string& znaki = kwota.bajty();
    const std::size_t kropka = std::min(znaki.find('.'), znaki.size());
    const std::string_view calosc(znaki.data(), kropka);
    const std::string_view grosze = std::string_view(znaki).substr(std::min(kropka + 1, znaki.size()));
    const auto cyfry = [](std::string_view czesc) {
        return std::ranges::all_of(czesc, [](char znak) { return znak >= '0' && znak <= '9'; });
    };
    if (calosc.empty() || !cyfry(calosc) || grosze.size() > 2 || !cyfry(grosze))
        return std::nullopt;
    const std::size_t znaczace = std::min(calosc.find_first_not_of('0'), calosc.size() - 1);
    std::string zapis = std::string(calosc.substr(znaczace)) + "." + std::string(grosze);
    zapis.resize(zapis.size() + 2 - grosze.size(), '0');
    return zapis;
}

/// True when the title's VAT amount comes back as the same amount from a title built anew; "1.234,50" would
/// come back as 1,23, and an amount too large to be money as 0,00.
bool wracaTaSamaKwota(const Tekst& tytul) {
    const Tekst kwota = kwotaWTytule(tytul);
    const auto zapis = zapisKwoty(kwota);
    return zapis && *zapis == StrTrim(ValKwoty(kwota)).bajty();
}

/// The end of the NIP after "/IDC/": the next marker, so that one out of order stays in the title.
std::size_t koniecNipu(const Tekst& tytul, std::size_t od) {
    std::size_t koniec = tytul.size();
    for (const Tekst* znacznik : {&VAT, &INV, &TXT})
        koniec = std::min(koniec, tytul.znajdz(*znacznik, od));
    return koniec;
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
    const std::size_t od = tytul.znajdz(IDC) + IDC.size();
    const std::size_t koniec = koniecNipu(tytul, od);
    dane.nip = nip;
    if (wracaTaSamaKwota(tytul) && koniec == tytul.znajdz(INV, od))
        return dane.tytul();
    // Built anew, the title would send the bank another VAT amount or lose a marker: only the NIP changes.
    return tytul.fragment(0, od) + nipWTytule(nip) + tytul.fragment(koniec);
}

} // namespace przelewy
