#include "inventory/productmanagement.h"

#include "ui_productmanagement.h"

ProductManagement::ProductManagement(QWidget* parent, bool selectionMode)
    : QScrollArea(parent)
    , ui(new Ui::ProductManagement)
    , selectionMode(selectionMode)
{
    ui->setupUi(this);
    ui->frameCloseButton->hide();
}

ProductManagement::~ProductManagement()
{
    delete ui;
}

QString ProductManagement::selectedProductCode() const
{
    return productCode;
}


void ProductManagement::applyColumnVisibility()
{
}

void ProductManagement::deleteProduct(QSqlQuery& query, const QString& productId, const QString& productCode)
{
}

void ProductManagement::ShowMessage()
{
}

void ProductManagement::OnProductSeleted()
{
}

void ProductManagement::on_buttonSearch_clicked()
{
}

void ProductManagement::on_buttonAddNew_clicked()
{
}

void ProductManagement::on_buttonEdit_clicked()
{
}

void ProductManagement::on_buttonDelete_clicked()
{
}

void ProductManagement::on_buttonShowAll_clicked()
{
}

void ProductManagement::OnRowDoubleClicked(const QModelIndex& index)
{
}

void ProductManagement::OnInventoryRowDoubleClicked(const QModelIndex& index)
{
}

void ProductManagement::on_pushButton_clicked()
{
}

void ProductManagement::on_pushExport_clicked()
{
}

void ProductManagement::on_pushImport_clicked()
{
}

void ProductManagement::on_pushSaveAsPDF_clicked()
{
}

void ProductManagement::on_pushPrint_clicked()
{
}

void ProductManagement::on_checkEnableSorting_toggled(bool checked)
{
}

void ProductManagement::ShowContextMenuOnProductsTable(const QPoint& pos)
{
}

void ProductManagement::ShowContextMenuOnProductsStockTable(const QPoint& pos)
{
}

void ProductManagement::on_CtrlB()
{
}

void ProductManagement::on_groupBox_toggled(bool checked)
{
}

void ProductManagement::on_group_image_toggled(bool checked)
{
}

void ProductManagement::on_push_show_clicked()
{
}

void ProductManagement::on_lineEditCategory_returnPressed()
{
}

void ProductManagement::on_editName_returnPressed()
{
}

void ProductManagement::on_editCode_returnPressed()
{
}

ProductModel* ProductManagement::productModel() const
{
    return nullptr;
}

StockModel* ProductManagement::stockModel() const
{
    return nullptr;
}

QModelIndex ProductManagement::productSourceIndex(const QModelIndex& proxyIndex) const
{
    return {};
}

void ProductManagement::showProductImage(const QString& imageFile)
{
}

void ProductManagement::deleteSelectedProducts()
{
}

void ProductManagement::deleteSelectedStock()
{
}

void ProductManagement::editProduct()
{
}

void ProductManagement::editStock()
{
}

void ProductManagement::printProducts(bool saveAsPdf)
{
}
