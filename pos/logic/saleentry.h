#pragma once

#include "pos/logic/salecalculator.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <memory>

class QSqlRecord;
class SqlCall;

// A line of a sale as it is stored.
struct StoredLine
{
    qint64 id = 0;
    int itemIndex = 0;
    QString stockCode;
    int quantity = 0;
    int subItems = 0;
    int itemsPerUnit = 1;
    double discount = 0.0;
    double subTotal = 0.0;
    double tax = 0.0;
    bool returned = false;
};

Q_DECLARE_LOGGING_CATEGORY(lcSale)

// The statements of one sale entry, free of widgets: the sale's row, the stock
// batch read, the line insert and the stock change. The sale screen runs every
// entry through it, and so do the tests and the benchmark.
//
// Both databases live on one server: the entry's statements run on one
// connection (the sales one) with every table named with its database, so
// that a line and its stock change commit in one transaction. What a scan
// waits for runs in few round trips: the stock read in one, the line with its
// stock change in two (runInOneTrip). The other statements are prepared once
// for the entry's life; a failed statement prepares them anew for the next
// call, since a dropped connection takes them with it.
//
// The stock change is computed by the server from the stored figures, so that
// tills selling the same batch at once never overwrite each other's sale.
// Failures are logged under lcSale.
class SaleEntry
{
public:
    enum class Lookup { Found, NotFound, Failed };

    struct ProductPrice
    {
        QString name;
        double salePrice = 0.0; // without tax
        double taxRate = 0.0;
    };

    // Without a sales connection the statements on the inventory run on the inventory's.
    SaleEntry(const QSqlDatabase& inventory, const QSqlDatabase& sales);
    ~SaleEntry();

    // The connection every statement of the entry runs on; a unit of several
    // of them is a transaction on it.
    const QSqlDatabase& connection() const { return m_db; }

    // Inserts the open sale (status -1, zero totals) and returns its id, empty
    // when the insert failed.
    QString createSale(const QString& userName, bool invoiceMode, const QDateTime& timeStamp);

    Lookup readStock(const QString& stockCode, StockRecord* stock);
    Lookup lookupProduct(const QString& stockCode, ProductPrice* product);

    // Why a line was not stored. OutcomeUnknown: the server did not tell in
    // time whether it was; it is looked up before the next unit runs.
    enum class StoreFailure { LineNotStored, StockNotChanged, Conflict, OutcomeUnknown };

    // Stores one line of the sale and adds the change (in sub-units; negative
    // for a sale) to its batch's stock, a service item's excepted, as one unit
    // in two round trips; returns the line's id, an invalid value when nothing
    // was stored (*failure, when given, says why). *stored, when given,
    // receives the stored row in the fields of its layout.
    QVariant storeLine(const QString& transactionId, int itemIndex, const QString& stockCode, const StockRecord& stock,
                       const LineRequest& request, const LineAmounts& amounts, int subUnitChange,
                       QSqlRecord* stored = nullptr, StoreFailure* failure = nullptr);
    bool removeLine(const QVariant& lineId);
    // Reads a line of the sale and, inside a transaction, locks it.
    Lookup readLine(const QVariant& lineId, const QString& transactionId, StoredLine* line);

    // Adds the change (in sub-units; negative for a sale) to the batch's stock
    // as it is stored now, in the caller's transaction or on its own.
    bool writeStockChange(int stockId, int itemsPerUnit, int subUnitChange);
    // The same as a unit of its own: a deadlock runs the change again; a lost
    // connection fails it with nothing written.
    bool changeStock(int stockId, int itemsPerUnit, int subUnitChange);

private:
    enum Statement { LineDelete, LineRead, StockChange, StatementCount };
    static const int LineColumnCount = 19;

    // The statement, prepared on first use and kept.
    SqlCall& prepared(Statement statement);
    // Runs the call; a failure drops every prepared statement.
    bool run(SqlCall& call);
    // The statement with the databases' names in place.
    QString qualified(QString statement) const;
    // The field of a line's record that an inserted column fills.
    int storedField(const QSqlRecord& stored, int column);

    QSqlDatabase m_inventory;
    QSqlDatabase m_sales;
    QSqlDatabase m_db;
    std::unique_ptr<SqlCall> m_calls[StatementCount];
    bool m_stale = false;
    int m_storedFields[LineColumnCount] = {};
};
