#pragma once

#include "inventory/logic/importwriter.h"
#include "inventory/logic/inventoryfile.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QTextStream;

// Imports an inventory file line by line: every line is checked first and then
// written in one transaction of its own (category, product, vendor, stock
// batch), so a line is written whole or not at all. Rejected and failed lines
// go to the import log.
class InventoryImport
{
public:
    struct Options
    {
        InventoryFile::Format format;
        bool taxEnabled = true;

        // The format (with "tax_rounding_off") and "enable_tax".
        static Options fromSettings();
    };

    struct Result
    {
        int processed = 0;   // lines written and counted
        bool success = true; // no line was rejected, failed or reported
        QString readError;   // the file could not be read to its end
    };

    // Told "Processing record %1" or "Invalid line at index %1" for every line.
    using Status = std::function<void(const QString& text)>;

    InventoryImport(const QSqlDatabase& db, const Options& options);

    // Drops the header line and imports the rest of the file. Report lines go to
    // log, when there is one.
    Result run(QIODevice& file, QTextStream* log, const Status& status = {});

private:
    // Reads one line's fields; false (with the reports) when the line is refused.
    bool readRecord(const QStringList& fields, ProductFields* product, StockFields* stock, QString* vendor,
                    ImportLog& log, bool* counted);
    // Writes the record in one transaction; false (with the reports) when it failed.
    bool writeRecord(const QString& category, const ProductFields& product, const StockFields& stock,
                     const QString& vendor, ImportLog& log);

    QSqlDatabase m_db;
    Options m_options;
    ImportWriter m_writer;
};
