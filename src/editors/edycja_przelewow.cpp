#include "editors/edycja_przelewow.h"

#include "editors/kody.h"
#include "host/klasa.h"
#include "host/komunikaty.h"
#include "printui/okno_drukowania_przelewow.h"

#include <algorithm>

namespace przelewy {

using namespace kolumna;

namespace {

int pozycjaRodzaju(const Tekst& kodRodzaju) {
    return kodRodzaju == "W"_t ? pozycjaWplaty : pozycjaPrzelewu;
}

} // namespace

void EdycjaPrzelewow::WypelnijPola() {
    wybierzObszar();
    if (Rekord != 0) {
        data->ustawDana(Odczytaj(DATA));
        wstawDane();
    }
    dopasujPola();
}

void EdycjaPrzelewow::zmianaRodzaju() {
    const bool wplata = rodzaj->pobierzDana() == pozycjaWplaty;
    if (wplata && rachunekPlatnika->isEnabled()) {
        cKontoZleceniodawcy = rachunek(*rachunekPlatnika);
        rachunekPlatnika->disable();
        rachunekPlatnika->ustawDana({});
    } else if (!wplata && !rachunekPlatnika->isEnabled()) {
        rachunekPlatnika->enable();
        ustawRachunek(*rachunekPlatnika, cKontoZleceniodawcy);
    }
}

void EdycjaPrzelewow::bezObszaruUzyj(std::string_view tabela) {
    if (WorkSpace)
        return;
    WewnetrznyZbior = tabela;
    Rekord = 0;
}

PoleTekstowe* EdycjaPrzelewow::dodajWymaganyTekst(double y, const Tekst& opis, int pomoc, int dlugosc) {
    auto* pole = dodajPole<PoleTekstowe>(y, opis, pomoc, Wymiary{210, 20}, dlugosc);
    pole->wymagane();
    return pole;
}

PoleZwijane* EdycjaPrzelewow::dodajListe(double y, const Tekst& opis, int pomoc, double szerokosc,
                                         const std::vector<Tekst>& pozycje, Akcja poWyborze) {
    auto& napis = drawingarea().New<Napis>(Punkt{10, y}, opis);
    auto& lista = drawingarea().New<PoleZwijane>(Punkt{xPol, y - 180}, Wymiary{szerokosc, 200});
    napis.opisuje(lista);
    lista.helpLink(pomoc);
    for (const Tekst& pozycja : pozycje)
        lista.addItem(pozycja);
    lista.ustawDana(1);
    lista.itemSelected = std::move(poWyborze);
    return &lista;
}

PoleLiczby* EdycjaPrzelewow::dodajLiczbe(double y, const Tekst& opis, int pomoc, double szerokosc, int cyfr,
                                         int wartosc) {
    auto* pole = dodajPole<PoleLiczby>(y, opis, pomoc, Wymiary{szerokosc, 20});
    pole->ustaw(cyfr, 0, false);
    pole->ustawCalkowita(wartosc);
    return pole;
}

void EdycjaPrzelewow::dodajDate(double y) {
    data = dodajPole<PoleDaty>(y, "Data przelewu"_t, 410);
}

void EdycjaPrzelewow::dodajRodzajIKwote(double y, const Tekst& jednostka) {
    rodzaj = dodajListe(y, "Rodzaj"_t, 414, 120, RodzajePrzelewu(), [this] { zmianaRodzaju(); });
    rodzaj->ustawDana(pozycjaPrzelewu);
    kwota = dodajPole<PoleZlotowki>(y - 30, "Kwota"_t, 415, Wymiary{120, 20}, jednostka);
    kwota->ustaw(9, 2, false);
    kwota->wymagane();
}

void EdycjaPrzelewow::dodajPrzyciskWstawiania(Punkt pozycja, double wysokosc, const Tekst& napis, Ikona ikona,
                                              int pomoc, std::function<CeleWstawiania()> cele) {
    auto& przycisk = drawingarea().New<PrzyciskZIkona>(pozycja, Wymiary{150, wysokosc}, napis, ikona);
    przycisk.helpLink(pomoc);
    // Only Space and a click open the menu: Enter, pressed as "the next field", must insert nothing.
    przycisk.enterIdzieDalej();
    // The targets are asked for only now, because some of them are made after the button.
    przycisk.activate = [this, &przycisk, cele = std::move(cele)] { popUp(przycisk, cele()); };
}

void EdycjaPrzelewow::ustawRachunek(PoleTekstowe& pole, const Tekst& rachunek) {
    pole.ustawDana(rachunek.przycietyZPrawej());
}

Tekst EdycjaPrzelewow::rachunek(const PoleTekstowe& pole) {
    return pole.pobierzDana().przycietyZPrawej();
}

bool EdycjaPrzelewow::rachunekZmieniony(const PoleTekstowe& pole, Kolumna<Tekst> kolumna) {
    return rachunek(pole) != Odczytaj(kolumna).przycietyZPrawej();
}

void EdycjaPrzelewow::pokazRodzaj(const Tekst& kodRodzaju) {
    rodzaj->ustawDana(pozycjaRodzaju(kodRodzaju));
}

void EdycjaPrzelewow::wstawWspolne() {
    pokazRodzaj(Odczytaj(RODZAJ));
    ustawKwote(Odczytaj(KWOTA));
    ustawNumerRachunkuZleceniodawcy(Odczytaj(NRRACH));
    ustawNazweZleceniodawcy(Odczytaj(NAZWAZL));
    cKontoZleceniodawcy = rachunek(*rachunekPlatnika);
}

bool EdycjaPrzelewow::wspolneZmienione() const {
    return data->pobierzDana() != Odczytaj(DATA) ||
           rodzaj->pobierzDana() != pozycjaRodzaju(Odczytaj(RODZAJ)) ||
           kwota->pobierzDana() != Odczytaj(KWOTA) || rachunekZmieniony(*rachunekPlatnika, NRRACH);
}

bool EdycjaPrzelewow::brakRachunkuPlatnika() const {
    return rachunekPlatnika->isEnabled() && rachunekPlatnika->brakWartosci();
}

bool EdycjaPrzelewow::sprawdz(const std::vector<Sprawdzenie>& sprawdzenia) {
    const auto pierwsze = std::ranges::find(sprawdzenia, true, &Sprawdzenie::zawodzi);
    if (pierwsze == sprawdzenia.end())
        return true;
    // Some changes, the date's among them, run no rules, and may leave the refused field disabled: the
    // rules for what the fields hold now decide again, so that the user can mend it.
    if (!pierwsze->pole->isEnabled())
        dopasujPola();
    const auto indeks = std::ranges::find(Pole, pierwsze->pole) - Pole.begin();
    NieprawidlowePole(pierwsze->komunikat, static_cast<int>(indeks + 1));
    return false;
}

std::vector<WartoscPola> EdycjaPrzelewow::zWspolnymi(std::vector<WartoscPola> pola) const {
    pola.insert(pola.end(), {{DATA, data->pobierzDana()},
                             {RODZAJ, kod(*rodzaj)},
                             {KWOTA, kwota->pobierzDana()},
                             {NRRACH, rachunek(*rachunekPlatnika)},
                             {NAZWAZL, nazwaPlatnika->pobierzDana()}});
    return pola;
}

void EdycjaPrzelewow::zapiszPrzelew(Odblokowanie odblokowanie) {
    wybierzObszar();
    std::optional<BlokadaRekordu> blokada(std::in_place);
    zapiszPola();
    if (odblokowanie == Odblokowanie::PrzedWydrukiem)
        blokada.reset();
    if (Rekord == 0)
        zaproponujWydruk();
}

void EdycjaPrzelewow::zaproponujWydruk() {
    // Other windows run under the question and under the print dialogs, and may move the selection.
    const auto wrocDoZapisanego = [this, zapisany = RecNo()] {
        wybierzObszar();
        DbGoto(zapisany);
    };
    const bool drukuj = Pytanie("Czy chcesz wydrukować teraz wprowadzony przelew?"_t);
    wrocDoZapisanego();
    if (!drukuj)
        return;
    if (Eof()) {
        Niepowodzenie("Ten przelew został w międzyczasie usunięty."_t);
        return;
    }
    New<OknoDrukowaniaPrzelewow>(dokument());
    wrocDoZapisanego();
}

} // namespace przelewy
