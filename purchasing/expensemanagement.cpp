/*
 * Runs the expense list screen. The constructor builds the form, reads the first page of every
 * expense into a MySqlTableModel and hands the table, sorting check box and search frame to
 * ListScreen's setUpList. A search builds an ExpenseSearch from the fields and replaces the
 * model's statement through load. Add, edit and delete open the dialog or call ExpenseStore, then
 * rerun the current statement through reload. Each list change ends with listReloaded and
 * fitColumns, so the list state and the column widths follow the new rows.
 */
#include "purchasing/expensemanagement.h"
#include "ui_expensemanagement.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/listsorting.h"
#include "foundation/reportprinter.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "purchasing/addeditexpensedialog.h"
#include "purchasing/logic/expensestore.h"
#include "purchasing/logic/mysqltablemodel.h"
#include "foundation/yesnoquestion.h"

#include <QMessageBox>
#include <QScroller>
#include <QSqlRecord>

ExpenseManagement::ExpenseManagement(QWidget* parent)
    : ListScreen(parent, false)
    , ui(new Ui::ExpenseManagement)
{
    // The server looks while the form is built.
    SortingLook sorting(inventory(), QStringLiteral("tblExpenses"));
    ui->setupUi(this);
    // The sorting look's result is taken only after setupUi, so the look and the building of the
    // form overlap; the result is applied once the list is set up.
    const bool sorted = sorting.opensSorted();
    setTitleFont(ui->labelStatus);
    // Dragging with the left mouse button scrolls both the screen's viewport and the table's.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewExpenses->viewport(), QScroller::LeftMouseButtonGesture);
    setDateDisplayFormat(ui->dateEditExpenseDate, AppContext::instance()->dateFormat());
    // The date field starts at today, but a search uses it only while the date check box is
    // ticked.
    ui->dateEditExpenseDate->setDate(QDate::currentDate());

    // Parented to the screen, so the screen's destruction also deletes the model.
    model = new MySqlTableModel(this);
    // Every expense's first page, which brings the columns for their titles.
    model->setQuery(ExpenseStore::listStatement({}), inventory());
    using namespace ExpenseColumn;
    // Titled before the table shows them, which would measure them twice.
    model->setHeaderData(Category, Qt::Horizontal, tr("Category"), Qt::EditRole);
    model->setHeaderData(Dated, Qt::Horizontal, tr("Dated"), Qt::EditRole);
    model->setHeaderData(Amount, Qt::Horizontal, tr("AMOUNT"), Qt::EditRole);
    model->setHeaderData(Description, Qt::Horizontal, tr("DESCRIPTION"), Qt::EditRole);
    ListForm form;
    form.table = ui->tableViewExpenses;
    form.enableSorting = ui->checkEnableSorting;
    form.searchFrame = ui->frame_search;
    // The proxy sorts by the stored values, so dates by date and amounts by amount.
    setUpList(form, model, Category, nullptr);
    // The id stays in the model, where edit and delete read it; it is only hidden from view.
    ui->tableViewExpenses->setColumnHidden(Id, true);

    // A current row enables edit and delete; nothing in this screen disables them again.
    connect(ui->tableViewExpenses->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), this,
            SLOT(OnExpenseSeleted()));
    connect(ui->tableViewExpenses, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(OnRowDoubleClicked(QModelIndex)));

    // Applied after setUpList, when the proxy and the sorting check box exist.
    applySortingRule(sorted);
    fitColumns(ui->tableViewExpenses);
    ui->lineEditCategory->setFocus();
}

ExpenseManagement::~ExpenseManagement()
{
    delete ui;
}

void ExpenseManagement::on_checkEnableSorting_toggled(bool checked)
{
    setSorting(checked);
}

void ExpenseManagement::reload()
{
    // refresh reruns the model's present statement, so the last search's conditions stay in force
    // after an add, edit or delete.
    model->refresh();
    listReloaded();
    fitColumns(ui->tableViewExpenses);
}

void ExpenseManagement::load(const ExpenseSearch& search)
{
    // Replaces the statement and starts again from the first page.
    model->setQuery(ExpenseStore::listStatement(search), inventory());
    listReloaded();
    fitColumns(ui->tableViewExpenses);
}

void ExpenseManagement::OnExpenseSeleted()
{
    ui->buttonEdit->setEnabled(true);
    ui->buttonDelete->setEnabled(true);
}

void ExpenseManagement::on_buttonSearch_clicked()
{
    // When TypedDateEntry::takeTyped returns false, the search does not run.
    if (!TypedDateEntry::takeTyped(this))
        return;
    ExpenseSearch search;
    search.description = ui->editDescription->text();
    search.category = ui->lineEditCategory->text();
    // The date is carried in every case, but listStatement adds it as a condition only when byDate
    // is set.
    search.byDate = ui->checkBoxExpenseDate->isChecked();
    search.date = ui->dateEditExpenseDate->date();
    load(search);
}

void ExpenseManagement::on_lineEditCategory_returnPressed()
{
    on_buttonSearch_clicked();
}

void ExpenseManagement::on_editDescription_returnPressed()
{
    on_buttonSearch_clicked();
}

void ExpenseManagement::on_buttonAddNew_clicked()
{
    AddEditExpenseDialog dialog(AppContext::instance()->mainWindow);
    dialog.setModal(true);
    // The dialog's result is not checked: the list is reloaded however the dialog closed.
    dialog.exec();
    reload();
}

void ExpenseManagement::on_buttonEdit_clicked()
{
    // sourceRow maps the view's index to the model's row; below 0 there is no current row and no
    // dialog opens.
    const int row = sourceRow(ui->tableViewExpenses->currentIndex());
    if (row < 0)
        return;
    AddEditExpenseDialog dialog(AppContext::instance()->mainWindow);
    dialog.setEditMode(model->record(row));
    dialog.setModal(true);
    dialog.exec();
    reload();
}

void ExpenseManagement::OnRowDoubleClicked(const QModelIndex& /*index*/)
{
    on_buttonEdit_clicked();
}

void ExpenseManagement::on_buttonDelete_clicked()
{
    // One index per wholly selected row, so the count asked about is the number of rows.
    const QModelIndexList rows = ui->tableViewExpenses->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    if (!askYesNo(this, tr("Delete Expense"), tr("Do you really want to delete %1 selected expense(s)?").arg(rows.size())))
        return;
    QList<int> ids;
    for (const QModelIndex& row : rows)
        ids << model->record(sourceRow(row)).value(ExpenseColumn::Id).toInt();
    const QList<int> failed = ExpenseStore(inventory()).remove(ids);
    // Reloaded before any warning, so the list already shows what was removed; for example, 2
    // failures among 5 selected give "2 of 5".
    reload();
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Delete Expense"),
                             tr("%1 of %2 selected expense(s) could not be deleted.").arg(failed.size()).arg(ids.size()));
}

void ExpenseManagement::on_buttonShowAll_clicked()
{
    ui->editDescription->clear();
    // An empty search has no conditions, so every expense is listed.
    load(ExpenseSearch());
}

void ExpenseManagement::on_checkBoxExpenseDate_toggled(bool checked)
{
    ui->dateEditExpenseDate->setEnabled(checked);
}

void ExpenseManagement::on_group_search_toggled(bool checked)
{
    showSearch(checked);
}

void ExpenseManagement::on_pushExport_clicked()
{
    exportList(QStringLiteral("Expenses"));
}

// The expense report prints the shown columns without offering a choice.
void ExpenseManagement::on_pushSaveAsPDF_clicked()
{
    ReportPrinter printer(this);
    printer.printTable(tr("EXPENSES REPORT"), ui->tableViewExpenses, false, true);
}

void ExpenseManagement::on_pushPrint_clicked()
{
    ReportPrinter printer(this);
    // The same report as the PDF one, with false as the last argument instead of true.
    printer.printTable(tr("EXPENSES REPORT"), ui->tableViewExpenses, false, false);
}
