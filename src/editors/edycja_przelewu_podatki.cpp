#include "editors/edycja_przelewu_podatki.h"

#include "documents/przelew_podatki.h"
#include "editors/kody.h"
#include "host/klasa.h"
#include "host/uslugi.h"
#include "host/wartosci.h"

namespace przelewy {

using namespace kolumna;

namespace {

constexpr int najwiekszaDwucyfrowa = 99;

int bezWieku(int rok) {
    return rok % 100;
}

} // namespace

void EdycjaPrzelewuPodatki::TworzPola() {
    bezObszaruUzyj("PRZELEWP");
    KluczPowtarzalny = true;
    Rozmiar = {610, 500};

    dodajDate(440);
    nazwaOrganu = dodajWymaganyTekst(410, "Nazwa i adres organu podatkowego"_t, 420, 100);
    rachunekOrganu = dodajWymaganyTekst(380, "Nr rachunku bankowego organu podatk."_t, 421, 52);
    dodajPrzyciskWstawiania({450, 380}, 50, "Urząd skarbowy"_t, Ikona::Kontrahent, 422, [this] {
        return CeleWstawiania{
            .oNazwa = nazwaOrganu, .oKonto = rachunekOrganu, .cKontrahent = "Wstaw urząd skarbowy"_t};
    });
    dodajRodzajIKwote(350);
    dodajPlatnika();
    dodajOkres();

    const PolePrzegladarki::Slownik symbole{.plik = "PRZELEWPS",
                                            .pola = {{SYMBOL, "Symbol"_t, 7}, {NAZWA, "Nazwa"_t, 25}},
                                            .WymuszajSlownik = true};
    symbol = dodajPole<PolePrzegladarki>(80, "Symbol formularza"_t, {}, Wymiary{350, 20}, 7, symbole);
    zobowiazanie = dodajPole<PoleTekstowe>(50, "Identyfikator zobowiązania"_t, 434, Wymiary{370, 20}, 40);

    Pole = {data,
            nazwaOrganu,
            rachunekOrganu,
            rodzaj,
            kwota,
            rachunekPlatnika,
            nazwaPlatnika,
            identyfikatorPlatnika,
            typIdentyfikatora,
            rok,
            typOkresu,
            numerOkresu,
            miesiac,
            symbol,
            zobowiazanie};
    zmianaTypuOkresu();
}

void EdycjaPrzelewuPodatki::WypelnijPola() {
    nTypOkresu.reset();
    EdycjaPrzelewow::WypelnijPola();
}

bool EdycjaPrzelewuPodatki::SaZmiany() {
    wybierzObszar();
    return wspolneZmienione() || nazwaOrganu->pobierzDana() != Odczytaj(NAZWA) ||
           rachunekZmieniony(*rachunekOrganu, KONTO) || nazwaPlatnika->pobierzDana() != Odczytaj(NAZWAZL) ||
           identyfikatorPlatnika->pobierzDana() != Odczytaj(ID) ||
           kod(*typIdentyfikatora) != Odczytaj(TYPID) || okresZmieniony() ||
           symbol->pobierzDana() != Odczytaj(SYMBOL) || zobowiazanie->pobierzDana() != Odczytaj(ZOBOW);
}

bool EdycjaPrzelewuPodatki::PolaWypelnione() {
    return sprawdz({
        {nazwaOrganu->brakWartosci(), nazwaOrganu,
         "Pole nazwy i adresu organu podatkowego nie zostało wypełnione"_t},
        {rachunekOrganu->brakWartosci(), rachunekOrganu,
         "Pole numeru rachunku bankowego organu podatkowego nie zostało wypełnione"_t},
        {kwota->brakWartosci(), kwota, "Proszę podać kwotę różną od zera"_t},
        {brakRachunkuPlatnika(), rachunekPlatnika,
         "Pole numeru rachunku bankowego zobowiązanego nie zostało wypełnione"_t},
        {nazwaPlatnika->brakWartosci(), nazwaPlatnika, "Pole nazwy zobowiązanego nie zostało wypełnione"_t},
        {identyfikatorPlatnika->brakWartosci(), identyfikatorPlatnika,
         "Proszę podać NIP lub identyfikator uzupełniający"_t},
        {symbol->brakWartosci(), symbol, "Proszę podać symbol formularza"_t},
    });
}

void EdycjaPrzelewuPodatki::ZapiszZmiany() {
    zapiszPrzelew(Odblokowanie::PoWydruku);
}

std::vector<WartoscPola> EdycjaPrzelewuPodatki::WartosciPol() const {
    return zWspolnymi({{NAZWA, nazwaOrganu->pobierzDana()},
                       {KONTO, rachunek(*rachunekOrganu)},
                       {ID, identyfikatorPlatnika->pobierzDana()},
                       {TYPID, kod(*typIdentyfikatora)},
                       {OKRES, okres().kod()},
                       {SYMBOL, symbol->pobierzDana()},
                       {ZOBOW, zobowiazanie->pobierzDana()}});
}

void EdycjaPrzelewuPodatki::wstawDane() {
    wstawWspolne();
    rodzaj->ustawSkrot(Odczytaj(RODZAJ));
    ustawNazweOrganuPodatkowego(Odczytaj(NAZWA));
    ustawRachunek(*rachunekOrganu, Odczytaj(KONTO));
    przygotujTyp();
    ustawIdentyfikator(Odczytaj(TYPID), Odczytaj(ID));

    const auto zapisany = OkresPodatkowy::zKodu(Odczytaj(OKRES));
    przygotujOkres();
    rok->ustawCalkowita(zapisany.rok);
    typOkresu->ustawSkrot(zapisany.typ);
    numerOkresu->ustawDana(zapisany.numer.value_or(0));
    miesiac->ustawDana(zapisany.miesiac.value_or(0));

    ustawSymbol(Odczytaj(SYMBOL));
    zobowiazanie->ustawDana(Odczytaj(ZOBOW));
}

void EdycjaPrzelewuPodatki::dopasujPola() {
    zmianaRodzaju();
    // A stored period keeps its numbers, also those outside the ranges of its type; only a type that the
    // user chooses afterwards pulls them into its ranges. What says no number yet stays as typed.
    const std::optional<int> numer = numerOkresu->liczba();
    const std::optional<int> numerMiesiaca = miesiac->liczba();
    zmianaTypuOkresu();
    if (numer)
        numerOkresu->ustawDana(*numer);
    if (numerMiesiaca && miesiac->isVisible())
        miesiac->ustawDana(*numerMiesiaca);
}

void EdycjaPrzelewuPodatki::zmianaTypuOkresu() {
    if (nTypOkresu == typOkresu->pobierzDana())
        return;
    nTypOkresu = typOkresu->pobierzDana();
    const TypOkresu& typ = TypyOkresu().at(static_cast<std::size_t>(*nTypOkresu - 1));

    if (typ.najwiekszyNumer) {
        numerOkresu->show();
        numerOkresu->ustaw(1, *typ.najwiekszyNumer);
    } else {
        numerOkresu->hide();
    }
    if (typ.zMiesiacem) {
        miesiac->show();
        miesiac->ustaw(1, 12);
    } else {
        miesiac->hide();
        miesiac->ustawDana(0);
        miesiac->ustaw(1, najwiekszaDwucyfrowa);
    }
}

void EdycjaPrzelewuPodatki::ustawNIP(const Tekst& nip) {
    ustawIdentyfikator("N"_t, nip);
    const Tekst mikrorachunek = ClassObject<Mikrorachunek>("Mikrorachunek").New()->generuj(nip);
    if (!mikrorachunek.empty())
        rachunekOrganu->ustawDana(ClassObject<IBAN>("IBAN").New()->format(mikrorachunek).bez("PL"_t));
}

void EdycjaPrzelewuPodatki::ustawOkres(int rokOkresu, const Tekst& litera, int numer) {
    rok->ustawCalkowita(bezWieku(rokOkresu));
    typOkresu->ustawSkrot(litera);
    zmianaTypuOkresu();
    numerOkresu->ustawDana(numer); // Last, or the new range would pull it in.
}

std::shared_ptr<const StrukturaPrzelewu> EdycjaPrzelewuPodatki::dokument() const {
    return New<PrzelewPodatki>();
}

void EdycjaPrzelewuPodatki::dodajPlatnika() {
    rachunekPlatnika = dodajWymaganyTekst(290, "Nr rachunku bankowego zobowiązanego"_t, 423, 52);
    nazwaPlatnika = dodajWymaganyTekst(260, "Nazwa i adres zobowiązanego"_t, 424, 100);
    dodajPrzyciskWstawiania({450, 230}, 80, "Zobowiązany"_t, Ikona::Firma, 425, [this] {
        return CeleWstawiania{.oNazwa = nazwaPlatnika,
                              .oKonto = rachunekPlatnika,
                              .oNip = [this](const Tekst& nip) { identyfikatorPlatnika->ustawDana(nip); },
                              .poleNip = identyfikatorPlatnika,
                              .oTypID = typIdentyfikatora,
                              .aID = {{typIdentyfikatora, identyfikatorPlatnika}}};
    });
    identyfikatorPlatnika = dodajWymaganyTekst(230, "NIP lub identyfikator uzupełniający"_t, 427, 14);
    typIdentyfikatora = dodajListe(200, "Typ identyfikatora"_t, 428, 120, {}, [this] { zmienTyp(); });
    przygotujTyp();
}

void EdycjaPrzelewuPodatki::dodajOkres() {
    constexpr Wymiary rozmiarLicznika{40, 20};
    rok = dodajLiczbe(170, "Rok"_t, 429, 20, 2, bezWieku(RokKsiegowy));
    typOkresu = dodajListe(140, "Typ okresu"_t, 430, 120, {}, [this] { zmianaTypuOkresu(); });
    przygotujOkres();
    numerOkresu = dodajPole<PoleObrotowe>(110, "Nr okresu"_t, 431, rozmiarLicznika);
    miesiac = &drawingarea().New<PoleObrotowe>(Punkt{280, 110}, rozmiarLicznika);
    miesiac->nazwij("Nr okresu (miesiąc)"_t); // It shares the caption of the number before it.
    miesiac->helpLink(432);
    for (PoleObrotowe* licznik : {numerOkresu, miesiac})
        licznik->ustaw(0, najwiekszaDwucyfrowa);
}

void EdycjaPrzelewuPodatki::przygotujTyp() {
    typIdentyfikatora->clear();
    for (const Tekst& typ :
         {identyfikator::NIP, identyfikator::REGON, identyfikator::PESEL, identyfikator::dowodOsobisty,
          identyfikator::paszport, "3 - Inny dokument potwierdzający tożsamość"_t})
        typIdentyfikatora->addItem(typ);
    typIdentyfikatora->ustawDana(1);
}

void EdycjaPrzelewuPodatki::przygotujOkres() {
    typOkresu->clear();
    for (const TypOkresu& typ : TypyOkresu())
        typOkresu->addItem(typ.opis);
    typOkresu->ustawDana(1);
}

void EdycjaPrzelewuPodatki::ustawIdentyfikator(const Tekst& litera, const Tekst& wartosc) {
    identyfikatorPlatnika->ustawDana(wartosc);
    typIdentyfikatora->ustawSkrot(litera);
}

OkresPodatkowy EdycjaPrzelewuPodatki::okres() const {
    const auto liczba = [](const PoleObrotowe& pole) {
        return pole.isVisible() ? std::optional(pole.pobierzDana()) : std::nullopt;
    };
    return {rok->pobierzCalkowita(), kod(*typOkresu), liczba(*numerOkresu), liczba(*miesiac)};
}

bool EdycjaPrzelewuPodatki::okresZmieniony() const {
    const OkresPodatkowy pokazany = okres();
    const auto zapisany = OkresPodatkowy::zKodu(Odczytaj(OKRES));
    return pokazany.rok != zapisany.rok || pokazany.typ != zapisany.typ ||
           (pokazany.numer && pokazany.numer != zapisany.numer) ||
           (pokazany.miesiac && pokazany.miesiac != zapisany.miesiac);
}

} // namespace przelewy
