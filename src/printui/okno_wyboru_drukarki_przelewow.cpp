/*
 * Runs the dialog in which the user picks a printer, a type of printout and its options, and turns
 * the choice into a layout ready to print. `zbuduj` secures an open printer, creates the fields
 * and fills them from the saved settings. The print, PDF and preview buttons all go through
 * `rozpocznijDrukowanie`, which checks the fields, saves the settings and has `przygotujWydruk`
 * make the layout. The results stay in `Anuluj` and `Wydruk` after the close event, while the
 * printer object is shared by all dialogs.
 */
#include "printui/okno_wyboru_drukarki_przelewow.h"

#include "host/blad.h"
#include "host/komunikaty.h"
#include "host/przyciski.h"
#include "host/wartosci.h"
#include "printui/drukarka_przelewow.h"

namespace przelewy {
namespace {

// Gives no value when the user cancels. The name leaves here in the OEM code page, and `otworzPDF`
// turns it back to ANSI.
std::optional<Tekst> zapytajOPlikPDF() {
    const XbpFileDialog okno{.title = "Zapis przelewu do dokumentu PDF"_t,
                             .defExtension = "pdf"_t,
                             .fileFilters = {{"Dokument PDF (*.pdf)"_t, "*.pdf"_t}}};
    const auto plik = okno.SaveAs("Przelew"_t);
    return plik ? std::optional(ConvToOemCP(*plik)) : std::nullopt;
}

std::shared_ptr<DrukarkaExt> otworzPDF(const Tekst& plik, Orientacja orientacja) {
    auto pdf = std::make_shared<DrukarkaExt>(DrukarkaPDFKorzystajZXBPPDF ? DrukarkaExt::Rodzaj::SystemowyPDF
                                                                         : DrukarkaExt::Rodzaj::PDF);
    // The orientation is set before `CreatePDF` starts the document.
    pdf->setOrientation(orientacja);
    pdf->CreatePDF(ConvToAnsiCP(plik));
    return pdf;
}

} // namespace

// Null until the first dialog is built; `PrzygotujDrukarke` then fills it, and in later dialogs
// keeps or replaces what it finds.
std::shared_ptr<UrzadzenieDrukujace> OknoWyboruDrukarkiPrzelewow::Drukarka;

// `dokument` is empty once moved from, so the types are looked up through `oPrzelew`. That works
// because `oPrzelew` is declared before `typyWydruku` and is therefore initialised first.
OknoWyboruDrukarkiPrzelewow::OknoWyboruDrukarkiPrzelewow(std::shared_ptr<const StrukturaPrzelewu> dokument)
    : oPrzelew(std::move(dokument)), typyWydruku(TypyWydruku::dla(*oPrzelew)) {}

bool OknoWyboruDrukarkiPrzelewow::zbuduj() {
    const std::vector<Tekst> drukarki = PrzygotujDrukarke(Drukarka, ZrodloDrukarek{});
    if (drukarki.empty())
        return false;

    create({450, 455}, "Wybór drukarki"_t);
    pokazWTytule(Drukarka->devName());
    dodajListeDrukarek(drukarki);
    dodajPola();

    // The fields' initial values serve as the defaults: whatever `wczytaj` does not change is
    // shown again as it was.
    UstawieniaWydruku ustawienia = wybraneUstawienia();
    ustawienia.wczytaj(typyWydruku);
    pokaz(ustawienia);
    dodajPrzyciski();
    // Comes after `pokaz`, because the calibration is looked up by the type that is now shown, and
    // `pokaz` itself leaves the two shift fields alone.
    wczytajKalibracje();
    show();
    return true;
}

void OknoWyboruDrukarkiPrzelewow::konfigurujDrukarke() {
    const Tekst urzadzenie = ListaDrukarek->getItem(ListaDrukarek->getData());
    // Marking the device already in use must not open it again.
    if (urzadzenie.empty() || urzadzenie == Drukarka->devName())
        return;
    OtworzDrukarke(*Drukarka, urzadzenie);
    pokazWTytule(urzadzenie);
}

bool OknoWyboruDrukarkiPrzelewow::ustawOrientacje(Orientacja orientacja) {
    try {
        Drukarka->setOrientation(orientacja);
        return true;
    } catch (const Blad& blad) {
        const Tekst jaka = orientacja == Orientacja::Pionowa ? "pionowej"_t : "poziomej"_t;
        Niepowodzenie("Przelew nie został wydrukowany: drukarka nie przyjęła orientacji "_t + jaka + ".\n"_t +
                      OpisBledu(blad));
        return false;
    }
}

void OknoWyboruDrukarkiPrzelewow::ustawieniaDrukarki() {
    try {
        Drukarka->SetupDialog();
    } catch (const Blad&) {
        // The printer keeps its settings, and a printout will tell what is wrong with it.
    }
}

void OknoWyboruDrukarkiPrzelewow::rozpocznijDrukowanie(Cel cel) {
    if (!zatwierdzPola())
        return;
    // Each attempt starts from portrait, also after an earlier one that turned the printer to
    // landscape. If the printer refuses, the settings are still saved and the dialog still closes,
    // but no layout is made and `Anuluj` is left as it was.
    const bool pionowo = ustawOrientacje();
    Anuluj = Anuluj && !pionowo;
    // Printing and preview get a name that is present but not used, so the return below happens
    // only when the file dialog is cancelled.
    const std::optional<Tekst> plik = cel == Cel::PDF ? zapytajOPlikPDF() : Tekst{};
    if (!plik)
        return;
    // Saved before the layout is made, so the choices are kept even if the output then fails.
    wybraneUstawienia().zapisz(typyWydruku);

    try {
        if (pionowo)
            przygotujWydruk(cel, *plik);
    } catch (const Blad& blad) {
        Niepowodzenie(OpisBledu(blad));
        return; // The dialog stays, for another file to be chosen.
    }
    PostAppEvent(Zdarzenie::Zamkniecie);
}

void OknoWyboruDrukarkiPrzelewow::wczytajKalibracje() {
    if (const auto kalibracja = UstawieniaWydruku::kalibracja(Pole.typ->pobierzZawartosc())) {
        // The cast drops the fraction towards zero: 2.7 is shown as 2, and -2.7 as -2.
        Pole.wPrawo->ustawCalkowita(static_cast<int>(kalibracja->wPrawo));
        Pole.wGore->ustawCalkowita(static_cast<int>(kalibracja->wGore));
    }
}

void OknoWyboruDrukarkiPrzelewow::pokazWTytule(const Tekst& urzadzenie) {
    setTitle("Wybór drukarki ["_t + urzadzenie + "]"_t);
}

void OknoWyboruDrukarkiPrzelewow::dodajListeDrukarek(const std::vector<Tekst>& drukarki) {
    ListaDrukarek = &drawingarea().New<XbpListBoxScalable>(Punkt{10, 260}, Wymiary{430, 190});
    ListaDrukarek->itemMarked = [this] { konfigurujDrukarke(); };
    ListaDrukarek->itemSelected = [this] {
        // The printer is moved to the chosen device first, so that the setup dialog opens for that
        // one.
        konfigurujDrukarke();
        ustawieniaDrukarki();
    };
    ListaDrukarek->helpLink(
        "Lista dostępnych drukarek w systemie. Wybierz drukarkę, na której chcesz wydrukować dokument."_t);

    int pozycja = 0;
    for (const Tekst& nazwa : drukarki) {
        ListaDrukarek->addItem(nazwa);
        // List positions count from 1, so the counter goes up before it is used to mark the
        // current printer.
        ++pozycja;
        if (nazwa == Drukarka->devName())
            ListaDrukarek->setData(pozycja);
    }
}

void OknoWyboruDrukarkiPrzelewow::dodajPola() {
    Kontrolka& okno = drawingarea();
    const auto lista = [&](double y, const Tekst& opis, int pomoc) {
        okno.New<Napis>(Punkt{10, y}, opis);
        // The height of 200 takes in the unrolled list. For y = 230 the control spans 50 to 250,
        // and the closed field is at its top, beside the label.
        auto& pole = okno.New<PoleZwijane>(Punkt{100, y - 180}, Wymiary{340, 200});
        pole.helpLink(pomoc);
        return &pole;
    };
    const auto opcja = [&](double y, const Tekst& opis, int pomoc) {
        auto& pole = okno.New<PoleZaznaczenia>(Punkt{10, y}, opis);
        pole.helpLink(pomoc);
        // Options start switched on, which holds unless the saved settings say otherwise.
        pole.ustawDana(true);
        return &pole;
    };
    const auto przesuniecie = [&](double x, const Tekst& opis, int pomoc) {
        auto& napis = okno.New<Napis>(Punkt{x, 50}, opis);
        auto& pole = okno.New<PoleZlotowki>(Punkt{x + 110, 50}, Wymiary{80, 20}, "mm"_t);
        napis.opisuje(pole);
        pole.ustaw(4, 0, true);
        pole.helpLink(pomoc);
        return &pole;
    };

    Pole.typ = lista(230, "Typ wydruku"_t, 613);
    Pole.kratki = opcja(200, "Każdą literę wpisuj w oddzielną kratkę"_t, 488);
    Pole.data = opcja(170, "Drukuj datę wystawienia przelewu"_t, 489);
    Pole.szczegoly = opcja(140, "Drukuj dodatkowe szczegóły"_t, 398);
    Pole.czcionka = lista(110, "Czcionka"_t, 1187);
    Pole.wytluszczenie = opcja(80, "Wytłuść czcionkę"_t, 305);
    Pole.wPrawo = przesuniecie(10, "Przesunięcie w prawo"_t, 614);
    Pole.wGore = przesuniecie(230, "Przesunięcie w górę"_t, 615);

    // Added in the order of `typy`, because `przygotujWydruk` uses the position in this list as an
    // index into it.
    for (const TypWydruku& typ : typyWydruku.typy)
        Pole.typ->addItem(typ.opis);
    Pole.typ->ustawDana(1);
    // Each type can have its own shift, so a change of type reloads the two shift fields.
    Pole.typ->itemSelected = [this] { wczytajKalibracje(); };
    for (const Tekst& rodzina :
         {"Arial"_t, "Arial Narrow"_t, "Courier New"_t, "Verdana"_t, "Times New Roman"_t})
        Pole.czcionka->addItem(rodzina);
    Pole.czcionka->ustawZawartosc("Courier New"_t);
}

void OknoWyboruDrukarkiPrzelewow::dodajPrzyciski() {
    const auto przycisk = [this](double x, const Tekst& napis, Ikona ikona, const Tekst& podpowiedz,
                                 Akcja akcja) -> Przycisk& {
        auto& nowy = drawingarea().New<PrzyciskZIkona>(Punkt{x, 10}, Wymiary{80, 25}, napis, ikona);
        nowy.helpLink(podpowiedz);
        nowy.activate = std::move(akcja);
        return nowy;
    };

    przycisk(5, "  Właściwości"_t, Ikona::Wlasciwosci,
             "Naciśnij, jeśli chcesz skonfigurować ustawienia drukarki."_t, [this] { ustawieniaDrukarki(); });
    Przycisk& drukuj = przycisk(95, "Drukuj"_t, Ikona::Drukuj,
                                "Naciśnij, jeśli chcesz rozpocząć drukowanie na wybranej drukarce."_t,
                                [this] { rozpocznijDrukowanie(Cel::Drukarka); });
    drukuj.przystanekEntera(); // Enter from the last field prints, rather than open the printer's setup.
    SetAppFocus(drukuj);
    przycisk(185, "PDF"_t, Ikona::PDF, "Naciśnij, jeśli chcesz rozpocząć drukowanie do PDF."_t,
             [this] { rozpocznijDrukowanie(Cel::PDF); });
    przycisk(275, "Podgląd"_t, Ikona::Podglad, "Naciśnij, jeśli chcesz zobaczyć pogląd wydruku."_t,
             [this] { rozpocznijDrukowanie(Cel::Podglad); });
    // Touches neither `Anuluj` nor `Wydruk`: with no earlier attempt `Anuluj` is still true, and
    // the waiting code gets no layout.
    przycisk(365, "Anuluj"_t, Ikona::Anuluj, "Naciśnij, jeśli chcesz anulować drukowanie."_t,
             [] { PostAppEvent(Zdarzenie::Zamkniecie); });
}

void OknoWyboruDrukarkiPrzelewow::pokaz(const UstawieniaWydruku& ustawienia) {
    Pole.typ->ustawZawartosc(ustawienia.typ);
    Pole.kratki->ustawDana(ustawienia.opcje.lFitToFrames);
    Pole.data->ustawDana(ustawienia.opcje.lDrukujDate);
    Pole.szczegoly->ustawDana(ustawienia.opcje.lDrukujDodatki);
    Pole.czcionka->ustawZawartosc(ustawienia.opcje.cFont);
    Pole.wytluszczenie->ustawDana(ustawienia.opcje.lBold);
}

// A snapshot of the fields as they are now. It supplies the defaults in `zbuduj`, the settings to
// save, and the options handed to the layout.
UstawieniaWydruku OknoWyboruDrukarkiPrzelewow::wybraneUstawienia() const {
    return {Pole.typ->pobierzZawartosc(),
            {.lFitToFrames = Pole.kratki->pobierzDana(),
             .lDrukujDate = Pole.data->pobierzDana(),
             .lDrukujDodatki = Pole.szczegoly->pobierzDana(),
             .cFont = Pole.czcionka->pobierzZawartosc(),
             .lBold = Pole.wytluszczenie->pobierzDana(),
             .aKalibracja = {static_cast<double>(Pole.wPrawo->pobierzCalkowita()),
                             static_cast<double>(Pole.wGore->pobierzCalkowita())}}};
}

void OknoWyboruDrukarkiPrzelewow::przygotujWydruk(Cel cel, const Tekst& plik) {
    // Cleared first, so that an early return or an exception leaves nothing to print.
    Wydruk = nullptr;
    if (Pole.typ->brakWartosci()) {
        Niepowodzenie("Dla tego przelewu nie ma żadnego typu wydruku."_t);
        return;
    }
    // The field counts from 1 and the vector from 0: choice 1 is `typy[0]`. The check above has
    // already ruled out a field without a value.
    const TypWydruku& typ = typyWydruku.typy.at(static_cast<std::size_t>(Pole.typ->pobierzDana() - 1));
    // Four forms across a portrait sheet would spoil the pre-printed stock.
    if (typ.orientacja == Orientacja::Pozioma && !ustawOrientacje(Orientacja::Pozioma))
        return;

    auto uklad = typ.New(oPrzelew, wybraneUstawienia().opcje);
    // The PDF copies the printer's orientation, so this has to follow the switch to landscape
    // above. Otherwise a landscape type would get a portrait document.
    uklad->Drukarka = cel == Cel::PDF ? otworzPDF(plik, Drukarka->orientation()) : Drukarka;
    uklad->lPodglad = cel == Cel::Podglad;
    // Handed over last, once printer and preview flag are set; if opening the PDF throws, `Wydruk`
    // stays null and the dialog stays open.
    Wydruk = std::move(uklad);
}

} // namespace przelewy
