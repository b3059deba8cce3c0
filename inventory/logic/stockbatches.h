#pragma once

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <map>
#include <memory>
#include <vector>

class SqlCall;

// A tblInventory row (one stock batch) as the stock editors write it.
struct StockFields
{
    int productId = 0;
    int vendorId = 0;
    QString code; // BAR_CODE
    QString batchNumber;
    QDate expiryDate; // a null date is stored as NULL
    QString storageLocation;
    double purchasePrice = 0; // without tax
    double salePrice = 0;     // without tax
    int quantity = 0;
    int subItems = 0;
    bool showOnPos = true;
    double discount = 0; // percent
    int reorderLevel = 0;
    int reorderQuantity = 0;
};

// The stock batches' rows: every writer that adds a batch, counts units into or
// out of one or gives one a generated code goes through here, so a batch's
// columns are written in one place. Counted units change from the stored value.
// Each call runs inside its caller's transaction; a generated code's unit runs
// as runWithGeneratedCode (generatedcodes.h) runs it.
class StockBatches
{
public:
    explicit StockBatches(const QSqlDatabase& db);
    ~StockBatches();

    // Inserts the batch under its code; *id holds the new row's ID.
    bool insert(const StockFields& batch, int* id);
    // Inserts the batch under a temporary code of its own (no other batch, on
    // any node, holds it), to be replaced by setCode() in the same unit.
    bool insertUnderTemporaryCode(StockFields batch, int* id);
    // Writes every column of the batch with the ID; false when no batch has it.
    bool rewrite(int id, const StockFields& batch);
    // Inserts the batches in one statement. A batch whose code is held rewrites
    // that batch instead: its counted units become the given ones, its sub-units
    // too when withSubItems. With lookUp the held codes are looked up first, so
    // that the statement meets their batches by ID (a row met by its unique code
    // instead is inserted and undone first); it costs more than it saves when
    // the codes are new.
    bool upsert(const std::vector<const StockFields*>& batches, bool withSubItems, bool lookUp);
    // Inserts a copy of the batch with the ID under its own code, location and
    // units, without sub-units.
    bool insertCopy(int sourceId, const QString& code, const QString& location, int quantity);

    enum Change {
        Changed,
        NoBatch, // no batch matched (or, taking, it holds fewer units)
        Failed,
    };
    // Adds units to the batch with the code. With a product, only a batch of that
    // product other than the excepted one takes them.
    Change addUnits(const QString& code, int units, int productId = 0, int exceptId = 0);
    // Takes units from the batch with the code; its count never goes below zero.
    Change takeUnits(const QString& code, int units);

    // Whether a batch holds the code as the server compares codes; a failed
    // look-up sets *ok false.
    bool codeTaken(const QString& code, bool* ok);
    // The smallest number, not below start, that no batch holds as its code.
    qint64 firstFreeCode(qint64 start, bool* ok);
    bool setCode(int id, const QString& code);
    // Sets the batch's code to the smallest free number not below start.
    bool setGeneratedCode(int id, qint64 start, QString* code);

    // The error of the last statement that failed.
    QSqlError error() const { return m_error; }

private:
    SqlCall& call(std::unique_ptr<SqlCall>& slot, const QString& statement);
    SqlCall& upsertCall(int rows, bool withSubItems);
    bool storedIds(const std::vector<const StockFields*>& batches, QHash<QString, int>* ids);
    bool run(SqlCall& call);
    SqlCall& lookup();
    void finishLookup(bool ok);
    Change changeUnits(SqlCall& call);

    QSqlDatabase m_db;
    QSqlError m_error;
    std::unique_ptr<SqlCall> m_insert;
    std::unique_ptr<SqlCall> m_copy;
    std::unique_ptr<SqlCall> m_add;
    std::unique_ptr<SqlCall> m_take;
    std::unique_ptr<SqlCall> m_lookup;
    std::unique_ptr<SqlCall> m_setCode;
    // Multi-row upserts by their number of rows; a few are kept prepared.
    std::map<int, std::unique_ptr<SqlCall>> m_upserts;
    bool m_upsertsWithSubItems = false;
    // Look-ups of held codes by their number of codes.
    std::map<int, std::unique_ptr<SqlCall>> m_idLookups;
};
