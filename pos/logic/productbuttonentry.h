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

// The pages of the batches marked for the sale screen (SHOW_ON_POS = 1) of one
// category, or of all, as far as they were counted.
struct ButtonPages
{
    int categoryId = kAllCategories;
    int perPage = 1;
    int pages = 0;     // pages known to hold buttons
    bool more = false; // further pages follow them, not counted yet
    bool few = false;  // all categories, few enough marked batches to read them all and sort them
};

// Pages a count covers from the page it is made for: a cashier pages through a
// few, and a count of every marked batch grows with the inventory.
constexpr int kButtonPagesAhead = 100;

// Counts the marked batches of one category, or of all, through page
// fromPage + kButtonPagesAhead - 1 of perPage entries and one entry beyond:
// a screen learns whether more pages follow without walking a million index
// entries. Nothing counted when the count failed (it is logged).
ButtonPages countButtonPages(const QSqlDatabase& inventory, int categoryId, int perPage, int fromPage = 1);

// One page (from 1) of those batches, ordered by product name, a product's
// batches by their id; only the page's rows are sent, whatever the inventory's
// size. Empty for a page beyond those counted, or when the read failed (it is
// logged).
QVector<ProductButtonEntry> readProductButtonPage(const QSqlDatabase& inventory, const ButtonPages& counted, int page);
