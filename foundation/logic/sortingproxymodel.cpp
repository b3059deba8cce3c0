#include "foundation/logic/sortingproxymodel.h"

SortingProxyModel::SortingProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

QVariant SortingProxyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows are numbered as shown, whatever source row they come from.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return QSortFilterProxyModel::headerData(section, orientation, role);
}
