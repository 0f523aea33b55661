/*
 * Runs a register window from the description that a derived class returns. Building it stores
 * that description, a default filter state and the number of the table's work area, and the
 * actions depend on all three. Each action selects the work area before it touches a record, since
 * other windows may have selected theirs in the meantime. Actions on an existing transfer go
 * through wybierzBiezacy(), which reads the record again and refuses when there is none.
 */
#include "registers/rejestr.h"

#include "host/blad.h"
#include "host/komunikaty.h"
#include "printui/okno_drukowania_przelewow.h"
#include "registers/okno_filtra.h"

namespace przelewy {

using namespace kolumna;

bool Rejestr::zbuduj() {
    // A virtual call, which could not reach the derived class from the constructor. Everything
    // below uses its result.
    opis = opisz();
    // Replaces only the filter part of this object, and gives it the entries that the filter rows
    // of this register need.
    static_cast<StanFiltra&>(*this) = StanFiltra::domyslny(opis.wierszeFiltra);
    if (!Init(rodzic, {795, 500}, opis.tytul, opis.identyfikator))
        return false;

    Przegladarka = &drawingarea().New<ProstaPrzegladarka>(Punkt{5, opis.dolListy}, std::nullopt, opis.tabela);
    Przegladarka->Wiersze = 2;
    // Takes the area that the browser has just opened for the table, so it must run before
    // anything selects another one.
    WorkSpace = Select();
    for (const KolumnaPrzegladarki& kolumna : opis.kolumny)
        Przegladarka->addColumn(kolumna);
    dodajPrzyciski();
    show();
    Przegladarka->skoczNaKoniec();
    return true;
}

// Needs no current transfer, so it works in an empty register too. The area must still be
// selected, because edytor() hands Select() on to the window. Record number 0 stands for a
// transfer not stored yet.
void Rejestr::nowy() {
    DbSelectArea(WorkSpace);
    opis.edytor(opis.tytulNowego, 0, *Przegladarka);
}

void Rejestr::edycja() {
    if (wybierzBiezacy())
        opis.edytor(opis.tytulEdycji, RecNo(), *Przegladarka);
}

// Opens the editor as for a new transfer, with number 0, and then fills it from the current
// record, so saving does not touch the original.
void Rejestr::klonuj() {
    if (!wybierzBiezacy())
        return;
    const auto klon = opis.edytor(opis.tytulKlonowania, 0, *Przegladarka);
    if (!klon)
        return;
    // Opening the editor may have changed the selected area, and wstawDane() has to read from this
    // register's record.
    const PowrotDoObszaru powrot;
    DbSelectArea(WorkSpace);
    klon->wstawDane();
    klon->dopasujPola();
    klon->zapamietajZrodlo();
}

void Rejestr::drukuj() {
    if (wybierzBiezacy())
        New<OknoDrukowaniaPrzelewow>(opis.dokument());
}

void Rejestr::usun() {
    if (!wybierzBiezacy() || Bof())
        return;
    // Remembered because the selection can move while the question is open.
    const NumerRekordu wybrany = RecNo();
    // What the user agrees to delete is the record as it is now.
    const std::uint64_t jakPokazany = SkrotRekordu();
    if (!Pytanie("Czy na pewno chcesz usunąć wybrany przelew?"_t))
        return;
    // Other windows ran under the question, and may have moved the selection.
    DbSelectArea(WorkSpace);
    try {
        DbGoto(wybrany);
    } catch (const Blad& blad) {
        Niepowodzenie("Nie można usunąć rekordu.\n"_t + OpisBledu(blad));
        return;
    }
    // The digest taken before the question goes along, so that a record changed since then can be
    // told from the one the user agreed to delete.
    UsunRekord(jakPokazany);
}

void Rejestr::filtruj() {
    // The dialog works on its own copy of the state, so the register's filter stays as it was
    // unless "OK" calls the function below.
    New<OknoFiltra>(*this, opis.wierszeFiltra, static_cast<StanFiltra>(*this),
                    [this](const StanFiltra& stan) {
                        aktualizujFiltr(stan);
                        SetAppFocus(*Przegladarka);
                    });
}

// The conditions are built before anything is changed, so if that throws, the old state and filter
// remain. When no transfer passes, DbGoTop() ends with RecNo() at 0.
void Rejestr::aktualizujFiltr(const StanFiltra& stan) {
    auto [warunki, tekst] = ZbudujFiltr(opis.wierszeFiltra, stan);
    static_cast<StanFiltra&>(*this) = stan;
    DbSelectArea(WorkSpace);
    DbSetFilter(std::move(warunki), std::move(tekst));
    DbGoTop();
}

KolumnaPrzegladarki Rejestr::kolumnaDaty() {
    return {BlokPola(DATA), 10, "Data"_t, 1};
}

KolumnaPrzegladarki Rejestr::kolumnaKwoty() {
    return {BlokPola(KWOTA), 13, "Kwota"_t};
}

KolumnaPrzegladarki Rejestr::kolumnaRodzaju() {
    // Any stored value other than "P" is shown as "Wpłata".
    return {[] { return Odczytaj(RODZAJ) == "P"_t ? "Przelew"_t : "Wpłata"_t; }, 7, "Rodzaj"_t};
}

KolumnaPrzegladarki Rejestr::kolumnaRachunkuZleceniodawcy() {
    return {BlokPola(NRRACH), 28, "Numer rachunku\rzleceniodawcy"_t};
}

KolumnaPrzegladarki Rejestr::kolumnaNazwyZleceniodawcy() {
    return {BlokPola(NAZWAZL), 30, "Nazwa\rzleceniodawcy"_t};
}

std::vector<WierszFiltra> Rejestr::wierszeFiltra(std::vector<WierszFiltra> przed,
                                                 const std::vector<WierszFiltra>& po) {
    przed.insert(przed.end(), {{"Rodzaj"_t, 463, WierszFiltra::Rodzaj{}},
                               {"Kwota"_t, 465, WierszFiltra::Kwota{}},
                               {"Nr rachunku zleceniodawcy"_t, 468, WierszFiltra::Zawartosc{NRRACH, 52}}});
    przed.insert(przed.end(), po.begin(), po.end());
    return przed;
}

// One given row makes seven in all: two for the recipient, three shared, the orderer's name and
// the given one.
std::vector<WierszFiltra> Rejestr::wierszeFiltraZOdbiorca(std::vector<WierszFiltra> po) {
    po.insert(po.begin(), {"Nazwa zleceniodawcy"_t, 470, WierszFiltra::Zawartosc{NAZWAZL, 100}});
    return wierszeFiltra({{"Nazwa odbiorcy"_t, 459, WierszFiltra::Zawartosc{NAZWA, 100}},
                          {"Nr rachunku odbiorcy"_t, 461, WierszFiltra::Zawartosc{KONTO, 52}}},
                         po);
}

void Rejestr::dodajPrzyciski() {
    // The inner function copies the member pointer, because it outlives this call. The shared
    // buttons leave F6 free.
    const auto dodaj = [this](const Tekst& napis, Ikona ikona, int pomoc, Klawisz klawisz,
                              void (Rejestr::*akcja)()) {
        Ramka->dodaj(napis, ikona, pomoc, [this, akcja] { (this->*akcja)(); }).skrotKlawiszowy(klawisz);
    };
    Ramka = &drawingarea().New<RamkaPrzyciskow>();
    dodaj("Nowy"_t, Ikona::Nowy, opis.pomoc.nowy, Klawisz::F2, &Rejestr::nowy);
    dodaj("Klonuj"_t, Ikona::Klonuj, 1399, Klawisz::F3, &Rejestr::klonuj);
    dodaj("Edytuj"_t, Ikona::Edytuj, opis.pomoc.edytuj, Klawisz::F4, &Rejestr::edycja);
    dodaj("Drukuj"_t, Ikona::Drukuj, opis.pomoc.drukuj, Klawisz::F5, &Rejestr::drukuj);
    dodajWlasnePrzyciski();
    dodaj("Filtruj"_t, Ikona::Filtr, opis.pomoc.filtruj, Klawisz::F7, &Rejestr::filtruj);
    dodaj("Usuń"_t, Ikona::Usun, opis.pomoc.usun, Klawisz::F8, &Rejestr::usun);
    // Comes last, when the derived class has added its buttons too.
    Ramka->rozmiesc(opis.przyciskowWRzedzie);
}

// Reads the record again: another process may have changed or deleted it since it was listed.
bool Rejestr::wybierzBiezacy() const {
    // The area stays selected on return, and callers count on that when they use RecNo() or open
    // an editor next.
    DbSelectArea(WorkSpace);
    if (!Eof())
        DbGoto(RecNo());
    // Asked again after the jump, since the record may have gone since it was listed.
    return !Eof();
}

} // namespace przelewy
