/*
 * Turns typed text into an amount counted in hundredths, and keeps what cannot be read on the
 * screen instead of altering it. A change of text makes the field judge itself by its rule, colour
 * the text and report to the note of its window, which then asks its known fields which of them to
 * explain. The spin box is the same field with a whole-number range and steps. A number set by
 * code is held beside the text that shows it, and the rule is applied only once the two texts
 * differ.
 */
#include "desktop/widgets/number_edit.h"

#include "desktop/widgets/control.h"
#include "desktop/widgets/window.h"
#include "host/blad.h"
#include "host/komunikaty.h"

#include <QFocusEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <array>
#include <limits>

namespace przelewy::desktop {
namespace {

/// Of a text that says no number of its field, and of the note that says why.
QColor refusedColour() {
    return {200, 0, 0};
}

/// A minus as a word processor or an invoice writes it, and every kind of blank, in their plain forms.
QString plainForm(QString text) {
    // Each character is replaced by one other, and in a copy: the field keeps the text as typed.
    for (QChar& character : text)
        if (character.isSpace())
            character = ' ';
        else if (character == QChar(0x2212) || character == QChar(0x2013) || character == QChar(0x2012))
            character = '-';
    return text;
}

/// A minus; digits, which single blanks may group into thousands after a first group of one to three; and
/// as many decimals as there may be after a comma or a point; blanks around. [0-9] rather than \d, which
/// takes the digits of every script.
const QRegularExpression& patternOf(int decimals) {
    // Built once, one pattern for each of 0, 1 and 2 decimals; at() throws for another count. The
    // first alternative takes "1 234", the second "1234" or nothing, so "12 34" matches neither.
    // Without decimals there are no groups 3 and 4, and reading them gives empty strings.
    static const std::array<QRegularExpression, 3> patterns = [] {
        std::array<QRegularExpression, 3> made;
        for (int places = 0; places < static_cast<int>(made.size()); ++places)
            made.at(static_cast<std::size_t>(places))
                .setPattern(QRegularExpression::anchoredPattern(
                    QString(" *(-?)([0-9]{1,3}(?: [0-9]{3})+|[0-9]*)%1 *")
                        .arg(places > 0 ? QString("([.,]([0-9]{0,%1}))?").arg(places) : QString())));
        return made;
    }();
    return patterns.at(static_cast<std::size_t>(decimals));
}

} // namespace

std::optional<Grosze> NumberRule::read(const QString& text) const {
    const QRegularExpressionMatch parts = patternOf(decimals).match(plainForm(text));
    QString whole = parts.captured(2).remove(' ');
    // A sign or a separator needs a digit somewhere: "-" and "," say nothing, while ",5" is a
    // half. Blank text has no mark and goes on to become zero.
    const bool marked = !parts.captured(1).isEmpty() || !parts.captured(3).isEmpty();
    if (!parts.hasMatch() || (marked && whole.isEmpty() && parts.captured(4).isEmpty()) ||
        (!withSign && !parts.captured(1).isEmpty()))
        return std::nullopt;
    // Zeros in front are none of the number's digits: "007" in a field of a day is 7.
    whole.remove(0, std::ranges::find_if(whole, [](QChar digit) { return digit != '0'; }) - whole.begin());
    // Only the digits before the separator count, so 9 digits still leave room for decimals.
    // Checking here also comes before toLongLong, which gives 0 for what does not fit.
    if (whole.size() > digits)
        return std::nullopt;
    // Decimals are padded on the right to hundredths: "1,5" gives 1 * wZlotym + 50, and "1,05"
    // gives 1 * wZlotym + 5. The sign is put on last, so that it covers both parts.
    const std::int64_t magnitude = (whole.isEmpty() ? 0 : whole.toLongLong()) * Grosze::wZlotym +
                                   parts.captured(4).leftJustified(2, '0').toLongLong();
    const Grosze number{parts.captured(1).isEmpty() ? magnitude : -magnitude};
    // Both bounds belong to the range; they are whole numbers, scaled here to the unit of the
    // amount.
    if (range &&
        (number < Grosze{range->first * Grosze::wZlotym} || number > Grosze{range->second * Grosze::wZlotym}))
        return std::nullopt;
    return number;
}

QString NumberRule::described() const {
    if (range)
        return QString("liczbę całkowitą od %1 do %2").arg(range->first).arg(range->second);
    // The leading blank belongs to the word, so that the sentence has no double blank when a sign
    // is allowed.
    const QString sign = withSign ? QString() : QString(" nieujemną");
    if (decimals == 0)
        return QString("liczbę całkowitą%1 (najwięcej cyfr: %2)").arg(sign).arg(digits);
    return QString("liczbę%1 (najwięcej cyfr: %2, po przecinku: %3)").arg(sign).arg(digits).arg(decimals);
}

NumberEdit::NumberEdit(NumberRule rule) : rule_(std::move(rule)), unit_(new QLabel(this)) {
    // Qt would cut a longer paste short in silence, and so make another number of it.
    setMaxLength(std::numeric_limits<int>::max());
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // textChanged also comes from setText, textEdited only from the user. So a number set by code
    // is judged but does not move its field to the front of the note.
    connect(this, &QLineEdit::textChanged, this, [this] { showVerdict(); });
    connect(this, &QLineEdit::textEdited, this, [this] { tellTheNote(true); });
    setNumber(Grosze{});
}

void NumberEdit::setRule(const NumberRule& rule) {
    // Read under the old rule, before it is replaced: the same text may say nothing under the new
    // one.
    const std::optional<Grosze> held = shownNumber();
    rule_ = rule;
    if (held)
        setNumber(*held);
    // Needed even after setNumber, which signals nothing when the text stays the same, and for an
    // unreadable text that the new rule may take.
    showVerdict();
}

void NumberEdit::setNumber(Grosze number) {
    // The number and its text are stored before setText, whose signal runs showVerdict at once;
    // with the old shown_ the field would count as edited and the rule would judge the new number.
    given_ = number;
    // A fraction is shown even in a field without decimals, rather than hidden from the user.
    const bool whole = rule_.decimals == 0 && number.ile() % Grosze::wZlotym == 0;
    shown_ = toQt(whole ? StrTrim(number.ile() / Grosze::wZlotym) : ZPrzecinkiem(number));
    setText(shown_);
    setCursorPosition(0);
}

std::optional<Grosze> NumberEdit::shownNumber() const {
    // Comparing texts means that typing back exactly what was shown brings back the given number,
    // even one outside the rule.
    return edited() ? rule_.read(text()) : given_;
}

Grosze NumberEdit::number() const {
    if (const std::optional<Grosze> shown = shownNumber())
        return *shown;
    throw Blad(
        QString("Tu można wpisać tylko %1, a wpisano \"%2\".").arg(rule_.described(), text()).toStdString());
}

bool NumberEdit::confirm() const {
    if (shownNumber())
        return true;
    Niepowodzenie(fromQt(
        theField(*this) +
        QString(" nie przyjmuje \"%1\": można w nim wpisać tylko %2.").arg(text(), rule_.described())));
    return false;
}

void NumberEdit::setUnit(const QString& unit) {
    constexpr int gap = 4;
    unit_->setText(unit.trimmed());
    // The margin reserves this width, so that long digits never run under the unit.
    unitWidth_ = unit.isEmpty() ? 0 : fontMetrics().horizontalAdvance(unit) + 2 * gap;
    unit_->setIndent(gap / 2);
    setTextMargins(0, 0, unitWidth_, 0);
    placeUnit();
}

QString NumberEdit::note() const {
    return QString("%1 przyjmuje tylko %2.").arg(theField(*this), rule_.described());
}

void NumberEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // A field is often built before it has a window, so the note is asked for on each change of
    // parent.
    if (event->type() == QEvent::ParentChange)
        NumberNote::provideFor(*this);
    if (event->type() == QEvent::EnabledChange)
        tellTheNote(false);
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    tellTheNote(true);
    // So that typing replaces the zero after a click too; the click itself has yet to be handled.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    // The number in the form that it is given in; a text that says none stays as typed, to be mended.
    if (const std::optional<Grosze> shown = shownNumber();
        shown && edited() && event->reason() != Qt::ActiveWindowFocusReason)
        setNumber(*shown);
    QLineEdit::focusOutEvent(event);
}

void NumberEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    // A hidden field must stop speaking in the note, which may then turn to another one.
    tellTheNote(false);
}

void NumberEdit::showEvent(QShowEvent* event) {
    QLineEdit::showEvent(event);
    tellTheNote(false);
}

void NumberEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    placeUnit();
}

void NumberEdit::showVerdict() {
    const bool takes = shownNumber().has_value();
    // The disabled group is left alone. The usual colour comes from a fresh palette, because the
    // field's own may already be red.
    QPalette colours = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text,
                         takes ? QPalette().color(group, QPalette::Text) : refusedColour());
    setPalette(colours);
    tellTheNote(false);
}

void NumberEdit::tellTheNote(bool lookedAt) {
    if (NumberNote* note = NumberNote::of(*this))
        note->heard(*this, lookedAt);
}

void NumberEdit::placeUnit() {
    unit_->setGeometry(width() - unitWidth_, 0, unitWidth_, height());
}

namespace {

NumberRule rangeRule(int minimum, int maximum) {
    // A minus counts as a digit here: -5 to 5 gives 2. That is merely generous, as the range still
    // turns 10 down.
    const auto digits =
        static_cast<int>(std::max(QString::number(minimum).size(), QString::number(maximum).size()));
    return {.digits = digits, .decimals = 0, .withSign = minimum < 0, .range = std::pair(minimum, maximum)};
}

} // namespace

// The rule comes first: the spin box asks at once which steps there are.
WholeNumberSpin::WholeNumberSpin(int minimum, int maximum)
    : edit_(new NumberEdit(rangeRule(minimum, maximum))) {
    // The spin box becomes the parent of the field and deletes it.
    setLineEdit(edit_);
}

void WholeNumberSpin::setRange(int minimum, int maximum) {
    edit_->setRule(rangeRule(minimum, maximum));
}

void WholeNumberSpin::setValue(int value) {
    edit_->setNumber(Grosze{value * Grosze::wZlotym});
}

void WholeNumberSpin::stepBy(int steps) {
    // Relies on the range that rangeRule sets; a rule without one, given through edit(), would
    // break this and stepEnabled.
    const auto [minimum, maximum] = *edit_->rule().range;
    const std::optional<Grosze> shown = edit_->shownNumber();
    if (!shown)
        return; // What was typed stays until it is mended.
    const auto current = static_cast<int>(shown->ile() / Grosze::wZlotym);
    // With 1 to 31, ten steps up from 30 stop at 31. The inner max keeps clamp defined when the
    // bounds are reversed; the result is then the minimum.
    setValue(std::clamp(current + steps, minimum, std::max(minimum, maximum)));
    edit_->selectAll();
}

QValidator::State WholeNumberSpin::validate(QString& /*input*/, int& /*position*/) const {
    return QValidator::Intermediate;
}

void WholeNumberSpin::changeEvent(QEvent* event) {
    QAbstractSpinBox::changeEvent(event);
    // Moving the spin box into a window changes its own parent, not that of the field inside,
    // which hears nothing of it.
    if (event->type() == QEvent::ParentChange)
        NumberNote::provideFor(*this);
}

QAbstractSpinBox::StepEnabled WholeNumberSpin::stepEnabled() const {
    const std::optional<Grosze> shown = edit_->shownNumber();
    if (!shown)
        return StepNone;
    const auto [minimum, maximum] = *edit_->rule().range;
    const auto current = static_cast<int>(shown->ile() / Grosze::wZlotym);
    StepEnabled enabled = StepNone;
    // A number set from outside the range can still be stepped back towards it: 40 in 1 to 31
    // offers only Down.
    if (current > minimum)
        enabled |= StepDownEnabled;
    if (current < maximum)
        enabled |= StepUpEnabled;
    return enabled;
}

NumberNote::NumberNote(QWidget& window) : QLabel(&window) {
    setObjectName(name);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumHeight(qRound(DpiScale::Scale(designHeight)));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, refusedColour());
    setPalette(colours);
}

NumberNote* NumberNote::of(const QWidget& widget) {
    // The class has no Q_OBJECT, so findChild looks for a QLabel and the cast rests on the name:
    // no other direct child label of a window may bear it.
    return static_cast<NumberNote*>(widget.window()->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly));
}

void NumberNote::provideFor(const QWidget& field) {
    if (auto* window = dynamic_cast<WindowWidget*>(field.window()))
        window->holdNumberNote();
}

void NumberNote::heard(NumberEdit& field, bool lookedAt) {
    const auto known = std::ranges::find_if(
        fields_, [&field](const QPointer<NumberEdit>& known) { return known.data() == &field; });
    // A field just looked at moves to the front, an unknown one joins at the end, and a known one
    // keeps its place. After A and then B are edited the order is B, A: B's reason shows first,
    // and A's once B is mended.
    if (lookedAt || known == fields_.end()) {
        if (known != fields_.end())
            fields_.erase(known);
        fields_.insert(lookedAt ? fields_.begin() : fields_.end(), &field);
    }
    refresh();
}

void NumberNote::refresh() {
    // Pointers to deleted fields have turned null and must go before the search below dereferences
    // them.
    std::erase(fields_, nullptr);
    const auto speaking = std::ranges::find_if(fields_, [this](const NumberEdit* field) {
        // isVisibleTo asks about the field within its window, so a window not yet shown can
        // already have its note filled.
        return field->isEnabled() && field->isVisibleTo(window()) && !field->shownNumber();
    });
    setText(speaking == fields_.end() ? QString() : (*speaking)->note());
}

} // namespace przelewy::desktop
