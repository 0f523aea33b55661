/*
 * Hands out numbers for work areas on one data file, finds them again by number, and passes a
 * write in one area on to the open areas of the same table.
 */
#include "desktop/tables/tables.h"

#include "desktop/host.h"
#include "host/blad.h"

namespace przelewy::desktop {

Tables::Tables(const std::filesystem::path& file) : database_(file) {
    prepareSchema(database_);
}

NumerObszaru Tables::open(std::string_view table) {
    const Table& opened = tableNamed(table);
    // Kept beyond this call: `opened` refers to an element of the static table list, so it stays
    // valid and its address identifies the table.
    const auto tellAreasOfTable = [this, &opened] {
        for (const auto& [number, area] : areas_)
            if (&area.table() == &opened && area.onChanged)
                area.onChanged();
    };
    // Numbers start at 1, leaving 0 for no area; if the constructor throws, `selected` keeps its
    // old value.
    areas_.try_emplace(++lastOpened_, database_, opened, tellAreasOfTable);
    return selected = lastOpened_;
}

void Tables::close(NumerObszaru area) noexcept {
    areas_.erase(area);
    // Closing another area leaves the selection alone.
    if (selected == area)
        selected = 0;
}

WorkArea* Tables::find(NumerObszaru area) noexcept {
    const auto found = areas_.find(area);
    return found == areas_.end() ? nullptr : &found->second;
}

WorkArea& Tables::at(NumerObszaru area) {
    WorkArea* found = find(area);
    if (!found)
        throw Blad("Tabela, której dotyczy ta czynność, nie jest otwarta.");
    return *found;
}

Tables& tables() {
    return Host::current().tables();
}

void closeArea(NumerObszaru area) noexcept {
    if (const Host* host = Host::currentOrNull())
        host->tables().close(area);
}

std::string changeThenComplaint(const std::string& change, const std::string& complaint) {
    return change + ", ale zaraz potem dysk zgłosił błąd.\n" + complaint;
}

} // namespace przelewy::desktop
