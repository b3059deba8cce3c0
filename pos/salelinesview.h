#pragma once

#include <QTableView>

// The sale screen's table of lines. It looks like a QTableView with its grid,
// but paints for less, since each scanned line repaints the whole table: it
// fills the grid lines as rectangles (the view draws them with a pen, pixel by
// pixel, which cost as much as all the cells together), and its cells keep the
// layout of their texts.
class SaleLinesView : public QTableView
{
    Q_OBJECT

public:
    explicit SaleLinesView(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fillGrid(QPainter* painter, QRect area, const QColor& color) const;
};
