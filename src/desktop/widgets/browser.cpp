#include "desktop/tables/tables.h"
#include "desktop/widgets/record_list.h"
#include "desktop/widgets/window.h"

#include <QHeaderView>

namespace przelewy {
namespace {

desktop::RecordList& listOf(const ProstaPrzegladarka& browser) {
    return desktop::widgetOf<desktop::RecordList>(browser);
}

} // namespace

ProstaPrzegladarka::ProstaPrzegladarka(Kontrolka& rodzic, Punkt pozycja, std::optional<Wymiary> rozmiar,
                                       std::string_view tabela)
    : Kontrolka(desktop::embed(new desktop::RecordList, rodzic, pozycja, rozmiar.value_or(Wymiary{}))),
      WorkSpace(OtworzZbior(tabela)) {
    constexpr double margin = 5;
    const Wymiary room = rodzic.currentSize();
    impl().rightMargin = DpiScale::Scale(rozmiar ? room.szerokosc - pozycja.x - rozmiar->szerokosc : margin);
    impl().topMargin = DpiScale::Scale(rozmiar ? room.wysokosc - pozycja.y - rozmiar->wysokosc : margin);
    impl().arrange();
    desktop::windowWidgetOf(*this).makeResizable();

    indeksuj(1);
    DbGoTop();
    listOf(*this).attach(*this);
}

ProstaPrzegladarka::~ProstaPrzegladarka() {
    desktop::closeArea(WorkSpace);
}

void ProstaPrzegladarka::addColumn(KolumnaPrzegladarki kolumna) {
    listOf(*this).addColumn(std::move(kolumna));
}

void ProstaPrzegladarka::indeksuj(int porzadek) {
    desktop::tables().at(WorkSpace).setOrder(porzadek);
}

void ProstaPrzegladarka::skoczNaKoniec() {
    listOf(*this).goToEnd(desktop::Direction::Forward);
    odswiez();
}

void ProstaPrzegladarka::odswiez() {
    listOf(*this).reload();
}

void ProstaPrzegladarka::przeskalujProporcjonalnie() {
    listOf(*this).header().setStretchLastSection(true);
}

} // namespace przelewy
