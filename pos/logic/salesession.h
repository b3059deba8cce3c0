#pragma once

#include "pos/logic/payment.h"
#include "pos/logic/saleentry.h"

#include <QList>
#include <QLocale>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class SqlCall;
class QSettings;
class QSqlRecord;
class SalesModel;
struct FoundOutcome;
struct PendingPaymentEntry;

// The settings a sale's arithmetic and rules read.
struct SaleSettings
{
    int decimalPlaces = 2;
    int finalAmountPrecision = 2;
    int taxRoundingMode = Money::RoundUp;
    bool taxEnabled = true;
    bool forceOutOfStockSale = true;
    bool warnOutOfStock = true;
    QString storeId;
    QString terminalId;

    static SaleSettings read(const QSettings& settings);
};

// What became of a line entered at the till, with its figures and the sale's
// totals after it.
struct LineOutcome
{
    enum class Result {
        Added,
        // The request, before anything is read or stored.
        InvalidCode,
        BothDiscounts,
        NegativeQuantity,
        NegativeSubQuantity,
        SubQuantityTooLarge, // above SaleCalculator::kMostSubItems
        // The batch.
        ReadFailed,
        NotFound,
        StoredNumberRefused, // a stored number breaks its rule: brokenField

        // The request against the batch (SaleSession::LineCheck).
        NoQuantity,
        TooManyUnits,
        AmountTooLarge,
        PriceTooLarge, // a typed price not below SaleCalculator::maxTypedPrice()
        NegativePrice,
        PercentOutOfRange,
        AmountOutOfRange,
        WholeUnitsOnly,
        NotAvailable,
        // Out of stock: the cashier is asked, and the entry repeated once confirmed.
        OutOfStock,
        // Storing the line (SaleSession::AddResult).
        LineNotStored,
        StockNotChanged,
        Conflict,
        OutcomeUnknown,
    };

    Result result = Result::Added;
    StockRecord stock; // the batch as read
    LineAmounts amounts; // the stored line's money
    double lineAmount = 0.0; // before discount: the limit of an amount discount
    SaleCalculator::StoredField brokenField = SaleCalculator::StoredField::None;
    int mostUnits = 0; // TooManyUnits: the most units a line of the batch takes (SaleCalculator::maxUnits)
    // Sold with no stock left, where the cashier is warned without being asked.
    bool soldOutOfStock = false;
    // Storing the line failed: the session holds the sale's stored lines and totals, read anew.
    bool storeFailed = false;
    // The entry opened the sale's row, at this time.
    bool saleCreated = false;
    QDateTime createdAt;
    double grandTotal = 0.0;
    double totalTax = 0.0;
    double totalDiscount = 0.0;
};

// One till's sale, free of widgets: the sale's row, its lines, totals and
// state, and the entry, payment and lifecycle operations on them. The sale
// screen shows it and asks the cashier; tests drive it without a screen.
class SaleSession
{
public:
    // 0 no sale or a fresh one, 1 lines not yet saved, 2 saved by a payment.
    enum State { Fresh = 0, Unsaved = 1, Saved = 2 };
    // Whether a line may be taken from the batch's stock as requested.
    // A line is refused before it could pay out: a percent discount outside 0
    // to 100, an amount discount below 0 or above the line's amount before
    // discount (a discount that is no number among them), a typed price below
    // 0; and a line that can not be stored (SaleCalculator::limit).
    enum class LineCheck { Fits, WholeUnitsOnly, NotAvailable, PercentOutOfRange, AmountAboveLine, NegativeAmount,
                           NegativePrice, NoQuantity, TooManyUnits, AmountTooLarge, PriceTooLarge };
    // Conflict: other tills changed the batch at the same moment, attempt after attempt.
    // OutcomeUnknown: the server did not tell in time whether the change was
    // stored (unknownOutcomeText). Every change looks such changes up first
    // (lookUpEarlierOutcomes), the cashier is told what became of them and the
    // sale shows its stored lines; then the change runs as new work.
    enum class AddResult { Added, LineNotStored, StockNotChanged, Conflict, OutcomeUnknown };
    enum class DeleteResult { Deleted, SaleSaved, LineMissing, StockMissing, NotAvailable, Failed, OutcomeUnknown };
    // TotalDiffers: the total to store is not the total of the sale's stored
    // lines; nothing was stored and the session now holds the stored lines.
    enum class SaveResult { Saved, Failed, TotalDiffers, OutcomeUnknown };
    // The sale as the session holds it once the server told what became of
    // its own changes of unknown outcome: Held, the session goes on with it
    // (also when nothing was found, or nothing could be told yet); Paid, its
    // payment was stored; Parked, it was parked; StillParked, taking it back
    // was not stored (or can not be told), so another till may take it. A
    // sale Paid is saved (the next item starts a new sale); one Parked or
    // StillParked is no longer the session's to change: the screen leaves it.
    enum class Standing { Held, Paid, Parked, StillParked };

    SaleSession(const QSqlDatabase& inventory, const QSqlDatabase& sales, const SaleSettings& settings,
                const QLocale& locale);

    const SaleSettings& settings() const { return m_settings; }
    const QString& transactionId() const { return m_transactionId; }
    const int& state() const { return m_state; }
    const double& grandTotal() const { return m_grandTotal; }
    const double& totalTax() const { return m_totalTax; }
    const double& totalDiscount() const { return m_totalDiscount; }
    const QList<int>& itemIndexes() const { return m_itemIndexes; }
    const bool& changed() const { return m_changed; }
    const bool& invoiceMode() const { return m_invoiceMode; }
    // The sale as it stands is stored by a payment.
    bool isStored() const { return m_state == Saved && !m_changed; }

    SaleCalculator saleCalculator() const;
    Payment payment() const;

    // The amount the customer paid, as the cashier gave it.
    double paid() const { return m_paid; }
    void setPaid(double paid) { m_paid = paid; }
    // The figures a payment stores and a receipt prints, from the sale's
    // totals whatever the screen has shown of them yet: the total at the
    // total's digits, the tax at the price digits, and the total less paid
    // (negative for change).
    double shownTotal() const { return payment().shown(m_grandTotal); }
    double shownTax() const { return saleCalculator().toPlaces(m_totalTax); }
    double amountDue() const { return payment().shown(shownTotal() - m_paid); }

    void setInvoiceMode(bool invoiceMode) { m_invoiceMode = invoiceMode; }
    // Whether the sale has edits (of its details) that the next save stores.
    void setChanged(bool changed) { m_changed = changed; }

    // Inserts the sale's open row; false when that failed (the sale then has no id).
    bool createSale(const QString& userName, const QDateTime& timeStamp);
    // The user a sale's row is opened for.
    void setUserName(const QString& userName) { m_userName = userName; }

    // The stock code becomes a line of the sale: the request is checked, the
    // batch read and checked, the sale's row opened when there is none yet
    // (so that a code that makes no line stores no empty sale), and the line
    // stored with its stock change. An out-of-stock sale that the cashier is to be asked about stops
    // with OutOfStock unless confirmedOutOfStock.
    LineOutcome enterLine(const QString& stockCode, const LineRequest& request, bool confirmedOutOfStock = false);

    SaleEntry::Lookup readStock(const QString& stockCode, StockRecord* stock);
    SaleEntry::Lookup lookupProduct(const QString& stockCode, SaleEntry::ProductPrice* product);
    // A sale (not a return) of a stocked item with no stock left, where such
    // sales are allowed: the cashier is warned or asked. Where they are not,
    // checkLine refuses it.
    bool isOutOfStock(const StockRecord& stock, bool isReturn) const;
    // *lineAmount receives the line's amount before discount, the limit of an
    // amount discount.
    LineCheck checkLine(const StockRecord& stock, const LineRequest& request, double* lineAmount = nullptr) const;
    // Stores the line and takes its stock in one transaction, and adds it to
    // the totals and the shown lines; *amounts receives the line's money.
    // Nothing stays when a step fails. After any failure the sale's lines and
    // totals are read anew from what is stored (see readStoredLines).
    AddResult addLine(const QString& stockCode, const StockRecord& stock, const LineRequest& request,
                      LineAmounts* amounts);

    // Takes a line out of the sale: its row goes, its stock comes back (a
    // returned line's stock is taken again) and the totals lose exactly what
    // the stored line added; all of it or, on failure, nothing. A saved sale
    // keeps its lines. *line receives the line, *stock its batch as read.
    DeleteResult deleteLine(const QVariant& lineId, StoredLine* line, StockRecord* stock);

    // Stores a receipt's payment in the sale's row, refused unless its total
    // is the total of the sale's stored lines, read under their locks; Failed
    // also when the row is gone. The state follows: 2 saved, 1 not.
    SaveResult savePayment(const ReceiptPayment& payment);
    // Stores an invoice in the sale's row as a payment is stored; the sale
    // keeps its unsaved changes unless it was saved. The state stays.
    SaveResult saveInvoice(const ReceiptPayment& invoice);
    // The invoice just saved was paid: the next item starts a new sale.
    void markPaid();
    // Changes of unknown outcome on the sale's connection are found out now,
    // the cashier is told what became of them, and the sale's standing
    // follows its own; the screen calls it before each step it takes.
    Standing settleEarlierOutcomes();

    // Rewrites the stored sale's time stamp; false when it failed or the row is gone.
    bool saveTimeStamp(const QDateTime& timeStamp);

    // Reopening and parking stored sales.
    // The stored sale (its tblSalesTransactions row) becomes the current one,
    // with its totals and line indexes; a receipt counts as unsaved. False when
    // its lines could not be read (nothing changed then).
    bool takeStoredSale(const QSqlRecord& row, bool invoice);
    // A reopened sale may have gained lines at another till: its totals are
    // taken from its stored lines before it is saved. False when they could
    // not be read.
    bool readStoredTotals();
    bool reopened() const { return m_reopened; }
    // Parks the sale under the entry; the state follows as for a payment.
    SaveResult park(const PendingPaymentEntry& entry, const ReceiptPayment& values);
    // Takes the sale's lines, their item indexes and the totals from what is
    // stored, into the shown lines too; false when they could not be read,
    // which the next entry, deletion or payment tries again first.
    bool readStoredLines();

    // Leaves the current sale and starts with no row, no lines and zero totals.
    void startNew();
    // The screen closes: the sales it opened and left empty are deleted.
    void finish();

    // The current sale's lines, into the screen's model, which from then on
    // gains and loses the lines this session adds and deletes.
    void showLines(SalesModel* model);
    // Runs when changes of unknown outcome (lookUpEarlierOutcomes) were found
    // out before one of the session's changes: the screen shows what else is
    // stored (the parked sales).
    void setEarlierFoundHandler(std::function<void()> handler) { m_earlierFound = std::move(handler); }

private:
    int nextItemIndex() const;
    // The sale's item numbers from a read of LINE_INDEXES.
    void takeItemIndexes(SqlCall* lines);
    // rows: the unit's kind and sale (runInTransaction), as found out later.
    SaveResult storePayment(const ReceiptPayment& payment, const QString& rows);
    Standing actOnEarlierOutcomes(bool* allFound);
    Standing standingAfter(const QList<FoundOutcome>& found);
    // Whether the payment's total is the total of the stored lines, read under
    // their locks in the caller's transaction after the sale's row was
    // written; false also when the read failed.
    bool matchesStoredLines(const ReceiptPayment& payment, bool* differs);
    // Changes of unknown outcome on the sale's connection are found out and,
    // when any was, the sale is shown as stored and the screen's handler runs;
    // false when one still can not be told, or the sale is no longer held.
    bool findEarlierOutcomes();
    // Earlier outcomes found out and, after a change whose lines are unsure,
    // the stored lines read: false when the sale can not be changed now.
    bool readyForChange();
    // After a failed change: the sale as it is stored, shown.
    void showStoredSale();
    bool readTotals();
    // The sale's stored lines into the model; false when the read failed.
    bool readLines(SalesModel* model);
    // Reads the line's batch; false with *result when the line cannot be reversed.
    bool checkReversal(const StoredLine& line, StockRecord* stock, DeleteResult* result);
    void leaveSale();

    // The request's own faults, found before anything is read.
    LineOutcome::Result checkRequest(const QString& stockCode, const LineRequest& request) const;

    QSqlDatabase m_sales;
    SaleSettings m_settings;
    QString m_userName;
    QLocale m_locale;
    SaleEntry m_entry;

    QString m_transactionId;
    int m_state = Fresh;
    double m_grandTotal = 0.0;
    double m_totalTax = 0.0;
    double m_totalDiscount = 0.0;
    double m_paid = 0.0;
    QList<int> m_itemIndexes;
    bool m_changed = false;
    bool m_invoiceMode = false;
    bool m_reopened = false;
    // The shown lines may differ from the stored ones: a read after a failure failed.
    bool m_linesUnsure = false;
    // Every sale this session has worked on; those still open and empty at
    // the end are deleted.
    QStringList m_saleIds;
    SalesModel* m_lines = nullptr;
    std::function<void()> m_earlierFound;
    // What the last look-up of earlier outcomes made of the sale.
    Standing m_standing = Standing::Held;
};
