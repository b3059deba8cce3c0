#include "foundation/logic/listsorting.h"

#include "foundation/logic/sqlcall.h"

bool opensSorted(const QSqlDatabase& db, const QString& table)
{
    // One round trip: the list opens with it, where a prepared call takes
    // three. The row at the limit's place costs half a count of the rows before it.
    DirectCall row(db,
        QByteArrayLiteral("SELECT 1 FROM ") + table.toLatin1() + QByteArrayLiteral(" LIMIT ")
            + QByteArray::number(kSortedListLimit - 1) + QByteArrayLiteral(", 1"));
    return !row.exec() || !row.next();
}
