#include "foundation/logic/keptoutcomes.h"

#include "foundation/logic/outcomelookup.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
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

const int kCleanUpAttempts = 3;

// Units whose outcome could not be learnt, where a restarted program finds
// them: the user's data folder, readable by the user only.
struct KeptUnit
{
    QString place; // the database's server and name
    qulonglong marker = 0;
    QString what;
};

std::mutex keptMutex;

QList<KeptUnit>& keptUnits()
{
    static QList<KeptUnit> units;
    return units;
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

// The kept units as the file holds them, when there is a file (another run
// of the program may have found some out). Under keptMutex.
void readKeptUnits()
{
    QFile file(keptFile());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QList<KeptUnit> units;
    const QJsonArray stored = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& value : stored) {
        const QJsonObject unit = value.toObject();
        units.append({unit.value(QLatin1String("place")).toString(),
                      unit.value(QLatin1String("marker")).toString().toULongLong(),
                      unit.value(QLatin1String("what")).toString()});
    }
    keptUnits() = units;
}

// Under keptMutex. A file that can not be written leaves the units in memory.
void writeKeptUnits()
{
    QJsonArray stored;
    for (const KeptUnit& unit : qAsConst(keptUnits()))
        stored.append(QJsonObject{{QLatin1String("place"), unit.place},
                                  {QLatin1String("marker"), QString::number(unit.marker)},
                                  {QLatin1String("what"), unit.what}});
    const QString path = keptFile();
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(stored).toJson()) < 0 || !file.commit())
        qCWarning(lcSql).noquote() << "Units of unknown outcome could not be kept in" << path << file.errorString();
}

// The kept units of the database; the file is read only when there are some.
QList<KeptUnit> keptUnitsOf(const QSqlDatabase& db)
{
    const QString place = placeOf(db);
    const auto ofPlace = [&place](const KeptUnit& unit) { return unit.place == place; };
    const std::lock_guard<std::mutex> lock(keptMutex);
    if (std::none_of(keptUnits().cbegin(), keptUnits().cend(), ofPlace))
        return {};
    readKeptUnits();
    QList<KeptUnit> units;
    std::copy_if(keptUnits().cbegin(), keptUnits().cend(), std::back_inserter(units), ofPlace);
    return units;
}

void forgetUnit(qulonglong marker)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    readKeptUnits();
    keptUnits().erase(std::remove_if(keptUnits().begin(), keptUnits().end(),
                                     [marker](const KeptUnit& unit) { return unit.marker == marker; }),
                      keptUnits().end());
    writeKeptUnits();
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

// Markers older than a day are of no use. Tills write markers all the time
// (on a cluster, from other nodes too) and may meet the clean-up on a lock:
// it gives up soon, and runs again a few times.
bool dropOldMarkers(const QSqlDatabase& db)
{
    for (int attempt = 0; attempt < kCleanUpAttempts; ++attempt) {
        if (attempt > 0)
            QThread::msleep(QRandomGenerator::global()->bounded(5u, 50u));
        if (SqlCall(db, QStringLiteral("SET STATEMENT innodb_lock_wait_timeout = 1 FOR DELETE FROM tblCommitMarkers "
                                       "WHERE WRITTEN < NOW() - INTERVAL 1 DAY"))
                .exec())
            return true;
    }
    return false;
}

} // namespace

void keepUnit(const QSqlDatabase& db, qulonglong marker, const QString& what)
{
    const std::lock_guard<std::mutex> lock(keptMutex);
    readKeptUnits();
    keptUnits().append({placeOf(db), marker, unitWords(what)});
    writeKeptUnits();
}

bool prepareCommitMarkers(const QSqlDatabase& db)
{
    // As the creation scripts make it.
    if (!SqlCall(db, QStringLiteral("CREATE TABLE IF NOT EXISTS tblCommitMarkers (ID BIGINT UNSIGNED NOT NULL "
                                    "AUTO_INCREMENT, WRITTEN TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP, "
                                    "RESULT_ID BIGINT UNSIGNED NULL, PRIMARY KEY (ID), INDEX WRITTEN_INDEX (WRITTEN)) "
                                    "ENGINE = INNODB CHARACTER SET utf8 COLLATE utf8_unicode_ci"))
             .exec()
        || !addResultColumn(db))
        return false;
    // A program run before may have kept units of unknown outcome.
    {
        const std::lock_guard<std::mutex> lock(keptMutex);
        readKeptUnits();
    }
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
        const Outcome outcome = lookIntoMarker(db.driver(), unit.marker, unit.what);
        if (outcome == Outcome::Unknown) {
            if (error)
                *error = QSqlError(transactionText(STILL_UNKNOWN).arg(unit.what), QString(), QSqlError::ConnectionError);
            allFound = false;
            break;
        }
        forgetUnit(unit.marker);
        learnt.append({unit.what, outcome == Outcome::Committed});
    }
    tellFound(learnt);
    if (found)
        *found += learnt;
    return allFound;
}

QString foundOutcomeText(const FoundOutcome& found)
{
    return transactionText(found.stored ? FOUND_STORED : FOUND_NOT_STORED).arg(found.what);
}
