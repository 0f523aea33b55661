#include "editors/edycja_przelewu.h"

#include "documents/przelew.h"
#include "editors/adres.h"
#include "editors/okno_podzielonej_platnosci.h"
#include "host/klasa.h"

namespace przelewy {

using namespace kolumna;

namespace {

const Tekst symbolZlotego = "zł     "_t;

/// The street comes before the town here, and a "#" stays: unlike the name that the picker inserts.
Tekst nazwaIAdresKontrahenta() {
    Tekst calosc;
    for (const Kolumna<Tekst> kolumna : {NAZWA_PEL, ADRES, KOD, MIASTO})
        if (const Tekst czesc = Odczytaj(kolumna).przyciety(); !czesc.empty())
            calosc += calosc.empty() ? czesc : " "_t + czesc;
    return calosc;
}

} // namespace

void EdycjaPrzelewu::TworzPola() {
    bezObszaruUzyj("PRZELEW");
    KluczPowtarzalny = true;
    Rozmiar = {560, 340};
    xPol = 180;

    dodajDate(280);
    nazwaOdbiorcy = dodajWymaganyTekst(250, "Nazwa odbiorcy"_t, 411, 100);
    rachunekOdbiorcy = dodajWymaganyTekst(220, "Nr rachunku odbiorcy"_t, 412, 52);
    dodajPrzyciskWstawiania({400, 220}, 50, "Odbiorca"_t, Ikona::Kontrahent, 413, [this] {
        return CeleWstawiania{.oNazwa = nazwaOdbiorcy,
                              .oKonto = rachunekOdbiorcy,
                              .oNip = [this](const Tekst& nip) { ustawDana(nip); }};
    });
    dodajRodzajIKwote(190, symbolZlotego);
    waluta = dodajPole<PoleWaluty>(130, "Waluta"_t, {}, Wymiary{50, 20});
    waluta->itemSelected = waluta->killInputFocus = [this] { zmianaWaluty(); };
    rachunekPlatnika = dodajWymaganyTekst(100, "Nr rachunku zleceniodawcy"_t, 416, 52);
    nazwaPlatnika = dodajWymaganyTekst(70, "Nazwa zleceniodawcy"_t, 417, 100);
    dodajPrzyciskWstawiania({400, 70}, 50, "Zleceniodawca"_t, Ikona::Firma, 418, [this] {
        return CeleWstawiania{.oNazwa = nazwaPlatnika, .oKonto = rachunekPlatnika};
    });
    tytulem = dodajPole<PoleTekstowe>(40, "Tytułem"_t, 419, Wymiary{350, 20}, 100);

    auto& podzielona =
        drawingarea().New<PrzyciskGraficzny>(Punkt{530, 40}, Wymiary{20, 20}, Ikona::Szczegoly);
    podzielona.tabStop(false);
    podzielona.skrotKlawiszowy(Klawisz::F6); // It is no tab stop, and the keyboard has to reach it.
    podzielona.helpLink("Naciśnij jeśli chcesz wprowadzić tytuł przelewu dla płatności podzielonej"_t);
    podzielona.activate = [this] { podzielonaPlatnosc(); };

    Pole = {data,    nazwaOdbiorcy, rachunekOdbiorcy, rodzaj, kwota, rachunekPlatnika, nazwaPlatnika,
            tytulem, waluta};
}

bool EdycjaPrzelewu::SaZmiany() {
    wybierzObszar();
    return wspolneZmienione() || nazwaOdbiorcy->pobierzDana() != Odczytaj(NAZWA) ||
           rachunekZmieniony(*rachunekOdbiorcy, KONTO) || nazwaPlatnika->pobierzDana() != Odczytaj(NAZWAZL) ||
           tytulem->pobierzDana() != Odczytaj(TYTULEM) || waluta->pobierzDana() != Odczytaj(WALUTA);
}

bool EdycjaPrzelewu::PolaWypelnione() {
    return sprawdz({
        {nazwaOdbiorcy->brakWartosci(), nazwaOdbiorcy, "Pole nazwy odbiorcy nie zostało wypełnione"_t},
        {rachunekOdbiorcy->brakWartosci(), rachunekOdbiorcy,
         "Pole rachunku odbiorcy nie zostało wypełnione"_t},
        {kwota->brakWartosci(), kwota, "Proszę podać kwotę różną od zera"_t},
        {brakRachunkuPlatnika(), rachunekPlatnika,
         "Pole numeru rachunku zleceniodawcy nie zostało wypełnione"_t},
        {nazwaPlatnika->brakWartosci(), nazwaPlatnika, "Pole nazwy zleceniodawcy nie zostało wypełnione"_t},
    });
}

void EdycjaPrzelewu::ZapiszZmiany() {
    zapiszPrzelew(Odblokowanie::PrzedWydrukiem);
}

std::vector<WartoscPola> EdycjaPrzelewu::WartosciPol() const {
    return zWspolnymi({{NAZWA, nazwaOdbiorcy->pobierzDana()},
                       {KONTO, rachunek(*rachunekOdbiorcy)},
                       {TYTULEM, tytulem->pobierzDana()},
                       {WALUTA, waluta->pobierzDana()}});
}

void EdycjaPrzelewu::wstawDane() {
    wstawWspolne();
    ustawNazweOdbiorcy(Odczytaj(NAZWA));
    ustawNumerRachunkuOdbiorcy(Odczytaj(KONTO));
    ustawTytulem(Odczytaj(TYTULEM));

    const Tekst kodWaluty = Odczytaj(WALUTA);
    waluta->ustawDana(kodWaluty);
    kwota->setSymbol(kodWaluty.bezTresci() || kodWaluty == "PLN"_t ? symbolZlotego : kodWaluty);
}

void EdycjaPrzelewu::ustawOdbiorce(const std::optional<Tekst>& nazwaSkrocona) {
    ustawStrone(nazwaSkrocona, *nazwaOdbiorcy, *rachunekOdbiorcy);
}

void EdycjaPrzelewu::ustawZleceniodawce(const std::optional<Tekst>& nazwaSkrocona) {
    ustawStrone(nazwaSkrocona, *nazwaPlatnika, *rachunekPlatnika);
}

void EdycjaPrzelewu::ustawDate(Dzien dzien) {
    if (!dzien.pusty())
        data->ustawDana(dzien);
}

DanePodzielonejPlatnosci EdycjaPrzelewu::pobierzPodzielonaPlatnosc() const {
    return DanePodzielonejPlatnosci::zTytulu(tytulem->pobierzDana());
}

void EdycjaPrzelewu::ustawPodzielonaPlatnosc(Grosze kwotaVAT, const Tekst& nip,
                                             const std::optional<Tekst>& numerFaktury,
                                             const Tekst& informacje) {
    ustawPodzielonaPlatnosc({kwotaVAT, nip, numerFaktury.value_or(tytulem->pobierzDana()), informacje});
}

// Of the fields, only the amount is taken as a number here.
void EdycjaPrzelewu::podzielonaPlatnosc() {
    if (!kwota->zatwierdz()) {
        SetAppFocus(*kwota);
        return;
    }
    New<OknoPodzielonejPlatnosci>(*this, kwota->pobierzDana(), pobierzPodzielonaPlatnosc(),
                                  [this](const auto& dane) { zamienTytul(dane.tytul()); });
}

void EdycjaPrzelewu::zmianaNIP(const Tekst& nip) {
    zamienTytul(DanePodzielonejPlatnosci::zInnymNip(tytulem->pobierzDana(), nip));
}

// Made of the beginning of a longer title, the new one would silently drop the rest: the field asks at
// "OK", as after an edit that drops it.
void EdycjaPrzelewu::zamienTytul(const Tekst& nowy) {
    const Tekst tytul = tytulem->pobierzDana();
    if (nowy == tytul)
        return;
    if (tytulem->bezReszty() || poczatekTekstu({TYTULEM, tytul}))
        tytulem->ustawBezReszty(nowy);
    else
        ustawTytulem(nowy);
}

std::shared_ptr<const StrukturaPrzelewu> EdycjaPrzelewu::dokument() const {
    return New<Przelew>();
}

void EdycjaPrzelewu::ustawStrone(const std::optional<Tekst>& nazwaSkrocona, PoleTekstowe& nazwa,
                                 PoleTekstowe& konto) {
    const PowrotDoObszaru powrot;
    if (!nazwaSkrocona) {
        const OtwartyZbior firma("FIRMA");
        nazwa.ustawDana(NazwaWJednejLinii(Odczytaj(NAZWAPELNA)));
        ustawRachunek(konto, Odczytaj(KONTO));
    } else if (Xql("FROM KLIENT WHERE NAZWA_SKR={1}", *nazwaSkrocona)) {
        nazwa.ustawDana(nazwaIAdresKontrahenta());
        ustawRachunek(konto, Odczytaj(KONTO));
        XqlClose();
    }
}

} // namespace przelewy
