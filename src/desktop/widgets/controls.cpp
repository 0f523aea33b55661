#include "desktop/widgets/control.h"
#include "host/kontrolki.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QShortcut>

#include <vector>

namespace przelewy {

using desktop::embed;
using desktop::toQt;
using desktop::widgetOf;

namespace {

/// Chooses on a double click and on Enter, whatever the desktop's habit with single clicks.
class ListBox : public QListWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (currentItem() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
            Q_EMIT itemDoubleClicked(currentItem());
        else
            QListWidget::keyPressEvent(event);
    }
};

/// Right and Down go forward on either bar. Qt inverts a scroll bar's controls for the wheel's sake, and with
/// them its Left and Right.
class ScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;

    /// As if pressed on the bar itself.
    void press(Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        keyPressEvent(&event);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
            triggerAction(event->key() == Qt::Key_Right ? SliderSingleStepAdd : SliderSingleStepSub);
        else
            QScrollBar::keyPressEvent(event);
    }

    // Qt's styles mark the focus of a button or a field, never that of a scroll bar.
    void paintEvent(QPaintEvent* event) override {
        constexpr qreal frame = 2;
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), frame));
        painter.drawRect(QRectF(rect()).adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2));
    }
};

XbpScrollBar::Polecenie commandOf(int action, bool dragging) {
    using enum XbpScrollBar::Polecenie;
    switch (action) {
    case QScrollBar::SliderSingleStepSub:
        return KrokWstecz;
    case QScrollBar::SliderSingleStepAdd:
        return KrokNaprzod;
    case QScrollBar::SliderPageStepSub:
        return StronaWstecz;
    case QScrollBar::SliderPageStepAdd:
        return StronaNaprzod;
    default: // The wheel, Home and End count as a thumb that is let go.
        return dragging ? Przeciaganie : Puszczenie;
    }
}

} // namespace

Napis::Napis(Kontrolka& rodzic, Punkt pozycja, const Tekst& tekst)
    : Kontrolka(embed(new QLabel, rodzic, pozycja, {})) {
    auto& label = widgetOf<QLabel>(*this);
    label.setTextFormat(Qt::PlainText);
    label.setText(toQt(tekst));
    setSize({DpiScale::Descale(label.sizeHint().width() + 1), desktop::fieldHeight});
}

void Napis::opisuje(const Kontrolka& pole) {
    widgetOf<QLabel>(*this).setBuddy(&widgetOf(pole));
}

XbpStaticScalable::XbpStaticScalable(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : Kontrolka(embed(new QFrame, rodzic, pozycja, rozmiar)) {}

Ramka::Ramka(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : XbpStaticScalable(rodzic, pozycja, rozmiar) {
    widgetOf<QFrame>(*this).setFrameShape(QFrame::StyledPanel);
}

XbpListBoxScalable::XbpListBoxScalable(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : Kontrolka(embed(new ListBox, rodzic, pozycja, rozmiar)) {
    auto* list = &widgetOf<ListBox>(*this);
    QObject::connect(list, &ListBox::itemSelectionChanged, [this] { impl().run(itemMarked); });
    QObject::connect(list, &ListBox::itemDoubleClicked, [this] { impl().run(itemSelected); });
}

void XbpListBoxScalable::addItem(const Tekst& tekst) {
    widgetOf<ListBox>(*this).addItem(toQt(tekst));
}

Tekst XbpListBoxScalable::getItem(int pozycja) const {
    const QListWidgetItem* item = widgetOf<ListBox>(*this).item(pozycja - 1);
    return item ? desktop::fromQt(item->text()) : Tekst{};
}

void XbpListBoxScalable::setData(int zaznaczona) {
    auto& list = widgetOf<ListBox>(*this);
    const QSignalBlocker notTheUser(list);
    list.setCurrentRow(zaznaczona - 1);
}

int XbpListBoxScalable::getData() const {
    const auto& list = widgetOf<ListBox>(*this);
    return list.selectedItems().empty() ? 0 : list.row(list.selectedItems().front()) + 1;
}

XbpScrollBar::XbpScrollBar(Kontrolka& rodzic, Typ typ)
    : Kontrolka(embed(new ScrollBar(typ == Typ::Poziomy ? Qt::Horizontal : Qt::Vertical), rodzic, {}, {})) {
    auto* bar = &widgetOf<QScrollBar>(*this);
    bar->setTracking(false);
    bar->setFocusPolicy(Qt::TabFocus);
    // At this signal the slider has moved, but the value has not followed yet.
    QObject::connect(bar, &QScrollBar::actionTriggered, [this, bar](int action) {
        if (scroll)
            impl().run([&] { scroll({bar->sliderPosition(), commandOf(action, bar->isSliderDown())}); });
        if (!bar->isSliderDown())
            bar->setSliderPosition(bar->value());
    });
}

void XbpScrollBar::przejmijKlawiszeOkna() {
    auto* bar = &widgetOf<ScrollBar>(*this);
    const auto keys = bar->orientation() == Qt::Horizontal
                          ? std::vector{Qt::Key_Left, Qt::Key_Right}
                          : std::vector{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    // A shortcut of the window comes before the focused widget's own use of the key, as a button's arrows.
    for (const Qt::Key key : keys)
        QObject::connect(new QShortcut(QKeySequence(key), bar), &QShortcut::activated, bar,
                         [bar, key] { bar->press(key); });
}

void XbpScrollBar::setRange(int maksimum) {
    auto& bar = widgetOf<QScrollBar>(*this);
    bar.setRange(0, maksimum);
    bar.setValue(pozycja);
}

int XbpScrollBar::maksimum() const {
    return widgetOf<QScrollBar>(*this).maximum();
}

void XbpScrollBar::setScrollBoxSize(double rozmiar) {
    constexpr int wheelStepsPerThumb = 12;
    suwak = rozmiar;
    auto& bar = widgetOf<QScrollBar>(*this);
    bar.setPageStep(qRound(rozmiar));
    bar.setSingleStep(1 + bar.pageStep() / wheelStepsPerThumb);
}

void XbpScrollBar::setData(int nowa) {
    pozycja = nowa;
    widgetOf<QScrollBar>(*this).setValue(nowa);
}

} // namespace przelewy
