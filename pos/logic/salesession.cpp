/*
 * Keeps one till's sale in step with the sales database. enterLine checks a request, reads and
 * checks the batch through SaleEntry and SaleCalculator, opens the sale's row on the first line
 * that may be stored, and stores the line with its stock change. Each change first runs
 * readyForChange, which looks up units of unknown outcome and rereads the stored lines when an
 * earlier reread failed. Running totals, item indexes and the attached SalesModel are updated
 * after each commit, or reread from storage after a failure. leaveSale records every sale id so
 * that finish can delete the ones left empty.
 */
#include "pos/logic/salesession.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/keptoutcomes.h"
#include "foundation/logic/transaction.h"
#include "pos/logic/pendingpayments.h"
#include "pos/logic/saleschanges.h"
#include "pos/logic/salesmodel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>
#include <QSqlRecord>

#include <algorithm>

namespace {

// The tag a payment's unit runs under (the rows argument of runInTransaction); standingAfter
// matches found units against it, e.g. sale "42" gives "payment 42".
QString paymentRows(const QString& transactionId)
{
    return QStringLiteral("payment %1").arg(transactionId);
}

// The same scheme for invoices; a stored invoice unit found later clears m_changed rather than
// marking the sale paid.
QString invoiceRows(const QString& transactionId)
{
    return QStringLiteral("invoice %1").arg(transactionId);
}

// Every column of the lines, for readLines to hand to the SalesModel.
const char SALE_LINES[] = "SELECT * FROM tblSalesInvoice WHERE TRANSACTION_ID = :id";

// Indexes in insertion order; nextItemIndex and the session's index list are built from them.
const char LINE_INDEXES[] = "SELECT ITEM_INDEX FROM tblSalesInvoice WHERE TRANSACTION_ID = :id ORDER BY ID";

// Totals rebuilt from the stored lines: the grand total includes tax, and a returned line's
// discount counts negatively, the same sign addLine and deleteLine use for m_totalDiscount.
// COALESCE makes a sale with no lines read as zeros rather than null.
const char STORED_TOTALS[] = "SELECT COALESCE(SUM(SUB_TOTAL + SUB_TAX), 0), COALESCE(SUM(SUB_TAX), 0), "
                             "COALESCE(SUM(CASE WHEN RETURNED = 1 THEN -DISCOUNT ELSE DISCOUNT END), 0) "
                             "FROM tblSalesInvoice WHERE TRANSACTION_ID = :id";

// The stored lines' total, their rows locked until the payment's unit ends.
const char LOCKED_LINES_TOTAL[] = "SELECT COALESCE(SUM(SUB_TOTAL + SUB_TAX), 0) FROM tblSalesInvoice "
                                  "WHERE TRANSACTION_ID = :id FOR UPDATE";

// Letters, digits, the blank and 31 punctuation characters, 1 to 50 of them.
const QRegularExpression& stockCodePattern()
{
    // Built once on first use. anchoredPattern makes the whole code match, so a code of 51
    // characters or one holding any other symbol fails, and escape keeps characters such as ] and
    // - literal inside the brackets.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-zA-Z0-9 ") + QRegularExpression::escape(QStringLiteral("!@#$%^&*()-_=+[]{}|;:'\"?/,.<>~`"))
        + QStringLiteral("]{1,50}")));
    return pattern;
}

// Fits becomes Added, which enterLine reads as "no fault"; both amount-discount faults share
// AmountOutOfRange.
LineOutcome::Result checkResult(SaleSession::LineCheck check)
{
    switch (check) {
    case SaleSession::LineCheck::NoQuantity:
        return LineOutcome::Result::NoQuantity;
    case SaleSession::LineCheck::TooManyUnits:
        return LineOutcome::Result::TooManyUnits;
    case SaleSession::LineCheck::AmountTooLarge:
        return LineOutcome::Result::AmountTooLarge;
    case SaleSession::LineCheck::PriceTooLarge:
        return LineOutcome::Result::PriceTooLarge;
    case SaleSession::LineCheck::NegativePrice:
        return LineOutcome::Result::NegativePrice;
    case SaleSession::LineCheck::PercentOutOfRange:
        return LineOutcome::Result::PercentOutOfRange;
    case SaleSession::LineCheck::NegativeAmount:
    case SaleSession::LineCheck::AmountAboveLine:
        return LineOutcome::Result::AmountOutOfRange;
    case SaleSession::LineCheck::WholeUnitsOnly:
        return LineOutcome::Result::WholeUnitsOnly;
    case SaleSession::LineCheck::NotAvailable:
        return LineOutcome::Result::NotAvailable;
    case SaleSession::LineCheck::Fits:
        break;
    }
    return LineOutcome::Result::Added;
}

// Each store failure keeps its own outcome; Added passes through unchanged.
LineOutcome::Result addResult(SaleSession::AddResult added)
{
    switch (added) {
    case SaleSession::AddResult::LineNotStored:
        return LineOutcome::Result::LineNotStored;
    case SaleSession::AddResult::StockNotChanged:
        return LineOutcome::Result::StockNotChanged;
    case SaleSession::AddResult::Conflict:
        return LineOutcome::Result::Conflict;
    case SaleSession::AddResult::OutcomeUnknown:
        return LineOutcome::Result::OutcomeUnknown;
    case SaleSession::AddResult::Added:
        break;
    }
    return LineOutcome::Result::Added;
}

// LineNotStored leaves the switch and reaches the final return, as does any value not listed.
SaleSession::AddResult storeResult(SaleEntry::StoreFailure failure)
{
    switch (failure) {
    case SaleEntry::StoreFailure::StockNotChanged:
        return SaleSession::AddResult::StockNotChanged;
    case SaleEntry::StoreFailure::Conflict:
        return SaleSession::AddResult::Conflict;
    case SaleEntry::StoreFailure::OutcomeUnknown:
        return SaleSession::AddResult::OutcomeUnknown;
    case SaleEntry::StoreFailure::LineNotStored:
        break;
    }
    return SaleSession::AddResult::LineNotStored;
}

} // namespace

// Defaults match the struct's own, so a missing key leaves the same value. Numbers are read as
// text and then toInt, so "3" gives 3 and a non-numeric value gives 0.
SaleSettings SaleSettings::read(const QSettings& settings)
{
    const auto text = [&settings](const char* key, const char* defaultValue) {
        return settings.value(QLatin1String(key), QLatin1String(defaultValue)).toString();
    };
    const auto flag = [&settings](const char* key, bool defaultValue) {
        return settings.value(QLatin1String(key), defaultValue).toBool();
    };
    SaleSettings read;
    read.decimalPlaces = text("decimal_places", "2").toInt();
    read.finalAmountPrecision = text("final_amount_precision", "2").toInt();
    // The rounding mode is read through Money's own reader rather than by key here.
    read.taxRoundingMode = Money::savedRoundingMode(settings);
    read.taxEnabled = flag("enable_tax", true);
    read.forceOutOfStockSale = flag("force_out_of_stock_item_sale", true);
    read.warnOutOfStock = flag("show_warning_for_out_of_stock_item", true);
    read.storeId = text("store_id", "");
    read.terminalId = text("terminal_id", "");
    return read;
}

SaleSession::SaleSession(const QSqlDatabase& inventory, const QSqlDatabase& sales, const SaleSettings& settings,
                         const QLocale& locale)
    : m_sales(sales)
    , m_settings(settings)
    , m_locale(locale)
    , m_entry(inventory, sales)
{
}

SaleCalculator SaleSession::saleCalculator() const
{
    return SaleCalculator(m_settings.decimalPlaces, m_settings.taxRoundingMode, m_settings.taxEnabled);
}

Payment SaleSession::payment() const
{
    return Payment(m_locale, m_settings.finalAmountPrecision);
}

bool SaleSession::createSale(const QString& userName, const QDateTime& timeStamp)
{
    // An empty id means the insert failed; the new sale starts with no unsaved edits.
    m_transactionId = m_entry.createSale(userName, m_invoiceMode, timeStamp);
    m_changed = false;
    return !m_transactionId.isEmpty();
}

LineOutcome::Result SaleSession::checkRequest(const QString& stockCode, const LineRequest& request) const
{
    // Checks run in order and the first fault wins, so a bad code hides any discount or quantity
    // fault.
    if (!stockCodePattern().match(stockCode).hasMatch())
        return LineOutcome::Result::InvalidCode;
    // A line takes one kind of discount; setting both is refused outright.
    if (request.percentDiscount != 0.0 && request.amountDiscount != 0.0)
        return LineOutcome::Result::BothDiscounts;
    // Items come back through return mode, which books them as returned.
    if (request.quantity < 0)
        return LineOutcome::Result::NegativeQuantity;
    if (request.subQuantity < 0)
        return LineOutcome::Result::NegativeSubQuantity;
    // Sub-quantity is bounded by the calculator's own limit.
    if (request.subQuantity > SaleCalculator::kMostSubItems)
        return LineOutcome::Result::SubQuantityTooLarge;
    return LineOutcome::Result::Added;
}

LineOutcome SaleSession::enterLine(const QString& stockCode, const LineRequest& request, bool confirmedOutOfStock)
{
    LineOutcome outcome;
    // Every exit reports the session's totals as they stand after the step, so a refused line
    // reports the totals unchanged.
    const auto done = [&](LineOutcome::Result result) {
        outcome.result = result;
        outcome.grandTotal = m_grandTotal;
        outcome.totalTax = m_totalTax;
        outcome.totalDiscount = m_totalDiscount;
        return outcome;
    };
    const LineOutcome::Result fault = checkRequest(stockCode, request);
    if (fault != LineOutcome::Result::Added)
        return done(fault);
    // The batch is read before any calculator check, since those checks need its numbers.
    switch (readStock(stockCode, &outcome.stock)) {
    case SaleEntry::Lookup::Failed:
        return done(LineOutcome::Result::ReadFailed);
    case SaleEntry::Lookup::NotFound:
        return done(LineOutcome::Result::NotFound);
    case SaleEntry::Lookup::Found:
        break;
    }
    // The batch's stored numbers are vetted before any arithmetic uses them.
    outcome.brokenField = saleCalculator().brokenStoredNumber(outcome.stock);
    if (outcome.brokenField != SaleCalculator::StoredField::None)
        return done(LineOutcome::Result::StoredNumberRefused);
    const LineOutcome::Result check = checkResult(checkLine(outcome.stock, request, &outcome.lineAmount));
    // mostUnits is filled only for TooManyUnits, to give the cashier the limit.
    if (check == LineOutcome::Result::TooManyUnits)
        outcome.mostUnits = SaleCalculator::maxUnits(outcome.stock, request.isReturn);
    if (check != LineOutcome::Result::Added)
        return done(check);
    // Asked only of a line that may be sold at all.
    if (isOutOfStock(outcome.stock, request.isReturn)) {
        if (m_settings.warnOutOfStock && !confirmedOutOfStock)
            return done(LineOutcome::Result::OutOfStock);
        // With warnings off the sale goes ahead silently and soldOutOfStock flags it; with
        // warnings on it goes ahead only when confirmed, and the flag stays false.
        outcome.soldOutOfStock = !m_settings.warnOutOfStock;
    }
    // Only a line makes a sale: a code that makes none leaves no empty sale behind.
    if (m_transactionId.isEmpty()) {
        // The creation time goes back in the outcome along with saleCreated.
        outcome.createdAt = QDateTime::currentDateTime();
        outcome.saleCreated = createSale(m_userName, outcome.createdAt);
        if (!outcome.saleCreated)
            return done(LineOutcome::Result::LineNotStored);
    }
    const LineOutcome::Result added = addResult(addLine(stockCode, outcome.stock, request, &outcome.amounts));
    // Set only once a store was attempted; a failed createSale above returns LineNotStored with
    // storeFailed left false.
    outcome.storeFailed = added != LineOutcome::Result::Added;
    return done(added);
}

SaleEntry::Lookup SaleSession::readStock(const QString& stockCode, StockRecord* stock)
{
    return m_entry.readStock(stockCode, stock);
}

SaleEntry::Lookup SaleSession::lookupProduct(const QString& stockCode, SaleEntry::ProductPrice* product)
{
    return m_entry.lookupProduct(stockCode, product);
}

bool SaleSession::isOutOfStock(const StockRecord& stock, bool isReturn) const
{
    const bool keepsStock = !stock.serviceItem && !isReturn;
    // Only stock-keeping sales count: not a service item, not a return, no sub-units left (0 or
    // fewer), and out-of-stock sales allowed by the setting.
    return keepsStock && SaleCalculator::subUnits(stock.quantity, stock.subItems, stock.itemsPerUnit) <= 0
        && m_settings.forceOutOfStockSale;
}

SaleSession::LineCheck SaleSession::checkLine(const StockRecord& stock, const LineRequest& request,
                                              double* lineAmount) const
{
    const SaleCalculator calculator = saleCalculator();
    // Gross is rounded to the price places before it is reported and used as the ceiling for an
    // amount discount.
    const double gross = calculator.toPlaces(calculator.grossAmount(stock, request));
    if (lineAmount)
        *lineAmount = gross;
    // The calculator's storage limits are checked first, ahead of the request's own price and
    // discount faults.
    switch (calculator.limit(stock, request)) {
    case SaleCalculator::Limit::NoQuantity:
        return LineCheck::NoQuantity;
    case SaleCalculator::Limit::TooManyUnits:
        return LineCheck::TooManyUnits;
    case SaleCalculator::Limit::AmountTooLarge:
        return LineCheck::AmountTooLarge;
    case SaleCalculator::Limit::PriceTooLarge:
        return LineCheck::PriceTooLarge;
    case SaleCalculator::Limit::Fits:
        break;
    }
    if (request.customPrice && request.priceWithTax < 0.0)
        return LineCheck::NegativePrice;
    // Negated, so that a discount that is no number fails too.
    if (!(request.percentDiscount >= 0.0 && request.percentDiscount <= 100.0))
        return LineCheck::PercentOutOfRange;
    if (!(request.amountDiscount >= 0.0))
        return LineCheck::NegativeAmount;
    if (request.amountDiscount > gross)
        return LineCheck::AmountAboveLine;
    // With one item per unit there are no sub-items to sell.
    if (stock.itemsPerUnit == 1 && request.subQuantity != 0)
        return LineCheck::WholeUnitsOnly;
    const bool keepsStock = !stock.serviceItem && !request.isReturn;
    const qint64 available = SaleCalculator::subUnits(stock.quantity, stock.subItems, stock.itemsPerUnit);
    // Both sides in sub-units, so whole units and sub-items compare on one scale.
    const qint64 requested = SaleCalculator::subUnits(request.quantity, request.subQuantity, stock.itemsPerUnit);
    // A shortfall is refused only where out-of-stock sales are off; where they are on, enterLine's
    // isOutOfStock warns instead, and only for a batch that is fully empty.
    if (keepsStock && !m_settings.forceOutOfStockSale && available < requested)
        return LineCheck::NotAvailable;
    return LineCheck::Fits;
}

SaleSession::AddResult SaleSession::addLine(const QString& stockCode, const StockRecord& stock,
                                            const LineRequest& request, LineAmounts* amounts)
{
    // Earlier unknown outcomes and unsure lines are settled before anything is written; a refusal
    // here stores nothing.
    if (!readyForChange())
        return AddResult::LineNotStored;
    *amounts = saleCalculator().lineAmounts(stock, request);
    // Taken before storing, from the indexes held in memory.
    const int itemIndex = nextItemIndex();
    const int requested = SaleCalculator::subUnits(request.quantity, request.subQuantity, stock.itemsPerUnit);
    // A blank record in the model's layout for storeLine to fill, so that the stored row can be
    // appended without a reread; with no model it is an empty record.
    QSqlRecord line = m_lines ? m_lines->layout() : QSqlRecord();
    // The line and its stock change commit together or not at all; it counts
    // as added only once the commit is known to have landed.
    SaleEntry::StoreFailure failure = SaleEntry::StoreFailure::LineNotStored;
    // Stock delta: a sale takes its sub-units (negative) and a return puts them back (positive).
    if (!m_entry.storeLine(m_transactionId, itemIndex, stockCode, stock, request, *amounts,
                           request.isReturn ? requested : -requested, &line, &failure)
             .isValid()) {
        // After a failure, the lines and totals are reloaded from storage instead of being
        // guessed.
        showStoredSale();
        return storeResult(failure);
    }
    m_state = Unsaved;
    m_changed = true;
    SalesChanges::stored();
    // A returned line's discount subtracts, the same sign STORED_TOTALS uses.
    m_totalDiscount += request.isReturn ? -amounts->discount : amounts->discount;
    m_totalTax += amounts->tax;
    m_grandTotal += amounts->lineTotal;
    m_itemIndexes.append(itemIndex);
    if (m_lines)
        m_lines->appendLine(line);
    return AddResult::Added;
}

SaleSession::DeleteResult SaleSession::deleteLine(const QVariant& lineId, StoredLine* line, StockRecord* stock)
{
    // A sale saved by a payment refuses before the database is touched.
    if (m_state == Saved)
        return DeleteResult::SaleSaved;
    if (!readyForChange())
        return DeleteResult::Failed;
    DeleteResult result = DeleteResult::Failed;
    const ShortWait wait(m_sales);
    QSqlError error;
    const QString what = QCoreApplication::translate("SaleSession", "the deletion of a line from sale %1")
                             .arg(m_transactionId);
    // The row and its stock change commit together or not at all.
    const bool deleted = runInTransaction(m_entry.connection(), [&] {
        // Reset at the start of the body, so a run that fails without setting its own reason
        // reports Failed.
        result = DeleteResult::Failed;
        switch (m_entry.readLine(lineId, m_transactionId, line)) {
        case SaleEntry::Lookup::NotFound:
            result = DeleteResult::LineMissing;
            return false;
        case SaleEntry::Lookup::Failed:
            return false;
        case SaleEntry::Lookup::Found:
            break;
        }
        if (!checkReversal(*line, stock, &result) || !m_entry.removeLine(line->id))
            return false;
        // Service items keep no stock, so removing the row is all that is committed.
        if (stock->serviceItem)
            return true;
        const int subUnits = SaleCalculator::subUnits(line->quantity, line->subItems, line->itemsPerUnit);
        // The opposite of addLine's delta: a sold line's sub-units come back and a returned line's
        // are taken again.
        return m_entry.writeStockChange(stock->id, stock->itemsPerUnit, line->returned ? -subUnits : subUnits);
    }, &error, what);
    if (!deleted) {
        showStoredSale();
        // An unknown commit outcome is reported on its own; otherwise the reason the body left in
        // result.
        return isOutcomeUnknown(error) ? DeleteResult::OutcomeUnknown : result;
    }
    m_changed = true;
    SalesChanges::stored();

    // The totals lose the stored line's own figures, rather than recomputed ones.
    m_grandTotal -= line->subTotal + line->tax;
    m_totalTax -= line->tax;
    m_totalDiscount -= line->returned ? -line->discount : line->discount;
    // removeAll drops that index wherever it appears in the list.
    m_itemIndexes.removeAll(line->itemIndex);
    if (m_lines)
        m_lines->removeLine(line->id);
    return DeleteResult::Deleted;
}

bool SaleSession::checkReversal(const StoredLine& line, StockRecord* stock, DeleteResult* result)
{
    switch (m_entry.readStock(line.stockCode, stock)) {
    case SaleEntry::Lookup::NotFound:
        *result = DeleteResult::StockMissing;
        return false;
    case SaleEntry::Lookup::Failed:
        return false;
    case SaleEntry::Lookup::Found:
        break;
    }
    // Taking a returned line back sells its items again.
    LineRequest again;
    again.quantity = line.quantity;
    again.subQuantity = line.subItems;
    // Only reversing a returned line takes stock, so only that case is checked. The request
    // carries just the line's quantities, so checkLine's availability test applies to them.
    if (line.returned && checkLine(*stock, again) == LineCheck::NotAvailable) {
        *result = DeleteResult::NotAvailable;
        return false;
    }
    return true;
}

SaleSession::SaveResult SaleSession::savePayment(const ReceiptPayment& payment)
{
    const SaveResult saved = storePayment(payment, paymentRows(m_transactionId));
    // Any outcome other than Saved sets Unsaved, even on a sale that was Saved before.
    m_state = saved == SaveResult::Saved ? Saved : Unsaved;
    if (saved == SaveResult::Saved)
        m_changed = false;
    return saved;
}

SaleSession::SaveResult SaleSession::saveInvoice(const ReceiptPayment& invoice)
{
    // Unlike savePayment, the state is left alone; markPaid sets Saved once the invoice is paid.
    const SaveResult saved = storePayment(invoice, invoiceRows(m_transactionId));
    if (saved == SaveResult::Saved)
        m_changed = false;
    return saved;
}

void SaleSession::markPaid()
{
    m_state = Saved;
}

SaleSession::SaveResult SaleSession::storePayment(const ReceiptPayment& payment, const QString& rows)
{
    const ShortWait wait(m_sales);
    // A sale found paid is paid once.
    if (!readyForChange())
        return m_standing == Standing::Paid ? SaveResult::Saved : SaveResult::Failed;
    // A unit of its own, so that a lost answer is looked into, never guessed.
    const QString what =
        QCoreApplication::translate("SaleSession", "the payment of sale %1").arg(m_transactionId);
    QSqlError error;
    bool differs = false;
    // The row write and the locked total read share one unit; when the totals differ the body
    // returns false and nothing commits.
    if (runInTransaction(
            m_sales,
            [&] {
                // The sale's row, written first, stays locked: no line of it
                // can be stored until the unit ends.
                return saveReceiptPayment(m_sales, m_transactionId, payment)
                    && matchesStoredLines(payment, &differs);
            },
            &error, what, rows)) {
        SalesChanges::stored();
        return SaveResult::Saved;
    }
    showStoredSale();
    if (isOutcomeUnknown(error))
        return SaveResult::OutcomeUnknown;
    // differs is true only when the locked read worked and the totals did not match.
    return differs ? SaveResult::TotalDiffers : SaveResult::Failed;
}

bool SaleSession::matchesStoredLines(const ReceiptPayment& payment, bool* differs)
{
    SqlCall lines(m_sales, QLatin1String(LOCKED_LINES_TOTAL), lcSale());
    if (!lines.bind(QStringLiteral(":id"), m_transactionId).exec() || !lines.next())
        return false;
    const Payment rules = this->payment();
    *differs = rules.format(lines.value(0).toDouble()) != rules.format(payment.grandTotal);
    if (*differs)
        qCWarning(lcSale) << "Payment refused: the sale's stored lines total" << lines.value(0).toDouble()
                          << "not" << payment.grandTotal;
    return !*differs;
}

bool SaleSession::readyForChange()
{
    // Lines are reread only when an earlier reread failed (m_linesUnsure).
    return findEarlierOutcomes() && (!m_linesUnsure || readStoredLines());
}

bool SaleSession::findEarlierOutcomes()
{
    bool allFound = true;
    m_standing = actOnEarlierOutcomes(&allFound);
    // A change goes ahead only when every unit could be told and none moved the sale away from
    // Held.
    return allFound && m_standing == Standing::Held;
}

SaleSession::Standing SaleSession::settleEarlierOutcomes()
{
    const ShortWait wait(m_sales);
    bool allFound = true;
    // allFound is dropped here; the caller needs only the standing.
    return actOnEarlierOutcomes(&allFound);
}

// Looks up the units of unknown outcome, and shows the stored sale where any was found.
SaleSession::Standing SaleSession::actOnEarlierOutcomes(bool* allFound)
{
    QList<FoundOutcome> found;
    *allFound = lookUpEarlierOutcomes(m_entry.connection(), &found);
    // With nothing found nothing is reread and the handler is not called.
    if (found.isEmpty())
        return Standing::Held;
    const Standing standing = standingAfter(found);
    showStoredSale();
    if (m_earlierFound)
        m_earlierFound();
    return standing;
}

// What the session's own units found out mean for the sale it holds.
SaleSession::Standing SaleSession::standingAfter(const QList<FoundOutcome>& found)
{
    Standing standing = Standing::Held;
    for (const FoundOutcome& unit : found) {
        // With no sale id, none of the tags can name this sale.
        if (m_transactionId.isEmpty())
            break;
        const bool stored = unit.found == FoundOutcome::Stored;
        // A later unit in the list overrides the standing an earlier one set.
        if (unit.rows == paymentRows(m_transactionId) && stored)
            standing = Standing::Paid;
        else if (unit.rows == invoiceRows(m_transactionId) && stored)
            m_changed = false;
        // A sale that may be parked is left to the parked list.
        else if (unit.rows == parkingRows(m_transactionId) && unit.found != FoundOutcome::NotStored)
            standing = Standing::Parked;
        else if (unit.rows == claimRows(m_transactionId) && !stored)
            standing = Standing::StillParked;
    }
    if (standing != Standing::Held) {
        // As after a payment or parking that was told at once.
        m_state = Saved;
        m_changed = false;
    }
    return standing;
}

void SaleSession::showStoredSale()
{
    // The failed read left m_linesUnsure set, so readyForChange retries it before the next change.
    if (!readStoredLines())
        qCWarning(lcSale) << "The sale's stored lines could not be read; they are read before the next change";
}

bool SaleSession::saveTimeStamp(const QDateTime& timeStamp)
{
    // m_changed is left as it is; only the time stamp is written.
    if (!saveSaleTimeStamp(m_sales, m_transactionId, timeStamp))
        return false;
    SalesChanges::stored();
    return true;
}

bool SaleSession::takeStoredSale(const QSqlRecord& row, bool invoice)
{
    const QString id = row.value(QStringLiteral("ID")).toString();
    // The indexes are read before the current sale is left, so a failed read leaves the session
    // where it was.
    SqlCall lines(m_sales, QLatin1String(LINE_INDEXES), lcSale());
    if (!lines.bind(QStringLiteral(":id"), id).exec())
        return false;
    leaveSale();
    takeItemIndexes(&lines);
    m_transactionId = id;
    m_grandTotal = row.value(QStringLiteral("GRAND_TOTAL")).toDouble();
    m_totalTax = row.value(QStringLiteral("TOTAL_TAX")).toDouble();
    m_totalDiscount = row.value(QStringLiteral("TOTAL_DISCOUNT")).toDouble();
    // An invoice keeps its state; a receipt becomes Unsaved.
    if (!invoice)
        m_state = Unsaved;
    m_changed = false;
    // readStoredTotals rereads the totals only when this flag is set.
    m_reopened = true;
    return true;
}

bool SaleSession::readStoredLines()
{
    // With no sale there is nothing to read, and the lines count as sure.
    if (m_transactionId.isEmpty()) {
        m_linesUnsure = false;
        return true;
    }
    SqlCall indexes(m_sales, QLatin1String(LINE_INDEXES), lcSale());
    // Indexes query, then totals, then model lines; any failure marks the lines unsure and keeps
    // the old item indexes.
    m_linesUnsure = !indexes.bind(QStringLiteral(":id"), m_transactionId).exec() || !readTotals()
        || (m_lines && !readLines(m_lines));
    if (m_linesUnsure)
        return false;
    takeItemIndexes(&indexes);
    return true;
}

void SaleSession::takeItemIndexes(SqlCall* lines)
{
    // Consumes every remaining row of the query.
    m_itemIndexes.clear();
    while (lines->next())
        m_itemIndexes.append(lines->value(0).toInt());
}

bool SaleSession::readStoredTotals()
{
    // A sale never reopened keeps its running totals.
    return !m_reopened || readTotals();
}

bool SaleSession::readTotals()
{
    SqlCall sums(m_sales, QLatin1String(STORED_TOTALS), lcSale());
    if (!sums.bind(QStringLiteral(":id"), m_transactionId).exec() || !sums.next())
        return false;
    m_grandTotal = sums.value(0).toDouble();
    m_totalTax = sums.value(1).toDouble();
    m_totalDiscount = sums.value(2).toDouble();
    return true;
}

SaleSession::SaveResult SaleSession::park(const PendingPaymentEntry& entry, const ReceiptPayment& values)
{
    const ShortWait wait(m_sales);
    QSqlError error;
    // As in storePayment, a parking found stored earlier reports Saved.
    if (!findEarlierOutcomes())
        return m_standing == Standing::Parked ? SaveResult::Saved : SaveResult::Failed;
    if (!parkSale(m_sales, entry, values, &error)) {
        m_state = Unsaved;
        return isOutcomeUnknown(error) ? SaveResult::OutcomeUnknown : SaveResult::Failed;
    }
    m_state = Saved;
    m_changed = false;
    SalesChanges::stored();
    return SaveResult::Saved;
}

void SaleSession::startNew()
{
    leaveSale();
    m_itemIndexes.clear();
    m_grandTotal = 0.0;
    m_totalTax = 0.0;
    m_totalDiscount = 0.0;
    // The paid amount is reset too; the invoice mode and user name stay.
    m_paid = 0.0;
    m_state = Fresh;
    m_changed = false;
}

void SaleSession::finish()
{
    leaveSale();
    // Runs over every sale this session worked on; deleteEmptyOpenSales picks which to delete.
    deleteEmptyOpenSales(m_sales, m_saleIds);
}

void SaleSession::showLines(SalesModel* model)
{
    m_lines = model;
    // m_lines is set even when the read fails, so later adds and deletes still reach the model.
    readLines(model);
}

bool SaleSession::readLines(SalesModel* model)
{
    SqlCall lines(m_sales, QLatin1String(SALE_LINES), lcSale());
    lines.query().setForwardOnly(true);
    // A failed read keeps the lines shown until one works.
    if (!lines.bind(QStringLiteral(":id"), m_transactionId.isEmpty() ? QStringLiteral("-1") : m_transactionId).exec())
        return false;
    model->setLines(&lines.query());
    return true;
}

int SaleSession::nextItemIndex() const
{
    if (m_itemIndexes.isEmpty())
        return 1;
    // One above the highest index, not the count, so a gap left by a deletion is not reused:
    // indexes 1, 2, 5 give 6.
    return *std::max_element(m_itemIndexes.cbegin(), m_itemIndexes.cend()) + 1;
}

void SaleSession::leaveSale()
{
    // Each sale id is recorded once, for finish to check.
    if (!m_transactionId.isEmpty() && !m_saleIds.contains(m_transactionId))
        m_saleIds.append(m_transactionId);
    m_transactionId.clear();
    m_reopened = false;
}
