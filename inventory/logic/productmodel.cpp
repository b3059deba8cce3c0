/*
 * Formats the product list's raw values for display in the application's locale: counts get digit
 * grouping, the tax rate a fixed number of decimals, and the two flags read YES or NO.
 */
#include "inventory/logic/productmodel.h"

#include "foundation/logic/appcontext.h"
#include "inventory/logic/listfilters.h"

#include <QSettings>

ProductModel::ProductModel(QObject* parent)
    : PagedQueryModel(parent)
    , locale(*AppContext::instance()->locale)
    , taxDecimals(AppContext::instance()->settings->value(QStringLiteral("tax_decimal_places"), 3).toInt())
{
    setIndexedColumns({ProductListColumn::Id, ProductListColumn::Name});
    setUniqueColumns({ProductListColumn::ProductCode});
}

QVariant ProductModel::displayValue(const QVariant& value, int column) const
{
    switch (column) {
    case ProductListColumn::ItemsPerUnit:
        return locale.toString(value.toInt());
    case ProductListColumn::TaxRate:
        return locale.toString(value.toFloat(), 'f', taxDecimals);
    case ProductListColumn::PrintUnitName:
    case ProductListColumn::ServiceItem:
        return value.toInt() != 0 ? QStringLiteral("YES") : QStringLiteral("NO");
    default:
        return value;
    }
}
