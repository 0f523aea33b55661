#include "desktop/files.h"
#include "desktop/gui.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

namespace {

/// The library's CSV takes the counters' columns from the first benchmark that it reports and aborts at any
/// other counter, yet the benchmarks here count different things, and with the cases interleaved any of them
/// may come first. This one writes the table at the end, with a column for each counter of any benchmark;
/// a benchmark leaves the cells of the others' counters empty. The library marks its CSV as deprecated, the
/// output of --benchmark_format=csv included; this is that output, whole.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
class WholeTableCsv : public benchmark::CSVReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        runs_.insert(runs_.end(), runs.begin(), runs.end());
    }

    void Finalize() override {
        if (!runs_.empty())
            CSVReporter::ReportRuns(runs_);
        CSVReporter::Finalize();
    }

private:
    std::vector<Run> runs_;
};
#pragma GCC diagnostic pop

/// The library has no getter for its flags, and `Initialize` takes them out of the arguments.
bool given(int argc, char** argv, std::string_view flag) {
    return std::find(argv + 1, argv + argc, flag) != argv + argc;
}

} // namespace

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

    std::unique_ptr<benchmark::BenchmarkReporter> screen;
    std::unique_ptr<benchmark::BenchmarkReporter> file;
    if (given(argc, argv, "--benchmark_format=csv"))
        screen = std::make_unique<WholeTableCsv>();
    if (given(argc, argv, "--benchmark_out_format=csv") &&
        std::any_of(argv + 1, argv + argc,
                    [](std::string_view argument) { return argument.starts_with("--benchmark_out="); }))
        file = std::make_unique<WholeTableCsv>();

    benchmark::Initialize(&argc, argv);
    benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
    const przelewy::desktop::Gui gui;
    benchmark::RunSpecifiedBenchmarks(screen.get(), file.get());
}
