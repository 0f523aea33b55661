// The windows on the screen that the tests run on; CTest runs these again on small and large screens at
// the desktop scalings that users choose.

#include "desktop/services/card_files.h"
#include "desktop/widgets/number_edit.h"
#include "printui/printing_test.h"

#include <QAbstractScrollArea>
#include <QScreen>
#include <QTest>

namespace przelewy::test {
namespace {

const QString printOffer = "Czy chcesz wydrukować";
const QString contractor = "Wstaw dane kontrahenta";
const QString partner = "Wstaw dane wspólnika";

// Gives the size first and then the place: `QRect(10, 20, 640, 480)` becomes "640x480 at 10,20".
std::string describe(const QRect& rectangle) {
    return std::to_string(rectangle.width()) + "x" + std::to_string(rectangle.height()) + " at " +
           std::to_string(rectangle.x()) + "," + std::to_string(rectangle.y());
}

/// Inside a list or a table, which shows what fits and scrolls to the rest.
bool scrolled(const QWidget& control, const QWidget& window) {
    // The search starts at the parent, so a list or table is itself still checked for its place;
    // only what lies inside it is exempt.
    for (const QWidget* outer = control.parentWidget(); outer && outer != &window;
         outer = outer->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(outer))
            return true;
    return false;
}

/// Each number field that shows no number says why at the foot of the window, whole and clear of every
/// control, with its caption.
void expectTheNotesInView(const Window& window) {
    for (auto* field : window.widget().findChildren<QLineEdit*>())
        if (dynamic_cast<desktop::NumberEdit*>(field) && field->isVisible() && field->isEnabled()) {
            // On a focus by Tab a QLineEdit selects its text, so the X replaces the whole of it
            // and leaves no number.
            field->setFocus(Qt::TabFocusReason);
            QTest::keyClick(field, Qt::Key_X);
            EXPECT_THAT(window.note(),
                        testing::MatchesRegex("(Pole \".+\"|To pole) przyjmuje tylko liczbę.*"));
            // The undo brings back what the field held, and the note must vanish with the error;
            // the window is left as it was for the checks that follow.
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(window.note(), "");
        }
}

/// The window, frame included, lies within the available screen; each of its controls lies within the
/// window, and so can be reached by the mouse; no caption is clipped; and the reason why a number field is
/// red is in view.
void expectOnScreen(const Window& window) {
    settle();
    const QWidget& widget = window.widget();
    SCOPED_TRACE(widget.windowTitle().toStdString());
    // The available geometry leaves out panels and docks, and the frame geometry takes in the
    // title bar, so a window whose title lies under a panel fails too.
    const QRect available = widget.screen()->availableGeometry();
    EXPECT_TRUE(available.contains(widget.frameGeometry()))
        << describe(widget.frameGeometry()) << " on " << describe(available);
    // `findChildren` goes down through all levels and also finds dialogs that have this window as
    // parent; the test of `window()` leaves those out, as they have their own place on the screen.
    for (const QWidget* control : widget.findChildren<QWidget*>())
        if (control->isVisible() && control->window() == &widget && !scrolled(*control, widget)) {
            // A control's own position is relative to its direct parent, so it is translated into
            // the window's coordinates before it is compared with the window's rectangle.
            const QRect place(control->mapTo(&widget, QPoint()), control->size());
            EXPECT_TRUE(widget.rect().contains(place))
                << control->metaObject()->className() << " "
                << control->property("text").toString().toStdString() << " " << describe(place) << " in "
                << describe(widget.rect());
        }
    EXPECT_THAT(window.clippedCaptions(), IsEmpty());
    expectTheNotesInView(window);
}

// Gives each register one transfer and each picker one person, so that the windows are measured
// with rows in them.
class Screens : public HostTest {
protected:
    Screens() {
        insert("PRZELEWP", taxTransfer);
        insert("PRZELEWZ", zusTransfer);
        insert("PRZELEW", ordinaryTransfer);
        sql("INSERT INTO KLIENT (ID, NAZWA_SKR, NAZWA_PEL) VALUES (7, 'Żółw', 'Żółw i Syn');"
            "INSERT INTO WSPOLNIK (NAZWISKO, IMIE) VALUES ('Kowal', 'Jan')");
    }
};

// Walks through the three registers in the same way: the register, its filter on F7, its editor on
// F2. Each dialog is closed by Escape before the next key goes to the register.
TEST_F(Screens, EachRegisterItsFilterAndItsEditorFit) {
    struct Case {
        // A function rather than a finished register, so that each one is opened only in its own
        // round.
        std::shared_ptr<Plan> (*open)();
        QString title, editor;
    };
    for (const Case& register_ :
         {Case{[]() -> std::shared_ptr<Plan> { return PLANPRZELEWOW()->New(); }, "Przelewy i wpłaty",
               "Nowy przelew"},
          Case{[]() -> std::shared_ptr<Plan> { return PLANPRZELEWOWPODATKI()->New(); },
               "Przelewy i wpłaty do Urzędów Skarbowych", "Nowy przelew do urzędu skarbowego"},
          Case{[]() -> std::shared_ptr<Plan> { return PLANPRZELEWOWZUS()->New(); },
               "Przelewy i wpłaty do Zakładu Ubezpieczeń Społecznych",
               "Nowy przelew do Zakładu Ubezpieczeń Społecznych"}}) {
        const auto plan = register_.open();
        const Window window(register_.title);
        expectOnScreen(window);
        window.key(Qt::Key_F7);
        expectOnScreen(Window("Wybierz filtr"));
        Window("Wybierz filtr").key(Qt::Key_Escape);
        window.key(Qt::Key_F2);
        expectOnScreen(Window(register_.editor));
        Window(register_.editor).key(Qt::Key_Escape);
        // Closes this register before the next one opens, so that a title looked up later finds no
        // window of an earlier round.
        plan->destroy();
    }
}

TEST_F(Screens, TheEditorsDialogsAndPickersFit) {
    New<EdycjaPrzelewu>("Edytor"_t);
    const Window editor("Edytor");
    editor.key(Qt::Key_F6);
    expectOnScreen(Window("Płatność podzielona"));
    Window("Płatność podzielona").key(Qt::Key_Escape);

    // Both pickers answer to the same keys: F7 searches and F3 adds. The dialogs are closed from
    // the innermost out, the picker last, so that the editor can take the next menu entry.
    for (const auto& [entry, picker, added] :
         {std::tuple{contractor, "Wybierz kontrahenta", "Nowy kontrahent"},
          std::tuple{partner, "Wybierz wspólnika", "Nowy wspólnik"}}) {
        editor.pressInMenuOf("Odbiorca", entry);
        const Window chooser(picker);
        expectOnScreen(chooser);
        chooser.key(Qt::Key_F7);
        expectOnScreen(Window("Wyszukiwanie"));
        Window("Wyszukiwanie").key(Qt::Key_Escape);
        chooser.key(Qt::Key_F3);
        expectOnScreen(Window(added));
        Window(added).key(Qt::Key_Escape);
        chooser.key(Qt::Key_Escape);
    }

    desktop::editOwnFirm();
    expectOnScreen(Window("Dane firmy"));
}

TEST_F(Screens, ThePrinterDialogItsSetupTheSaveDialogAndThePreviewFit) {
    // The presses in this handler open the other three windows one after another, and each of them
    // is cancelled by its own handler. All the handlers must be in place before the printing below
    // begins.
    user.when(printerDialog, [](const Window& dialog) {
        expectOnScreen(dialog);
        dialog.press("Właściwości");
        dialog.press("PDF");
        dialog.press("Podgląd");
    });
    user.when("Właściwości", [](const Window& setup) {
        expectOnScreen(setup);
        setup.press("Anuluj");
    });
    user.when(saveDialog, [](const Window& dialog) {
        expectOnScreen(dialog);
        dialog.press("Anuluj");
    });
    user.when(previewWindow, [](const Window& preview) {
        expectOnScreen(preview);
        preview.press("Anuluj");
    });
    OKNODRUKOWANIAPRZELEWOW()->New(PRZELEW()->New());
    // A preview that was cancelled must not be left open behind the printer dialog.
    EXPECT_EQ(Window::find(previewWindow), nullptr);
}

TEST_F(Screens, ARegisterLeftLargerThanTheScreenReopensWithinIt) {
    const auto first = PLANPRZELEWOW()->New();
    // On a screen smaller than 1200 by 800 this is more than fits, so a register that took up its
    // former size unchanged would fail the check below.
    Window("Przelewy i wpłaty").widget().resize(1200, 800);
    first->destroy();
    const auto again = PLANPRZELEWOW()->New();
    expectOnScreen(Window("Przelewy i wpłaty"));
}

} // namespace
} // namespace przelewy::test
