#pragma once

// Rows the inventory tests build on: categories, products and stock batches
// inserted straight into a test database.

#include "tests/support/testdatabase.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace InventoryTest {

// Runs a statement with positional values; the new row's id, or -1 (with a warning).
inline int insert(QSqlDatabase db, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query(db);
    query.prepare(sql);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec()) {
        qWarning() << sql << query.lastError().text();
        return -1;
    }
    return query.lastInsertId().toInt();
}

inline int addCategory(QSqlDatabase db, const QString& name)
{
    return insert(db, QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES (?)"), {name});
}

inline int addProduct(QSqlDatabase db, int categoryId, const QString& code, const QString& name,
    const QString& imageFile = QString(), int serviceItem = 0)
{
    return insert(db,
        QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, IMAGE_FILE, TAX_RATE, "
                       "SERVICE_ITEM) VALUES (?, ?, ?, 1, ?, 10, ?)"),
        {categoryId, code, name, imageFile, serviceItem});
}

// A stock batch of the vendor "NONE" (id 1).
inline int addStock(QSqlDatabase db, int productId, const QString& code, const QVariant& expiry = QVariant(),
    int showOnPos = 1)
{
    return insert(db,
        QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, "
                       "STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SHOW_ON_POS) "
                       "VALUES (?, 1, ?, 'B1', ?, 'Shelf', 1.5, 2.25, 10, ?)"),
        {productId, code, expiry.isValid() ? expiry : QVariant(QVariant::Date), showOnPos});
}

// Empties the product and stock tables.
inline bool clearProducts(QSqlDatabase db)
{
    QSqlQuery query(db);
    for (const char* table : {"tblPODetails", "tblPOrders", "tblInventory", "tblProducts", "tblProductCategories"}) {
        if (!query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table))) {
            qWarning() << query.lastError().text();
            return false;
        }
    }
    return true;
}

// count products (codes P0001..) or stock batches of one product (codes
// S0001..), inserted in descending code order so that the id order differs
// from the code order.
inline bool addManyProducts(QSqlDatabase db, int categoryId, int count)
{
    QStringList rows;
    for (int i = count; i >= 1; --i)
        rows << QStringLiteral("(%1, 'P%2', 'Product %2', 1)").arg(categoryId).arg(i, 4, 10, QLatin1Char('0'));
    return insert(db,
               QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT) VALUES ")
                   + rows.join(QLatin1Char(',')))
        >= 0;
}

inline bool addManyStock(QSqlDatabase db, int productId, int count)
{
    QStringList rows;
    for (int i = count; i >= 1; --i)
        rows << QStringLiteral("(%1, 1, 'S%2', 'B', 1)").arg(productId).arg(i, 4, 10, QLatin1Char('0'));
    return insert(db,
               QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE) "
                              "VALUES ")
                   + rows.join(QLatin1Char(',')))
        >= 0;
}

} // namespace InventoryTest
