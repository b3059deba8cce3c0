/*
 * Holds the lines of one sale as records in memory and shows them as a flat table. setLines resets
 * them from a query's rows and takes the query's record, emptied of values, as the column layout.
 * appendLine and removeLine then change one row at a time, with the insert and remove
 * notifications that views need. Money columns display in the application locale with the
 * configured decimal places, while the edit role returns the stored value. Titles kept by
 * setHeaderData outlive a reset and fall back to the layout's field names.
 */
#include "pos/logic/salesmodel.h"

#include "foundation/logic/appcontext.h"

#include <QLocale>
#include <QSettings>
#include <QSqlField>
#include <QSqlQuery>

namespace {

bool isMoneyColumn(int column)
{
    using namespace SaleLineColumn;
    return column == SalePrice || column == Discount || column == SubTotal || column == SubTax;
}

} // namespace

SalesModel::SalesModel(QObject* parent)
    : QAbstractTableModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(AppContext::instance()->locale)
{
}

void SalesModel::setLines(QSqlQuery* query)
{
    beginResetModel();
    m_lines.clear();
    m_layout = query->record();
    // Keeps field names and types but drops the first row's values, so layout() hands out an empty
    // row.
    m_layout.clearValues();
    while (query->next())
        m_lines.append(query->record());
    endResetModel();
}

void SalesModel::appendLine(const QSqlRecord& line)
{
    QSqlRecord stored = line;
    for (int column = 0; column < stored.count(); ++column) {
        QVariant value = stored.value(column);
        // Each value takes the type its layout field had from the read, so an appended line
        // compares like a read one; a null value, or one that fails to convert, stays as given.
        if (!value.isNull() && value.convert(int(m_layout.field(column).type())))
            stored.setValue(column, value);
    }
    beginInsertRows(QModelIndex(), m_lines.size(), m_lines.size());
    m_lines.append(stored);
    endInsertRows();
}

void SalesModel::removeLine(const QVariant& lineId)
{
    for (int row = 0; row < m_lines.size(); ++row) {
        // Only the first line with a matching Id goes; an unknown id changes nothing.
        if (m_lines.at(row).value(SaleLineColumn::Id) == lineId) {
            beginRemoveRows(QModelIndex(), row, row);
            m_lines.remove(row);
            endRemoveRows();
            return;
        }
    }
}

int SalesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_lines.size();
}

int SalesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_layout.count();
}

QVariant SalesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const QVariant value = m_lines.at(index.row()).value(index.column());
    if (role != Qt::DisplayRole || !isMoneyColumn(index.column()))
        return value;
    return locale->toString(value.toDouble(), 'f', decimalPlaces);
}

QVariant SalesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_titles.value(section, m_layout.fieldName(section));
}

bool SalesModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0)
        return false;
    // Lines read while the sales table was missing have no columns yet: the
    // titles wait for the read that brings them.
    m_titles.insert(section, value);
    if (section < columnCount())
        emit headerDataChanged(orientation, section, section);
    return true;
}
