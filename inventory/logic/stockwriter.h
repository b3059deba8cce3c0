#pragma once

#include "inventory/logic/stockbatches.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

// A batch's stored units and sub-units.
struct StockCount
{
    int quantity = 0;
    int subItems = 0;
    bool operator==(const StockCount& other) const
    {
        return quantity == other.quantity && subItems == other.subItems;
    }
};

// Adds and updates stock batches. Every value goes into its statement bound.
class StockWriter
{
public:
    // Where the search for a free number starts when the preferred code is taken.
    enum NumberStart {
        FromPreferredCode, // the preferred code read as a number, 0 when it is none
        FromLargestId,     // the largest ID of the other stock rows
    };

    explicit StockWriter(const QSqlDatabase& db);

    // Whether another batch holds exactly this code, letter case included. A failed
    // look-up counts as not held: the unique index refuses a taken code on write.
    bool codeHeld(const QString& code) const;

    // The ID of the vendor with this name, 0 when there is none.
    int vendorId(const QString& name) const;

    // Counts a batch may be stored with: never below 0.
    enum CountFault { CountsFit, NegativeQuantity, NegativeSubItems };
    static CountFault checkCount(const StockFields& fields);
    // The first text longer than its column (in the CAddNewItemsBatch context,
    // for tr()), with the column's width in *limit; empty when all fit.
    static QString overlongField(const StockFields& fields, int* limit);

    // Adding or updating a batch whose counts or texts do not fit stores nothing.
    bool add(const StockFields& fields);

    // Inserts the batch under preferredCode when no batch uses it, otherwise under
    // the smallest free number from the start; on success *code holds the code.
    bool addWithGeneratedCode(const StockFields& fields, const QString& preferredCode, NumberStart start,
                              QString* code);

    enum UpdateResult {
        Updated,
        StockChanged, // another till changed the quantity since it was loaded; nothing was written
        StockGone,    // the batch was deleted meanwhile; nothing was written
        UpdateFailed, // a statement failed; nothing was written
        OutcomeUnknown, // the server did not tell in time whether it was written (unknownOutcomeText)
        CountRefused,   // checkCount refused the counts; nothing was written
        TextTooLong,    // overlongField refused a text; nothing was written
    };
    // Writes the batch only while its stored quantity is still loaded, read
    // under a row lock in the same transaction, so that a sale another till
    // made meanwhile is never undone. On StockChanged *stored holds the
    // quantity now stored. An update whose outcome is unknown is looked up
    // before the next unit on the database runs.
    UpdateResult update(const StockFields& fields, int id, const StockCount& loaded, StockCount* stored);

    // Deletes the batches with these IDs, each on its own; how many failed (a
    // batch another till deleted meanwhile counts as failed).
    int remove(const QVariantList& ids);

private:
    bool largestOtherId(int id, qint64* largest);

    QSqlDatabase m_db;
};
