#pragma once

#include "foundation/listscreen.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QModelIndex>

namespace Ui {
class InventoryManagement;
}
class InventoryModel;
class QPoint;

// The stock list: every stock batch with its product, category and vendor.
// The main window shows it as a management screen (selectMode false); in a bare
// host dialog it is the stock picker (selectMode true, pickStockCode() in
// inventory/pickers.h): a double click or Select keeps the row's stock code,
// which selectedBarcode() returns, and closes the host.
class InventoryManagement : public ListScreen
{
    Q_OBJECT

public:
    InventoryManagement(QWidget* parent, bool selectMode);
    ~InventoryManagement() override;

    // The picked stock code; empty when the host was closed without a pick.
    QString selectedBarcode() const;
    // Opened over a sale being rung up, the picker shows none of its tips.
    void holdTips() { tipsHeld = true; }

    // Picker hosts reach the form directly (frameCloseButton, pushSelect, labelStatus).
    Ui::InventoryManagement* ui;

public slots:
    void on_buttonSearch_clicked();
    void on_editName_returnPressed();
    void on_editCode_returnPressed();
    void on_lineProductCode_returnPressed();
    void on_lineCategory_returnPressed();
    void on_lineEditVendor_returnPressed();
    void on_lineLocation_returnPressed();
    void on_lineEditBatchNumber_returnPressed();
    void on_buttonShowAll_clicked();
    void on_buttonAddNew_clicked();
    void on_buttonEdit_clicked();
    void on_buttonDelete_clicked();
    void OnRowDoubleClicked(const QModelIndex& index);
    void on_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void OnItemSeleted();
    void ShowContextMenuOnInventoryTable(const QPoint& pos);
    void on_pushClose_clicked();
    void on_pushSelect_clicked();
    void on_checkBoxExpiry_toggled(bool checked);
    void on_checkEnableSorting_toggled(bool checked);
    void on_groupBox_toggled(bool checked);
    void on_group_image_toggled(bool checked);
    void on_push_show_clicked();
    void on_AdjustImageSize();
    void on_CtrlB();
    void on_pushBarcodes_clicked();
    void on_pushImport_clicked();
    void on_pushExport_clicked();
    void on_pushPrint_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushMove_clicked();

private:
    void loadQuery(const PagedStatement& statement);
    void reloadCurrentQuery();
    void showTable();
    void selectRow(const QModelIndex& proxyIndex);
    void pickRow(const QModelIndex& proxyIndex);

    QString pickedCode;
    bool tipsHeld = false;
    PagedStatement currentQuery;
    InventoryModel* inventoryModel;
    QString imagesFolder;
};
