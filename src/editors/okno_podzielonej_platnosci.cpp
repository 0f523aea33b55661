/*
 * Builds a modal window for the parts of a split-payment title and hands them back through a
 * callback. The constructor only stores its arguments; zbuduj() creates the window, adds the
 * fields and fills them from the stored parts, adds the buttons and shows it. "OK" checks the
 * fields, runs the callback and closes the window, while "Anuluj" closes it without running the
 * callback.
 */
#include "editors/okno_podzielonej_platnosci.h"

#include "host/komunikaty.h"
#include "host/kontrolki.h"
#include "host/przyciski.h"

namespace przelewy {
namespace {

/// A caption and its field in the row at `y`.
template <class Pole, class... Argumenty>
Pole& wiersz(Kontrolka& okno, double y, const Tekst& opis, Argumenty&&... argumenty) {
    auto& napis = okno.New<Napis>(Punkt{10, y}, opis);
    Pole& pole = okno.New<Pole>(Punkt{180, y}, std::forward<Argumenty>(argumenty)...);
    napis.opisuje(pole);
    return pole;
}

} // namespace

// The editor is kept by reference and passed to create() in zbuduj(), so it must still exist by
// then.
OknoPodzielonejPlatnosci::OknoPodzielonejPlatnosci(Okno& edytor, Grosze kwotaZaplaty,
                                                   DanePodzielonejPlatnosci dane, Odbiorca poZatwierdzeniu)
    : edytor(edytor), kwotaZaplaty(kwotaZaplaty), poczatkowe(std::move(dane)),
      poZatwierdzeniu(std::move(poZatwierdzeniu)) {}

bool OknoPodzielonejPlatnosci::zbuduj() {
    create({400, 200}, "Płatność podzielona"_t, &edytor);
    dodajPola();
    dodajPrzyciski();
    show();
    return true;
}

void OknoPodzielonejPlatnosci::dodajPola() {
    constexpr Wymiary rozmiarTekstu{210, 20};
    constexpr Wymiary rozmiarKwoty{180, 20};
    constexpr int dlugoscTekstu = 40;
    Kontrolka& okno = drawingarea();
    nip = &wiersz<PoleNIPu>(okno, 170, "NIP odbiorcy"_t, rozmiarTekstu);
    auto& zaplata = wiersz<PoleZlotowki>(okno, 140, "Kwota zapłaty"_t, rozmiarKwoty);
    kwotaVAT = &wiersz<PoleZlotowki>(okno, 110, "Kwota VAT"_t, rozmiarKwoty);
    numerFaktury = &wiersz<PoleTekstowe>(okno, 80, "Numer faktury"_t, rozmiarTekstu, dlugoscTekstu);
    informacje = &wiersz<PoleTekstowe>(okno, 50, "Informacje dodatkowe"_t, rozmiarTekstu, dlugoscTekstu);

    nip->wymagane();
    // Display only: the field stays a local because nothing reads it back, while the others are
    // members that podzielonaPlatnoscZapisz() reads.
    zaplata.disable();
    kwotaVAT->wymagane();
    numerFaktury->wymagane();

    nip->ustawDana(poczatkowe.nip);
    zaplata.ustawDana(kwotaZaplaty);
    kwotaVAT->ustawDana(poczatkowe.kwotaVAT);
    numerFaktury->ustawDana(poczatkowe.numerFaktury);
    informacje->ustawDana(poczatkowe.informacje);
}

void OknoPodzielonejPlatnosci::dodajPrzyciski() {
    const auto przycisk = [this](double odstep, const Tekst& napis, Ikona ikona) -> Przycisk& {
        // The two buttons and their gap take 100 + 10 + 100 = 210, which centres the pair: at a
        // width of 400 they begin at x = 95 and 205.
        const double x = (currentSize().szerokosc - 210) / 2 + odstep;
        auto& nowy = drawingarea().New<PrzyciskZIkona>(Punkt{x, 10}, Wymiary{100, 25}, napis, ikona);
        nowy.helpLink("Naciśnij, aby zamknąć to okno"_t);
        return nowy;
    };
    // The keys of the editor that opened it.
    Przycisk& ok = przycisk(0, "OK"_t, Ikona::Zatwierdz);
    // A failed check leaves the window open, so that the entry can be corrected.
    ok.activate = [this] {
        if (podzielonaPlatnoscZapisz())
            destroy();
    };
    ok.skrotKlawiszowy(Klawisz::F2);
    Przycisk& anuluj = przycisk(110, "Anuluj"_t, Ikona::Anuluj);
    anuluj.activate = [this] { destroy(); };
    anuluj.skrotKlawiszowy(Klawisz::F10);
}

bool OknoPodzielonejPlatnosci::podzielonaPlatnoscZapisz() {
    // The parts of a long title show only their beginnings, and an edit of one would drop the rest.
    if (!zatwierdzPola())
        return false;
    // Checked in this order, and only the first gap is reported, with the focus put on its field.
    // The additional information may stay empty.
    const std::vector<std::pair<PoleDanych*, Tekst>> wymagane{
        {nip, "Proszę wprowadzić NIP odbiorcy"_t},
        {kwotaVAT, "Proszę wprowadzić kwotę VAT"_t},
        {numerFaktury, "Proszę wprowadzić numer faktury"_t}};
    for (const auto& [pole, komunikat] : wymagane)
        if (pole->brakWartosci()) {
            Niepowodzenie(komunikat);
            SetAppFocus(*pole);
            return false;
        }
    // The order is that of the members of DanePodzielonejPlatnosci, not of the form; three of them
    // are texts, so swapping two would still compile.
    poZatwierdzeniu({kwotaVAT->pobierzDana(), nip->pobierzDana(), numerFaktury->pobierzDana(),
                     informacje->pobierzDana()});
    return true;
}

} // namespace przelewy
