#include "inventory/logic/listfilters.h"

#include "foundation/logic/appcontext.h"

QString likeContainsPattern(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

QString sqlStringLiteral(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString productSearchFilter(const QString& name, const QString& code, const QString& category)
{
    const struct
    {
        const char* column;
        const QString& text;
    } fields[] = {
        {"tblProducts.NAME", name},
        {"tblProducts.PRODUCT_CODE", code},
        {"relTblAl_1.name", category},
    };
    QStringList conditions;
    for (const auto& field : fields) {
        if (!field.text.isEmpty())
            conditions << QLatin1Char(' ') + QLatin1String(field.column) + QLatin1String(" LIKE ")
                    + sqlStringLiteral(likeContainsPattern(field.text)) + QLatin1Char(' ');
    }
    return conditions.join(QLatin1String(" AND "));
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

const char kColumns[] = "SELECT i.ID, i.PRODUCT_ID, i.VENDOR_ID, i.BAR_CODE, i.BATCH_NUMBER, c.NAME as CATEGORY, "
                        "p.NAME as P_NAME, v.NAME as V_NAME, ";
const char kColumnsAfterExpiry[] = " , i.STORAGE_LOCATION, i.QUANTITY, i.SUB_ITEMS, i.PURCHASE_PRICE, i.SALE_PRICE, "
                                   "p.PRODUCT_CODE, i.SHOW_ON_POS, i.DISCOUNT, i.REORDER_LEVEL, i.REORDER_QUANTITY, "
                                   "p.IMAGE_FILE FROM tblInventory as i, tblProducts as p , tblVendors as v, "
                                   "tblProductCategories as c";
const char kJoin[] = " WHERE i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID AND p.CATEGORY_ID = c.ID";

} // namespace

QString stockListColumns()
{
    return QLatin1String(kColumns)
        + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY_DATE"))
        + QLatin1String(kColumnsAfterExpiry);
}

QString stockListStatement()
{
    return stockListColumns() + QLatin1String(kJoin);
}
