#include "app/main_window.h"
#include "app/options.h"
#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/services/demo_data.h"
#include "host/klasa.h"
#include "host/komunikaty.h"

#include <cstdlib>
#include <iostream>

namespace przelewy::app {
namespace {

void run(const Options& options) {
    std::optional<desktop::TemporaryFolder> demoFolder;
    if (options.demo)
        demoFolder.emplace();
    const desktop::Host host(demoFolder           ? demoFolder->path()
                             : options.dataFolder ? *options.dataFolder
                                                  : defaultDataFolder());
    if (options.demo)
        desktop::addDemoData();

    desktop::Gui gui([&demoFolder] {
        std::cerr << "przelewy: Brak ekranu graficznego. Bez niego blankiety do PDF zapisuje program "
                     "przelewy-formularze.\n";
        demoFolder.reset();
    });
    // The host keeps the window, and lets go of it before the display is closed.
    MainWindow& window = *New<MainWindow>(gui);
    for (const std::string& reason : host.unreadableSettings())
        Niepowodzenie(Tekst::zUtf8Zastepczo(reason) +
                      "\nDo czasu jego naprawy program korzysta z ustawień domyślnych."_t);
    if (options.startRegister)
        window.openRegister(*options.startRegister);
    gui.run();
}

} // namespace
} // namespace przelewy::app

int main(int argc, char** argv) {
    using przelewy::app::Options;
    try {
        const Options options = Options::parse({argv + 1, argv + argc});
        if (options.help)
            std::cout << Options::usage();
        else
            przelewy::app::run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "przelewy: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
