#include "desktop/tables/disk_errors.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>

namespace przelewy::desktop {
namespace {

/// The file of the VFS below, in memory of its own: the VFS below may change from one opening to the next.
struct File {
    sqlite3_file base;
    sqlite3_file* below;
};

sqlite3_file* below(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->below;
}

sqlite3_vfs* vfsBelow() {
    return sqlite3_vfs_find(nullptr);
}

template <auto method, typename... Arguments>
int passOn(sqlite3_file* file, Arguments... arguments) {
    return (below(file)->pMethods->*method)(below(file), arguments...);
}

// SQLite's own VFS reports an EIO of a read as a damaged file system, and SQLite then calls the file
// damaged, though it may be sound: a user told so may restore an older copy over good data.
int read(sqlite3_file* file, void* buffer, int bytes, sqlite3_int64 offset) {
    const int result = passOn<&sqlite3_io_methods::xRead>(file, buffer, bytes, offset);
    return result == SQLITE_IOERR_CORRUPTFS ? SQLITE_IOERR_READ : result;
}

// SQLite's own VFS tells a full disk (ENOSPC) from other failures of a write, but not a quota that ran out.
// The errno is that of the call that has just failed.
int spaceOrResult(int result) {
    const bool noSpace = (result & 0xFF) == SQLITE_IOERR && (errno == EDQUOT || errno == ENOSPC);
    return noSpace ? SQLITE_FULL : result;
}

int write(sqlite3_file* file, const void* buffer, int bytes, sqlite3_int64 offset) {
    return spaceOrResult(passOn<&sqlite3_io_methods::xWrite>(file, buffer, bytes, offset));
}

int sync(sqlite3_file* file, int flags) {
    return spaceOrResult(passOn<&sqlite3_io_methods::xSync>(file, flags));
}

// SQLite's own VFS calls every failure to open a file, such as the journal beside the data file, a failure to
// open it, and tries once more read-only, which leaves the errno of that second attempt. Its system call
// for opening a file is wrapped to keep the errno of the first failure of each opening.
using OpenCall = int (*)(const char* name, int flags, int mode);

OpenCall openBelow = nullptr;
thread_local int firstOpenError = 0;
thread_local std::optional<OpenFailure> failedOpening;

int openKeepingError(const char* name, int flags, int mode) {
    const int descriptor = openBelow(name, flags, mode);
    if (descriptor < 0 && firstOpenError == 0)
        firstOpenError = errno;
    return descriptor;
}

void keepOpenErrors(sqlite3_vfs* vfs) {
    if (!vfs->xGetSystemCall || !vfs->xSetSystemCall)
        return;
    openBelow = reinterpret_cast<OpenCall>(vfs->xGetSystemCall(vfs, "open"));
    if (openBelow)
        vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(openKeepingError));
}

// A file that cannot be made for a lack of space, or that the disk fails to open, is told as a write
// would be; any other cause is left to SQLite, which takes some of them, such as a journal deleted by
// another process meanwhile, for a race that it knows, and is told to the user by its errno.
int openResult(int result, int error) {
    if ((result & 0xFF) != SQLITE_CANTOPEN)
        return result;
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return SQLITE_FULL;
    case EIO:
    case ENXIO:
    case ENODEV:
    case EUCLEAN:
        return SQLITE_IOERR;
    default:
        return result;
    }
}

int close(sqlite3_file* file) {
    const int result = passOn<&sqlite3_io_methods::xClose>(file);
    sqlite3_free(below(file));
    return result;
}

using M = sqlite3_io_methods;
// The VFS below has the methods of version 3, as SQLite's own has.
constexpr sqlite3_io_methods methods{
    .iVersion = 3,
    .xClose = close,
    .xRead = read,
    .xWrite = write,
    .xTruncate = passOn<&M::xTruncate>,
    .xSync = sync,
    .xFileSize = passOn<&M::xFileSize>,
    .xLock = passOn<&M::xLock>,
    .xUnlock = passOn<&M::xUnlock>,
    .xCheckReservedLock = passOn<&M::xCheckReservedLock>,
    .xFileControl = passOn<&M::xFileControl>,
    .xSectorSize = passOn<&M::xSectorSize>,
    .xDeviceCharacteristics = passOn<&M::xDeviceCharacteristics>,
    .xShmMap = passOn<&M::xShmMap>,
    .xShmLock = passOn<&M::xShmLock>,
    .xShmBarrier = [](sqlite3_file* file) { below(file)->pMethods->xShmBarrier(below(file)); },
    .xShmUnmap = passOn<&M::xShmUnmap>,
    .xFetch = passOn<&M::xFetch>,
    .xUnfetch = passOn<&M::xUnfetch>,
};

int open(sqlite3_vfs* /*vfs*/, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_vfs* vfs = vfsBelow();
    auto* own = reinterpret_cast<File*>(file);
    own->base.pMethods = nullptr;
    own->below = static_cast<sqlite3_file*>(sqlite3_malloc(vfs->szOsFile));
    if (!own->below)
        return SQLITE_NOMEM;
    std::memset(own->below, 0, static_cast<std::size_t>(vfs->szOsFile));
    firstOpenError = 0;
    failedOpening.reset();
    const int opened = vfs->xOpen(vfs, name, own->below, flags, outFlags);
    const int result = openResult(opened, firstOpenError);
    // A file that opens although a call to open it failed has opened read-only, on the second attempt.
    if (firstOpenError != 0)
        failedOpening = OpenFailure{result == SQLITE_OK ? SQLITE_READONLY : result, name ? name : "",
                                    (flags & SQLITE_OPEN_MAIN_DB) != 0, firstOpenError};
    // Without methods SQLite closes nothing.
    if (!own->below->pMethods) {
        sqlite3_free(own->below);
        return result;
    }
    own->base.pMethods = &methods;
    return result;
}

sqlite3_vfs* registered() {
    static sqlite3_vfs vfs = [] {
        keepOpenErrors(vfsBelow());
        const sqlite3_vfs* model = vfsBelow();
        return sqlite3_vfs{
            .iVersion = 3,
            .szOsFile = sizeof(File),
            .mxPathname = model->mxPathname,
            .pNext = nullptr,
            .zName = "przelewy",
            .pAppData = nullptr,
            .xOpen = open,
            .xDelete = [](sqlite3_vfs*, const char* name,
                          int syncFolder) { return vfsBelow()->xDelete(vfsBelow(), name, syncFolder); },
            .xAccess = [](sqlite3_vfs*, const char* name, int flags,
                          int* result) { return vfsBelow()->xAccess(vfsBelow(), name, flags, result); },
            .xFullPathname =
                [](sqlite3_vfs*, const char* name, int size, char* full) {
                    return vfsBelow()->xFullPathname(vfsBelow(), name, size, full);
                },
            .xDlOpen = [](sqlite3_vfs*, const char* name) { return vfsBelow()->xDlOpen(vfsBelow(), name); },
            .xDlError = [](sqlite3_vfs*, int size,
                           char* message) { vfsBelow()->xDlError(vfsBelow(), size, message); },
            .xDlSym = [](sqlite3_vfs*, void* library,
                         const char* symbol) { return vfsBelow()->xDlSym(vfsBelow(), library, symbol); },
            .xDlClose = [](sqlite3_vfs*, void* library) { vfsBelow()->xDlClose(vfsBelow(), library); },
            .xRandomness = [](sqlite3_vfs*, int size,
                              char* bytes) { return vfsBelow()->xRandomness(vfsBelow(), size, bytes); },
            .xSleep = [](sqlite3_vfs*,
                         int microseconds) { return vfsBelow()->xSleep(vfsBelow(), microseconds); },
            .xCurrentTime = [](sqlite3_vfs*,
                               double* days) { return vfsBelow()->xCurrentTime(vfsBelow(), days); },
            .xGetLastError =
                [](sqlite3_vfs*, int size, char* message) {
                    return vfsBelow()->xGetLastError(vfsBelow(), size, message);
                },
            .xCurrentTimeInt64 =
                [](sqlite3_vfs*, sqlite3_int64* milliseconds) {
                    return vfsBelow()->xCurrentTimeInt64(vfsBelow(), milliseconds);
                },
            // The system calls below are swapped only here.
            .xSetSystemCall = nullptr,
            .xGetSystemCall = nullptr,
            .xNextSystemCall = nullptr,
        };
    }();
    static const bool done = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    return done ? &vfs : nullptr;
}

} // namespace

const char* vfsTellingDiskErrors() {
    const sqlite3_vfs* vfs = registered();
    return vfs ? vfs->zName : nullptr;
}

const std::optional<OpenFailure>& lastOpenFailure() {
    return failedOpening;
}

} // namespace przelewy::desktop
