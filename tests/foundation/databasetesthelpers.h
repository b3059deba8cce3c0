#pragma once

// Helpers shared by the database manager, schema and upgrade tests.

#include "foundation/logic/databasemanager.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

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

inline QString fixture(const char* fileName)
{
    return QFINDTESTDATA(QStringLiteral("fixtures/") + QLatin1String(fileName));
}

} // namespace DatabaseTest
