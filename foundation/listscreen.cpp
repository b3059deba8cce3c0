#include "foundation/listscreen.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/reportprinter.h"
#include "foundation/listheader.h"
#include "foundation/selector.h"
#include "foundation/tableexport.h"
#include "foundation/tillvanedialog.h"
#include "foundation/valuedirection.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLocale>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableView>

ListScreen::ListScreen(QWidget* parent, bool picker)
    : QScrollArea(parent)
    , m_picker(picker)
{
}

void ListScreen::setUpList(const ListForm& form, QAbstractItemModel* model, int sortColumn, ColumnVisibilityList* columns)
{
    m_form = form;
    m_model = model;
    m_sortColumn = sortColumn;
    m_columns = columns;
    m_proxy = new SortingProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    m_proxy->setSourceModel(model);
    ListHeader::install(m_form.table);
    m_form.table->setModel(m_proxy);
    m_form.table->setItemDelegate(new ValueDirectionDelegate(m_form.table));
    m_form.table->setContextMenuPolicy(Qt::CustomContextMenu);
}

void ListScreen::applySortingRule(bool sorted)
{
    if (sorted) {
        m_form.enableSorting->hide();
        setSorting(true);
    } else {
        m_form.enableSorting->show();
        m_form.enableSorting->setChecked(false);
        m_form.table->setSortingEnabled(false);
    }
}

void ListScreen::setSorting(bool on)
{
    if (on) {
        readAllRows();
        m_form.table->sortByColumn(m_sortColumn, Qt::AscendingOrder);
    }
    m_form.table->setSortingEnabled(on);
}

void ListScreen::listReloaded()
{
    if (m_form.table->isSortingEnabled())
        readAllRows();
}

// A paged model sorts on the server and goes on reading a page at a time;
// any other model is sorted by the proxy, which needs every row.
void ListScreen::readAllRows()
{
    if (!dynamic_cast<PagedQueryModel*>(m_model))
        fetchAllRows(m_model);
}

int ListScreen::sourceRow(const QModelIndex& proxyIndex) const
{
    const QModelIndex source = m_proxy->mapToSource(proxyIndex);
    return source.isValid() ? source.row() : -1;
}

void ListScreen::chooseColumns(const QPoint& pos)
{
    chooseColumns(m_form.table, *m_columns, pos);
}

void ListScreen::applyColumnChoice()
{
    applyColumnChoice(m_form.table, *m_columns);
}

void ListScreen::chooseColumns(QTableView* view, ColumnVisibilityList& columns, const QPoint& pos)
{
    QMenu menu;
    QAction* action = menu.addAction(tr("Hide and Show Columns..."));
    if (menu.exec(view->viewport()->mapToGlobal(pos)) != action)
        return;
    columns.clear();
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column)
        columns.append({model->headerData(column, Qt::Horizontal).toString(), !view->isColumnHidden(column)});
    // Above the window that asks, which may be a picker over the full-screen sale screen.
    Selector selector(view->window());
    selector.setItems(&columns, tr("Please check all column names which you want to show"), tr("Hide/Show Columns"));
    selector.exec();
    if (!selector.isCancelled)
        applyColumnChoice(view, columns);
}

void ListScreen::applyColumnChoice(QTableView* view, const ColumnVisibilityList& columns)
{
    for (int column = 0; column < columns.size(); ++column)
        view->setColumnHidden(column, !columns.at(column).shown);
    fitColumns(view);
}

namespace {

// A cell the delegate draws as one line of plain text: such a cell is as wide
// as its text's advance plus the style's margins around it.
bool isPlainText(const QModelIndex& index, const QString& text)
{
    return !text.contains(QLatin1Char('\n')) && !index.data(Qt::DecorationRole).isValid()
        && !index.data(Qt::CheckStateRole).isValid() && !index.data(Qt::FontRole).isValid();
}

// Measures the cells of one view: a text's advance costs a fraction of the
// delegate's size hint, which lays each text out; the margins are taken once
// from a size hint of the delegate itself.
class CellMeasure
{
public:
    explicit CellMeasure(const QTableView* view)
        : m_view(view)
        , m_metrics(view->font())
        , m_locale(view->locale())
    {
        // As the view gives its delegate: 1001, not 1,001.
        m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
    }

    int width(const QModelIndex& index)
    {
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(m_view->itemDelegate(index));
        const QString text = delegate ? delegate->displayText(index.data(), m_locale) : QString();
        if (!delegate || !isPlainText(index, text))
            return m_view->sizeHintForIndex(index).width();
        if (text.isEmpty())
            return 0;
        if (m_margins < 0)
            m_margins = m_view->sizeHintForIndex(index).width() - advance(text);
        // One pixel for the rounding of the advance, which the delegate would elide.
        return advance(text) + m_margins + 1;
    }

private:
    // Names, prices and dates repeat down a column: each is shaped once.
    int advance(const QString& text)
    {
        auto known = m_advances.constFind(text);
        if (known == m_advances.cend())
            known = m_advances.insert(text, m_metrics.horizontalAdvance(text));
        return *known;
    }

    const QTableView* m_view;
    QFontMetrics m_metrics;
    QLocale m_locale;
    QHash<QString, int> m_advances;
    int m_margins = -1;
};

} // namespace

// Measuring every cell of the rows read (a page holds 256) spent most of a
// list's opening on shaping their texts.
void ListScreen::fitColumns(QTableView* view)
{
    const QAbstractItemModel* model = view->model();
    const int rowHeight = qMax(1, view->verticalHeader()->defaultSectionSize());
    const int height = view->isVisible() ? view->viewport()->height() : view->screen()->availableGeometry().height();
    const int first = qMax(0, view->rowAt(0));
    const int last = qMin(model->rowCount(), first + height / rowHeight + 1);
    const int grid = view->showGrid() ? 1 : 0;
    QHeaderView* header = view->horizontalHeader();
    CellMeasure cells(view);
    for (int column = 0; column < model->columnCount(); ++column) {
        if (view->isColumnHidden(column))
            continue;
        int width = header->sectionSizeHint(column);
        for (int row = first; row < last; ++row)
            width = qMax(width, cells.width(model->index(row, column)) + grid);
        header->resizeSection(column, width);
    }
}

// A font, not a style sheet of the label's own: such a sheet gives the label
// a style of its own, which costs each opening a style and a polish.
void ListScreen::setTitleFont(QLabel* title)
{
    QFont font = title->font();
    font.setPixelSize(20);
    title->setFont(font);
}

void ListScreen::showColumnsFirst(QTableView* view, std::initializer_list<int> columns)
{
    QHeaderView* header = view->horizontalHeader();
    int position = 0;
    for (int column : columns)
        header->moveSection(header->visualIndex(column), position++);
}

void ListScreen::showSearch(bool shown)
{
    m_form.searchFrame->setVisible(shown);
}

void ListScreen::showPicture(bool shown)
{
    QGroupBox* group = m_form.pictureGroup;
    m_form.picture->setVisible(shown);
    m_form.showPicture->setVisible(!shown);
    group->setTitle(shown ? tr("Show Picture") : QString());
    group->setCheckable(shown);
    if (shown)
        group->setChecked(true);
}

void ListScreen::printList(const QString& title, bool saveAsPdf)
{
    ReportPrinter printer(this);
    printer.printTable(title, m_form.table, true, saveAsPdf);
}

void ListScreen::exportList(const QString& baseName)
{
    exportTableToCsv(baseName, m_form.table, this);
}

void ListScreen::closeHost()
{
    if (parentWidget())
        parentWidget()->close();
}

std::unique_ptr<TillvaneDialog> newPickerHost(QWidget* parent, const QSize& size)
{
    auto host = std::make_unique<TillvaneDialog>(parent);
    // Untitled, the window manager would show the settings' "TillvaneNetwork".
    host->setWindowTitle(QString::fromLatin1(PRODUCT_DISPLAY_NAME));
    host->setModal(true);
    new QGridLayout(host.get());
    host->resize(size);
    return host;
}
