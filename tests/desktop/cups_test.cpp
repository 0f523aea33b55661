// Printing to a real CUPS server, which the test starts for itself in a temporary folder.

#include "printui/printing_test.h"

#include <QListWidget>
#include <QProcess>
#include <QSpinBox>
#include <QTest>
#include <cups/cups.h>

namespace przelewy::test {
namespace {

// Starts a private cupsd for each test, prints to its one queue, Biuro, and checks the file that
// the queue's filters write. SetUp() writes the configuration, starts the server, adds the queue
// and then points libcups in this process at the server's socket. The tests script the dialogs
// before they call print(), and printedPaper() waits for the finished job and cuts its PDF out.
// The command-line tools reach the same server through admin(), which hands them the socket in
// CUPS_SERVER.
class Cups : public PrintingModesTest {
protected:
    void SetUp() override {
        const std::string root = serverFolder.path();
        // The server's filters do not run as root.
        std::filesystem::permissions(root, std::filesystem::perms::all);
        // The policy asks for no authentication, so lpadmin and cupsreject work without a
        // password.
        writeFile(root + "/cupsd.conf", "Listen " + socket + "\nBrowsing Off\nPreserveJobFiles Yes\n" +
                                            "<Policy default>\nJobPrivateValues none\n"
                                            "<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
        // Without this cupsd refuses a queue whose device is a plain file.
        std::string files = "FileDevice Yes\n";
        for (const std::string name : {"ServerRoot", "RequestRoot", "CacheDir", "StateDir", "TempDir"}) {
            std::filesystem::create_directory(root + "/" + name);
            files += name + " " + root + "/" + name + "\n";
        }
        for (const std::string name : {"AccessLog", "ErrorLog", "PageLog", "Printcap"})
            files += name + " " + root + "/" + name + "\n";
        writeFile(root + "/cups-files.conf", files);

        // With -f the server stays in the foreground, so it remains the child process that
        // TearDown() can terminate.
        server.start("/usr/sbin/cupsd",
                     {"-f", "-c", (root + "/cupsd.conf").c_str(), "-s", (root + "/cups-files.conf").c_str()});
        // The socket shows that the server is listening, which lpadmin below needs. A failed
        // ASSERT here skips the test body, but TearDown() still runs.
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(socket); }, 30'000))
            << server.readAllStandardError().toStdString();
        // -E after -p enables the queue and lets it accept jobs; before -p it would ask for
        // encryption.
        const Outcome added = admin("lpadmin -p Biuro -E -v " + shellWord("file://" + paperFile().string()) +
                                    " -m lsb/usr/cupsfilters/Generic-PDF_Printer-PDF.ppd");
        ASSERT_EQ(added.status, 0) << added.output << readFile(root + "/ErrorLog");
        cupsSetServer(socket.c_str());
    }

    void TearDown() override {
        // With the variable unset this passes null, which gives libcups its default server back.
        cupsSetServer(getenv("CUPS_SERVER"));
        server.terminate();
        server.waitForFinished();
    }

    Outcome admin(const std::string& command) const {
        return runShell("PATH=$PATH:/usr/sbin CUPS_SERVER=" + shellWord(socket) + " " + command);
    }

    std::filesystem::path paperFile() const { return serverFolder.path() / "paper"; }

    /// What came out of the queue's filters, without the printer commands around it.
    Pdf printedPaper() {
        // The paper file is whole only once the job has completed. Any completed job of the queue
        // ends the wait, so this suits a test's first job only.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return admin("lpstat -W completed -o").output.starts_with("Biuro-"); }, 60'000))
            << readFile(serverFolder.path() / "ErrorLog");
        const std::string job = readFile(paperFile());
        const std::size_t start = job.find("%PDF");
        // The last %%EOF counts, as a PDF may hold several; the 6 takes in its five characters and
        // the line end. With %PDF at 100 and %%EOF at 900, 806 bytes are kept.
        writeFile(path("paper.pdf"), job.substr(start, job.rfind("%%EOF") + 6 - start));
        return Pdf(path("paper.pdf"));
    }

    /// The server's own, as its folders under /var are: it takes no device file in a folder with a blank, a
    /// quote or Polish letters, which the user's temporary folder may have.
    struct ServerFolder {
        std::filesystem::path path_ = [] {
            std::string name = "/tmp/przelewy-cups-XXXXXX";
            return std::filesystem::path(mkdtemp(name.data()));
        }();
        ServerFolder() = default;
        // A copy's destructor would delete the folder under the running server.
        ServerFolder(const ServerFolder&) = delete;
        ServerFolder& operator=(const ServerFolder&) = delete;
        ~ServerFolder() { std::filesystem::remove_all(path_); }
        const std::filesystem::path& path() const { return path_; }
    } serverFolder;
    // Initialised from serverFolder, so it must be declared after it. The folder, declared first,
    // is also destroyed last, after the process object.
    std::string socket = serverFolder.path() / "socket";
    QProcess server;
};
INSTANTIATE_TEST_SUITE_P(Printing, Cups, testing::Bool());

TEST_P(Cups, AJobReachesTheMarkedQueueUnscaledAndWithItsTitleAndCopies) {
    user.when(printerDialog + " [Folder", [](const Window& dialog) {
        dialog.widget().findChild<QListWidget*>()->setCurrentRow(0);
        EXPECT_EQ(dialog.widget().windowTitle(), "Wybór drukarki [Biuro]");
        dialog.press("Właściwości");
        dialog.choose("Typ wydruku", "Nadruk 2 przelewów na 1 stronie");
        dialog.press("Drukuj");
    });
    user.when("Właściwości: Biuro", [&](const Window& setup) {
        setup.type("Liczba kopii", "2,5");
        setup.press("OK");
        EXPECT_THAT(user.notices(),
                    ElementsAre("Pole \"Liczba kopii\" nie przyjmuje \"2,5\": można w nim wpisać "
                                "tylko liczbę całkowitą od 1 do 99."));
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_TRUE(setup.isOpen());
        EXPECT_TRUE(setup.hasFocus("Liczba kopii"));
        setup.type("Liczba kopii", "2");
        setup.press("OK");
    });
    print();

    // The queue's description gives A4 a printable area from (18, 36) to (577, 806) points.
    const Prostokat area = OknoWyboruDrukarkiPrzelewow::Drukarka->paperSize().poleDruku;
    // In tenths of a millimetre: 18 points * 254 / 72 = 63.5, and 36 points give 127.
    EXPECT_NEAR(area.x1, 63.5, 1);
    EXPECT_NEAR(area.y1, 127, 1);
    const Pdf paper = printedPaper();
    const Pdf::Character first = paper.characters().front();
    EXPECT_EQ(first.text, "Ż");
    // The form hangs from the right and top edges of the printable area: x2 is about 2035.5, so
    // the letter starts near 671.8. Scaling to fit would shift it beyond the tolerance.
    EXPECT_NEAR(first.box.x1, area.x2 - 1371.25 + 7.5, 2);
    EXPECT_NEAR(first.box.y1, area.y1 + 2052.44 - 60 - 11.45, 2);
    // Searched in the raw output, including the printer commands that printedPaper() cuts away.
    EXPECT_THAT(readFile(paperFile()), HasSubstr("Wydruk przelewu z programu Przelewy"));
    EXPECT_EQ(paper.pageCount(), 2);

    // No default queue is set here, so the title shows that the earlier choice was kept.
    user.when(printerDialog + " [Biuro]", [](const Window& dialog) { dialog.press("Anuluj"); });
    print();
}

TEST_P(Cups, TheSystemsDefaultQueueGetsALandscapeSheetWhole) {
    admin("lpadmin -d Biuro");
    willPress("Drukuj", "Nadruk 4 przelewów na 1 stronie");
    print();
    const Pdf paper = printedPaper();
    EXPECT_EQ(paper.pageCount(), 1);
    // One such letter for each of the four forms, so none is lost off the sheet.
    EXPECT_THAT(paper.characters(), Contains(testing::Field(&Pdf::Character::text, "Ż")).Times(4));
}

TEST_P(Cups, ARefusedJobIsReported) {
    admin("lpadmin -d Biuro");
    admin("cupsreject Biuro");
    willPress("Drukuj");
    print();
    // and one that is gone by the time the user presses "Drukuj".
    user.when(printerDialog + " [Biuro]", [&](const Window& dialog) {
        // The queue goes while the dialog is open and already shows it, so the refusal comes only
        // when the job is sent.
        admin("lpadmin -x Biuro");
        dialog.press("Drukuj");
    });
    print();
    EXPECT_THAT(
        user.notices(),
        ElementsAre(testing::EndsWith("Drukarka Biuro nie przyjęła wydruku (kolejka nie przyjmuje zadań)."),
                    testing::EndsWith("Drukarka Biuro nie przyjęła wydruku (nie ma już takiej kolejki).")));
}

} // namespace
} // namespace przelewy::test
