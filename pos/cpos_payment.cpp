// Sale screen: taking payment, the payment status, new sales and closing.

#include "pos/cpos.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/transaction.h"
#include "foundation/typeddate.h"
#include "pos/logic/payment.h"
#include "pos/logic/poledisplay.h"
#include "pos/salekeyboard.h"
#include "ui_cpos.h"

namespace {

const char* const STATUS_STYLE_SHEETS[] = {
    "QComboBox { background-color: red; color:white }",
    "QComboBox { background-color: rgb(97,173,226); color:white }",
    "QComboBox { background-color: green; color:white }",
};

} // namespace

int CPOS::on_pushButtonPay_clicked()
{
    // A sale found paid or parked meanwhile is not paid (again) here.
    if (actOnEarlierOutcomes() != SaleSession::Standing::Held)
        return 0;
    // A date typed and not yet left is a change, or refused in words.
    if (!TypedDateEntry::takeTyped(this))
        return 4;
    if (!saleChanged) {
        showStatus(tr("Nothing changed since last save."), true);
        return 0;
    }
    if (ui->lineEditPaid->text().isEmpty())
        ui->lineEditPaid->setText(QStringLiteral("0"));
    const Payment rules = session.payment();
    bool ok = false;
    rules.parse(ui->lineEditPaid->text(), &ok);
    if (!ok) {
        showStatus(rules.invalidAmountText(), true);
        ui->lineEditPaid->setFocus();
        return 1;
    }
    if (transactionId.isEmpty())
        return 0;
    // Lines entered in this turn of the event loop are shown before they are paid for.
    endEntryTurn();
    // An invoice is stored by the invoice save, not as a receipt's payment;
    // once paid, the next item starts a new sale.
    if (invoiceMode) {
        if (!saveInvoice())
            return 4;
        session.markPaid();
        printOnEnter = true;
        keyboard->returnFocus();
        return 0;
    }

    takeStoredTotals();
    clearStatus();
    if (!pendingPaymentInProgress && rules.isUnderpaid(grandTotal, session.paid())
        && !confirm(tr("Payment"), tr("Paid amount is less than due amount. Do you still want to save in this state?"))) {
        showStatus(tr("Paid amount is less than due amount"), true);
        keyboard->returnFocus();
        return 3;
    }
    showAmountDue(session.amountDue());

    const SaleSession::SaveResult saved = session.savePayment(receiptPayment());
    if (saved != SaleSession::SaveResult::Saved) {
        showSaveFault(saved, tr("Error occurred while logging payment information"));
        return 4;
    }
    showStatus(pendingPaymentInProgress ? tr("Added to Pending Payments") : tr("Paid successfully and saved."),
               false);
    printOnEnter = true;
    keyboard->returnFocus();
    if (poleDisplayEnabled && poleDisplay) {
        poleDisplay->showPaid(ui->lineEditPaid->text());
        poleDisplay->showDue(rules.format(Payment::owed(session.amountDue())));
    }
    return 0;
}

void CPOS::showSaveFault(SaleSession::SaveResult result, const QString& failed)
{
    // The session holds the sale as stored now.
    showStoredTotals();
    switch (result) {
    case SaleSession::SaveResult::OutcomeUnknown:
        showStatus(unknownOutcomeText(), true);
        break;
    case SaleSession::SaveResult::TotalDiffers:
        showStatus(tr("The stored lines of this sale come to %1, not to the total that was to be saved. The stored "
                      "lines are shown now: please check them and save again.")
                       .arg(session.payment().format(grandTotal)),
                   true);
        break;
    default:
        showStatus(failed, true);
    }
}

ReceiptPayment CPOS::receiptPayment()
{
    ReceiptPayment record = saleRecord();
    record.customer = selectedCustomer.name.isEmpty() ? QStringLiteral("NOT SELECTED") : selectedCustomer.name;
    // The time of the last change; the status update below stamps the payment's time.
    record.timeStamp = ui->dateTimeReceiptTimeStamp->dateTime();
    updateReceiptStatus();
    record.status = ui->comboReceiptStatus->currentIndex();
    record.paymentDate = ui->dateTimeReceiptTimeStamp->date();
    takeShipping(&record, false);
    return record;
}

void CPOS::takeShipping(ReceiptPayment* record, bool invoiceTab) const
{
    if (invoiceTab) {
        record->shipName = ui->lineShipName->text();
        record->shipAddress = ui->textShipAddress->toPlainText();
        record->shipContact = ui->lineShipContact->text();
        record->notes = ui->textNotes->toPlainText();
    } else {
        record->shipName = ui->lineCustomerName->text();
        record->shipAddress = ui->textCustomerAddress->toPlainText();
        record->shipContact = ui->lineCustomerContact->text();
        record->notes = ui->textReceiptNotes->toPlainText();
    }
}

ReceiptPayment CPOS::saleRecord() const
{
    ReceiptPayment record;
    record.userId = AppContext::instance()->currentUserName();
    record.grandTotal = session.shownTotal();
    record.paid = session.paid();
    record.amountDue = session.amountDue();
    record.totalTax = session.shownTax();
    record.customerId = selectedCustomer.id;
    record.totalDiscount = saleCalculator().toPlaces(totalDiscount);
    record.paymentType = ui->comboPaymentType->currentData().toString();
    record.referenceNumber = ui->lineRefNumber->text();
    record.storeId = storeId;
    record.terminalId = terminalId;
    return record;
}

void CPOS::on_lineRefNumber_returnPressed()
{
    on_pushButtonPay_clicked();
}

void CPOS::on_lineEditPaid_returnPressed()
{
    // Only a stored payment is printed: until it is stored, and after any
    // change to it, Enter pays again.
    if (paidEnterCount == 0 || !session.isStored()) {
        on_pushButtonPay_clicked();
        paidEnterCount = session.isStored() ? 1 : 0;
        return;
    }
    on_pushPrint_clicked();
    paidEnterCount = 0;
    keyboard->returnFocus();
}

void CPOS::on_pushButtonPAID_clicked()
{
    // Asked only when an amount paid would be replaced.
    if (session.paid() != 0
        && !confirm(tr("Pay"),
                    tr("Pay function will replace the current value of paid amount with the due amount, and will "
                       "complete and save the current sale. If you want to save  the current state with current "
                       "value, press Save button instead.")
                        + QStringLiteral("\n\n")
                        + tr("Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel."),
                    QMessageBox::Warning)) {
        keyboard->returnFocus();
        return;
    }
    payWith(session.payment().format(grandTotal));
}

void CPOS::payWith(const QString& paidText)
{
    ui->lineEditPaid->setText(paidText);
    updateModeStatus();
    on_pushButtonPay_clicked();
}

void CPOS::on_lineEditPaid_textChanged(const QString& text)
{
    // Text that is no amount pays nothing; the payment refuses it.
    session.setPaid(session.payment().parse(text));
    showAmountDue(session.amountDue());
    updateModeStatus();
}

void CPOS::showAmountDue(double due)
{
    // More paid than due shows the change to give back, never a negative amount due.
    const bool change = Payment::change(due) > 0;
    ui->labelChange->setText((change ? tr("CHANGE %1") : tr("DUE %1")).arg(currencySymbol));
    ui->lineEditChange->setText(session.payment().format(change ? Payment::change(due) : due));
}

void CPOS::updateModeStatus()
{
    if (invoiceMode)
        updateInvoiceStatus();
    else
        updateReceiptStatus();
}

void CPOS::updateReceiptStatus()
{
    updateStatus(ui->comboReceiptStatus, ui->dateTimeReceiptTimeStamp);
}

void CPOS::updateInvoiceStatus()
{
    updateStatus(ui->comboInvoiceStatus, ui->dateTimeInvoiceTimeStamp);
}

void CPOS::updateStatus(QComboBox* statusCombo, QDateTimeEdit* timeStamp)
{
    statusCombo->setCurrentIndex(session.payment().status(grandTotal, ui->lineEditPaid->text()));
    stampNow(timeStamp);
    session.setChanged(true);
}

void CPOS::on_comboReceiptStatus_currentIndexChanged(int index)
{
    statusChanged(ui->comboReceiptStatus, index);
}

void CPOS::on_comboInvoiceStatus_currentIndexChanged(int index)
{
    statusChanged(ui->comboInvoiceStatus, index);
}

void CPOS::statusChanged(QComboBox* statusCombo, int index)
{
    if (index >= 0 && index <= 2)
        statusCombo->setStyleSheet(QLatin1String(STATUS_STYLE_SHEETS[index]));
    trackEdit();
}

void CPOS::trackEdit()
{
    if (transactionId.isEmpty() || !trackEdits)
        return;
    const QDateTime now = QDateTime::currentDateTime();
    ui->dateTimeReceiptTimeStamp->setDateTime(now);
    ui->dateTimeInvoiceTimeStamp->setDateTime(now);
    session.setChanged(true);
}

void CPOS::on_comboPaymentType_currentIndexChanged(int) { trackEdit(); }
void CPOS::on_lineRefNumber_textChanged(const QString&) { trackEdit(); }
void CPOS::on_dateSentDate_dateChanged(const QDate&) { trackEdit(); }
void CPOS::on_dateDueDate_dateChanged(const QDate&) { trackEdit(); }
void CPOS::on_lineShipName_textChanged(const QString&) { trackEdit(); }
void CPOS::on_textShipAddress_textChanged() { trackEdit(); }
void CPOS::on_lineCustomerEmailInvoice_textChanged(const QString&) { trackEdit(); }
void CPOS::on_lineShipContact_textChanged(const QString&) { trackEdit(); }
void CPOS::on_lineShipVia_textChanged(const QString&) { trackEdit(); }
void CPOS::on_textNotes_textChanged() { trackEdit(); }
void CPOS::on_textReceiptNotes_textChanged() { trackEdit(); }
void CPOS::on_checkShipToCustomerAddress_toggled(bool) { trackEdit(); }

void CPOS::on_pushNew_clicked()
{
    on_pushNew_clicked(true, true);
}

void CPOS::on_pushNew_clicked(bool createTransaction, bool saveFirst)
{
    clearStatus();
    // A date typed and not yet left belongs to the sale being left.
    if (saveFirst && !TypedDateEntry::takeTyped(this))
        return;
    if (saveFirst && saleChanged && on_pushButtonPay_clicked() != 0)
        return;
    session.startNew();
    // A return belongs to the customer who brought it: the next customer's items are sold.
    setReturnModeQuietly(false);
    paidEnterCount = 0;
    printOnEnter = false;
    clearSaleDetails();
    selectedCustomer.clear();
    ui->pushCustomers->setChecked(false);
    if (createTransaction)
        createSaleTransaction();
    refreshSaleLines();

    ui->lineEditBarCode->clear();
    ui->lineEditAbsDiscount->setText(QStringLiteral("0"));
    ui->lineEditDiscount->setText(QStringLiteral("0"));
    ui->lineEditItems->setText(QStringLiteral("1"));
    ui->lineEditSubItems->setText(QStringLiteral("0"));
    resetTotalsDisplay();
    ui->pushPrint->setEnabled(true);
    ui->pushPrintPreview->setEnabled(true);
    ui->comboPaymentType->setCurrentIndex(0);
    ui->lineRefNumber->clear();

    // A new sale starts from nothing: its first item is priced from its own batch.
    ui->lineSelectedProduct->clear();
    ui->lineSelectedSalePrice->clear();
    keyboard->returnFocus();
    if (poleDisplayEnabled && poleDisplay)
        poleDisplay->showWelcome(poleWelcomeMessage);
    // The clearing above counts as no change.
    session.setChanged(false);
}

SaleSession::Standing CPOS::actOnEarlierOutcomes()
{
    const QString id = transactionId;
    const SaleSession::Standing standing = session.settleEarlierOutcomes();
    switch (standing) {
    case SaleSession::Standing::Held:
        break;
    case SaleSession::Standing::Paid:
        showStoredTotals();
        printOnEnter = true;
        showStatus(tr("Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.")
                       .arg(id),
                   false);
        break;
    case SaleSession::Standing::Parked:
        startNewSaleKeepingEntry();
        showStatus(tr("Sale %1 is parked: the next item starts a new sale.").arg(id), false);
        break;
    case SaleSession::Standing::StillParked:
        startNewSaleKeepingEntry();
        showStatus(tr("Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on "
                      "with it.")
                       .arg(id),
                   true);
        break;
    }
    return standing;
}

bool CPOS::startNewSaleKeepingEntry()
{
    // Not the price: a new sale clears it, and the item is priced from its stock.
    QLineEdit* const fields[] = {ui->lineEditBarCode, ui->lineEditAbsDiscount, ui->lineEditDiscount,
                                 ui->lineEditItems, ui->lineEditSubItems};
    QStringList typed;
    for (QLineEdit* field : fields)
        typed << field->text();
    const bool returning = ui->checkReturnMode->isChecked();
    // The new sale's row comes with its first line: an item that makes none stores no empty sale.
    on_pushNew_clicked(false, true);
    if (saleChanged) // the save was declined or failed
        return false;
    for (int i = 0; i < typed.size(); ++i)
        fields[i]->setText(typed.at(i));
    // The item is entered the way it was typed.
    setReturnModeQuietly(returning);
    return true;
}

void CPOS::clearSaleDetails()
{
    ui->textReceiptNotes->clear();
    ui->comboReceiptStatus->setCurrentIndex(0);
    ui->comboInvoiceStatus->setCurrentIndex(0);
    ui->dateDueDate->setDate(QDate::currentDate());
    ui->dateSentDate->setDate(QDate::currentDate());
    ui->dateTimeInvoiceTimeStamp->clear();
    ui->checkShipToCustomerAddress->setChecked(true);
    ui->lineShipContact->clear();
    ui->lineShipName->clear();
    ui->lineShipVia->clear();
    ui->textNotes->clear();
    ui->textShipAddress->clear();
    ui->lineInvoiceNumber->clear();
    ui->lineCustomerEmailInvoice->clear();
    ui->lineReceiptNumber->clear();
    ui->dateTimeReceiptTimeStamp->clear();
    ui->lineCustomerContact->clear();
    ui->lineCustomerName->clear();
    ui->lineCustomerEmail->clear();
    ui->textCustomerAddress->clear();
}

void CPOS::resetTotalsDisplay()
{
    ui->lineEditTotal->setText(QStringLiteral("0"));
    ui->lineEditPaid->setText(QStringLiteral("0"));
    ui->lineEditPaid->selectAll();
    ui->lineEditChange->setText(QStringLiteral("0"));
    ui->labelChange->setText(tr("DUE %1").arg(currencySymbol));
    ui->lineEditTax->setText(QStringLiteral("0"));
    showTotalLabel();
    if (poleDisplayEnabled && poleDisplay) {
        poleDisplay->showPrice(QStringLiteral("0.00"));
        poleDisplay->showTotal(QStringLiteral("0.00"));
    }
}

void CPOS::on_CtrlX()
{
    on_pushButtonClose_clicked();
}

void CPOS::on_pushButtonClose_clicked()
{
    // Closing saves the sale's changes.
    if (!confirm(tr("Close POS?"), tr("Do you really want to close POS?")))
        return;
    // Unsaved changes are saved first; a declined or failed save keeps the screen open.
    if (!saveBeforeLeaving())
        return;
    session.finish();

    close();
    emit closeRequested(restartRequested);
}
