#pragma once

#include "foundation/logic/sqlcall.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockbatches.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

#include <map>
#include <memory>
#include <vector>

class QTextStream;

// The import log: the report lines of the file's rejected and failed lines.
// Reports wait until the records they belong to are settled (a unit that runs
// again after a deadlock reports anew) and are then written in line order.
// Without a log file the lines are lost, but they still count.
class ImportLog
{
public:
    explicit ImportLog(QTextStream* file); // null when the log file could not be made

    // Logs "Error at line <record number>. " followed by the text.
    void report(int line, const QString& text);
    int pending() const { return m_pending.size(); }
    // Forgets the reports after the first count ones.
    void dropReportsAfter(int count) { m_pending.resize(count); }
    // Writes the waiting reports in line order.
    void flush();

    bool success() const { return m_success; }

private:
    struct Report
    {
        int line;
        QString text;
    };
    QTextStream* m_file;
    QVector<Report> m_pending;
    bool m_success = true;
};

// A checked line of the file, ready to be written.
struct ImportRecord
{
    int line = 0;
    QString category;
    QString vendor;
    ProductFields product;
    StockFields stock;
    bool counted = true; // written lines that were reported all the same are not counted
    bool withSubItems = true; // a line without the sub quantity leaves a stored batch's own
};

// The database writes of import records: categories and vendors by name (the
// names met are kept), products by code and category, stock batches by stock
// code. The caller runs a unit in one transaction (a record with a generated
// code as a generated-code unit, runWithGeneratedCode) and tells the writer how it ended.
class ImportWriter
{
public:
    explicit ImportWriter(const QSqlDatabase& db);
    ~ImportWriter();

    // Writes the records: products and batches each in one multi-row statement.
    // With a log every failure is reported for its record's line; false when
    // anything failed, and then nothing of the unit may stay.
    bool write(std::vector<ImportRecord>& records, ImportLog* log);
    // The unit's transaction ended: names added in it are kept or forgotten.
    void settle(bool committed);

private:
    struct Names;
    class Statements;

    int categoryId(const ImportRecord& record, ImportLog* log);
    int vendorId(const ImportRecord& record, ImportLog* log);
    bool writeProducts(std::vector<ImportRecord>& records, ImportLog* log, bool lookUp);
    bool productIds(SqlCall& upserted, std::vector<ImportRecord>& records, ImportLog* log, const QString& failure);
    bool writeStock(std::vector<ImportRecord>& records, ImportLog* log, bool lookUp);
    int addWithGeneratedCode(ProductFields* fields);
    bool generateStockCode(ImportRecord& record, ImportLog* log);

    QSqlDatabase m_db;
    std::unique_ptr<Names> m_categories;
    std::unique_ptr<Names> m_vendors;
    std::unique_ptr<Statements> m_statements;
    StockBatches m_batches;
    // Groups that write their products without looking them up first.
    static const int GROUPS_BETWEEN_NEW_LOOK_UPS = 9;
    int m_groupsUntilLookUp = 0;
    SqlCall m_productCodeLookup;
    SqlCall m_productRemove;
    SqlCall m_productSetCode;
};
