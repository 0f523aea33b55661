// The functions through which the module reaches the selected work area.

#include "desktop/tables/tables.h"
#include "host/blad.h"
#include "host/komunikaty.h"

#include <sstream>

namespace przelewy {

using desktop::tables;

namespace {

desktop::WorkArea& area() {
    return tables().at(Select());
}

} // namespace

NumerObszaru OtworzZbior(std::string_view nazwa) {
    return tables().open(nazwa);
}

void ZamknijZbior() {
    tables().close(Select());
}

NumerObszaru Select() {
    return tables().selected;
}

void DbSelectArea(NumerObszaru obszar) noexcept {
    tables().selected = obszar;
}

NumerRekordu RecNo() {
    return area().number();
}

bool Eof() {
    return area().eof();
}

bool Bof() {
    return area().bof();
}

void DbGoto(NumerRekordu rekord) {
    area().goTo(rekord);
}

void DbGoTop() {
    area().goTop();
}

void DbGoBottom() {
    area().goBottom();
}

bool DbLocate(const WartoscPola& szukana) {
    return area().locate(szukana);
}

Wartosc OdczytajPole(std::string_view kolumna) {
    return area().value(kolumna);
}

bool RecLock() {
    return area().lock();
}

void RecUnlock() {
    if (desktop::WorkArea* selected = tables().find(Select()))
        selected->unlock();
}

void Zapisz(const std::vector<WartoscPola>& pola, const TekstyZRekordu& kopie) {
    const NumerObszaru obszar = Select();
    tables().unseenChange.reset();
    const std::optional<std::string> skarga = area().store(pola, kopie);
    const std::string zapisane = "Dane zostały zapisane";
    tables().unseenChange = {zapisane, area().writtenAt()};
    if (!skarga)
        return;
    const NumerRekordu zapisany = RecNo();
    Niepowodzenie(Tekst::zUtf8Zastepczo(desktop::changeThenComplaint(zapisane, *skarga)));
    // Other windows run under the notice, and the caller goes on with the record that it stored. If it
    // cannot be read now, the area still holds it as stored, and the user has heard of the disk.
    DbSelectArea(obszar);
    try {
        DbGoto(zapisany);
    } catch (const Blad&) {
        // Told already.
    }
}

std::uint64_t SkrotRekordu() {
    const std::optional<std::uint64_t> skrot = area().digest(RecNo());
    if (!skrot)
        throw Blad("Ten rekord został w międzyczasie usunięty.");
    return *skrot;
}

void UsunRekord(std::optional<std::uint64_t> skrot) {
    const std::string usuniety = "Rekord został usunięty";
    tables().unseenChange.reset();
    std::optional<std::string> skarga;
    try {
        const BlokadaRekordu lock;
        skarga = area().remove(skrot);
    } catch (const desktop::ChangedMeanwhile& refusal) {
        Niepowodzenie(OpisBledu(refusal));
        return;
    } catch (const Blad& error) {
        Niepowodzenie("Nie można usunąć rekordu.\n"_t + OpisBledu(error));
        return;
    }
    tables().unseenChange = {usuniety, area().writtenAt()};
    if (skarga)
        Niepowodzenie(Tekst::zUtf8Zastepczo(desktop::changeThenComplaint(usuniety, *skarga)));
}

void DbSetFilter(std::vector<Warunek> warunki, Tekst wyrazenie) {
    area().setFilter(std::move(warunki), std::move(wyrazenie));
}

bool Xql(std::string_view zapytanie, const Tekst& parametr) {
    constexpr std::string_view equalsParameter = "={1}";
    std::istringstream words{std::string(zapytanie)};
    std::string from, table, where, column;
    words >> from >> table >> where >> column;
    if (from != "FROM" || where != "WHERE" || !column.ends_with(equalsParameter) || !words.eof())
        throw Blad("Nieobsługiwane zapytanie: " + std::string(zapytanie));
    column.resize(column.size() - equalsParameter.size());

    XqlClose();
    const NumerObszaru before = Select();
    tables().queryResult = OtworzZbior(table);
    if (DbLocate({Kolumna<Tekst>{column}, parametr}))
        return true;
    XqlClose();
    DbSelectArea(before);
    return false;
}

void XqlClose() {
    tables().close(std::exchange(tables().queryResult, 0));
}

} // namespace przelewy
