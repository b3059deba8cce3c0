#include "shell/logic/overviewfigures.h"

#include "foundation/logic/databasemanager.h"
#include "reports/logic/reportstatements.h"

#include <QSqlQuery>
#include <QVariant>

namespace OverviewFigures {

namespace {

bool single(QSqlQuery* query, const QString& statement, QVariant* value)
{
    if (!query->exec(statement))
        return false;
    *value = query->next() ? query->value(0) : QVariant();
    return true;
}

} // namespace

bool count(const char* table, qlonglong* rows)
{
    QVariant value;
    if (!single(DatabaseManager::instance()->inventoryQuery(),
                QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)), &value))
        return false;
    *rows = value.toLongLong();
    return true;
}

bool stockValue(double* value)
{
    QVariant sum;
    if (!single(DatabaseManager::instance()->inventoryQuery(),
                QStringLiteral("SELECT SUM(PURCHASE_PRICE * QUANTITY) FROM tblInventory;"), &sum))
        return false;
    *value = sum.toDouble();
    return true;
}

double salesTotal(const SalesPeriod& period)
{
    // The report's own sums, whose first is the total sales: the figure is the
    // report it opens, read along the sales' time index.
    return firstValue(periodSumsStatement(period.first, period.last), *DatabaseManager::instance()->salesDatabase())
        .toDouble();
}

} // namespace OverviewFigures
