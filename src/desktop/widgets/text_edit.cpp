#include "desktop/widgets/text_edit.h"

#include "desktop/widgets/control.h"
#include "host/komunikaty.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace przelewy::desktop {
namespace {

bool isDeletion(const QString& before, const QString& after) {
    const auto kept = std::ranges::mismatch(before, after).in2 - after.begin();
    return after.size() < before.size() && before.endsWith(after.mid(kept));
}

/// What an edit put in: all of the new text but what it kept at either end.
QString insertion(const QString& before, const QString& after) {
    const qsizetype keptAtStart = std::ranges::mismatch(before, after).in2 - after.begin();
    const qsizetype room = std::min(before.size(), after.size()) - keptAtStart;
    qsizetype keptAtEnd = 0;
    while (keptAtEnd < room && before[before.size() - 1 - keptAtEnd] == after[after.size() - 1 - keptAtEnd])
        ++keptAtEnd;
    return after.mid(keptAtStart, after.size() - keptAtStart - keptAtEnd);
}

} // namespace

class TextEdit::Validator : public QValidator {
public:
    explicit Validator(TextEdit& edit) : QValidator(&edit), edit_(edit) {}

    State validate(QString& input, int& cursor) const override {
        if (input == edit_.admitted_)
            return Acceptable;
        const qsizetype typedLength = input.size();
        if (const auto refusal = edit_.admit(input)) {
            QApplication::beep();
            QToolTip::showText(edit_.mapToGlobal(QPoint(0, edit_.height() / 2)), *refusal, &edit_);
            return Invalid;
        }
        cursor = std::max(0, cursor + static_cast<int>(input.size() - typedLength));
        edit_.admitted_ = input;
        return Acceptable;
    }

private:
    TextEdit& edit_;
};

TextEdit::TextEdit(int inputLength) : inputLength_(inputLength) {
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new Validator(*this));
    // A refused edit leaves the cursor where it was, so only the user moves it.
    connect(this, &QLineEdit::cursorPositionChanged, this, [this] { afterRefusedEnd_ = false; });
}

void TextEdit::setValue(const Tekst& value) {
    given_ = value;
    onlyBeginningShown_ = value.size() > visibleLetters() || value == knownBeginning_;
    admitted_ = toQtVisible(value);
    afterRefusedEnd_ = false;
    setText(admitted_);
    shown_ = text();
    setCursorPosition(0);
}

Tekst TextEdit::value() const {
    return edited() ? fromQt(text()) : given_;
}

void TextEdit::setValueWithoutTheRest(const Tekst& value) {
    setValue(value);
    setWithoutTheRest_ = true;
}

void TextEdit::showsABeginning() {
    knownBeginning_ = given_;
    onlyBeginningShown_ = true;
}

bool TextEdit::mayDropTheRest(const QWidget& field) const {
    if (!dropsTheRest())
        return true;
    QString caption;
    if (const QWidget* window = field.parentWidget())
        for (const QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->buddy() == &field)
                caption = label->text();
    const QString question =
        (caption.isEmpty() ? QString("To pole") : QString("Pole \"%1\"").arg(caption)) +
        QString(" pokazuje tylko początek dłuższego tekstu. Zapisane zostanie tylko to, co jest w polu "
                "(liczba znaków: %1), a reszta tekstu zostanie usunięta. Czy mimo to zapisać?")
            .arg(value().size());
    return Pytanie(fromQt(question));
}

void TextEdit::restrictTo(const QString& pattern, const QString& refusal) {
    pattern_.setPattern(QRegularExpression::anchoredPattern(pattern));
    patternRefusal_ = refusal;
}

void TextEdit::refuseFrom(const QString& characters, const QString& refusal) {
    endingCharacters_ = characters;
    endingRefusal_ = refusal;
    afterRefusedEnd_ = false;
}

void TextEdit::keyPressEvent(QKeyEvent* event) {
    // Selecting all leaves the cursor at the end, where it may already stand.
    if (event->matches(QKeySequence::SelectAll))
        afterRefusedEnd_ = false;
    QLineEdit::keyPressEvent(event);
}

void TextEdit::mousePressEvent(QMouseEvent* event) {
    afterRefusedEnd_ = false;
    QLineEdit::mousePressEvent(event);
}

void TextEdit::focusOutEvent(QFocusEvent* event) {
    afterRefusedEnd_ = false;
    QLineEdit::focusOutEvent(event);
}

std::optional<QString> TextEdit::admit(QString& input) {
    static const QRegularExpression oddSpace("[\\x{00A0}\\t\\r\\n]");
    QString plain = input.normalized(QString::NormalizationForm_C).replace(oddSpace, " ");
    const std::optional<Tekst> converted = Tekst::zUtf8((capitals_ ? plain.toUpper() : plain).toStdString());
    if (!converted || !input.isValidUtf16())
        return "Tego znaku nie można zapisać ani wydrukować na przelewie.";
    plain = toQt(*converted);

    // So that "1,5" never becomes 15 in a field of whole numbers, nor ",5" five.
    const QString added = insertion(admitted_, plain);
    if (afterRefusedEnd_ && !added.isEmpty())
        return endingRefusal_;
    if (std::ranges::any_of(added,
                            [this](QChar character) { return endingCharacters_.contains(character); })) {
        afterRefusedEnd_ = added.size() == 1;
        return endingRefusal_;
    }

    // A value that was set from outside may break the rules; deleting from it has to be possible.
    if (plain.size() > inputLength_ && plain.size() >= admitted_.size())
        return QString("Największa liczba znaków w tym polu: %1.").arg(inputLength_);
    const bool mending = isDeletion(admitted_, plain) && !pattern_.match(admitted_).hasMatch();
    if (!pattern_.match(plain).hasMatch() && !mending)
        return patternRefusal_;
    input = plain;
    afterRefusedEnd_ = false;
    return std::nullopt;
}

} // namespace przelewy::desktop
