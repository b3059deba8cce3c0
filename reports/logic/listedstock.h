#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVector>

class QSqlQueryModel;

// One stock row of a purchase order's stock check: the product and the price
// the batch was bought at.
struct ListedStock
{
    QVariant productId;
    double purchasePrice = 0;
};

// The names of the stock check's columns that a listed row is read from.
constexpr char kListedProductId[] = "PRODUCT ID";
constexpr char kListedPurchasePrice[] = "PURCHASE PRICE";

// The rows of the stock check's statement in its own order (every row fetched),
// read from its columns kListedProductId and kListedPurchasePrice.
QVector<ListedStock> listedStockOf(QSqlQueryModel* model);

// Adds one empty item line per listed row to the order: quantity, line total
// and sale price 0, unit price the batch's purchase price, batch and location
// "NOT SET", no expiry date, stock id "-1" (receiving makes a new batch). All
// rows or none: false when the order number is no number, when nothing is
// listed, or when an insert failed, which leaves the order as it was.
bool addListedStockToOrder(const QSqlDatabase& inventory, const QString& orderId, const QVector<ListedStock>& rows,
                           QSqlError* error = nullptr);
