#include "settings/logic/producttaxrates.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

bool clearProductTaxRates(const QSqlDatabase& inventory, QString* error)
{
    SqlCall update(inventory, QStringLiteral("UPDATE tblProducts SET TAX_RATE = 0"));
    QSqlError failure;
    // A shop without products has nothing to change: no matched row is no failure here.
    if (runInTransaction(inventory, [&update] { return update.exec(); }, &failure))
        return true;
    *error = sqlErrorText(failure);
    return false;
}
