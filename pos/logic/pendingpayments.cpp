/*
 * Keeps the parked sales in tblPendingPayments and the two units of work that park a sale and take
 * one back. Parking replaces the sale's earlier pending row, inserts the new one and rewrites the
 * sale row in one transaction; taking back locks the pending row, lets the caller load the sale
 * and deletes the row only afterwards. Both pass runInTransaction a text naming the unit and a tag
 * from parkingRows or claimRows.
 */
#include "pos/logic/pendingpayments.h"

#include "foundation/logic/keptdays.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "pos/logic/payment.h"
#include "pos/logic/saleentry.h"

#include <QCoreApplication>

namespace {

// The columns of PARKED_SALES, in their order.
enum ParkedSaleColumn { TransactionId, ButtonIndex, PaymentName };
// The join keeps only pending rows of the requested mode whose sale row still exists, ordered by
// the pending row's ID.
const char PARKED_SALES[] = "SELECT pp.TRANSACTION_ID, pp.BUTTON_INDEX, pp.PAYMENT_NAME FROM tblPendingPayments AS pp "
                            "JOIN tblSalesTransactions AS st ON pp.TRANSACTION_ID = st.ID "
                            "WHERE st.INVOICE_MODE = :mode ORDER BY pp.ID";

} // namespace

QString parkingRows(const QString& transactionId)
{
    return QStringLiteral("park %1").arg(transactionId);
}

QString claimRows(const QString& transactionId)
{
    return QStringLiteral("claim %1").arg(transactionId);
}

bool pendingPaymentIndexLess(const PendingPaymentEntry& a, const PendingPaymentEntry& b)
{
    return a.buttonIndex < b.buttonIndex;
}

bool readPendingPayments(const QSqlDatabase& sales, bool invoiceMode, QList<PendingPaymentEntry>* entries)
{
    // Cleared first, so a failed read leaves the list empty.
    entries->clear();
    SqlCall read(sales, QLatin1String(PARKED_SALES), lcSale());
    if (!read.bind(QStringLiteral(":mode"), invoiceMode ? 1 : 0).exec())
        return false;
    while (read.next())
        entries->append({read.value(ButtonIndex).toInt(), read.value(TransactionId).toString(),
                         read.value(PaymentName).toString()});
    return true;
}

bool parkSale(const QSqlDatabase& sales, const PendingPaymentEntry& entry, const ReceiptPayment& values,
              QSqlError* error)
{
    const QString what = QCoreApplication::translate("PendingPayments", "parking sale %1 as \"%2\"")
                             .arg(entry.transactionId, entry.paymentName);
    return runInTransaction(sales, [&] {
        // A sale is parked once: parked again, its row is replaced.
        SqlCall earlier(sales, QStringLiteral("DELETE FROM tblPendingPayments WHERE TRANSACTION_ID = :tid"), lcSale());
        if (!earlier.bind(QStringLiteral(":tid"), entry.transactionId).exec())
            return false;
        SqlCall insert(sales,
                       QStringLiteral("INSERT INTO tblPendingPayments (TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME) "
                                      "VALUES (:tid, :bi, :pn)"),
                       lcSale());
        insert.bind(QStringLiteral(":tid"), entry.transactionId)
            .bind(QStringLiteral(":bi"), entry.buttonIndex)
            .bind(QStringLiteral(":pn"), entry.paymentName);
        // When the sale row is gone saveReceiptPayment fails and the whole unit rolls back, so no
        // pending row is left for a missing sale.
        return insert.exec() && saveReceiptPayment(sales, entry.transactionId, values);
    }, error, what, parkingRows(entry.transactionId));
}

PendingClaim claimPendingPayment(const QSqlDatabase& sales, const QString& transactionId,
                                 const std::function<bool()>& load)
{
    PendingClaim claim = PendingClaim::Failed;
    const QString what =
        QCoreApplication::translate("PendingPayments", "taking back parked sale %1").arg(transactionId);
    QSqlError error;
    const bool claimed = runInTransaction(
        sales,
        [&] {
            // Reset on each run of the body, so an outcome set by an earlier run does not outlive
            // it.
            claim = PendingClaim::Failed;
            // FOR UPDATE holds the pending row until the transaction ends, so a second till
            // claiming the same sale waits here and then finds no row, which it reports as Gone.
            SqlCall lock(sales,
                         QStringLiteral("SELECT ID FROM tblPendingPayments WHERE TRANSACTION_ID = :id FOR UPDATE"),
                         lcSale());
            if (!lock.bind(QStringLiteral(":id"), transactionId).exec())
                return false;
            if (!lock.next()) {
                claim = PendingClaim::Gone;
                return false;
            }
            // The lock's result is finished before load runs its own statements on the connection.
            lock.finish();
            if (!load()) {
                claim = PendingClaim::LoadFailed;
                return false;
            }
            SqlCall remove(sales, QStringLiteral("DELETE FROM tblPendingPayments WHERE TRANSACTION_ID = :id"),
                           lcSale());
            // matched() makes a row already removed count as a failure, not a claim.
            return remove.bind(QStringLiteral(":id"), transactionId).exec() && remove.matched()
                && markSaleDay(sales, transactionId);
        },
        &error, what, claimRows(transactionId));
    if (claimed)
        return PendingClaim::Loaded;
    if (isNotRepeated(error))
        return PendingClaim::NotRepeated;
    // A declined repeat is checked first, then an unknown outcome, and only then the step's own
    // result, for example Gone when no pending row was found.
    return isOutcomeUnknown(error) ? PendingClaim::OutcomeUnknown : claim;
}
