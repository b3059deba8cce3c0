#pragma once

#include <QTableView>

// The sale screen's table of lines. It looks like a QTableView with its grid,
// but paints for less: a line appended at the end repaints only itself (the
// view lays out and repaints all rows in view for any new row), it fills the
// grid lines as rectangles (the view draws them with a pen, pixel by pixel,
// which cost as much as all the cells together), and its cells keep the
// layout of their texts.
class SaleLinesView : public QTableView
{
    Q_OBJECT

public:
    explicit SaleLinesView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

public slots:
    void reset() override;
    void doItemsLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

private:
    void layOutWhole() { wholeLayoutPending = true; }
    void fillGrid(QPainter* painter, QRect area, const QColor& color) const;

    // The first row appended since the last layout, or -1; rows changed in
    // any other way lay out the whole view.
    int firstAppendedRow = -1;
    bool wholeLayoutPending = false;
};
