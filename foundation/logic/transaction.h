#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

class QSqlDriver;

// A transaction on one connection: begun by the constructor, rolled back by
// the destructor unless commit() worked.
//
// The client library reconnects a dropped connection on its next statement;
// inside a transaction that would run the rest of the unit as single
// autocommitted statements. While a Transaction lives the connection does not
// reconnect: a lost connection fails every further statement of the unit, and
// the first statement after the unit reconnects.
class Transaction
{
public:
    explicit Transaction(const QSqlDatabase& db);
    // On the connection the query runs on.
    explicit Transaction(const QSqlQuery& query);
    ~Transaction();

    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool begun() const { return m_begun; }
    bool commit();

private:
    void begin();

    QSqlDriver* m_driver;
    QString m_connection;
    bool m_begun = false;
    bool m_done = false;
};

// Runs unit in one transaction and commits when it returns true. A deadlock
// (two tills meeting on one row) rolls the unit back and runs it again, a few
// times, before it counts as failed. On failure nothing of the unit stays and
// *error, when given, holds the reason.
bool runInTransaction(const QSqlDatabase& db, const std::function<bool()>& unit, QSqlError* error = nullptr);

// Server and client error codes a unit may meet.
bool isDeadlock(const QSqlError& error);
bool isConnectionLost(const QSqlError& error);
