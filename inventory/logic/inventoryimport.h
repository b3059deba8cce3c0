#pragma once

#include "inventory/logic/importwriter.h"
#include "inventory/logic/inventoryfile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;
class QTextStream;

// Imports an inventory file. Every line is checked in the program first, by a
// thread of its own that reads ahead while the caller's thread writes; the
// good ones are written in groups, each group's products and stock batches in
// multi-row statements in one transaction. A group that fails is written again
// line by line, each line in a transaction of its own, so that a bad line is
// reported and rolled back alone and the good ones are stored. Rejected and
// failed lines go to the import log in line order. The connection and the
// status stay in the caller's thread.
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

    // Told "Processing record %1" or "Invalid line at index %1" for every line,
    // in the caller's thread.
    using Status = std::function<void(const QString& text)>;

    InventoryImport(const QSqlDatabase& db, const Options& options);

    // Drops the header line and imports the rest of the file. Report lines go to
    // log, when there is one.
    Result run(QIODevice& file, QTextStream* log, const Status& status = {});

private:
    class Run;
    // Writes the records in one transaction; false, with nothing written, when anything failed.
    bool writeGroup(const std::vector<ImportRecord>& records);
    // Writes the record in one transaction; false (with the reports) when it failed.
    bool writeAlone(const ImportRecord& record, ImportLog& log);
    // Runs the unit again while it fails only on a lock held longer than a session waits.
    bool waitingOutLocks(const std::function<bool(QSqlError*)>& unit, QSqlError* error);

    QSqlDatabase m_db;
    Options m_options;
    ImportWriter m_writer;
};
