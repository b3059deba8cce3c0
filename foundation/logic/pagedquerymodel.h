#pragma once

#include "foundation/logic/sqlcall.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlRecord>
#include <QVariantList>
#include <QVector>

#include <functional>

// A statement for PagedQueryModel: a SELECT whose text ends in its WHERE clause
// and whose first column is key (an expression such as "i.ID", unique and not
// null); values are bound to its '?' placeholders in order. The page (" AND
// key > ? ORDER BY key LIMIT n") follows the text. A statement that chooses its
// page in a derived table puts the rest of the statement after it into tail
// (without placeholders), ending in its own ORDER BY of the page's key. A
// statement whose rows can be counted for less than the whole statement costs
// gives bound: a "SELECT COUNT(*) ..." with the same values that counts at
// least as many rows (the batches a join would take, say). A statement whose
// text holds the server to the key's order (an index hint, a join order) gives
// sortedText for sorted pages: the same rows and columns with the same
// placeholders, free to read along an index of the sorted column.
struct PagedStatement
{
    QString text;
    QString key;
    QVariantList values;
    QString tail = QString();
    QString bound = QString();
    QString sortedText = QString();
};

// A read-only list model over one statement that reads its rows a page at a
// time, ordered by a unique key that is its first column. Each page is one
// statement that continues after the last key read ("key > ? ORDER BY key
// LIMIT n"), so opening or scrolling a list costs the rows on screen only,
// whatever the table's size.
// Like a QSqlQueryModel it offers further rows through canFetchMore() and
// fetchMore(); rows added after the query ran show when it runs again. The
// edit role gives the stored values, the display role displayValue().
// sort() orders the pages on the server by a column, ties by the key in the
// same direction, so that an index of the column (which ends in the key) gives
// the order read forwards or backwards: a page still continues after the last
// row read (its column's value, then its key), so a sorted list of millions
// holds the rows read, never the whole, and reads only them where the column
// has an index. A column without one sorts every row for each page: its title
// says so in its tip (setIndexedColumns()).
class PagedQueryModel : public QAbstractTableModel
{
public:
    explicit PagedQueryModel(QObject* parent = nullptr);
    ~PagedQueryModel() override;

    // Reads the statement's first page; false (and lastError()) when it failed,
    // which leaves the model empty.
    bool setQuery(const PagedStatement& statement, const QSqlDatabase& db);
    // Runs the query again from its first page.
    bool refresh();
    // Reads every row that is not read yet, in one statement.
    void fetchAll();
    // Orders the statement's rows by column (-1: by the key alone), ties by
    // the key in the same direction, and reads its first page again; a later
    // setQuery() keeps the order. Nulls sort first ascending and last
    // descending, as on the server.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    int sortColumn() const { return m_sortColumn; }
    // The server sorts column by this expression, "%1" standing for the
    // column's value (a date the statement formats as text is read back with
    // STR_TO_DATE, say); the column's value itself by default.
    void setSortExpression(int column, const QString& expression);
    // The columns whose order an index gives the statement's rows (the key's
    // among them); the titles of the others tell that sorting by them reads
    // every row. Without this call no title tells anything.
    void setIndexedColumns(const QVector<int>& columns);
    // The columns whose every value is set and unique (a unique index on a
    // column never null): sorted by one, its value alone orders the rows, as
    // its index does not hold the key. Their titles tell nothing either.
    void setUniqueColumns(const QVector<int>& columns);
    // The tip of a title whose column has no index.
    static QString unindexedSortTip();

    // The rows of the whole statement, counted on the server; -1 when the count
    // failed (lastError() says why). The statement's columns have distinct names.
    qint64 countAll();
    // At least as many as the rows of the whole statement: the statement's
    // bound where it has one, for less than countAll() costs; otherwise the
    // rows counted. -1 when the count failed.
    qint64 countBound();
    // Runs the whole statement in its order, one statement with no page limit,
    // and gives the shown values (displayValue()) of these columns of each row,
    // in this order, to take as the row arrives, keeping none: memory stays
    // that of one row. take returns false to stop. False when the statement
    // failed (lastError() says why).
    bool readEach(const QVector<int>& columns, const std::function<bool(const QVariantList& shown)>& take);

    QSqlRecord record(int row) const;
    QSqlError lastError() const { return m_error; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    static const int pageSize = 256;

protected:
    // The text a column shows for a stored value; the value itself by default.
    virtual QVariant displayValue(const QVariant& value, int column) const;
    // The stored value of a read row (the index is valid).
    const QVariant& storedValue(int row, int column) const { return m_rows.at(row).at(column); }

private:
    // The rows after the last row read (all rows before the first), in order:
    // the statement, with the values it binds after the statement's own.
    QByteArray rowsAfterLast(QVariantList* values) const;
    QString sortTerm(const QString& value) const;
    bool sortsByUniqueColumn() const { return m_uniqueColumns.contains(m_sortColumn); }
    void composeStatements();
    bool read(bool announce, int limit);
    qint64 count(const QString& statement);

    QSqlDatabase m_database;
    PagedStatement m_statement;
    QVariantList m_values;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QHash<int, QString> m_sortExpressions;
    QVector<int> m_indexedColumns;
    QVector<int> m_uniqueColumns;
    QString m_ordered;                    // every row, in order, without a limit
    QString m_sortedRows;                 // the sorted statement before its conditions
    QString m_wholeStatement;             // every row, in order
    QString m_countStatement;             // the number of every row
    QString m_boundStatement;             // at least that number
    QSqlRecord m_fields;
    QVector<QVector<QVariant>> m_rows;
    bool m_atEnd = true;
    QSqlError m_error;
    QHash<int, QVariant> m_titles;
};
