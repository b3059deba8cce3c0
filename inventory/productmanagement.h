#pragma once

#include "foundation/listscreen.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QModelIndex>

namespace Ui {
class ProductManagement;
}
class QPoint;
class QSqlDatabase;
class QTableView;
class ProductModel;
class ProductWriter;
class StockModel;

// The products screen: the product list and, on the second tab, the stock
// batches of the product made current last. With selectionMode true it is the
// product picker (pickProductCode() in inventory/pickers.h): a double click on a
// product row keeps its code, which selectedProductCode() returns, and closes
// the host dialog.
class ProductManagement : public ListScreen
{
    Q_OBJECT

public:
    ProductManagement(QWidget* parent, bool selectionMode);
    ~ProductManagement() override;

    QString selectedProductCode() const;
    // Deletes one product unless stock or purchase-order lines refer to it.
    void deleteProduct(ProductWriter& writer, qint64 productId, const QString& code);

public slots:
    void ShowMessage();
    void OnProductSeleted();
    void on_buttonSearch_clicked();
    void on_buttonAddNew_clicked();
    void on_buttonEdit_clicked();
    void on_buttonDelete_clicked();
    void on_buttonShowAll_clicked();
    void OnRowDoubleClicked(const QModelIndex& index);
    void OnInventoryRowDoubleClicked(const QModelIndex& index);
    void on_pushButton_clicked();
    void on_pushExport_clicked();
    void on_pushImport_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushPrint_clicked();
    void on_checkEnableSorting_toggled(bool checked);
    void ShowContextMenuOnProductsTable(const QPoint& pos);
    void ShowContextMenuOnProductsStockTable(const QPoint& pos);
    void on_CtrlB();
    void on_groupBox_toggled(bool checked);
    void on_group_image_toggled(bool checked);
    void on_push_show_clicked();
    void on_lineEditCategory_returnPressed();
    void on_editName_returnPressed();
    void on_editCode_returnPressed();

private:
    void setUpProductList(const QSqlDatabase& db);
    void setUpStockList(const QSqlDatabase& db);
    ProductModel* productModel() const;
    // The stock tab's model, the tab's list set up first if it is not yet.
    StockModel* stockModel();
    QModelIndex productSourceIndex(const QModelIndex& proxyIndex) const;
    void showProductImage(const QString& imageFile);
    void deleteSelectedProducts();
    void deleteSelectedStock();
    void listProducts(const PagedStatement& statement);
    void refreshProductsAfterEditor();
    void refreshStockAfterEditor();

    Ui::ProductManagement* ui;
    QString productCode;
    QString imagesFolder;
};
