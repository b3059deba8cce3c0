#pragma once

class QSqlQuery;

// Executes the prepared query; a failure goes to the debug log with the
// server's and the driver's text and the statement.
bool execOrLog(QSqlQuery* query);
