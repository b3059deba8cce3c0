/*
 * Holds the money arithmetic of the payment screen and the writes that store a payment in the
 * sale's row. Payment keeps one locale and the total's precision, and its comparisons pass amounts
 * through shown() first, so what is compared is what the screen prints. PaymentTypes stores
 * English names and translates them only for display. saveReceiptPayment and saveSaleTimeStamp
 * mark the sale's days before and after their update, and deleteEmptyOpenSales removes open sales
 * that never got a line.
 */
#include "pos/logic/payment.h"

#include "foundation/logic/keptdays.h"
#include "foundation/logic/money.h"
#include "foundation/logic/salecustomergrams.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "pos/logic/saleentry.h"

namespace {

// QT_TRANSLATE_NOOP leaves each entry as its English literal but marks it for translation under
// the PaymentTypes context, the same context PaymentTypes::tr uses, so shown() finds the
// translations of exactly these texts.
const char* const kPaymentTypes[] = {QT_TRANSLATE_NOOP("PaymentTypes", "CASH"),
                                     QT_TRANSLATE_NOOP("PaymentTypes", "CREDIT CARD"),
                                     QT_TRANSLATE_NOOP("PaymentTypes", "DEBIT CARD"),
                                     QT_TRANSLATE_NOOP("PaymentTypes", "CHECK"),
                                     QT_TRANSLATE_NOOP("PaymentTypes", "BANK TRANSFER"),
                                     QT_TRANSLATE_NOOP("PaymentTypes", "PayPal"),
                                     QT_TRANSLATE_NOOP("PaymentTypes", "OTHER")};

} // namespace

QStringList PaymentTypes::stored()
{
    QStringList types;
    for (const char* type : kPaymentTypes)
        types << QString::fromLatin1(type);
    return types;
}

QString PaymentTypes::shown(const QString& stored)
{
    for (const char* type : kPaymentTypes) {
        // The match is exact and case-sensitive: "cash" is no known type and comes back unchanged.
        if (stored == QLatin1String(type))
            return tr(type);
    }
    return stored;
}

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
    return fixedText(amount, precision, locale);
}

QString Payment::dueText(double grandTotal, const QString& paidText) const
{
    // An unreadable paid text reads as 0, so the whole shown total is due; with a total of 20 and
    // "25" paid the due is -5, which change() turns into 5 given back.
    return format(shown(grandTotal) - parse(paidText));
}

double Payment::shown(double amount) const
{
    return roundHalfAway(amount, precision);
}

int Payment::status(double grandTotal, const QString& paidText) const
{
    // Paid is rounded before the test, so with precision 2 a paid "0.004" shows as 0 and leaves
    // the sale not paid.
    const double paid = shown(parse(paidText));
    if (paid == 0)
        return SaleNotPaid;
    return paid < shown(grandTotal) ? SalePartiallyPaid : SalePaid;
}

QString Payment::invalidAmountText() const
{
    // The placeholder stands between the digits of "50.75"; arg() would read it as %17.
    return tr("Paid amount is not valid. Example 50%175").replace(QLatin1String("%1"), locale.decimalPoint());
}

bool saveReceiptPayment(const QSqlDatabase& sales, const QString& transactionId, const ReceiptPayment& payment)
{
    SqlCall call(sales, QStringLiteral(
        "UPDATE tblSalesTransactions SET USER_ID = :u, CUSTOMER = :c, TIME_STAMP = :ts, GRAND_TOTAL = :gt, "
        "PAID = :p, AMOUNT_DUE = :r, TOTAL_TAX = :t, INVOICE_MODE = :i, STATUS = :s, SENT_DATE = :sd, "
        "DUE_DATE = :dd, CUSTOMER_ID = :ci, SHIP_TO_CUSTOMER_ADDR = :stca, SHIP_NAME = :sn, SHIP_ADDRESS = :sa, "
        "SHIP_CONTACT = :sc, SHIP_VIA = :sv, NOTES = :n, TOTAL_DISCOUNT = :td, PAYMENT_TYPE = :pt, "
        "REFERENCE_NUMBER = :rn, STORE_ID = :sid, TERMINAL_ID = :tid WHERE ID = :id"), lcSale());
    const QString date = payment.paymentDate.toString(QStringLiteral("yyyy-MM-dd"));
    const QDate dueDate = payment.dueDate.isNull() ? payment.paymentDate : payment.dueDate;
    call.bind(QStringLiteral(":u"), payment.userId);
    call.bind(QStringLiteral(":c"), payment.customer);
    call.bind(QStringLiteral(":ts"), payment.timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    call.bind(QStringLiteral(":gt"), payment.grandTotal);
    call.bind(QStringLiteral(":p"), payment.paid);
    call.bind(QStringLiteral(":r"), payment.amountDue);
    call.bind(QStringLiteral(":t"), payment.totalTax);
    call.bind(QStringLiteral(":i"), payment.invoiceMode ? 1 : 0);
    call.bind(QStringLiteral(":s"), payment.status);
    call.bind(QStringLiteral(":sd"), date);
    call.bind(QStringLiteral(":dd"), dueDate.toString(QStringLiteral("yyyy-MM-dd")));
    // An empty id is bound as a null of string type rather than as an empty text.
    call.bind(QStringLiteral(":ci"),
              payment.customerId.isEmpty() ? QVariant(QVariant::String) : QVariant(payment.customerId));
    call.bind(QStringLiteral(":stca"), payment.shipToCustomerAddress ? 1 : 0);
    call.bind(QStringLiteral(":sn"), payment.shipName);
    call.bind(QStringLiteral(":sa"), payment.shipAddress);
    call.bind(QStringLiteral(":sc"), payment.shipContact);
    call.bind(QStringLiteral(":sv"), payment.shipVia);
    call.bind(QStringLiteral(":n"), payment.notes);
    call.bind(QStringLiteral(":td"), payment.totalDiscount);
    call.bind(QStringLiteral(":pt"), payment.paymentType);
    call.bind(QStringLiteral(":rn"), payment.referenceNumber);
    call.bind(QStringLiteral(":sid"), payment.storeId);
    call.bind(QStringLiteral(":tid"), payment.terminalId);
    // Each step of the return below runs only when the one before it succeeded, so an update that
    // matched no row skips the second mark and the customer's name; no transaction is opened here,
    // and parkSale runs this inside its own.
    call.bind(QStringLiteral(":id"), transactionId);
    // The day the sale leaves and the one it comes to change alike.
    return markSaleDay(sales, transactionId) && call.exec() && call.matched()
        && markSaleDay(sales, transactionId) && SaleCustomerGrams::remember(sales, payment.customer);
}

bool saveSaleTimeStamp(const QSqlDatabase& sales, const QString& transactionId, const QDateTime& timeStamp)
{
    // The marks and the update share one transaction, so a failed or unmatched update undoes the
    // first mark too.
    SqlCall call(sales, QStringLiteral("UPDATE tblSalesTransactions SET TIME_STAMP = :ts WHERE ID = :id"), lcSale());
    call.bind(QStringLiteral(":ts"), timeStamp.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    call.bind(QStringLiteral(":id"), transactionId);
    // The sale's lines move to another day: both days' kept totals go with the change.
    return runInTransaction(sales, [&] {
        return markSaleDay(sales, transactionId) && call.exec() && call.matched() && markSaleDay(sales, transactionId);
    });
}

void deleteEmptyOpenSales(const QSqlDatabase& sales, const QStringList& transactionIds)
{
    // The id is bound under two names, one for each place the statement uses it; STATUS -1 is
    // SaleOpen.
    SqlCall call(sales,
                 QStringLiteral("DELETE FROM tblSalesTransactions WHERE ID = :id AND STATUS = -1 AND NOT EXISTS "
                                "(SELECT 1 FROM tblSalesInvoice WHERE TRANSACTION_ID = :line_id)"),
                 lcSale());
    // A failure is logged; the other sales still go.
    for (const QString& id : transactionIds)
        call.bind(QStringLiteral(":id"), id).bind(QStringLiteral(":line_id"), id).exec();
}
