// Every list's sorted pages, each column in both directions, at a shop's size.
//
//   bench_sorting [SALES [ROWS [LIST[:COLUMNS] ...]]]      (default: 2500000 1000000, every list)
//
// Fills throw-away databases on the private test server (TILLVANE_TEST_DB_HOST,
// _PORT, _USER, _PASSWORD) with SALES sales and ROWS each of products (one
// stock batch each), expenses, purchase orders, customers and vendors. Then,
// for each list (LIST: sales, stock, products, expenses, orders, customers,
// vendors; COLUMNS such as 0,3,9 the columns measured, all by default)
// through the model and statement its screen uses, for each column and
// direction: the click (the list's first page sorted by the column) and
// the next page, to the microsecond, each beside the same statement alone on
// a connection of the benchmark's own (the statements the model sent, taken
// from the server's general log in a run before), the rows the server's
// handlers read for each page alone, and EXPLAIN's plan of the click's first
// table (access, key, rows, whether it sorts). Medians of three runs after
// one not counted, the model's run and the statement's alone in turn; a
// column whose page took more than a second is run once more only.

#include "bench/benchsupport.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/appcontext.h"
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/productmodel.h"
#include "pos/logic/customerstore.h"
#include "pos/logic/salessqltablemodel.h"
#include "purchasing/logic/expensestore.h"
#include "purchasing/logic/mysqltablemodel.h"
#include "purchasing/logic/purchasemodel.h"
#include "purchasing/logic/purchaseorderlist.h"
#include "purchasing/logic/vendorstore.h"
#include "shell/programentry.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QSqlRecord>

#include <memory>

namespace {

// Default number of sales, replaced by the first argument in main before fillSales reads it; a
// non-numeric argument becomes 0 through toInt.
int kSales = 2500000;
// Default number of rows for each inventory list (vendors, products, stock batches, expenses,
// purchase orders, customers), replaced by the second argument.
int kRows = 1000000;
// Counted runs per column and direction; measure drops to a single run when the uncounted first
// run took more than 2000 ms.
const int kRuns = 3;

// The && chain stops at the first statement that fails and returns false, so a partly filled
// database is reported as a failure. The seq_1_to_N tables are MariaDB sequence tables yielding 1
// to N. Vendor IDs are seq + 1, so 2 to kRows + 1, and the stock and order vendor formulas stay in
// that range: with kRows 1000000, batch 1 gets vendor 2 + 7 % 1000000 = 9 and order 1 gets 15.
bool fillInventory(QSqlDatabase db)
{
    // QString::arg replaces every %1, so the stock statement's two uses of %1 both become this
    // count.
    const QString rows = QString::number(kRows);
    return exec(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"))
        && exec(db, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) SELECT seq, CONCAT('Category ', seq) "
                                   "FROM seq_1_to_20"))
        && exec(db, QStringLiteral("INSERT INTO tblVendors (ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER) SELECT seq + 1, "
                                   "CONCAT('Vendor ', seq MOD 9973, '-', seq), CONCAT(seq, ' High Street'), "
                                   "CONCAT('v', seq, '@example.com'), CONCAT('555-', seq) FROM seq_1_to_%1")
                        .arg(rows))
        && exec(db, QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                   "DESCRIPTION, TAX_RATE, UNIT_NAME) SELECT seq, 1 + seq % 20, CONCAT('P', seq), "
                                   "CONCAT('Product ', seq MOD 7919, '-', seq), 1 + seq MOD 12, "
                                   "CONCAT('Description of product ', seq), seq MOD 20, 'pcs' FROM seq_1_to_%1")
                        .arg(rows))
        && exec(db, QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                   "EXPIRY_DATE, STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, "
                                   "REORDER_LEVEL, REORDER_QUANTITY) SELECT seq, 2 + seq * 7 % %1, CONCAT('S', seq), "
                                   "CONCAT('B', seq MOD 1000), '2030-01-01' + INTERVAL seq MOD 900 DAY, "
                                   "CONCAT('Shelf ', seq MOD 50), 1 + seq MOD 97, 2 + seq MOD 89, seq MOD 40, 2, 20 "
                                   "FROM seq_1_to_%1")
                        .arg(rows))
        && exec(db, QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) SELECT "
                                   "1 + seq % 3, '2020-01-01' + INTERVAL seq % 2000 DAY, seq % 500 + 0.25, "
                                   "CONCAT('Expense ', seq MOD 4999) FROM seq_1_to_%1")
                        .arg(rows))
        && exec(db, QStringLiteral("INSERT INTO tblPOrders (ID, VENDOR_ID, STATUS, SENT_DATE, DELIVERY_DATE, SUB_TOTAL, "
                                   "SALES_TAX, TOTAL, NOTES, LAST_MODIFIED, PAYMENT_STATUS, PAID_AMOUNT) SELECT seq, "
                                   "2 + seq * 13 % %1, seq MOD 5, '2025-01-01' + INTERVAL seq MOD 700 DAY, "
                                   "'2025-01-15' + INTERVAL seq MOD 700 DAY, seq MOD 1000, seq MOD 100, "
                                   "seq MOD 1100, 'Bench', '2025-01-01 10:00:00' + INTERVAL seq MINUTE, seq MOD 3, 0 "
                                   "FROM seq_1_to_%1")
                        .arg(rows))
        && exec(db, QStringLiteral("INSERT INTO tblCustomers (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) SELECT "
                                   "CONCAT('Customer ', seq MOD 9973, '-', seq), CONCAT(seq, ' Low Road'), "
                                   "CONCAT('c', seq, '@example.com'), CONCAT('556-', seq) FROM seq_1_to_%1")
                        .arg(rows))
        && exec(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"))
        && exec(db, QStringLiteral("ANALYZE TABLE tblProductCategories, tblVendors, tblProducts, tblInventory, "
                                   "tblExpenses, tblPOrders, tblCustomers"));
}

// Sales every five minutes from 2024 on, as bench_sales fills them.
bool fillSales(QSqlDatabase db)
{
    // Inserts in chunks of 250000 sequence numbers: with 600000 sales the chunks are 1 to 250000,
    // 250001 to 500000 and 500001 to 600000, the last cut short by std::min. A sale's time is 5 ×
    // its ID in minutes after 2024-01-01.
    for (int first = 1; first <= kSales; first += 250000) {
        const int last = std::min(kSales, first + 249999);
        if (!exec(db, QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, "
                                     "PAID, AMOUNT_DUE, TOTAL_TAX, INVOICE_MODE, STATUS, SENT_DATE, DUE_DATE, "
                                     "PAYMENT_TYPE) SELECT seq, 'anna', CONCAT('Customer ', seq MOD 5000), "
                                     "'2024-01-01' + INTERVAL 5 * seq MINUTE, 10 + seq MOD 300, 10 + seq MOD 300, 0, "
                                     "seq MOD 30, seq MOD 2, seq MOD 3, DATE('2024-01-01' + INTERVAL 5 * seq MINUTE), "
                                     "DATE('2024-01-01' + INTERVAL 5 * seq MINUTE) + INTERVAL seq MOD 30 DAY, 'CASH' "
                                     "FROM seq_%1_to_%2")
                              .arg(first)
                              .arg(last)))
            return false;
    }
    // Refreshes the table's statistics after the bulk insert so that EXPLAIN in measure plans
    // against the filled table.
    return exec(db, QStringLiteral("ANALYZE TABLE tblSalesTransactions"));
}

// The rows the server's handlers read on the connection so far.
qint64 rowsRead(QSqlDatabase db)
{
    // Session status covers only this connection, so the total excludes other connections' reads.
    QSqlQuery query(db);
    query.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Handler_read%'"));
    // The counters are cumulative for the session, so callers take the difference of two readings.
    // If the query fails, the loop never runs and 0 is returned.
    qint64 read = 0;
    while (query.next())
        read += query.value(1).toLongLong();
    return read;
}

// The id is matched against thread_id in mysql.general_log by loggedStatements; -1 when the query
// fails.
qint64 connectionId(QSqlDatabase db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("SELECT CONNECTION_ID()")) && query.next() ? query.value(0).toLongLong() : -1;
}

// The statements the connection sent since the log was emptied, in order.
QStringList loggedStatements(QSqlDatabase admin, qint64 thread)
{
    // Only Query and Execute entries that start with SELECT are kept, ordered by time, so measure
    // can take the last two as the click and the next page.
    QSqlQuery query(admin);
    // CONVERT turns the logged argument into utf8mb4 text so it reads as a QString.
    query.exec(QStringLiteral("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE thread_id = %1 "
                              "AND command_type IN ('Query', 'Execute') AND argument LIKE 'SELECT%' ORDER BY event_time")
                   .arg(thread));
    QStringList statements;
    while (query.next())
        statements << query.value(0).toString();
    return statements;
}

// EXPLAIN's plan of the statement's first table: access, key, rows, extra.
QString plan(QSqlDatabase db, const QString& statement)
{
    // Only the first row of EXPLAIN is read, which is the plan's first table. On failure the
    // server's error text is returned and printed in its place.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("EXPLAIN ") + statement) || !query.next())
        return QStringLiteral("EXPLAIN failed: ") + query.lastError().text();
    const QSqlRecord row = query.record();
    // A full scan that sorts would print, for example, "ALL  1000000 rows (Using filesort)": the
    // key is empty, and Extra appears in parentheses only when it is non-empty.
    return QStringLiteral("%1 %2 %3 rows%4")
        .arg(row.value(QStringLiteral("type")).toString(), row.value(QStringLiteral("key")).toString(),
             row.value(QStringLiteral("rows")).toString(),
             row.value(QStringLiteral("Extra")).toString().isEmpty()
                 ? QString()
                 : QStringLiteral(" (") + row.value(QStringLiteral("Extra")).toString() + QLatin1Char(')'));
}

double msSince(const QElapsedTimer& clock)
{
    // nsecsElapsed divided by 1e6 keeps fractions: 1234567 ns gives 1.234567 ms, which the report
    // prints to three decimals, the microsecond.
    return clock.nsecsElapsed() / 1e6;
}

// The statement run and read in full, in milliseconds to the microsecond,
// with the rows the server's handlers read for it.
double aloneMs(QSqlDatabase db, const QString& statement, qint64* read)
{
    // Both readings of rowsRead are taken on the same connection as the statement, so the
    // difference belongs to it. *read is overwritten on every run, so the printed read count comes
    // from the last run, not a median.
    const qint64 before = rowsRead(db);
    const double ms = sqlAloneMs(db, statement);
    *read = rowsRead(db) - before;
    return ms;
}

// The model is held by unique_ptr so a List can move into the vector. db is the connection the
// model was given, used for its connection id and to choose the floor database.
struct List
{
    const char* name;
    std::unique_ptr<PagedQueryModel> model;
    QSqlDatabase db;
};

void measure(List& list, const QVector<int>& columns, QSqlDatabase floorDb, QSqlDatabase admin)
{
    PagedQueryModel& model = *list.model;
    // Taken once per list; the logged statements are filtered by this id, so the model must send
    // its statements on list.db.
    const qint64 thread = connectionId(list.db);
    for (int column = 0; column < model.columnCount(); ++column) {
        // An empty column set means every column is measured.
        if (!columns.isEmpty() && !columns.contains(column))
            continue;
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // sort(-1) comes before every timed sort, so each click starts from the same
            // column-less sort rather than from the previous order.
            model.sort(-1);
            // The log is emptied and then turned on, so only this click's and next page's
            // statements are logged. main sets log_output to TABLE so they land in
            // mysql.general_log.
            exec(admin, QStringLiteral("TRUNCATE mysql.general_log"));
            exec(admin, QStringLiteral("SET GLOBAL general_log = 1"));
            // The uncounted run; it also records the statements. Its time decides the number of
            // counted runs.
            QElapsedTimer warm;
            warm.start();
            model.sort(column, order);
            model.fetchMore();
            const double warmMs = msSince(warm);
            // Logging is off again before the counted runs so that it does not add to their times.
            exec(admin, QStringLiteral("SET GLOBAL general_log = 0"));
            const QStringList sent = loggedStatements(admin, thread);
            // Fewer than two SELECTs means the click and the next page cannot both be identified;
            // the column is reported and skipped in that direction.
            if (sent.size() < 2) {
                benchOut() << list.name << " column " << column << ": " << sent.size() << " statements logged"
                           << Qt::endl;
                continue;
            }
            // Relies on the page fetch being the last SELECT and the click the one before it.
            const QString click = sent.at(sent.size() - 2);
            const QString next = sent.constLast();
            QVector<double> clickMs, nextMs, clickFloor, nextFloor;
            qint64 clickRead = 0, nextRead = 0;
            // Example: a 2500 ms warm run gives 1 counted run; an 800 ms one gives kRuns, 3.
            const int runs = warmMs > 2000 ? 1 : kRuns;
            for (int run = 0; run < runs; ++run) {
                model.sort(-1);
                QElapsedTimer clock;
                clock.start();
                // The click's time is the sort call alone; the following fetchMore is timed
                // separately as the next page.
                model.sort(column, order);
                clickMs << msSince(clock);
                clock.restart();
                model.fetchMore();
                nextMs << msSince(clock);
                // The model's run and the statements alone alternate within each run, so a change
                // in the machine's load falls on both.
                clickFloor << aloneMs(floorDb, click, &clickRead);
                nextFloor << aloneMs(floorDb, next, &nextRead);
            }
            // Medians are taken separately, so the ratio compares median to median.
            const double clickMedian = median(clickMs);
            const double clickFloorMedian = median(clickFloor);
            benchOut() << list.name << " | " << model.headerData(column, Qt::Horizontal).toString() << " | "
                       << (order == Qt::AscendingOrder ? "asc" : "desc") << " | click "
                       << QString::number(clickMedian, 'f', 3) << " ms (" << spread(clickMs, 3) << "), alone "
                       << QString::number(clickFloorMedian, 'f', 3) << " ms, ratio "
                       << QString::number(clickMedian / std::max(clickFloorMedian, 0.001), 'f', 2) << ", read "
                       << clickRead << " | next " << QString::number(median(nextMs), 'f', 3) << " ms, alone "
                       << QString::number(median(nextFloor), 'f', 3) << " ms, read " << nextRead << " | "
                       << plan(floorDb, click) << " | runs " << runs << Qt::endl;
        }
    }
    // The load is printed once after each list, after all of its columns.
    benchOut() << list.name << ": load " << machineLoad() << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    ProgramEntry::fixTimeZone();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    // Positional arguments are read in order: sales first, then rows; anything after them names
    // lists.
    if (argc > 1)
        kSales = QString::fromLatin1(argv[1]).toInt();
    if (argc > 2)
        kRows = QString::fromLatin1(argv[2]).toInt();
    // Maps a list name to its chosen columns: "stock:0,3" gives chosen["stock"] = {0, 3}. A bare
    // "vendors" gives an empty vector, meaning every column, because operator[] inserts the key
    // and parts.value(1) is empty without a colon.
    QHash<QString, QVector<int>> chosen;
    for (int arg = 3; arg < argc; ++arg) {
        const QStringList parts = QString::fromLatin1(argv[arg]).split(QLatin1Char(':'));
        QVector<int>& columns = chosen[parts.constFirst()];
        for (const QString& column : parts.value(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            columns << column.toInt();
    }

    ShopDatabases shop(QStringLiteral("benchsort"));
    QString error;
    if (!shop.create(&error)) {
        benchOut() << "Cannot create the databases: " << error << Qt::endl;
        return 1;
    }
    QElapsedTimer fillClock;
    fillClock.start();
    // Filled through the shop's own connections, before the models open theirs through
    // DatabaseManager.
    if (!fillInventory(shop.inventory.connection()) || !fillSales(shop.sales.connection()))
        return 1;
    benchOut() << "Filled " << kSales << " sales and " << kRows << " rows of each inventory list in "
               << fillClock.elapsed() << " ms; load " << machineLoad() << Qt::endl;

    // The models query through DatabaseManager's connections, which are distinct from the shop's
    // connections used for admin and the floor.
    QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();
    QSqlDatabase sales = *DatabaseManager::instance()->salesDatabase();
    QSqlDatabase admin = shop.inventory.connection();
    // Sends the general log to mysql.general_log, which loggedStatements reads; measure turns the
    // log on and off around each warm run.
    exec(admin, QStringLiteral("SET GLOBAL log_output = 'TABLE'"));

    // The vector's order is the order in which the lists are measured.
    std::vector<List> lists;
    {
        auto model = std::make_unique<SalesSqlTableModel>(nullptr, sales);
        model->search(SalesSearch());
        lists.push_back({"sales", std::move(model), sales});
    }
    {
        auto model = std::make_unique<InventoryModel>();
        model->setQuery(stockListStatement(inventory, StockSearch()), inventory);
        // The stock list's expiry date column is sorted through an expression taken from
        // AppContext.
        model->setSortExpression(StockListColumn::ExpiryDate, AppContext::instance()->sqlDateSortExpression());
        lists.push_back({"stock", std::move(model), inventory});
    }
    {
        auto model = std::make_unique<ProductModel>();
        model->setQuery(productListStatement(QString(), QString(), QString()), inventory);
        lists.push_back({"products", std::move(model), inventory});
    }
    {
        auto model = std::make_unique<MySqlTableModel>(nullptr);
        model->setQuery(ExpenseStore::listStatement({}), inventory);
        lists.push_back({"expenses", std::move(model), inventory});
    }
    {
        auto model = std::make_unique<PurchaseModel>();
        model->setQuery(purchaseOrderListQuery(PurchaseOrderSearch()), inventory);
        lists.push_back({"orders", std::move(model), inventory});
    }
    {
        auto model = std::make_unique<PagedQueryModel>();
        model->setQuery(CustomerStore::listStatement(QString()), inventory);
        lists.push_back({"customers", std::move(model), inventory});
    }
    {
        auto model = std::make_unique<PagedQueryModel>();
        model->setQuery(VendorStore::listStatement(QString()), inventory);
        lists.push_back({"vendors", std::move(model), inventory});
    }
    for (List& list : lists) {
        // A list runs only when no list was named or when it is among those named.
        if (!chosen.isEmpty() && !chosen.contains(QLatin1String(list.name)))
            continue;
        // Chosen by database name: the sales list runs alone on the shop's sales connection, and
        // every other list on its inventory connection.
        TestDatabase& floorDb = list.db.databaseName() == shop.sales.name() ? shop.sales : shop.inventory;
        // chosen.value returns an empty vector for a list that was not named, which measure treats
        // as every column.
        measure(list, chosen.value(QLatin1String(list.name)), floorDb.connection(), admin);
    }
    return 0;
}
