#pragma once

#include "pos/logic/salesdetailssqltablemodel.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSqlRecord>
#include <QVector>

class QLocale;
class QSqlQuery;

// The lines of the current sale (all columns of tblSalesInvoice, SaleLineColumn), with the
// money columns shown in the locale to the configured decimal places. Read
// once from the database; then the sale session adds and removes the lines it
// stores and deletes, so that a line costs no read of the whole sale.
class SalesModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit SalesModel(QObject* parent = nullptr);

    // Takes the query's rows as the lines and its columns as the layout.
    void setLines(QSqlQuery* query);
    // An empty row with the stored lines' columns.
    QSqlRecord layout() const { return m_layout; }
    // Adds a stored line, a record of layout(); its values take the columns'
    // types as a read gives them.
    void appendLine(const QSqlRecord& line);
    void removeLine(const QVariant& lineId);
    QSqlRecord record(int row) const { return m_lines.value(row); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;

private:
    int decimalPlaces;
    QLocale* locale;
    QSqlRecord m_layout;
    QVector<QSqlRecord> m_lines;
    QHash<int, QVariant> m_titles;
};
