// The version check of the inventory and sales databases and the steps that bring
// an older database up to the current schema, one version at a time.
//
// A step is counted only once it is whole: its version is stored by its last
// statement. Each of its statements is whole or nothing by itself and gives the
// same result when run again, so that a step cut anywhere (the program or the
// server killed, the connection lost) runs again from its start and ends as an
// uncut run would. The steps run on a thread of their own, on a connection of
// their own, while a window says which step of how many runs.

#include "foundation/logic/databasemanager.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/columnwidths.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databaseadministration.h"
#include "foundation/logic/keptdays.h"
#include "foundation/logic/keptoutcomes.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/salecustomergrams.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/usernotice.h"

#include <QDebug>
#include <QEventLoop>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlRecord>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace {

using UpgradeStep = bool (DatabaseManager::*)(QSqlQuery&, const QString&, const QString&);

struct LadderRung
{
    const char* from;
    UpgradeStep step;
    const char* to;
};

// Each rung leads from one version to the next; the inventory and the sales
// ladders each end at the current version of their kind. A new step is one
// more rung at the end of its kind's ladder (and its version in constants.h).
const LadderRung kLadder[] = {
    {"INVENTORY_10.0.0", &DatabaseManager::upgradeInventory10To11, "INVENTORY_11.0.0"},
    {"INVENTORY_11.0.0", &DatabaseManager::upgradeInventory11To12, "INVENTORY_12.0.0"},
    {"INVENTORY_12.0.0", &DatabaseManager::upgradeInventory12To13, "INVENTORY_13.0.0"},
    {"INVENTORY_13.0.0", &DatabaseManager::upgradeInventory13To14, "INVENTORY_14.0.0"},
    {"INVENTORY_14.0.0", &DatabaseManager::upgradeInventory14To15, "INVENTORY_15.0.0"},
    {"INVENTORY_15.0.0", &DatabaseManager::upgradeInventory15To16, "INVENTORY_16.0.0"},
    {"INVENTORY_16.0.0", &DatabaseManager::upgradeInventory16To17, "INVENTORY_17.0.0"},
    {"INVENTORY_17.0.0", &DatabaseManager::upgradeInventory17To18, "INVENTORY_18.0.0"},
    {"INVENTORY_18.0.0", &DatabaseManager::upgradeInventory18To19, "INVENTORY_19.0.0"},
    {"INVENTORY_19.0.0", &DatabaseManager::upgradeInventory19To20, "INVENTORY_20.0.0"},
    {"INVENTORY_20.0.0", &DatabaseManager::upgradeInventory20To21, "INVENTORY_21.0.0"},
    {"INVENTORY_21.0.0", &DatabaseManager::upgradeInventory21To22, "INVENTORY_22.0.0"},
    {"INVENTORY_22.0.0", &DatabaseManager::upgradeInventory22To23, "INVENTORY_23.0.0"},
    {"SALES_11.0.0", &DatabaseManager::upgradeSales11To12, "SALES_12.0.0"},
    {"SALES_12.0.0", &DatabaseManager::upgradeSales12To13, "SALES_13.0.0"},
    {"SALES_13.0.0", &DatabaseManager::upgradeSales13To14, "SALES_14.0.0"},
    {"SALES_14.0.0", &DatabaseManager::upgradeSales14To15, "SALES_15.0.0"},
    {"SALES_15.0.0", &DatabaseManager::upgradeSales15To16, "SALES_16.0.0"},
    {"SALES_16.0.0", &DatabaseManager::upgradeSales16To17, "SALES_17.0.0"},
    {"SALES_17.0.0", &DatabaseManager::upgradeSales17To18, "SALES_18.0.0"},
    {"SALES_18.0.0", &DatabaseManager::upgradeSales18To19, "SALES_19.0.0"},
    {"SALES_19.0.0", &DatabaseManager::upgradeSales19To20, "SALES_20.0.0"},
    {"SALES_20.0.0", &DatabaseManager::upgradeSales20To21, "SALES_21.0.0"},
    {"SALES_21.0.0", &DatabaseManager::upgradeSales21To22, "SALES_22.0.0"},
    {"SALES_22.0.0", &DatabaseManager::upgradeSales22To23, "SALES_23.0.0"},
    {"SALES_23.0.0", &DatabaseManager::upgradeSales23To24, "SALES_24.0.0"},
    {"SALES_24.0.0", &DatabaseManager::upgradeSales24To25, "SALES_25.0.0"},
};

// The time a sale stored without one (a version-11 sale may be) is given: it
// lies in no period a shop's reports ask for, as before, when it had none.
const char kNoTimeStamp[] = "1970-01-01 00:00:00";

// The character set and collation of every table of a new database.
const char kTableCharset[] = "CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_ci";

using Notices = QVector<QPair<QString, QString>>;

// What a run of the ladder shares with its steps: the inventory the sales steps
// read, the boxes to show once the ladder is through, those that tell what
// became of old rows (told even when a later step fails), and why it stopped.
struct LadderRun
{
    QString inventoryName;
    Notices notices;
    Notices carried;
    QString failure;
    QSqlError failureError;
};

// The roles an upgraded database starts with, in the order of their ids.
const QStringList kUpgradeRoles{QStringLiteral("'ADMINISTRATOR'"), QStringLiteral("'SALES PERSON'"),
                                QStringLiteral("'PURCHASE MANAGER'"), QStringLiteral("'MANAGER'"),
                                QStringLiteral("'ASSISTANT MANAGER'")};

// The run of the steps on this thread; the steps called alone have none.
thread_local LadderRun* currentRun = nullptr;

void addTo(Notices* notices, const QString& title, const QString& text)
{
    const QPair<QString, QString> notice(title, text);
    if (!notices->contains(notice))
        *notices << notice;
}

void addNotice(const QString& title, const QString& text)
{
    if (currentRun)
        addTo(&currentRun->notices, title, text);
    else
        qCInfo(lcSql).noquote() << title << ":" << text;
}

// What became of old rows a step carried over with a value of its choosing: the
// shop is told even when a later step fails or the connection is lost.
void addCarriedNotice(const QString& title, const QString& text)
{
    if (currentRun)
        addTo(&currentRun->carried, title, text);
    else
        qCInfo(lcSql).noquote() << title << ":" << text;
}

// Carried-over notices not told yet, by database: a run that lost its
// connection leaves them to the check's next try.
QHash<QString, Notices>& untoldCarried()
{
    static QHash<QString, Notices> notices;
    return notices;
}

void recordFailure(const QString& why, const QSqlError& error = QSqlError())
{
    qCWarning(lcSql).noquote() << "Upgrade step failed:" << why;
    if (currentRun && currentRun->failure.isEmpty()) {
        currentRun->failure = why;
        currentRun->failureError = error;
    }
}

QString fromVersionOf(const QString& newVersion)
{
    for (const LadderRung& rung : kLadder) {
        if (newVersion == QLatin1String(rung.to))
            return QString::fromLatin1(rung.from);
    }
    return QString();
}

// The statements of one step, on the connection of the database being upgraded.
// A failed statement ends the step; its reason is kept for the run's message.
class StepWork
{
public:
    StepWork(QSqlQuery& query, const QString& versionId, const QString& newVersion)
        : m_query(query)
        , m_versionId(versionId)
        , m_from(fromVersionOf(newVersion))
        , m_to(newVersion)
    {
    }

    // Runs a statement with its values bound in order.
    bool run(const QString& sql, const QVariantList& values = {})
    {
        m_query.finish();
        bool done = false;
        if (values.isEmpty()) {
            done = m_query.exec(sql);
        } else if (m_query.prepare(sql)) {
            for (int i = 0; i < values.size(); ++i)
                m_query.bindValue(i, values.at(i));
            done = m_query.exec();
        }
        if (!done)
            recordFailure(sqlErrorText(m_query.lastError()) + QStringLiteral(" (") + sql.simplified().left(120)
                              + QStringLiteral("...)"),
                          m_query.lastError());
        return done;
    }

    // The first column of the first row; false when the statement failed.
    bool read(const QString& sql, const QVariantList& values, QVariant* value)
    {
        if (!run(sql, values))
            return false;
        *value = m_query.next() ? m_query.value(0) : QVariant();
        m_query.finish();
        return true;
    }

    // Every row of a statement, each as its columns' texts.
    bool readAll(const QString& sql, QVector<QStringList>* rows)
    {
        if (!run(sql))
            return false;
        while (m_query.next()) {
            QStringList row;
            for (int i = 0; i < m_query.record().count(); ++i)
                row << m_query.value(i).toString();
            *rows << row;
        }
        m_query.finish();
        return true;
    }

    // Whether the column of the table matches the condition on information_schema.COLUMNS.
    bool columnIs(const char* table, const char* column, const char* condition, bool* yes)
    {
        QVariant found;
        if (!read(QStringLiteral("SELECT COUNT(*) FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                                 "AND TABLE_NAME = ? AND COLUMN_NAME = ? AND %1")
                      .arg(QLatin1String(condition)),
                  {QLatin1String(table), QLatin1String(column)}, &found))
            return false;
        *yes = found.toInt() > 0;
        return true;
    }

    // Rows the last statement changed or, for an UPDATE, matched.
    int rowsAffected() const { return m_query.numRowsAffected(); }

    // The step's last statement: the version moves on from the step's own only.
    bool storeVersion()
    {
        if (!run(QStringLiteral("UPDATE tblTillvane SET DB_VERSION = ? WHERE ID = ? AND DB_VERSION = ?"),
                 {m_to, m_versionId, m_from}))
            return false;
        if (m_query.numRowsAffected() == 1)
            return true;
        return refuse(DatabaseManager::tr("The database no longer stands at version %1: another program may "
                                          "have upgraded it meanwhile.")
                          .arg(m_from));
    }

    bool refuse(const QString& why)
    {
        recordFailure(why);
        return false;
    }

    // The inventory database the sales lines' products are read from, quoted,
    // once it is known to hold at least one of the products sold.
    bool inventoryHoldingSales(QString* quoted)
    {
        QVariant lines;
        if (!read(QStringLiteral("SELECT EXISTS (SELECT 1 FROM tblSalesInvoice)"), {}, &lines))
            return false;
        const QString name = currentRun ? currentRun->inventoryName
                                        : AppContext::instance()->settings->value(ACTIVE_INVENTORY_DB).toString();
        const QString what = DatabaseManager::tr("The categories and tax rates of the sold lines are read from the "
                                                 "inventory database of their products.");
        const QString remedy = DatabaseManager::tr("Choose the inventory database these sales belong to as the "
                                                   "active one, then open this sales database again.");
        if (!isValidDatabaseName(name)) {
            if (lines.toInt() == 0) {
                *quoted = QString();
                return true;
            }
            return refuse(what + QLatin1Char(' ') + DatabaseManager::tr("No inventory database is chosen.")
                          + QLatin1Char(' ') + remedy);
        }
        *quoted = QLatin1Char('`') + name + QLatin1Char('`');
        if (lines.toInt() == 0)
            return true;
        QVariant held;
        if (!read(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? AND "
                                 "TABLE_NAME IN ('tblProducts', 'tblProductCategories', 'tblInventory')"),
                  {name}, &held))
            return false;
        if (held.toInt() != 3)
            return refuse(what + QLatin1Char(' ')
                          + DatabaseManager::tr("The server holds no inventory database '%1'.").arg(name)
                          + QLatin1Char(' ') + remedy);
        if (!read(QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1.tblProducts WHERE NAME IN (SELECT PRODUCT_NAME "
                                 "FROM tblSalesInvoice))")
                      .arg(*quoted),
                  {}, &held))
            return false;
        if (held.toInt() == 0)
            return refuse(what + QLatin1Char(' ')
                          + DatabaseManager::tr("The inventory database '%1' holds none of the products sold.")
                                .arg(name)
                          + QLatin1Char(' ') + remedy);
        return true;
    }

private:
    QSqlQuery& m_query;
    QString m_versionId;
    QString m_from;
    QString m_to;
};

// Widens a column that holds a password form (PasswordHash) to the current form,
// keeping the old forms byte for byte.
QString passwordColumn(const char* table, const char* column)
{
    return QStringLiteral("ALTER TABLE %1 MODIFY %2 VARCHAR(%3) CHARACTER SET utf8mb4 COLLATE utf8mb4_bin NOT NULL")
        .arg(QLatin1String(table), QLatin1String(column))
        .arg(ColumnWidth::PasswordForm);
}

// Rows with ids as the server hands them out to a new table (1, 2, 3 ... on one
// server; a cluster node's own offset and step): the same ids on every run.
QString nthId(const char* position)
{
    return QStringLiteral("@@auto_increment_offset + (%1) * @@auto_increment_increment").arg(QLatin1String(position));
}

// The rows of a statement with a position column N from 0, as a derived table.
QString numbered(const QStringList& rows)
{
    QStringList selects;
    for (int i = 0; i < rows.size(); ++i)
        selects << QStringLiteral("SELECT %1 AS N, %2").arg(i).arg(rows.at(i));
    return selects.join(QStringLiteral(" UNION ALL "));
}

// A version-11 line may have no discount: none is 0, which sums the same.
bool discountRequired(StepWork& work)
{
    bool nullable = false;
    return work.columnIs("tblSalesInvoice", "DISCOUNT", "IS_NULLABLE = 'YES'", &nullable)
        && (!nullable
            || (work.run(QStringLiteral("UPDATE tblSalesInvoice SET DISCOUNT = 0 WHERE DISCOUNT IS NULL"))
                && work.run(QStringLiteral("ALTER TABLE tblSalesInvoice MODIFY DISCOUNT DOUBLE NOT NULL"))));
}

// A role text that is none of the old two ('ADMIN', 'SALES PERSON') becomes a
// role of its own name that may use no module, so that no user gains a right
// by the upgrade and none is lost; where that name is one of the new roles' (or
// empty), the role's name says that it is the old one.
bool roleTextsToIds(StepWork& work)
{
    const QString carried = QStringLiteral("TRIM(CONCAT(COALESCE(u.ROLE, ''), IF(u.ROLE IN (%1) OR TRIM(COALESCE("
                                           "u.ROLE, '')) = '', ' (old role)', '')))")
                                .arg(kUpgradeRoles.join(QStringLiteral(", ")));
    const QString known = QStringLiteral("u.ROLE IN ('ADMIN', 'SALES PERSON')");
    return work.run(QStringLiteral("ALTER TABLE tblUsers ADD COLUMN IF NOT EXISTS `ROLE_ID` INT NULL AFTER `ROLE`"))
        && work.run(QStringLiteral("INSERT INTO tblRoles (ID, NAME) SELECT %1, k.NAME FROM (SELECT NAME, DENSE_RANK() "
                                   "OVER (ORDER BY NAME) + %2 AS N FROM (SELECT DISTINCT %3 AS NAME FROM tblUsers u "
                                   "WHERE u.ROLE_ID IS NULL AND NOT %4) d) k WHERE NOT EXISTS (SELECT 1 FROM tblRoles "
                                   "r WHERE r.NAME = k.NAME)")
                        .arg(nthId("k.N"))
                        .arg(kUpgradeRoles.size() - 1)
                        .arg(carried, known))
        && work.run(QStringLiteral("UPDATE tblUsers u SET u.ROLE_ID = (SELECT r.ID FROM tblRoles r WHERE r.NAME = CASE "
                                   "WHEN u.ROLE = 'ADMIN' THEN 'ADMINISTRATOR' WHEN %1 THEN 'SALES PERSON' ELSE %2 "
                                   "END) WHERE u.ROLE_ID IS NULL")
                        .arg(known, carried));
}

// The items of a notice, the first few of them when there are many.
QString listed(const QStringList& items)
{
    const int shown = 20;
    if (items.size() <= shown)
        return items.join(QStringLiteral("; "));
    return DatabaseManager::tr("%1 and %2 more")
        .arg(items.mid(0, shown).join(QStringLiteral("; ")))
        .arg(items.size() - shown);
}

// The users whose role was carried over, read from the roles themselves: told
// the same when the step runs again after a cut.
bool tellCarriedRoles(StepWork& work)
{
    QVector<QStringList> roles;
    if (!work.readAll(QStringLiteral("SELECT r.NAME, COUNT(*), GROUP_CONCAT(u.LOGIN_NAME ORDER BY u.LOGIN_NAME "
                                     "SEPARATOR ', ') FROM tblUsers u JOIN tblRoles r ON r.ID = u.ROLE_ID WHERE "
                                     "r.NAME NOT IN (%1) GROUP BY r.ID, r.NAME ORDER BY r.NAME")
                          .arg(kUpgradeRoles.join(QStringLiteral(", "))),
                      &roles))
        return false;
    int users = 0;
    QStringList said;
    for (const QStringList& role : qAsConst(roles)) {
        users += role.at(1).toInt();
        said << QStringLiteral("%1: %2").arg(role.at(0), role.at(2));
    }
    if (users > 0) {
        addCarriedNotice(DatabaseManager::tr("Main Database Upgrade"),
                         DatabaseManager::tr("Users whose role this version did not know: %1. Each such role is "
                                             "kept under its own name and may use no module: its users can log in "
                                             "but use nothing until an ADMINISTRATOR user gives the role its "
                                             "modules in Manage Roles. The roles and their users: %2.")
                             .arg(users)
                             .arg(listed(said)));
    }
    return true;
}

// A purchase-order status text that is none of the five (or none at all)
// makes a draft: a draft changes no stock and waits for a person to set its
// status. The orders are told with their old texts.
bool statusTextsToNumbers(StepWork& work)
{
    QVector<QStringList> unknown;
    if (!work.readAll(QStringLiteral("SELECT ID, COALESCE(STATUS, '') FROM tblPOrders WHERE STATUS IS NULL OR STATUS "
                                     "NOT IN ('DRAFT', 'SENT', 'PARTIALLY RECEIVED', 'RECEIVED', 'CLOSED', '0', '1', "
                                     "'2', '3', '4') ORDER BY ID"),
                      &unknown)
        || !work.run(QStringLiteral("UPDATE tblPOrders SET STATUS = CASE STATUS WHEN 'DRAFT' THEN '0' WHEN 'SENT' THEN "
                                    "'1' WHEN 'PARTIALLY RECEIVED' THEN '2' WHEN 'RECEIVED' THEN '3' WHEN 'CLOSED' "
                                    "THEN '4' ELSE '0' END WHERE STATUS IS NULL OR STATUS NOT IN ('0', '1', '2', '3', "
                                    "'4')")))
        return false;
    if (unknown.isEmpty())
        return true;
    QStringList said;
    for (const QStringList& order : qAsConst(unknown))
        said << QStringLiteral("%1: '%2'").arg(order.at(0), order.at(1));
    addCarriedNotice(DatabaseManager::tr("Main Database Upgrade"),
                     DatabaseManager::tr("Purchase orders whose status this version did not know: %1. They are "
                                         "drafts now, which change no stock: please review them and set their "
                                         "status. The orders and their old statuses: %2.")
                         .arg(unknown.size())
                         .arg(listed(said)));
    return true;
}

// Tables an earlier version made without table options took the server's
// default (latin1 on many), and a shop's own server may have made others so:
// before the first step, each such table takes a new database's character set
// and engine, so that it stores every language a new database stores. A table
// in utf8, or made by a step in a new database's character set, keeps its
// columns (the last step widens utf8 to utf8mb4). A database at the current
// version runs no ladder and is left as it is.
bool unicodeTables(QSqlQuery& query)
{
    StepWork work(query, QString(), QString());
    QVector<QStringList> tables;
    if (!work.readAll(QStringLiteral("SELECT TABLE_NAME, kept FROM (SELECT TABLE_NAME, ENGINE, TABLE_COLLATION LIKE "
                                     "'utf8mb3%' OR TABLE_COLLATION = 'utf8mb4_unicode_ci' AS kept FROM "
                                     "information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND TABLE_TYPE = "
                                     "'BASE TABLE') t WHERE NOT kept OR ENGINE <> 'InnoDB' ORDER BY TABLE_NAME"),
                      &tables))
        return false;
    for (const QStringList& table : qAsConst(tables)) {
        const bool kept = table.at(1) == QLatin1String("1");
        const QString convert = kept ? QString() : QStringLiteral(", CONVERT TO ") + QLatin1String(kTableCharset);
        if (!work.run(QStringLiteral("ALTER TABLE `%1` ENGINE = INNODB%2").arg(table.at(0), convert)))
            return false;
    }
    return true;
}

// Every table and text column in utf8mb4, which stores any character (utf8
// holds none of four bytes). Each column keeps its collation's kind (a
// password's binary one, the grams' no-pad ones): one collation for all would
// make distinct keys equal. A table is converted by one statement, whole or
// not; a run after a cut finds the tables left. The group keys of the kept
// totals are digests in ascii and stay so.
bool fourByteTexts(StepWork& work)
{
    QVector<QStringList> columns;
    if (!work.run(QStringLiteral("ALTER DATABASE %1").arg(QLatin1String(kTableCharset)))
        || !work.readAll(QStringLiteral("SELECT t.TABLE_NAME, c.COLUMN_NAME, c.COLUMN_TYPE, c.IS_NULLABLE, "
                                        "c.COLUMN_DEFAULT, CASE WHEN c.COLLATION_NAME LIKE 'utf8mb3\\_%' THEN "
                                        "CONCAT('utf8mb4', SUBSTRING(c.COLLATION_NAME, 8)) WHEN c.COLLATION_NAME LIKE "
                                        "'%\\_bin' THEN 'utf8mb4_bin' ELSE 'utf8mb4_unicode_ci' END FROM "
                                        "information_schema.TABLES t LEFT JOIN information_schema.COLUMNS c ON "
                                        "c.TABLE_SCHEMA = t.TABLE_SCHEMA AND c.TABLE_NAME = t.TABLE_NAME AND "
                                        "c.CHARACTER_SET_NAME NOT IN ('utf8mb4', 'ascii') WHERE t.TABLE_SCHEMA = "
                                        "DATABASE() AND t.TABLE_TYPE = 'BASE TABLE' AND (t.TABLE_COLLATION <> "
                                        "'utf8mb4_unicode_ci' OR c.COLUMN_NAME IS NOT NULL) ORDER BY t.TABLE_NAME, "
                                        "c.ORDINAL_POSITION"),
                         &columns))
        return false;
    QMap<QString, QStringList> changes;
    for (const QStringList& column : qAsConst(columns)) {
        QStringList& table = changes[column.at(0)];
        if (column.at(1).isEmpty())
            continue;
        const bool nullable = column.at(3) == QLatin1String("YES");
        table << QStringLiteral(", MODIFY `%1` %2 CHARACTER SET utf8mb4 COLLATE %3 %4%5")
                     .arg(column.at(1), column.at(2), column.at(5),
                          nullable ? QStringLiteral("NULL") : QStringLiteral("NOT NULL"),
                          column.at(4).isEmpty() ? QString() : QStringLiteral(" DEFAULT ") + column.at(4));
    }
    for (auto table = changes.cbegin(); table != changes.cend(); ++table) {
        if (!work.run(QStringLiteral("ALTER TABLE `%1` DEFAULT %2%3")
                          .arg(table.key(), QLatin1String(kTableCharset), table->join(QString()))))
            return false;
    }
    return true;
}

QString stepText(const QString& databaseName, int step, int steps, const LadderRung& rung)
{
    return DatabaseManager::tr("Upgrading the database '%1': step %2 of %3, from %4 to %5. Please wait...")
        .arg(databaseName)
        .arg(step)
        .arg(steps)
        .arg(QLatin1String(rung.from), QLatin1String(rung.to));
}

// The databases whose ladder runs now: a check of one of them meanwhile (a timer
// served while the window shows) finds it busy rather than running it twice.
QSet<QString>& upgrading()
{
    static QSet<QString> names;
    return names;
}

} // namespace

bool DatabaseManager::isBeingUpgraded(const QString& databaseName)
{
    return upgrading().contains(databaseName);
}

bool DatabaseManager::checkAndUpgrade(const QString& databaseName, const QString& currentVersion, int kind)
{
    upgradeFailureTold = false;
    if (isBeingUpgraded(databaseName)) {
        checkFailure = QSqlError(tr("The database is being upgraded."), QString(), QSqlError::ConnectionError,
                                 QStringLiteral("2013"));
        return false;
    }
    // A sales check may run while the inventory's is in use (a timer served
    // while its window shows): each nesting level has a connection of its own.
    static int depth = 0;
    const QString connectionName = depth == 0 ? QStringLiteral("TEST") : QStringLiteral("TEST_%1").arg(depth);
    ++depth;
    bool usable = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connectionName);
        applyLogin(db);
        db.setDatabaseName(databaseName);
        // No busy box: the check takes milliseconds, less than building and painting one.
        SqlCall::clearLastFailure(connectionName);
        checkFailure = QSqlError();
        if (openConnection(db, &checkFailure)) {
            QSqlQuery query(db);
            usable = checkVersion(db, query, currentVersion, kind) && prepareCommitMarkers(db);
            if (!checkFailure.isValid())
                checkFailure = query.lastError().isValid() ? query.lastError() : SqlCall::lastFailure(connectionName);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName);
    --depth;
    return usable;
}

bool DatabaseManager::checkVersion(QSqlDatabase& db, QSqlQuery& query, const QString& currentVersion, int kind)
{
    if (!query.exec(QStringLiteral("SELECT DB_VERSION, ID FROM tblTillvane")) || !query.next())
        return false;
    const QString version = query.value(QStringLiteral("DB_VERSION")).toString();
    const QString versionId = query.value(QStringLiteral("ID")).toString();
    query.finish();

    const QLatin1String kindMarker(kind == 1 ? "INVENTORY" : "SALES");
    if ((kind != 1 && kind != 2) || !version.contains(kindMarker))
        return false;
    if (version == currentVersion)
        return true;

    UserNotice::inform(nullptr, tr("Database Upgrade"),
                       kind == 1 ? tr("Selected inventory database will be upgraded to latest version, and this may "
                                      "take several minutes depending upon the size of your database.")
                                 : tr("Selected sales database will be upgraded to latest version, and this may "
                                      "take several minutes depending upon the size of your database."));

    // From the rung that starts at the stored version, one rung after the other up
    // to the current version; no rung leads on from an older or a newer version.
    const auto end = std::end(kLadder);
    const auto first = std::find_if(std::begin(kLadder), end,
                                    [&version](const LadderRung& r) { return version == QLatin1String(r.from); });
    if (first == end)
        return false;
    auto last = first;
    while (last + 1 != end && QLatin1String(last->to) == QLatin1String((last + 1)->from))
        ++last;
    if (QLatin1String(last->to) != currentVersion)
        return false;
    return runLadder(db, versionId, first - std::begin(kLadder), last - first + 1);
}

bool DatabaseManager::runLadder(const QSqlDatabase& checked, const QString& versionId, int firstRung, int steps)
{
    const QString databaseName = checked.databaseName();
    LadderRun run;
    run.inventoryName = AppContext::instance()->settings->value(ACTIVE_INVENTORY_DB).toString();
    int failedAt = -1;

    // The steps' own connection, opened on their thread: a lost connection fails
    // the step that meets it rather than reconnecting into a session without
    // its rules, and the check is tried again from the stored version.
    const QString user = userName, pass = password, host = hostName;
    const int serverPort = port;
    const QString options = connectOptions(true).remove(QStringLiteral("MYSQL_OPT_RECONNECT=1;"));
    QEventLoop loop;
    std::unique_ptr<UserNotice::StepsWindow> window = UserNotice::steps(nullptr, tr("Database Upgrade"));
    window->show(1, steps, stepText(databaseName, 1, steps, kLadder[firstRung]));
    QThread* worker = QThread::create([&] {
        const QString connection = QStringLiteral("UPGRADE_%1").arg(reinterpret_cast<quintptr>(&run));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), connection);
            db.setUserName(user);
            db.setPassword(pass);
            db.setHostName(host);
            db.setPort(serverPort);
            db.setConnectOptions(options);
            db.setDatabaseName(databaseName);
            currentRun = &run;
            QSqlError openFailure;
            if (!openConnection(db, &openFailure)) {
                recordFailure(sqlErrorText(openFailure), openFailure);
                failedAt = 0;
            } else {
                QSqlQuery query(db);
                // The same rules whatever the server's own mode: a value that does
                // not fit fails its statement instead of being cut.
                if (!query.exec(QStringLiteral("SET SESSION sql_mode = 'STRICT_ALL_TABLES,ERROR_FOR_DIVISION_BY_"
                                               "ZERO,NO_AUTO_CREATE_USER,NO_ENGINE_SUBSTITUTION'"))) {
                    recordFailure(sqlErrorText(query.lastError()), query.lastError());
                    failedAt = 0;
                } else if (!unicodeTables(query)) {
                    failedAt = 0;
                }
                for (int i = 0; failedAt < 0 && i < steps; ++i) {
                    const LadderRung& rung = kLadder[firstRung + i];
                    if (i > 0) {
                        QMetaObject::invokeMethod(&loop, [&window, text = stepText(databaseName, i + 1, steps, rung),
                                                          i, steps] { window->show(i + 1, steps, text); });
                    }
                    if (!(this->*rung.step)(query, versionId, QString::fromLatin1(rung.to)))
                        failedAt = i;
                }
            }
            currentRun = nullptr;
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    upgrading().insert(databaseName);
    worker->start();
    // The window repaints while the steps run; the user's input waits.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    delete worker;
    upgrading().remove(databaseName);
    window.reset();

    Notices& carried = untoldCarried()[databaseName];
    for (const auto& notice : qAsConst(run.carried))
        addTo(&carried, notice.first, notice.second);
    if (failedAt < 0) {
        for (const auto& notice : carried + run.notices)
            UserNotice::inform(nullptr, notice.first, notice.second);
        untoldCarried().remove(databaseName);
        return true;
    }
    checkFailure = run.failureError;
    // A lost connection is tried again by the caller, which tells when that fails too.
    if (isConnectionLost(run.failureError))
        return false;
    // What the steps before the failed one did to old rows stays done: it is said with the failure.
    QString carriedText;
    for (const auto& notice : qAsConst(carried))
        carriedText += QStringLiteral("\n\n") + notice.second;
    untoldCarried().remove(databaseName);
    const LadderRung& rung = kLadder[firstRung + failedAt];
    upgradeFailureTold = true;
    UserNotice::inform(nullptr, tr("Database Upgrade"),
                       tr("The database '%1' could not be upgraded: step %2 of %3, from %4 to %5, failed: %6\n\nThe "
                          "database stays at version %4 and can not be used by this version of the program. Nothing "
                          "of the failed step counts: it runs again from its start when the database is opened "
                          "next.")
                               .arg(databaseName)
                               .arg(failedAt + 1)
                               .arg(steps)
                               .arg(QLatin1String(rung.from), QLatin1String(rung.to), run.failure)
                           + carriedText);
    return false;
}

bool DatabaseManager::upgradeInventory10To11(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The expense categories of an upgraded database are numbered 'Transport' 1,
    // 'Wages' 2, 'Utility Bills' 3.
    return work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblExpenseCategories ( `ID` INT NOT NULL "
                                   "AUTO_INCREMENT, `NAME` VARCHAR(100) NOT NULL, PRIMARY KEY (`ID`), UNIQUE INDEX "
                                   "`ID_UNIQUE` (`ID` ASC), UNIQUE INDEX `NAME_UNIQUE` (`NAME` ASC)) ENGINE = INNODB ")
                    + QLatin1String(kTableCharset))
        && work.run(QStringLiteral("INSERT INTO tblExpenseCategories (ID, NAME) SELECT %1, c.NAME FROM (%2) c WHERE "
                                   "NOT EXISTS (SELECT 1 FROM tblExpenseCategories)")
                        .arg(nthId("c.N"), numbered({"'Transport' AS NAME", "'Wages'", "'Utility Bills'"})))
        && work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblExpenses ( `ID` INT NOT NULL AUTO_INCREMENT, "
                                   "`CATEGORY_ID` INT NOT NULL, `DATED` DATE NOT NULL, `AMOUNT` DOUBLE NULL DEFAULT 0, "
                                   "`DESCRIPTION` VARCHAR(250) NULL, PRIMARY KEY (`ID`), UNIQUE INDEX `ID_UNIQUE` "
                                   "(`ID` ASC), INDEX `FK_CATEGORY_ID_idx` (`CATEGORY_ID` ASC), CONSTRAINT "
                                   "`FK_CATEGORY_ID` FOREIGN KEY (`CATEGORY_ID`) REFERENCES tblExpenseCategories "
                                   "(`ID`) ON DELETE NO ACTION ON UPDATE NO ACTION) ENGINE = INNODB ")
                    + QLatin1String(kTableCharset))
        && work.storeVersion();
}

bool DatabaseManager::upgradeInventory11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return work.run(QStringLiteral("ALTER TABLE tblPODetails ADD COLUMN IF NOT EXISTS STOCK_ID VARCHAR(50) NOT NULL "
                                   "DEFAULT '-1'"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeInventory12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return work.run(QStringLiteral("ALTER TABLE tblInventory ADD COLUMN IF NOT EXISTS REORDER_LEVEL INT NOT NULL "
                                   "DEFAULT 0, ADD COLUMN IF NOT EXISTS REORDER_QUANTITY INT NOT NULL DEFAULT 0"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeInventory13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    if (!work.run(QStringLiteral("ALTER TABLE tblInventory MODIFY EXPIRY_DATE DATE DEFAULT NULL"))
        || !work.run(QStringLiteral("ALTER TABLE tblPODetails MODIFY EXPIRY_DATE DATE DEFAULT NULL"))
        || !work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblRoles ( `ID` INT NOT NULL AUTO_INCREMENT, `NAME` "
                                    "VARCHAR(100) NOT NULL, UNIQUE INDEX (`NAME` ASC), PRIMARY KEY (`ID`)) ENGINE = "
                                    "INNODB ")
                     + QLatin1String(kTableCharset))
        || !work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblPermissions ( `ID` INT NOT NULL AUTO_INCREMENT, "
                                    "`ROLE_ID`  INT NOT NULL, `MODULE_ID` INT NOT NULL, PRIMARY KEY (`ID`), UNIQUE "
                                    "INDEX `ID_UNIQUE` (`ID` ASC), INDEX `ROLE_ID_idx` (`ROLE_ID` ASC), CONSTRAINT "
                                    "`FK_ROLE_ID` FOREIGN KEY (`ROLE_ID`) REFERENCES tblRoles (`ID`) ON DELETE NO "
                                    "ACTION ON UPDATE NO ACTION) ENGINE = INNODB ")
                     + QLatin1String(kTableCharset))
        || !work.run(QStringLiteral("INSERT INTO tblRoles (ID, NAME) SELECT %1, r.NAME FROM (%2) r WHERE NOT EXISTS "
                                    "(SELECT 1 FROM tblRoles)")
                         .arg(nthId("r.N"), numbered({QStringLiteral("%1 AS NAME").arg(kUpgradeRoles.at(0)),
                                                      kUpgradeRoles.at(1), kUpgradeRoles.at(2), kUpgradeRoles.at(3),
                                                      kUpgradeRoles.at(4)})))
        // Unlike a new database, the MANAGER role of an upgraded one starts without the point of sale.
        // The roles are met by name: their ids are the server's.
        || !work.run(QStringLiteral("INSERT INTO tblPermissions (ID, ROLE_ID, MODULE_ID) SELECT %1, r.ID, m.MODULE_ID "
                                    "FROM (%2) m JOIN tblRoles r ON r.NAME = m.NAME WHERE NOT EXISTS (SELECT 1 FROM "
                                    "tblPermissions)")
                         .arg(nthId("m.N"),
                              numbered({"'SALES PERSON' AS NAME, 0 AS MODULE_ID", "'PURCHASE MANAGER', 4",
                                        "'MANAGER', 1", "'MANAGER', 2", "'MANAGER', 3", "'MANAGER', 4", "'MANAGER', 5",
                                        "'ASSISTANT MANAGER', 0", "'ASSISTANT MANAGER', 1",
                                        "'ASSISTANT MANAGER', 2"}))))
        return false;
    // The users' role texts become role ids: 'ADMIN' the administrator, 'SALES PERSON' the sales person.
    bool roleTexts = false;
    if (!work.columnIs("tblUsers", "ROLE", "TRUE", &roleTexts)
        || (roleTexts && !roleTextsToIds(work)))
        return false;
    return work.run(QStringLiteral("ALTER TABLE tblUsers DROP COLUMN IF EXISTS `ROLE`, MODIFY `ROLE_ID` INT NOT NULL, "
                                   "ADD INDEX IF NOT EXISTS `FK_ROLE_ID_USERS_TABLE_idx` (`ROLE_ID` ASC)"))
        && work.run(QStringLiteral("ALTER TABLE tblUsers ADD CONSTRAINT `FK_ROLE_ID_USERS_TABLE` FOREIGN KEY IF NOT "
                                   "EXISTS (`ROLE_ID`) REFERENCES tblRoles (`ID`)"))
        && tellCarriedRoles(work) && work.storeVersion();
}

bool DatabaseManager::upgradeInventory14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The plain passwords go straight to the current form, in a column wide enough for it.
    if (!work.run(passwordColumn("tblUsers", "PASSWORD")) || !work.run(QStringLiteral("START TRANSACTION")))
        return false;
    // The passwords are hashed and the version moved in one transaction, with the
    // version row locked first: a repeated or concurrent run finds the version
    // moved on and hashes nothing a second time.
    QVariant version;
    QMap<QString, QString> passwords;
    bool hashed = work.read(QStringLiteral("SELECT DB_VERSION FROM tblTillvane WHERE ID = ? FOR UPDATE"), {versionId},
                            &version)
        && (version.toString() == fromVersionOf(newVersion)
            || work.refuse(tr("The database no longer stands at version %1: another program may have upgraded it "
                              "meanwhile.")
                               .arg(fromVersionOf(newVersion))))
        && work.run(QStringLiteral("SELECT ID, PASSWORD FROM tblUsers FOR UPDATE"));
    while (hashed && query.next())
        passwords.insert(query.value(0).toString(), query.value(1).toString());
    for (auto user = passwords.cbegin(); hashed && user != passwords.cend(); ++user) {
        const QString form = PasswordHash::store(user.value());
        hashed = (!form.isEmpty() || work.refuse(tr("A password could not be hashed.")))
            && work.run(QStringLiteral("UPDATE tblUsers SET PASSWORD = ? WHERE ID = ?"), {form, user.key()});
    }
    if (hashed && work.storeVersion() && work.run(QStringLiteral("COMMIT")))
        return true;
    query.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool DatabaseManager::upgradeInventory15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return work.run(QStringLiteral("ALTER TABLE tblPODetails ADD COLUMN IF NOT EXISTS RECEIVED_QUANTITY INT NOT NULL "
                                   "DEFAULT 0, ADD COLUMN IF NOT EXISTS DISCOUNT DOUBLE NOT NULL DEFAULT 0, ADD COLUMN "
                                   "IF NOT EXISTS REORDER_LEVEL INT NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS "
                                   "REORDER_QUANTITY INT NOT NULL DEFAULT 0, ADD COLUMN IF NOT EXISTS STOCK_CODE "
                                   "VARCHAR(100) NULL"))
        && work.run(QStringLiteral("ALTER TABLE tblPOrders ADD COLUMN IF NOT EXISTS LAST_MODIFIED DATETIME NULL"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeInventory16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    if (!work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblQuestions (ID INT NOT NULL AUTO_INCREMENT, USER_ID  "
                                 "INT NOT NULL, QUESTION_ID INT NOT NULL, ANSWER VARCHAR(50) NOT NULL, PRIMARY KEY (ID), "
                                 "UNIQUE INDEX ID_UNIQUE (ID ASC), INDEX USER_ID_idx (USER_ID ASC), CONSTRAINT "
                                 "FK_USER_ID FOREIGN KEY (USER_ID) REFERENCES tblUsers (ID) ON DELETE NO ACTION ON "
                                 "UPDATE NO ACTION) ENGINE = INNODB ")
                      + QLatin1String(kTableCharset))
        || !work.storeVersion())
        return false;
    addNotice(tr("Main Database Upgrade"),
              tr("Your main inventory database has been upgraded successfully. There is a new function in this "
                 "version. You can set the security questions for ADMINISTRATOR user from Users dialog. This "
                 "will help you to login in the case of forgotten password. Please set the security questions "
                 "now."));
    return true;
}

bool DatabaseManager::upgradeInventory17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // Purchase-order status texts become status numbers, while the column holds texts.
    bool texts = false;
    if (!work.run(QStringLiteral("ALTER TABLE tblPOrders ADD COLUMN IF NOT EXISTS PAYMENT_STATUS INT NOT NULL DEFAULT "
                                 "0, ADD COLUMN IF NOT EXISTS PAID_AMOUNT DOUBLE NULL DEFAULT 0"))
        || !work.columnIs("tblPOrders", "STATUS", "DATA_TYPE <> 'int'", &texts)
        || (texts && !statusTextsToNumbers(work))
        || !work.run(QStringLiteral("ALTER TABLE tblPOrders MODIFY `STATUS` INT NOT NULL"))
        || !work.storeVersion())
        return false;
    addNotice(tr("Main Database Upgrade"),
              tr("Your main inventory database has been upgraded successfully. We have added payment status field "
                 "in purchase order. Please review your purchase order and update payment status and paid amount "
                 "fields of purchase orders. "));
    return true;
}

bool DatabaseManager::upgradeInventory18To19(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    if (!work.run(passwordColumn("tblUsers", "PASSWORD")) || !work.run(passwordColumn("tblQuestions", "ANSWER")))
        return false;
    // An old form that lost bytes (empty, cut at a zero or holding U+FFFD) is
    // shared by many passwords and opens nothing now: its user needs a new password.
    if (!work.run(QStringLiteral("SELECT LOGIN_NAME, PASSWORD FROM tblUsers ORDER BY LOGIN_NAME")))
        return false;
    QStringList locked;
    while (query.next()) {
        if (PasswordHash::isLostOldForm(query.value(1).toString()))
            locked << query.value(0).toString();
    }
    if (!work.storeVersion())
        return false;
    if (!locked.isEmpty()) {
        addCarriedNotice(tr("Main Database Upgrade"),
                  tr("The passwords of these users could not be carried over: %1. They can not log in until an "
                     "ADMINISTRATOR user sets a new password for each of them in the Users dialog. An "
                     "ADMINISTRATOR user's password can be set at the login screen (\"Set Administrator "
                     "Password...\") by whoever types a login to the database server that may write this "
                     "database.")
                      .arg(locked.join(QStringLiteral(", "))));
    }
    return true;
}

bool DatabaseManager::upgradeInventory19To20(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // A period's expense total reads its days through an index, not every expense ever booked.
    return work.run(QStringLiteral("ALTER TABLE tblExpenses ADD INDEX IF NOT EXISTS DATED (DATED)"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeInventory20To21(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The sale screen reads one page of product buttons, and its product search
    // the names typed, through indexes instead of every batch.
    return work.run(QStringLiteral("ALTER TABLE tblInventory ADD INDEX IF NOT EXISTS SHOW_ON_POS (SHOW_ON_POS, "
                                   "PRODUCT_ID)"))
        && work.run(QStringLiteral("ALTER TABLE tblProducts ADD INDEX IF NOT EXISTS BY_NAME (NAME), ADD INDEX IF NOT "
                                   "EXISTS CATEGORY_NAME (CATEGORY_ID, NAME)"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeInventory21To22(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // Wrong recovery answers are counted with the user, for every run and till.
    return work.run(QStringLiteral("ALTER TABLE tblUsers ADD COLUMN IF NOT EXISTS RECOVERY_FAILURES INT NOT NULL "
                                   "DEFAULT 0, ADD COLUMN IF NOT EXISTS RECOVERY_NEXT_TRY DATETIME NULL"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales11To12(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // A version-11 sale may have no time stamp, which the column refuses from now on.
    if (!work.run(QStringLiteral("UPDATE tblSalesTransactions SET TIME_STAMP = ? WHERE TIME_STAMP IS NULL"),
                  {QLatin1String(kNoTimeStamp)}))
        return false;
    const int timed = work.rowsAffected();
    if (!work.run(QStringLiteral("ALTER TABLE tblSalesTransactions MODIFY TIME_STAMP DATETIME NOT NULL"))
        || !discountRequired(work) || !work.storeVersion())
        return false;
    if (timed > 0) {
        addCarriedNotice(tr("Sales Database Upgrade"),
                  tr("Sales stored without a time: %1. They now carry the time %2, outside every period the "
                     "reports ask for, as they were before.")
                      .arg(timed)
                      .arg(QLatin1String(kNoTimeStamp)));
    }
    return true;
}

bool DatabaseManager::upgradeSales12To13(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return work.run(QStringLiteral("ALTER TABLE tblSalesTransactions ADD COLUMN IF NOT EXISTS PAYMENT_TYPE VARCHAR(50) "
                                   "NULL, ADD COLUMN IF NOT EXISTS REFERENCE_NUMBER VARCHAR(100) NULL"))
        && discountRequired(work) && work.storeVersion();
}

bool DatabaseManager::upgradeSales13To14(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return work.run(QStringLiteral("ALTER TABLE tblSalesTransactions ADD COLUMN IF NOT EXISTS STORE_ID VARCHAR(100) "
                                   "NULL, ADD COLUMN IF NOT EXISTS TERMINAL_ID VARCHAR(50) NULL"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales14To15(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // Each line takes the category of its product (of the last one of that name)
    // in the inventory database; a line whose product is gone gets an empty one.
    QString inventory;
    if (!work.run(QStringLiteral("ALTER TABLE tblSalesInvoice ADD COLUMN IF NOT EXISTS CATEGORY VARCHAR(100) NULL "
                                 "DEFAULT 'NOT SET'"))
        || !work.inventoryHoldingSales(&inventory))
        return false;
    if (!inventory.isEmpty()
        && !work.run(QStringLiteral("UPDATE tblSalesInvoice s LEFT JOIN (SELECT p.NAME, c.NAME AS CATEGORY FROM "
                                    "%1.tblProducts p JOIN (SELECT MAX(ID) AS ID FROM %1.tblProducts GROUP BY NAME) "
                                    "last ON last.ID = p.ID JOIN %1.tblProductCategories c ON c.ID = p.CATEGORY_ID) k "
                                    "ON k.NAME = s.PRODUCT_NAME SET s.CATEGORY = COALESCE(k.CATEGORY, '')")
                         .arg(inventory)))
        return false;
    return work.storeVersion();
}

bool DatabaseManager::upgradeSales15To16(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // Each line takes the tax rate of the product of its stock code in the
    // inventory database; a line whose stock is gone keeps the rate 0.
    QString inventory;
    if (!work.run(QStringLiteral("ALTER TABLE tblSalesInvoice ADD COLUMN IF NOT EXISTS TAX_RATE DOUBLE NULL DEFAULT "
                                 "0.0"))
        || !work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblPendingPayments( ID INT(11) NOT NULL "
                                    "AUTO_INCREMENT, TRANSACTION_ID INT(11) NOT NULL, BUTTON_INDEX INT(11) NOT NULL , "
                                    "PAYMENT_NAME VARCHAR(50) NOT NULL , PRIMARY KEY (ID), INDEX TRANSACTION_ID "
                                    "(TRANSACTION_ID ASC), CONSTRAINT tblPendingPayments_ibfk_1 FOREIGN KEY "
                                    "(TRANSACTION_ID) REFERENCES tblSalesTransactions (ID)) ENGINE = INNODB ")
                         + QLatin1String(kTableCharset))
        || !work.inventoryHoldingSales(&inventory))
        return false;
    if (!inventory.isEmpty()
        && !work.run(QStringLiteral("UPDATE tblSalesInvoice s JOIN %1.tblInventory i ON i.BAR_CODE = s.BAR_CODE JOIN "
                                    "%1.tblProducts p ON p.ID = i.PRODUCT_ID SET s.TAX_RATE = p.TAX_RATE")
                         .arg(inventory)))
        return false;
    if (!work.storeVersion())
        return false;
    addNotice(tr("Sales Database Upgrade"), tr("Active sales database has been upgraded successfully."));
    return true;
}

bool DatabaseManager::upgradeSales16To17(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // Paid, partly paid or unpaid; where two rules meet, the later one holds
    // (a refund whose amount due equals its negative total ends unpaid).
    if (!work.run(QStringLiteral("UPDATE tblSalesTransactions SET STATUS = CASE WHEN AMOUNT_DUE >= GRAND_TOTAL THEN 0 "
                                 "WHEN AMOUNT_DUE > 0.0 AND AMOUNT_DUE < GRAND_TOTAL AND PAID != 0.0 THEN 1 WHEN "
                                 "AMOUNT_DUE <= 0.0 THEN 2 ELSE STATUS END"))
        || !work.storeVersion())
        return false;
    addNotice(tr("Sales Database Upgrade"), tr("Active sales database has been upgraded successfully."));
    return true;
}

bool DatabaseManager::upgradeSales17To18(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // Lines with a negative amount are returns.
    return work.run(QStringLiteral("ALTER TABLE tblSalesInvoice ADD COLUMN IF NOT EXISTS RETURNED INT(11) NULL DEFAULT "
                                   "0"))
        && work.run(QStringLiteral("UPDATE tblSalesInvoice SET RETURNED = 1 WHERE SUB_TOTAL < 0"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales18To19(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // A sale line holds the whole stock code and product name of the inventory, so
    // that its deletion and return find the batch again; short-period reports read
    // their period through the index on the sale's time instead of the whole history.
    return work.run(QStringLiteral("ALTER TABLE tblSalesInvoice MODIFY BAR_CODE VARCHAR(100) NULL, MODIFY "
                                   "PRODUCT_NAME VARCHAR(150) NOT NULL"))
        && work.run(QStringLiteral("ALTER TABLE tblSalesTransactions ADD INDEX IF NOT EXISTS TIME_STAMP (TIME_STAMP)"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales19To20(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The sales list's search by customer reads the stored names and then the
    // sales of the names found, through an index, instead of every sale.
    return work.run(QStringLiteral("ALTER TABLE tblSalesTransactions ADD INDEX IF NOT EXISTS CUSTOMER (CUSTOMER)"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales20To21(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // A period's sums read the sales' times and statuses and their lines'
    // amounts from two indexes alone, never the rows: a year of five million
    // lines took a third of the time.
    return work.run(QStringLiteral("ALTER TABLE tblSalesTransactions ADD INDEX IF NOT EXISTS TIME_STATUS (TIME_STAMP, "
                                   "STATUS)"))
        && work.run(QStringLiteral("ALTER TABLE tblSalesInvoice ADD INDEX IF NOT EXISTS LINE_TOTALS (TRANSACTION_ID, "
                                   "RETURNED, SUB_TOTAL, SUB_TAX, DISCOUNT, PURCHASE_SUB_TOTAL, QUANTITY)"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales21To22(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The sales list's search by customer finds the names that contain the
    // typed text through their grams: reading every name along the index on
    // CUSTOMER took a tenth of a second at 20,000 names, growing with them.
    return work.run(QStringLiteral("CREATE TABLE IF NOT EXISTS tblSaleCustomerGrams (GRAM VARCHAR(3) CHARACTER SET "
                                   "utf8mb4 COLLATE utf8mb4_unicode_nopad_ci NOT NULL, CUSTOMER VARCHAR(100) "
                                   "CHARACTER SET utf8mb4 COLLATE utf8mb4_nopad_bin NOT NULL, PRIMARY KEY (GRAM, "
                                   "CUSTOMER)) ENGINE = INNODB ")
                    + QLatin1String(kTableCharset))
        && work.run(SaleCustomerGrams::fillFromSalesStatement()) && work.storeVersion();
}

bool DatabaseManager::upgradeSales22To23(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The lines' totals index holds their category and sub-items too, so that a
    // period's grouping by category reads it alone, as the sums do, and never the
    // rows: one index, widened, for a sale line to write rather than two.
    return work.run(QStringLiteral("ALTER TABLE tblSalesInvoice DROP INDEX IF EXISTS LINE_TOTALS, ADD INDEX "
                                   "LINE_TOTALS (TRANSACTION_ID, RETURNED, SUB_TOTAL, SUB_TAX, DISCOUNT, "
                                   "PURCHASE_SUB_TOTAL, QUANTITY, CATEGORY, SUB_ITEMS)"))
        && work.storeVersion();
}

bool DatabaseManager::upgradeSales23To24(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    // The kept totals of closed days, which a year's report reads instead of
    // the year's lines; empty at first, filled by the reports.
    return work.run(QLatin1String(kKeptDaysTable) + QLatin1String(kTableCharset))
        && work.run(QLatin1String(kKeptDayTotalsTable) + QLatin1String(kTableCharset)) && work.storeVersion();
}

bool DatabaseManager::upgradeInventory22To23(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return fourByteTexts(work) && work.storeVersion();
}

bool DatabaseManager::upgradeSales24To25(QSqlQuery& query, const QString& versionId, const QString& newVersion)
{
    StepWork work(query, versionId, newVersion);
    return fourByteTexts(work) && work.storeVersion();
}
