#pragma once

#include "foundation/tillvanedialog.h"

#include <QSqlRecord>

namespace Ui {
class MoveStock;
}

// Moves whole units of one stock batch (the source, a row of the stock list)
// into another batch of the same product or into a new batch that copies it.
class MoveStock : public TillvaneDialog
{
    Q_OBJECT

public:
    MoveStock(QWidget* parent, const QSqlRecord& sourceRecord);
    ~MoveStock() override;

    QSqlRecord sourceRecord;
    int destinationQuantity = 0; // the chosen existing destination's quantity

public slots:
    void on_pushMove_clicked();
    void on_pushClose_clicked();
    void on_checkMoveToExistingStock_toggled(bool checked);
    void on_checkAutoGenerate_toggled(bool checked);
    void on_pushSelectStock_clicked();

private:
    void warn(const QString& text);
    void clearDestination();
    // Shows the stored quantities of the source and the chosen destination.
    void showStoredQuantities();
    bool moveToExisting(int quantity);
    bool moveToNew(int quantity);
    // Whether the move's result (a StockMove::Result) is a move; otherwise tells why not.
    bool accepted(int result);

    Ui::MoveStock* ui;
};
