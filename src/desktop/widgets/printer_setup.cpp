#include "desktop/printing/printer_state.h"
#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"
#include "desktop/widgets/number_edit.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace przelewy {
namespace {

/// Enter goes from field to field, as in every window of the program, and from the last one to "OK",
/// which the next Enter presses: Qt's own dialog takes the first Enter for "OK".
class PropertiesDialog : public QDialog {
public:
    using QDialog::QDialog;

    /// In the order that Enter goes through them.
    std::vector<QWidget*> fields;
    QPushButton* ok = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        const auto field = std::ranges::find_if(fields, [this](const QWidget* candidate) {
            return candidate == focusWidget() || candidate->isAncestorOf(focusWidget());
        });
        if (!enter || !plain || field == fields.end()) {
            QDialog::keyPressEvent(event);
            return;
        }
        QWidget* next = std::next(field) == fields.end() ? ok : *std::next(field);
        // As after Tab: with its focus frame, and the number selected so that typing replaces it.
        setAttribute(Qt::WA_KeyboardFocusChange);
        next->setFocus(Qt::TabFocusReason);
    }
};

} // namespace

void UrzadzenieDrukujace::SetupDialog() {
    constexpr int mostCopies = 99;
    const desktop::PrintQueue& queue = impl->queue();
    desktop::PrintOptions& options = impl->options;

    PropertiesDialog dialog(desktop::dialogParent());
    dialog.setWindowTitle("Właściwości: " + desktop::toQt(queue.name));
    dialog.setMinimumWidth(400);
    auto* form = new QFormLayout(&dialog);

    auto* papers = new QComboBox;
    for (const desktop::Paper& paper : queue.papers)
        papers->addItem(QString::fromStdString(paper.name.label));
    papers->setCurrentIndex(static_cast<int>(options.paper));
    form->addRow("&Papier", papers);

    auto* trays = new QComboBox;
    for (const desktop::Choice& tray : queue.trays)
        trays->addItem(QString::fromStdString(tray.label));
    trays->setCurrentIndex(static_cast<int>(options.tray));
    form->addRow("Po&dajnik", trays);

    auto* copies = new desktop::WholeNumberSpin(1, mostCopies);
    copies->setValue(options.copies);
    form->addRow("&Liczba kopii", copies);
    form->addRow(new desktop::NumberNote(dialog));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
        if (desktop::confirmFields(dialog))
            dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    dialog.fields = {papers, trays, copies};
    dialog.ok = buttons->button(QDialogButtonBox::Ok);

    if (desktop::execDialog(dialog) != QDialog::Accepted)
        return;
    options.paper = static_cast<std::size_t>(papers->currentIndex());
    options.tray = static_cast<std::size_t>(trays->currentIndex());
    options.copies = copies->value();
}

} // namespace przelewy
