#pragma once

#include "purchasing/logic/purchaseordermoney.h"

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

// One row of tblPOrders as the purchase-order editor writes it.
struct PurchaseOrderFields
{
    int vendorId = 0;
    int status = PoDraft;
    QDate sentDate;
    QDate deliveryDate;
    double subTotal = 0;
    double salesTax = 0;
    double total = 0;
    QString notes;
    int taxMode = PoTaxOff;
    bool shipToCompanyAddress = false;
    QString shippingName;
    QString shippingAddress;
    QString shippingContact;
    QString shipVia;
    QDateTime lastModified;
    int paymentStatus = PoNotPaid;
    double paidAmount = 0;
};

// One row of tblPODetails as the item dialog writes it.
struct PurchaseItemFields
{
    int productId = 0;
    int quantity = 0;
    double unitPrice = 0; // with tax when the order's items carry tax
    double lineTotal = 0; // quantity times the price without tax
    double salePrice = 0; // without tax
    QString batchNumber;
    QDate expiryDate; // a null date is stored as NULL
    QString storageLocation;
    QString stockId = QStringLiteral("-1"); // the batch to add to, '-1' for a new one
};

struct OrderTotals
{
    double subTotal = 0;
    double salesTax = 0;
    double total = 0;
};

// The purchase-order tables' statements, free of widgets. Every value is bound,
// every write checked (an UPDATE or DELETE that matched no row fails), and the
// order's totals always come from its stored items.
class PurchaseOrderStore
{
public:
    // taxEnabled is the "enable_tax" setting: without it no item carries tax.
    PurchaseOrderStore(const QSqlDatabase& db, const PurchaseOrderMoney& money, bool taxEnabled);

    // The first text field longer than its column, with the limit in *limit;
    // empty when every field fits.
    static QString overlongField(const PurchaseOrderFields& fields, int* limit);
    static QString overlongField(const PurchaseItemFields& fields, int* limit);

    // The new order's number, 0 when the insert failed.
    int insert(const PurchaseOrderFields& fields) const;
    bool update(int orderId, const PurchaseOrderFields& fields) const;
    bool updateTimestamp(int orderId, const QDateTime& lastModified) const;

    // The order's vendor, 0 when there is no such order or the look-up failed.
    int vendorId(int orderId) const;

    // The id of the product with this code, 0 when there is none or the look-up failed.
    int productId(const QString& code) const;

    // Each item write stores the order's totals again from its items, in the
    // same transaction; on success *totals holds them.
    int addItem(int orderId, const PurchaseItemFields& fields, OrderTotals* totals) const;
    bool updateItem(int orderId, int itemId, const PurchaseItemFields& fields, OrderTotals* totals) const;
    bool removeItem(int orderId, int itemId, OrderTotals* totals) const;

    // Stores the order's totals again from its items; on success *totals holds them.
    bool refreshTotals(int orderId, OrderTotals* totals) const;

    // Re-prices every item of the order for the new tax mode (prices with the
    // product's tax in mode 1, without in mode 0) and stores the mode and the
    // totals, all in one transaction: on failure nothing changed.
    bool changeTaxMode(int orderId, int newMode, OrderTotals* totals) const;

private:
    // The unit in one transaction, waiting for locks no longer than a person does.
    bool shortUnit(const std::function<bool()>& unit) const;
    bool storeTotals(int orderId, OrderTotals* totals) const;
    bool taxApplies(int orderId, bool* ok) const;

    QSqlDatabase m_db;
    PurchaseOrderMoney m_money;
    bool m_taxEnabled;
};
