#include "inventory/pickers.h"

#include "foundation/tillvanedialog.h"
#include "inventory/inventorymanagement.h"
#include "inventory/productmanagement.h"

#include <QLayout>

QString pickProductCode(QWidget* parent)
{
    const auto host = newPickerHost(parent, QSize(800, 600));
    auto* picker = new ProductManagement(host.get(), true);
    host->layout()->addWidget(picker);
    host->exec();
    return picker->selectedProductCode();
}

QString pickStockCode(QWidget* parent, QWidget* busy)
{
    const auto host = newPickerHost(parent, QSize(950, 600));
    auto* picker = new InventoryManagement(host.get(), true);
    host->layout()->addWidget(picker);
    if (busy)
        busy->hide();
    host->exec();
    return picker->selectedBarcode();
}
