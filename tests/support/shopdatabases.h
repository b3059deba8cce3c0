#pragma once

#include "tests/support/testdatabase.h"

#include <QString>

// The shop's databases for a test: fresh databases on the private server,
// created by the database manager from the program's scripts (which makes each
// the active one in the settings) and opened by it. Dropped with their
// TestDatabase.

// Points the database manager and the settings at the private server.
void useTestServer();

// Creates db as the active inventory database, open; false with *error.
bool createShopInventory(TestDatabase& db, QString* error);

// Creates db as the active sales database whose receipt numbers start at firstReceipt.
bool createShopSales(TestDatabase& db, const QString& firstReceipt, QString* error);

// Both databases of a shop.
class ShopDatabases
{
public:
    explicit ShopDatabases(const QString& prefix = QStringLiteral("shop"));

    TestDatabase inventory;
    TestDatabase sales;

    // Creates both and makes them the active pair; false with *error.
    bool create(QString* error, const QString& firstReceipt = QStringLiteral("1"));
    // Makes them the active pair again in the settings (after they were cleared);
    // the database manager opens them on its next use.
    void activate();

    // Adds a user of a role of the creation script (1 ADMINISTRATOR, 2 SALES PERSON, ...).
    bool addUser(const QString& login, const QString& password, int roleId);
    // Adds a user whose PASSWORD column holds this text.
    bool addUserWithHash(const QString& login, const QString& storedHash, int roleId);
};
