/*
 * Sorts the list screens' rows in the proxy, or hands the request to a PagedQueryModel source, and
 * numbers the visible rows in the vertical header.
 */
#include "foundation/logic/sortingproxymodel.h"

#include "foundation/logic/pagedquerymodel.h"

SortingProxyModel::SortingProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(Qt::EditRole);
}

QVariant SortingProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows are numbered as shown, whatever source row they come from.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}

void SortingProxyModel::sort(int column, Qt::SortOrder order)
{
    // dynamic_cast gives null for any other source, or for none, and then the base class sorts the
    // rows in memory.
    if (auto* paged = dynamic_cast<PagedQueryModel*>(sourceModel()))
        paged->sort(column, order);
    else
        QSortFilterProxyModel::sort(column, order);
}
