// The fields that are typed into: texts, numbers, the date.

#include "desktop/widgets/control.h"
#include "desktop/widgets/text_edit.h"
#include "host/komunikaty.h"
#include "host/pola.h"

#include <QFocusEvent>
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
        // A whole number never takes a fraction: typed as "1,5", it must not come out as 15.
        refuseFrom(
            decimals > 0 ? QString() : QString(".,"),
            QString("Tu można wpisać tylko liczbę całkowitą (najwięcej cyfr: %1): przecinka ani niczego, "
                    "co po nim wpisano, pole nie przyjmuje.")
                .arg(digits));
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

/// Not Qt's date editor, which checks each key against the date being replaced: typed over a day in
/// February, 31052024 comes out there as 03.10.5202.
class DateEdit : public TextEdit {
public:
    DateEdit() : TextEdit(inputLength) {
        setPlaceholderText("DD.MM.RRRR");
        restrictTo("[0-9./ -]*", "Datę wpisuje się cyframi: DD.MM.RRRR.");
    }

    /// Empty too when the text is no date.
    Dzien date() const {
        static const QRegularExpression pattern(
            R"(^ *(?|(\d\d?)[./ -](\d\d?)[./ -]|(\d\d)(\d\d))(\d{4}) *$)");
        const QRegularExpressionMatch parts = pattern.match(text());
        return {parts.captured(3).toInt(), parts.captured(2).toInt(), parts.captured(1).toInt()};
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        if (edited() && !date().pusty())
            setValue(date().tekst());
        TextEdit::focusOutEvent(event);
    }

private:
    static constexpr int inputLength = 12;
};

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

bool PoleTekstowe::zatwierdz() {
    return widgetOf<TextEdit>(*this).mayDropTheRest(widgetOf(*this));
}

void PoleTekstowe::pokazujePoczatek() {
    widgetOf<TextEdit>(*this).showsABeginning();
}

bool PoleTekstowe::bezReszty() const {
    return widgetOf<TextEdit>(*this).dropsTheRest();
}

void PoleTekstowe::ustawBezReszty(const Tekst& tekst) {
    widgetOf<TextEdit>(*this).setValueWithoutTheRest(tekst);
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
    widgetOf<DateEdit>(*this).setValue(dzien.tekst());
}

Dzien PoleDaty::pobierzDana() const {
    return widgetOf<DateEdit>(*this).date();
}

bool PoleDaty::zatwierdz() {
    const Tekst typed = widgetOf<DateEdit>(*this).value();
    if (typed.bezTresci() || !brakWartosci())
        return true;
    Niepowodzenie("Nie ma takiej daty: "_t + typed + ". Proszę wpisać ją jako DD.MM.RRRR."_t);
    return false;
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

// Qt would go back to the last valid value in silence.
bool PoleObrotowe::zatwierdz() {
    if (widgetOf<QSpinBox>(*this).hasAcceptableInput())
        return true;
    Niepowodzenie("Proszę podać liczbę od "_t + StrTrim(minimum) + " do "_t + StrTrim(maksimum) + "."_t);
    return false;
}

} // namespace przelewy
