#include "foundation/logic/keptoutcomes.h"

#include "foundation/logic/outcomelookup.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonParseError>
#include <QLockFile>
#include <QPair>
#include <QSet>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <functional>
#include <iterator>
#include <mutex>

namespace {

using Outcome = Transaction::Outcome;

const char FOUND_TITLE[] = QT_TRANSLATE_NOOP("Transaction", "Earlier change");
const char FOUND_STORED[] = QT_TRANSLATE_NOOP(
    "Transaction", "The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.");
const char FOUND_NOT_STORED[] = QT_TRANSLATE_NOOP(
    "Transaction",
    "The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.");
const char STILL_UNKNOWN[] = QT_TRANSLATE_NOOP(
    "Transaction", "The server has not yet told whether %1 was saved, so nothing more was done. Please try again "
                   "once the server answers.");

const char FOUND_CANNOT_TELL[] = QT_TRANSLATE_NOOP(
    "Transaction", "The server can no longer tell what became of an earlier change whose outcome was unknown: %1 "
                   "may or may not have been saved, as its record was older than %2 days and was cleaned up. Please "
                   "check it by hand.");
const char FILE_TITLE[] = QT_TRANSLATE_NOOP("Transaction", "Changes of unknown outcome");
const char FILE_SET_ASIDE[] = QT_TRANSLATE_NOOP(
    "Transaction", "The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It "
                   "was set aside as %3, and the changes it may hold are not looked up: please have it checked. The "
                   "changes this program holds are kept.");
const char FILE_UNREADABLE[] = QT_TRANSLATE_NOOP(
    "Transaction", "The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor "
                   "set aside, and the changes it may hold are not looked up: please have it checked. The changes "
                   "this program holds are kept while it runs.");
const char FILE_UNWRITTEN[] = QT_TRANSLATE_NOOP(
    "Transaction", "The changes whose outcome is not known yet could not be written to %1 (%2). The program holds "
                   "them and looks them up once the server answers, but a program started again would not know of "
                   "them: please keep it running until then, and have the file checked.");
const char NOT_A_FILE[] = QT_TRANSLATE_NOOP("Transaction", "it is not a file");
const char NOT_A_LIST[] = QT_TRANSLATE_NOOP("Transaction", "it is not a list of changes");
// A server without a cluster reports this state, or none.
const char kNoClusterState[] = "00000000-0000-0000-0000-000000000000";

const int kCleanUpAttempts = 3;
// Another run of the program holds the file for a moment at most.
const int kFileLockMs = 2000;
// How long a marker lives: each is one small row.
const int kMarkerDays = 60;

// Units whose outcome could not be learnt, where a restarted program finds
// them: the user's data folder, readable by the user only.
struct KeptUnit
{
    QString database; // what identifies the database on its server; empty when it could not be read
    QString place; // the address the database was reached at, and its name
    qulonglong marker = 0;
    QString what;
    QString rows;
    QDateTime kept; // UTC; invalid in a file of an earlier build
    UnitSession session; // none in a file of an earlier build
};

std::mutex keptMutex;

// What this process holds kept: the file may be lost or unreadable, memory is not.
QList<KeptUnit>& keptUnits()
{
    static QList<KeptUnit> units;
    return units;
}

// The units this process found out: a file read later does not bring them back.
QSet<qulonglong>& foundHere()
{
    static QSet<qulonglong> markers;
    return markers;
}

// Units told saved or whose outcome can no longer be told, by database and
// rows, until a unit of the same rows runs.
QHash<QPair<QString, QString>, FoundOutcome::Found>& toldOutcomes()
{
    static QHash<QPair<QString, QString>, FoundOutcome::Found> told;
    return told;
}

// The identity of each connection's database, by connection and address.
QHash<QString, QString>& identities()
{
    static QHash<QString, QString> byConnection;
    return byConnection;
}

QString keptFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
        + QStringLiteral("/unresolved-changes.json");
}

QString placeOf(const QSqlDatabase& db)
{
    return db.hostName() + QLatin1Char(':') + QString::number(db.port()) + QLatin1Char('/') + db.databaseName();
}

QString identityKey(const QSqlDatabase& db)
{
    return db.connectionName() + QLatin1Char('|') + placeOf(db);
}

// The database as its server names it, whatever address reached it: a
// cluster's nodes share the cluster's state id, a server is its host name
// and port. Empty when it could not be read.
QString readIdentity(const QSqlDatabase& db)
{
    SqlCall server(db, QStringLiteral("SELECT @@hostname, @@port, DATABASE()"));
    if (!server.exec() || !server.next())
        return QString();
    const QString name = server.value(2).toString();
    SqlCall cluster(db, QStringLiteral("SHOW GLOBAL STATUS LIKE 'wsrep_cluster_state_uuid'"));
    const QString state = cluster.exec() && cluster.next() ? cluster.value(1).toString() : QString();
    if (!state.isEmpty() && state != QLatin1String(kNoClusterState))
        return QStringLiteral("cluster %1/%2").arg(state, name);
    return QStringLiteral("%1:%2/%3").arg(server.value(0).toString(), server.value(1).toString(), name);
}

QString cachedIdentity(const QSqlDatabase& db)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    return identities().value(identityKey(db));
}

// Read once for each connection and address, while the server answers.
QString identityOf(const QSqlDatabase& db)
{
    QString identity = cachedIdentity(db);
    if (!identity.isEmpty())
        return identity;
    identity = readIdentity(db);
    if (identity.isEmpty()) {
        SqlCall::clearLastFailure(db.connectionName());
        return identity;
    }
    const std::lock_guard<std::mutex> lock(keptMutex);
    identities().insert(identityKey(db), identity);
    return identity;
}

bool isOf(const KeptUnit& unit, const QString& identity, const QString& place)
{
    // A unit kept before its database's identity was known matches its address.
    return unit.database.isEmpty() ? unit.place == place : unit.database == identity;
}

KeptUnit unitFrom(const QJsonObject& unit)
{
    return {unit.value(QLatin1String("database")).toString(),
            unit.value(QLatin1String("place")).toString(),
            unit.value(QLatin1String("marker")).toString().toULongLong(),
            unit.value(QLatin1String("what")).toString(),
            unit.value(QLatin1String("rows")).toString(),
            QDateTime::fromString(unit.value(QLatin1String("kept")).toString(), Qt::ISODate),
            {unit.value(QLatin1String("session")).toString().toULongLong(), unit.value(QLatin1String("node")).toString(),
             unit.value(QLatin1String("started")).toString().toLongLong(),
             unit.value(QLatin1String("address")).toString()}};
}

QJsonObject jsonOf(const KeptUnit& unit)
{
    return {{QLatin1String("database"), unit.database},
            {QLatin1String("place"), unit.place},
            {QLatin1String("marker"), QString::number(unit.marker)},
            {QLatin1String("what"), unit.what},
            {QLatin1String("rows"), unit.rows},
            {QLatin1String("kept"), unit.kept.toString(Qt::ISODate)},
            {QLatin1String("session"), QString::number(unit.session.id)},
            {QLatin1String("node"), unit.session.node},
            {QLatin1String("started"), QString::number(unit.session.started)},
            {QLatin1String("address"), unit.session.address}};
}

// The units the file holds; false with *problem, in words, when it is there
// and does not read. No file holds none.
bool readFile(const QString& path, QList<KeptUnit>* units, QString* problem)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        *problem = info.isFile() ? file.errorString() : transactionText(NOT_A_FILE);
        return false;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError || !document.isArray()) {
        *problem = parse.error != QJsonParseError::NoError ? parse.errorString() : transactionText(NOT_A_LIST);
        return false;
    }
    for (const QJsonValue& value : document.array()) {
        const KeptUnit unit = unitFrom(value.toObject());
        if (unit.marker == 0) {
            *problem = transactionText(NOT_A_LIST);
            return false;
        }
        units->append(unit);
    }
    return true;
}

// The file's units join those in memory, but for those this run found out:
// memory is never emptied by the file (a unit another run of the program
// found out is looked up here again, and told again). A missing file leaves
// memory as it is; an unreadable one is set aside so that it is never written
// over. Under keptMutex. *rewrite is set when the file lacks what memory
// holds; returns what the user is to be told, empty when all went well.
QString mergeFile(bool* rewrite)
{
    const QString path = keptFile();
    QList<KeptUnit> stored;
    QString problem;
    if (readFile(path, &stored, &problem)) {
        QSet<qulonglong> inFile;
        for (const KeptUnit& unit : qAsConst(stored)) {
            inFile.insert(unit.marker);
            const bool known = std::any_of(keptUnits().cbegin(), keptUnits().cend(),
                                           [&unit](const KeptUnit& held) { return held.marker == unit.marker; });
            if (!known && !foundHere().contains(unit.marker))
                keptUnits().append(unit);
        }
        *rewrite = std::any_of(keptUnits().cbegin(), keptUnits().cend(),
                               [&inFile](const KeptUnit& unit) { return !inFile.contains(unit.marker); });
        return QString();
    }
    *rewrite = true;
    const QString aside = path + QStringLiteral(".unreadable-")
        + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    const bool setAside = QDir().rename(path, aside);
    qCWarning(lcSql).noquote() << "The kept units' file" << path << "does not read:" << problem
                               << (setAside ? "; set aside as " + aside : QStringLiteral("; it could not be set aside"));
    return setAside ? transactionText(FILE_SET_ASIDE).arg(path, problem, aside)
                    : transactionText(FILE_UNREADABLE).arg(path, problem);
}

// The file holds what memory holds, written whole or not at all. Under
// keptMutex. Returns what the user is to be told, empty when all went well.
QString writeKeptUnits()
{
    QJsonArray stored;
    for (const KeptUnit& unit : qAsConst(keptUnits()))
        stored.append(jsonOf(unit));
    const QString path = keptFile();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(QJsonDocument(stored).toJson()) >= 0 && file.commit())
        return QString();
    qCWarning(lcSql).noquote() << "Units of unknown outcome could not be kept in" << path << file.errorString();
    return transactionText(FILE_UNWRITTEN).arg(path, file.errorString());
}

// Memory and file made one, with change applied to memory in between, while
// no other run of the program reads or writes the file. Under keptMutex.
// Returns what the user is to be told, empty when all went well.
QString syncKeptUnits(const std::function<bool()>& change)
{
    const QString path = keptFile();
    QDir().mkpath(QFileInfo(path).path());
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.tryLock(kFileLockMs);
    bool rewrite = false;
    QString told = mergeFile(&rewrite);
    if (!change() && !rewrite)
        return told;
    const QString unwritten = writeKeptUnits();
    if (!told.isEmpty() && !unwritten.isEmpty())
        told += QLatin1Char('\n');
    return told + unwritten;
}

void tellKeptFileFault(const QString& text)
{
    if (!text.isEmpty())
        UserNotice::inform(nullptr, transactionText(FILE_TITLE), text);
}

// The kept units of the database, as the file holds them too; the file is
// read only when memory holds some.
QList<KeptUnit> keptUnitsOf(const QSqlDatabase& db)
{
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        if (keptUnits().isEmpty())
            return {};
    }
    const QString identity = identityOf(db);
    const QString place = placeOf(db);
    const auto ofDatabase = [&](const KeptUnit& unit) { return isOf(unit, identity, place); };
    QList<KeptUnit> units;
    QString told;
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        if (std::none_of(keptUnits().cbegin(), keptUnits().cend(), ofDatabase))
            return {};
        told = syncKeptUnits([] { return false; });
        std::copy_if(keptUnits().cbegin(), keptUnits().cend(), std::back_inserter(units), ofDatabase);
    }
    tellKeptFileFault(told);
    return units;
}

void forgetUnit(qulonglong marker)
{
    QString told;
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        foundHere().insert(marker);
        told = syncKeptUnits([marker] {
            keptUnits().erase(std::remove_if(keptUnits().begin(), keptUnits().end(),
                                             [marker](const KeptUnit& unit) { return unit.marker == marker; }),
                              keptUnits().end());
            return true;
        });
    }
    tellKeptFileFault(told);
}

// Markers are cleaned up after kMarkerDays; one kept for nearly that long may
// be gone for that reason alone (the clocks of till and server may differ).
bool mayBeCleanedUp(const KeptUnit& unit)
{
    return !unit.kept.isValid() || unit.kept.daysTo(QDateTime::currentDateTimeUtc()) >= kMarkerDays - 2;
}

FoundOutcome::Found foundOf(Outcome outcome, const KeptUnit& unit)
{
    if (outcome == Outcome::Committed)
        return FoundOutcome::Stored;
    return mayBeCleanedUp(unit) ? FoundOutcome::CannotTell : FoundOutcome::NotStored;
}

// The told list's key of a unit of the rows on the database.
QPair<QString, QString> toldKey(const QSqlDatabase& db, const QString& rows)
{
    const QString identity = identityOf(db);
    return {identity.isEmpty() ? placeOf(db) : identity, rows};
}

// A unit found not stored asks nothing before the same work: that work was not done.
void rememberTold(const QSqlDatabase& db, const QList<FoundOutcome>& found)
{
    for (const FoundOutcome& unit : found) {
        if (unit.found == FoundOutcome::NotStored || unit.rows.isEmpty())
            continue;
        const QPair<QString, QString> key = toldKey(db, unit.rows);
        const std::lock_guard<std::mutex> lock(keptMutex);
        toldOutcomes().insert(key, unit.found);
    }
}

void tellFound(const QList<FoundOutcome>& found)
{
    if (found.isEmpty())
        return;
    QStringList texts;
    for (const FoundOutcome& unit : found)
        texts << foundOutcomeText(unit);
    UserNotice::inform(nullptr, transactionText(FOUND_TITLE), texts.join(QLatin1Char('\n')));
}

// How many rows of the information_schema table name the marker table's
// column or index; -1 when they could not be counted.
int markerTableParts(const QSqlDatabase& db, const QString& schemaTable, const QString& nameColumn,
                     const QString& name)
{
    SqlCall count(db, QStringLiteral("SELECT COUNT(*) FROM information_schema.%1 WHERE TABLE_SCHEMA = DATABASE() "
                                     "AND TABLE_NAME = :table AND %2 = :name")
                          .arg(schemaTable, nameColumn));
    if (!count.bind(QStringLiteral(":table"), QStringLiteral("tblCommitMarkers"))
             .bind(QStringLiteral(":name"), name)
             .exec()
        || !count.next())
        return -1;
    return count.value(0).toInt();
}

// A table of an earlier build lacks the column a unit's result is kept in. It
// is looked for first: an ALTER, even one that changes nothing, waits for
// every unit in progress and runs on every node of a cluster.
bool addResultColumn(const QSqlDatabase& db)
{
    const int found = markerTableParts(db, QStringLiteral("COLUMNS"), QStringLiteral("COLUMN_NAME"),
                                       QStringLiteral("RESULT_ID"));
    return found > 0
        || (found == 0
            && SqlCall(db, QStringLiteral("ALTER TABLE tblCommitMarkers ADD COLUMN RESULT_ID BIGINT UNSIGNED NULL"))
                   .exec());
}

// The clean-up reads markers by age; a table of an earlier build has no index
// for it. Added once, while no unit holds the table for long: otherwise later.
bool addWrittenIndex(const QSqlDatabase& db)
{
    const int found = markerTableParts(db, QStringLiteral("STATISTICS"), QStringLiteral("INDEX_NAME"),
                                       QStringLiteral("WRITTEN_INDEX"));
    return found > 0
        || (found == 0
            && SqlCall(db, QStringLiteral("SET STATEMENT lock_wait_timeout = 2 FOR ALTER TABLE tblCommitMarkers "
                                          "ADD INDEX WRITTEN_INDEX (WRITTEN)"))
                   .exec());
}

// Markers live kMarkerDays: long enough for a till switched off over holidays
// to learn what its kept units did. Tills write markers all the time (on a
// cluster, from other nodes too) and may meet the clean-up on a lock: it
// gives up soon, and runs again a few times.
bool dropOldMarkers(const QSqlDatabase& db)
{
    for (int attempt = 0; attempt < kCleanUpAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(QRandomGenerator::global()->bounded(5u, 50u));
        SqlCall drop(db, QStringLiteral("SET STATEMENT innodb_lock_wait_timeout = 1 FOR DELETE FROM tblCommitMarkers "
                                        "WHERE WRITTEN < NOW() - INTERVAL :days DAY"));
        if (drop.bind(QStringLiteral(":days"), kMarkerDays).exec())
            return true;
    }
    return false;
}

} // namespace

void keepUnit(const QSqlDatabase& db, qulonglong marker, const QString& what, const QString& rows,
              const UnitSession& session)
{
    const QString identity = cachedIdentity(db);
    QString told;
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        told = syncKeptUnits([&] {
            keptUnits().append(
                {identity, placeOf(db), marker, unitWords(what), rows, QDateTime::currentDateTimeUtc(), session});
            return true;
        });
    }
    tellKeptFileFault(told);
}

void forgetKeptUnit(qulonglong marker)
{
    forgetUnit(marker);
}

FoundOutcome::Found toldOutcome(const QSqlDatabase& db, const QString& rows)
{
    const QPair<QString, QString> key = toldKey(db, rows);
    const std::lock_guard<std::mutex> lock(keptMutex);
    return toldOutcomes().value(key, FoundOutcome::NotStored);
}

void forgetTold(const QSqlDatabase& db, const QString& rows)
{
    const QPair<QString, QString> key = toldKey(db, rows);
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (toldOutcomes().isEmpty())
        return;
    // Of any kind: a parked sale taken back makes parking it again new work.
    const QString records = rows.section(QLatin1Char(' '), 1);
    for (auto told = toldOutcomes().begin(); told != toldOutcomes().end();) {
        if (told.key().first == key.first && told.key().second.section(QLatin1Char(' '), 1) == records)
            told = toldOutcomes().erase(told);
        else
            ++told;
    }
}

bool prepareCommitMarkers(const QSqlDatabase& db)
{
    // As the creation scripts make it.
    if (!SqlCall(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tblCommitMarkers (ID BIGINT UNSIGNED NOT NULL "
                                    "AUTO_INCREMENT, WRITTEN TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, "
                                    "RESULT_ID BIGINT UNSIGNED NULL, PRIMARY KEY (ID), INDEX WRITTEN_INDEX (WRITTEN)) "
                                    "ENGINE = INNODB CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci"))
             .exec()
        || !addResultColumn(db))
        return false;
    // Known before any unit runs, so that a unit kept while the server is away is kept under it.
    identityOf(db);
    // A program run before may have kept units of unknown outcome.
    QString told;
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        told = syncKeptUnits([] { return false; });
    }
    tellKeptFileFault(told);
    // Their markers must outlive the clean-up until they are found out.
    const bool allFound = lookUpEarlierOutcomes(db);
    // Housekeeping never refuses a database: what fails now is done at a later opening.
    if (!addWrittenIndex(db) || !allFound || !dropOldMarkers(db))
        SqlCall::clearLastFailure(db.connectionName());
    return true;
}

bool lookUpEarlierOutcomes(const QSqlDatabase& db, QList<FoundOutcome>* found, QSqlError* error)
{
    QList<FoundOutcome> learnt;
    bool allFound = true;
    const QList<KeptUnit> kept = keptUnitsOf(db);
    // Asked for while the connection waits for the server (a timer served meanwhile): it waits once.
    if (!kept.isEmpty() && isWaitingForOutcome(db.driver())) {
        if (error)
            *error = stillWaitingError();
        return false;
    }
    for (const KeptUnit& unit : kept) {
        const Outcome outcome = lookIntoMarker(db.driver(), unit.marker, unit.what, unit.session);
        if (outcome == Outcome::Unknown) {
            if (error)
                *error = QSqlError(transactionText(STILL_UNKNOWN).arg(unit.what), QString(), QSqlError::ConnectionError);
            allFound = false;
            break;
        }
        forgetUnit(unit.marker);
        learnt.append({unit.what, unit.rows, foundOf(outcome, unit)});
    }
    rememberTold(db, learnt);
    tellFound(learnt);
    if (found)
        *found += learnt;
    return allFound;
}

QString foundOutcomeText(const FoundOutcome& found)
{
    switch (found.found) {
    case FoundOutcome::Stored:
        return transactionText(FOUND_STORED).arg(found.what);
    case FoundOutcome::NotStored:
        return transactionText(FOUND_NOT_STORED).arg(found.what);
    case FoundOutcome::CannotTell:
        break;
    }
    return transactionText(FOUND_CANNOT_TELL).arg(found.what).arg(kMarkerDays);
}
