/*
 * Draws small layouts into a recording port and compares the calls, written as text, with the
 * expected ones. A test queues elements in Struktura, directly or through the form helpers; draw()
 * has the interpreter turn them into port calls and empties the queue. Layout coordinates are
 * turned on the way: at the origin, a point (x, y) is drawn at (-y, x). Form boxes are 50 units
 * wide and rows 85 apart, which explains most of the expected numbers.
 */
#include "support/drawing.h"
#include "support/host_test.h"

namespace przelewy::test {
namespace {

using namespace polecenie;

/// A layout that draws whatever a test puts into it, with the form's corner at the page's origin.
class Sketch : public WydrukPrzelewow {
public:
    // The port is attached in the body because it is a member, and members are constructed after
    // the base class.
    explicit Sketch(OpcjeWydruku options = {}, const Tekst& kind = "P"_t)
        : WydrukPrzelewow(New<PrzelewDowolneDane>(kind), std::move(options)) {
        KorzystajZPodgladu(&port);
    }

    using WydrukPrzelewow::dodaj, WydrukPrzelewow::liniaIPudelko, WydrukPrzelewow::liniaX,
        WydrukPrzelewow::punkt, WydrukPrzelewow::Struktura, WydrukPrzelewow::wp, WydrukPrzelewow::wpNadruk,
        WydrukPrzelewow::wypelnij, WydrukPrzelewow::wypelnijPionowo, WydrukPrzelewow::wypelnijPionowoLinie,
        WydrukPrzelewow::wypelnijPionowoRegularnie, WydrukPrzelewow::wypelnijRegularnie,
        WydrukPrzelewow::wzor, WydrukPrzelewow::wzor2;

    // Old calls are cleared first and the queue afterwards, so each result covers just the
    // elements added since the last draw. The current font is not reset: it carries over to the
    // next draw of the same sketch.
    Lines draw(const std::string& kind = "") {
        port.space.calls.clear();
        interpretuj(0, 0);
        Struktura.clear();
        return port.space.only(kind);
    }

    RecordingPort port;

private:
    // The base class needs these overrides, but the tests fill the queue themselves, so no form is
    // laid out here.
    void przelew(double, double, std::optional<int>) override {}
    void drukujZawartosc(int) override {}
    int IloscStronWydruku() const override { return 1; }
};

// Every character of this face is as wide as the font says.
const Font boldMono{"Courier CE"_t, Wymiary{19, 43.2}, true};

TEST(Engine, APointIsScaledAboutTheOriginAndThenShifted) {
    EXPECT_EQ(Sketch().punkt({-60, -3.75}, 100, 2000), (Punkt{103.75, 1940}));
    // Across: (100 + 20) * 0.5 + 10 = 70; down: (2000 - 40) * 0.25 - 20 = 470. One unit of
    // calibration counts as ten drawing units and is added after scaling.
    EXPECT_EQ(Sketch({.aKalibracja = {1, -2}, .aSkala = {0.5, 0.25}}).punkt({-40, -20}, 100, 2000),
              (Punkt{70, 470}));
}

TEST(Engine, ANewTargetReplacesTheOffsetAndTheScaleOfTheFormerOne) {
    RecordingPort other;
    other.offset = {20, 0};
    other.scale = {2, 2};
    Sketch sketch({.aKalibracja = {1, 0}});
    sketch.KorzystajZPodgladu(&other);
    // 100 * 2 + 10 + 20: the target's offset, like the calibration, is not scaled. Detaching the
    // target leaves the calibration alone, hence 110.
    EXPECT_EQ(sketch.punkt({}, 100, 100), (Punkt{230, 200}));
    sketch.KorzystajZPodgladu(nullptr);
    EXPECT_EQ(sketch.punkt({}, 100, 100), (Punkt{110, 100}));
}

TEST(Interpreter, BreaksATextAnywhereAndDropsWhatHasNoLine) {
    Sketch sketch;
    sketch.dodaj(boldMono);
    // Three characters of 19 units fit into 60. Without further arguments there are two lines, 85
    // apart, so ghij is lost.
    sketch.dodaj(GraStringBreak{{0, 0}, "abcdefghij"_t, 60});
    sketch.dodaj(GraStringBreak{{0, -100}, "abcdefg"_t, 60, 30, 4});
    sketch.dodaj(GraStringBreak{{0, -200}, {}, 60});
    // No character fits into 10 units, yet both lines are still drawn, empty; an empty text, as
    // above, draws none.
    sketch.dodaj(GraStringBreak{{0, -300}, "abc"_t, 10});
    EXPECT_THAT(sketch.draw("text"),
                ElementsAre("text 0 0 abc", "text 0 -85 def", "text 100 0 abc", "text 100 -30 def",
                            "text 100 -60 g", "text 300 0 ", "text 300 -85 "));
}

TEST(Interpreter, NarrowsOneStepFurtherThanNeededAndDropsBold) {
    Sketch sketch;
    sketch.dodaj(boldMono);
    sketch.dodaj(GraStringAt{{}, "0123456789"_t, 191});
    // The text is 190 wide. At 18.5 it takes 185 and would already fit into 186, but one more step
    // of 0.5 follows.
    sketch.dodaj(GraStringAt{{}, "0123456789"_t, 186});
    EXPECT_THAT(sketch.draw(), ElementsAre("font Courier CE 19 43.2 bold", "text 0 0 0123456789",
                                           "font Courier CE 18.5 43.2 regular",
                                           "font Courier CE 18 43.2 regular", "text 0 0 0123456789"));

    // No font is added here, so the face comes from the previous draw. Narrowing ends at 1 unit,
    // which keeps a text that can't fit from looping forever.
    sketch.dodaj(GraStringAt{{}, "never fits"_t, 0});
    EXPECT_EQ(sketch.draw("font").back(), "font Courier CE 1 43.2 regular");
}

// The limit 186 becomes 93 and the font 9.5, so the text is 95 wide; steps shrink to 0.25. Scaling
// the font twice would start it at 4.75.
TEST(Interpreter, AtHalfScaleLimitsAndFontsAreHalvedOnce) {
    Sketch sketch({.aSkala = {0.5, 0.5}});
    sketch.dodaj(boldMono);
    sketch.dodaj(GraStringBreak{{}, "abcd"_t, 60});
    sketch.dodaj(GraStringAt{{}, "0123456789"_t, 186});
    sketch.dodaj(GraArc{{}, 75});
    EXPECT_THAT(sketch.draw(),
                ElementsAre("font Courier CE 9.5 21.6 bold", "text 0 0 abc", "text 0 -42.5 d",
                            "font Courier CE 9.25 21.6 regular", "font Courier CE 9 21.6 regular",
                            "text 0 0 0123456789", "arc 0 0 37.5"));
}

TEST(Interpreter, DuringAJobAllGoesToTheExtendedPrinterWhoseOwnFontsHaveNoPointSizes) {
    // Ten points are 35.28 units, and this face's characters are 0.6 of that wide and 1.133 high.
    const std::vector<std::pair<DrukarkaExt::Rodzaj, std::string>> cases{
        {DrukarkaExt::Rodzaj::PDF, "font Courier CE 15 30 "},
        {DrukarkaExt::Rodzaj::SystemowyPDF, "font Courier CE 21.1"}};
    for (const auto& [kind, font] : cases) {
        Recording<DrukarkaExt> printer(kind);
        Sketch sketch;
        sketch.dodaj(Font{"Courier CE"_t, 10.0});
        sketch.dodaj(GraBox{{0, 0}, {-5, -5}});
        oDruk = &printer;
        // While oDruk is set, the sketch's own port must receive nothing.
        EXPECT_THAT(sketch.draw(), IsEmpty());
        // The pointer is global and the printer dies with this iteration, so it has to be reset
        // before later drawing.
        oDruk = nullptr;
        EXPECT_THAT(printer.calls, ElementsAre(testing::StartsWith(font), "box 0 0 5 -5 0"));
    }
}

// Ten megabytes of "0123456789", as another program may store; the sheet is 2970 units at its longer side.
const Tekst tenMegabytes = [] {
    std::string digits;
    for (int i = 0; i < 1'000'000; ++i)
        digits += "0123456789";
    return Tekst::zBajtow(std::move(digits));
}();

/// The text of a drawn call, and whether it is the beginning of the long text.
std::string textOf(const std::string& call) {
    // Cutting at the last space works because the long text holds digits alone.
    const std::string text = call.substr(call.rfind(' ') + 1);
    EXPECT_EQ(tenMegabytes.fragment(0, text.size()).utf8(), text);
    return text;
}

TEST(Interpreter, OfAnyTextItDrawsAndMeasuresWhatReachesAcrossTheSheetOrFitsItsWidthAndNoMore) {
    Sketch sketch;
    sketch.dodaj(boldMono);
    sketch.dodaj(GraStringAt{{}, tenMegabytes});
    sketch.dodaj(GraStringAt{{}, tenMegabytes, 1350});
    // The font is still 1 unit wide from the element before, so seven of the ten characters fit
    // into 7.5.
    sketch.dodaj(GraStringAt{{}, "0123456789"_t, 7.5});
    const Lines drawn = sketch.draw();
    const Lines texts = sketch.port.space.only("text");
    // A fatal check, because the lines below index three entries.
    ASSERT_THAT(texts, SizeIs(3));
    // 19 units a character at first; narrowed as far as the font goes, 1 unit, so 1350 fill the width.
    EXPECT_THAT(textOf(texts[0]).size(), testing::AllOf(testing::Gt(2970 / 19), testing::Lt(5000)));
    EXPECT_THAT(drawn, Contains("font Courier CE 1 43.2 regular"));
    EXPECT_EQ(textOf(texts[1]).size(), 1350);
    EXPECT_EQ(texts[2], "text 0 0 0123456");

    // Two lines of three characters, as from a short text.
    sketch.dodaj(boldMono);
    // The bold font is queued again because the last draw left it 1 unit wide, at which sixty
    // characters would fit on a line.
    sketch.dodaj(GraStringBreak{{0, 0}, tenMegabytes, 60});
    EXPECT_THAT(sketch.draw("text"), ElementsAre("text 0 0 012", "text 0 -85 345"));
}

// A letter is drawn while its column lies below the end. From 25.25 with end 27, columns 25.25 and
// 26.25 pass and 27.25 does not, which leaves two letters; starting at 27 leaves none.
TEST(Kit, ALetterInEachBoxStopsAtTheLastBoxOfItsRow) {
    struct Case {
        double column;
        int end;
        std::size_t letters;
        std::string last;
    };
    // The last letter of box 26 lies 7.5 right of its left edge at 1300; one beside it at 1357.5.
    const std::vector<Case> cases{{0, 27, 27, "text 1307.5 -60 6"},
                                  {0.2, 28, 28, "text 1367.5 -60 7"},
                                  {25.25, 27, 2, "text 1320 -60 1"},
                                  {27, 27, 0, ""}};
    for (const auto& [column, end, letters, last] : cases) {
        Sketch sketch;
        sketch.wypelnijRegularnie(0, column, tenMegabytes, true, end);
        const Lines texts = sketch.draw("text");
        EXPECT_THAT(texts, SizeIs(letters)) << column;
        EXPECT_EQ(texts.empty() ? "" : texts.back(), last) << column;
    }
    Sketch sketch;
    // Without an explicit end the vertical fill also stops after 27 boxes.
    sketch.wypelnijPionowoRegularnie(0, 0, tenMegabytes);
    const Lines downwards = sketch.draw("text");
    EXPECT_THAT(downwards, SizeIs(27));
    EXPECT_EQ(downwards.back(), "text -60 -1303.75 6");
}

TEST(Kit, TheCrossStrikesOutTheLetterThatDoesNotApply) {
    Sketch cash({}, "W"_t);
    cash.wp();
    // The count has to be taken before draw() empties the queue.
    EXPECT_THAT(cash.Struktura, SizeIs(12));
    EXPECT_THAT(cash.draw("line"), ElementsAre("line 445 -275 490 -325", "line 445 -325 490 -275"));
    cash.wp(false);
    EXPECT_THAT(cash.draw("line"), IsEmpty());

    // The trailing space matters: "W " is not "W", and the cross moves one box, 50 units, to the
    // left.
    Sketch transfer({}, "W "_t);
    transfer.wp();
    EXPECT_THAT(transfer.draw("line"), ElementsAre("line 395 -275 440 -325", "line 395 -325 440 -275"));
    transfer.wpNadruk();
    EXPECT_THAT(transfer.draw("line"), ElementsAre("line -275 -395 -325 -440", "line -325 -395 -275 -440"));
}

TEST(Kit, VerticalFillsExchangeTheAxes) {
    Sketch sketch;
    // Row 1 gives -60 - 85 = -145, and column 2 gives -3.75 - 2 * 50 = -103.75; each further
    // letter moves 50 along the second axis.
    sketch.wypelnijPionowoRegularnie(1, 2, "ab"_t);
    sketch.wypelnijPionowo(0, 0, "cd"_t, 5);
    sketch.wypelnijPionowoLinie(0, 1, "efg"_t, 1);
    EXPECT_THAT(sketch.draw("text"),
                ElementsAre("text -145 -103.75 a", "text -145 -153.75 b", "text -60 -3.75 cd",
                            "text -60 -53.75 ef", "text -60 -138.75 g"));
    sketch.wypelnij(0, 0, "123456789"_t);
    // Read from the queue before drawing; std::get throws if the last element is not a
    // GraStringAt.
    EXPECT_EQ(std::get<GraStringAt>(sketch.Struktura.back()).szerokosc, 500);
}

TEST(Kit, FrameElementsStandWhereTheStockHasThem) {
    Sketch sketch;
    sketch.liniaX({12, 13}, 3);
    // A range whose start exceeds its end draws nothing, so the line at 250 comes from the next
    // call: column 5 * 50.
    sketch.liniaX({2, 1}, 0);
    sketch.liniaIPudelko(5, 0);
    EXPECT_THAT(sketch.draw(), ElementsAre("line 600 -270 600 -325", "line 650 -270 650 -325",
                                           "line 250 -15 250 -70", "box 253.333 -63.3333 246.667 -70 3"));
    // The plain variant has five elements fewer than the default one below.
    sketch.wzor(false);
    EXPECT_THAT(sketch.draw(), SizeIs(17));
    sketch.wzor();
    EXPECT_THAT(sketch.draw(),
                testing::AllOf(SizeIs(22), Contains("box 0 -750 1350 -847.5 3"),
                               Contains("arc 1031.25 -898.75 75"), Contains("line -175 -1050 1525 -1050")));
    sketch.wzor2();
    EXPECT_THAT(sketch.draw(), testing::AllOf(SizeIs(23), Contains("box 0 -765 1350 -817.5 0"),
                                              Contains("box 1250 -765 1300 -817.5 0")));
}

} // namespace
} // namespace przelewy::test
