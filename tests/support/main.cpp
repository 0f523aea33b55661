#include "desktop/files.h"
#include "support/host_test.h"

#include <fcntl.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

przelewy::desktop::Gui* theGui = nullptr;

/// `PRZELEWY_TEST_SCREEN=1366x768@1.25` gives the offscreen platform a screen of that many pixels, scaled as
/// a desktop would scale it.
void useTestScreen(const std::filesystem::path& folder) {
    const char* wanted = std::getenv("PRZELEWY_TEST_SCREEN");
    if (!wanted)
        return;
    const std::string screen = wanted;
    const std::size_t by = screen.find('x');
    const std::size_t at = screen.find('@');
    const std::filesystem::path configuration = folder / "screen.json";
    std::ofstream(configuration) << R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": )"
                                 << screen.substr(0, by) << R"(, "height": )"
                                 << screen.substr(by + 1, at - by - 1) << "}]}";
    // The platform finds no file whose name has Polish letters, so it is given the open file by a name of
    // digits; it stays open for the whole run.
    const int open = ::open(configuration.c_str(), O_RDONLY | O_CLOEXEC);
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=/proc/self/fd/" + std::to_string(open)).c_str(), 1);
    setenv("QT_SCALE_FACTOR", screen.substr(at + 1).c_str(), 1);
}

} // namespace

przelewy::desktop::Gui& przelewy::test::gui() {
    return *theGui;
}

int main(int argc, char** argv) {
    // Keep away from the user's screen, files and print server.
    const przelewy::desktop::TemporaryFolder home;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        setenv(variable, home.path().c_str(), 1);
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "LPDEST", "PRINTER"})
        unsetenv(variable);
    setenv("CUPS_SERVER", (home.path() / "no-server").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    useTestScreen(home.path());
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // tests/app/on_screen.sh gives a few tests a screen of their own, on which a window is exposed a moment
    // after it is shown rather than at once.
    if (const char* screen = std::getenv("PRZELEWY_TESTS_ON_SCREEN")) {
        setenv("DISPLAY", screen, 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }

    testing::InitGoogleMock(&argc, argv);
    przelewy::desktop::Gui gui;
    theGui = &gui;
    return RUN_ALL_TESTS();
}
