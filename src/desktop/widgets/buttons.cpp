#include "desktop/widgets/icons.h"
#include "desktop/widgets/window.h"
#include "host/przyciski.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>

namespace przelewy {

using desktop::toQt;
using desktop::widgetOf;

namespace {

/// Qt's own size for a button's icon, which suits the full design scale.
constexpr int smallIcon = 16;

/// Shows its key in small print at its right edge.
class Button : public QPushButton {
public:
    QString keyName;

protected:
    void paintEvent(QPaintEvent* event) override {
        constexpr int margin = 5;
        constexpr int keyPixels = 10;
        QPushButton::paintEvent(event);
        if (text().isEmpty())
            return; // There is only room for the icon.
        QFont small = font();
        small.setPixelSize(desktop::atDesignScale(keyPixels));
        QPainter painter(this);
        painter.setFont(small);
        painter.setOpacity(0.6);
        painter.drawText(rect().adjusted(0, 0, -margin, 0), Qt::AlignRight | Qt::AlignVCenter, keyName);
    }
};

/// Qt's menu highlights its first entry on the first Enter and chooses it on the second: two Enters too many
/// would insert what nobody chose. Tab and Shift+Tab it takes for Down and Up, so that the Enter meant for
/// the next field would choose an entry too.
class Menu : public QMenu {
public:
    /// Lives with its button, whose window runs the entries and `onEscape`.
    Menu(const Kontrolka& button, Akcja onEscape)
        : QMenu(&widgetOf(button)), button_(button.impl()), onEscape_(std::move(onEscape)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool chooses =
            event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space;
        if (chooses && !activeAction())
            return;
        if (event->key() == Qt::Key_Space) {
            // Qt's style leaves Space alone in a menu; here it chooses the highlighted entry, as Enter does.
            QKeyEvent enter(event->type(), Qt::Key_Return, event->modifiers());
            QMenu::keyPressEvent(&enter);
            return;
        }
        if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
            // The user leaves the button for the next field, or the one before it: the menu goes as if it
            // had never opened, and the key moves the focus on from the button.
            close();
            QKeyEvent onTheButton(event->type(), event->key(), event->modifiers(), event->text());
            QCoreApplication::sendEvent(button_.widget, &onTheButton);
            return;
        }
        QMenu::keyPressEvent(event);
        if (event->key() == Qt::Key_Escape)
            button_.run(onEscape_);
    }

private:
    const Kontrolka::Impl& button_;
    Akcja onEscape_;
};

} // namespace

Przycisk::Przycisk(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : Kontrolka(desktop::embed(new Button, rodzic, pozycja, rozmiar)) {
    QObject::connect(&widgetOf<Button>(*this), &Button::clicked, [this] { impl().run(activate); });
}

void Przycisk::setCaption(const Tekst& napis) {
    widgetOf<Button>(*this).setText(toQt(napis));
}

void Przycisk::skrotKlawiszowy(Klawisz klawisz) {
    const int key = Qt::Key_F2 + (static_cast<int>(klawisz) - static_cast<int>(Klawisz::F2));
    auto& button = widgetOf<Button>(*this);
    button.keyName = QKeySequence(key).toString();
    desktop::windowWidgetOf(*this).keys[key] = &button;
}

void Przycisk::przystanekEntera() {
    widgetOf(*this).setProperty(desktop::enterStop, true);
}

void Przycisk::enterIdzieDalej() {
    widgetOf(*this).setProperty(desktop::enterMovesOn, true);
}

PrzyciskZIkona::PrzyciskZIkona(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, const Tekst& napis,
                               Ikona ikona)
    : Przycisk(rodzic, pozycja, rozmiar) {
    auto& button = widgetOf<Button>(*this);
    setCaption(napis);
    button.setIcon(desktop::icon(ikona));
    constexpr int largeIcon = 32;
    const int icon = rozmiar.wysokosc >= 2 * desktop::fieldHeight ? desktop::atDesignScale(largeIcon)
                                                                  : desktop::atDesignScale(smallIcon);
    button.setIconSize({icon, icon});
    if (napis == "OK"_t) {
        desktop::windowWidgetOf(*this).confirmButton = &button;
        przystanekEntera();
    }
}

PrzyciskGraficzny::PrzyciskGraficzny(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, Ikona ikona)
    : Przycisk(rodzic, pozycja, rozmiar) {
    auto& button = widgetOf<Button>(*this);
    button.setIcon(desktop::icon(ikona));
    const int icon = desktop::atDesignScale(smallIcon);
    button.setIconSize({icon, icon});
}

XbpPushButton::XbpPushButton(Kontrolka& rodzic, const Tekst& napis) : Przycisk(rodzic, {}, {}) {
    constexpr int pixels = 11;
    QFont small = widgetOf(*this).font();
    small.setPixelSize(desktop::atDesignScale(pixels));
    widgetOf(*this).setFont(small);
    setCaption(napis);
}

void XbpMenu::popUp() const {
    QWidget& button = widgetOf(rodzic);
    // The menu lives with its button; the one before it may still be in the midst of its action.
    auto* menu = new Menu(rodzic, poAnulowaniu);
    for (const auto& [caption, action] : pozycje)
        menu->addAction(toQt(caption).replace('~', '&'),
                        [&control = rodzic.impl(), action = action] { control.run(action); });
    menu->popup(button.mapToGlobal(QPoint(0, button.height())));
}

} // namespace przelewy
