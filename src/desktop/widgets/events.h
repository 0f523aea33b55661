#pragma once

// Who runs an action, how long windows live, and how waits end.

#include "host/okna.h"

#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace przelewy::desktop {

/// No window is freed while one of these exists. `window` is the one whose action is running, if any.
class Running {
public:
    explicit Running(Okno* window = nullptr);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();
};

/// Runs an action for a window that still exists; an error becomes a notice instead of reaching Qt.
/// Every call from a widget into other code goes through here.
void dispatch(Okno& window, const Akcja& action);
/// The same, whether the window still exists or not.
void runReportingErrors(Okno& window, const Akcja& action);
/// The innermost window whose action is running and that still exists; null when there is none.
Okno* actingWindow();
/// The widget over which a notice or a standard dialog belongs; may be null.
QWidget* dialogParent();
/// Blocks until the dialog is closed, and gives its result. While the program quits, it is rejected.
int execDialog(QDialog& dialog);
/// Each time the window is shown, its focus frame shows at once, as after Tab, and not only after the
/// first Tab: a window may open on a button that Enter presses.
void showFocusFromTheStart(QWidget& window);

void keepShownWindow(std::shared_ptr<Okno> window);
/// Ends the window's own wait. The window is let go of once no action and no wait is running any more.
void releaseWindow(const Okno& window);
std::vector<std::shared_ptr<Okno>> shownWindows();
/// Destroys every window, rejects every dialog and ends every wait.
void closeAllWindows();

} // namespace przelewy::desktop
