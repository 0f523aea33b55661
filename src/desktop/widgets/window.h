#pragma once

#include "desktop/widgets/control.h"

#include <QAbstractButton>

#include <map>

namespace przelewy {
namespace desktop {

/// The widget of a window, and so of its drawing area: closing, activation and the window's keys.
class WindowWidget : public QWidget {
public:
    WindowWidget(Okno& window, QWidget* blocked);

    /// The buttons that keys press, by Qt's key code.
    std::map<int, QPointer<QAbstractButton>> keys;
    /// Ctrl+Enter presses it. So does Enter in a field, unless Enter moves on to the next one.
    QPointer<QAbstractButton> confirmButton;
    bool enterMovesOn = false;
    bool escapeCloses = true;

    /// In design pixels.
    void setDesignSize(Wymiary size);
    void makeResizable();
    void focusFirstControl();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestClose();
    void pressEnter(Qt::KeyboardModifiers modifiers);
    void focusNextField();

    Okno& window_;
};

inline WindowWidget& windowWidgetOf(const Kontrolka& control) {
    return widgetOf<WindowWidget>(control.impl().window.drawingarea());
}

} // namespace desktop

struct Okno::Impl {
    /// Held, because Qt would delete this window's widget along with the parent's.
    std::shared_ptr<Okno> parent;
    std::unique_ptr<Kontrolka> drawingArea;
    bool exists = false;

    desktop::WindowWidget& widget() const { return desktop::widgetOf<desktop::WindowWidget>(*drawingArea); }
};

} // namespace przelewy
