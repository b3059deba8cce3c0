#include "pos/logic/payment.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

Payment::Payment(const QLocale& locale, int finalAmountPrecision)
    : locale(locale)
    , precision(finalAmountPrecision)
{
}

double Payment::parse(const QString& text, bool* ok) const
{
    return locale.toDouble(text, ok);
}

QString Payment::format(double amount) const
{
    return locale.toString(amount, 'f', precision);
}

QString Payment::dueText(double grandTotal, const QString& paidText) const
{
    return format(grandTotal - parse(paidText));
}

int Payment::status(const QString& totalText, const QString& paidText, int current) const
{
    const QString paidShown = format(parse(paidText));
    if (totalText == paidShown)
        return SalePaid;
    const double total = parse(totalText);
    const double paid = parse(paidShown);
    if (total > paid && paid != 0)
        return SalePartiallyPaid;
    if (paid == 0)
        return SaleNotPaid;
    if (paid > total)
        return SalePaid;
    return current;
}

bool Payment::isUnderpaid(const QString& totalText, double paid) const
{
    const QString paidShown = format(paid);
    return totalText != paidShown && parse(totalText) > parse(paidShown);
}

QString Payment::invalidAmountText() const
{
    // The placeholder stands between the digits of "50.75"; arg() would read it as %17.
    return tr("Paid amount is not valid. Example 50%175").replace(QLatin1String("%1"), locale.decimalPoint());
}

bool saveReceiptPayment(QSqlQuery& query, const QString& transactionId, const ReceiptPayment& payment)
{
    query.prepare(QStringLiteral(
        "UPDATE tblSalesTransactions SET USER_ID = :u, CUSTOMER = :c, TIME_STAMP = :ts, GRAND_TOTAL = :gt, "
        "PAID = :p, AMOUNT_DUE = :r, TOTAL_TAX = :t, INVOICE_MODE = :i, STATUS = :s, SENT_DATE = :sd, "
        "DUE_DATE = :dd, CUSTOMER_ID = :ci, SHIP_TO_CUSTOMER_ADDR = :stca, SHIP_NAME = :sn, SHIP_ADDRESS = :sa, "
        "SHIP_CONTACT = :sc, SHIP_VIA = :sv, NOTES = :n, TOTAL_DISCOUNT = :td, PAYMENT_TYPE = :pt, "
        "REFERENCE_NUMBER = :rn, STORE_ID = :sid, TERMINAL_ID = :tid WHERE ID = :id"));
    const QString date = payment.paymentDate.toString(QStringLiteral("yyyy-MM-dd"));
    query.bindValue(QStringLiteral(":u"), payment.userId);
    query.bindValue(QStringLiteral(":c"), payment.customer);
    query.bindValue(QStringLiteral(":ts"), payment.timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    query.bindValue(QStringLiteral(":gt"), payment.grandTotal);
    query.bindValue(QStringLiteral(":p"), payment.paid);
    query.bindValue(QStringLiteral(":r"), payment.amountDue);
    query.bindValue(QStringLiteral(":t"), payment.totalTax);
    query.bindValue(QStringLiteral(":i"), 0);
    query.bindValue(QStringLiteral(":s"), payment.status);
    query.bindValue(QStringLiteral(":sd"), date);
    query.bindValue(QStringLiteral(":dd"), date);
    query.bindValue(QStringLiteral(":ci"),
                    payment.customerId.isEmpty() ? QVariant(QVariant::String) : QVariant(payment.customerId));
    query.bindValue(QStringLiteral(":stca"), 1);
    query.bindValue(QStringLiteral(":sn"), payment.shipName);
    query.bindValue(QStringLiteral(":sa"), payment.shipAddress);
    query.bindValue(QStringLiteral(":sc"), payment.shipContact);
    query.bindValue(QStringLiteral(":sv"), QStringLiteral(" "));
    query.bindValue(QStringLiteral(":n"), payment.notes);
    query.bindValue(QStringLiteral(":td"), payment.totalDiscount);
    query.bindValue(QStringLiteral(":pt"), payment.paymentType);
    query.bindValue(QStringLiteral(":rn"), payment.referenceNumber);
    query.bindValue(QStringLiteral(":sid"), payment.storeId);
    query.bindValue(QStringLiteral(":tid"), payment.terminalId);
    query.bindValue(QStringLiteral(":id"), transactionId);
    return query.exec();
}

void deleteEmptyOpenSales(const QSqlDatabase& sales, const QStringList& transactionIds)
{
    QSqlQuery query(sales);
    query.prepare(QStringLiteral("DELETE FROM tblSalesTransactions WHERE ID = :id AND STATUS = -1 AND NOT EXISTS "
                                 "(SELECT 1 FROM tblSalesInvoice WHERE TRANSACTION_ID = :line_id)"));
    for (const QString& id : transactionIds) {
        query.bindValue(QStringLiteral(":id"), id);
        query.bindValue(QStringLiteral(":line_id"), id);
        if (!query.exec())
            qDebug() << "Deleting empty open sale" << id << ":" << query.lastError().databaseText()
                     << query.lastError().driverText();
    }
}
