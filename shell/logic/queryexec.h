#pragma once

#include <functional>

class QSqlQuery;

// Executes the prepared query; a failure goes to the debug log with the
// server's and the driver's text and the statement.
bool execOrLog(QSqlQuery* query);

// Runs `steps` in one transaction of the inventory database: when they return
// true their changes are committed, otherwise none of them stays.
bool inInventoryTransaction(const std::function<bool()>& steps);
