#include "inventory/logic/listfilters.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/sqlvalues.h"

PagedStatement productListStatement(const QString& name, const QString& code, const QString& category)
{
    const struct
    {
        const char* column;
        const QString& text;
    } fields[] = {
        {"p.NAME", name},
        {"p.PRODUCT_CODE", code},
        {"c.NAME", category},
    };
    // Products first: the categories are few, and a search reads every product once.
    // The columns are those of ProductListColumn, in its order.
    SqlConditions conditions;
    for (const auto& field : fields) {
        if (field.text.isEmpty())
            continue;
        conditions.text += QLatin1String(" AND ") + QLatin1String(field.column) + QLatin1String(" LIKE ?");
        conditions.values << likeContainsPattern(field.text);
    }
    const QString columns = QStringLiteral("SELECT STRAIGHT_JOIN p.ID, c.NAME AS CATEGORY, p.PRODUCT_CODE, p.NAME, "
                                           "p.ITEMS_PER_UNIT, p.DESCRIPTION, p.IMAGE_FILE, p.TAX_RATE, p.UNIT_NAME, "
                                           "p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM ");
    PagedStatement statement{columns + QStringLiteral("FROM tblProducts AS p, tblProductCategories AS c FORCE INDEX "
                                                      "(PRIMARY) WHERE p.CATEGORY_ID = c.ID") + conditions.text,
        QStringLiteral("p.ID"), conditions.values};
    // Sorted, read as a derived table, which loses the SELECT's STRAIGHT_JOIN.
    statement.sortedText = columns + QStringLiteral("FROM tblProducts AS p STRAIGHT_JOIN tblProductCategories AS c "
                                                    "FORCE INDEX (PRIMARY) ON p.CATEGORY_ID = c.ID WHERE TRUE")
        + conditions.text;
    return statement;
}

SqlConditions stockSearchConditions(const StockSearch& search)
{
    const struct
    {
        const char* column;
        const QString& text;
    } fields[] = {
        {"i.STORAGE_LOCATION", search.location},
        {"p.PRODUCT_CODE", search.productCode},
        {"p.NAME", search.productName},
        {"i.BAR_CODE", search.stockCode},
        {"v.NAME", search.vendor},
        {"c.NAME", search.category},
        {"i.BATCH_NUMBER", search.batchNumber},
    };
    SqlConditions conditions;
    for (const auto& field : fields) {
        if (field.text.isEmpty())
            continue;
        conditions.text += QLatin1String(" AND ") + QLatin1String(field.column) + QLatin1String(" LIKE ? ");
        conditions.values << likeContainsPattern(field.text);
    }
    if (search.byExpiry) {
        conditions.text += QLatin1String(" AND date(i.EXPIRY_DATE) = date(?)");
        conditions.values << search.expiry.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return conditions;
}

namespace {

// The columns of StockListColumn, in its order.
const char kStockColumns[] = "SELECT STRAIGHT_JOIN i.ID, i.PRODUCT_ID, i.VENDOR_ID, i.BAR_CODE, i.BATCH_NUMBER, "
                             "c.NAME as CATEGORY, p.NAME as P_NAME, v.NAME as V_NAME, ";
const char kStockColumnsAfterExpiry[] = " , i.STORAGE_LOCATION, i.QUANTITY, i.SUB_ITEMS, i.PURCHASE_PRICE, "
                                        "i.SALE_PRICE, p.PRODUCT_CODE, i.SHOW_ON_POS, i.DISCOUNT, i.REORDER_LEVEL, "
                                        "i.REORDER_QUANTITY, p.IMAGE_FILE";
// Batches first, read along their id; the small tables by their key, which
// keeps the server from buffering the join (a buffered join reads every batch
// before the first page).
const char kBatchesFirst[] = " FROM tblInventory AS i FORCE INDEX (PRIMARY), tblProducts AS p FORCE INDEX (PRIMARY), "
                             "tblVendors AS v FORCE INDEX (PRIMARY), tblProductCategories AS c FORCE INDEX (PRIMARY)";
// Sorted, the batches still lead, free to be read along the sorted column's
// index (their own columns have them; the others are sorted as a whole). The
// sorted statement reads this one as a derived table, which loses the
// SELECT's STRAIGHT_JOIN: the join's own STRAIGHT_JOIN keeps the order.
const char kBatchesSorted[] = " FROM tblInventory AS i STRAIGHT_JOIN tblProducts AS p FORCE INDEX (PRIMARY) "
                              "STRAIGHT_JOIN tblVendors AS v FORCE INDEX (PRIMARY) "
                              "STRAIGHT_JOIN tblProductCategories AS c FORCE INDEX (PRIMARY)";
// Products first, then their batches through the batches' product index.
const char kProductsFirst[] = " FROM tblProducts AS p, tblInventory AS i, tblVendors AS v FORCE INDEX (PRIMARY), "
                              "tblProductCategories AS c FORCE INDEX (PRIMARY)";
const char kStockJoin[] = " WHERE i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID AND p.CATEGORY_ID = c.ID";
// A search of the batches' own columns, and of their vendor, chooses the page's
// ids from the batches (and vendors) alone, which reads only the searched
// columns of the rows it passes over (a fraction of the time of the join that
// copies every column of each row and looks up its product and category), and
// joins the page's rows afterwards.
const char kBatchPage[] = " FROM (SELECT i.ID FROM tblInventory AS i FORCE INDEX (PRIMARY) WHERE TRUE";
const char kBatchAndVendorPage[] = " FROM (SELECT STRAIGHT_JOIN i.ID FROM tblInventory AS i FORCE INDEX (PRIMARY), "
                                   "tblVendors AS v FORCE INDEX (PRIMARY) WHERE i.VENDOR_ID = v.ID";
// The vendors first, then their batches through the batches' vendor index:
// for vendors with few batches, which the page sorts.
const char kVendorAndBatchPage[] = " FROM (SELECT STRAIGHT_JOIN i.ID FROM tblVendors AS v, tblInventory AS i "
                                   "WHERE i.VENDOR_ID = v.ID";
const char kBatchPageJoin[] = ") AS page, tblInventory AS i FORCE INDEX (PRIMARY), tblProducts AS p FORCE INDEX (PRIMARY), "
                              "tblVendors AS v FORCE INDEX (PRIMARY), tblProductCategories AS c FORCE INDEX (PRIMARY) "
                              "WHERE i.ID = page.ID AND i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID "
                              "AND p.CATEGORY_ID = c.ID ORDER BY i.ID";

// Up to this many matches the products-first plan sorts them for each page;
// with more, a page read along the batches' ids stops soon.
const int kFewMatches = 2000;

// The columns, with the expiry date as the server formats it for display.
QString stockColumns()
{
    return QLatin1String(kStockColumns)
        + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY_DATE"))
        + QLatin1String(kStockColumnsAfterExpiry);
}

bool searchesProducts(const StockSearch& search)
{
    return !search.productCode.isEmpty() || !search.productName.isEmpty() || !search.category.isEmpty();
}

// Whether fewer than kFewMatches batches match; a failed count says no.
bool fewMatches(const QSqlDatabase& db, const SqlConditions& conditions)
{
    SqlCall count(db,
        QStringLiteral("SELECT COUNT(*) FROM (SELECT STRAIGHT_JOIN 1") + QLatin1String(kProductsFirst)
            + QLatin1String(kStockJoin) + conditions.text + QStringLiteral(" LIMIT ") + QString::number(kFewMatches)
            + QStringLiteral(") AS matches"));
    int position = 0;
    for (const QVariant& value : conditions.values)
        count.bind(position++, value);
    return count.exec() && count.next() && count.value(0).toInt() < kFewMatches;
}

// Whether the vendors the search names have fewer than kFewMatches batches in
// all, counted in the batches' vendor index alone; a failed count says no.
bool fewVendorBatches(const QSqlDatabase& db, const QString& vendor)
{
    SqlCall count(db,
        QStringLiteral("SELECT COUNT(*) FROM (SELECT STRAIGHT_JOIN 1 FROM tblVendors AS v, tblInventory AS i "
                       "WHERE i.VENDOR_ID = v.ID AND v.NAME LIKE ? LIMIT ")
            + QString::number(kFewMatches) + QStringLiteral(") AS matches"));
    count.bind(0, likeContainsPattern(vendor));
    return count.exec() && count.next() && count.value(0).toInt() < kFewMatches;
}

const char* batchPage(const QSqlDatabase& db, const StockSearch& search)
{
    if (search.vendor.isEmpty())
        return kBatchPage;
    return fewVendorBatches(db, search.vendor) ? kVendorAndBatchPage : kBatchAndVendorPage;
}

} // namespace

PagedStatement stockListStatement(const QSqlDatabase& db, const StockSearch& search)
{
    const SqlConditions conditions = stockSearchConditions(search);
    if (conditions.text.isEmpty()) {
        // Every batch: read along their ids, joined as read, the page ends
        // after its last row. A page chosen apart would be sorted again once
        // joined, which cost the list's opening more than everything else.
        return {stockColumns() + QLatin1String(kBatchesFirst) + QLatin1String(kStockJoin), QStringLiteral("i.ID"), {},
            QString(), QStringLiteral("SELECT COUNT(*) FROM tblInventory"),
            stockColumns() + QLatin1String(kBatchesSorted) + QLatin1String(kStockJoin)};
    }
    if (!searchesProducts(search)) {
        // The batches the pages choose, counted without the join, are at least
        // the rows (as many while every batch has its product, vendor and
        // category) for a fraction of the join's time.
        const QString page = QLatin1String(batchPage(db, search)) + conditions.text;
        return {stockColumns() + page, QStringLiteral("i.ID"), conditions.values, QLatin1String(kBatchPageJoin),
            QStringLiteral("SELECT COUNT(*)") + page + QStringLiteral(") AS page")};
    }
    if (fewMatches(db, conditions)) {
        return {stockColumns() + QLatin1String(kProductsFirst) + QLatin1String(kStockJoin) + conditions.text,
            QStringLiteral("i.ID"), conditions.values};
    }
    const QString joined = QLatin1String(kStockJoin) + conditions.text;
    return {stockColumns() + QLatin1String(kBatchesFirst) + joined, QStringLiteral("i.ID"), conditions.values, QString(),
        QString(), stockColumns() + QLatin1String(kBatchesSorted) + joined};
}
