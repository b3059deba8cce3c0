#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>

// Search conditions of the product and stock lists. Typed texts never become
// SQL: they are bound values, or, where a model filter must be text, quoted
// literals with every quote and backslash escaped. LIKE's own wildcards in a
// typed text are escaped too, so a search matches the text as typed.

// "text" as a LIKE pattern that matches any value containing it.
QString likeContainsPattern(const QString& text);

// "text" as a quoted SQL string literal.
QString sqlStringLiteral(const QString& text);

// The product list's filter on name, code and category (the category being the
// related table of column 1, joined as relTblAl_1); empty when all are empty.
QString productSearchFilter(const QString& name, const QString& code, const QString& category);

// What the stock list's search fields hold.
struct StockSearch
{
    QString location;
    QString productCode;
    QString productName;
    QString stockCode;
    QString vendor;
    QString category;
    QString batchNumber;
    bool byExpiry = false;
    QDate expiry;
};

// The stock list's conditions, each preceded by " AND ", with one '?' per bound value.
struct SqlConditions
{
    QString text;
    QVariantList values;
};

SqlConditions stockSearchConditions(const StockSearch& search);

// The stock list's statement: every batch with its product, category and vendor,
// the expiry as the server formats it for display, the stock id first. Search
// conditions are appended to its WHERE clause.
QString stockListStatement();
// The same columns without the WHERE clause, for a statement of its own.
QString stockListColumns();
