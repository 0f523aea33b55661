/*
 * Keeps the state of a printing device and collects drawn shapes into a job, sheet by sheet. A job
 * is started, gets its sheets, receives shapes on the last one and is then taken out and either
 * submitted to the opened queue or written as a PDF file. `startDoc` adds the first sheet itself,
 * while after `StartPrinting` or `CreatePDF` a call of `NewPage` has to come before any drawing.
 */
#include "desktop/files.h"
#include "desktop/printing/printer_state.h"
#include "host/blad.h"

#include <algorithm>

namespace przelewy {
namespace {

Wymiary turned(Wymiary size, Orientacja orientation) {
    return orientation == Orientacja::Pionowa ? size : Wymiary{size.wysokosc, size.szerokosc};
}

/// Landscape turns the drawing anticlockwise: its left edge lies along the paper's bottom.
RozmiarPapieru turned(const RozmiarPapieru& size, Orientacja orientation) {
    if (orientation == Orientacja::Pionowa)
        return size;
    const Prostokat& area = size.poleDruku;
    const double width = size.papier.szerokosc;
    // A portrait point (x, y) becomes (y, width - x). On A4 with a print area from (30, 50) to
    // (2070, 2900), the result is 2970 by 2100 with an area from (50, 30) to (2900, 2070).
    return {turned(size.papier, orientation), {area.y1, width - area.x2, area.y2, width - area.x1}};
}

} // namespace

const desktop::PrintQueue& UrzadzenieDrukujace::Impl::queue() const {
    if (!openedQueue)
        throw Blad("Wybrana drukarka jest niedostępna.");
    return *openedQueue;
}

desktop::PrintJob& UrzadzenieDrukujace::Impl::job() {
    if (!startedJob)
        throw Blad("Wydruk nie został rozpoczęty.");
    return *startedJob;
}

desktop::PrintJob UrzadzenieDrukujace::Impl::takeJob() {
    desktop::PrintJob finished = std::move(job());
    // Moving out of an optional leaves it filled, so it is emptied here. Otherwise a second ending
    // would find a hollow job instead of throwing.
    startedJob.reset();
    return finished;
}

void UrzadzenieDrukujace::Impl::addSheet(const RozmiarPapieru& paper) {
    // The origin is the lower left corner of the print area, not of the paper, so drawing at (0,
    // 0) starts where the printer can print.
    job().sheets.push_back({paper.papier, {paper.poleDruku.x1, paper.poleDruku.y1}});
}

void UrzadzenieDrukujace::Impl::draw(Figura shape) {
    if (job().sheets.empty())
        throw Blad("Wydruk nie ma jeszcze żadnej strony.");
    job().sheets.back().shapes.push_back(std::move(shape));
}

UrzadzenieDrukujace::UrzadzenieDrukujace() : impl(std::make_unique<Impl>()) {}

UrzadzenieDrukujace::~UrzadzenieDrukujace() = default;

void UrzadzenieDrukujace::create(const Tekst& urzadzenie) {
    // Resets the options and any started job too, since indexes of papers and trays mean nothing
    // in another queue. If opening then fails, the device is left without a queue.
    destroy();
    impl->openedQueue = desktop::openQueue(urzadzenie);
}

void UrzadzenieDrukujace::destroy() {
    *impl = {};
}

Tekst UrzadzenieDrukujace::devName() const {
    return impl->openedQueue ? impl->openedQueue->name : Tekst{};
}

void UrzadzenieDrukujace::setOrientation(Orientacja orientacja) {
    impl->options.orientation = orientacja;
}

Orientacja UrzadzenieDrukujace::orientation() const {
    return impl->options.orientation;
}

RozmiarPapieru UrzadzenieDrukujace::paperSize() const {
    return turned(impl->queue().papers.at(impl->options.paper).size, orientation());
}

void UrzadzenieDrukujace::porzucWydruk() noexcept {
    impl->startedJob.reset();
}

std::vector<Tekst> XbpPrinter::list() {
    return desktop::listQueues().names;
}

void XbpPrinter::create() {
    create(desktop::listQueues().defaultName);
}

void XbpPrinter::startDoc(const TekstAnsi& tytul) {
    impl->startedJob = {tytul.utf8()};
    impl->addSheet(paperSize());
}

void XbpPrinter::newPage() {
    impl->addSheet(paperSize());
}

void XbpPrinter::endDoc() {
    // `queue()` is evaluated before the argument, so a missing queue throws with the job still in
    // place. Once `takeJob` has run, the job is gone even if the queue refuses it.
    impl->queue().submit(impl->takeJob(), impl->options);
}

void XbpPrinter::pokaz(const Figura& figura, const XbpPresSpace& /*przestrzen*/) {
    impl->draw(figura);
}

std::vector<Tekst> DrukarkaExt::ListPrinters() {
    return XbpPrinter::list();
}

RozmiarPapieru DrukarkaExt::paperSize() const {
    if (!isPDF())
        return UrzadzenieDrukujace::paperSize();
    const Wymiary page = turned(stronaPDF, orientation());
    // A PDF needs no opened queue: the sheet is A4, and the print area has the size of
    // `stronaPDF`, turned with it.
    return {turned(desktop::a4, orientation()), {0, 0, page.szerokosc, page.wysokosc}};
}

void DrukarkaExt::StartPrinting(const TekstAnsi& tytul) {
    impl->startedJob = {tytul.utf8()};
}

void DrukarkaExt::CreatePDF(const TekstAnsi& plik) {
    impl->pdfFile = plik.utf8();
    // Checked before the job starts, so a refused file is reported before anything is drawn.
    desktop::checkReplaceable(impl->pdfFile);
    impl->startedJob = {impl->pdfFile.stem()};
}

void DrukarkaExt::NewPage(const FormatStrony& format) {
    // Comes first because `paperSize` depends on the orientation.
    setOrientation(format.orientacja);
    RozmiarPapieru sheet = paperSize();
    if (isPDF()) {
        // What overhangs A4 falls off at the left or the bottom, so overprints land as on an A4 printer.
        sheet.poleDruku.x1 = std::min(0.0, sheet.papier.szerokosc - format.szerokosc);
        sheet.poleDruku.y1 = std::min(0.0, sheet.papier.wysokosc - format.wysokosc);
    }
    impl->addSheet(sheet);
}

void DrukarkaExt::Font(const Tekst& rodzina, std::string_view kodowanie) {
    if (kodowanie != "CP1250")
        throw Blad("Drukarka nie zna kodowania " + std::string(kodowanie) + ".");
    desktop::Typeface::of({.familyName = rodzina});
}

void DrukarkaExt::endPrinting() {
    impl->queue().submit(impl->takeJob(), impl->options);
}

void DrukarkaExt::EndPDF() {
    const desktop::PrintJob job = impl->takeJob();
    // The PDF is complete in memory before the file is touched, so a rendering error leaves the
    // old file as it was.
    desktop::replaceFile(impl->pdfFile, desktop::renderPdf(job.sheets, job.title));
}

void DrukarkaExt::narysuj(Figura figura) {
    impl->draw(std::move(figura));
}

} // namespace przelewy
