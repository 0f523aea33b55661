#include "app/main_window.h"
#include "app/options.h"
#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/services/demo_data.h"
#include "desktop/widgets/events.h"
#include "host/klasa.h"
#include "host/komunikaty.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace przelewy::app {
namespace {

constexpr std::array endingSignals{SIGTERM, SIGINT, SIGHUP};
std::array<int, 2> signalPipe{-1, -1};
std::atomic<int> endedBy = 0;

void passOn(int signal) {
    const int saved = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &number, 1);
    errno = saved;
}

/// SIGTERM, SIGINT and SIGHUP end the program as its last window does, so that what it made is cleaned up
/// on the way out; the event loop takes them from a pipe, since a handler may do little more than write.
/// A second one ends it at once. A signal ignored from the start, as under nohup, stays ignored.
class EndOnSignals {
public:
    EndOnSignals() {
        if (::pipe2(signalPipe.data(), O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        notifier_.emplace(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(&*notifier_, &QSocketNotifier::activated, [] {
            unsigned char number = 0;
            if (::read(signalPipe[0], &number, 1) != 1 || endedBy != 0)
                return;
            endedBy = number;
            desktop::closeAllWindows();
            QCoreApplication::exit(EXIT_FAILURE);
        });
        struct sigaction action {};
        action.sa_handler = passOn;
        action.sa_flags = SA_RESETHAND | SA_RESTART;
        sigemptyset(&action.sa_mask);
        for (const int signal : endingSignals) {
            struct sigaction former {};
            if (::sigaction(signal, nullptr, &former) == 0 && former.sa_handler != SIG_IGN)
                ::sigaction(signal, &action, nullptr);
        }
    }

private:
    std::optional<QSocketNotifier> notifier_;
};

/// The demo's data, kept at namespace scope so that it goes also when Qt ends the program with exit(), as it
/// does when the display's connection breaks.
std::optional<desktop::TemporaryFolder> demoFolder;

/// The program that writes the forms without a display is built and installed beside this one: named by
/// where it lies, it is found also when that folder is not on the user's path.
std::string formsProgram() {
    std::error_code error;
    const std::filesystem::path beside =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "przelewy-formularze";
    return !error && std::filesystem::exists(beside, error) ? beside.string() : "przelewy-formularze";
}

/// As a shell takes it, so that the name can be pasted as it stands: in single quotes where it has a blank or
/// another character that a shell reads.
std::string shellWord(const std::string& text) {
    constexpr std::string_view plainMarks = "/._+:@,-";
    const auto plain = [&](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || static_cast<unsigned char>(letter) >= 0x80 ||
               plainMarks.find(letter) != std::string_view::npos;
    };
    if (!text.empty() && std::ranges::all_of(text, plain))
        return text;
    std::string word = "'";
    for (const char letter : text)
        word += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return word + "'";
}

void reportNoDisplay() {
    std::cerr << "przelewy: Brak ekranu graficznego. Bez niego blankiety do PDF zapisuje program "
              << shellWord(formsProgram()) << ".\n";
}

/// Without a display nothing is made, neither the data folder nor a temporary one.
int run(const Options& options) {
    // The host outlives the windows, which the display takes with it.
    std::optional<desktop::Host> host;
    desktop::Gui gui(reportNoDisplay);
    std::optional<EndOnSignals> ending;
    try {
        if (options.demo) {
            ending.emplace();
            demoFolder.emplace();
        }
        host.emplace(demoFolder           ? demoFolder->path()
                     : options.dataFolder ? *options.dataFolder
                                          : defaultDataFolder());
        if (options.demo)
            desktop::addDemoData();
    } catch (const std::exception& refusal) {
        // Started from a menu, the program would otherwise vanish without a word.
        std::cerr << "przelewy: " << refusal.what() << '\n';
        Niepowodzenie(Tekst::zUtf8Zastepczo(refusal.what()));
        return EXIT_FAILURE;
    }

    // The host keeps the window, and lets go of it before the display is closed.
    MainWindow& window = *New<MainWindow>(gui);
    for (const std::string& reason : host->unreadableSettings())
        Niepowodzenie(Tekst::zUtf8Zastepczo(reason) +
                      "\nDo czasu jego naprawy program korzysta z ustawień domyślnych."_t);
    // A register that cannot be read is told of as from the main window's button, which stays.
    if (options.startRegister)
        desktop::dispatch(window, [&] { window.openRegister(*options.startRegister); });
    // A signal taken during a notice above has ended the loop before it began.
    if (endedBy == 0)
        gui.run();
    return endedBy != 0 ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace
} // namespace przelewy::app

int main(int argc, char** argv) {
    using przelewy::app::Options;
    try {
        const Options options = Options::parse({argv + 1, argv + argc});
        if (options.help) {
            std::cout << Options::usage();
            return EXIT_SUCCESS;
        }
        const int status = przelewy::app::run(options);
        przelewy::app::demoFolder.reset();
        // Cleaned up, the program ends as the signal would have ended it.
        if (const int signal = przelewy::app::endedBy)
            std::raise(signal);
        return status;
    } catch (const std::exception& error) {
        std::cerr << "przelewy: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
