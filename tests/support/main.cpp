#include "desktop/files.h"
#include "support/host_test.h"

#include <cstdlib>

namespace {

przelewy::desktop::Gui* theGui = nullptr;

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
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    setenv("LC_ALL", "C.UTF-8", 1);

    testing::InitGoogleMock(&argc, argv);
    przelewy::desktop::Gui gui;
    theGui = &gui;
    return RUN_ALL_TESTS();
}
