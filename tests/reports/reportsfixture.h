#pragma once

// A fresh inventory and sales database pair, made the active pair, holding a
// small shop whose report figures are worked out by hand:
//
// Stock (code, product, vendor, quantity, purchase price, sale price, expiry):
//   S1  "A&B <new>" (Drinks, 15 % tax)  Acme  10   6.00  10  none
//   S2  Tea (Drinks, no tax)            NONE   5   2.50   4  today
//   S3  Tea                             Acme   4   2.00   4  yesterday
//   S4  Bread (Food, 10 % tax)          NONE   0   1.00   2  in 10 days
//   S5  Bread                           Acme  -2   1.50   2  in 200 days
//   Category "Empty" has no products. Stock count 17, value 77.50.
//
// Sales on 10 and 11 March 2024 (lines: product, category, quantity, net, tax,
// discount, purchase cost):
//   sale 1, paid, alice, customer Bob, 10 March 10:00
//       A&B <new>  Drinks  2  20.00  2.00  1.00  12.00
//       Tea        Drinks  1   5.00  0.50  0.00   3.00
//   sale 2, to be paid later (0), carol, customer Dora, 11 March 09:00
//       Bread      Food    3   9.00  0.20  0.25   6.00
//       Tea        Drinks  1   5.00  0.50  0.00   3.00  returned
//   sale 3, paid, alice, 20 March: Tea 10 x 50.00 (outside the period)
//   The period's sales: 36.70, purchase cost 21.00, discount 1.25, tax 2.70,
//   6 items sold, 1 returned.
//
// Expenses on 10 and 11 March 2024: Wages 100.00 "March wages" and Utility
// Bills 20.50 "Power" on the 10th, Utility Bills 9.50 "Water" on the 11th.
//
// Relative to today, one sale line and one expense each: today 1, yesterday 2,
// 7 days ago 4, 8 days ago 8, 30 days ago 16, 31 days ago 32.
//
// "Today" is the fixture's own day, not the machine's: a test fixes the program's
// day to it (Clock::fixToday), so that what the reports print holds on any day.

#include "foundation/logic/clock.h"
#include "tests/support/shopdatabases.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

class ReportsFixture
{
public:
    bool create(QString* error)
    {
        if (!m_databases.create(error))
            return false;
        Clock::fixToday(today());
        const QDate today = ReportsFixture::today();
        const QStringList inventory = {
            QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (1, 'Drinks'), (2, 'Food'), (3, 'Empty')"),
            QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE) "
                           "VALUES (1, 1, 'P-AB', 'A&B <new>', 1, 15), (2, 1, 'P-TEA', 'Tea', 1, 0), "
                           "(3, 2, 'P-BREAD', 'Bread', 1, 10)"),
            QStringLiteral("INSERT INTO tblVendors (ID, NAME) VALUES (2, 'Acme')"),
            QStringLiteral("INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, "
                           "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT, STORAGE_LOCATION) VALUES "
                           "(1, 1, 2, 'S1', 'B1', NULL, 6, 10, 10, 0, 0, 'Shelf A'), "
                           "(2, 2, 1, 'S2', 'B2', '%1', 2.5, 4, 5, 0, 0, 'Shelf B'), "
                           "(3, 2, 2, 'S3', 'B3', '%2', 2, 4, 4, 0, 0, NULL), "
                           "(4, 3, 1, 'S4', 'B4', '%3', 1, 2, 0, 0, 0, NULL), "
                           "(5, 3, 2, 'S5', 'B5', '%4', 1.5, 2, -2, 0, 0, NULL)")
                .arg(sqlDate(today), sqlDate(today.addDays(-1)), sqlDate(today.addDays(10)),
                     sqlDate(today.addDays(200))),
            QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) VALUES "
                           "(1, '2024-03-10', 100, 'March wages'), (2, '2024-03-10', 20.5, 'Power'), "
                           "(2, '2024-03-11', 9.5, 'Water')"),
        };
        for (const QString& statement : inventory) {
            if (!m_databases.inventory.exec(statement))
                return fail(m_databases.inventory.lastError(), error);
        }
        const QStringList sales = {
            QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, STATUS) VALUES "
                           "(1, 'alice', 'Bob', '2024-03-10 10:00:00', 2), (2, 'carol', 'Dora', '2024-03-11 09:00:00', 0), "
                           "(3, 'alice', 'Bob', '2024-03-20 10:00:00', 2)"),
            QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                           "PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, "
                           "CATEGORY, RETURNED) VALUES "
                           "(1, 1, 'A&B <new>', 2, 6, 10, '1', 1, 20, 12, 2, 'Drinks', 0), "
                           "(1, 2, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 0), "
                           "(2, 1, 'Bread', 3, 2, 3, '2', 0.25, 9, 6, 0.2, 'Food', 0), "
                           "(2, 2, 'Tea', 1, 3, 5, '0', 0, 5, 3, 0.5, 'Drinks', 1), "
                           "(3, 1, 'Tea', 10, 3, 5, '0', 0, 50, 30, 0, 'Drinks', 0)"),
        };
        for (const QString& statement : sales) {
            if (!m_databases.sales.exec(statement))
                return fail(m_databases.sales.lastError(), error);
        }
        const int daysAgo[] = {0, 1, 7, 8, 30, 31};
        for (int i = 0; i < 6; ++i) {
            if (!addDatedSaleAndExpense(today.addDays(-daysAgo[i]), 1 << i))
                return fail(m_databases.sales.lastError() + m_databases.inventory.lastError(), error);
        }
        return true;
    }

    TestDatabase& inventory() { return m_databases.inventory; }
    TestDatabase& sales() { return m_databases.sales; }

    // The day the fixture's dates count from, the day the expected printouts were made.
    static QDate today() { return QDate(2026, 12, 13); }

    static QString sqlDate(const QDate& date) { return date.toString(QStringLiteral("yyyy-MM-dd")); }

private:
    // One paid sale line of the amount (no tax) and one expense of the amount on that day.
    bool addDatedSaleAndExpense(const QDate& day, int amount)
    {
        const QString time = sqlDate(day) + (day == today() ? QStringLiteral(" 00:00:01")
                                                                          : QStringLiteral(" 23:59:59"));
        const int id = 100 + amount;
        return m_databases.sales.exec(
                   QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, TIME_STAMP, STATUS) VALUES (%1, "
                                  "'dave', '%2', 2)")
                       .arg(id)
                       .arg(time))
            && m_databases.sales.exec(QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, "
                                                     "PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, "
                                                     "DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, CATEGORY, "
                                                     "RETURNED) VALUES (%1, 1, 'Dated', 1, 0, %2, '0', 0, %2, 0, 0, "
                                                     "'Dated', 0)")
                                          .arg(id)
                                          .arg(amount))
            && m_databases.inventory.exec(
                QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) VALUES (3, '%1', %2, "
                               "'Dated')")
                    .arg(sqlDate(day))
                    .arg(amount));
    }

    bool fail(const QString& text, QString* error)
    {
        *error = text;
        return false;
    }

    ShopDatabases m_databases;
};
