#pragma once

#include <QString>
#include <QStringList>

class QTextStream;

// What writing the inventory file gave.
struct InventoryExportResult
{
    bool complete = true; // false: the inventory could not be read, the file holds the header at most
    QString error;        // the server's text when it could not be read
    int lines = 0;        // records written
};

// Writes the header and one line per stock batch of the active inventory
// database, in category order, with prices in the "with tax" or "without tax"
// columns as asked. The stream's encoding is the caller's (the file is UTF-8).
InventoryExportResult writeInventoryCsv(QTextStream& out, bool saleWithTax, bool purchaseWithTax);
