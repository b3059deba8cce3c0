#include "inventory/logic/stockmodel.h"

#include "foundation/logic/appcontext.h"

#include <QSettings>

StockModel::StockModel(QObject* parent, QSqlDatabase db)
    : QSqlRelationalTableModel(parent, db)
    , locale(*AppContext::instance()->locale)
    , priceDecimals(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
{
}

QVariant StockModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlRelationalTableModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    switch (index.column()) {
    case 7:
        return locale.toString(value.toDouble(), 'f', priceDecimals);
    case 8:
        return locale.toString(double(value.toFloat()), 'f', priceDecimals);
    case 9:
    case 10:
    case 14:
        return locale.toString(value.toInt());
    case 11:
        return value.toInt() == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
    default:
        return value;
    }
}
