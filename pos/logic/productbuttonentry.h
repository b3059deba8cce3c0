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

// The buttons of every category (category ids start at 1).
constexpr int kAllCategories = 0;

// The batches marked for the sale screen (SHOW_ON_POS = 1) of one category, or
// of all; 0 when the count failed (it is logged).
int countProductButtons(const QSqlDatabase& inventory, int categoryId);

// One page of those batches: at most count entries from the first-th (from 0),
// ordered by product name, a product's batches by their id. marked is their
// number (countProductButtons), which chooses how the server reads the page:
// only the page's rows are sent, whatever the inventory's size. Empty when the
// read failed (it is logged).
QVector<ProductButtonEntry> readProductButtonPage(const QSqlDatabase& inventory, int categoryId, int first, int count,
                                                  int marked);

// Pages of perPage entries that count entries fill (0 for none).
int pagesFor(int count, int perPage);
