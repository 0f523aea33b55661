/*
 * Drives the transfer registers through their windows: a test fills the database with SQL, opens a
 * register, sends keys, clicks and text, and checks the visible rows, notices, printouts and
 * stored records. The same sql() call serves as the other program that changes records behind an
 * open window. Questions and printer dialogs appear while a key or press is still being handled,
 * so their answers are queued with user.answer() or user.when() before the action that raises
 * them. The registers open under one common title, so a test that needs several at once renames
 * the others, and one that loops destroys its register before opening the next.
 */
#include "desktop/tables/tables.h"
#include "support/drawing.h"
#include "support/host_test.h"

#include <QTest>
#include <QtWidgets>

namespace przelewy::test {
namespace {

using Registers = HostTest;

const QString title = "Przelewy i wpłaty";
// Only a part of the question: answers are matched to a question by a fragment of its text.
const QString printOffer = "Czy chcesz wydrukować";
const QString deleteQuestion = "Czy na pewno chcesz usunąć wybrany przelew?";

// Gives transfer i the amount i * 100 grosze and the title i, so a row can be recognised by
// either: the second shows "2,00" and "2". All share one date. The first row comes from the seed
// SELECT, so even a count of 0 inserts one.
std::string numberedTransfers(int count) {
    return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(count) +
           ") INSERT INTO PRZELEW (DATA, KWOTA, TYTULEM) SELECT '2021-01-01', i * 100, i FROM n";
}

// Reads the filter as text from the table open in the register's work area, which shows what
// aktualizujFiltr() or the dialog really set, not only which rows happen to match.
std::string filterText(const Plan& plan) {
    return desktop::tables().at(plan.WorkSpace).filterText().utf8();
}

TEST_F(Registers, EachShowsItsColumnsClonesAllButTheDateAndPrintsItsOwnForm) {
    // Takes the register's class object as a pointer of deduced type, so the same steps run for
    // three unrelated types of plans.
    const auto check = [&](const auto* plans, const std::string& table, const std::string& record,
                           const std::string& row, const std::string& caption) {
        SCOPED_TRACE(table);
        insert(table, record);
        const auto plan = plans->New();
        const Window window(title);
        EXPECT_EQ(window.currentRow(), row);
        EXPECT_THAT(window.clippedCaptions(), IsEmpty());

        OtworzZbior("FIRMA");
        window.key(Qt::Key_F3);
        // Queued before "OK" is pressed, because the offer to print comes up while that press is
        // still running.
        user.answer(printOffer, false);
        Window("Klonowanie przelewu").press("OK");
        const Lines rows = sql("SELECT * FROM " + table);
        // Length of a one-digit record number, the separator and an ISO date, 12 characters. What
        // follows must be the same in the original and the clone; the number becomes 2 and the
        // date today's. It holds only while the table starts empty and numbers from 1.
        const std::size_t afterDate = std::string("1|2021-03-15").size();
        EXPECT_EQ(rows.at(1), "2|" + Dzien::dzisiaj().iso() + rows.at(0).substr(afterDate));
        EXPECT_THAT(window.currentRow(), testing::StartsWith(Dzien::dzisiaj().tekst().utf8()));

        user.when("Wybór drukarki", [](const Window& dialog) { dialog.press("Drukuj"); });
        window.key(Qt::Key_F5);
        // The text taken from a PDF is compared without blanks, hence the captions written as one
        // word.
        EXPECT_THAT(Pdf(printouts().at(0)).text(), HasSubstr(caption));
        // Empties the folder so that printouts().at(0) is the next register's form and not this
        // one's.
        std::filesystem::remove_all(host.printoutFolder());

        window.key(Qt::Key_F7);
        EXPECT_THAT(Window("Wybierz filtr").clippedCaptions(), IsEmpty());
        // The filter dialog is still open here: destroying the register has to close it as well.
        plan->destroy();
        EXPECT_EQ(Window::find("Wybierz filtr"), nullptr);
    };
    // The record is a list of assignments, so a column can be added, or set anew, by appending to
    // it; the later assignment is the one that counts.
    check(PLANPRZELEWOW(), "PRZELEW", ordinaryTransfer + ", WALUTA = 'EUR'",
          "15.03.2021|1 234,56|EUR|Żółw i Syn|61 1090 1014 0000 0712 1981 2874|Przelew|"
          "27 1140 2004 0000 3002 0135 5387|Łąka s.c.|Faktura 7",
          "nazwaodbiorcy");
    check(PLANPRZELEWOWPODATKI(), "PRZELEWP", taxTransfer + ", RODZAJ = 'W', NRRACH = ''",
          "15.03.2021|VAT-7|21J1503|Urząd Skarbowy|88101000712222123456321800|Wpłata|1 234,56||Łąka s.c.|"
          "123 456-32-18|N|Decyzja 5",
          "nazwaorganupodatkowego");
    check(PLANPRZELEWOWZUS(), "PRZELEWZ", zusTransfer,
          "15.03.2017|78101010230000261395200000|022017|01|Przelew|1 234,56|27114020040000300201355387|"
          "Łąka s.c.|123-456-32-18|R|123456785|U",
          "NrrachunkubankowegoZUS");
}

TEST_F(Registers, WithoutATransferOnlyNewDoesAnything) {
    New<PlanPrzelewow>();
    const Window window(title);
    for (const QString button : {"Klonuj", "Edytuj", "Drukuj", "Usuń", "Zaznacz"})
        window.press(button);
    // None of the five buttons may leave a dialog open. They may not give a notice either: the
    // check after "Eksport" expects exactly one in all.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    window.press("Eksport");
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Nie zaznaczono")));
    window.key(Qt::Key_F2);
    EXPECT_TRUE(Window("Nowy przelew").isOpen());
}

TEST_F(Registers, DeletionHitsTheRowThatWasAskedAboutWhateverHappensUnderTheQuestion) {
    sql(numberedTransfers(3));
    insert("PRZELEWZ", zusTransfer);
    const auto zus = New<PlanPrzelewowZUS>();
    // Renamed so that the common title finds only the register opened last, the one under test.
    zus->setTitle("ZUS"_t);
    New<PlanPrzelewow>()->setTitle("Drugi"_t);
    const auto plan = New<PlanPrzelewow>();
    const Window window(title);
    // A register opens on its last row, so one step up from 3 makes row 2 current.
    window.key(Qt::Key_Up);

    // Refused first: had this deleted anything, the lists expected at the end would be a row
    // short.
    user.answer(deleteQuestion, false);
    window.key(Qt::Key_F8);
    // Runs while the question is on the screen. It refreshes another register, moves this table to
    // row 1 and then selects the ZUS work area, so a deletion that trusted the current position or
    // the selected area would hit row 1 or the ZUS record instead of row 2.
    user.answer(deleteQuestion, true, [&] {
        zus->Przegladarka->odswiez();
        EXPECT_EQ(Select(), plan->WorkSpace) << "listing the ZUS accounts moves no selection";
        DbGoTop();
        DbSelectArea(zus->WorkSpace);
    });
    window.key(Qt::Key_F8);
    EXPECT_THAT(sql("SELECT count(*) FROM PRZELEWZ"), ElementsAre("1"));
    EXPECT_THAT(window.column(1), ElementsAre("1,00", "3,00"));
    // The second window on the same table must drop the row too, without a key pressed in it.
    EXPECT_THAT(Window("Drugi").column(1), ElementsAre("1,00", "3,00"));
}

TEST_F(Registers, ARowThatAnotherProgramHasDeletedIsNeitherEditedNorReplacedByItsNeighbour) {
    sql(numberedTransfers(3));
    New<PlanPrzelewow>();
    const Window window(title);
    window.key(Qt::Key_Up);
    // Deleted behind the window, which still has that row as its current one.
    sql("DELETE FROM PRZELEW WHERE RECNO = 2");
    window.press("Edytuj");
    EXPECT_EQ(Window::find("Edycja"), nullptr);

    // Removes row 1 and leaves the table standing on row 3. The deletion must end in a notice and
    // not take row 3, which has become the current record in the meantime.
    user.answer(deleteQuestion, true, [&] {
        sql("DELETE FROM PRZELEW WHERE RECNO = 1");
        DbGoBottom();
    });
    window.press("Usuń");
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Ten rekord został w międzyczasie usunięty.")));
    EXPECT_THAT(window.column(1), ElementsAre("3,00"));
}

TEST_F(Registers, ATransferChangedUnderTheDeletionsQuestionIsKeptAndShownAsItIsNow) {
    // The same change as the SQL cases make, but through this program's own editor: typing "9"
    // stores 900 grosze. Destroying the second register leaves only the one whose question is
    // still open.
    const auto editInASecondWindow = [&] {
        const auto second = New<PlanPrzelewow>();
        second->setTitle("Drugi"_t);
        Window("Drugi").key(Qt::Key_F4);
        const Window editor("Edycja przelewu");
        editor.type("Kwota", "9");
        editor.key(Qt::Key_F2);
        second->destroy();
    };
    // The statement is captured by copy because the returned function runs long after this
    // parameter is gone; the fixture is captured by reference.
    const auto meanwhileSql = [&](std::string statement) { return [&, statement] { sql(statement); }; };
    const auto ordinary = [] { return New<PlanPrzelewow>(); };
    const std::string longTitle = ordinaryTransfer + ", TYTULEM = " + megabytesOfText;
    struct Case {
        // Names the case in the trace of a failed check.
        std::string what;
        std::function<std::shared_ptr<Plan>()> open;
        // The table is emptied and refilled for each case, as most cases leave their record
        // behind.
        std::string table;
        std::string record;
        std::function<void()> meanwhile;
        /// The amount that the register shows of the record kept; empty when it is deleted.
        std::string shown;
    };
    // The first five change the record under the question, so it must be kept. In the long text
    // only character 100,001 is replaced, so the amount shown stays "1 234,56". The last case
    // writes equal values back, which counts as no change, so the deletion goes through and
    // nothing is shown.
    for (const Case& test : {
             Case{"ordinary", ordinary, "PRZELEW", ordinaryTransfer,
                  meanwhileSql("UPDATE PRZELEW SET KWOTA = 900"), "9,00"},
             Case{"tax", [] { return New<PlanPrzelewowPodatki>(); }, "PRZELEWP", taxTransfer,
                  meanwhileSql("UPDATE PRZELEWP SET KWOTA = 900"), "9,00"},
             Case{"ZUS", [] { return New<PlanPrzelewowZUS>(); }, "PRZELEWZ", zusTransfer,
                  meanwhileSql("UPDATE PRZELEWZ SET KWOTA = 900"), "9,00"},
             Case{"our second window", ordinary, "PRZELEW", ordinaryTransfer, editInASecondWindow, "9,00"},
             // One byte beyond the beginning that a record is read with, the length kept.
             Case{"a text beyond its beginning", ordinary, "PRZELEW", longTitle,
                  meanwhileSql("UPDATE PRZELEW SET TYTULEM = "
                               "substr(TYTULEM, 1, 100000) || 'G' || substr(TYTULEM, 100002)"),
                  "1 234,56"},
             Case{"stored again as it was", ordinary, "PRZELEW", longTitle,
                  meanwhileSql("UPDATE PRZELEW SET KWOTA = KWOTA, TYTULEM = TYTULEM"), ""},
         }) {
        SCOPED_TRACE(test.what);
        sql("DELETE FROM " + test.table);
        insert(test.table, test.record);
        const auto plan = test.open();
        const Window window(title);
        user.answer(deleteQuestion, true, test.meanwhile);
        window.key(Qt::Key_F8);
        if (test.shown.empty()) {
            EXPECT_THAT(sql("SELECT count(*) FROM " + test.table), ElementsAre("0"));
            // notices() hands over only what has come since it was last asked, so the notices of
            // earlier cases do not count here.
            EXPECT_THAT(user.notices(), IsEmpty());
        } else {
            EXPECT_THAT(sql("SELECT count(*) FROM " + test.table), ElementsAre("1"));
            EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Rekord nie został usunięty")));
            // The separators on both sides make the whole cell match: "|9,00|" is not found in "|1
            // 239,00|".
            EXPECT_THAT(window.currentRow(), HasSubstr("|" + test.shown + "|"));
        }
        plan->destroy();
    }
}

TEST_F(Registers, ARowThatAnotherProgramChangesIsShownChangedAtTheNextMove) {
    insert("PRZELEW", ordinaryTransfer);
    New<PlanPrzelewow>();
    const Window window(title);
    sql("UPDATE PRZELEW SET NAZWA = 'Zając'");
    // The only row is current already, so the key moves nowhere, yet the row has to be read again.
    window.key(Qt::Key_Home);
    EXPECT_THAT(window.column(3), ElementsAre("Zając"));
    // The table's own reading must give the new name as well, not just the window's list.
    DbGoTop();
    EXPECT_EQ(Odczytaj(kolumna::NAZWA), "Zając"_t);
}

TEST_F(Registers, TheBrowserMovesByKeyWheelMouseAndScrollBarThroughALargeTable) {
    sql(numberedTransfers(12'000));
    const auto plan = New<PlanPrzelewow>();
    const Window window(title);
    // The title is the last column and holds the row's number, so the text after the last
    // separator tells which row is current.
    const auto current = [&] {
        return std::stoi(window.currentRow().substr(window.currentRow().rfind('|') + 1));
    };
    const auto top = [&] { return std::stoi(window.column(8).front()); };
    // Only visible rows are listed, so the size of a column is the number of rows on a page. With
    // 20 of them a register opened at its end has row 11,981 on top.
    const int page = static_cast<int>(window.column(8).size());
    EXPECT_EQ(top(), 12'001 - page);

    // The steps build on one another. From the last row Down stays at 12,000 and PageUp goes a
    // page back; from row 1 Up stays, Down gives 2 and PageDown 2 + page.
    const std::vector<std::pair<Qt::Key, int>> keys{{Qt::Key_Down, 12'000}, {Qt::Key_PageUp, 12'000 - page},
                                                    {Qt::Key_Home, 1},      {Qt::Key_Up, 1},
                                                    {Qt::Key_Down, 2},      {Qt::Key_PageDown, 2 + page}};
    for (const auto& [key, expected] : keys) {
        window.key(key);
        EXPECT_EQ(current(), expected);
    }

    QWidget* rows = window.widget().findChild<QTableView*>()->viewport();
    // One notch of the wheel, 120 units, scrolls three rows. With a page of 20, row 21 was on top
    // and 22 current; now 24 is on top and row 22 would be out of sight, so the current row
    // becomes 24.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(rows, &wheel);
    EXPECT_EQ(top(), page + 4);
    EXPECT_EQ(current(), top()) << "the current row is carried along";
    // This point lies in the third visible row, hence top() + 2.
    QTest::mouseClick(rows, Qt::LeftButton, {}, {20, 55});
    EXPECT_EQ(current(), top() + 2);
    // Without selecting the register's area RecNo() could speak of another table. Record numbers
    // equal the titles, as the rows were inserted in order into an empty table.
    DbSelectArea(plan->WorkSpace);
    EXPECT_EQ(RecNo(), current());

    // The bar that moves through the table is a sibling of the view, not the view's own. Looking
    // at direct children only keeps the bars inside the QTableView out of the search.
    auto* bar = rows->parentWidget()->parentWidget()->findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);
    // The bar counts rows from zero, so 1000 puts row 1001 on top; its maximum shows the last full
    // page.
    bar->setValue(1000);
    EXPECT_EQ(top(), 1001);
    bar->setValue(bar->maximum());
    EXPECT_EQ(top(), 12'001 - page);
}

TEST_F(Registers, AClickOnAnIndexedHeaderOrdersTheListAndKeepsTheCurrentRow) {
    // The three are inserted out of date order, and the case and the Polish letter tell an
    // alphabetical order from one by bytes, which would give "Mak", "las", "Łoś".
    sql("INSERT INTO PRZELEW (DATA, NAZWA) VALUES ('2021-01-02', 'Łoś'), ('2021-01-01', 'Mak'), "
        "('2021-01-03', 'las')");
    New<PlanPrzelewow>();
    const Window window(title);
    EXPECT_THAT(window.column(3), ElementsAre("Mak", "Łoś", "las"));
    // Column 3 orders by name. The click on the amounts, which are all equal, must then leave that
    // order as it is. The row current since the opening goes from the bottom of the list to the
    // top and stays current.
    for (const int column : {3, 1}) {
        window.clickHeader(column);
        EXPECT_THAT(window.column(3), ElementsAre("las", "Łoś", "Mak"));
        EXPECT_EQ(window.currentRow(), "03.01.2021|0,00||las||Wpłata|||");
    }
}

TEST_F(Registers, SpaceMarksOrUnmarksTheCurrentTransferAsZaznaczDoesAndGoesToTheNext) {
    sql(numberedTransfers(4));
    New<PlanPrzelewow>();
    const Window window(title);
    // Collects the numbers of the marked rows: a mark shows as a non-empty vertical header, and
    // column 8 holds the title.
    const auto marked = [&] {
        const QAbstractItemModel& rows = *window.widget().findChild<QTableView*>()->model();
        std::vector<int> numbers;
        for (int row = 0; row < rows.rowCount(); ++row)
            if (!rows.headerData(row, Qt::Vertical).toString().isEmpty())
                numbers.push_back(std::stoi(rows.index(row, 8).data().toString().toStdString()));
        return numbers;
    };
    const auto current = [&] { return window.currentRow().substr(window.currentRow().rfind('|') + 1); };

    window.key(Qt::Key_Home);
    // From row 1 the two presses mark 1 and 2 and end on 3. Up and a third press then unmark 2 and
    // end on 3 again, so unmarking moves on just as marking does.
    window.key(Qt::Key_Space);
    window.key(Qt::Key_Space);
    EXPECT_THAT(marked(), ElementsAre(1, 2));
    EXPECT_EQ(current(), "3");
    window.key(Qt::Key_Up);
    window.key(Qt::Key_Space);
    EXPECT_THAT(marked(), ElementsAre(1));
    EXPECT_EQ(current(), "3");

    window.key(Qt::Key_End);
    window.key(Qt::Key_Space);
    EXPECT_THAT(marked(), ElementsAre(1, 4));
    EXPECT_EQ(current(), "4") << "the last row stays current";
    // The button works on row 4, which the key has just marked, and so unmarks it.
    window.press("Zaznacz");
    EXPECT_THAT(marked(), ElementsAre(1));

    sql("INSERT INTO PRZELEWP (KWOTA) VALUES (1), (2)");
    New<PlanPrzelewowPodatki>()->setTitle("Podatki"_t);
    const Window taxes("Podatki");
    taxes.key(Qt::Key_Home);
    taxes.key(Qt::Key_Space);
    EXPECT_THAT(taxes.currentRow(), HasSubstr("|0,01|")) << "a register without marks does not move";
}

TEST_F(Registers, AmountsHaveTheirThousandsApartAndNoneIsCutByItsColumn) {
    // The last amount is the largest signed 64-bit number, the widest positive one that the column
    // can be asked to show.
    sql("INSERT INTO PRZELEW (KWOTA) VALUES (5), (123456789), (-123456789), (9223372036854775807)");
    New<PlanPrzelewow>();
    const Window window(title);
    EXPECT_THAT(window.column(1),
                ElementsAre("0,05", "1 234 567,89", "-1 234 567,89", "92 233 720 368 547 758,07"));
    // Against the width that Qt's own painting asks for the widest cell.
    const QTableView& table = *window.widget().findChild<QTableView*>();
    // QTableView declares sizeHintForColumn() protected, while it is public in its base class;
    // hence the cast.
    EXPECT_GE(table.columnWidth(1), static_cast<const QAbstractItemView&>(table).sizeHintForColumn(1));
}

TEST_F(Registers, TheWindowComesBackInItsLastSize) {
    // Enough rows to overfill the window, so the number of visible ones depends on its height.
    sql(numberedTransfers(50));
    const auto first = New<PlanPrzelewow>();
    const QWidget& opened = Window(title).widget();
    // It is designed larger than the test's screen, and opens within it.
    const QSize screen = opened.screen()->availableSize();
    EXPECT_LE(opened.width(), screen.width());
    EXPECT_LE(opened.height(), screen.height());
    Window(title).widget().resize(780, 400);
    // Taken before the window is destroyed, to compare the rows that fit with those of the
    // reopened one.
    const std::size_t rows = Window(title).column(0).size();
    first->destroy();
    New<PlanPrzelewow>();
    EXPECT_EQ(Window(title).widget().size(), QSize(780, 400));
    EXPECT_THAT(Window(title).column(0), SizeIs(rows));
}

TEST_F(Registers, TheFilterDialogAppliesOnlyOnOkAndComesBackAsItWasLeft) {
    // Only the first and the last record match the filter set below. The others differ from them
    // in one thing each: the case of the name, the type "W", the missing quotes.
    sql("INSERT INTO PRZELEW (NAZWA, RODZAJ) VALUES ('\"Alfa\" Sp. z o.o.', 'P'), ('\"alfa\"', 'P'), "
        "('\"Alfa\" bis', 'W'), ('Alfa', 'P'), ('\"Alfa\" ter', 'P')");
    const auto plan = New<PlanPrzelewow>();
    const Window window(title);
    const auto openDialog = [&] {
        window.key(Qt::Key_F7);
        return Window("Wybierz filtr");
    };

    Window dialog = openDialog();
    // The defaults of a dialog never confirmed: the type "Wpłata" and the comparison ">=".
    EXPECT_EQ(dialog.text("Rodzaj") + dialog.text("Kwota"), "Wpłata>=");
    // Pressing a row's caption ticks it. "Tytułem" gets a text but no tick, so it must stay out of
    // the filter and still be there when the dialog is opened again.
    dialog.press("Nazwa odbiorcy");
    dialog.type("Nazwa odbiorcy", " \"Alfa\" ");
    dialog.press("Rodzaj");
    dialog.choose("Rodzaj", "Przelew");
    dialog.type("Tytułem", "nie zaznaczony");
    dialog.press("OK");

    // The checks at the top of a pass judge the press before it: the first "OK", then an unchanged
    // "OK", then "Anuluj" after the type was unticked. All three must leave the same filter.
    for (const QString button : {"OK", "Anuluj", "OK"}) {
        EXPECT_THAT(window.column(3), ElementsAre("\"Alfa\" Sp. z o.o.", "\"Alfa\" ter"));
        EXPECT_THAT(window.currentRow(), HasSubstr("Sp. z o.o."));
        // The blanks around the name are trimmed and its quotes doubled inside the literal, so
        // they cannot end it early.
        EXPECT_EQ(filterText(*plan), R"((.T.).AND.("""Alfa"""$FIELD->NAZWA).AND.(FIELD->RODZAJ=="P"))");
        dialog = openDialog();
        EXPECT_EQ(dialog.text("Nazwa odbiorcy") + dialog.text("Tytułem"), " \"Alfa\" nie zaznaczony");
        if (button == "Anuluj")
            dialog.press("Rodzaj");
        dialog.press(button);
    }
}

TEST_F(Registers, TheFilterDialogShowsItsFocusFromTheStart) {
    New<PlanPrzelewow>();
    Window(title).key(Qt::Key_F7);
    const Window dialog("Wybierz filtr");
    EXPECT_NE(dialog.widget().focusWidget(), nullptr);
    EXPECT_TRUE(dialog.showsItsFocus());
}

// "1,5" zł would have filtered on 15 zł.
TEST_F(Registers, TheFiltersAmountIsTakenAsItIsShownOrRefused) {
    // Stored in grosze: 1,50 zł and 15,00 zł.
    sql("INSERT INTO PRZELEW (NAZWA, KWOTA) VALUES ('Alfa', 150), ('Beta', 1500)");
    New<PlanPrzelewow>();
    const Window window(title);
    window.key(Qt::Key_F7);
    const Window dialog("Wybierz filtr");
    dialog.press("Kwota");
    dialog.choose("Kwota", "=");
    // Two fields share the caption "Kwota": the comparison sign has index 0 and the amount index
    // 1.
    dialog.type("Kwota", "1,5 0", 1);
    dialog.key(Qt::Key_F2);
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("nie przyjmuje \"1,5 0\"")));
    ASSERT_TRUE(dialog.isOpen());
    // The refusal puts the focus back into the field to be corrected.
    EXPECT_EQ(dialog.widget().focusWidget(), &dialog.field("Kwota", 1));
    dialog.type("Kwota", "1,5", 1);
    dialog.key(Qt::Key_F2);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(window.column(3), Lines{"Alfa"});
}

// The amount of a row that is not ticked is not used, so it is not refused either; ticked, it is refused
// by the caption of its row.
TEST_F(Registers, TheFilterConfirmsOnlyTheAmountOfATickedRow) {
    sql("INSERT INTO PRZELEW (NAZWA, KWOTA) VALUES ('Alfa', 150), ('Beta', 1500)");
    New<PlanPrzelewow>();
    const Window window(title);
    window.key(Qt::Key_F7);
    Window dialog("Wybierz filtr");
    ASSERT_FALSE(dialog.isTicked("Kwota"));
    dialog.press("Nazwa odbiorcy");
    dialog.type("Nazwa odbiorcy", "Beta");
    dialog.type("Kwota", "abc", 1);
    dialog.key(Qt::Key_F2);
    EXPECT_THAT(user.notices(), IsEmpty());
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(window.column(3), Lines{"Beta"});

    window.key(Qt::Key_F7);
    dialog = Window("Wybierz filtr");
    // The unreadable text was let through but not kept, so the field shows its earlier value.
    EXPECT_EQ(dialog.text("Kwota", 1), "0,00") << "the amount that it had";
    dialog.type("Kwota", "abc", 1);
    dialog.press("Kwota");
    dialog.key(Qt::Key_F2);
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Pole \"Kwota\" nie przyjmuje \"abc\"")));
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_EQ(dialog.widget().focusWidget(), &dialog.field("Kwota", 1));
    dialog.press("Anuluj");
}

// Enter used to press "OK" at once, and apply a filter half typed.
TEST_F(Registers, EnterGoesThroughTheFilterDialogToOkAndF2AndF10AreTheEditorsKeys) {
    sql("INSERT INTO PRZELEW (NAZWA) VALUES ('Alfa'), ('Beta')");
    New<PlanPrzelewow>();
    const Window window(title);
    const auto focusedCaption = [](const Window& dialog) {
        return dialog.widget().focusWidget()->property("text").toString().toStdString();
    };
    // F10 leaves without applying, so both names stay in the list. F2 applies from any field.
    // Return has to travel to "OK" first and applies only when pressed there.
    struct Case {
        Qt::Key confirmation;
        QString name;
        Lines shown;
    };
    for (const auto& [confirmation, name, shown] :
         {Case{Qt::Key_F10, "Alfa", {"Alfa", "Beta"}}, Case{Qt::Key_F2, "Alfa", {"Alfa"}},
          Case{Qt::Key_Return, "Beta", {"Beta"}}}) {
        window.key(Qt::Key_F7);
        const Window dialog("Wybierz filtr");
        // A confirmed filter comes back ticked, and another press would untick it.
        if (!dialog.isTicked("Nazwa odbiorcy"))
            dialog.press("Nazwa odbiorcy");
        dialog.type("Nazwa odbiorcy", name);
        dialog.key(Qt::Key_Return);
        ASSERT_TRUE(dialog.isOpen());
        EXPECT_EQ(focusedCaption(dialog), "Nr rachunku odbiorcy");
        if (confirmation == Qt::Key_Return) {
            // Typing nothing serves to move the focus into this field, the last one before "OK".
            dialog.type("Tytułem", "");
            dialog.key(Qt::Key_Return);
            EXPECT_TRUE(dialog.hasFocus("OK"));
        }
        dialog.key(confirmation);
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(window.column(3), shown);
    }
}

TEST_F(Registers, EachFilterRowTestsItsOwnField) {
    // For each text row of the filter a record is stored with "axb" in that field alone and the
    // row's index as its amount. Filtering for "x" must then land on the record with that amount;
    // a row testing another field would find an earlier record or none. An empty name stands for a
    // row that is not a plain text.
    const auto check = [&]<class Register>(const std::string& table, const Lines& fields) {
        const auto plan = New<Register>();
        const StanFiltra defaults = *plan;
        ASSERT_THAT(defaults.Filtr, SizeIs(fields.size()));
        for (std::size_t row = 0; row < fields.size(); ++row) {
            if (fields[row].empty())
                continue;
            sql("INSERT INTO " + table + " (" + fields[row] + ", KWOTA) VALUES ('axb', " +
                std::to_string(row) + ")");
            // Starts from the defaults every time, so the row ticked before does not narrow the
            // result.
            StanFiltra state = defaults;
            state.Zaznacznik[row] = true;
            state.Filtr[row] = "x"_t;
            plan->aktualizujFiltr(state);
            EXPECT_EQ(Odczytaj(kolumna::KWOTA).ile(), row) << table << "." << fields[row];
        }
    };
    // The type of register cannot be deduced from the arguments, so it is given to the lambda's
    // call operator.
    check.operator()<PlanPrzelewow>("PRZELEW", {"NAZWA", "KONTO", "", "", "NRRACH", "NAZWAZL", "TYTULEM"});
    check.operator()<PlanPrzelewowPodatki>(
        "PRZELEWP", {"NAZWA", "KONTO", "", "", "NRRACH", "NAZWAZL", "ID", "SYMBOL", "ZOBOW"});
    check.operator()<PlanPrzelewowZUS>("PRZELEWZ", {"", "", "", "NRRACH", "NAZWAZL", "NIP", "IDU"});
}

TEST_F(Registers, AmountsAreComparedToTheGroszAndOlderDuesTypesCount) {
    // Asking for type 3 must also let type 53 through. Type 2 has the same amount as type 53, so
    // if it slipped in, "100,00" would appear twice.
    sql("INSERT INTO PRZELEWZ (NRZUS, KWOTA) VALUES (3, 9999), (53, 10000), (3, 10001), (2, 10000)");
    const auto plan = New<PlanPrzelewowZUS>();
    StanFiltra state = *plan;
    state.Zaznacznik[0] = state.Zaznacznik[2] = true;
    state.Filtr[0] = 3;
    // The boundary itself, with one record a grosz below it and one a grosz above.
    state.Filtr[2] = Grosze{10000};
    const std::vector<std::pair<Tekst, Lines>> cases{{">"_t, {"100,01"}},
                                                     {">="_t, {"100,00", "100,01"}},
                                                     {"<="_t, {"99,99", "100,00"}},
                                                     {"<"_t, {"99,99"}},
                                                     {"="_t, {"100,00"}}};
    for (const auto& [sign, amounts] : cases) {
        state.Znak = sign;
        plan->aktualizujFiltr(state);
        EXPECT_EQ(Window(title).column(5), amounts) << sign.utf8();
    }
    // Checks the state left by the last comparison, "=", so the order of the cases matters. The
    // text also shows that the type asked for is joined by its older number.
    EXPECT_EQ(filterText(*plan), "(.T.).AND.(FIELD->NRZUS==53.OR.FIELD->NRZUS==3).AND.(FIELD->KWOTA=100.00)");
    EXPECT_THAT(Window(title).column(1), ElementsAre("")) << "type 53 has no account";
}

TEST_F(Registers, AStoredTransferThatTheFilterHidesIsShownAndPrinted) {
    insert("PRZELEW", ordinaryTransfer);
    const auto plan = New<PlanPrzelewow>();
    StanFiltra state = *plan;
    state.Zaznacznik[0] = true;
    state.Filtr[0] = "Żółw"_t;
    plan->aktualizujFiltr(state);
    const Window window(title);

    window.key(Qt::Key_F3);
    // The new name no longer matches the filter "Żółw", so the stored clone is a record that the
    // list would leave out.
    Window("Klonowanie").type("Nazwa odbiorcy", "Zając");
    user.answer(printOffer, true);
    user.when("Wybór drukarki", [](const Window& dialog) { dialog.press("Drukuj"); });
    Window("Klonowanie").press("OK");
    EXPECT_THAT(Pdf(printouts().at(0)).text(), HasSubstr("Zając"));
    EXPECT_THAT(window.currentRow(), HasSubstr("Zając"));
    // The clone was shown only for as long as it was current; after one move the filter hides it
    // again.
    window.key(Qt::Key_Up);
    EXPECT_THAT(window.column(3), ElementsAre("Żółw i Syn"));
}

TEST_F(Registers, TextsOfMegabytesShowTheirBeginningsAndStayWholeUntilTheUserEditsThem) {
    // As another program may store them: two million characters after a readable start.
    const std::string longName = "'Żółw ' || replace(hex(zeroblob(1000000)), '00', 'ab')";
    insert("PRZELEW",
           ordinaryTransfer + ", NAZWA = " + longName + ", KONTO = '61 ' || hex(zeroblob(1000000))");
    // Compares inside the database, so neither text has to be fetched. The account is its three
    // first characters plus two million: 2,000,003.
    const auto storedIsWhole = [&] {
        return sql("SELECT NAZWA = " + longName + ", length(KONTO) FROM PRZELEW") == Lines{"1|2000003"};
    };
    const auto plan = New<PlanPrzelewow>();
    const Window window(title);
    const std::size_t screenWidth = 4000; // Pixels, more than the test's screen has.
    const QStringList cells = QString::fromStdString(window.currentRow()).split('|');
    EXPECT_TRUE(cells.at(3).startsWith("Żółw abab")) << cells.at(3).left(20).toStdString();
    // A cell with fewer characters than the screen has pixels is one cut to its beginning.
    EXPECT_LT(cells.at(3).size(), screenWidth);
    EXPECT_LT(cells.at(4).size(), screenWidth);

    user.when("Wybór drukarki", [](const Window& dialog) { dialog.press("Drukuj"); });
    window.key(Qt::Key_F5);
    EXPECT_THAT(Pdf(printouts().at(0)).text(), HasSubstr("Żółwababab"));

    window.key(Qt::Key_F4);
    const Window editor("Edycja przelewu");
    EXPECT_THAT(editor.text("Nazwa odbiorcy"), testing::StartsWith("Żółw abab"));
    EXPECT_LT(editor.text("Nazwa odbiorcy").size(), screenWidth);
    // Only the amount is changed, so the two texts, of which the editor holds just the beginnings,
    // must not be written back.
    editor.type("Kwota", "9");
    editor.key(Qt::Key_F2);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_TRUE(storedIsWhole());
    EXPECT_THAT(sql("SELECT KWOTA FROM PRZELEW"), ElementsAre("900"));

    window.key(Qt::Key_F4);
    Window("Edycja przelewu").type("Nazwa odbiorcy", "Zając");
    // Storing a changed field replaces the whole text, including the part never shown, so the user
    // is asked. The account, not touched, keeps its full length even then.
    user.answer("\"Nazwa odbiorcy\" pokazuje tylko początek", true);
    Window("Edycja przelewu").key(Qt::Key_F2);
    EXPECT_THAT(sql("SELECT NAZWA, length(KONTO) FROM PRZELEW"), ElementsAre("Zając|2000003"));
}

TEST_F(Registers, AFilterFindsAWordBeyondTheBeginningThatAFieldShows) {
    // 70,000 bytes before the word, where a field shows the first 65,536.
    const std::string before = "'Faktura ' || hex(zeroblob(35000))";
    // The word starts some 70,000 bytes in, so the filter must look at the stored text and not at
    // the beginning read into the field. The second record has the same beginning without the
    // word.
    insert("PRZELEW", ordinaryTransfer + ", NAZWA = 'Tartak', TYTULEM = " + before + " || ' zaliczka Łódź'");
    insert("PRZELEW", ordinaryTransfer + ", NAZWA = 'Energa', TYTULEM = " + before);
    const auto plan = New<PlanPrzelewow>();
    const Window window(title);
    window.key(Qt::Key_F7);
    const Window dialog("Wybierz filtr");
    if (!dialog.isTicked("Tytułem"))
        dialog.press("Tytułem");
    dialog.type("Tytułem", "zaliczka Łódź");
    dialog.press("OK");
    EXPECT_THAT(window.column(3), ElementsAre("Tartak"));
}

TEST_F(Registers, AClonedTextReadAsItsBeginningIsCopiedWholeUnlessTheUserChangesIt) {
    struct Case {
        std::string table;
        std::string column;
        /// SQL of the text as another program wrote it.
        std::string text;
    };
    // Clones a record, changes nothing but the amount, and lets the database compare both texts
    // with the original: "1" in both rows means that the clone has the whole text and not just the
    // beginning shown.
    const auto cloneChangingAmountOnly = [&]<class Register>(const std::string& record, const Case& text) {
        SCOPED_TRACE(text.table + "." + text.column);
        sql("DELETE FROM " + text.table);
        insert(text.table, record + ", " + text.column + " = " + text.text);
        const auto plan = New<Register>();
        Window(title).key(Qt::Key_F3);
        const Window clone("Klonowanie");
        clone.type("Kwota", "9");
        user.answer(printOffer, false);
        clone.key(Qt::Key_F2);
        EXPECT_FALSE(clone.isOpen());
        EXPECT_THAT(sql("SELECT " + text.column + " = " + text.text + ", KWOTA FROM " + text.table +
                        " ORDER BY RECNO"),
                    ElementsAre("1|123456", "1|900"));
        plan->destroy();
    };
    for (const Case& text :
         {Case{"PRZELEW", "TYTULEM", megabytesOfText}, Case{"PRZELEW", "KONTO", longAccountCutAtBlanks},
          Case{"PRZELEW", "NRRACH", longAccountCutAtBlanks}})
        cloneChangingAmountOnly.operator()<PlanPrzelewow>(ordinaryTransfer, text);
    for (const Case& text :
         {Case{"PRZELEWP", "NAZWA", megabytesOfText}, Case{"PRZELEWP", "KONTO", longAccountCutAtBlanks}})
        cloneChangingAmountOnly.operator()<PlanPrzelewowPodatki>(taxTransfer, text);
    for (const Case& text :
         {Case{"PRZELEWZ", "NAZWAZL", megabytesOfText}, Case{"PRZELEWZ", "NRRACH", longAccountCutAtBlanks}})
        cloneChangingAmountOnly.operator()<PlanPrzelewowZUS>(zusTransfer, text);

    // Changed by the user, the field asks first, as in an edit.
    sql("DELETE FROM PRZELEW");
    insert("PRZELEW", ordinaryTransfer + ", TYTULEM = " + megabytesOfText);
    New<PlanPrzelewow>();
    Window(title).key(Qt::Key_F3);
    const Window clone("Klonowanie");
    clone.type("Tytułem", "Zaliczka");
    const QString question = "\"Tytułem\" pokazuje tylko początek";
    // A refusal leaves the clone open and stores nothing, so the same window can be confirmed
    // again.
    user.answer(question, false);
    clone.key(Qt::Key_F2);
    EXPECT_TRUE(clone.isOpen());
    EXPECT_THAT(sql("SELECT count(*) FROM PRZELEW"), ElementsAre("1"));
    user.answer(question, true);
    user.answer(printOffer, false);
    clone.key(Qt::Key_F2);
    EXPECT_FALSE(clone.isOpen());
    // The original keeps its 2,000,001 characters; the clone has just the eight typed.
    EXPECT_THAT(sql("SELECT substr(TYTULEM, 1, 8), length(TYTULEM) FROM PRZELEW ORDER BY RECNO"),
                ElementsAre("F0000000|2000001", "Zaliczka|8"));
}

TEST_F(Registers, ACloneOfATextReadAsItsBeginningIsNotStoredOnceAnotherProgramHasChangedThatBeginning) {
    struct Case {
        /// Another program's, while the clone is open.
        std::string meanwhile;
        /// What PRZELEW holds afterwards.
        Lines stored;
    };
    // Changing the first character or deleting the source must stop the clone. Text added at the
    // end leaves the beginning as it was read, so the clone is stored, and with the text as it is
    // at that moment, "ogon" included.
    for (const auto& [meanwhile, stored] :
         {Case{"UPDATE PRZELEW SET TYTULEM = 'G' || substr(TYTULEM, 2)", {"G|123456"}},
          Case{"DELETE FROM PRZELEW", {}},
          Case{"UPDATE PRZELEW SET TYTULEM = TYTULEM || 'ogon'", {"F|123456", "F|900"}}}) {
        SCOPED_TRACE(meanwhile);
        sql("DELETE FROM PRZELEW");
        insert("PRZELEW", ordinaryTransfer + ", TYTULEM = " + megabytesOfText);
        const auto plan = New<PlanPrzelewow>();
        Window(title).key(Qt::Key_F3);
        const Window clone("Klonowanie");
        clone.type("Kwota", "9");
        sql(meanwhile);
        // Two stored rows mark the one case where the clone succeeds; only then does the offer to
        // print come.
        if (stored.size() == 2)
            user.answer(printOffer, false);
        clone.key(Qt::Key_F2);
        EXPECT_EQ(clone.isOpen(), stored.size() != 2);
        EXPECT_EQ(sql("SELECT substr(TYTULEM, 1, 1), KWOTA FROM PRZELEW ORDER BY RECNO"), stored);
        if (stored.size() != 2)
            EXPECT_THAT(user.notices(), ElementsAre(testing::AllOf(HasSubstr("Dane nie zostały zapisane"),
                                                                   HasSubstr("z którego skopiowano dane"))));
        else
            EXPECT_THAT(sql("SELECT count(*) FROM PRZELEW WHERE TYTULEM = " + megabytesOfText + " || 'ogon'"),
                        ElementsAre("2"));
        plan->destroy();
    }
}

TEST_F(Registers, ACloneThatATriggerOfAnotherProgramWouldSwallowOverwritesNoOtherTransfer) {
    insert("PRZELEW", ordinaryTransfer);
    const auto plan = New<PlanPrzelewow>();
    const Window window(title);
    // RAISE(IGNORE) drops the insert without reporting an error. The store has to notice that no
    // row was added; otherwise it could take the last record for its new one and write the clone's
    // data over it.
    sql("CREATE TRIGGER OBCY BEFORE INSERT ON PRZELEW WHEN (SELECT count(*) FROM PRZELEW) >= 2 BEGIN "
        "SELECT RAISE(IGNORE); END");
    for (const QString name : {"Drugi odbiorca", "Trzeci odbiorca"}) {
        window.key(Qt::Key_F3);
        const Window clone("Klonowanie");
        clone.type("Nazwa odbiorcy", name);
        clone.key(Qt::Key_F2);
        EXPECT_TRUE(clone.isOpen());
        EXPECT_THAT(user.notices(),
                    ElementsAre(testing::AllOf(testing::StartsWith("Dane nie zostały zapisane.\n"),
                                               HasSubstr("wyzwalacz OBCY"))));
        // Leaving with unsaved data asks first; without an answer the clone would not close for
        // the next pass.
        user.answer("nie zostały zapisane. Czy na pewno je porzucić?", true);
        clone.key(Qt::Key_F10);
    }
    // Neither attempt left a row, and the original still has its own name.
    EXPECT_THAT(sql("SELECT RECNO, NAZWA FROM PRZELEW"), ElementsAre("1|Żółw i Syn"));
}

// As another program may rebuild a table, with no default for any column.
TEST_F(Registers, ACloneIsStoredWholeInATableRebuiltWithoutDefaults) {
    struct Case {
        std::string table;
        std::string record;
        std::function<std::shared_ptr<Plan>()> open;
        bool notNull;
    };
    const std::vector<Case> cases{
        {"PRZELEW", ordinaryTransfer, [] { return New<PlanPrzelewow>(); }, false},
        {"PRZELEWP", taxTransfer, [] { return New<PlanPrzelewowPodatki>(); }, false},
        {"PRZELEW", ordinaryTransfer, [] { return New<PlanPrzelewow>(); }, true},
        {"PRZELEWZ", zusTransfer, [] { return New<PlanPrzelewowZUS>(); }, true},
    };
    for (const auto& [table, record, open, notNull] : cases) {
        SCOPED_TRACE(table + (notNull ? " NOT NULL" : ""));
        sql("DELETE FROM " + table);
        insert(table, record);
        // Rebuilt after the record is in, so the original survives and the clone is the first
        // insert into the new table. A column that the clone left out would be empty, or refused
        // where the table is NOT NULL.
        sql(rebuiltWithoutDefaults(path("przelewy.db"), table, notNull));
        const auto plan = open();
        Window(title).key(Qt::Key_F3);
        user.answer(printOffer, false);
        const Window clone("Klonowanie");
        clone.key(Qt::Key_F2);
        EXPECT_FALSE(clone.isOpen());
        const Lines rows = sql("SELECT * FROM " + table);
        ASSERT_THAT(rows, SizeIs(2));
        // The bounds of the date are searched for, since numbering may go on after the deletion:
        // "7|2021-03-15|..." must be followed by "8|", today's date and the same rest.
        const std::size_t date = rows.at(0).find('|');
        const std::size_t afterDate = rows.at(0).find('|', date + 1);
        EXPECT_EQ(rows.at(1), std::to_string(std::stoi(rows.at(0)) + 1) + "|" + Dzien::dzisiaj().iso() +
                                  rows.at(0).substr(afterDate));
        plan->destroy();
    }
}

} // namespace
} // namespace przelewy::test
