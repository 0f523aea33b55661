// Contractors, partners and the firm's own data: one editor, and a table of fields for each.

#include "desktop/services/card_files.h"

#include "host/klasa.h"
#include "host/kontrolki.h"
#include "host/uslugi.h"

namespace przelewy {

using namespace kolumna;

namespace {

using Fields = std::vector<EdycjaKartoteki::Rubryka>;

// The order of the result is the order on the form, so the address stands between the two lists.
Fields withAddress(Fields before, const Fields& after) {
    const Fields address{
        {ULICA, "Ulica"_t, 60},      {NRDOMU, "Numer domu"_t, 10},      {NRLOKALU, "Numer lokalu"_t, 10},
        {KOD, "Kod pocztowy"_t, 10}, {MIEJSCOWOS, "Miejscowość"_t, 60}, {POCZTA, "Poczta"_t, 60},
        {NIP, "NIP"_t, 20}};
    before.insert(before.end(), address.begin(), address.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

Fields contractorFields() {
    return {{NAZWA_SKR, "Nazwa skrócona"_t, 40, true},
            {NAZWA_PEL, "Nazwa pełna"_t, 100, true},
            {ADRES, "Adres"_t, 60},
            {KOD, "Kod pocztowy"_t, 10},
            {MIASTO, "Miejscowość"_t, 60},
            {NIP, "NIP"_t, 20},
            {BANK, "Bank"_t, 60},
            {KONTO, "Numer rachunku"_t, 52}};
}

Fields partnerFields() {
    return withAddress({{NAZWISKO, "Nazwisko"_t, 60, true}, {IMIE, "Imię"_t, 40}},
                       {{PESEL, "PESEL"_t, 11}, {BANK, "Bank"_t, 60}, {KONTO, "Numer rachunku"_t, 52}});
}

// Passes no work area to the base class and names the table in `WewnetrznyZbior` instead.
class OwnFirmEditor : public EdycjaKartoteki {
public:
    explicit OwnFirmEditor(NumerRekordu record)
        : EdycjaKartoteki("Dane firmy"_t, {}, record,
                          withAddress({{NAZWAPELNA, "Nazwa pełna"_t, 100, true}},
                                      {{REGON, "REGON"_t, 14}, {KONTO, "Numer rachunku"_t, 52}})) {
        WewnetrznyZbior = "FIRMA";
    }
};

} // namespace

EdycjaKartoteki::EdycjaKartoteki(Tekst tytul, std::optional<NumerObszaru> obszar, NumerRekordu rekord,
                                 std::vector<Rubryka> rubryki)
    : OknoEdycji(std::move(tytul), obszar, rekord), rubryki(std::move(rubryki)) {}

// Fills `Pole` in the order of `rubryki`, and the other methods rely on both having the same
// indexes.
void EdycjaKartoteki::TworzPola() {
    constexpr double rowPitch = 30;
    // Positions are measured from the bottom, so the first field gets the highest y. Eight fields
    // start at 15 + 8 * 30 = 255 and end at 45, in a window 315 high, which leaves room below the
    // last field.
    double y = 15 + rowPitch * static_cast<double>(rubryki.size());
    Rozmiar = {460, y + 2 * rowPitch};
    for (const Rubryka& entry : rubryki) {
        auto& caption = drawingarea().New<Napis>(Punkt{10, y}, entry.opis);
        Pole.push_back(&drawingarea().New<PoleTekstowe>(Punkt{120, y}, Wymiary{330, 20}, entry.dlugosc));
        caption.opisuje(*Pole.back());
        if (entry.wymagana)
            Pole.back()->wymagane();
        y -= rowPitch;
    }
}

void EdycjaKartoteki::WypelnijPola() {
    // Record 0 stands for a new entry, whose fields stay as they were created.
    for (std::size_t i = 0; Rekord != 0 && i < rubryki.size(); ++i)
        pole(i).ustawDana(Odczytaj(rubryki[i].kolumna));
}

// Compares the form with what the record holds now, not with values remembered when the window was
// filled. The first difference settles it.
bool EdycjaKartoteki::SaZmiany() {
    for (std::size_t i = 0; i < rubryki.size(); ++i)
        if (pole(i).pobierzDana() != Odczytaj(rubryki[i].kolumna))
            return true;
    return false;
}

bool EdycjaKartoteki::PolaWypelnione() {
    // Stops at the first required field without a value, so the user is told of one at a time.
    for (std::size_t i = 0; i < rubryki.size(); ++i)
        if (rubryki[i].wymagana && pole(i).brakWartosci()) {
            // The field number passed on counts from 1, unlike the index.
            NieprawidlowePole("Pole \""_t + rubryki[i].opis + "\" nie zostało wypełnione."_t,
                              static_cast<int>(i + 1));
            return false;
        }
    return true;
}

void EdycjaKartoteki::ZapiszZmiany() {
    // Needs a name: an unnamed temporary would be destroyed at the end of its own line, before the
    // fields are written.
    const BlokadaRekordu lock;
    zapiszPola();
}

// Gives each column with its value, changed or not, in the order of the form.
std::vector<WartoscPola> EdycjaKartoteki::WartosciPol() const {
    std::vector<WartoscPola> values;
    for (std::size_t i = 0; i < rubryki.size(); ++i)
        values.emplace_back(rubryki[i].kolumna, pole(i).pobierzDana());
    return values;
}

PoleTekstowe& EdycjaKartoteki::pole(std::size_t indeks) const {
    // The cast is unchecked. It holds because `TworzPola` puts a `PoleTekstowe` at each of these
    // indexes, so it has to run before this is called.
    return static_cast<PoleTekstowe&>(*Pole[indeks]);
}

EdycjaWspolnikow::EdycjaWspolnikow(Tekst tytul, NumerObszaru obszar, NumerRekordu rekord)
    : EdycjaKartoteki(std::move(tytul), obszar, rekord, partnerFields()) {}

PrzegladarkaWyboruKontrahenta::PrzegladarkaWyboruKontrahenta(Kontrolka& rodzic, Punkt pozycja,
                                                             Wymiary rozmiar)
    : ProstaPrzegladarka(rodzic, pozycja, rozmiar, "KLIENT") {}

void PrzegladarkaWyboruKontrahenta::nowy() {
    // Record 0 makes the editor open with empty fields.
    przelewy::New<EdycjaKartoteki>("Nowy kontrahent"_t, WorkSpace, 0, contractorFields());
}

void PrzegladarkaWyboruKontrahenta::edytuj() {
    // `Eof` and `RecNo` answer for the selected work area, so this browser's own has to be
    // selected first. Past the last record there is nothing to edit, and no window opens.
    DbSelectArea(WorkSpace);
    if (!Eof())
        przelewy::New<EdycjaKartoteki>("Edycja kontrahenta"_t, WorkSpace, RecNo(), contractorFields());
}

void PrzegladarkaWyboruKontrahenta::wyszukaj() {
    const std::vector<OknoSzukania::Kryterium> criteria{{NAZWA_SKR, "Nazwa skrócona"_t},
                                                        {NAZWA_PEL, "Nazwa pełna"_t},
                                                        {MIASTO, "Miejscowość"_t},
                                                        {NIP, "NIP"_t}};
    przelewy::New<OknoSzukania>(criteria, *this);
}

std::shared_ptr<Okno> desktop::editOwnFirm() {
    const OtwartyZbior firm("FIRMA");
    // The record number is read while `firm` is in scope, and the editor gets just the number. It
    // does not use this object, which is gone when the function returns.
    return New<OwnFirmEditor>(RecNo());
}

} // namespace przelewy
