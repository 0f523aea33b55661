/*
 * Maps a table and a record number to one byte offset in a lock file, and tries to write-lock that
 * byte without waiting.
 */
#include "desktop/tables/record_lock.h"

#include <fcntl.h>

#include <cerrno>

namespace przelewy::desktop {

std::unique_ptr<RecordLock> RecordLock::tryTake(const Database& database, const Table& table,
                                                NumerRekordu record) {
    constexpr off_t rangeSize = off_t{1} << 56;
    const auto path = std::filesystem::path(database.file()).replace_extension("lock");
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throwFileError("otworzyć pliku blokad", path, errno);
    auto lock = std::make_unique<RecordLock>(descriptor, record);

    // Zeroed because an open file description lock demands an `l_pid` of 0.
    flock byte{};
    byte.l_type = F_WRLCK;
    byte.l_whence = SEEK_SET;
    // With a `lockRange` of 2, record 5 takes byte 2 * 2^56 + 5; a `lockRange` above 127 would
    // overflow a 64-bit `off_t`.
    byte.l_start = table.lockRange * rangeSize + record % rangeSize;
    byte.l_len = 1;
    if (::fcntl(descriptor, F_OFD_SETLK, &byte) == 0)
        return lock;
    if (errno != EAGAIN && errno != EACCES)
        throwFileError("założyć blokady w pliku", path, errno);
    return nullptr;
}

} // namespace przelewy::desktop
