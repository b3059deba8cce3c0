/*
 * Runs a prepared query and returns its success; on failure it logs both error texts and the
 * statement.
 */
#include "shell/queryexec.h"

#include <QDebug>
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
