#pragma once

// A fresh inventory and sales database pair, created by the database manager
// from its scripts and made the active pair, holding a small stock:
//   "123"     Cola 0.5, 10.00 at 7.5 % tax, 10 units
//   "R1005"   Snack, 10.05 at 7.5 % tax, 10 units
//   "EGG-12"  Eggs, 12 sub-units (eggs) per unit (box), 12.00, no tax, 2 units and 5 eggs
//   "SRV"     Repair, a service item at 50.00 and 10 % tax, no stock
// Dropped when the fixture goes.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <memory>

class PosFixture
{
public:
    // Creates both databases; false with error() when that failed.
    bool create() { return m_shop.create(&m_error, QStringLiteral("1000")) && restock(); }

    // Makes the fixture the active pair again (after the settings were cleared).
    void activate() { m_shop.activate(); }

    // Puts the stock back and forgets every sale.
    bool restock()
    {
        const QStringList inventory = {
            QStringLiteral("DELETE FROM tblInventory"),
            QStringLiteral("DELETE FROM tblProducts"),
            QStringLiteral("DELETE FROM tblProductCategories"),
            QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (1, 'Drinks'), (2, 'Services')"),
            QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE, "
                           "UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) VALUES "
                           "(1, 1, 'P-COLA', 'Cola 0.5', 1, 7.5, 'Bottle', NULL, 0, 0), "
                           "(2, 1, 'P-SNACK', 'Snack', 1, 7.5, NULL, NULL, 0, 0), "
                           "(3, 1, 'P-EGGS', 'Eggs', 12, 0, 'Box', 'Egg', 1, 0), "
                           "(4, 2, 'P-REPAIR', 'Repair', 1, 10, NULL, NULL, 0, 1)"),
            QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                           "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) VALUES "
                           "(1, 1, 1, '123', 'B1', 6, 10, 10, 0, 0), "
                           "(2, 2, 1, 'R1005', 'B2', 5, 10.05, 10, 0, 0), "
                           "(3, 3, 1, 'EGG-12', 'B3', 6, 12, 2, 5, 0), "
                           "(4, 4, 1, 'SRV', 'B4', 0, 50, 0, 0, 0)"),
        };
        for (const QString& statement : inventory) {
            if (!m_inventory.exec(statement))
                return fail(m_inventory.lastError());
        }
        for (const char* statement :
             {"DELETE FROM tblPendingPayments", "DELETE FROM tblSalesInvoice", "DELETE FROM tblSalesTransactions",
              "DELETE FROM tblSaleCustomerGrams"}) {
            if (!m_sales.exec(QLatin1String(statement)))
                return fail(m_sales.lastError());
        }
        return true;
    }

    // count more products "Bulk 00001".. in "Drinks", each with one batch
    // "BK00001".. marked for the buttons, ids from 100 on.
    bool addBulkBatches(int count)
    {
        const QString numbers = QStringLiteral("FROM seq_1_to_%1").arg(count);
        return execInventory(QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, "
                                            "ITEMS_PER_UNIT, TAX_RATE, PRINT_UNIT_NAME, SERVICE_ITEM) SELECT 99 + seq, "
                                            "1, CONCAT('PB', LPAD(seq, 5, '0')), CONCAT('Bulk ', LPAD(seq, 5, '0')), 1, "
                                            "0, 0, 0 ")
                             + numbers)
            && execInventory(QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                            "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) SELECT 99 + seq, "
                                            "99 + seq, 1, CONCAT('BK', LPAD(seq, 5, '0')), 'B', 1, 2, 5, 0, 0 ")
                             + numbers);
    }

    bool execInventory(const QString& statement)
    {
        return m_inventory.exec(statement) || fail(m_inventory.lastError());
    }

    bool execSales(const QString& statement)
    {
        return m_sales.exec(statement) || fail(m_sales.lastError());
    }

    // "QUANTITY|SUB_ITEMS" of a batch.
    QString stock(const QString& code)
    {
        const QStringList found = rows(m_inventory.connection(),
                                       QStringLiteral("SELECT QUANTITY, SUB_ITEMS FROM tblInventory WHERE BAR_CODE = ?"),
                                       {code});
        return found.value(0);
    }

    // The stored lines, one text per line with the given columns joined by '|'.
    QStringList lines(const QString& columns = QStringLiteral(
                          "ITEM_INDEX, PRODUCT_NAME, QUANTITY, SUB_ITEMS, SALE_PRICE, DISCOUNT, SUB_TOTAL, SUB_TAX, "
                          "PURCHASE_SUB_TOTAL, TAX_RATE, RETURNED"))
    {
        return rows(m_sales.connection(), QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM tblSalesInvoice ORDER BY ID"));
    }

    // The first row of a statement on the sales database, columns joined by '|'.
    QString salesRow(const QString& statement) { return rows(m_sales.connection(), statement).value(0); }
    QString inventoryRow(const QString& statement) { return rows(m_inventory.connection(), statement).value(0); }

    QStringList sales()
    {
        return rows(m_sales.connection(),
                    QStringLiteral("SELECT ID, USER_ID, GRAND_TOTAL, TOTAL_TAX, INVOICE_MODE, STATUS FROM "
                                   "tblSalesTransactions ORDER BY ID"));
    }

    QString inventoryName() const { return m_inventory.name(); }
    QString salesName() const { return m_sales.name(); }
    QString error() const { return m_error; }

private:
    bool fail(const QString& error)
    {
        m_error = error;
        return false;
    }

    ShopDatabases m_shop{QStringLiteral("pos")};
    TestDatabase& m_inventory = m_shop.inventory;
    TestDatabase& m_sales = m_shop.sales;
    QString m_error;
};
