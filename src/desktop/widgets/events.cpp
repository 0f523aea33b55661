#include "desktop/widgets/events.h"

#include "desktop/widgets/control.h"
#include "host/blad.h"
#include "host/komunikaty.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <ranges>

namespace przelewy {
namespace desktop {
namespace {

struct Wait {
    QEventLoop* loop;
    const Okno* window;
};

struct State {
    std::vector<std::shared_ptr<Okno>> shown;
    std::vector<std::shared_ptr<Okno>> destroyed;
    /// One entry for each running action, wait and dialog: its window, or null.
    std::vector<Okno*> running;
    /// Those that have not been ended yet, innermost last.
    std::vector<Wait> waits;
    bool quitting = false;
};

// Never destroyed: Qt ends the program with exit() when the display's connection breaks, and windows
// freed then, after Qt's own statics, would crash it on the way out. A normal end frees them first.
State& state = *new State;

void freeDestroyedWindows() {
    if (!state.running.empty())
        return;
    state.quitting = false;
    std::exchange(state.destroyed, {}).clear();
}

/// From the event loop, because a widget's own event handler may still be on the stack right now.
void freeDestroyedWindowsLater() {
    if (state.running.empty() && (state.quitting || !state.destroyed.empty()))
        QTimer::singleShot(0, qApp, freeDestroyedWindows);
}

/// Ends the wait of that window, if it has one.
void endWaitOf(const Okno* window) {
    const auto found = std::ranges::find(state.waits, window, &Wait::window);
    if (found == state.waits.end())
        return;
    found->loop->exit();
    state.waits.erase(found);
}

void endInnermostWait() {
    if (!state.waits.empty())
        endWaitOf(state.waits.back().window);
}

/// Qt draws the focus frame of a button, a list or a tick box only in a window that has this attribute,
/// which it sets on Tab and takes off a window as it shows it.
class FocusFrameFromTheStart : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent())
            static_cast<QWidget*>(watched)->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
    }
};

} // namespace

Running::Running(Okno* window) {
    state.running.push_back(window);
}

Running::~Running() {
    state.running.pop_back();
    freeDestroyedWindowsLater();
}

void dispatch(Okno& window, const Akcja& action) {
    if (window.istnieje())
        runReportingErrors(window, action);
}

void runReportingErrors(Okno& window, const Akcja& action) {
    if (!action)
        return;
    const Running running(&window);
    try {
        action();
    } catch (const Blad& error) {
        Niepowodzenie(OpisBledu(error));
    } catch (const std::exception& error) {
        BladKrytyczny("Wystąpił nieoczekiwany błąd: "_t + OpisBledu(error));
    }
}

Okno* actingWindow() {
    const auto found = std::find_if(state.running.rbegin(), state.running.rend(),
                                    [](const Okno* window) { return window && window->istnieje(); });
    return found == state.running.rend() ? nullptr : *found;
}

QWidget* dialogParent() {
    if (Okno* window = actingWindow())
        return &widgetOf(window->drawingarea());
    QWidget* active = QApplication::activeWindow();
    return active && active->isVisible() ? active : nullptr;
}

int execDialog(QDialog& dialog) {
    const Running running;
    showFocusFromTheStart(dialog);
    return state.quitting ? QDialog::Rejected : dialog.exec();
}

void showFocusFromTheStart(QWidget& window) {
    // A dialog may be run more than once, and needs one filter.
    constexpr const char* showsFocus = "showsFocusFromTheStart";
    if (window.property(showsFocus).toBool())
        return;
    window.setProperty(showsFocus, true);
    window.installEventFilter(new FocusFrameFromTheStart(&window));
}

void keepShownWindow(std::shared_ptr<Okno> window) {
    if (std::ranges::find(state.shown, window) == state.shown.end())
        state.shown.push_back(std::move(window));
}

void releaseWindow(const Okno& window) {
    endWaitOf(&window);
    const auto found = std::ranges::find(state.shown, &window, &std::shared_ptr<Okno>::get);
    if (found == state.shown.end())
        return;
    state.destroyed.push_back(*found);
    state.shown.erase(found);
    freeDestroyedWindowsLater();
}

std::vector<std::shared_ptr<Okno>> shownWindows() {
    return state.shown;
}

void closeAllWindows() {
    state.quitting = true;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(widget))
            dialog->done(QDialog::Rejected);
    for (const std::shared_ptr<Okno>& window : shownWindows())
        window->destroy();
    while (!state.waits.empty())
        endInnermostWait();
    freeDestroyedWindows();
}

} // namespace desktop

void AppEvent(Zdarzenie /*oczekiwane*/, const Okno& dlaOkna) {
    const desktop::Running running;
    if (desktop::state.quitting || !dlaOkna.istnieje())
        return;
    QEventLoop loop;
    desktop::state.waits.push_back({&loop, &dlaOkna});
    loop.exec();
    desktop::endWaitOf(&dlaOkna); // Qt ends all its loops by itself when the application exits.
}

void PostAppEvent(Zdarzenie /*zdarzenie*/) {
    desktop::endInnermostWait();
}

} // namespace przelewy
