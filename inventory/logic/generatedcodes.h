#pragma once

#include "foundation/logic/transaction.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

class SqlCall;

// Writes that choose a generated code (product or stock) insert their row under
// a placeholder code, search the free number and set it inside one transaction,
// so a failure rolls everything back and no placeholder row is left behind. A
// named server lock per database and kind of code lets one till at a time do so:
// two tills never choose the same number, and their placeholder rows cannot
// deadlock on the unique index. Read committed lets the search see codes that
// typed adds committed meanwhile. The transaction is a Transaction: a connection
// lost inside it fails the whole add.
class CodeTransaction
{
public:
    // lockName names the kind of code, e.g. "product_code".
    CodeTransaction(QSqlDatabase db, const QString& lockName);
    ~CodeTransaction(); // rolls back unless committed, and releases the lock

    CodeTransaction(const CodeTransaction&) = delete;
    CodeTransaction& operator=(const CodeTransaction&) = delete;

    bool begun() const { return m_transaction && m_transaction->begun(); }
    bool commit() { return m_transaction && m_transaction->commit(); }

private:
    bool lock();
    void unlock();

    QSqlDatabase m_db;
    QString m_lockName;
    bool m_locked = false;
    std::optional<Transaction> m_transaction;
};

// A text to bind: an empty text is stored as empty, not as NULL as a null QString would be.
QString boundText(const QString& text);

// Whether the look-up (a statement with the placeholder :code) finds a row for the
// code. A failed statement sets *ok false.
bool codeFound(SqlCall& lookup, const QString& code, bool* ok);

// The smallest number, not below start, that the look-up finds no row for.
qint64 firstFreeNumber(SqlCall& lookup, qint64 start, bool* ok);
