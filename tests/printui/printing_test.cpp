/*
 * Runs print jobs through the real dialogs and judges them by the PDF files, notices and settings
 * that they leave. A test of a job first queues what the user will do, with willPress() or
 * user.when(), and only then starts the job, usually by print(); the handlers run while the job
 * waits on its windows. Handlers queued for the same title are used up in order. Tests on
 * BothModes run for two kinds of printer, those on Printing once. Further down, printer
 * subclasses, a paint counter and a printer list without a default provoke failures and watch the
 * order of steps.
 */
#include "printui/printing_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QToolTip>

namespace przelewy::test {
namespace {

using Printing = PrintingTest;
using BothModes = PrintingModesTest;
// Each TEST_P runs twice. With true the job's printer is expected to be a DrukarkaExt, with false
// another class, as the first test checks at its end.
INSTANTIATE_TEST_SUITE_P(Printing, BothModes, testing::Bool());

// The caption of a print type that puts four forms on one landscape sheet. The same text is stored
// in the settings file, as the value of TypPrzelewu and as a key under [Kalibracja].
const QString fourUp = "Nadruk 4 przelewów na 1 stronie";

TEST_P(BothModes, TheBuiltInPrinterGetsEverySheetAndEachJobIsANewFile) {
    for (int job = 0; job < 2; ++job) {
        willPress("Drukuj");
        print();
    }
    // Two jobs with the same content must leave two files, so the second may not overwrite the
    // first.
    ASSERT_THAT(printouts(), SizeIs(2));
    const Pdf pdf(printouts()[0]);
    ASSERT_EQ(pdf.pageCount(), 2);
    EXPECT_THAT(pdf.text(1), testing::AllOf(HasSubstr("ŻółwiSyn"), HasSubstr("odcinekdlaodbiorcy")));
    EXPECT_EQ(dynamic_cast<DrukarkaExt*>(OknoWyboruDrukarkiPrzelewow::Drukarka.get()) != nullptr, GetParam());
}

TEST_P(BothModes, ThePreviewPrintsWithoutItsZoomAndInItsOwnOrientation) {
    willPress("Podgląd", fourUp);
    user.when(previewWindow, [](const Window& preview) {
        EXPECT_TRUE(preview.hasFocus("Drukuj"));
        EXPECT_THAT(preview.clippedCaptions(), IsEmpty());
        preview.press("Powiększ");
        // Turns the shared printer to portrait behind the preview's back. The job must set its own
        // orientation again, or the paper would not come out as 2970 x 2100.
        OknoWyboruDrukarkiPrzelewow::Drukarka->setOrientation(Orientacja::Pionowa);
        preview.press("Drukuj");
    });
    print();
    EXPECT_EQ(Window::find(previewWindow), nullptr);
    const Pdf pdf(printouts().at(0));
    EXPECT_EQ(pdf.paper(), (Wymiary{2970, 2100}));
    // Row 3 of the lower right form, whose corner is at (1581.25, 1022.5).
    EXPECT_EQ(pdf.textIn({1581.25 + 760, 1022.5 - 330, 1581.25 + 1110, 1022.5 - 270}), "1234,56");
}

TEST_P(BothModes, APdfGoesToTheChosenFileUnlessItsPathWouldBeGarbled) {
    DrukarkaPDFKorzystajZXBPPDF = GetParam();
    willPress("PDF", fourUp);
    // Qt's own dialog would read the quotes as a list of names, and save "ABC.pdf" in another folder.
    user.when(saveDialog, [&](const Window& dialog) { dialog.saveAs(path("Przelew \"ABC\"")); });
    // The first two names are refused with a notice each, and the save dialog comes back every
    // time, so three handlers are needed for one press of "PDF". Polish letters are accepted, and
    // ".pdf" is added to the name.
    user.when(saveDialog, [&](const Window& dialog) { dialog.saveAs(path("Київ")); });
    user.when(saveDialog, [&](const Window& dialog) { dialog.saveAs(path("Żółć")); });
    print();
    EXPECT_THAT(user.notices(),
                ElementsAre(HasSubstr("Przelew \"ABC\" zawiera znaki"), HasSubstr("zawiera znaki")));
    const Pdf pdf(path("Żółć.pdf"));
    EXPECT_EQ(pdf.paper(), (Wymiary{2970, 2100}));
    EXPECT_THAT(pdf.text(), HasSubstr("ŻółwiSyn"));
    // A PDF saved under a chosen name leaves nothing in the folder of the built-in printer.
    EXPECT_THAT(printouts(), IsEmpty());
}

TEST_F(Printing, OptionsAndCalibrationComeBackInTheNextDialog) {
    const QString dateBox = "Drukuj datę wystawienia przelewu";
    user.when(printerDialog + " [Folder wydruków (PDF)]", [&](const Window& dialog) {
        EXPECT_TRUE(dialog.hasFocus("Drukuj"));
        EXPECT_THAT(dialog.clippedCaptions(), IsEmpty());
        dialog.choose("Typ wydruku", fourUp);
        // A press toggles the box, which was ticked: the file below therefore says DrukujDatę=nie,
        // while the options left alone stay "tak".
        dialog.press(dateBox);
        dialog.choose("Czcionka", "Verdana");
        dialog.type("Przesunięcie w prawo", "3");
        dialog.type("Przesunięcie w górę", "-2");
        dialog.press("Drukuj");
    });
    print();
    // The whole file is compared, so a new option, another order of keys or a changed default
    // shows up here. The shifts are stored as right, then up: 3,-2.
    EXPECT_EQ(
        readFile(path("MOSTAV.ini")),
        "[Kalibracja]\nNadruk 4 przelewów na 1 stronie=3,-2\n\n[MOSTAV]\nCzcionka=Verdana\nDrukujDatę=nie\n"
        "DrukujSzczegóły=tak\nOddzielneKratki=tak\nTypPrzelewu=Nadruk 4 przelewów na 1 stronie\n"
        "WytłuśćCzcionkę=tak\n");
    // The dialog was given Verdana, but the PDF holds the font that takes its place where the
    // tests run. "Bold" comes from WytłuśćCzcionkę=tak.
    EXPECT_THAT(runShell("pdffonts " + shellWord(printouts().at(0).string())).output,
                HasSubstr("DejaVuSans-Bold"));
    const Pdf::Character first = Pdf(printouts().at(0)).characters().front();
    // The last term is the shift: 3 mm to the right are 30 tenths of a millimetre.
    EXPECT_NEAR(first.box.x1, 41.25 + 7.5 + 30, 2);

    user.when(printerDialog, [&](const Window& dialog) {
        EXPECT_EQ(dialog.text("Typ wydruku"), fourUp.toStdString());
        EXPECT_EQ(dialog.text("Czcionka"), "Verdana");
        EXPECT_FALSE(dialog.isTicked(dateBox));
        // Each print type has its own calibration. The 9 typed for this type must not reach the
        // four-form type, which shows its stored -2 again when it is chosen.
        dialog.choose("Typ wydruku", "Nadruk 2 przelewów na 1 stronie");
        EXPECT_EQ(dialog.text("Przesunięcie w górę"), "-2") << "a type without a calibration takes it over";
        dialog.type("Przesunięcie w górę", "9");
        dialog.choose("Typ wydruku", fourUp);
        EXPECT_EQ(dialog.text("Przesunięcie w górę"), "-2");
        dialog.key(Qt::Key_Escape);
    });
    print();

    // For a transfer of this other kind the dialog offers a list of its own with two types, so the
    // stored four-form type can't be selected. The date option is shared and stays off.
    insert("PRZELEWZ", zusTransfer);
    user.when(printerDialog, [&](const Window& dialog) {
        EXPECT_EQ(dialog.text("Typ wydruku"), "Wydruk 2 przelewów do ZUS na 1 stronie");
        EXPECT_EQ(dialog.field("Typ wydruku").property("count"), 2);
        EXPECT_FALSE(dialog.isTicked(dateBox));
        dialog.press("Anuluj");
    });
    // Constructing the object is enough to open the dialog and wait on it, so the handler has to
    // be queued before this line.
    OknoDrukowaniaPrzelewow{New<PrzelewZUS>()};
    // Still the one file of the first job: neither Escape nor "Anuluj" printed anything.
    EXPECT_THAT(printouts(), SizeIs(1));
}

// From the last field Enter used to come round to the list of printers, where the next one opened the
// printer's own settings.
TEST_F(Printing, EnterFromTheLastFieldComesToDrukuj) {
    user.when(printerDialog, [](const Window& dialog) {
        dialog.type("Przesunięcie w górę", "1");
        dialog.key(Qt::Key_Return);
        EXPECT_TRUE(dialog.hasFocus("Drukuj"));
        if (dialog.hasFocus("Drukuj"))
            dialog.key(Qt::Key_Return);
        else
            dialog.press("Anuluj"); // Rather than wait for a window that may have opened instead.
    });
    print();
    EXPECT_THAT(printouts(), SizeIs(1));
}

// A measured shift is often "1,5", and a settings file may be edited by hand: neither moves the form 15 mm.
TEST_F(Printing, AShiftStaysInWholeMillimetresAndADecimalIsRefusedRatherThanTakenAsAnotherNumber) {
    writeFile(path("MOSTAV.ini"), "[Kalibracja]\nNadruk 4 przelewów na 1 stronie=1.5,-2.5\n\n"
                                  "[MOSTAV]\nTypPrzelewu=Nadruk 4 przelewów na 1 stronie\n");
    user.when(printerDialog, [](const Window& dialog) {
        // Fractions in the file are cut off towards zero: 1.5 becomes 1 and -2.5 becomes -2, not
        // -3.
        EXPECT_EQ(dialog.text("Przesunięcie w prawo"), "1");
        EXPECT_EQ(dialog.text("Przesunięcie w górę"), "-2");
        // A job without any shift gives the position against which the shifted one is measured.
        dialog.type("Przesunięcie w prawo", "0");
        dialog.type("Przesunięcie w górę", "0");
        dialog.press("Drukuj");
    });
    print();
    const auto firstCharacter = [&] {
        const std::filesystem::path printout = printouts().at(0);
        const Prostokat box = Pdf(printout).characters().front().box;
        // The file is removed so that at(0) finds the next job's printout when this is called
        // again.
        std::filesystem::remove(printout);
        return box;
    };
    const Prostokat unshifted = firstCharacter();

    user.when(printerDialog, [&](const Window& dialog) {
        for (const auto& [field, typed, whole] : {std::tuple{"Przesunięcie w prawo", "1,5", "1"},
                                                  std::tuple{"Przesunięcie w górę", "-2.5", "-2"}}) {
            dialog.type(field, typed);
            // Every button that would start a job has to refuse the number, put the focus back on
            // the field and leave the typed text to be corrected. One notice is expected after
            // each press, so reading the notices also empties the list.
            for (const QString button : {"Drukuj", "PDF", "Podgląd"}) {
                dialog.press(button);
                EXPECT_THAT(
                    user.notices(),
                    ElementsAre(std::string("Pole \"") + field + "\" nie przyjmuje \"" + typed +
                                "\": można w nim wpisać tylko liczbę całkowitą (najwięcej cyfr: 4)."));
                EXPECT_TRUE(dialog.hasFocus(field)) << field;
                EXPECT_EQ(dialog.text(field), typed);
            }
            // The field gets a valid number before the loop goes on; otherwise the next refusal
            // could be about this field rather than the next one.
            dialog.type(field, whole);
        }
        dialog.press("Drukuj");
    });
    print();
    EXPECT_THAT(readFile(path("MOSTAV.ini")), HasSubstr("\nNadruk 4 przelewów na 1 stronie=1,-2\n"));
    const Prostokat shifted = firstCharacter();
    // 1 mm is 10 units. A shift upwards of -2 moves the print down, and as y grows upwards the
    // difference is -20.
    EXPECT_NEAR(shifted.x1 - unshifted.x1, 10, 0.5);
    EXPECT_NEAR(shifted.y1 - unshifted.y1, -20, 0.5);
}

// Qt's dialog took the first Enter for "OK", past "Podajnik" and "Liczba kopii".
TEST_F(Printing, EnterInThePrintersPropertiesGoesFromFieldToFieldAndThenToOK) {
    // On a real screen, once the window manager has given it the focus. Qt counts a dialog as active as soon
    // as the window that it belongs to is, so that is not enough to wait for.
    const auto focused = [](const Window& window) {
        constexpr int patienceMs = 5000;
        return QTest::qWaitFor([&] { return window.widget().isActiveWindow(); }, patienceMs);
    };
    user.when(printerDialog, [&](const Window& dialog) {
        EXPECT_TRUE(focused(dialog));
        // The dialog opens with the focus on "Drukuj", and one step back from there is
        // "Właściwości".
        dialog.key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_TRUE(dialog.hasFocus("Właściwości"));
        // Return opens the printer's properties, whose handler below runs before this call comes
        // back. Only then are the type chosen and the job started.
        if (dialog.hasFocus("Właściwości"))
            dialog.key(Qt::Key_Return);
        dialog.choose("Typ wydruku", "Wydruk 4 przelewów na 2 stronach");
        dialog.press("Drukuj");
    });
    user.when("Właściwości: ", [&](const Window& setup) {
        EXPECT_TRUE(focused(setup));
        for (const QString field : {"Papier", "Podajnik", "Liczba kopii"}) {
            // Stops the handler if Enter has closed the dialog too early, since the checks that
            // follow need an open window.
            ASSERT_TRUE(setup.isOpen()) << "closed before " << field.toStdString();
            EXPECT_TRUE(setup.showsItsFocus()) << field.toStdString();
            EXPECT_TRUE(setup.hasFocus(field)) << field.toStdString();
            if (field == "Liczba kopii")
                setup.type(field, "2");
            setup.key(Qt::Key_Return);
        }
        ASSERT_TRUE(setup.isOpen()) << "closed before OK";
        EXPECT_TRUE(setup.showsItsFocus());
        EXPECT_TRUE(setup.hasFocus("OK"));
        setup.key(Qt::Key_Return);
        EXPECT_FALSE(setup.isOpen());
        // A dialog left open would keep print() waiting, so it is closed even when the check above
        // has failed.
        if (setup.isOpen())
            setup.press("Anuluj");
    });
    print();
    EXPECT_EQ(Pdf(printouts().at(0)).pageCount(), 4) << "two copies of two sheets";
}

// Both open with the focus on "Drukuj", where Enter prints at once: the frame shows it from the start.
TEST_F(Printing, ThePrinterDialogAndThePreviewShowTheirFocusFromTheStart) {
    user.when(printerDialog, [](const Window& dialog) {
        EXPECT_TRUE(dialog.hasFocus("Drukuj"));
        EXPECT_TRUE(dialog.showsItsFocus());
        dialog.press("Podgląd");
    });
    user.when(previewWindow, [](const Window& preview) {
        EXPECT_TRUE(preview.hasFocus("Drukuj"));
        EXPECT_TRUE(preview.showsItsFocus());
        // This also ends the whole wait: print() returns although no handler is left for the
        // printer dialog.
        preview.press("Anuluj");
    });
    print();
    EXPECT_THAT(printouts(), IsEmpty());
}

TEST_F(Printing, AStoreThatCannotBeUsedStopsNothing) {
    // A directory in place of the settings file can be neither read nor written as a file, so both
    // loading and saving the options fail here, and the job must print all the same.
    std::filesystem::create_directory(path("MOSTAV.ini"));
    willPress("Drukuj");
    print();
    EXPECT_THAT(printouts(), SizeIs(1));
}

TEST_F(Printing, ACancelledSaveDialogLeavesThePrinterDialogOpenAndSavesNothing) {
    user.when(printerDialog, [](const Window& dialog) {
        dialog.press("PDF");
        // The press of "PDF" returns only after the save dialog has been cancelled by the handler
        // queued below, so this sees the printer dialog after its return.
        EXPECT_TRUE(dialog.isOpen());
        dialog.press("Anuluj");
    });
    user.when(saveDialog, [](const Window& dialog) { dialog.press("Anuluj"); });
    print();
    EXPECT_FALSE(std::filesystem::exists(path("MOSTAV.ini")));
}

TEST_F(Printing, TheSaveDialogAsksBeforeItOverwrites) {
    writeFile(path("Przelew.pdf"), "older");
    willPress("PDF");
    // The name is given without an extension, yet the question has to concern "Przelew.pdf", the
    // file that would really be replaced.
    user.when(saveDialog, [&](const Window& dialog) { dialog.saveAs(path("Przelew")); });
    user.when(saveDialog, [&](const Window&) {
        EXPECT_EQ(readFile(path("Przelew.pdf")), "older");
        // The cast to a reference throws if the active window is not a message box, so a missing
        // question fails the test. The old content is read just before, while the answer is still
        // open.
        dynamic_cast<QMessageBox&>(*QApplication::activeModalWidget()).button(QMessageBox::Yes)->click();
    });
    print();
    EXPECT_EQ(Pdf(path("Przelew.pdf")).pageCount(), 2);
}

TEST_F(Printing, TheCloseBoxOfAnyWindowEndsTheWaitButDestroyDoesNot) {
    const auto open = [](const Tekst& title) {
        auto window = New<OknoModalne>();
        window->create({100, 100}, title);
        window->show();
        return window;
    };
    const auto destroyed = open("Jedno"_t);
    // The returned pointer is dropped at once; the window stays open without it and is found again
    // by its title below.
    open("Drugie"_t);
    bool waitedOn = false;
    // Both handlers are for the same dialog. If destroy() ended the wait, the second would never
    // run and waitedOn would stay false.
    user.when(printerDialog, [&](const Window&) { destroyed->destroy(); });
    user.when(printerDialog, [&](const Window&) {
        waitedOn = true;
        Window("Drugie").widget().close();
    });
    print();
    EXPECT_TRUE(waitedOn);
    EXPECT_EQ(Window::find(printerDialog), nullptr);
    EXPECT_THAT(printouts(), IsEmpty());
}

/// Counts the paint events that reach a label of that text.
class PaintsOf : public QObject {
public:
    explicit PaintsOf(QString text) : text_(std::move(text)) {
        // A filter on the application sees the events of all widgets, so the label may be created
        // later than this object. Qt drops the filter when the object is destroyed.
        QApplication::instance()->installEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        const auto* label = qobject_cast<QLabel*>(object);
        if (event->type() == QEvent::Paint && label && label->text() == text_)
            ++count;
        // Returning false lets every event go on to its receiver; true would swallow it, and the
        // label would not be painted at all.
        return false;
    }

private:
    QString text_;
};

// The work that follows handles no events, so a text that is not painted first is never seen.
TEST_F(Printing, TheWaitingTextIsPaintedBeforeThePagesAreRecorded) {
    struct Watched : DrukarkaPrzelewow {
        std::function<void()> asked;
        // A job asks for the paper size while it records its pages, which makes this a place to
        // look at the screen from inside the job.
        RozmiarPapieru paperSize() const override {
            asked();
            return DrukarkaPrzelewow::paperSize();
        }
    };
    const auto printer = std::make_shared<Watched>();
    const PaintsOf paints("Proszę poczekać, trwa gromadzenie danych do wydruku");
    std::optional<int> paintsBefore;
    // Set before the printer is created or used, because calling an empty std::function throws.
    // Only the first question asked while the waiting window is open counts: earlier ones come too
    // soon, and later ones could include paints that came too late.
    printer->asked = [&] {
        if (Window::find("Proszę czekać") && !paintsBefore)
            paintsBefore = paints.count;
    };
    OknoWyboruDrukarkiPrzelewow::Drukarka = printer;
    printer->create("Folder wydruków (PDF)"_t);
    willPress("Drukuj");
    print();
    EXPECT_THAT(printouts(), SizeIs(1));
    // An empty optional fails as well, so the test can't pass if the paper size was never asked
    // for under the waiting window.
    EXPECT_THAT(paintsBefore, testing::Optional(testing::Gt(0)));
}

/// Throws at the named step.
template <class Printer>
struct Failing : Printer {
    using Printer::Printer;

    // Matches no step while empty, so the same printer then works normally.
    std::string step;

    // Called before the step is passed on to the real printer, so a step that fails has not been
    // started there.
    void reach(const std::string& reached) const {
        if (reached == step)
            throw Blad("Awaria: " + step);
    }
    void setOrientation(Orientacja orientation) override {
        reach(orientation == Orientacja::Pionowa ? "portrait" : "landscape");
        Printer::setOrientation(orientation);
    }
};

struct FailingPlain : Failing<DrukarkaPrzelewow> {
    void newPage() override {
        reach("page");
        XbpPrinter::newPage();
    }
    void endDoc() override {
        reach("end");
        XbpPrinter::endDoc();
    }
};

// The extended printer is stopped at other calls than the plain one: "page" is reached when an arc
// is drawn, "end" when printing finishes. The names of the steps stay the same, so one test serves
// both.
struct FailingExtended : Failing<DrukarkaExt> {
    FailingExtended() : Failing(Rodzaj::Drukarka) {}

    void GraArc(Punkt centre, double radius) override {
        reach("page");
        DrukarkaExt::GraArc(centre, radius);
    }
    void endPrinting() override {
        reach("end");
        DrukarkaExt::endPrinting();
    }
};

TEST_P(BothModes, EachFailureGetsOneNoticeAndPrintsNothingAndTheNextPrintoutWorks) {
    const auto plain = std::make_shared<FailingPlain>();
    const auto extended = std::make_shared<FailingExtended>();
    auto& printer = OknoWyboruDrukarkiPrzelewow::Drukarka;
    // One printer object goes through all the rounds, which shows that a failed job leaves it
    // usable for the next one.
    printer = GetParam() ? std::shared_ptr<UrzadzenieDrukujace>(extended) : plain;
    printer->create("Folder wydruków (PDF)"_t);

    for (const std::string step : {"portrait", "landscape", "page", "end", ""}) {
        // Checked at the start of each round, so it covers what the failed round before it left
        // behind. The last round, with no step named, is the one that prints.
        EXPECT_THAT(printouts(), IsEmpty());
        plain->step = extended->step = step;
        // Only the four-form type turns the paper to landscape; the default type would never reach
        // that step.
        step == "landscape" ? willPress("Drukuj", fourUp) : willPress("Drukuj");
        print();
        if (!step.empty()) {
            EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Awaria: " + step)));
        }
        // After a failure as after a success, neither the global job object nor the waiting window
        // may remain.
        EXPECT_EQ(oDruk, nullptr);
        EXPECT_EQ(Window::find("Proszę czekać"), nullptr);
    }
    EXPECT_EQ(Pdf(printouts().at(0)).pageCount(), 2);
}

TEST_F(Printing, APdfThatCannotBeWrittenIsReported) {
    willPress("PDF");
    user.when(saveDialog, [&](const Window& dialog) { dialog.saveAs(path("pełny")); });
    {
        // The limit holds only within this block, so the checks after it work without it. The PDF
        // needs more than 10,000 bytes, and writing it breaks off partway; no partial file may
        // remain.
        const FileSizeLimit limit(10'000);
        print();
    }
    EXPECT_THAT(user.notices(), ElementsAre(HasSubstr("Nie można zapisać pliku")));
    EXPECT_FALSE(std::filesystem::exists(path("pełny.pdf")));
}

TEST_P(BothModes, AJobGoesByThePrinterInHandWhenTheModeChangesUnderThePreview) {
    willPress("Podgląd");
    user.when(previewWindow, [&](const Window& preview) {
        // The mode is switched while the preview still holds a printer of the old kind. This job
        // has to finish with that printer.
        useExtendedMode(!GetParam());
        UstalDrukarkaKorzystajZPrinter();
        preview.press("Drukuj");
    });
    print();
    EXPECT_THAT(Pdf(printouts().at(0)).text(), HasSubstr("ŻółwiSyn"));

    willPress("Anuluj");
    print();
    const auto& next = OknoWyboruDrukarkiPrzelewow::Drukarka;
    // The second job is cancelled, but opening its dialog is enough to replace the printer by one
    // of the other kind, under the same device name.
    EXPECT_NE(dynamic_cast<DrukarkaExt*>(next.get()) != nullptr, GetParam());
    EXPECT_EQ(next->devName(), "Folder wydruków (PDF)"_t);
}

/// Lists the given printers, and has no default one that opens.
struct BrokenPrinters : ZrodloDrukarek {
    std::vector<Tekst> names;

    std::vector<Tekst> lista() const override { return names; }
    Tekst domyslna() const override { throw Blad("brak"); }
};

TEST_P(BothModes, WithoutAUsableDefaultTheListIsTriedInTurn) {
    // The default always throws, so the list decides: it is empty, holds only names that don't
    // open, or holds one usable printer behind a broken one. An empty text in a row stands for
    // success.
    const std::vector<std::pair<std::vector<Tekst>, std::string>> cases{
        {{}, "Nie ma zainstalowanych żadnych drukarek"},
        {{"A"_t, "B"_t}, "Żadna zainstalowana drukarka nie jest dostępna"},
        {{"A"_t, "Folder wydruków (PDF)"_t, "B"_t}, ""}};
    for (const auto& [names, failure] : cases) {
        BrokenPrinters source;
        source.names = names;
        std::shared_ptr<UrzadzenieDrukujace> printer;
        // The result is empty exactly when no printer could be opened.
        EXPECT_EQ(PrzygotujDrukarke(printer, source).empty(), !failure.empty());

        Lines expected;
        // In extended mode the advice appears once for any list with names, however many of them
        // fail, and even when a usable printer is found in the end. It comes before the final
        // failure, and the comparison below keeps to that order.
        if (GetParam() && !names.empty())
            expected.push_back("Proszę sprawdzić dostępność drukarki i ponownie uruchomić program. "
                               "Drukarka może być niepodłączona lub nieudostępniona.");
        if (!failure.empty())
            expected.push_back(failure);
        EXPECT_EQ(user.notices(), expected);
    }
}

} // namespace
} // namespace przelewy::test
