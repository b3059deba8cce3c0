#include "pos/logic/salesdetailssqltablemodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"
#include "pos/logic/saleentry.h"

#include <QSettings>

SalesDetailsSqlTableModel::SalesDetailsSqlTableModel(QObject* parent, QSqlDatabase db)
    : QSqlQueryModel(parent)
    , db(db)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

bool SalesDetailsSqlTableModel::showSale(qlonglong transactionId)
{
    SqlCall lines(db, QStringLiteral("SELECT * FROM tblSalesInvoice WHERE TRANSACTION_ID = :id ORDER BY ID"), lcSale());
    const bool ok = lines.bind(QStringLiteral(":id"), transactionId).exec();
    setQuery(lines.query());
    return ok;
}

QVariant SalesDetailsSqlTableModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    switch (index.column()) {
    case 4:
        return locale.toString(value.toInt());
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    case 16:
    case 19:
        return value.toInt() == 1 ? tr("YES") : tr("NO");
    default:
        return value;
    }
}
