// Sale screen: receipt and invoice mode, saving an invoice, the sale's
// customer and rewriting a stored sale's time stamp.

#include "pos/cpos.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/moduleids.h"
#include "foundation/typeddate.h"
#include "pos/logic/payment.h"
#include "pos/logic/poledisplay.h"
#include "pos/managecustomers.h"
#include "ui_cpos.h"

#include <QMessageBox>
#include <QSettings>

// Turning invoice mode on first runs saveBeforeLeaving on the receipt sale, and turning it off
// runs saveInvoice on the invoice. If that save is declined or fails, the button goes back to its
// old state and nothing else changes. On success the mode is set, a new sale is started and the
// tabs, search button and stored POS_MODE are switched. The changed flag is cleared last, so the
// fresh sale starts out unchanged.
void CPOS::on_pushInvoiceMode_toggled(bool checked)
{
    // Nothing is left behind unsaved: a declined or failed save keeps the mode.
    const bool saved = checked ? saveBeforeLeaving() : saveInvoice();
    if (!saved) {
        // The blocker keeps the reversed check from firing this handler again, which would try
        // another save in the opposite direction.
        const QSignalBlocker blocker(ui->pushInvoiceMode);
        ui->pushInvoiceMode->setChecked(!checked);
        return;
    }
    session.setInvoiceMode(checked);
    on_pushNew_clicked(false, false);
    reloadPendingPayments();
    if (checked) {
        showStatus(tr("Invoice Mode is selected."), false);
        arrangeDetailsTabs(invoiceDetailsTab, tr("Invoice Details"));
        ui->pushInvoiceMode->setText(tr("INVOICE\nMODE"));
    } else {
        showStatus(tr("Receipt Mode is selected, and invoice mode disabled."), false);
        arrangeDetailsTabs(receiptDetailsTab, tr("Receipt Details"));
        ui->pushInvoiceMode->setText(tr("RECEIPT\nMODE"));
    }
    // Once the tabs are in place: arranging them moves the current one.
    ui->tabWidget->setCurrentIndex(checked ? ui->tabWidget->indexOf(invoiceDetailsTab) : 0);
    ui->pushInvoiceSearch->setEnabled(checked);
    // POS_MODE is stored as 0 for invoice mode and 1 for receipt mode, the reverse of the checked
    // flag.
    AppContext::instance()->settings->setValue(QStringLiteral("POS_MODE"), checked ? 0 : 1);
    session.setChanged(false);
}

// This relies on the old details tab and the pending payments tab being the two tabs at index
// first. The new details tab and the pending tab are then appended behind the product buttons, if
// those are shown.
void CPOS::arrangeDetailsTabs(QWidget* detailsTab, const QString& title)
{
    // The product buttons, when shown, stay the first tab.
    const int first = showPosButtons ? 1 : 0;
    // The same index is removed twice because after the first removal the next tab slides into its
    // place. For example, [buttons, details, pending] becomes [buttons] before the two tabs are
    // added again.
    ui->tabWidget->removeTab(first);
    ui->tabWidget->removeTab(first);
    ui->tabWidget->addTab(detailsTab, title);
    ui->tabWidget->addTab(pendingPaymentsTab, tr("Pending Payments"));
    showPendingCount();
}

void CPOS::on_pushSaveInvoice_clicked()
{
    saveInvoice();
}

// Returns true when there is nothing to save, either because nothing changed or because there is
// no sale row, so callers such as the mode toggle can go on. It returns false only when a typed
// date is refused or the session's save does not report Saved.
bool CPOS::saveInvoice()
{
    // A date typed and not yet left is a change, or refused in words.
    if (!TypedDateEntry::takeTyped(this))
        return false;
    if (!saleChanged) {
        showStatus(tr("Nothing changed and already saved."), true);
        return true;
    }
    // Nothing is lost without a sale row.
    if (transactionId.isEmpty()) {
        showStatus(tr("There is no sale to save."), true);
        return true;
    }
    // The stored totals are taken before the record is built and handed to the session.
    takeStoredTotals();
    const SaleSession::SaveResult saved = session.saveInvoice(invoiceRecord());
    if (saved != SaleSession::SaveResult::Saved) {
        showSaveFault(saved, tr("Error occurred. Invoice not saved."));
        return false;
    }
    showStatus(tr("Invoice saved."), false);
    // The pole display is updated only when it is both enabled and present. It shows the paid
    // field's text and the owed part of the amount due.
    if (poleDisplayEnabled && poleDisplay) {
        poleDisplay->showPaid(ui->lineEditPaid->text());
        poleDisplay->showDue(session.payment().format(Payment::owed(session.amountDue())));
    }
    return true;
}

// Builds on saleRecord and adds the invoice-only fields: customer, time stamp, mode, status, dates
// and shipping. An empty customer name is saved as the fixed text "NO CUSTOMER SELECTED".
ReceiptPayment CPOS::invoiceRecord()
{
    ReceiptPayment record = saleRecord();
    record.customer = selectedCustomer.name.isEmpty() ? QStringLiteral("NO CUSTOMER SELECTED") : selectedCustomer.name;
    // The time of the last change; the status update below stamps the save's time.
    record.timeStamp = ui->dateTimeInvoiceTimeStamp->dateTime();
    record.invoiceMode = invoiceMode;
    // This runs before the status combo is read, so the record gets the index that
    // updateInvoiceStatus leaves there.
    updateInvoiceStatus();
    record.status = ui->comboInvoiceStatus->currentIndex();
    record.paymentDate = ui->dateSentDate->date();
    record.dueDate = ui->dateDueDate->date();
    record.shipToCustomerAddress = ui->checkShipToCustomerAddress->isChecked();
    record.shipVia = ui->lineShipVia->text();
    takeShipping(&record, true);
    return record;
}

void CPOS::clearSelectedCustomer()
{
    selectedCustomer.clear();
}

void CPOS::on_pushCustomers_toggled(bool checked)
{
    // While a stored sale is loading, setting this button to the loaded state neither opens the
    // picker nor clears the customer.
    if (loadingStoredSale)
        return;
    if (checked)
        chooseCustomer();
    else
        dropCustomer();
}

// The customer is cleared first, so a picker closed without a choice leaves an empty id. If the
// picker was the customer button's own toggle, this path ends by unpressing it. When a customer is
// chosen, a tip is shown, the details tab is brought up, the fields and label are filled, and in
// invoice mode ship-to-customer-address is checked.
void CPOS::chooseCustomer()
{
    clearSelectedCustomer();
    {
        // The inner scope destroys the picker before the selection is acted on. execWithNumberPad
        // carries an open number pad over the picker.
        ManageCustomers picker(this, true);
        picker.setModal(true);
        execWithNumberPad(&picker);
        picker.getSelectedCustomer(selectedCustomer.id, selectedCustomer.name, selectedCustomer.address,
                                   selectedCustomer.email, selectedCustomer.contact);
    }
    if (selectedCustomer.id.isEmpty()) {
        // Unpressing the button drops the customer and says so.
        ui->pushCustomers->setChecked(false);
        return;
    }
    showStatus(tr("Selected customer : ") + selectedCustomer.name, false);
    ErrorDialog tip(
        QStringLiteral("err_msg_11"), tr("Customer Selection"),
        tr("<p><b>Customer Selection: </b>Customer has been selected. Customer data will be printed on the large size "
           "sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will "
           "be printed. </p><p><b>How to deselect?</b> This is a toggle button, once pressed remains in that state "
           "(selected state). Please press this button again to deselect existing customer and the button will return "
           "to it's normal state.</p>"),
        this, false, true);
    showTip(&tip);
    // This index is the details tab, which arrangeDetailsTabs places right after the product
    // buttons, if those are shown.
    ui->tabWidget->setCurrentIndex(showPosButtons ? 1 : 0);
    showCustomerFields(selectedCustomer);
    if (invoiceMode)
        ui->checkShipToCustomerAddress->setChecked(true);
    UpdateCustomerSelection(invoiceMode, true);
    trackEdit();
}

void CPOS::dropCustomer()
{
    clearSelectedCustomer();
    showCustomerFields(selectedCustomer);
    UpdateCustomerSelection(invoiceMode, false);
    showStatus(tr("Customer deselected."), false);
    trackEdit();
}

// Invoice mode fills the shipping fields and receipt mode fills the customer fields. Passing a
// cleared customer empties them.
void CPOS::showCustomerFields(const SaleCustomer& customer)
{
    if (invoiceMode) {
        ui->lineShipName->setText(customer.name);
        ui->lineCustomerEmailInvoice->setText(customer.email);
        ui->lineShipContact->setText(customer.contact);
        ui->textShipAddress->setPlainText(customer.address);
    } else {
        ui->lineCustomerName->setText(customer.name);
        ui->lineCustomerEmail->setText(customer.email);
        ui->lineCustomerContact->setText(customer.contact);
        ui->textCustomerAddress->setPlainText(customer.address);
    }
}

// The label is chosen by mode, so only the visible mode's label changes: green when a customer is
// selected, red otherwise.
void CPOS::UpdateCustomerSelection(bool invoice_mode, bool selected)
{
    QLabel* label = invoice_mode ? ui->label_invoice_customer_notification : ui->label_receipt_customer_notification;
    label->setText(selected ? tr("CUSTOMER SELECTED") : tr("NO CUSTOMER SELECTED"));
    label->setStyleSheet(selected
                             ? QStringLiteral(" QLabel { background-color: green; color : white; font-weight : normal;}")
                             : QStringLiteral(" QLabel { background-color: red; color : white; font-weight : normal;}"));
}

void CPOS::on_pushUpdateInvoiceTimestamp_clicked()
{
    updateTimeStamp(ui->dateTimeInvoiceTimeStamp->dateTime(), tr("Invoice timestamp updated successfully"));
}

void CPOS::on_pushUpdateReceiptTimestamp_clicked()
{
    updateTimeStamp(ui->dateTimeReceiptTimeStamp->dateTime(), tr("Receipt timestamp updated successfully"));
}

// A typed date is taken first, then the Sales Management permission is checked. In every remaining
// case one box is shown, with the success text unless there is no sale row or the session fails to
// save the stamp.
void CPOS::updateTimeStamp(const QDateTime& timeStamp, const QString& successText)
{
    if (!TypedDateEntry::takeTyped(this))
        return;
    if (!AppContext::instance()->hasPermission(SALES_MANAGEMENT)) {
        QMessageBox::information(this, tr("Permission"),
                                 tr("You are not allowed to access this function. Please contact "
                                    "ADMINISTRATOR user of Tillvane and request Sales Management "
                                    "permissions."),
                                 QMessageBox::Ok);
        return;
    }
    QString text = successText;
    if (transactionId.isEmpty())
        text = tr("There is no sale whose timestamp could be updated.");
    else if (!session.saveTimeStamp(timeStamp))
        text = tr("Error occurred. Failed to update timestamp");
    QMessageBox::information(this, tr("Timestamp"), text);
}
