/*
 * Helpers for running inventory statements: one logs a failed prepared query, and the other wraps
 * steps in one transaction.
 */
#include "shell/logic/queryexec.h"

#include "foundation/logic/databasemanager.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

bool execOrLog(QSqlQuery* query)
{
    if (query->exec())
        return true;
    qDebug().noquote() << query->lastError().databaseText() + QStringLiteral("    ") + query->lastError().driverText()
                       << query->lastQuery();
    return false;
}

bool inInventoryTransaction(const std::function<bool()>& steps)
{
    QSqlDatabase* db = DatabaseManager::instance()->inventoryDatabase();
    if (!db || !db->transaction()) {
        if (db)
            qDebug().noquote() << db->lastError().text();
        return false;
    }
    // A failed commit also ends in a rollback and false, as when the steps refuse.
    if (steps() && db->commit())
        return true;
    db->rollback();
    return false;
}
