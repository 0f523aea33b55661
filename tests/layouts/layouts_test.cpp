/*
 * Prints payment forms and checks where their text, lines, colours and images land. A test first
 * stores a record with insertFor; print then builds the document from the current record and
 * produces a PDF, which Pdf reads back and Form examines by row and box, while recordPage captures
 * the drawing calls without a PDF. Coordinates are tenths of a millimetre with y growing upwards,
 * and a form is placed by its top-left corner. The tables of corners and printouts drive the tests
 * that loop over the layouts.
 */
#include "support/drawing.h"
#include "support/host_test.h"

namespace przelewy::test {
namespace {

// 27 + 27 + 6 characters: two rows of 27 boxes take the first 54, so the six Polish letters at the
// end show where a boxed text is cut and a flowing one is not.
const std::string sixty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1abcdefghijklmnopqrstuvwxyz2ĄĆĘŁŃÓ";

/// A form on paper, by its top-left corner.
struct Form {
    // Held by reference, so the Pdf must outlive the Form; the tests keep it in a variable of its
    // own.
    const Pdf& pdf;
    Punkt corner;
    int page = 0;

    // Rows are 85 apart and boxes 50 wide, 27 to a row. For the corner 370, 2530, row 4 has its
    // bottom at 2530 - 70 - 340 = 2120, so text is taken from x 370 to 1720 and y 2115 to 2170.
    // Results carry no blanks, as the expected strings show.
    std::string row(int number, double fromBox = 0, double toBox = 27) const {
        const double bottom = corner.y - 70 - 85 * number;
        return pdf.textIn({corner.x + 50 * fromBox, bottom - 5, corner.x + 50 * toBox, bottom + 50}, page);
    }

    /// The characters of the row from its box `fromBox` to its end, from left to right.
    std::vector<Pdf::Character> inRow(int number, double fromBox) const {
        const double bottom = corner.y - 70 - 85 * number;
        std::vector<Pdf::Character> found;
        // A character has to lie wholly inside the band, with 2 units to spare on the right. One
        // that sticks out is left out, and the size checks of the callers then fail.
        for (const Pdf::Character& character : pdf.characters(page))
            if (character.box.x1 >= corner.x + 50 * fromBox && character.box.x2 <= corner.x + 50 * 27 + 2 &&
                character.box.y1 >= bottom - 5 && character.box.y2 <= bottom + 50)
                found.push_back(character);
        std::ranges::sort(found, {}, [](const Pdf::Character& character) { return character.box.x1; });
        return found;
    }

    /// Each character centred within 0.2 mm in its equal share of the boxes from `fromBox` to the end of the
    /// row, in the data font of 1.9 mm, or narrowed to the share. Poppler stretches the box of a character
    /// up to the next one of its word, so only the left edge tells where a character stands.
    void expectSpread(int number, int fromBox, const Tekst& text) const {
        // 28 characters from box 0 get 1350 / 28 = 48.2 each and keep the width of 19; 80 get
        // 16.875 and are narrowed to that.
        const double share = 50.0 * (27 - fromBox) / static_cast<double>(text.size());
        const double width = std::min(19.0, share);
        const auto found = inRow(number, fromBox);
        // ASSERT ends this helper on a mismatch, since the loop below indexes both sequences by
        // the same i.
        ASSERT_EQ(found.size(), text.size()) << text.utf8() << " in row " << number;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const double centre = corner.x + 50 * fromBox + share * (static_cast<double>(i) + 0.5);
            EXPECT_EQ(found[i].text, text.fragment(i, 1).utf8());
            EXPECT_NEAR(found[i].box.x1, centre - width / 2, 2) << "character " << i << " of " << text.utf8();
        }
    }

    /// One line of touching characters that starts `indent` into the box `fromBox` and ends inside the row.
    void expectOneLine(int number, int fromBox, double indent, const Tekst& text) const {
        const auto found = inRow(number, fromBox);
        ASSERT_EQ(found.size(), text.size()) << text.utf8() << " in row " << number;
        EXPECT_NEAR(found.front().box.x1, corner.x + 50 * fromBox + indent, 1);
        EXPECT_LT(found.back().box.x2, corner.x + 50 * 27);
        for (std::size_t i = 1; i < found.size(); ++i)
            EXPECT_NEAR(found[i].box.x1, found[i - 1].box.x2, 0.5)
                << "character " << i << " of " << text.utf8();
    }

    /// Each character within 0.2 mm of its place in its box.
    void expectBoxed(int row, double column, const Tekst& text) const {
        constexpr double descent = 43.2 * 0.3003 / 1.1328; // Of Liberation Mono, in a cell of 43.2.
        const auto characters = pdf.characters(page);
        for (std::size_t i = 0; i < text.size(); ++i) {
            const std::string letter = text.fragment(i, 1).utf8();
            // Matches on the letter, its left edge 7.5 into its box and its baseline. Row 3 from
            // column 15.2 puts the first character at corner.x + 767.5 and its baseline at
            // corner.y - 315. A fractional column shifts the whole text by part of a box.
            const auto inPlace = [&](const Pdf::Character& found) {
                return found.text == letter &&
                       std::abs(found.box.x1 - (corner.x + 7.5 + 50 * (column + static_cast<double>(i)))) <
                           2 &&
                       std::abs(found.box.y1 + descent - (corner.y - 60 - 85 * row)) < 2;
            };
            // A blank passes unchecked, so blanks in an expected text merely skip boxes; proving
            // those empty takes a look at row as well.
            EXPECT_TRUE(letter == " " || std::ranges::any_of(characters, inPlace))
                << "character " << i << " of " << text.utf8() << " in row " << row;
        }
    }
};

class Layouts : public HostTest {
protected:
    // Prints a document through a layout into form.pdf and reads the file back. Orientation is set
    // before the PDF is created, the layout gets its port before it draws, and the job is finished
    // before the file is opened. A write that fails comes out of here as a Blad.
    Pdf print(const TypWydruku& type, std::shared_ptr<const StrukturaPrzelewu> document,
              OpcjeWydruku options) {
        DrukarkaExt writer(DrukarkaExt::Rodzaj::PDF);
        writer.setOrientation(type.orientacja);
        // As the printer dialog hands it over: a name in code page 1250.
        writer.CreatePDF(ConvToAnsiCP(fromUtf8(path("form.pdf").string())));
        RecordingPort port;
        port.page = ZadanieDruku::stronaPDF(writer);
        const auto layout = type.New(std::move(document), std::move(options));
        layout->KorzystajZPodgladu(&port);

        ZadanieDruku job(writer);
        // Page runs over odd numbers, 1, 3 and so on, and count is compared afresh after each
        // drukuj, which is handed the variable. nowaStrona falls between two rounds, never before
        // the first.
        for (int page = 1, count = 1; page <= count; page += 2) {
            if (page > 1)
                job.nowaStrona();
            layout->drukuj(page, count);
        }
        job.zakoncz();
        return Pdf(path("form.pdf"));
    }

    /// From the current record.
    Pdf print(std::string_view layoutClass, OpcjeWydruku options) {
        const auto document = documentFor(layoutClass);
        const auto& types = TypyWydruku::dla(*document).typy;
        return print(*std::ranges::find(types, layoutClass, &TypWydruku::nazwaKlasy), document,
                     std::move(options));
    }

    // Searches for a part of the name rather than the whole, because recordPage passes the name
    // from typeid, which may carry extra characters around the class name. A name with neither
    // part, even an empty one, means an ordinary transfer.
    static std::shared_ptr<const StrukturaPrzelewu> documentFor(std::string_view layoutClass) {
        if (layoutClass.find("Podatki") != std::string::npos)
            return New<PrzelewPodatki>();
        if (layoutClass.find("ZUS") != std::string::npos)
            return New<PrzelewZUS>();
        return New<Przelew>();
    }

    // Chooses the table by the same parts of the name as documentFor, so record and document
    // agree. A caller's changes replace the default as a whole: RODZAJ is then set by this
    // argument only if the caller names it.
    void insertFor(std::string_view layoutClass, const std::string& changes = "RODZAJ = 'P'") {
        if (layoutClass.find("Podatki") != std::string::npos)
            insert("PRZELEWP", taxTransfer + ", " + changes);
        else if (layoutClass.find("ZUS") != std::string::npos)
            insert("PRZELEWZ", zusTransfer + ", " + changes);
        else
            insert("PRZELEW", ordinaryTransfer + ", " + changes);
    }

    // Draws one page into a RecordingPort and returns the recorded lines of the given kind. This
    // shows font sizes and image numbers directly, with no PDF to read back.
    template <class Layout>
    Lines recordPage(int page, const std::string& kind, OpcjeWydruku options = {.lDrukujDodatki = true}) {
        RecordingPort port;
        Layout layout(documentFor(typeid(Layout).name()), std::move(options));
        layout.KorzystajZPodgladu(&port);
        layout.drukujZawartosc(page);
        return port.space.only(kind);
    }
};

// The corners on A4, of a drawing page of 2110 x 2960 that overhangs it by 10.
const std::vector<Punkt> centred{{370, 2530}, {370, 1465}};
// 330 to the right of the centred forms, which makes room for the counterfoil that reaches 600 to
// the left of the corner, to x 100.
const std::vector<Punkt> withCounterfoil{{700, 2530}, {700, 1465}};
const std::vector<Punkt> twoOverprints{{728.75, 2052.44}, {728.75, 987.44}};
const std::vector<Punkt> fourOverprints{
    {41.25, 2127.5}, {41.25, 1017.5}, {1576.25, 2127.5}, {1576.25, 1017.5}};

struct Printout {
    std::string_view layoutClass;
    int sheets;
    const std::vector<Punkt>& corners;
};

const std::vector<Printout> allPrintouts{
    {"WydrukPrzelewu", 2, centred},
    {"WydrukPrzelewu2b", 1, centred},
    {"WydrukPrzelewu2", 1, withCounterfoil},
    {"NadrukPrzelewu4", 1, fourOverprints},
    {"NadrukPrzelewu2", 2, twoOverprints},
    {"NadrukPrzelewu2b", 1, twoOverprints},
    {"WydrukPrzelewuPodatki4", 2, centred},
    {"WydrukPrzelewuPodatki2", 1, centred},
    {"NadrukPrzelewuPodatki4", 1, fourOverprints},
    {"NadrukPrzelewuPodatki2", 2, twoOverprints},
    {"NadrukPrzelewuPodatki2b", 1, twoOverprints},
    {"WydrukPrzelewuZUS", 1, centred},
    {"NadrukPrzelewuZUS2", 1, twoOverprints},
};

TEST_F(Layouts, EveryFormOfEveryPrintoutStandsInItsPlaceInBothModesAndFollowsTheCalibration) {
    for (const auto& [layoutClass, sheets, corners] : allPrintouts)
        for (const bool boxed : {true, false}) {
            SCOPED_TRACE(std::string(layoutClass) + (boxed ? ", boxed" : ", flowing"));
            insertFor(layoutClass);
            // The calibration is in millimetres: -3 and -2 move the first centred corner from 370,
            // 2530 to 340, 2510.
            const Pdf pdf = print(layoutClass, {.lFitToFrames = boxed, .aKalibracja = {-3, -2}});
            ASSERT_EQ(pdf.pageCount(), sheets);
            EXPECT_EQ(pdf.paper(), (corners.size() == 4 ? Wymiary{2970, 2100} : Wymiary{2100, 2970}));
            for (const Punkt corner : corners) {
                const Form form{pdf, {corner.x - 30, corner.y - 20}, sheets - 1};
                form.expectBoxed(3, 15.2, documentFor(layoutClass)->Kwota);
                EXPECT_EQ(form.row(4), "27114020040000300201355387");
                EXPECT_EQ(form.row(5), "Łąkas.c.");
                EXPECT_THAT(form.row(9, 0, 10), testing::StartsWith("Data:15.03.20"));
            }
        }
}

TEST_F(Layouts, OrdinaryData) {
    insertFor("", "NAZWA = '" + sixty + "', TYTULEM = '" + sixty +
                      "789', KONTO = 'PL61109010140000071219812874'");
    const Pdf boxedPdf = print("WydrukPrzelewu2b", {.lFitToFrames = true, .lDrukujDate = false});
    const Form boxed{boxedPdf, centred[0]};
    boxed.expectBoxed(0, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ1"_t);
    boxed.expectBoxed(8, 0, "abcdefghijklmnopqrstuvwxyz2"_t);
    // 28 characters for 27 boxes: the last digit, 4, goes to the start of row 3.
    boxed.expectBoxed(2, 0.2, "PL6110901014000007121981287"_t);
    boxed.expectBoxed(3, 0.2, "4"_t);
    boxed.expectBoxed(3, 11, "PLN"_t);
    boxed.expectBoxed(4, 0.2, "27114020040000300201355387"_t);
    // The letter Ą is the 55th character of the texts, just past the 54 that two boxed rows hold.
    EXPECT_THAT(boxedPdf.text(), testing::AllOf(Not(HasSubstr("Ą")), Not(HasSubstr("Data:"))));

    // Sixty characters of 1.9 mm fill a line of 115 mm.
    const Pdf flowingPdf = print("WydrukPrzelewu2b", {});
    const Form flowing{flowingPdf, centred[0]};
    flowing.expectBoxed(2, 0.2, "PL61109010140000071219812874"_t);
    EXPECT_EQ(flowing.row(7), sixty);
    EXPECT_EQ(flowing.row(8), "789");
}

TEST_F(Layouts, TaxData) {
    insertFor("Podatki", "NAZWA = '" + sixty + "', ZOBOW = 'abcdefghijklmnopqrstuvwxyz'");
    const Pdf boxedPdf = print("NadrukPrzelewuPodatki2b", {.lFitToFrames = true});
    const Form boxed{boxedPdf, twoOverprints[1]};
    boxed.expectBoxed(2, 0.2, "88101000712222123456321800"_t);
    boxed.expectBoxed(4, 0, "27114020040000300201355387"_t);
    boxed.expectBoxed(7, 0, "1234563218     N   21J1503"_t);
    // VAT-7 and two blanks take seven boxes, which leaves 20 for the 26 letters; the flowing form
    // below prints them all.
    boxed.expectBoxed(8, 0, "VAT-7  abcdefghijklmnopqrst"_t);
    EXPECT_EQ(boxed.row(3), "**1234,56");

    const Pdf flowingPdf = print("WydrukPrzelewuPodatki2", {});
    const Form flowing{flowingPdf, centred[0]};
    EXPECT_EQ(flowing.row(1), "ĄĆĘŁŃÓ");
    flowing.expectBoxed(3, 11, "PLN"_t);
    flowing.expectBoxed(4, 0.2, "27114020040000300201355387"_t);
    EXPECT_EQ(flowing.row(8, 7), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(Layouts, ZusData) {
    insertFor("ZUS");
    const Pdf blankPdf = print("WydrukPrzelewuZUS", {});
    const Form blank{blankPdf, centred[1]};
    blank.expectBoxed(2, 0, "78101010230000261395200000"_t);
    blank.expectBoxed(7, 0, "1234563218 R 123456785"_t);
    blank.expectBoxed(8, 0, "U 01 022017 TW/5"_t);
    EXPECT_THAT(blankPdf.text(), HasSubstr("ZakładUbezpieczeńSpołecznych"));

    const Pdf overprintPdf = print("NadrukPrzelewuZUS2", {});
    const Form overprint{overprintPdf, twoOverprints[0]};
    overprint.expectBoxed(2, 0, "78                  2"_t);
    // expectBoxed skips blanks, so this second look proves that the 18 boxes in between hold no
    // text: of the whole account, the overprint adds just 78 and the digit in box 20.
    EXPECT_EQ(overprint.row(2), "782");
}

TEST_F(Layouts, NoAccountAndNoAmountIsCutOrRunsOffTheForm) {
    const std::string iban = "PL27114020040000300201355387";
    const std::string longAccount = "MT84MALT011000012345MTLCAST001S12345";
    for (const auto& [layoutClass, sheets, corners] : allPrintouts)
        for (const bool boxed : {true, false}) {
            SCOPED_TRACE(std::string(layoutClass) + (boxed ? ", boxed" : ", flowing"));
            const bool zus = layoutClass.find("ZUS") != std::string::npos;
            // For the ZUS forms just the payer's account is set, and the closing quote has to come
            // from either branch.
            insertFor(layoutClass, "NRRACH = '" + iban + (zus ? "'" : "', KONTO = '" + longAccount + "'"));
            const Pdf transfer = print(layoutClass, {.lFitToFrames = boxed, .lBold = true});
            EXPECT_EQ((Form{transfer, corners.back()}.row(4)), iban);
            EXPECT_TRUE(zus || (Form{transfer, corners.back()}.row(2)) == longAccount);

            // Stored in hundredths: 123456789012 is 1 234 567 890.12. A cash payment shows the
            // amount in words in row 4, one three-letter word per digit, where a transfer shows
            // the payer's account.
            insertFor(layoutClass, "RODZAJ = 'W', KWOTA = 123456789012");
            const Pdf cash = print(layoutClass, {.lFitToFrames = boxed, .lBold = true});
            EXPECT_EQ((Form{cash, corners.back()}.row(4)),
                      "JED*DWA*TRZ*CZT*PIĘ*SZE*SIE*OSI*DZI*ZER*ZŁ*12/100");
            EXPECT_THAT((Form{cash, corners.back()}.row(3, 15)), testing::EndsWith("1234567890,12"));
        }
}

TEST_F(Layouts, EveryTextOfAnyLengthStaysWithinItsFormAndItsCounterfoil) {
    // 3,000 characters, as only another program can store, in each text column that a form prints.
    const std::string long_ = "replace(hex(zeroblob(750)), '00', 'Ab12')";
    const std::map<std::string_view, Lines> columns{
        {"", {"NAZWA", "KONTO", "NRRACH", "NAZWAZL", "TYTULEM", "WALUTA"}},
        {"Podatki", {"NAZWA", "KONTO", "NRRACH", "NAZWAZL", "ID", "TYPID", "OKRES", "SYMBOL", "ZOBOW"}},
        {"ZUS", {"NRRACH", "NAZWAZL", "NIP", "TYPIDU", "IDU", "TYP", "DEKLAR", "DECYZJA"}}};
    const auto tableOf = [](std::string_view layoutClass) -> std::string_view {
        for (const std::string_view table : {"Podatki", "ZUS"})
            if (layoutClass.find(table) != std::string_view::npos)
                return table;
        return "";
    };
    // The body of a form spans 1350 to the right of its corner, a counterfoil 90 to 600 to the left, and
    // both lie between the cut lines, 15 above the corner and 1050 below it.
    const auto inItsPlace = [](const Pdf::Character& character, const Printout& printout) {
        const auto& [x1, y1, x2, y2] = character.box;
        const bool counterfoil = printout.layoutClass == "WydrukPrzelewu2";
        return std::ranges::any_of(printout.corners, [&](Punkt corner) {
            const auto between = [&](double left, double right) {
                return x1 >= corner.x + left - 1 && x2 <= corner.x + right + 1;
            };
            return y1 >= corner.y - 1050 && y2 <= corner.y + 15 &&
                   (between(0, 1350) || (counterfoil && between(-600, -90)));
        });
    };
    for (const Printout& printout : allPrintouts) {
        std::string changes = "RODZAJ = 'P'";
        for (const std::string& column : columns.at(tableOf(printout.layoutClass)))
            changes += ", " + column + " = " + long_;
        insertFor(printout.layoutClass, changes);
        for (const bool boxed : {true, false}) {
            SCOPED_TRACE(std::string(printout.layoutClass) + (boxed ? ", boxed" : ", flowing"));
            const Pdf pdf = print(printout.layoutClass, {.lFitToFrames = boxed});
            for (int page = 0; page < printout.sheets; ++page) {
                std::size_t data = 0;
                std::vector<Pdf::Character> astray;
                // Counts the characters in the regular data font, whose name stands behind the tag
                // of an embedded subset. Matching the end of the name passes over the bold face.
                for (const Pdf::Character& character : pdf.characters(page))
                    if (character.face.ends_with("+LiberationMono")) {
                        ++data;
                        if (!inItsPlace(character, printout))
                            astray.push_back(character);
                    }
                EXPECT_GT(data, 0U);
                // The message reads astray.front(), which exists whenever the check fails;
                // googletest evaluates the streamed part only then.
                EXPECT_EQ(astray.size(), 0U) << "the first at x " << astray.front().box.x1 << " to "
                                             << astray.front().box.x2 << ", y " << astray.front().box.y1;
            }
        }
    }
}

TEST_F(Layouts, ATextTooLongForItsBoxesIsSpreadOverItsRowBoxedAndOneLineFlowing) {
    const std::string iban = "PL27114020040000300201355387";
    const std::string tooLongForTwoRows = "MT84MALT011000012345MTLCAST001S12345";
    // Shares of 1.6875 mm, narrower than the data font.
    const std::string eighty =
        "1234567890ABCDEFGHIJ1234567890ABCDEFGHIJ1234567890ABCDEFGHIJ1234567890ABCDEFGHIJ";
    const std::string words = "JED*DWA*TRZ*CZT*PIĘ*SZE*SIE*OSI*DZI*ZER*ZŁ*12/100";
    struct Case {
        std::string_view name;
        std::string_view layoutClass;
        std::string changes;
        int row;
        std::string text;
        int fromBox = 0;
        /// How far into the box `fromBox` the flowing line starts.
        double flowingIndent = 13.75;
    };
    // Each text outgrows its boxes: an account of 28 characters has 27, and the amount's 13 have
    // the 12 boxes from box 15 on.
    const std::vector<Case> cases{
        {"payer's account", "WydrukPrzelewu2b", "NRRACH = '" + iban + "'", 4, iban},
        {"amount in words", "WydrukPrzelewu2b", "RODZAJ = 'W', KWOTA = 123456789012", 4, words},
        {"amount", "WydrukPrzelewu2b", "KWOTA = 123456789012", 3, "1234567890,12", 15},
        {"recipient's account", "NadrukPrzelewu2b", "KONTO = '" + tooLongForTwoRows + "'", 2,
         tooLongForTwoRows},
        {"narrowed account", "WydrukPrzelewu2", "KONTO = '" + eighty + "'", 2, eighty},
        {"tax office's account", "NadrukPrzelewuPodatki2b", "KONTO = '" + tooLongForTwoRows + "'", 2,
         tooLongForTwoRows},
        {"taxpayer's account", "WydrukPrzelewuPodatki2", "NRRACH = '" + iban + "'", 4, iban},
        {"ZUS payer's account", "NadrukPrzelewuZUS2", "NRRACH = '" + iban + "'", 4, iban, 0, 3.75},
    };
    for (const auto& [name, layoutClass, changes, row, text, fromBox, flowingIndent] : cases) {
        SCOPED_TRACE(name);
        insertFor(layoutClass, changes);
        const Printout& printout = *std::ranges::find(allPrintouts, layoutClass, &Printout::layoutClass);
        const Pdf boxed = print(layoutClass, {.lFitToFrames = true, .lBold = true});
        Form{boxed, printout.corners.front(), printout.sheets - 1}.expectSpread(row, fromBox, fromUtf8(text));
        const Pdf flowing = print(layoutClass, {});
        Form{flowing, printout.corners.front(), printout.sheets - 1}.expectOneLine(
            row, fromBox, flowingIndent, fromUtf8(text));
    }
}

TEST_F(Layouts, ASpreadNarrowsItsFontOnlyAsFarAsItsShareNeedsAndPastTheNarrowestFontIsOneLine) {
    // Shares of 1.6875 mm: of the steps of 0.05 mm down from 1.9, 1.65 is the first that fits.
    insertFor("", "KONTO = '" + std::string(80, '8') + "'");
    const Lines fonts = recordPage<WydrukPrzelewu2b>(1, "font", {.lFitToFrames = true});
    EXPECT_THAT(fonts, Contains("font Courier CE 16.5 43.2 regular"));
    // The blank after 16 ends the number, so the pattern means a width of exactly 16, the next
    // step down.
    EXPECT_THAT(fonts, Not(Contains(testing::StartsWith("font Courier CE 16 "))));

    // Shares of 0.0675 mm, where the narrowest font is 0.1 mm: one line of as many as the row's 135 mm hold.
    const std::string account(2000, 'Q');
    insertFor("", "KONTO = '" + account + "'");
    const Lines texts = recordPage<WydrukPrzelewu2b>(1, "text", {.lFitToFrames = true});
    // The leading blank pins the start of the text, so exactly 1350 characters, 135 mm at 0.1 mm
    // each, are drawn in one call.
    EXPECT_THAT(texts, Contains(testing::EndsWith(" " + account.substr(0, 1350))));
    EXPECT_THAT(texts, Not(Contains(testing::EndsWith(account.substr(0, 1351)))));
    // No single Q is drawn, so the row wasn't spread character by character.
    EXPECT_THAT(texts, Not(Contains(testing::EndsWith(" Q"))));
}

TEST_F(Layouts, EachCopyHasItsColoursAndItsImages) {
    constexpr Kolor grey{190, 190, 190};
    constexpr Kolor red{255, 190, 190};
    const auto band = [](Punkt corner) { return Punkt{corner.x + 700, corner.y - 340}; };
    insertFor("");
    const Pdf four = print("WydrukPrzelewu", {});
    EXPECT_EQ(four.colourAt(band(centred[0]), 0), grey);
    EXPECT_EQ(four.colourAt(band(centred[1]), 1), red);
    EXPECT_THAT(four.text(0), HasSubstr("odcinekdlabankuzleceniodawcy"));

    // ElementsAre fixes the order too: the upper form first, then the lower one, whose image 14
    // lies 1875 - 810 = 1065 further down, the distance between the corners.
    EXPECT_THAT(recordPage<WydrukPrzelewu>(2, "image"), ElementsAre("image 14 330 1875", "image 12 1760 1985",
                                                                    "image 14 330 810", "image 13 1760 920"));
    EXPECT_THAT(recordPage<WydrukPrzelewu>(5, ""), IsEmpty());
    EXPECT_THAT(recordPage<WydrukPrzelewu2>(1, "image"),
                ElementsAre("image 9 655 1875", "image 5 2085 2040", "image 15 80 1875", "image 9 655 810",
                            "image 6 2085 920", "image 16 80 755"));
    insertFor("Podatki");
    EXPECT_THAT(recordPage<WydrukPrzelewuPodatki2>(1, "image"),
                ElementsAre("image 1 375 1955", "image 9 330 1875", "image 6 1745 1930", "image 2 375 890",
                            "image 14 330 810", "image 13 1745 920"));
    insertFor("ZUS");
    EXPECT_THAT(recordPage<WydrukPrzelewuZUS>(1, "image"),
                ElementsAre("image 3 615 1770", "image 9 330 1875", "image 18 1745 1875", "image 4 615 705",
                            "image 14 330 810", "image 19 1745 810"));
}

TEST_F(Layouts, AnOverprintPutsNoInkOnTheLettersOfTheStock) {
    insertFor("");
    const Pdf pdf = print("NadrukPrzelewu2b", {});
    const Punkt corner = twoOverprints[0];
    // Steps of 0.15 mm leave no gap in which a stroke of that width could hide.
    for (double x = 445; x < 480; x += 1.5)
        EXPECT_EQ(pdf.colourAt({corner.x + x, corner.y - 300}), (Kolor{255, 255, 255}))
            << "through \"P\" at " << x;
    EXPECT_THAT(recordPage<NadrukPrzelewu2b>(1, "line"), SizeIs(4));
    EXPECT_THAT(recordPage<NadrukPrzelewu4>(1, "line"), IsEmpty());
}

TEST_F(Layouts, TheTightestCaptionsStayOnTheirBlanks) {
    const auto onBlank = [](const Pdf& pdf, int row, double from, double to) {
        // For row 4 this is 2530 - 15 - 340 = 2175, so the caption is read from y 2167 to 2195,
        // between the left and right ends that the caller gives.
        const double top = centred[0].y - 15 - 85 * row;
        return pdf.textIn({centred[0].x + from, top - 8, centred[0].x + to, top + 20});
    };
    insertFor("");
    const Pdf ordinary = print("WydrukPrzelewu2b", {});
    EXPECT_EQ(onBlank(ordinary, 1, 7.5, 172.5), "nazwaodbiorcycd.");
    EXPECT_EQ(onBlank(ordinary, 3, 757.5, 817.5), "kwota");
    EXPECT_EQ(onBlank(ordinary, 4, 7.5, 547.5), "nrrachunkuzleceniodawcy(przelew)/kwotasłownie(wpłata)");
    EXPECT_EQ(onBlank(ordinary, 5, 7.5, 202.5), "nazwazleceniodawcy");
}

TEST_F(Layouts, EachFamilyIsEmbeddedInItsOwnFaceAndASheetStaysSmall) {
    const std::vector<std::pair<Tekst, std::string>> faces{{"Arial"_t, "LiberationSans-Bold"},
                                                           {"Arial Narrow"_t, "LiberationSansNarrow-Bold"},
                                                           {"Courier New"_t, "LiberationMono-Bold"},
                                                           {"Verdana"_t, "DejaVuSans-Bold"},
                                                           {"Times New Roman"_t, "LiberationSerif-Bold"}};
    insertFor("Podatki", "NAZWA = 'Zażółć gęślą jaźń', NAZWAZL = '" + sixty + "', ZOBOW = '" + sixty + "'");
    for (const auto& [family, face] : faces) {
        const Pdf pdf =
            print("WydrukPrzelewuPodatki2", {.lDrukujDodatki = true, .cFont = family, .lBold = true});
        EXPECT_EQ((Form{pdf, centred[0]}.row(0)), "Zażółćgęśląjaźń") << face;
        // The plus sign follows the tag that PDF puts before the name of an embedded subset, so
        // the match also shows that the font was subset.
        EXPECT_THAT(runShell("pdffonts " + shellWord(path("form.pdf").string())).output,
                    HasSubstr("+" + face));
        EXPECT_LT(std::filesystem::file_size(path("form.pdf")), 60'000U) << face;
    }
}

TEST_F(Layouts, AFailedPdfIsAnErrorAndLeavesTheOlderFileWhole) {
    insertFor("");
    writeFile(path("form.pdf"), "older");
    {
        // The limit holds in this block only, long enough to break the writing of a PDF larger
        // than 10,000 bytes; the checks after it run without it.
        const FileSizeLimit limit(10'000);
        EXPECT_THAT([&] { print("WydrukPrzelewu", {}); },
                    testing::ThrowsMessage<Blad>(HasSubstr("form.pdf")));
    }
    EXPECT_EQ(readFile(path("form.pdf")), "older");
    // No temporary file may stay in the folder, and the next line asks that oDruk is null again
    // after the failure.
    EXPECT_THAT(runShell("ls -A " + shellWord(folder.path().string())).output, Not(HasSubstr(".tmp")));
    EXPECT_EQ(oDruk, nullptr);
}

TEST_F(Layouts, TheAdapterDrawsAScaledFormIntoTheHostsOwnPrintout) {
    XbpPrinter printer;
    printer.create();
    XbpPresSpace space;
    space.create(printer, {2100, 2970});
    const auto document = PRZELEWDOWOLNEDANE()->New("P"_t, "12,50"_t, fromUtf8(sixty + "789"));
    // Expected to throw while Drukarka and PrzestrzenDruku aren't set yet; both are set before the
    // adapter is built below.
    EXPECT_THROW(WYDRUKPRZELEWUPORTDODRUKARKI()->New(document), Blad);

    Drukarka = &printer;
    PrzestrzenDruku = &space;
    const auto adapter = WYDRUKPRZELEWUPORTDODRUKARKI()->New(document, 0.5);
    printer.startDoc({});
    adapter->Drukuj(1000, 4000);
    printer.endDoc();

    const Pdf pdf(printouts().at(0));
    // 0.5 * 2039 / 2100 = 0.4855, so the form's left edge at 1000 is looked for at 485.5 and its
    // right one, 1350 further, at 1140.9.
    const double scale = 0.5 * (2100 - 61) / 2100;
    const auto row = [&](int number) {
        const double bottom = 4000 - 70 - 85 * number;
        return pdf.textIn({1000 * scale, (bottom - 5) * scale, 2350 * scale, (bottom + 50) * scale});
    };
    EXPECT_EQ(row(7), sixty);
    EXPECT_EQ(row(8), "789");

    // Swapped after the adapter was built: Drukuj has to draw into the space that is current when
    // it is called.
    Recording<XbpPresSpace> other;
    PrzestrzenDruku = &other;
    adapter->Drukuj(0, 0);
    EXPECT_THAT(other.only("image"), SizeIs(3));
    EXPECT_THAT(other.only("line"), SizeIs(6))
        << "the fee line, three of the frame and the cross; no cut lines";
}

TEST_F(Layouts, ADocumentWithoutADateHasNoDateLine) {
    insertFor("");
    const TypWydruku& type = TypyWydruku::dla(Przelew{}).typy.back();
    // This is the whole text of the PDF, the same three characters twice, so nothing that begins
    // with Data: can be in it.
    EXPECT_EQ(print(type, New<PrzelewDowolneDane>("P"_t, "5"_t), {}).text(), "WP5WP5");
}

} // namespace
} // namespace przelewy::test
