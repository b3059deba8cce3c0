/*
 * Runs the purchase-order list screen. The constructor builds an unfiltered paged query and a
 * PurchaseModel, sets up the table, and wires a double-click to editing and a row change to
 * enabling the Edit and Delete buttons. A search builds a new statement from the typed fields;
 * runQuery stores it as currentQuery and reload hands it to the model, so the reloads after
 * adding, editing or deleting keep the same search. Add and edit open the order editor modally and
 * reload once it closes. Delete removes the selected orders one at a time and reports any that
 * failed.
 */
#include "purchasing/purchasemanagement.h"
#include "ui_purchasemanagement.h"

#include "foundation/itemcolours.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/listsorting.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "purchasing/addeditpurchaseorder.h"
#include "purchasing/logic/purchasemodel.h"
#include "purchasing/logic/purchaseorderlist.h"
#include "purchasing/logic/purchaseorderstatus.h"
#include "foundation/yesnoquestion.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlRecord>

namespace {

// Shared by both tables as their index-0 style, the one the "NONE" item gets.
const char* const kWhite = "QComboBox { background-color: white; color:black }";
// Index 0 is "NONE"; indexes 1 to 5 follow the five status colours that fillCombos passes, in the
// same order, so a picked combo shows its marker's colour.
const char* const kStatusStyles[] = {kWhite,
                                     "QComboBox { background-color: red; color:white }",
                                     "QComboBox { background-color: blue; color:white }",
                                     "QComboBox { background-color: rgb(97,173,226); color:white }",
                                     "QComboBox { background-color: green; color:white }",
                                     "QComboBox { background-color: black; color:white }"};
// "NONE", then the three payment-status colours of fillCombos, in order.
const char* const kPaymentStyles[] = {kWhite,
                                      "QComboBox { background-color: red; color:white }",
                                      "QComboBox { background-color: rgb(97,173,226); color:white }",
                                      "QComboBox { background-color: green; color:white }"};

// Picks the style by the combo's index. An index outside the table, such as -1 when the combo is
// cleared, leaves the style as it was. Example: payment index 2 gets the light-blue
// rgb(97,173,226) style.
template <size_t N> void styleCombo(QComboBox* combo, const char* const (&styles)[N], int index)
{
    if (index >= 0 && index < int(N))
        combo->setStyleSheet(QLatin1String(styles[index]));
}

// "NONE" first, then the values in the colours of their markers.
void fillStatusCombo(QComboBox* combo, const char* (*text)(int), const QList<QColor>& colours)
{
    // No style until the user picks an index.
    const QSignalBlocker quiet(combo);
    // With "NONE" at index 0, each value v lands at index v + 1, which on_buttonSearch_clicked
    // undoes by subtracting 1.
    combo->addItem(PurchaseManagement::tr("NONE"));
    QStringList texts;
    // The number of colours sets how many values are listed; each text is translated in the
    // AddEditPurchaseOrder context.
    for (int value = 0; value < colours.size(); ++value)
        texts << QCoreApplication::translate("AddEditPurchaseOrder", text(value));
    addColouredItems(combo, texts, colours);
}

} // namespace

PurchaseManagement::PurchaseManagement(QWidget* parent)
    : ListScreen(parent, false)
    , ui(new Ui::PurchaseManagement)
{
    // The look is of the whole table, not of the rows shown; the server looks
    // while the form is built.
    SortingLook sorting(inventory(), QStringLiteral("tblPOrders"));
    ui->setupUi(this);
    const bool sorted = sorting.opensSorted();
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewItems->viewport(), QScroller::LeftMouseButtonGesture);

    // The search with no conditions; Show All returns to it.
    baseQuery = purchaseOrderListQuery(PurchaseOrderSearch());
    model = new PurchaseModel(this);
    // setUpTable reads both model and baseQuery, so both are set above it.
    setUpTable();
    connect(ui->tableViewItems, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(OnRowDoubleClicked(QModelIndex)));
    // A view replaces its selection model when it gets a model, so this connection has to follow
    // setUpTable.
    connect(ui->tableViewItems->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), this,
            SLOT(OnItemSeleted()));

    // Both dates start at today; they only take part in a search while their check box is ticked.
    for (QDateEdit* edit : {ui->dateDelivery, ui->dateSent}) {
        edit->setDate(QDate::currentDate());
        setDateDisplayFormat(edit, AppContext::instance()->dateFormat());
    }
    fillCombos();
    applySortingRule(sorted);
    fitColumns(ui->tableViewItems);
    setTitleFont(ui->labelStatus);
    ui->editName->setFocus();
}

PurchaseManagement::~PurchaseManagement()
{
    delete ui;
}

// The headers need the columns, which every order's first page brings.
void PurchaseManagement::setUpTable()
{
    // The screen opens on the unfiltered statement, which is also what reload uses until a search
    // runs.
    currentQuery = baseQuery;
    model->setQuery(currentQuery, inventory());
    QTableView* table = ui->tableViewItems;
    ListForm form;
    form.table = table;
    form.enableSorting = ui->checkEnableSorting;
    form.searchFrame = ui->frame_search;
    using namespace PurchaseOrderListColumn;
    setUpList(form, model, Id, nullptr);

    // The columns from TaxMode to ShipVia are still read into the model but are not shown.
    for (int column = TaxMode; column <= ShipVia; ++column)
        table->setColumnHidden(column, true);
    const QString taxName =
        AppContext::instance()->settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Tax")).toString();
    // Titles are looked up by column number from Id to Notes, so this list has to keep that column
    // order. The tax title is the SALES_TAX_NAME setting, or "Tax" when it is unset.
    const QString titles[] = {tr("ID"), tr("Vendor"), tr("PO Status"), tr("Sent Date"), tr("Delivery Date"),
                              tr("Last Modified Time"), tr("Sub Total"), tr("%1").arg(taxName), tr("Total"),
                              tr("Notes")};
    for (int column = Id; column <= Notes; ++column)
        model->setHeaderData(column, Qt::Horizontal, titles[column], Qt::EditRole);
    // The payment columns lie outside the Id to Notes range, so they get their titles separately.
    model->setHeaderData(PaymentStatus, Qt::Horizontal, tr("Payment Status"), Qt::EditRole);
    model->setHeaderData(PaidAmount, Qt::Horizontal, tr("Paid Amount"), Qt::EditRole);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    // The listed columns are moved to the front in this order; the others follow.
    showColumnsFirst(table, {Id, PaymentStatus, Vendor, Status, SentDate, DeliveryDate, LastModified, SubTotal,
                             SalesTax, PaidAmount});
}

void PurchaseManagement::fillCombos()
{
    // The same rgb(97,173,226) as the style tables, so an item's marker and the picked combo
    // agree.
    const QColor lightBlue(97, 173, 226);
    fillStatusCombo(ui->comboStatus, purchaseOrderStatusText,
                    {QColor(Qt::red), QColor(Qt::blue), lightBlue, QColor(Qt::green), QColor(Qt::black)});
    fillStatusCombo(ui->combo_payment_status, purchasePaymentStatusText,
                    {QColor(Qt::red), lightBlue, QColor(Qt::green)});
}

void PurchaseManagement::runQuery(const PagedStatement& statement)
{
    // Stored so that the reloads after add, edit and delete repeat this search and not the
    // unfiltered one.
    currentQuery = statement;
    reload();
}

// Unsorted, only the first page is read and the view fetches the rest as it scrolls.
void PurchaseManagement::reload()
{
    model->setQuery(currentQuery, inventory());
    listReloaded();
    ui->tableViewItems->show();
    fitColumns(ui->tableViewItems);
}

void PurchaseManagement::OnItemSeleted()
{
    // Only enabled here, on any change of the current row; nothing in this class disables them
    // again.
    ui->buttonEdit->setEnabled(true);
    ui->buttonDelete->setEnabled(true);
}

void PurchaseManagement::OnRowDoubleClicked(const QModelIndex& /*index*/)
{
    on_buttonEdit_clicked();
}

void PurchaseManagement::on_buttonSearch_clicked()
{
    // When takeTyped returns false, the search is not run.
    if (!TypedDateEntry::takeTyped(this))
        return;
    PurchaseOrderSearch search;
    search.vendorName = ui->editName->text();
    // "NONE" at index 0 gives -1, and the first real status gives 0.
    search.status = ui->comboStatus->currentIndex() - 1;
    search.paymentStatus = ui->combo_payment_status->currentIndex() - 1;
    // A date only counts when its box is ticked; otherwise the date edit's value is carried along
    // with the flag off.
    search.byDeliveryDate = ui->checkDelivery->isChecked();
    search.deliveryDate = ui->dateDelivery->date();
    search.bySentDate = ui->checkSent->isChecked();
    search.sentDate = ui->dateSent->date();
    runQuery(purchaseOrderListQuery(search));
}

void PurchaseManagement::on_editName_returnPressed()
{
    on_buttonSearch_clicked();
}

void PurchaseManagement::on_buttonShowAll_clicked()
{
    runQuery(baseQuery);
}

void PurchaseManagement::on_buttonAddNew_clicked()
{
    // No record: the editor starts a new order. The list is reloaded after it closes, whatever the
    // user did there.
    AddEditPurchaseOrder editor(AppContext::instance()->mainWindow, nullptr);
    editor.setModal(true);
    editor.exec();
    reload();
}

void PurchaseManagement::on_buttonEdit_clicked()
{
    // sourceRow maps the view's index to the model's row. With no current row it is negative, and
    // only the reload runs.
    const int row = sourceRow(ui->tableViewItems->currentIndex());
    if (row >= 0) {
        // A copy of the row goes to the editor by address; it lives until the end of this block,
        // after the editor has closed.
        QSqlRecord order = model->record(row);
        AddEditPurchaseOrder editor(AppContext::instance()->mainWindow, &order);
        editor.setModal(true);
        editor.exec();
    }
    reload();
}

void PurchaseManagement::on_buttonDelete_clicked()
{
    // One index for each fully selected row.
    const QModelIndexList rows = ui->tableViewItems->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    if (!askYesNo(this, tr("Delete Purchase Orders"),
                  tr("Do you really want to delete %1 selected purchase order(s)?").arg(rows.size())))
        return;
    // Read every number before deleting: the selection refers to the model's rows.
    QList<int> orders;
    for (const QModelIndex& row : rows)
        orders << model->record(sourceRow(row)).value(PurchaseOrderListColumn::Id).toInt();
    QStringList failed;
    for (int order : qAsConst(orders)) {
        if (!deletePurchaseOrder(inventory(), order))
            failed << QString::number(order);
    }
    // Reloaded before the warning, so the list already shows the orders that remain.
    reload();
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Delete Purchase Orders"),
                             tr("These purchase orders could not be deleted and are kept as they were: %1")
                                 .arg(failed.join(QLatin1String(", "))));
}

void PurchaseManagement::on_pushExport_clicked()
{
    exportList(QStringLiteral("Purchase_Orders"));
}

void PurchaseManagement::on_pushPrint_clicked()
{
    printList(tr("PURCHASE ORDERS REPORT"), false);
}

void PurchaseManagement::on_pushSaveAsPDF_clicked()
{
    printList(tr("PURCHASE ORDERS REPORT"), true);
}

void PurchaseManagement::on_checkDelivery_toggled(bool checked)
{
    ui->dateDelivery->setEnabled(checked);
}

void PurchaseManagement::on_checkSent_toggled(bool checked)
{
    ui->dateSent->setEnabled(checked);
}

void PurchaseManagement::on_checkEnableSorting_toggled(bool checked)
{
    setSorting(checked);
}

void PurchaseManagement::on_group_search_toggled(bool checked)
{
    showSearch(checked);
}

void PurchaseManagement::on_comboStatus_currentIndexChanged(int index)
{
    styleCombo(ui->comboStatus, kStatusStyles, index);
}

void PurchaseManagement::on_combo_payment_status_currentIndexChanged(int index)
{
    styleCombo(ui->combo_payment_status, kPaymentStyles, index);
}
