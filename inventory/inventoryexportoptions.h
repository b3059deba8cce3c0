#pragma once

#include "foundation/tillvanedialog.h"

namespace Ui {
class InventoryExportOptions;
}

// Asks whether the inventory export writes purchase and sale prices with or
// without tax. The flags are read after exec(); closing without OK keeps both with tax.
class InventoryExportOptions : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit InventoryExportOptions(QWidget* parent);
    ~InventoryExportOptions() override;

    bool purchaseWithTax = true;
    bool saleWithTax = true;

public slots:
    void on_pushOk_clicked();

private:
    Ui::InventoryExportOptions* ui;
};
