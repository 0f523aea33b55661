#pragma once

#include "desktop/tables/work_area.h"

#include <map>

namespace przelewy::desktop {

/// The data file and the work areas that are open on it.
class Tables {
public:
    explicit Tables(const std::filesystem::path& file);

    Database& database() { return database_; }

    /// Selects the new area too.
    NumerObszaru open(std::string_view table);
    /// Does nothing for an area that is not open.
    void close(NumerObszaru area) noexcept;

    /// Null for an area that is not open.
    WorkArea* find(NumerObszaru area) noexcept;
    /// Throws `Blad` for an area that is not open.
    WorkArea& at(NumerObszaru area);

    NumerObszaru selected = 0;
    /// The area that holds the result of `Xql`.
    NumerObszaru queryResult = 0;
    /// The last change that reached the file, as the user reads of it ("Rekord został usunięty"), until a
    /// browser reads the data again or the user goes on in one. Only that reading, if it fails while the
    /// data are as the change left them, tells of the change along with its failure.
    struct Change {
        std::string words;
        Database::Revision after;
    };
    std::optional<Change> unseenChange;

private:
    Database database_;
    std::map<NumerObszaru, WorkArea> areas_;
    /// Counts across hosts, so that a number left over from one never names an area of the next.
    static inline NumerObszaru lastOpened_ = 0;
};

/// The tables of the current host.
Tables& tables();
/// For destructors: does nothing when the area, or the host itself, is gone already.
void closeArea(NumerObszaru area) noexcept;

/// What the user reads of a change that reached the file and of the complaint that followed it.
std::string changeThenComplaint(const std::string& change, const std::string& complaint);

} // namespace przelewy::desktop
