#pragma once

#include <QSqlDatabase>
#include <QString>

// A tblProducts row as the product editor writes it.
struct ProductFields
{
    int categoryId = 0;
    QString code;
    QString name;
    int itemsPerUnit = 1;
    QString description;
    QString imageFile;
    double taxRate = 0; // percent
    QString unitName;
    QString subUnitName;
    bool printUnitName = false;
    bool serviceItem = false;
};

// Adds and updates products. Every value goes into its statement bound.
class ProductWriter
{
public:
    enum AddResult {
        Added,
        InsertFailed, // nothing was written
        CodeNotSet,   // the generated code could not be set; nothing was written
        TextTooLong,  // overlongField refused a text; nothing was written
    };

    explicit ProductWriter(const QSqlDatabase& db);

    // The first text longer than its column (in the AddEditProductDialog
    // context, for tr()), with the column's width in *limit; empty when all fit.
    static QString overlongField(const ProductFields& fields, int* limit);

    // Whether a product uses the code. A failed look-up counts as not used: the
    // unique index still refuses a taken code when the row is written.
    bool codeInUse(const QString& code) const;

    // Inserts the product under fields.code or, when generateCode is set, under the
    // smallest number not below the new row's ID that no product uses as its code.
    // On success *code holds the code and *id the new row's ID; on CodeNotSet
    // *code holds the code that could not be set, when one was chosen.
    AddResult add(const ProductFields& fields, bool generateCode, QString* code, int* id);

    enum UpdateResult {
        Updated,
        ProductGone,  // another till deleted the product; nothing was written
        UpdateFailed, // nothing was written
        UpdateTextTooLong, // overlongField refused a text; nothing was written
    };
    UpdateResult update(const ProductFields& fields, int id);

    enum RemoveResult {
        Removed,
        HasStock,     // stock batches refer to it; nothing was deleted
        HasOrders,    // purchase-order lines refer to it; nothing was deleted
        RemoveFailed, // a statement failed or the row was gone
    };
    // Deletes one product unless stock or purchase-order lines refer to it.
    RemoveResult remove(qint64 id);

private:
    bool insert(const ProductFields& fields, const QString& code, int* id);
    void removeLeftOverPlaceholder();

    QSqlDatabase m_db;
};
