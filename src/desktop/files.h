#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace przelewy::desktop {

/// Owns a file descriptor; a negative one is none.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor();

    int get() const { return descriptor_; }
    bool valid() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

/// A new folder that is removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The cause of a failure of the system in the user's words, such as "brak uprawnień"; `error` is a value
/// of errno.
std::string reason(int error);

// The functions below throw a `Blad` that names the file.

/// `action` completes "Nie można …", and `error` is a value of errno.
[[noreturn]] void throwFileError(std::string_view action, const std::filesystem::path& path, int error);

/// Opens the file for reading; none when it is missing. Whatever is not a regular file is refused, and
/// a FIFO in its place does not keep the program waiting for a writer.
FileDescriptor openRegularFile(const std::filesystem::path& path, std::string_view action);
void makeWritableFolder(const std::filesystem::path& folder);
/// Finds out early what would stop `replaceFile`, as far as that can be known without writing.
void checkReplaceable(const std::filesystem::path& path);
/// The file gets all of the content, synced to the disk, or stays as it was.
void replaceFile(const std::filesystem::path& path, std::string_view content);
/// As `replaceFile`, but never over another file: "name.pdf" gives way to "name (2).pdf" and so on.
void createUniqueFile(const std::filesystem::path& path, std::string_view content);

} // namespace przelewy::desktop
