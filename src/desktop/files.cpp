/*
 * Reads and writes files through POSIX calls and turns their failures into a `Blad` with a Polish
 * message. Writing goes through a draft in the target's own folder: it is created, filled, synced,
 * and then renamed into place, so the target never shows half of the content. `replaceFile`
 * renames over the old file, while `createUniqueFile` tries names until one is free. Errno travels
 * from the failed call through `throwFileError` to `reason`, so no other system call may come
 * between a failure and its report.
 */
#include "desktop/files.h"

#include "host/blad.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace przelewy::desktop {
namespace {

constexpr std::string_view writing = "zapisać pliku";

// A bare name such as "raport.pdf" has an empty parent path, which `open` and `access` would
// refuse, so it becomes ".".
fs::path folderOf(const fs::path& path) {
    return path.has_parent_path() ? path.parent_path() : ".";
}

/// A complete, synced copy of the content beside its target, removed unless it has been moved there.
class Draft {
public:
    // The draft shares the target's folder because a rename cannot cross file systems. O_EXCL
    // refuses a name that already exists, and as a throwing constructor runs no destructor, that
    // other file is not unlinked.
    explicit Draft(const fs::path& target)
        : target_(target),
          path_(folderOf(target) / (".przelewy-" + std::to_string(std::random_device{}()) + ".tmp")),
          file_(::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)) {
        check(file_.valid());
    }
    // After a successful move the draft's name is gone, so this call fails without effect.
    ~Draft() { ::unlink(path_.c_str()); }

    void write(std::string_view content) {
        // `write` may take less than it was offered: if 4096 of 10000 bytes were taken, the next
        // round offers the remaining 5904.
        while (!content.empty()) {
            const ssize_t written = ::write(file_.get(), content.data(), content.size());
            if (written < 0 && errno == EINTR)
                continue;
            check(written > 0);
            content.remove_prefix(static_cast<std::size_t>(written));
        }
        // Has to precede the rename, or after a power cut the final name could stand for content
        // that never reached the disk.
        check(::fsync(file_.get()) == 0);
    }

    void replaceTarget() {
        std::error_code absent;
        // A new file keeps the mode from `open`, 0666 less the umask; a replaced one passes its
        // own mode on. Failing to copy the mode does not stop the replacement.
        if (const fs::file_status older = fs::status(target_, absent); !absent)
            fs::permissions(path_, older.permissions(), absent);
        check(::rename(path_.c_str(), target_.c_str()) == 0);
        syncFolder();
    }

    /// False when the name is taken.
    bool moveTo(const fs::path& name) {
        // RENAME_NOREPLACE makes the test for a free name and the move one step, so a file that
        // another program creates in between is not overwritten.
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) != 0) {
            check(errno == EEXIST);
            return false;
        }
        syncFolder();
        return true;
    }

private:
    void check(bool succeeded) const {
        if (!succeeded)
            throwFileError(writing, target_, errno);
    }

    // A rename lasts through a crash only once the folder that holds the name is synced too.
    void syncFolder() const {
        const FileDescriptor folder(::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        // Some file systems cannot sync a folder, and say so with EINVAL.
        check(folder.valid() && (::fsync(folder.get()) == 0 || errno == EINVAL));
    }

    // The order of these members matters: `path_` is built from the target, and `file_` is opened
    // from `path_`.
    fs::path target_;
    fs::path path_;
    FileDescriptor file_;
};

} // namespace

std::string reason(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return "brak uprawnień";
    case EROFS:
        return "dysk jest tylko do odczytu";
    case ENOSPC:
    case EDQUOT:
        return "brak miejsca na dysku";
    case EFBIG:
        return "przekroczono dopuszczalny rozmiar pliku";
    case ENOENT:
        return "nie ma takiego folderu";
    case ENOTDIR:
    case EEXIST:
        return "w miejscu folderu jest plik";
    case EISDIR:
        return "to nie jest zwykły plik";
    case ELOOP:
        return "zbyt wiele poziomów dowiązań symbolicznych";
    case EIO:
    case ENXIO:
    case ENODEV:
    case EUCLEAN:
        return "błąd dysku";
    case EMFILE:
    case ENFILE:
        return "zbyt wiele otwartych plików";
    case ENOMEM:
        return "brak pamięci";
    case ENAMETOOLONG:
        return "zbyt długa nazwa pliku";
    case ETXTBSY:
    case EBUSY:
        return "plik jest używany przez inny program";
    case ESTALE:
        return "plik na dysku sieciowym jest niedostępny";
    default:
        // The system's own words are English; the number identifies the error for support.
        return "błąd systemu nr " + std::to_string(error);
    }
}

// A moved-from object holds -1, so the descriptor is closed once, by its last owner.
FileDescriptor::~FileDescriptor() {
    if (valid())
        ::close(descriptor_);
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "przelewy-XXXXXX";
    // `mkdtemp` replaces the X's inside `name` itself, so the path can be stored only afterwards.
    if (!::mkdtemp(name.data()))
        throwFileError("utworzyć folderu", name, errno);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void throwFileError(std::string_view action, const fs::path& path, int error) {
    throw Blad("Nie można " + std::string(action) + " " + path.string() + ": " + reason(error) + ".");
}

FileDescriptor openRegularFile(const fs::path& path, std::string_view action) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    // Must come before the general check, because a missing file is an answer here and not an
    // error.
    if (!file.valid() && errno == ENOENT)
        return file;
    struct stat status {};
    // Examines the opened descriptor and not the path, so the file that is checked is the one that
    // will be read.
    if (!file.valid() || ::fstat(file.get(), &status) != 0)
        throwFileError(action, path, errno);
    if (!S_ISREG(status.st_mode))
        throwFileError(action, path, EISDIR);
    return file;
}

void makeWritableFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throwFileError("utworzyć folderu", folder, error.value());
    // Adding an entry to a folder takes both write and search permission.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throwFileError("zapisywać w folderze", folder, errno);
}

void checkReplaceable(const fs::path& path) {
    if (::access(folderOf(path).c_str(), W_OK | X_OK) != 0)
        throwFileError(writing, path, errno);
    std::error_code ignored;
    const fs::file_status status = fs::status(path, ignored);
    if (!fs::exists(status))
        return;
    if (!fs::is_regular_file(status))
        throwFileError(writing, path, EISDIR);
    // A rename needs no write permission on the file it replaces, so without this test a read-only
    // file would be overwritten.
    if (::access(path.c_str(), W_OK) != 0)
        throwFileError(writing, path, errno);
}

void replaceFile(const fs::path& path, std::string_view content) {
    checkReplaceable(path);
    // For a symbolic link the file behind it is replaced, and the link stays. The path is resolved
    // in a way that allows the end of the link to be missing.
    Draft draft(fs::is_symlink(path) ? fs::weakly_canonical(path) : path);
    draft.write(content);
    draft.replaceTarget();
}

void createUniqueFile(const fs::path& path, std::string_view content) {
    Draft draft(path);
    draft.write(content);
    fs::path name = path;
    // Each name is built from `path`, not from the previous attempt: "a.pdf", "a (2).pdf", "a
    // (3).pdf". The content is written once, and only the move is repeated.
    for (int copy = 2; !draft.moveTo(name); ++copy)
        name.replace_filename(path.stem().string() + " (" + std::to_string(copy) + ")" +
                              path.extension().string());
}

} // namespace przelewy::desktop
