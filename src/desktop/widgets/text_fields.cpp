// The fields that are typed into: texts, numbers, the date.

#include "desktop/widgets/control.h"
#include "desktop/widgets/number_edit.h"
#include "desktop/widgets/text_edit.h"
#include "host/komunikaty.h"
#include "host/pola.h"

#include <QAbstractButton>
#include <QFocusEvent>

#include <algorithm>

namespace przelewy {

using desktop::embed;
using desktop::NumberEdit;
using desktop::TextEdit;
using desktop::WholeNumberSpin;
using desktop::widgetOf;

namespace {

/// The range of a spin field until it is given one.
constexpr int largestOfTwoDigits = 99;

/// Not Qt's date editor, which checks each key against the date being replaced: typed over a day in
/// February, 31052024 comes out there as 03.10.5202.
class DateEdit : public TextEdit {
public:
    DateEdit() : TextEdit(inputLength) {
        setPlaceholderText("DD.MM.RRRR");
        // While typing, just the characters are checked; whether they make a date is asked on
        // leaving the field and on confirming.
        restrictTo("[0-9./ -]*", "Datę wpisuje się cyframi: DD.MM.RRRR.");
    }

    /// Empty too when the text is no date.
    Dzien date() const {
        // The (?| group numbers its alternatives alike, so day, month and year are captures 1, 2
        // and 3 either way. "5.3.2024" takes the first and "05032024" the second, with the same
        // result. Without separators both day and month need two digits, so "532024" does not
        // match.
        static const QRegularExpression pattern(
            R"(^ *(?|(\d\d?)[./ -](\d\d?)[./ -]|(\d\d)(\d\d))(\d{4}) *$)");
        const QRegularExpressionMatch parts = pattern.match(text());
        // When nothing matched, the captures are empty and toInt makes each of them 0.
        return {parts.captured(3).toInt(), parts.captured(2).toInt(), parts.captured(1).toInt()};
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        // A readable date is rewritten in the standard form, and setValue makes that the new
        // unedited state. Text that is no date stays for the user to mend.
        if (edited() && !date().pusty())
            setValue(date().tekst());
        TextEdit::focusOutEvent(event);
    }

private:
    static constexpr int inputLength = 12;
};

} // namespace

PoleDanych::PoleDanych(std::unique_ptr<Impl> impl) : Kontrolka(std::move(impl)) {
    // The call is made later, when the fields are confirmed, and not during construction, so it
    // reaches the zatwierdz of the derived class.
    desktop::confirmWith(widgetOf(*this), [this] { return zatwierdz(); });
}

void PoleDanych::uzywaneGdy(const PoleZaznaczenia& zaznaczenie) {
    desktop::usedWhenTicked(widgetOf(*this), widgetOf<QAbstractButton>(zaznaczenie));
}

void PoleDanych::nazwij(const Tekst& nazwa) {
    widgetOf(*this).setAccessibleName(desktop::toQt(nazwa));
}

void PoleDanych::wymagane() {
    QPalette palette = widgetOf(*this).palette();
    // The tint follows the theme: a base lighter than half gets pale yellow, a darker one a deep
    // olive, so that the text stays readable on it.
    const bool dark = palette.color(QPalette::Base).lightnessF() < 0.5F;
    // The disabled group keeps its colour, so a field that is switched off does not look required.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::Base, dark ? QColor(70, 64, 30) : QColor(255, 251, 220));
    widgetOf(*this).setPalette(palette);
    // Says in words what the colour cannot tell a screen reader.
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
    // Capitals are made as the input is admitted, so "pl" typed here becomes "PL" in the field and
    // in its value.
    widgetOf<TextEdit>(*this).useCapitals();
}

void PoleNIPu::Kod::disable() {
    // The pattern is applied to later edits; a value that already holds letters stays, and
    // characters can still be deleted from it.
    widgetOf<TextEdit>(pole).restrictTo("[0-9 -]*", "Tu NIP podaje się samymi cyframi, bez kodu kraju.");
}

PoleLiczby::PoleLiczby(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleDanych(embed(new NumberEdit, rodzic, pozycja, rozmiar)) {}

void PoleLiczby::ustaw(int cyfr, int poPrzecinku, bool zeZnakiem) {
    widgetOf<NumberEdit>(*this).setRule({.digits = cyfr, .decimals = poPrzecinku, .withSign = zeZnakiem});
}

void PoleLiczby::ustawDana(Grosze kwota) {
    widgetOf<NumberEdit>(*this).setNumber(kwota);
}

Grosze PoleLiczby::pobierzDana() const {
    return widgetOf<NumberEdit>(*this).number();
}

std::optional<Grosze> PoleLiczby::liczba() const {
    return widgetOf<NumberEdit>(*this).shownNumber();
}

PoleLiczby::Wpis PoleLiczby::wpis() const {
    // An entry is either a number or, when the text does not read as one, the raw text. ustawWpis
    // tells them apart by whether tekst is set, so a half-typed entry survives being taken out and
    // put back.
    if (const std::optional<Grosze> shown = liczba())
        return *shown;
    Wpis typed;
    typed.tekst = widgetOf<NumberEdit>(*this).text().toStdU16String();
    return typed;
}

void PoleLiczby::ustawWpis(const Wpis& wpis) {
    if (wpis.tekst)
        widgetOf<NumberEdit>(*this).setText(QString::fromStdU16String(*wpis.tekst));
    else
        ustawDana(wpis.liczba);
}

bool PoleLiczby::brakWartosci() const {
    // An empty optional equals no Grosze, so text that cannot be read as a number does not count
    // as a missing value.
    return widgetOf<NumberEdit>(*this).shownNumber() == Grosze{};
}

Tekst PoleLiczby::stan() const {
    const NumberEdit& edit = widgetOf<NumberEdit>(*this);
    const std::optional<Grosze> shown = edit.shownNumber();
    // Unreadable text stands for itself here, so two different faulty entries give different
    // states.
    return shown ? StrTrim(*shown) : desktop::fromQt(edit.text());
}

bool PoleLiczby::zatwierdz() {
    return widgetOf<NumberEdit>(*this).confirm();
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
    // A new field starts with today's date, which counts as given and not as edited.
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
    // Blank text passes, as does a readable date. What is left is text with no date in it, and the
    // message quotes that as typed.
    if (typed.bezTresci() || !brakWartosci())
        return true;
    Niepowodzenie("Nie ma takiej daty: "_t + typed + ". Proszę wpisać ją jako DD.MM.RRRR."_t);
    return false;
}

PoleObrotowe::PoleObrotowe(Kontrolka& rodzic, Punkt pozycja, Wymiary rozmiar)
    : PoleDanych(embed(new WholeNumberSpin(0, largestOfTwoDigits), rodzic, pozycja, rozmiar)) {}

void PoleObrotowe::ustaw(int minimum, int maksimum) {
    auto& spin = widgetOf<WholeNumberSpin>(*this);
    // Read before the range changes, so that what is clamped is the number the user saw. With a
    // new range of 1 to 28, a shown 31 becomes 28. A hidden field is not clamped here, and minimum
    // must not exceed maksimum.
    const std::optional<Grosze> shown = spin.edit().shownNumber();
    spin.setRange(minimum, maksimum);
    // What says no number stays as typed, for the user to mend.
    if (shown && isVisible())
        ustawDana(std::clamp(static_cast<int>(shown->ile() / Grosze::wZlotym), minimum, maksimum));
}

void PoleObrotowe::ustawDana(int liczba) {
    widgetOf<WholeNumberSpin>(*this).setValue(liczba);
}

int PoleObrotowe::pobierzDana() const {
    return widgetOf<WholeNumberSpin>(*this).value();
}

std::optional<int> PoleObrotowe::liczba() const {
    const std::optional<Grosze> shown = widgetOf<WholeNumberSpin>(*this).edit().shownNumber();
    // The inner editor keeps whole numbers as Grosze, so 7 is held as 7 times wZlotym and has to
    // be divided back. Text that is no number gives nullopt.
    return shown ? std::optional(static_cast<int>(shown->ile() / Grosze::wZlotym)) : std::nullopt;
}

bool PoleObrotowe::brakWartosci() const {
    return widgetOf<WholeNumberSpin>(*this).edit().shownNumber() == Grosze{};
}

Tekst PoleObrotowe::stan() const {
    const NumberEdit& edit = widgetOf<WholeNumberSpin>(*this).edit();
    const std::optional<Grosze> shown = edit.shownNumber();
    // Divided first, so the state holds the whole number as the spin shows it and not an amount of
    // money.
    return shown ? StrTrim(shown->ile() / Grosze::wZlotym) : desktop::fromQt(edit.text());
}

bool PoleObrotowe::zatwierdz() {
    return widgetOf<WholeNumberSpin>(*this).edit().confirm();
}

} // namespace przelewy
