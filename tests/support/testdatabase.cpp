/*
 * Creates and drops throw-away MySQL databases on the test server and gives tests small query
 * helpers. Every connection goes through configured(), which reuses or adds a named QMYSQL
 * connection and sets host, port, user, password and options from the environment each time. A
 * TestDatabase fixes unique database and connection names at construction. create() makes the
 * database over the shared server connection, and the destructor removes its own connection before
 * dropping the database.
 */
#include "tests/support/testdatabase.h"
#include "tests/support/serverids.h"
#include "tests/support/serverconnection.h"

#include "foundation/logic/databasemanager.h"

#include "foundation/logic/appcontext.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

#include <algorithm>

namespace {

QString environment(const char* name, const QString& fallback = QString())
{
    // An empty variable counts as unset, so the fallback covers both.
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? fallback : value;
}

QSqlDatabase configured(const QString& connectionName)
{
    const ServerParameters server = TestDatabase::server();
    // Looks the name up without opening it, so an existing connection keeps its state; only a
    // missing name adds a new one.
    QSqlDatabase db = QSqlDatabase::contains(connectionName) ? QSqlDatabase::database(connectionName, false)
                                                             : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"),
                                                                                         connectionName);
    // A program may move to another server (a benchmark comparing two).
    if (db.isOpen() && (db.hostName() != server.host || db.port() != server.port))
        db.close();
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setPassword(server.password);
    db.setConnectOptions(connectOptions());
    return db;
}

QString uniqueSuffix()
{
    // Process id, per-process counter and a random draw keep names apart within and across
    // processes: prefix "t", pid 4321, counter 0 and draw 12345 give "tv_t_4321_0_12345".
    static QAtomicInt counter;
    return QStringLiteral("%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(counter.fetchAndAddRelaxed(1))
        .arg(QRandomGenerator::global()->bounded(100000));
}

} // namespace

QSqlDatabase openServerConnection(const QString& connectionName, const QString& database, int port)
{
    QSqlDatabase db = configured(connectionName);
    // A port of 0 keeps the configured server's port; any other, such as a relay's, replaces it.
    if (port)
        db.setPort(port);
    db.setDatabaseName(database);
    // The result is not checked here; callers look at isOpen() on the returned connection.
    openConnection(db);
    return db;
}

ServerParameters TestDatabase::server()
{
    ServerParameters server;
    server.host = environment("TILLVANE_TEST_DB_HOST", QStringLiteral("127.0.0.1"));
    server.port = environment("TILLVANE_TEST_DB_PORT", QStringLiteral("3306")).toInt();
    server.user = environment("TILLVANE_TEST_DB_USER", QStringLiteral("root"));
    server.password = environment("TILLVANE_TEST_DB_PASSWORD");
    return server;
}

void TestDatabase::useServerSettings()
{
    const ServerParameters server = TestDatabase::server();
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("DB_SERVER"), server.host);
    settings->setValue(QStringLiteral("DB_PORT"), QString::number(server.port));
    settings->setValue(QStringLiteral("DB_USER"), server.user);
    settings->setValue(QStringLiteral("DB_PASSWORD"), server.password);
}

QSqlDatabase TestDatabase::serverConnection()
{
    QSqlDatabase db = configured(QStringLiteral("TEST_SUPPORT_SERVER"));
    // Opens only when closed, which includes configured() having just closed it to move to another
    // server.
    if (!db.isOpen())
        openConnection(db);
    return db;
}

TestDatabase::TestDatabase(const QString& prefix)
    : m_name(QStringLiteral("tv_%1_%2").arg(prefix, uniqueSuffix()))
    , m_connectionName(QStringLiteral("TEST_SUPPORT_") + m_name)
{
}

TestDatabase::~TestDatabase()
{
    // The connection leaves Qt's registry before the drop; the temporary handle ends with its
    // statement.
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase::database(m_connectionName, false).close();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
    // Drops only what create() made, so a failed or skipped create leaves a same-named database
    // alone.
    if (m_created) {
        QSqlDatabase server = serverConnection();
        QSqlQuery(server).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(m_name));
    }
}

bool TestDatabase::create()
{
    QSqlDatabase server = serverConnection();
    if (!server.isOpen()) {
        m_lastError = QStringLiteral("test database server not reachable: ") + server.lastError().text();
        return false;
    }
    QSqlQuery query(server);
    // Without IF NOT EXISTS an existing name fails here instead of being taken over.
    if (!query.exec(QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4").arg(m_name))) {
        m_lastError = query.lastError().text();
        return false;
    }
    m_created = true;
    return true;
}

QSqlDatabase TestDatabase::connection()
{
    QSqlDatabase db = configured(m_connectionName);
    if (!db.isOpen()) {
        // The database name is set only while closed, since it takes effect at the next open.
        db.setDatabaseName(m_name);
        if (!openConnection(db))
            m_lastError = db.lastError().text();
    }
    return db;
}

bool TestDatabase::exec(const QString& sql)
{
    QSqlQuery query(connection());
    if (!query.exec(sql)) {
        m_lastError = query.lastError().text() + QStringLiteral(" in: ") + sql;
        return false;
    }
    return true;
}

bool TestDatabase::execFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_lastError = QStringLiteral("cannot read ") + path;
        return false;
    }
    QString statement;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Only lines whose trimmed start is "--" are skipped; a comment after code stays in the
        // statement.
        if (line.trimmed().startsWith(QLatin1String("--")))
            continue;
        statement += line + QLatin1Char('\n');
        // A statement ends only at a line whose trimmed end is ';', so a multi-line CREATE TABLE
        // goes as one statement and "a;b;" on one line as one text.
        if (line.trimmed().endsWith(QLatin1Char(';'))) {
            if (!exec(statement.trimmed()))
                return false;
            statement.clear();
        }
    }
    // Text after the last ';' runs as a final statement.
    return statement.trimmed().isEmpty() || exec(statement.trimmed());
}

QStringList rows(QSqlDatabase db, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        return {QStringLiteral("ERROR: ") + query.lastError().text()};
    QStringList result;
    while (query.next()) {
        QStringList columns;
        for (int i = 0; i < query.record().count(); ++i)
            columns << (query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
        result << columns.join(QLatin1Char('|'));
    }
    return result;
}

qint64 rowsSent(QSqlDatabase db)
{
    QSqlQuery status(db);
    // Failing to read the counter aborts the whole test process.
    if (!status.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Rows_sent'")) || !status.next())
        qFatal("Rows_sent could not be read: %s", qPrintable(status.lastError().text()));
    return status.value(1).toLongLong();
}

qint64 nextInsertId(QSqlDatabase db, const QString& table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT AUTO_INCREMENT FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ?"));
    query.addBindValue(table);
    // The table's counter is aligned to the server's increment and offset; 0 when unreadable.
    return query.exec() && query.next() ? firstIdAtOrAbove(db, query.value(0).toLongLong()) : 0;
}

// With increment 2 and offset 1 ids run 1, 3, 5, 7: counter 6 gives 1 + (6 - 1 + 1) / 2 * 2 = 7,
// counter 5 gives 5, and any counter at or below 1 gives 1.
qint64 firstIdAtOrAbove(QSqlDatabase db, qint64 counter)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT @@auto_increment_increment, @@auto_increment_offset")) || !query.next())
        return 0;
    // At least 1, so the division below never divides by zero.
    const qint64 step = std::max<qint64>(1, query.value(0).toLongLong());
    // An offset above the step is ignored, as the server does.
    const qint64 offset = query.value(1).toLongLong() > step ? 1 : query.value(1).toLongLong();
    // The first value of offset, offset + step, ... at or above the counter.
    return counter <= offset ? offset : offset + (counter - offset + step - 1) / step * step;
}

qint64 idStep(QSqlDatabase db)
{
    QSqlQuery query(db);
    // Falls back to 1, the server's default increment, when unreadable.
    return query.exec(QStringLiteral("SELECT @@auto_increment_increment")) && query.next()
        ? query.value(0).toLongLong()
        : 1;
}
