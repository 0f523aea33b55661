#include "desktop/widgets/control.h"

#include "desktop/tables/record_sequence.h"
#include "desktop/widgets/events.h"
#include "desktop/widgets/number_edit.h"
#include "desktop/widgets/window.h"
#include "host/przeciazenia.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <string>

namespace przelewy {

using desktop::widgetOf;

namespace {

double screenPixelsPerDesignPixel = desktop::fullDesignScale;

Prostokat rectangle(Punkt position, Wymiary size) {
    return {position.x, position.y, position.x + size.szerokosc, position.y + size.wysokosc};
}

} // namespace

double desktop::designScale() {
    return screenPixelsPerDesignPixel;
}

void desktop::setDesignScale(double scale) {
    screenPixelsPerDesignPixel = scale;
}

int desktop::atDesignScale(int pixelsAtFullScale) {
    // Down, so that a text sized so still fits the place that was sized with it.
    return static_cast<int>(pixelsAtFullScale * screenPixelsPerDesignPixel / fullDesignScale);
}

std::size_t desktop::visibleLetters() {
    // The narrowest character of the code page that takes any room at all, in the interface font.
    static const double narrowest = [] {
        const QFontMetricsF metrics(QGuiApplication::font());
        double width = std::numeric_limits<double>::max();
        constexpr int firstPrintable = 0x20;
        constexpr int deleteCharacter = 0x7F;
        for (int byte = firstPrintable; byte <= std::numeric_limits<unsigned char>::max(); ++byte) {
            if (byte == deleteCharacter)
                continue;
            const double advance =
                metrics.horizontalAdvance(toQt(Tekst::zBajtow(std::string(1, static_cast<char>(byte)))));
            if (advance > 0)
                width = std::min(width, advance);
        }
        return std::max(width, 1.0);
    }();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const auto letters =
        static_cast<std::size_t>(std::max(screen ? screen->virtualSize().width() : 0, 1) / narrowest) + 1;
    // Fewer than any text that was read as its beginning holds, even of letters of four bytes, so that a
    // field knows such a text as longer than it shows.
    constexpr std::size_t bytesOfALetter = 4;
    return std::min(letters, longestTextRead / bytesOfALetter - 1);
}

QString desktop::theField(const QWidget& field) {
    static const QRegularExpression shortcutMark("&(.)");
    const auto called = [](QString name) {
        return QString("Pole \"%1\"").arg(name.replace(shortcutMark, "\\1"));
    };
    for (const QWidget* named = &field; !named->isWindow(); named = named->parentWidget()) {
        for (const QLabel* label : named->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == named)
                return called(label->text());
        if (!named->accessibleName().isEmpty())
            return called(named->accessibleName());
    }
    return "To pole";
}

namespace {

/// What a window needs to know of one of its fields to confirm it.
class FieldConfirmation : public QObject {
public:
    static constexpr const char* name = "fieldConfirmation";

    static FieldConfirmation* of(const QWidget& field) {
        return field.findChild<FieldConfirmation*>(name, Qt::FindDirectChildrenOnly);
    }
    static FieldConfirmation& madeFor(QWidget& field) {
        FieldConfirmation* found = of(field);
        return found ? *found : *new FieldConfirmation(field);
    }

    std::function<bool()> confirm;
    /// That of the row that the field is of.
    QPointer<const QAbstractButton> box;

private:
    explicit FieldConfirmation(QWidget& field) : QObject(&field) { setObjectName(name); }
};

/// What confirms the widget, when it is a field.
std::function<bool()> confirmationOf(QWidget& widget) {
    if (const FieldConfirmation* given = FieldConfirmation::of(widget); given && given->confirm)
        return given->confirm;
    if (auto* number = dynamic_cast<desktop::NumberEdit*>(&widget))
        return [number] { return number->confirm(); };
    return {};
}

bool inUse(const QWidget& field, const QWidget& window) {
    const FieldConfirmation* given = FieldConfirmation::of(field);
    const bool ticked = !given || !given->box || given->box->isChecked();
    return field.isEnabledTo(&window) && field.isVisibleTo(&window) && ticked;
}

bool withinAnotherField(const QWidget& field, const QWidget& window) {
    for (QWidget* outer = field.parentWidget(); outer && outer != &window; outer = outer->parentWidget())
        if (confirmationOf(*outer))
            return true;
    return false;
}

} // namespace

void desktop::confirmWith(QWidget& field, std::function<bool()> confirm) {
    FieldConfirmation::madeFor(field).confirm = std::move(confirm);
}

void desktop::usedWhenTicked(QWidget& field, const QAbstractButton& box) {
    FieldConfirmation::madeFor(field).box = &box;
    if (field.accessibleName().isEmpty())
        field.setAccessibleName(box.text());
}

bool desktop::confirmFields(QWidget& window) {
    for (QWidget* field = window.nextInFocusChain(); field != &window; field = field->nextInFocusChain()) {
        const std::function<bool()> confirm = confirmationOf(*field);
        if (!confirm || !window.isAncestorOf(field) || !inUse(*field, window) ||
            withinAnotherField(*field, window))
            continue;
        if (!confirm()) {
            focusAsByTab(*field);
            return false;
        }
    }
    return true;
}

namespace {

void selectAllOf(QWidget& widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(&widget))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&widget))
        spin->selectAll();
}

/// Selects all of a field once the focus has come to it. A line edit drops its selection when its window
/// is activated while the focus is not yet in it, which is how the window comes back after a notice.
class SelectOnArrival : public QObject {
public:
    static constexpr const char* name = "selectOnArrival";

    explicit SelectOnArrival(QWidget& widget) : QObject(&widget), widget_(widget) {
        setObjectName(name);
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::FocusIn) {
            // After Qt's own handling of the activation, which is queued too.
            QTimer::singleShot(0, &widget_, [&widget = widget_] { selectAllOf(widget); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget& widget_;
};

} // namespace

void desktop::focusAsByTab(QWidget& widget) {
    widget.setFocus(Qt::TabFocusReason);
    selectAllOf(widget);
    if (!widget.hasFocus() && !widget.findChild<QObject*>(SelectOnArrival::name, Qt::FindDirectChildrenOnly))
        new SelectOnArrival(widget);
}

double DpiScale::Scale(double projektowe) {
    return projektowe * screenPixelsPerDesignPixel;
}

Wymiary DpiScale::Scale(Wymiary projektowe) {
    return {Scale(projektowe.szerokosc), Scale(projektowe.wysokosc)};
}

double DpiScale::Descale(double ekranowe) {
    return ekranowe / screenPixelsPerDesignPixel;
}

QSize Kontrolka::Impl::room() const {
    const auto* windowWidget = parent ? nullptr : dynamic_cast<const desktop::WindowWidget*>(widget.data());
    return windowWidget ? windowWidget->roomForControls() : widget->size();
}

void Kontrolka::Impl::arrange() {
    if (parent && place) {
        const QSize room = parent->room();
        const int left = qRound(place->x1);
        const int right = qRound(rightMargin ? room.width() - *rightMargin : place->x2);
        const int top = qRound(topMargin ? *topMargin : room.height() - place->y2);
        const int bottom = qRound(room.height() - place->y1);
        widget->setGeometry(left, top, right - left, bottom - top);
    }
    for (Impl* child : children)
        child->arrange();
}

void Kontrolka::Impl::run(const Akcja& action) const {
    desktop::dispatch(window, action);
}

std::unique_ptr<Kontrolka::Impl> desktop::embed(QWidget* widget, Kontrolka& parent, Punkt position,
                                                Wymiary size) {
    Kontrolka::Impl& outer = parent.impl();
    widget->setParent(outer.widget);
    widget->show();
    auto impl = std::make_unique<Kontrolka::Impl>(Kontrolka::Impl{widget, outer.window, &outer});
    impl->place =
        rectangle({DpiScale::Scale(position.x), DpiScale::Scale(position.y)}, DpiScale::Scale(size));
    impl->arrange();
    outer.children.push_back(impl.get());
    return impl;
}

Kontrolka::Kontrolka(std::unique_ptr<Impl> impl) : wnetrze(std::move(impl)) {}

Kontrolka::~Kontrolka() {
    // As a rule the window has deleted its widgets by now; not so when a control's constructor throws.
    delete wnetrze->widget.data();
    if (wnetrze->parent)
        std::erase(wnetrze->parent->children, wnetrze.get());
}

void Kontrolka::enable() {
    widgetOf(*this).setEnabled(true);
}

void Kontrolka::disable() {
    widgetOf(*this).setEnabled(false);
}

bool Kontrolka::isEnabled() const {
    return !widgetOf(*this).testAttribute(Qt::WA_ForceDisabled);
}

void Kontrolka::show() {
    widgetOf(*this).show();
}

void Kontrolka::hide() {
    widgetOf(*this).hide();
}

bool Kontrolka::isVisible() const {
    return !widgetOf(*this).isHidden();
}

void Kontrolka::helpLink(const Pomoc& pomoc) {
    QWidget& widget = widgetOf(*this);
    std::visit(Przeciazenia{[&](int topic) { widget.setProperty("helpTopic", topic); },
                            [&](const Tekst& tooltip) { widget.setToolTip(desktop::toQt(tooltip)); }},
               pomoc);
}

void Kontrolka::tabStop(bool przystanek) {
    widgetOf(*this).setFocusPolicy(przystanek ? Qt::StrongFocus : Qt::NoFocus);
}

Wymiary Kontrolka::currentSize() const {
    const QSize size = wnetrze->room();
    return {DpiScale::Descale(size.width()), DpiScale::Descale(size.height())};
}

void Kontrolka::setSize(Wymiary rozmiar) {
    const Prostokat former = wnetrze->place.value_or(Prostokat{});
    setPosAndSize({former.x1, former.y1}, DpiScale::Scale(rozmiar));
}

void Kontrolka::setPosAndSize(Punkt pozycja, Wymiary rozmiar) {
    wnetrze->place = rectangle(pozycja, rozmiar);
    wnetrze->arrange();
}

// So that an amount typed after a notice does not land in front of the zero that was there.
void SetAppFocus(Kontrolka& kontrolka) {
    desktop::focusAsByTab(widgetOf(kontrolka));
}

} // namespace przelewy
