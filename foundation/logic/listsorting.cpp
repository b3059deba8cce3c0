#include "foundation/logic/listsorting.h"

#include "foundation/logic/sqlcall.h"

int tableRowCount(const QSqlDatabase& db, const QString& table)
{
    // One round trip: the list opens with it, where a prepared call takes three.
    DirectCall count(db,
        QByteArrayLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM ") + table.toLatin1() + QByteArrayLiteral(" LIMIT ")
            + QByteArray::number(kSortedListLimit) + QByteArrayLiteral(") AS counted"));
    return count.exec() && count.next() ? count.value(0).toInt() : 0;
}
