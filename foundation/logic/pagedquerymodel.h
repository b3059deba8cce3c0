#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariantList>
#include <QVector>

// A read-only list model over a statement of any size. It reads the statement a
// page at a time, in the order of the table's id (the statement's first
// column), and like a QSqlQueryModel it offers further rows through
// canFetchMore()/fetchMore(): a list opens with the rows on screen only. Rows
// added after the statement ran show when it runs again. The edit role gives the
// stored values; a list formats its display role in displayValue().
class PagedQueryModel : public QAbstractTableModel
{
public:
    // idColumn names the id in the statement (e.g. "i.ID"); table is the table
    // the id belongs to (the program's name, never a typed one).
    PagedQueryModel(const QString& idColumn, const QString& table, QObject* parent = nullptr);

    // Runs a statement: a SELECT whose first column is the id and whose text
    // ends in its WHERE clause, with values bound to its '?' placeholders in
    // order. Reads the first page; false (and lastError()) when it failed, which
    // leaves the model empty.
    bool setQuery(const QString& statement, const QVariantList& values, const QSqlDatabase& db);
    // Runs the last statement again from its first page.
    bool refresh();
    // Reads every row that is not read yet.
    void fetchAll();

    QSqlRecord record(int row) const;
    QSqlError lastError() const { return error; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    bool canFetchMore(const QModelIndex& parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex& parent = QModelIndex()) override;

    static const int pageSize = 256;

protected:
    virtual QVariant displayValue(const QVariant& value, int column) const;
    // The stored value of a read row (the index is valid).
    const QVariant& storedValue(int row, int column) const { return rows.at(row).at(column); }

private:
    bool readRows(int limit, bool announce);

    QString idColumn;
    QString table;
    QSqlDatabase database;
    QString statement;
    QVariantList values;
    QSqlRecord fields;
    QVector<QVector<QVariant>> rows;
    qint64 lastId = 0;    // the highest id when the statement ran
    qint64 scannedTo = 0; // every id up to here has been read
    qint64 window = pageSize;
    bool atEnd = true;
    QSqlError error;
    QHash<int, QVariant> titles;
};
