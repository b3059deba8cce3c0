/*
 * Builds an unselected model over one of four named-row tables, choosing the table by the
 * enumerator's position, and sorts all but roles by their NAME column.
 */
#include "foundation/logic/namedrows.h"

#include <QSqlTableModel>

namespace NamedRows {

QSqlTableModel* model(Table table, QObject* parent, const QSqlDatabase& db)
{
    // Indexed by the Table enumerator's value, so these names must keep the enum's order.
    static const char* const names[] = {"tblProductCategories", "tblExpenseCategories", "tblVendors", "tblRoles"};
    auto* rows = new QSqlTableModel(parent, db);
    rows->setTable(QLatin1String(names[static_cast<int>(table)]));
    if (table != Table::Roles)
        rows->setSort(nameColumn(rows), Qt::AscendingOrder);
    return rows;
}

int nameColumn(const QSqlTableModel* model)
{
    return model->fieldIndex(QStringLiteral("NAME"));
}

} // namespace NamedRows
