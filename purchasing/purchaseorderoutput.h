#pragma once

#include "purchasing/logic/purchaseorderprintout.h"

#include <QObject>

class QAbstractItemModel;
class ReportEngine;

// A purchase order's outputs through the report engine: print, preview, PDF and
// the e-mail draft to the vendor. The engine asks this object for every token.
class PurchaseOrderOutput : public QObject
{
    Q_OBJECT

public:
    // items: the editor's item model, one printed row per model row.
    PurchaseOrderOutput(const PurchaseOrderPrintout& printout, const QAbstractItemModel* items);

    // On the report printer (or its PDF), or in a preview.
    void printReport(bool preview);
    // Into the engine's folder: fileName, or the engine's fixed file when empty.
    void PrintToPDF(const QString& fileName, bool openAfterPrinting = true);
    // Writes "POrder_<number>_<time>.pdf" and opens an e-mail draft to the
    // vendor with it attached; progressParent hosts the busy box.
    void sendEmail(QWidget* progressParent);

public slots:
    void setValue(int& recNo, QString& paramName, QVariant& paramValue, int reportPage);
    void setValueImage(int& recNo, QString& paramName, QImage& paramValue, int reportPage);

private:
    void prepare(ReportEngine& engine);

    PurchaseOrderPrintout printout;
    const QAbstractItemModel* items;
    PurchaseOrderAnswers answers;
};

// Check Stock Levels: asks for the threshold, refuses anything but a whole
// number with a message, then lists the batches below it in the report viewer
// bound to the order (orderNumber "-1": none, adding stays disabled; closed:
// no "Add To Purchase Order"). False when the threshold was refused.
bool checkStockLevels(const QString& orderNumber, bool closed);
