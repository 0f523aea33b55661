#pragma once

#include "host/liczby.h"

#include <QAbstractSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <optional>
#include <vector>

namespace przelewy::desktop {

/// Which numbers a field takes.
struct NumberRule {
    int digits = 9;
    /// 0, 1 or 2.
    int decimals = 2;
    bool withSign = false;
    /// For whole numbers that count something: the smallest and the largest.
    std::optional<std::pair<int, int>> range = std::nullopt;

    /// The number that the text says as a person reads it; none when it says anything else. Single blanks
    /// may group the digits into thousands, as in an amount pasted from an invoice ("1 234 567,89"); zeros in
    /// front are none of its digits ("007" is 7); a lone minus or comma says no number; blank or empty is
    /// zero.
    std::optional<Grosze> read(const QString& text) const;
    /// "liczbę całkowitą nieujemną (najwięcej cyfr: 4)", to follow "can only take".
    QString described() const;
};

/// A field of a number. It holds whatever is typed, pasted, committed by an input method, undone or redone,
/// and takes a number only when the text says one that the rule allows: it never refuses a key, for
/// whatever was typed after a refused one would then join the digits before it, and "1,5" would become 15.
/// A text that says no such number is shown in red, with the reason in its window's `NumberNote`, and
/// refused when the window is confirmed.
class NumberEdit : public QLineEdit {
public:
    explicit NumberEdit(NumberRule rule = {});

    /// Keeps the number that the field holds.
    void setRule(const NumberRule& rule);
    const NumberRule& rule() const { return rule_; }

    /// Any number, even one that could not be typed; it stays the field's until the text is edited.
    void setNumber(Grosze number);
    /// What the field shows, as a number; none while it shows no number that the rule allows.
    std::optional<Grosze> shownNumber() const;
    /// The number shown. Throws `Blad` while there is none, so that a caller that forgot to confirm the
    /// field fails aloud rather than take another number than the one on the screen.
    Grosze number() const;
    /// When the field shows no number that it takes, says so with the field's caption and gives false.
    bool confirm() const;

    void setUnit(const QString& unit);

    /// Why the field is red: "Pole "Kwota" przyjmuje tylko liczbę nieujemną (…)."
    QString note() const;

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool edited() const { return text() != shown_; }
    /// The red of a text that says no number of the rule, which is taken back as soon as it says one.
    void showVerdict();
    /// Tells the window's note that the field has changed; `lookedAt` when the user has just focused or
    /// edited it.
    void tellTheNote(bool lookedAt);
    void placeUnit();

    NumberRule rule_;
    Grosze given_;
    QString shown_;
    QLabel* unit_;
    int unitWidth_ = 0;
};

/// A whole number within a range, with the steps of a spin box: Up, Down, the wheel and the arrows.
class WholeNumberSpin : public QAbstractSpinBox {
public:
    WholeNumberSpin(int minimum, int maximum);

    void setRange(int minimum, int maximum);
    void setValue(int value);
    /// See `NumberEdit::number`.
    int value() const { return static_cast<int>(edit_->number().ile() / Grosze::wZlotym); }
    NumberEdit& edit() const { return *edit_; }

    void stepBy(int steps) override;
    /// Qt's own checks would put a number back in silence; the field holds any text.
    QValidator::State validate(QString& input, int& position) const override;

protected:
    StepEnabled stepEnabled() const override;
    void changeEvent(QEvent* event) override;

private:
    NumberEdit* edit_;
};

/// The line at the foot of a window that says why one of its number fields is red: the field that the user
/// focused or edited last among those that are red, enabled and shown. It keeps its room while it has
/// nothing to say, so that it covers no control and nothing moves when it speaks; it stays until the field
/// is mended, and what the pointer does or how long ago it was typed does not matter.
class NumberNote : public QLabel {
public:
    /// In design pixels: two lines of the interface font, for a narrow window wraps a long caption.
    static constexpr double designHeight = 34;
    static constexpr const char* name = "numberNote";

    explicit NumberNote(QWidget& window);

    /// The note of the window that holds the widget; none where the window has none.
    static NumberNote* of(const QWidget& widget);
    /// Gives the window that a number field has come into a note, where the window's base keeps one.
    static void provideFor(const QWidget& field);

    /// The field has changed; `lookedAt` puts it first, as the user has just focused or edited it.
    void heard(NumberEdit& field, bool lookedAt);

private:
    void refresh();

    /// The latest first.
    std::vector<QPointer<NumberEdit>> fields_;
};

} // namespace przelewy::desktop
