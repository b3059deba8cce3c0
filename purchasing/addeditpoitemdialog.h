#pragma once

#include "foundation/tillvanedialog.h"
#include "purchasing/logic/purchaseordermoney.h"

#include "foundation/logic/numberrules.h"

#include <QHash>
#include <QLocale>
#include <QString>

namespace Ui {
class AddEditPOItemDialog;
}
class QLineEdit;
struct StockReceipt;
class QSqlQueryModel;
class QSqlRecord;
class QTimer;
struct PurchaseItemFields;
struct OrderTotals;

// One item of a purchase order: added (ADD), changed (UPDATE), shown (VIEW) or
// received into stock (RECEIVE). It writes tblPODetails, and when receiving
// tblInventory; the order's totals are stored again from its items with each
// item write.
class AddEditPOItemDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    AddEditPOItemDialog(QWidget* parent, QString orderNumber, bool taxDisabled);
    ~AddEditPOItemDialog() override;

    // Loads one row of the order's item list (PurchaseItemsModel) for UPDATE.
    void setItemRecord(const QSqlRecord& item);
    void setViewMode();
    void setReceiveMode();

    // How much the order's sub total and tax changed by what was written.
    double addedSubtotal = 0;
    double addedTax = 0;
    // The order's vendor, written with a new stock batch when receiving.
    QString vendorId;

public slots:
    void on_pushButton_clicked();
    void on_pushUpdate_clicked();
    void on_lineOrderQuantity_returnPressed();
    void on_lineUnitPrice_returnPressed();
    void on_lineUnitPriceWithTax_returnPressed();
    void on_pushClose_clicked();
    // A typed code is looked up when typing stops or on Enter; a code set by a
    // picker at once.
    void on_lineProductCode_textChanged(const QString& code);
    void on_lineProductCode_returnPressed();
    void on_comboBoxProducts_activated(int index);
    void on_pushSelect_clicked();
    void on_pushSearchItem_clicked();
    void on_pushInventorySearch_clicked();
    void on_pushRSSearchStock_clicked();
    void on_lineOrderQuantity_textChanged(const QString& text);
    void on_lineUnitPrice_textChanged(const QString& text);
    void on_lineUnitPriceWithTax_textChanged(const QString& text);
    void on_radioUnitPriceWithoutTax_toggled(bool checked);
    void on_lineSalePrice_textChanged(const QString& text);
    void on_lineEditSalePriceWithTax_textChanged(const QString& text);
    void on_radioSalePriceWithoutTax_toggled(bool checked);
    void on_comboStockPrices_currentIndexChanged(int row);
    void on_checkBoxExpiry_pressed();
    void on_CtrlB();
    void on_comboSelectStock_currentIndexChanged(int row);
    void on_checkAddToExistingStock_toggled(bool checked);
    void on_checkCreateNewStock_toggled(bool checked);
    void on_checkAutoGenerateNewStockCode_toggled(bool checked);
    void on_pushUpdateStock_clicked();
    void ShowHelpMessage();

private:
    void fitSearchHint();
    int formWidth() const;
    void lookUpProduct();
    void showStatus(const QString& text, int kind);
    void clearStatus();
    QString statusStyle() const;
    bool validateItemInput();
    bool validateStockInput();
    // Asks before a receipt takes the item beyond its ordered quantity.
    bool confirmBeyondOrder(int received);
    // Says why the receipt was refused or not received; false unless result is Received.
    bool receiptAccepted(int result, const StockReceipt& receipt, const QString& field = QString(), int limit = 0);
    bool itemFields(PurchaseItemFields* fields);
    void saveVisible();
    void storeRadioChoices();
    void clearAfterAdd();
    void setEnabled(const QList<QWidget*>& widgets, bool enabled);

    double num(const QLineEdit* field, bool* ok = nullptr) const;
    int integer(const QLineEdit* field, bool* ok = nullptr) const;
    // Puts an amount into a field at the price digits, or with every digit it
    // has; num() then reads the amount itself.
    void showAmount(QLineEdit* field, double amount);
    void showWhole(QLineEdit* field, double amount);
    void showStoredSalePrice(double price);
    // The rule's refusal of a number, shown at its field; true when it keeps the rule.
    bool keepsRule(NumberRules::Kind kind, const QString& name, double value, QWidget* field);
    double rate() const;
    double orderRate() const;
    // The price without tax of the price typed with tax in the field; the
    // status line tells when no price reaches it.
    double typedWithTax(const QLineEdit* field, double rate);
    bool taxApplies() const { return enableTax && orderTaxOn; }

    Ui::AddEditPOItemDialog* ui;
    QString orderNumber;
    bool orderTaxOn;
    bool enableTax;
    int decimalPlaces;
    QString taxDecimalPlaces;
    QLocale locale;
    PurchaseOrderMoney money;
    QString itemId;
    double loadedLineTotal = 0;
    double loadedLineTax = 0;
    QHash<const QLineEdit*, ShownAmount> m_shown;
    QSqlQueryModel* stockListModel;
    QTimer* lookupTimer = nullptr;
    bool receiveMode = false;
};
