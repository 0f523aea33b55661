#pragma once

namespace przelewy::desktop {

/// The name of the SQLite VFS that the data file is opened through. It passes every call on to the default
/// VFS of the moment, and reports what the disk failed in the words that the user is told: a read that the
/// disk fails is a disk error, and a write or a sync refused for a quota is a lack of space, as for a full
/// disk. A file, such as the journal, that cannot be opened for a lack of space or for a failure of the
/// disk is told so too, and not as a file that cannot be opened.
const char* vfsTellingDiskErrors();

} // namespace przelewy::desktop
