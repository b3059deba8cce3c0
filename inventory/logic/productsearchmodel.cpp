/*
 * Loads every product's id, code and name-with-code label in one query for look-ups.
 */
#include "inventory/logic/productsearchmodel.h"

ProductSearchModel::ProductSearchModel(QObject* parent, const QSqlDatabase& db)
    : QSqlQueryModel(parent)
{
    setQuery(QStringLiteral("SELECT ID, PRODUCT_CODE, CONCAT(NAME, ' [CODE: ', PRODUCT_CODE, ']') FROM tblProducts"),
             db);
}
