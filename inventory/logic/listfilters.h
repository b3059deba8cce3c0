#pragma once

#include "foundation/logic/pagedquerymodel.h"

#include <QDate>
#include <QString>
#include <QVariantList>

// Search conditions of the product and stock lists. Typed texts never become
// SQL: they are bound values, or, where a model filter must be text, quoted
// literals with every quote and backslash escaped. LIKE's own wildcards in a
// typed text are escaped too, so a search matches the text as typed.

// "text" as a LIKE pattern that matches any value containing it.
QString likeContainsPattern(const QString& text);
// "text" as a LIKE pattern that matches any value starting with it.
QString likeStartsPattern(const QString& text);

// "text" as a quoted SQL string literal.
QString sqlStringLiteral(const QString& text);

// The product list's statement: tblProducts in column order with the category's
// name in column 1, filtered on the name, code and category that are not empty.
PagedStatement productListStatement(const QString& name, const QString& code, const QString& category);

// The columns of the product list's statement (and of the product editor's
// record, InventoryRecords::productById), in their order.
namespace ProductListColumn {
enum Column : int {
    Id,
    Category,
    ProductCode,
    Name,
    ItemsPerUnit,
    Description,
    ImageFile,
    TaxRate,
    UnitName,
    SubUnitName,
    PrintUnitName,
    ServiceItem,
    Count
};
} // namespace ProductListColumn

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

// The stock list's statement for a search: every batch with its product,
// category and vendor, the expiry as the server formats it for display, the
// stock id first. The join order is pinned: a
// search of the batches' own columns and their vendor (or none) chooses each
// page from the batches (and vendors) alone and joins its rows, starting from
// the vendors where theirs are only few batches (asked of the server with a
// count of at most a few thousand index entries); a search that only few batches match
// through their product or category starts from the products (asked of the
// server with a count of at most a few thousand rows); any other starts from
// the batches in the order of their id, so that a page stops after its rows.
PagedStatement stockListStatement(const QSqlDatabase& db, const StockSearch& search);

// The columns of the stock list's statement, in their order.
namespace StockListColumn {
enum Column : int {
    Id,
    ProductId,
    VendorId,
    StockCode,
    BatchNumber,
    Category,
    ProductName,
    VendorName,
    ExpiryDate,
    StorageLocation,
    Quantity,
    SubItems,
    PurchasePrice,
    SalePrice,
    ProductCode,
    ShowOnPos,
    Discount,
    ReorderLevel,
    ReorderQuantity,
    ImageFile,
    Count
};
} // namespace StockListColumn
