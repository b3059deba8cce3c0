#pragma once

#include <QSqlDatabase>
#include <QString>

class QSqlQuery;

// Writes that choose a generated code (product or stock) insert their row under
// a placeholder code, search the free number and set it inside one transaction.
// Read committed lets the search see what other tills committed meanwhile, and the
// placeholder's unique key makes a second till's insert wait until the first
// till's code is set, so two tills never choose the same number; a failure rolls
// everything back, so no placeholder row is left behind.
class CodeTransaction
{
public:
    explicit CodeTransaction(QSqlDatabase db);
    ~CodeTransaction(); // rolls back unless committed

    CodeTransaction(const CodeTransaction&) = delete;
    CodeTransaction& operator=(const CodeTransaction&) = delete;

    bool begun() const { return m_begun; }
    bool commit();

private:
    QSqlDatabase m_db;
    bool m_begun = false;
    bool m_done = false;
};

// Runs the prepared query; a failure goes to the debug log with the driver's text.
bool execLogged(QSqlQuery& query);

// Whether the look-up (a statement with the placeholder :code) finds a row for the
// code. A failed statement sets *ok false.
bool codeFound(QSqlQuery& lookup, const QString& code, bool* ok);

// The smallest number, not below start, that the look-up finds no row for.
qint64 firstFreeNumber(QSqlQuery& lookup, qint64 start, bool* ok);
