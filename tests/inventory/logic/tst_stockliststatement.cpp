// The stock list's statement picks its plan from the search: pages chosen from
// the batches alone when only their own columns and vendor are searched (from
// the vendors when theirs are few batches), products first when few batches
// match through their product or category, batches first otherwise and when
// nothing is searched. Every way the paged rows equal those of the plain join.

#include "foundation/logic/sqlvalues.h"
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "tests/inventory/inventorydata.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

using namespace InventoryTest;

namespace {

// Labels for the plans; checkPlanAndRows derives one from the statement's text and compares it
// with the row's expected label.
const QString kPage = QStringLiteral("pages of batches");
const QString kProducts = QStringLiteral("products first");
const QString kBatches = QStringLiteral("batches first");
const QString kVendors = QStringLiteral("pages from the vendors");

} // namespace

// The data is built once in initTestCase and shared by every test function, so a function that
// changes it must restore it.
class StockListStatementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void planAndRows_data();
    void planAndRows();
    void vendorWithFewBatches();
    void sortedByStockCode_data();
    void sortedByStockCode();

private:
    void checkPlanAndRows(const StockSearch& search, const QString& plan, int found);

    // Created with the test object, a single database for the whole run.
    TestDatabase db{QStringLiteral("stocklist")};
    QSqlDatabase conn;
};

void StockListStatementTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
    // Only the three products below exist afterwards, so the totals are known: 3 pear, 2 juice and
    // 2100 apple batches make 2105.
    QVERIFY(clearProducts(conn));
    const int food = addCategory(conn, QStringLiteral("Food"));
    const int drink = addCategory(conn, QStringLiteral("Drink"));
    const int apple = addProduct(conn, food, QStringLiteral("P1"), QStringLiteral("Apple"));
    const int pear = addProduct(conn, food, QStringLiteral("P2"), QStringLiteral("Rare pear"));
    const int juice = addProduct(conn, drink, QStringLiteral("P3"), QStringLiteral("Juice"));
    // Some of the few matches before, some after the many.
    QVERIFY(addStock(conn, pear, QStringLiteral("R1")) > 0);
    QVERIFY(addStock(conn, juice, QStringLiteral("J1")) > 0);
    // The 2100 apple batches make Apple, and Food with its 3 pears (2103), the "many" cases.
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
    // The empty search fields must match every row, so no search finds all 2105.
    QTest::newRow("no search") << "" << "" << "" << "" << kBatches << 2105;
    QTest::newRow("a stock code") << "" << "" << "R" << "" << kPage << 3;
    QTest::newRow("a rare product") << "pear" << "" << "" << "" << kProducts << 3;
    QTest::newRow("a rare product and a stock code") << "pear" << "" << "R2" << "" << kProducts << 1;
    QTest::newRow("a small category") << "" << "Drink" << "" << "" << kProducts << 2;
    QTest::newRow("a product of many batches") << "Apple" << "" << "" << "" << kBatches << 2100;
    QTest::newRow("a large category") << "" << "Food" << "" << "" << kBatches << 2103;
    // The vendor's text matches the vendor of every batch, so only the stock code narrows the
    // result, to J1 and J2.
    QTest::newRow("a vendor and a stock code") << "" << "" << "J" << "NON" << kPage << 2;
    QTest::newRow("a vendor") << "" << "" << "" << "NON" << kPage << 2105;
    // A large category wins over a vendor search, so the plan goes back to batches first.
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
    checkPlanAndRows(search, plan, found);
}

void StockListStatementTest::vendorWithFewBatches()
{
    // A batch before the many and one after them change to a vendor of their own.
    const int rare = insert(conn, QStringLiteral("INSERT INTO tblVendors (NAME) VALUES ('Rare vendor')"), {});
    QVERIFY(rare > 0);
    // Used for an update here, where any result from 0 up means the statement ran.
    QVERIFY(insert(conn, QStringLiteral("UPDATE tblInventory SET VENDOR_ID = ? WHERE BAR_CODE IN ('R1', 'J2')"),
                {rare}) >= 0);
    StockSearch search;
    search.vendor = QStringLiteral("rare");
    checkPlanAndRows(search, kVendors, 2);
    search.stockCode = QStringLiteral("J");
    // Adding the stock code J leaves only J2 of the vendor's two batches.
    checkPlanAndRows(search, kVendors, 1);
    // Puts both batches back under vendor ID 1 and removes the vendor, so later functions see the
    // data initTestCase built.
    QVERIFY(insert(conn, QStringLiteral("UPDATE tblInventory SET VENDOR_ID = 1 WHERE VENDOR_ID = ?"), {rare}) >= 0);
    QVERIFY(insert(conn, QStringLiteral("DELETE FROM tblVendors WHERE ID = ?"), {rare}) >= 0);
}

void StockListStatementTest::checkPlanAndRows(const StockSearch& search, const QString& plan, int found)
{
    // The checks run in this order: the vendor join, then a tail opening with the page subquery,
    // then the product join; any other statement counts as batches first.
    const PagedStatement statement = stockListStatement(conn, search);
    QString chosen = kBatches;
    if (statement.text.contains(QLatin1String("FROM tblVendors AS v, tblInventory AS i")))
        chosen = kVendors;
    else if (statement.tail.startsWith(QLatin1String(") AS page")))
        chosen = kPage;
    else if (statement.text.contains(QLatin1String("FROM tblProducts AS p, tblInventory AS i")))
        chosen = kProducts;
    QCOMPARE(chosen, plan);

    // The reference: a plain four-table join with the same contains-patterns, in ID order.
    const QStringList plain = ::rows(conn,
        QStringLiteral("SELECT i.BAR_CODE FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID "
                       "JOIN tblProductCategories c ON c.ID = p.CATEGORY_ID JOIN tblVendors v ON v.ID = i.VENDOR_ID "
                       "WHERE p.NAME LIKE ? AND c.NAME LIKE ? AND i.BAR_CODE LIKE ? AND v.NAME LIKE ? ORDER BY i.ID"),
        {likeContainsPattern(search.productName), likeContainsPattern(search.category),
            likeContainsPattern(search.stockCode), likeContainsPattern(search.vendor)});
    // Checks the data against the row's expected count before the paged rows are compared with it.
    QCOMPARE(plain.size(), found);

    // Fetches every page so the model holds all rows, then compares their codes in order with the
    // plain join's.
    InventoryModel model;
    QVERIFY(model.setQuery(statement, conn));
    while (model.canFetchMore())
        model.fetchMore();
    QStringList paged;
    for (int row = 0; row < model.rowCount(); ++row)
        paged << model.record(row).value(QStringLiteral("BAR_CODE")).toString();
    QCOMPARE(paged, plain);
}

void StockListStatementTest::sortedByStockCode_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<bool>("ascending");
    // Both directions without a search, and descending within a category of many batches.
    QTest::newRow("no search, descending") << "" << false;
    QTest::newRow("no search, ascending") << "" << true;
    QTest::newRow("a large category, descending") << "Food" << false;
}

// Sorted by the stock code, the list's statement for sorted pages pages on
// after the last code alone and gives every batch of the search once, in the
// code's order either way.
void StockListStatementTest::sortedByStockCode()
{
    QFETCH(QString, category);
    QFETCH(bool, ascending);
    StockSearch search;
    search.category = category;
    // The reference sorted by the stock code in the requested direction.
    const QStringList plain = ::rows(conn,
        QStringLiteral("SELECT i.BAR_CODE FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID "
                       "JOIN tblProductCategories c ON c.ID = p.CATEGORY_ID WHERE c.NAME LIKE ? ORDER BY i.BAR_CODE %1")
            .arg(ascending ? QStringLiteral("ASC") : QStringLiteral("DESC")),
        {likeContainsPattern(category)});
    InventoryModel model;
    QVERIFY(model.setQuery(stockListStatement(conn, search), conn));
    model.sort(StockListColumn::StockCode, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    // After sorting, the model holds just one page, so the fetch loop below must page on after the
    // last code to reach the rest.
    QCOMPARE(model.rowCount(), PagedQueryModel::pageSize);
    while (model.canFetchMore())
        model.fetchMore();
    QStringList paged;
    for (int row = 0; row < model.rowCount(); ++row)
        paged << model.record(row).value(QStringLiteral("BAR_CODE")).toString();
    QCOMPARE(paged, plain);
}

TILLVANE_LOGIC_TEST_MAIN(StockListStatementTest)
#include "tst_stockliststatement.moc"
