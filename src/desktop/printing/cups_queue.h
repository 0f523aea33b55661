#pragma once

#include "desktop/printing/print_queue.h"

namespace przelewy::desktop {

/// Empty when there is no print server.
QueueList listCupsQueues();
std::unique_ptr<PrintQueue> openCupsQueue(const Tekst& name);

} // namespace przelewy::desktop
