/*
 * The stock-batch editor. A product is chosen by typed or scanned code, by the name search or by
 * the picker; loadProduct fills its read-only fields and lists its batches in comboBoxStocks,
 * where entry 0 is always "Add New Stock". Choosing a listed batch loads it through
 * loadStockRecord in update mode, and entry 0 clears the batch fields for an add. The flags
 * loadingRecord, rebuildStockList and updateMode tell loadProduct, the list handler and save which
 * of these paths is running. save checks the form with validateInputs and then adds or updates
 * through StockWriter. An update is refused when the stored count no longer matches loadedCount,
 * the count shown when the batch was loaded.
 */
#include "inventory/caddnewitemsbatch.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/moduleids.h"
#include "ui_caddnewitemsbatch.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/namedrows.h"
#include "foundation/logic/transaction.h"
#include "foundation/errordialog.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "inventory/editorsupport.h"
#include "inventory/logic/inventoryrecords.h"
#include "inventory/logic/productsearchmodel.h"
#include "inventory/logic/productcodes.h"
#include "inventory/pickers.h"
#include "inventory/logic/productpicture.h"
#include "inventory/logic/stockwriter.h"
#include "purchasing/managevendors.h"

#include <QCompleter>
#include <QLocale>
#include <QScroller>
#include <QSettings>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTimer>

using namespace EditorSupport;

namespace {

} // namespace

CAddNewItemsBatch::CAddNewItemsBatch(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::CAddNewItemsBatch)
{
    ui->setupUi(this);
    // The dialog asks for the inventory management module before anything else is set up.
    requireModule(INVENTORY_MANAGEMENT);
    // The text fields hold no more characters than their database columns, so the writer's
    // too-long case is not reached from this form.
    ui->lineEditBarCode->setMaxLength(ColumnWidth::StockCode);
    ui->editBatch->setMaxLength(ColumnWidth::BatchNumber);
    ui->lineStorageLocation->setMaxLength(ColumnWidth::StorageLocation);
    // The form scrolls when it is dragged with the left mouse button, as well as by its scroll
    // bar.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);

    ui->checkAutoGenerate->setChecked(true);
    ui->labelServiceItem->hide();
    processPendingEvents();

    vendorModel = NamedRows::model(NamedRows::Table::Vendors, this, inventoryDatabase());
    ui->comboBoxVendors->setModel(vendorModel);
    ui->comboBoxVendors->setModelColumn(NamedRows::nameColumn(vendorModel));

    setDateDisplayFormat(ui->dateEditExpiryDate, AppContext::instance()->dateFormat());
    ui->dateEditExpiryDate->setDate(QDate::currentDate());

    imagesFolder = settings()->value(QStringLiteral("IMAGES_FOLDER"), QString()).toString();
    money = Money::fromSettings(*settings());
    decimalPlaces = settings()->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toString();
    taxDecimalPlaces = settings()->value(QStringLiteral("tax_decimal_places"), 3).toString();

    // The count and discount fields start at zero, so an add that leaves them untouched still
    // passes the number checks.
    for (QLineEdit* field : {ui->editSubItems, ui->lineEditDiscount, ui->lineReoderQuantity, ui->lineReoderLevel})
        field->setText(QStringLiteral("0"));
    // Unless the sub items mode setting is something other than "n", every sub-unit widget is
    // hidden. A missing setting counts as "n".
    if (settings()->value(QString::fromLatin1(SUB_ITEMS_MODE), QStringLiteral("n")).toString() == QLatin1String("n")) {
        const QList<QWidget*> subItemWidgets = {ui->editItemsPerUnit,     ui->editSubItems,
                                                ui->frameSubQuantity,     ui->labelBatchSubItems,
                                                ui->labelProductSubItems, ui->lablelSubQuantityUnit};
        for (QWidget* widget : subItemWidgets)
            widget->hide();
    }

    vendorModel->select();
    // A vendor literally named "NONE" is the starting choice. findText gives -1 when no such row
    // exists, which leaves the combo with no vendor, and validateInputs then asks for one.
    selectVendor(QStringLiteral("NONE"));
    ui->pushButtonRetrieve->hide();

    processPendingEvents();
    setUpProductSearch();
    applyOptions();
    // Entry 0 of the batch list is the add entry. on_comboBoxStocks_currentIndexChanged and
    // loadProduct both rely on real batches starting at index 1.
    ui->comboBoxStocks->addItem(tr("Add New Stock"));
    nameTax();
    fitPriceFields();
    resize(975, 625);
    styleStockList();

    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+B")), this);
    connect(shortcut, &QShortcut::activated, this, &CAddNewItemsBatch::on_CtrlB);

    processPendingEvents();
    processPendingEvents();
    // Both run once the event loop turns: the help tip after half a second, and the label widths
    // after 20 ms, when the widgets have their style.
    QTimer::singleShot(500, this, &CAddNewItemsBatch::ShowHelpMessage);
    QTimer::singleShot(20, this, &CAddNewItemsBatch::UpdateLayout);
}

// The product name search: a completer over every product's name and code.
void CAddNewItemsBatch::setUpProductSearch()
{
    // The completer matches on the Label column, and searchedProductCode reads the Code column of
    // the same row.
    productSearchModel = new ProductSearchModel(this, inventoryDatabase());
    productCompleter = new QCompleter(productSearchModel, this);
    productCompleter->setCompletionColumn(ProductSearchModel::Label);
    productCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    productCompleter->setCompletionMode(QCompleter::PopupCompletion);
    // Matching is by prefix unless start_with_search_term is turned off, and then any part of the
    // label matches.
    if (!settings()->value(QStringLiteral("start_with_search_term"), true).toBool())
        productCompleter->setFilterMode(Qt::MatchContains);
    ui->comboBoxProducts->setEditable(true);
    ui->comboBoxProducts->setCompleter(productCompleter);
    // The Select button stays hidden, so choosing a search result goes through
    // on_comboBoxProducts_activated.
    ui->pushSelect->hide();
    ui->comboBoxProducts->lineEdit()->setPlaceholderText(tr("Search product and press Enter"));
    ui->comboBoxProducts->lineEdit()->setStyleSheet(searchFieldStyleSheet());
    // The product column is only as wide as its fields ask: the search's hint
    // showed as "Se..." and a 13-digit code scrolled out of its field.
    // The search field's style sheet sets its font and a left padding for the icon.
    ui->comboBoxProducts->lineEdit()->ensurePolished();
    const QFontMetrics metrics = ui->comboBoxProducts->lineEdit()->fontMetrics();
    // The search column gets the hint's width plus 72 pixels, and the code field the width of
    // thirteen zeros plus 24, so a full barcode stays in view.
    ui->comboBoxProducts->setMinimumWidth(
        metrics.horizontalAdvance(ui->comboBoxProducts->lineEdit()->placeholderText()) + 72);
    ui->editProductCode->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000000000000")) + 24);
    ui->comboBoxProducts->setFocus();
}

// The dialog's width that shows the whole form once it is laid out: with the
// product fields as wide as their texts, the first width hid the stock
// column's right edge (the price with tax, Update) behind a scroll bar.
int CAddNewItemsBatch::formWidth() const
{
    // The margins of the dialog's own layout are added to the form's minimum width and to both
    // frame edges of the scroll area.
    const QMargins margins = layout()->contentsMargins();
    const QScrollBar* rightBar = ui->scrollArea->verticalScrollBar();
    // Room for the vertical bar whether it shows yet or not: it comes with a
    // taller form and would then take the room of the right column.
    return ui->scrollArea->widget()->minimumSizeHint().width() + 2 * ui->scrollArea->frameWidth() + margins.left()
        + margins.right() + rightBar->sizeHint().width();
}

// The switches as the last save or Close left them.
void CAddNewItemsBatch::applyOptions()
{
    // With tax off, the price-with-tax option is never chosen, whatever the saved default says.
    const bool taxEnabled = settings()->value(QStringLiteral("enable_tax"), true).toBool();
    const bool priceWithTax =
        taxEnabled && settings()->value(QStringLiteral("anib_default_sale_price_with_tax"), true).toBool();
    ui->radioButtonSalePriceWithTax->setChecked(priceWithTax);
    // Only one sale price field can be typed in: the one the radio chose. Its textChanged handler
    // fills the other.
    if (priceWithTax)
        ui->lineEditSalePrice->setEnabled(false);
    else
        ui->lineEditSalePriceWitTax->setEnabled(false);

    const bool hasExpiry = settings()->value(QStringLiteral("default_has_expiry_date"), true).toBool();
    ui->checkExpiryDate->setChecked(hasExpiry);
    // setChecked emits toggled only when the state changes, so the handler is called directly to
    // set the date widgets for an unchanged value too.
    on_checkExpiryDate_toggled(hasExpiry);
    ui->checkAutoGenerate->setChecked(settings()->value(QStringLiteral("anib_default_auto_generate"), true).toBool());

    // Purchase prices are typed without tax only.
    ui->lineEditPurchasePriceWithTax->setEnabled(false);
    // The purchase with-tax field and its radios are hidden, so purchase prices come only from
    // lineEditPurchasePrice.
    ui->lineEditPurchasePriceWithTax->hide();
    ui->radioPurchaseWithoutTax->hide();
    ui->radioPurchaseWithTax->hide();

    // Without tax, the sale price radios, the with-tax field and the rate display are hidden.
    if (!taxEnabled) {
        const QList<QWidget*> taxWidgets = {ui->radioButtonSalePriceWithoutTax, ui->radioButtonSalePriceWithTax,
                                            ui->lineEditSalePriceWitTax, ui->labelTaxRate, ui->lineTaxStatus};
        for (QWidget* widget : taxWidgets)
            widget->hide();
    }

    const bool showMore = settings()->value(QStringLiteral("anib_show_more"), false).toBool();
    ui->groupShowMore->setChecked(showMore);
    // Called directly for the same reason as the expiry handler: an unchanged check state emits
    // nothing.
    on_groupShowMore_toggled(showMore);
}

// A price field shows a price of eight figures before the decimal mark whole.
void CAddNewItemsBatch::fitPriceFields()
{
    // For example, with two decimal places the measured text is 88888888.88 in the app locale.
    // Each field then gets that width plus a frame on both sides and 8 pixels.
    const QString widest = fixedText(88888888.88, decimalPlaces.toInt(), appLocale());
    for (QLineEdit* field : {ui->lineEditPurchasePrice, ui->lineEditSalePrice, ui->lineEditSalePriceWitTax})
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(widest)
                               + 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
}

void CAddNewItemsBatch::nameTax()
{
    // The tax name from the settings, "Sales Tax" when none is set, labels both pairs of radios
    // and the rate.
    const QString taxName =
        settings()->value(QString::fromLatin1(SALES_TAX_NAME), QStringLiteral("Sales Tax")).toString();
    ui->radioButtonSalePriceWithoutTax->setText(tr("Without %1").arg(taxName));
    ui->radioPurchaseWithoutTax->setText(tr("Without %1").arg(taxName));
    ui->radioButtonSalePriceWithTax->setText(tr("With %1").arg(taxName));
    ui->radioPurchaseWithTax->setText(tr("With %1").arg(taxName));
    // The tax name is typed in the settings: shown as typed, never as markup.
    ui->labelTaxRate->setTextFormat(Qt::PlainText);
    ui->labelTaxRate->setText(tr("%1 Rate").arg(taxName));
}

void CAddNewItemsBatch::styleStockList()
{
    // Only the "dark" theme gets the blue gradient; any other theme value, or none, gets the grey
    // one.
    if (settings()->value(QStringLiteral("theme")).toString() == QLatin1String("dark"))
        ui->comboBoxStocks->setStyleSheet(QStringLiteral(
            "QComboBox { color: white; font-weight: bold; font-size: 12px; background-color: QLinearGradient( x1: 0, "
            "y1: 0, x2: 0, y2: 1, stop: 0 #88d, stop: 0.1 #99e, stop: 0.49 #77c, stop: 0.5 #66b, stop: 1 #77c); }"));
    else
        ui->comboBoxStocks->setStyleSheet(QStringLiteral(
            "QComboBox { color: white; font-weight: bold; font-size: 12px; background-color: QLinearGradient( x1: 0, "
            "y1: 0, x2: 0, y2: 1, stop: 0 #8D8D8D, stop: 0.3 #7D7D7D  , stop: 0.4 #616161 , stop: 1 #535353); }"));
}

CAddNewItemsBatch::~CAddNewItemsBatch()
{
    delete ui;
}

void CAddNewItemsBatch::ShowHelpMessage()
{
    // A modal tip over the main window, started by the constructor's timer.
    ErrorDialog tip(
        QStringLiteral("err_msg_19"), tr("Edit Inventory"),
        tr("<p>This dialog allows to enter new stock or update existing stocks of products.</p> <p>Please select a "
           "product first by typing the product code, or name, or use the search function. Each product can have "
           "multiple stocks. Please select the stock from available stocks list to update, or select <b>'Add "
           "New'</b> for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first "
           "stock is assigned the same code as of product, but that can be changed at any time. There could be "
           "multiple stocks of one product.</p><p><b>TIP: ENTER KEY SHORTCUT</b> Pressing Enter key on editable "
           "fields is same as pressing Add or Update button.</p>"),
        AppContext::instance()->mainWindow, false, true);
    tip.exec();
}

void CAddNewItemsBatch::UpdateLayout()
{
    // These are the left-column labels of the batch fields. They are all made as wide as the
    // widest one, so the fields line up.
    const QList<QWidget*> labels = {ui->label_12,       ui->label_purchase_unit_cost, ui->label_7,
                                    ui->label_14,       ui->label_8,                  ui->labelBatchSubItems,
                                    ui->label_16,       ui->checkExpiryDate,          ui->label_batch_number,
                                    ui->label_storage_location, ui->label_9};
    // By their texts, not their widths: before the dialog is shown a second
    // time its labels have no laid out width yet.
    int widest = 0;
    // For example, hints of 90, 120 and 105 pixels give every label a minimum of 120.
    for (QWidget* label : labels)
        widest = qMax(widest, label->sizeHint().width());
    for (QWidget* label : labels)
        label->setMinimumWidth(widest);
    // The dialog grows to the form's width but never shrinks, so a size the user chose that is
    // already wide enough stays.
    if (formWidth() > width())
        resize(formWidth(), height());
}

void CAddNewItemsBatch::on_CtrlB()
{
    // Ctrl+B moves to the stock code field and selects its text, so the next typing or scan
    // replaces the whole code.
    ui->lineEditBarCode->setFocus();
    ui->lineEditBarCode->selectAll();
}

void CAddNewItemsBatch::showStatus(QString message, int kind)
{
    // Callers pass 0 for errors and 1 for successes. The parent's style sheet, or none without a
    // parent, goes along to flashStatus.
    flashStatus(ui->labelStatus, parentWidget() ? parentWidget()->styleSheet() : QString(), message, kind);
}

void CAddNewItemsBatch::loadStockRecord(const QSqlRecord& record)
{
    // loadingRecord makes loadProduct list the batches without choosing one, because this method
    // chooses the entry itself at the end.
    loadingRecord = true;
    updateMode = true;
    // A loaded batch keeps its code: auto-generate is off and hidden until showAddNewStock shows
    // it again.
    ui->checkAutoGenerate->setChecked(false);
    ui->checkAutoGenerate->hide();
    ui->pushButtonAdd->setEnabled(false);
    ui->pushButtonUpdate->setEnabled(true);
    setWindowTitle(tr("Update Inventory item"));

    // loadedStockCode is the code as stored. validateInputs checks a code only when it differs
    // from this one, and updateStock names the batch by it.
    loadedStockCode = record.value(QStringLiteral("BAR_CODE")).toString();
    ui->lineEditBarCode->setText(loadedStockCode);
    const QString code = record.value(QStringLiteral("PRODUCT_CODE")).toString();
    {
        // Blocked because auto-generate was just unticked: textChanged would run
        // lookUpProductCode, copy the product code over the batch code set above, and load the
        // product a second time.
        const QSignalBlocker blocker(ui->editProductCode);
        ui->editProductCode->setText(code);
    }
    // loadProduct also shows the product's image. The stock record's IMAGE_FILE replaces it
    // further down.
    loadProduct(code);

    stockId = record.value(QStringLiteral("ID")).toString();
    ui->editBatch->setText(record.value(QStringLiteral("BATCH_NUMBER")).toString());
    selectVendor(record.value(QStringLiteral("V_NAME")).toString());

    const QString expiry = record.value(QStringLiteral("EXPIRY_DATE")).toString();
    // An empty EXPIRY_DATE means the batch has no expiry date. The date is parsed in the app's
    // date format.
    ui->checkExpiryDate->setChecked(!expiry.isEmpty());
    on_checkExpiryDate_toggled(!expiry.isEmpty());
    if (!expiry.isEmpty())
        ui->dateEditExpiryDate->setDate(QDate::fromString(expiry, AppContext::instance()->dateFormat()));

    ui->lineStorageLocation->setText(record.value(QStringLiteral("STORAGE_LOCATION")).toString());
    // showStoredCount also sets loadedCount, the count updateStock compares the stored batch with
    // before it writes.
    showStoredCount({record.value(QStringLiteral("QUANTITY")).toInt(), record.value(QStringLiteral("SUB_ITEMS")).toInt()});
    const int digits = decimalPlaces.toInt();
    ui->lineEditPurchasePrice->setText(
        shownPurchase.showAll(record.value(QStringLiteral("PURCHASE_PRICE")).toDouble(), digits, appLocale()));
    const double sale = record.value(QStringLiteral("SALE_PRICE")).toDouble();
    {
        // The price with tax follows from the stored price, not the other way round.
        const QSignalBlocker blocker(ui->lineEditSalePriceWitTax);
        // Setting the sale price field after this runs its textChanged handler, which recomputes
        // the with-tax text only when the without-tax radio is on.
        ui->lineEditSalePriceWitTax->setText(shownSaleWithTax.show(money.withTax(sale, taxRate()), digits, appLocale()));
    }
    ui->lineEditSalePrice->setText(shownSale.showAll(sale, digits, appLocale()));

    ui->checkShowOnPOS->setChecked(record.value(QStringLiteral("SHOW_ON_POS")).toBool());
    // The discount is always shown with two decimals, not with the price's decimal places.
    ui->lineEditDiscount->setText(shownDiscount.showAll(record.value(QStringLiteral("DISCOUNT")).toDouble(), 2, appLocale()));
    ui->lineReoderLevel->setText(appLocale().toString(record.value(QStringLiteral("REORDER_LEVEL")).toInt()));
    ui->lineReoderQuantity->setText(appLocale().toString(record.value(QStringLiteral("REORDER_QUANTITY")).toInt()));
    showProductImage(record.value(QStringLiteral("IMAGE_FILE")).toString());

    // While a batch is loaded, the product's own fields cannot be edited here.
    ui->editItemsPerUnit->setEnabled(false);
    ui->lineName->setEnabled(false);
    ui->lineDescription->setEnabled(false);
    ui->lineCategory->setEnabled(false);
    {
        // Blocked so that selecting the entry does not run on_comboBoxStocks_currentIndexChanged
        // and load the batch again. A code not in the list gives -1 and leaves no entry selected.
        const QSignalBlocker blocker(ui->comboBoxStocks);
        ui->comboBoxStocks->setCurrentIndex(ui->comboBoxStocks->findText(loadedStockCode));
    }
    loadingRecord = false;
    UpdateLayout();
}

void CAddNewItemsBatch::loadProduct(QString code)
{
    QSqlRecord product;
    // A failed lookup shows the code and leaves every field as it was.
    if (!InventoryRecords(inventoryDatabase()).productByCode(code, &product)) {
        showStatus(tr("Error: System could not find product with code ( %1 )").arg(code), 0);
        return;
    }
    // A code that matches no product empties the product fields.
    const QVariant id = product.value(QStringLiteral("PRODUCT_ID"));
    // productId 0 marks "no product". on_editProductCode_returnPressed tests for it, and save sees
    // the emptied name. productCode keeps its last found value.
    const bool found = !id.isNull();
    productId = found ? id.toInt() : 0;
    if (found)
        productCode = code;
    ui->lineName->setText(product.value(QStringLiteral("NAME")).toString());
    ui->lineName->setToolTip(ui->lineName->text());
    ui->lineName->setCursorPosition(0);
    ui->editItemsPerUnit->setText(appLocale().toString(product.value(QStringLiteral("ITEMS_PER_UNIT")).toInt()));
    ui->lineDescription->setText(product.value(QStringLiteral("DESCRIPTION")).toString());
    ui->lineDescription->setToolTip(ui->lineDescription->text());
    ui->lineDescription->setCursorPosition(0);
    ui->lineCategory->setText(product.value(QStringLiteral("C_NAME")).toString());
    productTaxRate = product.value(QStringLiteral("TAX_RATE")).toDouble();
    // The rate is shown with the tax decimal places, 3 unless the settings say otherwise.
    ui->lineTaxStatus->setText(appLocale().toString(productTaxRate, 'f', taxDecimalPlaces.toInt()));
    ui->labelQuantityUnit->setText(product.value(QStringLiteral("UNIT_NAME")).toString());
    ui->lablelSubQuantityUnit->setText(product.value(QStringLiteral("SUB_UNIT_NAME")).toString());
    showProductImage(product.value(QStringLiteral("IMAGE_FILE")).toString());

    serviceItem = product.value(QStringLiteral("SERVICE_ITEM")).toBool();
    ui->labelServiceItem->setVisible(serviceItem);
    // For a service item, quantity and reorder fields read "0" and cannot be edited, and
    // formFields sends no quantities at all.
    for (QLineEdit* field : {ui->lineQuantity, ui->lineReoderLevel, ui->lineReoderQuantity}) {
        if (serviceItem)
            field->setText(QStringLiteral("0"));
        field->setEnabled(!serviceItem);
    }
    ui->editSubItems->setEnabled(!serviceItem);

    // A false flag comes from on_comboBoxStocks_currentIndexChanged, which loads a batch already
    // in the list. That call keeps the list and its selection, then sets the flag back, so the
    // next product load rebuilds the list.
    if (!rebuildStockList) {
        rebuildStockList = true;
        return;
    }
    listStocks(code);
    // During loadStockRecord the caller picks the batch's entry.
    if (loadingRecord)
        return;
    // More than one entry means the product has at least one batch. Choosing index 1 emits the
    // index change, which loads the first batch. With no batch, index 0 is already current and no
    // signal would come, so add mode is set directly.
    if (ui->comboBoxStocks->count() > 1)
        ui->comboBoxStocks->setCurrentIndex(1);
    else
        showAddNewStock();
}

void CAddNewItemsBatch::chooseProduct(const QString& code)
{
    loadProduct(code);
    // The keyboard moves to the quantity, the usual next field once a product is chosen.
    ui->lineQuantity->setFocus();
}

// Refills the batch list without loading anything; the caller chooses the entry.
void CAddNewItemsBatch::listStocks(const QString& code)
{
    // Blocked so that clearing and refilling do not run the index handler, which would reset the
    // batch fields. After the refill, index 0 is current without a signal.
    const QSignalBlocker blocker(ui->comboBoxStocks);
    ui->comboBoxStocks->clear();
    ui->comboBoxStocks->addItem(tr("Add New Stock"));
    ui->comboBoxStocks->addItems(InventoryRecords(inventoryDatabase()).stockCodesOf(code));
}

void CAddNewItemsBatch::selectStock(QString productCode, QString stockCode)
{
    // Set before loading so that productCode is right even if loadProduct finds no product.
    this->productCode = productCode;
    {
        const QSignalBlocker blocker(ui->editProductCode);
        ui->editProductCode->setText(productCode);
    }
    // chooseProduct may already load the first batch, and the requested entry is then chosen over
    // it.
    chooseProduct(productCode);
    // Without a stock code the editor adds a new batch of the product.
    const int index = stockCode.isEmpty() ? 0 : ui->comboBoxStocks->findText(stockCode);
    // A code not in the list leaves whatever loadProduct chose. Choosing an index that is already
    // current emits nothing.
    if (index >= 0)
        ui->comboBoxStocks->setCurrentIndex(index);
}

void CAddNewItemsBatch::on_comboBoxStocks_currentIndexChanged(int index)
{
    // Index 0 is the add entry.
    if (index == 0) {
        showAddNewStock();
        return;
    }
    // -1 comes when the list is emptied or no entry is current.
    if (index < 0)
        return;
    ui->pushButtonUpdate->setEnabled(true);
    ui->pushButtonAdd->setEnabled(false);
    // The batch is looked up by its code as listed. An empty record leaves the fields as they
    // were.
    const QSqlRecord stock = InventoryRecords(inventoryDatabase()).stockByCode(ui->comboBoxStocks->currentText());
    if (stock.isEmpty())
        return;
    updateMode = true;
    // This stops the loadProduct inside loadStockRecord from rebuilding the list and choosing an
    // entry of its own.
    rebuildStockList = false;
    loadStockRecord(stock);
}

void CAddNewItemsBatch::showAddNewStock()
{
    // Add mode: only Add works, and save will go to addStock.
    ui->pushButtonUpdate->setEnabled(false);
    ui->pushButtonAdd->setEnabled(true);
    updateMode = false;
    resetStockFields();
    // The auto-generate box comes back, hidden by loadStockRecord, but its check state stays as it
    // was left.
    ui->checkAutoGenerate->show();
    ui->lineEditBarCode->clear();
}

void CAddNewItemsBatch::resetStockFields()
{
    // A date edit cannot be empty: a new batch starts with today's date, as the dialog does.
    ui->dateEditExpiryDate->setDate(QDate::currentDate());
    // Counts, reorder values and discount go back to "0", and the text and price fields are
    // emptied.
    for (QLineEdit* field : {ui->editSubItems, ui->lineEditDiscount, ui->lineReoderLevel, ui->lineReoderQuantity})
        field->setText(QStringLiteral("0"));
    for (QLineEdit* field : {ui->editBatch, ui->lineEditSalePrice, ui->lineEditSalePriceWitTax,
                             ui->lineEditPurchasePrice, ui->lineQuantity, ui->lineStorageLocation})
        field->clear();
    // A service item's quantity must still read "0" for its disabled field.
    if (serviceItem)
        ui->lineQuantity->setText(QStringLiteral("0"));
    // The vendor goes back to "NONE", as at construction.
    selectVendor(QStringLiteral("NONE"));
}

void CAddNewItemsBatch::on_pushVendors_clicked()
{
    // The chosen vendor's name is kept because select() refills the combo. A vendor renamed or
    // deleted in the vendor dialog matches nothing, and no vendor is then chosen.
    const QString current = ui->comboBoxVendors->currentText();
    ManageVendors vendors(AppContext::instance()->mainWindow);
    vendors.setModal(true);
    vendors.exec();
    vendorModel->select();
    selectVendor(current);
}

void CAddNewItemsBatch::selectVendor(const QString& name)
{
    // findText matches the whole name, case-sensitively by default. With no match, -1 leaves no
    // current vendor.
    ui->comboBoxVendors->setCurrentIndex(ui->comboBoxVendors->findText(name));
}

void CAddNewItemsBatch::showProductImage(QString imageFile)
{
    // The text is set every time, so a "NOT FOUND" of one product does not stay on the next one's picture.
    const ProductPicture picture = productPicture(imagesFolder, imageFile);
    // The picture comes as a style sheet on the label, and a missing file adds "NOT FOUND" as its
    // text.
    ui->labelImage->setStyleSheet(picture.styleSheet);
    ui->labelImage->setText(picture.missingPath.isEmpty() ? QString() : tr("NOT FOUND"));
}

bool CAddNewItemsBatch::validateStockCode()
{
    const QString code = ui->lineEditBarCode->text();
    // An empty code gets its own message, which also points to code generation.
    if (!ProductCodes::isAcceptedCode(code)) {
        showStatus(code.isEmpty() ? tr("Please enter a stock code of 1 to 50 characters, or let one be generated.")
                                  : tr("Code %1 is invalid. Please enter valid code of 1 to 50 characters length.")
                                        .arg(code),
                   0);
        ui->lineEditBarCode->setFocus();
        return false;
    }
    // codeHeld is asked only for a code the user typed or changed, so a loaded batch's own
    // unchanged code never counts as taken.
    if (StockWriter(inventoryDatabase()).codeHeld(code)) {
        showStatus(tr("Error: Code %1 already exists for another stock. Please choose some other code.").arg(code), 0);
        ui->lineEditBarCode->setFocus();
        return false;
    }
    return true;
}

bool CAddNewItemsBatch::checkNumber(bool valid, const QString& message, QWidget* field)
{
    // Returns the check as given. A failure also shows the message and moves the keyboard to the
    // field.
    if (valid)
        return true;
    showStatus(message, 0);
    // The field at fault is shown, also when it is one of the more options.
    if (ui->frame_more->isAncestorOf(field))
        ui->groupShowMore->setChecked(true);
    field->setFocus();
    return false;
}

bool CAddNewItemsBatch::validateInputs()
{
    // In update mode, only a code changed from the loaded one is checked. In add mode, only a code
    // typed by hand is checked, because a generated one comes from the writer.
    const bool typedCode = updateMode ? ui->lineEditBarCode->text() != loadedStockCode
                                      : !ui->checkAutoGenerate->isChecked();
    if (typedCode && !validateStockCode())
        return false;

    // Both lambdas overwrite the shared ok and return it, so each call reports only its own field.
    bool ok = true;
    const auto isAmount = [&ok](const ShownAmount& shown, const QLineEdit* field) {
        amountIn(shown, field, &ok);
        return ok;
    };
    const auto isInt = [&ok](const QLineEdit* field) {
        appLocale().toInt(field->text(), &ok);
        return ok;
    };
    // The || chain stops at the first failing check, so only its message shows and only its field
    // gets focus.
    if (!checkNumber(!ui->checkExpiryDate->isChecked() || ui->dateEditExpiryDate->date().isValid(),
                     tr("Error: Please select valid expiry date."), ui->dateEditExpiryDate)
        || !checkNumber(isAmount(shownPurchase, ui->lineEditPurchasePrice),
                        tr("Error: Please enter valid value for purchase price."), ui->lineEditPurchasePrice)
        || !checkNumber(isAmount(shownSale, ui->lineEditSalePrice), tr("Error: Please enter valid value for sale price."),
                        ui->lineEditSalePrice))
        return false;
    // The amounts read here passed the parse checks above, so none of them is a 0 from a failed
    // read.
    const StockFields typed = formFields();
    // A sale price breaking the rule is reported on the field being typed, the one the tax radio
    // chose.
    if (!keepsRule(NumberRules::Kind::Price, tr("purchase price"), typed.purchasePrice, ui->lineEditPurchasePrice)
        || !keepsRule(NumberRules::Kind::Price, tr("sale price"), typed.salePrice,
                      ui->radioButtonSalePriceWithTax->isChecked() ? ui->lineEditSalePriceWitTax : ui->lineEditSalePrice))
        return false;
    // checkCount says which count is negative. Its answer is shown just after the parse check of
    // the same field.
    const StockWriter::CountFault countFault = StockWriter::checkCount(formFields());
    // Service items skip every count check, because formFields sends them no counts.
    if (!serviceItem
        && (!checkNumber(isInt(ui->lineQuantity), tr("Error: Please enter numeric value for quantity."),
                         ui->lineQuantity)
            || !checkNumber(countFault != StockWriter::NegativeQuantity, tr("Error: Quantity can not be negative."),
                            ui->lineQuantity)
            || !checkNumber(isInt(ui->editSubItems), tr("Please enter numeric value for sub items."), ui->editSubItems)
            || !checkNumber(countFault != StockWriter::NegativeSubItems, tr("Error: Sub quantity can not be negative."),
                            ui->editSubItems)
            || !checkNumber(isInt(ui->lineReoderLevel), tr("Please enter numeric value for reorder level."),
                            ui->lineReoderLevel)
            || !checkNumber(isInt(ui->lineReoderQuantity), tr("Error: Please enter numeric value for reorder quantity."),
                            ui->lineReoderQuantity)))
        return false;
    // The quantity rules use NumberRules::Kind::Quantity for both the units and the sub units.
    if (!serviceItem
        && (!keepsRule(NumberRules::Kind::Quantity, tr("quantity"), typed.quantity, ui->lineQuantity)
            || !keepsRule(NumberRules::Kind::Quantity, tr("sub quantity"), typed.subItems, ui->editSubItems)))
        return false;
    // Not arg(): it would read "%199" as the marker %19.
    return checkNumber(isAmount(shownDiscount, ui->lineEditDiscount),
                       tr("Error: Discount is invalid. Please enter numeric value 0 to 99%199")
                           .replace(QLatin1String("%1"), appLocale().decimalPoint()),
                       ui->lineEditDiscount)
        && keepsRule(NumberRules::Kind::Discount, tr("discount"), typed.discount, ui->lineEditDiscount)
        && checkNumber(!ui->comboBoxVendors->currentText().isEmpty(),
                       tr("Error: Please select vendor from existing list or add new vendor."), ui->comboBoxVendors);
}

void CAddNewItemsBatch::on_pushButtonClose_clicked()
{
    // Close keeps the switches as they are now, as a successful save does.
    saveOptions();
    close();
}

void CAddNewItemsBatch::saveOptions()
{
    // These four keys are the ones applyOptions reads on the next opening.
    settings()->setValue(QStringLiteral("anib_show_more"), ui->groupShowMore->isChecked());
    settings()->setValue(QStringLiteral("anib_default_auto_generate"), ui->checkAutoGenerate->isChecked());
    settings()->setValue(QStringLiteral("default_has_expiry_date"), ui->checkExpiryDate->isChecked());
    settings()->setValue(QStringLiteral("anib_default_sale_price_with_tax"),
                         ui->radioButtonSalePriceWithTax->isChecked());
}

// Enter in any editable batch field saves, exactly as Add or Update does. save decides which by
// updateMode.
void CAddNewItemsBatch::on_pushButtonAdd_clicked() { save(); }
void CAddNewItemsBatch::on_pushButtonUpdate_clicked() { save(); }
void CAddNewItemsBatch::on_editBatch_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineStorageLocation_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineEditPurchasePrice_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineEditPurchasePriceWithTax_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineEditSalePrice_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineEditSalePriceWitTax_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineEditDiscount_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineQuantity_returnPressed() { save(); }
void CAddNewItemsBatch::on_editSubItems_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineReoderLevel_returnPressed() { save(); }
void CAddNewItemsBatch::on_lineReoderQuantity_returnPressed() { save(); }

// Adds or updates by updateMode, whichever button or field started it. The form
// keeps what was typed unless the batch was written.
void CAddNewItemsBatch::save()
{
    // A false from TypedDateEntry::takeTyped stops the save before any check.
    if (!TypedDateEntry::takeTyped(this))
        return;
    // An empty name means no product is loaded, because loadProduct empties the name for an
    // unknown code.
    if (ui->lineName->text().isEmpty()) {
        showStatus(tr("Error: Please select a product first by code or name."), 0);
        ui->comboBoxProducts->setFocus();
        return;
    }
    if (!validateInputs())
        return;

    StockFields fields = formFields();
    // The writer's own message has already been shown on failure, and the form keeps what was
    // typed.
    if (updateMode ? !updateStock(fields) : !addStock(fields))
        return;

    // The options are the user's as saved, before loading a batch changes them.
    saveOptions();
    if (updateMode) {
        // fields.code is the code written, generated or typed.
        showStatus(tr("Stock with code %1 updated successfully").arg(fields.code), 1);
        // The batch keeps its place in the list under the code it now has.
        loadedStockCode = fields.code;
        ui->comboBoxStocks->setItemText(ui->comboBoxStocks->currentIndex(), fields.code);
    } else {
        showStatus(tr("Stock with code %1 added successfully").arg(fields.code), 1);
        // The batch fields are cleared first. reloadProduct then lists the batches again, and
        // loadProduct chooses the first one in the refreshed list.
        resetStockFields();
        reloadProduct();
    }
}

bool CAddNewItemsBatch::addStock(StockFields& fields)
{
    StockWriter writer(inventoryDatabase());
    // With auto-generate, the writer puts the code it chose into fields.code, which the success
    // message in save then shows.
    const bool saved = ui->checkAutoGenerate->isChecked()
        ? writer.addWithGeneratedCode(fields, productCode, StockWriter::FromPreferredCode, &fields.code)
        : writer.add(fields);
    if (!saved)
        showStatus(tr("Error occurred while adding or updating the stock"), 0);
    return saved;
}

// A batch changed or deleted by another till since it was loaded is not
// overwritten: the user sees why and, for a change, the stored quantity.
bool CAddNewItemsBatch::updateStock(StockFields& fields)
{
    StockCount stored;
    // loadedCount goes along so the writer can refuse a batch whose stored count differs. stored
    // receives the count it found.
    switch (StockWriter(inventoryDatabase()).update(fields, stockId.toInt(), loadedCount, &stored)) {
    case StockWriter::Updated:
        // The written count becomes the new baseline, so a second Update in a row is compared with
        // it.
        loadedCount = {fields.quantity, fields.subItems};
        return true;
    case StockWriter::StockChanged:
        // The stored count replaces the typed one and becomes loadedCount. The message below shows
        // that stored quantity, and an Update after checking it can go through.
        showStoredCount(stored);
        showStatus(tr("Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity "
                      "and update again.")
                       .arg(loadedStockCode, ui->lineQuantity->text()),
            0);
        return false;
    case StockWriter::StockGone:
        showStatus(tr("Error: Stock with code %1 no longer exists. Nothing was saved.").arg(loadedStockCode), 0);
        return false;
    case StockWriter::OutcomeUnknown:
        // The result of the write is unknown, and unknownOutcomeText says so.
        showStatus(unknownOutcomeText(), 0);
        return false;
    // These three fall through to the general error below.
    case StockWriter::UpdateFailed:
    case StockWriter::CountRefused: // the form's check comes first
    case StockWriter::TextTooLong:  // the form's fields hold no more
        break;
    }
    showStatus(tr("Error occurred while adding or updating the stock"), 0);
    return false;
}

void CAddNewItemsBatch::showStoredCount(const StockCount& stored)
{
    // Whatever is shown is also the count the next update is checked against.
    loadedCount = stored;
    ui->lineQuantity->setText(appLocale().toString(stored.quantity));
    ui->editSubItems->setText(appLocale().toString(stored.subItems));
}

StockFields CAddNewItemsBatch::formFields() const
{
    StockFields fields;
    fields.productId = productId;
    // The vendor is the model row at the combo's current index.
    fields.vendorId = vendorModel->record(ui->comboBoxVendors->currentIndex()).value(QStringLiteral("ID")).toInt();
    fields.code = ui->lineEditBarCode->text();
    fields.batchNumber = ui->editBatch->text();
    // Without the expiry box ticked, expiryDate keeps its default value.
    if (ui->checkExpiryDate->isChecked())
        fields.expiryDate = ui->dateEditExpiryDate->date();
    fields.storageLocation = ui->lineStorageLocation->text();
    // A price that does not parse reads as 0 here. validateInputs checks the parse before these
    // values are used.
    fields.purchasePrice = amountIn(shownPurchase, ui->lineEditPurchasePrice);
    fields.salePrice = amountIn(shownSale, ui->lineEditSalePrice);
    fields.showOnPos = ui->checkShowOnPOS->isChecked();
    fields.discount = amountIn(shownDiscount, ui->lineEditDiscount);
    // A service item keeps no quantities, whatever its disabled fields hold.
    if (!serviceItem) {
        fields.quantity = appLocale().toInt(ui->lineQuantity->text());
        fields.subItems = appLocale().toInt(ui->editSubItems->text());
        fields.reorderLevel = appLocale().toInt(ui->lineReoderLevel->text());
        fields.reorderQuantity = appLocale().toInt(ui->lineReoderQuantity->text());
    }
    return fields;
}

// After an add the product is read again, so its list holds the new batch.
void CAddNewItemsBatch::reloadProduct()
{
    // The code is looked up again from productId. An empty result means no product came back, and
    // the form stays as it is.
    const QString code = InventoryRecords(inventoryDatabase()).productCode(productId);
    if (!code.isEmpty())
        chooseProduct(code);
}

void CAddNewItemsBatch::on_pushSelectProduct_clicked()
{
    // Setting the text runs on_editProductCode_textChanged when it changes the text. chooseProduct
    // then loads once more and moves to the quantity.
    ui->editProductCode->setText(pickProductCode(AppContext::instance()->mainWindow));
    // With codes typed by hand, the first batch's code starts as the product code.
    if (!ui->checkAutoGenerate->isChecked())
        ui->lineEditBarCode->setText(ui->editProductCode->text());
    chooseProduct(ui->editProductCode->text());
}

// The code is complete with its Enter (a scanner's too): a known product moves
// on to the quantity, an unknown one is said and stays selected for the next try.
void CAddNewItemsBatch::on_editProductCode_returnPressed()
{
    lookUpProductCode();
    // productId is nonzero only when lookUpProductCode found a product.
    if (productId != 0) {
        ui->lineQuantity->setFocus();
        return;
    }
    showStatus(tr("Error: System could not find product with code ( %1 )").arg(ui->editProductCode->text()), 0);
    // Selecting the text lets the next scan or typing replace the failed code.
    ui->editProductCode->selectAll();
}

// Each key shows the product the code names so far; the field keeps the
// keyboard, so the rest of a typed or scanned code lands in it too.
void CAddNewItemsBatch::on_editProductCode_textChanged(const QString&)
{
    lookUpProductCode();
}

void CAddNewItemsBatch::lookUpProductCode()
{
    // With codes typed by hand, the batch code follows the product code on every keystroke.
    if (!ui->checkAutoGenerate->isChecked())
        ui->lineEditBarCode->setText(ui->editProductCode->text());
    // A partial code usually matches no product, and that empties the product fields until the
    // code is complete.
    loadProduct(ui->editProductCode->text());
}

QString CAddNewItemsBatch::searchedProductCode()
{
    // The typed text becomes the completer's prefix, and the Code column of its current row is
    // read. With no match, the index is invalid and the code is empty.
    productCompleter->setCompletionPrefix(ui->comboBoxProducts->currentText());
    return productCompleter->completionModel()->index(productCompleter->currentRow(), ProductSearchModel::Code).data().toString();
}

void CAddNewItemsBatch::on_comboBoxProducts_activated(int)
{
    // loadProduct runs once through textChanged if the code changed, and again in chooseProduct.
    ui->editProductCode->setText(searchedProductCode());
    chooseProduct(ui->editProductCode->text());
}

void CAddNewItemsBatch::on_pushSelect_clicked()
{
    // This only fills the code, which loads the product through textChanged, and keeps the
    // keyboard in the search.
    ui->editProductCode->setText(searchedProductCode());
    ui->comboBoxProducts->setFocus();
}

double CAddNewItemsBatch::taxRate() const
{
    // The rate of the product last loaded. All with-tax and without-tax conversions use it.
    return productTaxRate;
}

double CAddNewItemsBatch::amountIn(const ShownAmount& shown, const QLineEdit* field, bool* ok)
{
    // A text that does not parse gives 0, and ok, when given, says false.
    bool read = false;
    const double amount = shown.read(field->text(), appLocale(), &read);
    if (ok)
        *ok = read;
    return read ? amount : 0;
}

bool CAddNewItemsBatch::keepsRule(NumberRules::Kind kind, const QString& name, double value, QWidget* field)
{
    // An empty refusal means the value keeps the rule. Otherwise the refusal becomes the message
    // of a failed checkNumber.
    const QString refusal = NumberRules::refusal(kind, name, value, decimalPlaces.toInt(), appLocale());
    return checkNumber(refusal.isEmpty(), tr("Error: %1").arg(refusal), field);
}

QString CAddNewItemsBatch::formatPrice(double price) const
{
    // The locale's number format with the price decimal places, used only for the purchase
    // conversions.
    return appLocale().toString(price, 'f', decimalPlaces.toInt());
}

void CAddNewItemsBatch::on_lineEditSalePrice_textChanged(const QString& text)
{
    // The with-tax price follows this field only while the without-tax radio is on. Text that does
    // not parse empties the with-tax field.
    if (!ui->radioButtonSalePriceWithoutTax->isChecked())
        return;
    bool ok = false;
    const double price = shownSale.read(text, appLocale(), &ok);
    ui->lineEditSalePriceWitTax->setText(
        ok ? shownSaleWithTax.show(money.withTax(price, taxRate()), decimalPlaces.toInt(), appLocale()) : QString());
}

void CAddNewItemsBatch::on_lineEditSalePriceWitTax_textChanged(const QString& text)
{
    // Only while the with-tax radio is on does the price without tax follow this field.
    if (!ui->radioButtonSalePriceWithTax->isChecked())
        return;
    bool ok = false;
    const double price = shownSaleWithTax.read(text, appLocale(), &ok);
    // Text that does not parse empties the price without tax, so neither field holds a stale
    // value.
    if (!ok) {
        ui->lineEditSalePrice->clear();
        return;
    }
    bool shownOk = false;
    const double shown = shownSale.read(ui->lineEditSalePrice->text(), appLocale(), &shownOk);
    // A price that still gives the typed price with tax stays as it is, so
    // that a batch saved without touching its price keeps it.
    if (shownOk && money.withTax(shown, taxRate()) == money.toPlaces(price))
        return;
    // priceTypedWithTax works out the price without tax from the typed price. It gets labelStatus
    // along with the money settings and the rate.
    const double reached = priceTypedWithTax(ui->labelStatus, money, price, taxRate());
    ui->lineEditSalePrice->setText(shownSale.show(reached, decimalPlaces.toInt(), appLocale()));
}

void CAddNewItemsBatch::on_lineEditPurchasePrice_textChanged(const QString& text)
{
    // Plain locale parsing is used here, not ShownAmount, and an unparsed price empties the other
    // field.
    if (!ui->radioPurchaseWithoutTax->isChecked())
        return;
    bool ok = false;
    const double price = appLocale().toDouble(text, &ok);
    ui->lineEditPurchasePriceWithTax->setText(ok ? formatPrice(money.withTax(price, taxRate())) : QString());
}

void CAddNewItemsBatch::on_lineEditPurchasePriceWithTax_textChanged(const QString& text)
{
    // This runs only while the purchase with-tax radio is on. That radio is hidden by
    // applyOptions.
    if (!ui->radioPurchaseWithTax->isChecked())
        return;
    bool ok = false;
    const double price = appLocale().toDouble(text, &ok);
    ui->lineEditPurchasePrice->setText(ok ? formatPrice(money.withoutTax(price, taxRate())) : QString());
}

void CAddNewItemsBatch::on_radioButtonSalePriceWithTax_toggled(bool checked)
{
    // The checked radio's field becomes the one typed in, and the other is worked out from it at
    // once.
    ui->lineEditSalePrice->setEnabled(!checked);
    ui->lineEditSalePriceWitTax->setEnabled(checked);
    if (checked)
        on_lineEditSalePriceWitTax_textChanged(ui->lineEditSalePriceWitTax->text());
    else
        on_lineEditSalePrice_textChanged(ui->lineEditSalePrice->text());
}

void CAddNewItemsBatch::on_radioPurchaseWithoutTax_toggled(bool checked)
{
    // The same switch for the purchase fields, which applyOptions keeps on the without-tax side.
    ui->lineEditPurchasePrice->setEnabled(checked);
    ui->lineEditPurchasePriceWithTax->setEnabled(!checked);
    if (checked)
        on_lineEditPurchasePrice_textChanged(ui->lineEditPurchasePrice->text());
    else
        on_lineEditPurchasePriceWithTax_textChanged(ui->lineEditPurchasePriceWithTax->text());
}

void CAddNewItemsBatch::on_checkExpiryDate_toggled(bool checked)
{
    // Without an expiry date, the date edit is hidden and lineEditExpiry is shown in its place.
    ui->dateEditExpiryDate->setEnabled(checked);
    ui->dateEditExpiryDate->setVisible(checked);
    ui->lineEditExpiry->setVisible(!checked);
}

void CAddNewItemsBatch::on_checkAutoGenerate_toggled(bool checked)
{
    // A generated code is chosen by the writer when the batch is added, so the field is emptied
    // and locked.
    if (checked) {
        ui->lineEditBarCode->clear();
        ui->lineEditBarCode->setEnabled(false);
    } else {
        ui->lineEditBarCode->setEnabled(true);
        // Unticked by hand, the code is typed next; a batch loaded while a
        // product code is typed leaves the keyboard where it is.
        if (ui->checkAutoGenerate->hasFocus())
            ui->lineEditBarCode->setFocus();
    }
}

void CAddNewItemsBatch::on_groupShowMore_toggled(bool checked)
{
    // The extra options frame follows the group's check, and the title names what a click will do
    // next.
    ui->frame_more->setVisible(checked);
    ui->groupShowMore->setTitle(checked ? tr("Hide") : tr("Show More Options"));
}
