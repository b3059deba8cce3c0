#pragma once

#include "foundation/logic/money.h"
#include "foundation/tillvanedialog.h"
#include "purchasing/logic/purchaseorderstore.h"

#include <QLocale>
#include <QModelIndex>
#include <QString>

namespace Ui {
class AddEditPurchaseOrder;
}
class PurchaseItemsModel;
class QSqlRecord;
class QSqlTableModel;
struct PurchaseOrderPrintout;

// One purchase order: created, edited, moved through its statuses, paid and
// closed; its items are added, edited, deleted and received here. A closed
// order opens read-only.
class AddEditPurchaseOrder : public TillvaneDialog
{
    Q_OBJECT

public:
    // order null starts a new order; otherwise one row of the purchase-order list.
    AddEditPurchaseOrder(QWidget* parent, QSqlRecord* order);
    ~AddEditPurchaseOrder() override;

    // Escape asks like Close when there are unsaved changes.
    void reject() override;

public slots:
    void on_pushSave_clicked();
    void on_line_paid_amount_returnPressed();
    void on_pushClose_clicked();
    void on_pushSearchVendor_clicked();
    void on_comboVendors_currentIndexChanged(const QString& text);
    void on_comboStatus_currentTextChanged(const QString& text);
    void on_comboStatus_currentIndexChanged(int index);
    void on_comboPaymentStatus_currentIndexChanged(int index);
    void on_line_paid_amount_textChanged(const QString& text);
    void on_pushUpdateTimestamp_clicked();
    void on_checkBoxShipToCompanyAddress_toggled(bool checked);
    void on_checkBoxShipToCompanyAddress_clicked();
    void on_tabWidget_currentChanged(int index);
    void on_textEditNotes_textChanged();
    void on_lineEditShippingName_textChanged(const QString& text);
    void on_textEditShippingAddress_textChanged();
    void on_lineEditShippingContact_textChanged(const QString& text);
    void on_lineEditShipVia_textChanged(const QString& text);
    void on_dateSent_dateChanged(const QDate& date);
    void on_dateDeliver_dateChanged(const QDate& date);
    void ShowMessage();

    void OnItemSelected(const QModelIndex& index);
    void on_RowChanged(const QModelIndex& current, const QModelIndex& previous);
    void OnRowDoubleClicked(const QModelIndex& index);
    void on_pushAddItem_clicked();
    void on_pushEditItem_clicked();
    void on_pushDeleteItem_clicked();
    void on_pushReceiveStock_clicked();
    void on_pushSearchInventory_clicked();
    void on_comboBoxTaxStatus_currentIndexChanged(int index);

    // The order as shown, on the report printer or in a preview.
    void printReport(bool preview);
    // Into the PDF folder: file_name, or the fixed PDF file when it is empty.
    void PrintToPDF(const QString& file_name, bool open_after_printing = true);
    void on_pushPrint_clicked();
    void on_pushPreview_clicked();
    void on_pushPrintToPDF_clicked();
    void on_pusSendEmail_clicked();
    void on_pushButton_clicked();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadPurchaseOrder(QSqlRecord* order);
    void setReadOnlyMode();
    void showStatus(const QString& text, int kind);
    void showItemImage(const QString& fileName);
    bool saveOrder();
    bool saveNewOrder();
    PurchaseOrderPrintout printout() const;
    bool confirmClose();
    void fillCombos();
    void buildItemTable();
    void reloadItems();
    void showPriceHeader();
    // Shows the order's totals as stored, and keeps them: they are never read back.
    void showTotals(const OrderTotals& stored);
    // The vendor of this id in the combo, and its details in the fields.
    void selectVendor(int id);
    void showVendor();
    void showTaxFields(bool shown);
    void setStatusText(const QString& text);
    void openExpense();
    int currentItemRow() const;
    PurchaseOrderStore store() const;
    QString amountText(double value) const;

    Ui::AddEditPurchaseOrder* ui;
    QSqlTableModel* vendorModel = nullptr;
    PurchaseItemsModel* itemsModel = nullptr;
    QString orderNumber;
    QString currentStatus;
    bool unsavedChanges = false;
    int taxMode = 0; // as stored: the mode the items' prices are in
    OrderTotals totals;
    ShownAmount paid;
    QString vendorId;
    QString vendorName;
    QString vendorAddress;
    QString vendorContact;
    QString vendorEmail;
    QString imagesFolder;
    QString taxName;
    QString decimalPlaces;
    int finalAmountPrecision = 2;
    bool taxEnabled = true;
    int roundingMode = 0;
    QLocale locale;
};
