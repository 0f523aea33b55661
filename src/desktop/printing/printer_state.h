#pragma once

#include "desktop/printing/print_queue.h"

#include <filesystem>
#include <optional>

namespace przelewy {

struct UrzadzenieDrukujace::Impl {
    std::unique_ptr<desktop::PrintQueue> openedQueue;
    desktop::PrintOptions options;
    std::optional<desktop::PrintJob> startedJob;
    std::filesystem::path pdfFile;

    // Both throw `Blad` when there is none.
    const desktop::PrintQueue& queue() const;
    desktop::PrintJob& job();

    /// The job is over from here on, whatever becomes of it.
    desktop::PrintJob takeJob();
    void addSheet(const RozmiarPapieru& paper);
    void draw(Figura shape);
};

} // namespace przelewy
