#include "reports/logic/reportveiwermodel.h"

#include "foundation/logic/appcontext.h"
#include "reports/logic/reportkind.h"

#include <QSettings>

ReportVeiwerModel::ReportVeiwerModel(QObject* parent)
    : QSqlQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

ReportVeiwerModel::Cell ReportVeiwerModel::salesCell(int column) const
{
    switch (column) {
    case 1:
    case 3:
    case 4:
        return Cell::Money;
    case 2:
        return Cell::Count;
    default:
        return Cell::Plain;
    }
}

ReportVeiwerModel::Cell ReportVeiwerModel::cellOf(int column) const
{
    switch (currentReportKind) {
    case StockListReport:
        return column == 2 ? Cell::Count : Cell::Plain;
    case StockValueReport:
        if (column == 2)
            return Cell::Count;
        return column >= 3 && column <= 5 ? Cell::Money : Cell::Plain;
    case ExpenseReport:
        return column == 1 ? Cell::Money : Cell::Plain;
    case SalesByProductReport:
    case SalesByCustomerReport:
    case SalesByCategoryReport:
    case SalesByUserReport:
    case SalesByDateReport:
        return salesCell(column);
    default:
        return Cell::Plain;
    }
}

QVariant ReportVeiwerModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    switch (cellOf(index.column())) {
    case Cell::Money:
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    case Cell::Count:
        return locale.toString(value.toLongLong());
    case Cell::Plain:
        break;
    }
    return value;
}
