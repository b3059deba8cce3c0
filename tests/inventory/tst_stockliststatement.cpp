// The stock list's statement picks its plan from the search: pages chosen from
// the batches alone when only their own columns and vendor are searched, products first
// when few batches match through their product or category, batches first
// otherwise. Every way the paged rows equal those of the plain join.

#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "tests/inventory/inventorytesthelpers.h"

using namespace InventoryTest;

namespace {

// Labels for the three plans that planAndRows can recognise in a statement; the plan column of
// each data row names the one its search should pick.
const QString kPage = QStringLiteral("pages of batches");
const QString kProducts = QStringLiteral("products first");
const QString kBatches = QStringLiteral("batches first");

} // namespace

// Runs every search against one shop database that initTestCase builds once, and checks both the
// plan chosen and that the paged rows equal those of a plain join.
class StockListStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void planAndRows_data();
    void planAndRows();

private:
    TestDatabase db{QStringLiteral("stocklist")};
    QSqlDatabase conn;
};

void StockListStatementTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
    // The products are cleared first, so the counts in planAndRows_data (2105 batches in all) come
    // only from the rows added here.
    QVERIFY(clearProducts(conn));
    const int food = addCategory(conn, QStringLiteral("Food"));
    const int drink = addCategory(conn, QStringLiteral("Drink"));
    const int apple = addProduct(conn, food, QStringLiteral("P1"), QStringLiteral("Apple"));
    const int pear = addProduct(conn, food, QStringLiteral("P2"), QStringLiteral("Rare pear"));
    const int juice = addProduct(conn, drink, QStringLiteral("P3"), QStringLiteral("Juice"));
    // Some of the few matches before, some after the many.
    QVERIFY(addStock(conn, pear, QStringLiteral("R1")) > 0);
    QVERIFY(addStock(conn, juice, QStringLiteral("J1")) > 0);
    // The 2100 apple batches make Apple and its category Food the large matches, while pear's
    // three batches and juice's two stay few.
    QVERIFY(addManyStock(conn, apple, 2100));
    QVERIFY(addStock(conn, pear, QStringLiteral("R2")) > 0);
    QVERIFY(addStock(conn, juice, QStringLiteral("J2")) > 0);
    QVERIFY(addStock(conn, pear, QStringLiteral("R3")) > 0);
}

void StockListStatementTest::planAndRows_data()
{
    QTest::addColumn<QString>("productName");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("stockCode");
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<int>("found");
    QTest::newRow("no search") << "" << "" << "" << "" << kPage << 2105;
    QTest::newRow("a stock code") << "" << "" << "R" << "" << kPage << 3;
    // Pear reaches only 3 batches through its product, which is few enough for the products-first
    // plan.
    QTest::newRow("a rare product") << "pear" << "" << "" << "" << kProducts << 3;
    QTest::newRow("a rare product and a stock code") << "pear" << "" << "R2" << "" << kProducts << 1;
    QTest::newRow("a small category") << "" << "Drink" << "" << "" << kProducts << 2;
    QTest::newRow("a product of many batches") << "Apple" << "" << "" << "" << kBatches << 2100;
    // Food holds apple and pear, 2100 + 3 = 2103 batches, so the plan switches to batches first.
    QTest::newRow("a large category") << "" << "Food" << "" << "" << kBatches << 2103;
    // A vendor search on its own keeps the page plan; it switches only when a large category is
    // searched as well.
    QTest::newRow("a vendor and a stock code") << "" << "" << "J" << "NON" << kPage << 2;
    QTest::newRow("a vendor") << "" << "" << "" << "NON" << kPage << 2105;
    QTest::newRow("a vendor and a large category") << "" << "Food" << "" << "NON" << kBatches << 2103;
}

void StockListStatementTest::planAndRows()
{
    QFETCH(QString, productName);
    QFETCH(QString, category);
    QFETCH(QString, stockCode);
    QFETCH(QString, vendor);
    QFETCH(QString, plan);
    QFETCH(int, found);
    StockSearch search;
    search.productName = productName;
    search.category = category;
    search.stockCode = stockCode;
    search.vendor = vendor;
    const PagedStatement statement = stockListStatement(conn, search);
    // The plan is read from the SQL. A tail opening with ") AS page" means pages, a comma join
    // from products to inventory means products first, and anything else means batches first.
    QString chosen = kBatches;
    if (statement.tail.startsWith(QLatin1String(") AS page")))
        chosen = kPage;
    else if (statement.text.contains(QLatin1String("FROM tblProducts AS p, tblInventory AS i")))
        chosen = kProducts;
    QCOMPARE(chosen, plan);

    // The reference rows come from a plain join of all four tables, with each term as a contains
    // pattern. They are ordered by batch id, so the paged list must also match in order.
    const QStringList plain = ::rows(conn,
        QStringLiteral("SELECT i.BAR_CODE FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID "
                       "JOIN tblProductCategories c ON c.ID = p.CATEGORY_ID JOIN tblVendors v ON v.ID = i.VENDOR_ID "
                       "WHERE p.NAME LIKE ? AND c.NAME LIKE ? AND i.BAR_CODE LIKE ? AND v.NAME LIKE ? ORDER BY i.ID"),
        {likeContainsPattern(productName), likeContainsPattern(category), likeContainsPattern(stockCode),
            likeContainsPattern(vendor)});
    // Checks the fixture itself before the paged rows are compared.
    QCOMPARE(plain.size(), found);

    InventoryModel model;
    QVERIFY(model.setQuery(statement, conn));
    // The model fetches rows lazily. Without draining it, rowCount would hold only the first
    // fetch, and large results would fail the comparison.
    while (model.canFetchMore())
        model.fetchMore();
    QStringList paged;
    for (int row = 0; row < model.rowCount(); ++row)
        paged << model.record(row).value(QStringLiteral("BAR_CODE")).toString();
    QCOMPARE(paged, plain);
}

TILLVANE_TEST_MAIN(StockListStatementTest)
#include "tst_stockliststatement.moc"
