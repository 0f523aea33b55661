#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QMessageBox;

namespace przelewy::test {

/// Lets everything happen that is waiting to.
void settle();

/// A window as its user sees it: fields are known by the captions beside them, buttons by their own.
class Window {
public:
    /// The visible window whose title begins so; throws when there is none.
    explicit Window(const QString& title);
    static QWidget* find(const QString& title);

    QWidget& widget() const { return *widget_; }
    bool isOpen() const { return widget_ && widget_->isVisible(); }

    /// `nth` counts the fields of the caption's row from the left.
    QWidget& field(const QString& caption, int nth = 0) const;
    std::string text(const QString& caption, int nth = 0) const;
    bool hasFocus(const QString& caption) const;
    /// The control that has the focus draws its focus frame, as after Tab: waits a few seconds for the window
    /// to be given the focus, as a user waits for it to come up.
    bool showsItsFocus() const;
    bool isTicked(const QString& caption) const;
    /// Captions that do not fit their control, or run into another.
    std::vector<std::string> clippedCaptions() const;
    /// What the note at the foot of the window says of a red number field, as it is seen: empty while it
    /// says nothing, and what hides it where it is not shown whole within the window, clear of every other
    /// control.
    std::string note() const;

    /// Types over what the field holds.
    void type(const QString& caption, const QString& text, int nth = 0) const;
    void choose(const QString& caption, const QString& entry) const;
    /// A button or a tick box.
    void press(const QString& caption) const;
    void pressInMenuOf(const QString& button, const QString& entry) const;
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;

    // For a window with a browser.
    std::vector<std::string> column(int index) const;
    /// The cells of the highlighted row, "a|b|c".
    std::string currentRow() const;
    void clickHeader(int index) const;

    /// For a save dialog.
    void saveAs(const std::string& path, int fileType = 0) const;

private:
    QPointer<QWidget> widget_;
};

/// Answers the dialogs that block a test, and fails it when they are not the ones expected.
class User {
public:
    User();
    ~User();

    /// Queues what to do once a window of that title is open.
    void when(const QString& title, std::function<void(const Window&)> step);
    /// Queues the answer to a question that holds the text; `meanwhile` runs while it is open.
    void answer(const QString& text, bool yes, std::function<void()> meanwhile = {});
    /// The notices acknowledged since the last call. Those that nobody asks for fail the test.
    std::vector<std::string> notices() { return std::exchange(notices_, {}); }

private:
    struct Step {
        QString title;
        std::function<void(const Window&)> act;
    };

    void look();
    bool acknowledge(QMessageBox& box);

    QTimer timer_;
    QElapsedTimer sinceLastStep_;
    std::deque<Step> steps_;
    std::vector<std::string> notices_;
    QPointer<QMessageBox> answered_;
};

} // namespace przelewy::test
