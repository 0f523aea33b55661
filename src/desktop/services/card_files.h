#pragma once

#include "host/okna.h"

#include <memory>

namespace przelewy::desktop {

/// Opens the editor of the firm's own data.
std::shared_ptr<Okno> editOwnFirm();

} // namespace przelewy::desktop
