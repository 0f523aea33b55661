/*
 * Drives a print preview of a two-sheet document through paging, zooming, scroll bars and keys.
 * The fixture puts the preview into a real, active window and draws coloured boxes through its
 * drawBlock callback, so that a test can judge the result by grabbed pixels, by the page counter
 * and by the rectangle that setViewPort() returns. In that rectangle y grows upwards: with a view
 * 700 high and a sheet 1400 high, y1 is -700 at the top of the sheet and 0 at its bottom. The last
 * test works on the preview that the printing dialog opens instead.
 */
#include "desktop/widgets/control.h"
#include "printui/printing_test.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>

namespace przelewy::test {
namespace {

using enum XbpScrollBar::Polecenie;

/// A preview with a view of 500 x 700 pixels, on two sheets: the first is red, the second blue.
class Preview : public HostTest {
protected:
    Preview() {
        auto printer = DRUKARKAPRZELEWOW()->New();
        printer->create();
        preview.printer = printer;
        // The callback has two results: the segment that it returns and, through count, a total of
        // 4, which here makes two sheets. Page 1 is red and any other blue, so one pixel tells
        // which sheet is shown.
        preview.drawBlock = [this](int page, int& count) {
            drawn.push_back(page);
            count = 4;
            XbpPresSpace& space = preview.presSpace();
            const Segment segment = space.GraSegOpen();
            space.setColor(page == 1 ? Kolor{255, 0, 0} : Kolor{0, 0, 255}, {});
            space.GraBox({0, 1485}, {1050, 2970}, Wypelnienie::Pelne); // The top-left quarter.
            space.GraSegClose();
            return segment;
        };
        // Comes after the printer and the callback are set: the first test reads "1/2" without any
        // further call.
        preview.create();
    }

    static std::shared_ptr<OknoModalne> newWindow() {
        auto created = New<OknoModalne>();
        created->create({600, 600}, "Okno"_t);
        created->show();
        // The keys of a window reach it only while it is the active one.
        SetAppFocus(*created);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&desktop::widgetOf(created->drawingarea())));
        return created;
    }

    // The grab renders the view alone, so x and y count from its own top left corner, with y
    // downwards, unlike in setViewPort().
    QColor shownAt(int x, int y) const {
        return desktop::widgetOf(preview.oView).grab().toImage().pixel(x, y);
    }
    std::string counter() const {
        return desktop::widgetOf(preview.oPagePos).property("text").toString().toStdString();
    }

    // The order of the members matters: the preview is placed in the window's drawing area, and
    // drawn has to exist before the constructor's body runs, since the callback appends to it.
    std::shared_ptr<OknoModalne> window = newWindow();
    PodgladPrzelewow& preview = PODGLADPRZELEWOW()->New(
        window->drawingarea(), Punkt{}, Wymiary{DpiScale::Descale(516), DpiScale::Descale(716)});
    std::vector<int> drawn;
};

TEST_F(Preview, RecordsEachSheetOnceAndPagesThroughThem) {
    EXPECT_EQ(counter(), "1/2");
    // At zoom 1 the red quarter covers 250 x 350 pixels of the view, so (100, 100) lies in it and
    // (400, 600) on bare paper. At zoom 2 it covers 500 x 700, the whole view, and the second
    // point turns red.
    EXPECT_EQ(shownAt(100, 100), Qt::red);
    EXPECT_EQ(shownAt(400, 600), Qt::white);
    // The first press reaches the last sheet; the second must change nothing. The same holds for
    // "-" at the first sheet.
    for (int press = 0; press < 2; ++press)
        Window("Okno").press("+");
    EXPECT_EQ(counter(), "2/2");
    EXPECT_EQ(shownAt(100, 100), Qt::blue);
    for (int press = 0; press < 2; ++press)
        Window("Okno").press("-");
    EXPECT_EQ(preview.pageNo(), 1);

    preview.zoom(2);
    EXPECT_EQ(shownAt(400, 600), Qt::red);
    preview.print();
    EXPECT_THAT(printouts(), SizeIs(1));
    // Page 1 appears once although the test paged back to it: a sheet already recorded is shown
    // again without another call of drawBlock.
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
}

TEST_F(Preview, ZoomSetsTheBarsAndTheViewport) {
    // A factor below 1 is raised to 1, where the sheet just fills the view.
    preview.zoom(0.75);
    EXPECT_EQ(preview.zoomFactor, 1);
    EXPECT_EQ(preview.setViewPort(), (Prostokat{0, 0, 500, 700}));
    preview.zoom(2);
    // At zoom 2 the sheet is 1000 x 1400 pixels, so 1000 - 500 = 500 are left to scroll across and
    // 1400 - 700 = 700 down.
    EXPECT_EQ(preview.hScroll.maksimum(), 500);
    EXPECT_EQ(preview.vScroll.scrollBoxSize(), 350);
    EXPECT_EQ(preview.setViewPort(), (Prostokat{0, -700, 1000, 700}));
    // An origin far outside the sheet is held at its limits, here the right edge and the bottom.
    preview.setOrigin(-9000, 9000);
    EXPECT_EQ(preview.setViewPort(), (Prostokat{-500, 0, 500, 1400}));
}

TEST_F(Preview, ScrollEventsMoveTheSheet) {
    struct Case {
        int from;
        XbpScrollBar::Przewiniecie event;
        int to;
    };
    // One step is a thumb, 250 at zoom 2, and stops at the end of the bar: 250 + 250 = 500, but
    // 100 - 250 gives 0. A step back reported at 500 and a step forward reported at 0 leave the
    // bar alone. Releasing the thumb takes over its position, while dragging it does not.
    const std::vector<Case> cases{{250, {250, KrokNaprzod}, 500}, {100, {100, KrokWstecz}, 0},
                                  {500, {500, KrokWstecz}, 500},  {0, {0, KrokNaprzod}, 0},
                                  {0, {120, Puszczenie}, 120},    {0, {120, Przeciaganie}, 0}};
    preview.zoom(2);
    for (const auto& [from, event, to] : cases) {
        preview.hScroll.setData(from);
        // Without an argument the factor stays 2; the first row relies on that for its step of
        // 250.
        preview.zoom();
        preview.przewin(preview.hScroll, event);
        EXPECT_EQ(preview.hScroll.getData(), to);
        EXPECT_EQ(preview.setViewPort().x1, -to);
    }
}

// The keys as a user presses them, wherever the focus stands: Left and Right along the horizontal bar, the
// others along the vertical one, one thumb or one page at a time, up to the ends; the focus stays.
TEST_F(Preview, TheKeysScrollTheSheetWhereverTheFocusStandsAndAButtonKeepsEnterAndSpace) {
    struct Case {
        QWidget* focus;
        Qt::Key key;
        double left;
        double bottom;
    };
    Przycisk& button =
        window->drawingarea().New<PrzyciskZIkona>(Punkt{}, Wymiary{100, 25}, "Powiększ"_t, Ikona::Powieksz);
    // Four presses, two by Space and two by the Enter keys, take the factor from 1 to 2, which
    // shows that the button still receives these keys itself.
    button.activate = [this] { preview.zoom(preview.zoomFactor + 0.25); };
    QWidget* onButton = &desktop::widgetOf(button);
    QWidget* across = &desktop::widgetOf(preview.hScroll);
    QWidget* down = &desktop::widgetOf(preview.vScroll);
    onButton->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter})
        QTest::keyClick(onButton, key);
    EXPECT_EQ(preview.zoomFactor, 2);

    // The rows form one chain, each starting where the one before left the sheet, so they can't be
    // reordered. The first starts at the top, (0, -700), and PageDown moves it by 350. Repeated
    // rows, such as the second Down, check that an end holds. Home and End act on the vertical bar
    // even while the horizontal one has the focus.
    const std::vector<Case> cases{
        {onButton, Qt::Key_PageDown, 0, -350},  {onButton, Qt::Key_Right, -250, -350},
        {onButton, Qt::Key_Down, -250, 0},      {onButton, Qt::Key_Down, -250, 0},
        {onButton, Qt::Key_Home, -250, -700},   {onButton, Qt::Key_End, -250, 0},
        {onButton, Qt::Key_PageUp, -250, -350}, {onButton, Qt::Key_Up, -250, -700},
        {onButton, Qt::Key_Left, 0, -700},      {onButton, Qt::Key_Left, 0, -700},
        {across, Qt::Key_Down, 0, -350},        {across, Qt::Key_Right, -250, -350},
        {across, Qt::Key_End, -250, 0},         {across, Qt::Key_Right, -500, 0},
        {across, Qt::Key_Right, -500, 0},       {down, Qt::Key_Left, -250, 0},
        {down, Qt::Key_Up, -250, -350},         {down, Qt::Key_Home, -250, -700},
        {down, Qt::Key_Right, -500, -700},      {down, Qt::Key_PageDown, -500, -350}};
    for (const auto& [focus, key, left, bottom] : cases) {
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(focus, key);
        EXPECT_EQ(preview.setViewPort().x1, left) << "key " << key;
        EXPECT_EQ(preview.setViewPort().y1, bottom) << "key " << key;
        EXPECT_EQ(QApplication::focusWidget(), focus) << "key " << key;
    }
    // No key of the table may have pressed the button as well.
    EXPECT_EQ(preview.zoomFactor, 2);
}

// Qt's styles mark the focus of no scroll bar: the bar draws a frame of its own.
TEST_F(Preview, AFocusedBarIsFramed) {
    QWidget& bar = desktop::widgetOf(preview.vScroll);
    // A point in the outermost column of pixels, halfway down, where the frame runs. It is checked
    // without the focus too, or a bar that always had this colour would pass.
    const QPoint edge(0, bar.height() / 2);
    EXPECT_NE(bar.grab().toImage().pixelColor(edge), bar.palette().color(QPalette::Highlight));
    bar.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(bar.grab().toImage().pixelColor(edge), bar.palette().color(QPalette::Highlight));
}

// A zoom out and in again shows the same part of the sheet; a step at the smaller zoom starts from what it
// showed.
TEST_F(Preview, TheBarsKeepTheirPositionsAcrossZooms) {
    struct Case {
        double factor;
        std::vector<std::pair<XbpScrollBar*, Qt::Key>> keys;
        Prostokat viewPort;
    };
    XbpScrollBar* across = &preview.hScroll;
    XbpScrollBar* down = &preview.vScroll;
    // The rows build on each other. At 1.75 the sheet is 875 x 1225, so the bars end at 375 and
    // 525, yet the positions 500 and 700 come back at 2. In the sixth row Up starts from the 525
    // shown: 525 - 300 = 225, which gives y1 = 225 - 525 = -300. Back at 2 the vertical bar keeps
    // 225, so y1 = 225 - 700 = -475, while the untouched horizontal bar returns to 500.
    const std::vector<Case> cases{
        {2, {{across, Qt::Key_Right}, {across, Qt::Key_Right}, {down, Qt::Key_End}}, {-500, 0, 500, 1400}},
        {1, {}, {0, 0, 500, 700}},
        {2, {}, {-500, 0, 500, 1400}},
        {1.75, {}, {-375, 0, 500, 1225}},
        {2, {}, {-500, 0, 500, 1400}},
        {1.75, {{down, Qt::Key_Up}}, {-375, -300, 500, 925}},
        {2, {}, {-500, -475, 500, 925}}};
    for (const auto& [factor, keys, viewPort] : cases) {
        preview.zoom(factor);
        for (const auto& [bar, key] : keys) {
            desktop::widgetOf(*bar).setFocus(Qt::TabFocusReason);
            QTest::keyClick(&desktop::widgetOf(*bar), key);
        }
        EXPECT_EQ(preview.setViewPort(), viewPort) << factor;
    }
}

// The preview window as a user reaches it by Tab: "Powiększ" keeps the focus, and the sheet moves under it.
TEST_F(PrintingTest, ThePreviewScrollsByKeyWhileItsButtonKeepsTheFocus) {
    willPress("Podgląd");
    user.when(previewWindow, [](const Window& preview) {
        QScrollBar* across = nullptr;
        QScrollBar* down = nullptr;
        for (QScrollBar* bar : preview.widget().findChildren<QScrollBar*>())
            (bar->orientation() == Qt::Horizontal ? across : down) = bar;
        ASSERT_TRUE(across && down);
        // Asked anew at each use, because every Tab moves the focus on.
        const auto focused = [&] { return preview.widget().focusWidget(); };
        for (int stop = 0; stop < 6; ++stop)
            QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_TRUE(preview.hasFocus("Powiększ"));
        QWidget* zoomIn = focused();
        QTest::keyClick(zoomIn, Qt::Key_Space);
        // The range of the bar grows with the zoom, so a larger maximum after Return proves that
        // Enter pressed the button a second time.
        const int once = down->maximum();
        QTest::keyClick(zoomIn, Qt::Key_Return);
        EXPECT_GT(once, 0);
        EXPECT_GT(down->maximum(), once);

        QTest::keyClick(zoomIn, Qt::Key_PageDown);
        const int paged = down->value();
        EXPECT_GT(paged, 0);
        QTest::keyClick(zoomIn, Qt::Key_Down);
        EXPECT_GT(down->value(), paged);
        QTest::keyClick(zoomIn, Qt::Key_Right);
        EXPECT_GT(across->value(), 0);
        QTest::keyClick(zoomIn, Qt::Key_End);
        EXPECT_EQ(down->value(), down->maximum());
        QTest::keyClick(zoomIn, Qt::Key_Home);
        EXPECT_EQ(down->value(), 0);
        QTest::keyClick(zoomIn, Qt::Key_Left);
        EXPECT_EQ(across->value(), 0);
        EXPECT_EQ(focused(), zoomIn);
        preview.press("Anuluj");
    });
    print();
    EXPECT_EQ(Window::find(previewWindow), nullptr);
}

} // namespace
} // namespace przelewy::test
