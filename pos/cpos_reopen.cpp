// Sale screen: reopening stored receipts and invoices.

#include "pos/cpos.h"

#include "foundation/listscreen.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/money.h"
#include "foundation/progress.h"
#include "foundation/tillvanedialog.h"
#include "foundation/typeddate.h"
#include "pos/logic/salerecords.h"
#include "pos/salekeyboard.h"
#include "pos/salesmanagement.h"
#include "ui_cpos.h"

#include <QGridLayout>
#include <QSqlRecord>
#include <QTimer>

void CPOS::on_pushInvoiceSearch_clicked()
{
    // Both search buttons share searchStoredSale: true asks for invoices, false for receipts.
    searchStoredSale(true);
}

void CPOS::on_pushSearchReceipt_clicked()
{
    searchStoredSale(false);
}

// Lets the cashier pick a stored sale and opens it. An empty pick opens nothing, and so does a
// sale on screen that cannot be left. Focus returns to the keyboard either way.
void CPOS::searchStoredSale(bool invoice)
{
    QString id;
    {
        Progress busy(this, tr("Please wait..."));
        busy.show();
        // Lets the notice paint before the picker is built, while clicks and keys wait.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto host = newPickerHost(this, QSize(900, 600));
        // The list is created with the host as its parent. Its last argument is 2 for invoices and
        // 1 for receipts.
        auto* list = new SalesManagement(host.get(), true, true, invoice ? 2 : 1);
        host->layout()->addWidget(list);
        busy.hide();
        execWithNumberPad(host.get());
        // Read inside the block, before the host and the progress notice go out of scope at its
        // closing brace.
        id = list->selectedTransactionId();
    }
    // The current sale is saved the way its mode saves; a declined or failed save keeps it.
    if (!id.isEmpty() && saveBeforeLeaving())
        openPickedSale(id, invoice);
    keyboard->returnFocus();
}

bool CPOS::openPickedSale(const QString& id, bool invoice)
{
    // A parked sale leaves the pending tab as its button would take it: paid, it
    // is no longer offered as pending, and parked again it gets no second entry.
    if (isParked(id))
        return takePendingPayment(id);
    // Anything not parked is read from the sales database and must match the mode asked for.
    return openStoredSale(id, invoice);
}

// True when the sale may be left. The pay handler runs only when the typed date was taken and the
// sale has changed, and then only a result of 0 lets the sale go.
bool CPOS::saveBeforeLeaving()
{
    // A date still being typed counts as a change.
    return TypedDateEntry::takeTyped(this) && (!saleChanged || on_pushButtonPay_clicked() == 0);
}

// Unlike searchStoredSale, these open straight from the database, with no parked-sale check and no
// save of the sale on screen.
bool CPOS::openInvoice(const QString& id)
{
    return openStoredSale(id, true);
}

bool CPOS::openReceipt(const QString& id)
{
    return openStoredSale(id, false);
}

void CPOS::openSale(const QString& id, bool invoice)
{
    if (ui->pushInvoiceMode->isChecked() != invoice)
        ui->pushInvoiceMode->setChecked(invoice);
    // Goes through the parked check but, unlike searchStoredSale, not through saveBeforeLeaving.
    openPickedSale(id, invoice);
    ui->tabWidget->setCurrentIndex(showPosButtons ? 1 : 0);
    keyboard->returnFocus();
    // A second column fit runs from the event loop 100 ms later, after pending events have had
    // their turn.
    QTimer::singleShot(100, this, &CPOS::ResizeTableViewColumns);
}

bool CPOS::openStoredSale(const QString& id, bool invoice)
{
    QSqlRecord row;
    // A missing id and a read failure each leave the screen untouched, with an error status.
    switch (readStoredSale(*DatabaseManager::instance()->salesDatabase(), id, &row)) {
    case StoredSaleRead::NotFound:
        showStatus(tr("Sale %1 was not found.").arg(id), true);
        return false;
    case StoredSaleRead::Failed:
        showStatus(tr("Error occurred while reading the sale. Please check sales database connection."), true);
        return false;
    case StoredSaleRead::Found:
        break;
    }
    // Only 1 marks an invoice. A 0, any other number or a null column reads as a receipt, so
    // opening such a row as an invoice is refused.
    const bool storedAsInvoice = row.value(QStringLiteral("INVOICE_MODE")).toInt() == 1;
    if (storedAsInvoice != invoice) {
        showStatus(invoice ? tr("This is not a valid invoice.") : tr("This is not a valid receipt, but an invoice."),
                   true);
        return false;
    }
    // The session takes the row before any widget is touched, so a failure here still leaves the
    // previous sale on screen.
    if (!session.takeStoredSale(row, invoice)) {
        showStatus(tr("Error occurred while reading the sale. Please check sales database connection."), true);
        return false;
    }

    // Edit tracking stays off while the fields are filled. Afterwards the session's changed flag
    // is reset, so the opened sale starts out unchanged.
    trackEdits = false;
    clearSaleDetails();
    showStoredSale(row, invoice);
    showStoredCustomer(row.value(QStringLiteral("CUSTOMER_ID")), invoice);
    refreshSaleLines();
    ResizeTableViewColumns();
    if (pendingPaymentInProgress)
        showStatus(invoice ? tr("Pending invoice opened") : tr("Pending payment opened"), false);
    else
        showStatus(invoice ? tr("Invoice opened") : tr("Sales receipt has been opened."), false);
    trackEdits = true;
    session.setChanged(false);
    return true;
}

void CPOS::showStoredSale(const QSqlRecord& row, bool invoice)
{
    const auto text = [&row](const char* column) { return row.value(QLatin1String(column)).toString(); };
    // Money columns are formatted with the screen locale: totals and paid use
    // finalAmountPrecision, tax uses decimalPlaces.
    const auto money = [&](const char* column, int digits) {
        return fixedText(row.value(QLatin1String(column)).toDouble(), digits, *locale);
    };
    const QString id = text("ID");
    (invoice ? ui->lineInvoiceNumber : ui->lineReceiptNumber)->setText(id);
    ui->lineEditTotal->setText(money("GRAND_TOTAL", finalAmountPrecision));
    ui->lineEditPaid->setText(money("PAID", finalAmountPrecision));
    showAmountDue(row.value(QStringLiteral("AMOUNT_DUE")).toDouble());
    ui->lineEditTax->setText(money("TOTAL_TAX", decimalPlaces));
    showTotalLabel();
    // An open sale (-1) shows no status.
    (invoice ? ui->comboInvoiceStatus : ui->comboReceiptStatus)->setCurrentIndex(row.value(QStringLiteral("STATUS")).toInt());
    const QDateTime timeStamp = row.value(QStringLiteral("TIME_STAMP")).toDateTime();
    if (invoice) {
        ui->dateTimeInvoiceTimeStamp->setDateTime(timeStamp);
        ui->dateSentDate->setDate(row.value(QStringLiteral("SENT_DATE")).toDate());
        ui->dateDueDate->setDate(row.value(QStringLiteral("DUE_DATE")).toDate());
        ui->checkShipToCustomerAddress->setChecked(row.value(QStringLiteral("SHIP_TO_CUSTOMER_ADDR")).toInt() != 0);
        ui->lineShipName->setText(text("SHIP_NAME"));
        ui->lineShipContact->setText(text("SHIP_CONTACT"));
        ui->textShipAddress->setPlainText(text("SHIP_ADDRESS"));
        ui->lineShipVia->setText(text("SHIP_VIA"));
        ui->textNotes->setPlainText(text("NOTES"));
    } else {
        ui->dateTimeReceiptTimeStamp->setDateTime(timeStamp);
        // The receipt's customer fields as its save stored them.
        ui->lineCustomerName->setText(text("SHIP_NAME"));
        ui->lineCustomerContact->setText(text("SHIP_CONTACT"));
        ui->textCustomerAddress->setPlainText(text("SHIP_ADDRESS"));
        ui->textReceiptNotes->setPlainText(text("NOTES"));
    }
    const QString paymentType = text("PAYMENT_TYPE");
    // An empty payment type falls back to OTHER. findData returns -1 for a type the combo does not
    // list, and then the current choice stays.
    const int typeIndex = ui->comboPaymentType->findData(paymentType.isEmpty() ? QStringLiteral("OTHER") : paymentType);
    if (typeIndex >= 0)
        ui->comboPaymentType->setCurrentIndex(typeIndex);
    ui->lineRefNumber->setText(text("REFERENCE_NUMBER"));
}

void CPOS::showStoredCustomer(const QVariant& customerId, bool invoice)
{
    // selectedCustomer and the email field are set even when no customer is found, from whatever
    // readSaleCustomer left in the default record.
    SaleCustomer customer;
    const bool found = readSaleCustomer(*DatabaseManager::instance()->inventoryDatabase(), customerId, &customer);
    selectedCustomer = customer;
    (invoice ? ui->lineCustomerEmailInvoice : ui->lineCustomerEmail)->setText(customer.email);
    // The button shows the customer without opening the picker or dropping the fields just loaded.
    loadingStoredSale = true;
    ui->pushCustomers->setChecked(found);
    loadingStoredSale = false;
    UpdateCustomerSelection(invoice, found);
}

// Only a reopened sale whose stored totals read back is redrawn; otherwise the screen keeps what
// it shows.
void CPOS::takeStoredTotals()
{
    if (session.reopened() && session.readStoredTotals())
        showStoredTotals();
}

void CPOS::showStoredTotals()
{
    showTotals();
    showAmountDue(session.amountDue());
}
