// Quitting at awkward moments, and hostile input. These earn their keep under the sanitizers.

#include "desktop/services/elixir.h"
#include "desktop/widgets/events.h"
#include "support/drawing.h"
#include "support/host_test.h"

#include <random>

namespace przelewy::test {
namespace {

using Robustness = HostTest;

// Goes through ten cases: five windows in which a cloned transfer can be interrupted, each once by
// closing all windows and once by destroying the register alone. Afterwards the register must be
// freed, with no window and no printout left.
TEST_F(Robustness, QuittingOrLosingTheRegisterAtAnyMomentOfANewTransferFreesEverything) {
    const QStringList moments{"Wybierz kontrahenta", "Pytanie", "Wybór drukarki", "Zapis przelewu",
                              "Podgląd wydruku"};
    for (const bool quit : {true, false})
        for (const QString& moment : moments) {
            SCOPED_TRACE(moment.toStdString());
            // Leaves one source record for each case, so that the last record looked at below can
            // only be the source or this case's clone.
            sql("DELETE FROM PRZELEWP");
            // A work area apart from the register's, still usable for looking at the table when
            // the register is gone.
            const NumerObszaru watcher = insert("PRZELEWP", taxTransfer);
            // A weak pointer, so that the test does not itself keep the register alive. It also
            // tells at the end whether something else did.
            const std::weak_ptr<Okno> plan = New<PlanPrzelewowPodatki>();
            // In the second way the register goes first, and the window that was open is closed
            // only if it survived that.
            const auto interrupt = [&](const Window& open) {
                if (quit) {
                    desktop::closeAllWindows();
                    return;
                }
                plan.lock()->destroy();
                if (open.isOpen())
                    open.widget().close();
            };
            Window("Przelewy").press("Klonuj");
            const Window editor("Klonowanie");

            // The list of contractors opens from the editor before anything is saved. The other
            // moments come after "OK", so only for them is a saved record checked.
            if (moment == "Wybierz kontrahenta") {
                editor.pressInMenuOf("Zobowiązany", "Wstaw dane kontrahenta");
                interrupt(Window(moment));
            } else {
                // For "Pytanie" the question itself is the moment to interrupt, so no answer is
                // prepared for it.
                if (moment != "Pytanie")
                    user.answer("wydrukować", true);
                // These two windows lie behind the printer dialog, and the button pressed there
                // decides which of them opens.
                if (moment == "Zapis przelewu" || moment == "Podgląd wydruku")
                    user.when("Wybór drukarki", [&](const Window& dialog) {
                        dialog.press(moment == "Zapis przelewu" ? "PDF" : "Podgląd");
                    });
                // Has to be set before the press, because the windows open while "OK" is being
                // handled.
                user.when(moment, interrupt);
                editor.press("OK");
                DbSelectArea(watcher);
                DbGoBottom();
                // The interruption comes after saving, so the clone must be in the table under
                // today's date.
                EXPECT_EQ(Odczytaj(kolumna::DATA), Dzien::dzisiaj());
                // Getting the lock shows that the closed editor left none on the record.
                EXPECT_TRUE(RecLock());
            }
            settle();
            EXPECT_TRUE(plan.expired());
            EXPECT_THAT(desktop::shownWindows(), IsEmpty());
            EXPECT_THAT(printouts(), IsEmpty());
        }
}

// The question about dropping the input is answered with no, and that must call off the quitting.
TEST_F(Robustness, QuittingAsksBeforeItLosesInput) {
    New<EdycjaPrzelewu>("Edytor"_t)->ustawTytulem("ważne"_t);
    user.answer("porzucić", false);
    gui().quit();
    EXPECT_TRUE(Window("Edytor").isOpen());
}

// Makes texts from pieces that mean something to SQL, patterns, file formats, markup or text
// encodings. One object gives a different text at each call but the same series in each run.
class HostileText {
public:
    std::string utf8() {
        // The zero byte is built as a string of length 1, since a literal holding it would end
        // before it and give an empty piece. "\xFF" and "\xC5" are not valid UTF-8 by themselves.
        static const Lines pieces{"\"",
                                  "'",
                                  "|",
                                  "%",
                                  "_",
                                  "\\",
                                  "/VAT/",
                                  "/IDC/",
                                  "/INV/",
                                  "/TXT/",
                                  "$",
                                  ".OR..T.",
                                  "' OR 1=1; --",
                                  "{1}",
                                  "?",
                                  "\n",
                                  "\r",
                                  "\t",
                                  std::string(1, '\0'),
                                  " ",
                                  "-",
                                  ",",
                                  ".",
                                  "9999999999",
                                  "0",
                                  "PL",
                                  "Żółć",
                                  "€",
                                  "Київ",
                                  "😀",
                                  "\xFF",
                                  "\xC5",
                                  "╬",
                                  "<b>",
                                  "&"};
        std::string text;
        // Takes 0 to 7 pieces, so the text can be empty.
        for (auto count = random_() % 8; count > 0; --count)
            text += pieces[random_() % pieces.size()];
        // About one text in 25 gets a very long tail with no place to break it.
        if (random_() % 25 == 0)
            text += std::string(20'000, 'W');
        return text;
    }

    // The bytes may be invalid UTF-8, so the conversion used here has to accept anything.
    Tekst operator()() { return Tekst::zUtf8Zastepczo(utf8()); }

private:
    // The fixed seed makes a failing round repeatable. Adding or removing a call in a test shifts
    // all the texts after it.
    std::mt19937 random_{2021};
};

// Each of the 40 rounds saves a transfer through the editor, prints it and then searches for it by
// filter. The rounds share one register, so records, names and printouts add up.
TEST_F(Robustness, HostileTextIsStoredFoundExportedAndPrintedAsPlainData) {
    HostileText hostile;
    const auto plan = New<PlanPrzelewow>();
    std::vector<Tekst> names;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // The added letter keeps the name from being empty when no piece was drawn.
        names.push_back(hostile() + "x"_t);
        const auto editor = New<EdycjaPrzelewu>("Edytor"_t, plan->WorkSpace);
        editor->ustawOdbiorce(hostile());
        editor->ustawNazweOdbiorcy(names.back());
        editor->ustawNumerRachunkuOdbiorcy(hostile() + "1"_t);
        editor->ustawNumerRachunkuZleceniodawcy(hostile() + "1"_t);
        editor->ustawTytulem(hostile());
        editor->zmianaNIP(hostile());
        const Window window("Edytor");
        // Cut to 60 bytes, so the long tail is not typed key by key. The cut may split a letter,
        // which is one more kind of broken input.
        const QString keys = QString::fromStdString(hostile.utf8().substr(0, 60));
        for (const QString caption : {"Kwota", "Waluta", "Nazwa zleceniodawcy"})
            window.type(caption, keys + "A");
        EXPECT_THAT(window.text("Nazwa zleceniodawcy"), Not(HasSubstr("■")));
        editor->ustawKwote(Grosze{1});
        user.answer("wydrukować", false);
        window.press("OK");
        DbSelectArea(plan->WorkSpace);
        // Each round adds one record to a table that began empty, so its number is the round plus
        // one. The filter of the round before is still set and must not stop the jump.
        DbGoto(round + 1);
        ASSERT_EQ(Odczytaj(kolumna::NAZWA), names.back());

        const auto document = New<Przelew>();
        // The six kinds of printout take turns, and the two settings below change every two
        // rounds, so each kind meets both. The first comes up in round 0 fitted to frames, and in
        // round 6 not fitted, as 6 % 4 is 2.
        const TypWydruku& type = TypyWydruku::dla(*document).typy[static_cast<std::size_t>(round) % 6];
        auto printer = New<DrukarkaPrzelewow>();
        printer->create();
        const auto layout = type.New(document, {.lFitToFrames = round % 4 < 2});
        layout->Drukarka = printer;
        New<OknoPodgladuWydrukuPrzelewow>(layout)->drukuj();
        ASSERT_THAT(printouts(), SizeIs(round + 1));

        // Takes only the filter part of the register. Index 0 is the recipient's name, which
        // wierszeFiltraZOdbiorca() puts first.
        StanFiltra state = *plan;
        const Tekst wanted = hostile().fragment(0, 3);
        state.Zaznacznik[0] = true;
        state.Filtr[0] = wanted;
        plan->aktualizujFiltr(state);
        const auto first =
            std::ranges::find_if(names, [&](const Tekst& name) { return name.zawiera(wanted.przyciety()); });
        // The names stand in record order, so a first match at index 4 means record 5. With no
        // match the register must stand on no record, which is 0.
        EXPECT_EQ(RecNo(), first == names.end() ? 0 : first - names.begin() + 1) << wanted.utf8();
    }
}

// Needs no window or table, so it runs without the fixture and can afford 3000 rounds.
TEST(HostileInput, ParsersTakeAnythingAndAnExportedLineKeepsItsFields) {
    namespace elixir = desktop::elixir;
    HostileText hostile;
    const Tekst account = "61109010140000071219812874"_t;
    int exported = 0;
    for (int round = 0; round < 3000; ++round) {
        const Tekst text = hostile();
        const auto period = OkresPodatkowy::zKodu(text);
        // Whatever was parsed, the code made from it has six characters besides the type.
        EXPECT_EQ(period.kod().size(), 6 + period.typ.size()) << text.utf8();
        EXPECT_THAT(DanePodzielonejPlatnosci::zTytulu(text).tytul().utf8(), testing::StartsWith("/VAT/"));

        // Only the last field is hostile, so a broken line can come from nothing else.
        const elixir::Transfer transfer{{2021, 1, 1}, Grosze{1}, {},      "P"_t, "A"_t,
                                        account,      "B"_t,     account, text};
        if (elixir::obstacle(transfer))
            continue;
        const std::string line = elixir::line(transfer, elixir::encodings[0]);
        // Sixteen quotes are the pairs around eight fields. One more would mean that a quote in
        // the text got through and could end its field early.
        EXPECT_EQ(std::ranges::count(line, '"'), 16) << line;
        // The first line break must be the closing pair of characters, so the text has not split
        // the record in two.
        EXPECT_EQ(line.find_first_of("\r\n"), line.size() - 2) << line;
        ++exported;
    }
    // Keeps the checks above from passing unnoticed because nearly every transfer was turned away
    // before them.
    EXPECT_GT(exported, 500);
}

TEST_F(Robustness, GarbledSettingsAndMalformedRowsOpenWithoutHarm) {
    HostileText hostile;
    std::string noise;
    // Each third line ends by opening a section that is not closed there, and the others end in an
    // equals sign, so sections and keys are both broken.
    for (int line = 0; line < 200; ++line)
        noise += hostile.utf8() + (line % 3 == 0 ? "\n[" : "=");
    // The noise is followed by proper sections whose values are unusable: an unknown font, and
    // numbers at the limits of 32 bits.
    writeFile(path("MOSTAV.ini"),
              noise + "\n[MOSTAV]\nCzcionka=Nie ma\nTypPrzelewuDoUrzeduSkarbowego=?\n[Kalibracja]\n"
                      "Wydruk 4 przelewów do urzędu skarbowego na 2 stronach=2147483647,-2147483647,x\n");
    writeFile(path("host.ini"), noise + "\n[Okna]\nPlan139=-1,99999999,0,-5,x,1,1,1,1,1,1,1,1,2147483647\n");
    // The date does not exist, the period has letters, and the amount is the lowest 64-bit number,
    // whose sign cannot be turned without overflow.
    insert("PRZELEWP", taxTransfer + ", DATA = '2021-02-30', OKRES = 'żż-1', KWOTA = -9223372036854775808");

    New<PlanPrzelewowPodatki>();
    const Window window("Przelewy");
    // Nothing stands before the first bar, so the impossible date is shown as an empty cell while
    // the period appears as stored.
    EXPECT_THAT(window.currentRow(), testing::StartsWith("|VAT-7|żż-1|"));
    window.press("Edytuj");
    Window("Edycja").press("Anuluj");
    user.when("Wybór drukarki", [](const Window& dialog) { dialog.press("Podgląd"); });
    user.when("Podgląd wydruku", [](const Window& preview) {
        // Makes the preview paint itself, so that the drawing code really runs on these values.
        preview.widget().grab();
        preview.press("Anuluj");
    });
    window.press("Drukuj");
    // Opening, cancelling and previewing must not write corrected values back to the table.
    EXPECT_THAT(sql("SELECT DATA, OKRES FROM PRZELEWP"), ElementsAre("2021-02-30|żż-1"));
}

} // namespace
} // namespace przelewy::test
