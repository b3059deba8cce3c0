#include "shell/logic/overviewfigures.h"

#include "foundation/logic/databasemanager.h"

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
    QSqlQuery* query = DatabaseManager::instance()->salesQuery();
    query->prepare(QStringLiteral("SELECT SUM(SUB_TOTAL+SUB_TAX) AS 'TOTAL SALES' "
                                  "FROM tblSalesInvoice as si, tblSalesTransactions as st  WHERE RETURNED = 0 "
                                  "AND date(st.TIME_STAMP) BETWEEN date(:first) AND date(:last) "
                                  "AND si.TRANSACTION_ID = st.ID"));
    query->bindValue(QStringLiteral(":first"), period.first.toString(QStringLiteral("yyyy-MM-dd")));
    query->bindValue(QStringLiteral(":last"), period.last.toString(QStringLiteral("yyyy-MM-dd")));
    if (!query->exec() || !query->next())
        return 0;
    return query->value(0).toDouble();
}

} // namespace OverviewFigures
