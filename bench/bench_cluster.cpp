// A scanned line on one server and on a node of a three-node Galera cluster on
// loopback (scripts/galera.sh), and lines per second with 2 and 4 tills on one
// batch and on a batch each, the tills spread over the nodes. Each till is a
// thread with its own connections scanning through the sale session, as the sale
// screen does; every run ends with the stock checked against the lines stored.
//
//   bench_cluster [SCANS [LATENCY_MS]]
//
// With LATENCY_MS, only two sites far apart: the cluster's nodes reach each
// other through relays, and 2 tills sell one batch, in turn with no delay and
// with LATENCY_MS each way on every link between the nodes, a few times each;
// in two layouts: each till on its own site's node (every node writes), and
// both on node 1, the far site's till reaching it through a relay with the
// same delay (a single writer, the other nodes standing by).
//
// The one server is the private server of the tests (TILLVANE_TEST_DB_*). The
// cluster is started here and stopped at the end, unless GALERA_NODE1_PORT to
// GALERA_NODE3_PORT name one already running (as scripts/galera.sh prints them,
// started with the one server's password).
//
// Every connection has the program's connect, read and write timeouts, so a
// statement the server never answers fails instead of waiting for ever; a
// watchdog ends the program, naming the tills still at work, should a run not
// end in time all the same.

#include "pos/logic/salesession.h"
#include "tests/support/galeracluster.h"
#include "tests/support/serverconnection.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testsupport.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLocale>
#include <QMap>
#include <QMutex>
#include <QSemaphore>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const int kDefaultScans = 400;
const qint64 kStock = 1000000;
const int kBatches = 4;
// The runs at each delay of the sites far apart.
const int kSiteRuns = 3;
// Far above a run's time even on a busy machine: only a till that no longer
// moves reaches it.
const int kRunLimitMs = 10 * 60 * 1000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString batchCode(int batch)
{
    return QStringLiteral("B%1").arg(batch);
}

// A fresh shop on the server of TILLVANE_TEST_DB_*: one product in the batches
// B1 to B4, each well stocked.
std::unique_ptr<ShopDatabases> freshShop()
{
    auto shop = std::make_unique<ShopDatabases>(QStringLiteral("bench"));
    QString error;
    if (!shop->create(&error)) {
        out() << "shop: " << error << Qt::endl;
        return nullptr;
    }
    QSqlQuery q(shop->inventory.connection());
    bool filled = q.exec(QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES ('Food')"))
        && q.exec(QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME) "
                                 "SELECT MAX(ID), 'P-EGG', 'Eggs' FROM tblProductCategories"));
    for (int batch = 1; filled && batch <= kBatches; ++batch) {
        filled = q.prepare(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                          "PURCHASE_PRICE, SALE_PRICE, QUANTITY) SELECT MAX(p.ID), MIN(v.ID), ?, 'L1', "
                                          "1, 2, ? FROM tblProducts p, tblVendors v"));
        q.addBindValue(batchCode(batch));
        q.addBindValue(kStock);
        filled = filled && q.exec();
    }
    if (!filled) {
        out() << "shop: " << q.lastError().text() << Qt::endl;
        return nullptr;
    }
    return shop;
}

struct TillPlan
{
    int port = 0;
    QString code;
};

// One till: its own connections and sale session, opened before the run starts
// (one till at a time, as they read the shared settings), then its scans.
class TillThread : public QThread
{
public:
    TillThread(int number, const TillPlan& plan, const ShopDatabases& shop, int scans, QSemaphore* ready,
               QSemaphore* go)
        : m_number(number), m_plan(plan), m_inventory(shop.inventory.name()), m_sales(shop.sales.name()),
          m_scans(scans), m_ready(ready), m_go(go)
    {
    }

    QVector<double> lineMs; // of the lines added
    int failed = 0;
    QMap<QString, int> failedBy; // why lines failed: how many each
    QString problem;          // why the till could not begin
    QAtomicInt done{0};       // scans made, added or not

protected:
    void run() override
    {
        {
            const QString prefix = QStringLiteral("bench-till-%1-").arg(m_number);
            catchUp(prefix + QStringLiteral("catch-up"));
            QSqlDatabase inventory = open(prefix + QStringLiteral("inventory"), m_inventory);
            QSqlDatabase sales = open(prefix + QStringLiteral("sales"), m_sales);
            scan(inventory, sales);
            inventory.close();
            sales.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench-till-%1-inventory").arg(m_number));
        QSqlDatabase::removeDatabase(QStringLiteral("bench-till-%1-sales").arg(m_number));
    }

private:
    void catchUp(const QString& connection)
    {
        {
            QSqlDatabase server = open(connection, QString());
            if (server.isOpen() && !catchUpNode(server) && problem.isEmpty())
                problem = connection + QStringLiteral(": ") + server.lastError().text();
        }
        QSqlDatabase::removeDatabase(connection);
    }

    QSqlDatabase open(const QString& connection, const QString& database)
    {
        QSqlDatabase db = openServerConnection(connection, database, m_plan.port);
        if (!db.isOpen() && problem.isEmpty())
            problem = connection + QStringLiteral(": ") + db.lastError().text();
        return db;
    }

    void scan(const QSqlDatabase& inventory, const QSqlDatabase& sales)
    {
        static QMutex setUp;
        std::unique_ptr<SaleSession> session;
        {
            QMutexLocker lock(&setUp);
            session = std::make_unique<SaleSession>(inventory, sales, SaleSettings(), QLocale::c());
            if (problem.isEmpty() && !session->createSale(QStringLiteral("bench"), QDateTime::currentDateTime()))
                problem = QStringLiteral("the sale could not be created");
        }
        m_ready->release();
        m_go->acquire();
        if (!problem.isEmpty())
            return;
        QElapsedTimer clock;
        for (int i = 0; i < m_scans; ++i) {
            clock.start();
            const QString failure = scanOnce(*session);
            if (failure.isEmpty()) {
                lineMs << clock.nsecsElapsed() / 1e6;
            } else {
                ++failed;
                ++failedBy[failure];
            }
            done.storeRelaxed(i + 1);
        }
    }

    // Empty when the line was added, otherwise why not.
    QString scanOnce(SaleSession& session) const
    {
        StockRecord stock;
        if (session.readStock(m_plan.code, &stock) != SaleEntry::Lookup::Found)
            return QStringLiteral("stock not read");
        LineAmounts amounts;
        switch (session.addLine(m_plan.code, stock, LineRequest(), &amounts)) {
        case SaleSession::AddResult::Added:
            return QString();
        case SaleSession::AddResult::Conflict:
            return QStringLiteral("conflict after all attempts");
        case SaleSession::AddResult::LineNotStored:
            return QStringLiteral("line not stored");
        case SaleSession::AddResult::StockNotChanged:
            return QStringLiteral("stock not changed");
        }
        return QStringLiteral("unknown");
    }

    const int m_number;
    const TillPlan m_plan;
    const QString m_inventory;
    const QString m_sales;
    const int m_scans;
    QSemaphore* m_ready;
    QSemaphore* m_go;
};

struct Run
{
    int lines = 0;
    int failed = 0;
    QMap<QString, int> failedBy;
    qint64 wallMs = 0;
    QVector<double> lineMs;
    QVector<QVector<double>> tillLineMs; // each till's, in the plans' order
    bool stockExact = false;
    QString problem;
};

// Waits for the tills; past the limit the program ends, as a till that does
// not move cannot be stopped from outside.
void watch(const std::vector<std::unique_ptr<TillThread>>& tills, const QElapsedTimer& clock)
{
    for (const auto& till : tills) {
        const qint64 left = kRunLimitMs - clock.elapsed();
        if (left > 0 && till->wait(static_cast<unsigned long>(left)))
            continue;
        QString where;
        for (std::size_t i = 0; i < tills.size(); ++i) {
            if (!tills[i]->isFinished())
                where += QStringLiteral(" till %1 after %2 scans;").arg(i + 1).arg(tills[i]->done.loadRelaxed());
        }
        out() << "watchdog: the run did not end within " << kRunLimitMs / 1000 << " s:" << where << Qt::endl;
        std::fflush(stdout);
        std::_Exit(3);
    }
}

// Whether every batch lost exactly the lines stored from it, and those are the
// lines the tills reported added.
bool stockExact(ShopDatabases& shop, int reported)
{
    // On a cluster the reading node first applies what the others committed.
    for (TestDatabase* db : {&shop.inventory, &shop.sales})
        QSqlQuery(db->connection()).exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1"));
    QSqlQuery sold(shop.sales.connection());
    if (!sold.exec(QStringLiteral("SELECT BAR_CODE, SUM(QUANTITY), COUNT(*) FROM tblSalesInvoice GROUP BY BAR_CODE")))
        return false;
    QMap<QString, qint64> soldOf;
    qint64 stored = 0;
    while (sold.next()) {
        soldOf.insert(sold.value(0).toString(), sold.value(1).toLongLong());
        stored += sold.value(2).toLongLong();
    }
    QSqlQuery left(shop.inventory.connection());
    if (stored != reported || !left.exec(QStringLiteral("SELECT BAR_CODE, QUANTITY FROM tblInventory")))
        return false;
    while (left.next()) {
        if (left.value(1).toLongLong() != kStock - soldOf.value(left.value(0).toString()))
            return false;
    }
    return true;
}

// The tills scanning at the same time on a fresh shop of the server.
Run scan(const QVector<TillPlan>& plans, int scans)
{
    Run run;
    auto shop = freshShop();
    if (!shop) {
        run.problem = QStringLiteral("no shop");
        return run;
    }
    QSemaphore ready;
    QSemaphore go;
    std::vector<std::unique_ptr<TillThread>> tills;
    for (int i = 0; i < plans.size(); ++i)
        tills.push_back(std::make_unique<TillThread>(i + 1, plans.at(i), *shop, scans, &ready, &go));
    for (auto& till : tills)
        till->start();
    if (!ready.tryAcquire(plans.size(), kRunLimitMs)) {
        out() << "watchdog: the tills did not open their sales within " << kRunLimitMs / 1000 << " s" << Qt::endl;
        std::fflush(stdout);
        std::_Exit(3);
    }
    QElapsedTimer clock;
    clock.start();
    go.release(plans.size());
    watch(tills, clock);
    run.wallMs = clock.elapsed();
    for (const auto& till : tills) {
        run.lines += till->lineMs.size();
        run.failed += till->failed;
        for (auto why = till->failedBy.cbegin(); why != till->failedBy.cend(); ++why)
            run.failedBy[why.key()] += why.value();
        run.lineMs += till->lineMs;
        run.tillLineMs.append(till->lineMs);
        if (!till->problem.isEmpty())
            run.problem = till->problem;
    }
    run.stockExact = stockExact(*shop, run.lines);
    return run;
}

double medianMs(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1.0 : values.at(values.size() / 2);
}

QString outcome(const Run& run)
{
    QString text = QStringLiteral("%1 lines, %2 failed, stock %3")
                       .arg(run.lines)
                       .arg(run.failed)
                       .arg(run.stockExact ? QStringLiteral("exact") : QStringLiteral("NOT EXACT"));
    for (auto why = run.failedBy.cbegin(); why != run.failedBy.cend(); ++why)
        text += QStringLiteral("; %1 %2").arg(why.value()).arg(why.key());
    return run.problem.isEmpty() ? text : text + QStringLiteral("; ") + run.problem;
}

void reportAlone(const char* where, const Run& run)
{
    out() << QString::asprintf("%-36s median %6.2f ms per line  (", where, medianMs(run.lineMs)) << outcome(run) << ")"
          << Qt::endl;
}

void reportTogether(const char* what, const Run& run)
{
    out() << QString::asprintf("%-36s %7.0f lines/s  median %6.2f ms per line  (", what,
                               run.wallMs ? run.lines * 1000.0 / run.wallMs : 0.0, medianMs(run.lineMs))
          << outcome(run) << ")" << Qt::endl;
}

void pointAt(int port)
{
    qputenv("TILLVANE_TEST_DB_PORT", QByteArray::number(port));
}

// The write conflicts the cluster's nodes have met so far: commits that failed
// certification, and transactions a replicated write aborted.
qint64 conflicts(const GaleraCluster& cluster)
{
    qint64 total = 0;
    for (int node = 1; node <= 3; ++node) {
        const QString name = QStringLiteral("bench-conflicts");
        {
            QSqlDatabase server = openServerConnection(name, QString(), cluster.nodePort(node));
            QSqlQuery status(server);
            status.exec(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN "
                                       "('wsrep_local_cert_failures', 'wsrep_local_bf_aborts')"));
            while (status.next())
                total += status.value(1).toLongLong();
        }
        QSqlDatabase::removeDatabase(name);
    }
    return total;
}

int farApart(int scans, int latencyMs)
{
    GaleraCluster cluster;
    QString error;
    if (!cluster.start(&error, GaleraCluster::GroupLinks::Relayed)) {
        out() << error << Qt::endl;
        return 1;
    }
    const int onePort = TestDatabase::server().port;
    pointAt(cluster.nodePort(1));
    // The far site's till reaches node 1 across the same link as the nodes.
    SqlRelay farSite(QStringLiteral("127.0.0.1"), cluster.nodePort(1));
    const struct
    {
        const char* name;
        QVector<TillPlan> plans;
    } layouts[] = {
        {"2 tills on 2 nodes", {{cluster.nodePort(1), batchCode(1)}, {cluster.nodePort(2), batchCode(1)}}},
        {"2 tills on node 1 ", {{cluster.nodePort(1), batchCode(1)}, {farSite.port(), batchCode(1)}}},
    };
    for (int run = 0; run < kSiteRuns; ++run) {
        for (int latency : {0, latencyMs}) {
            cluster.setGroupLinkLatency(latency);
            farSite.setLatency(latency);
            for (const auto& layout : layouts) {
                const qint64 before = conflicts(cluster);
                const Run sold = scan(layout.plans, scans);
                const QVector<double>& lineMs = sold.lineMs;
                out() << QString::asprintf("%s, one batch, %3d ms each way: median %6.2f ms per line (near %6.2f, "
                                           "far %6.2f), slowest %7.1f ms, %lld conflicts run again  (",
                                           layout.name, latency, medianMs(lineMs),
                                           medianMs(sold.tillLineMs.value(0)), medianMs(sold.tillLineMs.value(1)),
                                           lineMs.isEmpty() ? 0.0 : *std::max_element(lineMs.begin(), lineMs.end()),
                                           conflicts(cluster) - before)
                      << outcome(sold) << ")" << Qt::endl;
            }
        }
    }
    cluster.setGroupLinkLatency(0);
    pointAt(onePort);
    return 0;
}

int bench(int scans)
{
    const int onePort = TestDatabase::server().port;
    const Run oneServer = scan({{onePort, batchCode(1)}}, scans);
    reportAlone("one till on one server", oneServer);

    GaleraCluster cluster;
    QVector<int> nodes;
    for (int node = 1; node <= 3; ++node)
        nodes << qEnvironmentVariableIntValue(qPrintable(QStringLiteral("GALERA_NODE%1_PORT").arg(node)));
    if (nodes.contains(0)) {
        QString error;
        if (!cluster.start(&error)) {
            out() << error << Qt::endl;
            return 1;
        }
        nodes = {cluster.nodePort(1), cluster.nodePort(2), cluster.nodePort(3)};
    }
    pointAt(nodes.at(0));
    const Run onNode = scan({{nodes.at(0), batchCode(1)}}, scans);
    reportAlone("one till on a cluster node", onNode);
    out() << QString::asprintf("ratio node / one server: %.2f", medianMs(onNode.lineMs) / medianMs(oneServer.lineMs))
          << Qt::endl;

    const auto tills = [&](int count, bool oneBatch) {
        QVector<TillPlan> plans;
        for (int i = 0; i < count; ++i)
            plans.append({nodes.at(i % nodes.size()), batchCode(oneBatch ? 1 : i + 1)});
        return plans;
    };
    reportTogether("2 tills on 2 nodes, one batch", scan(tills(2, true), scans));
    reportTogether("2 tills on 2 nodes, a batch each", scan(tills(2, false), scans));
    reportTogether("4 tills on 3 nodes, one batch", scan(tills(4, true), scans));
    reportTogether("4 tills on 3 nodes, a batch each", scan(tills(4, false), scans));
    pointAt(onePort);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return tillOrRun(argc, argv, [&] {
        const int scans = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kDefaultScans;
        return argc > 2 ? farApart(scans, QString::fromLocal8Bit(argv[2]).toInt()) : bench(scans);
    });
}
