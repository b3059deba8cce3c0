#include "inventory/logic/inventorymodel.h"

#include "foundation/logic/appcontext.h"

#include <QSettings>

InventoryModel::InventoryModel(QObject* parent)
    : PagedQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

QVariant InventoryModel::displayValue(const QVariant& value, int column) const
{
    switch (column) {
    case 10:
    case 11:
    case 17:
    case 18:
        return locale.toString(value.toInt());
    case 12:
    case 13:
    case 16:
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    default:
        return value;
    }
}
