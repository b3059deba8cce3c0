#pragma once

// A fresh inventory database made the database manager's active one, with the
// rows the vendor, expense and purchase-order tests build on.

#include "tests/inventory/inventorydata.h"
#include "tests/support/shopdatabases.h"

#include <QSqlQuery>

namespace PurchasingTest {

using InventoryTest::insert;

inline bool clearAll(QSqlDatabase db)
{
    QSqlQuery query(db);
    for (const char* statement :
         {"DELETE FROM tblPODetails", "DELETE FROM tblPOrders", "DELETE FROM tblInventory", "DELETE FROM tblProducts",
          "DELETE FROM tblProductCategories", "DELETE FROM tblExpenses", "DELETE FROM tblExpenseCategories",
          "DELETE FROM tblVendors WHERE NAME <> 'NONE'", "DROP TRIGGER IF EXISTS refuse_vendor",
          "DROP TRIGGER IF EXISTS refuse_category", "DROP TRIGGER IF EXISTS refuse_expense",
          "DROP TRIGGER IF EXISTS refuse_item_update"}) {
        if (!query.exec(QLatin1String(statement))) {
            qWarning() << statement << query.lastError().text();
            return false;
        }
    }
    return true;
}

inline int addVendor(QSqlDatabase db, const QString& name, const QString& email = QString())
{
    return insert(db, QStringLiteral("INSERT INTO tblVendors (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) VALUES (?, '', ?, '')"),
                  {name, email.isNull() ? QStringLiteral("") : email});
}

inline int noneVendorId(QSqlDatabase db)
{
    const QStringList ids = rows(db, QStringLiteral("SELECT ID FROM tblVendors WHERE NAME = 'NONE'"));
    return ids.isEmpty() ? 0 : ids.first().toInt();
}

// A trigger that makes the server refuse an insert into table whose column
// holds value, as a full disk or a lost privilege would.
inline bool refuseInsert(QSqlDatabase db, const QString& trigger, const QString& table, const QString& column,
                         const QString& value)
{
    QSqlQuery query(db);
    const QString sql = QStringLiteral("CREATE TRIGGER %1 BEFORE INSERT ON %2 FOR EACH ROW BEGIN IF NEW.%3 = '%4' THEN "
                                       "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END")
                            .arg(trigger, table, column, value);
    if (!query.exec(sql)) {
        qWarning() << query.lastError().text();
        return false;
    }
    return true;
}

} // namespace PurchasingTest
