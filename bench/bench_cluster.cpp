// A scanned line on one server and on a node of a three-node Galera cluster on
// loopback (scripts/galera.sh), and lines per second with 2 and 4 tills on one
// batch and on a batch each, the tills spread over the nodes. Every till is a
// process of its own scanning through the sale session; a till's time is that of
// its scans alone. The one server is the private server of the tests
// (TILLVANE_TEST_DB_*); the cluster is started here and stopped at the end.

#include "tests/support/galeracluster.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

const int SCANS = 400;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A fresh shop with the batches B1..B4 of one product, well stocked.
std::unique_ptr<ShopDatabases> freshShop()
{
    auto shop = std::make_unique<ShopDatabases>(QStringLiteral("bench"));
    QString error;
    if (!shop->create(&error)) {
        out() << "shop: " << error << Qt::endl;
        return nullptr;
    }
    QSqlQuery q(shop->inventory.connection());
    const bool filled = q.exec(QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES ('Food')"))
        && q.exec(QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME) "
                                 "SELECT MAX(ID), 'P-EGG', 'Eggs' FROM tblProductCategories"))
        && q.exec(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                 "PURCHASE_PRICE, SALE_PRICE, QUANTITY) SELECT p.ID, v.ID, b.CODE, 'L1', 1, 2, 1000000 "
                                 "FROM tblProducts p, (SELECT MIN(ID) AS ID FROM tblVendors) v, (SELECT 'B1' AS CODE "
                                 "UNION ALL SELECT 'B2' UNION ALL SELECT 'B3' UNION ALL SELECT 'B4') b"));
    if (!filled) {
        out() << "shop: " << q.lastError().text() << Qt::endl;
        return nullptr;
    }
    return shop;
}

struct Run
{
    int lines = 0;
    int failed = 0;
    qint64 longestMs = 0;
};

// The tills (port and batch each) scanning at the same time.
Run scan(const ShopDatabases& shop, const QString& password, const QVector<QPair<int, QString>>& tills, int scans)
{
    std::vector<std::unique_ptr<Till>> running;
    for (const auto& till : tills) {
        running.push_back(std::make_unique<Till>(
            QStringList{QStringLiteral("scan"), QString::number(till.first), password, shop.inventory.name(),
                        shop.sales.name(), QString::number(scans), till.second}));
    }
    for (auto& till : running)
        till->start();
    Run run;
    for (auto& till : running) {
        till->wait();
        run.lines += till->ok.size();
        run.failed += till->failed.size();
        run.longestMs = std::max(run.longestMs, till->elapsedMs);
    }
    return run;
}

double msPerLine(const Run& run)
{
    return run.lines ? double(run.longestMs) / run.lines : -1;
}

// Lines per second of the tills together, and the lines that failed.
void reportTogether(const char* name, const Run& run)
{
    out() << QString::asprintf("%-34s %7.0f lines/s  (%d lines, %d failed)", name,
                               run.longestMs ? run.lines * 1000.0 / run.longestMs : 0.0, run.lines, run.failed)
          << Qt::endl;
}

int bench()
{
    const ServerParameters server = TestDatabase::server();
    double oneServer = -1;
    {
        auto shop = freshShop();
        if (!shop)
            return 1;
        const Run run = scan(*shop, server.password, {{server.port, QStringLiteral("B1")}}, SCANS);
        oneServer = msPerLine(run);
    }

    GaleraCluster cluster;
    QString error;
    if (!cluster.start(&error)) {
        out() << error << Qt::endl;
        return 1;
    }
    auto shop = freshShop();
    if (!shop)
        return 1;
    const QString password = cluster.password();
    const Run alone = scan(*shop, password, {{cluster.nodePort(1), QStringLiteral("B1")}}, SCANS);
    const double onNode = msPerLine(alone);
    out() << QString::asprintf("a scanned line, one till: one server %.2f ms, a cluster node %.2f ms (ratio %.2f)",
                               oneServer, onNode, onNode / oneServer)
          << Qt::endl;

    const auto tills = [&](int count, bool oneBatch) {
        QVector<QPair<int, QString>> list;
        for (int i = 0; i < count; ++i)
            list.append({cluster.nodePort(i % 3 + 1), oneBatch ? QStringLiteral("B1") : QStringLiteral("B%1").arg(i + 1)});
        return list;
    };
    reportTogether("2 tills on 2 nodes, one batch", scan(*shop, password, tills(2, true), SCANS));
    reportTogether("2 tills on 2 nodes, a batch each", scan(*shop, password, tills(2, false), SCANS));
    reportTogether("4 tills on 3 nodes, one batch", scan(*shop, password, tills(4, true), SCANS));
    reportTogether("4 tills on 3 nodes, a batch each", scan(*shop, password, tills(4, false), SCANS));
    shop.reset();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return tillOrRun(argc, argv, bench);
}
