// The sales database's upgrade from its oldest version (SALES_11.0.0) to the
// current one, at a shop's size: the program's check and steps, beside the
// same statements alone in the MariaDB client (its floor).
//
// bench_upgrade [SALES ...] (default 100000 1000000; three lines per sale, a
// thousand products). Each size: the program's upgrade and the floor in turn,
// on copies filled alike (medians of RUNS runs, default 3; TILLVANE_BENCH_RUNS).
// TILLVANE_BENCH_NO_FLOOR=1 times the program alone, without the server's
// general log (which an upgrade of one statement per line would fill).

#include "bench/benchsupport.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const int kProducts = 1000;

int runs()
{
    const int asked = qEnvironmentVariableIntValue("TILLVANE_BENCH_RUNS");
    return asked > 0 ? asked : 3;
}

// The inventory the sales' products come from: products in twenty categories,
// one stock batch each, taxed at 0, 5 and 12.5 %.
bool fillInventory(QSqlDatabase inventory)
{
    return exec(inventory, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) SELECT seq, CONCAT('Category ', "
                                          "seq) FROM seq_1_to_20"))
        && exec(inventory, QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, TAX_RATE) "
                                          "SELECT seq, 1 + seq % 20, CONCAT('P', seq), CONCAT('Product ', seq), "
                                          "ELT(1 + seq % 3, 0, 5, 12.5) FROM seq_1_to_%1")
                                .arg(kProducts))
        && exec(inventory, QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                          "PURCHASE_PRICE) SELECT seq, 1, CONCAT('S', seq), 'B', 1 FROM seq_1_to_%1")
                                .arg(kProducts));
}

// A sales database of version 11 (the tests' fixture) with that many sales.
bool fillSales(TestDatabase& sales, int count)
{
    const QString fixture = QFileInfo(QStringLiteral(__FILE__)).dir().filePath(
        QStringLiteral("../tests/foundation/fixtures/sales_11.sql"));
    if (!sales.create() || !sales.execFile(fixture)) {
        benchOut() << "Cannot load the fixture: " << sales.lastError() << Qt::endl;
        return false;
    }
    QSqlDatabase db = sales.connection();
    // One sale in a hundred unpaid, one line in fifty returned, a product in a
    // hundred gone from the inventory.
    return exec(db, QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, "
                                   "PAID, AMOUNT_DUE, STATUS) SELECT 1000 + seq, 'ANN', CONCAT('Customer ', seq % 5000), "
                                   "'2020-01-01' + INTERVAL seq MINUTE, 30, IF(seq % 100 = 0, 0, 30), IF(seq % 100 = "
                                   "0, 30, 0), 9 FROM seq_1_to_%1")
                             .arg(count))
        && exec(db, QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                                   "PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, "
                                   "SUB_TAX, BAR_CODE) SELECT 1000 + (seq + 2) DIV 3, (seq + 2) % 3, CONCAT('Product ', "
                                   "1 + seq % %2), 1, 1, 10, '0', 0, IF(seq % 50 = 0, -10, 10), 1, 0, CONCAT('S', 1 + "
                                   "seq % %2) FROM seq_1_to_%1")
                             .arg(qint64(count) * 3)
                             .arg(kProducts + kProducts / 100));
}

// The statements the upgrade's own connection ran, from the server's general log.
QStringList upgradeStatements(QSqlDatabase server)
{
    QSqlQuery log(server);
    log.exec(QStringLiteral("SELECT thread_id FROM mysql.general_log WHERE argument LIKE 'SET SESSION sql_mode%' "
                            "ORDER BY event_time DESC LIMIT 1"));
    if (!log.next())
        return {};
    const QString thread = log.value(0).toString();
    log.exec(QStringLiteral("SELECT CONVERT(argument USING utf8mb4) FROM mysql.general_log WHERE thread_id = %1 AND "
                            "command_type IN ('Query', 'Execute') ORDER BY event_time")
                 .arg(thread));
    QStringList statements;
    while (log.next())
        statements << log.value(0).toString();
    return statements;
}

// The last step's time (the widening to utf8mb4) from the server's general log:
// from its first statement to the start of its last (the version stored).
qint64 wideningMs(QSqlDatabase server)
{
    QSqlQuery log(server);
    log.exec(QStringLiteral("SELECT TIMESTAMPDIFF(MICROSECOND, MIN(IF(argument LIKE 'ALTER DATABASE%', event_time, "
                            "NULL)), MAX(event_time)) DIV 1000 FROM mysql.general_log WHERE argument LIKE 'ALTER "
                            "DATABASE%' OR argument LIKE 'UPDATE tblTillvane SET DB_VERSION%'"));
    return log.next() ? log.value(0).toLongLong() : -1;
}

// The statements run by the MariaDB client on the database, in milliseconds.
qint64 floorMs(const QString& database, const QStringList& statements, const QTemporaryDir& scratch)
{
    QFile script(scratch.filePath(QStringLiteral("floor.sql")));
    if (!script.open(QIODevice::WriteOnly))
        return -1;
    for (const QString& statement : statements)
        script.write(statement.toUtf8() + ";\n");
    script.close();
    return clientMs(database, QStringLiteral("source ") + script.fileName(),
                    scratch.filePath(QStringLiteral("floor.out")));
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    QList<int> sizes{100000, 1000000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes << QString::fromLatin1(argv[i]).toInt();
    }
    const ServerParameters server = TestDatabase::server();
    DatabaseManager::instance()->setServerParameters(server.user, server.password, server.port, server.host);
    ShopDatabases shop(QStringLiteral("benchup"));
    QString error;
    if (!shop.create(&error) || !fillInventory(shop.inventory.connection())) {
        benchOut() << "Cannot create the inventory: " << error << Qt::endl;
        return 1;
    }
    AppContext::instance()->settings->setValue(ACTIVE_INVENTORY_DB, shop.inventory.name());
    QSqlDatabase serverDb = TestDatabase::serverConnection();
    QTemporaryDir scratch;

    for (const int count : sizes) {
        QVector<qint64> program;
        QVector<qint64> floor;
        QVector<qint64> widening;
        for (int run = 0; run < runs(); ++run) {
            TestDatabase programCopy(QStringLiteral("upp"));
            TestDatabase floorCopy(QStringLiteral("upf"));
            if (!fillSales(programCopy, count) || !fillSales(floorCopy, count))
                return 1;
            const bool withFloor = !qEnvironmentVariableIsSet("TILLVANE_BENCH_NO_FLOOR");
            exec(serverDb, QStringLiteral("TRUNCATE mysql.general_log"));
            if (withFloor)
                exec(serverDb, QStringLiteral("SET GLOBAL log_output = 'TABLE', general_log = 1"));
            QElapsedTimer clock;
            clock.start();
            const bool passed = DatabaseManager::instance()->checkAndUpgrade(programCopy.name(),
                                                                             QString::fromLatin1(SALES_DB_VERSION), 2);
            program << clock.elapsed();
            exec(serverDb, QStringLiteral("SET GLOBAL general_log = 0"));
            if (!passed) {
                benchOut() << "The upgrade failed" << Qt::endl;
                return 1;
            }
            if (withFloor) {
                widening << wideningMs(serverDb);
                floor << floorMs(floorCopy.name(), upgradeStatements(serverDb), scratch);
            }
        }
        benchOut() << count << " sales (" << qint64(count) * 3 << " lines) SALES_11.0.0 to " << SALES_DB_VERSION
                   << ": program " << median(program) << " ms (" << spread(program) << "), floor (its statements in "
                   << "the mariadb client) " << median(floor) << " ms (" << spread(floor) << "); the last step "
                   << "(utf8mb4) in the program " << median(widening) << " ms (" << spread(widening) << "); " << runs()
                   << " runs; load " << machineLoad() << Qt::endl;
    }
    return 0;
}
