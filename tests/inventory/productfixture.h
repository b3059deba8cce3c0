#pragma once

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

// A fresh inventory database on the private server, made the active one of the
// database manager, with the tips of the product and stock editors switched off.
class ProductFixture
{
public:
    ProductFixture()
        : db(QStringLiteral("prod"))
    {
    }

    ~ProductFixture() { DatabaseManager::instance()->closeInventoryDatabase(); }

    // False with error() when the database could not be made.
    bool create()
    {
        if (!createShopInventory(db, &m_error))
            return false;
        for (const char* key : {"err_msg_16", "err_msg_17", "err_msg_19", "err_msg_30", "err_msg_32"})
            MessageSettings::instance()->flag(QString::fromLatin1(key)).show = false;
        return true;
    }

    QString error() const { return m_error; }

    // Runs a statement on a connection of the test's own.
    bool exec(const QString& sql) { return db.exec(sql); }

    // The first column of the first row of a query, invalid when there is none.
    QVariant value(const QString& sql)
    {
        QSqlQuery query(db.connection());
        if (!query.exec(sql) || !query.next())
            return QVariant();
        return query.value(0);
    }

    int count(const QString& table) { return value(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // Adds a category and returns its ID.
    int addCategory(const QString& name)
    {
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES (:name)"));
        query.bindValue(QStringLiteral(":name"), name);
        return query.exec() ? query.lastInsertId().toInt() : 0;
    }

    // Adds a product and returns its ID.
    int addProduct(const QString& code, int categoryId, double taxRate = 0, bool serviceItem = false,
                   int itemsPerUnit = 1)
    {
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                     "TAX_RATE, SERVICE_ITEM) VALUES (:category, :code, :name, :items, :rate, :service)"));
        query.bindValue(QStringLiteral(":category"), categoryId);
        query.bindValue(QStringLiteral(":code"), code);
        query.bindValue(QStringLiteral(":name"), QStringLiteral("Product ") + code);
        query.bindValue(QStringLiteral(":items"), itemsPerUnit);
        query.bindValue(QStringLiteral(":rate"), taxRate);
        query.bindValue(QStringLiteral(":service"), serviceItem ? 1 : 0);
        return query.exec() ? query.lastInsertId().toInt() : 0;
    }

    // Adds a stock batch of the product under the code (vendor "NONE") and returns its ID.
    int addStock(int productId, const QString& code)
    {
        QSqlQuery query(db.connection());
        query.prepare(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                     "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS) SELECT :product, ID, :code, '', "
                                     "1.5, 2.5, 3, 0 FROM tblVendors WHERE NAME = 'NONE'"));
        query.bindValue(QStringLiteral(":product"), productId);
        query.bindValue(QStringLiteral(":code"), code);
        return query.exec() ? query.lastInsertId().toInt() : 0;
    }

    TestDatabase db;

private:
    QString m_error;
};
