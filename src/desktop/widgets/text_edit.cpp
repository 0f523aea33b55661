/*
 * Checks each edit of a text field and either lets it in, in plain form, or refuses it whole with
 * a beep and a tooltip. The validator passes input to admit and remembers the last admitted text.
 * The value given from outside is kept beside the text shown for it, and comparing the two tells
 * whether the user has edited.
 */
#include "desktop/widgets/text_edit.h"

#include "desktop/widgets/control.h"
#include "host/komunikaty.h"

#include <QApplication>
#include <QToolTip>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace przelewy::desktop {
namespace {

/// Whether `shorter` is what is left of `text` after deleting some of it.
bool leftAfterDeleting(const QString& shorter, const QString& text) {
    auto next = text.begin();
    for (const QChar character : shorter) {
        // Each character is sought after the previous match, so order and repeats count: "ace" is
        // left of "abcde", but "aa" is not left of "abc".
        next = std::find(next, text.end(), character);
        if (next == text.end())
            return false;
        ++next;
    }
    return true;
}

} // namespace

class TextEdit::Validator : public QValidator {
public:
    explicit Validator(TextEdit& edit) : QValidator(&edit), edit_(edit) {}

    State validate(QString& input, int& cursor) const override {
        // This lets a value set from outside through unchecked, which is why setValue fills
        // admitted_ before it calls setText.
        if (input == edit_.admitted_)
            return Acceptable;
        const qsizetype typedLength = input.size();
        if (const auto refusal = edit_.admit(input)) {
            QApplication::beep();
            QToolTip::showText(edit_.mapToGlobal(QPoint(0, edit_.height() / 2)), *refusal, &edit_);
            return Invalid;
        }
        // The plain form may differ in length from what was typed; the cursor moves by the
        // difference, so it stays behind the same character.
        cursor = std::max(0, cursor + static_cast<int>(input.size() - typedLength));
        edit_.admitted_ = input;
        return Acceptable;
    }

private:
    TextEdit& edit_;
};

TextEdit::TextEdit(int inputLength) : inputLength_(inputLength) {
    // Qt would cut a long paste to its maximum length; with that limit out of the way, admit
    // refuses it whole.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new Validator(*this));
}

void TextEdit::setValue(const Tekst& value) {
    given_ = value;
    onlyBeginningShown_ = value.size() > visibleLetters() || value == knownBeginning_;
    admitted_ = toQtVisible(value);
    shown_ = admitted_;
    setText(admitted_);
    setCursorPosition(0);
}

Tekst TextEdit::value() const {
    // Typing the shown text back in full counts as unedited again, and given_ is returned.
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
    const QString question =
        theField(field) +
        QString(" pokazuje tylko początek dłuższego tekstu. Zapisane zostanie tylko to, co jest w polu "
                "(liczba znaków: %1), a reszta tekstu zostanie usunięta. Czy mimo to zapisać?")
            .arg(value().size());
    return Pytanie(fromQt(question));
}

void TextEdit::restrictTo(const QString& pattern, const QString& refusal) {
    pattern_.setPattern(QRegularExpression::anchoredPattern(pattern));
    patternRefusal_ = refusal;
}

std::optional<QString> TextEdit::admit(QString& input) const {
    static const QRegularExpression oddSpace("[\\x{00A0}\\t\\r\\n]");
    QString plain = input.normalized(QString::NormalizationForm_C).replace(oddSpace, " ");
    const std::optional<Tekst> converted = Tekst::zUtf8((capitals_ ? plain.toUpper() : plain).toStdString());
    // Unpaired surrogates are caught on the input itself, since toStdString would replace them
    // without a word.
    if (!converted || !input.isValidUtf16())
        return "Tego znaku nie można zapisać ani wydrukować na przelewie.";
    plain = toQt(*converted);

    // A value that was set from outside may break the rules; deleting from it has to be possible.
    if (!leftAfterDeleting(plain, shown_)) {
        // With a limit of 100 and a given text of 120 characters, deleting one is let in at 119,
        // while adding one is refused at 121.
        if (plain.size() > inputLength_)
            return QString("Największa liczba znaków w tym polu: %1.").arg(inputLength_);
        if (!pattern_.match(plain).hasMatch())
            return patternRefusal_;
    }
    input = plain;
    return std::nullopt;
}

} // namespace przelewy::desktop
