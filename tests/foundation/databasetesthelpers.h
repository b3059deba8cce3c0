#pragma once

// Helpers shared by the database manager, schema and upgrade tests.

#include "foundation/databasemanager.h"
#include "tests/support/testsupport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

namespace DatabaseTest {

// Gives the database manager the private server's login.
inline void useTestServer()
{
    const ServerParameters server = TestDatabase::server();
    DatabaseManager::instance()->setServerParameters(server.user, server.password, server.port, server.host);
}

// Every row of a statement with its columns joined by '|' (NULL shows as "NULL");
// a failed statement gives one row with its error.
inline QStringList rows(QSqlDatabase db, const QString& sql, const QVariantList& values = {})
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

inline QString fixture(const char* fileName)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + QLatin1String(fileName));
}

} // namespace DatabaseTest
