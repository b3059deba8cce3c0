#pragma once

#include "foundation/logic/columnvisibilitylist.h"

#include <QScrollArea>

#include <initializer_list>
#include <memory>

class QAbstractItemModel;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableView;
class SortingProxyModel;
class TillvaneDialog;

// The widgets of a list screen's form that ListScreen drives. A screen without
// a picture leaves the three picture widgets null.
struct ListForm
{
    QTableView* table = nullptr;        // the list
    QCheckBox* enableSorting = nullptr; // "checkEnableSorting": shown for large lists
    QWidget* searchFrame = nullptr;     // "frame_search": folded by its group box
    QGroupBox* pictureGroup = nullptr;  // "group_image"
    QPushButton* showPicture = nullptr; // "push_show": the folded picture box
    QLabel* picture = nullptr;          // "labelImage"
};

// Base of the list screens (products, stock, and the lists to come). A screen
// builds its form and model, hands both to setUpList() and connects its own
// slots (named after its widgets) to the base's operations:
//   search box group toggled   -> showSearch(checked)
//   checkEnableSorting toggled -> setSorting(checked)
//   group_image toggled        -> showPicture(checked);  push_show clicked -> showPicture(true)
//   context menu of the table  -> chooseColumns(pos)
//   Print / Save As PDF        -> printList(title, saveAsPdf);  Export -> exportList(name)
// After a search or Show All it calls listReloaded(); after building the list,
// applySortingRule() with opensSorted() of its table (foundation/logic/listsorting.h).
// In picker mode (isPicker()) the screen keeps the picked row's value itself and
// calls closeHost(); its picker function runs it in newPickerHost().
class ListScreen : public QScrollArea
{
    Q_OBJECT

public:
    bool isPicker() const { return m_picker; }

    // Each shown column as wide as its title and its cells in the rows that fit
    // on the screen from the top row shown, not in every row read; for the
    // lists of dialogs too.
    static void fitColumns(QTableView* view);

protected:
    ListScreen(QWidget* parent, bool picker);

    // Shows model in the form's table behind a SortingProxyModel (which sorts by
    // stored values; a PagedQueryModel sorts on the server, a date it formats
    // as text by its setSortExpression()).
    // sortColumn is the column the list sorts by, ascending, whenever sorting is
    // on; columns is the screen's column choice, kept in the application context.
    void setUpList(const ListForm& form, QAbstractItemModel* model, int sortColumn, ColumnVisibilityList* columns);

    // A list that opens sorted (fewer than 1000 rows in its table) hides the
    // sorting box; a larger one shows the box unticked and keeps the server's order.
    void applySortingRule(bool sorted);
    // Sorting on or off: a PagedQueryModel sorts on the server, page by page;
    // any other model has every row read first.
    void setSorting(bool on);
    // A sorted list is sorted as a whole: after the model ran a new statement
    // with sorting on, a model the proxy sorts has every row read.
    void listReloaded();
    // Reads every row of a model the proxy sorts; a paged model reads none.
    void readAllRows();

    // The model row shown at proxyIndex of the table; -1 for none.
    int sourceRow(const QModelIndex& proxyIndex) const;

    // The table's context menu "Hide and Show Columns..." and its selector; the
    // choice applies at once and to the next screen.
    void chooseColumns(const QPoint& pos);
    // Hides the columns unticked in the choice (all shown while it is empty).
    void applyColumnChoice();
    // The same for a further table of the screen with a choice of its own.
    static void chooseColumns(QTableView* view, ColumnVisibilityList& columns, const QPoint& pos);
    static void applyColumnChoice(QTableView* view, const ColumnVisibilityList& columns);
    // Shows these columns of view first, in this order; the others follow in theirs.
    static void showColumnsFirst(QTableView* view, std::initializer_list<int> columns);

    // The screen's title line above the list, in 20 px letters.
    static void setTitleFont(QLabel* title);

    void showSearch(bool shown);
    // The picture box folds to its narrow "<" button and opens again with its
    // title "Show Picture" and check box.
    void showPicture(bool shown);

    void printList(const QString& title, bool saveAsPdf);
    void exportList(const QString& baseName);

    // Closes the bare dialog that hosts the screen.
    void closeHost();

    QTableView* table() const { return m_form.table; }
    SortingProxyModel* proxy() const { return m_proxy; }
    QAbstractItemModel* sourceModel() const { return m_model; }

private:
    ListForm m_form;
    QAbstractItemModel* m_model = nullptr;
    SortingProxyModel* m_proxy = nullptr;
    ColumnVisibilityList* m_columns = nullptr;
    int m_sortColumn = 0;
    bool m_picker;
};

// A bare modal dialog over parent, of the given size, holding nothing yet: a
// picker function adds its list screen (made in picker mode with the host as
// parent) to the host's layout, runs it and reads the pick before the host goes.
std::unique_ptr<TillvaneDialog> newPickerHost(QWidget* parent, const QSize& size);
