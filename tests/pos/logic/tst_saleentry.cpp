/*
 * Tests SaleEntry, which reads stock and product prices by code, opens sales, stores sale lines
 * and changes stock. It runs against the inventory and sales databases that PosFixture creates on
 * a MySQL server. A Till owns one pair of named connections and hands out SaleEntry objects over
 * them. The test keeps one Till for its whole run, and the fixture restocks before each test. The
 * last tests add further Tills, in the same thread or in worker threads, to check that sales rung
 * up by two tills at once all reach the lines table and the stock.
 */
#include "pos/logic/saleentry.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QThread>

#include <atomic>

namespace {

// A till of its own: two connections opened in the calling thread.
class Till
{
public:
    // Builds connection names from the Till's address, so Tills alive at the same time never share
    // a Qt connection name.
    Till(const QString& inventoryName, const QString& salesName)
        : m_prefix(QStringLiteral("till_%1").arg(quintptr(this)))
    {
        m_inventory = open(m_prefix + QStringLiteral("_inv"), inventoryName);
        m_sales = open(m_prefix + QStringLiteral("_sal"), salesName);
    }

    // Releases the handles before removeDatabase, since Qt warns when a connection being removed
    // still has copies in use.
    ~Till()
    {
        m_inventory.close();
        m_sales.close();
        m_inventory = QSqlDatabase();
        m_sales = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_prefix + QStringLiteral("_inv"));
        QSqlDatabase::removeDatabase(m_prefix + QStringLiteral("_sal"));
    }

    // Each call builds a new SaleEntry over the same two connections.
    SaleEntry entry() const { return SaleEntry(m_inventory, m_sales); }

    // One unit of the batch, as the screen rings it up: read, store the line, take the stock.
    bool sellOne(const QString& transactionId, const QString& code, int itemIndex)
    {
        SaleEntry sale = entry();
        StockRecord stock;
        if (sale.readStock(code, &stock) != SaleEntry::Lookup::Found)
            return false;
        LineRequest request;
        // A default request is one unit. The last argument of −1 takes one sub-unit from stock, as
        // the 95 boxes and 10 eggs left after 50 sales show.
        const LineAmounts amounts = SaleCalculator(2, Money::RoundUp, true).lineAmounts(stock, request);
        return sale.storeLine(transactionId, itemIndex, code, stock, request, amounts, -1).isValid();
    }

private:
    // Uses the MySQL driver with the test server's host, port and credentials. A Qt connection may
    // only be used in the thread that opened it, which is why each worker thread builds its own
    // Till.
    static QSqlDatabase open(const QString& connection, const QString& database)
    {
        const ServerParameters server = TestDatabase::server();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
        db.setHostName(server.host);
        db.setPort(server.port);
        db.setUserName(server.user);
        db.setPassword(server.password);
        db.setDatabaseName(database);
        db.open();
        return db;
    }

    QString m_prefix;
    QSqlDatabase m_inventory;
    QSqlDatabase m_sales;
};

LineAmounts amountsFor(const StockRecord& stock, const LineRequest& request)
{
    // Same calculator settings as sellOne: two places, round up, tax on.
    return SaleCalculator(2, Money::RoundUp, true).lineAmounts(stock, request);
}

} // namespace

class SaleEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsTheBatch();
    void codesAreBound();
    void createsTheOpenSale();
    void storesTheLine();
    void changesStockFromTheStoredFigures();
    void interleavedTillsKeepBothSales();
    void concurrentTillsKeepEverySale();
    void removesALine();

private:
    std::unique_ptr<PosFixture> m_fixture;
    std::unique_ptr<Till> m_till;
};

void SaleEntryTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
    // The till opens its connections only after create has made the two databases.
    m_till = std::make_unique<Till>(m_fixture->inventoryName(), m_fixture->salesName());
}

void SaleEntryTest::init()
{
    // Runs before every test; starting figures such as EGG-12's 2 boxes and 5 eggs assume this
    // restock.
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

void SaleEntryTest::readsTheBatch()
{
    SaleEntry entry = m_till->entry();
    StockRecord stock;
    // EGG-12 is batch 3, with 2 boxes and 5 eggs of 12; changesStockFromTheStoredFigures starts
    // from these figures.
    QCOMPARE(entry.readStock(QStringLiteral("EGG-12"), &stock), SaleEntry::Lookup::Found);
    QCOMPARE(stock.id, 3);
    QCOMPARE(stock.name, QStringLiteral("Eggs"));
    QCOMPARE(stock.itemsPerUnit, 12);
    QCOMPARE(stock.salePrice, 12.0);
    QCOMPARE(stock.purchasePrice, 6.0);
    QCOMPARE(stock.quantity, 2);
    QCOMPARE(stock.subItems, 5);
    QCOMPARE(stock.unitName, QStringLiteral("Box"));
    QCOMPARE(stock.subUnitName, QStringLiteral("Egg"));
    QCOMPARE(stock.printUnitName, 1);
    QVERIFY(!stock.serviceItem);
    QCOMPARE(stock.category, QStringLiteral("Drinks"));

    QCOMPARE(entry.readStock(QStringLiteral("SRV"), &stock), SaleEntry::Lookup::Found);
    QVERIFY(stock.serviceItem);
    QCOMPARE(stock.taxRate, 10.0);
    // An unknown code reports NotFound rather than failing.
    QCOMPARE(entry.readStock(QStringLiteral("NOPE"), &stock), SaleEntry::Lookup::NotFound);

    SaleEntry::ProductPrice product;
    QCOMPARE(entry.lookupProduct(QStringLiteral("R1005"), &product), SaleEntry::Lookup::Found);
    QCOMPARE(product.name, QStringLiteral("Snack"));
    QCOMPARE(product.salePrice, 10.05);
    QCOMPARE(product.taxRate, 7.5);
}

void SaleEntryTest::codesAreBound()
{
    SaleEntry entry = m_till->entry();
    StockRecord stock;
    SaleEntry::ProductPrice product;
    // Codes containing quotes, comment markers and backslashes must match only as literal text,
    // and so find nothing.
    for (const QString& code : {QStringLiteral("' OR '1'='1"), QStringLiteral("123' --"), QStringLiteral("\\'")}) {
        QCOMPARE(entry.readStock(code, &stock), SaleEntry::Lookup::NotFound);
        QCOMPARE(entry.lookupProduct(code, &product), SaleEntry::Lookup::NotFound);
    }
    // The converse: a bar code that really contains a quote, written with SQL's doubled quote,
    // must be found by its plain text.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET BAR_CODE = 'O''Neil' WHERE ID = 1")));
    QCOMPARE(entry.readStock(QStringLiteral("O'Neil"), &stock), SaleEntry::Lookup::Found);
    QCOMPARE(stock.name, QStringLiteral("Cola 0.5"));
}

void SaleEntryTest::createsTheOpenSale()
{
    SaleEntry entry = m_till->entry();
    const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 30, 15));
    const QString first = entry.createSale(QStringLiteral("anna"), false, stamp);
    const QString second = entry.createSale(QStringLiteral("ben"), true, stamp);
    QVERIFY(first.toInt() >= 1000);
    // Receipt numbers are the server's ids: a cluster node steps them by the cluster size.
    const int step = rows(TestDatabase::serverConnection(), QStringLiteral("SELECT @@auto_increment_increment")).value(0).toInt();
    // Ids come from the server, so consecutive sales differ by the server's auto-increment step,
    // not always by one.
    QCOMPARE(second.toInt(), first.toInt() + step);
    // Each row starts with the id and the user, and the boolean passed to createSale appears as
    // the fifth field.
    QCOMPARE(m_fixture->sales(), QStringList({first + QStringLiteral("|anna|0|0|0|-1"),
                                              second + QStringLiteral("|ben|0|0|1|-1")}));
}

void SaleEntryTest::storesTheLine()
{
    SaleEntry entry = m_till->entry();
    const QString sale = entry.createSale(QStringLiteral("anna"), false, QDateTime::currentDateTime());
    StockRecord stock;
    QCOMPARE(entry.readStock(QStringLiteral("EGG-12"), &stock), SaleEntry::Lookup::Found);
    LineRequest request;
    request.subQuantity = 7;
    request.percentDiscount = 10.0;
    // A box of EGG-12 costs 12.00, so 1 box and 7 eggs make 19.00; 10 % off is 1.90, leaving
    // 17.10. The purchase side is 6 × 19/12 = 9.50, and the batch's rate of 0 gives no tax.
    const QVariant lineId =
        entry.storeLine(sale, 3, QStringLiteral("EGG-12"), stock, request, amountsFor(stock, request), -7);
    QVERIFY(lineId.isValid());
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, "
                                             "SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, "
                                             "SUB_TAX, BAR_CODE, ITEMS_PER_UNIT, UNIT_NAME, SUB_UNIT_NAME, "
                                             "PRINT_UNIT_NAME, CATEGORY, TAX_RATE, RETURNED")),
             QStringList(sale + QStringLiteral("|3|Eggs|1|6|12|7|1.9|17.1|9.5|0|EGG-12|12|Box|Egg|1|Drinks|0|0")));
}

void SaleEntryTest::changesStockFromTheStoredFigures()
{
    SaleEntry entry = m_till->entry();
    // 1 box and 7 eggs of 2 boxes and 5 eggs.
    QVERIFY(entry.changeStock(3, 12, -19));
    // 29 eggs less 19 leave 10: 0 boxes and 10 eggs.
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("0|10"));
    // 10 − 12 = −2 stays as −2 eggs rather than borrowing a box.
    QVERIFY(entry.changeStock(3, 12, -12));
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("0|-2"));
    // −2 + 26 = 24, exactly two boxes.
    QVERIFY(entry.changeStock(3, 12, 26));
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("2|0"));
    // An unknown batch id returns false.
    QVERIFY(!entry.changeStock(999, 1, -1));
}

void SaleEntryTest::interleavedTillsKeepBothSales()
{
    Till other(m_fixture->inventoryName(), m_fixture->salesName());
    SaleEntry first = m_till->entry();
    SaleEntry second = other.entry();

    // The first till reads 10 units, then the second sells 3 before the first writes its 2.
    StockRecord seenFirst;
    // Both tills read the batch before either writes.
    QCOMPARE(first.readStock(QStringLiteral("123"), &seenFirst), SaleEntry::Lookup::Found);
    StockRecord seenSecond;
    QCOMPARE(second.readStock(QStringLiteral("123"), &seenSecond), SaleEntry::Lookup::Found);
    QVERIFY(second.changeStock(seenSecond.id, seenSecond.itemsPerUnit, -3));
    // Each change is applied as a delta against the stored figures, giving 10 − 3 − 2 = 5. Writing
    // back a value computed from the earlier read would leave 8 and lose the second till's sale.
    QVERIFY(first.changeStock(seenFirst.id, seenFirst.itemsPerUnit, -2));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("5|0"));
}

void SaleEntryTest::concurrentTillsKeepEverySale()
{
    const int salesPerTill = 25;
    const QString inventoryName = m_fixture->inventoryName();
    const QString salesName = m_fixture->salesName();
    std::atomic<int> failures{0};
    QList<QThread*> threads;
    for (int till = 0; till < 2; ++till) {
        // Captures till by value because the loop variable changes before the thread runs.
        // Everything else is shared by reference and outlives the threads, which are waited on
        // below.
        threads << QThread::create([&, till] {
            // Created inside the thread, so its connections belong to that thread.
            Till own(inventoryName, salesName);
            const QString sale = own.entry().createSale(QStringLiteral("till%1").arg(till), false,
                                                        QDateTime::currentDateTime());
            for (int line = 1; line <= salesPerTill; ++line) {
                // failures is atomic because both threads may count a failure at the same time.
                if (!own.sellOne(sale, QStringLiteral("EGG-12"), line))
                    ++failures;
            }
        });
    }
    // Stock is set after the threads are created but before they start, so both sell from 100
    // boxes and no loose eggs.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 100, SUB_ITEMS = 0 WHERE ID = 3")));
    for (QThread* thread : threads)
        thread->start();
    for (QThread* thread : threads)
        QVERIFY(thread->wait(60000));
    qDeleteAll(threads);

    QCOMPARE(failures.load(), 0);
    // 2 tills × 25 lines each.
    QCOMPARE(m_fixture->lines(QStringLiteral("COUNT(*)")), QStringList(QStringLiteral("50")));
    // 100 boxes of 12 less 50 eggs.
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("95|10"));
}

void SaleEntryTest::removesALine()
{
    SaleEntry entry = m_till->entry();
    const QString sale = entry.createSale(QStringLiteral("anna"), false, QDateTime::currentDateTime());
    StockRecord stock;
    QCOMPARE(entry.readStock(QStringLiteral("123"), &stock), SaleEntry::Lookup::Found);
    LineRequest request;
    const QVariant kept = entry.storeLine(sale, 1, QStringLiteral("123"), stock, request, amountsFor(stock, request), -1);
    const QVariant removed =
        entry.storeLine(sale, 2, QStringLiteral("123"), stock, request, amountsFor(stock, request), -1);
    // Removes only the line with that id; the other line of the same sale stays.
    QVERIFY(entry.removeLine(removed));
    QCOMPARE(m_fixture->lines(QStringLiteral("ID")), QStringList(kept.toString()));
}

TILLVANE_LOGIC_TEST_MAIN(SaleEntryTest)
#include "tst_saleentry.moc"
