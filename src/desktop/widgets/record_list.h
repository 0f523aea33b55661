#pragma once

#include "desktop/tables/work_area.h"
#include "desktop/widgets/control.h"
#include "host/przegladarka.h"

#include <QStandardItemModel>
#include <QTimer>

class QHeaderView;
class QLabel;
class QScrollBar;
class QTableView;

namespace przelewy::desktop {

/// The widget of a browser. Its model holds only the rows in view, read around the current record, so
/// painting touches no work area and the size of the table does not matter.
class RecordList : public QWidget {
public:
    RecordList();

    void attach(ProstaPrzegladarka& browser);
    QHeaderView& header() const;
    void addColumn(KolumnaPrzegladarki column);
    void goToEnd(Direction direction);
    void reload();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WorkArea& area() const;
    /// Runs a change of position as an action of the window, and shows its outcome.
    void act(const Akcja& change);
    bool pressKey(const QKeyEvent& key);
    void click(const QMouseEvent& mouse);
    void turnWheel(const QWheelEvent& wheel);
    void step(int rows);
    void scrollTo(int top);

    int pageSize() const;
    std::vector<NumerRekordu> pageAround(std::vector<NumerRekordu> above, std::vector<NumerRekordu> below);
    void showRows(const std::vector<NumerRekordu>& records);
    void appendCurrentRecord();
    void fitNumbers();
    void showScrollBar(int above, int below);
    void showOrder();

    ProstaPrzegladarka* browser_ = nullptr;
    std::vector<KolumnaPrzegladarki> columns_;
    QStandardItemModel model_;
    QTableView* table_;
    QScrollBar* scrollBar_;
    QLabel* emptyNote_;
    QTimer reloadSoon_;

    std::vector<NumerRekordu> rows_;
    /// The row of the view in which the current record stands, or is to stand.
    int cursorRow_ = 0;
    /// The scroll bar's value for the rows in view.
    int top_ = 0;
    /// Whether there are more records in that direction than the scroll bar spans.
    bool moreAbove_ = false;
    bool moreBelow_ = false;
    int wheelRemainder_ = 0;
    bool unreadable_ = false;
};

} // namespace przelewy::desktop
