#pragma once

#include "host/przyciski.h"

#include <QIcon>

namespace przelewy::desktop {

/// Makes sure that there is an icon theme, and gives the program its icon.
void setUpIcons();
QIcon icon(Ikona id);

} // namespace przelewy::desktop
