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
    /// When the user has edited the beginning of a longer text, which would drop the rest, asks whether
    /// to; true when nothing is dropped or the user agrees. `field` is the widget that a caption names.
    bool mayDropTheRest(const QWidget& field) const;

    /// What is typed has to match the pattern whole.
    void restrictTo(const QString& pattern, const QString& refusal);
    void useCapitals() { capitals_ = true; }

private:
    class Validator;

    /// Brings the input into its plain form; the reason when it is refused.
    std::optional<QString> admit(QString& input) const;

    int inputLength_;
    QRegularExpression pattern_;
    QString patternRefusal_;
    bool capitals_ = false;
    Tekst given_;
    QString shown_;
    bool onlyBeginningShown_ = false;
    /// The last text that was admitted, which is what an edit starts from.
    QString admitted_;
};

} // namespace przelewy::desktop
