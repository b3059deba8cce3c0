#include "foundation/logic/listsorting.h"

#include "foundation/logic/sqlcall.h"

int tableRowCount(const QSqlDatabase& db, const QString& table)
{
    SqlCall count(db, QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return count.exec() && count.next() ? count.value(0).toInt() : 0;
}
