// Tills on different nodes of a three-node Galera cluster (HAProxy in front)
// doing the same work at the same time through the program's logic classes.

#include "foundation/logic/databasemanager.h"
#include "inventory/logic/inventoryfile.h"
#include "tests/support/galeracluster.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

const int kBatchStock = 100000;

// Runs the tills at the same time and waits for them.
std::vector<std::unique_ptr<Till>> runTills(const QVector<QStringList>& tills)
{
    std::vector<std::unique_ptr<Till>> running;
    for (const QStringList& args : tills)
        running.push_back(std::make_unique<Till>(args));
    for (auto& till : running)
        till->waitUntilReady();
    for (auto& till : running)
        till->start();
    for (auto& till : running)
        till->wait();
    return running;
}

} // namespace

class GaleraTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void backToBackScansOnOneBatch();
    void generatedCodesFromTwoNodes_data();
    void generatedCodesFromTwoNodes();
    void receiptsIntoOneBatch();
    void twoImportsShareVendors();
    void twoSitesSellOneBatch();
    void wholeClusterDownComesBack_data();
    void wholeClusterDownComesBack();
    void nodeDownWhileScanningThroughTheProxy_data();
    void nodeDownWhileScanningThroughTheProxy(); // last: the cluster keeps two nodes

private:
    QStringList tillArgs(const QString& mode, int node, int count, const QStringList& own = {}) const;
    // A purchase-order item of the product; its id.
    QString orderItem();
    QStringList query(const QString& sql, const QVariantList& values = {}) { return rows(m_shop->inventory.connection(), sql, values); }
    int scalar(const QString& sql, const QVariantList& values = {}) { return query(sql, values).value(0).toInt(); }
    // Every line a till reported added is stored once as the server on the
    // port sees it, no line twice, and the stock went with the stored lines;
    // how many lines are stored.
    int checkStoredLines(int port, const QStringList& reported);

    GaleraCluster m_cluster;
    std::unique_ptr<ShopDatabases> m_shop;
    int m_product = 0;
    int m_vendor = 0;
};

void GaleraTest::initTestCase()
{
    QString error;
    // The nodes reach each other through relays, at no delay but where a test sets one.
    QVERIFY2(m_cluster.start(&error, GaleraCluster::GroupLinks::Relayed), qPrintable(error));
}

void GaleraTest::cleanupTestCase()
{
    m_shop.reset();
    m_cluster.stop();
}

// A fresh shop: a product with a well-stocked batch "EGG" and a vendor.
void GaleraTest::init()
{
    m_shop = std::make_unique<ShopDatabases>(QStringLiteral("gal"));
    QString error;
    QVERIFY2(m_shop->create(&error), qPrintable(error));
    // The checks read on node 1 what tills wrote on other nodes: they wait until
    // node 1 has applied all that the cluster committed before them.
    for (TestDatabase* db : {&m_shop->inventory, &m_shop->sales})
        QVERIFY(QSqlQuery(db->connection()).exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1")));
    QSqlQuery q(m_shop->inventory.connection());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES ('Food')")));
    const QVariant category = q.lastInsertId();
    q.prepare(QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME) VALUES (?, 'P-EGG', 'Eggs')"));
    q.addBindValue(category);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    m_product = q.lastInsertId().toInt();
    QVERIFY(q.exec(QStringLiteral("INSERT INTO tblVendors (NAME) VALUES ('Farm')")));
    m_vendor = q.lastInsertId().toInt();
    q.prepare(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, "
                             "SALE_PRICE, QUANTITY) VALUES (?, ?, 'EGG', 'B1', 1, 2, ?)"));
    q.addBindValue(m_product);
    q.addBindValue(m_vendor);
    q.addBindValue(kBatchStock);
    QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
}

void GaleraTest::cleanup()
{
    // The manager's server connection last used this test's sales database,
    // dropped now: dropped by a node that went down, it reconnects first, while
    // that database is there, or the next shop's creation would fail on it.
    QSqlQuery(*DatabaseManager::instance()->serverDatabase()).exec(QStringLiteral("SELECT 1"));
    m_shop.reset();
}

// Node 0 is the proxy.
QStringList GaleraTest::tillArgs(const QString& mode, int node, int count, const QStringList& own) const
{
    const int port = node ? m_cluster.nodePort(node) : m_cluster.proxyPort();
    return QStringList{mode, QString::number(port), m_cluster.password(), m_shop->inventory.name(),
                       m_shop->sales.name(), QString::number(count)}
        + own;
}

namespace {

// Opens the connection and has it wait for what the cluster committed; the
// error, or an empty one.
bool openForCheck(QSqlDatabase& db, QString* error)
{
    db.close();
    if (!db.open()) {
        *error = db.lastError().text();
        return false;
    }
    QSqlQuery wait(db);
    if (!wait.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"))) {
        *error = wait.lastError().text();
        return false;
    }
    error->clear();
    return true;
}

} // namespace

int GaleraTest::checkStoredLines(int port, const QStringList& reported)
{
    const QString name = QStringLiteral("check-%1").arg(port);
    int count = -1;
    {
        QSqlDatabase sales = QSqlDatabase::cloneDatabase(m_shop->sales.connection(), name);
        sales.setPort(port);
        // Right after a node stopped, the proxy may still hand this connection
        // to it, or to a node still taking the change of view: it tries again
        // for a while, as the program's own connections do.
        QString error;
        QElapsedTimer waited;
        waited.start();
        while (!openForCheck(sales, &error) && waited.elapsed() < 30000)
            QTest::qWait(500);
        if (!error.isEmpty()) {
            QTest::qFail(qPrintable(QStringLiteral("no connection on port %1: %2").arg(port).arg(error)), __FILE__,
                         __LINE__);
            sales = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return -1;
        }
        QMap<QString, int> stored;
        for (const QString& row :
             rows(sales, QStringLiteral("SELECT CONCAT(TRANSACTION_ID, ' ', ITEM_INDEX), COUNT(*) "
                                        "FROM tblSalesInvoice GROUP BY TRANSACTION_ID, ITEM_INDEX")))
            stored.insert(row.section(QLatin1Char('|'), 0, 0), row.section(QLatin1Char('|'), 1).toInt());
        int twice = 0;
        for (int times : qAsConst(stored))
            twice += times > 1 ? 1 : 0;
        QStringList missing;
        for (const QString& line : reported) {
            if (stored.value(line) != 1)
                missing << line;
        }
        const QStringList stock = rows(sales, QStringLiteral("SELECT QUANTITY FROM %1.tblInventory WHERE BAR_CODE = 'EGG'")
                                                  .arg(m_shop->inventory.name()));
        if (twice == 0 && missing.isEmpty() && stock == QStringList{QString::number(kBatchStock - stored.size())})
            count = stored.size();
        else
            QTest::qFail(qPrintable(QStringLiteral("port %1: %2 of %3 reported lines not stored once (%7), %4 "
                                                   "stored twice, stock %5 for %6 stored lines")
                                        .arg(port)
                                        .arg(missing.size())
                                        .arg(reported.size())
                                        .arg(twice)
                                        .arg(stock.join(QLatin1Char(',')))
                                        .arg(stored.size())
                                        .arg(missing.mid(0, 5).join(QLatin1String(", ")))),
                         __FILE__, __LINE__);
    }
    QSqlDatabase::removeDatabase(name);
    return count;
}

QString GaleraTest::orderItem()
{
    QSqlQuery q(m_shop->inventory.connection());
    q.prepare(QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, PAYMENT_STATUS) VALUES (?, 1, 0)"));
    q.addBindValue(m_vendor);
    if (!q.exec())
        return QString();
    const QVariant order = q.lastInsertId();
    q.prepare(QStringLiteral("INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, BATCH_NUMBER) "
                             "VALUES (?, ?, 1000, '')"));
    q.addBindValue(order);
    q.addBindValue(m_product);
    return q.exec() ? q.lastInsertId().toString() : QString();
}

void GaleraTest::backToBackScansOnOneBatch()
{
    const int scans = 150;
    const auto tills = runTills({tillArgs(QStringLiteral("scan"), 1, scans, {"EGG"}),
                                                tillArgs(QStringLiteral("scan"), 2, scans, {"EGG"})});
    for (const auto& till : tills) {
        QVERIFY2(till->failed.isEmpty(), qPrintable(till->failed.join(QStringLiteral("; "))));
        QCOMPARE(till->ok.size(), scans);
    }
    QCOMPARE(rows(m_shop->sales.connection(), QStringLiteral("SELECT COUNT(*) FROM tblSalesInvoice")),
             QStringList{QString::number(2 * scans)});
    QCOMPARE(scalar(QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = 'EGG'")), kBatchStock - 2 * scans);
}

void GaleraTest::generatedCodesFromTwoNodes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("codes"); // where the generated codes are stored
    const QString batches = QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE BAR_CODE <> 'EGG'");
    QTest::newRow("products") << QStringLiteral("product")
                              << QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE NAME = 'Generated'");
    QTest::newRow("batches") << QStringLiteral("batch") << batches;
    QTest::newRow("moves to a new batch") << QStringLiteral("move") << batches;
    QTest::newRow("receipts into a new batch") << QStringLiteral("receive") << batches;
}

void GaleraTest::generatedCodesFromTwoNodes()
{
    QFETCH(QString, mode);
    QFETCH(QString, codes);
    QStringList own;
    if (mode == QLatin1String("product")) {
        own = QStringList{query(QStringLiteral("SELECT CATEGORY_ID FROM tblProducts")).value(0)};
    } else if (mode == QLatin1String("batch")) {
        own = QStringList{QString::number(m_product), QString::number(m_vendor)};
    } else if (mode == QLatin1String("move")) {
        own = QStringList{QStringLiteral("EGG")};
    } else {
        own = QStringList{orderItem(), QString::number(m_vendor), QString()};
        QVERIFY(!own.first().isEmpty());
    }
    const int each = 30;
    const auto tills = runTills(
        {tillArgs(mode, 1, each, own), tillArgs(mode, 2, each, own)});
    QStringList reported;
    for (const auto& till : tills) {
        QVERIFY2(till->failed.isEmpty(), qPrintable(till->failed.join(QStringLiteral("; "))));
        reported += till->ok;
    }
    QCOMPARE(reported.size(), 2 * each);
    QVERIFY(!reported.contains(QString()));
    QCOMPARE(QSet<QString>(reported.begin(), reported.end()).size(), reported.size());
    QStringList stored = query(codes);
    std::sort(stored.begin(), stored.end());
    std::sort(reported.begin(), reported.end());
    QCOMPARE(stored, reported);
}

void GaleraTest::receiptsIntoOneBatch()
{
    const QStringList own{orderItem(), QString::number(m_vendor), QStringLiteral("EGG")};
    QVERIFY(!own.first().isEmpty());
    const int each = 150;
    const auto tills = runTills(
        {tillArgs(QStringLiteral("receive"), 1, each, own),
         tillArgs(QStringLiteral("receive"), 2, each, own)});
    for (const auto& till : tills) {
        QVERIFY2(till->failed.isEmpty(), qPrintable(till->failed.join(QStringLiteral("; "))));
        QCOMPARE(till->ok.size(), each);
    }
    QCOMPARE(scalar(QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = ?"), {own.first()}),
             2 * each);
    QCOMPARE(scalar(QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = 'EGG'")), kBatchStock + 2 * each);
}

void GaleraTest::twoImportsShareVendors()
{
    // Two files of distinct products and batches whose lines name the same 50 new vendors in the same order.
    const InventoryFile::Format format;
    QStringList files;
    for (const char* prefix : {"A", "B"}) {
        const QString path = m_cluster.folder() + QStringLiteral("/import-%1.txt").arg(QLatin1String(prefix));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream stream(&file);
        stream << InventoryFile::headerLine(format) << '\n';
        for (int line = 0; line < 100; ++line) {
            const QString n = QLatin1String(prefix) + QString::number(line);
            stream << InventoryFile::joinLine({"Food", "Product " + n, "P" + n, "1", "item", "", "0", "box", "", "n",
                                               "n", "S" + n, QStringLiteral("Vendor %1").arg(line % 50), "B1",
                                               "2031/05/09", "Shelf", "", "10.75", "10.00", "", "5", "0", "0", "1",
                                               "10", "y"},
                                              format)
                   << '\n';
        }
        files << path;
    }
    const auto tills = runTills({tillArgs(QStringLiteral("import"), 1, 1, {files.at(0)}),
                                                tillArgs(QStringLiteral("import"), 2, 1, {files.at(1)})});
    for (const auto& till : tills) {
        QVERIFY2(till->failed.isEmpty(), qPrintable(till->failed.join(QStringLiteral("; "))));
        QCOMPARE(till->ok.value(0).section(QLatin1Char(' '), 0, 0), QStringLiteral("100"));
    }
    QCOMPARE(query(QStringLiteral("SELECT NAME, COUNT(*) FROM tblVendors GROUP BY NAME HAVING COUNT(*) > 1")),
             QStringList());
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblVendors WHERE NAME LIKE 'Vendor %'")), 50);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblInventory WHERE BAR_CODE LIKE 'S%'")), 200);
}

// Two sites of a chain, 25 ms apart each way on every link between the nodes
// (a commit's certification then takes about 90 ms), sell one batch, each on
// its own node: their conflicts run again until they go through, and no line
// is refused, lost or stored twice.
void GaleraTest::twoSitesSellOneBatch()
{
    const int lines = 200;
    m_cluster.setGroupLinkLatency(25);
    const auto nearAgain = qScopeGuard([this] { m_cluster.setGroupLinkLatency(0); });
    const auto tills = runTills({tillArgs(QStringLiteral("scan"), 1, lines, {"EGG"}),
                                 tillArgs(QStringLiteral("scan"), 2, lines, {"EGG"})});
    QStringList reported;
    for (const auto& till : tills) {
        QVERIFY2(till->failed.isEmpty(), qPrintable(till->failed.join(QStringLiteral("; "))));
        QCOMPARE(till->ok.size(), lines);
        reported += till->ok;
        // A figure, not a test: how long a till's window went unserved.
        qInfo("till on port %d: %lld ms of steps, the events unserved %lld ms at most", till->port,
              till->elapsedMs, till->unservedMs);
    }
    QCOMPARE(checkStoredLines(m_cluster.nodePort(1), reported), 2 * lines);
}

void GaleraTest::wholeClusterDownComesBack_data()
{
    QTest::addColumn<bool>("oneStoppedFirst");
    QTest::addColumn<bool>("itsTillSells"); // while the node stops
    // Every node keeps the cluster's last view: they start again together.
    QTest::newRow("power cut: all three killed at once") << false << false;
    // The stopped node kept no view and lacks the later lines: the node with
    // the highest position starts the cluster, and a wrong choice loses lines.
    QTest::newRow("one node stopped, the other two killed later") << true << false;
    // A line the stopping node answered as added is in the cluster (a node
    // that stops may replay a unit and garble its answer).
    QTest::newRow("one stopped while its till sells, then two killed") << true << true;
}

// Three tills sell on three nodes and every node goes down; scripts/galera.sh
// recover, as docs/cluster.md gives it, brings the cluster back with every line a
// till reported added, on every node.
void GaleraTest::wholeClusterDownComesBack()
{
    QFETCH(bool, oneStoppedFirst);
    QFETCH(bool, itsTillSells);
    const auto sold = [](Till& till, int lines) {
        while (till.ok.size() < lines && !till.poll(1000)) {
        }
        return till.ok.size() >= lines;
    };
    std::vector<std::unique_ptr<Till>> tills;
    for (int node = 1; node <= 3; ++node)
        tills.push_back(std::make_unique<Till>(tillArgs(QStringLiteral("scan"), node, 100000, {"EGG"})));
    for (auto& till : tills)
        till->start();
    for (auto& till : tills)
        QVERIFY(sold(*till, 20));
    if (oneStoppedFirst) {
        // Its till first, as a drained node's, or left selling.
        if (!itsTillSells)
            tills[2]->kill();
        QVERIFY(m_cluster.stopNode(3));
        const QString pidFile = m_cluster.folder() + QStringLiteral("/node3/mysqld.pid");
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(pidFile), 120000);
        for (int till = 0; till < 2; ++till)
            QVERIFY(sold(*tills[till], tills[till]->ok.size() + 20));
    }
    for (int node = oneStoppedFirst ? 2 : 3; node >= 1; --node)
        QVERIFY(m_cluster.killNode(node));
    QStringList reported;
    for (auto& till : tills) {
        till->kill();
        reported += till->ok;
    }

    QVERIFY(m_cluster.recover());
    int stored = -1;
    for (int node = 1; node <= 3; ++node) {
        // Every node is checked, so that a failure names each node that lacks lines.
        const int onNode = checkStoredLines(m_cluster.nodePort(node), reported);
        if (QTest::currentTestFailed())
            continue;
        QVERIFY(stored == -1 || onNode == stored);
        stored = onNode;
    }
    QVERIFY(stored >= reported.size());
}

void GaleraTest::nodeDownWhileScanningThroughTheProxy_data()
{
    QTest::addColumn<bool>("killed");
    QTest::addColumn<int>("mayFail");
    // Stopped for maintenance, as its service manager stops it (SIGTERM): no scan fails.
    QTest::newRow("stopped") << false << 0;
    // Killed: at most the scan in flight fails. Last: the cluster then keeps two nodes.
    QTest::newRow("killed") << true << 1;
}

// The node under the till's scanning connection through the proxy goes down
// in the middle of 300 scans: the till goes on, on another node.
void GaleraTest::nodeDownWhileScanningThroughTheProxy()
{
    QFETCH(bool, killed);
    QFETCH(int, mayFail);
    const int scans = 300;
    Till till(tillArgs(QStringLiteral("scan"), 0, scans, {"EGG"}));
    till.start();
    while (till.ok.size() < 30 && !till.poll(1000)) {
    }
    const int down = m_cluster.nodeOfPort(till.port);
    QVERIFY(down > 0);
    QVERIFY(till.ok.size() < scans);
    QVERIFY(killed ? m_cluster.killNode(down) : m_cluster.stopNode(down));
    till.wait();

    QVERIFY2(till.failed.size() <= mayFail, qPrintable(till.failed.join(QLatin1Char(','))));
    QCOMPARE(till.ok.size() + till.failed.size(), scans);
    checkStoredLines(m_cluster.proxyPort(), till.ok);
    if (!killed)
        QVERIFY(m_cluster.restartNode(down));
}

int main(int argc, char** argv)
{
    return tillOrRun(argc, argv, [&] {
        GaleraTest test;
        return QTest::qExec(&test, argc, argv);
    });
}

#include "tst_galera.moc"
