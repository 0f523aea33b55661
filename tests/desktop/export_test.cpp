/*
 * Drives the transfer register's window as a user would and checks the payment file that its
 * export leaves on the disk. Rows go into PRZELEW by SQL, the window is opened on them, keys and
 * buttons mark them, and a press of "Eksport" starts the dialogs and the writing. The answers to
 * those dialogs are registered with `user` before the press that opens them. The file is then read
 * back through iconv and compared as UTF-8, next to the notices that the user was shown.
 */
#include "support/host_test.h"

#include <sstream>

namespace przelewy::test {
namespace {

const QString saveDialog = "Eksport przelewów";

class Export : public HostTest {
protected:
    /// Opens the register on an ordinary transfer for each change, and marks them all.
    Window markTransfers(const Lines& changes) {
        // A change is put after the ordinary values, so a field named twice takes the later one:
        // `KWOTA = 5` is exported as 5, not as the ordinary 123456.
        for (const std::string& change : changes)
            insert("PRZELEW", ordinaryTransfer + ", " + change);
        New<PlanPrzelewow>();
        const Window window("Przelewy i wpłaty");
        window.key(Qt::Key_Home);
        // The last Down finds no further row, so the cursor is left on the last transfer; the
        // first test relies on this to take that mark off again.
        for (std::size_t row = 0; row < changes.size(); ++row) {
            window.press("Zaznacz");
            window.key(Qt::Key_Down);
        }
        return window;
    }

    void willSave(int fileType = 0) {
        // The handler runs only when the dialog opens, after this method has returned, so it holds
        // `fileType` by value. The name is given without an extension, and `exported` expects the
        // file as paczka.pli.
        user.when(saveDialog, [=, this](const Window& dialog) { dialog.saveAs(path("paczka"), fileType); });
    }

    // The default encoding is the one that belongs to file type 0, the default of `willSave`; a
    // test that saves with another type must name its encoding here.
    std::string exported(const std::string& encoding = "ISO-8859-2") const {
        return runShell("iconv -t UTF-8 -f " + encoding + " " + shellWord(path("paczka.pli").string()))
            .output;
    }
};

TEST_F(Export, WritesTheMarkedTransfersInTheChosenEncoding) {
    const Window window = markTransfers(
        {"NAZWA = '\"Śląsk\"|Żółć', KONTO = 'PL61-1090 1014 0000 0712 1981 2874'",
         "WALUTA = '', KWOTA = 5, TYTULEM = '/VAT/23,00/IDC/1234563218/INV/FV 1/TXT/zaliczka'", "KWOTA = 1"});
    window.press("Zaznacz"); // The mark comes off the last one.
    // The bank numbers are digits 3 to 10 of the accounts: 27 11402004 0000... gives 11402004. The
    // prefix PL, the dash and the blanks of the payee's account are gone in the file.
    const std::string accounts = "11402004,0,\"27114020040000300201355387\",\"61109010140000071219812874\",";
    int fileType = 0;
    for (const std::string encoding : {"ISO-8859-2", "CP1250", "CP852"}) {
        // Without this a round that wrote nothing would be judged by the file of the round before.
        std::filesystem::remove(path("paczka.pli"));
        // The file types 0, 1 and 2 of the save dialog stand in the same order as the encodings in
        // this loop.
        willSave(fileType++);
        window.press("Eksport");
        EXPECT_THAT(user.notices(), ElementsAre("Liczba wyeksportowanych przelewów: 2."));
        // The closing quote and the bar after Śląsk become two blanks, and the one from the
        // opening quote is trimmed off. The bar in the /VAT/ title comes after exactly 35
        // characters, the last being the slash before TXT, and not at the blank in "FV 1".
        EXPECT_EQ(exported(encoding),
                  "110,20210315,123456," + accounts +
                      "\"Łąka s.c.\",\"Śląsk  Żółć\",0,10901014,\"Faktura 7\",\"\",\"\",\"51\"\r\n"
                      "110,20210315,5," +
                      accounts +
                      "\"Łąka s.c.\",\"Żółw i Syn\",0,10901014,"
                      "\"/VAT/23,00/IDC/1234563218/INV/FV 1/|TXT/zaliczka\",\"\",\"\",\"53\"\r\n");
    }
}

TEST_F(Export, ListsWhatTheFormatCannotCarryAndLetsTheUserDecide) {
    // Each change spoils one thing, and the text beside it is the part of the question that must
    // name it. The title of 70 zero bytes in hex is 140 characters, so the added '1' makes 141,
    // one more than four lines of 35 hold. The title of a blank, a quote and a bar is nothing but
    // blanks once these are replaced, hence "brak tytułu".
    const std::vector<std::pair<std::string, std::string>> refused{
        {"RODZAJ = 'W'", "wpłata gotówkowa"},
        {"WALUTA = 'EUR'", "waluta inna"},
        {"KWOTA = -1", "kwota nie jest"},
        {"DATA = ''", "brak daty"},
        {"KONTO = '61109010140000071219812875'", "rachunku odbiorcy"},
        {"NRRACH = '2711402004'", "rachunku zleceniodawcy"},
        {"TYTULEM = hex(zeroblob(70)) || '1'", "tytuł ma ponad"},
        // What the code page lacks shows as "■", which the banks' pages lack too.
        {"NAZWA = 'Київ'", "nazwa odbiorcy zawiera znak \"■\", którego bank nie przyjmie"},
        {"NAZWAZL = 'Dom «Pod Lipą»'", "nazwa zleceniodawcy zawiera znak \"«\""},
        {"TYTULEM = 'FV 1 ┼ 2'", "tytuł zawiera znak \"┼\""},
        {"NAZWA = ' '", "brak nazwy odbiorcy"},
        {"NAZWAZL = ''", "brak nazwy zleceniodawcy"},
        {"TYTULEM = ' \"|'", "brak tytułu"}};
    // The only transfer that can be exported; its title of 140 characters is at the limit.
    Lines changes{"TYTULEM = hex(zeroblob(70))"};
    for (const auto& [change, reason] : refused)
        changes.push_back(change);
    const Window window = markTransfers(changes);

    // "Nie" ends the first export before any file is chosen, so the save dialog gets its handler
    // only for the second one.
    user.when("Pytanie", [&](const Window& question) {
        for (const auto& [change, reason] : refused)
            EXPECT_THAT(question.widget().property("text").toString().toStdString(), HasSubstr(reason));
        question.press("Nie");
    });
    window.press("Eksport");

    user.answer("pozostałe (1)", true);
    willSave();
    window.press("Eksport");
    EXPECT_THAT(user.notices(), SizeIs(1));
    const std::string line(35, '0');
    EXPECT_THAT(exported(),
                testing::EndsWith(line + "|" + line + "|" + line + "|" + line + "\",\"\",\"\",\"51\"\r\n"));
    // One line break means one record: none of the refused transfers got into the file.
    EXPECT_EQ(std::ranges::count(exported(), '\n'), 1);
}

TEST_F(Export, BreaksLinesAtBlanksAndCutsOnlyAWordLongerThanALine) {
    const std::string x(40, 'x');
    const std::string b(10, 'b');
    // With `b` and a blank this makes 10 + 1 + 129 = 140 characters, which fit into four lines
    // only if each is filled to its 35.
    const std::string c(129, 'c');
    // A line holds 35 characters. "Spółdzielnia Mieszkaniowa" has 25, and a blank with
    // "Przyszłość" would make 36, so that word starts the next line.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"NAZWA = 'Spółdzielnia Mieszkaniowa Przyszłość ul. Łąkowa 5 00-950 Warszawa'",
         "Spółdzielnia Mieszkaniowa|Przyszłość ul. Łąkowa 5 00-950|Warszawa"},
        // Quotes and bars become blanks before the trimming, here at both ends and at the break.
        {"NAZWAZL = '\"Łąka\" s.c. Zakopane, Krupówki 12|Budynek \"B\"'",
         "Łąka  s.c. Zakopane, Krupówki 12|Budynek  B"},
        // Typographic quotes and dashes are plain ones on the way in, so double quotes become blanks too.
        {"NAZWA = '„Łąka” – ‘Kęty’ — ul. Długa'", "Łąka  - 'Kęty' - ul. Długa"},
        {"TYTULEM = 'FV " + x + "'", "FV|" + x.substr(0, 35) + "|" + x.substr(35)},
        // Broken at its blank, the rest would need a fifth line.
        {"TYTULEM = '" + b + " " + c + "'",
         b + " " + c.substr(0, 24) + "|" + c.substr(24, 35) + "|" + c.substr(59, 35) + "|" + c.substr(94)}};
    Lines changes;
    for (const auto& [change, field] : cases)
        changes.push_back(change);
    const Window window = markTransfers(changes);
    willSave();
    window.press("Eksport");
    EXPECT_THAT(user.notices(), ElementsAre("Liczba wyeksportowanych przelewów: 5."));

    // The records follow the order of the marked rows, so line n of the file belongs to case n.
    std::istringstream file(exported());
    for (const auto& [change, field] : cases) {
        std::string line;
        std::getline(file, line);
        // The quotes and commas around the field make the whole of it count: a blank left at
        // either end would fail.
        EXPECT_THAT(line, HasSubstr(",\"" + field + "\",")) << change;
    }
}

// A filter hid a marked transfer, and the export wrote it with nothing on the screen to show it.
TEST_F(Export, AsksBeforeItWritesWhatTheFilterHidesAndListsTheHiddenAmongTheRefused) {
    // Each name as a transfer, then as a cash payment, which the format cannot carry.
    for (const std::string payee : {"Tartak", "Energa"})
        for (const std::string kind : {"P", "W"})
            insert("PRZELEW", ordinaryTransfer + ", NAZWA = '" + payee + "', RODZAJ = '" + kind + "'");
    New<PlanPrzelewow>();
    const Window window("Przelewy i wpłaty");
    // A press turns the tick over, so it is given only when the condition is off; otherwise a
    // later call could switch the filter off instead of changing its text.
    const auto filterByPayee = [&](const QString& name) {
        window.key(Qt::Key_F7);
        const Window dialog("Wybierz filtr");
        if (!dialog.isTicked("Nazwa odbiorcy"))
            dialog.press("Nazwa odbiorcy");
        dialog.type("Nazwa odbiorcy", name);
        dialog.press("OK");
    };
    window.key(Qt::Key_Home);
    window.key(Qt::Key_Space);
    filterByPayee("Energa");
    ASSERT_THAT(window.column(3), ElementsAre("Energa", "Energa"));
    window.key(Qt::Key_Home);

    user.answer("Zaznaczony przelew jest ukryty przez filtr. Czy go eksportować?", false);
    window.press("Eksport");
    EXPECT_THAT(user.notices(), IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(path("paczka.pli")));

    // Space marks the row and moves on, so the next Space, after the export, falls on Energa's
    // cash payment. The marks outlive both the export and a change of filter, which is how the
    // count grows from 2 to 4.
    window.key(Qt::Key_Space);
    user.answer("Zaznaczono 2 przelewy, w tym 1 ukryty przez filtr. Czy eksportować wszystkie zaznaczone?",
                true);
    willSave();
    window.press("Eksport");
    EXPECT_THAT(user.notices(), ElementsAre("Liczba wyeksportowanych przelewów: 2."));
    EXPECT_THAT(exported(), testing::ContainsRegex("^110,.*\"Tartak\".*\r\n110,.*\"Energa\".*\r\n$"));
    // A dot in the expression above may match a line break too, so the lines are counted
    // separately.
    EXPECT_EQ(std::ranges::count(exported(), '\n'), 2);

    window.key(Qt::Key_Space);
    filterByPayee("Tartak");
    window.key(Qt::Key_End);
    window.key(Qt::Key_Space);
    ASSERT_THAT(window.column(3), ElementsAre("Tartak", "Tartak"));
    user.answer("Zaznaczono 4 przelewy, w tym 2 ukryte przez filtr.", true);
    user.when("Pytanie", [](const Window& question) {
        const std::string refused = question.widget().property("text").toString().toStdString();
        EXPECT_THAT(refused, HasSubstr(", Tartak: to wpłata"));
        EXPECT_THAT(refused, HasSubstr(", Energa (ukryty przez filtr): to wpłata"));
        question.press("Nie");
    });
    window.press("Eksport");

    // No payee has this name: the list is empty while the four marks remain.
    filterByPayee("Orlen");
    user.answer("Zaznaczono 4 przelewy, wszystkie ukryte przez filtr.", false);
    window.press("Eksport");
    EXPECT_THAT(user.notices(), IsEmpty());
}

TEST_F(Export, AFailedWriteIsReportedAndLeavesNoFile) {
    const Window window = markTransfers({"KWOTA = 1"});
    willSave();
    {
        // The record needs 54 bytes for its fields up to the sender's account alone, so the write
        // stops midway. The limit ends with this block, before the checks.
        const FileSizeLimit limit(50);
        window.press("Eksport");
    }
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Nie można zapisać pliku")));
    EXPECT_FALSE(std::filesystem::exists(path("paczka.pli")));
}

} // namespace
} // namespace przelewy::test
