#pragma once

#include "foundation/listscreen.h"

#include <QModelIndex>

#include <functional>

namespace Ui {
class SalesManagement;
}
class QPoint;
class SalesDetailsSqlTableModel;
class SalesSqlTableModel;
class SortingProxyModel;
struct SalesSearch;

// The sales list: every stored sale with its status, money and overdue marks,
// its search, the lines of one sale, deleting sales, print, export, and
// reopening a sale in the sale screen. The main window shows it as a management
// screen; in a bare host dialog (inDialog, selectMode) it is the sale screen's
// receipt or invoice picker, preset to receipts (1) or invoices (2).
class SalesManagement : public ListScreen
{
    Q_OBJECT

public:
    SalesManagement(QWidget* parent, bool inDialog, bool selectMode, int saleTypePreset);
    ~SalesManagement() override;

    // The sale chosen by a click or Select; empty when none was.
    QString selectedTransactionId() const;

    // How "Open in POS" reaches the main window: it opens a new sale screen with
    // the sale loaded and returns when that screen has closed. The shell
    // installs it; without it the not-available notice shows.
    using OpenInPos = std::function<void(const QString& transactionId, bool invoice)>;
    static void setOpenInPos(OpenInPos open);

    void applyColumnVisibility();

public slots:
    void on_buttonSearch_clicked();
    void on_editSalesID_returnPressed();
    void on_lineEditCustomerName_returnPressed();
    void on_buttonShowAll_clicked();
    void OnItemSelected(QModelIndex index);
    void OnRowDoubleClicked(QModelIndex index);
    void on_buttonDelete_clicked();
    void on_pushSelect_clicked();
    void on_pushClose_clicked();
    void on_buttonEdit_clicked();
    void ShowContextMenuOnSalesTable(QPoint pos);
    void ShowContextMenuOnSalesDetailsTable(QPoint pos);
    void on_pushPrint_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushExport_clicked();
    void on_checkEnableSorting_toggled(bool checked);
    void on_group_search_toggled(bool checked);
    void on_checkBoxEnableDate_toggled(bool checked);
    void on_checkDueDate_toggled(bool checked);
    void on_comboFilter_currentIndexChanged(int index);
    void on_comboInvoiceStatus_currentIndexChanged(int index);

private:
    void setUpFilters();
    void setUpSalesTable();
    void setUpDetailsTable();
    SalesSearch typedSearch() const;
    void showDetails(const QString& transactionId);
    // The table of the current tab, as "SALES REPORT".
    void printCurrentTable(bool saveAsPdf);
    // The sale id of the table row; empty for none.
    QString saleIdAt(const QModelIndex& proxyIndex) const;

    Ui::SalesManagement* ui;
    SalesSqlTableModel* salesModel;
    SalesDetailsSqlTableModel* detailsModel;
    SortingProxyModel* detailsProxy;
    QString pickedTransactionId;
    int saleTypePreset;
    bool pickedIsInvoice = false;
};
