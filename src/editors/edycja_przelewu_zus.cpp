#include "editors/edycja_przelewu_zus.h"

#include "documents/przelew_zus.h"
#include "documents/rachunki.h"
#include "editors/kody.h"
#include "editors/reguly_zus.h"
#include "host/klasa.h"
#include "host/wartosci.h"

namespace przelewy {

using namespace kolumna;

namespace {

std::vector<Tekst> typyWplaty() {
    return {"S - składka za 1 m-c"_t,
            "M - składka dłuższa niż 1 m-c"_t,
            "U - układ ratalny"_t,
            "T - odroczenie terminu"_t,
            "D - dodatkowa opłata"_t,
            "E - koszty egzekucyjne"_t,
            "A - dodatkowa opłata za błędy płatnika"_t,
            "B - dodatkowa opłata instytucji obsługującej"_t};
}

// What a field holds, as it is to come back. A number field's text that says no number yet is no failure
// of the rule that puts it aside: it comes back as it was typed, to be mended.
template <class TypPola>
auto zawartosc(const TypPola& pole) {
    return pole.pobierzDana();
}
PoleLiczby::Wpis zawartosc(const PoleLiczby& pole) {
    return pole.wpis();
}
template <class TypPola, class T>
void przywroc(TypPola& pole, const T& zawartosc) {
    pole.ustawDana(zawartosc);
}
void przywroc(PoleLiczby& pole, const PoleLiczby::Wpis& zawartosc) {
    pole.ustawWpis(zawartosc);
}

/// A field that becomes unavailable shows `pusta`, and keeps what it held in `zapamietana` meanwhile.
template <class TypPola, class T>
void udostepnij(bool dostepne, TypPola& pole, T& zapamietana, const T& pusta) {
    if (dostepne && !pole.isEnabled()) {
        pole.enable();
        przywroc(pole, zapamietana);
    } else if (!dostepne && pole.isEnabled()) {
        zapamietana = zawartosc(pole);
        pole.disable();
        przywroc(pole, pusta);
    }
}

} // namespace

void EdycjaPrzelewuZUS::TworzPola() {
    KluczPowtarzalny = true;
    Rozmiar = {610, 525};

    dodajDate(465);
    typNaleznosci = dodajListe(435, "Typ należności"_t, 435, 210, TypyNaleznosciZUS(),
                               [this] { zmianaTypuNaleznosci(); });
    rachunekZUS = dodajPole<PoleTekstowe>(405, "Nr rachunku bankowego ZUS"_t, {}, Wymiary{210, 20}, 100);
    rachunekZUS->disable();
    dodajRodzajIKwote(375);
    dodajPlatnika();
    dodajDeklaracje();

    Pole = {data,
            typNaleznosci,
            rachunekZUS,
            rodzaj,
            kwota,
            rachunekPlatnika,
            nazwaPlatnika,
            nip,
            typIdentyfikatora,
            drugiIdentyfikator,
            typWplaty,
            rok,
            miesiac,
            numerDeklaracji,
            tytulWykonawczy};
    zmianaTypuNaleznosci();
    zmianaTypu();
}

bool EdycjaPrzelewuZUS::SaZmiany() {
    wybierzObszar();
    return wspolneZmienione() || nazwaPlatnika->pobierzDana() != Odczytaj(NAZWAZL).przyciety() ||
           nip->pobierzDana() != Odczytaj(NIP).przyciety() || kod(*typIdentyfikatora) != Odczytaj(TYPIDU) ||
           drugiIdentyfikator->pobierzDana() != Odczytaj(IDU).przyciety() ||
           kod(*typWplaty) != Odczytaj(TYP) || tytulWykonawczy->pobierzDana() != Odczytaj(DECYZJA) ||
           deklaracja().okres != Odczytaj(DEKLAR) || deklaracja().numer != Odczytaj(NRDEKLAR) ||
           typNaleznosci->pobierzDana() != TypNaleznosci(Odczytaj(NRZUS));
}

bool EdycjaPrzelewuZUS::PolaWypelnione() {
    const auto bladNumeru =
        BladNumeruDeklaracji(kod(*typWplaty), data->pobierzDana(), numerDeklaracji->pobierzCalkowita());
    return sprawdz({
        {typNaleznosci->brakWartosci(), typNaleznosci, "Proszę wybrać typ należności."_t},
        {kwota->brakWartosci(), kwota, "Proszę podać kwotę różną od zera."_t},
        {brakRachunkuPlatnika(), rachunekPlatnika,
         "Pole numeru rachunku bankowego zleceniodawcy nie zostało wypełnione."_t},
        {nazwaPlatnika->brakWartosci(), nazwaPlatnika,
         "Pole nazwy skróconej płatnika lub nazwiska i imienia płatnika nie zostało wypełnione."_t},
        {nip->brakWartosci(), nip, "NIP płatnika nie został jeszcze podany."_t},
        {drugiIdentyfikator->brakWartosci(), drugiIdentyfikator,
         "Identyfikator uzupełniający płatnika nie został jeszcze podany."_t},
        {bladNumeru.has_value(), numerDeklaracji, bladNumeru.value_or(Tekst{})},
    });
}

void EdycjaPrzelewuZUS::ZapiszZmiany() {
    zapiszPrzelew(Odblokowanie::PrzedWydrukiem);
}

std::vector<WartoscPola> EdycjaPrzelewuZUS::WartosciPol() const {
    return zWspolnymi({{NRZUS, typNaleznosci->pobierzDana()},
                       {NIP, nip->pobierzDana()},
                       {TYPIDU, kod(*typIdentyfikatora)},
                       {IDU, drugiIdentyfikator->pobierzDana()},
                       {TYP, kod(*typWplaty)},
                       {DEKLAR, deklaracja().okres},
                       {NRDEKLAR, deklaracja().numer},
                       {DECYZJA, tytulWykonawczy->pobierzDana()}});
}

void EdycjaPrzelewuZUS::wstawDane() {
    wstawWspolne();
    typNaleznosci->ustawDana(TypNaleznosci(Odczytaj(NRZUS)));
    nip->ustawDana(Odczytaj(NIP));
    typIdentyfikatora->ustawSkrot(Odczytaj(TYPIDU));
    drugiIdentyfikator->ustawDana(Odczytaj(IDU));
    typWplaty->ustawSkrot(Odczytaj(TYP));
    if (kod(*typWplaty) == Odczytaj(TYP)) {
        rok->ustawCalkowita(Val(Odczytaj(DEKLAR).fragment(2, 4)));
        miesiac->ustawDana(Val(Odczytaj(DEKLAR).fragment(0, 2)));
    }
    numerDeklaracji->ustawCalkowita(static_cast<int>(Odczytaj(NRDEKLAR)));
    tytulWykonawczy->ustawDana(Odczytaj(DECYZJA));
    zapamietajDeklaracje();
}

void EdycjaPrzelewuZUS::dopasujPola() {
    zmianaRodzaju();
    zmianaTypuNaleznosci();
    zmianaTypu();
}

void EdycjaPrzelewuZUS::zmianaTypuNaleznosci() {
    rachunekZUS->ustawDana(RachunekZUS(typNaleznosci->pobierzDana()));
}

void EdycjaPrzelewuZUS::zmianaTypu() {
    const PolaDeklaracji dostepne = DostepnePolaDeklaracji(kod(*typWplaty), data->pobierzDana());
    udostepnij(dostepne.rokIMiesiac, *rok, nRok, {});
    udostepnij(dostepne.rokIMiesiac, *miesiac, nMiesiac, 1);
    udostepnij(dostepne.numer, *numerDeklaracji, nNumerDeklaracji, {});
    udostepnij(dostepne.tytulWykonawczy, *tytulWykonawczy, cNumerTytuluWykonawczego, {});
}

std::shared_ptr<const StrukturaPrzelewu> EdycjaPrzelewuZUS::dokument() const {
    return New<PrzelewZUS>();
}

void EdycjaPrzelewuZUS::dodajPlatnika() {
    rachunekPlatnika = dodajWymaganyTekst(315, "Nr rachunku bankowego płatnika"_t, 416, 52);
    nazwaPlatnika = dodajWymaganyTekst(285, "Nazwa skrócona lub nazwisko i imię płatnika"_t, 417, 100);
    dodajPrzyciskWstawiania({450, 255}, 80, "Płatnik"_t, Ikona::Firma, 418, [this] {
        return CeleWstawiania{.oNazwa = nazwaPlatnika,
                              .oKonto = rachunekPlatnika,
                              .oNip = [this](const Tekst& wstawiany) { nip->ustawDana(wstawiany); },
                              .poleNip = nip,
                              .oIDUzupelniajacy = drugiIdentyfikator,
                              .oTypIDUzupelniajacy = typIdentyfikatora,
                              .aID = {{typIdentyfikatora, drugiIdentyfikator}}};
    });
    nip = dodajPole<PoleNIPu>(255, "NIP płatnika"_t, 437, Wymiary{210, 20});
    nip->wymagane();
    nip->kod.disable();
    typIdentyfikatora = dodajListe(225, "Typ drugiego identyfikatora"_t, 438, 120,
                                   {"N - NUSP"_t, identyfikator::REGON, identyfikator::PESEL,
                                    identyfikator::dowodOsobisty, identyfikator::paszport},
                                   [this] { zmienTyp(); });
    drugiIdentyfikator = dodajWymaganyTekst(195, "Identyfikator uzupełniający"_t, 439, 14);
}

void EdycjaPrzelewuZUS::dodajDeklaracje() {
    typWplaty = dodajListe(165, "Typ wpłaty"_t, 440, 260, typyWplaty(), [this] { zmianaTypu(); });
    rok = dodajLiczbe(135, "Rok deklaracji"_t, 441, 35, 4, RokKsiegowy);
    miesiac = dodajPole<PoleWyboruMiesiaca>(105, "Miesiąc deklaracji"_t, 442, Wymiary{120, 20});
    miesiac->ustawDana(MiesiacKsiegowy);
    numerDeklaracji = dodajLiczbe(75, "Numer deklaracji"_t, 443, 20, 2, 1);
    tytulWykonawczy = dodajPole<PoleTekstowe>(45, "Numer tytułu wykonawczego"_t, {}, Wymiary{100, 20}, 15);
}

// A field may be disabled while a record is loaded into it; enabling it must not bring back an older value.
void EdycjaPrzelewuZUS::zapamietajDeklaracje() {
    nRok = zawartosc(*rok);
    nMiesiac = zawartosc(*miesiac);
    nNumerDeklaracji = zawartosc(*numerDeklaracji);
    cNumerTytuluWykonawczego = zawartosc(*tytulWykonawczy);
}

EdycjaPrzelewuZUS::Deklaracja EdycjaPrzelewuZUS::deklaracja() const {
    if (!DostepnePolaDeklaracji(kod(*typWplaty), data->pobierzDana()).rokIMiesiac)
        return {"000000"_t, 0};
    return {ZZerami(miesiac->pobierzDana(), 2) + ZZerami(rok->pobierzCalkowita(), 4),
            numerDeklaracji->pobierzCalkowita()};
}

} // namespace przelewy
