#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class QSqlQueryModel;

// What the purchase-order item dialog shows of a product.
struct ProductFacts
{
    int id = 0;
    QString name;
    double taxRate = 0; // percent
    QString unitName;
};

// What the item dialog takes over from a stock batch.
struct BatchFacts
{
    QDate expiryDate; // null when the batch has none
    QString batchNumber;
    double salePrice = 0;
    QString storageLocation;
    int quantity = 0;
    double discount = 0;
    int reorderLevel = 0;
    int reorderQuantity = 0;
};

// The look-ups of the purchase-order screens, free of widgets; codes are bound.
class PurchaseItemLookup
{
public:
    enum Found { Yes, No, Failed };
    // The columns of selectBatches and of selectProductNames, in their order.
    enum BatchListColumn { BatchStockCode, BatchPurchasePrice };
    enum ProductNameColumn { NameCode, NameLabel };

    explicit PurchaseItemLookup(const QSqlDatabase& db);

    Found product(const QString& code, ProductFacts* facts) const;
    // The units in stock of the product, 0 when it has none or the sum failed.
    int stockUnits(const QString& productCode) const;
    Found batch(const QString& stockCode, BatchFacts* facts) const;
    // The product's batches: stock code and purchase price.
    void selectBatches(QSqlQueryModel* model, const QString& productCode) const;
    // Every product: its code and "name [CODE:code]", for the product search.
    void selectProductNames(QSqlQueryModel* model) const;
    // The product's picture file, empty when it has none.
    QString imageFile(const QString& productCode) const;

private:
    QSqlDatabase m_db;
};
