#include "inventory/inventorymanagement.h"

#include "inventory/inventorymodel.h"
#include "ui_inventorymanagement.h"

InventoryManagement::InventoryManagement(QWidget* parent, bool selectMode)
    : QScrollArea(parent)
    , ui(new Ui::InventoryManagement)
    , selectMode(selectMode)
    , inventoryModel(new InventoryModel(this))
{
    ui->setupUi(this);
    ui->frameCloseButton->hide();
}

InventoryManagement::~InventoryManagement()
{
    delete ui;
}

QString InventoryManagement::selectedBarcode() const
{
    return pickedCode;
}


void InventoryManagement::on_buttonSearch_clicked()
{
}

void InventoryManagement::on_editName_returnPressed()
{
}

void InventoryManagement::on_editCode_returnPressed()
{
}

void InventoryManagement::on_lineProductCode_returnPressed()
{
}

void InventoryManagement::on_lineCategory_returnPressed()
{
}

void InventoryManagement::on_lineEditVendor_returnPressed()
{
}

void InventoryManagement::on_lineLocation_returnPressed()
{
}

void InventoryManagement::on_lineEditBatchNumber_returnPressed()
{
}

void InventoryManagement::on_buttonShowAll_clicked()
{
}

void InventoryManagement::on_buttonAddNew_clicked()
{
}

void InventoryManagement::on_buttonEdit_clicked()
{
}

void InventoryManagement::on_buttonDelete_clicked()
{
}

void InventoryManagement::OnRowDoubleClicked(const QModelIndex& index)
{
}

void InventoryManagement::on_currentRowChanged(const QModelIndex& current, const QModelIndex& previous)
{
}

void InventoryManagement::OnItemSeleted()
{
}

void InventoryManagement::ShowContextMenuOnInventoryTable(const QPoint& pos)
{
}

void InventoryManagement::on_pushClose_clicked()
{
}

void InventoryManagement::on_pushSelect_clicked()
{
}

void InventoryManagement::on_checkBoxExpiry_toggled(bool checked)
{
}

void InventoryManagement::on_checkEnableSorting_toggled(bool checked)
{
}

void InventoryManagement::on_checkEnableSorting_clicked()
{
}

void InventoryManagement::on_groupBox_toggled(bool checked)
{
}

void InventoryManagement::on_group_image_toggled(bool checked)
{
}

void InventoryManagement::on_push_show_clicked()
{
}

void InventoryManagement::on_AdjustImageSize()
{
}

void InventoryManagement::on_CtrlB()
{
}

void InventoryManagement::on_pushBarcodes_clicked()
{
}

void InventoryManagement::on_pushImport_clicked()
{
}

void InventoryManagement::on_pushExport_clicked()
{
}

void InventoryManagement::on_pushPrint_clicked()
{
}

void InventoryManagement::on_pushSaveAsPDF_clicked()
{
}

void InventoryManagement::on_pushMove_clicked()
{
}

void InventoryManagement::loadQuery(const QString& statement, const QVariantList& values)
{
}

void InventoryManagement::reloadCurrentQuery()
{
}

void InventoryManagement::showTable()
{
}

void InventoryManagement::selectRow(const QModelIndex& proxyIndex)
{
}

void InventoryManagement::pickRow(const QModelIndex& proxyIndex)
{
}

void InventoryManagement::applyColumnVisibility()
{
}

void InventoryManagement::applySortingRule()
{
}

int InventoryManagement::sourceRow(const QModelIndex& proxyIndex) const
{
    return -1;
}
