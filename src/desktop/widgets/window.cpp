#include "desktop/widgets/window.h"

#include "desktop/widgets/events.h"
#include "desktop/widgets/number_edit.h"
#include "desktop/widgets/on_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <utility>

namespace przelewy {
namespace desktop {
namespace {

/// The window last handed the focus. The window manager activates it some time later, and a window
/// destroyed meanwhile must still pass the focus on to its parent. Another window of ours that the manager
/// activates instead, or just after, as it catches up with a dialog that came and went, gives the focus
/// back: once only, and only soon after the hand-over, since the user may have chosen that window. A
/// window that has just come, as one opened from the window handed the focus, ends the hand-over.
struct FocusHandOver {
    static constexpr std::chrono::milliseconds catchingUp{2000};

    Okno* window = nullptr;
    bool reached = false;
    bool givenBack = false;
    std::chrono::steady_clock::time_point at;

    /// Still on its way: the window has not become the active one yet.
    bool awaits(const Okno& candidate) const { return window == &candidate && !reached; }
} focusGivenTo;

} // namespace

WindowWidget::WindowWidget(Okno& window, QWidget* blocked)
    : QWidget(blocked, blocked ? Qt::Dialog : Qt::Window), window_(window) {
    if (blocked)
        setWindowModality(Qt::WindowModal);
    showFocusFromTheStart(*this);
}

void WindowWidget::setDesignSize(Wymiary size) {
    const Wymiary pixels = DpiScale::Scale(size);
    designed_ = QSize(qRound(pixels.szerokosc), qRound(pixels.wysokosc));
    applySize();
}

void WindowWidget::holdNumberNote() {
    if (note_)
        return;
    note_ = new NumberNote(*this);
    note_->show();
    if (!designed_.isEmpty())
        applySize();
}

QSize WindowWidget::roomForControls() const {
    return note_ ? size() - QSize(0, note_->minimumHeight()) : size();
}

void WindowWidget::applySize() {
    setFixedSize(designed_ + QSize(0, note_ ? note_->minimumHeight() : 0));
    window_.drawingarea().impl().arrange();
}

void WindowWidget::makeResizable() {
    // On a small screen at a large scale the designed size may not fit; what fits can still be scrolled.
    const QSize room = roomOnScreen(*this);
    setMinimumSize(QSize(width() * 3 / 4, height() / 2).boundedTo(room));
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(size().boundedTo(room));
}

void WindowWidget::focusFirstControl() {
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain())
        if (takesFocus(next)) {
            focusAsByTab(*next); // The window is not on the screen yet, so Qt would not select the text.
            return;
        }
}

void WindowWidget::focusFieldAfter(const std::vector<const QWidget*>& widgets) {
    const QWidget* last = nullptr;
    for (QWidget* next = nextInFocusChain(); next != this; next = next->nextInFocusChain())
        if (std::ranges::find(widgets, next) != widgets.end())
            last = next;
    if (QWidget* field = last ? fieldAfter(last) : nullptr)
        focusByKeyboard(*field);
}

bool WindowWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize && note_) {
        // Its margins as those of a window's controls.
        const int margin = qRound(DpiScale::Scale(fieldHeight / 2));
        note_->setGeometry(margin, roomForControls().height(), width() - 2 * margin, note_->minimumHeight());
    }
    if (event->type() == QEvent::Resize && window_.istnieje())
        window_.drawingarea().impl().arrange();
    if (event->type() == QEvent::Show)
        activated_ = false;
    if (event->type() == QEvent::WindowActivate) {
        FocusHandOver& wanted = focusGivenTo;
        if (wanted.window == &window_)
            wanted.reached = true;
        else if (!std::exchange(activated_, true))
            wanted = {};
        else if (wanted.window && wanted.window->istnieje() && !wanted.givenBack &&
                 std::chrono::steady_clock::now() - wanted.at < FocusHandOver::catchingUp) {
            wanted.givenBack = true;
            wanted.window->impl().widget().activateWindow();
        }
        dispatch(window_, window_.setInputFocus);
    }
    return handled;
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore(); // Only `Okno::destroy` takes a window away.
    requestClose();
}

void WindowWidget::keyPressEvent(QKeyEvent* event) {
    const auto bound = keys.find(event->key());
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (event->isAutoRepeat())
        return; // A key held too long must not store or close twice.
    if (event->key() == Qt::Key_Escape && escapeCloses)
        requestClose();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        pressEnter(event->modifiers());
    else if (plain && bound != keys.end() && bound->second)
        bound->second->click();
    else
        QWidget::keyPressEvent(event);
}

void WindowWidget::requestClose() {
    dispatch(window_, [this] {
        if (window_.close)
            window_.close();
        else
            window_.destroy();
        PostAppEvent(Zdarzenie::Zamkniecie);
    });
}

void WindowWidget::pressEnter(Qt::KeyboardModifiers modifiers) {
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (!control && focused && !focused->isCheckable() && !focused->property(enterMovesOn).toBool())
        focused->click();
    else if (control && confirmButton)
        confirmButton->click();
    else if (QWidget* field = fieldAfter(focusWidget()))
        focusByKeyboard(*field);
}

// Enter goes from field to field: a button on the way, pressed by the next Enter, would fill in or open
// something unasked. Tab still stops at every button, and after the last field Enter comes to "OK".
QWidget* WindowWidget::fieldAfter(const QWidget* widget) {
    const auto isField = [](const QWidget* candidate) {
        const auto* button = qobject_cast<const QAbstractButton*>(candidate);
        return !button || button->isCheckable() || button->property(enterStop).toBool();
    };
    if (!widget)
        widget = this;
    for (QWidget* next = widget->nextInFocusChain(); next != widget; next = next->nextInFocusChain())
        if (takesFocus(next) && isField(next))
            return next;
    return nullptr;
}

// As Qt's own Tab has it: a widget that hands its focus on to another, as the editor inside a drop-down
// field does, is no stop.
bool WindowWidget::takesFocus(const QWidget* widget) const {
    return widget->window() == this && (widget->focusPolicy() & Qt::TabFocus) != 0 && !widget->focusProxy() &&
           widget->isEnabled() && widget->isVisibleTo(this);
}

void WindowWidget::focusByKeyboard(QWidget& widget) {
    // Qt draws the focus frame of a list or a button only after a focus change that it knows to come from
    // the keyboard, which Tab is and Enter is not to Qt.
    setAttribute(Qt::WA_KeyboardFocusChange);
    focusAsByTab(widget);
}

} // namespace desktop

Okno::Okno() : wnetrze(std::make_unique<Impl>()) {}

Okno::~Okno() {
    wnetrze->exists = false;
    if (desktop::focusGivenTo.window == this)
        desktop::focusGivenTo = {};
    // The widgets go first, while the controls that they refer to are still there.
    if (wnetrze->drawingArea)
        delete wnetrze->drawingArea->impl().widget.data();
}

void Okno::utworz(Wymiary rozmiar, const Tekst& tytul, Okno* rodzic, Blokuje blokuje) {
    if (rodzic)
        wnetrze->parent = rodzic->shared_from_this();
    // Qt's modality reaches all of a window's ancestors, so a window that blocks nothing gets none.
    QWidget* blocked = rodzic && blokuje == Blokuje::Rodzica ? &rodzic->impl().widget() : nullptr;
    auto* widget = new desktop::WindowWidget(*this, blocked);
    wnetrze->drawingArea =
        std::make_unique<Kontrolka>(std::make_unique<Kontrolka::Impl>(Kontrolka::Impl{widget, *this}));
    wnetrze->exists = true;
    widget->setDesignSize(rozmiar);
    setTitle(tytul);
}

void Okno::show() {
    if (!istnieje())
        return;
    desktop::keepShownWindow(shared_from_this());
    desktop::WindowWidget& widget = wnetrze->widget();
    if (!widget.focusWidget())
        widget.focusFirstControl();
    widget.show();
}

void Okno::destroy() {
    if (!std::exchange(wnetrze->exists, false))
        return;
    for (const std::shared_ptr<Okno>& other : desktop::shownWindows())
        if (other->impl().parent.get() == this)
            other->destroy();
    desktop::runReportingErrors(*this, przyZniszczeniu);

    // A question or a notice that has just closed over it leaves no window of ours active until the window
    // manager activates the next one, which need not be this one's parent.
    const QWidget* active = QApplication::activeWindow();
    const bool wasActive = !active || !active->isVisible() || active == &wnetrze->widget() ||
                           desktop::focusGivenTo.awaits(*this);
    wnetrze->widget().hide();
    // A parent that has gone meanwhile hands the focus on to its own.
    Okno* heir = wnetrze->parent.get();
    while (heir && !heir->istnieje())
        heir = heir->impl().parent.get();
    if (wasActive && heir)
        SetAppFocus(*heir);
    desktop::releaseWindow(*this);
}

bool Okno::istnieje() const {
    return wnetrze->exists;
}

bool Okno::zatwierdzPola() {
    return desktop::confirmFields(wnetrze->widget());
}

void Okno::setTitle(const Tekst& tytul) {
    wnetrze->widget().setWindowTitle(desktop::toQt(tytul));
}

Kontrolka& Okno::drawingarea() {
    return *wnetrze->drawingArea;
}

Wymiary Okno::currentSize() const {
    return wnetrze->drawingArea->currentSize();
}

void OknoModalne::create(Wymiary rozmiar, const Tekst& tytul, Okno* otwierajace) {
    utworz(rozmiar, tytul, otwierajace ? otwierajace : desktop::actingWindow(), Blokuje::Rodzica);
}

Wymiary AppDesktop::currentSize() {
    const QWidget* window = desktop::dialogParent();
    // The part that windows may take, without the desktop's panels.
    const QSizeF size = (window ? window->screen() : QApplication::primaryScreen())->availableSize();
    return {size.width(), size.height()};
}

void SetAppFocus(Okno& okno) {
    if (!okno.istnieje())
        return;
    desktop::focusGivenTo = {.window = &okno, .at = std::chrono::steady_clock::now()};
    okno.impl().widget().raise();
    okno.impl().widget().activateWindow();
}

void PrzejdzZa(const std::vector<const Kontrolka*>& kontrolki) {
    desktop::WindowWidget* window = nullptr;
    std::vector<const QWidget*> widgets;
    widgets.reserve(kontrolki.size());
    for (const Kontrolka* kontrolka : kontrolki)
        if (kontrolka) {
            window = &desktop::windowWidgetOf(*kontrolka);
            widgets.push_back(&desktop::widgetOf(*kontrolka));
        }
    if (window)
        window->focusFieldAfter(widgets);
}

} // namespace przelewy
