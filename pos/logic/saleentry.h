#pragma once

#include "pos/logic/salecalculator.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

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
// The stock change is computed from the stored figures inside a transaction
// that locks the batch, so that tills selling the same batch at once never
// overwrite each other's sale. Failures are logged under lcSale.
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

    SaleEntry(const QSqlDatabase& inventory, const QSqlDatabase& sales);

    // Inserts the open sale (status -1, zero totals) and returns its id, empty
    // when the insert failed.
    QString createSale(const QString& userName, bool invoiceMode, const QDateTime& timeStamp);

    Lookup readStock(const QString& stockCode, StockRecord* stock);
    Lookup lookupProduct(const QString& stockCode, ProductPrice* product);

    // Inserts one line of the sale and returns its id, an invalid value when the
    // insert failed.
    QVariant insertLine(const QString& transactionId, int itemIndex, const QString& stockCode,
                        const StockRecord& stock, const LineRequest& request, const LineAmounts& amounts);
    bool removeLine(const QVariant& lineId);
    // Reads a line of the sale and, inside a transaction, locks it.
    Lookup readLine(const QVariant& lineId, const QString& transactionId, StoredLine* line);

    // Adds the change (in sub-units; negative for a sale) to the batch's stock
    // as it is stored now. A deadlock runs the change again; a lost
    // connection fails it with nothing written.
    bool changeStock(int stockId, int itemsPerUnit, int subUnitChange);

private:
    // Runs a read of one stock code (bound to ":bar_code"); Found leaves the
    // call on the code's first row.
    static Lookup selectByCode(SqlCall* call, const QString& stockCode);

    QSqlDatabase m_inventory;
    QSqlDatabase m_sales;
};
