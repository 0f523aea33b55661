#pragma once

#include "host/tekst.h"

#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

namespace przelewy::desktop {

/// A line of the module's text. Typographic characters become plain ones as they come in; input that
/// cannot be kept is refused whole, with the reason beside the field.
class TextEdit : public QLineEdit {
public:
    explicit TextEdit(int inputLength);

    /// Takes any text, and gives it back unchanged until the user edits it. Of a text longer than a screen
    /// is wide it shows and edits the beginning.
    void setValue(const Tekst& value);
    Tekst value() const;
    bool edited() const { return text() != shown_; }
    /// Takes a value made of one that lacked the rest of a longer text, which this one lacks too.
    void setValueWithoutTheRest(const Tekst& value);
    /// Says that the value it holds, whatever its length, is the beginning of a longer text; so it is
    /// whenever it is set again.
    void showsABeginning();
    /// Whether the value lacks the rest of a longer text that the field was given: the user has edited
    /// the beginning that it showed, or it was set without the rest.
    bool dropsTheRest() const { return setWithoutTheRest_ || (onlyBeginningShown_ && edited()); }
    /// When the value drops the rest of a longer text, asks whether to; true when nothing is dropped or
    /// the user agrees. `field` is the widget that a caption names.
    bool mayDropTheRest(const QWidget& field) const;

    /// What is typed has to match the pattern whole.
    void restrictTo(const QString& pattern, const QString& refusal);
    void useCapitals() { capitals_ = true; }

private:
    class Validator;

    /// Brings the input into its plain form; the reason when it is refused. The verdict rests on the text
    /// alone, and on what the field was given: Qt does not check an undo or a redo again, which so can only
    /// come back to a text that was let in.
    std::optional<QString> admit(QString& input) const;

    int inputLength_;
    QRegularExpression pattern_;
    QString patternRefusal_;
    bool capitals_ = false;
    Tekst given_;
    QString shown_;
    bool onlyBeginningShown_ = false;
    std::optional<Tekst> knownBeginning_;
    /// Once set, for good: whatever is made of such a value lacks the rest too.
    bool setWithoutTheRest_ = false;
    /// The last text that was admitted, which is what an edit starts from.
    QString admitted_;
};

} // namespace przelewy::desktop
