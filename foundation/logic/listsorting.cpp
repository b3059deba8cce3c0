#include "foundation/logic/listsorting.h"

#include "foundation/logic/sqlcall.h"

int tableRowCount(const QSqlDatabase& db, const QString& table)
{
    SqlCall count(db,
        QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM ") + table + QStringLiteral(" LIMIT ")
            + QString::number(kSortedListLimit) + QStringLiteral(") AS counted"));
    return count.exec() && count.next() ? count.value(0).toInt() : 0;
}
