/*
 * Formats the display text of a SQL query model by column number, using the locale and decimal
 * setting read once at construction; other roles and columns pass through unchanged.
 */
#include "inventory/inventorymodel.h"

#include "foundation/appcontext.h"

#include <QSettings>

InventoryModel::InventoryModel(QObject* parent)
    : QSqlQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

QVariant InventoryModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    switch (index.column()) {
    case 10:
    case 11:
    case 17:
    case 18:
        return locale.toString(value.toInt());
    case 12:
    case 13:
    case 16:
        // With decimal_places 2 and an English locale, 1234.5 shows as 1,234.50.
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    default:
        return value;
    }
}
