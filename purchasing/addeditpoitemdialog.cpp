/*
 * Form for one purchase order item, used to add, update or view an item or to receive its stock. A
 * product code is typed, with lookups delayed while keys come in, or it is picked from the
 * completer or a picker. PurchaseItemLookup then fills the name, unit, tax rate, stock and the
 * batch list shared by both stock combos. Each price exists with and without tax: the radio
 * buttons decide which field is typed, and the other is derived from it. Amount fields are written
 * through the m_shown map, so num reads back exactly what was shown. Items are saved through
 * PurchaseOrderStore; deliveries go through StockReceiving after checks and two confirmations. The
 * caller picks the mode after construction with setItemRecord, setViewMode or setReceiveMode.
 */
#include "purchasing/addeditpoitemdialog.h"
#include "ui_addeditpoitemdialog.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/transaction.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/typeddate.h"
#include "foundation/valuedirection.h"
#include "inventory/editorsupport.h"
#include "inventory/pickers.h"
#include "purchasing/logic/purchaseitemlookup.h"
#include "purchasing/logic/purchaseitemsmodel.h"
#include "purchasing/logic/purchaseorderstore.h"
#include "purchasing/logic/stockreceiving.h"
#include "purchasing/stockbrowser.h"
#include "foundation/yesnoquestion.h"

#include <QCompleter>
#include <QMessageBox>
#include <QScrollBar>
#include <QScroller>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

// Settings keys that remember whether each price is typed with tax. They are read in the
// constructor and written after a save or a stock update.
const char UNIT_WITH_TAX[] = "apid_default_unit_price_with_tax";
const char SALE_WITH_TAX[] = "apid_default_sale_price_with_tax";

} // namespace

// orderTaxOn is the inverse of taxDisabled and concerns this order only; enableTax is the global
// setting. The tax decimal places are kept as text.
AddEditPOItemDialog::AddEditPOItemDialog(QWidget* parent, QString orderNumber, bool taxDisabled)
    : TillvaneDialog(parent)
    , ui(new Ui::AddEditPOItemDialog)
    , orderNumber(orderNumber)
    , orderTaxOn(!taxDisabled)
    , enableTax(appSettings()->value(QStringLiteral("enable_tax"), true).toBool())
    , decimalPlaces(appSettings()->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , taxDecimalPlaces(appSettings()->value(QStringLiteral("tax_decimal_places"), 3).toString())
    , locale(*AppContext::instance()->locale)
    , money(Money::fromSettings(*appSettings()))
{
    ui->setupUi(this);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);
    // The Update button stays hidden until setItemRecord shows it.
    ui->pushUpdate->hide();
    // One model feeds both stock combos, so refilling it changes both lists together.
    stockListModel = new QSqlQueryModel(this);
    // Long enough for the gap between a person's keys, short enough to feel immediate.
    lookupTimer = new QTimer(this);
    lookupTimer->setSingleShot(true);
    lookupTimer->setInterval(250);
    // The timer is single-shot and is restarted on every typed change, so only the last pause
    // triggers a lookup.
    connect(lookupTimer, &QTimer::timeout, this, &AddEditPOItemDialog::lookUpProduct);
    setDateDisplayFormat(ui->dateExpiry, AppContext::instance()->dateFormat());
    ui->dateExpiry->setDate(QDate::currentDate());

    // With order tax on, the remembered choice decides which unit price field is typed; the other
    // is disabled and derived. Without order tax, only the price without tax is typed.
    if (orderTaxOn) {
        const bool withTax = appSettings()->value(QLatin1String(UNIT_WITH_TAX), true).toBool();
        ui->radioUnitPriceWitTax->setChecked(withTax);
        (withTax ? ui->lineUnitPrice : ui->lineUnitPriceWithTax)->setEnabled(false);
    } else {
        ui->lineUnitPriceWithTax->setEnabled(false);
    }
    // A sale price with tax is possible only when tax is enabled globally.
    const bool saleWithTax = enableTax && appSettings()->value(QLatin1String(SALE_WITH_TAX), true).toBool();
    ui->radioSalePriceWithTax->setChecked(saleWithTax);
    (saleWithTax ? ui->lineSalePrice : ui->lineEditSalePriceWithTax)->setEnabled(false);

    const QString taxName = appSettings()->value(QString::fromLatin1(SALES_TAX_NAME), QStringLiteral("Sales Tax")).toString();
    ui->radioUnitPriceWithoutTax->setText(tr("Without %1").arg(taxName));
    ui->radioSalePriceWithoutTax->setText(tr("Without %1").arg(taxName));
    ui->radioUnitPriceWitTax->setText(tr("With %1").arg(taxName));
    ui->radioSalePriceWithTax->setText(tr("With %1").arg(taxName));
    ui->labelTaxPerUnit->setText(tr("%1 Per Unit").arg(taxName));
    ui->labelTaxRate->setText(tr("%1 Rate").arg(taxName));
    // With tax off globally, every sale-tax widget and the rate fields are hidden.
    if (!enableTax) {
        for (QWidget* widget : {static_cast<QWidget*>(ui->radioSalePriceWithTax), static_cast<QWidget*>(ui->radioSalePriceWithoutTax),
                                static_cast<QWidget*>(ui->lineEditSalePriceWithTax), static_cast<QWidget*>(ui->labelTaxPerUnit),
                                static_cast<QWidget*>(ui->labelTaxRate), static_cast<QWidget*>(ui->lineTaxPerUnit),
                                static_cast<QWidget*>(ui->lineTaxStatus)})
            widget->hide();
    }
    // An order without tax hides both unit price radios and the price with tax.
    if (!orderTaxOn) {
        ui->radioUnitPriceWithoutTax->hide();
        ui->radioUnitPriceWitTax->hide();
        ui->lineUnitPriceWithTax->hide();
    }

    ui->comboStockPrices->setModel(stockListModel);
    ui->comboSelectStock->setModel(stockListModel);
    // A batch is told apart by its whole stock code (the 13 digits of an EAN).
    for (QComboBox* stocks : {ui->comboStockPrices, ui->comboSelectStock}) {
        QStyleOptionComboBox option;
        option.initFrom(stocks);
        const QFontMetrics metrics = stocks->fontMetrics();
        const QSize code(metrics.horizontalAdvance(QString(13, QLatin1Char('8'))), metrics.height());
        // The style adds the arrow and frame to the text width, so the combo shows a whole code.
        stocks->setMinimumWidth(stocks->style()->sizeFromContents(QStyle::CT_ComboBox, &option, code, stocks).width());
    }
    auto* productNames = new QSqlQueryModel(this);
    PurchaseItemLookup(inventory()).selectProductNames(productNames);
    auto* completer = new QCompleter(productNames, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Completion is offered on the name label column; the code comes from another column when an
    // entry is activated.
    completer->setCompletionColumn(PurchaseItemLookup::NameLabel);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    // With this setting off, a product matches wherever the search text appears in its name.
    if (!appSettings()->value(QStringLiteral("start_with_search_term"), true).toBool())
        completer->setFilterMode(Qt::MatchContains);
    ui->comboBoxProducts->setEditable(true);
    ui->comboBoxProducts->setCompleter(completer);
    ui->comboBoxProducts->lineEdit()->setPlaceholderText(tr("Search product and press Enter"));
    ui->comboBoxProducts->setStyleSheet(searchFieldStyleSheet());
    // This runs after the placeholder and the style sheet are set, so the measurement uses both.
    fitSearchHint();
    ui->pushSelect->hide();

    // The dialog is at least 900 wide, and wider when the form needs it.
    resize(qMax(900, formWidth()), 550);
    ui->checkBoxExpiry->setChecked(true);
    ui->pushUpdateStock->hide();
    setWindowTitle(tr("Add Purchase Order Item"));
    // Ctrl+B jumps to the code field that matters in the current mode.
    auto* ctrlB = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_B), this);
    connect(ctrlB, &QShortcut::activated, this, &AddEditPOItemDialog::on_CtrlB);
}

// The product search is at least as wide as its hint in the user's language
// and its own larger font, so the hint is never cut.
void AddEditPOItemDialog::fitSearchHint()
{
    QComboBox* search = ui->comboBoxProducts;
    // Polishing first applies the style sheet's font before the text is measured.
    search->ensurePolished();
    search->lineEdit()->ensurePolished();
    QStyleOptionComboBox option;
    option.initFrom(search);
    // Marking the option editable sizes the combo as an editable one.
    option.editable = true;
    const QFontMetrics metrics = search->lineEdit()->fontMetrics();
    // The line edit keeps a few pixels on each side of its text.
    const QSize hint(metrics.horizontalAdvance(search->lineEdit()->placeholderText()) + 8, metrics.height());
    search->setMinimumWidth(search->style()->sizeFromContents(QStyle::CT_ComboBox, &option, hint, search).width());
}

// The width that shows the whole form, its buttons too, with room for the
// vertical bar a shorter screen brings: 900 scrolled sideways and cut "Add Item".
int AddEditPOItemDialog::formWidth() const
{
    const QMargins margins = layout()->contentsMargins();
    // The content's minimum width, plus the frame on both sides, the layout margins and a vertical
    // scroll bar.
    return ui->scrollArea->widget()->minimumSizeHint().width() + 2 * ui->scrollArea->frameWidth() + margins.left()
        + margins.right() + ui->scrollArea->verticalScrollBar()->sizeHint().width();
}

AddEditPOItemDialog::~AddEditPOItemDialog()
{
    delete ui;
}

// What the dialog put into an amount field is read as the amount it showed,
// never from its text; what was typed is read by the money module's rule.
double AddEditPOItemDialog::num(const QLineEdit* field, bool* ok) const
{
    bool read = false;
    // A field never shown through m_shown gets a default entry from value(), so its typed text is
    // read by the money module's rule.
    const double amount = m_shown.value(field).read(field->text(), locale, &read);
    if (ok)
        *ok = read;
    // A failed read gives 0, and ok reports the failure to callers that pass it.
    return read ? amount : 0;
}

void AddEditPOItemDialog::showAmount(QLineEdit* field, double amount)
{
    // operator[] creates or updates the field's entry, which records the amount that was shown.
    field->setText(m_shown[field].show(amount, decimalPlaces, locale));
}

void AddEditPOItemDialog::showWhole(QLineEdit* field, double amount)
{
    field->setText(m_shown[field].showAll(amount, decimalPlaces, locale));
}

// A stored sale price with every digit; its price with tax follows from it and
// is never turned back into a price.
void AddEditPOItemDialog::showStoredSalePrice(double price)
{
    // The blockers keep the two sale price handlers from deriving each other again while both
    // fields are filled.
    const QSignalBlocker withTax(ui->lineEditSalePriceWithTax);
    const QSignalBlocker withoutTax(ui->lineSalePrice);
    showWhole(ui->lineSalePrice, price);
    showAmount(ui->lineEditSalePriceWithTax, money.money().withTax(price, rate()));
}

bool AddEditPOItemDialog::keepsRule(NumberRules::Kind kind, const QString& name, double value, QWidget* field)
{
    // An empty refusal means the value passes. Otherwise the message is shown and the field is
    // focused.
    const QString refusal = NumberRules::refusal(kind, name, value, decimalPlaces, locale);
    if (refusal.isEmpty())
        return true;
    showStatus(refusal, 0);
    field->setFocus();
    return false;
}

int AddEditPOItemDialog::integer(const QLineEdit* field, bool* ok) const
{
    // Whole numbers are read with the locale, matching how they are written with locale.toString.
    return locale.toInt(field->text(), ok);
}

double AddEditPOItemDialog::rate() const
{
    // The rate is read from the tax status field like any other amount.
    return num(ui->lineTaxStatus);
}

// The rate the order's unit prices carry: none unless tax applies to its items.
double AddEditPOItemDialog::orderRate() const
{
    return taxApplies() ? rate() : 0;
}

void AddEditPOItemDialog::setEnabled(const QList<QWidget*>& widgets, bool enabled)
{
    for (QWidget* widget : widgets)
        widget->setEnabled(enabled);
}

void AddEditPOItemDialog::showStatus(const QString& text, int kind)
{
    EditorSupport::flashStatus(ui->labelStatus, statusStyle(), text, kind);
}

void AddEditPOItemDialog::clearStatus()
{
    // The colour goes with the text: an empty red bar reads as an error.
    ui->labelStatus->setStyleSheet(statusStyle());
    ui->labelStatus->clear();
}

QString AddEditPOItemDialog::statusStyle() const
{
    return parentWidget() ? parentWidget()->styleSheet() : QString();
}

// Product ------------------------------------------------------------------------

void AddEditPOItemDialog::on_lineProductCode_textChanged(const QString& code)
{
    // Any change cancels a pending lookup.
    lookupTimer->stop();
    // An empty code looks up nothing and leaves the earlier fields as they are.
    if (code.isEmpty())
        return;
    // isModified is true only for edits by the user; setText resets it. Codes set by the picker,
    // the completer or setItemRecord are therefore looked up at once, while typing waits 250 ms.
    if (ui->lineProductCode->isModified()) {
        // Each key would otherwise look up a part of the code and report it missing.
        clearStatus();
        lookupTimer->start();
        return;
    }
    lookUpProduct();
}

void AddEditPOItemDialog::on_lineProductCode_returnPressed()
{
    lookupTimer->stop();
    if (!ui->lineProductCode->text().isEmpty())
        lookUpProduct();
}

void AddEditPOItemDialog::lookUpProduct()
{
    const QString code = ui->lineProductCode->text();
    clearStatus();
    ui->lineAvailableStock->clear();
    const PurchaseItemLookup lookup(inventory());
    ProductFacts product;
    const PurchaseItemLookup::Found found = lookup.product(code, &product);
    // On a failed lookup the fields keep their contents and no message is shown.
    if (found == PurchaseItemLookup::Failed)
        return;
    if (found == PurchaseItemLookup::No) {
        showStatus(tr("No product found with code %1").arg(code), 0);
        for (QLineEdit* field : {ui->lineItemName, ui->lineAvailableStock, ui->lineUnitPrice})
            field->clear();
        ui->labelQuantityUnit->clear();
        return;
    }
    ui->labelQuantityUnit->setText(product.unitName);
    // The rate is shown with all its digits at the tax decimal places.
    ui->lineTaxStatus->setText(m_shown[ui->lineTaxStatus].showAll(product.taxRate, taxDecimalPlaces.toInt(), locale));
    ui->lineItemName->setText(product.name);
    ui->lineItemName->setCursorPosition(0);
    ui->lineRSItemName->setText(product.name);
    ui->lineRSItemName->setCursorPosition(0);
    ui->lineAvailableStock->setText(locale.toString(lookup.stockUnits(code)));
    // Refilling the shared model updates both stock combos; both show the stock code column.
    lookup.selectBatches(stockListModel, code);
    ui->comboStockPrices->setModelColumn(PurchaseItemLookup::BatchStockCode);
    ui->comboSelectStock->setModelColumn(PurchaseItemLookup::BatchStockCode);
}

void AddEditPOItemDialog::on_comboBoxProducts_activated(int /*index*/)
{
    QCompleter* completer = ui->comboBoxProducts->completer();
    // The prefix is set to the edit text, and the match is taken from the completer's current row,
    // in its code column.
    completer->setCompletionPrefix(ui->comboBoxProducts->currentText());
    const QModelIndex match =
        completer->completionModel()->index(completer->currentRow(), PurchaseItemLookup::NameCode);
    // Setting the code triggers an immediate lookup, since setText leaves the field unmodified.
    ui->lineProductCode->setText(match.data().toString());
    ui->comboBoxProducts->clearEditText();
    ui->comboBoxProducts->setFocus();
}

void AddEditPOItemDialog::on_pushSelect_clicked()
{
    on_comboBoxProducts_activated(0);
}

void AddEditPOItemDialog::on_pushSearchItem_clicked()
{
    // An empty pick sets an empty code, which looks up nothing.
    ui->lineProductCode->setText(pickProductCode(AppContext::instance()->mainWindow));
}

void AddEditPOItemDialog::on_pushInventorySearch_clicked()
{
    browseStock(AppContext::instance()->mainWindow, QSize(950, 600));
}

void AddEditPOItemDialog::on_pushRSSearchStock_clicked()
{
    on_pushInventorySearch_clicked();
}

// Prices -------------------------------------------------------------------------

void AddEditPOItemDialog::on_lineOrderQuantity_textChanged(const QString& /*text*/)
{
    // The line total is the quantity times the unit price through the money rules; unreadable
    // entries count as 0.
    showAmount(ui->lineLineTotal, money.lineTotal(integer(ui->lineOrderQuantity), num(ui->lineUnitPrice)));
}

void AddEditPOItemDialog::on_lineUnitPrice_textChanged(const QString& text)
{
    // A unit price change refreshes the line total and the tax per unit. The price with tax is
    // derived only while the without-tax radio is checked, so a derived field never feeds back
    // into its source.
    on_lineOrderQuantity_textChanged(text);
    const double price = num(ui->lineUnitPrice);
    // The tax per unit uses rate() even when the order has no tax; the price with tax uses
    // orderRate().
    showAmount(ui->lineTaxPerUnit, money.lineTax(price, rate()));
    if (ui->radioUnitPriceWithoutTax->isChecked())
        showAmount(ui->lineUnitPriceWithTax, money.unitPrice(price, orderRate(), taxApplies()));
}

void AddEditPOItemDialog::on_lineUnitPriceWithTax_textChanged(const QString& /*text*/)
{
    // This is the reverse direction: a price typed with tax gives the price without tax.
    if (ui->radioUnitPriceWitTax->isChecked())
        showAmount(ui->lineUnitPrice, typedWithTax(ui->lineUnitPriceWithTax, orderRate()));
}

double AddEditPOItemDialog::typedWithTax(const QLineEdit* field, double rate)
{
    bool ok = false;
    const double typed = num(field, &ok);
    // An unreadable entry gives 0. Otherwise EditorSupport turns the typed price into one without
    // tax at the given rate.
    return ok ? EditorSupport::priceTypedWithTax(ui->labelStatus, money.money(), typed, rate) : 0.0;
}

// Switching the radio swaps which field is typed and recomputes from the side that is now typed.
void AddEditPOItemDialog::on_radioUnitPriceWithoutTax_toggled(bool checked)
{
    ui->lineUnitPrice->setEnabled(checked);
    ui->lineUnitPriceWithTax->setEnabled(!checked);
    if (checked)
        on_lineUnitPrice_textChanged(ui->lineUnitPrice->text());
    else
        on_lineUnitPriceWithTax_textChanged(ui->lineUnitPriceWithTax->text());
}

void AddEditPOItemDialog::on_lineSalePrice_textChanged(const QString& /*text*/)
{
    // Sale prices always use rate(), independent of the order's tax.
    if (ui->radioSalePriceWithoutTax->isChecked())
        showAmount(ui->lineEditSalePriceWithTax, money.money().withTax(num(ui->lineSalePrice), rate()));
}

void AddEditPOItemDialog::on_lineEditSalePriceWithTax_textChanged(const QString& /*text*/)
{
    if (ui->radioSalePriceWithTax->isChecked())
        showAmount(ui->lineSalePrice, typedWithTax(ui->lineEditSalePriceWithTax, rate()));
}

void AddEditPOItemDialog::on_radioSalePriceWithoutTax_toggled(bool checked)
{
    ui->lineSalePrice->setEnabled(checked);
    ui->lineEditSalePriceWithTax->setEnabled(!checked);
    if (checked)
        on_lineSalePrice_textChanged(ui->lineSalePrice->text());
    else
        on_lineEditSalePriceWithTax_textChanged(ui->lineEditSalePriceWithTax->text());
}

void AddEditPOItemDialog::on_comboStockPrices_currentIndexChanged(int row)
{
    // No selected row shows 0; otherwise the batch's purchase price is shown with all its digits.
    showWhole(ui->lineStockPrice, row < 0 ? 0.0 : stockListModel->record(row).value(QStringLiteral("PURCHASE_PRICE")).toDouble());
}

void AddEditPOItemDialog::on_checkBoxExpiry_pressed()
{
    // pressed fires before the box changes state, so the date follows the state the box is about
    // to take.
    ui->dateExpiry->setEnabled(!ui->checkBoxExpiry->isChecked());
}

void AddEditPOItemDialog::on_CtrlB()
{
    // In receive mode the new stock code is focused only while it is typed rather than generated.
    if (!receiveMode) {
        ui->lineProductCode->setFocus();
        ui->lineProductCode->selectAll();
    } else if (!ui->checkAutoGenerateNewStockCode->isChecked()) {
        ui->lineRSNewStockCode->setFocus();
        ui->lineRSNewStockCode->selectAll();
    }
}

// Items --------------------------------------------------------------------------

bool AddEditPOItemDialog::validateItemInput()
{
    bool ok = false;
    // The item name is filled only by a successful lookup, so an empty name means an unknown code.
    if (ui->lineItemName->text().isEmpty()) {
        showStatus(tr("Please enter valid product code"), 0);
        return false;
    }
    num(ui->lineUnitPrice, &ok);
    if (!ok) {
        showStatus(tr("Please enter valid unit price of product item"), 0);
        ui->lineUnitPrice->setFocus();
        return false;
    }
    integer(ui->lineOrderQuantity, &ok);
    if (!ok) {
        showStatus(tr("Please enter valid order quantity"), 0);
        return false;
    }
    // A refused price focuses the field the user types, which is the price with tax when that
    // radio is checked.
    return keepsRule(NumberRules::Kind::Price, tr("unit price"), num(ui->lineUnitPrice),
                     ui->radioUnitPriceWitTax->isChecked() ? ui->lineUnitPriceWithTax : ui->lineUnitPrice)
        && keepsRule(NumberRules::Kind::Quantity, tr("order quantity"), integer(ui->lineOrderQuantity),
                     ui->lineOrderQuantity);
}

// The item as the form holds it; false, after saying why, when it cannot be written.
bool AddEditPOItemDialog::itemFields(PurchaseItemFields* fields)
{
    if (!TypedDateEntry::takeTyped(this))
        return false;
    if (ui->lineProductCode->text().isEmpty()) {
        showStatus(tr("Please provide valid product code."), 0);
        ui->lineProductCode->setFocus();
        return false;
    }
    if (!validateItemInput())
        return false;
    ProductFacts product;
    // The product id comes from a fresh lookup of the code as it stands.
    PurchaseItemLookup(inventory()).product(ui->lineProductCode->text(), &product);
    fields->productId = product.id;
    fields->quantity = integer(ui->lineOrderQuantity);
    // The price without tax is the item's truth; what the order stores follows from it.
    const double price = money.toPlaces(num(ui->lineUnitPrice));
    // The stored unit price and the line total both follow from the rounded price without tax.
    fields->unitPrice = money.unitPrice(price, orderRate(), taxApplies());
    fields->lineTotal = money.lineTotal(fields->quantity, price);
    // The sale price is stored as read, without rounding.
    fields->salePrice = num(ui->lineSalePrice);
    fields->batchNumber = ui->lineBatch->text();
    // No expiry gives a null date.
    fields->expiryDate = ui->checkBoxExpiry->isChecked() ? ui->dateExpiry->date() : QDate();
    fields->storageLocation = ui->lineStorage->text();
    if (ui->checkAddToExistingStock->isChecked()) {
        if (ui->comboSelectStock->currentText().isEmpty()) {
            showStatus(tr("Please select stock or uncheck the box captioned 'Add to existing stock'"), 0);
            return false;
        }
        // An existing stock is named by its stock code text.
        fields->stockId = ui->comboSelectStock->currentText();
    }
    return true;
}

void AddEditPOItemDialog::on_pushButton_clicked()
{
    PurchaseItemFields fields;
    if (!itemFields(&fields))
        return;
    OrderTotals totals;
    const PurchaseOrderStore store(inventory(), money, enableTax);
    if (!store.addItem(orderNumber.toInt(), fields, &totals)) {
        showStatus(tr("Error occurred while adding purchase item."), 0);
        return;
    }
    showStatus(tr("Item added to purchase order successfully."), 1);
    // addedSubtotal and addedTax add up over every add in this dialog; tax is counted only when
    // tax applies.
    addedSubtotal += fields.lineTotal;
    if (taxApplies())
        addedTax += money.lineTax(fields.lineTotal, rate());
    // The form is cleared so a second Add cannot book the same item again, and the radio choices
    // are remembered.
    clearAfterAdd();
    storeRadioChoices();
}

void AddEditPOItemDialog::clearAfterAdd()
{
    for (QLineEdit* field : {ui->lineProductCode, ui->lineItemName, ui->lineLineTotal, ui->lineOrderQuantity,
                             ui->lineAvailableStock, ui->lineTaxStatus, ui->lineSalePrice, ui->lineUnitPrice,
                             ui->lineUnitPriceWithTax, ui->lineBatch, ui->lineStorage})
        field->clear();
    ui->labelQuantityUnit->clear();
    ui->dateExpiry->setDate(QDate::currentDate());
}

void AddEditPOItemDialog::storeRadioChoices()
{
    appSettings()->setValue(QLatin1String(UNIT_WITH_TAX), ui->radioUnitPriceWitTax->isChecked());
    appSettings()->setValue(QLatin1String(SALE_WITH_TAX), ui->radioSalePriceWithTax->isChecked());
}

// An update is checked like an add: a quantity or price that is no number is refused.
void AddEditPOItemDialog::on_pushUpdate_clicked()
{
    PurchaseItemFields fields;
    if (!itemFields(&fields))
        return;
    OrderTotals totals;
    const PurchaseOrderStore store(inventory(), money, enableTax);
    if (!store.updateItem(orderNumber.toInt(), itemId.toInt(), fields, &totals)) {
        showStatus(tr("Error occurred while updating purchase item."), 0);
        return;
    }
    showStatus(tr("Purchase item updated successfully."), 1);
    // An update replaces the sums with the change from the figures setItemRecord loaded. Example:
    // loaded total 40 and new total 55 give addedSubtotal 15.
    addedSubtotal = fields.lineTotal - loadedLineTotal;
    if (taxApplies())
        addedTax = money.lineTax(fields.lineTotal, rate()) - loadedLineTax;
    storeRadioChoices();
}

void AddEditPOItemDialog::saveVisible()
{
    // Enter saves through whichever button is visible. In view or receive mode neither is shown,
    // so Enter does nothing.
    if (!ui->pushUpdate->isHidden())
        on_pushUpdate_clicked();
    else if (!ui->pushButton->isHidden())
        on_pushButton_clicked();
}

void AddEditPOItemDialog::on_lineOrderQuantity_returnPressed()
{
    saveVisible();
}

void AddEditPOItemDialog::on_lineUnitPrice_returnPressed()
{
    saveVisible();
}

void AddEditPOItemDialog::on_lineUnitPriceWithTax_returnPressed()
{
    saveVisible();
}

void AddEditPOItemDialog::on_pushClose_clicked()
{
    close();
}

void AddEditPOItemDialog::setItemRecord(const QSqlRecord& item)
{
    ui->pushButton->hide();
    ui->pushUpdate->show();
    setWindowTitle(tr("Update Purchase Order Item"));
    using namespace PurchaseItemColumn;
    itemId = item.value(Id).toString();
    // Setting the code looks the product up at once. That fills the rate and the batch list used
    // further down.
    ui->lineProductCode->setText(item.value(ProductCode).toString());
    ui->lineRSItemCode->setText(item.value(ProductCode).toString());
    ui->lineOrderQuantity->setText(locale.toString(item.value(Quantity).toInt()));
    ui->lineRSOrderedQty->setText(locale.toString(item.value(Quantity).toInt()));
    // With tax off, this overrides the rate the lookup has just filled.
    if (!enableTax)
        ui->lineTaxStatus->setText(QStringLiteral("0"));
    // The stored price gives back its price without tax exactly, and the price
    // with tax shown is derived from that, never the other way round.
    const double price = money.priceWithoutTax(item.value(UnitPrice).toDouble(), orderRate(), taxApplies());
    showAmount(ui->lineUnitPrice, price);
    showAmount(ui->lineUnitPriceWithTax, money.unitPrice(price, orderRate(), taxApplies()));
    showStoredSalePrice(item.value(QStringLiteral("SALE_PRICE")).toDouble());
    ui->lineStorage->setText(item.value(QStringLiteral("STORAGE_LOCATION")).toString());
    ui->lineBatch->setText(item.value(QStringLiteral("BATCH_NUMBER")).toString());

    const QString stockId = item.value(QStringLiteral("STOCK_ID")).toString();
    // A stock id of "-1" marks an item that creates a new stock.
    const bool existing = stockId != QLatin1String("-1");
    ui->checkAddToExistingStock->setChecked(existing);
    ui->checkCreateNewStock->setChecked(!existing);
    if (existing)
        ui->comboSelectStock->setCurrentIndex(ui->comboSelectStock->findText(stockId));
    ui->checkAutoGenerateNewStockCode->setChecked(!existing);
    ui->checkAutoGenerateNewStockCode->setEnabled(!existing);
    ui->lineRSNewStockCode->clear();
    ui->lineRSNewStockCode->setEnabled(false);
    // The discount and reorder fields are editable only for a new stock.
    setEnabled({ui->lineRSDiscount, ui->lineRSReorderLevel, ui->lineRSReorderQty}, !existing);

    const QString expiry = item.value(ExpiryDate).toString();
    ui->checkBoxExpiry->setChecked(!expiry.isEmpty());
    ui->dateExpiry->setEnabled(!expiry.isEmpty());
    if (!expiry.isEmpty())
        ui->dateExpiry->setDate(QDate::fromString(expiry, AppContext::instance()->dateFormat()));
    showWhole(ui->lineRSDiscount, item.value(QStringLiteral("DISCOUNT")).toDouble());
    ui->lineRSReorderLevel->setText(locale.toString(item.value(QStringLiteral("REORDER_LEVEL")).toInt()));
    ui->lineRSReorderQty->setText(locale.toString(item.value(QStringLiteral("REORDER_QUANTITY")).toInt()));
    ui->lineRSTotalReceived->setText(locale.toString(item.value(QStringLiteral("RECEIVED_QUANTITY")).toInt()));
    const QString stockCode = item.value(QStringLiteral("STOCK_CODE")).toString();
    if (!stockCode.isEmpty()) {
        ui->lineRSNewStockCode->setText(stockCode);
        ui->checkAutoGenerateNewStockCode->setChecked(false);
    }
    // The setText calls above fired the price handlers, which filled the line total. The loaded
    // figures therefore reflect the stored row.
    loadedLineTotal = num(ui->lineLineTotal);
    loadedLineTax = taxApplies() ? money.lineTax(loadedLineTotal, rate()) : 0;
}

void AddEditPOItemDialog::setViewMode()
{
    ui->pushUpdate->hide();
    setWindowTitle(tr("View Purchase Order Item"));
}

// Receiving ----------------------------------------------------------------------

void AddEditPOItemDialog::setReceiveMode()
{
    // Receive mode hides the item groups and the Add and Update buttons, leaving only the stock
    // update.
    ui->groupItemDetails->hide();
    ui->groupPOItem->hide();
    ui->pushUpdate->hide();
    ui->pushButton->hide();
    ui->pushUpdateStock->show();
    receiveMode = true;
    setWindowTitle(tr("Receive and Update Stock"));
    resize(990, 550);
    // The help appears half a second later, after the dialog is shown. The string-based SLOT needs
    // ShowHelpMessage to stay a slot of this name.
    QTimer::singleShot(500, this, SLOT(ShowHelpMessage()));
}

void AddEditPOItemDialog::ShowHelpMessage()
{
    ErrorDialog tip(QStringLiteral("err_msg_40"), tr("Receive Stock"),
                    tr("<p>This dialog allows to receive ordered items and add to system inventory.</p> <p>Stock or "
                       "inventory details provided on this dialog will be used for adding purchase order item to "
                       "inventory. You can receive full or partial quantities of the purchased items. Additionally you "
                       "can specify to add received items  to existing stocks or create new stocks.<p><p>After updating "
                       "the stock, please do not forget to change the purchase order status to <b>PARTIALLY "
                       "RECEIVED</b>, or <b>RECEIVED</b>. If you have received all the ordered items, and have added "
                       "them to stock, then change the status to <b>RECEIVED</b>, otherwise to <b>PARTIALLY "
                       "RECEIVED</b></p><p>Here you can specify either to create a new stock with different price, "
                       "code, expiry, batch number, or use the existing stock. If specified the existing stock, only "
                       "the quantity will be updated and rest of the information will not be changed in the inventory. "
                       "</p>"),
                    AppContext::instance()->mainWindow, false, true);
    tip.exec();
}

void AddEditPOItemDialog::on_comboSelectStock_currentIndexChanged(int /*row*/)
{
    const QString code = ui->comboSelectStock->currentText();
    BatchFacts batch;
    // An empty code, or any lookup answer other than Yes, leaves the fields unchanged.
    if (code.isEmpty() || PurchaseItemLookup(inventory()).batch(code, &batch) != PurchaseItemLookup::Yes)
        return;
    ui->checkBoxExpiry->setChecked(batch.expiryDate.isValid());
    ui->dateExpiry->setEnabled(batch.expiryDate.isValid());
    if (batch.expiryDate.isValid())
        ui->dateExpiry->setDate(batch.expiryDate);
    ui->lineBatch->setText(batch.batchNumber);
    showStoredSalePrice(batch.salePrice);
    ui->lineStorage->setText(batch.storageLocation);
    ui->lineStockQuantity->setText(locale.toString(batch.quantity));
    showWhole(ui->lineRSDiscount, batch.discount);
    ui->lineRSReorderLevel->setText(locale.toString(batch.reorderLevel));
    ui->lineRSReorderQty->setText(locale.toString(batch.reorderQuantity));
}

void AddEditPOItemDialog::on_checkAddToExistingStock_toggled(bool /*checked*/)
{
    // The state is read from the box rather than from the argument.
    const bool existing = ui->checkAddToExistingStock->isChecked();
    const QList<QWidget*> newBatchFields = {ui->checkBoxExpiry, ui->dateExpiry, ui->lineBatch, ui->lineStorage,
                                            ui->radioSalePriceWithTax, ui->radioSalePriceWithoutTax,
                                            ui->lineRSDiscount, ui->lineRSReorderLevel, ui->lineRSReorderQty};
    ui->comboSelectStock->setEnabled(existing);
    setEnabled(newBatchFields, !existing);
    ui->checkAutoGenerateNewStockCode->setEnabled(!existing);
    ui->lineRSNewStockCode->clear();
    ui->lineRSNewStockCode->setEnabled(false);
    // For an existing stock, the sale prices are zeroed, refilled from the selected batch, then
    // locked. The create-new box is cleared.
    if (existing) {
        ui->lineSalePrice->setText(QStringLiteral("0"));
        ui->lineEditSalePriceWithTax->setText(QStringLiteral("0"));
        on_comboSelectStock_currentIndexChanged(ui->comboSelectStock->currentIndex());
        setEnabled({ui->lineSalePrice, ui->lineEditSalePriceWithTax}, false);
        ui->checkCreateNewStock->setChecked(false);
        ui->checkAutoGenerateNewStockCode->setChecked(false);
        return;
    }
    // For a new stock, the selection is cleared, the fields are zeroed and the default sale radio
    // follows the tax setting. The toggle handler then applies that radio's field enabling.
    ui->comboSelectStock->setCurrentIndex(-1);
    for (QLineEdit* field : {ui->lineEditSalePriceWithTax, ui->lineSalePrice, ui->lineRSReorderLevel,
                             ui->lineRSReorderQty, ui->lineRSDiscount})
        field->setText(QStringLiteral("0"));
    (enableTax ? ui->radioSalePriceWithTax : ui->radioSalePriceWithoutTax)->setChecked(true);
    on_radioSalePriceWithoutTax_toggled(ui->radioSalePriceWithoutTax->isChecked());
    ui->lineBatch->clear();
    ui->lineStorage->clear();
    ui->lineStockQuantity->clear();
    ui->checkCreateNewStock->setChecked(true);
    // Checking auto-generate clears and disables the typed code through its own handler.
    ui->checkAutoGenerateNewStockCode->setChecked(true);
}

void AddEditPOItemDialog::on_checkCreateNewStock_toggled(bool checked)
{
    // The two boxes mirror each other. setChecked with an unchanged state emits nothing, so they
    // do not loop.
    ui->checkAddToExistingStock->setChecked(!checked);
}

void AddEditPOItemDialog::on_checkAutoGenerateNewStockCode_toggled(bool checked)
{
    if (checked)
        ui->lineRSNewStockCode->clear();
    ui->lineRSNewStockCode->setEnabled(!checked);
}

bool AddEditPOItemDialog::validateStockInput()
{
    struct Check
    {
        bool failed;
        QString message;
        QWidget* field;
    };
    bool ok = false;
    const int received = integer(ui->lineRSReceivedQty, &ok);
    // Zero is refused along with unreadable text.
    if (!ok || received == 0) {
        showStatus(tr("Enter valid numeric value for received quantity"), 0);
        ui->lineRSReceivedQty->setFocus();
        return false;
    }
    // Adding to an existing stock needs only the quantity; the batch fields are not checked.
    if (ui->checkAddToExistingStock->isChecked())
        return true;
    // A code must be typed only when a new stock is created without auto-generation.
    const bool typedCode = ui->checkCreateNewStock->isChecked() && !ui->checkAutoGenerateNewStockCode->isChecked();
    const QString code = ui->lineRSNewStockCode->text();
    bool salePrice = false, level = false, quantity = false, discount = false;
    num(ui->lineSalePrice, &salePrice);
    integer(ui->lineRSReorderLevel, &level);
    integer(ui->lineRSReorderQty, &quantity);
    num(ui->lineRSDiscount, &discount);
    // Only the first failing check is reported. Example: an empty code and a bad sale price show
    // only the code message.
    const Check checks[] = {
        {typedCode && code.trimmed().isEmpty(), tr("Enter valid alpha numeric stock code"), ui->lineRSNewStockCode},
        {ui->checkBoxExpiry->isChecked() && !ui->dateExpiry->date().isValid(),
         tr("Error: Please select valid expiry date."), ui->dateExpiry},
        {!salePrice, tr("Error: Please enter valid value for sale price."), ui->lineSalePrice},
        {!level, tr("Please enter numeric value for reorder level."), ui->lineRSReorderLevel},
        {!quantity, tr("Please enter numeric value for reorder quantity."), ui->lineRSReorderQty},
        {!discount, tr("Discount is invalid. Please enter numeric value 0 to 99%1 99").arg(locale.decimalPoint()),
         ui->lineRSDiscount},
    };
    for (const Check& check : checks) {
        if (check.failed) {
            showStatus(check.message, 0);
            check.field->setFocus();
            return false;
        }
    }
    // Number rules run only once every field reads as a number.
    return keepsRule(NumberRules::Kind::Price, tr("sale price"), num(ui->lineSalePrice), ui->lineSalePrice)
        && keepsRule(NumberRules::Kind::Discount, tr("discount"), num(ui->lineRSDiscount), ui->lineRSDiscount);
}

bool AddEditPOItemDialog::confirmBeyondOrder(int received)
{
    // Example: 8 already received, 5 now and 10 ordered give 13 > 10, so the user is asked.
    const int total = integer(ui->lineRSTotalReceived) + received;
    const int ordered = integer(ui->lineOrderQuantity);
    if (total <= ordered)
        return true;
    return askYesNo(this, tr("Stock Update"),
                    tr("This brings the quantity received to %1, more than the %2 ordered. Do you want to "
                       "receive it?")
                        .arg(locale.toString(total), locale.toString(ordered)));
}

bool AddEditPOItemDialog::receiptAccepted(int result, const StockReceipt& receipt, const QString& field, int limit)
{
    // Only Received returns true; every other result shows its message and returns false.
    switch (result) {
    case StockReceiving::Received:
        return true;
    case StockReceiving::InvalidQuantity:
        showStatus(tr("Enter valid numeric value for received quantity"), 0);
        ui->lineRSReceivedQty->setFocus();
        break;
    case StockReceiving::NegativeQuantity:
        showStatus(tr("A delivery can not be negative. Please enter the quantity received."), 0);
        ui->lineRSReceivedQty->setFocus();
        break;
    case StockReceiving::TextTooLong:
        // The field name is passed through tr when the message is built.
        showStatus(tr("%1 is too long: at most %2 characters.").arg(tr(qPrintable(field))).arg(limit), 0);
        break;
    case StockReceiving::CodeTaken:
        showStatus(tr("Error: stock code %1 already exists. Please choose some other.").arg(receipt.newCode), 0);
        break;
    case StockReceiving::BatchGone:
        showStatus(tr("Error: stock %1 no longer exists. Nothing was received.").arg(receipt.existingCode), 0);
        break;
    case StockReceiving::ItemGone:
        showStatus(tr("Error: this purchase order item no longer exists. Nothing was received."), 0);
        break;
    case StockReceiving::ItemNotSaved:
        showStatus(tr("Error occurred while saving stock details."), 0);
        break;
    case StockReceiving::OutcomeUnknown:
        showStatus(unknownOutcomeText(), 0);
        break;
    case StockReceiving::NotRepeated:
        // The user has just chosen so.
        break;
    default:
        showStatus(tr("Error occurred while updating the stock."), 0);
    }
    return false;
}

// Asks first; then the item's received quantity and the stock change are
// written together, or nothing is.
void AddEditPOItemDialog::on_pushUpdateStock_clicked()
{
    clearStatus();
    if (!TypedDateEntry::takeTyped(this))
        return;
    if (!validateStockInput())
        return;
    StockReceipt receipt;
    receipt.itemId = itemId.toInt();
    receipt.vendorId = vendorId.toInt();
    receipt.quantity = integer(ui->lineRSReceivedQty);
    if (ui->checkAddToExistingStock->isChecked()) {
        receipt.existingCode = ui->comboSelectStock->currentText();
        if (receipt.existingCode.isEmpty()) {
            showStatus(tr("Please select stock or uncheck the box captioned 'Add to existing stock'"), 0);
            return;
        }
    } else if (!ui->checkAutoGenerateNewStockCode->isChecked()) {
        // With auto-generation, newCode stays empty.
        receipt.newCode = ui->lineRSNewStockCode->text();
    }
    receipt.batchNumber = ui->lineBatch->text();
    receipt.expiryDate = ui->checkBoxExpiry->isChecked() ? ui->dateExpiry->date() : QDate();
    receipt.storageLocation = ui->lineStorage->text();
    receipt.salePrice = num(ui->lineSalePrice);
    receipt.discount = num(ui->lineRSDiscount);
    receipt.reorderLevel = integer(ui->lineRSReorderLevel);
    receipt.reorderQuantity = integer(ui->lineRSReorderQty);

    QString field;
    int limit = 0;
    // The receipt is checked before any question, so an invalid receipt never reaches the
    // confirmations.
    if (!receiptAccepted(StockReceiving::check(receipt, &field, &limit), receipt, field, limit))
        return;

    // Both answers must be yes. The beyond-order question is asked only after the first yes.
    if (!askYesNo(this, tr("Stock Update"),
                  tr("Stock will be adjusted according to details provided. Do you want to proceed"))
        || !confirmBeyondOrder(receipt.quantity))
        return;

    QString code;
    int total = 0;
    // receive gives back the code of the stock used and the new total received.
    if (!receiptAccepted(StockReceiving(inventory()).receive(receipt, &code, &total), receipt))
        return;
    // The new total feeds the next beyond-order check.
    ui->lineRSTotalReceived->setText(locale.toString(total));
    // A second click must not receive the same delivery again.
    ui->lineRSReceivedQty->clear();
    showStatus(tr("Stock updated successfully."), 1);
    // The batch list is refilled so a newly created stock appears. Selecting it by code then
    // refills the batch fields from the stock.
    PurchaseItemLookup(inventory()).selectBatches(stockListModel, ui->lineProductCode->text());
    ui->comboSelectStock->setCurrentIndex(ui->comboSelectStock->findText(code));
    // Only the sale price choice is remembered here.
    appSettings()->setValue(QLatin1String(SALE_WITH_TAX), ui->radioSalePriceWithTax->isChecked());
}
