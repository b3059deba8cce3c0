#include "foundation/logic/keptdays.h"

#include "foundation/logic/sqlcall.h"

// KEPT holds a bit for each grouping whose totals the day keeps; 0 after a
// change. Its row is also the lock that a report keeping the day's totals
// and a unit changing its sales meet on.
const char kKeptDaysTable[] = "CREATE TABLE IF NOT EXISTS tblKeptDays ("
                              "SALE_DAY DATE NOT NULL, "
                              "KEPT INT NOT NULL DEFAULT 0, "
                              "PRIMARY KEY (SALE_DAY)) ENGINE = INNODB ";

// A day's sums of one grouping's group, its sold lines apart from its
// returned ones (RETURNED); GROUP_KEY is the group's collation key digest,
// '' for a group without a name.
const char kKeptDayTotalsTable[] = "CREATE TABLE IF NOT EXISTS tblKeptDayTotals ("
                                   "GROUPED_BY INT NOT NULL, "
                                   "SALE_DAY DATE NOT NULL, "
                                   "GROUP_KEY CHAR(32) CHARACTER SET ascii NOT NULL, "
                                   "RETURNED INT NOT NULL, "
                                   "GROUP_NAME VARCHAR(150) NULL, "
                                   "SALES DOUBLE NULL, "
                                   "ITEMS DECIMAL(32,0) NULL, "
                                   "SUB_ITEMS DOUBLE NULL, "
                                   "DISCOUNT DOUBLE NULL, "
                                   "PURCHASE_COST DOUBLE NULL, "
                                   "SALES_TAX DOUBLE NULL, "
                                   "PRIMARY KEY (GROUPED_BY, SALE_DAY, GROUP_KEY, RETURNED)) ENGINE = INNODB ";

QString keptDayMark(const QString& saleId, const QString& database)
{
    const QString prefix = database.isEmpty() ? QString() : database + QLatin1Char('.');
    // The server's clock decides, as for the report that keeps the totals.
    return QStringLiteral("INSERT INTO %1tblKeptDays (SALE_DAY, KEPT) SELECT DATE(TIME_STAMP), 0 FROM "
                          "%1tblSalesTransactions WHERE ID = %2 AND TIME_STAMP < CURDATE() "
                          "ON DUPLICATE KEY UPDATE KEPT = 0")
        .arg(prefix, saleId);
}

bool markSaleDay(const QSqlDatabase& sales, const QVariant& saleId)
{
    SqlCall call(sales, keptDayMark(QStringLiteral(":id")));
    return call.bind(QStringLiteral(":id"), saleId).exec();
}
