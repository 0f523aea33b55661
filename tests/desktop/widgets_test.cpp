#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"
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

/// The kinds of number field: a shift in millimetres, an amount, a two-digit year, a spin field of 0 to 99.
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

/// The number in grosze that a person reads in the text, by the field's kind; none where they would not
/// read one: blanks around it, a minus where it may have one, digits that a single blank may group, and
/// where it has decimals a comma or a point and at most as many digits as it has.
std::optional<std::int64_t> readAsAPersonWould(const QString& text, const Kind& kind) {
    qsizetype at = 0;
    const auto blankAt = [&](qsizetype place) { return place < text.size() && text[place].isSpace(); };
    const auto digitAt = [&](qsizetype place) {
        return place < text.size() && text[place] >= '0' && text[place] <= '9';
    };
    while (blankAt(at))
        ++at;
    const bool negative = kind.withSign && at < text.size() && text[at] == '-';
    at += negative ? 1 : 0;
    std::int64_t whole = 0;
    int digits = 0;
    while (digitAt(at)) {
        whole = whole * 10 + text[at++].digitValue();
        ++digits;
        if (blankAt(at) && digitAt(at + 1))
            ++at;
    }
    std::int64_t hundredths = 0;
    if (kind.decimals > 0 && at < text.size() && (text[at] == ',' || text[at] == '.')) {
        ++at;
        for (int place = 10; place > 0 && digitAt(at); place /= 10)
            hundredths += place * text[at++].digitValue();
    }
    while (blankAt(at))
        ++at;
    const std::int64_t grosze = (negative ? -1 : 1) * (whole * 100 + hundredths);
    if (at != text.size() || digits > kind.digits ||
        (kind.range && (grosze < kind.range->first * 100 || grosze > kind.range->second * 100)))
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
            EXPECT_THAT(user.notices(), ElementsAre(AllOf(HasSubstr("Pole \"Pole\" nie przyjmuje \"" +
                                                                    shown().toStdString() + "\""),
                                                          HasSubstr("można w nim wpisać tylko liczbę"))))
                << trace;
        }
    }

    PoleLiczby* numberField = nullptr;
    PoleObrotowe* spinField = nullptr;
    PoleDanych* field = nullptr;
};
INSTANTIATE_TEST_SUITE_P(Widgets, NumberFields, testing::Values(shift, amount, year, spin),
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
        {"grouped digits", 0, [] { tabInto(), type("1 5"); }, "1 5"},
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
             QApplication::clipboard()->setText("1\u00A05");
             press(Qt::Key_V, Qt::ControlModifier);
         },
         "1\u00A05"},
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
        [](std::mt19937& random) { type(QString(" 0123456789,.-e"[random() % 15])); },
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
            QApplication::clipboard()->setText(
                std::array{"1,5", "2.5", ",5", "12", "1 000", "x"}[random() % 6]);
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
        setNumber(static_cast<int>(random() % 20));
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

TEST_F(Widgets, AFieldThatShowsNoNumberSaysSoAtOnceInRed) {
    auto& field = add<PoleZlotowki>(size, "mm"_t);
    field.ustaw(4, 0, true);
    const auto& edit = dynamic_cast<const QLineEdit&>(Window("Okno").field("Pole"));
    const QColor normal = edit.palette().color(QPalette::Text);
    Window("Okno").type("Pole", "1,");
    EXPECT_THAT(QToolTip::text().toStdString(),
                HasSubstr("Tu można wpisać tylko liczbę całkowitą (najwięcej cyfr: 4)"));
    EXPECT_NE(edit.palette().color(QPalette::Text), normal);
    Window("Okno").key(Qt::Key_Backspace);
    EXPECT_EQ(edit.palette().color(QPalette::Text), normal);
    EXPECT_EQ(field.pobierzCalkowita(), 1);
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
