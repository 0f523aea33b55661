#include "printui/ustawienia_wydruku.h"

#include "host/blad.h"
#include "host/ustawienia.h"

#include <cmath>

namespace przelewy {
namespace {

const Tekst magazyn = "MOSTAV"_t;
const Tekst sekcjaOpcji = "MOSTAV"_t;
const Tekst sekcjaKalibracji = "Kalibracja"_t;
const Tekst kluczCzcionki = "Czcionka"_t;
const Tekst tak = "tak"_t;
const Tekst nie = "nie"_t;

const std::vector<std::pair<Tekst, bool OpcjeWydruku::*>> przelaczniki{
    {"OddzielneKratki"_t, &OpcjeWydruku::lFitToFrames},
    {"DrukujDatę"_t, &OpcjeWydruku::lDrukujDate},
    {"DrukujSzczegóły"_t, &OpcjeWydruku::lDrukujDodatki},
    {"WytłuśćCzcionkę"_t, &OpcjeWydruku::lBold},
};

} // namespace

void UstawieniaWydruku::wczytaj(const TypyWydruku& rodzaj) try {
    const Ustawienia ustawienia = Ustawienia::ini(magazyn);
    for (const auto& [klucz, opcja] : przelaczniki)
        if (const auto wartosc = ustawienia.get(sekcjaOpcji, klucz))
            opcje.*opcja = *wartosc == tak;
    opcje.cFont = ustawienia.get(sekcjaOpcji, kluczCzcionki).value_or(opcje.cFont);
    typ = ustawienia.get(sekcjaOpcji, rodzaj.kluczUstawien).value_or(typ);
} catch (const Blad&) {
    return;
}

void UstawieniaWydruku::zapisz(const TypyWydruku& rodzaj) const try {
    Ustawienia ustawienia = Ustawienia::ini(magazyn);
    for (const auto& [klucz, opcja] : przelaczniki)
        ustawienia.update(sekcjaOpcji, klucz, opcje.*opcja ? tak : nie);
    ustawienia.update(sekcjaOpcji, kluczCzcionki, opcje.cFont);
    if (!typ.empty()) {
        const auto [wPrawo, wGore] = opcje.aKalibracja;
        ustawienia.update(sekcjaKalibracji, typ,
                          StrTrim(std::lround(wPrawo)) + ","_t + StrTrim(std::lround(wGore)));
        ustawienia.update(sekcjaOpcji, rodzaj.kluczUstawien, typ);
    }
    ustawienia.save();
} catch (const Blad&) {
    return;
}

std::optional<Kalibracja> UstawieniaWydruku::kalibracja(const Tekst& typ) try {
    const auto czesci = ASplit(Ustawienia::ini(magazyn).get(sekcjaKalibracji, typ).value_or(Tekst{}), ","_t);
    if (czesci.size() < 2)
        return std::nullopt;
    return Kalibracja{static_cast<double>(Val(czesci[0])), static_cast<double>(Val(czesci[1]))};
} catch (const Blad&) {
    return std::nullopt;
}

} // namespace przelewy
