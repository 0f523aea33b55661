/*
 * Plays the user of the program's Qt windows: finds controls by caption and position, sends them
 * keys and clicks, and reads back what they show. A modal dialog blocks the test that opened it,
 * so what to do there is queued with User beforehand. User's timer keeps firing in the dialog's
 * own event loop, where `look` starts the queued steps in order, dismisses message boxes that none
 * expects, and ends a wait that lasts too long.
 */
#include "support/user.h"

#include "desktop/widgets/events.h"
#include "desktop/widgets/number_edit.h"

#include <QTest>
#include <QtWidgets>
#include <gmock/gmock.h>

namespace przelewy::test {
namespace {

const QString questionTitle = "Pytanie";

template <class Widget>
Widget* captioned(const QWidget& window, const QString& caption) {
    // The search also goes down into dialogs that are children of this window, and the comparison
    // of windows leaves their controls out. A button written "&Drukuj" is found as "Drukuj".
    for (Widget* candidate : window.findChildren<Widget*>())
        if (candidate->window() == &window && candidate->text().trimmed().remove('&') == caption)
            return candidate;
    return nullptr;
}

template <class T>
T& required(T* found, const QString& what) {
    if (!found)
        throw std::runtime_error("not on the screen: " + what.toStdString());
    return *found;
}

QTableView& tableOf(const QWidget& window) {
    settle();
    return required(window.findChild<QTableView*>(), "a browser");
}

} // namespace

void settle() {
    // Handling one event may post others, so a single round could leave some waiting. The number
    // of rounds is fixed, so this does not wait for timers that are not yet due.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
}

Window::Window(const QString& title) : widget_(&required(find(title), title)) {}

QWidget* Window::find(const QString& title) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle().startsWith(title))
            return window;
    return nullptr;
}

QWidget& Window::field(const QString& caption, int nth) const {
    QWidget* label = captioned<QLabel>(widget(), caption);
    const QRect beside =
        required(label ? label : captioned<QCheckBox>(widget(), caption), caption).geometry();
    // A field is a direct child with the same top as its caption and further right, so a layout
    // that shifts either by a pixel breaks the match. `nth` drops only on a widget that passes
    // both tests: from 1, the first match lowers it to 0 and the second is returned.
    for (QWidget* candidate : widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (candidate->y() == beside.y() && candidate->x() > beside.x() && nth-- == 0)
            return *candidate;
    return required<QWidget>(nullptr, "the field of " + caption);
}

std::string Window::text(const QString& caption, int nth) const {
    const QWidget& shown = field(caption, nth);
    // A combo box has no "text" property; its entry is in "currentText".
    return shown.property(shown.inherits("QComboBox") ? "currentText" : "text").toString().toStdString();
}

bool Window::hasFocus(const QString& caption) const {
    auto* button = captioned<QPushButton>(widget(), caption);
    // A button carries its own caption, so it is tried first; `field` would throw for a caption
    // that has nothing beside it.
    return widget().focusWidget() == (button ? button : &field(caption));
}

bool Window::showsItsFocus() const {
    constexpr int patienceMs = 5000;
    // On a real screen the window manager activates a window a moment after it is shown, and until then the
    // focus is still in the window that opened it. Qt calls a dialog active as soon as its parent is, so only
    // the frame that the focused control draws tells that the window has the focus.
    return QTest::qWaitFor(
        [this] {
            const QWidget* focused = widget().focusWidget();
            if (!focused)
                return false;
            // initFrom fills in the state a style would draw from. Both flags must be set: the
            // control has the focus, and its window shows focus as reached by keyboard.
            QStyleOption drawn;
            drawn.initFrom(focused);
            return drawn.state.testFlags(QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange);
        },
        patienceMs);
}

bool Window::isTicked(const QString& caption) const {
    return required(captioned<QCheckBox>(widget(), caption), caption).isChecked();
}

std::vector<std::string> Window::clippedCaptions() const {
    settle();
    std::vector<std::string> clipped;
    for (const QWidget* control : widget().findChildren<QWidget*>()) {
        // An ampersand marks the letter of a shortcut, and shows only when doubled.
        const QString caption = control->property("text").toString().remove(QRegularExpression("&(?=[^&])"));
        const auto* button = qobject_cast<const QPushButton*>(control);
        // The text of a line edit is what the user typed, not a caption, and may be longer than
        // the control.
        if (!control->isVisible() || caption.isEmpty() || control->inherits("QLineEdit"))
            continue;
        // An icon takes its width and a gap of 4 pixels from the caption: a text of 60 with an
        // icon of 16 needs 80.
        const int icon = button && !button->icon().isNull() ? button->iconSize().width() + 4 : 0;
        const auto* label = qobject_cast<const QLabel*>(control);
        const bool wraps = label && label->wordWrap();
        // A wrapping label is judged by the height its text needs at the present width, any other
        // control by the width of one line.
        bool fits = (wraps ? label->heightForWidth(label->width()) <= label->height()
                           : control->fontMetrics().horizontalAdvance(caption) + icon <= control->width()) &&
                    control->parentWidget()->rect().contains(control->geometry());
        for (const QWidget* other :
             control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != control && !other->isWindow() && other->geometry().intersects(control->geometry()))
                fits = false;
        if (!fits)
            clipped.push_back(caption.toStdString());
    }
    return clipped;
}

std::string Window::note() const {
    settle();
    const auto* note = widget().findChild<QLabel*>(desktop::NumberNote::name, Qt::FindDirectChildrenOnly);
    if (!note || note->text().isEmpty())
        return {};
    const std::string says = note->text().toStdString();
    // The first obstacle found is put before the text, so a test that expects the bare note fails
    // with the reason in its message.
    if (!note->isVisible())
        return "hidden: " + says;
    if (!widget().rect().contains(note->geometry()))
        return "outside the window: " + says;
    if (note->heightForWidth(note->width()) > note->height())
        return "cut short: " + says;
    for (const QWidget* other : widget().findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != note && other->isVisible() && !other->isWindow() &&
            other->geometry().intersects(note->geometry()))
            return "under a " + std::string(other->metaObject()->className()) + ": " + says;
    return says;
}

void Window::type(const QString& caption, const QString& text, int nth) const {
    QWidget& target = field(caption, nth);
    target.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&target, Qt::Key_Backspace);
    // Goes by code points, so a character that takes two UTF-16 units still arrives as one key
    // press. The event has key code 0 and only the text matters, so letters such as "Ł" need no
    // key of their own.
    for (const char32_t character : text.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, 0, {}, QString::fromUcs4(&character, 1));
        QCoreApplication::sendEvent(&target, &press);
    }
}

void Window::choose(const QString& caption, const QString& entry) const {
    auto& list = dynamic_cast<QComboBox&>(field(caption));
    const int index = list.findText(entry);
    // A failed assertion leaves only this method; the test itself runs on.
    ASSERT_GE(index, 0) << entry.toStdString();
    // Picking from the open list makes the box report a choice by the user, which setting its
    // index from code would not.
    list.showPopup();
    list.view()->setCurrentIndex(list.model()->index(index, 0));
    QTest::keyClick(list.view(), Qt::Key_Return);
    settle();
}

void Window::press(const QString& caption) const {
    // If the click runs a modal dialog, it returns only after that dialog closes, so the step for
    // it must be queued before this call.
    required(captioned<QAbstractButton>(widget(), caption), caption).click();
    settle();
}

void Window::pressInMenuOf(const QString& button, const QString& entry) const {
    press(button);
    // The menu is found as the active popup, so it must still be open when `press` returns.
    auto& menu = required(qobject_cast<QMenu*>(QApplication::activePopupWidget()), "a menu");
    for (QAction* action : menu.actions())
        if (action->text().remove('&') == entry)
            menu.setActiveAction(action);
    QTest::keyClick(&menu, Qt::Key_Return);
    settle();
}

void Window::key(Qt::Key key, Qt::KeyboardModifiers modifiers) const {
    // Focus changes still waiting are handled first, since they decide which control gets the key.
    settle();
    QTest::sendKeyEvent(QTest::Press, widget().focusWidget(), key, "", modifiers);
    settle();
}

std::vector<std::string> Window::column(int index) const {
    // Reads the model rather than the view, so rows scrolled out of sight count too.
    const QAbstractItemModel& model = *tableOf(widget()).model();
    std::vector<std::string> cells;
    for (int row = 0; row < model.rowCount(); ++row)
        cells.push_back(model.index(row, index).data().toString().toStdString());
    return cells;
}

std::string Window::currentRow() const {
    QStringList cells;
    for (const QModelIndex& cell : tableOf(widget()).selectionModel()->selectedIndexes())
        cells << cell.data().toString();
    return cells.join('|').toStdString();
}

void Window::clickHeader(int index) const {
    const QHeaderView& header = *tableOf(widget()).horizontalHeader();
    QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                      {header.sectionViewportPosition(index) + 15, 10});
    settle();
}

void Window::saveAs(const std::string& path, int fileType) const {
    auto& dialog = dynamic_cast<QFileDialog&>(widget());
    dialog.selectNameFilter(dialog.nameFilters().at(fileType));
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(path));
    // QFileDialog makes accept protected, so it is called through the base class; being virtual,
    // it still runs the file dialog's own version.
    static_cast<QDialog&>(dialog).accept();
}

User::User() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(2);
    sinceLastStep_.start();
}

User::~User() {
    EXPECT_THAT(notices_, testing::IsEmpty()) << "unexpected notices";
    for (const Step& step : steps_)
        ADD_FAILURE() << "never opened: " << step.title.toStdString();
}

void User::when(const QString& title, std::function<void(const Window&)> step) {
    steps_.push_back({title, std::move(step)});
    // Each newly queued step starts the patience of `look` afresh.
    sinceLastStep_.restart();
}

void User::answer(const QString& text, bool yes, std::function<void()> meanwhile) {
    when(questionTitle, [=](const Window& question) {
        EXPECT_THAT(question.widget().property("text").toString().toStdString(),
                    testing::HasSubstr(text.toStdString()));
        if (meanwhile)
            meanwhile();
        // `meanwhile` may have closed the question itself, and then there is no button left to
        // press.
        if (question.isOpen())
            question.press(yes ? "Tak" : "Nie");
    });
}

void User::look() {
    constexpr int patienceMs = 100'000;
    // `answered_` is the box whose step has already left the queue but may not have run yet.
    // Without that check the next tick would take it for an unexpected one and dismiss it.
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
        if (box == answered_ || acknowledge(*box))
            return;

    if (!steps_.empty() && Window::find(steps_.front().title)) {
        answered_ = qobject_cast<QMessageBox*>(Window::find(steps_.front().title));
        // From a timer of its own, because this one does not fire while its handler blocks.
        QTimer::singleShot(0, [step = steps_.front()] { step.act(Window(step.title)); });
        steps_.pop_front();
        sinceLastStep_.restart();
    } else if (sinceLastStep_.hasExpired(patienceMs)) {
        ADD_FAILURE() << "a wait that nothing ends";
        sinceLastStep_.restart();
        // Closing the windows ends the event loops that block the test, so it can finish and
        // report the failure.
        desktop::closeAllWindows();
    }
}

/// Dismisses a box that no step is waiting for.
bool User::acknowledge(QMessageBox& box) {
    // Matches titles by their beginning, as Window::find does, so that a box left here for a step
    // is one `look` can find.
    if (!steps_.empty() && box.windowTitle().startsWith(steps_.front().title))
        return false;
    if (box.windowTitle() == questionTitle)
        ADD_FAILURE() << "unexpected question: " << box.text().toStdString();
    else
        notices_.push_back(box.text().toStdString());
    // Even an unexpected question is closed, so the test fails without hanging.
    box.done(QDialog::Rejected);
    return true;
}

} // namespace przelewy::test
