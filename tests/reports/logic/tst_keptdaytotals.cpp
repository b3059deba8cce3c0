#include "foundation/logic/databasemanager.h"
#include "foundation/logic/keptdays.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "pos/logic/payment.h"
#include "pos/logic/pendingpayments.h"
#include "pos/logic/saleentry.h"
#include "pos/logic/salerecords.h"
#include "reports/logic/asideread.h"
#include "reports/logic/keptdaytotals.h"
#include "reports/logic/periodread.h"
#include "reports/logic/reportveiwermodel.h"
#include "reports/logic/salessummary.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QLocale>
#include <QScopeGuard>
#include <QThread>
#include <QtTest>

#include <functional>

// A financial report read from the kept totals of its closed days and the
// lines of the others shows what the period's lines show in one statement, to
// the cent: before and after a change to a closed day whose totals were kept.
class KeptDayTotalsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void changedClosedDay_data();
    void changedClosedDay();
    void keptWhileAChangeIsUnderWay();

private:
    // The report's table and head as shown, from kept totals (and the lines
    // after them) or from the lines alone; *lastKept the last kept day.
    // The period is year() to today unless given.
    QStringList report(const SalesGrouping& grouping, bool kept, QDate* lastKept = nullptr,
                       QPair<QDate, QDate> period = {});
    QStringList shownPass(QVector<QSqlQuery> parts, const SalesGrouping& grouping);
    QString day(int daysFromToday, const char* time) const;
    // Over a thousand days: the days are made in more than one statement.
    QDate year() const { return QDate(m_today.year() - 3, 12, 1); }

    ShopDatabases m_shop{QStringLiteral("kept")};
    QDate m_today;
};

void KeptDayTotalsTest::initTestCase()
{
    TestSupport::clearSettings();
    QString error;
    QVERIFY2(m_shop.create(&error), qPrintable(error));
    // The server's clock tells closed days from open ones: a run must not see
    // its midnight, so one started just before it waits for the new day.
    SqlCall toMidnight(*DatabaseManager::instance()->salesDatabase(),
                       QStringLiteral("SELECT TIMESTAMPDIFF(SECOND, NOW(), CURDATE() + INTERVAL 1 DAY)"));
    QVERIFY(toMidnight.exec() && toMidnight.next());
    if (toMidnight.value(0).toInt() < 120)
        QTest::qWait((toMidnight.value(0).toInt() + 2) * 1000);
    SqlCall today(*DatabaseManager::instance()->salesDatabase(), QStringLiteral("SELECT CURDATE()"));
    QVERIFY(today.exec() && today.next());
    m_today = today.value(0).toDate();
}

QString KeptDayTotalsTest::day(int daysFromToday, const char* time) const
{
    return m_today.addDays(daysFromToday).toString(QStringLiteral("yyyy-MM-dd ")) + QLatin1String(time);
}

// Sales around the new year of two years ago (closed whatever today is), a
// sale ten days before it, and sales around the midnights between the last
// closed day, yesterday and today (lines: product, category, quantity, net,
// tax, discount, purchase cost, returned):
//   1 paid, 31 Dec 23:59:59: Tea Drinks 2 10.00 1.00 0.50 6.00; Bread Food 1 2.00 0.20 0 1.00
//   2 paid, 1 Jan 00:00:00: Tea Drinks 1 5.00 0.50; the same returned
//   3 to be paid later, 1 Jan noon: Cake (no category) 3 7.51 0.75 0.10 4.50
//   4 open on a till, two days ago 23:59:59: Bread 5 10.00; Tea returned (counts)
//   5 parked, two days ago 20:00: Cake Food 2 4.00 0.40
//   6 paid, yesterday 00:00:00: Tea 1 5.00 0.50;  7 paid, today 00:00:00: Bread 1 2.00 0.20
//   8 paid, 21 Dec: Tea 4 20.00 2.00 0 12.00
void KeptDayTotalsTest::init()
{
    TestDatabase& sales = m_shop.sales;
    for (const char* table : {"tblKeptDayTotals", "tblKeptDays", "tblPendingPayments", "tblSalesInvoice", "tblSalesTransactions"})
        QVERIFY(sales.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    const QString newYearsEve = QDate(m_today.year() - 2, 12, 31).toString(QStringLiteral("yyyy-MM-dd"));
    const QString newYear = QDate(m_today.year() - 1, 1, 1).toString(QStringLiteral("yyyy-MM-dd"));
    QVERIFY(sales.exec(QStringLiteral(
        "INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, STATUS) VALUES "
        "(1, 'alice', 'Bob', '%1 23:59:59', 2), (2, 'carol', 'Dora', '%2 00:00:00', 2), "
        "(3, 'alice', 'Bob', '%2 12:00:00', 0), (4, 'alice', 'Bob', '%3', -1), (5, 'carol', 'Dora', '%4', 0), "
        "(6, 'carol', 'Dora', '%5', 2), (7, 'alice', 'Bob', '%6', 2), (8, 'dave', 'Eve', '%7 10:00:00', 2)")
                           .arg(newYearsEve, newYear, day(-2, "23:59:59"), day(-2, "20:00:00"), day(-1, "00:00:00"),
                                day(0, "00:00:00"), QDate(m_today.year() - 2, 12, 21).toString(QStringLiteral("yyyy-MM-dd")))));
    QVERIFY(sales.exec(QStringLiteral(
        "INSERT INTO tblSalesInvoice (ID, TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, "
        "SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, CATEGORY, RETURNED) VALUES "
        "(11, 1, 1, 'Tea', 2, 3, 5, '1', 0.5, 10, 6, 1, 'Drinks', 0), (12, 1, 2, 'Bread', 1, 1, 2, '0', 0, 2, 1, 0.2, 'Food', 0), "
        "(21, 2, 1, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 0), (22, 2, 2, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 1), "
        "(31, 3, 1, 'Cake', 3, 1.5, 2.5, '2', 0.1, 7.51, 4.5, 0.75, NULL, 0), "
        "(41, 4, 1, 'Bread', 5, 1, 2, '0', 0, 10, 5, 1, 'Food', 0), (42, 4, 2, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 1), "
        "(51, 5, 1, 'Cake', 2, 1, 2, '0', 0, 4, 2, 0.4, 'Food', 0), (61, 6, 1, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 0), "
        "(71, 7, 1, 'Bread', 1, 1, 2, '0', 0, 2, 1, 0.2, 'Food', 0), (81, 8, 1, 'Tea', 4, 3, 5, '0', 0, 20, 12, 2, 'Drinks', 0)")));
    QVERIFY(sales.exec(QStringLiteral("INSERT INTO tblPendingPayments (TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME) "
                                      "VALUES (5, 1, 'Table 5')")));
}

QStringList KeptDayTotalsTest::shownPass(QVector<QSqlQuery> parts, const SalesGrouping& grouping)
{
    const FinancialPass pass = financialPass(parts, groupOrderOf(grouping));
    ReportVeiwerModel model;
    model.showAdded(salesGroupingReport(grouping, QString(), year(), m_today, false, true), AddedGroups(pass.sold));
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    if (!grouping.dateColumn)
        rows.sort();
    const SummaryTexts head = pass.summary.texts(QLocale::c(), 2, 2);
    return rows << QStringList{head.totalSales, head.purchaseCost, head.discount, head.salesTax, head.itemsSold,
                               head.itemsReturned, head.netSales}
                       .join(QLatin1Char('|'));
}

QStringList KeptDayTotalsTest::report(const SalesGrouping& grouping, bool kept, QDate* lastKept,
                                      QPair<QDate, QDate> period)
{
    if (period.first.isNull())
        period = {year(), m_today};
    const QSqlDatabase& db = *DatabaseManager::instance()->salesDatabase();
    QVector<QSqlQuery> parts;
    QDate from = period.first;
    if (kept) {
        KeptDaysRead read;
        if (!readKeptDays(db, grouping, period.first, period.second, true, &read))
            return {QStringLiteral("kept totals not read")};
        parts << read.rows;
        from = read.lastKept.addDays(1);
        if (lastKept)
            *lastKept = read.lastKept;
    }
    PeriodRead lines(db, from, period.second);
    lines.start([&grouping](const QDate& first, const QDate& last) {
        return financialPassStatement(grouping, first, last, true);
    });
    for (QThread* worker : lines.workers())
        worker->wait();
    if (!lines.succeeded())
        return {QStringLiteral("lines not read")};
    // The line-by-line statement: the period whole, on one connection.
    if (!kept) {
        const BoundStatement whole = financialPassStatement(grouping, period.first, period.second, true);
        SqlCall call(db, whole.text);
        if (!execBound(&call, whole))
            return {QStringLiteral("period not read")};
        return shownPass({call.query()}, grouping);
    }
    return shownPass(parts + lines.rows(), grouping);
}

Q_DECLARE_METATYPE(std::function<bool()>)

void KeptDayTotalsTest::changedClosedDay_data()
{
    QTest::addColumn<std::function<bool()>>("change");
    const QSqlDatabase& db = *DatabaseManager::instance()->salesDatabase();
    const auto unit = [db](const std::function<bool()>& work) { return runInTransaction(db, work); };
    QTest::newRow("return on a kept day's sale") << std::function<bool()>([db] {
        StockRecord stock;
        stock.name = QStringLiteral("Tea");
        stock.category = QStringLiteral("Drinks");
        stock.serviceItem = true;
        LineRequest request;
        request.isReturn = true;
        LineAmounts amounts;
        amounts.subTotal = -5;
        amounts.purchaseSubTotal = -3;
        amounts.tax = -0.5;
        SaleEntry entry(*DatabaseManager::instance()->inventoryDatabase(), db);
        return entry.storeLine(QStringLiteral("1"), 3, QStringLiteral("S-TEA"), stock, request, amounts, 0).isValid();
    });
    QTest::newRow("line deleted") << std::function<bool()>([db, unit] {
        SaleEntry entry(*DatabaseManager::instance()->inventoryDatabase(), db);
        return unit([&entry] { return entry.removeLine(12); });
    });
    QTest::newRow("sale deleted") << std::function<bool()>(
        [db] { return deleteStoredSale(db, 8) == SaleDeletion::Deleted; });
    QTest::newRow("open sale paid on its day") << std::function<bool()>([this, db, unit] {
        ReceiptPayment payment;
        payment.userId = QStringLiteral("alice");
        payment.timeStamp = QDateTime::fromString(day(-2, "23:59:59"), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        payment.status = SalePaid;
        payment.paymentDate = m_today;
        return unit([&] { return saveReceiptPayment(db, QStringLiteral("4"), payment); });
    });
    QTest::newRow("sale moved to today") << std::function<bool()>(
        [db] { return saveSaleTimeStamp(db, QStringLiteral("3"), QDateTime::currentDateTime()); });
    QTest::newRow("parked sale taken back") << std::function<bool()>(
        [db] { return claimPendingPayment(db, QStringLiteral("5"), [] { return true; }) == PendingClaim::Loaded; });
    QTest::newRow("paid sale parked") << std::function<bool()>([this, db] {
        ReceiptPayment values;
        values.userId = QStringLiteral("alice");
        values.timeStamp = QDateTime(QDate(m_today.year() - 2, 12, 31), QTime(23, 59, 59));
        values.paymentDate = values.timeStamp.date();
        return parkSale(db, {2, QStringLiteral("1"), QStringLiteral("Table 2")}, values);
    });
}

void KeptDayTotalsTest::changedClosedDay()
{
    QFETCH(std::function<bool()>, change);
    QMap<QString, QStringList> before;
    for (const SalesGrouping& grouping : salesGroupings()) {
        QDate lastKept;
        const QStringList fromKept = report(grouping, true, &lastKept);
        QCOMPARE(fromKept, report(grouping, false));
        QCOMPARE(lastKept, m_today.addDays(-2));
        before.insert(QLatin1String(grouping.caption), fromKept);
    }
    // Every grouping's totals are kept for each closed day, read a second time from them.
    SqlCall days(m_shop.sales.connection(), QStringLiteral("SELECT COUNT(*) FROM tblKeptDays WHERE KEPT <> 31"));
    QVERIFY(days.exec() && days.next());
    QCOMPARE(days.value(0).toInt(), 0);
    QVERIFY(change());
    bool changed = false;
    for (const SalesGrouping& grouping : salesGroupings()) {
        const QStringList fromKept = report(grouping, true);
        QCOMPARE(fromKept, report(grouping, false));
        changed = changed || fromKept != before.value(QLatin1String(grouping.caption));
    }
    QVERIFY2(changed, "the change shows in no grouping");
}

// A till's unit has marked a closed day and changed its sale, not yet
// committed, when a report comes to keep that day: the report keeps it as
// the unit leaves it, never as it was before.
void KeptDayTotalsTest::keptWhileAChangeIsUnderWay()
{
    QSqlDatabase till = m_shop.sales.connection();
    QSqlQuery unit(till);
    QVERIFY(unit.exec(QStringLiteral("START TRANSACTION")));
    QVERIFY(unit.exec(keptDayMark(QStringLiteral("8"))));
    QVERIFY(unit.exec(QStringLiteral("UPDATE tblSalesInvoice SET QUANTITY = 5, SUB_TOTAL = 25 WHERE ID = 81")));
    const auto rollBack = qScopeGuard([&unit] { unit.exec(QStringLiteral("ROLLBACK")); });
    // A period read in one part, the sale's day in it.
    const QPair<QDate, QDate> period(QDate(m_today.year() - 2, 12, 1), QDate(m_today.year() - 1, 1, 15));
    AsideRead keeping(*DatabaseManager::instance()->salesDatabase());
    const SalesGrouping grouping = salesByCategory;
    keeping.start([grouping, period](const QSqlDatabase& db, QSqlQuery* rows) {
        KeptDaysRead read;
        const bool kept = readKeptDays(db, grouping, period.first, period.second, true, &read);
        *rows = read.rows;
        return kept;
    });
    // The report's unit waits for the day's row that the till's unit holds
    // (the server's lock waits say so: its tables of them may miss a statement of many values).
    QSqlDatabase server = TestDatabase::serverConnection();
    const QString waitedRow = QStringLiteral("`%1`.`tblKeptDays`").arg(m_shop.sales.name());
    const auto waits = [&server, &waitedRow] {
        QSqlQuery status(server);
        if (!status.exec(QStringLiteral("SHOW ENGINE INNODB STATUS")) || !status.next())
            return false;
        const QString text = status.value(2).toString();
        return text.contains(QLatin1String("TRX HAS BEEN WAITING")) && text.contains(waitedRow);
    };
    QVERIFY(QTest::qWaitFor([&] { return waits() || keeping.worker()->isFinished(); }, 60000));
    QVERIFY(unit.exec(QStringLiteral("COMMIT")));
    keeping.worker()->wait();
    QVERIFY(keeping.succeeded());
    QCOMPARE(report(salesByCategory, true, nullptr, period), report(salesByCategory, false, nullptr, period));
}

QTEST_MAIN(KeptDayTotalsTest)
#include "tst_keptdaytotals.moc"
