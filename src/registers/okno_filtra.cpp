/*
 * Builds a dialog with one row per filter condition and hands the chosen state back through a
 * callback. The rows, the two lists of the starting state and the two member vectors run in
 * parallel: one index means the same row in all of them. Building a row leaves behind a pointer to
 * its box and a function that reads its field. "OK" checks the fields, calls those readers in row
 * order to make a new state, passes it on and only then destroys the window; "Anuluj" just
 * destroys it.
 */
#include "registers/okno_filtra.h"

#include "documents/rachunki.h"
#include "editors/kody.h"
#include "host/przeciazenia.h"
#include "host/przyciski.h"

namespace przelewy {
namespace {

constexpr double xPol = 180;
constexpr double szerokoscPol = 190;

template <class Pole>
auto odczytZ(const Pole& pole) {
    // Holds the field by reference, so the reader may run only while the dialog's fields exist.
    return [&pole] { return WartoscFiltra(pole.pobierzDana()); };
}

} // namespace

OknoFiltra::OknoFiltra(Okno& rejestr, std::vector<WierszFiltra> wiersze, StanFiltra stan,
                       Odbiorca poZatwierdzeniu)
    : rejestr(rejestr), wiersze(std::move(wiersze)), poczatkowy(std::move(stan)),
      poZatwierdzeniu(std::move(poZatwierdzeniu)) {}

bool OknoFiltra::zbuduj() {
    constexpr double skokWierszy = 30;
    // Positions count from the bottom edge. Seven rows give a height of 255, with the first row at
    // 225 and the last at 45, just above the buttons, which reach from 10 to 35.
    const double wysokosc = 45 + skokWierszy * static_cast<double>(wiersze.size());
    create({380, wysokosc}, "Wybierz filtr"_t, &rejestr);
    for (std::size_t i = 0; i < wiersze.size(); ++i)
        dodajWiersz(i, wysokosc - skokWierszy * static_cast<double>(i + 1));
    dodajPrzyciski();
    show();
    SetAppFocus(*this);
    return true;
}

void OknoFiltra::dodajWiersz(std::size_t indeks, double y) {
    const WierszFiltra& wiersz = wiersze[indeks];
    auto& zaznaczenie = drawingarea().New<PoleZaznaczenia>(Punkt{10, y}, wiersz.opis);
    zaznaczenie.helpLink(wiersz.pomoc);
    // The state must have an entry for each row, in the same order.
    zaznaczenie.ustawDana(poczatkowy.Zaznacznik.at(indeks));
    zaznaczenia.push_back(&zaznaczenie);

    const WartoscFiltra& wartosc = poczatkowy.Filtr.at(indeks);
    // The box has the row's own help number and its field the next one. The amount row has two
    // fields and uses three numbers: 465 for the box, 466 for the sign and 467 for the number, so
    // the row after it starts at 468.
    const int pomoc = wiersz.pomoc + 1;
    // The kind of the row picks the field and also the type that the value must hold. A state made
    // for other rows would make std::get throw.
    const Przeciazenia dodajPole{
        [&](const WierszFiltra::Zawartosc& tekst) {
            return dodajTekst(zaznaczenie, y, pomoc, tekst.dlugosc, std::get<Tekst>(wartosc));
        },
        [&](WierszFiltra::Rodzaj) {
            return dodajListe(zaznaczenie, y, pomoc, RodzajePrzelewu(), std::get<int>(wartosc));
        },
        [&](WierszFiltra::TypNaleznosci) {
            return dodajListe(zaznaczenie, y, pomoc, TypyNaleznosciZUS(), std::get<int>(wartosc));
        },
        [&](WierszFiltra::Kwota) { return dodajKwote(zaznaczenie, y, pomoc, std::get<Grosze>(wartosc)); }};
    wartosci.push_back(std::visit(dodajPole, wiersz.badane));
}

OknoFiltra::Odczyt OknoFiltra::dodajTekst(const PoleZaznaczenia& wiersz, double y, int pomoc, int dlugosc,
                                          const Tekst& wartosc) {
    auto& pole = drawingarea().New<PoleTekstowe>(Punkt{xPol, y}, Wymiary{szerokoscPol, 20}, dlugosc);
    pole.uzywaneGdy(wiersz);
    pole.helpLink(pomoc);
    pole.ustawDana(wartosc);
    return odczytZ(pole);
}

OknoFiltra::Odczyt OknoFiltra::dodajListe(const PoleZaznaczenia& wiersz, double y, int pomoc,
                                          const std::vector<Tekst>& pozycje, int wybrana) {
    // The height covers the unfolded list. With 200 units from y - 180 the top edge is at y + 20,
    // level with that of a text field in the same row.
    auto& lista = drawingarea().New<PoleZwijane>(Punkt{xPol, y - 180}, Wymiary{szerokoscPol, 200});
    lista.uzywaneGdy(wiersz);
    lista.helpLink(pomoc);
    for (const Tekst& pozycja : pozycje)
        lista.addItem(pozycja);
    lista.ustawDana(wybrana);
    return odczytZ(lista);
}

// An amount that says no number yet, in a row that is not ticked, keeps the one that the dialog was given.
OknoFiltra::Odczyt OknoFiltra::dodajKwote(const PoleZaznaczenia& wiersz, double y, int pomoc,
                                          Grosze wartosc) {
    // Kept in a member because the sign belongs to the whole state and not to a row's value.
    // pokazanyStan() reads through it, so the rows must include an amount;
    // Rejestr::wierszeFiltra() puts one in each list.
    znak = &drawingarea().New<PoleZwijane>(Punkt{xPol, y - 180}, Wymiary{50, 200});
    znak->uzywaneGdy(wiersz);
    znak->helpLink(pomoc);
    for (const auto& [zapis, relacja] : ZnakiPorownania())
        znak->addItem(zapis);
    znak->ustawZawartosc(poczatkowy.Znak);

    // The sign and the number share the span of a single field: this one ends at 370, as do fields
    // that start at 180 with a width of 190.
    auto& kwota = drawingarea().New<PoleLiczby>(Punkt{240, y}, Wymiary{130, 20});
    kwota.ustaw(9, 2, false);
    kwota.uzywaneGdy(wiersz);
    kwota.helpLink(pomoc + 1);
    kwota.ustawDana(wartosc);
    return [&kwota, wartosc] { return WartoscFiltra(kwota.liczba().value_or(wartosc)); };
}

void OknoFiltra::dodajPrzyciski() {
    constexpr Wymiary rozmiar{100, 25};
    auto& ok = drawingarea().New<PrzyciskZIkona>(Punkt{85, 10}, rozmiar, "OK"_t, Ikona::Zatwierdz);
    ok.helpLink(178);
    ok.activate = [this] {
        // When the check fails the window stays open and the receiver hears nothing.
        if (!zatwierdzPola())
            return;
        // Has to come before destroy(), because the readers refer to the fields of this window.
        poZatwierdzeniu(pokazanyStan());
        destroy();
    };
    ok.skrotKlawiszowy(Klawisz::F2);
    auto& anuluj = drawingarea().New<PrzyciskZIkona>(Punkt{195, 10}, rozmiar, "Anuluj"_t, Ikona::Anuluj);
    anuluj.helpLink(179);
    anuluj.activate = [this] { destroy(); };
    anuluj.skrotKlawiszowy(Klawisz::F10);
}

// Collects the values of unticked rows too, so what was entered there is shown again when the
// dialog is next opened with this state.
StanFiltra OknoFiltra::pokazanyStan() const {
    StanFiltra stan;
    for (std::size_t i = 0; i < wiersze.size(); ++i) {
        stan.Zaznacznik.push_back(zaznaczenia[i]->pobierzDana());
        stan.Filtr.push_back(wartosci[i]());
    }
    stan.Znak = znak->pobierzZawartosc();
    return stan;
}

} // namespace przelewy
