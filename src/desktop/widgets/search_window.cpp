/*
 * Builds and shows a small dialog that searches the browsed table for a text in one chosen field.
 * OK closes it when the search succeeds; otherwise a message names the field and the dialog stays
 * open for another try.
 */
#include "desktop/tables/tables.h"
#include "desktop/widgets/control.h"
#include "host/komunikaty.h"
#include "host/kontrolki.h"
#include "host/pola.h"
#include "host/przegladarka.h"
#include "host/przyciski.h"

namespace przelewy {

bool OknoSzukania::zbuduj() {
    create({340, 110}, "Wyszukiwanie"_t, &przegladarka.impl().window);
    Kontrolka& area = drawingarea();

    area.New<Napis>(Punkt{10, 80}, "Szukany tekst"_t);
    auto& text = area.New<PoleTekstowe>(Punkt{110, 80}, Wymiary{220, 20}, 100);
    area.New<Napis>(Punkt{10, 50}, "Szukaj w polu"_t);
    auto& field = area.New<PoleZwijane>(Punkt{110, 50}, Wymiary{220, 20});
    for (const Kryterium& criterion : kryteria)
        field.addItem(criterion.opis);

    auto& ok = area.New<PrzyciskZIkona>(Punkt{65, 10}, Wymiary{100, 25}, "OK"_t, Ikona::Szukaj);
    ok.activate = [&] {
        // The drop-down counts from 1 and kryteria from 0, so choice 1 is kryteria[0]. Both keep
        // the same order. A choice of 0 would wrap to a huge index, at which at() throws.
        const Kryterium& criterion = kryteria.at(static_cast<std::size_t>(field.pobierzDana() - 1));
        if (desktop::tables()
                .at(przegladarka.WorkSpace)
                .search(criterion.pole, text.pobierzDana().przyciety()))
            destroy();
        else
            Niepowodzenie("Nie znaleziono takiego tekstu w polu "_t + criterion.opis + "."_t);
    };
    ok.skrotKlawiszowy(Klawisz::F2);
    auto& cancel = area.New<PrzyciskZIkona>(Punkt{175, 10}, Wymiary{100, 25}, "Anuluj"_t, Ikona::Anuluj);
    cancel.activate = [this] { destroy(); };
    cancel.skrotKlawiszowy(Klawisz::F10);
    show();
    return true;
}

} // namespace przelewy
