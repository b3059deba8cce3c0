/*
 * Edits one purchase order: its vendor, shipping details, status, payment, tax mode and the list
 * of its items. The constructor reads the settings, then loadPurchaseOrder() fills the combos from
 * a record, or with defaults for a new order, and builds the item table from PurchaseItemsModel.
 * saveOrder() collects the form into PurchaseOrderFields and writes it through a
 * PurchaseOrderStore made by store(). An empty orderNumber means the order has not been inserted
 * yet, so adding items, e-mailing and the stock check save the order first. Item dialogs run
 * modally; afterwards the table is reloaded and totals are read back from the store. Edits set
 * unsavedChanges, which a save or a dropped close clears.
 */
#include "purchasing/addeditpurchaseorder.h"
#include "foundation/logic/columnwidths.h"
#include "ui_addeditpurchaseorder.h"

#include "foundation/errordialog.h"
#include "foundation/itemcolours.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/moduleids.h"
#include "foundation/logic/namedrows.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "inventory/editorsupport.h"
#include "purchasing/addeditexpensedialog.h"
#include "purchasing/addeditpoitemdialog.h"
#include "purchasing/logic/purchaseitemlookup.h"
#include "purchasing/logic/purchaseitemsmodel.h"
#include "purchasing/logic/purchaseorderlist.h"
#include "purchasing/logic/purchaseorderstore.h"
#include "purchasing/managevendors.h"
#include "purchasing/purchaseorderoutput.h"
#include "purchasing/stockbrowser.h"
#include "foundation/yesnoquestion.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTimer>

#include <iterator>

namespace {

// Style sheets for the status combo, picked by the combo index. They follow the same order as
// kStatusColours and the status values.
const char* const kStatusSheets[] = {
    "QComboBox { background-color: red; color:white }", "QComboBox { background-color: blue; color:white }",
    "QComboBox { background-color: rgb(97,173,226); color:white }", "QComboBox { background-color: green; color:white }",
    "QComboBox { background-color: black; color:white }"};
// Style sheets for the payment combo, picked by its index, which is the payment status value.
const char* const kPaymentSheets[] = {"QComboBox { background-color: red; color:white }",
                                      "QComboBox { background-color: rgb(97,173,226); color:white }",
                                      "QComboBox { background-color: green; color:white }"};
// fillColoured adds one combo item per colour, so these arrays also set how many statuses (five)
// and payment states (three) the combos offer.
const QColor kStatusColours[] = {Qt::red, Qt::blue, QColor(97, 173, 226), Qt::green, Qt::black};
const QColor kPaymentColours[] = {Qt::red, QColor(97, 173, 226), Qt::green};

// The status combo's texts are made the same way in fillColoured, so this text can be compared
// with the combo's current text.
QString statusText(int status)
{
    return AddEditPurchaseOrder::tr(purchaseOrderStatusText(status));
}

// The combo's items in value order, white on their colour.
template <size_t N> void fillColoured(QComboBox* combo, const char* (*text)(int), const QColor (&colours)[N])
{
    QStringList texts;
    // Value v gets the text text(v), so the combo index equals the value. Code elsewhere relies on
    // this when it calls setCurrentIndex(status).
    for (int value = 0; value < int(N); ++value)
        texts << AddEditPurchaseOrder::tr(text(value));
    addColouredItems(combo, texts, QList<QColor>(std::begin(colours), std::end(colours)));
}

} // namespace

AddEditPurchaseOrder::AddEditPurchaseOrder(QWidget* parent, QSqlRecord* order)
    : TillvaneDialog(parent)
    , ui(new Ui::AddEditPurchaseOrder)
    , locale(*AppContext::instance()->locale)
{
    // setupUi auto-connects the on_… slots, so the combo fills and field loads below already run
    // those slots.
    ui->setupUi(this);
    ui->lineEditShipVia->setMaxLength(ColumnWidth::ShipVia);
    ui->lineEditShippingName->setMaxLength(ColumnWidth::ShippingName);
    ui->lineEditShippingContact->setMaxLength(ColumnWidth::ShippingContact);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(ui->tableView->viewport(), QScroller::LeftMouseButtonGesture);
    // showItemImage looks for item images in this folder. When it is empty, the stored file name
    // is used as it is.
    imagesFolder = appSettings()->value(QStringLiteral("IMAGES_FOLDER"), QString()).toString();
    const QString dateFormat = AppContext::instance()->dateFormat();
    setDateDisplayFormat(ui->dateDeliver, dateFormat);
    setDateDisplayFormat(ui->dateSent, dateFormat);
    setDateDisplayFormat(ui->dateTimePOTimeStamp, dateFormat + QLatin1Char(' ') + AppContext::instance()->timeFormat());
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());

    // These must be read before loadPurchaseOrder(): fillCombos puts taxName into the tax mode
    // texts, and showTotals formats amounts with decimalPlaces.
    taxName = appSettings()->value(QString::fromLatin1(SALES_TAX_NAME), QStringLiteral("Sales Tax")).toString();
    decimalPlaces = appSettings()->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toString();
    finalAmountPrecision = appSettings()->value(QStringLiteral("final_amount_precision"), QStringLiteral("2")).toInt();
    roundingMode = Money::savedRoundingMode(*appSettings());
    taxEnabled = appSettings()->value(QStringLiteral("enable_tax"), true).toBool();
    ui->labelSalesTax->setText(taxName);

    loadPurchaseOrder(order);

    ui->pushDeleteItem->setEnabled(false);
    ui->pushEditItem->setEnabled(false);
    // A click and a keyboard row change both go through OnItemSelected, which enables the item
    // buttons and shows the image.
    connect(ui->tableView, SIGNAL(clicked(QModelIndex)), this, SLOT(OnItemSelected(QModelIndex)));
    connect(ui->tableView->selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), this,
            SLOT(on_RowChanged(QModelIndex, QModelIndex)));

    // When tax is off, the tax mode combo is hidden and the subtotal and tax fields are never
    // shown.
    if (!taxEnabled) {
        // Only shown: opening an order never rewrites it.
        const QSignalBlocker blocker(ui->comboBoxTaxStatus);
        ui->comboBoxTaxStatus->setCurrentIndex(PoTaxOff);
        ui->comboBoxTaxStatus->hide();
        showTaxFields(false);
    }
    // Switching to tab 1 and then to 0 makes on_tabWidget_currentChanged run for tab 0. Setting 0
    // alone would emit nothing if 0 were already current, and the group boxes would keep their
    // designer visibility.
    resize(950, 720);
    ui->tabWidget->setCurrentIndex(1);
    ui->tabWidget->setCurrentIndex(0);
    connect(ui->tableView, SIGNAL(doubleClicked(QModelIndex)), this, SLOT(OnRowDoubleClicked(QModelIndex)));
    // Loading the fields ran their change slots, which set the flag. It is cleared here so that
    // opening an order and closing it asks nothing.
    unsavedChanges = false;
    // The status tip is delayed so that it opens after the dialog itself is showing.
    QTimer::singleShot(500, this, SLOT(ShowMessage()));
}

AddEditPurchaseOrder::~AddEditPurchaseOrder()
{
    delete ui;
}

// A new store is built on each call from the current settings. A decimal places text that is not a
// number gives 0 places through toInt().
PurchaseOrderStore AddEditPurchaseOrder::store() const
{
    return PurchaseOrderStore(inventory(), PurchaseOrderMoney(Money(decimalPlaces.toInt(), roundingMode)), taxEnabled);
}

QString AddEditPurchaseOrder::amountText(double value) const
{
    return fixedText(value, decimalPlaces.toInt(), locale);
}

// The payment combo starts at Not Paid. The tax mode items go in the order Off, On because the
// rest of the dialog reads the combo index as the mode value.
void AddEditPurchaseOrder::fillCombos()
{
    fillColoured(ui->comboStatus, purchaseOrderStatusText, kStatusColours);
    fillColoured(ui->comboPaymentStatus, purchasePaymentStatusText, kPaymentColours);
    ui->comboPaymentStatus->setCurrentIndex(PoNotPaid);
    for (int mode : {PoTaxOff, PoTaxOn})
        ui->comboBoxTaxStatus->addItem(tr(purchaseOrderTaxModeText(mode)).arg(taxName, 0, QLatin1Char(' ')));
}

void AddEditPurchaseOrder::loadPurchaseOrder(QSqlRecord* order)
{
    // The combos are filled first; setting their indexes below needs the items to exist.
    fillCombos();
    vendorModel = NamedRows::model(NamedRows::Table::Vendors, this, inventory());
    vendorModel->select();
    ui->comboVendors->setModel(vendorModel);
    ui->comboVendors->setModelColumn(NamedRows::nameColumn(vendorModel));

    if (!order) {
        ui->comboBoxTaxStatus->setCurrentIndex(PoTaxOff);
        // The stored name of the vendor a new order starts with.
        ui->comboVendors->setCurrentText(QStringLiteral("NONE"));
        ui->dateDeliver->setDate(QDate::currentDate());
        ui->dateSent->setDate(QDate::currentDate());
    } else {
        using namespace PurchaseOrderListColumn;
        const QSqlRecord& row = *order;
        orderNumber = row.value(Id).toString();
        ui->linePoNumber->setText(orderNumber);
        // By its id: a name may be the one of another vendor, or renamed meanwhile.
        selectVendor(store().vendorId(orderNumber.toInt()));
        const int status = row.value(Status).toInt();
        // currentStatus stays empty for a value outside Draft to Closed. Setting the combo then
        // runs the text change slot as a real transition.
        if (status >= PoDraft && status <= PoClosed)
            currentStatus = statusText(status);
        // When currentStatus already holds this text, on_comboStatus_currentTextChanged returns at
        // once, so loading does not save.
        ui->comboStatus->setCurrentIndex(status);
        if (status == PoClosed)
            setReadOnlyMode();
        const QString dateFormat = AppContext::instance()->dateFormat();
        // Dates are stored as text in the app's date format; text in another format gives an
        // invalid date.
        ui->dateSent->setDate(QDate::fromString(row.value(SentDate).toString(), dateFormat));
        ui->dateDeliver->setDate(QDate::fromString(row.value(DeliveryDate).toString(), dateFormat));
        // totals is the copy that saveOrder writes back, so it must start as the stored values.
        showTotals({row.value(SubTotal).toDouble(), row.value(SalesTax).toDouble(), row.value(Total).toDouble()});
        ui->textEditNotes->setPlainText(row.value(Notes).toString());
        ui->comboBoxTaxStatus->setCurrentIndex(row.value(TaxMode).toInt());
        ui->checkBoxShipToCompanyAddress->setChecked(row.value(ShipToCompanyAddress).toInt() == 1);
        ui->lineEditShippingName->setText(row.value(ShippingName).toString());
        ui->textEditShippingAddress->setPlainText(row.value(ShippingAddress).toString());
        ui->lineEditShippingContact->setText(row.value(ShippingContact).toString());
        ui->lineEditShipVia->setText(row.value(ShipVia).toString());
        ui->comboPaymentStatus->setCurrentIndex(row.value(PaymentStatus).toInt());
        // setText runs on_line_paid_amount_textChanged, which replaces the payment status just set
        // with one computed from totals.total and this amount.
        ui->line_paid_amount->setText(paid.show(row.value(PaidAmount).toDouble(), decimalPlaces.toInt(), locale));
        ui->dateTimePOTimeStamp->setDateTime(
            QDateTime::fromString(row.value(QStringLiteral("LAST_MODIFIED")).toString(), QStringLiteral("yyyy-MM-ddThh:mm:ss")));
    }
    // taxMode is the last mode written. A failed mode change puts the combo back to it.
    taxMode = ui->comboBoxTaxStatus->currentIndex();
    // The items are selected by orderNumber. An empty number (new order) reads as 0 through
    // toInt().
    buildItemTable();
    if (ui->comboBoxTaxStatus->currentIndex() == PoTaxOff)
        showTaxFields(false);
}

void AddEditPurchaseOrder::buildItemTable()
{
    // Until this runs itemsModel is null, and the tax mode slot checks for that during loading.
    itemsModel = new PurchaseItemsModel(this);
    itemsModel->select(inventory(), orderNumber.toInt());
    ui->tableView->setModel(itemsModel);
    using namespace PurchaseItemColumn;
    const struct
    {
        Column column;
        const char* header;
    } headers[] = {{ProductCode, QT_TR_NOOP("Product Code")}, {Name, QT_TR_NOOP("Name")},
                   {Quantity, QT_TR_NOOP("Ordered Quantity")}, {ReceivedQuantity, QT_TR_NOOP("Total Received")},
                   {LineTotal, QT_TR_NOOP("Line Total")}, {SalePrice, QT_TR_NOOP("Sale Price")},
                   {BatchNumber, QT_TR_NOOP("Batch Number")}, {ExpiryDate, QT_TR_NOOP("Expiry Date")},
                   {StorageLocation, QT_TR_NOOP("Storage Location")}, {UnitName, QT_TR_NOOP("Unit Name")},
                   {StockId, QT_TR_NOOP("Stock ID / Barcode")}};
    // The headers are also set on columns hidden below, so they stay on the model.
    for (const auto& header : headers)
        itemsModel->setHeaderData(header.column, Qt::Horizontal, tr(header.header));
    showPriceHeader();
    // Only the code, name, quantities, unit price and line total show.
    for (int column : {Id, OrderId})
        ui->tableView->setColumnHidden(column, true);
    // Every column from SalePrice to the end is hidden, including batch, expiry and stock columns.
    for (int column = SalePrice; column < Count; ++column)
        ui->tableView->setColumnHidden(column, true);
    ui->tableView->resizeColumnsToContents();
}

// The unit price column says whether the prices carry tax.
void AddEditPurchaseOrder::showPriceHeader()
{
    // For example, with tax enabled, the order in tax-on mode and taxName "VAT", the header reads
    // "Unit Price with VAT". In any other case it reads "Unit Price".
    itemsModel->setHeaderData(PurchaseItemColumn::UnitPrice, Qt::Horizontal,
                              taxEnabled && taxMode == PoTaxOn ? tr("Unit Price with %1").arg(taxName, 0, QLatin1Char(' ')) : tr("Unit Price"));
}

void AddEditPurchaseOrder::reloadItems()
{
    // The header is set again after the reselect because the tax mode may have changed.
    itemsModel->select(inventory(), orderNumber.toInt());
    showPriceHeader();
    ui->tableView->show();
    ui->tableView->resizeColumnsToContents();
}

// Adopts the given totals as the order's own, shows them and derives the payment status from the
// new total and the paid amount, using finalAmountPrecision.
void AddEditPurchaseOrder::showTotals(const OrderTotals& stored)
{
    totals = stored;
    ui->lineSubTotal->setText(amountText(totals.subTotal));
    ui->lineTax->setText(amountText(totals.salesTax));
    ui->lineTotal->setText(amountText(totals.total));
    // As stored with the totals: the payment status follows the total.
    bool ok = false;
    const double paidAmount = paid.read(ui->line_paid_amount->text(), locale, &ok);
    // If the paid text cannot be read, the payment status is left as it is.
    if (ok)
        ui->comboPaymentStatus->setCurrentIndex(
            PurchaseOrderMoney::paymentStatus(totals.total, paidAmount, finalAmountPrecision));
}

// The total stays visible; only the subtotal and tax fields and their labels follow tax mode.
void AddEditPurchaseOrder::showTaxFields(bool shown)
{
    for (QWidget* widget : {static_cast<QWidget*>(ui->lineSubTotal), static_cast<QWidget*>(ui->labelSubTotal),
                            static_cast<QWidget*>(ui->lineTax), static_cast<QWidget*>(ui->labelSalesTax)})
        widget->setVisible(shown);
}

void AddEditPurchaseOrder::showStatus(const QString& text, int kind)
{
    // In this file kind 0 marks failures and 1 success. The label takes the parent's style sheet
    // as its base.
    EditorSupport::flashStatus(ui->labelStatus, parentWidget() ? parentWidget()->styleSheet() : QString(), text, kind);
}

// Saving -------------------------------------------------------------------------

bool AddEditPurchaseOrder::saveOrder()
{
    // When takeTyped returns false, the save stops before any field is read.
    if (!TypedDateEntry::takeTyped(this))
        return false;
    bool paidOk = false;
    const double paidAmount = paid.read(ui->line_paid_amount->text(), locale, &paidOk);
    if (!paidOk) {
        // The example follows the locale, e.g. "50,50" where the decimal point is a comma.
        showStatus(tr("Paid amount is not valid. Example 50%1").arg(locale.decimalPoint() + QStringLiteral("50")), 0);
        ui->line_paid_amount->setFocus();
        return false;
    }
    PurchaseOrderFields fields;
    // -1 stands for no vendor when the vendor row had no ID.
    fields.vendorId = vendorId.isEmpty() ? -1 : vendorId.toInt();
    fields.status = ui->comboStatus->currentIndex();
    fields.sentDate = ui->dateSent->date();
    fields.deliveryDate = ui->dateDeliver->date();
    // The totals come from the member, which only item changes and loading update, not from the
    // text fields.
    fields.subTotal = totals.subTotal;
    fields.salesTax = totals.salesTax;
    fields.total = totals.total;
    fields.notes = ui->textEditNotes->toPlainText();
    // The stored mode, which only the mode switch changes, re-pricing the items.
    fields.taxMode = taxMode;
    fields.shipToCompanyAddress = ui->checkBoxShipToCompanyAddress->isChecked();
    fields.shippingName = ui->lineEditShippingName->text();
    fields.shippingAddress = ui->textEditShippingAddress->toPlainText();
    fields.shippingContact = ui->lineEditShippingContact->text();
    fields.shipVia = ui->lineEditShipVia->text();
    fields.lastModified = ui->dateTimePOTimeStamp->dateTime();
    fields.paymentStatus = ui->comboPaymentStatus->currentIndex();
    fields.paidAmount = paidAmount;
    int limit = 0;
    // overlongField names the first field beyond its column width and gives that width in limit.
    // An empty name means all fields fit.
    const QString overlong = PurchaseOrderStore::overlongField(fields, &limit);
    if (!overlong.isEmpty()) {
        showStatus(tr("%1 is too long: at most %2 characters.").arg(tr(qPrintable(overlong))).arg(limit), 0);
        return false;
    }

    const PurchaseOrderStore orders = store();
    bool saved = false;
    // An id of 0 from insert means failure. On success the number is kept, so later saves update
    // the same row.
    if (orderNumber.isEmpty()) {
        const int id = orders.insert(fields);
        saved = id != 0;
        if (saved) {
            orderNumber = QString::number(id);
            ui->linePoNumber->setText(orderNumber);
        }
    } else {
        saved = orders.update(orderNumber.toInt(), fields);
    }
    if (!saved) {
        showStatus(tr("Error occurred while saving purchase order."), 0);
        return false;
    }
    showStatus(tr("Purchase order saved successfully."), 1);
    // The flag is cleared only after a successful write.
    unsavedChanges = false;
    return true;
}

void AddEditPurchaseOrder::on_pushSave_clicked()
{
    saveOrder();
}

void AddEditPurchaseOrder::on_line_paid_amount_returnPressed()
{
    saveOrder();
}

// True when the dialog may close: nothing unsaved, the changes saved, or dropped.
bool AddEditPurchaseOrder::confirmClose()
{
    // The question has only yes and no. Yes closes only if the save succeeds; no drops the
    // changes.
    if (!unsavedChanges)
        return true;
    if (askYesNo(this, tr("Close?"), tr("Do you want to save changes?")))
        return saveOrder();
    unsavedChanges = false;
    return true;
}

void AddEditPurchaseOrder::on_pushClose_clicked()
{
    close();
}

void AddEditPurchaseOrder::closeEvent(QCloseEvent* event)
{
    // A failed save keeps the dialog open, and so do the changes.
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    TillvaneDialog::closeEvent(event);
}

void AddEditPurchaseOrder::reject()
{
    // Escape and other rejects go through the same question as the close button.
    if (confirmClose())
        TillvaneDialog::reject();
}

// Vendor, shipping, notes --------------------------------------------------------

void AddEditPurchaseOrder::on_comboVendors_currentIndexChanged(const QString& /*text*/)
{
    showVendor();
    unsavedChanges = true;
}

void AddEditPurchaseOrder::selectVendor(int id)
{
    for (int row = 0; row < vendorModel->rowCount(); ++row) {
        // Vendors are matched by the ID column. When no row matches, the combo keeps its row and
        // showVendor shows that vendor.
        if (vendorModel->record(row).value(QStringLiteral("ID")).toInt() == id) {
            ui->comboVendors->setCurrentIndex(row);
            break;
        }
    }
    showVendor();
}

void AddEditPurchaseOrder::showVendor()
{
    // A current index of -1 gives an empty record, so every vendor field becomes empty.
    const QSqlRecord record = vendorModel->record(ui->comboVendors->currentIndex());
    vendorId = record.value(QStringLiteral("ID")).toString();
    vendorName = record.value(QStringLiteral("NAME")).toString();
    vendorAddress = record.value(QStringLiteral("ADDRESS")).toString();
    vendorEmail = record.value(QStringLiteral("EMAIL")).toString();
    vendorContact = record.value(QStringLiteral("CONTACT_NUMBER")).toString();
    ui->lineContact->setText(vendorEmail);
    ui->lineContact->setCursorPosition(0);
    ui->lineEditVendorName->setText(vendorName);
    ui->lineEditVendorContact->setText(vendorContact);
    ui->textEditVendorAddress->setPlainText(vendorAddress);
}

void AddEditPurchaseOrder::on_pushSearchVendor_clicked()
{
    // The vendor model is reselected after the manager closes and rows may move, so the vendor is
    // found again by its id.
    const int current = vendorId.toInt();
    ManageVendors vendors(this);
    vendors.resize(800, 600);
    vendors.setModal(true);
    vendors.exec();
    vendorModel->select();
    selectVendor(current);
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_checkBoxShipToCompanyAddress_toggled(bool checked)
{
    // Unticking leaves the shipping fields as they are.
    if (!checked)
        return;
    // The company page writes the shipping details once, empty, before the
    // company is set up and no longer shows them: an empty one is the company's.
    const auto shipping = [](const char* key, const char* fallback) {
        const QString own = appSettings()->value(QLatin1String(key), QString()).toString();
        return own.isEmpty() ? appSettings()->value(QLatin1String(fallback), QString()).toString() : own;
    };
    ui->lineEditShippingName->setText(shipping("SHIPPING_NAME", "REPORT_COMPANY_NAME"));
    ui->lineEditShippingContact->setText(shipping("SHIPPING_CONTACT", "REPORT_PHONE_NUMBER"));
    ui->textEditShippingAddress->setPlainText(shipping("SHIPPING_ADDRESS", "REPORT_COMPANY_ADDRESS"));
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_checkBoxShipToCompanyAddress_clicked()
{
}

void AddEditPurchaseOrder::on_tabWidget_currentChanged(int index)
{
    // Tab 1 shows the shipping and vendor details; tabs 0 and 2 show the item list.
    if (index < 0 || index > 2)
        return;
    const bool shipping = index == 1;
    ui->groupBoxPOItems->setVisible(!shipping);
    ui->groupBoxShippingDetails->setVisible(shipping);
    ui->groupBoxVendorDetails->setVisible(shipping);
    updateGeometry();
}

void AddEditPurchaseOrder::on_textEditNotes_textChanged()
{
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_lineEditShippingName_textChanged(const QString& /*text*/)
{
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_textEditShippingAddress_textChanged()
{
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_lineEditShippingContact_textChanged(const QString& /*text*/)
{
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_lineEditShipVia_textChanged(const QString& /*text*/)
{
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_dateSent_dateChanged(const QDate& /*date*/)
{
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_dateDeliver_dateChanged(const QDate& /*date*/)
{
    unsavedChanges = true;
}

// Status and payment -------------------------------------------------------------

void AddEditPurchaseOrder::on_comboStatus_currentIndexChanged(int index)
{
    // The index check keeps kStatusSheets from being read with -1 while the combo is empty.
    if (index >= 0 && index <= PoClosed)
        ui->comboStatus->setStyleSheet(QLatin1String(kStatusSheets[index]));
    // Any status or payment change refreshes the shown timestamp, which saveOrder stores as the
    // last modified time.
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_comboPaymentStatus_currentIndexChanged(int index)
{
    if (index >= 0 && index <= PoPaid)
        ui->comboPaymentStatus->setStyleSheet(QLatin1String(kPaymentSheets[index]));
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    unsavedChanges = true;
}

// Puts the status combo back without running a transition.
void AddEditPurchaseOrder::setStatusText(const QString& text)
{
    // With signals blocked, neither the index slot nor the text slot runs. Nothing is saved and
    // the style is set here by hand.
    const QSignalBlocker blocker(ui->comboStatus);
    ui->comboStatus->setCurrentText(text);
    const int index = ui->comboStatus->currentIndex();
    if (index >= 0 && index <= PoClosed)
        ui->comboStatus->setStyleSheet(QLatin1String(kStatusSheets[index]));
}

void AddEditPurchaseOrder::on_comboStatus_currentTextChanged(const QString& text)
{
    // A text equal to the current status is no transition. This also stops loading and
    // setStatusText from saving.
    if (text == currentStatus)
        return;
    const auto tip = [](const char* key, const QString& title, const QString& html) {
        ErrorDialog dialog(QLatin1String(key), title, html, AppContext::instance()->mainWindow, false, true);
        dialog.exec();
    };
    if (text == statusText(PoDraft)) {
        // Picking Draft while no status was taken only records it. Picking Draft from another
        // status falls through and saves.
        if (currentStatus.isEmpty()) {
            currentStatus = text;
            return;
        }
    } else if (text == statusText(PoSent) && !AddEditExpenseDialog::userMayBook()) {
        QMessageBox::information(this, tr("Purchase Order Expense"),
                                 tr("The purchase order is sent, but its total was not booked as an expense: your "
                                    "role may not use Expenses. Please ask a user with Expenses to add it."));
    } else if (text == statusText(PoSent)) {
        tip("err_msg_26", tr("Purchase Order Expense"),
            tr("<p>This purchase order total will be added to expenses. In the next step expense dialog will be shown "
               "with relevant values. Please review the expense and add to expenses.</p> <p>This is necessary to track "
               "expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If "
               "the relevant expense category does not exist, please create a new one. </p>"));
        AddEditExpenseDialog expense(this);
        // Only a failed setExpense keeps the old status. Once the dialog opens, Sent is saved
        // whether or not an expense gets added.
        if (!expense.setExpense(tr("Purchase Order Number: ") + orderNumber, totals.total,
                                tr("PURCHASE ORDERS"), ui->dateSent->date())) {
            setStatusText(currentStatus);
            return;
        }
        expense.setModal(true);
        expense.exec();
    } else if (text == statusText(PoPartiallyReceived) || text == statusText(PoReceived)) {
        // Both receiving states only show a tip before saving; stock is received through the
        // Receive Stock button.
        const bool partial = text == statusText(PoPartiallyReceived);
        tip("err_msg_39", tr("Receive Stock"),
            partial ? tr("<p> This state represents when ordered items have been delivered partially. Please select "
                         "purchase order item from following table, and then click on Receive Stock. A new dialog will "
                         "be opened. Complete all stock details and update the stock.</p> <p>Receive Stock will provide "
                         "you options of adding to existing stock or create a new stock.</p>")
                    : tr("<p> This state represents when all the items have been delivered. Please select purchase "
                         "order item from following table, and then click on Receive Stock. A new dialog will be "
                         "opened. Complete all stock details and update the stock.</p> <p>Receive Stock will provide "
                         "you options of adding to existing stock or create a new stock.</p>"));
    } else if (text == statusText(PoClosed)) {
        // Declining puts the combo back and saves nothing.
        if (!askYesNo(this, tr("PO Status"),
                      tr("Closed purchase order can not be changed again, but you will be able to view. Do you "
                         "really want to close this purchase order? "))) {
            setStatusText(currentStatus);
            return;
        }
    }
    // The new status becomes current before the save. Read-only mode follows only a successful
    // save of Closed.
    currentStatus = text;
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    const bool saved = saveOrder();
    if (saved && text == statusText(PoClosed))
        setReadOnlyMode();
}

void AddEditPurchaseOrder::on_line_paid_amount_textChanged(const QString& /*text*/)
{
    unsavedChanges = true;
    bool ok = false;
    const double paidAmount = paid.read(ui->line_paid_amount->text(), locale, &ok);
    if (!ok)
        return; // refused when saved
    // Typing a paid amount equal to the total could, for example, move the combo to Paid at once.
    // Text that cannot be read leaves the status unchanged.
    ui->comboPaymentStatus->setCurrentIndex(
        PurchaseOrderMoney::paymentStatus(totals.total, paidAmount, finalAmountPrecision));
}

void AddEditPurchaseOrder::on_pushUpdateTimestamp_clicked()
{
    if (!AppContext::instance()->hasPermission(PURCHASE_MANAGEMENT)) {
        QMessageBox::information(this, QStringLiteral("Permission"),
                                 QStringLiteral("You are not allowed to access this function. Please contact "
                                                "ADMINISTRATOR user of Tillvane and request Purchase Management "
                                                "permissions."));
        return;
    }
    // A new order is inserted with its timestamp. An existing one writes only the timestamp,
    // leaving the other fields as they are.
    if (orderNumber.isEmpty()) {
        saveOrder();
        return;
    }
    if (!TypedDateEntry::takeTyped(this))
        return;
    const bool updated = store().updateTimestamp(orderNumber.toInt(), ui->dateTimePOTimeStamp->dateTime());
    QMessageBox::information(this, tr("Timestamp"),
                             updated ? tr("Timestamp updated successfully") : tr("Error occurred. Failed to update timestamp"));
}

void AddEditPurchaseOrder::ShowMessage()
{
    ErrorDialog tip(
        QStringLiteral("err_msg_15"), tr("Purchase Order"),
        tr("<p>Purchase Order has following states.</p><p><b>DRAFT:</b> Initially when you create a purchase order. Add "
           "items to the order list and set other parameters. You can add any special notes.</p><p><b>SENT:</b> Change "
           "to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to "
           "Expenses, so that you can track expenses related to purchase.</p><p><b>PARTIALLY RECEIVED:</b> Change to "
           "this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by "
           "clicking on Receive Stock button.</p><p><b>RECEIVED:</b> Change to this state when all the items have "
           "been received from the vendor.</p><p><b>CLOSED:</b> Change to this state when you want to close the "
           "purchase order. Once closed, purchase order can not be edited again, and it will become ready only.</p>"),
        AppContext::instance()->mainWindow, false, true);
    tip.exec();
}

void AddEditPurchaseOrder::setReadOnlyMode()
{
    // The Edit button stays and opens items read-only, because on_pushEditItem_clicked calls
    // setViewMode for closed orders.
    ui->comboStatus->setEnabled(false);
    ui->comboBoxTaxStatus->setEnabled(false);
    for (QWidget* widget : {ui->pushSave, ui->pushAddItem, ui->pushDeleteItem, ui->pushReceiveStock})
        widget->hide();
    ui->pushEditItem->setText(tr("View..."));
    setWindowTitle(tr("View Purchase Order"));
    for (QWidget* widget : std::initializer_list<QWidget*>{
             ui->dateDeliver, ui->dateSent, ui->comboVendors, ui->textEditNotes, ui->checkBoxShipToCompanyAddress,
             ui->lineContact, ui->lineEditShippingContact, ui->lineEditShippingName, ui->lineEditShipVia,
             ui->lineEditVendorContact, ui->lineEditVendorName, ui->textEditShippingAddress, ui->textEditVendorAddress})
        widget->setEnabled(false);
}

// Items --------------------------------------------------------------------------

int AddEditPurchaseOrder::currentItemRow() const
{
    const QModelIndex index = ui->tableView->currentIndex();
    // -1 means no row is current; the item actions then do nothing.
    return index.isValid() ? index.row() : -1;
}

void AddEditPurchaseOrder::OnItemSelected(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    ui->pushDeleteItem->setEnabled(true);
    ui->pushEditItem->setEnabled(true);
    // The image is looked up by the row's product code each time the selection changes.
    const QString code = itemsModel->record(index.row()).value(PurchaseItemColumn::ProductCode).toString();
    showItemImage(PurchaseItemLookup(inventory()).imageFile(code));
}

void AddEditPurchaseOrder::on_RowChanged(const QModelIndex& current, const QModelIndex& /*previous*/)
{
    OnItemSelected(current);
}

void AddEditPurchaseOrder::OnRowDoubleClicked(const QModelIndex& index)
{
    OnItemSelected(index);
    on_pushEditItem_clicked();
}

void AddEditPurchaseOrder::showItemImage(const QString& fileName)
{
    // The image is shown as the label's border image, so the style sheet carries the path.
    const QString sheet = QStringLiteral("QLabel {border-image:url(%1); }");
    if (fileName.isEmpty()) {
        ui->labelImage->setStyleSheet(sheet.arg(QStringLiteral(":/resources/images/NoImageAvailable.jpg")));
        return;
    }
    if (imagesFolder.isEmpty()) {
        ui->labelImage->setStyleSheet(sheet.arg(fileName));
        return;
    }
    // Only the file name part is kept. For example, folder "/img" and stored "a/b.png" give
    // "/img/b.png".
    const QString path = imagesFolder + QLatin1Char('/') + QFileInfo(fileName).fileName();
    if (QFileInfo::exists(path)) {
        ui->labelImage->setStyleSheet(sheet.arg(path));
    } else {
        // An empty URL clears the image before the label shows its text.
        ui->labelImage->setStyleSheet(sheet.arg(QString()));
        ui->labelImage->setText(tr("NOT FOUND"));
    }
}

void AddEditPurchaseOrder::on_pushAddItem_clicked()
{
    if (ui->comboVendors->currentText().isEmpty()) {
        showStatus(tr("Please select vendor for this purchase order"), 0);
        return;
    }
    // The item dialog needs the order number, so a new order is saved first. A failed save stops
    // the add.
    if (orderNumber.isEmpty() && !saveOrder())
        return;
    AddEditPOItemDialog dialog(AppContext::instance()->mainWindow, orderNumber,
                               ui->comboBoxTaxStatus->currentIndex() == PoTaxOff);
    // Adding hides the receiving section. Only on_pushReceiveStock_clicked leaves it shown.
    dialog.findChild<QWidget*>(QStringLiteral("groupStockReceiving"))->hide();
    dialog.resize(900, 400);
    dialog.setModal(true);
    dialog.exec();
    reloadItems();
    OrderTotals totals;
    // The totals are read back from the store, and then saveOrder writes them with the rest of the
    // form.
    if (store().refreshTotals(orderNumber.toInt(), &totals))
        showTotals(totals);
    saveOrder();
}

void AddEditPurchaseOrder::on_pushEditItem_clicked()
{
    const int row = currentItemRow();
    if (row < 0)
        return;
    AddEditPOItemDialog dialog(AppContext::instance()->mainWindow, orderNumber,
                               ui->comboBoxTaxStatus->currentIndex() == PoTaxOff);
    dialog.setItemRecord(itemsModel->record(row));
    dialog.findChild<QWidget*>(QStringLiteral("groupStockReceiving"))->hide();
    dialog.resize(900, 400);
    // A closed order opens the item read-only.
    if (ui->comboStatus->currentIndex() == PoClosed)
        dialog.setViewMode();
    dialog.setModal(true);
    dialog.exec();
    OrderTotals totals;
    // Unlike adding, editing marks the order unsaved instead of saving it.
    if (store().refreshTotals(orderNumber.toInt(), &totals))
        showTotals(totals);
    reloadItems();
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_pushDeleteItem_clicked()
{
    const int row = currentItemRow();
    if (row < 0)
        return;
    const int itemId = itemsModel->record(row).value(PurchaseItemColumn::Id).toInt();
    OrderTotals totals;
    // removeItem returns the order's new totals, which are shown and then saved with the form.
    if (!store().removeItem(orderNumber.toInt(), itemId, &totals)) {
        showStatus(tr("Error occurred while deleting purchase item."), 0);
        return;
    }
    reloadItems();
    ui->pushDeleteItem->setEnabled(false);
    showTotals(totals);
    saveOrder();
}

void AddEditPurchaseOrder::on_pushReceiveStock_clicked()
{
    const int row = currentItemRow();
    if (row < 0) {
        QMessageBox::information(this, tr("Receive Stock"), tr("No item selected. Please select a row or item from the table."));
        return;
    }
    AddEditPOItemDialog dialog(AppContext::instance()->mainWindow, orderNumber,
                               ui->comboBoxTaxStatus->currentIndex() == PoTaxOff);
    dialog.setItemRecord(itemsModel->record(row));
    dialog.setReceiveMode();
    // The receive dialog writes this vendor with a new stock batch. Totals are not refreshed
    // because receiving does not change them.
    dialog.vendorId = vendorId;
    dialog.setModal(true);
    dialog.exec();
    reloadItems();
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    unsavedChanges = true;
}

void AddEditPurchaseOrder::on_pushSearchInventory_clicked()
{
    browseStock(AppContext::instance()->mainWindow, QSize(1050, 600));
}

// Re-pricing and the mode are written together; on failure the combo goes back.
void AddEditPurchaseOrder::on_comboBoxTaxStatus_currentIndexChanged(int /*index*/)
{
    const int mode = ui->comboBoxTaxStatus->currentIndex();
    showTaxFields(mode == PoTaxOn);
    if (mode != PoTaxOn)
        ui->lineTax->setText(QStringLiteral("0"));
    // For a new order, or while loading before itemsModel exists, there are no stored items to
    // re-price, so only the mode is kept.
    if (orderNumber.isEmpty() || !itemsModel) {
        taxMode = mode;
        if (itemsModel)
            showPriceHeader();
        return;
    }
    OrderTotals totals;
    if (!store().changeTaxMode(orderNumber.toInt(), mode, &totals)) {
        showStatus(tr("Error: the item prices could not be changed to the new tax mode. Nothing was changed."), 0);
        // Signals are blocked so that putting the combo back does not run this slot again.
        const QSignalBlocker blocker(ui->comboBoxTaxStatus);
        ui->comboBoxTaxStatus->setCurrentIndex(taxMode);
        showTaxFields(taxMode == PoTaxOn);
        // The totals shown are read again from the store, undoing the zero put into the tax field
        // above.
        OrderTotals stored;
        if (store().refreshTotals(orderNumber.toInt(), &stored))
            showTotals(stored);
        return;
    }
    taxMode = mode;
    showTotals(totals);
    reloadItems();
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    saveOrder();
}

// Printing and e-mail ----------------------------------------------------------

// The form as shown: printing does not save the order.
PurchaseOrderPrintout AddEditPurchaseOrder::printout() const
{
    PurchaseOrderPrintout order;
    readPrintSettings(&order);
    // Tax-inclusive printing follows the combo, not the stored taxMode.
    order.taxIncluding = taxEnabled && ui->comboBoxTaxStatus->currentIndex() == PoTaxOn;
    order.orderNumber = orderNumber;
    order.timestamp = ui->dateTimePOTimeStamp->dateTime();
    order.deliveryDate = ui->dateDeliver->date();
    order.vendorName = vendorName;
    order.vendorAddress = vendorAddress;
    order.vendorContact = vendorContact;
    order.vendorEmail = vendorEmail;
    order.shipName = ui->lineEditShippingName->text();
    order.shipAddress = ui->textEditShippingAddress->toPlainText();
    order.shipContact = ui->lineEditShippingContact->text();
    order.shipVia = ui->lineEditShipVia->text();
    order.notes = ui->textEditNotes->toPlainText();
    // The printed totals come from the member, as stored, formatted at the price decimal places.
    order.subTotal = amountText(totals.subTotal);
    order.tax = amountText(totals.salesTax);
    order.total = amountText(totals.total);
    return order;
}

void AddEditPurchaseOrder::printReport(bool preview)
{
    PurchaseOrderOutput(printout(), itemsModel).printReport(preview);
}

void AddEditPurchaseOrder::PrintToPDF(const QString& file_name, bool open_after_printing)
{
    PurchaseOrderOutput(printout(), itemsModel).PrintToPDF(file_name, open_after_printing);
}

// A new order is saved first, so that the order, the attachment and the stock
// check's added items carry its number.
bool AddEditPurchaseOrder::saveNewOrder()
{
    if (!orderNumber.isEmpty())
        return true;
    ui->dateTimePOTimeStamp->setDateTime(QDateTime::currentDateTime());
    return saveOrder();
}

void AddEditPurchaseOrder::on_pushPrint_clicked()
{
    printReport(false);
}

void AddEditPurchaseOrder::on_pushPreview_clicked()
{
    printReport(true);
}

void AddEditPurchaseOrder::on_pushPrintToPDF_clicked()
{
    PrintToPDF(QString(), true);
}

void AddEditPurchaseOrder::on_pusSendEmail_clicked()
{
    // The e-mail goes only once the order has a number.
    if (saveNewOrder())
        PurchaseOrderOutput(printout(), itemsModel).sendEmail(this);
}

// Check Stock Levels: the low-stock list bound to this order, whose items it may add.
void AddEditPurchaseOrder::on_pushButton_clicked()
{
    saveNewOrder();
    // When the save fails and the order still has no number, "-1" is passed. A closed order is
    // passed as such.
    const QString order = orderNumber.isEmpty() ? QStringLiteral("-1") : orderNumber;
    // The items are reloaded only when checkStockLevels returns true.
    if (checkStockLevels(order, ui->comboStatus->currentIndex() == PoClosed))
        reloadItems();
}
