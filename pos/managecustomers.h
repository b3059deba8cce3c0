#pragma once

#include "foundation/tillvanedialog.h"

#include <QFile>
#include <QModelIndex>

namespace Ui {
class ManageCustomers;
}
class Progress;
class PagedQueryModel;
class SortingProxyModel;
struct CustomerRecord;

// The customer list (tblCustomers): filter, add, update, delete, print, export
// and import. In selection mode it is the sale screen's customer picker.
class ManageCustomers : public TillvaneDialog
{
    Q_OBJECT

public:
    ManageCustomers(QWidget* parent, bool selectionMode);
    ~ManageCustomers() override;

    // The picked customer as the fields hold it; untouched when nothing was picked.
    void getSelectedCustomer(QString& id, QString& name, QString& address, QString& email, QString& contact) const;

public slots:
    void on_pushButtonClose_clicked();
    void on_pushButtonAdd_clicked();
    void on_lineEdit_returnPressed();
    void on_lineEditEmail_returnPressed();
    void on_lineEditContact_returnPressed();
    void on_pushFilter_clicked();
    void on_lineEditFilter_textChanged(const QString& text);
    void on_pushSelect_clicked();
    void on_pushExport_clicked();
    void on_pushPrint_clicked();
    void on_pushSaveAsPDF_clicked();
    void on_pushImport_clicked();
    void on_checkEnableSorting_toggled(bool checked);
    void OnCustomerSelected();
    void OnRowDoubleClicked(QModelIndex index);
    void OnPushButtonUpdateClicked();
    void OnPushButtonDeleteClicked();
    void ImportCustomerData();
    bool IsEmptyText();

private:
    QModelIndex currentSourceIndex() const;
    CustomerRecord typedCustomer() const;
    // The stored id of the current row; 0 for none.
    int currentId() const;
    // Warns, naming the limit, when a typed text is longer than its column.
    bool fitsColumns(const CustomerRecord& customer);
    // Clears the fields after a write that was done; a failed one is reported
    // with the server's reason, the fields kept. Returns done.
    bool written(bool done, const QString& failureText, const QString& reason);
    void clearFields();
    // Reads the list again from its first page, with the typed filter.
    void refreshView();
    void pick();

    Ui::ManageCustomers* ui;
    PagedQueryModel* model;
    SortingProxyModel* proxy;
    QFile importFile;
    bool picked = false;
    QString selectedCustomerId;
    Progress* importProgress = nullptr;
    bool selectionMode;
};
