#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVector>

// One product button of the sale screen: a stock batch marked for it.
struct ProductButtonEntry
{
    QString stockCode;
    QString productName;
    QString imageFile; // empty without a picture
    int categoryId = 0;
};

// Every batch marked for the sale screen (SHOW_ON_POS = 1), ordered by product
// name; a product with several such batches has one entry for each. Read once;
// paging and the category choice then work on the list. Empty when the read
// failed (it is logged).
QVector<ProductButtonEntry> readProductButtonEntries(const QSqlDatabase& inventory);

// The entries of one category, in order.
QVector<ProductButtonEntry> entriesOfCategory(const QVector<ProductButtonEntry>& entries, int categoryId);

// Pages of perPage entries that count entries fill (0 for none).
int pagesFor(int count, int perPage);
