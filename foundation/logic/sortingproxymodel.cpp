#include "foundation/logic/sortingproxymodel.h"

#include <QDate>

SortingProxyModel::SortingProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::EditRole);
}

void SortingProxyModel::setDateColumn(int column, const QString& format)
{
    m_dateFormats.insert(column, format);
}

QVariant SortingProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows are numbered as shown, whatever source row they come from.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

bool SortingProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const auto format = m_dateFormats.constFind(left.column());
    if (format == m_dateFormats.constEnd())
        return QSortFilterProxyModel::lessThan(left, right);
    // An empty date (no expiry) is invalid and sorts first.
    const QDate leftDate = QDate::fromString(left.data(sortRole()).toString(), *format);
    const QDate rightDate = QDate::fromString(right.data(sortRole()).toString(), *format);
    if (!leftDate.isValid() || !rightDate.isValid())
        return !leftDate.isValid() && rightDate.isValid();
    return leftDate < rightDate;
}
