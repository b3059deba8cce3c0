#include "pos/logic/salesmodel.h"

#include "foundation/logic/appcontext.h"

#include <QLocale>
#include <QSettings>

namespace {

// SALE_PRICE, DISCOUNT, SUB_TOTAL and SUB_TAX of tblSalesInvoice.
bool isMoneyColumn(int column)
{
    return column == 6 || column == 8 || column == 9 || column == 11;
}

} // namespace

SalesModel::SalesModel(QObject* parent)
    : QSqlQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(AppContext::instance()->locale)
{
}

QVariant SalesModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole || !isMoneyColumn(index.column()))
        return value;
    return locale->toString(value.toDouble(), 'f', decimalPlaces);
}
