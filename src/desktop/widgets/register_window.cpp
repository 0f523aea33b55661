/*
 * Opens a window over a browsed table and runs actions on the records marked in it. Plan reads its
 * settings before showing and saves them when destroyed, under a key that Init makes, so Init
 * comes first. PlanZaznaczanie holds the marked record numbers, and RamkaPrzyciskow gathers
 * buttons, some acting on that set, then lays them out.
 */
#include "desktop/tables/tables.h"
#include "desktop/widgets/window.h"
#include "host/plan.h"

#include <QGridLayout>

namespace przelewy {

bool Plan::Init(Okno* rodzic, Wymiary rozmiar, const Tekst& tytul, int identyfikator) {
    if (rodzic && !rodzic->istnieje())
        return false;
    utworz(rozmiar, tytul, rodzic, Blokuje::Nic);
    kluczUstawien = "Plan"_t + StrTrim(identyfikator);
    return true;
}

void Plan::show() {
    if (Przegladarka) {
        UstawieniaOkna::odczytaj(*this, kluczUstawien, *Przegladarka);
        // Okno::destroy runs this before it hides the widget, so saving still finds the window as
        // the user left it.
        przyZniszczeniu = [this] { UstawieniaOkna::zapisz(*this, kluczUstawien, *Przegladarka); };
    }
    Okno::show();
}

void PlanZaznaczanie::Zaznacz() {
    const NumerRekordu record = desktop::tables().at(plan.WorkSpace).number();
    // A toggle: erase returns 0 when the record was not marked, and then it is inserted.
    if (record != 0 && zaznaczone.erase(record) == 0)
        zaznaczone.insert(record);
    plan.Przegladarka->zaznaczony = [this](NumerRekordu row) { return zaznaczone.contains(row); };
    plan.Przegladarka->odswiez();
}

void PlanZaznaczanie::dlaZaznaczonych(const Akcja& akcja) const {
    const PowrotDoObszaru selection;
    DbSelectArea(plan.WorkSpace);
    // The numbers are copied first, so akcja may change the marks during the visit.
    desktop::tables().at(plan.WorkSpace).visit(std::vector(zaznaczone.begin(), zaznaczone.end()), akcja);
}

RamkaPrzyciskow::RamkaPrzyciskow(Kontrolka& rodzic)
    : Kontrolka(desktop::embed(new QWidget, rodzic, {5, 10}, {})) {
    impl().rightMargin = DpiScale::Scale(5);
}

Przycisk& RamkaPrzyciskow::dodaj(const Tekst& napis, Ikona ikona, std::optional<int> pomoc, Akcja akcja) {
    Przycisk& button = New<PrzyciskZIkona>(Punkt{}, Wymiary{}, napis, ikona);
    button.activate = std::move(akcja);
    if (pomoc)
        button.helpLink(*pomoc);
    desktop::widgetOf(button).setFocusPolicy(Qt::TabFocus); // A click leaves the keyboard with the list.
    przyciski.push_back(&button);
    return button;
}

Przycisk& RamkaPrzyciskow::dodajDlaZaznaczonych(const Tekst& napis, Ikona ikona,
                                                const PlanZaznaczanie& zaznaczenia,
                                                AkcjeDlaZaznaczonych akcje) {
    // zaznaczenia is held by reference and has to outlive the button. poczatek and koniec run even
    // when nothing is marked.
    return dodaj(napis, ikona, {}, [&zaznaczenia, akcje = std::move(akcje)] {
        akcje.poczatek();
        zaznaczenia.dlaZaznaczonych(akcje.wiersz);
        akcje.koniec();
    });
}

void RamkaPrzyciskow::rozmiesc(std::optional<int> wRzedzie) {
    constexpr double rowHeight = 37;
    // Without wRzedzie all buttons share one row. With 3 in a row, the fifth button has index 4
    // and lands in row 1, column 1; two rows give a height of 74.
    const int columns = wRzedzie.value_or(static_cast<int>(przyciski.size()));
    auto* grid = new QGridLayout(&desktop::widgetOf(*this));
    grid->setContentsMargins({});
    int index = 0;
    for (Przycisk* button : przyciski) {
        button->impl().place.reset();
        desktop::widgetOf(*button).setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        grid->addWidget(&desktop::widgetOf(*button), index / columns, index % columns);
        ++index;
    }
    setSize({0, rowHeight * grid->rowCount()});
}

} // namespace przelewy
