/*
 * Shows the export tax choice using the configured tax name, and when OK is pressed clears each
 * flag whose "without" button is checked, then closes.
 */
#include "inventory/inventoryexportoptions.h"

#include "foundation/logic/appcontext.h"
#include "ui_inventoryexportoptions.h"

#include <QSettings>

InventoryExportOptions::InventoryExportOptions(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::InventoryExportOptions)
{
    ui->setupUi(this);
    const QString taxName = AppContext::instance()
                                ->settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Sales Tax"))
                                .toString();
    ui->label_top->setText(
        tr("Please specify whether you want to export purchase and sale prices with or without %1").arg(taxName));
    ui->radioPurchaseWithTax->setText(tr("With %1").arg(taxName));
    ui->radioSaleWithTax->setText(tr("With %1").arg(taxName));
    ui->radioPurchaseWithoutTax->setText(tr("Without %1").arg(taxName));
    ui->radioSaleWithoutTax->setText(tr("Without %1").arg(taxName));
}

InventoryExportOptions::~InventoryExportOptions()
{
    delete ui;
}

void InventoryExportOptions::on_pushOk_clicked()
{
    // A flag is only ever cleared here, never set, so a flag cleared by one OK stays false for the
    // life of this dialog.
    if (ui->radioPurchaseWithoutTax->isChecked())
        purchaseWithTax = false;
    if (ui->radioSaleWithoutTax->isChecked())
        saleWithTax = false;
    close();
}
