#pragma once

#include "host/kontrolka.h"
#include "host/okna.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

namespace przelewy {

struct Kontrolka::Impl {
    /// Owned by its parent widget; that of a drawing area is the window itself, owned by `Okno`.
    QPointer<QWidget> widget;
    Okno& window;
    Impl* parent = nullptr;
    std::vector<Impl*> children = {};

    /// In screen pixels from the parent's bottom-left corner; none while a Qt layout places the widget.
    std::optional<Prostokat> place = {};
    /// When set, the distance that the right or the top edge keeps from the parent's.
    std::optional<double> rightMargin = {};
    std::optional<double> topMargin = {};

    /// Moves the widget and those inside it to their places, as the parent's size now has them.
    void arrange();
    /// The part of the widget that the controls inside it take.
    QSize room() const;
    void run(const Akcja& action) const;
};

namespace desktop {

inline constexpr double fieldHeight = 20;

/// Screen pixels a design pixel where the screen has room: large enough for every caption in the interface
/// font. Qt applies the display's own scaling on top of it.
inline constexpr double fullDesignScale = 1.25;

/// Screen pixels a design pixel, as `DpiScale` converts them. Set before the first window is made.
double designScale();
void setDesignScale(double scale);
/// A length in screen pixels that suits the full design scale, such as a font's size, at the one in use.
int atDesignScale(int pixelsAtFullScale);

/// Puts a new widget into a control, at a place in design pixels.
std::unique_ptr<Kontrolka::Impl> embed(QWidget* widget, Kontrolka& parent, Punkt position, Wymiary size);

template <class Widget = QWidget>
Widget& widgetOf(const Kontrolka& control) {
    return static_cast<Widget&>(*control.impl().widget);
}

inline QString toQt(const Tekst& text) {
    return QString::fromStdString(text.utf8());
}

/// As many characters as one line on the screens can show, none narrower than the narrowest of the code page.
std::size_t visibleLetters();

/// As much of a text as one line on the screens can show, so that a text of any length stays quick to lay
/// out and paint.
inline QString toQtVisible(const Tekst& text) {
    return toQt(text.fragment(0, visibleLetters()));
}

inline Tekst fromQt(const QString& text) {
    return Tekst::zUtf8Zastepczo(text.toStdString());
}

/// Gives the widget the focus as Tab does, so that what is typed next replaces the text of a field, also
/// where its window is not the active one yet, as after a notice, and gets the focus only later.
void focusAsByTab(QWidget& widget);

/// "Pole "Kwota"", by the caption of the label that names the field or a widget that holds it, or else by
/// the name that one of them was given; "To pole" where none is named.
QString theField(const QWidget& field);

/// How its window confirms a field that may refuse what it holds; the field says why when it refuses.
void confirmWith(QWidget& field, std::function<bool()> confirm);
/// The field is in use only while the box is ticked, as the field of a row that the box begins. The box's
/// caption names it where no caption of its own does.
void usedWhenTicked(QWidget& field, const QAbstractButton& box);
/// Each field of the window that is in use confirms what it holds, in the order of Tab: one that is enabled
/// and shown, and of a ticked row where it is of one. A number field confirms itself, any other field as
/// `confirmWith` has it, and a field within another is the other's to confirm. The first that refuses,
/// having said why, gets the focus. True when every one takes what it holds.
bool confirmFields(QWidget& window);

} // namespace desktop
} // namespace przelewy
