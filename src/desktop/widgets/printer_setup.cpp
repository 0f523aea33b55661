#include "desktop/printing/printer_state.h"
#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace przelewy {

void UrzadzenieDrukujace::SetupDialog() {
    constexpr int mostCopies = 99;
    const desktop::PrintQueue& queue = impl->queue();
    desktop::PrintOptions& options = impl->options;

    QDialog dialog(desktop::dialogParent());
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

    auto* copies = new QSpinBox;
    copies->setRange(1, mostCopies);
    copies->setValue(options.copies);
    form->addRow("&Liczba kopii", copies);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);

    if (desktop::execDialog(dialog) != QDialog::Accepted)
        return;
    options.paper = static_cast<std::size_t>(papers->currentIndex());
    options.tray = static_cast<std::size_t>(trays->currentIndex());
    options.copies = copies->value();
}

} // namespace przelewy
