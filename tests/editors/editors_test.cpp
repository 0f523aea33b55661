/*
 * Drives the ordinary, tax and ZUS transfer editors, their pickers and the split-payment dialog
 * the way a user does: windows are found by title and fields by caption, keys are sent, and the
 * outcome is read back from the database with SQL. The fixture seeds one firm, two contractors and
 * one partner, and its helpers open an editor on the current record, walk through the refusals of
 * "OK" and store without printing. An expected question has its answer registered before the key
 * that raises it, while notices are collected and compared afterwards.
 */
#include "desktop/services/card_files.h"
#include "desktop/widgets/control.h"
#include "desktop/widgets/number_edit.h"
#include "editors/okna_wyboru.h"
#include "support/drawing.h"
#include "support/host_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyleOption>
#include <QTest>

namespace przelewy::test {
namespace {

// Asked after a successful store of changed data. A test that stores without an answer to it
// registered thereby states that the question does not come up.
const QString printOffer = "Czy chcesz wydrukować teraz wprowadzony przelew?";
// Captions of entries in the menus of the insertion buttons. Tests compare them by prefix too, so
// a case can append a remark to one and still name the same entry.
const QString ownFirm = "Wstaw dane firmy";
const QString contractor = "Wstaw dane kontrahenta";
const QString partner = "Wstaw dane wspólnika";

// Fixture shared by all tests below. It fixes the accounting period and the contents of the
// address tables, so that defaults and inserted texts can be compared literally.
class Editors : public HostTest {
protected:
    Editors() {
        // New transfers take defaults from this period: the ZUS test never touches the
        // declaration's year or month and still expects "052021" to be stored.
        RokKsiegowy = 2021;
        MiesiacKsiegowy = 5;
        // The odd values are there to be seen in results. A '#' inside a name shows as a blank in
        // the editors, trailing blanks of accounts are dropped, and '12-3' becomes 123 in a
        // split-payment title. Żółw has ID 7 but record number 1, and Alfa ID 1 but record number
        // 2, so choosing by ID and choosing by record number give different rows.
        sql("UPDATE FIRMA SET NAZWAPELNA = 'Łąka#s.c. ', ULICA = 'Polna', NRDOMU = '3', KOD = '30-001', "
            "MIEJSCOWOS = 'Kraków', NIP = '1234563218', REGON = '123456785', KONTO = '11 22 ';"
            "INSERT INTO KLIENT (ID, NAZWA_SKR, NAZWA_PEL, ADRES, KOD, MIASTO, NIP, KONTO) VALUES "
            "(7, 'Żółw', 'Żółw#i Syn', 'Leśna 7', '34-500', 'Zakopane', '12-3', '33 44 '), "
            "(1, 'Alfa', 'Alfa', '', '00-001', 'Ełk', '', '55');"
            "INSERT INTO WSPOLNIK (NAZWISKO, IMIE, NRDOMU, KOD, MIEJSCOWOS, POCZTA, NIP, PESEL, KONTO) "
            "VALUES "
            "('Kowal', 'Jan', '12', '05-100', 'Wólka', 'Nowa Wieś', '777', '70010112345', '66')");
    }

    /// On the current record of the selected work area.
    template <class Editor>
    std::shared_ptr<Editor> edit() {
        // Needs a work area to be selected and to stand on the record, which insert() leaves
        // behind. The title is what Window("Edytor") looks for, and the window stays open when a
        // caller drops the returned pointer.
        return New<Editor>("Edytor"_t, Select(), RecNo());
    }

    // The answer is registered first because the question appears while F2 is still being handled.
    // A closed window is the sign that the store went through; a refusal would leave it open.
    void storeWithoutPrinting(const Window& editor) {
        user.answer(printOffer, false);
        editor.key(Qt::Key_F2);
        EXPECT_FALSE(editor.isOpen());
    }

    // One round of a form's validation: the notice that "OK" has to give, the caption of the field
    // that must then have the focus, and the text typed there to satisfy that check.
    struct Step {
        std::string message;
        QString field;
        QString input;
    };

    /// From an ordinary editor of 123 zł titled "zaliczka".
    static Window openSplitPayment() {
        // The amount is in grosze, so 12300 appears as 123,00 in the dialog. F6 carries the amount
        // and the title over to it, which is why both are set beforehand.
        const auto editor = New<EdycjaPrzelewu>("Edytor"_t);
        editor->ustawKwote(Grosze{12300});
        editor->ustawTytulem("zaliczka"_t);
        Window("Edytor").key(Qt::Key_F6);
        return Window("Płatność podzielona");
    }

    /// The year, the month and the number of a ZUS transfer's declaration.
    static std::string declarationOf(const Window& editor) {
        // Joins the three shown texts with blanks, for example "2017 luty 7", so that one
        // comparison covers the whole declaration. A cleared one reads "0 styczeń 0", because the
        // month list has no empty entry in that state.
        return editor.text("Rok deklaracji") + " " + editor.text("Miesiąc deklaracji") + " " +
               editor.text("Numer deklaracji");
    }

    /// Whether what is typed next replaces all that the focused field holds.
    static bool wholeTextSelected(const Window& window) {
        // The focus can sit on a composite widget, so a combo box or spin box is first resolved to
        // its inner line edit. Without a line edit the result is false. An empty field counts as
        // wholly selected, since both texts are then empty, and that is the state of most fields
        // when they are first refused.
        QWidget* focused = window.widget().focusWidget();
        if (auto* list = qobject_cast<QComboBox*>(focused))
            focused = list->lineEdit();
        if (auto* spin = qobject_cast<QAbstractSpinBox*>(focused))
            focused = spin->findChild<QLineEdit*>();
        const auto* edit = qobject_cast<const QLineEdit*>(focused);
        return edit && edit->selectedText() == edit->text();
    }

    /// Each "OK" has to complain of the next field, which the user then fills in.
    void fillInAsAskedFor(const Window& editor, const std::vector<Step>& steps) {
        // Each round expects exactly one notice, so a check that reported two fields at once would
        // fail here. After the last input "OK" is not pressed again: the form is left complete,
        // and the caller decides how to store it.
        for (const auto& [message, field, input] : steps) {
            editor.press("OK");
            EXPECT_THAT(user.notices(), ElementsAre(message));
            EXPECT_TRUE(editor.hasFocus(field)) << message;
            EXPECT_TRUE(wholeTextSelected(editor)) << message;
            editor.type(field, input);
        }
    }
};

// Besides the order of the checks, this pins down how typed text is normalised on its way into the
// record.
TEST_F(Editors, AnOrdinaryTransferIsCheckedFieldByFieldAndStored) {
    EDYCJAPRZELEWU()->New("Edytor"_t);
    const Window editor("Edytor");
    EXPECT_THAT(editor.clippedCaptions(), IsEmpty());
    // Digits without separators are enough for a date: 05032021 is stored as 2021-03-05.
    editor.type("Data przelewu", "05032021");
    // Typographic quotes come out as plain ones while the blank after them is kept in the name.
    // The account "12 34  " loses its trailing blanks, and "1 234.5", with a blank and a point, is
    // 1234,50 zł, stored as 123450.
    fillInAsAskedFor(
        editor,
        {{"Pole nazwy odbiorcy nie zostało wypełnione", "Nazwa odbiorcy", "„Żółw” "},
         {"Pole rachunku odbiorcy nie zostało wypełnione", "Nr rachunku odbiorcy", "12 34  "},
         {"Proszę podać kwotę różną od zera", "Kwota", "1 234.5"},
         {"Pole numeru rachunku zleceniodawcy nie zostało wypełnione", "Nr rachunku zleceniodawcy", "56"},
         {"Pole nazwy zleceniodawcy nie zostało wypełnione", "Nazwa zleceniodawcy", "Łąka"}});
    editor.type("Waluta", "jpy");
    // The refused attempts above must not have written anything, not even a partly filled record.
    EXPECT_THAT(sql("SELECT * FROM PRZELEW"), IsEmpty());
    storeWithoutPrinting(editor);
    // The columns are joined by '|', beginning with the record number. The empty one before JPY is
    // the title, which is not required, and the currency typed as "jpy" is stored in capitals.
    EXPECT_THAT(sql("SELECT * FROM PRZELEW"),
                ElementsAre("1|2021-03-05|\"Żółw\" |12 34|P|123450|56|Łąka||JPY"));
}

TEST_F(Editors, ATaxTransferIsCheckedFieldByFieldAndStored) {
    EDYCJAPRZELEWUPODATKI()->New("Edytor"_t);
    const Window editor("Edytor");
    EXPECT_THAT(editor.clippedCaptions(), IsEmpty());
    // With a cash payment the payer's account is not asked for, so no step below fills it in and
    // the stored NRRACH is empty.
    editor.choose("Rodzaj", "Wpłata");
    fillInAsAskedFor(
        editor,
        {{"Pole nazwy i adresu organu podatkowego nie zostało wypełnione", "Nazwa i adres organu podatkowego",
          "US"},
         {"Pole numeru rachunku bankowego organu podatkowego nie zostało wypełnione",
          "Nr rachunku bankowego organu podatk.", "12"},
         {"Proszę podać kwotę różną od zera", "Kwota", "7"},
         {"Pole nazwy zobowiązanego nie zostało wypełnione", "Nazwa i adres zobowiązanego", "Łąka"},
         {"Proszę podać NIP lub identyfikator uzupełniający", "NIP lub identyfikator uzupełniający", "99"},
         {"Proszę podać symbol formularza", "Symbol formularza", "vat-77"}});
    // A form symbol that is not on the list is questioned rather than refused. The answer is
    // matched by "VAT-77", the capital form of what was typed, and declining returns the user to
    // the symbol field.
    user.answer("VAT-77", false);
    editor.press("OK");
    EXPECT_TRUE(editor.hasFocus("Symbol formularza"));
    editor.choose("Symbol formularza", "PIT-4R");
    storeWithoutPrinting(editor);
    // The amount 7 is stored as 700 grosze. The period code has a fixed width of seven characters,
    // so a month without a second number ends in two blanks: "21M01  ".
    EXPECT_THAT(
        sql("SELECT NAZWA, KONTO, RODZAJ, KWOTA, NRRACH, NAZWAZL, ID, TYPID, OKRES, SYMBOL FROM PRZELEWP"),
        ElementsAre("US|12|W|700||Łąka|99|N|21M01  |PIT-4R"));
}

TEST_F(Editors, AZusTransferIsCheckedFieldByFieldAndStoredWithItsDeclaration) {
    // Unlike the other two singletons, this editor is handed its work area explicitly, so the
    // table has to be opened first.
    EDYCJAPRZELEWUZUS()->New("Edytor"_t, OtworzZbior("PRZELEWZ"));
    const Window editor("Edytor");
    EXPECT_THAT(editor.clippedCaptions(), IsEmpty());
    // The title number belongs to payment types such as E. It is disabled in a fresh form and can
    // be typed into only after type E has been chosen below.
    EXPECT_FALSE(editor.field("Numer tytułu wykonawczego").isEnabled());
    // Choosing the dues type fills in the matching ZUS account; the record keeps the type as the
    // number 4 in NRZUS.
    editor.choose("Typ należności", "FEP");
    EXPECT_EQ(editor.text("Nr rachunku bankowego ZUS"), "68101010230000261395400000");
    editor.choose("Typ wpłaty", "E - koszty egzekucyjne");
    editor.type("Numer tytułu wykonawczego", "TW/1");
    // A number outside the permitted set is typed on purpose. The declaration number is checked
    // last, so its refusal has to come after those of the empty fields, and 40 then mends it.
    editor.type("Numer deklaracji", "2");
    fillInAsAskedFor(
        editor,
        {{"Proszę podać kwotę różną od zera.", "Kwota", "7,01"},
         {"Pole numeru rachunku bankowego zleceniodawcy nie zostało wypełnione.",
          "Nr rachunku bankowego płatnika", "1"},
         {"Pole nazwy skróconej płatnika lub nazwiska i imienia płatnika nie zostało wypełnione.",
          "Nazwa skrócona lub nazwisko i imię płatnika", "Łąka"},
         {"NIP płatnika nie został jeszcze podany.", "NIP płatnika", "PL12-3"},
         {"Identyfikator uzupełniający płatnika nie został jeszcze podany.", "Identyfikator uzupełniający",
          "4"},
         {"Numer deklaracji nie może być inny niż 01, 40, 51, 70 lub 80.", "Numer deklaracji", "40"}});
    storeWithoutPrinting(editor);
    // The NIP typed as "PL12-3" is stored without its country prefix but with the dash. Year and
    // month of the declaration are the accounting period, written month first: 052021.
    EXPECT_THAT(sql("SELECT NRZUS, KWOTA, NIP, TYPIDU, IDU, TYP, DEKLAR, NRDEKLAR, DECYZJA FROM PRZELEWZ"),
                ElementsAre("4|701|12-3|N|4|E|052021|40|TW/1"));
}

// Opening a record and confirming it unchanged has to leave each column as it was, including
// values that the editor itself would not have produced.
TEST_F(Editors, ReopeningAndConfirmingLosesNothingAndOffersNoPrintout) {
    // The editor type cannot be deduced from the arguments, hence the explicit operator()<...>
    // calls below. insert() leaves the new record current, so edit() opens that one.
    const auto roundTrip = [&]<class Editor>(const std::string& table, const std::string& record) {
        SCOPED_TRACE(record);
        insert(table, record);
        const Lines before = sql("SELECT * FROM " + table);
        EXPECT_FALSE(edit<Editor>()->SaZmiany());
        // No answer to the print question is registered, so "OK" on an unchanged record must close
        // the window without asking.
        Window("Edytor").press("OK");
        EXPECT_EQ(Window::find("Edytor"), nullptr);
        EXPECT_EQ(sql("SELECT * FROM " + table), before);
    };
    // Each change is appended to a complete list of assignments and overrides the earlier value of
    // its column. The values strain the conversion to fields and back: no currency or a lower-case
    // one, an amount with too many digits, a date that is none, and a title with a line break and
    // a trailing blank.
    for (const std::string change :
         {"WALUTA = ''", "WALUTA = 'xyz1'", "KWOTA = -123456789012345", "DATA = 'jutro'",
          "TYTULEM = hex(zeroblob(80)) || char(10) || ' '", "RODZAJ = 'W', NRRACH = ''"})
        roundTrip.operator()<EdycjaPrzelewu>("PRZELEW", ordinaryTransfer + ", " + change);
    // A period code is the year, a type letter, a two-digit number and a two-digit month:
    // '21J3112' is day 31 of month 12. Quarter 5 and day 00 of month 00 are out of range, yet they
    // must survive as long as the user leaves them alone.
    for (const std::string change :
         {"OKRES = '21J3112'", "OKRES = '00R    '", "OKRES = '21D0403'", "OKRES = '21K05  '",
          "OKRES = '21J0000'", "TYPID = '3', SYMBOL = 'spoza'"})
        roundTrip.operator()<EdycjaPrzelewuPodatki>("PRZELEWP", taxTransfer + ", " + change);
    // The same for declarations: year 0020-like or zero values, an empty title and types with
    // different enabled fields must all come back as they were stored.
    for (const std::string change : {"TYP = 'A'", "TYP = 'E'", "TYP = 'S', DEKLAR = '002017', DECYZJA = ''",
                                     "TYP = 'D', DATA = '2005-07-31', DEKLAR = '000000', NRDEKLAR = 0"})
        roundTrip.operator()<EdycjaPrzelewuZUS>("PRZELEWZ", zusTransfer + ", " + change);
}

// Checks the comparison from the other side: instead of editing a field, it changes the record
// underneath an open editor, one column at a time, and expects the difference to be seen.
TEST_F(Editors, AChangeInAnyFieldIsNoticed) {
    const auto eachField = [&]<class Editor>(const std::string& table, const std::string& record,
                                             const Lines& changes) {
        insert(table, record);
        const auto editor = edit<Editor>();
        for (const std::string& change : changes) {
            // The UPDATE restates the whole record before the one change. SQLite uses the
            // rightmost of repeated assignments to a column, so the previous round's change is
            // undone and just one column differs.
            sql("UPDATE " + table + " SET " + record + ", " + change);
            // The SQL went round the work area, so the record is gone to again before the
            // comparison. It is number 1, as each table receives one insertion.
            DbGoto(1);
            EXPECT_TRUE(editor->SaZmiany()) << table << ": " << change;
        }
    };
    eachField.operator()<EdycjaPrzelewu>("PRZELEW", ordinaryTransfer,
                                         {"DATA = ''", "NAZWA = ''", "KONTO = ''", "RODZAJ = 'W'",
                                          "KWOTA = 1", "NRRACH = ''", "NAZWAZL = ''", "TYTULEM = ''",
                                          "WALUTA = ''"});
    // The period is varied in each of its parts, namely year, type, number and month, because four
    // separate fields stand behind that single column.
    eachField.operator()<EdycjaPrzelewuPodatki>(
        "PRZELEWP", taxTransfer,
        {"NAZWA = ''", "KONTO = ''", "NAZWAZL = ''", "ID = ''", "TYPID = 'R'", "OKRES = '22J1503'",
         "OKRES = '21D1503'", "OKRES = '21J1603'", "OKRES = '21J1504'", "SYMBOL = ''", "ZOBOW = ''"});
    eachField.operator()<EdycjaPrzelewuZUS>("PRZELEWZ", zusTransfer + ", TYP = 'A'",
                                            {"NRZUS = 1", "NAZWAZL = ''", "NIP = ''", "TYPIDU = 'P'",
                                             "IDU = ''", "TYP = 'B'", "DEKLAR = '032017'", "NRDEKLAR = 40",
                                             "DECYZJA = ''"});
}

TEST_F(Editors, AStoreThatFailsSaysWhyAndKeepsTheWindowWithItsInput) {
    // Two work areas are open on the same table: the editor works in the one opened next, while
    // this one serves as the other user who holds the lock.
    const NumerObszaru other = insert("PRZELEW", ordinaryTransfer);
    OtworzZbior("PRZELEW");
    edit<EdycjaPrzelewu>();
    const Window editor("Edytor");
    editor.type("Kwota", "9");
    // The same window is refused three times for different reasons. Each time it must stay open
    // with the typed 9 in place, and no record may have an amount other than the original 123456.
    // A failing ASSERT leaves just this lambda, not the test.
    const auto expectRefusal = [&](const std::string& reason) {
        editor.press("OK");
        EXPECT_THAT(user.notices(),
                    ElementsAre(testing::AllOf(HasSubstr("nie zostały zapisane"), HasSubstr(reason))));
        ASSERT_TRUE(editor.isOpen());
        EXPECT_THAT(editor.text("Kwota"), testing::StartsWith("9"));
        EXPECT_THAT(sql("SELECT * FROM PRZELEW WHERE KWOTA != 123456"), IsEmpty());
    };
    {
        // The lock applies to the selected area, so the other one is selected first. The braces
        // release it before the next cause is tried.
        DbSelectArea(other);
        const BlokadaRekordu lock;
        expectRefusal("używany");
    }
    {
        // The limit makes the database file unable to grow, so the write itself fails, and the
        // notice has to name the file.
        const FileSizeLimit limit(100);
        expectRefusal("przelewy.db");
    }
    // With the record gone there is nothing left to update. The store must report that and not
    // quietly add a new record.
    sql("DELETE FROM PRZELEW");
    expectRefusal("usunięty");
}

TEST_F(Editors, AStoreAsksBeforeItUndoesWhatAnotherProgramChangedMeanwhile) {
    insert("PRZELEW", ordinaryTransfer);
    edit<EdycjaPrzelewu>();
    const Window editor("Edytor");
    editor.type("Tytułem", "nowy");
    sql("UPDATE PRZELEW SET KWOTA = 777");
    // Declining comes first because it leaves the window open for the second round. Agreeing then
    // writes the fields of the window as shown, so the amount goes back from 777 to 123456
    // although the user changed nothing but the title.
    for (const bool replace : {false, true}) {
        user.answer("w międzyczasie zmieniony", replace);
        editor.key(Qt::Key_F2);
        EXPECT_NE(editor.isOpen(), replace);
        EXPECT_THAT(sql("SELECT KWOTA, TYTULEM FROM PRZELEW"),
                    ElementsAre(replace ? "123456|nowy" : "777|Faktura 7"));
    }
}

// A very long text is read just in part. Writing that part back would cut the record, so a column
// whose field was not touched has to be left out of the store.
TEST_F(Editors, ATextReadAsItsBeginningIsWrittenOnlyWhereTheUserChangedIt) {
    struct Case {
        std::string table;
        std::string column;
        /// SQL of the text as another program wrote it.
        std::string text;
        /// That program's change while the window is open, if any, and what it gives.
        std::string meanwhile = {};
        // What the column must equal after the other program's change. It is used in place of text
        // when meanwhile is not empty.
        std::string changed = {};
    };
    // Types into the amount and nothing else, so the long column is never the user's change.
    // Without a change by another program, no question is answered here and none may appear.
    const auto changeAmountOnly = [&]<class Editor>(const std::string& record, const Case& text) {
        SCOPED_TRACE(text.table + "." + text.column);
        insert(text.table, record + ", " + text.column + " = " + text.text);
        edit<Editor>();
        const Window editor("Edytor");
        editor.type("Kwota", "9");
        if (!text.meanwhile.empty()) {
            // Agreeing to overwrite covers the fields that the window holds in full. The long
            // column must still keep the other program's text, unlike the fully read amount in the
            // test before this one.
            sql("UPDATE " + text.table + " SET " + text.column + " = " + text.meanwhile);
            user.answer("w międzyczasie zmieniony", true);
        }
        editor.key(Qt::Key_F2);
        EXPECT_FALSE(editor.isOpen());
        const std::string kept = text.meanwhile.empty() ? text.text : text.changed;
        // The comparison is made inside SQL and yields 1, which spares carrying megabytes into the
        // test. The newest record is taken, because records of earlier cases remain in the table.
        EXPECT_THAT(sql("SELECT " + text.column + " = " + kept + ", KWOTA FROM " + text.table +
                        " ORDER BY RECNO DESC LIMIT 1"),
                    ElementsAre("1|900"));
    };
    // The letter G followed by two million zeros, as hex() writes two digits for each zero byte.
    // The changes below replace just the first character, so the length stays the same and the
    // difference lies in the part that was read.
    const std::string otherTitle = "'G' || hex(zeroblob(1000000))";
    for (const Case& text :
         {Case{"PRZELEW", "KONTO", longAccountCutAtBlanks}, Case{"PRZELEW", "NRRACH", longAccountCutAtBlanks},
          Case{"PRZELEW", "RODZAJ", "'P' || hex(zeroblob(40000))"},
          Case{"PRZELEW", "TYTULEM", megabytesOfText, "'G' || substr(TYTULEM, 2)", otherTitle}})
        changeAmountOnly.operator()<EdycjaPrzelewu>(ordinaryTransfer, text);
    for (const Case& text :
         {Case{"PRZELEWP", "KONTO", longAccountCutAtBlanks},
          Case{"PRZELEWP", "NAZWA", megabytesOfText, "'G' || substr(NAZWA, 2)", otherTitle}})
        changeAmountOnly.operator()<EdycjaPrzelewuPodatki>(taxTransfer, text);
    for (const Case& text :
         {Case{"PRZELEWZ", "NRRACH", longAccountCutAtBlanks},
          Case{"PRZELEWZ", "NAZWAZL", megabytesOfText, "'G' || substr(NAZWAZL, 2)", otherTitle}})
        changeAmountOnly.operator()<EdycjaPrzelewuZUS>(zusTransfer, text);

    // The same rule for the firm's window: storing a new REGON must not write the name back, even
    // after the user has agreed to overwrite.
    sql("UPDATE FIRMA SET NAZWAPELNA = " + megabytesOfText);
    desktop::editOwnFirm();
    Window("Dane firmy").type("REGON", "5");
    sql("UPDATE FIRMA SET NAZWAPELNA = 'G' || substr(NAZWAPELNA, 2)");
    user.answer("w międzyczasie zmieniony", true);
    Window("Dane firmy").press("OK");
    EXPECT_THAT(sql("SELECT NAZWAPELNA = " + otherTitle + ", REGON FROM FIRMA"), ElementsAre("1|5"));
}

// The counterpart of the test before: here the user does edit the field that shows part of a text.
// Storing then drops the rest, which must not happen without consent.
TEST_F(Editors, AChangeOfATextThatAFieldShowsOnlyTheBeginningOfIsStoredOnlyWhenTheUserAgrees) {
    struct Case {
        std::string table, column;
        /// Of another program: longer than a screen line, or longer than what a record is read with.
        std::string text;
        QString window, caption;
    };
    // The lengths cover both reasons for a partial display: 2,000 digits are read whole but not
    // shown whole, while 2,000,000 are not even read whole. In the last case 70,000 blanks stand
    // between "12 34" and "56", so the field shows a complete-looking "12 34".
    for (const Case& text :
         {Case{"PRZELEW", "TYTULEM", "'Tytuł ' || hex(zeroblob(1000))", "Edytor", "Tytułem"},
          Case{"PRZELEW", "TYTULEM", "'Tytuł ' || hex(zeroblob(1000000))", "Edytor", "Tytułem"},
          Case{"FIRMA", "NAZWAPELNA", "'Łąka ' || hex(zeroblob(1000))", "Dane firmy", "Nazwa pełna"},
          // Read as its beginning, which loses its blanks on the way in and fits the field whole.
          Case{"PRZELEW", "KONTO", "'12 34' || replace(hex(zeroblob(70000)), '00', ' ') || '56'", "Edytor",
               "Nr rachunku odbiorcy"}}) {
        SCOPED_TRACE(text.text);
        if (text.table == "FIRMA") {
            sql("UPDATE FIRMA SET NAZWAPELNA = " + text.text);
            desktop::editOwnFirm();
        } else {
            insert(text.table, ordinaryTransfer + ", " + text.column + " = " + text.text);
            edit<EdycjaPrzelewu>();
        }
        const Window editor(text.window);
        // A real edit at the end of the shown text, one character less, marks the field as
        // changed. The account "12 34" becomes "12 3".
        editor.field(text.caption).setFocus(Qt::TabFocusReason);
        editor.key(Qt::Key_End);
        editor.key(Qt::Key_Backspace);
        const std::string shown = editor.text(text.caption);
        const std::string record =
            "SELECT " + text.column + " FROM " + text.table + " ORDER BY RECNO DESC LIMIT 1";
        const Lines before = sql(record);
        // Guards the test itself: if the field showed the whole text there would be nothing to
        // lose, and the question expected below would make no sense.
        ASSERT_LT(shown.size(), before.at(0).size());

        const QString question = "\"" + text.caption + "\" pokazuje tylko początek";
        // Declining must leave the record alone and put the focus on the field in question, since
        // the window may hold other changed fields as well.
        user.answer(question, false);
        editor.key(Qt::Key_F2);
        ASSERT_TRUE(editor.isOpen());
        EXPECT_TRUE(editor.hasFocus(text.caption));
        EXPECT_EQ(sql(record), before);

        user.answer(question, true);
        editor.key(Qt::Key_F2);
        EXPECT_FALSE(editor.isOpen());
        // After consent the column holds exactly what the field showed, and the next check
        // confirms that this was the beginning of the old text and not some other rendering of it.
        EXPECT_EQ(sql(record), Lines{shown});
        EXPECT_EQ(before.at(0).substr(0, shown.size()), shown);
    }
}

TEST_F(Editors, ATitleWithStrayBytesAtTheCutOfItsBeginningIsKeptWholeUnlessTheUserAgrees) {
    // Byte 8A alone is a UTF-8 continuation byte with no character before it. With 70,000 of them
    // the cut falls among bytes that form no valid text, so comparing the beginning as decoded
    // text could go wrong.
    const std::string title = "'Faktura ' || replace(hex(zeroblob(70000)), '00', cast(x'8A' as text))";
    const std::string record = "SELECT TYTULEM = " + title + ", KWOTA FROM PRZELEW";
    insert("PRZELEW", ordinaryTransfer + ", TYTULEM = " + title);
    edit<EdycjaPrzelewu>();
    const Window editor("Edytor");
    editor.field("Tytułem").setFocus(Qt::TabFocusReason);
    editor.key(Qt::Key_End);
    editor.key(Qt::Key_Backspace);
    // A second change that would be stored at once. When the question about the title is declined,
    // the amount must stay at 123456 too: the store is all or nothing.
    editor.type("Kwota", "9");
    user.answer("\"Tytułem\" pokazuje tylko początek", false);
    editor.key(Qt::Key_F2);
    ASSERT_TRUE(editor.isOpen());
    EXPECT_THAT(sql(record), ElementsAre("1|123456"));
    // The window still holds unsaved input, so F10 asks before discarding it. Answering here
    // closes the window properly at the end of the test.
    user.answer("porzucić", true);
    editor.key(Qt::Key_F10);
}

TEST_F(Editors, ANewTransferThatFailsToStoreLeavesNoRecordAndCanBeStoredLater) {
    const auto editor = New<EdycjaPrzelewu>("Edytor"_t);
    editor->ustawOdbiorce("Alfa"_t);
    editor->ustawZleceniodawce();
    // A negative amount passes the check, which asks just for a number different from zero. It
    // lets the form reach the write that is made to fail.
    editor->ustawKwote(Grosze{-5});
    {
        // The limit ends with the braces, so the second store, from the same window and without
        // retyping, can succeed.
        const FileSizeLimit limit(100);
        Window("Edytor").press("OK");
    }
    EXPECT_THAT(user.notices(), SizeIs(1));
    storeWithoutPrinting(Window("Edytor"));
    // Record number 1 shows that the failed attempt left neither a record nor a gap in the
    // numbering.
    EXPECT_THAT(sql("SELECT RECNO, KWOTA FROM PRZELEW"), ElementsAre("1|-5"));
}

TEST_F(Editors, TheEditedRecordIsStoredThoughAnotherOneHasBecomeCurrent) {
    insert("PRZELEW", ordinaryTransfer);
    insert("PRZELEW", ordinaryTransfer);
    edit<EdycjaPrzelewu>();
    // insert() left record 2 current and the editor opened on it. Moving the shared work area to
    // record 1 must not redirect the store, so the first amount stays 123456 and the second
    // becomes 900.
    DbGoto(1);
    Window("Edytor").type("Kwota", "9");
    // Ctrl+Enter stores from any field, as F2 does, while plain Enter would move on to the next
    // one.
    Window("Edytor").key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_THAT(sql("SELECT KWOTA FROM PRZELEW"), ElementsAre("123456", "900"));
}

TEST_F(Editors, CancellingAsksOnlyWhenInputWouldBeLost) {
    insert("PRZELEW", ordinaryTransfer);
    edit<EdycjaPrzelewu>();
    // Nothing was typed, so F10 has to close the window without a question; no answer is
    // registered for one.
    Window("Edytor").key(Qt::Key_F10);
    EXPECT_EQ(Window::find("Edytor"), nullptr);

    // Record 0 stands for a new transfer and 1 for the stored one, so the question is checked for
    // both kinds of window.
    for (const NumerRekordu record : {0, 1}) {
        New<EdycjaPrzelewu>("Edytor"_t, Select(), record);
        const Window editor("Edytor");
        editor.type("Tytułem", "nowy");
        for (const bool discard : {false, true}) {
            user.answer("porzucić", discard);
            editor.key(Qt::Key_Escape);
            // The window has to be open exactly when the user did not discard. Hence the
            // inequality of the two flags.
            EXPECT_NE(editor.isOpen(), discard);
        }
    }
    EXPECT_THAT(sql("SELECT TYTULEM FROM PRZELEW"), ElementsAre("Faktura 7"));
}

TEST_F(Editors, EnterWalksTheFieldsAndTabTheButtonsTooInTheirOrder) {
    New<EdycjaPrzelewu>("Edytor"_t);
    const Window editor("Edytor");
    const std::vector<QString> fields{"Data przelewu",
                                      "Nazwa odbiorcy",
                                      "Nr rachunku odbiorcy",
                                      "Rodzaj",
                                      "Kwota",
                                      "Waluta",
                                      "Nr rachunku zleceniodawcy",
                                      "Nazwa zleceniodawcy",
                                      "Tytułem",
                                      "OK"};
    std::vector<QString> stops = fields;
    // Tab also stops at the two insertion buttons. The first goes in after the recipient's
    // account. In the list as it then stands, two from the end is "Tytułem", so the second lands
    // right before it.
    stops.insert(stops.begin() + 3, "Odbiorca");
    stops.insert(stops.end() - 2, "Zleceniodawca");
    for (const auto& [key, order] : {std::pair{Qt::Key_Return, fields}, std::pair{Qt::Key_Tab, stops}}) {
        // Each walk starts from the same field, given the focus as Tab would give it. The key is
        // not sent on "OK", where Enter would submit the empty form.
        editor.field("Data przelewu").setFocus(Qt::TabFocusReason);
        for (const QString& caption : order) {
            EXPECT_TRUE(editor.hasFocus(caption)) << caption.toStdString();
            if (caption != "OK")
                editor.key(key);
        }
    }
}

TEST_F(Editors, EnterAfterMovingTheFocusShowsItsFrame) {
    New<EdycjaPrzelewu>("Edytor"_t);
    const Window editor("Edytor");
    // Qt keeps this attribute on the window, and styles draw the focus frame depending on it.
    editor.widget().setAttribute(Qt::WA_KeyboardFocusChange, false); // As after a click.
    editor.type("Nr rachunku odbiorcy", "1");
    editor.key(Qt::Key_Return);
    ASSERT_TRUE(editor.hasFocus("Rodzaj"));
    QStyleOption drawn;
    // initFrom() copies the window's attribute into the option's state, so this looks at what the
    // style would be told when painting the field "Rodzaj".
    drawn.initFrom(editor.widget().focusWidget());
    EXPECT_TRUE(drawn.state.testFlag(QStyle::State_KeyboardFocusChange));
}

// Each insertion fills some of the fields; then Enter goes on through the form, and does not land on the
// insertion's button, where the next Enter would insert again over what has been chosen.
TEST_F(Editors, AfterAnInsertionTheFocusIsOnTheFirstFieldPastThoseThatItFilled) {
    // The field focus is where the insertion leaves the user, and next is where one more Enter
    // leads. An empty picker means that the menu entry inserts directly, without a window to
    // choose from.
    struct Case {
        QString editor, button, entry, picker, focus, next;
    };
    // The three editors stay open together under different titles, and the cases work on them in
    // turn, on top of what earlier cases filled in.
    New<EdycjaPrzelewu>("Zwykły"_t);
    New<EdycjaPrzelewuPodatki>("Podatkowy"_t);
    New<EdycjaPrzelewuZUS>("ZUS"_t, OtworzZbior("PRZELEWZ"));
    const QString identifier = "NIP lub identyfikator uzupełniający";
    // The last case appends a remark to the entry's name. With the firm's NIP empty the identifier
    // stays unfilled, so the focus must stop there and not go on to "Rok". It has to be last,
    // because the NIP is not restored afterwards.
    for (const auto& [title, button, entry, picker, focus, next] :
         {Case{"Zwykły", "Odbiorca", contractor, "Wybierz kontrahenta", "Rodzaj", "Kwota"},
          Case{"Zwykły", "Zleceniodawca", ownFirm, "", "Tytułem", "OK"},
          Case{"Podatkowy", "Urząd skarbowy", contractor, "Wstaw urząd skarbowy", "Rodzaj", "Kwota"},
          Case{"Podatkowy", "Zobowiązany", partner, "Wybierz wspólnika", "Rok", "Typ okresu"},
          Case{"ZUS", "Płatnik", ownFirm, "", "Typ wpłaty", "Rok deklaracji"},
          Case{"Podatkowy", "Zobowiązany", ownFirm + " without a NIP", "", identifier,
               "Typ identyfikatora"}}) {
        SCOPED_TRACE((button + ", " + entry).toStdString());
        const Window editor(title);
        if (entry.endsWith("without a NIP"))
            sql("UPDATE FIRMA SET NIP = ''");
        // Removes the remark again, so that the menu is searched for the real caption.
        editor.pressInMenuOf(button, entry.startsWith(ownFirm) ? ownFirm : entry);
        if (!picker.isEmpty()) {
            // End goes to the last row, Żółw, the contractor whose name and account differ most
            // visibly from the defaults.
            Window(picker).key(Qt::Key_End);
            Window(picker).key(Qt::Key_Return);
        }
        EXPECT_TRUE(editor.hasFocus(focus));
        editor.key(Qt::Key_Return);
        // An open popup would mean that Enter had hit the insertion's button instead of moving
        // through the form.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(editor.hasFocus(next));
    }
    // The '#' of the stored name is shown as a blank, and the picker puts the postal code and town
    // before the street.
    EXPECT_EQ(Window("Zwykły").text("Nazwa odbiorcy"), "Żółw i Syn 34-500 Zakopane Leśna 7");
}

// Enter on an insertion's button used to open its menu with the own firm chosen, and the next Enter put
// the firm over what the user had typed, also after Esc out of a picker. Now Enter passes the button by as
// it passes a field, Space opens the menu with no entry chosen, and Esc out of the menu or a picker goes on
// to the field after the button. Tab in the open menu used to highlight its first entry and Shift+Tab its
// last, for the Enter that followed to insert the firm or open a picker; now they leave the menu as they
// leave the button.
TEST_F(Editors, NoEnterTabOrEscInsertsOverWhatWasTyped) {
    // first and second are the fields before the button, and next is the one after it. The letter
    // is the shortcut of a menu entry that opens the named picker.
    struct Case {
        QString editor, button, first, second, letter, picker, next;
    };
    New<EdycjaPrzelewu>("Zwykły"_t);
    New<EdycjaPrzelewuPodatki>("Podatkowy"_t);
    New<EdycjaPrzelewuZUS>("ZUS"_t, OtworzZbior("PRZELEWZ"));
    // While a menu is open the keys belong to the popup, not to the editor's window, so they are
    // sent to it directly. The ASSERT leaves just this lambda if no menu is open.
    const auto keyInMenu = [](Qt::Key key) {
        auto* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr);
        QTest::keyClick(menu, key);
        settle();
    };
    for (const auto& [title, button, first, second, letter, picker, next] :
         {Case{"Zwykły", "Odbiorca", "Nazwa odbiorcy", "Nr rachunku odbiorcy", "K", "Wybierz kontrahenta",
               "Rodzaj"},
          Case{"Zwykły", "Zleceniodawca", "Nr rachunku zleceniodawcy", "Nazwa zleceniodawcy", "W",
               "Wybierz wspólnika", "Tytułem"},
          Case{"Podatkowy", "Urząd skarbowy", "Nazwa i adres organu podatkowego",
               "Nr rachunku bankowego organu podatk.", "K", "Wstaw urząd skarbowy", "Rodzaj"},
          Case{"Podatkowy", "Zobowiązany", "Nr rachunku bankowego zobowiązanego",
               "Nazwa i adres zobowiązanego", "W", "Wybierz wspólnika",
               "NIP lub identyfikator uzupełniający"},
          Case{"ZUS", "Płatnik", "Nr rachunku bankowego płatnika",
               "Nazwa skrócona lub nazwisko i imię płatnika", "K", "Wybierz kontrahenta", "NIP płatnika"}}) {
        SCOPED_TRACE(button.toStdString());
        const Window editor(title);
        editor.type(first, "Moj Odbiorca Sp. j.");
        editor.type(second, "12 3456");
        const auto typed = [&] { return editor.text(first) + "|" + editor.text(second); };
        // Read back from the fields instead of using the literals, since a field may show an input
        // in its own form. Comparisons with it then detect insertions and nothing else.
        const std::string asTyped = typed();
        editor.key(Qt::Key_Tab);
        ASSERT_TRUE(editor.hasFocus(button));

        QTest::keyClick(editor.widget().focusWidget(), Qt::Key_Space);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << "Space opens the menu";
        // An entry chosen beforehand would let the very next Enter insert it. The two Enters that
        // follow must therefore neither close the menu nor select anything.
        EXPECT_EQ(menu->activeAction(), nullptr);
        keyInMenu(Qt::Key_Return);
        keyInMenu(Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), menu) << "Enter chooses nothing";
        EXPECT_EQ(menu->activeAction(), nullptr);
        // For capital Latin letters Qt's key codes equal the character codes, so the letter can be
        // cast directly.
        keyInMenu(static_cast<Qt::Key>(letter.at(0).unicode()));
        const Window chooser(picker);
        chooser.key(Qt::Key_Escape);
        EXPECT_FALSE(chooser.isOpen());
        EXPECT_TRUE(editor.hasFocus(next)) << "after Esc out of the picker";

        // Shift+Tab from the following field has to return to the button, which also confirms that
        // the button sits between second and next.
        editor.key(Qt::Key_Backtab);
        ASSERT_TRUE(editor.hasFocus(button));
        editor.key(Qt::Key_Return);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(editor.hasFocus(next)) << "after Enter on the button";

        editor.key(Qt::Key_Backtab);
        QTest::keyClick(editor.widget().focusWidget(), Qt::Key_Space);
        keyInMenu(Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(editor.hasFocus(next)) << "after Esc out of the menu";
        EXPECT_EQ(typed(), asTyped);

        // highlight is a key pressed in the menu before leaving it, with Key_unknown for none. Tab
        // must lead forward to next, and Shift+Tab back to second, even when an entry is
        // highlighted.
        struct Leaving {
            Qt::Key highlight, leave;
            QString after;
        };
        for (const auto& [highlight, leave, after] :
             {Leaving{Qt::Key_unknown, Qt::Key_Tab, next}, Leaving{Qt::Key_Down, Qt::Key_Backtab, second}}) {
            SCOPED_TRACE(leave == Qt::Key_Tab ? "Tab" : "Down, Shift+Tab");
            editor.field(next).setFocus(Qt::TabFocusReason);
            editor.key(Qt::Key_Backtab);
            ASSERT_TRUE(editor.hasFocus(button));
            QTest::keyClick(editor.widget().focusWidget(), Qt::Key_Space);
            if (highlight != Qt::Key_unknown)
                keyInMenu(highlight);
            keyInMenu(leave);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(editor.hasFocus(after));
            // The Enter that goes on from there, to the menu if it is still open, as the keyboard's would.
            auto* stillOpen = QApplication::activePopupWidget();
            // Sends the Enter to wherever it would really go. If the menu had stayed open with an
            // entry highlighted, this would trigger the insertion, and the checks below would
            // notice it.
            QTest::keyClick(stillOpen ? stillOpen : editor.widget().focusWidget(), Qt::Key_Return);
            settle();
            // A picker opened by mistake is recorded as a failure and then closed, so that the
            // remaining cases are not blocked by a modal window.
            if (const auto* opened = QApplication::activeModalWidget()) {
                ADD_FAILURE() << opened->windowTitle().toStdString() << " opened";
                Window(opened->windowTitle()).key(Qt::Key_Escape);
            }
            EXPECT_EQ(typed(), asTyped);
        }
        // An arrow and then Space choose the entry, as an arrow and Enter do.
        editor.field(next).setFocus(Qt::TabFocusReason);
        // This part comes last in the round, since it is meant to overwrite the typed text. The
        // next case types into its own fields again.
        editor.key(Qt::Key_Backtab);
        QTest::keyClick(editor.widget().focusWidget(), Qt::Key_Space);
        keyInMenu(Qt::Key_Down);
        keyInMenu(Qt::Key_Space);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        // Closes a modal window if the insertion has opened one, for the same reason as above.
        if (const auto* opened = QApplication::activeModalWidget())
            Window(opened->windowTitle()).key(Qt::Key_Escape);
        EXPECT_NE(typed(), asTyped) << "Down and Space insert the first entry";
    }
}

TEST_F(Editors, EachWindowRemembersItsOwnPayersAccountAcrossACashPayment) {
    const QString account = "Nr rachunku bankowego zobowiązanego";
    // Two windows of the same editor with different accounts show whether the remembered value is
    // kept per window.
    New<EdycjaPrzelewuPodatki>("A"_t)->ustawNumerRachunkuZleceniodawcy("111 "_t);
    New<EdycjaPrzelewuPodatki>("B"_t)->ustawNumerRachunkuZleceniodawcy("222"_t);
    // Choosing the cash payment twice in A must not replace the remembered 111 with the already
    // emptied field, and choosing it in B afterwards must not replace it with 222.
    for (const QString title : {"A", "A", "B"})
        Window(title).choose("Rodzaj", "Wpłata");
    EXPECT_EQ(Window("A").text(account), "");
    EXPECT_FALSE(Window("A").field(account).isEnabled());
    Window("A").choose("Rodzaj", "Przelew");
    EXPECT_EQ(Window("A").text(account), "111");
}

TEST_F(Editors, ALoadedTransferShowsItsAmountInItsCurrency) {
    insert("PRZELEW", ordinaryTransfer + ", WALUTA = 'EUR'");
    edit<EdycjaPrzelewu>();
    const Window editor("Edytor");
    // The currency is a label inside the amount's own widget. It is looked up anew at each call,
    // so the value after the change of currency is not a stale one.
    const auto unit = [&] { return editor.field("Kwota").findChild<QLabel*>()->text(); };
    EXPECT_EQ(unit(), "EUR");
    editor.choose("Waluta", "USD");
    EXPECT_EQ(unit(), "USD");
}

TEST_F(Editors, ThePrintOfferPrintsTheStoredTransferWhateverIsSelectedMeanwhile) {
    // The tax editor keeps the record locked until the printing is over; the ZUS editor unlocks it first.
    const auto offer = [&]<class Editor>(const std::string& table, const std::string& record,
                                         bool lockedMeanwhile, const std::string& printedAmount) {
        SCOPED_TRACE(table);
        // Two areas on one table again: the editor works in the second, and the first tries the
        // locks as another user would.
        const NumerObszaru watcher = insert(table, record);
        const NumerObszaru area = OtworzZbior(table);
        const auto editor = New<Editor>("Edytor"_t, area);
        // The editor was opened without a record number, so it makes a new transfer. wstawDane()
        // fills it from the current record, and dopasujPola() then brings the fields into line
        // with those values. The new transfer becomes record 2.
        editor->wstawDane();
        editor->dopasujPola();
        Window("Edytor").type("Kwota", "7,77");
        // Finds out about the lock by trying to take it. A lock that was granted is given back at
        // once, otherwise the probe itself would block the editor. It leaves the watcher's area
        // selected, which adds to the disturbance that the editor has to withstand.
        const auto lockedByTheEditor = [&] {
            DbSelectArea(watcher);
            DbGoto(2);
            EXPECT_FALSE(Eof()) << "the new transfer is stored before the question";
            const bool free = RecLock();
            if (free)
                RecUnlock();
            return !free;
        };

        // Runs while the question is on the screen. Moving the editor's own area to record 1 means
        // that printing whatever is current would show the wrong amount.
        user.answer(printOffer, true, [&] {
            DbSelectArea(area);
            DbGoto(1);
            EXPECT_EQ(lockedByTheEditor(), lockedMeanwhile);
        });
        user.when("Wybór drukarki", [&](const Window& dialog) {
            EXPECT_EQ(lockedByTheEditor(), lockedMeanwhile);
            dialog.press("Drukuj");
        });
        Window("Edytor").press("OK");
        // 7,77 was typed into the new transfer alone, so finding it proves that record 2 was
        // printed.
        EXPECT_THAT(Pdf(printouts().at(0)).text(), HasSubstr(printedAmount));
        EXPECT_FALSE(lockedByTheEditor());
        // The second editor's printout has to be the first in the folder again, because at(0) is
        // read.
        std::filesystem::remove_all(host.printoutFolder());
    };
    offer.operator()<EdycjaPrzelewuPodatki>("PRZELEWP", taxTransfer, true, "**7,77");
    offer.operator()<EdycjaPrzelewuZUS>("PRZELEWZ", zusTransfer, false, "7,77");
}

TEST_F(Editors, TheOrdinarySettersFillATransferIn) {
    // No work area is given, so the editor opens its own. The number 5 matches no record in the
    // empty table, and the transfer is stored as record 1.
    const auto editor = New<EdycjaPrzelewu>("Edytor"_t, std::nullopt, 5);
    // Another area is selected on purpose: the setters look up the contractor and the firm, and
    // must leave the selection as they found it.
    const NumerObszaru selected = OtworzZbior("PRZELEWZ");
    editor->ustawOdbiorce("Żółw"_t);
    // An unknown contractor changes nothing, so the recipient set just before stays. The empty
    // date below is ignored in the same way.
    editor->ustawOdbiorce("nikt"_t);
    editor->ustawZleceniodawce();
    EXPECT_EQ(Select(), selected);
    editor->ustawKwote(Grosze{12300});
    editor->ustawDate({2021, 1, 2});
    editor->ustawDate({});
    editor->ustawRodzaj("W"_t);
    editor->ustawTytulem("FV 7"_t);
    const std::string note(120, 'x');
    // The invoice number is left empty, so the title set before, "FV 7", takes its place after
    // /INV/. The NIP "PL12-3" is reduced to 123, and the note of 120 characters has to be stored
    // in full.
    editor->ustawPodzielonaPlatnosc(Grosze{2300}, "PL12-3"_t, {}, fromUtf8(note));
    storeWithoutPrinting(Window("Edytor"));
    // The setter keeps the '#' in the contractor's name and puts the street before the postal
    // code, unlike the picker, whereas the firm's name has its '#' turned into a blank.
    EXPECT_THAT(sql("SELECT * FROM PRZELEW"),
                ElementsAre("1|2021-01-02|Żółw#i Syn Leśna 7 34-500 Zakopane|33 44|W|12300|11 22|Łąka s.c. |"
                            "/VAT/23,00/IDC/123/INV/FV 7/TXT/" +
                            note + "|PLN"));
}

TEST_F(Editors, TheTaxSettersFillATransferIn) {
    const auto editor = New<EdycjaPrzelewuPodatki>("Edytor"_t);
    editor->ustawNazweOrganuPodatkowego("US"_t);
    editor->ustawKwote(Grosze{100});
    editor->ustawNumerRachunkuZleceniodawcy("11 "_t);
    editor->ustawNazweZleceniodawcy("Łąka"_t);
    // The stored account of the tax office contains this number's ten digits, 1234563218. The
    // malformed one that follows must leave the account alone.
    editor->ustawNIP("123-456-32-18"_t);
    editor->ustawNIP("zły"_t);
    // Of several identifiers the last one set wins: the PESEL replaces the NIP and the REGON, and
    // the type becomes P.
    editor->ustawRegon("1"_t);
    editor->ustawPesel("70010112345"_t);
    // Year 2005 and quarter 3 give "05K03  ", with two blanks where a month would stand.
    editor->ustawOkres(2005, "K"_t, 3);
    editor->ustawSymbol(" VAT-7K "_t);
    storeWithoutPrinting(Window("Edytor"));
    EXPECT_THAT(sql("SELECT KONTO, NRRACH, ID, TYPID, OKRES, SYMBOL FROM PRZELEWP"),
                ElementsAre("88 1010 0071 2222 1234 5632 1800|11|70010112345|P|05K03  |VAT-7K"));
}

TEST_F(Editors, ThePeriodsNumbersFollowItsType) {
    insert("PRZELEWP", taxTransfer);
    // All start from day 15 of month 3. A ten-day period caps 15 at 4 and keeps the month. A year
    // has no numbers at all. Through the year to a month, 15 is capped at 12. Through the
    // half-year, 15 becomes 2 and the month is lost, so the day that follows is 02 of month 01.
    const std::vector<std::pair<QStringList, std::string>> cases{{{"D - Dekada"}, "21D0403"},
                                                                 {{"R - Rok"}, "21R    "},
                                                                 {{"R - Rok", "M - Miesiąc"}, "21M12  "},
                                                                 {{"P - Półrocze", "J - Dzień"}, "21J0201"}};
    for (const auto& [choices, code] : cases) {
        // Each case stores its own code in the same record, so the starting period is set again.
        sql("UPDATE PRZELEWP SET OKRES = '21J1503'");
        edit<EdycjaPrzelewuPodatki>();
        for (const QString& type : choices)
            Window("Edytor").choose("Typ okresu", type);
        Window("Edytor").press("OK");
        EXPECT_THAT(sql("SELECT OKRES FROM PRZELEWP"), ElementsAre(code));
    }
}

TEST_F(Editors, AnOldZusTransfersDeclarationIsClearedAndRestoredWithItsType) {
    insert("PRZELEWZ", zusTransfer + ", DATA = '2005-07-31', TYP = 'S', NRDEKLAR = 7, DECYZJA = ''");
    edit<EdycjaPrzelewuZUS>();
    const Window editor("Edytor");
    const auto declaration = [&] { return declarationOf(editor); };
    // The date lies before August 2005, when this type had no declaration, so the three fields are
    // cleared. Going back to type S must bring back the values that were there, not zeros.
    editor.choose("Typ wpłaty", "D - dodatkowa opłata");
    EXPECT_EQ(declaration(), "0 styczeń 0");
    editor.choose("Typ wpłaty", "S - składka za 1 m-c");
    EXPECT_EQ(declaration(), "2017 luty 7");
    editor.choose("Typ wpłaty", "E - koszty egzekucyjne");
    editor.press("OK");
    // The cleared year makes the whole code 000000, although the month list still shows January.
    EXPECT_THAT(sql("SELECT DEKLAR, NRDEKLAR FROM PRZELEWZ"), ElementsAre("000000|0"));
}

// A number field that shows no number is no failure of a rule that runs while the user edits: the payment
// type's list used to stop half way with a notice that named no field, leaving the title disabled and empty,
// and "OK" then stored type E without its title.
TEST_F(Editors, AZusPaymentTypeChosenOverANumberThatIsNoneYetSetsEveryFieldAndLosesNothing) {
    // typed is what makes the field no valid number, declaration is what the fields show after the
    // type has changed, and stored is the record after F2.
    struct Case {
        QString field;
        QString typed;
        QString type;
        std::string declaration;
        std::string stored;
    };
    const QString contribution = "S - składka za 1 m-c";
    // Arabic-Indic digits are no number here, and no letters of the code page that the module keeps.
    for (const auto& [field, typed, type, declaration, stored] :
         {Case{"Rok deklaracji", "1,5", "E - koszty egzekucyjne", "0 styczeń 0", "E|000000|0|TW-88/16"},
          Case{"Numer deklaracji", "\u0664\u0660", "T - odroczenie terminu", "2017 luty 0",
               "T|022017|0|TW-88/16"}}) {
        SCOPED_TRACE(field.toStdString());
        // The previous case left its record behind, and the SELECT at the end expects a single
        // row.
        sql("DELETE FROM PRZELEWZ");
        insert("PRZELEWZ", zusTransfer + ", TYP = 'E', DECYZJA = 'TW-88/16'");
        edit<EdycjaPrzelewuZUS>();
        const Window editor("Edytor");
        // One digit per field, in the order year, month, number, title. So "1110" is a declaration
        // without a title, "0001" a title alone, and "1101" a declaration whose number is
        // disabled.
        const auto enabled = [&] {
            std::string flags;
            for (const QString caption :
                 {"Rok deklaracji", "Miesiąc deklaracji", "Numer deklaracji", "Numer tytułu wykonawczego"})
                flags += editor.field(caption).isEnabled() ? '1' : '0';
            return flags;
        };
        editor.type("Data przelewu", "01.01.2005"); // Before August 2005, when E had no declaration.
        // The record has type E with a title. Switching to a contribution disables the title,
        // whose text must be remembered for the way back.
        editor.choose("Typ wpłaty", contribution);
        EXPECT_EQ(enabled(), "1110");
        editor.type(field, typed);
        editor.choose("Typ wpłaty", type);
        // The rules ran over an unreadable number and had to finish without a notice, with each
        // field already in its new state.
        EXPECT_THAT(user.notices(), IsEmpty());
        EXPECT_EQ(declarationOf(editor), declaration);
        EXPECT_EQ(enabled(), type.startsWith("E") ? "0001" : "1101");
        EXPECT_EQ(editor.text("Numer tytułu wykonawczego"), "TW-88/16");

        editor.choose("Typ wpłaty", contribution);
        EXPECT_EQ(enabled(), "1110");
        EXPECT_EQ(editor.text(field), typed.toStdString()) << "what was typed comes back with the type";
        editor.choose("Typ wpłaty", type);
        EXPECT_EQ(editor.text("Numer tytułu wykonawczego"), "TW-88/16");
        // The unreadable text now belongs to a field that the type does not use, so it must
        // neither hold up the store nor reach the record.
        editor.key(Qt::Key_F2);
        EXPECT_THAT(user.notices(), IsEmpty());
        EXPECT_FALSE(editor.isOpen());
        EXPECT_THAT(sql("SELECT TYP, DEKLAR, NRDEKLAR, DECYZJA FROM PRZELEWZ"), ElementsAre(stored));
    }
}

// A changed date runs no rules, so it can make a disabled number wrong; the user has to be able to mend it.
TEST_F(Editors, AFieldRefusedWhileDisabledIsEnabledByTheRulesAndTakesWhatIsTypedNext) {
    // For this date and type the declaration number is disabled and may be 0. After the date moves
    // to 2017 the same 0 is no longer permitted.
    insert("PRZELEWZ", zusTransfer + ", DATA = '2004-05-10', TYP = 'T', NRDEKLAR = 0");
    edit<EdycjaPrzelewuZUS>();
    const Window editor("Edytor");
    EXPECT_FALSE(editor.field("Numer deklaracji").isEnabled());
    editor.type("Data przelewu", "09.12.2017");
    editor.key(Qt::Key_F2);
    EXPECT_THAT(user.notices(), ElementsAre("Numer deklaracji nie może być inny niż 01, 40, 51, 70 lub 80."));
    // The refusal has to enable the field first, since a disabled widget cannot take the focus.
    EXPECT_TRUE(editor.field("Numer deklaracji").isEnabled());
    ASSERT_TRUE(editor.hasFocus("Numer deklaracji"));
    EXPECT_TRUE(wholeTextSelected(editor));
    // Sent straight to the focused widget and not through editor.type(), so that the selection
    // left by the refusal is what makes 40 replace the old 0.
    QTest::keyClicks(editor.widget().focusWidget(), "40");
    EXPECT_EQ(editor.text("Numer deklaracji"), "40");
    EXPECT_EQ(editor.text("Data przelewu"), "09.12.2017");
    editor.key(Qt::Key_F2);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_THAT(sql("SELECT DATA, TYP, NRDEKLAR FROM PRZELEWZ"), ElementsAre("2017-12-09|T|40"));
}

TEST_F(Editors, AnOlderDuesTypeIsKeptAndAnUnknownOneHasToBeChosen) {
    // The first record is confirmed and its window closes. The second is refused, so its window is
    // the one still open below, with no ZUS account filled in for a type that is not known.
    for (const std::string type : {"53", "7"}) {
        insert("PRZELEWZ", zusTransfer + ", NRZUS = " + type);
        edit<EdycjaPrzelewuZUS>();
        Window("Edytor").press("OK");
    }
    EXPECT_THAT(user.notices(), ElementsAre("Proszę wybrać typ należności."));
    EXPECT_EQ(Window("Edytor").text("Nr rachunku bankowego ZUS"), "");
    EXPECT_THAT(sql("SELECT NRZUS FROM PRZELEWZ"), ElementsAre("3", "7"));
}

TEST_F(Editors, TheSplitPaymentDialogAsksForWhatIsMissingAndSetsTheTitle) {
    const Window dialog = openSplitPayment();
    EXPECT_THAT(dialog.clippedCaptions(), IsEmpty());
    EXPECT_EQ(dialog.text("Kwota zapłaty"), "123,00");
    // The dialog asks for the NIP, then the VAT amount, then the invoice number. "pl11-1" is
    // accepted in lower case and with a dash, and appears as 111 in the title.
    fillInAsAskedFor(dialog, {{"Proszę wprowadzić NIP odbiorcy", "NIP odbiorcy", "pl11-1"},
                              {"Proszę wprowadzić kwotę VAT", "Kwota VAT", "23"},
                              {"Proszę wprowadzić numer faktury", "Numer faktury", "FV 1"}});
    // The dialog is complete but not confirmed, so the editor's title must still be the old one.
    EXPECT_EQ(Window("Edytor").text("Tytułem"), "zaliczka");
    dialog.press("OK");
    EXPECT_EQ(Window("Edytor").text("Tytułem"), "/VAT/23,00/IDC/111/INV/FV 1/TXT/zaliczka");
}

// Enter used to press "OK" in the half-filled dialog, and what was typed after the notice went into the
// field that it pointed at.
// A number field that shows no number of its kind is never stored as another number: "OK" names it, and
// the window stays with the focus on it, holding what was typed.
TEST_F(Editors, ANumberFieldThatShowsNoNumberOfItsKindKeepsTheWindowOpenOnIt) {
    const auto ordinary = [] { EDYCJAPRZELEWU()->New("Edytor"_t); };
    const auto tax = [] {
        EDYCJAPRZELEWUPODATKI()->New("Edytor"_t);
        // Without this choice the second "Nr okresu" field, the month, could not be tried below.
        Window("Edytor").choose("Typ okresu", "D - Dekada"); // Which has a month too.
    };
    const auto zus = [] { EDYCJAPRZELEWUZUS()->New("Edytor"_t, OtworzZbior("PRZELEWZ")); };
    // nth picks among fields with the same caption: in the tax form 0 is the number of the period
    // and 1 its month, which the notice tells apart as "Nr okresu (miesiąc)".
    struct Case {
        std::function<void()> open;
        QString field;
        int nth;
        QString typed;
        std::string named;
    };
    // The inputs fail for different reasons: too many decimals, a sign, a fraction where a whole
    // number is needed, and exponent notation. Some notices are compared just up to the point
    // where the limits begin.
    const std::vector<Case> cases{
        {ordinary, "Kwota", 0, "1,999",
         "Pole \"Kwota\" nie przyjmuje \"1,999\": można w nim wpisać tylko liczbę nieujemną "
         "(najwięcej cyfr: 9, po przecinku: 2)."},
        // A notice has the plain form of a typeset minus.
        {ordinary, "Kwota", 0, "\u22123",
         "Pole \"Kwota\" nie przyjmuje \"-3\": można w nim wpisać tylko liczbę nieujemną"},
        {tax, "Rok", 0, "2,1",
         "Pole \"Rok\" nie przyjmuje \"2,1\": można w nim wpisać tylko liczbę całkowitą nieujemną "
         "(najwięcej cyfr: 2)."},
        {tax, "Nr okresu", 0, "1,2",
         "Pole \"Nr okresu\" nie przyjmuje \"1,2\": można w nim wpisać tylko liczbę "
         "całkowitą od 1 do 4."},
        {tax, "Nr okresu", 1, "1e1",
         "Pole \"Nr okresu (miesiąc)\" nie przyjmuje \"1e1\": można w nim wpisać tylko liczbę całkowitą "
         "od 1 do 12."},
        {zus, "Rok deklaracji", 0, "2021,5", "Pole \"Rok deklaracji\" nie przyjmuje \"2021,5\""},
        {zus, "Numer deklaracji", 0, "1,5", "Pole \"Numer deklaracji\" nie przyjmuje \"1,5\""},
    };
    for (const auto& [open, field, nth, typed, named] : cases) {
        SCOPED_TRACE(field.toStdString() + " " + typed.toStdString());
        open();
        const Window editor("Edytor");
        editor.type(field, typed, nth);
        editor.press("OK");
        EXPECT_THAT(user.notices(), ElementsAre(HasSubstr(named)));
        ASSERT_TRUE(editor.isOpen());
        // The field found by its caption may be a composite widget, so the focus may be on the
        // field itself or on something inside it.
        const QWidget& refused = editor.field(field, nth);
        EXPECT_TRUE(&refused == editor.widget().focusWidget() ||
                    refused.isAncestorOf(editor.widget().focusWidget()));
        // As the window manager gives the window back the focus after the notice.
        editor.widget().activateWindow();
        // Activation is asynchronous, so the test waits for it and lets pending events run before
        // it looks at the selection, which regaining the focus could have changed.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&editor.widget()));
        settle();
        EXPECT_TRUE(wholeTextSelected(editor)) << "so that what is typed next replaces it";
        EXPECT_EQ(editor.text(field, nth), typed.toStdString());
        // The refused input is still unsaved, so Esc asks. Discarding closes the window, and the
        // next case can open its own under the same title.
        user.answer("porzucić", true);
        editor.key(Qt::Key_Escape);
        ASSERT_FALSE(editor.isOpen());
    }
    // None of the refusals may have written a record under another reading of the number.
    for (const char* table : {"PRZELEW", "PRZELEWP", "PRZELEWZ"})
        EXPECT_THAT(sql(std::string("SELECT * FROM ") + table), IsEmpty()) << table;

    // The split-payment dialog takes the amount that the editor shows, and so does its own.
    New<EdycjaPrzelewu>("Edytor"_t);
    // Three decimals make no amount in grosze, so F6 must refuse and open no dialog, rather than
    // pass on a rounded value.
    Window("Edytor").type("Kwota", "12,345");
    Window("Edytor").key(Qt::Key_F6);
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Pole \"Kwota\" nie przyjmuje \"12,345\"")));
    EXPECT_EQ(Window::find("Płatność podzielona"), nullptr);
    Window("Edytor").type("Kwota", "12,34");
    Window("Edytor").key(Qt::Key_F6);
    const Window dialog("Płatność podzielona");
    dialog.type("NIP odbiorcy", "111");
    dialog.type("Numer faktury", "FV 1");
    dialog.type("Kwota VAT", "2.3.4");
    dialog.press("OK");
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Pole \"Kwota VAT\" nie przyjmuje \"2.3.4\"")));
    EXPECT_TRUE(dialog.hasFocus("Kwota VAT"));
    dialog.type("Kwota VAT", "2,3");
    dialog.press("OK");
    // 2,3 is written with two decimals, and with no further information the /TXT/ part is left
    // out.
    EXPECT_EQ(Window("Edytor").text("Tytułem"), "/VAT/2,30/IDC/111/INV/FV 1");
}

// A refusal names its field: none of the number fields of these windows is "To pole" to its notice.
TEST_F(Editors, EveryNumberFieldIsNamedByItsRefusal) {
    // The windows are opened only so that their widgets exist; the loop below goes through
    // whatever number fields it finds in them, the filter windows included.
    New<EdycjaPrzelewuPodatki>("Podatkowy"_t);
    New<EdycjaPrzelewuZUS>("ZUS"_t, OtworzZbior("PRZELEWZ"));
    openSplitPayment();
    New<PlanPrzelewow>()->filtruj();
    New<PlanPrzelewowPodatki>()->filtruj();
    New<PlanPrzelewowZUS>()->filtruj();
    std::vector<std::string> named;
    // findChildren() also descends into dialogs that are children of a window. Comparing window()
    // with the window at hand counts each field once, under its own title.
    for (QWidget* window : QApplication::topLevelWidgets())
        for (const QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (const auto* number = dynamic_cast<const desktop::NumberEdit*>(edit);
                number && edit->window() == window)
                named.push_back(window->windowTitle().toStdString() + ": " +
                                desktop::theField(*number).toStdString());
    EXPECT_THAT(named, testing::Contains(HasSubstr("Pole \"Nr okresu (miesiąc)\"")));
    EXPECT_THAT(named, testing::Contains(HasSubstr("Wybierz filtr: Pole \"Kwota\"")));
    // Keeps the last check from passing on an empty or nearly empty list.
    EXPECT_THAT(named, testing::SizeIs(testing::Ge(10)));
    EXPECT_THAT(named, testing::Each(testing::Not(HasSubstr("To pole"))));
}

TEST_F(Editors, TheSplitPaymentDialogTakesTheEditorsKeys) {
    const Window dialog = openSplitPayment();
    // The order is that of the focus. An empty input means that the field is just passed by with
    // Enter, which leaves the text taken over from the editor, "zaliczka", as it is.
    for (const auto& [field, input] : {std::pair{"NIP odbiorcy", "111"},
                                       {"Kwota VAT", "23"},
                                       {"Numer faktury", "FV 131/T/2026"},
                                       {"Informacje dodatkowe", ""}}) {
        EXPECT_TRUE(dialog.hasFocus(field)) << field;
        if (*input)
            dialog.type(field, input);
        dialog.key(Qt::Key_Return);
        ASSERT_TRUE(dialog.isOpen());
    }
    EXPECT_TRUE(dialog.hasFocus("OK"));
    // Enter confirms only here, on "OK" itself; on the fields before it just moved on.
    dialog.key(Qt::Key_Return);
    EXPECT_FALSE(dialog.isOpen());
    EXPECT_EQ(Window("Edytor").text("Tytułem"), "/VAT/23,00/IDC/111/INV/FV 131/T/2026/TXT/zaliczka");

    // F10 leaves the dialog and F2 confirms it. The reopened dialog has taken the existing title
    // apart again, so the amount, the NIP and the invoice number need not be typed a second time.
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_F2}) {
        Window("Edytor").key(Qt::Key_F6);
        Window("Płatność podzielona").type("Informacje dodatkowe", "reszta");
        Window("Płatność podzielona").key(key);
        EXPECT_EQ(Window::find("Płatność podzielona"), nullptr);
    }
    EXPECT_EQ(Window("Edytor").text("Tytułem"), "/VAT/23,00/IDC/111/INV/FV 131/T/2026/TXT/reszta");
}

TEST_F(Editors, ASplitPaymentTitleMadeFromAFieldThatShowsOnlyTheBeginningOfATextAsksBeforeItDropsTheRest) {
    const QString question = "pokazuje tylko początek";
    // Thirty-three characters are enough to see the new prefix and the first character after it,
    // and the length shows how much of the old text is left.
    const std::string record = "SELECT substr(TYTULEM, 1, 33), length(TYTULEM), KWOTA FROM PRZELEW";
    const auto splitPayment = [](const Window& dialog) {
        dialog.type("NIP odbiorcy", "111");
        dialog.type("Kwota VAT", "23");
        dialog.type("Numer faktury", "FV 1");
    };

    // The dialog's title and the one that a contractor's NIP makes, from a title read as its beginning.
    const std::string megabytes = "'Tytuł ' || hex(zeroblob(1000000))";
    // This title already has the split-payment form, so picking a contractor rewrites its NIP from
    // 111 to 123 without the dialog. Both ways change a title of which the editor holds just the
    // beginning.
    const std::string splitMegabytes = "'/VAT/5,50/IDC/111/INV/A/TXT/' || hex(zeroblob(1000000))";
    for (const bool fromDialog : {true, false}) {
        sql("DELETE FROM PRZELEW");
        insert("PRZELEW", ordinaryTransfer + ", TYTULEM = " + (fromDialog ? megabytes : splitMegabytes));
        const Lines before = sql(record);
        edit<EdycjaPrzelewu>();
        const Window editor("Edytor");
        if (fromDialog) {
            editor.key(Qt::Key_F6);
            splitPayment(Window("Płatność podzielona"));
            Window("Płatność podzielona").press("OK");
            EXPECT_THAT(editor.text("Tytułem"),
                        testing::StartsWith("/VAT/23,00/IDC/111/INV/FV 1/TXT/Tytuł 00"));
        } else {
            editor.pressInMenuOf("Odbiorca", contractor);
            Window("Wybierz kontrahenta").key(Qt::Key_End);
            Window("Wybierz kontrahenta").key(Qt::Key_Return);
            EXPECT_THAT(editor.text("Tytułem"), testing::StartsWith("/VAT/5,50/IDC/123/INV/A/TXT/00"));
        }
        editor.type("Kwota", "9");
        // Building the title by program counts as a change of the field, just like typing, so the
        // question must come here too. Declining must keep the new amount out of the record as
        // well.
        user.answer("\"Tytułem\" " + question, false);
        editor.key(Qt::Key_F2);
        ASSERT_TRUE(editor.isOpen());
        EXPECT_TRUE(editor.hasFocus("Tytułem"));
        EXPECT_EQ(sql(record), before);

        // After consent the lengths add up: the dialog's prefix up to /TXT/ has 32 characters, and
        // 32 + 65,535 = 65,567. In the other case 111 and 123 are equally long, so the length read
        // does not change.
        user.answer("\"Tytułem\" " + question, true);
        editor.key(Qt::Key_F2);
        EXPECT_FALSE(editor.isOpen());
        // What a record is read with, 65,536 bytes, holds 65,535 characters of "Tytuł …", and 65,536 of the
        // digits after "/TXT/".
        EXPECT_THAT(sql(record), ElementsAre(fromDialog ? "/VAT/23,00/IDC/111/INV/FV 1/TXT/T|65567|900"
                                                        : "/VAT/5,50/IDC/123/INV/A/TXT/00000|65536|900"));
    }

    // A title read whole, which the dialog's field shows only the beginning of.
    sql("DELETE FROM PRZELEW");
    // At about 2,000 characters the title is read in full, so it is now the dialog's own field
    // that cuts it. The dialog therefore has to ask the question itself.
    insert("PRZELEW", ordinaryTransfer + ", TYTULEM = 'Tytuł ' || hex(zeroblob(1000))");
    const Lines before = sql(record);
    edit<EdycjaPrzelewu>();
    const Window editor("Edytor");
    editor.key(Qt::Key_F6);
    const Window dialog("Płatność podzielona");
    splitPayment(dialog);
    dialog.field("Informacje dodatkowe").setFocus(Qt::TabFocusReason);
    dialog.key(Qt::Key_End);
    dialog.key(Qt::Key_Backspace);
    user.answer("\"Informacje dodatkowe\" " + question, false);
    dialog.press("OK");
    ASSERT_TRUE(dialog.isOpen());
    EXPECT_TRUE(dialog.hasFocus("Informacje dodatkowe"));
    // Cancelling must leave the editor's title as it was, so the F10 that follows finds nothing
    // unsaved and closes without asking.
    dialog.press("Anuluj");
    EXPECT_THAT(editor.text("Tytułem"), testing::StartsWith("Tytuł 00"));
    editor.key(Qt::Key_F10);
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(sql(record), before);
}

TEST_F(Editors, AContractorFillsTheRecipientAndASplitPaymentsNipAndIsRemembered) {
    // The title is already that of a split payment, so choosing a contractor has to replace the
    // NIP in it as well. The amount 5,5 is rewritten as 5,50 on that occasion.
    New<EdycjaPrzelewu>("Edytor"_t)->ustawTytulem("/VAT/5,5/IDC/111/INV/A"_t);
    const Window editor("Edytor");
    editor.pressInMenuOf("Odbiorca", contractor);
    const Window picker("Wybierz kontrahenta");
    EXPECT_THAT(picker.clippedCaptions(), IsEmpty());
    // The rows are sorted by name, although Żółw was inserted first. End therefore goes to Żółw.
    EXPECT_THAT(picker.column(0), ElementsAre("Alfa", "Żółw"));
    picker.key(Qt::Key_End);
    picker.key(Qt::Key_Return);
    EXPECT_FALSE(picker.isOpen());
    EXPECT_EQ(editor.text("Nazwa odbiorcy"), "Żółw i Syn 34-500 Zakopane Leśna 7");
    EXPECT_EQ(editor.text("Nr rachunku odbiorcy"), "33 44");
    EXPECT_EQ(editor.text("Tytułem"), "/VAT/5,50/IDC/123/INV/A");

    New<EdycjaPrzelewuPodatki>("Podatek"_t);
    const Window tax("Podatek");
    tax.pressInMenuOf("Urząd skarbowy", contractor);
    // A picker opened from another editor starts on the contractor chosen last. Without that
    // memory it would stand on Alfa, the first row.
    EXPECT_THAT(Window("Wstaw urząd skarbowy").currentRow(), testing::StartsWith("Żółw|"));
    Window("Wstaw urząd skarbowy").key(Qt::Key_Return);
    EXPECT_EQ(tax.text("Nazwa i adres organu podatkowego"), "Żółw i Syn 34-500 Zakopane Leśna 7");
    EXPECT_EQ(tax.text("Nr rachunku bankowego organu podatk."), "33 44");
    EXPECT_EQ(tax.text("NIP lub identyfikator uzupełniający"), "") << "the office is not the payer";
}

TEST_F(Editors, TheLastChoiceGoesByIdOrByRecordNumber) {
    OtworzZbior("KLIENT");
    for (const bool byId : {true, false}) {
        // A fresh object remembers nothing and falls back on number 1. By ID that is Alfa, by
        // record number Żółw, which depends on the order of the fixture's inserts.
        OstatniWybor choice;
        choice.przywroc(byId);
        EXPECT_EQ(Odczytaj(kolumna::NAZWA_SKR), byId ? "Alfa"_t : "Żółw"_t) << "the first one is number 1";
        // Takes the record that is not the default, so that restoring it cannot be confused with
        // falling back.
        DbGoto(byId ? 1 : 2);
        const NumerRekordu chosen = RecNo();
        choice.zapamietaj(byId);
        // Moves off the chosen record; otherwise the last check would hold even if przywroc() did
        // nothing.
        DbGoto(0);
        choice.przywroc(byId);
        EXPECT_EQ(RecNo(), chosen);
    }
}

TEST_F(Editors, TheOwnFirmFillsThePayerWhoseIdentifierThenFollowsItsType) {
    New<EdycjaPrzelewuPodatki>("Edytor"_t);
    const Window editor("Edytor");
    const QString identifier = "NIP lub identyfikator uzupełniający";
    editor.choose("Rodzaj", "Wpłata");
    // Another identifier type is set first, so the switch to NIP is seen to come from the
    // insertion.
    editor.choose("Typ identyfikatora", "2 - Paszport");
    editor.pressInMenuOf("Zobowiązany", ownFirm);
    EXPECT_EQ(editor.text("Nazwa i adres zobowiązanego"), "Łąka s.c. Polna 3 30-001 Kraków");
    // A cash payment has the account disabled, and inserting the firm must not fill it.
    EXPECT_EQ(editor.text("Nr rachunku bankowego zobowiązanego"), "");
    EXPECT_EQ(editor.text("Typ identyfikatora") + editor.text(identifier), "N - NIP1234563218");
    // The identifier follows the type after the insertion. The firm has no PESEL of its own, and
    // the REGON is expected to stay for that type.
    for (const QString type : {"R - REGON", "P - PESEL"}) {
        editor.choose("Typ identyfikatora", type);
        EXPECT_EQ(editor.text(identifier), "123456785");
    }
}

TEST_F(Editors, APartnerFillsTheZusPayerEvenIntoADisabledAccount) {
    New<EdycjaPrzelewuZUS>("Edytor"_t, OtworzZbior("PRZELEWZ"));
    const Window editor("Edytor");
    // Disables the payer's account as in the tax editor, but here the partner's account is filled
    // in all the same: the 66 below.
    editor.choose("Rodzaj", "Wpłata");
    editor.pressInMenuOf("Płatnik", partner);
    Window("Wybierz wspólnika").key(Qt::Key_F2);
    EXPECT_THAT(
        (Lines{editor.text("Nazwa skrócona lub nazwisko i imię płatnika"),
               editor.text("Nr rachunku bankowego płatnika"), editor.text("NIP płatnika"),
               editor.text("Typ drugiego identyfikatora"), editor.text("Identyfikator uzupełniający")}),
        ElementsAre("Kowal Jan Wólka 12 05-100 Nowa Wieś", "66", "777", "P - PESEL", "70010112345"));
    // The firm or partner offers nothing for this type, so the identifier already shown is kept
    // and is not replaced with the NIP 777.
    editor.choose("Typ drugiego identyfikatora", "N - NUSP");
    EXPECT_EQ(editor.text("Identyfikator uzupełniający"), "70010112345") << "a NUSP is no NIP";
}

TEST_F(Editors, APickerChoosesNothingFromAnEmptyTableAndCanAddFindAndEditItsRecords) {
    struct Case {
        QString entry, picker, added, edited;
        QStringList requiredFields;
    };
    sql("DELETE FROM KLIENT; DELETE FROM WSPOLNIK");
    New<EdycjaPrzelewu>("Edytor"_t);
    for (const Case& kind :
         {Case{contractor,
               "Wybierz kontrahenta",
               "Nowy kontrahent",
               "Edycja kontrahenta",
               {"Nazwa skrócona", "Nazwa pełna"}},
          Case{partner, "Wybierz wspólnika", "Nowy wspólnik", "Wstaw wspólnika", {"Nazwisko"}}}) {
        // A marker text: if choosing from the empty table inserted anything, even an empty name,
        // it would be gone.
        Window("Edytor").type("Nazwa odbiorcy", "dawny");
        Window("Edytor").pressInMenuOf("Odbiorca", kind.entry);
        const Window picker(kind.picker);
        picker.press("Wybierz");
        picker.press("Edytuj");
        EXPECT_EQ(Window("Edytor").text("Nazwa odbiorcy"), "dawny");
        EXPECT_EQ(Window::find(kind.edited), nullptr);

        // Two records are added so that the search has something to tell apart and has to move to
        // the right one.
        for (const QString name : {"Źrebię", "Baran"}) {
            picker.key(Qt::Key_F3);
            EXPECT_THAT(Window(kind.added).clippedCaptions(), IsEmpty());
            for (const QString& field : kind.requiredFields)
                Window(kind.added).type(field, name);
            Window(kind.added).press("OK");
        }
        picker.key(Qt::Key_F7);
        const Window search("Wyszukiwanie");
        // The search ignores case for Polish letters too: "źREB" has to find "Źrebię".
        search.type("Szukany tekst", "źREB");
        search.key(Qt::Key_Return);
        ASSERT_TRUE(search.isOpen());
        EXPECT_TRUE(search.hasFocus("Szukaj w polu")) << "Enter moves on, F2 searches";
        search.key(Qt::Key_F2);
        picker.key(Qt::Key_F4);
        // Edited from within the picker and then chosen, so the 99 in the editor shows that the
        // picker passes on the record as just stored.
        Window(kind.edited).type("Numer rachunku", "99");
        Window(kind.edited).press("OK");
        picker.press("Wybierz");
        EXPECT_THAT(Window("Edytor").text("Nazwa odbiorcy"), testing::StartsWith("Źrebię"));
        EXPECT_EQ(Window("Edytor").text("Nr rachunku odbiorcy"), "99");
    }
    // Records added through the picker have to receive their own positive IDs, since the
    // remembered choice can go by ID.
    EXPECT_THAT(sql("SELECT count(DISTINCT ID) FROM KLIENT WHERE ID > 0"), ElementsAre("2"));
}

TEST_F(Editors, TheFirmsDataIsEditedInItsOneRecord) {
    desktop::editOwnFirm();
    Window("Dane firmy").type("REGON", "5");
    Window("Dane firmy").press("OK");
    // The street, which was not touched, must come back unchanged, and a single row shows that the
    // store updated the firm's record instead of adding another.
    EXPECT_THAT(sql("SELECT ULICA, REGON FROM FIRMA"), ElementsAre("Polna|5"));
}

} // namespace
} // namespace przelewy::test
