#include "inventory/logic/productmodel.h"

#include "foundation/logic/appcontext.h"

#include <QSettings>

ProductModel::ProductModel(QObject* parent)
    : PagedQueryModel(parent)
    , locale(*AppContext::instance()->locale)
    , taxDecimals(AppContext::instance()->settings->value(QStringLiteral("tax_decimal_places"), 3).toInt())
{
}

QVariant ProductModel::displayValue(const QVariant& value, int column) const
{
    switch (column) {
    case 4:
        return locale.toString(value.toInt());
    case 7:
        return locale.toString(value.toFloat(), 'f', taxDecimals);
    case 10:
    case 11:
        return value.toInt() != 0 ? QStringLiteral("YES") : QStringLiteral("NO");
    default:
        return value;
    }
}
