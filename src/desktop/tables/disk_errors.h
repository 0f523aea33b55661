#pragma once

namespace przelewy::desktop {

/// The name of the SQLite VFS that the data file is opened through. It passes every call on to the default
/// VFS of the moment, and reports what the disk failed in the words that the user is told: a read that the
/// disk fails is a disk error, and a write or a sync refused for a quota is a lack of space, as for a full
/// disk.
const char* vfsTellingDiskErrors();

} // namespace przelewy::desktop
