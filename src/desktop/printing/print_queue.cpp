/*
 * Joins the system's queues with a built-in one that writes PDF files, and opens either kind by
 * name. The built-in name is both the label in the list and the key by which `openQueue`
 * recognises it.
 */
#include "desktop/printing/print_queue.h"

#include "desktop/files.h"
#include "desktop/host.h"
#include "desktop/printing/cups_queue.h"

#include <array>
#include <ctime>

namespace przelewy::desktop {
namespace {

Tekst folderQueueName() {
    return "Folder wydruków (PDF)"_t;
}

// Local time to the second, so two jobs within one second get the same stamp.
std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%d_%H-%M-%S", localtime_r(&now, &local));
    return text.data();
}

/// The built-in printer: borderless A4, each job a new PDF in the data folder.
class FolderQueue : public PrintQueue {
public:
    FolderQueue() {
        name = folderQueueName();
        papers = {{{"A4", "A4"}, {a4, {0, 0, a4.szerokosc, a4.wysokosc}}}};
    }

    void submit(const PrintJob& job, const PrintOptions& options) const override {
        std::vector<Sheet> sheets;
        // Copies are collated: two copies of sheets 1 and 2 give pages 1, 2, 1, 2. The other
        // options are not used, as each sheet carries its own size.
        for (int copy = 0; copy < options.copies; ++copy)
            sheets.insert(sheets.end(), job.sheets.begin(), job.sheets.end());
        const auto folder = Host::current().printoutFolder();
        makeWritableFolder(folder);
        createUniqueFile(folder / ("wydruk_" + timeStamp() + ".pdf"), renderPdf(sheets, job.title));
    }
};

} // namespace

QueueList listQueues() {
    QueueList list = listCupsQueues();
    list.names.push_back(folderQueueName());
    // Also applies when the system has queues but marks none as the default.
    if (list.defaultName.empty())
        list.defaultName = folderQueueName();
    return list;
}

std::unique_ptr<PrintQueue> openQueue(const Tekst& name) {
    // The built-in queue is recognised first, so it opens without asking the print server.
    return name == folderQueueName() ? std::make_unique<FolderQueue>() : openCupsQueue(name);
}

} // namespace przelewy::desktop
