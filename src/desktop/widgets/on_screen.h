#pragma once

// Windows within the screen: the design scale that lets the largest one fit, and the room and place of each.

#include <QSize>

class QWidget;

namespace przelewy::desktop {

/// The largest design scale, up to the full one, at which every window of a fixed size fits a screen
/// with this much room, frame included.
double designScaleFor(QSize available);
/// The size that a window may take on its screen, leaving room for its frame.
QSize roomOnScreen(const QWidget& window);
/// From now on a window, once shown and framed, is moved, and shrunk if it may be, to lie within the
/// available screen.
void keepWindowsOnScreen();

} // namespace przelewy::desktop
