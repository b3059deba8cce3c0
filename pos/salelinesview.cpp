#include "pos/salelinesview.h"

#include "foundation/valuedirection.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QSharedPointer>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace {

// Draws a plain cell's text as the style does (one line, left and vertically
// centred, within the style's margins), keeping each text's layout: shaping
// the same few texts again on every repaint cost most of a cell's time.
// Any other cell (selected, focused, decorated, wrapped, elided) the style draws.
class PlainCellDelegate : public ValueDirectionDelegate
{
public:
    using ValueDirectionDelegate::ValueDirectionDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        QTextLayout* layout = plainLayout(cell);
        if (!layout) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QRect textRect = textArea(cell);
        const QSize size = layout->boundingRect().size().toSize();
        const QPoint position =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, cell.displayAlignment, size, textRect).topLeft();
        const QPalette::ColorGroup group = cell.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
        painter->save();
        painter->setClipRect(cell.rect);
        painter->setPen(cell.palette.color(group, QPalette::Text));
        layout->draw(painter, position);
        painter->restore();
    }

private:
    // The style's text area of a cell with nothing but text: the cell less its margins.
    static QRect textArea(const QStyleOptionViewItem& cell)
    {
        const int margin = cell.widget->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        return cell.rect.adjusted(margin, 0, -margin, 0);
    }

    // The laid out text of a plain cell whose text fits, or null.
    QTextLayout* plainLayout(const QStyleOptionViewItem& cell) const
    {
        const QStyle::State drawnByStyle = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
        if ((cell.state & drawnByStyle) || !(cell.state & QStyle::State_Enabled) || cell.text.isEmpty()
            || (cell.features & ~(QStyleOptionViewItem::Alternate | QStyleOptionViewItem::WrapText))
                != QStyleOptionViewItem::HasDisplay
            || cell.backgroundBrush.style() != Qt::NoBrush || cell.direction != Qt::LeftToRight
            || cell.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter) || cell.text.contains(QLatin1Char('\n')))
            return nullptr;
        const int width = textArea(cell).width();
        const bool wrap = cell.features & QStyleOptionViewItem::WrapText;
        const QString key = cell.text + QLatin1Char('\n') + QString::number(width) + QLatin1Char(wrap ? 'w' : 'm')
            + cell.font.key();
        auto found = layouts.constFind(key);
        if (found == layouts.constEnd()) {
            if (layouts.size() >= 4096)
                layouts.clear();
            found = layouts.insert(key, layOut(cell, width, wrap));
        }
        QTextLayout* layout = found->data();
        // Text that would wrap or be elided the style lays out.
        const QTextLine line = layout->lineAt(0);
        return line.textLength() == cell.text.size() && line.naturalTextWidth() <= width ? layout : nullptr;
    }

    // The text in one line of the width, as the style lays it out.
    static QSharedPointer<QTextLayout> layOut(const QStyleOptionViewItem& cell, int width, bool wrap)
    {
        QSharedPointer<QTextLayout> layout(new QTextLayout(cell.text, cell.font));
        QTextOption option;
        option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
        option.setTextDirection(cell.direction);
        option.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
        layout->setTextOption(option);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        line.setLineWidth(width);
        line.setPosition(QPointF(0, 0));
        layout->endLayout();
        return layout;
    }

    mutable QHash<QString, QSharedPointer<QTextLayout>> layouts;
};

} // namespace

SaleLinesView::SaleLinesView(QWidget* parent)
    : QTableView(parent)
{
    // The view keeps the grid's room beside each cell but draws no line.
    setGridStyle(Qt::NoPen);
    setItemDelegate(new PlainCellDelegate(this));
}

bool SaleLinesView::viewportEvent(QEvent* event)
{
    const bool handled = QTableView::viewportEvent(event);
    // A style sheet's background leaves the viewport see-through, and a
    // see-through widget repaints all it shows when it scrolls; filled with
    // the same colour by itself, it moves what it shows and paints the new
    // line, and the group boxes beneath it are not drawn.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        viewport()->setAutoFillBackground(true);
    return handled;
}

void SaleLinesView::setModel(QAbstractItemModel* model)
{
    if (model == this->model())
        return;
    // The view connects the new model again, with its own and these.
    if (QAbstractItemModel* old = this->model())
        old->disconnect(this);
    QTableView::setModel(model);
    layOutWhole();
    if (!model)
        return;
    for (auto changed :
         {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model, changed, this, &SaleLinesView::layOutWhole);
    connect(model, &QAbstractItemModel::rowsMoved, this, &SaleLinesView::layOutWhole);
    connect(model, &QAbstractItemModel::columnsMoved, this, &SaleLinesView::layOutWhole);
    connect(model, &QAbstractItemModel::layoutChanged, this, &SaleLinesView::layOutWhole);
    connect(model, &QAbstractItemModel::modelReset, this, &SaleLinesView::layOutWhole);
}

void SaleLinesView::reset()
{
    layOutWhole();
    QTableView::reset();
}

void SaleLinesView::rowsInserted(const QModelIndex& parent, int start, int end)
{
    QTableView::rowsInserted(parent, start, end);
    if (parent.isValid() || end != model()->rowCount() - 1)
        layOutWhole();
    else if (firstAppendedRow == -1)
        firstAppendedRow = start;
}

void SaleLinesView::doItemsLayout()
{
    const int first = firstAppendedRow;
    const bool whole = wholeLayoutPending || first == -1;
    firstAppendedRow = -1;
    wholeLayoutPending = false;
    if (whole) {
        QTableView::doItemsLayout();
        return;
    }
    // The rows above stand as they were: the new ones and the space below
    // them are all that change. The view may move its rows while it fits
    // its scroll bars to the longer table; what is shown moves with them.
    const QPoint shown(horizontalOffset(), verticalOffset());
    updateGeometries();
    const QPoint moved = shown - QPoint(horizontalOffset(), verticalOffset());
    if (moved.x() != 0) {
        viewport()->update();
        return;
    }
    if (moved.y() != 0)
        viewport()->scroll(0, moved.y());
    const int top = rowViewportPosition(first);
    viewport()->update(QRect(0, top, viewport()->width(), viewport()->height() - top));
}

void SaleLinesView::paintEvent(QPaintEvent* event)
{
    QTableView::paintEvent(event);
    if (!showGrid() || horizontalHeader()->count() == 0 || verticalHeader()->count() == 0)
        return;
    const QStyleOptionViewItem option = viewOptions();
    const QColor color =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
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
