#pragma once

#include "desktop/files.h"
#include "desktop/tables/schema.h"

#include <memory>

namespace przelewy::desktop {

/// One byte of a file beside the database, locked through a descriptor of its own. So it holds against
/// this process as well as against others, keeps no transaction open, and dies with the process.
class RecordLock {
public:
    /// Null when the lock is held elsewhere.
    static std::unique_ptr<RecordLock> tryTake(const Database& database, const Table& table,
                                               NumerRekordu record);

    RecordLock(int descriptor, NumerRekordu record) : file_(descriptor), record_(record) {}
    NumerRekordu record() const { return record_; }

private:
    FileDescriptor file_;
    NumerRekordu record_;
};

} // namespace przelewy::desktop
