#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace przelewy::app {

struct Options {
    bool help = false;
    bool demo = false;
    std::optional<std::filesystem::path> dataFolder;
    /// The keyword of the register to open at once.
    std::optional<std::string> startRegister;

    /// Throws `Blad` for arguments that make no sense.
    static Options parse(std::span<char* const> arguments);
    static const char* usage();
};

/// $XDG_DATA_HOME/przelewy
std::filesystem::path defaultDataFolder();

} // namespace przelewy::app
