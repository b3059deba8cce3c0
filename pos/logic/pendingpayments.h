#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class QSqlError;
struct ReceiptPayment;

// A parked sale (tblPendingPayments row) as the sale screen's pending tab shows it.
struct PendingPaymentEntry
{
    int buttonIndex = 0;
    QString transactionId;
    QString paymentName;
};

// The rows of the units that park a sale and take it back (runInTransaction),
// by which a session knows its own among the units found out later.
QString parkingRows(const QString& transactionId);
QString claimRows(const QString& transactionId);

// Orders entries by their button index.
bool pendingPaymentIndexLess(const PendingPaymentEntry& a, const PendingPaymentEntry& b);

// The longest reference a parked sale keeps (PAYMENT_NAME).
const int kPendingPaymentNameLength = 50;

// The parked sales of one mode, in the order they were parked; false when the
// read failed (the list is then empty).
bool readPendingPayments(const QSqlDatabase& sales, bool invoiceMode, QList<PendingPaymentEntry>* entries);

// Parks the sale: its pending row (replacing one it has already) and its
// row's new values together, or neither. False when a step failed or the sale's row is gone; *error, when
// given, says why (isOutcomeUnknown: it may be parked; it is looked up
// before the next unit on the database runs).
bool parkSale(const QSqlDatabase& sales, const PendingPaymentEntry& entry, const ReceiptPayment& values,
              QSqlError* error = nullptr);

enum class PendingClaim {
    Loaded,     // the sale was loaded and is no longer parked
    Gone,       // no longer parked (another till took it); nothing was loaded
    LoadFailed, // the load failed; the sale stays parked
    Failed,     // the claim itself failed; the sale may have been loaded but stays parked
    // The server did not tell in time whether the claim was stored; the sale
    // was loaded and may still be parked until the claim is found out.
    OutcomeUnknown,
    // Told that taking it back was saved, the user chose not to do it again.
    NotRepeated
};

// Takes a parked sale back: its pending row is locked, load runs, and the row
// goes only when load succeeded, so that two tills never both take the sale
// and a failed load leaves it parked.
PendingClaim claimPendingPayment(const QSqlDatabase& sales, const QString& transactionId,
                                 const std::function<bool()>& load);
