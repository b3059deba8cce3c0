#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>
#include <QVariantList>
#include <QVector>

// The stock list's model. It reads the stock statement a page at a time, in the
// order of the stock id (i.ID, the first column), and like a QSqlQueryModel it
// offers further rows through canFetchMore()/fetchMore(): a list of any size
// opens with the rows on screen only. Rows added after the statement ran show
// when it runs again. The display role shows quantities as
// locale integers and prices and discounts in the locale's fixed notation with
// "decimal_places" digits; the edit role gives the stored values.
class InventoryModel : public QAbstractTableModel
{
public:
    explicit InventoryModel(QObject* parent = nullptr);

    // Runs a stock statement: a SELECT whose first column is i.ID and whose text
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

private:
    bool readRows(int limit, bool announce);
    QVariant displayValue(const QVariant& value, int column) const;

    int decimalPlaces;
    QLocale locale;
    QSqlDatabase database;
    QString statement;
    QVariantList values;
    QSqlRecord fields;
    QVector<QVector<QVariant>> rows;
    qint64 lastId = 0;    // the highest stock id when the statement ran
    qint64 scannedTo = 0; // every id up to here has been read
    qint64 window = pageSize;
    bool atEnd = true;
    QSqlError error;
    QHash<int, QVariant> titles;
};
