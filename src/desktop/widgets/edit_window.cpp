#include "desktop/tables/tables.h"
#include "desktop/widgets/window.h"
#include "host/blad.h"
#include "host/komunikaty.h"
#include "host/okno_edycji.h"
#include "host/przegladarka.h"
#include "host/przyciski.h"

namespace przelewy {
namespace {

constexpr double titleBarHeight = 30;

std::vector<Wartosc> currentValues(NumerObszaru area) {
    const desktop::WorkArea& opened = desktop::tables().at(area);
    std::vector<Wartosc> values;
    for (const desktop::Column& column : opened.table().columns)
        values.push_back(opened.value(column.name));
    return values;
}

void notStored(const std::exception& error) {
    Niepowodzenie("Dane nie zostały zapisane.\n"_t + OpisBledu(error));
}

} // namespace

OknoEdycji::OknoEdycji(Tekst tytul, std::optional<NumerObszaru> obszar, NumerRekordu rekord,
                       ProstaPrzegladarka* przegladarka)
    : WorkSpace(obszar), Rekord(rekord), tytul(std::move(tytul)), przegladarka(przegladarka) {}

OknoEdycji::~OknoEdycji() {
    if (!WewnetrznyZbior.empty() && WorkSpace)
        desktop::closeArea(*WorkSpace);
}

bool OknoEdycji::zbuduj() {
    create({}, tytul, przegladarka ? &przegladarka->impl().window : nullptr);
    TworzPola();
    impl().widget().setDesignSize({Rozmiar.szerokosc, Rozmiar.wysokosc - titleBarHeight});
    dodajPrzyciski();
    if (!WewnetrznyZbior.empty())
        WorkSpace = OtworzZbior(WewnetrznyZbior);

    wrocDoRekordu();
    if (Rekord != 0 && Eof()) {
        Niepowodzenie("Ten rekord został w międzyczasie usunięty."_t);
        return false;
    }
    WypelnijPola();
    stanPoczatkowy = stanPol();
    if (Rekord != 0) {
        wrocDoRekordu();
        wczytanyRekord = currentValues(WorkSpace.value_or(0));
        zapamietajPoczatki();
    }
    show();
    return true;
}

void OknoEdycji::zapamietajZrodlo() {
    zapamietajPoczatki();
    zrodlo.rekord = RecNo();
}

bool OknoEdycji::moznaZamknac() {
    return zapisuje || !saNiezapisaneDane() ||
           Pytanie("Dane w oknie \""_t + tytul + "\" nie zostały zapisane. Czy na pewno je porzucić?"_t);
}

void OknoEdycji::NieprawidlowePole(const Tekst& komunikat, int numerPola) {
    Niepowodzenie(komunikat);
    SetAppFocus(*Pole.at(static_cast<std::size_t>(numerPola - 1)));
}

void OknoEdycji::wybierzObszar() const {
    DbSelectArea(WorkSpace.value_or(0));
}

void OknoEdycji::dodajPrzyciski() {
    constexpr Wymiary size{110, 25};
    constexpr double gap = 10;
    const double middle = Rozmiar.szerokosc / 2;
    close = [this] {
        if (moznaZamknac())
            destroy();
    };

    auto& ok = drawingarea().New<PrzyciskZIkona>(Punkt{middle - gap / 2 - size.szerokosc, 8}, size, "OK"_t,
                                                 Ikona::Zatwierdz);
    ok.activate = [this] { zatwierdz(); };
    ok.skrotKlawiszowy(Klawisz::F2);
    auto& cancel =
        drawingarea().New<PrzyciskZIkona>(Punkt{middle + gap / 2, 8}, size, "Anuluj"_t, Ikona::Anuluj);
    cancel.activate = close;
    cancel.skrotKlawiszowy(Klawisz::F10);
}

void OknoEdycji::zapamietajPoczatki() {
    const desktop::WorkArea& filledFrom = desktop::tables().at(Select());
    wartosciPoczatkow.clear();
    zrodlo = {};
    for (WartoscPola& value : WartosciPol())
        if (filledFrom.isBeginning(value.kolumna)) {
            zrodlo.poczatki.emplace_back(value).wartosc = filledFrom.value(value.kolumna);
            wartosciPoczatkow.push_back(std::move(value));
        }
    // A beginning may be short, as when an account loses its blanks on the way in, and the field that holds
    // one could not tell it from a whole text by its length. Another field that holds the same text asks
    // too: a question too many rather than a text lost.
    for (PoleDanych* field : Pole) {
        const Wartosc held = field->stan();
        const auto holds = [&](const WartoscPola& asFilled) { return asFilled.wartosc == held; };
        if (!std::get<Tekst>(held).empty() && std::ranges::any_of(wartosciPoczatkow, holds))
            field->pokazujePoczatek();
    }
}

// Written back, such a text would lose all of it that was not read, and, after the question about a change
// made meanwhile, that change too.
void OknoEdycji::zapiszPola() {
    std::vector<WartoscPola> values = WartosciPol();
    TekstyZRekordu copied{zrodlo.rekord, {}};
    if (copied.rekord != 0)
        for (const WartoscPola& value : values)
            if (poczatekTekstu(value))
                copied.poczatki.push_back(
                    *std::ranges::find(zrodlo.poczatki, value.kolumna, &WartoscPola::kolumna));
    std::erase_if(values, [this](const WartoscPola& value) { return poczatekTekstu(value); });
    Zapisz(values, copied);
}

bool OknoEdycji::poczatekTekstu(const WartoscPola& wartosc) const {
    return std::ranges::any_of(wartosciPoczatkow, [&](const WartoscPola& asFilled) {
        return asFilled.kolumna == wartosc.kolumna && asFilled.wartosc == wartosc.wartosc;
    });
}

void OknoEdycji::wrocDoRekordu() const {
    wybierzObszar();
    if (Rekord != 0)
        DbGoto(Rekord);
}

std::vector<Tekst> OknoEdycji::stanPol() const {
    std::vector<Tekst> states;
    states.reserve(Pole.size());
    for (const PoleDanych* field : Pole)
        states.push_back(field->stan());
    return states;
}

bool OknoEdycji::saNiezapisaneDane() {
    const bool touched = stanPol() != stanPoczatkowy;
    if (!touched || Rekord == 0)
        return touched;
    try {
        wrocDoRekordu();
        return SaZmiany();
    } catch (const Blad&) {
        return true; // A table that cannot be read must not keep the window from closing.
    }
}

void OknoEdycji::zatwierdz() {
    if (zapisuje)
        return;
    if (!zatwierdzPola())
        return;
    try {
        wrocDoRekordu();
        if (!PolaWypelnione())
            return;
    } catch (const Blad& error) {
        notStored(error);
        return;
    }
    if (zapisz())
        destroy();
}

// The store writes every field, so it would silently undo what another window or program has changed
// since the record was loaded here: the user decides.
bool OknoEdycji::moznaZastapic() {
    wrocDoRekordu();
    if (Rekord == 0 || Eof() || currentValues(WorkSpace.value_or(0)) == wczytanyRekord)
        return true;
    const bool zastap = Pytanie("Ten rekord został w międzyczasie zmieniony w innym oknie lub przez innego "
                                "użytkownika. Czy zapisać w nim dane z tego okna?"_t);
    return zastap && istnieje();
}

bool OknoEdycji::zapisz() {
    const NumerObszaru area = WorkSpace.value_or(0);
    NumerRekordu formerRecord = 0;
    std::size_t formerStores = 0;
    try {
        if (!moznaZastapic())
            return false;
        wrocDoRekordu();
        formerRecord = RecNo();
        formerStores = desktop::tables().at(area).storeCount();
        if (Rekord == 0)
            desktop::tables().at(area).append();
    } catch (const Blad& error) {
        notStored(error);
        return false;
    }

    std::optional<Tekst> failure;
    zapisuje = true;
    try {
        ZapiszZmiany();
    } catch (const std::exception& error) {
        failure = OpisBledu(error);
    }
    zapisuje = false;
    if (!failure)
        return true;

    // What fails after the store must not leave the window open: a second "OK" would store a duplicate.
    desktop::WorkArea* edited = desktop::tables().find(area);
    const bool stored = !edited || edited->storeCount() != formerStores;
    if (!stored)
        try {
            edited->goTo(formerRecord);
        } catch (const Blad&) {
            // As when a failed rollback has left the journal hot: the next reading rolls it back, and the
            // notice tells what failed first.
        }
    Niepowodzenie((stored ? "Dane zostały zapisane, ale zaraz potem wystąpił błąd.\n"_t
                          : "Dane nie zostały zapisane.\n"_t) +
                  *failure);
    return stored;
}

} // namespace przelewy
