#pragma once

#include "foundation/logic/sqlcall.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockwriter.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QTextStream;

// The import log: the report lines of the file's rejected and failed lines.
// A record's lines are collected while its statements run and written once the
// record is settled, so that a record that runs again after a deadlock is
// reported once. Without a log file the lines are lost, but they still count.
class ImportLog
{
public:
    explicit ImportLog(QTextStream* file); // null when the log file could not be made

    void startRecord(int line);
    // Logs "Error at line <record number>. " followed by the text.
    void report(const QString& text);
    int pending() const { return m_pending.size(); }
    // Forgets the record's reports after the first count ones.
    void dropReportsAfter(int count) { m_pending = m_pending.mid(0, count); }
    // Writes the record's lines; true when it had none.
    bool finishRecord();

    bool success() const { return m_success; }

private:
    QTextStream* m_file;
    QStringList m_pending;
    int m_line = 0;
    bool m_success = true;
};

// The database writes of one import record, in the order category, product,
// vendor, stock batch. Every statement is prepared once and bound per record.
// The caller runs a record's writes in one transaction; a record that needs a
// generated code runs as a generated-code unit (runWithGeneratedCode).
class ImportWriter
{
public:
    explicit ImportWriter(const QSqlDatabase& db);

    // The category's ID, adding the category when the name is new; 0 on failure.
    int findOrAddCategory(const QString& name, ImportLog& log);
    // The vendor's ID, adding a vendor with "NOT SET" details when the name is
    // new; an empty name is the vendor "NONE". 0 on failure.
    int findOrAddVendor(const QString& name, ImportLog& log);
    // Updates the product with the code in the category, or adds it. An empty
    // code is generated: the new row's ID, or the next number that no product
    // uses; fields->code then holds it. The product's ID, 0 on failure.
    int upsertProduct(ProductFields* fields, ImportLog& log);
    // Rewrites the batch with the stock code, whatever product it belonged to, or
    // adds it. An empty code is generated: the product code read as a number (0
    // when it is none), or the next number that no batch uses; fields->code then holds it.
    bool upsertStock(StockFields* fields, const QString& productCode, ImportLog& log);

private:
    int findOrAdd(SqlCall& select, SqlCall& insert, const QString& name);
    int addWithGeneratedCode(ProductFields* fields);

    QSqlDatabase m_db;
    SqlCall m_categorySelect;
    SqlCall m_categoryInsert;
    SqlCall m_vendorSelect;
    SqlCall m_vendorInsert;
    SqlCall m_productSelect;
    SqlCall m_productUpdate;
    SqlCall m_productInsert;
    SqlCall m_productCodeLookup;
    SqlCall m_productRemove;
    SqlCall m_productSetCode;
    SqlCall m_stockSelect;
    SqlCall m_stockUpdate;
    SqlCall m_stockInsert;
};
