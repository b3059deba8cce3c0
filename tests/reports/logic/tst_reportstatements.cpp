/*
 * Checks the report statements and the report viewer model's formatting against a shop whose
 * figures were worked out by hand. Each test builds a ReportDefinition or BoundStatement, runs it
 * on the sales or inventory database, and compares the display texts, joined by '|', with expected
 * rows. The fixture is created once in initTestCase, with the year-end rows added. Tests that add
 * sales remove them through a scope guard, so later tests see the same data. readSummary reads a
 * period in parts on worker threads, with the expenses read aside, waits for every worker and only
 * then combines the rows.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/money.h"
#include "foundation/logic/sqlcall.h"
#include "purchasing/logic/purchaseorderprintout.h"
#include "reports/logic/asideread.h"
#include "reports/logic/listedstock.h"
#include "reports/logic/periodread.h"
#include "reports/logic/reportdefinition.h"
#include "reports/logic/reportstatements.h"
#include "reports/logic/reportveiwermodel.h"
#include "reports/logic/salessummary.h"
#include "tests/reports/reportsfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QLocale>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QThread>

// Registers SalesGrouping as a metatype so QTest data columns can carry it through addColumn and
// QFETCH.
Q_DECLARE_METATYPE(SalesGrouping)

namespace {

// Shows the report's rows in the model, read on the report's database; false when its statement failed.
bool readInto(ReportVeiwerModel* model, const ReportDefinition& report)
{
    // Sales reports run on the sales database; any other source, such as expenses or stock, runs
    // on the inventory database.
    DatabaseManager* manager = DatabaseManager::instance();
    SqlCall call(report.source == ReportSource::Sales ? *manager->salesDatabase() : *manager->inventoryDatabase(),
                 report.statement.text);
    // On failure the model is not given the query, and the caller sees false.
    if (!execBound(&call, report.statement))
        return false;
    model->show(report, call.query());
    return true;
}

} // namespace

// The report statements and the models' formatting, on the hand-computed shop.
class ReportStatementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    // QtTest calls each _data slot first, and its rows feed the slot of the same name without the
    // suffix.
    void salesGroupings_data();
    void salesGroupings();
    void subItemsGrouping();
    void newGrouping();
    void definitionsNameTheirColumns();
    void moneyDigits_data();
    void moneyDigits();
    void expenseGroupings_data();
    void expenseGroupings();
    void salesSummary_data();
    void salesSummary();
    void onlySalesWhosePaymentWasSavedCount();
    void netSalesOfShownAmounts_data();
    void netSalesOfShownAmounts();
    void sameFiguresAsBefore_data();
    void sameFiguresAsBefore();
    void groupsBySales();
    void partsAddUpToTheWhole_data();
    void partsAddUpToTheWhole();
    void stockLists_data();
    void stockLists();
    void stockValue();
    void saleValueIsWhatTheTillCharges_data();
    void saleValueIsWhatTheTillCharges();
    void stockLevel_data();
    void stockLevel();
    void listedStock_data();
    void listedStock();

private:
    // The model's rows as display texts joined by '|', sorted (the groupings
    // come in the server's order).
    QStringList shown(ReportVeiwerModel* model, bool sort = true);
    // Returns the header line followed by the sorted rows, or the single entry "failed" when the
    // statement did not run.
    QStringList run(const ReportDefinition& report);
    // Inserts the year-end sales and expenses described above its definition; returns false when
    // any insert fails.
    bool addYearEnd();

    // Shared by every test; tests that change its rows put them back.
    ReportsFixture m_shop;
    // 10 and 11 March 2024 are the two days on which the fixture's hand-computed sales fall, as
    // the date grouping's rows show.
    const QDate m_start{2024, 3, 10};
    const QDate m_end{2024, 3, 11};
};

void ReportStatementsTest::initTestCase()
{
    // Cleared before the shop is created, so settings such as decimal_places start from their
    // defaults.
    TestSupport::clearSettings();
    QString error;
    QVERIFY2(m_shop.create(&error), qPrintable(error));
    // Added once for the whole run. Only periods that reach the dates of these rows see them, so
    // the March tests are unaffected.
    QVERIFY(addYearEnd());
}

void ReportStatementsTest::cleanup()
{
    // Runs after every test function. It drops the decimal_places value that moneyDigits sets, so
    // later tests format money with the default digits.
    AppContext::instance()->settings->remove(QStringLiteral("decimal_places"));
}

QStringList ReportStatementsTest::shown(ReportVeiwerModel* model, bool sort)
{
    QStringList rows;
    QStringList titles;
    // The header titles become the first entry, in the same joined form as the rows.
    for (int column = 0; column < model->columnCount(); ++column)
        titles << model->headerData(column, Qt::Horizontal).toString();
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    // Only the data rows are sorted, so the header always stays first. Callers pass false when the
    // server's order is itself under test, as in groupsBySales.
    if (sort)
        rows.sort();
    return QStringList{titles.join(QLatin1Char('|'))} + rows;
}

QStringList ReportStatementsTest::run(const ReportDefinition& report)
{
    ReportVeiwerModel model;
    // The sentinel makes a comparison with an expected list fail and show the word "failed" in the
    // output.
    if (!readInto(&model, report))
        return {QStringLiteral("failed")};
    return shown(&model);
}

namespace {

// The period's sums as a financial report reads them: from its grouping's pass
// in the period's parts, the expenses aside.
bool readSummary(const QDate& start, const QDate& end, SalesSummary* summary)
{
    DatabaseManager* databases = DatabaseManager::instance();
    // Splits the period into parts that are read on their own threads. The lambda builds each
    // part's pass statement, with sub-items off.
    PeriodRead read(*databases->salesDatabase(), start, end);
    read.start([](const QDate& first, const QDate& last) {
        return financialPassStatement(salesByCategory, first, last, false);
    });
    // The expense total comes from the inventory database in parallel with the sales parts.
    AsideRead expenses(*databases->inventoryDatabase());
    expenses.start(expenseTotalStatement(start, end));
    // Every part's worker and the expense worker must finish before rows() is read; reading
    // earlier would combine only partial results.
    QVector<QThread*> workers = read.workers();
    workers << expenses.worker();
    for (QThread* worker : workers)
        worker->wait();
    *summary = financialPass(read.rows()).summary;
    summary->takeExpenses(expenses.rows());
    // The summary is filled even when a read failed, so callers must check the returned flag.
    return read.succeeded() && expenses.succeeded();
}

// Takes out the sales a test put in, with their lines and pending payments.
void removeSales(TestDatabase& sales, int first, int last)
{
    // BETWEEN is inclusive, so 201..205 covers five sales. Lines and pending payments go first,
    // then the transactions themselves.
    for (const char* table : {"tblPendingPayments", "tblSalesInvoice"})
        sales.exec(QStringLiteral("DELETE FROM %1 WHERE TRANSACTION_ID BETWEEN %2 AND %3").arg(table).arg(first).arg(last));
    sales.exec(QStringLiteral("DELETE FROM tblSalesTransactions WHERE ID BETWEEN %1 AND %2").arg(first).arg(last));
}

ReportDefinition grouped(const SalesGrouping& grouping, const QDate& start, const QDate& end, bool returns,
                       bool subItems = false)
{
    // Passes an empty QString as the second argument. newGrouping shows that a text such as
    // "SALES" can be passed there.
    return salesGroupingReport(grouping, QString(), start, end, returns, subItems);
}

ReportDefinition expensesBy(const ExpenseGrouping& grouping, const QDate& start, const QDate& end)
{
    return expenseGroupingReport(grouping, QString(), start, end);
}

ReportDefinition stockList(const QString& statement)
{
    return stockListReport(QString(), statement);
}

} // namespace

void ReportStatementsTest::salesGroupings_data()
{
    QTest::addColumn<SalesGrouping>("grouping");
    QTest::addColumn<bool>("returns");
    QTest::addColumn<QStringList>("expected");
    // Sales groupings share these four figure columns after the grouping's own title; returns use
    // the two columns below.
    const QString sales = QStringLiteral("|SALES|ITEMS SOLD|DISCOUNT|PURCHASE COST");
    const QString returns = QStringLiteral("|RETURNS|ITEMS RETURNED");
    // The name with '&' and angle brackets must come back exactly as stored, with nothing escaped
    // in the display text.
    QTest::newRow("product") << salesByProduct << false
                             << QStringList{"PRODUCT" + sales, "A&B <new>|22.00|2|1.00|12.00", "Bread|9.20|3|0.25|6.00",
                                            "Tea|5.50|1|0.00|3.00"};
    // Bob's row is the A&B <new> and Tea rows added up: 22.00 + 5.50 = 27.50, 2 + 1 items, 1.00 +
    // 0.00 discount and 12.00 + 3.00 cost. Dora's row is the Bread row.
    QTest::newRow("customer") << salesByCustomer << false
                              << QStringList{"CUSTOMER" + sales, "Bob|27.50|3|1.00|15.00", "Dora|9.20|3|0.25|6.00"};
    // The sale to be paid later (0) counts like a paid one.
    QTest::newRow("category") << salesByCategory << false
                              << QStringList{"CATEGORY" + sales, "Drinks|27.50|3|1.00|15.00", "Food|9.20|3|0.25|6.00"};
    QTest::newRow("user") << salesByUser << false
                          << QStringList{"USER" + sales, "alice|27.50|3|1.00|15.00", "carol|9.20|3|0.25|6.00"};
    QTest::newRow("date") << salesByDate << false
                          << QStringList{"DATE" + sales, "2024/03/10|27.50|3|1.00|15.00", "2024/03/11|9.20|3|0.25|6.00"};
    // The one returned line is a Tea sale of 5.50 on 11 March; returns show only the amount and
    // the quantity.
    QTest::newRow("category returns") << salesByCategory << true << QStringList{"CATEGORY" + returns, "Drinks|5.50|1"};
    QTest::newRow("date returns") << salesByDate << true << QStringList{"DATE" + returns, "2024/03/11|5.50|1"};
    QTest::newRow("product returns") << salesByProduct << true << QStringList{"PRODUCT" + returns, "Tea|5.50|1"};
}

void ReportStatementsTest::salesGroupings()
{
    QFETCH(SalesGrouping, grouping);
    QFETCH(bool, returns);
    QFETCH(QStringList, expected);
    // The whole list is compared, header included, so column titles are checked as well as
    // figures.
    QCOMPARE(run(grouped(grouping, m_start, m_end, returns)), expected);
}

void ReportStatementsTest::subItemsGrouping()
{
    // With sub-items on, a SUB ITEMS SOLD column sits between items sold and discount. Food's 3
    // items carry 2 sub-items, and Drinks' carry 1.
    QCOMPARE(run(grouped(salesByCategory, m_start, m_end, false, true)),
             (QStringList{"CATEGORY|SALES|ITEMS SOLD|SUB ITEMS SOLD|DISCOUNT|PURCHASE COST",
                          "Drinks|27.50|3|1|1.00|15.00", "Food|9.20|3|2|0.25|6.00"}));
    // The returned Tea line carries no sub-items, so the sub-items column shows 0.
    QCOMPARE(run(grouped(salesByUser, m_start, m_end, true, true)),
             (QStringList{"USER|RETURNS|ITEMS RETURNED|SUB ITEMS RETURNED", "carol|5.50|1|0"}));
}

// A grouping the program does not offer, defined here alone: its rows come
// formatted, and its definition carries its title for the printout.
void ReportStatementsTest::newGrouping()
{
    // Marks sale 2 as paid by card so that the two payment groups differ. The last line puts CASH
    // back for the later tests.
    QVERIFY(m_shop.sales().exec("UPDATE tblSalesTransactions SET PAYMENT_TYPE = 'CARD' WHERE ID = 2"));
    // Both SQL fields use st.PAYMENT_TYPE, the sales-transactions column aliased st in the
    // statements.
    const SalesGrouping byPayment{"Payment", "RESULTS GROUPED BY PAYMENT", "PAYMENT", "st.PAYMENT_TYPE",
                                  "st.PAYMENT_TYPE"};
    const ReportDefinition report = salesGroupingReport(byPayment, QStringLiteral("SALES"), m_start, m_end, false, true);
    QCOMPARE(report.groupingTitle, QStringLiteral("RESULTS GROUPED BY PAYMENT"));
    // CARD holds only sale 2's Food figures (9.20, 3 items, 2 sub-items); every other sale falls
    // under CASH. Rows are sorted by shown(), so CARD comes first.
    QCOMPARE(run(report), (QStringList{"PAYMENT|SALES|ITEMS SOLD|SUB ITEMS SOLD|DISCOUNT|PURCHASE COST",
                                       "CARD|9.20|3|2|0.25|6.00", "CASH|27.50|3|1|1.00|15.00"}));
    QVERIFY(m_shop.sales().exec("UPDATE tblSalesTransactions SET PAYMENT_TYPE = 'CASH' WHERE ID = 2"));
}

// A column is formatted by its title: a definition whose titles drifted from
// its statement's would show its figures unformatted.
void ReportStatementsTest::definitionsNameTheirColumns()
{
    QVector<ReportDefinition> reports;
    // Builds each grouping in all four combinations of returns and sub-items, so every column
    // layout the program offers is checked.
    for (const SalesGrouping& grouping : ::salesGroupings()) {
        for (const bool returns : {false, true}) {
            for (const bool subItems : {false, true})
                reports << grouped(grouping, m_start, m_end, returns, subItems);
        }
    }
    for (const ExpenseGrouping& grouping : ::expenseGroupings())
        reports << expensesBy(grouping, m_start, m_end);
    // Adds the stock count and value report, with money rounded up to 2 digits.
    reports << stockCountAndValueReport(QString(), Money(2, Money::RoundUp));
    for (const ReportDefinition& report : reports) {
        ReportVeiwerModel model;
        // A failed statement prints its own text, so the broken definition can be identified.
        QVERIFY2(readInto(&model, report), qPrintable(report.statement.text));
        QStringList named;
        for (int column = 0; column < model.columnCount(); ++column)
            named << model.headerData(column, Qt::Horizontal).toString();
        QStringList defined;
        for (const ReportColumn& column : report.columns)
            defined << column.title;
        // The model's header titles must equal the definition's column titles, in the same order.
        QCOMPARE(named, defined);
    }
}

void ReportStatementsTest::moneyDigits_data()
{
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("food");
    QTest::addColumn<QString>("expense");
    // With 0 digits, 9.20 shows as 9, a 0.25 discount as 0, and 30.00 of expenses as 30. With 3
    // digits, every amount gains a third zero.
    QTest::newRow("0") << 0 << "Food|9|3|0|6" << "Utility Bills|30";
    QTest::newRow("3") << 3 << "Food|9.200|3|0.250|6.000" << "Utility Bills|30.000";
}

void ReportStatementsTest::moneyDigits()
{
    QFETCH(int, digits);
    QFETCH(QString, food);
    QFETCH(QString, expense);
    // Set for this test only; cleanup removes it afterwards.
    AppContext::instance()->settings->setValue(QStringLiteral("decimal_places"), digits);
    // Entry 2 is the Food row: the header comes first, then the sorted rows Drinks and Food.
    QCOMPARE(run(grouped(salesByCategory, m_start, m_end, false)).value(2), food);
    QCOMPARE(run(expensesBy(expensesByCategory, m_start, m_end)).value(1), expense);
}

void ReportStatementsTest::expenseGroupings_data()
{
    // An index into expenseGroupings(); the groupings themselves are fetched in the test, since
    // only SalesGrouping is declared as a metatype here.
    QTest::addColumn<int>("grouping"); // in expenseGroupings()
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("individual") << 0
                                << QStringList{"CATEGORY|AMOUNT|DESCRIPTION|DATE", "Utility Bills|20.50|Power|2024/03/10",
                                               "Utility Bills|9.50|Water|2024/03/11",
                                               "Wages|100.00|March wages|2024/03/10"};
    // Utility Bills is 20.50 + 9.50 = 30.00. By date, 10 March is 20.50 + 100.00 = 120.50.
    QTest::newRow("category") << 1
                              << QStringList{"CATEGORY|TOTAL EXPENSES", "Utility Bills|30.00", "Wages|100.00"};
    QTest::newRow("date") << 2
                          << QStringList{"DATE|TOTAL EXPENSES", "2024/03/10|120.50", "2024/03/11|9.50"};
}

void ReportStatementsTest::expenseGroupings()
{
    QFETCH(int, grouping);
    QFETCH(QStringList, expected);
    QCOMPARE(run(expensesBy(::expenseGroupings().at(grouping), m_start, m_end)), expected);
    const QLocale& locale = *AppContext::instance()->locale;
    const QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();
    // The total of all three expenses, 20.50 + 9.50 + 100.00, formatted with 2 digits in the
    // application's locale.
    QCOMPARE(expenseTotalText(firstValue(expenseTotalStatement(m_start, m_end), inventory), locale, 2),
             QStringLiteral("130.00"));
    // A period without expenses sums to zero.
    QCOMPARE(expenseTotalText(firstValue(expenseTotalStatement(QDate(2001, 1, 1), QDate(2001, 1, 2)), inventory),
                              locale, 3),
             QStringLiteral("0.000"));
}

void ReportStatementsTest::salesSummary_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("finalPrecision");
    // sales, cost, discount, tax, sold, returned, net, expenses
    QTest::addColumn<QStringList>("expected");
    // Sales are 27.50 + 9.20 = 36.70 and cost 15.00 + 6.00 = 21.00, so the net is 36.70 - 21.00 =
    // 15.70.
    QTest::newRow("2 and 2") << QDate(2024, 3, 10) << QDate(2024, 3, 11) << 2 << 2
                             << QStringList{"36.70", "21.00", "1.25", "2.70", "6", "1", "15.70", "130.00"};
    // The net is of the shown amounts: 37 - 21.
    QTest::newRow("3 and 0") << QDate(2024, 3, 10) << QDate(2024, 3, 11) << 3 << 0
                             << QStringList{"37", "21.000", "1.250", "2.700", "6", "1", "16.000", "130.000"};
    // Only the Food sale of 9.20 falls on 11 March, so the net is 9.20 - 6.00 = 3.20. The returned
    // Tea line of that day still counts, and the only expense is 9.50.
    QTest::newRow("last day only") << QDate(2024, 3, 11) << QDate(2024, 3, 11) << 2 << 2
                                   << QStringList{"9.20", "6.00", "0.25", "0.20", "3", "1", "3.20", "9.50"};
    // An empty period still yields figures: the total takes finalPrecision 3, and every other
    // amount takes 2 decimals.
    QTest::newRow("no sales") << QDate(2001, 1, 1) << QDate(2001, 1, 31) << 2 << 3
                              << QStringList{"0.000", "0.00", "0.00", "0.00", "0", "0", "0.00", "0.00"};
    // A reversed period is not an error; every figure comes out as zero.
    QTest::newRow("start after end") << QDate(2024, 3, 11) << QDate(2024, 3, 10) << 2 << 2
                                     << QStringList{"0.00", "0.00", "0.00", "0.00", "0", "0", "0.00", "0.00"};
}

void ReportStatementsTest::salesSummary()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, decimals);
    QFETCH(int, finalPrecision);
    QFETCH(QStringList, expected);
    const QLocale& locale = *AppContext::instance()->locale;
    DatabaseManager* databases = DatabaseManager::instance();
    SalesSummary summary;
    // Reads through the same parts-and-pass path as the financial report.
    QVERIFY(readSummary(start, end, &summary));
    // The texts pass through summaryWithDefaults before the comparison. The expenses text uses the
    // decimals, not finalPrecision.
    const SummaryTexts texts = summaryWithDefaults(summary.texts(locale, decimals, finalPrecision));
    QCOMPARE((QStringList{texts.totalSales, texts.purchaseCost, texts.discount, texts.salesTax, texts.itemsSold,
                          texts.itemsReturned, texts.netSales,
                          summary.expensesText(locale, decimals)}),
             expected);
}

// A sale counts once its payment was saved, paid or to be paid later; a sale
// still open on a till (-1) and a parked one, whatever its status box held,
// do not. Returned lines count whatever their sale.
void ReportStatementsTest::onlySalesWhosePaymentWasSavedCount()
{
    TestDatabase& sales = m_shop.sales();
    // The guard removes sales 201 to 205 even when a check returns early, so the shared data stays
    // as the other tests expect.
    const auto remove = qScopeGuard([&sales] { removeSales(sales, 201, 205); });
    // id, status, product, quantity, net, tax, returned
    QVERIFY(sales.exec(QStringLiteral(
        "INSERT INTO tblSalesTransactions (ID, USER_ID, TIME_STAMP, STATUS) VALUES (201, 'alice', '2024-04-02 10:00:00', 2), "
        "(202, 'alice', '2024-04-02 11:00:00', -1), (203, 'alice', '2024-04-02 12:00:00', 0), "
        "(204, 'alice', '2024-04-02 13:00:00', 2), (205, 'alice', '2024-04-02 14:00:00', 0)")));
    // Each row's SUB_TOTAL + SUB_TAX is its sale amount: 201's Tea is 10 + 1 = 11, and 205's Bread
    // is 30 + 3 = 33.
    QVERIFY(sales.exec(QStringLiteral(
        "INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, SALE_PRICE, "
        "SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, CATEGORY, RETURNED) VALUES "
        "(201, 1, 'Tea', 1, 3, 10, '0', 0, 10, 3, 1, 'Drinks', 0), "
        "(202, 1, 'Bread', 100, 1, 2, '0', 0, 200, 100, 20, 'Food', 0), "
        "(202, 2, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 1), "
        "(203, 1, 'Tea', 2, 3, 10, '0', 0, 20, 6, 2, 'Drinks', 0), "
        "(204, 1, 'Tea', 1, 3, 7, '0', 0, 7, 3, 0.7, 'Drinks', 0), "
        "(205, 1, 'Bread', 3, 1, 10, '0', 0, 30, 3, 3, 'Food', 0)")));
    // These rows mark 203 and 204 as parked, whatever their STATUS holds.
    QVERIFY(sales.exec(QStringLiteral("INSERT INTO tblPendingPayments (TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME) "
                                      "VALUES (203, 1, 'Table 1'), (204, 2, 'Table 2')")));
    const QDate day(2024, 4, 2);
    DatabaseManager* databases = DatabaseManager::instance();
    SalesSummary summary;
    QVERIFY(readSummary(day, day, &summary));
    // The C locale gives plain figures without group separators.
    const SummaryTexts texts = summary.texts(QLocale::c(), 2, 2);
    // sales, cost, tax, sold, returned
    QCOMPARE((QStringList{texts.totalSales, texts.purchaseCost, texts.salesTax, texts.itemsSold, texts.itemsReturned}),
             (QStringList{"44.00", "6.00", "4.00", "4", "1"}));
    // The one-statement period sums must agree with the parts on which sales count.
    QCOMPARE(firstValue(periodSumsStatement(day, day), *databases->salesDatabase()).toDouble(), 44.0);
    // The report's rows add up to its head.
    QCOMPARE(run(grouped(salesByProduct, day, day, false)),
             (QStringList{"PRODUCT|SALES|ITEMS SOLD|DISCOUNT|PURCHASE COST", "Bread|33.00|3|0.00|3.00",
                          "Tea|11.00|1|0.00|3.00"}));
    // 202's returned Tea line shows as 5 + 0.5 = 5.50, although the sale itself is excluded from
    // sales.
    QCOMPARE(run(grouped(salesByProduct, day, day, true)), (QStringList{"PRODUCT|RETURNS|ITEMS RETURNED", "Tea|5.50|1"}));
}

void ReportStatementsTest::netSalesOfShownAmounts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("sales");
    QTest::addColumn<double>("cost");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("finalPrecision");
    QTest::addColumn<QString>("shownCost");
    QTest::addColumn<QString>("net");

    // 12500.50 - 2000.25 = 10500.25, with en_US group separators in both texts.
    QTest::newRow("thousands") << "en_US" << 12500.5 << 2000.25 << 2 << 2 << "2,000.25" << "10,500.25";
    // The sales show with 1 decimal as 1234,5; the net is 1234,5 - 1.000,00 = 234,50, read back
    // and written with German separators.
    QTest::newRow("comma decimals") << "de_DE" << 1234.5 << 1000.0 << 2 << 1 << "1.000,00" << "234,50";
    // Qt prints Indian amounts in groups of three but reads only lakh groups.
    QTest::newRow("lakh") << "hi_IN" << 1234567.89 << 234567.5 << 2 << 2 << "234,567.50" << "1,000,000.39";
    // 1.005 is 1.00499999... as a double: shown and counted as 1.01 alike.
    QTest::newRow("noise") << "en_US" << 10.0 << 1.005 << 2 << 2 << "1.01" << "8.99";
    // Sales of 36.7 show as 37 with 0 digits, so the net is 37 - 21.000 = 16.000, not 15.700.
    QTest::newRow("sales to whole units") << "en_US" << 36.7 << 21.0 << 3 << 0 << "21.000" << "16.000";
}

void ReportStatementsTest::netSalesOfShownAmounts()
{
    QFETCH(QString, locale);
    QFETCH(double, sales);
    QFETCH(double, cost);
    QFETCH(int, decimals);
    QFETCH(int, finalPrecision);
    SalesSummary summary;
    // Only these two fields are set; the others keep their defaults, since only the cost and the
    // net texts are checked.
    summary.totalSales = sales;
    summary.purchaseCost = cost;
    const SummaryTexts texts = summary.texts(QLocale(locale), decimals, finalPrecision);
    // QTEST compares the value with the named column of the current data row.
    QTEST(texts.purchaseCost, "shownCost");
    QTEST(texts.netSales, "net");
}

namespace {

// The period clauses the reports used before the time index: the column
// wrapped in date(), read over the whole history.
const char OLD_LINES[] = " FROM tblSalesInvoice as si LEFT JOIN tblSalesTransactions as st ON st.ID =si.TRANSACTION_ID "
                         "WHERE date(st.TIME_STAMP) BETWEEN date(:start) AND date(:end) AND RETURNED = ";
// Joins each expense to its category by CATEGORY_ID, with the date filter wrapped in date() as in
// OLD_LINES.
const char OLD_EXPENSES[] = " FROM tblExpenses as e, tblExpenseCategories as c WHERE date(DATED) BETWEEN date(:start) "
                            "AND date(:end) AND e.CATEGORY_ID = c.ID";

// Every row's values joined by '|', sorted (sums to six places); "failed" when
// the statement failed.
QStringList values(const QSqlDatabase& db, const BoundStatement& statement)
{
    // The statement carries its own bound values, whether new or built from the old clauses.
    SqlCall call(db, statement.text);
    if (!execBound(&call, statement))
        return {QStringLiteral("failed")};
    QStringList all;
    while (call.next()) {
        QStringList cells;
        // Sums in another order may differ in the last binary digit.
        for (int column = 0; column < call.query().record().count(); ++column) {
            const QVariant value = call.value(column);
            // Doubles are printed to six places so that sums added in a different order compare
            // equal. Other values, such as group names and integer counts, keep their toString()
            // form.
            cells << (value.type() == QVariant::Double ? QString::number(value.toDouble(), 'f', 6) : value.toString());
        }
        all << cells.join(QLatin1Char('|'));
    }
    // Sorted because the new statements order their groups by sales while the old ones do not.
    all.sort();
    return all;
}

} // namespace

// Sales on either side of midnight and of a new year, a returned line and one
// whose returned flag is unset (counted nowhere); expenses on three days around
// the new year and on a day without sales.
bool ReportStatementsTest::addYearEnd()
{
    return m_shop.sales().exec(
               "INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, STATUS) VALUES "
               "(901, 'erin', 'Zoe', '2024-12-31 00:00:00', 2), (902, 'erin', 'Al', '2024-12-31 23:59:59', 2), "
               "(903, 'fred', 'Zoe', '2025-01-01 00:00:00', 2), (904, 'fred', 'Al', '2025-01-01 23:59:59', 2), "
               "(905, 'erin', 'Zoe', '2025-01-02 00:00:00', 2), (906, 'fred', 'Al', '2023-12-31 12:00:00', 2)")
        && m_shop.sales().exec(
            "INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, "
            "SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, CATEGORY, RETURNED) VALUES "
            "(901, 1, 'Apple', 1, 1, 3, '0', 0, 3, 1, 0.25, 'Apples', 0), "
            "(902, 1, 'Zebra', 4, 5, 10, '0', 0.5, 40, 20, 4, 'Zebras', 0), "
            "(902, 2, 'Zebra', 1, 5, 5, '0', 0, 5, 5, 0.5, 'Zebras', 1), "
            "(903, 1, 'Zebra', 7, 5, 10, '0', 1, 70, 35, 7, 'Zebras', 0), "
            "(904, 1, 'Apple', 2, 1, 1, '0', 0, 2, 2, 0, 'Apples', 0), "
            "(904, 2, 'Apple', 1, 1, 1, '0', 0, 1, 1, 0, 'Apples', NULL), "
            "(905, 1, 'Apple', 8, 1, 1, '0', 0, 8, 8, 0, 'Apples', 0), "
            "(906, 1, 'Zebra', 1, 5, 11, '0', 0, 11, 5, 0, 'Zebras', 0)")
        && m_shop.inventory().exec("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) VALUES "
                                   "(1, '2024-12-31', 7, 'Eve'), (2, '2025-01-01', 13, 'Day'), "
                                   "(1, '2025-01-02', 17, 'After'), (3, '2024-06-15', 3, 'No sales')");
}

void ReportStatementsTest::partsAddUpToTheWhole_data()
{
    QTest::addColumn<SalesGrouping>("grouping");
    QTest::addColumn<bool>("returns");
    QTest::addColumn<bool>("subItems");
    // Covers sold and returned rows, the sub-items column, and both a name grouping and a date
    // grouping.
    QTest::newRow("category") << salesByCategory << false << false;
    QTest::newRow("category, sub-items") << salesByCategory << false << true;
    QTest::newRow("category returns") << salesByCategory << true << false;
    QTest::newRow("product") << salesByProduct << false << false;
    QTest::newRow("date") << salesByDate << false << false;
}

// A year is read in six parts at once: the parts' rows add up to what one
// statement over the year shows, in its order, with groups that sell in
// several parts (also written in another case, with a trailing space, which
// the server counts as the same), returns, and sales open on a till or parked
// in a part. So do the sold groups of the financial report's pass, and its
// head adds up to the year's sums in one statement.
void ReportStatementsTest::partsAddUpToTheWhole()
{
    QFETCH(SalesGrouping, grouping);
    QFETCH(bool, returns);
    QFETCH(bool, subItems);
    TestDatabase& sales = m_shop.sales();
    // Sales 311 to 313 are removed even when a check fails, so other tests keep the shared data.
    const auto remove = qScopeGuard([&sales] { removeSales(sales, 311, 313); });
    // In the year's third part: a paid sale with a returned line, one open on a till, one parked.
    QVERIFY(sales.exec(QStringLiteral(
        "INSERT INTO tblSalesTransactions (ID, USER_ID, TIME_STAMP, STATUS) VALUES (311, 'alice', '2024-08-20 10:00:00', "
        "2), (312, 'alice', '2024-08-20 11:00:00', -1), (313, 'alice', '2024-08-21 12:00:00', 0)")));
    QVERIFY(sales.exec(QStringLiteral(
        "INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, SALE_PRICE, "
        "SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, CATEGORY, RETURNED) VALUES "
        "(311, 1, 'Tea', 3, 3, 10, '2', 0.5, 30.1, 9, 3.01, 'Drinks', 0), "
        "(311, 2, 'Zebra', 1, 5, 12, '0', 0, 12, 5, 1.2, 'Zebras', 0), "
        "(311, 3, 'Tea', 1, 3, 10, '0', 0, 10, 3, 1, 'Drinks', 1), "
        "(311, 4, 'tea ', 1, 3, 10, '0', 0, 10, 3, 1, 'drinks ', 0), "
        "(312, 1, 'Bread', 50, 1, 2, '0', 0, 100, 50, 10, 'Food', 0), "
        "(313, 1, 'Zebra', 2, 5, 12, '0', 0, 24, 10, 2.4, 'Zebras', 0)")));
    QVERIFY(sales.exec(QStringLiteral("INSERT INTO tblPendingPayments (TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME) "
                                      "VALUES (313, 1, 'Table 1')")));
    const QDate first(2024, 3, 1);
    const QDate last(2025, 2, 28);
    // The year from 1 March 2024 to 28 February 2025 splits into six parts of about two months
    // each, end dates included. The inserted August sales fall in the third part.
    QCOMPARE(periodParts(first, last),
             (QVector<QPair<QDate, QDate>>{{first, QDate(2024, 4, 29)},
                                           {QDate(2024, 4, 30), QDate(2024, 6, 29)},
                                           {QDate(2024, 6, 30), QDate(2024, 8, 29)},
                                           {QDate(2024, 8, 30), QDate(2024, 10, 29)},
                                           {QDate(2024, 10, 30), QDate(2024, 12, 29)},
                                           {QDate(2024, 12, 30), last}}));
    // Each part's grouping statement runs on its own worker thread.
    PeriodRead read(*DatabaseManager::instance()->salesDatabase(), first, last);
    read.start([&](const QDate& from, const QDate& to) {
        return salesGroupingReport(grouping, QString(), from, to, returns, subItems, true).statement;
    });
    for (QThread* worker : read.workers())
        worker->wait();
    QVERIFY(read.succeeded());
    const ReportDefinition whole = grouped(grouping, first, last, returns, subItems);
    ReportVeiwerModel added;
    // The parts' rows are added per group and ordered by the grouping's order, then shown with the
    // whole year's definition so columns and formatting match.
    added.showAdded(whole, addedGroups(read.rows(), groupOrderOf(grouping)));
    ReportVeiwerModel model;
    QVERIFY(readInto(&model, whole));
    // More than one row ensures that the order comparison below can fail.
    QVERIFY(model.rowCount() > 1);
    // Compared unsorted, so the added parts must match both the figures and the server's order of
    // the whole.
    QCOMPARE(shown(&added, false), shown(&model, false));
    // The financial pass reads sold lines only, so it is checked only when returns is false.
    if (!returns) {
        PeriodRead pass(*DatabaseManager::instance()->salesDatabase(), first, last);
        pass.start([&](const QDate& from, const QDate& to) {
            return financialPassStatement(grouping, from, to, subItems);
        });
        for (QThread* worker : pass.workers())
            worker->wait();
        QVERIFY(pass.succeeded());
        ReportVeiwerModel passed;
        // Only the pass's sold groups are compared here; its summary is checked through
        // readSummary below.
        passed.showAdded(whole, financialPass(pass.rows(), groupOrderOf(grouping)).sold);
        QCOMPARE(shown(&passed, false), shown(&model, false));
    }

    // The head: the parts' sums and expenses added up, beside the year's sums in one statement.
    SalesSummary inParts;
    QVERIFY(readSummary(first, last, &inParts));
    const BoundStatement sums = periodSumsStatement(first, last);
    SqlCall call(*DatabaseManager::instance()->salesDatabase(), sums.text);
    // periodSumsStatement returns a single row with the sold and returned sums side by side.
    QVERIFY(execBound(&call, sums) && call.next());
    SalesSummary inOne;
    // Columns 0 to 4 are sales, discount, cost, tax and items sold. Column 5, the returned amount,
    // is skipped, and column 6 is the items returned.
    inOne.totalSales = call.value(0).toDouble();
    inOne.discount = call.value(1).toDouble();
    inOne.purchaseCost = call.value(2).toDouble();
    inOne.salesTax = call.value(3).toDouble();
    inOne.itemsSold = call.value(4).toLongLong();
    inOne.itemsReturned = call.value(6).toLongLong();
    const BoundStatement expenses = expenseTotalStatement(first, last);
    SqlCall expenseCall(*DatabaseManager::instance()->inventoryDatabase(), expenses.text);
    QVERIFY(execBound(&expenseCall, expenses));
    inOne.takeExpenses(expenseCall.query());
    const SummaryTexts partsTexts = inParts.texts(QLocale::c(), 2, 2);
    const SummaryTexts oneTexts = inOne.texts(QLocale::c(), 2, 2);
    // Both heads are formatted with the C locale and 2 digits, so rounding noise between the parts
    // and one statement cannot show.
    QCOMPARE((QStringList{partsTexts.totalSales, partsTexts.discount, partsTexts.purchaseCost, partsTexts.salesTax,
                          partsTexts.itemsSold, partsTexts.itemsReturned, inParts.expensesText(QLocale::c(), 2)}),
             (QStringList{oneTexts.totalSales, oneTexts.discount, oneTexts.purchaseCost, oneTexts.salesTax,
                          oneTexts.itemsSold, oneTexts.itemsReturned, inOne.expensesText(QLocale::c(), 2)}));
    // At least the March return and 311's returned line fall in the year; this ensures that
    // returns were added across parts.
    QVERIFY(inOne.itemsReturned > 1);
}

void ReportStatementsTest::sameFiguresAsBefore_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    // The 'new year's eve' row is 901's 3.25 plus 902's sold 44.00, which gives 47.25.
    QTest::addColumn<double>("sales"); // the period's sales, net plus tax
    QTest::newRow("new year's eve") << QDate(2024, 12, 31) << QDate(2024, 12, 31) << 47.25;
    // Sale 903 gives 70 + 7 = 77, and 904's sold line adds 2 to make 79. Its line with the NULL
    // returned flag is left out.
    QTest::newRow("new year's day") << QDate(2025, 1, 1) << QDate(2025, 1, 1) << 79.0;
    QTest::newRow("across the new year") << QDate(2024, 12, 31) << QDate(2025, 1, 1) << 126.25;
    // The March sales of the shop too; long periods are read without the time index.
    QTest::newRow("a year") << QDate(2024, 1, 1) << QDate(2024, 12, 31) << 133.95;
    // The year's 133.95, plus 906's 11 on 31 December 2023, 2024-2025's 79, and 905's 8 on 2
    // January 2025, gives 231.95.
    QTest::newRow("two years and a day") << QDate(2023, 12, 31) << QDate(2025, 1, 2) << 231.95;
    QTest::newRow("expenses without sales") << QDate(2024, 6, 15) << QDate(2024, 6, 15) << 0.0;
    // A reversed period sums over no lines, so the first cell is empty and reads as 0.
    QTest::newRow("end before start") << QDate(2025, 1, 2) << QDate(2025, 1, 1) << 0.0;
}

void ReportStatementsTest::sameFiguresAsBefore()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(double, sales);
    const QSqlDatabase salesDb = *DatabaseManager::instance()->salesDatabase();
    const QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();
    // The old clauses bind :start and :end as ISO date texts.
    const QVariantMap period{{":start", start.toString(Qt::ISODate)}, {":end", end.toString(Qt::ISODate)}};
    const auto old = [&](const QString& text) { return BoundStatement{text, period}; };

    // One row: five sold sums, then the returned amount and quantity.
    const QStringList sums = values(salesDb, periodSumsStatement(start, end));
    QCOMPARE(sums.value(0).section(QLatin1Char('|'), 0, 0).toDouble(), sales);
    // The old statement's five sold sums, over lines whose RETURNED is 0.
    const QString sold = values(salesDb, old(QStringLiteral("SELECT SUM(SUB_TOTAL+SUB_TAX), SUM(DISCOUNT), "
                                                            "SUM(PURCHASE_SUB_TOTAL), SUM(SUB_TAX), SUM(QUANTITY)")
                                             + OLD_LINES + QStringLiteral("0")))
                             .value(0);
    const QString returned =
        values(salesDb, old(QStringLiteral("SELECT SUM(SUB_TOTAL+SUB_TAX), SUM(QUANTITY)") + OLD_LINES + "1")).value(0);
    // The new row must equal the old sold and returned rows joined, cell by cell.
    QCOMPARE(sums, QStringList{sold + QLatin1Char('|') + returned});
    const QString expenses = values(inventory, old(QStringLiteral("SELECT SUM(AMOUNT) FROM tblExpenses WHERE "
                                                                  "date(DATED) BETWEEN date(:start) AND date(:end)")))
                                 .value(0);
    // The financial report's head, from its grouping's pass, holds the same figures.
    SalesSummary head;
    QVERIFY(readSummary(start, end, &head));
    const auto six = [](double value) { return QString::number(value, 'f', 6); };
    // The expense total is appended as cell 7 after the seven sales cells.
    QStringList cells = (sums.value(0) + QLatin1Char('|') + expenses).split(QLatin1Char('|'));
    for (QString& cell : cells)
        cell = six(cell.toDouble()); // a sum over nothing is NULL, an empty cell
    // Cell 5, the returned amount, has no counterpart in the summary and is skipped; the counts
    // are compared in the same six-place form.
    QCOMPARE((QStringList{six(head.totalSales), six(head.discount), six(head.purchaseCost), six(head.salesTax),
                          six(head.itemsSold), six(head.itemsReturned), six(head.expenses)}),
             (QStringList{cells[0], cells[1], cells[2], cells[3], cells[4], cells[6], cells[7]}));

    // The new grouping statements list the figures in this order: amount, quantity, discount,
    // cost.
    const QString soldColumns = QStringLiteral(", SUM(SUB_TOTAL+SUB_TAX), SUM(si.QUANTITY), SUM(DISCOUNT), "
                                               "SUM(PURCHASE_SUB_TOTAL)");
    const QString returnedColumns = QStringLiteral(", SUM(SUB_TOTAL+SUB_TAX), SUM(si.QUANTITY)");
    // The grouping's expression stands in as both the selected column and the GROUP BY key of the
    // old statement.
    for (const SalesGrouping& grouping : {salesByCategory, salesByCustomer, salesByUser, salesByProduct}) {
        const QString column = QLatin1String(grouping.expression);
        QCOMPARE(values(salesDb, grouped(grouping, start, end, false).statement),
                 values(salesDb, old("SELECT " + column + soldColumns + OLD_LINES + "0 GROUP BY " + column)));
        QCOMPARE(values(salesDb, grouped(grouping, start, end, true).statement),
                 values(salesDb, old("SELECT " + column + returnedColumns + OLD_LINES + "1 GROUP BY " + column)));
    }

    QCOMPARE(values(inventory, expenseTotalStatement(start, end)),
             values(inventory, old(QStringLiteral("SELECT SUM(AMOUNT) FROM tblExpenses WHERE date(DATED) BETWEEN "
                                                  "date(:start) AND date(:end)"))));
    // The new expense grouping must match the old one, grouped by CATEGORY_ID and named by
    // category.
    QCOMPARE(values(inventory, expenseGroupingStatement(expensesByCategory, start, end)),
             values(inventory, old(QStringLiteral("SELECT c.NAME, SUM(AMOUNT)") + OLD_EXPENSES
                                   + QStringLiteral(" GROUP BY CATEGORY_ID"))));
}

void ReportStatementsTest::groupsBySales()
{
    // Alphabetical order and the sales' order differ: Zebras sold more.
    const QDate start(2024, 12, 31);
    // Across the two days, Zebras has 902's 44 plus 903's 77, which makes 121.00, 4 + 7 = 11
    // items, 0.5 + 1 = 1.50 discount and 20 + 35 = 55.00 cost. Apples has 3.25 + 2 = 5.25 with 3
    // items.
    const QDate end(2025, 1, 1);
    ReportVeiwerModel model;
    QVERIFY(readInto(&model, grouped(salesByCategory, start, end, false)));
    // Unsorted, with the header dropped: Zebras must come first although Apples sorts first by
    // name.
    QCOMPARE(shown(&model, false).mid(1), (QStringList{"Zebras|121.00|11|1.50|55.00", "Apples|5.25|3|0.00|3.00"}));
}

void ReportStatementsTest::stockLists_data()
{
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("codes");
    // A level of 5 lists 4 units and fewer, negative stock included.
    QTest::newRow("low stock 5") << lowStockStatement(5) << QStringList{"S3", "S4", "S5"};
    // A level of 0 keeps only S5, whose stock is below zero.
    QTest::newRow("low stock 0") << lowStockStatement(0) << QStringList{"S5"};
    // Out of stock takes S4 at 0 and S5 below it.
    QTest::newRow("out of stock") << outOfStockStatement() << QStringList{"S4", "S5"};
    // The fixture's own today, from which the expiry dates are measured.
    const QDate today = ReportsFixture::today();
    // Within 0 days: what has already expired; stock expiring today is not yet.
    QTest::newRow("within 0 days") << expiringStockStatement(today) << QStringList{"S3"};
    QTest::newRow("within 1 day") << expiringStockStatement(today.addDays(1)) << QStringList{"S2", "S3"};
    QTest::newRow("within 11 days") << expiringStockStatement(today.addDays(11)) << QStringList{"S2", "S3", "S4"};
    // No expiry date is never expiring.
    QTest::newRow("six months") << expiringStockStatement(today.addMonths(6)) << QStringList{"S2", "S3", "S4"};
}

void ReportStatementsTest::stockLists()
{
    QFETCH(QString, statement);
    QFETCH(QStringList, codes);
    QStringList rows = run(stockList(statement));
    QStringList listed;
    // The first cell of each row is the stock code; the header is skipped.
    for (const QString& row : rows.mid(1))
        listed << row.section(QLatin1Char('|'), 0, 0);
    QCOMPARE(listed, codes);
    // The vendor filter appends to the statement.
    ReportDefinition filtered = stockList(statement);
    // Whatever the rows, every one that remains must show Acme as a cell of its own.
    filtered.statement = stockFilterStatement(statement, false, 2);
    rows = run(filtered);
    for (const QString& row : rows.mid(1))
        QVERIFY2(row.contains(QLatin1String("|Acme|")), qPrintable(row));
}

void ReportStatementsTest::stockValue()
{
    ReportDefinition report = stockCountAndValueReport(QString(), Money(2, Money::RoundUp));
    // The stock value is the quantity times the purchase cost: S1 is 10 × 6.00 = 60.00, and S5 is
    // -2 × 1.50 = -3.00.
    QCOMPARE(run(report),
             (QStringList{"STOCK CODE|PRODUCT|QUANTITY|PURCHASE COST|SALE VALUE|STOCK VALUE",
                          "S1|A&B <new>|10|6.00|11.50|60.00", "S2|Tea|5|2.50|4.00|12.50", "S3|Tea|4|2.00|4.00|8.00",
                          "S4|Bread|0|1.00|2.20|0.00", "S5|Bread|-2|1.50|2.20|-3.00"}));
    // This filter keeps only the two Bread rows, S4 and S5.
    report.statement = stockFilterStatement(report.statement.text, true, 2);
    QCOMPARE(run(report).mid(1),
             (QStringList{"S4|Bread|0|1.00|2.20|0.00", "S5|Bread|-2|1.50|2.20|-3.00"}));

    const QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();
    // The whole count is 10 + 5 + 4 + 0 - 2 = 17, and the value is 60 + 12.5 + 8 + 0 - 3 = 77.5.
    QCOMPARE(firstValue(stockCountStatement(), inventory).toInt(), 17);
    QCOMPARE(firstValue(stockValueSumStatement(), inventory).toDouble(), 77.5);
    // These figures differ from the whole by exactly S5's -2 units and -3.00 of value.
    QCOMPARE(firstValue(stockCountStatement(1), inventory).toInt(), 19);
    QCOMPARE(firstValue(stockValueSumStatement(1), inventory).toDouble(), 80.5);
    // Here the statement matches no rows, and a sum over nothing reads as NULL, not 0.
    QVERIFY(firstValue(stockCountStatement(3), inventory).isNull());
}

void ReportStatementsTest::saleValueIsWhatTheTillCharges_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("rate");
    const struct
    {
        const char* name;
        int mode;
    } modes[] = {{"up", Money::RoundUp}, {"nearest", Money::RoundHalfAway}, {"down", Money::RoundDown}};
    // Three rounding modes times five rates gives fifteen rows, named for example "up at 7.5 %".
    for (const auto& mode : modes) {
        for (const double rate : {7.5, 10.0, 17.5, 19.6, 20.0})
            QTest::addRow("%s at %g %%", mode.name, rate) << mode.mode << rate;
    }
}

// The server's price with tax, as the stock value report lists it, is the
// till's for every price from 0.01 to 20.00 stored as a double.
void ReportStatementsTest::saleValueIsWhatTheTillCharges()
{
    QFETCH(int, mode);
    QFETCH(double, rate);
    const Money money(2, mode);
    QSqlQuery query(*DatabaseManager::instance()->inventoryDatabase());
    // seq / 100 over seq 1 to 2000 gives the prices 0.01 to 20.00, so the SQL tax expression from
    // sqlWithTax runs on each price in one statement.
    QVERIFY(query.prepare(QStringLiteral("SELECT seq, %1 FROM seq_1_to_2000 ORDER BY seq")
                              .arg(money.sqlWithTax(QStringLiteral("CAST(seq / 100 AS DOUBLE)"),
                                                    QStringLiteral("CAST(%1 AS DOUBLE)").arg(rate)))));
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    int count = 0;
    while (query.next()) {
        // The same price is rebuilt in C++ from the integer seq, and the till's withTax result
        // must match the server's.
        const double price = query.value(0).toInt() / 100.0;
        QCOMPARE(query.value(1).toDouble(), money.withTax(price, rate));
        ++count;
    }
    // The count proves that all 2000 prices were read and compared, not just the rows that came
    // back.
    QCOMPARE(count, 2000);
}

void ReportStatementsTest::stockLevel_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("level");
    QTest::newRow("5") << "5" << true << 5;
    // Surrounding blanks and a minus sign are accepted; fractions and anything after the number
    // are not.
    QTest::newRow("blanks") << " 12 " << true << 12;
    QTest::newRow("negative") << "-3" << true << -3;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("fraction") << "5.5" << false << 0;
    QTest::newRow("statement") << "5 OR 1=1" << false << 0;
}

void ReportStatementsTest::stockLevel()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(int, level);
    int parsed = 0;
    // After a rejection, parsed must read 0.
    QCOMPARE(parseWholeNumber(typed, &parsed), accepted);
    QCOMPARE(parsed, level);
}

void ReportStatementsTest::listedStock_data()
{
    QTest::addColumn<QString>("statement");
    const QString check = lowStockCheckStatement(5);
    QTest::newRow("the stock check") << check;
    // Putting a BATCH column first moves every other column one place to the right, so
    // listedStockOf cannot rely on column positions.
    QTest::newRow("a column added before the read ones")
        << QString(check).replace(QStringLiteral("SELECT "), QStringLiteral("SELECT i.ID as BATCH, "));
}

// A purchase order takes each listed batch's product and purchase price from
// the stock check, wherever its columns stand.
void ReportStatementsTest::listedStock()
{
    QFETCH(QString, statement);
    QSqlQueryModel model;
    // Runs the stock check directly through QSqlQueryModel, as a model given to listedStockOf.
    model.setQuery(statement, *DatabaseManager::instance()->inventoryDatabase());
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QStringList listed;
    for (const ListedStock& row : listedStockOf(&model))
        listed << QStringLiteral("%1 at %2").arg(row.productId.toString()).arg(row.purchasePrice);
    listed.sort();
    // Low stock at level 5 lists S3, S4 and S5. S3's Tea at 2.00 is product 2, and the two Bread
    // batches at 1.00 and 1.50 are both product 3.
    QCOMPARE(listed, QStringList({"2 at 2", "3 at 1", "3 at 1.5"}));
}

TILLVANE_LOGIC_TEST_MAIN(ReportStatementsTest)
#include "tst_reportstatements.moc"
