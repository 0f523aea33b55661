#include "desktop/gui.h"

#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"
#include "desktop/widgets/icons.h"
#include "desktop/widgets/on_screen.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QTranslator>

#include <array>
#include <cstdlib>

namespace przelewy::desktop {
namespace {

const std::function<void()>* reportNoDisplay = nullptr;

/// Qt aborts when it cannot reach a display; its last message is the only chance to end decently.
void watchStartUp(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg)
        return;
    if (*reportNoDisplay)
        (*reportNoDisplay)();
    std::_Exit(EXIT_FAILURE);
}

/// The windows are laid out in fixed places, which captions fit in this font.
QFont interfaceFont() {
    constexpr int pixels = 13;
    QFont font("Liberation Sans");
    font.setPixelSize(atDesignScale(pixels));
    return font;
}

/// A disabled field may show what the user has to read, such as the ZUS account.
QPalette withLegibleDisabledText(QPalette palette) {
    QColor text = palette.color(QPalette::Active, QPalette::Text);
    text.setAlphaF(0.6F);
    palette.setColor(QPalette::Disabled, QPalette::Text, text);
    return palette;
}

} // namespace

struct Gui::Impl {
    // The application keeps references to its arguments.
    std::string name = "przelewy";
    int argc = 1;
    std::array<char*, 2> argv{name.data(), nullptr};
    QApplication application{argc, argv.data()};
    QTranslator polish;
};

Gui::Gui(const std::function<void()>& onNoDisplay) {
    reportNoDisplay = &onNoDisplay;
    const QtMessageHandler usual = qInstallMessageHandler(watchStartUp);
    impl_ = std::make_unique<Impl>();
    qInstallMessageHandler(usual);
    reportNoDisplay = nullptr;

    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    if (impl_->polish.load("qtbase_pl", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&impl_->polish);
    setDesignScale(designScaleFor(QApplication::primaryScreen()->availableSize()));
    keepWindowsOnScreen();
    QApplication::setFont(interfaceFont());
    QApplication::setPalette(withLegibleDisabledText(QApplication::palette()));
    QApplication::setQuitOnLastWindowClosed(false);
    setUpIcons();
}

Gui::~Gui() {
    closeAllWindows();
}

void Gui::run() {
    QApplication::exec();
}

void Gui::quit() {
    for (const std::shared_ptr<Okno>& window : shownWindows())
        if (window->istnieje() && !window->moznaZamknac())
            return;
    closeAllWindows();
    QApplication::exit();
}

} // namespace przelewy::desktop
