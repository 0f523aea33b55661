#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/tables/tables.h"
#include "desktop/widgets/events.h"
#include "przelewy.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <map>

namespace przelewy {
namespace {

enum Texts : std::int64_t { ordinary, tenMegabyteAccount, tenMegabytesEach };

/// A data folder with one transfer, whose texts another program may have made ten million characters
/// long: the recipient's account, or each of the names, the account and the title; made once.
const std::filesystem::path& folderWith(std::int64_t texts) {
    static std::map<std::int64_t, desktop::TemporaryFolder> folders;
    const auto [entry, isNew] = folders.try_emplace(texts);
    if (!isNew)
        return entry->second.path();
    const desktop::Host host(entry->second.path());
    const auto text = [](const std::string& usual, const std::string& piece, bool long_) {
        if (!long_)
            return "'" + usual + "'";
        // Each two digits of the hexadecimal zeros become a piece.
        const auto pieces = 10'000'000 / Tekst::zUtf8(piece)->size();
        return "replace(hex(zeroblob(" + std::to_string(pieces) + ")), '00', '" + piece + "')";
    };
    const bool each = texts == tenMegabytesEach;
    desktop::tables().database().execute(
        "INSERT INTO PRZELEW (DATA, NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, TYTULEM, WALUTA) VALUES "
        "('2024-05-31', " +
        text("Zakład Stolarski Dąb, Łódź", "Łódź ", each) + ", " +
        text("61109010140000071219812874", "1090", texts != ordinary) + ", 'P', 1234550, " +
        "'27114020040000300201355387', " + text("Żółw i Syn s.c.", "Żółw ", each) + ", " +
        text("Faktura 12/05/2024", "Faktura ", each) + ", 'PLN')");
    return entry->second.path();
}

void settle() {
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

void label(benchmark::State& state) {
    static const std::map<std::int64_t, const char*> labels{{ordinary, "ordinary"},
                                                            {tenMegabyteAccount, "a 10 MB account"},
                                                            {tenMegabytesEach, "four 10 MB texts"}};
    state.SetLabel(labels.at(state.range(0)));
}

/// Until the register stands painted on the record.
void OpenInTheRegister(benchmark::State& state) {
    const desktop::Host host(folderWith(state.range(0)));
    for (auto _ : state) {
        const auto plan = New<PlanPrzelewow>();
        settle();
        state.PauseTiming();
        desktop::closeAllWindows();
        settle();
        state.ResumeTiming();
    }
    label(state);
}
BENCHMARK(OpenInTheRegister)->DenseRange(ordinary, tenMegabytesEach)->UseRealTime();

/// Until the editor stands painted with the record in its fields.
void OpenInTheEditor(benchmark::State& state) {
    const desktop::Host host(folderWith(state.range(0)));
    const auto plan = New<PlanPrzelewow>();
    settle();
    for (auto _ : state) {
        DbSelectArea(plan->WorkSpace);
        const auto editor =
            New<EdycjaPrzelewu>("Edycja przelewu"_t, plan->WorkSpace, RecNo(), &*plan->Przegladarka);
        settle();
        state.PauseTiming();
        editor->destroy();
        settle();
        state.ResumeTiming();
    }
    desktop::closeAllWindows();
    label(state);
}
BENCHMARK(OpenInTheEditor)->DenseRange(ordinary, tenMegabytesEach)->UseRealTime();

/// From the record to a PDF of one sheet of two blank forms, box per letter, by the built-in printer.
void Print(benchmark::State& state) {
    const auto& folder = folderWith(state.range(0));
    const desktop::Host host(folder);
    const OtwartyZbior table("PRZELEW");
    DbGoBottom();
    const auto printer = New<DrukarkaPrzelewow>();
    printer->create();
    double bytes = 0;
    for (auto _ : state) {
        const auto layout =
            New<WydrukPrzelewu2b>(New<Przelew>(), OpcjeWydruku{true, true, true, "Courier New"_t});
        layout->Drukarka = printer;
        const auto window = New<OknoPodgladuWydrukuPrzelewow>(layout);
        window->drukuj();
        window->destroy();
        settle();

        state.PauseTiming();
        for (const auto& printout : std::filesystem::directory_iterator(folder / "wydruki")) {
            bytes = static_cast<double>(printout.file_size());
            std::filesystem::remove(printout.path());
        }
        state.ResumeTiming();
    }
    state.counters["bytes"] = bytes;
    label(state);
}
BENCHMARK(Print)->DenseRange(ordinary, tenMegabytesEach)->UseRealTime();

/// What a deletion reads of the record before its question, and again under its lock: every byte.
void DigestOfTheRecord(benchmark::State& state) {
    const desktop::Host host(folderWith(state.range(0)));
    const OtwartyZbior table("PRZELEW");
    DbGoBottom();
    for (auto _ : state)
        benchmark::DoNotOptimize(SkrotRekordu());
    label(state);
}
BENCHMARK(DigestOfTheRecord)->DenseRange(ordinary, tenMegabytesEach)->UseRealTime();

} // namespace
} // namespace przelewy
