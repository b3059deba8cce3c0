#include "foundation/logic/listsorting.h"

SortingLook::SortingLook(const QSqlDatabase& db, const QString& table)
    // The row at the limit's place costs half a count of the rows before it.
    : m_row(db, QByteArrayLiteral("SELECT 1 FROM ") + table.toLatin1() + QByteArrayLiteral(" LIMIT ")
            + QByteArray::number(kSortedListLimit - 1) + QByteArrayLiteral(", 1"))
{
}

bool opensSorted(const QSqlDatabase& db, const QString& table)
{
    return SortingLook(db, table).opensSorted();
}
