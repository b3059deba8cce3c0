#pragma once

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>

// The reads of the product and batch editors. A failed statement is logged and
// reads as nothing found.
class InventoryRecords
{
public:
    explicit InventoryRecords(const QSqlDatabase& db);

    // The product with this code, its ID as PRODUCT_ID and its category's name
    // (C_NAME); an empty record of the statement's fields when none has it.
    // False when the statement failed.
    bool productByCode(const QString& code, QSqlRecord* product) const;
    // The product editor's record of a product, in the product list's columns
    // (ProductListColumn); empty when there is none.
    QSqlRecord productById(int id) const;
    // The code of the product with this ID; empty when there is none.
    QString productCode(int id) const;
    // The stock codes of the product's batches in the order they were added.
    QStringList stockCodesOf(const QString& productCode) const;
    // The batch editor's record of the batch with this stock code, expiry
    // formatted by the server; empty when there is none.
    QSqlRecord stockByCode(const QString& stockCode) const;

private:
    QSqlDatabase m_db;
};
