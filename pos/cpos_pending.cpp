// Sale screen: parking sales as pending payments and taking them back, and the
// keys of the details tabs.

#include "pos/cpos.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/transaction.h"
#include "foundation/reportparameterdialog.h"
#include "foundation/typeddate.h"
#include "pos/cposbutton.h"
#include "pos/salekeyboard.h"
#include "pos/logic/pendingpayments.h"
#include "ui_cpos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Groups of posRows buttons take the colours of the product buttons' rows; from
// the ninth group on they have neither colour nor fixed size.
const int COLOURED_GROUPS = 8;

const char BUTTON_RULES[] = " CPosButton { border: 6px; } CPosButton:pressed { margin: 6px; } CPosButton:hover { "
                            "border: 3px solid QLinearGradient( x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #ffa02f, stop: 1 "
                            "#d7801a); }";

} // namespace

// Reads the pending payments of the current mode (receipt or invoice, after invoiceMode) from the
// sales database into pendingPaymentEntries. A failed read is reported in the status line, but the
// buttons and the tab's count are still built from the list as it then stands.
void CPOS::loadPendingPayments()
{
    if (!readPendingPayments(*DatabaseManager::instance()->salesDatabase(), invoiceMode, &pendingPaymentEntries))
        showStatus(tr("Error occurred while reading pending payments."), true);
    buildPendingPaymentButtons();
    showPendingCount();
}

// The list and the layout are emptied first, so that after the load they hold only what was read
// now and no button appears twice.
void CPOS::reloadPendingPayments()
{
    pendingPaymentEntries.clear();
    clearPendingPaymentButtons();
    loadPendingPayments();
}

// Pending receipts are listed as soon as the tab is added, from a fresh read.
void CPOS::showReceiptPendingTab()
{
    // Without it a receipt parked in receipt mode could not be taken back
    // before the mode had been switched to and fro.
    ui->tabWidget->addTab(pendingPaymentsTab, tr("Pending Payments"));
    reloadPendingPayments();
}

// Only a tab that is present in the tab widget is renamed; indexOf gives -1 for one that is not.
// With three entries the tab reads "Pending (3)", and with none it reads "Pending Payments".
void CPOS::showPendingCount()
{
    const int index = ui->tabWidget->indexOf(pendingPaymentsTab);
    if (index < 0)
        return;
    ui->tabWidget->setTabText(index, pendingPaymentEntries.isEmpty()
                                         ? tr("Pending Payments")
                                         : tr("Pending (") + QString::number(pendingPaymentEntries.size()) + tr(")"));
}

// Items are taken from the front until takeAt returns null. Each item's widget and the item itself
// are deleted, and the layout is then invalidated so that its geometry is worked out anew.
void CPOS::clearPendingPaymentButtons()
{
    QLayout* layout = ui->gridLayout_18;
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    layout->invalidate();
}

// Each entry becomes one CPosButton, and group i / posRows decides its row, 2 * group. For
// example, with posRows 4 and posColumns 4, entry 5 is in group 1 and lands at row 2, column 1.
// The column is i % posColumns.
void CPOS::buildPendingPaymentButtons()
{
    for (int i = 0; i < pendingPaymentEntries.size(); ++i) {
        const PendingPaymentEntry& entry = pendingPaymentEntries.at(i);
        // A name of more than 13 characters shows its first 10 and " ..", with the full name as a
        // tooltip; a 13-character name is shown whole.
        const bool shortened = entry.paymentName.size() > 13;
        // The button's code is the sale's transaction id, which PendingPaymentButtonClicked reads
        // back to know which sale to take.
        auto* button = new CPosButton(entry.transactionId, this);
        button->setText(shortened ? entry.paymentName.left(10) + QStringLiteral(" ..") : entry.paymentName);
        if (shortened)
            button->setToolTip(plainToolTip(entry.paymentName));
        const int group = i / posRows;
        ui->gridLayout_18->addWidget(button, 2 * group, i % posColumns);
        // The first COLOURED_GROUPS groups get the product buttons' size and colour for index i.
        // Every button gets BUTTON_RULES after it.
        const QString sizeAndColour = group < COLOURED_GROUPS ? buttonStyle(i, QString()) : QString();
        button->setStyleSheet(sizeAndColour + QLatin1String(BUTTON_RULES));
        connect(button, &QPushButton::clicked, this, &CPOS::PendingPaymentButtonClicked);
    }
    // The layout, the scroll area's contents and the tab widget are told to update, so that the
    // scroll area takes the size of the new set of buttons.
    ui->gridLayout_18->update();
    ui->scrollAreaPendingPaymentsContents->updateGeometry();
    ui->tabWidget->updateGeometry();
}

// The checks run in order: a sale already paid or parked elsewhere, no sale, no items, and a
// refused typed date. Each one stops before the tip or the name prompt is shown.
void CPOS::on_pushPayLater_clicked()
{
    if (actOnEarlierOutcomes() != SaleSession::Standing::Held)
        return;
    if (transactionId.isEmpty()) {
        showStatus(tr("Nothing to add to pending payment. First create a sale."), true);
        return;
    }
    if (itemIndexes.isEmpty()) {
        showStatus(tr("No items exist in sale. Nothing to add to pending payment."), true);
        return;
    }
    // Parked with the dates the cashier sees, or not at all.
    if (!TypedDateEntry::takeTyped(this))
        return;
    // A tip about Pay Later, shown through showTip under its own key.
    ErrorDialog tip(QStringLiteral("err_msg_41"), tr("Pending Payment"),
                    tr("<p><b>Pay Later</b> function adds the current sale to pending payment. It is very useful "
                       "function when you want to hold the payment for one customer, but  want to process the next "
                       "customer. It is also useful in restaurants and cafes where customer orders first and pays "
                       "later. You can add each customer order to pending payment, and open later when the customer is "
                       "ready to pay.</p>"),
                    this, false, true);
    showTip(&tip);

    // The new button index is one more than the largest existing one, as ordered by
    // pendingPaymentIndexLess, and 1 when nothing is parked. With entries at indexes 1 and 3, the
    // new one is 4 and is offered as "Payment_4".
    const auto largest = std::max_element(pendingPaymentEntries.cbegin(), pendingPaymentEntries.cend(),
                                          pendingPaymentIndexLess);
    const int buttonIndex = largest == pendingPaymentEntries.cend() ? 1 : largest->buttonIndex + 1;
    const QString name = askPendingPaymentName(buttonIndex);
    // Escape or an empty name: the cashier changed their mind.
    if (name.isEmpty())
        return;

    const PendingPaymentEntry entry{buttonIndex, transactionId, name};
    takeStoredTotals();
    // The session parks the entry with the record of the screen as it is now. Any result other
    // than Saved is explained by showSaveFault, and the sale stays on screen.
    const SaleSession::SaveResult parked = session.park(entry, parkingRecord());
    if (parked != SaleSession::SaveResult::Saved) {
        showSaveFault(parked, tr("Error occurred while creating pending payment."));
        return;
    }
    // As stored: a sale parked again keeps one row.
    reloadPendingPayments();

    // While the flag is set, the save inside on_pushButtonPay_clicked skips the underpaid question
    // and reports "Added to Pending Payments". It is cleared once the new sale has started.
    pendingPaymentInProgress = true;
    on_pushNew_clicked(true, true);
    pendingPaymentInProgress = false;
    showStatus(tr("Added to Pending Payments"), false);
}

// The name is trimmed, so a name of spaces only comes back empty, and the caller then parks
// nothing. Its length is limited to kPendingPaymentNameLength.
QString CPOS::askPendingPaymentName(int buttonIndex)
{
    ReportParameterDialog prompt(this);
    prompt.label->setText(tr("Payment Reference"));
    prompt.setWindowTitle(tr("Pending Payment"));
    prompt.lineEditValue->setText(tr("Payment_") + QString::number(buttonIndex));
    prompt.lineEditValue->setMaxLength(kPendingPaymentNameLength);
    prompt.lineEditValue->setInputMethodHints(Qt::ImhNoPredictiveText);
    prompt.setModal(true);
    prompt.exec();
    return prompt.value().trimmed();
}

// Both time stamps are set to the same current time that the record carries. Unlike
// receiptPayment, the record takes its payment date from the sent date and its status from the
// combo of the current mode.
ReceiptPayment CPOS::parkingRecord()
{
    const QDateTime now = QDateTime::currentDateTime();
    ui->dateTimeInvoiceTimeStamp->setDateTime(now);
    ui->dateTimeReceiptTimeStamp->setDateTime(now);
    ReceiptPayment record = saleRecord();
    record.customer = selectedCustomer.name.isEmpty() ? QStringLiteral("NOT SELECTED") : selectedCustomer.name;
    record.timeStamp = now;
    record.invoiceMode = invoiceMode;
    record.status = (invoiceMode ? ui->comboInvoiceStatus : ui->comboReceiptStatus)->currentIndex();
    record.paymentDate = ui->dateSentDate->date();
    record.dueDate = ui->dateDueDate->date();
    record.shipToCustomerAddress = ui->checkShipToCustomerAddress->isChecked();
    record.shipVia = ui->lineShipVia->text();
    // Each mode keeps the shipping fields of its own tab.
    takeShipping(&record, invoiceMode);
    return record;
}

// The sender is null here, or has an empty code, when the signal did not come from a CPosButton
// carrying a sale id. Nothing is done then.
void CPOS::PendingPaymentButtonClicked()
{
    const auto* button = qobject_cast<CPosButton*>(sender());
    // The buttons are built anew when an earlier change was found out meanwhile.
    const QString id = button ? button->code() : QString();
    if (id.isEmpty())
        return;
    // A sale still parked after all is taken back again here.
    actOnEarlierOutcomes();
    // The sale on screen must be saved, or need no save, before a parked one replaces it.
    if (saveBeforeLeaving())
        takePendingPayment(id);
    keyboard->returnFocus();
}

bool CPOS::isParked(const QString& id) const
{
    return std::any_of(pendingPaymentEntries.begin(), pendingPaymentEntries.end(),
                       [&id](const PendingPaymentEntry& e) { return e.transactionId == id; });
}

// claimPendingPayment runs the lambda to load the sale into the screen of the current mode.
// pendingPaymentInProgress is set only for the duration of that load.
bool CPOS::takePendingPayment(const QString& id)
{
    const PendingClaim claim =
        claimPendingPayment(*DatabaseManager::instance()->salesDatabase(), id, [this, &id] {
            pendingPaymentInProgress = true;
            const bool loaded = invoiceMode ? openInvoice(id) : openReceipt(id);
            pendingPaymentInProgress = false;
            return loaded;
        });
    switch (claim) {
    // The entry is removed from the list in memory and the buttons are rebuilt from it, without
    // reading the database again.
    case PendingClaim::Loaded: {
        const auto entry = std::find_if(pendingPaymentEntries.begin(), pendingPaymentEntries.end(),
                                        [&id](const PendingPaymentEntry& e) { return e.transactionId == id; });
        if (entry != pendingPaymentEntries.end())
            pendingPaymentEntries.erase(entry);
        clearPendingPaymentButtons();
        buildPendingPaymentButtons();
        showPendingCount();
        return true;
    }
    case PendingClaim::LoadFailed:
        // The load said why; the sale stays parked.
        return false;
    case PendingClaim::NotRepeated:
        // The cashier has just chosen so.
        reloadPendingPayments();
        return false;
    // In every outcome that leaves the list uncertain, the list is read again from the database.
    case PendingClaim::Gone:
        reloadPendingPayments();
        showStatus(tr("This sale is no longer pending: another till has taken it."), true);
        return false;
    case PendingClaim::OutcomeUnknown:
        reloadPendingPayments();
        showStatus(unknownOutcomeText(), true);
        return false;
    case PendingClaim::Failed:
        reloadPendingPayments();
        showStatus(tr("Error occurred while taking the pending payment. Please check sales database connection."),
                   true);
        return false;
    }
    return false;
}

// Switches between tabs 0 and 1, and only while the POS buttons are shown.
void CPOS::on_CtrlT()
{
    if (showPosButtons)
        ui->tabWidget->setCurrentIndex(ui->tabWidget->currentIndex() == 1 ? 0 : 1);
}

// Notes of the current mode: invoice notes or receipt notes.
void CPOS::on_CtrlN()
{
    QPlainTextEdit* notes = invoiceMode ? ui->textNotes : ui->textReceiptNotes;
    // The notes take the focus only where they can be seen.
    ui->tabWidget->setCurrentIndex(showPosButtons ? 1 : 0);
    notes->setFocus();
    notes->selectAll();
}
