/*
 * Builds the program's main window: a column of buttons, one for each register and one for the
 * firm's data, above two read-only fields with the folders in use. The table allRegisters drives
 * both the buttons and openRegister, which the command line's keyword also reaches. The window
 * remembers what it opened by weak pointers, so a second request finds the existing register.
 */
#include "app/main_window.h"

#include "desktop/host.h"
#include "desktop/services/card_files.h"
#include "desktop/widgets/window.h"
#include "przelewy.h"

#include <QLineEdit>

#include <algorithm>

namespace przelewy::app {
namespace {

constexpr Wymiary windowSize{380, 290};
constexpr double margin = 10;
constexpr double contentWidth = windowSize.szerokosc - 2 * margin;

struct Register {
    std::string_view keyword;
    Tekst caption;
    Klawisz key;
    std::shared_ptr<Okno> (*open)(Okno* parent);
};

// Turns each class function into a plain function of one signature, so that the table can hold a
// pointer to it.
template <auto classFunction>
std::shared_ptr<Okno> open(Okno* parent) {
    return classFunction()->New(parent);
}

// Constant and at namespace scope, because the buttons keep references to its entries and
// registers_ keeps views of its keywords.
const std::vector<Register> allRegisters{
    {"przelewy", "Przelewy i wpłaty"_t, Klawisz::F2, open<PLANPRZELEWOW>},
    {"podatki", "Przelewy do urzędów skarbowych"_t, Klawisz::F3, open<PLANPRZELEWOWPODATKI>},
    {"zus", "Przelewy do ZUS"_t, Klawisz::F4, open<PLANPRZELEWOWZUS>},
};

auto findRegister(std::string_view keyword) {
    return std::ranges::find(allRegisters, keyword, &Register::keyword);
}

} // namespace

bool MainWindow::zbuduj() {
    utworz(windowSize, "Przelewy"_t, nullptr, Blokuje::Nic);
    impl().widget().escapeCloses = false; // One Esc too many should not end the program.
    // Closing the window ends the event loop instead of only removing the window.
    close = [this] { gui_.quit(); };
    addButtons();
    addFolder(60, "Folder z danymi"_t, desktop::Host::current().dataFolder());
    addFolder(10, "Pliki drukarki \"Folder wydruków (PDF)\""_t, desktop::Host::current().printoutFolder());
    show();
    return true;
}

bool MainWindow::isRegister(std::string_view keyword) {
    return findRegister(keyword) != allRegisters.end();
}

// The keyword must be one that isRegister accepts, as the entry found is used directly.
void MainWindow::openRegister(std::string_view keyword) {
    const Register& wanted = *findRegister(keyword);
    // Keyed by the table's own keyword, whose text outlives the caller's. The first request
    // creates an empty pointer here, so it goes on to open the register.
    std::weak_ptr<Okno>& opened = registers_[wanted.keyword];
    // The object may outlive its window while someone still holds it, hence the second condition.
    if (const auto window = opened.lock(); window && window->istnieje())
        SetAppFocus(*window);
    else
        opened = wanted.open(this);
}

void MainWindow::addButtons() {
    constexpr double pitch = 42;
    double y = windowSize.wysokosc - 3;
    // Each call moves y down by one pitch, so the order of calls is the order on screen: the first
    // button lies at 290 - 3 - 42 = 245, the next at 203.
    const auto add = [&](const Tekst& caption, Ikona icon, Klawisz key, Akcja action) {
        y -= pitch;
        auto& button =
            drawingarea().New<PrzyciskZIkona>(Punkt{margin, y}, Wymiary{contentWidth, 35}, caption, icon);
        button.skrotKlawiszowy(key);
        button.activate = std::move(action);
    };
    for (const Register& entry : allRegisters)
        add(entry.caption, Ikona::Szczegoly, entry.key, [this, &entry] { openRegister(entry.keyword); });
    add("Dane firmy"_t, Ikona::Firma, Klawisz::F5, [] { desktop::editOwnFirm(); });
}

// Not a text field of the module's: a path may hold any character.
void MainWindow::addFolder(double y, const Tekst& caption, const std::string& path) {
    struct PathField : Kontrolka {
        PathField(Kontrolka& parent, Punkt position, const QString& text)
            : Kontrolka(desktop::embed(new QLineEdit(text), parent, position,
                                       {contentWidth, desktop::fieldHeight})) {
            desktop::widgetOf<QLineEdit>(*this).setReadOnly(true);
        }
    };
    // Positions grow upwards, so this puts the caption above its field.
    drawingarea().New<Napis>(Punkt{margin, y + desktop::fieldHeight}, caption);
    drawingarea().New<PathField>(Punkt{margin, y}, QString::fromStdString(path));
}

} // namespace przelewy::app
