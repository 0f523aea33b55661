#include "editors/okna_wyboru.h"

#include "host/klasa.h"
#include "host/plan.h"
#include "host/uslugi.h"

namespace przelewy {

using namespace kolumna;

namespace {

constexpr Punkt miejsceListy{5, 65};

OstatniWybor ostatniKontrahent;
OstatniWybor ostatniWspolnik;

struct OpisWyboru {
    Tekst kluczUstawien;
    std::vector<KolumnaPrzegladarki> kolumny;
    /// The five buttons have consecutive help ids.
    int pierwszaPomoc;
    /// Each of these runs with the browser's work area selected.
    Akcja wybierz;
    Akcja nowy;
    Akcja edytuj;
    Akcja wyszukaj;
    /// Runs after the picker has closed without a choice.
    Akcja poAnulowaniu;
};

void zamknijWybor(Okno& okno, const ProstaPrzegladarka& lista) {
    DbSelectArea(lista.WorkSpace);
    ZamknijZbior();
    okno.destroy();
}

void dodajPrzyciski(Okno& okno, ProstaPrzegladarka& lista, const OpisWyboru& opis) {
    auto& ramka = okno.drawingarea().New<RamkaPrzyciskow>();
    int pomoc = opis.pierwszaPomoc;
    const auto dodaj = [&](const Tekst& napis, Ikona ikona, Klawisz klawisz, const Akcja& akcja) {
        Przycisk& przycisk = ramka.dodaj(napis, ikona, pomoc++, [&lista, akcja] {
            DbSelectArea(lista.WorkSpace);
            akcja();
        });
        przycisk.skrotKlawiszowy(klawisz);
        return przycisk.activate;
    };

    const auto zamknij = [&okno, &lista] { zamknijWybor(okno, lista); };
    okno.close = [zamknij, poAnulowaniu = opis.poAnulowaniu] {
        zamknij();
        if (poAnulowaniu)
            poAnulowaniu();
    };
    lista.itemSelected = dodaj("Wybierz"_t, Ikona::Zatwierdz, Klawisz::F2, [zamknij, wybierz = opis.wybierz] {
        if (Eof())
            return;
        wybierz();
        zamknij();
    });
    dodaj("Nowy"_t, Ikona::Nowy, Klawisz::F3, opis.nowy);
    dodaj("Edytuj"_t, Ikona::Edytuj, Klawisz::F4, opis.edytuj);
    dodaj("Wyszukaj"_t, Ikona::Szukaj, Klawisz::F7, opis.wyszukaj);
    dodaj("Anuluj"_t, Ikona::Anuluj, Klawisz::F10, okno.close);
    ramka.rozmiesc();
}

void pokazWybor(OknoModalne& okno, ProstaPrzegladarka& lista, const OpisWyboru& opis) {
    lista.Wiersze = 2;
    for (const KolumnaPrzegladarki& kolumna : opis.kolumny)
        lista.addColumn(kolumna);
    dodajPrzyciski(okno, lista, opis);
    okno.setInputFocus = [&lista] { SetAppFocus(lista); };
    okno.odczytajUstawienia(opis.kluczUstawien, lista);
    lista.indeksuj(1);
    lista.przeskalujProporcjonalnie();
    okno.show();
    lista.odswiez();
}

} // namespace

void OstatniWybor::zapamietaj(bool wedlugID) {
    klucz = wedlugID ? Odczytaj(ID_KLIENTA) : RecNo();
}

void OstatniWybor::przywroc(bool wedlugID) const {
    if (wedlugID)
        DbLocate({ID_KLIENTA, klucz});
    else
        DbGoto(klucz);
}

void OtworzWyborKontrahenta(Okno& edytor, const Tekst& tytul, Akcja poWyborze, Akcja poAnulowaniu) {
    const Tekst klucz = "EdycjaPrzelewowWstawKontrahenta"_t;
    const auto nowe = New<OknoModalne>();
    OknoModalne& okno = *nowe;
    okno.create({790, 440}, tytul.empty() ? "Wybierz kontrahenta"_t : tytul, &edytor);
    const auto [szerokosc, wysokosc] = okno.currentSize();
    auto& lista = ClassObject<PrzegladarkaWyboruKontrahenta>("PrzegladarkaWyboruKontrahenta")
                      .New(okno.drawingarea(), miejsceListy, Wymiary{szerokosc - 10, wysokosc - 70});
    ostatniKontrahent.przywroc(lista.isSQL());
    okno.przyZniszczeniu = [&okno, &lista, klucz] { okno.zapiszUstawienia(klucz, lista); };

    pokazWybor(okno, lista,
               {.kluczUstawien = klucz,
                .kolumny = {{BlokPola(NAZWA_SKR), 25, "Nazwa\rskrócona"_t, 1},
                            {BlokPola(ADRES), 25, "Adres"_t},
                            {BlokPola(KOD), 6, "Kod"_t},
                            {BlokPola(MIASTO), 25, "Miejscowość"_t, 4},
                            {BlokPola(NIP), 13, "NIP"_t, 5},
                            {BlokPola(BANK), 30, "Bank"_t},
                            {BlokPola(KONTO), 32, "Konto"_t}},
                .pierwszaPomoc = 400,
                .wybierz =
                    [&lista, poWyborze = std::move(poWyborze)] {
                        ostatniKontrahent.zapamietaj(lista.isSQL());
                        poWyborze();
                    },
                .nowy = [&lista] { lista.nowy(); },
                .edytuj = [&lista] { lista.edytuj(); },
                .wyszukaj = [&lista] { lista.wyszukaj(); },
                .poAnulowaniu = std::move(poAnulowaniu)});
}

void OtworzWyborWspolnika(Okno& edytor, Akcja poWyborze, Akcja poAnulowaniu) {
    const Tekst klucz = "EdycjaPrzelewowWstawWspolnika"_t;
    const auto nowe = New<OknoModalne>();
    OknoModalne& okno = *nowe;
    okno.create({790, 450}, "Wybierz wspólnika"_t, &edytor);
    const Wymiary rozmiarListy{okno.currentSize().szerokosc - 20, okno.currentSize().wysokosc - 70};
    auto& lista = okno.drawingarea().New<ProstaPrzegladarka>(miejsceListy, rozmiarListy, "WSPOLNIK");
    ostatniWspolnik.przywroc(false);

    const auto edytuj = [](const Tekst& tytul, NumerRekordu rekord) {
        ClassObject<EdycjaWspolnikow>("EdycjaWspolnikow").New(tytul, Select(), rekord);
    };
    const std::vector<OknoSzukania::Kryterium> kryteria{
        {NAZWISKO, "Nazwisko"_t}, {IMIE, "Imię"_t}, {NIP, "NIP"_t}};
    pokazWybor(okno, lista,
               {.kluczUstawien = klucz,
                .kolumny = {{BlokPola(NAZWISKO), 30, "Nazwisko"_t},
                            {BlokPola(IMIE), 30, "Imię"_t},
                            {BlokPola(MIEJSCOWOS), 30, "Miejscowość"_t},
                            {BlokPola(NIP), 13, "NIP"_t},
                            {BlokPola(BANK), 50, "Bank"_t},
                            {BlokPola(KONTO), 52, "Konto"_t}},
                .pierwszaPomoc = 405,
                .wybierz =
                    [&okno, &lista, klucz, poWyborze = std::move(poWyborze)] {
                        ostatniWspolnik.zapamietaj(false);
                        poWyborze();
                        UstawieniaOkna::zapisz(okno, klucz, lista);
                    },
                .nowy = [edytuj] { edytuj("Nowy wspólnik"_t, 0); },
                .edytuj =
                    [edytuj] {
                        if (!Eof())
                            edytuj("Wstaw wspólnika"_t, RecNo());
                    },
                .wyszukaj = [&lista, kryteria] { New<OknoSzukania>(kryteria, lista); },
                .poAnulowaniu = std::move(poAnulowaniu)});
}

} // namespace przelewy
