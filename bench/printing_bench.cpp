/*
 * Times three stages of a transfer form: laying out its text, writing it as a PDF and repainting
 * it in the preview. Each benchmark first builds a Sheet, which fills a temporary folder with demo
 * data and turns the last record of one table into a layout; the first argument picks the table.
 * The layout and PDF runs give that layout a BlindPage to measure on, while the preview run shows
 * it in a real window.
 */
#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/services/demo_data.h"
#include "desktop/widgets/control.h"
#include "przelewy.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace przelewy {
namespace {

/// Measures text and draws nothing.
class BlindPage : public PortPodgladu, private XbpPresSpace {
public:
    // The private base makes the page its own drawing space, so no second object is needed.
    XbpPresSpace& presSpace() override { return *this; }
    Wymiary getPageSize() const override { return DrukarkaExt::stronaPDF; }
    Skala getScale() const override { return {}; }
    Punkt getOffset() const override { return {}; }
};

/// The last demo transfer on one sheet of blank forms, with the options that the dialog starts with.
class Sheet {
public:
    explicit Sheet(benchmark::State& state) {
        desktop::addDemoData();
        const auto kind = state.range(0);
        const OtwartyZbior table(kind == 0 ? "PRZELEW" : kind == 1 ? "PRZELEWP" : "PRZELEWZ");
        DbGoBottom();
        const OpcjeWydruku options{true, true, true, "Courier New"_t, true};
        if (kind == 0)
            layout = New<WydrukPrzelewu2b>(New<Przelew>(), options);
        else if (kind == 1)
            layout = New<WydrukPrzelewuPodatki2>(New<PrzelewPodatki>(), options);
        else
            layout = New<WydrukPrzelewuZUS>(New<PrzelewZUS>(), options);
        state.SetLabel(kind == 0 ? "ordinary" : kind == 1 ? "tax" : "ZUS");
    }

    // Members are made in this order, before the constructor's body adds the demo data, and go in
    // reverse: the host needs the folder's path, and the folder must outlast it.
    desktop::TemporaryFolder folder;
    desktop::Host host{folder.path()};
    std::shared_ptr<WydrukPrzelewow> layout;
};

void LayOutSheet(benchmark::State& state) {
    const Sheet sheet(state);
    BlindPage page;
    sheet.layout->KorzystajZPodgladu(&page);
    for (auto _ : state)
        sheet.layout->drukujZawartosc(1);
}
BENCHMARK(LayOutSheet)->DenseRange(0, 2);

void WriteSheetAsPdf(benchmark::State& state) {
    const Sheet sheet(state);
    const auto file = sheet.folder.path() / "sheet.pdf";
    BlindPage page;
    sheet.layout->KorzystajZPodgladu(&page);
    for (auto _ : state) {
        DrukarkaExt pdf(DrukarkaExt::Rodzaj::PDF);
        pdf.CreatePDF({file});
        ZadanieDruku job(pdf);
        sheet.layout->drukujZawartosc(1);
        job.zakoncz();
    }
    // Every iteration writes to the same path, so one look after the loop is enough.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
}
BENCHMARK(WriteSheetAsPdf)->DenseRange(0, 2);

// Adds the blocks that malloc mapped separately to those in its arenas; large buffers would
// otherwise be missed. A kilobyte is 1000 bytes here.
double heapKilobytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1000;
}

void RepaintPreview(benchmark::State& state) {
    const Sheet sheet(state);
    const auto printer = New<DrukarkaPrzelewow>();
    printer->create();
    sheet.layout->Drukarka = printer;
    const auto window = New<OknoPodgladuWydrukuPrzelewow>(sheet.layout);
    PodgladPrzelewow& preview = *window->Podglad;
    window->show();
    QCoreApplication::processEvents();
    // Taken once the window is shown, so that the growth leaves out the cost of the window itself.
    const double heapAtZoom1 = heapKilobytes();
    preview.zoom(static_cast<double>(state.range(1)));
    preview.setOrigin(preview.hScroll.maksimum() / 2.0, preview.vScroll.maksimum() / 3.0); // Amid the boxes.
    QCoreApplication::processEvents();

    // repaint() paints at once; update() would only post an event, which this loop does not
    // process.
    for (auto _ : state)
        desktop::widgetOf(preview.oView).repaint();
    // Must come before the window is destroyed, which would free what is being counted.
    state.counters["heap_growth_KB"] = heapKilobytes() - heapAtZoom1;
    window->destroy();
    QCoreApplication::processEvents();
}
BENCHMARK(RepaintPreview)->ArgsProduct({{0, 1, 2}, {1, 8, 32}})->ArgNames({"form", "zoom"});

} // namespace
} // namespace przelewy
