#pragma once

#include "desktop/widgets/control.h"

#include <QAbstractButton>

#include <map>
#include <vector>

namespace przelewy {
namespace desktop {

/// The widget of a window, and so of its drawing area: closing, activation and the window's keys.
class WindowWidget : public QWidget {
public:
    WindowWidget(Okno& window, QWidget* blocked);

    /// The buttons that keys press, by Qt's key code.
    std::map<int, QPointer<QAbstractButton>> keys;
    /// Ctrl+Enter presses it.
    QPointer<QAbstractButton> confirmButton;
    bool escapeCloses = true;

    /// In design pixels.
    void setDesignSize(Wymiary size);
    /// Keeps the foot of the window for the note of its number fields, below the designed size.
    void holdNumberNote();
    /// Where the window's controls lie: all of it above the note.
    QSize roomForControls() const;
    void makeResizable();
    void focusFirstControl();
    /// Moves the focus to the field that Enter reaches from the last of these widgets in the focus order.
    void focusFieldAfter(const std::vector<const QWidget*>& widgets);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void requestClose();
    void pressEnter(Qt::KeyboardModifiers modifiers);
    /// Where Enter goes from the widget: the next field, or a button that it stops at.
    QWidget* fieldAfter(const QWidget* widget);
    bool takesFocus(const QWidget* widget) const;
    /// As Tab does it: with a visible focus frame, and a field's text selected.
    void focusByKeyboard(QWidget& widget);

    /// Lays the window out: its size as designed, with the note below it.
    void applySize();

    Okno& window_;
    QSize designed_;
    QWidget* note_ = nullptr;
    /// Since it was last shown: a window that has just come is never taken for the manager's mistake.
    bool activated_ = false;
};

/// A button with this property set to true is one that Enter stops at on its way from field to field.
inline constexpr const char* enterStop = "enterStop";
/// A button with this property set to true is one that Enter passes by, as it passes a field.
inline constexpr const char* enterMovesOn = "enterMovesOn";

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
