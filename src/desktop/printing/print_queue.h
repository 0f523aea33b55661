#pragma once

#include "desktop/printing/pdf.h"
#include "host/drukarki.h"

#include <memory>
#include <string>
#include <vector>

namespace przelewy::desktop {

/// Something that the user picks in the setup dialog.
struct Choice {
    std::string keyword;
    std::string label;
};

struct Paper {
    Choice name;
    /// In portrait.
    RozmiarPapieru size;
};

struct PrintOptions {
    Orientacja orientation = Orientacja::Pionowa;
    /// Indexes into the queue's papers and trays, whose first entries are its defaults.
    std::size_t paper = 0;
    std::size_t tray = 0;
    int copies = 1;
};

struct PrintJob {
    std::string title;
    std::vector<Sheet> sheets = {};
};

/// A place that takes print jobs.
class PrintQueue {
public:
    virtual ~PrintQueue() = default;
    /// Throws `Blad` unless the whole job was accepted.
    virtual void submit(const PrintJob& job, const PrintOptions& options) const = 0;

    Tekst name;
    /// Neither list is ever empty.
    std::vector<Paper> papers;
    std::vector<Choice> trays{{"", "Domyślny"}};
};

struct QueueList {
    std::vector<Tekst> names;
    Tekst defaultName;
};

/// The system's queues and, always, the built-in one, which is the default when the system has none.
QueueList listQueues();
/// Throws `Blad` when the queue is not there.
std::unique_ptr<PrintQueue> openQueue(const Tekst& name);

} // namespace przelewy::desktop
