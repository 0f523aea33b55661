/*
 * Turns the command line into Options and finds the data folder to use when none is named. Both
 * report failure by throwing Blad, with a message meant for the user.
 */
#include "app/options.h"

#include "app/main_window.h"
#include "host/blad.h"

#include <cstdlib>

namespace przelewy::app {

Options Options::parse(std::span<char* const> arguments) {
    const auto fail = [](const std::string& problem) { throw Blad(problem + " Pomoc: przelewy --help"); };
    Options options;
    // The step is taken inside the loop, since --data consumes two arguments. Asking for help does
    // not stop the parsing, so a wrong argument after it is still refused.
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--demo")
            options.demo = true;
        else if (argument == "--data" && (next == arguments.end() || **next == '\0'))
            fail("Po opcji --data trzeba podać folder.");
        else if (argument == "--data")
            options.dataFolder = *next++;
        else if (MainWindow::isRegister(argument) && !options.startRegister)
            options.startRegister = argument;
        else
            fail("Nieoczekiwany argument: " + argument + ".");
    }
    return options;
}

const char* Options::usage() {
    return "Użycie: przelewy [--data FOLDER] [--demo] [przelewy|podatki|zus]\n"
           "\n"
           "Rejestry przelewów zwykłych, podatkowych i do ZUS, z wydrukiem na blankietach.\n"
           "\n"
           "  --data FOLDER  folder z danymi; domyślnie $XDG_DATA_HOME/przelewy\n"
           "  --demo         zmyślone dane w folderze tymczasowym; folder z danymi pozostaje nietknięty\n"
           "  --help         ten opis\n"
           "\n"
           "Ostatnie słowo od razu otwiera wskazany rejestr.\n";
}

std::filesystem::path defaultDataFolder() {
    // An unset, empty or relative value counts as absent, so the search goes on to the next
    // variable. With XDG_DATA_HOME=/srv/data the result is /srv/data/przelewy.
    const auto absolutePathIn = [](const char* variable) -> std::optional<std::filesystem::path> {
        const char* value = std::getenv(variable);
        return value && *value == '/' ? std::optional(value) : std::nullopt;
    };
    if (const auto data = absolutePathIn("XDG_DATA_HOME"))
        return *data / "przelewy";
    if (const auto home = absolutePathIn("HOME"))
        return *home / ".local/share/przelewy";
    throw Blad("Nie wiadomo, gdzie jest folder domowy. Proszę wskazać folder z danymi opcją --data.");
}

} // namespace przelewy::app
