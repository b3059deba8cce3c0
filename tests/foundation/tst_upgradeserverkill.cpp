#include "tests/foundation/upgradetesthelpers.h"

#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <csignal>
#include <sys/types.h>

using namespace UpgradeTesting;

// An upgrade cut by the server's own death ends as an uncut one once the
// server and the program start again.
class UpgradeServerKillTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void serverKilled_data();
    void serverKilled();
};

void UpgradeServerKillTest::init()
{
    TestSupport::clearSettings();
    DatabaseTest::useTestServer();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
}

namespace {

// A server of the test's own (scripts/dbserver.sh), which it may kill outright
// and start again on the same data; the test's databases go to it meanwhile.
class OwnServer
{
public:
    OwnServer()
        : m_before(qgetenv("TILLVANE_TEST_DB_PORT"))
    {
        QTcpServer probe;
        if (!m_dir.isValid() || !probe.listen(QHostAddress::LocalHost))
            return;
        m_port = QString::number(probe.serverPort());
        probe.close();
        if (!start())
            return;
        qputenv("TILLVANE_TEST_DB_PORT", m_port.toLatin1());
        DatabaseTest::useTestServer();
    }
    ~OwnServer()
    {
        qputenv("TILLVANE_TEST_DB_PORT", m_before);
        DatabaseTest::useTestServer();
        script(QStringLiteral("stop"));
    }
    bool started() const { return m_started; }

    // SIGKILL, as a machine losing power or the kernel's out-of-memory killer would.
    void kill()
    {
        const pid_t pid = pidOfServer();
        if (pid <= 0 || ::kill(pid, SIGKILL) != 0)
            return;
        // Gone (or a zombie nobody reaps): its files are closed and locks let go.
        QTRY_VERIFY_WITH_TIMEOUT(!running(pid), 30000);
        QFile::remove(m_dir.filePath(QStringLiteral("mysqld.pid")));
    }

    bool start()
    {
        m_started = script(QStringLiteral("start"), {m_port, QString::fromLocal8Bit(qgetenv("TILLVANE_TEST_DB_PASSWORD"))});
        return m_started;
    }

private:
    bool script(const QString& command, const QStringList& more = {})
    {
        QProcess process;
        process.start(QStringLiteral("bash"), QStringList{QStringLiteral(TILLVANE_SOURCE_DIR "/scripts/dbserver.sh"),
                                                          command, m_dir.path()}
                                                  + more);
        const bool done = process.waitForFinished(120000) && process.exitCode() == 0;
        if (!done)
            qWarning("%s", process.readAllStandardError().constData());
        return done;
    }
    pid_t pidOfServer() const
    {
        QFile file(m_dir.filePath(QStringLiteral("mysqld.pid")));
        return file.open(QIODevice::ReadOnly) ? pid_t(file.readAll().trimmed().toInt()) : 0;
    }
    static bool running(pid_t pid)
    {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        // The state follows the name in parentheses.
        return stat.open(QIODevice::ReadOnly)
            && !QString::fromLatin1(stat.readAll()).section(QLatin1Char(')'), -1).trimmed().startsWith(QLatin1Char('Z'));
    }

    QByteArray m_before;
    // Not under TMPDIR: the server's socket path must stay within the 107
    // bytes a Unix socket's address holds, and the suite's TMPDIR is deep.
    QTemporaryDir m_dir{QStringLiteral("/tmp/tvkill-XXXXXX")};
    QString m_port;
    bool m_started = false;
};

} // namespace

// The server itself killed while a long statement of a step runs (waiting on
// a row or table the test holds, so that it is surely running), then started
// again: the next check ends with the database an uncut upgrade gives. The
// statements are the steps' long UPDATEs and ALTERs of both ladders.
void UpgradeServerKillTest::serverKilled_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<QString>("lock"); // %1 the database locked in: the upgraded one or the sales' inventory
    QTest::addColumn<QString>("statement");

    // The tax rates' UPDATE of sale lines waits for the inventory's rows it reads:
    // holding a line itself would hold the step's ALTER before it.
    const QString product = QStringLiteral("SELECT ID FROM `%1`.tblProducts WHERE ID = 2 FOR UPDATE");
    const QString sale = QStringLiteral("SELECT ID FROM `%1`.tblSalesTransactions WHERE ID = 503 FOR UPDATE");
    const QString line = QStringLiteral("SELECT ID FROM `%1`.tblSalesInvoice WHERE ID = 10 FOR UPDATE");
    const QString stock = QStringLiteral("SELECT ID FROM `%1`.tblInventory WHERE ID = 2 FOR UPDATE");
    const QString order = QStringLiteral("SELECT ID FROM `%1`.tblPOrders WHERE ID = 5 FOR UPDATE");
    QTest::newRow("sales 11-12 time stamps") << 2 << 0 << sale << "UPDATE tblSalesTransactions SET TIME_STAMP";
    QTest::newRow("sales 15-16 tax rates") << 2 << 4 << product << "UPDATE tblSalesInvoice s JOIN";
    QTest::newRow("sales 18-19 line columns") << 2 << 7 << line << "ALTER TABLE tblSalesInvoice MODIFY BAR_CODE";
    QTest::newRow("inventory 13-14 expiry dates") << 1 << 3 << stock << "ALTER TABLE tblInventory MODIFY EXPIRY_DATE";
    QTest::newRow("inventory 17-18 order columns") << 1 << 7 << order << "ALTER TABLE tblPOrders ADD COLUMN";
}

void UpgradeServerKillTest::serverKilled()
{
    QFETCH(int, kind);
    QFETCH(int, stepsBefore);
    QFETCH(QString, lock);
    QFETCH(QString, statement);
    OwnServer server;
    QVERIFY(server.started());
    TestDatabase inventory(QStringLiteral("vinv"));
    if (kind == 2)
        QVERIFY(prepareActiveInventory(inventory));
    TestDatabase reference(QStringLiteral("vref"));
    QVERIFY(databaseAfterSteps(reference, kind, 0, true));
    QVERIFY(checkKind(reference.name(), kind).passed);
    const QStringList expected = contents(reference);

    TestDatabase db(QStringLiteral("vkill"));
    QVERIFY(databaseAfterSteps(db, kind, stepsBefore, true));
    {
        const bool inInventory = lock.contains(QLatin1String("tblProducts"));
        ServerKill serverKill(lock.arg(inInventory ? inventory.name() : db.name()), QString(), db.name(), statement);
        serverKill.instead = [&server] { server.kill(); };
        QVERIFY(serverKill.locked());
        QVERIFY(!checkKind(db.name(), kind).passed);
        QVERIFY(serverKill.killed());
    }
    QVERIFY(server.start());
    QVERIFY(checkKind(db.name(), kind).passed);
    const QStringList got = contents(db);
    QVERIFY2(got == expected, qPrintable(differences(got, expected)));
}

TILLVANE_TEST_MAIN(UpgradeServerKillTest)
#include "tst_upgradeserverkill.moc"
