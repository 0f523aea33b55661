#pragma once

namespace przelewy::desktop {

/// Fills the current host's new tables with an invented firm, its contractors, partners and transfers.
void addDemoData();

} // namespace przelewy::desktop
