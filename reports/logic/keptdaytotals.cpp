#include "reports/logic/keptdaytotals.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "reports/logic/periodread.h"

#include <QSqlRecord>

#include <algorithm>

namespace {

// The bit of tblKeptDays.KEPT and the GROUPED_BY of tblKeptDayTotals that
// stand for a grouping: stored, so never renumbered.
int groupingBit(const SalesGrouping& grouping)
{
    const SalesGrouping* const all[] = {&salesByDate, &salesByUser, &salesByCustomer, &salesByProduct, &salesByCategory};
    const auto found = std::find_if(std::begin(all), std::end(all), [&grouping](const SalesGrouping* known) {
        return qstrcmp(known->groupBy, grouping.groupBy) == 0;
    });
    return found == std::end(all) ? 0 : 1 << (found - std::begin(all));
}

// Rows written by one statement: 11 values each, well under the server's limit of bound values.
const int kRowsPerInsert = 500;
const int kTotalsColumns = 11;

QString sqlDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

// Days whose rows one statement makes, well under the server's limit of bound values.
const int kDaysPerInsert = 1000;

// Makes the rows of the days first to last that are not there yet, and locks them all.
bool makeDays(const QSqlDatabase& db, const QDate& first, const QDate& last)
{
    for (QDate from = first; from <= last; from = from.addDays(kDaysPerInsert)) {
        const QDate to = std::min(last, from.addDays(kDaysPerInsert - 1));
        QStringList rows;
        for (int day = 0; day <= from.daysTo(to); ++day)
            rows << QStringLiteral("(?, 0)");
        SqlCall make(db, QStringLiteral("INSERT INTO tblKeptDays (SALE_DAY, KEPT) VALUES %1 ON DUPLICATE KEY UPDATE "
                                        "KEPT = KEPT")
                             .arg(rows.join(QStringLiteral(", "))));
        for (int day = 0; day < rows.size(); ++day)
            make.bind(day, sqlDate(from.addDays(day)));
        if (!make.exec())
            return false;
    }
    return true;
}

// Locks the period's days before anything of their lines is read, and gives
// those whose totals of the grouping are not kept, in order.
bool lockDays(const QSqlDatabase& db, int bit, const QDate& first, const QDate& last, QVector<QDate>* missing)
{
    SqlCall lock(db, QStringLiteral("SELECT SALE_DAY, KEPT FROM tblKeptDays WHERE SALE_DAY BETWEEN :first AND :last "
                                    "ORDER BY SALE_DAY FOR UPDATE"));
    if (!makeDays(db, first, last)
        || !lock.bind(QStringLiteral(":first"), sqlDate(first)).bind(QStringLiteral(":last"), sqlDate(last)).exec())
        return false;
    while (lock.next()) {
        if ((lock.value(1).toInt() & bit) == 0)
            missing->append(lock.value(0).toDate());
    }
    return true;
}

// Writes rows of the day totals read (the columns of the totals table after GROUPED_BY, in order).
bool writeTotals(const QSqlDatabase& db, int bit, SqlCall* totals)
{
    QVector<QVariantList> rows;
    const auto flush = [&db, bit, &rows] {
        if (rows.isEmpty())
            return true;
        QStringList marks;
        for (int row = 0; row < rows.size(); ++row)
            marks << QStringLiteral("(%1%2)").arg(bit).arg(QStringLiteral(", ?").repeated(kTotalsColumns - 1));
        SqlCall insert(db, QStringLiteral("INSERT INTO tblKeptDayTotals (GROUPED_BY, SALE_DAY, GROUP_KEY, GROUP_NAME, "
                                          "SALES, ITEMS, SUB_ITEMS, DISCOUNT, PURCHASE_COST, SALES_TAX, RETURNED) "
                                          "VALUES ")
                               + marks.join(QStringLiteral(", ")));
        int position = 0;
        for (const QVariantList& values : rows) {
            for (const QVariant& value : values)
                insert.bind(position++, value);
        }
        rows.clear();
        return insert.exec();
    };
    while (totals->next()) {
        QVariantList values;
        for (int column = 0; column < kTotalsColumns - 1; ++column)
            values << totals->value(column);
        rows << values;
        if (rows.size() == kRowsPerInsert && !flush())
            return false;
    }
    return flush();
}

// Keeps the totals of the days first to last, which lack the grouping's.
bool keepDays(const QSqlDatabase& db, const SalesGrouping& grouping, int bit, const QDate& first, const QDate& last)
{
    const QString name = grouping.dateColumn ? QStringLiteral("NULL") : QLatin1String(grouping.expression);
    const BoundStatement sums = salesAndReturnsStatement(
        QStringLiteral("DATE(st.TIME_STAMP), COALESCE(%1, ''), %2, SUM(SUB_TOTAL+SUB_TAX), SUM(si.QUANTITY), "
                       "SUM(si.SUB_ITEMS), SUM(DISCOUNT), SUM(PURCHASE_SUB_TOTAL), SUM(SUB_TAX)")
            .arg(groupKeyExpression(grouping), name),
        QStringLiteral("DATE(st.TIME_STAMP), ") + QLatin1String(grouping.groupBy), first, last);
    SqlCall forget(db, QStringLiteral("DELETE FROM tblKeptDayTotals WHERE GROUPED_BY = :bit AND SALE_DAY BETWEEN "
                                      ":first AND :last"));
    SqlCall read(db, sums.text);
    SqlCall kept(db, QStringLiteral("UPDATE tblKeptDays SET KEPT = KEPT | :bit WHERE SALE_DAY BETWEEN :first AND :last"));
    for (SqlCall* call : {&forget, &kept})
        call->bind(QStringLiteral(":bit"), bit)
            .bind(QStringLiteral(":first"), sqlDate(first))
            .bind(QStringLiteral(":last"), sqlDate(last));
    return forget.exec() && execBound(&read, sums) && writeTotals(db, bit, &read) && kept.exec();
}

// Runs of days one after the other, each its first and last day.
QVector<QPair<QDate, QDate>> runsOf(const QVector<QDate>& days)
{
    QVector<QPair<QDate, QDate>> runs;
    for (const QDate& day : days) {
        if (!runs.isEmpty() && runs.last().second.addDays(1) == day)
            runs.last().second = day;
        else
            runs.append({day, day});
    }
    return runs;
}

} // namespace

BoundStatement keptDaysStatement(const SalesGrouping& grouping, const QDate& first, const QDate& last, bool subItems)
{
    const int bit = groupingBit(grouping);
    const QString column = QLatin1String(grouping.column);
    const QString shown = grouping.dateColumn
        ? AppContext::instance()->sqlDateFormatExpression(QStringLiteral("MIN(SALE_DAY)"), column)
        : QStringLiteral("MIN(GROUP_NAME) AS %1").arg(column);
    return {QStringLiteral("SELECT %1, SUM(SALES) AS 'SALES', SUM(ITEMS) AS 'ITEMS SOLD', %2SUM(DISCOUNT) AS "
                           "'DISCOUNT', SUM(PURCHASE_COST) AS 'PURCHASE COST', NULLIF(GROUP_KEY, '') AS '%3', "
                           "SUM(SALES_TAX) AS '%4', RETURNED AS 'RETURNED' FROM tblKeptDayTotals WHERE GROUPED_BY = "
                           ":bit AND SALE_DAY BETWEEN :first AND :last GROUP BY GROUP_KEY, RETURNED%5")
                .arg(shown, subItems ? QStringLiteral("SUM(SUB_ITEMS) AS 'SUB ITEMS SOLD', ") : QString(),
                     QLatin1String(kGroupKeyColumn), QLatin1String(kSalesTaxColumn),
                     grouping.dateColumn ? QStringLiteral(" ORDER BY MIN(SALE_DAY)") : QString()),
            {{QStringLiteral(":bit"), bit}, {QStringLiteral(":first"), sqlDate(first)}, {QStringLiteral(":last"), sqlDate(last)}}};
}

namespace {

// The server's last closed day: one that ended a whole day ago, so that a
// unit that changed it began before it ended and has long been stored.
bool lastClosedDay(const QSqlDatabase& db, QDate* day)
{
    SqlCall closed(db, QStringLiteral("SELECT CURDATE() - INTERVAL 2 DAY"));
    if (!closed.exec() || !closed.next())
        return false;
    *day = closed.value(0).toDate();
    return true;
}

// Locks the days first to last and keeps the grouping's totals of those that lack them.
bool keepMissingDays(const QSqlDatabase& db, const SalesGrouping& grouping, int bit, const QDate& first,
                     const QDate& last)
{
    QVector<QDate> missing;
    if (!lockDays(db, bit, first, last, &missing))
        return false;
    for (const auto& run : runsOf(missing)) {
        if (!keepDays(db, grouping, bit, run.first, run.second))
            return false;
    }
    return true;
}

} // namespace

bool readKeptDays(const QSqlDatabase& db, const SalesGrouping& grouping, const QDate& first, const QDate& last,
                  bool subItems, KeptDaysRead* read)
{
    const int bit = groupingBit(grouping);
    read->lastKept = first.addDays(-1);
    read->rows = QSqlQuery();
    QDate closed;
    // A grouping of no kept totals reads its whole period from the lines.
    if (bit == 0 || !lastClosedDay(db, &closed))
        return bit == 0;
    const QDate lastKept = std::min(last, closed);
    if (lastKept < first)
        return true;
    // Days not kept yet are kept in parts of the period first, each a unit of
    // its own: no statement reads a long period's lines at once, and a till
    // changing an old sale waits for one part at most.
    for (const auto& part : periodParts(first, lastKept)) {
        if (!runInTransaction(db, [&] { return keepMissingDays(db, grouping, bit, part.first, part.second); }))
            return false;
    }
    // Then all of them at once, those changed meanwhile kept again, and read
    // while no unit can change them.
    return runInTransaction(db, [&] {
        if (!keepMissingDays(db, grouping, bit, first, lastKept))
            return false;
        const BoundStatement totals = keptDaysStatement(grouping, first, lastKept, subItems);
        SqlCall rows(db, totals.text);
        if (!execBound(&rows, totals))
            return false;
        read->rows = rows.query();
        read->lastKept = lastKept;
        return true;
    });
}
