// Sale screen: entering a stock code as a line of the current sale.

#include "pos/cpos.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/numberrules.h"
#include "foundation/logic/transaction.h"
#include "foundation/logic/money.h"
#include "pos/logic/poledisplay.h"
#include "pos/logic/salesmodel.h"
#include "ui_cpos.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLocale>
#include <QTableView>

namespace {

// Faults of an entry whose message names at most the batch (%1), with the
// field the cashier corrects.
struct EntryFault
{
    // The result this row handles; showEntryFault searches the table for it in order.
    LineOutcome::Result result;
    // Source text only. It is translated with tr() when shown, and the marker puts it under the
    // "CPOS" context for translators.
    const char* text;
    // The Ui_CPOS field that takes focus after the message, or nullptr when no field is focused.
    QLineEdit* Ui_CPOS::*field;
};

// Results not listed here are handled by the switch in showEntryFault, each with its own message.
const EntryFault ENTRY_FAULTS[] = {
    {LineOutcome::Result::NegativeQuantity,
     QT_TRANSLATE_NOOP("CPOS", "Quantity can not be negative. Please use return mode for returned items."),
     &Ui_CPOS::lineEditItems},
    {LineOutcome::Result::NegativeSubQuantity,
     QT_TRANSLATE_NOOP("CPOS", "Sub quantity can not be negative. Please use return mode for returned items."),
     &Ui_CPOS::lineEditSubItems},
    {LineOutcome::Result::NoQuantity,
     QT_TRANSLATE_NOOP("CPOS", "A line needs a quantity: enter at least one item or sub item."),
     &Ui_CPOS::lineEditItems},
    {LineOutcome::Result::ReadFailed, QT_TRANSLATE_NOOP("CPOS", "Could not retrieve data from inventory"), nullptr},
    {LineOutcome::Result::NegativePrice, QT_TRANSLATE_NOOP("CPOS", "The sale price can not be below 0."),
     &Ui_CPOS::lineSelectedSalePrice},
    {LineOutcome::Result::PercentOutOfRange, QT_TRANSLATE_NOOP("CPOS", "The discount must lie between 0 and 100 %."),
     &Ui_CPOS::lineEditDiscount},
    {LineOutcome::Result::WholeUnitsOnly,
     QT_TRANSLATE_NOOP("CPOS", "This item can only be sold as a whole. Sub Quantity should be 0."), nullptr},
    {LineOutcome::Result::LineNotStored,
     QT_TRANSLATE_NOOP("CPOS", "Error occurred while logging transaction. Please check sales database connection."),
     nullptr},
    {LineOutcome::Result::StockNotChanged,
     QT_TRANSLATE_NOOP("CPOS", "Could not update the stock of %1, so the item was not added. Please check inventory "
                               "database connection."),
     nullptr},
    {LineOutcome::Result::Conflict,
     QT_TRANSLATE_NOOP("CPOS", "Other tills sold from the same stock at the same moment, so %1 was not added. Please "
                               "enter it again."),
     nullptr},
};

} // namespace

void CPOS::on_lineEditBarCode_returnPressed()
{
    // A typed or scanned code from the barcode field goes through the same path as a product
    // button.
    enterCode(ui->lineEditBarCode->text());
}

// Turns a code into a sale line. It clears the status, lets earlier outcomes settle, starts a new
// sale when needed, reads the typed fields and has the session enter the line. An out-of-stock
// result asks the cashier and is retried once with the sale allowed. Any other result that is not
// Added shows its fault and leaves the fields as they are, for correction.
void CPOS::enterCode(const QString& code)
{
    clearStatus();
    printOnEnter = false;
    if (actOnEarlierOutcomes() == SaleSession::Standing::StillParked)
        return;
    // A saved sale is never extended: the item starts the next sale.
    if (saleState == 2 && !startNewSaleKeepingEntry())
        return;
    // A price shown or typed for a chosen product is that product's: another
    // code (a scan) entered meanwhile is priced from its own batch, and the
    // choice stays for the cashier's Enter.
    const QString chosen = ui->lineEditBarCode->text();
    // For example, with "123" typed in the barcode field and "456" scanned, forChoice is false.
    // The typed price is then not applied to 456, and finishEntry leaves "123" in place.
    const bool forChoice = chosen.isEmpty() || chosen == code;
    LineRequest request;
    if (!readLineRequest(&request, forChoice))
        return;

    session.setUserName(AppContext::instance()->currentUserName());
    // The session is given the current user's name before each entry, so the line carries whoever
    // is logged in now.
    LineOutcome outcome = session.enterLine(code, request);
    if (outcome.saleCreated)
        showNewSale(outcome.createdAt);
    if (outcome.result == LineOutcome::Result::OutOfStock) {
        if (!confirmOutOfStockSale()) {
            showStatus(tr("This item is out of stock"), true);
            return;
        }
        // The third argument lets the out-of-stock sale go through; the outcome of this retry
        // replaces the first one.
        outcome = session.enterLine(code, request, true);
    }
    if (outcome.result != LineOutcome::Result::Added) {
        // When storing failed, the totals are shown again from what was stored before the fault
        // message.
        if (outcome.storeFailed)
            showStoredTotals();
        showEntryFault(outcome, code);
        return;
    }
    if (outcome.soldOutOfStock)
        showStatus(tr("Out of stock item sale. Please update stock."), true);

    // The session added the stored line to the shown ones.
    showAddedLine(outcome.amounts.lineTotal);
    // Only reached on success, so the fields are reset only after a line was really added.
    finishEntry(forChoice);
}

void CPOS::showEntryFault(const LineOutcome& outcome, const QString& code)
{
    // A table row wins over the switch below. A text with "%1" is filled with the stock name from
    // the outcome.
    for (const EntryFault& fault : ENTRY_FAULTS) {
        if (fault.result != outcome.result)
            continue;
        const QString text = tr(fault.text);
        showStatus(text.contains(QLatin1String("%1")) ? text.arg(outcome.stock.name) : text, true);
        if (fault.field)
            (ui->*fault.field)->setFocus();
        return;
    }
    switch (outcome.result) {
    case LineOutcome::Result::OutcomeUnknown:
        showStatus(unknownOutcomeText(), true);
        break;
    case LineOutcome::Result::InvalidCode:
        showStatus(tr("Stock code %1 is invalid.").arg(code), true);
        // Only an invalid code clears the barcode field; other faults keep it for another Enter.
        ui->lineEditBarCode->clear();
        break;
    case LineOutcome::Result::BothDiscounts:
        showStatus(tr("Enter discount either in % or in %1 amount, and not both.").arg(currencySymbol), true);
        ui->lineEditDiscount->setFocus();
        break;
    case LineOutcome::Result::NotFound:
        showStatus(tr("No stock found with code %1").arg(code), true);
        break;
    case LineOutcome::Result::StoredNumberRefused:
        showStoredNumberRefused(outcome, code);
        break;
    case LineOutcome::Result::AmountOutOfRange:
        // For example, a 20 % line discount typed as an amount above a line amount of 12.50 is
        // refused, and the message names the line amount in the chosen currency and decimals.
        showStatus(tr("The discount must lie between 0 and the line's amount of %1 %2.")
                       .arg(currencySymbol, locale->toString(outcome.lineAmount, 'f', decimalPlaces)),
                   true);
        ui->lineEditAbsDiscount->setFocus();
        break;
    case LineOutcome::Result::NotAvailable:
        showNotAvailable(outcome.stock);
        break;
    case LineOutcome::Result::SubQuantityTooLarge:
        showStatus(tr("A line holds at most %1 sub items.").arg(locale->toString(SaleCalculator::kMostSubItems)), true);
        ui->lineEditSubItems->setFocus();
        break;
    case LineOutcome::Result::PriceTooLarge:
        showStatus(tr("A typed price must be below %1.")
                       .arg(fixedText(saleCalculator().maxTypedPrice(), decimalPlaces, *locale)),
                   true);
        ui->lineSelectedSalePrice->setFocus();
        break;
    case LineOutcome::Result::TooManyUnits:
        showStatus(tr("A line holds at most %1 units of %2.")
                       .arg(locale->toString(outcome.mostUnits), outcome.stock.name),
                   true);
        ui->lineEditItems->setFocus();
        break;
    case LineOutcome::Result::AmountTooLarge:
        showStatus(tr("Prices and line amounts must be numbers below %1.")
                       .arg(fixedText(saleCalculator().maxAmount(), decimalPlaces, *locale)),
                   true);
        ui->lineSelectedSalePrice->setFocus();
        break;
    // Results with no message, such as Added, show nothing.
    default:
        break;
    }
}

// The batch holds a number no door takes today: the line is refused, naming the field to correct.
void CPOS::showStoredNumberRefused(const LineOutcome& outcome, const QString& code)
{
    using Field = SaleCalculator::StoredField;
    const StockRecord& stock = outcome.stock;
    // Sale price maps to the Price rule and discount to the Discount rule. Any other field is
    // treated as the tax rate for the rule, the field name and the value alike.
    const bool price = outcome.brokenField == Field::SalePrice;
    const NumberRules::Kind kind = price ? NumberRules::Kind::Price
        : outcome.brokenField == Field::Discount ? NumberRules::Kind::Discount
                                                 : NumberRules::Kind::TaxRate;
    const QString field = price ? tr("sale price") : outcome.brokenField == Field::Discount ? tr("discount") : tr("tax rate");
    const double value = price ? stock.salePrice : outcome.brokenField == Field::Discount ? stock.discount : stock.taxRate;
    showStatus(tr("Stock %1 can not be sold: %2 Please correct it in the inventory.")
                   .arg(code, NumberRules::refusal(kind, field, value, decimalPlaces, *locale)),
               true);
}

void CPOS::showNotAvailable(const StockRecord& stock)
{
    // Shows the stock counts from the outcome's record, both items and sub items.
    showStatus(tr("Requested quantity is not available. There are %1 items, and %2 sub items in the stock.")
                   .arg(stock.quantity)
                   .arg(stock.subItems),
               true);
}

// Reads the typed fields into request in a fixed order: price, percent discount, amount discount,
// quantity, then sub quantity. It stops at the first bad field with a message and focus on that
// field, returning false. A field left empty fails to parse, which is why finishEntry refills
// these fields with "0" and "1".
bool CPOS::readLineRequest(LineRequest* request, bool withPrice)
{
    // Shows the message, focuses the field and returns false, so each check below can return it
    // directly.
    const auto field = [this](QLineEdit* edit, const QString& text) {
        showStatus(text, true);
        edit->setFocus();
        return false;
    };
    bool ok = true;
    const QString price = ui->lineSelectedSalePrice->text();
    // A typed price counts only for the chosen product and only when the field is not empty;
    // otherwise the batch price is used.
    request->customPrice = withPrice && !price.isEmpty();
    if (request->customPrice) {
        request->priceWithTax = locale->toDouble(price, &ok);
        if (!ok)
            return field(ui->lineSelectedSalePrice, tr("Please enter valid value for sale price."));
    }
    const QString decimalPoint = locale->decimalPoint();
    request->percentDiscount = locale->toDouble(ui->lineEditDiscount->text(), &ok);
    // The placeholder stands between the digits of "99.99"; arg() would read it as %19.
    if (!ok)
        return field(ui->lineEditDiscount, tr("Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.")
                                               .replace(QLatin1String("%1"), decimalPoint));
    request->amountDiscount = locale->toDouble(ui->lineEditAbsDiscount->text(), &ok);
    if (!ok)
        return field(ui->lineEditAbsDiscount, tr("Discount is invalid. Please enter valid discount value. Example %1 2%250")
                                                  .replace(QLatin1String("%1"), currencySymbol)
                                                  .replace(QLatin1String("%2"), decimalPoint));
    request->quantity = locale->toInt(ui->lineEditItems->text(), &ok);
    if (!ok)
        return field(ui->lineEditItems, tr("Quantity is invalid. Please enter numeric quantity value."));
    request->subQuantity = locale->toInt(ui->lineEditSubItems->text(), &ok);
    if (!ok)
        return field(ui->lineEditSubItems, tr("Sub items is invalid. Please enter numeric sub items value."));
    request->isReturn = ui->checkReturnMode->isChecked();
    return true;
}

void CPOS::createSaleTransaction()
{
    const QDateTime now = QDateTime::currentDateTime();
    // The same timestamp goes to the session and to both stamp fields, so they agree.
    session.createSale(AppContext::instance()->currentUserName(), now);
    showNewSale(now);
}

void CPOS::showNewSale(const QDateTime& createdAt)
{
    ui->dateTimeInvoiceTimeStamp->setDateTime(createdAt);
    ui->dateTimeReceiptTimeStamp->setDateTime(createdAt);
    // The invoice and receipt fields both show the same transactionId.
    ui->lineInvoiceNumber->setText(transactionId);
    ui->lineReceiptNumber->setText(transactionId);
}

void CPOS::refreshSaleLines()
{
    // The session fills the model, and the column titles and visibility are applied again
    // afterwards.
    session.showLines(salesModel);
    applySaleLineColumns();
}

void CPOS::showAddedLine(double lineTotal)
{
    // The latest total is always kept, so a batch that is shown later uses its last line's total.
    lastAddedLineTotal = lineTotal;
    if (addedLinesPending)
        return;
    // Marks the first row of a batch. It is set only when nothing is pending, so later lines of
    // the same batch keep the earlier mark.
    firstUnshownRow = salesModel->rowCount() - 1;
    if (lineShownThisTurn) {
        addedLinesPending = true;
        return;
    }
    // A single scan shows at once; those after it in the same turn wait for its end.
    showAddedLines();
    lineShownThisTurn = true;
    // Queued, so it runs only after the events already waiting. For example, with three scans in
    // one turn, the first shows at once at row r. The second marks r+1 as pending, the third just
    // updates the total, and endEntryTurn then shows rows from r+1.
    QMetaObject::invokeMethod(this, &CPOS::endEntryTurn, Qt::QueuedConnection);
}

void CPOS::endEntryTurn()
{
    // Lets the next turn show its first line at once again.
    lineShownThisTurn = false;
    if (!addedLinesPending)
        return;
    addedLinesPending = false;
    showAddedLines();
}

void CPOS::showAddedLines()
{
    // Scrolls to the newest line, fits the columns to the lines not yet fitted, then shows the
    // totals.
    ui->tableViewItems->scrollToBottom();
    fitColumnsToLines(firstUnshownRow);
    showSaleTotals(lastAddedLineTotal);
}

void CPOS::fitColumnsToLines(int firstRow)
{
    // The first line fits the columns to it and their titles; a later one
    // only widens a column its text overflows, measuring only texts not met
    // before, which costs a few cells, not every line in view.
    QTableView* view = ui->tableViewItems;
    // Row 0, or -1 for an empty model, means a full resize to all lines and titles; fittedTexts is
    // not consulted.
    if (firstRow <= 0) {
        ResizeTableViewColumns();
        return;
    }
    // One extra pixel for the grid line when it is drawn.
    const int grid = view->showGrid() ? 1 : 0;
    // One set of already measured texts per column, grown to the model's column count.
    fittedTexts.resize(salesModel->columnCount());
    for (int row = firstRow; row < salesModel->rowCount(); ++row) {
        for (int column = 0; column < salesModel->columnCount(); ++column) {
            const QModelIndex cell = salesModel->index(row, column);
            const QString text = cell.data().toString();
            if (view->isColumnHidden(column) || fittedTexts.at(column).contains(text))
                continue;
            const int needed = view->sizeHintForIndex(cell).width() + grid;
            // Columns only widen here and never shrink to fit shorter text.
            if (needed > view->columnWidth(column))
                view->setColumnWidth(column, needed);
            fittedTexts[column].insert(text);
        }
    }
}

void CPOS::applySaleLineColumns()
{
    using namespace SaleLineColumn;
    // The titled columns; every other one is hidden and keeps its field name.
    const struct
    {
        Column column;
        QString title;
        bool shown;
    } titled[] = {{ItemIndex, tr("Index"), true}, {ProductName, tr("Product"), true}, {Quantity, tr("Qty"), true},
                  {SalePrice, tr("Unit Price"), true}, {SubItems, tr("Sub Qty"), subItemsMode},
                  {Discount, tr("Discount"), true}, {SubTotal, tr("Line Total"), true},
                  {SubTax, tr("Line %1").arg(taxName), taxEnabled}};
    // Starts with every column hidden, so only titled columns whose flag is true end up visible.
    QVector<bool> shown(salesModel->columnCount(), false);
    for (const auto& column : titled) {
        // A titled column beyond the model's columns is skipped rather than indexed.
        if (column.column >= shown.size())
            continue;
        salesModel->setHeaderData(column.column, Qt::Horizontal, column.title);
        shown[column.column] = column.shown;
    }
    for (int column = 0; column < shown.size(); ++column)
        ui->tableViewItems->setColumnHidden(column, !shown.at(column));

    // Sub quantities read before the unit price.
    QHeaderView* header = ui->tableViewItems->horizontalHeader();
    if (subItemsMode && header->visualIndex(SubItems) > header->visualIndex(SalePrice))
        header->moveSection(header->visualIndex(SubItems), header->visualIndex(SalePrice));
}

SaleCalculator CPOS::saleCalculator() const
{
    // Returned by value from the session.
    return session.saleCalculator();
}

bool CPOS::confirmOutOfStockSale()
{
    // True only when the cashier chooses Yes.
    return confirm(tr("Out of Stock Item"),
                   tr("This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, "
                      "and No to cancel."),
                   QMessageBox::Warning);
}

void CPOS::showLineOnDisplay(double lineTotal)
{
    // Returns when the display is off or was freed after a failed open.
    if (!poleDisplayEnabled || !poleDisplay)
        return;
    poleDisplay->showPrice(locale->toString(lineTotal, 'f', decimalPlaces));
    // The line total uses the locale's decimals, while the grand total uses the payment's own
    // format, like the total field.
    poleDisplay->showTotal(session.payment().format(grandTotal));
}

void CPOS::showSaleTotals(double lineTotal)
{
    showTotals();
    showLineOnDisplay(lineTotal);
    // Runs the paid field's handler again with its unchanged text, since a new total does not edit
    // that field itself.
    on_lineEditPaid_textChanged(ui->lineEditPaid->text());
}

void CPOS::showTotals()
{
    ui->lineEditTotal->setText(session.payment().format(grandTotal));
    // Tax uses fixed decimals in the locale; the total uses the payment's format.
    ui->lineEditTax->setText(fixedText(session.shownTax(), decimalPlaces, *locale));
    showTotalLabel();
}

void CPOS::showTotalLabel()
{
    // Which way the money goes: a return within a larger sale is still paid for.
    ui->labelTotal->setText((session.shownTotal() < 0 ? tr("REFUND %1") : tr("TOTAL %1")).arg(currencySymbol));
}

void CPOS::finishEntry(bool choiceEntered)
{
    // Fields that hold their text already are left alone: each line would
    // otherwise pay for laying out the same text again.
    const auto reset = [](QLineEdit* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    // Only an entry for the chosen product clears the product choice; a scan entered meanwhile
    // leaves it.
    if (choiceEntered) {
        reset(ui->lineEditBarCode, QString());
        reset(ui->lineSelectedProduct, QString());
        reset(ui->lineSelectedSalePrice, QString());
    }
    // The product list is cleared after every added line, whatever the entry was.
    ui->comboBoxProducts->clear();
    // With resetQuantity off, the quantity and discounts stay as they are for the next line.
    if (resetQuantity) {
        reset(ui->lineEditAbsDiscount, QStringLiteral("0"));
        reset(ui->lineEditDiscount, QStringLiteral("0"));
        reset(ui->lineEditItems, QStringLiteral("1"));
        reset(ui->lineEditSubItems, QStringLiteral("0"));
    }
    stampNow(ui->dateTimeInvoiceTimeStamp);
    stampNow(ui->dateTimeReceiptTimeStamp);
    // Records that at least one line has been added.
    itemAdded = true;
}

void CPOS::stampNow(QDateTimeEdit* stamp)
{
    // The stamps show whole seconds: within the second one stands as it is,
    // sparing each line a reformat.
    const QDateTime now = QDateTime::currentDateTime();
    // Compares whole seconds only, so two lines within the same second leave the stamp as it is.
    if (stamp->dateTime().toSecsSinceEpoch() != now.toSecsSinceEpoch())
        stamp->setDateTime(now);
}
