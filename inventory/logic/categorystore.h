#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The columns of both category tables, in their order.
namespace CategoryColumn {
enum Column : int { Id, Name, Count };
} // namespace CategoryColumn

// Writes and checks product or expense categories. Rename and delete count as
// failed when no row matched (another till deleted the category meanwhile).
class CategoryStore
{
public:
    enum Kind {
        ProductCategories, // tblProductCategories, used by tblProducts
        ExpenseCategories, // tblExpenseCategories, used by tblExpenses
    };

    CategoryStore(const QSqlDatabase& db, Kind kind);

    QString table() const;

    // "Name" (in the ManageCategories context, for tr()) when the name is longer
    // than its table's column, with the column's width in *limit; empty when it
    // fits. Add and rename refuse such a name, and failureText() says why.
    QString overlongField(const QString& name, int* limit) const;

    bool add(const QString& name);
    bool rename(qint64 id, const QString& name);
    bool remove(qint64 id);
    // How many rows of the using table name the category; -1 when the count failed.
    int usage(qint64 id);
    // How many categories have this name, letter case ignored; -1 when the count failed.
    int namesLike(const QString& name);

    // The server's text of the last failure, empty when none was given.
    QString failureText() const { return m_failure; }

private:
    bool write(const QString& statement, qint64 id, const QString& name);
    bool nameFits(const QString& name);
    int count(const QString& statement, const QString& placeholder, const QVariant& value);

    QSqlDatabase m_db;
    Kind m_kind;
    QString m_failure;
};
