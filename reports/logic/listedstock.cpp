/*
 * Turns the rows of a purchase order's stock check into product and purchase-price pairs, then
 * writes one item line per pair into the order. listedStockOf fetches every row before reading the
 * two columns by name. addListedStockToOrder checks the order number and the list first. It then
 * runs all inserts inside runInTransaction, with one statement rebound for each row.
 */
#include "reports/logic/listedstock.h"

#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"

#include <QSqlQueryModel>
#include <QSqlRecord>

namespace {

const char LISTED_ITEM_INSERT[] =
    "INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, UNIT_PRICE, LINE_TOTAL,  SALE_PRICE, BATCH_NUMBER, "
    "EXPIRY_DATE, STORAGE_LOCATION, STOCK_ID) VALUES (:p, :prod_id, :q, :u, :l, :s, :b, :e, :sl, :sid)";

} // namespace

QVector<ListedStock> listedStockOf(QSqlQueryModel* model)
{
    // The model fetches rows lazily, so without this loop rowCount would cover only the rows
    // fetched so far and later rows would be left out.
    while (model->canFetchMore())
        model->fetchMore();
    const QSqlRecord columns = model->record();
    // indexOf gives -1 when a column is absent; QSqlRecord::value(-1) is then an invalid QVariant,
    // so the product id is invalid and the price 0.
    const int productId = columns.indexOf(QLatin1String(kListedProductId));
    const int purchasePrice = columns.indexOf(QLatin1String(kListedPurchasePrice));
    QVector<ListedStock> rows;
    rows.reserve(model->rowCount());
    for (int row = 0; row < model->rowCount(); ++row) {
        const QSqlRecord record = model->record(row);
        rows.append({record.value(productId), record.value(purchasePrice).toDouble()});
    }
    return rows;
}

bool addListedStockToOrder(const QSqlDatabase& inventory, const QString& orderId, const QVector<ListedStock>& rows,
                           QSqlError* error)
{
    bool isNumber = false;
    // Parsed in base 10: "42" gives 42, while "42a" or "" fails and returns false before the
    // database is touched, leaving error unset.
    const int order = orderId.toInt(&isNumber, 10);
    if (!isNumber || rows.isEmpty())
        return false;
    return runInTransaction(
        inventory,
        [&]() {
            // One statement serves every row; each pass rebinds all ten placeholders before exec.
            SqlCall insert(inventory, QLatin1String(LISTED_ITEM_INSERT));
            for (const ListedStock& row : rows) {
                insert.bind(QStringLiteral(":p"), order)
                    .bind(QStringLiteral(":prod_id"), row.productId)
                    .bind(QStringLiteral(":q"), 0)
                    .bind(QStringLiteral(":u"), row.purchasePrice)
                    .bind(QStringLiteral(":l"), 0)
                    .bind(QStringLiteral(":s"), 0)
                    .bind(QStringLiteral(":b"), QStringLiteral("NOT SET"))
                    .bind(QStringLiteral(":e"), QVariant(QVariant::Date))
                    .bind(QStringLiteral(":sl"), QStringLiteral("NOT SET"))
                    .bind(QStringLiteral(":sid"), QStringLiteral("-1"));
                // The first failed insert ends the loop and the work returns false; later rows are
                // not tried.
                if (!insert.exec())
                    return false;
            }
            return true;
        },
        error);
}
