/*
 * Times the transfer register on generated tables of up to a million rows: starting the real
 * program, paging, jumping to either end, marking, changing the order and filtering. The start is
 * watched from outside, through /proc. The key, order and filter benchmarks open the register in
 * this process with OpenRegister and run the resulting events inside the timed loop. BareScan
 * queries the same table with no window, for comparison.
 */
#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/tables/tables.h"
#include "desktop/widgets/events.h"
#include "desktop/widgets/window.h"
#include "przelewy.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <fstream>
#include <map>
#include <thread>

namespace przelewy {
namespace {

constexpr int million = 1'000'000;

/// A data folder with that many transfers to 5000 recipients over ten years; made once.
const std::filesystem::path& folderWith(std::int64_t transfers) {
    // Static, so the folders last until the program ends and benchmarks that ask for the same size
    // share one table.
    static std::map<std::int64_t, desktop::TemporaryFolder> folders;
    const auto [entry, isNew] = folders.try_emplace(transfers);
    if (isNew) {
        const desktop::Host host(entry->second.path());
        // The remainders spread the values without randomness, so every run gets the same table.
        // Row 1 is dated 31 days after 2015-01-01 and goes to "Łódzka Spółka 2919", as 7919 % 5000
        // is 2919. Names repeat every 5000 rows, which gives each recipient 200 transfers in a
        // million.
        desktop::tables().database().execute(
            "PRAGMA cache_size = -500000;"
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
            std::to_string(transfers) +
            ") INSERT INTO PRZELEW (DATA, NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, TYTULEM, WALUTA) "
            "SELECT date('2015-01-01', (i * 31 % 3650) || ' days'),"
            " substr('AŁMŚŻ', 1 + i % 5, 1) || 'ódzka Spółka ' || (i * 7919 % 5000) || ' 90-001 Łódź Dębowa "
            "12',"
            " printf('%026d', i), 'P', i * 104729 % 1000000, printf('%026d', 7), 'Stolarnia Pod Jesionem "
            "s.c.',"
            " 'Faktura ' || (i * 611953 % 1000003), 'PLN' FROM n");
    }
    return entry->second.path();
}

// Handling an event may post further ones, hence more than one round.
void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

class OpenRegister {
public:
    OpenRegister() { settle(); }
    // Runs before the members go, so the windows close while the host still exists.
    ~OpenRegister() { desktop::closeAllWindows(); }

    // Sends the key straight to the focused widget and returns only after the events that follow
    // from it, so a timed press includes them.
    void press(Qt::Key key) const {
        QKeyEvent event(QEvent::KeyPress, key, {});
        QCoreApplication::sendEvent(plan->impl().widget().focusWidget(), &event);
        settle();
    }

    desktop::Host host{folderWith(million)};
    std::shared_ptr<PlanPrzelewow> plan = New<PlanPrzelewow>();
};

// Returns the word after the name: for "VmHWM: 51200 kB" that is "51200". A file that cannot be
// opened gives an empty string.
std::string processStatus(qint64 pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string word;
    while (status >> word && word != name) {
    }
    status >> word;
    return word;
}

/// Whether the main thread has nothing left to do but wait for events.
bool isIdle(qint64 pid) {
    // The kernel names here the function in which the thread sleeps; an unreadable file leaves the
    // string empty, which counts as not idle.
    std::string waitsIn;
    std::ifstream("/proc/" + std::to_string(pid) + "/wchan") >> waitsIn;
    return waitsIn.find("poll") != std::string::npos;
}

/// The real program, from its start until it stands idle on the register's last row.
void StartOnTheRegister(benchmark::State& state) {
    const QString folder = folderWith(state.range(0)).c_str();
    for (auto _ : state) {
        QProcess program;
        program.start(PROGRAM, {"--data", folder, "przelewy"});
        program.waitForStarted();
        // Bounds the wait, so that a program that never goes idle cannot hang the benchmark.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isIdle(program.processId()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));

        state.PauseTiming();
        const bool idle = isIdle(program.processId());
        // Has to be read before the kill, as the /proc entry goes with the process. The value is
        // in kB, so 51200 is reported as 51.2.
        state.counters["peak_MB"] = std::atof(processStatus(program.processId(), "VmHWM:").c_str()) / 1000;
        program.kill();
        program.waitForFinished();
        state.ResumeTiming();
        // SkipWithError does not leave the loop by itself, hence the break.
        if (!idle) {
            state.SkipWithError("the program was never seen idle");
            break;
        }
    }
}
// Real time, because the work is done in another process, whose processor time would not be
// counted.
BENCHMARK(StartOnTheRegister)->Arg(100)->Arg(million)->UseRealTime()->Iterations(20);

// Each of the following includes painting the list.

void PageUp(benchmark::State& state) {
    const OpenRegister open;
    open.plan->Przegladarka->indeksuj(static_cast<int>(state.range(0)));
    DbGoto(million / 2);
    for (auto _ : state)
        open.press(Qt::Key_PageUp);
}
BENCHMARK(PageUp)->DenseRange(1, 3)->ArgName("order");

void HomeOrEnd(benchmark::State& state) {
    const OpenRegister open;
    // Flipped before use, so the first press is Home and each later one crosses the whole table.
    bool home = false;
    for (auto _ : state)
        open.press((home = !home) ? Qt::Key_Home : Qt::Key_End);
}
BENCHMARK(HomeOrEnd);

/// Marks a row for the export and goes to the next, in the middle of the table.
void MarkBySpace(benchmark::State& state) {
    const OpenRegister open;
    DbGoto(million / 2);
    for (auto _ : state)
        open.press(Qt::Key_Space);
}
BENCHMARK(MarkBySpace);

void ChangeOrder(benchmark::State& state) {
    const OpenRegister open;
    DbGoto(million / 2);
    int order = 0;
    for (auto _ : state) {
        // Gives 2, 3, 1, 2 and so on, so that each iteration asks for another order than the one
        // before.
        open.plan->Przegladarka->indeksuj(++order % 3 + 1);
        settle();
    }
}
BENCHMARK(ChangeOrder);

/// The yardstick for the filter.
void BareScan(benchmark::State& state) {
    desktop::Database database(folderWith(million) / "przelewy.db");
    // No generated name contains the text, so the query has to examine every name and counts 0.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            database.queryNumber("SELECT count(*) FROM PRZELEW WHERE instr(NAZWA, 'nikt')"));
}
BENCHMARK(BareScan);

void FirstScreenOfAFilter(benchmark::State& state) {
    // In the million rows these match none, 200, 200,000 and all of them.
    const std::vector<std::pair<const char*, Tekst>> filters{{"none match", "nikt"_t},
                                                             {"one recipient", " 4999 "_t},
                                                             {"a fifth, last by name", "Żódzka"_t},
                                                             {"all match", "Spółka"_t}};
    const auto& [label, text] = filters.at(static_cast<std::size_t>(state.range(1)));
    const OpenRegister open;
    open.plan->Przegladarka->indeksuj(static_cast<int>(state.range(0)));
    // Starts from the register's present filter state and changes only the first condition: its
    // switch and its text.
    StanFiltra filter = *open.plan;
    filter.Zaznacznik[0] = true;
    filter.Filtr[0] = text;
    for (auto _ : state) {
        open.plan->aktualizujFiltr(filter);
        settle();
    }
    state.SetLabel(label);
}
BENCHMARK(FirstScreenOfAFilter)->ArgsProduct({{1, 2, 3}, {0, 1, 2, 3}})->ArgNames({"order", "filter"});

} // namespace
} // namespace przelewy
