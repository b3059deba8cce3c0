#include "inventory/logic/listfilters.h"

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
