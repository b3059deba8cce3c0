/*
 * Declares the purchase-order list screen on top of ListScreen. Slots named on_<object>_<signal>
 * are bound to the form's widgets by Qt's connection by name; OnItemSeleted and OnRowDoubleClicked
 * are connected by the constructor.
 */
#pragma once

#include "foundation/listscreen.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QModelIndex>

namespace Ui {
class PurchaseManagement;
}
class PurchaseModel;

// The purchase-order list: searches orders by vendor, status, payment status
// and dates, and starts adding, editing, deleting, printing and exporting them.
class PurchaseManagement : public ListScreen
{
    Q_OBJECT

public:
    explicit PurchaseManagement(QWidget* parent);
    ~PurchaseManagement() override;

public slots:
    void OnItemSeleted();
    void OnRowDoubleClicked(const QModelIndex& index);
    void on_buttonSearch_clicked();
    void on_editName_returnPressed();
    void on_buttonShowAll_clicked();
    void on_buttonAddNew_clicked();
    void on_buttonEdit_clicked();
    void on_buttonDelete_clicked();
    void on_pushExport_clicked();
    void on_pushPrint_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_checkDelivery_toggled(bool checked);
    void on_checkSent_toggled(bool checked);
    void on_checkEnableSorting_toggled(bool checked);
    void on_group_search_toggled(bool checked);
    void on_comboStatus_currentIndexChanged(int index);
    void on_combo_payment_status_currentIndexChanged(int index);

private:
    void setUpTable();
    void fillCombos();
    void runQuery(const PagedStatement& statement);
    void reload();

    Ui::PurchaseManagement* ui;
    PurchaseModel* model;
    // The unfiltered search, kept for Show All.
    PagedStatement baseQuery;
    // The statement shown now; reload sets it again on the model.
    PagedStatement currentQuery;
};
