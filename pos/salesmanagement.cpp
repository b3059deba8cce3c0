/*
 * Lists stored sales in a searchable, sortable table and shows the lines of one sale in a second
 * table, which reads its model through a sorting proxy. The constructor builds the filters, then
 * both tables, then the date fields, then runs the first search with any preset sale type before
 * it applies the sorting rule. Clicking a sale stores its id and invoice flag in
 * pickedTransactionId and pickedIsInvoice, which Select and Edit read later. Delete removes each
 * chosen sale on its own, then reloads both tables. Edit passes the picked sale to a launcher that
 * all instances share, then puts back the search panel and searches again.
 */
#include "pos/salesmanagement.h"

#include "foundation/errordialog.h"
#include "foundation/itemcolours.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/listsorting.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/logic/transaction.h"
#include "foundation/reportprinter.h"
#include "foundation/tableexport.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "pos/logic/salerecords.h"
#include "pos/logic/salesdetailssqltablemodel.h"
#include "pos/logic/salessqltablemodel.h"
#include "ui_salesmanagement.h"
#include "foundation/yesnoquestion.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QScroller>
#include <QSettings>

namespace {

// A function-local static, so every SalesManagement shares one launcher, created empty on first
// use; setOpenInPos replaces it and on_buttonEdit_clicked calls it.
SalesManagement::OpenInPos& openInPos()
{
    static SalesManagement::OpenInPos open;
    return open;
}

// Titles of the columns from first on, in their order.
void setTitles(QAbstractItemModel* model, int first, const QStringList& titles)
{
    // Title i goes to column first + i, so with first 2 and three titles, columns 2, 3 and 4 are
    // labelled.
    for (int i = 0; i < titles.size(); ++i)
        model->setHeaderData(first + i, Qt::Horizontal, titles.at(i));
}

} // namespace

SalesManagement::SalesManagement(QWidget* parent, bool inDialog, bool selectMode, int saleTypePreset)
    : ListScreen(parent, selectMode)
    , ui(new Ui::SalesManagement)
    , saleTypePreset(saleTypePreset)
{
    // The look is of the whole table, not of the rows the preset shows; the
    // server looks while the form is built.
    SortingLook sorting(*DatabaseManager::instance()->salesDatabase(), QStringLiteral("tblSalesTransactions"));
    ui->setupUi(this);
    // The answer is read here but applied only after the first search has filled the list.
    const bool sorted = sorting.opensSorted();
    ui->pushClose->setVisible(inDialog);
    // The managing buttons show only on the plain management screen, never in a host dialog or in
    // select mode.
    for (QWidget* managing : {ui->buttonDelete, ui->pushExport, ui->pushPrint, ui->pushSaveAsPDF, ui->buttonEdit})
        managing->setVisible(!inDialog && !selectMode);
    ui->pushSelect->setVisible(selectMode);
    if (selectMode)
        ui->labelStatus->setText(tr("SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON"));
    // Dragging with the left mouse button scrolls kinetically, on the screen itself and on both
    // tables.
    for (QAbstractScrollArea* area : {static_cast<QAbstractScrollArea*>(this),
                                      static_cast<QAbstractScrollArea*>(ui->tableViewSales),
                                      static_cast<QAbstractScrollArea*>(ui->tableViewDetails)})
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);

    setUpFilters();
    setUpSalesTable();
    setUpDetailsTable();
    // Both dates start at today in the app's date format, but typedSearch uses them only when
    // their check boxes are checked.
    for (QDateEdit* date : {ui->dateEdit, ui->dateEditDueDate}) {
        date->setDate(QDate::currentDate());
        setDateDisplayFormat(date, AppContext::instance()->dateFormat());
    }

    // The preset matches the filter's item order (0 NONE, 1 SALES RECEIPTS, 2 SALES INVOICES), so
    // any other value leaves NONE selected.
    if (saleTypePreset == 1 || saleTypePreset == 2)
        ui->comboFilter->setCurrentIndex(saleTypePreset);
    // This first search runs with the preset already set, so a picker opens already filtered to
    // its sale type.
    on_buttonSearch_clicked();
    applySortingRule(sorted);

    setTitleFont(ui->labelStatus);
    applyColumnVisibility();
    ui->editSalesID->setFocus();
}

SalesManagement::~SalesManagement()
{
    delete ui;
}

void SalesManagement::setOpenInPos(OpenInPos open)
{
    openInPos() = std::move(open);
}

QString SalesManagement::selectedTransactionId() const
{
    return pickedTransactionId;
}

void SalesManagement::setUpFilters()
{
    ui->comboInvoiceStatus->addItem(tr("NONE"));
    addColouredItems(ui->comboInvoiceStatus, {tr("NOT PAID"), tr("PARTIALLY PAID"), tr("PAID")},
                     {Qt::red, QColor(97, 173, 226), Qt::green});
    ui->comboFilter->addItems({tr("NONE"), tr("SALES RECEIPTS"), tr("SALES INVOICES")});
}

void SalesManagement::setUpSalesTable()
{
    QTableView* table = ui->tableViewSales;
    connect(table, &QWidget::customContextMenuRequested, this, &SalesManagement::ShowContextMenuOnSalesTable);
    salesModel = new SalesSqlTableModel(this, *DatabaseManager::instance()->salesDatabase());
    // No rows yet: the columns exist for their titles.
    SalesSearch none;
    none.number = QStringLiteral("-");
    salesModel->search(none);
    using namespace SalesListColumn;
    setUpList({table, ui->checkEnableSorting, ui->frame_search}, salesModel, Id, &AppContext::instance()->salesColumns);
    const QString taxName =
        AppContext::instance()->settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Tax")).toString();
    // Titles begin at Id in SalesListColumn order; the tax column takes its name from the
    // SALES_TAX_NAME setting, or "Tax" when the setting is absent.
    setTitles(salesModel, Id,
              {tr("ID"), tr("Sales Person"), tr("Customer Name"), tr("Timestamp"), tr("Total"), tr("Paid"),
               tr("Amount Due"), taxName, tr("Sale Type"), tr("Payment Status"), tr("Sent Date"),
               tr("Due Date"), tr("Customer ID"), tr("Ship to Customer Address?"), tr("Shipping Name"),
               tr("Shipping Address"), tr("Shipping Contact"), tr("Ship Via"), tr("Notes"), tr("Total Discount"),
               tr("Payment Type"), tr("Reference Number"), tr("Store ID"), tr("Terminal ID")});
    // InvoiceMode stays in the model because OnItemSelected reads it for pickedIsInvoice; it is
    // only hidden from view.
    table->setColumnHidden(InvoiceMode, true);
    showColumnsFirst(table, {Id, Status, CustomerId, Customer, InvoiceMode, TimeStamp, SentDate, DueDate, GrandTotal,
                             Paid, AmountDue, TotalTax, TotalDiscount, UserId, StoreId, TerminalId});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets Delete take several rows, while Select reads only the current index.
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(table, &QAbstractItemView::clicked, this, &SalesManagement::OnItemSelected);
    connect(table, &QAbstractItemView::doubleClicked, this, &SalesManagement::OnRowDoubleClicked);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
}

void SalesManagement::setUpDetailsTable()
{
    QTableView* table = ui->tableViewDetails;
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &SalesManagement::ShowContextMenuOnSalesDetailsTable);
    detailsModel = new SalesDetailsSqlTableModel(this, *DatabaseManager::instance()->salesDatabase());
    // The same showSale(-1) runs again after a delete to clear the lines table.
    detailsModel->showSale(-1);
    detailsProxy = new SortingProxyModel(this);
    // With a dynamic sort filter, the sorted order holds when showSale reloads the source rows.
    detailsProxy->setDynamicSortFilter(true);
    detailsProxy->setSourceModel(detailsModel);
    table->setModel(detailsProxy);
    table->setItemDelegate(new ValueDirectionDelegate(table));
    table->setSortingEnabled(true);
    using namespace SaleLineColumn;
    // Titles here begin at ItemIndex, so these two hidden columns get none.
    table->setColumnHidden(Id, true);
    table->setColumnHidden(TransactionId, true);
    const QString taxName =
        AppContext::instance()->settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Tax")).toString();
    setTitles(detailsModel, ItemIndex,
              {tr("Item Index"), tr("Product Name"), tr("Quantity"), tr("Purchase Price"), tr("Sale Price"),
               tr("Sub Items"), tr("Discount"), tr("Line Total"), tr("Line Purchase Cost"), tr("Line %1").arg(taxName),
               tr("Stock Code / Barcode"), tr("Items per Unit"), tr("Unit Name"), tr("Sub Unit Name"),
               tr("Print Unit?"), tr("Category"), tr("Tax Rate"), tr("Returned")});
    showColumnsFirst(table, {Id, TransactionId, ItemIndex, Category, ProductName, StockCode, Quantity, Returned,
                             PurchasePrice, PurchaseSubTotal, SalePrice, SubItems, Discount, SubTotal, TaxRate,
                             SubTax});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    fitColumns(table);
}

SalesSearch SalesManagement::typedSearch() const
{
    // saleType and status are combo indices, so what they mean follows the item order set in
    // setUpFilters.
    SalesSearch search;
    search.saleType = ui->comboFilter->currentIndex();
    search.status = ui->comboInvoiceStatus->currentIndex();
    search.number = ui->editSalesID->text();
    search.byDate = ui->checkBoxEnableDate->isChecked();
    search.date = ui->dateEdit->date();
    search.customer = ui->lineEditCustomerName->text();
    search.byDueDate = ui->checkDueDate->isChecked();
    search.dueDate = ui->dateEditDueDate->date();
    return search;
}

void SalesManagement::on_buttonSearch_clicked()
{
    // When takeTyped returns false, no search runs and the list keeps its current rows.
    if (!TypedDateEntry::takeTyped(this))
        return;
    salesModel->search(typedSearch());
    listReloaded();
    fitColumns(ui->tableViewSales);
    ui->tableViewSales->show();
}

void SalesManagement::on_editSalesID_returnPressed()
{
    on_buttonSearch_clicked();
}

void SalesManagement::on_lineEditCustomerName_returnPressed()
{
    on_buttonSearch_clicked();
}

void SalesManagement::on_buttonShowAll_clicked()
{
    // The search uses a default SalesSearch, so the customer, status and type fields still on
    // screen play no part in it.
    ui->editSalesID->clear();
    ui->dateEdit->setDate(QDate::currentDate());
    salesModel->search(SalesSearch());
    listReloaded();
    fitColumns(ui->tableViewSales);
}

QString SalesManagement::saleIdAt(const QModelIndex& proxyIndex) const
{
    // sourceRow maps through the list's proxy, and a negative row gives an empty id, which callers
    // treat as no row.
    const int row = sourceRow(proxyIndex);
    return row < 0 ? QString() : salesModel->record(row).value(SalesListColumn::Id).toString();
}

void SalesManagement::showDetails(const QString& transactionId)
{
    // toLongLong gives 0 for text that is not a number.
    detailsModel->showSale(transactionId.toLongLong());
    ui->tableViewDetails->show();
    fitColumns(ui->tableViewDetails);
}

void SalesManagement::OnItemSelected(QModelIndex index)
{
    // The invoice flag is kept beside the id because on_buttonEdit_clicked passes both to the
    // launcher.
    const int row = sourceRow(index);
    if (row < 0)
        return;
    const QSqlRecord record = salesModel->record(row);
    pickedTransactionId = record.value(SalesListColumn::Id).toString();
    pickedIsInvoice = record.value(SalesListColumn::InvoiceMode).toInt() != 0;
    showDetails(pickedTransactionId);
    ErrorDialog tip(QStringLiteral("err_msg_12"), tr("Sale Details"),
                    tr("<p>Please click on 'Sales Details' tab to view details of this sale. All individual items are "
                       "listed on this tab. You can double click on the row to go directly to details page as "
                       "well.</p> <p><b>HIDE or SHOW COLUMNS</b> If you right click anywhere on the table area, a "
                       "context menu will be shown. Using this menu you can easily hide or show the columns for better "
                       "visibility</p><p><b>TIP: ENTER KEY SHORTCUT</b> Pressing Enter key on search able fields is "
                       "same as pressing Search button.</p>"),
                    AppContext::instance()->mainWindow, false, true);
    // The tip is modal, so Delete and Edit are enabled only after it closes.
    tip.exec();
    ui->buttonDelete->setEnabled(true);
    ui->buttonEdit->setEnabled(true);
}

void SalesManagement::OnRowDoubleClicked(QModelIndex index)
{
    const QString id = saleIdAt(index);
    if (id.isEmpty())
        return;
    showDetails(id);
    ui->tabWidget->setCurrentIndex(1);
}

void SalesManagement::on_buttonDelete_clicked()
{
    // Only fully selected rows count; selection is by whole rows here, so every selected row does.
    const QModelIndexList selected = ui->tableViewSales->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        QMessageBox::information(this, tr("Delete Sale"), tr("Please select row from sales table, and then press delete."));
        return;
    }
    if (!askYesNo(this, tr("Delete Sale"),
                  tr("Do you really want to delete [%1] selected sales and associated details?").arg(selected.size())))
        return;
    // The ids are gathered before any deletion, because the refresh afterwards changes the rows
    // these indexes point to.
    QStringList ids;
    for (const QModelIndex& index : selected)
        ids << saleIdAt(index);
    QStringList failed;
    QStringList unknown;
    // Each sale is deleted on its own; a failed or unknown outcome is recorded and the loop goes
    // on to the rest.
    for (const QString& id : qAsConst(ids)) {
        switch (deleteStoredSale(*DatabaseManager::instance()->salesDatabase(), id.toLongLong())) {
        case SaleDeletion::Deleted:
        case SaleDeletion::Gone: // not there to delete: deleted elsewhere, or just found deleted
            break;
        case SaleDeletion::Failed:
            failed << id;
            break;
        case SaleDeletion::OutcomeUnknown:
            unknown << id;
            break;
        }
    }
    // Reload once after all deletions, then clear the lines and the picked id, so Edit asks for a
    // new selection.
    salesModel->refresh();
    listReloaded();
    detailsModel->showSale(-1);
    fitColumns(ui->tableViewSales);
    fitColumns(ui->tableViewDetails);
    pickedTransactionId.clear();
    QStringList problems;
    // Both lists go into one warning; for example, one failed id and one unknown id give two
    // lines, the second followed by the unknown-outcome text.
    if (!failed.isEmpty())
        problems << tr("These sales could not be deleted and were kept whole: %1").arg(failed.join(", "));
    if (!unknown.isEmpty())
        problems << tr("Whether these sales were deleted is not known yet: %1").arg(unknown.join(", ")) + QLatin1Char(' ')
                + unknownOutcomeText();
    if (!problems.isEmpty())
        QMessageBox::warning(this, tr("Delete Sale"), problems.join(QLatin1Char('\n')));
}

void SalesManagement::on_pushSelect_clicked()
{
    // Select uses the current index, not the extended selection, so with several rows selected it
    // takes the one that has focus.
    const QString id = saleIdAt(ui->tableViewSales->currentIndex());
    if (id.isEmpty())
        return;
    pickedTransactionId = id;
    closeHost();
}

void SalesManagement::on_pushClose_clicked()
{
    closeHost();
}

void SalesManagement::on_buttonEdit_clicked()
{
    if (pickedTransactionId.isEmpty()) {
        QMessageBox::information(this, tr("Open Sale"), tr("Now row is selected. Please select a row first."));
        return;
    }
    // The shell installs the launcher; a list without it (a test) opens nothing.
    if (!openInPos())
        return;
    // The panel is copied before the call, because the launcher returns only after the sale screen
    // has closed.
    const SalesSearch panel = typedSearch();
    const int statusIndex = ui->comboInvoiceStatus->currentIndex();
    // The QPointer becomes null if this widget is deleted during the call, so no member is touched
    // after that.
    const QPointer<SalesManagement> self(this);
    openInPos()(pickedTransactionId, pickedIsInvoice);
    // The main window may have replaced its screens meanwhile (settings saved from the sale screen).
    if (!self)
        return;

    // The saved filters are restored and the search is run again, so the list shows the sale as it
    // now stands in the database.
    ui->checkDueDate->setChecked(panel.byDueDate);
    ui->checkBoxEnableDate->setChecked(panel.byDate);
    ui->editSalesID->setText(panel.number);
    ui->lineEditCustomerName->setText(panel.customer);
    ui->comboFilter->setCurrentIndex(panel.saleType);
    ui->dateEdit->setDate(panel.date);
    ui->dateEditDueDate->setDate(panel.dueDate);
    ui->comboInvoiceStatus->setCurrentIndex(statusIndex);
    on_buttonSearch_clicked();
}

void SalesManagement::ShowContextMenuOnSalesTable(QPoint pos)
{
    chooseColumns(pos);
}

void SalesManagement::ShowContextMenuOnSalesDetailsTable(QPoint pos)
{
    chooseColumns(ui->tableViewDetails, AppContext::instance()->saleDetailsColumns, pos);
}

void SalesManagement::applyColumnVisibility()
{
    applyColumnChoice();
    applyColumnChoice(ui->tableViewDetails, AppContext::instance()->saleDetailsColumns);
}

void SalesManagement::on_pushPrint_clicked()
{
    printCurrentTable(false);
}

void SalesManagement::on_pushSaveAsPDF_clicked()
{
    printCurrentTable(true);
}

void SalesManagement::printCurrentTable(bool saveAsPdf)
{
    ReportPrinter printer(this);
    // Tab 0 prints the list's table; any other tab prints the lines table.
    printer.printTable(tr("SALES REPORT"), ui->tabWidget->currentIndex() != 0 ? ui->tableViewDetails : table(), true,
                       saveAsPdf);
}

void SalesManagement::on_pushExport_clicked()
{
    // Each press exports two CSV files, one for the sales and one for the lines of the sale shown.
    exportTableToCsv(QStringLiteral("Sales"), ui->tableViewSales, this);
    exportTableToCsv(QStringLiteral("Sales_Details"), ui->tableViewDetails, this);
}

void SalesManagement::on_checkEnableSorting_toggled(bool checked)
{
    setSorting(checked);
}

void SalesManagement::on_group_search_toggled(bool checked)
{
    showSearch(checked);
}

void SalesManagement::on_checkBoxEnableDate_toggled(bool checked)
{
    ui->dateEdit->setEnabled(checked);
}

void SalesManagement::on_checkDueDate_toggled(bool checked)
{
    ui->dateEditDueDate->setEnabled(checked);
}

void SalesManagement::on_comboFilter_currentIndexChanged(int index)
{
    // Receipts (1) have no invoice status: it is reset to NONE and disabled. Only 0 and 2 enable
    // it again, so any other index leaves it unchanged.
    if (index == 1) {
        ui->comboInvoiceStatus->setCurrentIndex(0);
        ui->comboInvoiceStatus->setEnabled(false);
    } else if (index == 0 || index == 2) {
        ui->comboInvoiceStatus->setEnabled(true);
    }
}

void SalesManagement::on_comboInvoiceStatus_currentIndexChanged(int index)
{
    // The sheets follow the status items in order (NONE, NOT PAID, PARTIALLY PAID, PAID) and match
    // the colours given to addColouredItems; an index of -1 keeps the current sheet.
    const char* const sheets[] = {
        "QComboBox { background-color: white; color:black }",
        "QComboBox { background-color: red; color:white }",
        "QComboBox { background-color: rgb(97,173,226); color:white }",
        "QComboBox { background-color: green; color:white }",
    };
    if (index >= 0 && index <= 3)
        ui->comboInvoiceStatus->setStyleSheet(QLatin1String(sheets[index]));
}
