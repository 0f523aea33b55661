// The fields that are typed into: texts, numbers, the date.

#include "desktop/widgets/control.h"
#include "desktop/widgets/text_edit.h"
#include "host/komunikaty.h"
#include "host/pola.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace przelewy {

using desktop::embed;
using desktop::TextEdit;
using desktop::widgetOf;

namespace {

class NumberEdit : public TextEdit {
public:
    NumberEdit() : TextEdit(inputLength) { setAlignment(Qt::AlignRight | Qt::AlignVCenter); }

    void setFormat(int digits, int decimals, bool withSign) {
        decimals_ = decimals;
        // Blanks may group the digits, as they do in an amount pasted from an invoice.
        restrictTo(QString(" *%1(\\d ?){0,%2}%3 *")
                       .arg(withSign ? "-?" : "")
                       .arg(digits)
                       .arg(decimals > 0 ? "([.,]\\d{0,2})?" : ""),
                   QString("Tu można wpisać tylko liczbę (najwięcej cyfr: %1, po przecinku: %2).")
                       .arg(digits)
                       .arg(decimals));
        setNumber(number());
    }

    void setNumber(Grosze number) {
        number_ = number;
        const bool whole = decimals_ == 0 && number.ile() % Grosze::wZlotym == 0;
        setValue(whole ? StrTrim(number.ile() / Grosze::wZlotym) : ZPrzecinkiem(number));
    }

    Grosze number() const { return edited() ? ValKwoty(value().bez(" "_t).zZamiana(","_t, "."_t)) : number_; }

    void setUnit(const QString& unit) {
        constexpr int gap = 4;
        unit_->setText(unit.trimmed());
        unitWidth_ = unit.isEmpty() ? 0 : fontMetrics().horizontalAdvance(unit) + 2 * gap;
        unit_->setIndent(gap / 2);
        setTextMargins(0, 0, unitWidth_, 0);
        placeUnit();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        TextEdit::focusInEvent(event);
        // So that typing replaces the zero after a click too; the click itself has yet to be handled.
        if (event->reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, this, &QLineEdit::selectAll);
    }

    void focusOutEvent(QFocusEvent* event) override {
        if (edited() && event->reason() != Qt::ActiveWindowFocusReason)
            setNumber(number());
        TextEdit::focusOutEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        TextEdit::resizeEvent(event);
        placeUnit();
    }

private:
    static constexpr int inputLength = 24;

    void placeUnit() { unit_->setGeometry(width() - unitWidth_, 0, unitWidth_, height()); }

    Grosze number_;
    int decimals_ = 0;
    QLabel* unit_ = new QLabel(this);
    int unitWidth_ = 0;
};

/// One tab stop, where Qt would stop at the day, the month and the year. Its minimum is the empty date.
class DateEdit : public QDateEdit {
public:
    DateEdit() {
        setDisplayFormat("dd.MM.yyyy");
        setMinimumDate(QDate(999, 12, 31));
        setSpecialValueText(" ");
        setCalendarPopup(true);
    }

protected:
    bool focusNextPrevChild(bool next) override {
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call): that is the point
    }

    void keyPressEvent(QKeyEvent* event) override {
        // The empty date has no digits to type over.
        if (date() == minimumDate() && !event->text().isEmpty() && event->text().front().isDigit()) {
            setDate(QDate::currentDate());
            setSelectedSection(DaySection);
        }
        QDateEdit::keyPressEvent(event);
    }
};

/// Qt would go back to the last valid value in silence.
bool holdsValidInput(QAbstractSpinBox& box, const Tekst& complaint) {
    if (box.hasAcceptableInput())
        return true;
    Niepowodzenie(complaint);
    return false;
}

} // namespace

void PoleDanych::wymagane() {
    QPalette palette = widgetOf(*this).palette();
    const bool dark = palette.color(QPalette::Base).lightnessF() < 0.5F;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, dark ? QColor(70, 64, 30) : QColor(255, 251, 220));
    widgetOf(*this).setPalette(palette);
    widgetOf(*this).setAccessibleDescription("Pole wymagane");
}

PoleTekstowe::PoleTekstowe(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, int dlugosc)
    : PoleDanych(embed(new TextEdit(dlugosc), rodzic, pozycja, rozmiar)) {}

void PoleTekstowe::ustawDana(const Tekst& tekst) {
    widgetOf<TextEdit>(*this).setValue(tekst);
}

Tekst PoleTekstowe::pobierzDana() const {
    return widgetOf<TextEdit>(*this).value();
}

PoleNIPu::PoleNIPu(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleTekstowe(rodzic, pozycja, rozmiar, 20) {
    widgetOf<TextEdit>(*this).useCapitals();
}

void PoleNIPu::Kod::disable() {
    widgetOf<TextEdit>(pole).restrictTo("[0-9 -]*", "Tu NIP podaje się samymi cyframi, bez kodu kraju.");
}

PoleLiczby::PoleLiczby(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleDanych(embed(new NumberEdit, rodzic, pozycja, rozmiar)) {
    ustaw(9, 2, false);
}

void PoleLiczby::ustaw(int cyfr, int poPrzecinku, bool zeZnakiem) {
    widgetOf<NumberEdit>(*this).setFormat(cyfr, poPrzecinku, zeZnakiem);
}

void PoleLiczby::ustawDana(Grosze kwota) {
    widgetOf<NumberEdit>(*this).setNumber(kwota);
}

Grosze PoleLiczby::pobierzDana() const {
    return widgetOf<NumberEdit>(*this).number();
}

PoleZlotowki::PoleZlotowki(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar, const Tekst& symbol)
    : PoleLiczby(rodzic, pozycja, rozmiar) {
    setSymbol(symbol);
}

void PoleZlotowki::setSymbol(const Tekst& symbol) {
    widgetOf<NumberEdit>(*this).setUnit(desktop::toQt(symbol));
}

PoleDaty::PoleDaty(Kontrolka& rodzic, Punkt pozycja)
    : PoleDanych(embed(new DateEdit, rodzic, pozycja, {120, desktop::fieldHeight})) {
    ustawDana(Dzien::dzisiaj());
}

void PoleDaty::ustawDana(Dzien dzien) {
    auto& edit = widgetOf<DateEdit>(*this);
    edit.setDate(dzien.pusty() ? edit.minimumDate() : QDate(dzien.rok(), dzien.miesiac(), dzien.dzien()));
}

Dzien PoleDaty::pobierzDana() const {
    const QDate date = widgetOf<DateEdit>(*this).date();
    return {date.year(), date.month(), date.day()};
}

bool PoleDaty::zatwierdz() {
    return holdsValidInput(widgetOf<DateEdit>(*this), "Wpisana data jest niepełna lub nieprawidłowa."_t);
}

PoleObrotowe::PoleObrotowe(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleDanych(embed(new QSpinBox, rodzic, pozycja, rozmiar)) {}

void PoleObrotowe::ustaw(int minimum, int maksimum) {
    this->minimum = minimum;
    this->maksimum = maksimum;
    ustawDana(isVisible() ? std::clamp(pobierzDana(), minimum, maksimum) : pobierzDana());
}

void PoleObrotowe::ustawDana(int liczba) {
    auto& box = widgetOf<QSpinBox>(*this);
    box.setRange(std::min(minimum, liczba), std::max(maksimum, liczba));
    box.setValue(liczba);
}

int PoleObrotowe::pobierzDana() const {
    return widgetOf<QSpinBox>(*this).value();
}

bool PoleObrotowe::zatwierdz() {
    return holdsValidInput(widgetOf<QSpinBox>(*this), "Proszę podać liczbę od "_t + StrTrim(minimum) +
                                                          " do "_t + StrTrim(maksimum) + "."_t);
}

} // namespace przelewy
