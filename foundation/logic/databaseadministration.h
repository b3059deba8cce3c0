#pragma once

#include <QString>
#include <QStringList>

// The widget-free half of the database administration dialogs: name and
// receipt-number rules, the server's database list and making a database active.

// A database name the program accepts: 1 to 64 ASCII letters, digits and
// underscores. Such a name needs no quoting wherever it is used.
bool isValidDatabaseName(const QString& name);
// What the dialogs say about a name that is not valid (translated).
QString invalidDatabaseNameText();

// The first receipt number of a new sales database: one to ten decimal digits,
// not "0", and small enough for the receipt-number column (at most 2147483647).
enum class StartingSerialCheck { Valid, Invalid, Zero };
StartingSerialCheck checkStartingSerial(const QString& serial);

// Opens the server connection when needed; whether it is open.
bool serverConnectionOpen();

// Every database on the server in the server's order, the server's own schemas
// included; empty when the server cannot be reached.
QStringList serverDatabaseNames();

// Whether the server of the database manager's login holds an inventory
// database of this program (one with the version row and the users) other
// than `except`, as far as that login may see; Unknown when the server can not
// be reached or read.
enum class InventoryOnServer { None, Some, Unknown };
InventoryOnServer inventoryDatabasesOnServer(const QString& except = QString());

// Makes `name`, any existing database, the active inventory database when it
// passes the version check (which may upgrade it). Picking the active one again
// reconnects nothing. Through a login other than the saved one (typed for the
// choice) only a database that login may write is chosen (NotWritable).
enum class InventorySelection { Refused, NotWritable, Unchanged, Changed };
InventorySelection selectInventoryDatabase(const QString& name);

// Makes `name`, any existing database, the active sales database when it passes
// the version check, and reconnects the sales database (also when it was active).
bool selectSalesDatabase(const QString& name);
