#include "desktop/widgets/on_screen.h"

#include "desktop/widgets/control.h"
#include "desktop/widgets/number_edit.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace przelewy::desktop {
namespace {

/// The ZUS editor's drawing area with the note of its number fields, in design pixels: no window of a fixed
/// size is larger.
constexpr QSizeF largestFixedWindow{610, 495 + NumberNote::designHeight};
/// What a window manager's frame may take, in screen pixels, until one has been seen: a title bar and
/// thin borders.
constexpr QMargins frameAllowance{8, 40, 8, 8};
/// Set on a window from its showing until it has been framed and placed.
constexpr const char* placing = "przelewyPlacing";

/// The widest frame seen so far; none until a window has been framed.
QMargins seenFrame;

QMargins frameOf(const QWidget& window) {
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QMargins expectedFrame() {
    return seenFrame.isNull() ? frameAllowance : seenFrame;
}

bool isFramedWindow(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog) &&
           !widget.windowFlags().testFlag(Qt::FramelessWindowHint);
}

/// Keeps a coordinate of the frame within the screen; a frame larger than the screen keeps its top-left
/// corner, and so the title bar, on it, so that the window can still be moved.
int within(int position, int length, int first, int room) {
    return std::max(first, std::min(position, first + room - length));
}

void fit(QWidget& window, QMargins frame) {
    const QRect available = window.screen()->availableGeometry();
    if (window.minimumSize() != window.maximumSize()) {
        const QSize room = available.size().shrunkBy(frame).expandedTo(window.minimumSize());
        if (const QSize bounded = window.size().boundedTo(room); bounded != window.size())
            window.resize(bounded);
    }
    const QRect outer = window.geometry().marginsAdded(frame);
    const QPoint place(within(outer.left(), outer.width(), available.left(), available.width()),
                       within(outer.top(), outer.height(), available.top(), available.height()));
    if (place != outer.topLeft())
        window.move(place); // The position of a window is that of its frame.
}

/// The window manager frames and places a window some time after it is shown: until then its frame is
/// not known, and a window that the program itself placed is kept within the screen as if framed as the
/// others.
class Keeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize) ||
            !object->isWidgetType())
            return false;
        auto& window = static_cast<QWidget&>(*object);
        if (!isFramedWindow(window))
            return false;
        if (type == QEvent::Show)
            window.setProperty(placing, true);
        if (!window.property(placing).toBool())
            return false;

        const QMargins frame = frameOf(window);
        if (frame.isNull()) {
            if (type == QEvent::Show && window.testAttribute(Qt::WA_Moved))
                fit(window, expectedFrame());
            return false;
        }
        seenFrame = QMargins(std::max(seenFrame.left(), frame.left()), std::max(seenFrame.top(), frame.top()),
                             std::max(seenFrame.right(), frame.right()),
                             std::max(seenFrame.bottom(), frame.bottom()));
        window.setProperty(placing, false);
        fit(window, frame);
        return false;
    }
};

} // namespace

double designScaleFor(QSize available) {
    const QSize room = available.shrunkBy(frameAllowance);
    return std::min({fullDesignScale, room.width() / largestFixedWindow.width(),
                     room.height() / largestFixedWindow.height()});
}

QSize roomOnScreen(const QWidget& window) {
    return window.screen()->availableSize().shrunkBy(expectedFrame());
}

void keepWindowsOnScreen() {
    QCoreApplication* application = QApplication::instance();
    application->installEventFilter(new Keeper(application));
}

} // namespace przelewy::desktop
