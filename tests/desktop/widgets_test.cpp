#include "desktop/widgets/control.h"
#include "desktop/widgets/events.h"
#include "host/komunikaty.h"
#include "support/host_test.h"

#include <QTest>
#include <QtWidgets>

namespace przelewy::test {
namespace {

class Widgets : public HostTest {
protected:
    Widgets() {
        window->create({300, 100}, "Okno"_t);
        window->drawingarea().New<Napis>(Punkt{0, 50}, "Pole"_t);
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

TEST_F(Widgets, AnAmountIsReadAsItIsShown) {
    auto& field = add<PoleZlotowki>(size);
    const std::vector<std::pair<QString, std::int64_t>> typed{
        {"12,5", 1250}, {"12.05", 1205}, {",5", 50}, {"1 234", 123400}, {"-3", 300}, {"1,999", 199}, {"", 0}};
    for (const auto& [keys, grosze] : typed) {
        Window("Okno").type("Pole", keys);
        EXPECT_EQ(field.pobierzDana(), Grosze{grosze}) << keys.toStdString();
    }
    for (const QString ambiguous : {"1.234,56", "1,234", "1e3", "1234567890"}) {
        paste(ambiguous);
        EXPECT_EQ(Window("Okno").text("Pole"), "") << ambiguous.toStdString();
    }
    paste("1\u00A0234,56");
    EXPECT_EQ(field.pobierzDana(), Grosze{123456});

    // An amount that could not have been typed can be shortened, but lets nothing else in.
    field.ustawDana(Grosze{-12345678});
    Window("Okno").key(Qt::Key_A, Qt::ControlModifier);
    paste("1.234,5");
    Window("Okno").key(Qt::Key_End);
    Window("Okno").key(Qt::Key_Backspace);
    EXPECT_EQ(field.pobierzDana(), Grosze{-12345670});
}

// A measured shift is often "1,5": had the comma gone alone, the form would land at 15.
TEST_F(Widgets, AWholeNumberRefusesADecimalCommaVisiblyAndAllTypedAfterIt) {
    auto& field = add<PoleZlotowki>(size, "mm"_t);
    field.ustaw(4, 0, true);
    QWidget& edit = Window("Okno").field("Pole");
    const auto refusesTheComma = HasSubstr("liczbę całkowitą");
    const std::vector<std::pair<QString, int>> typed{{"1,5", 1},    {"-2.75", -2}, {",5", 0},
                                                     {"12,-3", 12}, {"1 5", 15},   {"-7", -7}};
    for (const auto& [keys, whole] : typed) {
        Window("Okno").type("Pole", "x"); // Some other refusal shows until then.
        Window("Okno").type("Pole", keys);
        EXPECT_EQ(field.pobierzCalkowita(), whole) << keys.toStdString();
        const bool fraction = keys.contains(',') || keys.contains('.');
        EXPECT_EQ(testing::Value(QToolTip::text().toStdString(), refusesTheComma), fraction)
            << keys.toStdString();
    }
    for (const QString pasted : {"1,5", "2.5", ",5"}) {
        Window("Okno").type("Pole", "3x");
        paste(pasted);
        EXPECT_EQ(field.pobierzCalkowita(), 3) << pasted.toStdString();
        EXPECT_THAT(QToolTip::text().toStdString(), refusesTheComma) << pasted.toStdString();
    }

    field.ustawCalkowita(7);
    Window("Okno").key(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&edit, ",5");
    EXPECT_EQ(field.pobierzCalkowita(), 7) << "typed over the selected number";

    // Once the cursor has moved, or something has been deleted, the field takes digits again.
    Window("Okno").type("Pole", "5,1");
    Window("Okno").key(Qt::Key_Home);
    QTest::keyClicks(&edit, "2");
    EXPECT_EQ(field.pobierzCalkowita(), 25);
    Window("Okno").type("Pole", "4.");
    Window("Okno").key(Qt::Key_Backspace);
    QTest::keyClicks(&edit, "6");
    EXPECT_EQ(field.pobierzCalkowita(), 6);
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
