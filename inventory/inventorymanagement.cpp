/*
 * Shows the stock list over a paged inventory query. The constructor titles and hides columns
 * according to settings, hands the table to ListScreen through setUpList, and keeps the current
 * statement in currentQuery. A search builds a StockSearch from the form fields and loads a new
 * statement; add, edit, move and import reload currentQuery when their dialog returns, and delete
 * removes rows by id. Table indexes are proxy indexes and are mapped through sourceRow before
 * records are read. In select mode the screen is a picker: a double click or Select keeps the
 * row's BAR_CODE and closes the host, and a startup function registers pickFromStockList as the
 * application's stock picker.
 */
#include "inventory/inventorymanagement.h"

#include "barcodes/barcodesettings.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/errordialog.h"
#include "foundation/logic/listsorting.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/progress.h"
#include "foundation/tillvanedialog.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "inventory/caddnewitemsbatch.h"
#include "inventory/exportinventory.h"
#include "inventory/inventoryimporter.h"
#include "inventory/movestock.h"
#include "inventory/pickers.h"
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/stockwriter.h"
#include "inventory/logic/productpicture.h"
#include "ui_inventorymanagement.h"
#include "foundation/yesnoquestion.h"

#include <QCoreApplication>
#include <QDate>
#include <QLayout>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QShortcut>
#include <QTimer>

InventoryManagement::InventoryManagement(QWidget* parent, bool selectMode)
    : ListScreen(parent, selectMode)
    , ui(new Ui::InventoryManagement)
    , inventoryModel(nullptr)
{
    QSqlDatabase db = *DatabaseManager::instance()->inventoryDatabase();
    // The server looks while the form is built.
    SortingLook sorting(db, QStringLiteral("tblInventory"));
    ui->setupUi(this);
    const bool sorted = sorting.opensSorted();
    ui->push_show->hide();
    ui->frameCloseButton->hide();

    QSettings* settings = AppContext::instance()->settings;
    // Tax counts as enabled by default; only then does the sale price title name the tax.
    const bool taxEnabled = settings->value(QStringLiteral("enable_tax"), true).toBool();
    const QString taxName = settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Sales Tax")).toString();
    imagesFolder = settings->value(QStringLiteral("IMAGES_FOLDER"), QString()).toString();
    const bool subItems = settings->value(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n")).toString()
        != QLatin1String("n");
    // Batch number and expiry columns are shown only when this setting is on.
    const bool showMore = settings->value(QStringLiteral("anib_show_more"), false).toBool();

    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewItems->viewport(), QScroller::LeftMouseButtonGesture);

    inventoryModel = new InventoryModel(this);
    // Every batch's first page, which brings the columns for their titles.
    currentQuery = stockListStatement(db, StockSearch());
    inventoryModel->setQuery(currentQuery, db);
    using namespace StockListColumn;
    // Titled before the table shows them, which would measure them twice.
    const std::pair<Column, QString> titles[] = {{StockCode, tr("Stock Code")}, {BatchNumber, tr("Batch Number")},
        {Category, tr("Category")}, {ProductName, tr("Product")}, {VendorName, tr("Vendor")},
        {ExpiryDate, tr("Expiry")}, {StorageLocation, tr("Storage Location")}, {Quantity, tr("Quantity")},
        {SubItems, tr("Sub Quantity")}, {PurchasePrice, tr("Purchase Unit Cost")},
        {SalePrice, taxEnabled ? tr("Sale Price Without %1").arg(taxName) : tr("Sale Price")},
        {ProductCode, tr("Product Code")}, {Discount, tr("Discount")}, {ReorderLevel, tr("Reorder Level")},
        {ReorderQuantity, tr("Reorder Quantity")}};
    // Titles are set on the source model by column number, so they stay with their columns through
    // the sort proxy and the section swap below.
    for (const auto& title : titles)
        inventoryModel->setHeaderData(title.first, Qt::Horizontal, title.second);

    QTableView* table = ui->tableViewItems;
    const ListForm form{table, ui->checkEnableSorting, ui->frame_search, ui->group_image, ui->push_show, ui->labelImage};
    setUpList(form, inventoryModel, StockCode, &AppContext::instance()->inventoryColumns);
    // The server formats the expiry date as text; it sorts as a date.
    inventoryModel->setSortExpression(ExpiryDate, AppContext::instance()->sqlDateSortExpression());
    connect(table, &QWidget::customContextMenuRequested, this, &InventoryManagement::ShowContextMenuOnInventoryTable);

    // These columns are hidden, not removed: Id is still read by delete, and the image file by
    // selectRow.
    for (Column column : {Id, ProductId, VendorId, ShowOnPos, ImageFile})
        table->setColumnHidden(column, true);
    table->setColumnHidden(BatchNumber, !showMore);
    table->setColumnHidden(ExpiryDate, !showMore);
    table->setColumnHidden(SubItems, !subItems);
    // swapSections changes only where the two columns appear. Column numbers used in code, such as
    // StockListColumn::Id, are unchanged.
    table->horizontalHeader()->swapSections(BatchNumber, ProductCode);
    // No in-place edits; changes go through the CAddNewItemsBatch dialog opened by Edit or a
    // double click.
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setAlternatingRowColors(true);
    connect(table, &QAbstractItemView::doubleClicked, this, &InventoryManagement::OnRowDoubleClicked);

    // In select mode the management buttons, export and import are hidden, and the close frame and
    // instruction text are shown instead.
    if (selectMode) {
        ui->groupBoxButtons->hide();
        ui->frameCloseButton->show();
        ui->labelStatus->setText(tr("SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON."));
        ui->pushExport->hide();
        ui->pushImport->hide();
    }

    // Moving the current row updates the picture and enables the row buttons through selectRow.
    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &InventoryManagement::on_currentRowChanged);
    // Today is only a starting value; the date filters a search only while the expiry box is
    // checked.
    ui->dateEditExpiry->setDate(QDate::currentDate());
    setDateDisplayFormat(ui->dateEditExpiry, AppContext::instance()->dateFormat());

    // The count is of the whole table, not of the rows shown.
    applySortingRule(sorted);

    setTitleFont(ui->labelStatus);
    // The tip appears half a second after construction, so a host that calls holdTips right after
    // building the screen still suppresses it.
    QTimer::singleShot(500, this, &InventoryManagement::on_AdjustImageSize);
    auto* ctrlB = new QShortcut(QKeySequence(QStringLiteral("Ctrl+B")), this);
    connect(ctrlB, &QShortcut::activated, this, &InventoryManagement::on_CtrlB);
    applyColumnChoice(); // fits the columns once, to the rows as they open
    ui->editName->setFocus();
}

InventoryManagement::~InventoryManagement()
{
    delete ui;
}

QString InventoryManagement::selectedBarcode() const
{
    return pickedCode;
}

void InventoryManagement::loadQuery(const PagedStatement& statement)
{
    // Kept so that reloads after the add, edit, move, import and delete actions rerun the same
    // search rather than the full list.
    currentQuery = statement;
    reloadCurrentQuery();
}

// Unsorted, only the first page is read and the view fetches the rest as it scrolls.
void InventoryManagement::reloadCurrentQuery()
{
    inventoryModel->setQuery(currentQuery, *DatabaseManager::instance()->inventoryDatabase());
    listReloaded();
}

void InventoryManagement::showTable()
{
    ui->tableViewItems->show();
    // Columns are refitted after every load, so widths follow the rows currently shown.
    fitColumns(ui->tableViewItems);
}

void InventoryManagement::on_buttonSearch_clicked()
{
    // When takeTyped returns false, no search runs and the list stays as it was.
    if (!TypedDateEntry::takeTyped(this))
        return;
    StockSearch search;
    search.location = ui->lineLocation->text();
    search.productCode = ui->lineProductCode->text();
    search.productName = ui->editName->text();
    search.stockCode = ui->editCode->text();
    search.vendor = ui->lineEditVendor->text();
    search.category = ui->lineCategory->text();
    search.batchNumber = ui->lineEditBatchNumber->text();
    search.byExpiry = ui->checkBoxExpiry->isChecked();
    search.expiry = ui->dateEditExpiry->date();
    // Each field goes into the search as typed; stockListStatement decides how empty fields are
    // treated.
    loadQuery(stockListStatement(*DatabaseManager::instance()->inventoryDatabase(), search));
    showTable();
}

void InventoryManagement::on_editName_returnPressed()
{
    // Pressing Return in any search field runs the full search with every field, not just the one
    // Return was pressed in.
    on_buttonSearch_clicked();
}

void InventoryManagement::on_editCode_returnPressed()
{
    on_buttonSearch_clicked();
}

void InventoryManagement::on_lineProductCode_returnPressed()
{
    on_buttonSearch_clicked();
}

void InventoryManagement::on_lineCategory_returnPressed()
{
    on_buttonSearch_clicked();
}

void InventoryManagement::on_lineEditVendor_returnPressed()
{
    on_buttonSearch_clicked();
}

void InventoryManagement::on_lineLocation_returnPressed()
{
    on_buttonSearch_clicked();
}

void InventoryManagement::on_lineEditBatchNumber_returnPressed()
{
    on_buttonSearch_clicked();
}

void InventoryManagement::on_buttonShowAll_clicked()
{
    // An empty StockSearch builds the same statement the constructor opens with.
    loadQuery(stockListStatement(*DatabaseManager::instance()->inventoryDatabase(), StockSearch()));
    showTable();
}

void InventoryManagement::on_buttonAddNew_clicked()
{
    CAddNewItemsBatch dialog(AppContext::instance()->mainWindow);
    dialog.setModal(true);
    dialog.exec();
    // The list is reloaded even when the dialog was cancelled.
    reloadCurrentQuery();
    showTable();
}

void InventoryManagement::on_buttonEdit_clicked()
{
    Progress busy(this, tr("Please wait..."));
    busy.show();
    // Events are processed so the busy box paints before the record is loaded and the dialog
    // built.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    // sourceRow gives a negative row when there is no current row or the index does not map; that
    // case shows the "no item" message.
    const int row = sourceRow(ui->tableViewItems->currentIndex());
    if (row >= 0) {
        CAddNewItemsBatch dialog(AppContext::instance()->mainWindow);
        dialog.loadStockRecord(inventoryModel->record(row));
        dialog.rebuildStockList = true;
        // The busy box is hidden before the modal editor opens, so it does not sit over it.
        busy.hide();
        dialog.setModal(true);
        dialog.exec();
        reloadCurrentQuery();
        ui->tableViewItems->show();
    } else {
        busy.hide();
        QMessageBox::information(this, tr("Edit Item"), tr("No item selected. Please select from the above table"));
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    showTable();
}

void InventoryManagement::on_buttonDelete_clicked()
{
    // selectedRows gives one index for each fully selected row.
    const QModelIndexList selected = ui->tableViewItems->selectionModel()->selectedRows();
    if (selected.isEmpty()) {
        QMessageBox::information(this, tr("Delete Item"), tr("No item selected. Please select from the above table"));
        return;
    }
    if (!askYesNo(this, tr("Delete Inventory Item"),
                  tr("Do you really want to delete %1 selected stock item(s)?").arg(selected.size())))
        return;

    // Read every id before deleting: the selection refers to the model's rows.
    QVariantList ids;
    for (const QModelIndex& index : selected) {
        const int row = sourceRow(index);
        // Rows that do not map are skipped, so fewer ids may be passed than the count the user
        // confirmed.
        if (row >= 0)
            ids << inventoryModel->record(row).value(StockListColumn::Id);
    }
    // remove returns how many ids failed; for example, with 5 selected and 2 failing, the warning
    // reads "2 of the selected stock item(s)".
    const int failed = StockWriter(*DatabaseManager::instance()->inventoryDatabase()).remove(ids);
    reloadCurrentQuery();
    showTable();
    if (failed > 0)
        QMessageBox::warning(this, tr("Delete Inventory Item"),
            tr("%1 of the selected stock item(s) could not be deleted.").arg(failed));
}

void InventoryManagement::selectRow(const QModelIndex& proxyIndex)
{
    // The buttons are enabled before the row check, so an index that does not map still leaves
    // them enabled.
    ui->buttonEdit->setEnabled(true);
    ui->buttonDelete->setEnabled(true);
    ui->pushMove->setEnabled(true);
    const int row = sourceRow(proxyIndex);
    if (row < 0)
        return;
    const ProductPicture picture
        = productPicture(imagesFolder, inventoryModel->record(row).value(QStringLiteral("IMAGE_FILE")).toString());
    ui->labelImage->setStyleSheet(picture.styleSheet);
    ui->labelImage->setText(picture.missingPath.isEmpty() ? QString() : tr("NOT FOUND"));
}

void InventoryManagement::pickRow(const QModelIndex& proxyIndex)
{
    const int row = sourceRow(proxyIndex);
    if (row < 0)
        return;
    // The BAR_CODE field is what selectedBarcode returns to the picker's caller.
    pickedCode = inventoryModel->record(row).value(QStringLiteral("BAR_CODE")).toString();
    closeHost();
}

void InventoryManagement::OnRowDoubleClicked(const QModelIndex& index)
{
    // selectRow runs first, so the picture and buttons are updated even when picking closes the
    // host.
    selectRow(index);
    if (isPicker())
        pickRow(index);
    else
        on_buttonEdit_clicked();
}

void InventoryManagement::on_currentRowChanged(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    selectRow(current);
}

void InventoryManagement::OnItemSeleted()
{
    selectRow(ui->tableViewItems->currentIndex());
}

void InventoryManagement::ShowContextMenuOnInventoryTable(const QPoint& pos)
{
    chooseColumns(pos);
}

void InventoryManagement::on_pushClose_clicked()
{
    closeHost();
}

void InventoryManagement::on_pushSelect_clicked()
{
    // Select with no current row does nothing and leaves the host open.
    const QModelIndex current = ui->tableViewItems->currentIndex();
    if (!current.isValid())
        return;
    selectRow(current);
    pickRow(current);
}

void InventoryManagement::on_checkBoxExpiry_toggled(bool checked)
{
    ui->dateEditExpiry->setEnabled(checked);
}

void InventoryManagement::on_checkEnableSorting_toggled(bool checked)
{
    setSorting(checked);
}

void InventoryManagement::on_groupBox_toggled(bool checked)
{
    showSearch(checked);
}

void InventoryManagement::on_group_image_toggled(bool checked)
{
    showPicture(checked);
}

void InventoryManagement::on_push_show_clicked()
{
    showPicture(true);
}

void InventoryManagement::on_AdjustImageSize()
{
    // Tips are held when the picker is opened over a sale; the check happens when the timer fires,
    // not at construction.
    if (tipsHeld)
        return;
    ErrorDialog tip(QStringLiteral("err_msg_42"), tr("Hide or Show Columns"),
        tr("<p><b>Hide or Show Columns</b> If you right click anywhere on the table area, a context menu will be shown. "
           "Using this menu you can easily hide or show the columns for better visibility</p>"),
        this, false, true);
    tip.exec();
}

void InventoryManagement::on_CtrlB()
{
    ui->editCode->setFocus();
    ui->editCode->selectAll();
}

void InventoryManagement::on_pushBarcodes_clicked()
{
    runLabelPrinting(ui->tableViewItems);
}

void InventoryManagement::on_pushImport_clicked()
{
    InventoryImporter importer(AppContext::instance()->mainWindow);
    importer.setModal(true);
    importer.exec();
    reloadCurrentQuery();
    showTable();
}

void InventoryManagement::on_pushExport_clicked()
{
    exportInventory(QStringLiteral("Inventory"), this);
}

void InventoryManagement::on_pushPrint_clicked()
{
    printList(tr("INVENTORY REPORT"), false);
}

void InventoryManagement::on_pushSaveAsPDF_clicked()
{
    printList(tr("INVENTORY REPORT"), true);
}

void InventoryManagement::on_pushMove_clicked()
{
    const int row = sourceRow(ui->tableViewItems->currentIndex());
    if (row < 0)
        return;
    // The move dialog gets the row's whole record; the list is reloaded after it closes whether or
    // not anything moved.
    MoveStock dialog(this, inventoryModel->record(row));
    dialog.setModal(true);
    dialog.exec();
    reloadCurrentQuery();
    showTable();
}

namespace {

QString pickFromStockList(QWidget* parent, QWidget* busy)
{
    // The host is held by a smart pointer. The picker is parented to it, so destroying the host
    // destroys the picker too.
    const auto host = newPickerHost(parent, QSize(950, 600));
    auto* picker = new InventoryManagement(host.get(), true);
    host->layout()->addWidget(picker);
    // The caller's busy widget is hidden just before the picker blocks, so it does not cover the
    // list.
    if (busy)
        busy->hide();
    host->exec();
    // The code is read while the host is still alive; once host goes out of scope, the picker is
    // destroyed with it.
    return picker->selectedBarcode();
}

void installStockPicker()
{
    setStockPicker(pickFromStockList);
}

} // namespace

// Q_COREAPP_STARTUP_FUNCTION runs installStockPicker when the QCoreApplication is constructed, so
// the picker is registered before any screen asks for it.
Q_COREAPP_STARTUP_FUNCTION(installStockPicker)
