// The fields that are ticked or picked from a list.

#include "desktop/tables/tables.h"
#include "desktop/widgets/control.h"
#include "desktop/widgets/text_edit.h"
#include "host/komunikaty.h"
#include "host/pola.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTreeView>
#include <QWheelEvent>

namespace przelewy {

using desktop::embed;
using desktop::TextEdit;
using desktop::toQt;
using desktop::widgetOf;

namespace {

class ComboBox : public QComboBox {
public:
    ComboBox() {
        setFocusPolicy(Qt::StrongFocus);
        setMaxVisibleItems(15);
    }

    Akcja onFocusOut;

    /// The open list is as wide as its entries, which the closed box need not be.
    void showPopup() override {
        view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth() +
                                view()->verticalScrollBar()->sizeHint().width());
        QComboBox::showPopup();
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QComboBox::focusOutEvent(event);
        if (onFocusOut)
            onFocusOut();
    }

    /// A wheel that merely passes over the field changes nothing.
    void wheelEvent(QWheelEvent* event) override {
        if (hasFocus())
            QComboBox::wheelEvent(event);
    }
};

ComboBox& boxOf(const Kontrolka& field) {
    return widgetOf<ComboBox>(field);
}

TextEdit& editOf(const Kontrolka& field) {
    return static_cast<TextEdit&>(*boxOf(field).lineEdit());
}

void select(QComboBox& box, std::int64_t position) {
    box.setCurrentIndex(position >= 1 && position <= box.count() ? static_cast<int>(position - 1) : -1);
}

void selectMatching(QComboBox& box, const Tekst& text, Qt::MatchFlag match) {
    const int found = box.findText(toQt(text), match | Qt::MatchCaseSensitive);
    if (!text.empty() && found >= 0)
        box.setCurrentIndex(found);
}

} // namespace

PoleZaznaczenia::PoleZaznaczenia(Kontrolka& rodzic, Punkt pozycja, const Tekst& napis)
    : PoleDanych(embed(new QCheckBox(toQt(napis)), rodzic, pozycja, {})) {
    setSize({DpiScale::Descale(widgetOf(*this).sizeHint().width() + 1), desktop::fieldHeight});
}

void PoleZaznaczenia::ustawDana(bool zaznaczone) {
    widgetOf<QCheckBox>(*this).setChecked(zaznaczone);
}

bool PoleZaznaczenia::pobierzDana() const {
    return widgetOf<QCheckBox>(*this).isChecked();
}

PoleZwijane::PoleZwijane(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleDanych(embed(new ComboBox, rodzic, {pozycja.x, pozycja.y + rozmiar.wysokosc - desktop::fieldHeight},
                       {rozmiar.szerokosc, desktop::fieldHeight})) {
    QObject::connect(&boxOf(*this), &QComboBox::activated, [this] { impl().run(itemSelected); });
}

void PoleZwijane::clear() {
    boxOf(*this).clear();
}

void PoleZwijane::addItem(const Tekst& tekst) {
    boxOf(*this).addItem(toQt(tekst));
}

void PoleZwijane::ustawDana(std::int64_t pozycja) {
    select(boxOf(*this), pozycja);
}

int PoleZwijane::pobierzDana() const {
    return boxOf(*this).currentIndex() + 1;
}

void PoleZwijane::ustawZawartosc(const Tekst& tekst) {
    selectMatching(boxOf(*this), tekst, Qt::MatchFixedString);
}

void PoleZwijane::ustawSkrot(const Tekst& litera) {
    selectMatching(boxOf(*this), litera.pierwszaLitera(), Qt::MatchStartsWith);
}

Tekst PoleZwijane::pobierzZawartosc() const {
    return desktop::fromQt(boxOf(*this).currentText());
}

PoleWyboruMiesiaca::PoleWyboruMiesiaca(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleDanych(embed(new ComboBox, rodzic, pozycja, rozmiar)) {
    for (int month = 1; month <= 12; ++month)
        boxOf(*this).addItem(QLocale(QLocale::Polish).standaloneMonthName(month));
}

void PoleWyboruMiesiaca::ustawDana(int miesiac) {
    ustawiony = miesiac;
    select(boxOf(*this), miesiac);
}

int PoleWyboruMiesiaca::pobierzDana() const {
    const int index = boxOf(*this).currentIndex();
    return index < 0 ? ustawiony : index + 1;
}

PoleZPodpowiedziami::PoleZPodpowiedziami(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, int dlugosc)
    : PoleDanych(embed(new ComboBox, rodzic, pozycja, rozmiar)) {
    ComboBox& box = boxOf(*this);
    box.setLineEdit(new TextEdit(dlugosc));
    box.setInsertPolicy(QComboBox::NoInsert);
    box.setCompleter(nullptr); // Completion would turn a typed "PIT-3" into another symbol.
    editOf(*this).useCapitals();
    box.onFocusOut = [this] { impl().run(killInputFocus); };
    QObject::connect(&box, &QComboBox::activated, [this] { impl().run(itemSelected); });
}

void PoleZPodpowiedziami::ustawDana(const Tekst& tekst) {
    boxOf(*this).setCurrentIndex(boxOf(*this).findText(toQt(tekst)));
    editOf(*this).setValue(tekst);
}

Tekst PoleZPodpowiedziami::pobierzDana() const {
    return editOf(*this).value();
}

bool PoleZPodpowiedziami::zatwierdz() {
    return editOf(*this).mayDropTheRest(boxOf(*this));
}

void PoleZPodpowiedziami::pokazujePoczatek() {
    editOf(*this).showsABeginning();
}

PoleWaluty::PoleWaluty(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleZPodpowiedziami(rodzic, pozycja, rozmiar, 3) {
    boxOf(*this).addItems({"PLN", "EUR", "USD", "GBP", "CHF", "CZK", "DKK", "HUF", "NOK", "SEK", "UAH"});
    editOf(*this).restrictTo("[A-Z]*", "Kod waluty składa się z trzech liter.");
    ustawDana("PLN"_t);
}

PolePrzegladarki::PolePrzegladarki(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, int dlugosc,
                                   const Slownik& slownik)
    : PoleZPodpowiedziami(rodzic, pozycja, rozmiar, dlugosc), wymuszaj(slownik.WymuszajSlownik) {
    ComboBox& box = boxOf(*this);
    auto* entries = new QStandardItemModel(&box);
    const OtwartyZbior dictionary(slownik.plik);
    desktop::WorkArea& area = desktop::tables().at(Select());
    area.goTo(0);
    area.visit(
        area.neighbours(desktop::Direction::Forward, SIZE_MAX),
        [&] {
            QList<QStandardItem*> row;
            for (const KolumnaSlownika& column : slownik.pola)
                row << new QStandardItem(desktop::toQtVisible(Odczytaj(column.pole)));
            entries->appendRow(row);
        },
        desktop::visibleLetters());

    auto* table = new QTreeView;
    table->setRootIsDecorated(false);
    table->setAllColumnsShowFocus(true);
    box.setModel(entries);
    box.setView(table);
    int index = 0;
    for (const KolumnaSlownika& column : slownik.pola) {
        entries->setHorizontalHeaderItem(index, new QStandardItem(toQt(column.opis)));
        table->setColumnWidth(index++, (column.dlugosc + 4) * box.fontMetrics().horizontalAdvance('0'));
    }
    ustawDana({});
}

bool PolePrzegladarki::zatwierdz() {
    if (!PoleZPodpowiedziami::zatwierdz())
        return false;
    const Tekst typed = pobierzDana().przyciety();
    if (!wymuszaj || !editOf(*this).edited() || typed.empty())
        return true;
    const bool known = boxOf(*this).findText(toQt(typed)) >= 0;
    if (!known && !Pytanie("Pozycji \""_t + typed + "\" nie ma w słowniku. Czy mimo to jej użyć?"_t))
        return false;
    ustawDana(typed);
    return true;
}

} // namespace przelewy
