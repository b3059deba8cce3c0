#include "pos/salelinesview.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>

SaleLinesView::SaleLinesView(QWidget* parent)
    : QTableView(parent)
{
    // The view keeps the grid's room beside each cell but draws no line.
    setGridStyle(Qt::NoPen);
}

void SaleLinesView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!showGrid() || horizontalHeader()->count() == 0 || verticalHeader()->count() == 0)
        return;
    const QStyleOptionViewItem option = viewOptions();
    const QColor color = QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    QPainter painter(viewport());
    // The lines end where the rows and columns end, as the view's own would.
    const int right = horizontalHeader()->length() - horizontalHeader()->offset() - 1;
    const int bottom = verticalHeader()->length() - verticalHeader()->offset() - 1;
    for (QRect area : event->region()) {
        area.setRight(qMin(area.right(), right));
        area.setBottom(qMin(area.bottom(), bottom));
        if (area.isValid())
            fillGrid(&painter, area, color);
    }
}

void SaleLinesView::fillGrid(QPainter* painter, QRect area, const QColor& color) const
{
    const QHeaderView* rows = verticalHeader();
    const QHeaderView* columns = horizontalHeader();
    const int top = rows->visualIndexAt(area.top());
    int last = rows->visualIndexAt(area.bottom());
    if (last == -1)
        last = rows->count() - 1;
    for (int visual = qMax(top, 0); top != -1 && visual <= last; ++visual) {
        const int row = rows->logicalIndex(visual);
        if (rows->isSectionHidden(row))
            continue;
        const int y = rowViewportPosition(row) + rowHeight(row) - 1;
        painter->fillRect(QRect(area.left(), y, area.width(), 1), color);
    }
    int first = columns->visualIndexAt(area.left());
    int end = columns->visualIndexAt(area.right());
    if (first == -1)
        first = 0;
    if (end == -1)
        end = columns->count() - 1;
    for (int visual = first; visual <= end; ++visual) {
        const int column = columns->logicalIndex(visual);
        if (columns->isSectionHidden(column))
            continue;
        const int x = columnViewportPosition(column) + columnWidth(column) - 1;
        painter->fillRect(QRect(x, area.top(), 1, area.height()), color);
    }
}
