/*
 * Reads a stored sale's transaction row and its customer, and deletes a stored sale with its lines
 * and pending payments in one transaction. Each function opens its own SqlCall on the connection
 * it is given and reports the outcome as an enum or a bool. The deletion notifies SalesChanges
 * only after its transaction has committed.
 */
#include "pos/logic/salerecords.h"

#include "foundation/logic/keptdays.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "pos/logic/saleentry.h"
#include "pos/logic/saleschanges.h"

#include <QCoreApplication>

StoredSaleRead readStoredSale(const QSqlDatabase& sales, const QString& transactionId, QSqlRecord* row)
{
    bool whole = false;
    // An id that is not a whole number, such as "" or "12a", is reported NotFound without any
    // query.
    const qlonglong id = transactionId.toLongLong(&whole);
    if (!whole)
        return StoredSaleRead::NotFound;
    SqlCall read(sales, QStringLiteral("SELECT * FROM tblSalesTransactions WHERE ID = :id"), lcSale());
    if (!read.bind(QStringLiteral(":id"), id).exec())
        return StoredSaleRead::Failed;
    if (!read.next())
        return StoredSaleRead::NotFound;
    *row = read.query().record();
    return StoredSaleRead::Found;
}

bool readSaleCustomer(const QSqlDatabase& inventory, const QVariant& customerId, SaleCustomer* customer)
{
    // A null id means the sale has no customer; no query is run.
    if (customerId.isNull())
        return false;
    SqlCall read(inventory,
                 QStringLiteral("SELECT ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblCustomers WHERE ID = :id"),
                 lcSale());
    // A failed query and a missing customer both return false, and *customer is left untouched.
    if (!read.bind(QStringLiteral(":id"), customerId).exec() || !read.next())
        return false;
    *customer = {read.value(QStringLiteral("ID")).toString(), read.value(QStringLiteral("NAME")).toString(),
                 read.value(QStringLiteral("ADDRESS")).toString(), read.value(QStringLiteral("EMAIL")).toString(),
                 read.value(QStringLiteral("CONTACT_NUMBER")).toString()};
    return true;
}

SaleDeletion deleteStoredSale(const QSqlDatabase& sales, qlonglong transactionId)
{
    const ShortWait wait(sales);
    QSqlError error;
    const QString what = QCoreApplication::translate("SaleRecords", "the deletion of sale %1").arg(transactionId);
    bool gone = false;
    const bool deleted = runInTransaction(sales, [&] {
        // Reset on every attempt, since runInTransaction may run the body again.
        gone = false;
        if (!markSaleDay(sales, transactionId))
            return false;
        // The lines and pending payments go before the sale's own row, all inside the same
        // transaction.
        for (const char* statement : {"DELETE FROM tblSalesInvoice WHERE TRANSACTION_ID = :id",
                                      "DELETE FROM tblPendingPayments WHERE TRANSACTION_ID = :id"}) {
            SqlCall call(sales, QLatin1String(statement), lcSale());
            if (!call.bind(QStringLiteral(":id"), transactionId).exec())
                return false;
        }
        SqlCall sale(sales, QStringLiteral("DELETE FROM tblSalesTransactions WHERE ID = :id"), lcSale());
        if (!sale.bind(QStringLiteral(":id"), transactionId).exec())
            return false;
        // A sale row already gone fails the body so that the transaction rolls back; gone then
        // tells this case apart from an error.
        gone = !sale.matched();
        return !gone;
    }, &error, what);
    if (deleted) {
        // Runs only after the commit, so listeners never see a deletion that was rolled back.
        SalesChanges::stored();
        return SaleDeletion::Deleted;
    }
    if (gone)
        return SaleDeletion::Gone;
    // Any other failure is Failed unless the error leaves the outcome unknown.
    return isOutcomeUnknown(error) ? SaleDeletion::OutcomeUnknown : SaleDeletion::Failed;
}
