#include "editors/podzielona_platnosc.h"

namespace przelewy {
namespace {

const Tekst VAT = "/VAT/"_t;
const Tekst IDC = "/IDC/"_t;
const Tekst INV = "/INV/"_t;
const Tekst TXT = "/TXT/"_t;

Tekst poZnaczniku(const Tekst& tytul, const Tekst& znacznik) {
    return tytul.fragment(tytul.znajdz(znacznik) + znacznik.size());
}

} // namespace

DanePodzielonejPlatnosci DanePodzielonejPlatnosci::zTytulu(const Tekst& tytul) {
    if (!tytul.zawiera(VAT) || !tytul.zawiera(IDC) || !tytul.zawiera(INV))
        return {{}, {}, {}, tytul};

    const Grosze kwota = ValKwoty(Between(tytul, VAT, IDC).zZamiana(","_t, "."_t).bez(" "_t));
    const Tekst nip = Between(tytul, IDC, INV);
    if (tytul.zawiera(TXT))
        return {kwota, nip, Between(tytul, INV, TXT), poZnaczniku(tytul, TXT)};
    return {kwota, nip, poZnaczniku(tytul, INV), {}};
}

Tekst DanePodzielonejPlatnosci::tytul() const {
    return VAT + ZPrzecinkiem(kwotaVAT) + IDC + nip.bez("-"_t).bez("PL"_t).przyciety() + INV +
           numerFaktury.przyciety() + (informacje.bezTresci() ? Tekst{} : TXT + informacje.przyciety());
}

} // namespace przelewy
