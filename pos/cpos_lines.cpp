// Sale screen: taking a line out of the sale, and return mode.

#include "pos/cpos.h"

#include "foundation/errordialog.h"
#include "foundation/logic/transaction.h"
#include "pos/logic/salesmodel.h"
#include "pos/salekeyboard.h"
#include "ui_cpos.h"

#include <QDateTime>
#include <QLocale>
#include <QSignalBlocker>

// After the deletion, whatever its outcome, focus goes back to the scanner field.
void CPOS::on_pushDeleteItem_clicked()
{
    deleteCurrentLine();
    // The next Enter is a scan's, never another deletion.
    keyboard->returnFocus();
}

// This acts only when actOnEarlierOutcomes reports Held and a row is selected. The line is found
// by its stored Id, not by its row. Each refusal reports its cause. LineMissing also reloads the
// lines, and Failed and OutcomeUnknown put the stored totals back on screen.
void CPOS::deleteCurrentLine()
{
    if (actOnEarlierOutcomes() != SaleSession::Standing::Held)
        return;
    const QModelIndex current = ui->tableViewItems->currentIndex();
    if (!current.isValid()) {
        showStatus(tr("No row selected from the sales table."), true);
        return;
    }
    ErrorDialog tip(QStringLiteral("err_msg_27"), tr("Delete Item"),
                    tr("When an Item is deleted which has already been sold, a reverse transaction is executed. It "
                       "means stock, grand total, tax, discount are adjusted accordingly and item is added back to "
                       "inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. "
                       "System executes all these steps automatically in the background. "),
                    this);
    showTip(&tip);
    // This is not signal-blocked: if return mode was on, on_checkReturnMode_toggled runs and
    // reports that it ended.
    ui->checkReturnMode->setChecked(false);

    // EditRole gives the raw stored id rather than display text.
    const QVariant lineId = salesModel->index(current.row(), SaleLineColumn::Id).data(Qt::EditRole);
    StoredLine line;
    StockRecord stock;
    switch (session.deleteLine(lineId, &line, &stock)) {
    case SaleSession::DeleteResult::Deleted:
        break;
    case SaleSession::DeleteResult::SaleSaved:
        showStatus(tr("This sale is paid and saved, so its lines can not be deleted. Please use return mode for "
                      "returned items."),
                   true);
        return;
    case SaleSession::DeleteResult::LineMissing:
        showStatus(tr("This line is no longer stored; it was removed at another till."), true);
        refreshSaleLines();
        return;
    case SaleSession::DeleteResult::StockMissing:
        showStatus(tr("No stock found with code %1, so the item was not deleted.").arg(line.stockCode), true);
        return;
    case SaleSession::DeleteResult::NotAvailable:
        showNotAvailable(stock);
        return;
    case SaleSession::DeleteResult::Failed:
        showStoredTotals();
        showStatus(tr("Error occurred while deleting item"), true);
        return;
    case SaleSession::DeleteResult::OutcomeUnknown:
        showStoredTotals();
        showStatus(unknownOutcomeText(), true);
        return;
    }

    ResizeTableViewColumns();
    // The totals move by the removed line's full amount. For a line with subTotal 10.00 and tax
    // 2.00 the change is -12.00.
    showSaleTotals(-(line.subTotal + line.tax));
    const QDateTime now = QDateTime::currentDateTime();
    ui->dateTimeInvoiceTimeStamp->setDateTime(now);
    ui->dateTimeReceiptTimeStamp->setDateTime(now);
    // A sale never saved whose last line went is no sale: nothing is stored
    // when it is left (its empty open row goes when the screen closes).
    if (itemIndexes.isEmpty() && saleState != SaleSession::Saved)
        session.setChanged(false);
}

// Both states report the mode and set the scanner hint. Only switching it on shows the tip, after
// which focus is returned again, since the tip may have taken it.
void CPOS::on_checkReturnMode_toggled(bool checked)
{
    showReturnMode();
    // The next scan goes to the scanner field, and Enter never turns the mode back off.
    keyboard->returnFocus();
    if (!checked)
        return;
    ErrorDialog tip(
        QStringLiteral("err_msg_4"), tr("Return Mode"),
        tr("<p>Now the system is in <b>Items Return</b> mode. On performing any sale, items will be added back to "
           "inventory and total will adjusted. Please press it again to return to <b>Normal Sale</b> mode.</p><p>The "
           "item which you want to return can be selected either from product buttons with images, or by typing the "
           "name of product/item, or by entering the item/product code. Please make sure the quantity and discounts "
           "are same which were set at the time of sale. Returned item will be shown as negative transaction in the "
           "system.</p>"),
        this, false, true);
    showTip(&tip);
    keyboard->returnFocus();
}

void CPOS::showReturnMode()
{
    const bool on = ui->checkReturnMode->isChecked();
    showStatus(on ? returnModeText() : tr("Return mode is off: items entered now are sold."), false);
    showReturnModeOnScanner(on);
}

// This does nothing when the box already matches. Otherwise the blocker skips the toggle handler's
// tip and focus change, while showReturnMode still updates the status line and the scanner field.
void CPOS::setReturnModeQuietly(bool on)
{
    if (ui->checkReturnMode->isChecked() == on)
        return;
    const QSignalBlocker quiet(ui->checkReturnMode);
    ui->checkReturnMode->setChecked(on);
    showReturnMode();
}
