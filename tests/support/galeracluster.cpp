/*
 * Starts a three-node Galera cluster for tests through scripts/galera.sh in a fresh folder, and
 * runs tills against it as child processes. GaleraCluster keeps the KEY=VALUE lines the script
 * prints in m_values and exports the TILLVANE_TEST_DB_ ones to the environment. It can also put a
 * SqlRelay in front of each node's group link to add latency. The same test executable becomes a
 * till when started with --till: tillOrRun sends it to runTill, which opens inventory and sales
 * connections, picks one step by mode, prints "ready", waits for a line on stdin and then runs the
 * step count times, printing one ok or fail line per step. Till starts that child, reads its lines
 * in poll() and sends the line that lets it begin.
 */
#include "tests/support/galeracluster.h"

#include "foundation/logic/databasemanager.h"
#include "inventory/logic/inventoryfile.h"
#include "inventory/logic/inventoryimport.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockmove.h"
#include "inventory/logic/stockwriter.h"
#include "pos/logic/salesession.h"
#include "purchasing/logic/stockreceiving.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <csignal>
#include <functional>

namespace {

QString script()
{
    return QStringLiteral(TILLVANE_SOURCE_DIR "/scripts/galera.sh");
}

} // namespace

GaleraCluster::GaleraCluster()
    : m_dir(QStringLiteral("/tmp/tillvane-galera-XXXXXX"))
{
    // The nodes may run as another user, who must reach their folders.
    QFile::setPermissions(m_dir.path(), QFile::permissions(m_dir.path()) | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther);
}

GaleraCluster::~GaleraCluster()
{
    stop();
}

bool GaleraCluster::start(QString* error, GroupLinks links)
{
    // Relays are made once and kept, so retries and later starts hand the script the same relay
    // ports.
    if (links == GroupLinks::Relayed && m_groupRelays.empty())
        relayGroupLinks();
    // A node that starts while the machine is busy can miss its join; the cluster
    // then starts again afresh, a few times, before the test gives up.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        if (startOnce(error, links))
            return true;
        // Each failed attempt is stopped and its folder emptied and made again, so the next
        // attempt starts without the last one's files.
        stop();
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(m_dir.path());
    }
    return false;
}

// As scripts/galera.sh places a relayed cluster: node n listens on 127.0.1.n
// and its peers reach it at 127.0.2.n; what node m sends goes on from 127.0.2.m,
// the address that its peers take for its own.
void GaleraCluster::relayGroupLinks()
{
    const auto sourceFor = [](const QString& client) {
        const QString node = QStringLiteral("127.0.1.");
        return client.startsWith(node) ? QStringLiteral("127.0.2.") + client.mid(node.size()) : QString();
    };
    for (int node = 1; node <= 3; ++node)
        m_groupRelays.push_back(std::make_unique<SqlRelay>(
            SqlRelay::Link{QStringLiteral("127.0.2.%1").arg(node), QStringLiteral("127.0.1.%1").arg(node), sourceFor}));
}

void GaleraCluster::setGroupLinkLatency(int milliseconds)
{
    // Does nothing unless a relayed start made the relays.
    for (const auto& relay : m_groupRelays)
        relay->setLatency(milliseconds);
}

bool GaleraCluster::startOnce(QString* error, GroupLinks links)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ports named for a cluster the developer runs are that cluster's: this one picks free ones.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name.startsWith(QLatin1String("GALERA_")))
            environment.remove(name);
    }
    if (links == GroupLinks::Relayed) {
        environment.insert(QStringLiteral("GALERA_RELAYED_GROUP"), QStringLiteral("1"));
        // Node n's group port is relay n-1's port, so relayGroupLinks must have run first, as
        // start() ensures.
        for (int node = 1; node <= 3; ++node)
            environment.insert(QStringLiteral("GALERA_NODE%1_GROUP_PORT").arg(node),
                               QString::number(m_groupRelays[node - 1]->port()));
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("bash"), {script(), QStringLiteral("start"), m_dir.path()});
    // Set before the wait so that stop() runs the script's stop even after a start that failed or
    // timed out after five minutes.
    m_started = true;
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        *error = QStringLiteral("the cluster did not start (scripts/galera.sh start %1)").arg(m_dir.path());
        return false;
    }
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        const int equals = line.indexOf('=');
        // Lines without '=' or starting with one are skipped; GALERA_PROXY_PORT=4000 stores "4000"
        // under GALERA_PROXY_PORT. Values from a later attempt overwrite earlier ones under the
        // same key.
        if (equals <= 0)
            continue;
        m_values.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        if (line.startsWith("TILLVANE_TEST_DB_"))
            qputenv(line.left(equals).constData(), line.mid(equals + 1));
    }
    // The start counts only when the output named a proxy port above 0.
    return proxyPort() > 0;
}

void GaleraCluster::stop()
{
    // Runs the script only after a start, so calling stop() twice, or before start(), does
    // nothing.
    if (m_started)
        QProcess::execute(QStringLiteral("bash"), {script(), QStringLiteral("stop"), m_dir.path()});
    m_started = false;
}

int GaleraCluster::nodePort(int node) const
{
    // A node the output did not name gives 0.
    return m_values.value(QStringLiteral("GALERA_NODE%1_PORT").arg(node)).toInt();
}

int GaleraCluster::proxyPort() const
{
    return m_values.value(QStringLiteral("GALERA_PROXY_PORT")).toInt();
}

QString GaleraCluster::password() const
{
    return m_values.value(QStringLiteral("TILLVANE_TEST_DB_PASSWORD"));
}

int GaleraCluster::nodeOfPort(int port) const
{
    // Maps a port back to node 1 to 3, or to 0 when no node has it.
    for (int node = 1; node <= 3; ++node) {
        if (nodePort(node) == port)
            return node;
    }
    return 0;
}

bool GaleraCluster::signalNode(int node, int signal)
{
    QFile pidFile(m_dir.filePath(QStringLiteral("node%1/mysqld.pid").arg(node)));
    // False when the node's pid file cannot be read or kill() fails, for example for a process
    // that is already gone.
    return pidFile.open(QIODevice::ReadOnly) && ::kill(pidFile.readAll().trimmed().toInt(), signal) == 0;
}

bool GaleraCluster::killNode(int node)
{
    return signalNode(node, SIGKILL);
}

bool GaleraCluster::stopNode(int node)
{
    return signalNode(node, SIGTERM);
}

bool GaleraCluster::runScript(const QString& command, const QStringList& args)
{
    QProcess process;
    // What it prints on its output is the cluster's parameters, known already.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("bash"), QStringList{script(), command, m_dir.path()} + args);
    // Waits up to 15 minutes; only a normal exit with code 0 counts, and anything else prints the
    // tails of the logs.
    const bool done =
        process.waitForFinished(900000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!done)
        printServerLogTails();
    return done;
}

// The folder goes with the test: a failed start's reason is in the servers' logs.
void GaleraCluster::printServerLogTails() const
{
    for (int node = 1; node <= 3; ++node) {
        QFile log(m_dir.filePath(QStringLiteral("node%1/server.log").arg(node)));
        if (!log.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> lines = log.readAll().split('\n');
        qWarning().noquote() << QStringLiteral("node %1's server.log, its last lines:").arg(node);
        for (int line = std::max(0, lines.size() - 40); line < lines.size(); ++line)
            qWarning().noquote() << QString::fromUtf8(lines.at(line));
    }
}

bool GaleraCluster::restartNode(int node)
{
    return runScript(QStringLiteral("restart"), {QString::number(node)});
}

bool GaleraCluster::recover()
{
    return runScript(QStringLiteral("recover"));
}

namespace {

QTextStream& tillOut()
{
    // One stream over stdout for all of a till's output; Qt::endl flushes each line, so the
    // parent's poll() sees it at once.
    static QTextStream stream(stdout);
    return stream;
}

void report(bool ok, const QString& text)
{
    // Writes a line "ok text" or "fail text", the form Till::poll() sorts into ok and failed.
    tillOut() << (ok ? "ok " : "fail ") << text << Qt::endl;
}

QSqlDatabase openOn(const QString& name, int port, const QString& password, const QString& database)
{
    // A named connection, so several can be open in one process; a failed open is reported, but
    // the database is returned all the same.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(QStringLiteral("127.0.0.1"));
    db.setPort(port);
    db.setUserName(QStringLiteral("root"));
    db.setPassword(password);
    db.setDatabaseName(database);
    db.setConnectOptions(connectOptions());
    if (!openConnection(db))
        report(false, QStringLiteral("open: ") + db.lastError().text());
    return db;
}

void catchUp(int port, const QString& password)
{
    {
        // The inner block ends the handle before removeDatabase(), which Qt wants called with no
        // handle to that connection still alive.
        QSqlDatabase server = openOn(QStringLiteral("catch-up"), port, password, QString());
        if (!catchUpNode(server))
            report(false, QStringLiteral("catch up: ") + server.lastError().text());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("catch-up"));
}

// What a refused step was refused with.
QString refusal(int result)
{
    return QStringLiteral("refused: %1").arg(result);
}

using Step = std::function<void()>;

Step scanStep(SaleSession& session, const QString& code)
{
    // Holds the session by reference, so the session must outlive the step, as it does in runTill.
    // Reports the sale's transaction id and the newest item index, or why the stock could not be
    // read or added.
    return [&session, code] {
        StockRecord stock;
        LineAmounts amounts;
        const SaleEntry::Lookup found = session.readStock(code, &stock);
        if (found != SaleEntry::Lookup::Found) {
            report(false, QStringLiteral("not read: %1").arg(static_cast<int>(found)));
            return;
        }
        const SaleSession::AddResult result = session.addLine(code, stock, LineRequest(), &amounts);
        const bool added = result == SaleSession::AddResult::Added;
        report(added, added ? session.transactionId() + QLatin1Char(' ') + QString::number(session.itemIndexes().last())
                            : refusal(static_cast<int>(result)));
    };
}

Step productStep(const QSqlDatabase& db, const QStringList& own)
{
    ProductFields fields;
    // own[0] is the category; a missing entry gives 0.
    fields.categoryId = own.value(0).toInt();
    fields.name = QStringLiteral("Generated");
    return [db, fields] {
        QString code;
        int id = 0;
        const ProductWriter::AddResult result = ProductWriter(db).add(fields, true, &code, &id);
        report(result == ProductWriter::Added, result == ProductWriter::Added ? code : refusal(result));
    };
}

Step batchStep(const QSqlDatabase& db, const QStringList& own)
{
    StockFields fields;
    // own[0] is the product and own[1] the vendor; each batch's code is generated from the
    // preferred code "5000".
    fields.productId = own.value(0).toInt();
    fields.vendorId = own.value(1).toInt();
    return [db, fields] {
        QString code;
        const bool added =
            StockWriter(db).addWithGeneratedCode(fields, QStringLiteral("5000"), StockWriter::FromPreferredCode, &code);
        report(added, code);
    };
}

Step moveStep(const QSqlDatabase& db, const QStringList& own)
{
    return [db, source = own.value(0)] {
        QString code;
        // own[0] is the source passed to toNew(), with a quantity of 1 per step.
        const StockMove::Result result = StockMove(db).toNew(source, QString(), QStringLiteral("Back"), 1, &code);
        report(result == StockMove::Moved, result == StockMove::Moved ? code : refusal(result));
    };
}

Step receiveStep(const QSqlDatabase& db, const QStringList& own)
{
    StockReceipt receipt;
    // own holds the item, the vendor and the existing code in that order; each step receives one
    // unit.
    receipt.itemId = own.value(0).toInt();
    receipt.vendorId = own.value(1).toInt();
    receipt.existingCode = own.value(2);
    receipt.quantity = 1;
    return [db, receipt] {
        QString code;
        int total = 0;
        const StockReceiving::Result result = StockReceiving(db).receive(receipt, &code, &total);
        report(result == StockReceiving::Received, result == StockReceiving::Received ? code : refusal(result));
    };
}

Step importStep(const QSqlDatabase& db, const QStringList& own)
{
    return [db, path = own.value(0)] {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QString logText;
        QTextStream log(&logText);
        const InventoryImport::Result result =
            InventoryImport(db, InventoryImport::Options{InventoryFile::Format(), true}).run(file, &log);
        // simplified() puts the import log on one line, since the parent reads the output line by
        // line.
        report(result.success, QString::number(result.processed) + QLatin1Char(' ') + logText.simplified());
    };
}

} // namespace

bool catchUpNode(const QSqlDatabase& server)
{
    QSqlQuery wait(server);
    // A server built without clustering has nothing to wait for.
    if (!wait.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 1")))
        return wait.lastError().nativeErrorCode() == QLatin1String("1193");
    // The count is the read that waits, under wsrep_sync_wait = 1, until this node has applied
    // what the cluster committed before it; setting 0 afterwards keeps later statements on this
    // connection from waiting.
    return wait.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.SCHEMATA"))
        && wait.exec(QStringLiteral("SET SESSION wsrep_sync_wait = 0"));
}

int runTill(const QStringList& args)
{
    // Arguments in order: mode, port, password, inventory database, sales database, step count,
    // then the mode's own values.
    const QString mode = args.value(0);
    const int port = args.value(1).toInt();
    // Runs before any step, so the till starts from what the cluster already holds.
    catchUp(port, args.value(2));
    QSqlDatabase inventory = openOn(QStringLiteral("inventory"), port, args.value(2), args.value(3));
    QSqlDatabase sales = openOn(QStringLiteral("sales"), port, args.value(2), args.value(4));
    const int count = args.value(5).toInt();
    const QStringList own = args.mid(6);
    // The node of the connection the steps run on: a sale's statements run on the sales one.
    QSqlQuery node(mode == QLatin1String("scan") ? sales : inventory);
    // @@port is the port of the server that actually answers, which Till stores as port; it may
    // differ from the port dialled.
    if (node.exec(QStringLiteral("SELECT @@port")) && node.next())
        tillOut() << "port " << node.value(0).toInt() << Qt::endl;

    // Made for every mode, though only the scan step uses it; a failed createSale is reported, but
    // the till still runs.
    SaleSession session(inventory, sales, SaleSettings(), QLocale::c());
    Step step;
    if (mode == QLatin1String("scan")) {
        if (!session.createSale(QStringLiteral("till"), QDateTime::currentDateTime()))
            report(false, QStringLiteral("sale"));
        step = scanStep(session, own.value(0));
    } else if (mode == QLatin1String("product")) {
        step = productStep(inventory, own);
    } else if (mode == QLatin1String("batch")) {
        step = batchStep(inventory, own);
    } else if (mode == QLatin1String("move")) {
        step = moveStep(inventory, own);
    } else if (mode == QLatin1String("receive")) {
        step = receiveStep(inventory, own);
    } else if (mode == QLatin1String("import")) {
        step = importStep(inventory, own);
    } else {
        report(false, QStringLiteral("unknown mode ") + mode);
        // Returns before "ready", so a parent waiting in waitUntilReady() stops waiting when the
        // process exits.
        return 2;
    }
    // Tills started together begin their steps together.
    tillOut() << "ready" << Qt::endl;
    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    // Blocks until the parent writes its line.
    input.readLine();
    QElapsedTimer clock;
    clock.start();
    // As a till's window: the events are served between its steps, and
    // whatever a step serves while it waits; the longest stretch without.
    QElapsedTimer sinceServed;
    sinceServed.start();
    qint64 unserved = 0;
    QTimer served;
    // The timer can fire only when events are processed, after a step or inside one that waits,
    // and each firing records the gap since the last. Steps of 250 ms with no events inside them
    // give about 250.
    QObject::connect(&served, &QTimer::timeout, [&] { unserved = std::max(unserved, sinceServed.restart()); });
    served.start(10);
    for (int i = 0; i < count; ++i) {
        step();
        QCoreApplication::processEvents();
    }
    tillOut() << "time " << clock.elapsed() << Qt::endl;
    // The gap since the last firing counts too, to cover the end of the run.
    tillOut() << "unserved " << std::max(unserved, sinceServed.elapsed()) << Qt::endl;
    return 0;
}

int tillOrRun(int argc, char** argv, const std::function<int()>& run)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    // Child mode skips installNoticeBoxes() and run().
    if (argc > 1 && qstrcmp(argv[1], "--till") == 0)
        return runTill(app.arguments().mid(2));
    installNoticeBoxes();
    return run();
}

Till::Till(const QStringList& args)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same executable with --till, so its main must go through tillOrRun().
    m_process.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--till")} + args);
}

Till::~Till()
{
    // Waits up to a minute for the child to end.
    m_process.waitForFinished(60000);
}

bool Till::poll(int waitMs)
{
    // Waits only when no whole line is buffered, then handles every buffered line; the text is
    // whatever follows the first space.
    if (!m_process.canReadLine())
        m_process.waitForReadyRead(waitMs);
    while (m_process.canReadLine()) {
        const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
        const QString text = line.section(QLatin1Char(' '), 1);
        if (line.startsWith(QLatin1String("ok ")) || line == QLatin1String("ok"))
            ok << text;
        else if (line.startsWith(QLatin1String("fail")))
            failed << text;
        else if (line.startsWith(QLatin1String("port ")))
            port = text.toInt();
        else if (line == QLatin1String("ready"))
            ready = true;
        else if (line.startsWith(QLatin1String("time ")))
            elapsedMs = text.toLongLong();
        else if (line.startsWith(QLatin1String("unserved ")))
            unservedMs = text.toLongLong();
    }
    // True only once the child has ended and no line is left unread, so the waiting loops drain
    // its output.
    return m_process.state() == QProcess::NotRunning && !m_process.canReadLine();
}

void Till::waitUntilReady()
{
    // Also ends when the child exits without printing "ready".
    while (!ready && !poll(1000)) {
    }
}

void Till::start()
{
    waitUntilReady();
    // Without an event loop the line would wait in the process's buffer until the
    // next wait on this till, after the other tills' steps.
    m_process.write("go\n");
    m_process.waitForBytesWritten(5000);
}

void Till::kill()
{
    m_process.kill();
    // wait() afterwards reads what the child printed before it died.
    wait();
}

void Till::wait()
{
    while (!poll(1000)) {
    }
}
