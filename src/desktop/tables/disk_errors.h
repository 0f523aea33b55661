#pragma once

#include <filesystem>
#include <optional>

namespace przelewy::desktop {

/// The name of the SQLite VFS that the data file is opened through. It passes every call on to the default
/// VFS of the moment, and reports what the disk failed in the words that the user is told: a read that the
/// disk fails is a disk error, and a write or a sync refused for a quota is a lack of space, as for a full
/// disk. A file, such as the journal, that cannot be opened for a lack of space or for a failure of the
/// disk is told so too, and not as a file that cannot be opened.
const char* vfsTellingDiskErrors();

/// A file that the VFS could not open, or could open only for reading, with the errno of the system's
/// first refusal: SQLite's own VFS tries once more read-only, and the errno of that second attempt says
/// nothing of the cause.
struct OpenFailure {
    /// What the VFS returned to SQLite; SQLITE_READONLY for a file opened only for reading.
    int result;
    /// Empty for a temporary file, which SQLite names itself.
    std::filesystem::path file;
    bool dataFile;
    int error;
};

/// The failure of the last file that the VFS was asked to open on this thread; none once one has opened.
const std::optional<OpenFailure>& lastOpenFailure();

} // namespace przelewy::desktop
