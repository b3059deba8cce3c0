#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

class QSqlDatabase;

// Status of a sale row (tblSalesTransactions.STATUS); the payment-status combos
// list 0 to 2 in this order.
enum SaleStatus { SaleOpen = -1, SaleNotPaid = 0, SalePartiallyPaid = 1, SalePaid = 2 };

// The arithmetic of taking payment: the paid amount as typed in the locale, the
// amount due, and the status the paid amount gives the sale. Amounts are
// compared as the screen shows them, rounded to the total's number of digits
// by the money module; no amount is read back from its printed form.
class Payment
{
    Q_DECLARE_TR_FUNCTIONS(Payment)

public:
    Payment(const QLocale& locale, int finalAmountPrecision);

    // The amount a text reads in the locale; ok false when it is not a number.
    double parse(const QString& text, bool* ok = nullptr) const;
    // The amount in fixed notation with the total's digits, half away from zero.
    QString format(double amount) const;
    // The total as shown less paid: positive while an amount is due, negative
    // for change.
    // A paid text that is not a number counts as 0.
    QString dueText(double grandTotal, const QString& paidText) const;
    // The status (0 to 2) the paid amount gives a sale with the total, both as
    // shown: a sale with nothing paid is not paid, a zero total too.
    int status(double grandTotal, const QString& paidText) const;
    // Less was paid than the total, both as shown.
    bool isUnderpaid(double grandTotal, double paid) const { return shown(paid) < shown(grandTotal); }
    // The amount as shown, to the total's digits, half away from zero.
    double shown(double amount) const;
    // What screens and receipts show of an amount due: never below 0; more
    // paid than due is change given back.
    static double owed(double due) { return due > 0 ? due : 0.0; }
    static double change(double due) { return due < 0 ? -due : 0.0; }
    // "Paid amount is not valid. Example 50.75" with the locale's decimal point.
    QString invalidAmountText() const;

private:
    QLocale locale;
    int precision;
};

// The payment types a sale stores: in English, as other tills and the reports
// read them; screens show them in the interface's language.
class PaymentTypes
{
    Q_DECLARE_TR_FUNCTIONS(PaymentTypes)

public:
    static QStringList stored();
    // A stored type in the interface's language; one of no known type as stored.
    static QString shown(const QString& stored);
};

// What a receipt's payment, or an invoice's save, writes into the sale's
// tblSalesTransactions row. The defaults are a receipt's.
struct ReceiptPayment
{
    QString userId;
    QString customer; // the customer's name, "NOT SELECTED" without one
    QDateTime timeStamp;
    double grandTotal = 0.0;
    double paid = 0.0;
    double amountDue = 0.0;
    double totalTax = 0.0;
    bool invoiceMode = false;
    int status = SaleNotPaid;
    QDate paymentDate; // the sent date; a receipt's due date too
    QDate dueDate; // an invoice's own due date; null for a receipt
    QString customerId; // empty without a customer, stored as NULL
    bool shipToCustomerAddress = true;
    QString shipName;
    QString shipAddress;
    QString shipContact;
    QString shipVia = QStringLiteral(" ");
    QString notes;
    double totalDiscount = 0.0;
    QString paymentType;
    QString referenceNumber;
    QString storeId;
    QString terminalId;
};

// Stores the payment in the sale's row, and its customer's name among the
// names the sales list searches. False when a statement failed or the row is
// gone (removed by another till or a manager).
bool saveReceiptPayment(const QSqlDatabase& sales, const QString& transactionId, const ReceiptPayment& payment);

// Rewrites the sale's time stamp. False when the statement failed or the row is gone.
bool saveSaleTimeStamp(const QSqlDatabase& sales, const QString& transactionId, const QDateTime& timeStamp);

// Deletes those of the given sales that are still open (status -1) and have no
// line. Callers name only the sales they created: another till's new sale is
// empty until its first line and must stay.
void deleteEmptyOpenSales(const QSqlDatabase& sales, const QStringList& transactionIds);
