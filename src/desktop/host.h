#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace przelewy::desktop {

class Tables;

/// The host at work on one data folder: its tables, its settings and the values that it shares with the
/// module. It needs no display. There is one at a time, and it outlives every window.
class Host {
public:
    /// Makes the folder and the tables when they are missing; throws `Blad` when they cannot be used.
    explicit Host(const std::filesystem::path& dataFolder);
    ~Host();

    static Host& current();
    static Host* currentOrNull() noexcept;

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    /// Where the built-in printer puts its jobs.
    std::filesystem::path printoutFolder() const { return dataFolder_ / "wydruki"; }
    Tables& tables() const { return *tables_; }
    /// Why the settings files of the data folder that cannot be read cannot be; their settings keep their
    /// defaults meanwhile, without a word from those who read them.
    std::vector<std::string> unreadableSettings() const;

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<Tables> tables_;
};

} // namespace przelewy::desktop
