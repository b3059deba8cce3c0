// Sale screen: entering a stock code as a line of the current sale.

#include "pos/cpos.h"

#include "foundation/logic/appcontext.h"
#include "pos/logic/poledisplay.h"
#include "pos/logic/salesmodel.h"
#include "ui_cpos.h"

#include <QDateTimeEdit>
#include <QHeaderView>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableView>

namespace {

// Letters, digits, the blank and 31 punctuation characters, 1 to 50 of them.
const QRegularExpression& stockCodePattern()
{
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-zA-Z0-9 ") + QRegularExpression::escape(QStringLiteral("!@#$%^&*()-_=+[]{}|;:'\"?/,.<>~`"))
        + QStringLiteral("]{1,50}")));
    return pattern;
}

} // namespace

void CPOS::on_lineEditBarCode_returnPressed()
{
    clearStatus();
    // A saved sale is never extended: the item starts the next sale.
    if (saleState == 2 && !startNewSaleKeepingEntry())
        return;
    if (!validateSaleInputs())
        return;
    // The sale's row exists before the stock is looked up and stays when the entry stops.
    if (transactionId.isEmpty())
        createSaleTransaction();

    const QString code = ui->lineEditBarCode->text();
    StockRecord stock;
    switch (session.readStock(code, &stock)) {
    case SaleEntry::Lookup::Failed:
        showStatus(tr("Could not retrieve data from inventory"), true);
        return;
    case SaleEntry::Lookup::NotFound:
        showStatus(tr("No stock found with code %1").arg(code), true);
        return;
    case SaleEntry::Lookup::Found:
        break;
    }

    const LineRequest request = typedLineRequest(ui->checkReturnMode->isChecked());
    if (!acceptStock(stock, request))
        return;

    LineAmounts amounts;
    switch (session.addLine(code, stock, request, &amounts)) {
    case SaleSession::AddResult::LineNotStored:
        showStatus(tr("Error occurred while logging transaction. Please check sales database connection."), true);
        return;
    case SaleSession::AddResult::StockNotChanged:
        showStatus(tr("Could not update the stock of %1, so the item was not added. Please check inventory database "
                      "connection.")
                       .arg(stock.name),
                   true);
        return;
    case SaleSession::AddResult::Conflict:
        showStatus(tr("Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it "
                      "again.")
                       .arg(stock.name),
                   true);
        return;
    case SaleSession::AddResult::Added:
        break;
    }

    // The session added the stored line to the shown ones.
    ui->tableViewItems->scrollToBottom();
    fitColumnsToLastLine();
    showSaleTotals(amounts.lineTotal);
    finishEntry();
}

bool CPOS::acceptStock(const StockRecord& stock, const LineRequest& request)
{
    double lineAmount = 0.0;
    switch (session.checkLine(stock, request, &lineAmount)) {
    case SaleSession::LineCheck::NegativePrice:
        showStatus(tr("The sale price can not be below 0."), true);
        ui->lineSelectedSalePrice->setFocus();
        return false;
    case SaleSession::LineCheck::PercentOutOfRange:
        showStatus(tr("The discount must lie between 0 and 100 %."), true);
        ui->lineEditDiscount->setFocus();
        return false;
    case SaleSession::LineCheck::NegativeAmount:
    case SaleSession::LineCheck::AmountAboveLine:
        showStatus(tr("The discount must lie between 0 and the line's amount of %1 %2.")
                       .arg(currencySymbol, locale->toString(lineAmount, 'f', session.settings().decimalPlaces)),
                   true);
        ui->lineEditAbsDiscount->setFocus();
        return false;
    case SaleSession::LineCheck::WholeUnitsOnly:
        showStatus(tr("This item can only be sold as a whole. Sub Quantity should be 0."), true);
        return false;
    case SaleSession::LineCheck::NotAvailable:
        showStatus(tr("Requested quantity is not available. There are %1 items, and %2 sub items in the stock.")
                       .arg(stock.quantity)
                       .arg(stock.subItems),
                   true);
        return false;
    case SaleSession::LineCheck::Fits:
        break;
    }
    // Asked only of a line that may be sold at all.
    if (session.isOutOfStock(stock, request.isReturn)) {
        if (!warnOutOfStock) {
            showStatus(tr("Out of stock item sale. Please update stock."), true);
        } else if (!confirmOutOfStockSale()) {
            showStatus(tr("This item is out of stock"), true);
            return false;
        }
    }
    return true;
}

bool CPOS::validateSaleInputs()
{
    const QString code = ui->lineEditBarCode->text();
    if (!stockCodePattern().match(code).hasMatch()) {
        showStatus(tr("Stock code %1 is invalid.").arg(code), true);
        ui->lineEditBarCode->clear();
        return false;
    }

    bool ok = true;
    if (!ui->lineSelectedSalePrice->text().isEmpty()) {
        locale->toDouble(ui->lineSelectedSalePrice->text(), &ok);
        if (!ok) {
            showStatus(tr("Please enter valid value for sale price."), true);
            ui->lineSelectedSalePrice->setFocus();
            return false;
        }
    }

    bool percentOk = false;
    bool amountOk = false;
    const double percent = locale->toDouble(ui->lineEditDiscount->text(), &percentOk);
    const double amount = locale->toDouble(ui->lineEditAbsDiscount->text(), &amountOk);
    const QString decimalPoint = locale->decimalPoint();
    if (percent != 0.0 && amount != 0.0) {
        showStatus(tr("Enter discount either in % or in %1 amount, and not both.").arg(currencySymbol), true);
        ui->lineEditDiscount->setFocus();
        return false;
    }
    if (!percentOk) {
        // The placeholder stands between the digits of "99.99"; arg() would read it as %19.
        showStatus(tr("Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.")
                       .replace(QLatin1String("%1"), decimalPoint),
                   true);
        ui->lineEditDiscount->setFocus();
        return false;
    }
    if (!amountOk) {
        showStatus(tr("Discount is invalid. Please enter valid discount value. Example %1 2%250")
                       .replace(QLatin1String("%1"), currencySymbol)
                       .replace(QLatin1String("%2"), decimalPoint),
                   true);
        ui->lineEditAbsDiscount->setFocus();
        return false;
    }

    const int quantity = locale->toInt(ui->lineEditItems->text(), &ok);
    if (!ok) {
        showStatus(tr("Quantity is invalid. Please enter numeric quantity value."), true);
        ui->lineEditItems->setFocus();
        return false;
    }
    const int subQuantity = locale->toInt(ui->lineEditSubItems->text(), &ok);
    if (!ok) {
        showStatus(tr("Sub items is invalid. Please enter numeric sub items value."), true);
        ui->lineEditSubItems->setFocus();
        return false;
    }
    // Items come back through return mode, which books them as returned.
    if (quantity < 0) {
        showStatus(tr("Quantity can not be negative. Please use return mode for returned items."), true);
        ui->lineEditItems->setFocus();
        return false;
    }
    if (subQuantity < 0) {
        showStatus(tr("Sub quantity can not be negative. Please use return mode for returned items."), true);
        ui->lineEditSubItems->setFocus();
        return false;
    }
    return true;
}

void CPOS::createSaleTransaction()
{
    const QDateTime now = QDateTime::currentDateTime();
    session.createSale(AppContext::instance()->currentUserName(), now);
    ui->dateTimeInvoiceTimeStamp->setDateTime(now);
    ui->dateTimeReceiptTimeStamp->setDateTime(now);
    ui->lineInvoiceNumber->setText(transactionId);
    ui->lineReceiptNumber->setText(transactionId);
}

void CPOS::refreshSaleLines()
{
    session.showLines(salesModel);
    applySaleLineColumns();
}

void CPOS::fitColumnsToLastLine()
{
    // The first line fits the columns to it and their titles; a later one
    // only widens a column its text overflows, measuring only texts not met
    // before, which costs a few cells, not every line in view.
    QTableView* view = ui->tableViewItems;
    const int row = salesModel->rowCount() - 1;
    if (row <= 0) {
        ResizeTableViewColumns();
        return;
    }
    const int grid = view->showGrid() ? 1 : 0;
    fittedTexts.resize(salesModel->columnCount());
    for (int column = 0; column < salesModel->columnCount(); ++column) {
        const QModelIndex cell = salesModel->index(row, column);
        const QString text = cell.data().toString();
        if (view->isColumnHidden(column) || fittedTexts.at(column).contains(text))
            continue;
        const int needed = view->sizeHintForIndex(cell).width() + grid;
        if (needed > view->columnWidth(column))
            view->setColumnWidth(column, needed);
        fittedTexts[column].insert(text);
    }
}

void CPOS::applySaleLineColumns()
{
    // tblSalesInvoice in column order; hidden columns keep their field names.
    const QString titles[] = {QString(), QString(), tr("Index"), tr("Product"), tr("Qty"), QString(),
                              tr("Unit Price"), tr("Sub Qty"), tr("Discount"), tr("Line Total"), QString(),
                              tr("Line %1").arg(taxName)};
    const bool shown[] = {false, false, true, true, true, false, true, subItemsMode, true, true, false, taxEnabled};
    const int knownColumns = int(sizeof shown / sizeof shown[0]);
    for (int column = 0; column < salesModel->columnCount(); ++column) {
        const bool known = column < knownColumns;
        if (known && !titles[column].isEmpty())
            salesModel->setHeaderData(column, Qt::Horizontal, titles[column]);
        ui->tableViewItems->setColumnHidden(column, !known || !shown[column]);
    }

    // Sub quantities read before the unit price.
    QHeaderView* header = ui->tableViewItems->horizontalHeader();
    if (subItemsMode && header->visualIndex(7) > header->visualIndex(6))
        header->moveSection(header->visualIndex(7), header->visualIndex(6));
}

SaleCalculator CPOS::saleCalculator() const
{
    return session.saleCalculator();
}

LineRequest CPOS::typedLineRequest(bool isReturn) const
{
    LineRequest request;
    request.quantity = locale->toInt(ui->lineEditItems->text());
    request.subQuantity = locale->toInt(ui->lineEditSubItems->text());
    request.customPrice = !ui->lineSelectedSalePrice->text().isEmpty();
    request.priceWithTax = locale->toDouble(ui->lineSelectedSalePrice->text());
    request.percentDiscount = locale->toDouble(ui->lineEditDiscount->text());
    request.amountDiscount = locale->toDouble(ui->lineEditAbsDiscount->text());
    request.isReturn = isReturn;
    return request;
}

bool CPOS::confirmOutOfStockSale()
{
    return QMessageBox::warning(this, tr("Out of Stock Item"),
                                tr("This item is out of stock. Do you still want to proceed with the sale? Press Yes "
                                   "to proceed, and No to cancel."),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        == QMessageBox::Yes;
}

void CPOS::showLineOnDisplay(double lineTotal)
{
    if (!poleDisplayEnabled || !poleDisplay)
        return;
    poleDisplay->showPrice(locale->toString(lineTotal, 'f', decimalPlaces));
    poleDisplay->showTotal(ui->lineEditTotal->text());
}

void CPOS::showSaleTotals(double lineTotal)
{
    ui->lineEditTotal->setText(locale->toString(grandTotal, 'f', finalAmountPrecision));
    showLineOnDisplay(lineTotal);
    ui->lineEditTax->setText(locale->toString(totalTax, 'f', decimalPlaces));
    on_lineEditPaid_textChanged(ui->lineEditPaid->text());
}

void CPOS::finishEntry()
{
    // Fields that hold their text already are left alone: each line would
    // otherwise pay for laying out the same text again.
    const auto reset = [](QLineEdit* field, const QString& text) {
        if (field->text() != text)
            field->setText(text);
    };
    reset(ui->lineEditBarCode, QString());
    reset(ui->lineSelectedProduct, QString());
    reset(ui->lineSelectedSalePrice, QString());
    ui->comboBoxProducts->clear();
    if (resetQuantity) {
        reset(ui->lineEditAbsDiscount, QStringLiteral("0"));
        reset(ui->lineEditDiscount, QStringLiteral("0"));
        reset(ui->lineEditItems, QStringLiteral("1"));
        reset(ui->lineEditSubItems, QStringLiteral("0"));
    }
    stampNow(ui->dateTimeInvoiceTimeStamp);
    stampNow(ui->dateTimeReceiptTimeStamp);
    itemAdded = true;
}

void CPOS::stampNow(QDateTimeEdit* stamp)
{
    // The stamps show whole seconds: within the second one stands as it is,
    // sparing each line a reformat.
    const QDateTime now = QDateTime::currentDateTime();
    if (stamp->dateTime().toSecsSinceEpoch() != now.toSecsSinceEpoch())
        stamp->setDateTime(now);
}
