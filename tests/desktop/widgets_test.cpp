#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"
#include "desktop/widgets/number_edit.h"
#include "host/komunikaty.h"
#include "support/host_test.h"

#include <QTest>
#include <QtWidgets>

#include <array>
#include <random>

namespace przelewy::test {
namespace {

class Widgets : public HostTest {
protected:
    Widgets() {
        window->create({300, 100}, "Okno"_t);
        caption = &window->drawingarea().New<Napis>(Punkt{0, 50}, "Pole"_t);
        window->show();
    }

    template <class Field, class... Arguments>
    Field& add(Arguments... arguments) {
        return window->drawingarea().New<Field>(Punkt{100, 50}, arguments...);
    }

    static void paste(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&Window("Okno").field("Pole"), Qt::Key_V, Qt::ControlModifier);
    }

    static constexpr Wymiary size{100, 20};
    std::shared_ptr<OknoModalne> window = New<OknoModalne>();
    Napis* caption = nullptr;
};

TEST_F(Widgets, ATextFieldRefusesVisiblyWhatItCannotKeepAndCutsNothing) {
    auto& field = add<PoleTekstowe>(size, 6);
    Window("Okno").type("Pole", "a€–\u00A0😀ż");
    EXPECT_EQ(field.pobierzDana(), "a- ż"_t);
    EXPECT_THAT(QToolTip::text().toStdString(), HasSubstr("Tego znaku"));
    paste("12345");
    EXPECT_EQ(field.pobierzDana(), "a- ż"_t);
    EXPECT_THAT(QToolTip::text().toStdString(), HasSubstr("6"));

    field.ustawDana("0123456789"_t);
    Window("Okno").key(Qt::Key_Delete);
    EXPECT_EQ(field.pobierzDana(), "123456789"_t);
}

/// The kinds of number field: a shift in millimetres, an amount, a two-digit year, spin fields of 0 to 99
/// and of a day of the month.
struct Kind {
    const char* name;
    int digits;
    int decimals;
    bool withSign;
    std::optional<std::pair<int, int>> range = std::nullopt;
};
const Kind shift{"shift", 4, 0, true};
const Kind amount{"amount", 9, 2, false};
const Kind year{"year", 2, 0, false};
const Kind spin{"spin", 2, 0, false, std::pair(0, 99)};
const Kind day{"day", 2, 0, false, std::pair(1, 31)};

/// The minus of a keyboard, of typesetting, and the dashes that word processors make of it.
bool isMinus(QChar character) {
    return character == '-' || character == QChar(0x2212) || character == QChar(0x2013) ||
           character == QChar(0x2012);
}

bool allDigits(const QString& part) {
    return std::ranges::all_of(part, [](QChar character) { return character >= '0' && character <= '9'; });
}

/// The number in grosze that a person reads in the text, by the field's kind; none where they would not
/// read one. Blanks around the number are none of it, and an empty field is zero. A minus comes first, where
/// the field may have one. A comma or a point parts the whole from the decimals, of which the field has at
/// most so many. Single blanks may group the whole into thousands: one to three digits, then threes. There is
/// a digit somewhere, and zeros in front of the first other digit are none of the digits that the field
/// counts; the number is within the field's range.
std::optional<std::int64_t> readAsAPersonWould(const QString& text, const Kind& kind) {
    QString rest = text.trimmed();
    const bool negative = !rest.isEmpty() && isMinus(rest.front());
    if (negative && !kind.withSign)
        return std::nullopt;
    rest.remove(0, negative ? 1 : 0);

    static const QRegularExpression decimalMark("[,.]");
    const QStringList halves = rest.split(decimalMark);
    const QString whole = halves.front();
    const QString fraction = halves.size() == 2 ? halves.back() : QString();
    if (halves.size() > 2 || (halves.size() == 2 && kind.decimals == 0) || fraction.size() > kind.decimals ||
        !allDigits(fraction) || ((negative || halves.size() == 2) && whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;

    QString digits;
    QStringList groups{""};
    for (const QChar character : whole)
        if (character.isSpace())
            groups.append("");
        else
            groups.back().append(character);
    for (qsizetype group = 0; group < groups.size() && !whole.isEmpty(); ++group) {
        const qsizetype length = groups[group].size();
        const bool grouped = groups.size() > 1;
        if (length == 0 || !allDigits(groups[group]) || (grouped && group == 0 && length > 3) ||
            (grouped && group > 0 && length != 3))
            return std::nullopt;
        digits += groups[group];
    }
    const qsizetype firstSignificant = digits.indexOf(QRegularExpression("[1-9]"));
    const QString significant = firstSignificant < 0 ? QString() : digits.sliced(firstSignificant);
    if (significant.size() > kind.digits)
        return std::nullopt;
    const std::int64_t grosze =
        (negative ? -1 : 1) * (significant.toLongLong() * 100 + fraction.leftJustified(2, '0').toLongLong());
    if (kind.range && (grosze < kind.range->first * 100 || grosze > kind.range->second * 100))
        return std::nullopt;
    return grosze;
}

class NumberFields : public Widgets, public testing::WithParamInterface<Kind> {
protected:
    NumberFields() {
        const Kind& kind = GetParam();
        if (kind.range) {
            spinField = &add<PoleObrotowe>(size);
            spinField->ustaw(kind.range->first, kind.range->second);
        } else {
            numberField = &add<PoleZlotowki>(size, "mm"_t);
            numberField->ustaw(kind.digits, kind.decimals, kind.withSign);
        }
        field = numberField ? static_cast<PoleDanych*>(numberField) : spinField;
        caption->opisuje(*field);
    }

    void setNumber(int number) const {
        numberField ? numberField->ustawCalkowita(number) : spinField->ustawDana(number);
    }
    std::int64_t takenGrosze() const {
        return numberField ? numberField->pobierzDana().ile() : spinField->pobierzDana() * 100LL;
    }
    QString shown() const { return QString::fromStdString(Window("Okno").text("Pole")); }
    static QWidget& focused() { return *QApplication::focusWidget(); }

    // What a user does to the field.
    static void tabInto() {
        QWidget& target = Window("Okno").field("Pole");
        // Back in the window after a notice, as the user comes back to it.
        target.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&target));
        target.clearFocus();
        target.setFocus(Qt::TabFocusReason); // Tab selects all that the field holds.
        settle();
    }
    static void type(const QString& keys) {
        for (const QChar character : keys) {
            QKeyEvent press(QEvent::KeyPress, 0, {}, QString(character));
            QCoreApplication::sendEvent(&focused(), &press);
        }
    }
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&focused(), key, modifiers);
    }
    static void undo() { press(Qt::Key_Z, Qt::ControlModifier); }
    static void redo() { press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    /// As an on-screen keyboard or an input-method framework hands over what was composed.
    static void commit(const QString& composed) {
        QInputMethodEvent event;
        event.setCommitString(composed);
        QCoreApplication::sendEvent(&focused(), &event);
    }

    /// The field takes exactly the number that a person reads in it, or refuses, saying so, when there is
    /// none.
    void expectTakesWhatItShows(const std::string& trace) {
        const std::optional<std::int64_t> read = readAsAPersonWould(shown(), GetParam());
        EXPECT_EQ(field->zatwierdz(), read.has_value())
            << trace << " shows \"" << shown().toStdString() << '"';
        if (read) {
            EXPECT_EQ(takenGrosze(), *read) << trace;
            EXPECT_THAT(user.notices(), IsEmpty()) << trace;
        } else {
            EXPECT_THROW(takenGrosze(), Blad) << trace;
            const Kind& kind = GetParam();
            // A field that takes no minus says so, whatever else was wrong; a range says it by itself.
            const char* kindOfNumber = kind.withSign || kind.range ? "liczbę" : "nieujemną";
            // The notice's code page has plain forms of the other minus signs and blanks, and no other
            // digits.
            const bool plain =
                std::ranges::all_of(shown(), [](QChar character) { return character.unicode() < 0x80; });
            EXPECT_THAT(
                user.notices(),
                ElementsAre(AllOf(
                    HasSubstr("Pole \"Pole\" nie przyjmuje \"" + (plain ? shown().toStdString() + "\"" : "")),
                    HasSubstr("można w nim wpisać tylko liczbę"), HasSubstr(kindOfNumber))))
                << trace;
        }
    }

    PoleLiczby* numberField = nullptr;
    PoleObrotowe* spinField = nullptr;
    PoleDanych* field = nullptr;
};
INSTANTIATE_TEST_SUITE_P(Widgets, NumberFields, testing::Values(shift, amount, year, spin, day),
                         [](const auto& kind) { return std::string(kind.param.name); });

// A refused key would let what is typed after it join the digits before it: "1,5" would be 15. Every road
// into the field, then, ends with the text as the user made it, and that text is what is taken or refused.
TEST_P(NumberFields, HoldWhatWasTypedAndTakeOnlyTheNumberThatTheyShow) {
    struct Sequence {
        const char* what;
        int given;
        std::function<void()> keys;
        QString shows;
    };
    const std::vector<Sequence> sequences{
        {"a comma over what Tab selected", 15, [] { tabInto(), type(",5"); }, ",5"},
        {"a decimal", 0, [] { tabInto(), type("1,5"); }, "1,5"},
        {"a decimal with a point, a minus", 0, [] { tabInto(), type("-2.75"); }, "-2.75"},
        {"an exponent", 0, [] { tabInto(), type("1e3"); }, "1e3"},
        {"a minus", 0, [] { tabInto(), type("-3"); }, "-3"},
        {"digits grouped by hundreds", 0, [] { tabInto(), type("1 50"); }, "1 50"},
        {"digits grouped by thousands", 0, [] { tabInto(), type("1 234"); }, "1 234"},
        {"a first group of four", 0, [] { tabInto(), type("1234 567"); }, "1234 567"},
        {"leading zeros", 0, [] { tabInto(), type("007"); }, "007"},
        {"nine digits after a zero", 0, [] { tabInto(), type("0123456789"); }, "0123456789"},
        {"a lone minus", 0, [] { tabInto(), type("-"); }, "-"},
        {"a lone comma", 0, [] { tabInto(), type(","); }, ","},
        {"a typeset minus", 0, [] { tabInto(), type("\u22123"); }, "\u22123"},
        {"three decimals", 0, [] { tabInto(), type("1,999"); }, "1,999"},
        {"too many digits", 0, [] { tabInto(), type("12345678901"); }, "12345678901"},
        {"a comma undone, then a fraction", 0,
         [] {
             tabInto(), type("150"), press(Qt::Key_Left), press(Qt::Key_Delete), type(","), undo();
             type(",5");
         },
         "15,5"},
        {"a comma undone, then a digit", 0,
         [] {
             tabInto(), type("1234"), press(Qt::Key_Left), press(Qt::Key_Delete), type(","), undo(),
                 type("9");
         },
         "1239"},
        {"undone and redone", 0, [] { tabInto(), type("4"), type(",5"), undo(), redo(); }, "4,5"},
        {"a digit committed by an input method after a comma", 0,
         [] { tabInto(), type("4"), type(","), commit("5"); }, "4,5"},
        {"a decimal committed whole", 0, [] { tabInto(), commit("2,5"); }, "2,5"},
        {"a comma over a selected digit", 0,
         [] { tabInto(), type("12"), press(Qt::Key_Left, Qt::ShiftModifier), type(",3"); }, "1,3"},
        {"a pasted decimal over the selection", 7,
         [] {
             tabInto();
             QApplication::clipboard()->setText("1,5");
             press(Qt::Key_V, Qt::ControlModifier);
         },
         "1,5"},
        {"a hard space pasted between the digits", 0,
         [] {
             tabInto();
             QApplication::clipboard()->setText("1\u00A0500");
             press(Qt::Key_V, Qt::ControlModifier);
         },
         "1\u00A0500"},
        {"a whole number", 0, [] { tabInto(), type("12"); }, "12"},
        {"emptied", 7, [] { tabInto(), press(Qt::Key_Backspace); }, ""},
    };
    for (const auto& [what, given, keys, shows] : sequences) {
        setNumber(given);
        keys();
        EXPECT_EQ(shown(), shows) << what;
        expectTakesWhatItShows(what);
        EXPECT_EQ(shown(), shows) << what << ": the refusal left the text as it was";
    }
}

// Random roads into the field: whatever they make of its text, the number taken is the one that it shows.
TEST_P(NumberFields, TakeTheNumberThatTheyShowWhateverTheRoadToIt) {
    const std::vector<std::function<void(std::mt19937&)>> roads{
        [](std::mt19937& random) {
            // Blanks of every kind, the minus signs, other scripts' digits (Arabic-Indic, fullwidth).
            static const QString keys =
                QString::fromUtf8(" 0123456789,.-e\u00A0\u202F\u2009\u2212\u2013\u2012a"
                                  "\u0663\uFF15");
            type(keys[static_cast<qsizetype>(random() % keys.size())]);
        },
        [](std::mt19937& random) {
            // At the limits: of the digits of an amount, of a year, and of the ranges.
            type(
                std::array{"000", "99", "123456789", "1 234", "0000000012", "31", "32", "100"}[random() % 8]);
        },
        [](std::mt19937&) { press(Qt::Key_Left); },
        [](std::mt19937&) { press(Qt::Key_Right, Qt::ShiftModifier); },
        [](std::mt19937&) { press(Qt::Key_Home, Qt::ShiftModifier); },
        [](std::mt19937&) { press(Qt::Key_End); },
        [](std::mt19937&) { press(Qt::Key_Backspace); },
        [](std::mt19937&) { press(Qt::Key_Delete); },
        [](std::mt19937&) { undo(); },
        [](std::mt19937&) { redo(); },
        [](std::mt19937&) { tabInto(); },
        [](std::mt19937& random) {
            QApplication::clipboard()->setText(std::array{"1,5", "2.5", ",5", "12", "1 000", "x", "1 50",
                                                          "\u22123", "007", "1\u202F234,5"}[random() % 10]);
            press(Qt::Key_V, Qt::ControlModifier);
        },
        [](std::mt19937& random) {
            commit(std::array{"5", ",", "1,2", "-", "9"}[random() % 5]);
        },
    };
    std::mt19937 random(20270103); // The same roads on every run.
    constexpr int sequences = 300;
    constexpr int longest = 12;
    for (int sequence = 0; sequence < sequences; ++sequence) {
        setNumber(1 + static_cast<int>(random() % 20));
        tabInto();
        std::string trace = std::to_string(sequence) + ":";
        for (auto steps = random() % longest; steps > 0; --steps) {
            const auto road = random() % roads.size();
            trace += ' ' + std::to_string(road);
            roads[road](random);
        }
        expectTakesWhatItShows(trace);
    }
}

// A value set from outside, which could not have been typed, is taken as it is until the user edits it.
TEST_P(NumberFields, KeepAGivenNumberUntilItIsEdited) {
    setNumber(12345);
    EXPECT_TRUE(field->zatwierdz());
    EXPECT_EQ(takenGrosze(), 1234500);
    tabInto();
    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    expectTakesWhatItShows("shortened");
}

// The reason why a field is red stays in view at the foot of its window, clear of its controls, for the
// field that the user turned to last among those that are red, until it is mended: after the focus has left
// it, after a refusal, while the pointer rests there, and for longer than a tooltip would stay.
TEST_F(Widgets, ARedFieldSaysWhyAtTheFootOfItsWindowUntilItIsMended) {
    auto& field = add<PoleZlotowki>(size, "zł"_t);
    caption->opisuje(field);
    auto& second = window->drawingarea().New<PoleLiczby>(Punkt{100, 20}, size);
    second.ustaw(4, 0, false);
    window->drawingarea().New<Napis>(Punkt{0, 20}, "Drugie"_t).opisuje(second);
    auto& text = window->drawingarea().New<PoleTekstowe>(Punkt{200, 80}, size, 10);
    const Window shown("Okno");
    const auto& edit = dynamic_cast<const QLineEdit&>(shown.field("Pole"));
    const QColor normal = edit.palette().color(QPalette::Text);
    const std::string aboutTheFirst =
        "Pole \"Pole\" przyjmuje tylko liczbę nieujemną (najwięcej cyfr: 9, po przecinku: 2).";
    EXPECT_EQ(shown.note(), "");

    shown.type("Pole", "\u22123");
    EXPECT_NE(edit.palette().color(QPalette::Text), normal);
    EXPECT_EQ(shown.note(), aboutTheFirst);
    SetAppFocus(text);
    QTest::mouseMove(shown.widget().findChild<QLabel*>(desktop::NumberNote::name));
    EXPECT_EQ(shown.note(), aboutTheFirst) << "with the focus elsewhere and the pointer over it";
    EXPECT_FALSE(field.zatwierdz());
    EXPECT_THAT(user.notices(), SizeIs(1));
    SetAppFocus(field);
    EXPECT_EQ(shown.note(), aboutTheFirst) << "after the refusal, with the text selected";
    // Longer than Qt shows a tooltip of any text this short; nothing here hides the note on a timer.
    constexpr int longerThanATooltip = 10500;
    QTest::qWait(longerThanATooltip);
    EXPECT_EQ(shown.note(), aboutTheFirst) << "after a while";

    shown.type("Drugie", "1 50");
    EXPECT_EQ(shown.note(),
              "Pole \"Drugie\" przyjmuje tylko liczbę całkowitą nieujemną (najwięcej cyfr: 4).");
    shown.type("Drugie", "1 500");
    EXPECT_EQ(shown.note(), aboutTheFirst) << "the other field is still red";
    field.disable();
    EXPECT_EQ(shown.note(), "") << "a disabled field is not confirmed";
    field.enable();
    shown.type("Pole", "3");
    EXPECT_EQ(edit.palette().color(QPalette::Text), normal);
    EXPECT_EQ(shown.note(), "");
    EXPECT_EQ(second.pobierzCalkowita(), 1500);
}

// The spin field steps within its range, from the number that it shows.
TEST_F(Widgets, ASpinFieldStepsWithinItsRange) {
    auto& field = add<PoleObrotowe>(size);
    field.ustaw(1, 12);
    field.ustawDana(11);
    Window("Okno").field("Pole").setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 3; ++step)
        Window("Okno").key(Qt::Key_Up);
    EXPECT_EQ(field.pobierzDana(), 12);
    Window("Okno").type("Pole", "1,");
    Window("Okno").key(Qt::Key_Down);
    EXPECT_EQ(Window("Okno").text("Pole"), "1,") << "what says no number stays to be mended";
}

TEST_F(Widgets, ADateIsTakenAsTypedWhateverItReplacesAndNeverCorrectedInSilence) {
    auto& field = add<PoleDaty>();
    auto& next = add<PoleTekstowe>(size, 1);
    const std::vector<std::pair<QString, std::optional<Dzien>>> cases{{"31052024", Dzien(2024, 5, 31)},
                                                                      {"29.02.2024", Dzien(2024, 2, 29)},
                                                                      {"1.3.2024", Dzien(2024, 3, 1)},
                                                                      {"31.04.2024", {}},
                                                                      {"29.02.2025", {}},
                                                                      {"31.01.20", {}},
                                                                      {"1112024", {}},
                                                                      {"", Dzien{}}};
    for (const auto& [keys, date] : cases) {
        SCOPED_TRACE(keys.toStdString());
        field.ustawDana({2023, 2, 10});
        settle();
        Window("Okno").type("Pole", keys);
        SetAppFocus(next);
        EXPECT_EQ(field.zatwierdz() ? std::optional(field.pobierzDana()) : std::nullopt, date)
            << field.stan().utf8();
        EXPECT_THAT(user.notices(), SizeIs(date ? 0 : 1));
    }
}

TEST_F(Widgets, AListReportsOnlyTheUsersChoiceAndIgnoresWhatItLacks) {
    auto& list = add<PoleZwijane>(size);
    int choices = 0;
    list.itemSelected = [&] { ++choices; };
    list.addItem("Ala"_t);
    list.addItem("Bob"_t);
    list.ustawSkrot("B"_t);
    list.ustawSkrot("a"_t);
    list.ustawSkrot({});
    list.ustawZawartosc("Al"_t);
    EXPECT_EQ(list.pobierzDana(), 2);
    EXPECT_EQ(choices, 0);
    Window("Okno").choose("Pole", "Ala");
    EXPECT_EQ(choices, 1);
}

// No field is listed: the window confirms those that it uses, in the order of Tab, each by its name.
TEST_F(Widgets, AWindowConfirmsEveryFieldThatItUsesInTheOrderOfTab) {
    auto& disabled = add<PoleLiczby>(size);
    disabled.disable();
    auto& hidden = add<PoleLiczby>(size);
    hidden.hide();
    auto& row = add<PoleZaznaczenia>("&Kwota"_t);
    auto& ofTheRow = add<PoleLiczby>(size);
    ofTheRow.uzywaneGdy(row);
    auto& month = add<PoleObrotowe>(size);
    month.ustaw(1, 12);
    month.nazwij("Miesiąc"_t);
    auto& last = add<PoleZlotowki>(size);
    caption->opisuje(last);
    const auto typeInto = [](const Kontrolka& field, const QString& text) {
        auto* edit = qobject_cast<QLineEdit*>(&desktop::widgetOf(field));
        (edit ? *edit : *desktop::widgetOf(field).findChild<QLineEdit*>()).setText(text);
    };
    for (const Kontrolka* field :
         std::initializer_list<const Kontrolka*>{&disabled, &hidden, &ofTheRow, &month, &last})
        typeInto(*field, "abc");

    for (const auto& [refused, name] :
         {std::pair<Kontrolka*, std::string>{&month, "Pole \"Miesiąc\""}, {&last, "Pole \"Pole\""}}) {
        EXPECT_FALSE(window->zatwierdzPola());
        EXPECT_THAT(user.notices(), ElementsAre(HasSubstr(name + " nie przyjmuje \"abc\"")));
        const QWidget& refusedField = desktop::widgetOf(*refused);
        const QWidget* focused = Window("Okno").widget().focusWidget();
        EXPECT_TRUE(&refusedField == focused || refusedField.isAncestorOf(focused)) << name;
        typeInto(*refused, "5");
    }
    EXPECT_TRUE(window->zatwierdzPola()) << "disabled, hidden and of a row that is not ticked";
    row.ustawDana(true);
    EXPECT_FALSE(window->zatwierdzPola());
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Pole \"Kwota\" nie przyjmuje \"abc\"")));
}

TEST_F(Widgets, AQuestionAnswersToTAndN) {
    for (const auto& [key, answer] :
         {std::pair{Qt::Key_T, true}, {Qt::Key_N, false}, {Qt::Key_Escape, false}}) {
        user.when("Pytanie", [key = key](const Window& box) {
            EXPECT_TRUE(box.showsItsFocus()) << "on \"Nie\", which Enter presses";
            QTest::keyClick(&box.widget(), key);
        });
        EXPECT_EQ(Pytanie("Czy?"_t), answer);
    }
}

TEST_F(Widgets, AButtonMayDestroyItsWindowAndItsErrorBecomesANotice) {
    const std::weak_ptr<Okno> watched = window;
    Okno& self = *window;
    int farewells = 0;
    self.przyZniszczeniu = [&] {
        ++farewells;
        self.destroy();
    };
    add<PrzyciskZIkona>(size, "Koniec"_t, Ikona::Anuluj).activate = [&] {
        self.destroy();
        settle();
        self.setTitle("Nadal istnieje"_t);
        throw Blad("Awaria");
    };
    window = nullptr;
    Window("Okno").press("Koniec");
    EXPECT_THAT(user.notices(), ElementsAre("Awaria"));
    EXPECT_EQ(farewells, 1);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Widgets, ADialogBlocksOnlyTheWindowThatOpenedIt) {
    New<PlanPrzelewowZUS>(window.get());
    New<PlanPrzelewowPodatki>(window.get())->filtruj();
    const auto takesKeys = [](const QString& title) {
        QTest::keyClick(Window(title).widget().windowHandle(), Qt::Key_F2);
        return Window::find("Nowy przelew") != nullptr;
    };
    EXPECT_FALSE(takesKeys("Przelewy i wpłaty do Urzędów"));
    EXPECT_TRUE(takesKeys("Przelewy i wpłaty do Zakładu"));
}

} // namespace
} // namespace przelewy::test
