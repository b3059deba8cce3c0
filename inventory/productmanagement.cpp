/*
 * Runs the products screen: a product list behind a sorting proxy and a stock list of the batches
 * of the product made current. A current-row change reaches OnProductSeleted, which maps the proxy
 * row to the model row, keeps the code in productCode, filters and reloads the stock model by the
 * product's id and shows its picture. stockModel() builds the stock list on first need. Add, Edit
 * and Delete act on the current tab, and each editor, delete or import reloads the affected list.
 * In picker mode a double click keeps the code and closes the host dialog.
 */
#include "inventory/productmanagement.h"

#include "foundation/listheader.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/errordialog.h"
#include "foundation/logic/listsorting.h"
#include "foundation/logic/sortingproxymodel.h"
#include "foundation/progress.h"
#include "foundation/tillvanedialog.h"
#include "inventory/addeditproductdialog.h"
#include "inventory/caddnewitemsbatch.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/productmodel.h"
#include "inventory/logic/productpicture.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockwriter.h"
#include "inventory/logic/stockmodel.h"
#include "inventory/plainmessage.h"
#include "inventory/inventoryimporter.h"
#include "inventory/pickers.h"
#include "ui_productmanagement.h"
#include "foundation/yesnoquestion.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QShortcut>
#include <QSqlError>
#include <QSqlRecord>
#include <QTimer>

namespace {

// Word wrap breaks only at blanks: a word wider than the label (a file path is
// one) is cut into lines that fit, so it is read whole instead of clipped.
QString breakLongWords(const QString& text, const QFontMetrics& metrics, int width)
{
    // Splitting on single blanks turns a run of blanks into empty words, which pass through
    // unchanged, so the join restores the original spacing.
    QStringList words = text.split(QLatin1Char(' '));
    for (QString& word : words) {
        QString broken;
        QString line;
        for (const QChar c : qAsConst(word)) {
            // The empty-line test lets a line take its first character even when that alone is
            // wider than width, so every line holds at least one character. Example: width 50 and
            // 10 pixels a character, "abcdefgh" gives "abcde", then "f" would make 60, so the word
            // becomes "abcde\nfgh".
            if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
                broken += line + QLatin1Char('\n');
                line.clear();
            }
            line += c;
        }
        // The last piece has no trailing newline, so the blank that follows in the join stays on
        // the same line.
        word = broken + line;
    }
    return words.join(QLatin1Char(' '));
}

} // namespace

ProductManagement::ProductManagement(QWidget* parent, bool selectionMode)
    : ListScreen(parent, selectionMode)
    , ui(new Ui::ProductManagement)
{
    // A copy of the inventory connection handle, passed to both list builders and to the sorting
    // look.
    QSqlDatabase db = *DatabaseManager::instance()->inventoryDatabase();
    // The server looks while the form is built.
    SortingLook sorting(db, QStringLiteral("tblProducts"));
    ui->setupUi(this);
    // Read once the form exists, and applied by applySortingRule only after the product list is
    // set up.
    const bool sorted = sorting.opensSorted();
    ui->push_show->hide();

    // Dragging with the left mouse button scrolls the screen and both tables kinetically.
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewProducts->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableViewInventory->viewport(), QScroller::LeftMouseButtonGesture);
    ui->frameCloseButton->hide();

    setUpProductList(db);
    // Tab 1 is the stock tab: stockModel() builds its list on the first visit, and on later visits
    // finds the model and returns it.
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 1)
            stockModel();
    });

    // Empty when the setting is missing; ShowMessage then shows the warning text, and pictures are
    // looked up with an empty folder.
    imagesFolder = AppContext::instance()->settings->value(QStringLiteral("IMAGES_FOLDER"), QString()).toString();

    applySortingRule(sorted);

    ui->labelStatus->setText(tr("PRODUCT MANAGEMENT"));
    // Runs from the event loop half a second later, so the tip appears after the constructor has
    // returned.
    QTimer::singleShot(500, this, &ProductManagement::ShowMessage);
    setTitleFont(ui->labelStatus);

    // In picker mode the group hidden here leaves the list, and the close button lets the host be
    // left without a pick.
    if (isPicker()) {
        ui->groupBox_3->hide();
        ui->frameCloseButton->show();
        ui->labelStatus->setText(tr("DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT"));
    }

    // Ctrl+B jumps to the code field; see on_CtrlB.
    auto* ctrlB = new QShortcut(QKeySequence(QStringLiteral("Ctrl+B")), this);
    connect(ctrlB, &QShortcut::activated, this, &ProductManagement::on_CtrlB);

    // Called after the picker adjustments, so the columns are fitted to the form as it will show.
    applyColumnChoice(); // fits the columns once, to the rows as they open
    ui->lineEditCategory->setFocus();
}

ProductManagement::~ProductManagement()
{
    delete ui;
}

// The products view: the product model behind a sorting proxy, its titles and
// the columns hidden by the settings.
void ProductManagement::setUpProductList(const QSqlDatabase& db)
{
    // Parented to the screen, which deletes it.
    auto* products = new ProductModel(this);
    // Every product's first page, which brings the columns for their titles.
    products->setQuery(productListStatement(QString(), QString(), QString()), db);
    // Titled before the table shows them, which would measure them twice.
    QSettings* settings = AppContext::instance()->settings;
    const QString taxName = settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Tax")).toString();
    // Any value other than "n" turns sub items on; with the default "n" they stay off.
    const bool subItems = settings->value(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n")).toString()
        != QLatin1String("n");
    const bool taxEnabled = settings->value(QStringLiteral("enable_tax"), true).toBool();
    using namespace ProductListColumn;
    // The tax column takes the configured tax name, so with SALES_TAX_NAME set to "VAT" it reads
    // "VAT Rate".
    const std::pair<Column, QString> titles[] = {{Category, tr("Category")}, {ProductCode, tr("Product Code")},
        {Name, tr("Product Name")}, {ItemsPerUnit, tr("Items Per Unit")}, {Description, tr("Description")},
        {UnitName, tr("Unit Name")}, {SubUnitName, tr("Sub Unit Name")}, {PrintUnitName, tr("Print Unit")},
        {ServiceItem, tr("Service Item")}, {TaxRate, tr("%1 Rate").arg(taxName)}};
    for (const auto& title : titles)
        products->setHeaderData(title.first, Qt::Horizontal, title.second);

    const ListForm form{ui->tableViewProducts, ui->checkEnableSorting, ui->frame_search,
                        ui->group_image,       ui->push_show,          ui->labelImage};
    setUpList(form, products, ProductListColumn::Category, &AppContext::instance()->productColumns);
    connect(ui->tableViewProducts, &QWidget::customContextMenuRequested, this,
        &ProductManagement::ShowContextMenuOnProductsTable);

    QTableView* productView = ui->tableViewProducts;
    // Hidden when tax is disabled in the settings.
    productView->setColumnHidden(TaxRate, !taxEnabled);
    productView->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Id and ImageFile stay hidden, yet OnProductSeleted and deleteSelectedProducts still read
    // them from the records.
    productView->setColumnHidden(Id, true);
    productView->setColumnHidden(ImageFile, true);
    // The three unit columns for sub items show only in sub-items mode.
    if (!subItems) {
        for (Column column : {SubUnitName, PrintUnitName, ItemsPerUnit})
            productView->setColumnHidden(column, true);
    }
    productView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    productView->horizontalHeader()->setStretchLastSection(true);
    productView->setAlternatingRowColors(true);
    // Current-row changes by mouse or keyboard reach OnProductSeleted, which reloads the stock tab
    // and the picture.
    connect(productView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        &ProductManagement::OnProductSeleted);
    // A double click edits, or picks the product in picker mode; see OnRowDoubleClicked.
    connect(productView, &QAbstractItemView::doubleClicked, this, &ProductManagement::OnRowDoubleClicked);
}

// The stock view of the product made current, on the stock model directly.
// Built when the stock tab or a product's stock is first needed: most visits
// to the products never open the tab, and building it was a sixth of the
// screen's opening.
void ProductManagement::setUpStockList(const QSqlDatabase& db)
{
    QSettings* settings = AppContext::instance()->settings;
    const QString taxName = settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Tax")).toString();
    const bool subItems = settings->value(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n")).toString()
        != QLatin1String("n");

    // Parented to the screen; the view uses it directly, with no proxy, so view rows are model
    // rows in every stock action below.
    auto* stock = new StockModel(this, db);
    // Stays on id -1 until a product is made current, whose id then replaces it in
    // OnProductSeleted.
    stock->setFilter(QStringLiteral("PRODUCT_ID = -1"));
    QTableView* stockView = ui->tableViewInventory;
    stockView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(stockView, &QWidget::customContextMenuRequested, this,
        &ProductManagement::ShowContextMenuOnProductsStockTable);
    ListHeader::install(stockView);
    stockView->setModel(stock);
    using namespace BatchColumn;
    stockView->setColumnHidden(Id, true);
    stockView->setColumnHidden(ProductId, true);
    stockView->setColumnHidden(SubItems, !subItems);
    stockView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const std::pair<Column, QString> titles[] = {{VendorId, tr("Vendor")}, {StockCode, tr("Stock Code")},
        {BatchNumber, tr("Batch Number")}, {ExpiryDate, tr("Expiry Date")}, {StorageLocation, tr("Storage Location")},
        {PurchasePrice, tr("Purchase Cost")}, {SalePrice, tr("Sale Price Without %1").arg(taxName)},
        {Quantity, tr("Quantity")}, {SubItems, tr("Sub Quantity")}, {ShowOnPos, tr("POS Button")},
        {Discount, tr("Discount")}, {ReorderLevel, tr("Reorder Level")}, {ReorderQuantity, tr("Reorder Quantity")}};
    for (const auto& title : titles)
        stock->setHeaderData(title.first, Qt::Horizontal, title.second);
    // The POS button's column shows last.
    stockView->horizontalHeader()->moveSection(ShowOnPos, Count - 1);
    connect(stockView, &QAbstractItemView::doubleClicked, this, &ProductManagement::OnInventoryRowDoubleClicked);
    // The stock columns hidden or shown are kept in their own list, apart from the product
    // columns.
    applyColumnChoice(stockView, AppContext::instance()->productStockColumns);
}

QString ProductManagement::selectedProductCode() const
{
    return productCode;
}

ProductModel* ProductManagement::productModel() const
{
    // The model handed to setUpList in setUpProductList, under the sorting proxy.
    return static_cast<ProductModel*>(sourceModel());
}

StockModel* ProductManagement::stockModel()
{
    // A view with no model means the stock list has not been built yet; the cast below holds
    // because the only model set on that view is the StockModel from setUpStockList.
    if (!ui->tableViewInventory->model())
        setUpStockList(*DatabaseManager::instance()->inventoryDatabase());
    return static_cast<StockModel*>(ui->tableViewInventory->model());
}

QModelIndex ProductManagement::productSourceIndex(const QModelIndex& proxyIndex) const
{
    // View rows are proxy rows: once sorted, view row 0 may be model row 5, so every record read
    // goes through this mapping.
    return proxy()->mapToSource(proxyIndex);
}

void ProductManagement::ShowMessage()
{
    // With no images folder the tip opens with a warning to set one; otherwise it goes on to stock
    // editing, column choice and the Enter key.
    const QString text = imagesFolder.isEmpty()
        ? tr("<b>IMPORTANT:</b> Images folder path is not set. Please open settings dialog and set the path to images "
             "folder and place all of your product images in that folder.<br><b>TIP:</b> You can double click on any "
             "row to open or edit the product data.</b><br> Import utility can be used to import new products or "
             "update existing products. Update product information in CSV file and click on import button. All the "
             "products and inventory will be updated  with new information. You can open and edit this CSV file in "
             "Excel or some other program of your choice.")
        : tr("<b>TIP:</b> You can double click on any row to open or edit the product data.</b><br> Import utility can "
             "be used to import new products or update existing products. Update product information in CSV file and "
             "click on import button. All the products and inventory will be updated  with new information. You can "
             "open and edit this CSV file in Excel or some other program of your choice.<br><b>STOCK EDITING</b> "
             "After selecting the product on products tab, corresponding stock or inventory for the selected product "
             "will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected "
             "tab.<br><b>HIDE or SHOW COLUMNS</b> If you right click anywhere on the table area, a context menu will "
             "be shown. Using this menu you can easily hide or show the columns for better visibility<br><b>ENTER KEY "
             "SHORTCUT</b> Pressing Enter key on search able fields is same pressing search button.");
    ErrorDialog dialog(QStringLiteral("err_msg_14"), tr("Product Management"), text, AppContext::instance()->mainWindow,
        false, true);
    dialog.exec();
}

void ProductManagement::OnProductSeleted()
{
    ui->buttonDelete->setEnabled(true);
    ui->buttonEdit->setEnabled(true);
    // Clears any "image not found" text from the previous row, since showProductImage sets text
    // only when a path is missing.
    ui->labelImage->clear();

    const QModelIndex source = productSourceIndex(ui->tableViewProducts->currentIndex());
    // With no valid row, productCode keeps the previous product and the stock list is left as it
    // was.
    if (!source.isValid())
        return;
    const QSqlRecord record = productModel()->record(source.row());
    // The code is read by field name; the picture and id are read by column position.
    productCode = record.value(QStringLiteral("PRODUCT_CODE")).toString();
    const QString image = record.value(ProductListColumn::ImageFile).toString();
    const QString productId = record.value(ProductListColumn::Id).toString();

    // The id is a number the database handed out; it goes into the filter as one.
    StockModel* stock = stockModel();
    // Example: id "42" gives "PRODUCT_ID = 42"; a value that is not a number converts to 0.
    stock->setFilter(QStringLiteral("PRODUCT_ID = ") + QString::number(productId.toLongLong()));
    // A failed select is only logged; the user gets no message.
    if (!stock->select())
        qCWarning(lcSql).noquote() << "Stock of product failed:" << sqlErrorText(stock->lastError());
    fitColumns(ui->tableViewInventory);
    ui->tableViewInventory->show();
    showProductImage(image);
}

void ProductManagement::showProductImage(const QString& imageFile)
{
    const ProductPicture picture = productPicture(imagesFolder, imageFile);
    ui->labelImage->setStyleSheet(picture.styleSheet);
    // A nonempty missingPath gets text broken to the label's inner width, so a long path wraps
    // instead of being clipped.
    if (!picture.missingPath.isEmpty())
        ui->labelImage->setText(breakLongWords(tr("Image not found in images folder: ") + picture.missingPath,
                                               ui->labelImage->fontMetrics(),
                                               ui->labelImage->contentsRect().width()));
}

void ProductManagement::on_buttonSearch_clicked()
{
    // The three search fields are passed as name, code and category filters.
    listProducts(productListStatement(ui->editName->text(), ui->editCode->text(), ui->lineEditCategory->text()));
    ui->tableViewProducts->show();
}

void ProductManagement::on_buttonShowAll_clicked()
{
    ui->editCode->clear();
    ui->editName->clear();
    // Empty filters list every product.
    listProducts(productListStatement(QString(), QString(), QString()));
    ui->labelStatus->clear();
}

// Unsorted, only the first page is read and the view fetches the rest as it scrolls.
void ProductManagement::listProducts(const PagedStatement& statement)
{
    productModel()->setQuery(statement, *DatabaseManager::instance()->inventoryDatabase());
    listReloaded();
    fitColumns(ui->tableViewProducts);
}

void ProductManagement::on_buttonAddNew_clicked()
{
    // Tab 0 is the products tab; any other tab adds stock to the product made current.
    if (ui->tabWidget->currentIndex() == 0) {
        AddEditProductDialog dialog(AppContext::instance()->mainWindow);
        dialog.setModal(true);
        dialog.exec();
        refreshProductsAfterEditor();
        return;
    }
    // A new batch needs a product, and productCode is empty until one is made current.
    if (productCode.isEmpty()) {
        ui->labelStatus->setText(tr("SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK."));
        return;
    }
    CAddNewItemsBatch dialog(AppContext::instance()->mainWindow);
    dialog.setModal(true);
    dialog.show();
    // Selected with an empty stock code, where editing passes the code of the current stock row.
    dialog.selectStock(productCode, QString());
    dialog.exec();
    // Reloads the stock list whether or not the dialog saved anything.
    refreshStockAfterEditor();
}

void ProductManagement::on_buttonEdit_clicked()
{
    // A local busy window: every early return below destroys it with the scope, and the editors
    // hide it before their own loop starts.
    Progress busy(this, tr("Please wait..."));
    busy.show();
    // Events are processed twice without user input, so the busy window can show while clicks
    // still wait.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (ui->tabWidget->currentIndex() == 0) {
        const QModelIndex source = productSourceIndex(ui->tableViewProducts->currentIndex());
        if (!source.isValid())
            return;
        AddEditProductDialog dialog(AppContext::instance()->mainWindow);
        dialog.setModal(true);
        // The editor gets the model row with its record, mapped from the view's current row.
        dialog.setProductRecord(source.row(), productModel()->record(source.row()));
        busy.hide();
        dialog.exec();
        refreshProductsAfterEditor();
        return;
    }
    if (productCode.isEmpty()) {
        ui->labelStatus->setText(tr("SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK."));
        return;
    }
    const QModelIndex current = ui->tableViewInventory->currentIndex();
    if (!current.isValid()) {
        ui->labelStatus->setText(tr("SELECT THE STOCK FROM INVENTORY TAB TO EDIT"));
        return;
    }
    // Read straight from the stock model, as that view has no proxy.
    const QString stockCode = stockModel()->record(current.row()).value(BatchColumn::StockCode).toString();
    CAddNewItemsBatch dialog(AppContext::instance()->mainWindow);
    dialog.setModal(true);
    dialog.show();
    dialog.selectStock(productCode, stockCode);
    busy.hide();
    dialog.exec();
    refreshStockAfterEditor();
}

// An editor may have changed the list it was opened from.
void ProductManagement::refreshProductsAfterEditor()
{
    productModel()->refresh();
    listReloaded();
    fitColumns(ui->tableViewProducts);
    ui->labelStatus->clear();
}

void ProductManagement::refreshStockAfterEditor()
{
    // select() keeps the current filter, so the list reloads the same product's batches.
    stockModel()->select();
    fitColumns(ui->tableViewInventory);
    ui->labelStatus->clear();
}

void ProductManagement::on_buttonDelete_clicked()
{
    // The current tab chooses between deleting products and deleting stock.
    if (ui->tabWidget->currentIndex() == 0)
        deleteSelectedProducts();
    else
        deleteSelectedStock();
}

void ProductManagement::deleteSelectedProducts()
{
    // One index per fully selected row; the view selects whole rows, so each clicked row counts.
    const QModelIndexList selected = ui->tableViewProducts->selectionModel()->selectedRows(0);
    if (selected.isEmpty()) {
        ui->labelStatus->setText(tr("PLEASE SELECT PRODUCTS TO DELETE"));
        return;
    }
    // The question gives the count, as with three rows: "Do you really want to delete [3] selected
    // products?".
    if (!askYesNo(this, tr("Delete Product"), tr("Do you really want to delete [%1] selected products?").arg(selected.size())))
        return;

    // Read ids and codes first: the selection refers to the model's rows.
    QVector<QPair<qint64, QString>> doomed;
    for (const QModelIndex& index : selected) {
        const QModelIndex source = productSourceIndex(index);
        if (!source.isValid())
            continue;
        const QSqlRecord record = productModel()->record(source.row());
        using namespace ProductListColumn;
        doomed.append({record.value(Id).toLongLong(), record.value(ProductCode).toString()});
    }
    // One writer serves every removal; a product refused for its stock or orders gets its own
    // message and the rest are still tried.
    ProductWriter writer(*DatabaseManager::instance()->inventoryDatabase());
    for (const auto& product : qAsConst(doomed))
        deleteProduct(writer, product.first, product.second);

    // Reloaded once after all removals, not after each.
    productModel()->refresh();
    listReloaded();
    fitColumns(ui->tableViewProducts);
    // Clears the picture, as the product it showed may have been deleted.
    ui->labelImage->setStyleSheet(QStringLiteral("QLabel {border-image:url(); }"));
    ui->labelStatus->clear();
}

void ProductManagement::deleteProduct(ProductWriter& writer, qint64 productId, const QString& code)
{
    // The refusals name the product code in a plain-text box, so the code shows exactly as stored.
    switch (writer.remove(productId)) {
    case ProductWriter::Removed:
        return;
    case ProductWriter::HasStock:
        plainMessage(this, QMessageBox::Warning, tr("Error"),
            tr("Can not delete product with code [%1] because inventory exists against this product. Please delete "
               "stock first from inventory tab and then delete product.")
                .arg(code));
        return;
    case ProductWriter::HasOrders:
        plainMessage(this, QMessageBox::Warning, tr("Error"),
            tr("Can not delete product with code [%1] because purchase order exists against this product. Please "
               "delete purchase order for this product and then delete product.")
                .arg(code));
        return;
    case ProductWriter::RemoveFailed:
        // A system failure gets a fixed text with no code in it.
        QMessageBox::warning(this, tr("Error"), tr("Can not delete this product due to some system error."),
            QMessageBox::Ok);
        return;
    }
}

void ProductManagement::deleteSelectedStock()
{
    // Fetched first so the stock list exists before its selection is read.
    StockModel* stock = stockModel();
    const QModelIndexList selected = ui->tableViewInventory->selectionModel()->selectedRows(0);
    if (selected.isEmpty()) {
        ui->labelStatus->setText(tr("PLEASE SELECT STOCK TO DELETE"));
        return;
    }
    if (!askYesNo(this, tr("Delete Inventory"), tr("Do you really want to delete [%1] selected stocks?").arg(selected.size())))
        return;

    // Each id is read at the view row itself, as the stock view has no proxy.
    QVariantList ids;
    for (const QModelIndex& index : selected)
        ids << stock->record(index.row()).value(BatchColumn::Id);
    // remove returns how many of the ids failed; with three selected and one refused, the message
    // below says "1 of the selected stocks could not be deleted.".
    const int failed = StockWriter(*DatabaseManager::instance()->inventoryDatabase()).remove(ids);
    // Reloaded even when some failed, so the list shows what remains.
    stock->select();
    fitColumns(ui->tableViewInventory);
    ui->labelStatus->clear();
    if (failed > 0)
        QMessageBox::warning(
            this, tr("Delete Inventory"), tr("%1 of the selected stocks could not be deleted.").arg(failed));
}

void ProductManagement::OnRowDoubleClicked(const QModelIndex& index)
{
    // Outside picker mode a double click edits, and on_buttonEdit_clicked works on the current
    // row, which the click has made current.
    if (!isPicker()) {
        on_buttonEdit_clicked();
        return;
    }
    const QModelIndex source = productSourceIndex(index);
    if (!source.isValid())
        return;
    // Keeps the code, then closeHost ends the host's run so pickFromProductList can read it.
    productCode = productModel()->record(source.row()).value(QStringLiteral("PRODUCT_CODE")).toString();
    closeHost();
}

void ProductManagement::OnInventoryRowDoubleClicked(const QModelIndex& /*index*/)
{
    // The index is not used; editing works on the current stock row.
    if (!isPicker())
        on_buttonEdit_clicked();
}

void ProductManagement::on_pushButton_clicked()
{
    // The close button shown in picker mode; it leaves with whatever product was made current
    // last.
    closeHost();
}

void ProductManagement::on_pushExport_clicked()
{
    exportList(QStringLiteral("Products"));
}

void ProductManagement::on_pushImport_clicked()
{
    // Both lists reload afterwards, as an import may change products and stock; the stock reload
    // builds that list if it was not yet built.
    InventoryImporter importer(AppContext::instance()->mainWindow);
    importer.setModal(true);
    importer.exec();
    refreshProductsAfterEditor();
    refreshStockAfterEditor();
}

void ProductManagement::on_pushSaveAsPDF_clicked()
{
    // true saves the report as a PDF; the print button below passes false.
    printList(tr("PRODUCTS REPORT"), true);
}

void ProductManagement::on_pushPrint_clicked()
{
    printList(tr("PRODUCTS REPORT"), false);
}

void ProductManagement::on_checkEnableSorting_toggled(bool checked)
{
    setSorting(checked);
}

void ProductManagement::ShowContextMenuOnProductsTable(const QPoint& pos)
{
    chooseColumns(pos);
}

void ProductManagement::ShowContextMenuOnProductsStockTable(const QPoint& pos)
{
    chooseColumns(ui->tableViewInventory, AppContext::instance()->productStockColumns, pos);
}

void ProductManagement::on_CtrlB()
{
    // Selecting the code's text lets the next typing replace it.
    ui->editCode->setFocus();
    ui->editCode->selectAll();
}

void ProductManagement::on_groupBox_toggled(bool checked)
{
    showSearch(checked);
}

void ProductManagement::on_group_image_toggled(bool checked)
{
    showPicture(checked);
}

void ProductManagement::on_push_show_clicked()
{
    showPicture(true);
}

// Enter in any of the three search fields runs the same search as the button.
void ProductManagement::on_lineEditCategory_returnPressed()
{
    on_buttonSearch_clicked();
}

void ProductManagement::on_editName_returnPressed()
{
    on_buttonSearch_clicked();
}

void ProductManagement::on_editCode_returnPressed()
{
    on_buttonSearch_clicked();
}

namespace {

QString pickFromProductList(QWidget* parent)
{
    // An 800 by 600 host; the picker is its child, so deleting the host deletes the picker with
    // it.
    const auto host = newPickerHost(parent, QSize(800, 600));
    auto* picker = new ProductManagement(host.get(), true);
    host->layout()->addWidget(picker);
    host->exec();
    // Read before the host goes out of scope: the double-clicked row's code, the last current
    // row's code, or empty if no row was made current.
    return picker->selectedProductCode();
}

void installProductPicker()
{
    setProductPicker(pickFromProductList);
}

} // namespace

// Qt runs installProductPicker as the application object is constructed, before any editor can
// call pickProductCode.
Q_COREAPP_STARTUP_FUNCTION(installProductPicker)
