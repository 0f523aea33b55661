/*
 * Shows one screenful of a work area's records and moves through them by key, mouse, wheel and
 * scroll bar. The position belongs to the work area: a movement goes through act(), which changes
 * it there and then calls reload() to read the neighbours of the current record and rebuild the
 * rows, the scroll bar and the sort arrow. Changes made elsewhere, new columns and resizing only
 * start a timer that leads to the same reload. cursorRow_ and top_ tie the two sides together,
 * saying where in the view the current record stands and where in the bar's range the view begins.
 * attach() has to come before addColumn() and any reload, as they use the browser.
 */
#include "desktop/widgets/record_list.h"

#include "desktop/tables/tables.h"
#include "host/blad.h"
#include "host/przeciazenia.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

namespace przelewy::desktop {
namespace {

/// The scroll bar spans this many records to either side. In a smaller table it is exact.
constexpr std::size_t reach = 5000;
// Rows are of one fixed height, since pageSize() divides the viewport's height by it.
constexpr int rowHeight = 22;
/// Between a column's widest content and its edges.
constexpr int padding = 16;

// Right alignment is more than looks: fitNumbers() recognises a number by it.
QStandardItem* cellOf(const Wartosc& value) {
    const Tekst text = std::visit(Przeciazenia{[](const Tekst& plain) { return plain; },
                                               [](Grosze amount) { return ZOdstepami(amount); },
                                               [](Dzien date) { return date.tekst(); },
                                               [](std::int64_t number) { return StrTrim(number); }},
                                  value);
    auto* cell = new QStandardItem(toQtVisible(text));
    if (std::holds_alternative<Grosze>(value) || std::holds_alternative<std::int64_t>(value))
        cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return cell;
}

} // namespace

RecordList::RecordList()
    : table_(new QTableView), scrollBar_(new QScrollBar), emptyNote_(new QLabel(table_->viewport())) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(table_);
    layout->addWidget(scrollBar_);
    (new QHBoxLayout(table_->viewport()))->addWidget(emptyNote_, 0, Qt::AlignCenter);
    emptyNote_->setEnabled(false);
    setFocusProxy(table_);

    table_->setModel(&model_);
    table_->setSelectionBehavior(QTableView::SelectRows);
    table_->setSelectionMode(QTableView::SingleSelection);
    table_->setEditTriggers(QTableView::NoEditTriggers);
    // Tab is to leave the list rather than go from cell to cell.
    table_->setTabKeyNavigation(false);
    // Otherwise the view could scroll sideways by itself when showRows() selects a row.
    table_->setAutoScroll(false);
    table_->setWordWrap(false);
    // The view's own bar would span just the rows in the model; scrollBar_ stands for the table.
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setHorizontalScrollMode(QTableView::ScrollPerPixel);
    table_->setCornerButtonEnabled(false);
    table_->verticalHeader()->setDefaultSectionSize(rowHeight);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setFixedWidth(rowHeight);
    // The view's own selection only ever follows the work area.
    table_->verticalHeader()->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A press on a heading would select the whole column; the click is left for sorting.
    disconnect(&header(), nullptr, table_, SLOT(selectColumn(int)));
    header().setHighlightSections(false);
    header().setSortIndicatorShown(true);
    // Keys arrive at the table, but the mouse, the wheel and resizing at its viewport, so both are
    // watched.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);
    // Several starts before the timer fires end in a single reload.
    reloadSoon_.setSingleShot(true);
}

void RecordList::attach(ProstaPrzegladarka& browser) {
    browser_ = &browser;
    area().onChanged = [this] { reloadSoon_.start(); };
    connect(&reloadSoon_, &QTimer::timeout, this, [this] { act([] {}); });
    // showScrollBar() blocks this signal while it sets the bar, so what arrives here is a scroll
    // by the user, turnWheel() included.
    connect(scrollBar_, &QScrollBar::valueChanged, this, [this](int top) { act([&] { scrollTo(top); }); });
    // During a drag showScrollBar() leaves the bar alone; this reload brings its range up to date.
    connect(scrollBar_, &QScrollBar::sliderReleased, &reloadSoon_, qOverload<>(&QTimer::start));
    connect(&header(), &QHeaderView::sectionClicked, this, [this](int column) {
        act([&] {
            if (const int order = columns_.at(static_cast<std::size_t>(column)).porzadek)
                area().setOrder(order);
        });
    });
}

QHeaderView& RecordList::header() const {
    return *table_->horizontalHeader();
}

void RecordList::addColumn(KolumnaPrzegladarki column) {
    const int index = model_.columnCount();
    const QString title = toQt(column.naglowek).replace('\r', '\n');
    model_.setHorizontalHeaderItem(index, new QStandardItem(title));
    if (column.porzadek != 0)
        model_.horizontalHeaderItem(index)->setToolTip("Kliknij, aby uporządkować listę według tej kolumny");

    // The width is given in characters, measured as digits. If ten zeros take 70 pixels, a width
    // of 12 gives 84, and 100 with the padding, unless the widest line of the title needs more.
    const QFontMetrics metrics = fontMetrics();
    const int content = column.szerokosc * metrics.horizontalAdvance("0000000000") / 10;
    header().resizeSection(index, std::max(content, metrics.size(0, title).width()) + padding);
    header().setFixedHeight(browser_->Wiersze * metrics.lineSpacing() + padding / 2);
    columns_.push_back(std::move(column));
    reloadSoon_.start();
}

void RecordList::goToEnd(Direction direction) {
    if (direction == Direction::Forward)
        area().goBottom();
    else
        area().goTop();
}

void RecordList::reload() {
    unreadable_ = true; // Until the end is reached.
    // This reading serves a pending request too.
    reloadSoon_.stop();
    const std::optional<Tables::Change> change = tables().unseenChange;
    Database& database = tables().database();
    std::optional<Database::Revision> readAt;
    try {
        database.reading([&] {
            // Should this run again and revision() fail, no revision from an earlier run may be
            // left for the handler below.
            readAt = std::nullopt;
            readAt = database.revision();
            area().refresh();

            auto above = area().neighbours(Direction::Backward, reach);
            auto below = area().neighbours(Direction::Forward, reach);
            // A full count means that the limit was met. With exactly that many records the flag
            // is set too, and scrollTo() then goes to the end, which is the same place.
            moreAbove_ = above.size() == reach;
            moreBelow_ = below.size() == reach;
            const auto countAbove = static_cast<int>(above.size());
            const auto countBelow = static_cast<int>(below.size());
            // The order matters: pageAround() settles cursorRow_, by which showRows() selects the
            // row and showScrollBar() computes top_. The counts are taken beforehand, as the lists
            // are moved away here.
            showRows(area().eof() ? std::vector<NumerRekordu>{}
                                  : pageAround(std::move(above), std::move(below)));
            showScrollBar(countAbove, countBelow);
            showOrder();
        });
    } catch (const Blad& error) {
        // The user would take the failure for that of the change just made, which has reached the file; not
        // so once the data have changed since.
        if (!change || (readAt && *readAt != change->after))
            throw;
        throw Blad(changeThenComplaint(change->words, error.what() + std::string("\n") + staleView));
    }
    unreadable_ = false;
    // Shown to the user, the change is seen, and a later failure is told as one of its own. A reading under a
    // dialog, or before the window is active again, is seen by nobody.
    if (change && isActiveWindow() && !QApplication::activeModalWidget())
        tables().unseenChange.reset();
}

bool RecordList::event(QEvent* event) {
    // Another process may have changed the table meanwhile. But after a failure the window becomes active
    // when the notice is closed, and a reload would bring the notice back for ever.
    if (event->type() == QEvent::WindowActivate && !unreadable_)
        reloadSoon_.start();
    return QWidget::event(event);
}

bool RecordList::eventFilter(QObject* watched, QEvent* event) {
    // The user goes on from the last change.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress ||
        event->type() == QEvent::Wheel)
        tables().unseenChange.reset();
    if (watched == table_)
        return event->type() == QEvent::KeyPress && pressKey(static_cast<QKeyEvent&>(*event));
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // Qt sends a press before the double click, so the record is made current twice, the second
    // time just before it is opened.
    case QEvent::MouseButtonDblClick:
        click(static_cast<QMouseEvent&>(*event));
        return true;
    // Dragging must not reach the view, which would move its own selection away from the current
    // record.
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::Wheel:
        turnWheel(static_cast<QWheelEvent&>(*event));
        return true;
    // The number of rows that fit may have changed. The view still gets the event for its own
    // layout.
    case QEvent::Resize:
        reloadSoon_.start();
        return false;
    default:
        return false;
    }
}

WorkArea& RecordList::area() const {
    return tables().at(browser_->WorkSpace);
}

void RecordList::act(const Akcja& change) {
    browser_->impl().run([&] {
        change();
        reload();
    });
}

// Returns true for a key dealt with here, which then does not reach the table.
bool RecordList::pressKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Space && browser_->zaznacz) {
        act([&] {
            browser_->zaznacz();
            step(1);
        });
        return true;
    }
    const int forward = key.key() == Qt::Key_Down || key.key() == Qt::Key_PageDown ? 1 : -1;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        act([&] { step(forward); });
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // cursorRow_ is left as it is, so the page turns under the cursor where there are records
        // enough.
        act([&] { area().skip(std::ptrdiff_t{forward} * pageSize()); });
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        act([&] { goToEnd(key.key() == Qt::Key_End ? Direction::Forward : Direction::Backward); });
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        table_->horizontalScrollBar()->triggerAction(
            key.key() == Qt::Key_Left ? QScrollBar::SliderSingleStepSub : QScrollBar::SliderSingleStepAdd);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        browser_->impl().run(browser_->itemSelected);
        return true;
    // Left to the table, which passes the focus on.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default: {
        // Not to the view, which would search its few rows for the letter.
        QKeyEvent copy(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat());
        QApplication::sendEvent(window(), &copy);
        return true;
    }
    }
}

void RecordList::click(const QMouseEvent& mouse) {
    const int row = table_->rowAt(mouse.pos().y());
    // Below the last row there is no record to go to.
    if (row < 0)
        return;
    act([&] { area().goTo(rows_.at(static_cast<std::size_t>(row))); });
    if (mouse.type() == QEvent::MouseButtonDblClick)
        browser_->impl().run(browser_->itemSelected);
}

void RecordList::turnWheel(const QWheelEvent& wheel) {
    const QPoint turn = wheel.angleDelta();
    const bool shift = wheel.modifiers().testFlag(Qt::ShiftModifier);
    if (shift || std::abs(turn.x()) > std::abs(turn.y())) {
        QScrollBar& sideways = *table_->horizontalScrollBar();
        // With Shift held the turn may come on either axis, so both count.
        sideways.setValue(sideways.value() - turn.x() - turn.y());
        return;
    }
    // Fine turns add up until they make a whole line. At 3 lines a step, a turn of -30 gives -90,
    // which moves nothing; a second one gives -180, which moves the bar down by 1 and leaves -60.
    wheelRemainder_ += turn.y() * QApplication::wheelScrollLines();
    scrollBar_->setValue(scrollBar_->value() - wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep);
    wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
}

// cursorRow_ may leave the page here by going past its edge. pageAround() brings it back to the
// edge row, and so the list scrolls.
void RecordList::step(int rows) {
    area().skip(rows);
    cursorRow_ += rows;
}

// The current record stays as it is while it remains in view, and is carried along otherwise.
void RecordList::scrollTo(int top) {
    // On a page of 20 with the cursor in row 5, moving top from 100 to 103 wants row 2, and the
    // record stays current. Moving it to 110 wants row -5: the cursor stops in row 0 and the
    // position skips 5 records on.
    const int wantedRow = cursorRow_ - (top - std::exchange(top_, top));
    cursorRow_ = std::clamp(wantedRow, 0, pageSize() - 1);
    // If the old rows were kept, pageAround() would find the record in them and undo the scroll.
    rows_.clear();
    // The bar's end is not the table's end when more records lie beyond it, so reaching it jumps
    // to the real one.
    if (top == 0 && moreAbove_)
        goToEnd(Direction::Backward);
    else if (top == scrollBar_->maximum() && moreBelow_)
        goToEnd(Direction::Forward);
    else
        area().skip(cursorRow_ - wantedRow);
}

int RecordList::pageSize() const {
    // Only whole rows count, and at least one, so that the ranges built on this are never empty:
    // 450 pixels give 20.
    return std::max(1, table_->viewport()->height() / rowHeight);
}

std::vector<NumerRekordu> RecordList::pageAround(std::vector<NumerRekordu> above,
                                                 std::vector<NumerRekordu> below) {
    // A record that is in view already stays in its row.
    if (const auto shown = std::ranges::find(rows_, area().number()); shown != rows_.end())
        cursorRow_ = static_cast<int>(shown - rows_.begin());
    // The cursor moves down when too few records follow to fill the page, and up when too few
    // precede it. With 10 rows, the cursor in row 5, 30 records above and 2 below, fewest is 7:
    // the page takes 7 above, the current one and 2 below.
    const int others = pageSize() - 1;
    const int fewest = std::max(0, others - static_cast<int>(below.size()));
    cursorRow_ = std::min(std::clamp(cursorRow_, fewest, others), static_cast<int>(above.size()));

    above.resize(static_cast<std::size_t>(cursorRow_));
    below.resize(std::min(below.size(), static_cast<std::size_t>(others - cursorRow_)));
    // The records above come nearest first, so they are cut at the far end and then turned round.
    std::vector<NumerRekordu> page(above.rbegin(), above.rend());
    page.push_back(area().number());
    page.insert(page.end(), below.begin(), below.end());
    return page;
}

void RecordList::showRows(const std::vector<NumerRekordu>& records) {
    const PowrotDoObszaru selection;
    DbSelectArea(browser_->WorkSpace);
    // The rows go but the headings stay. rows_ is emptied and refilled along with the model, since
    // click() looks up a record by its row in the view.
    model_.setRowCount(0);
    rows_.clear();
    area().visit(
        records, [this] { appendCurrentRecord(); }, visibleLetters());
    fitNumbers();

    table_->verticalHeader()->setVisible(browser_->zaznaczony != nullptr);
    table_->selectRow(cursorRow_);
    emptyNote_->setText(area().filtered() ? "Żadna pozycja nie spełnia warunków filtra" : "Lista jest pusta");
    emptyNote_->setVisible(rows_.empty());
}

void RecordList::appendCurrentRecord() {
    const int row = model_.rowCount();
    const bool marked = browser_->zaznaczony && browser_->zaznaczony(area().number());
    rows_.push_back(area().number());
    model_.setVerticalHeaderItem(row, new QStandardItem(marked ? "✔" : ""));

    int index = 0;
    for (const KolumnaPrzegladarki& column : columns_) {
        // The columns take no record as an argument, so this must run while visit() stands on the
        // one to be shown.
        QStandardItem* cell = cellOf(column.wartosc());
        if (marked)
            cell->setBackground(QColor(255, 190, 0, 110));
        model_.setItem(row, index++, cell);
    }
}

// A number cut short would be read as another one, so its column grows to show it whole.
void RecordList::fitNumbers() {
    for (int column = 0; column < model_.columnCount(); ++column) {
        int widest = 0;
        for (int row = 0; row < model_.rowCount(); ++row)
            if (const QStandardItem* cell = model_.item(row, column); cell->textAlignment() & Qt::AlignRight)
                widest = std::max(widest, table_->fontMetrics().horizontalAdvance(cell->text()));
        // A column only grows, keeping a width set by the user and not jumping about as the rows
        // change.
        if (widest > 0)
            header().resizeSection(column, std::max(header().sectionSize(column), widest + padding));
    }
}

void RecordList::showScrollBar(int above, int below) {
    if (scrollBar_->isSliderDown())
        return; // The range must not shift under the mouse.
    // Otherwise setting the bar would call scrollTo(), and that a reload within this one.
    const QSignalBlocker notTheUser(scrollBar_);
    // With 30 records above, 2 below, 10 rows and the cursor in row 7, the view begins at 23,
    // which is also the maximum, 30 + 1 + 2 - 10: the bar stands at its end.
    top_ = above - cursorRow_;
    scrollBar_->setRange(0, std::max(0, above + 1 + below - pageSize()));
    scrollBar_->setPageStep(pageSize());
    scrollBar_->setValue(top_);
}

void RecordList::showOrder() {
    const auto ordered = std::ranges::find(columns_, area().order(), &KolumnaPrzegladarki::porzadek);
    // Order 0 is ruled out because it would match a column that cannot be sorted by. Without a
    // match, -1 removes the arrow.
    const bool shown = area().order() != 0 && ordered != columns_.end();
    header().setSortIndicator(shown ? static_cast<int>(ordered - columns_.begin()) : -1, Qt::AscendingOrder);
}

} // namespace przelewy::desktop
