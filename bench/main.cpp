#include "desktop/files.h"
#include "desktop/gui.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const przelewy::desktop::TemporaryFolder runtime;
    setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    setenv("CUPS_SERVER", (runtime.path() / "no-server").c_str(), 1);
    // A full-HD screen, which decides the size of the preview.
    const auto screens = runtime.path() / "screens.json";
    przelewy::desktop::replaceFile(screens,
                                   R"({"screens": [{"name": "HD", "width": 1920, "height": 1080}]})");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.string()).c_str(), 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 1);
    setenv("LC_ALL", "C.UTF-8", 1);

    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const przelewy::desktop::Gui gui;
    benchmark::RunSpecifiedBenchmarks();
}
