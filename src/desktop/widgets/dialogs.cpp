// The standard dialogs: notices, the question, saving a file, progress.

#include "desktop/widgets/dialogs.h"

#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"
#include "host/komunikaty.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QWindow>

#include <chrono>
#include <thread>

namespace przelewy {

using desktop::toQt;

namespace {

class MessageBox : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const Tekst& text, StandardButtons buttons)
        : QMessageBox(icon, title, toQt(text), buttons, desktop::dialogParent()) {
        // Qt's default format guesses, and would render a text that looks like HTML as markup;
        // names and paths quoted in a message have to show literally.
        setTextFormat(Qt::PlainText);
    }
};

void showNotice(QMessageBox::Icon icon, const QString& title, const Tekst& text) {
    MessageBox box(icon, title, text, QMessageBox::Ok);
    desktop::execDialog(box);
}

/// Qt's own dialog reads a name with a quote as a list of quoted names, and would save under another
/// name, in another folder: such a name is refused, and the dialog stays.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        // `fileNameEdit` is the object name of the line edit inside Qt's own dialog. Where no such
        // child is found, the name goes to the base class unchecked.
        if (const auto* name = findChild<QLineEdit*>("fileNameEdit"); name && name->text().contains('"')) {
            Niepowodzenie("Nazwa "_t + desktop::fromQt(name->text()) +
                          " zawiera znaki, których program nie obsługuje. Proszę wybrać inną nazwę."_t);
            // Without the call of the base the dialog stays open, with the typed name still there
            // to correct.
            return;
        }
        QFileDialog::accept();
    }
};

} // namespace

// True for Yes alone: Escape counts as No, so a caller may act on true without further checks.
bool Pytanie(const Tekst& tekst) {
    MessageBox box(QMessageBox::Question, "Pytanie", tekst, QMessageBox::Yes | QMessageBox::No);
    box.button(QMessageBox::Yes)->setText("&Tak");
    box.button(QMessageBox::No)->setText("&Nie");
    box.setDefaultButton(QMessageBox::No); // An Enter too many must not delete anything.
    return desktop::execDialog(box) == QMessageBox::Yes;
}

void Niepowodzenie(const Tekst& tekst) {
    showNotice(QMessageBox::Warning, "Niepowodzenie", tekst);
}

void BladKrytyczny(const Tekst& tekst) {
    showNotice(QMessageBox::Critical, "Błąd krytyczny", tekst);
}

void desktop::showInformation(const Tekst& text) {
    showNotice(QMessageBox::Information, "Informacja", text);
}

std::optional<desktop::ChosenFile> desktop::askForFile(const XbpFileDialog& description,
                                                       const Tekst& proposedName) {
    // Set on the first call and kept while the program runs, so that every later save, whatever
    // its kind, starts in the folder last accepted.
    static QString lastFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QStringList filters;
    // Qt takes the pattern from the parentheses, so a label lacking it gets it appended: "Tekst"
    // with "*.txt" becomes "Tekst (*.txt)", while "Tekst (*.txt)" stays as it is.
    for (const auto& [label, pattern] : description.fileFilters)
        filters << toQt(label.zawiera(pattern) ? label : label + " ("_t + pattern + ")"_t);

    SaveDialog dialog(dialogParent(), toQt(description.title),
                      QDir(lastFolder).exists() ? lastFolder : QDir::homePath());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(toQt(description.defExtension));
    dialog.setNameFilters(filters);
    dialog.selectFile(toQt(proposedName));
    if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().empty())
        return std::nullopt;

    const QString path = dialog.selectedFiles().front();
    lastFolder = QFileInfo(path).path();
    // The index matches the order of `description.fileFilters`. `indexOf` gives -1 for a filter
    // that is not in the list, which becomes 0, the first one.
    const auto filter = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    return ChosenFile{path.toStdString(), static_cast<std::size_t>(filter)};
}

// Asks again until the path survives conversion to the ANSI code page and back unchanged, or the
// user cancels. Each new round proposes the original name again, but in the folder just chosen.
std::optional<TekstAnsi> XbpFileDialog::SaveAs(const Tekst& proponowanaNazwa) const {
    while (const auto chosen = desktop::askForFile(*this, proponowanaNazwa)) {
        const Tekst path = Tekst::zUtf8Zastepczo(chosen->path.string());
        if (TekstAnsi ansi = ConvToAnsiCP(path); ansi.utf8() == chosen->path.string())
            return ansi;
        Niepowodzenie(
            "Ścieżka "_t + path +
            " zawiera znaki, których program nie obsługuje. Proszę wybrać inną nazwę lub folder."_t);
    }
    return std::nullopt;
}

// Members are destroyed in reverse order, so the window goes before `keepsParent`. The window owns
// the bar as its child, hence the plain pointer.
struct OknoPostepu::Impl {
    desktop::Running keepsParent;
    QWidget window{desktop::dialogParent(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint};
    QProgressBar* bar = new QProgressBar(&window);
};

OknoPostepu::OknoPostepu(int kroki, const Tekst& tekst) : impl(std::make_unique<Impl>()) {
    impl->bar->setRange(0, kroki);
    impl->bar->setValue(0);
    auto* layout = new QVBoxLayout(&impl->window);
    layout->addWidget(new QLabel(toQt(tekst)));
    layout->addWidget(impl->bar);
    impl->window.setWindowTitle("Proszę czekać");
    impl->window.setAttribute(Qt::WA_ShowWithoutActivating);
    impl->window.show();
    // The work that follows handles no events, so the window is painted before it starts. Qt paints it
    // once it is exposed, which the window manager does a moment after `show`.
    constexpr auto patience = std::chrono::milliseconds(200);
    constexpr auto turn = std::chrono::milliseconds(1);
    const auto givingUp = std::chrono::steady_clock::now() + patience;
    do {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // The native window behind `windowHandle` exists only after `show`, so this loop has to
        // follow it. It runs at least once and gives up after 200 ms, so a window that is never
        // exposed cannot hold up the work.
        if (impl->window.windowHandle()->isExposed())
            break;
        std::this_thread::sleep_for(turn);
    } while (std::chrono::steady_clock::now() < givingUp);
}

OknoPostepu::~OknoPostepu() = default;

// `QProgressBar` ignores a value beyond its range: with three steps, a fourth call leaves the bar
// at 3.
void OknoPostepu::zrob() {
    impl->bar->setValue(impl->bar->value() + 1);
}

} // namespace przelewy
