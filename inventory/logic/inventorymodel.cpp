/*
 * Formats the stock list's cells: the decimal places and locale are read once, at construction,
 * from the application context. displayValue then shows counts as locale integers and money in
 * fixed notation, and passes every other column through unchanged.
 */
#include "inventory/logic/inventorymodel.h"

#include "foundation/logic/appcontext.h"
#include "inventory/logic/listfilters.h"

#include <QSettings>

InventoryModel::InventoryModel(QObject* parent)
    : PagedQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
    // The batches' own indexes: sorted pages read the batches first.
    setIndexedColumns({StockListColumn::Id, StockListColumn::ProductId, StockListColumn::VendorId});
    setUniqueColumns({StockListColumn::StockCode});
}

QVariant InventoryModel::displayValue(const QVariant& value, int column) const
{
    switch (column) {
    case StockListColumn::Quantity:
    case StockListColumn::SubItems:
    case StockListColumn::ReorderLevel:
    case StockListColumn::ReorderQuantity:
        // A quantity of 1234 shows as 1,234 in an English locale.
        return locale.toString(value.toInt());
    case StockListColumn::PurchasePrice:
    case StockListColumn::SalePrice:
    case StockListColumn::Discount:
        // With no decimal_places setting the default of 2 applies, so a price of 3.5 shows as
        // 3.50.
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    default:
        return value;
    }
}
