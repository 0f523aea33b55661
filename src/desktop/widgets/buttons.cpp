#include "desktop/widgets/icons.h"
#include "desktop/widgets/window.h"
#include "host/przyciski.h"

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
    auto* menu = new QMenu(&button);
    for (const auto& [caption, action] : pozycje)
        menu->addAction(toQt(caption).replace('~', '&'),
                        [&control = rodzic.impl(), action = action] { control.run(action); });
    menu->setActiveAction(menu->actions().value(0));
    menu->popup(button.mapToGlobal(QPoint(0, button.height())));
}

} // namespace przelewy
