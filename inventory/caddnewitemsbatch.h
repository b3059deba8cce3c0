#pragma once

#include "foundation/logic/money.h"
#include "foundation/logic/numberrules.h"
#include "foundation/tillvanedialog.h"
#include "inventory/logic/stockwriter.h"

#include <QString>

namespace Ui {
class CAddNewItemsBatch;
}
class QCompleter;
class QLineEdit;
class ProductSearchModel;
class QSqlRecord;
class QSqlTableModel;

// The stock batch editor: adds a stock batch (a tblInventory row) to a product or
// updates one. A product is chosen by its code, by name or with the product
// picker; its batches are listed in comboBoxStocks after "Add New Stock".
class CAddNewItemsBatch : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit CAddNewItemsBatch(QWidget* parent = nullptr);
    ~CAddNewItemsBatch() override;

    // Puts a stored batch (a record of the stock list's query) into the dialog for updating.
    void loadStockRecord(const QSqlRecord& record);
    // Fills the product fields from the product with this code and, while
    // rebuildStockList is set, lists its batches and loads the first.
    void loadProduct(QString productCode);
    // Loads the product and moves on to its quantity.
    void chooseProduct(const QString& code);
    // Loads the product and then the batch with the stock code; without one, a
    // new batch of the product.
    void selectStock(QString productCode, QString stockCode);
    void resetStockFields();
    void showProductImage(QString imageFile);

    bool validateStockCode();
    bool validateInputs();
    // Kind 0 shows an error, 1 a success.
    void showStatus(QString message, int kind);

    bool updateMode = false;       // a stored batch is shown; saving updates it
    QString stockId;               // ID of the batch being updated
    QString loadedStockCode;       // its code as loaded
    int productId = -1;            // the product in the form, -1 when none
    QString productCode;           // code of that product, from which stock codes are generated
    bool serviceItem = false;      // the product keeps no quantities
    bool rebuildStockList = true;  // the next product load lists the product's batches
    QString decimalPlaces;         // digits of prices
    Money money{2, Money::RoundUp}; // read from the settings by the constructor
    QString imagesFolder;
    QString taxDecimalPlaces;      // digits of the tax rate

public slots:
    void ShowHelpMessage();
    void UpdateLayout();
    void on_CtrlB();

    void on_pushButtonClose_clicked();
    void on_pushButtonAdd_clicked();
    void on_pushButtonUpdate_clicked();
    void on_editBatch_returnPressed();
    void on_lineStorageLocation_returnPressed();
    void on_lineEditPurchasePrice_returnPressed();
    void on_lineEditPurchasePriceWithTax_returnPressed();
    void on_lineEditSalePrice_returnPressed();
    void on_lineEditSalePriceWitTax_returnPressed();
    void on_lineEditDiscount_returnPressed();
    void on_lineQuantity_returnPressed();
    void on_editSubItems_returnPressed();
    void on_lineReoderLevel_returnPressed();
    void on_lineReoderQuantity_returnPressed();

    void on_pushSelectProduct_clicked();
    void on_editProductCode_returnPressed();
    void on_editProductCode_textChanged(const QString& text);
    void on_comboBoxProducts_activated(int index);
    void on_pushSelect_clicked();
    void on_pushVendors_clicked();
    void on_comboBoxStocks_currentIndexChanged(int index);

    void on_lineEditSalePrice_textChanged(const QString& text);
    void on_lineEditSalePriceWitTax_textChanged(const QString& text);
    void on_lineEditPurchasePrice_textChanged(const QString& text);
    void on_lineEditPurchasePriceWithTax_textChanged(const QString& text);
    void on_radioButtonSalePriceWithTax_toggled(bool checked);
    void on_radioPurchaseWithoutTax_toggled(bool checked);
    void on_checkExpiryDate_toggled(bool checked);
    void on_checkAutoGenerate_toggled(bool checked);
    void on_groupShowMore_toggled(bool checked);

private:
    void setUpProductSearch();
    int formWidth() const;
    void applyOptions();
    void nameTax();
    void fitPriceFields();
    void styleStockList();
    void save();
    bool addStock(StockFields& fields);
    bool updateStock(StockFields& fields);
    void showStoredCount(const StockCount& stored);
    StockFields formFields() const;
    bool checkNumber(bool valid, const QString& message, QWidget* field);
    void lookUpProductCode();
    QString searchedProductCode();
    void selectVendor(const QString& name);
    void listStocks(const QString& code);
    void showAddNewStock();
    void reloadProduct();
    void saveOptions();
    double taxRate() const;
    QString formatPrice(double price) const;
    // The amount a field shows: the one the dialog put there, or what was typed.
    static double amountIn(const ShownAmount& shown, const QLineEdit* field, bool* ok = nullptr);
    // The rule's refusal of an amount, shown at its field; true when it keeps the rule.
    bool keepsRule(NumberRules::Kind kind, const QString& name, double value, QWidget* field);

    Ui::CAddNewItemsBatch* ui;
    QSqlTableModel* vendorModel;
    ProductSearchModel* productSearchModel;
    QCompleter* productCompleter;
    bool loadingRecord = false; // loadStockRecord is filling the form
    StockCount loadedCount;     // the loaded batch's stored quantity, which an update expects
    double productTaxRate = 0;  // of the product in the form, as stored
    // The stored amounts the fields show, kept whole: an update stores them as they were.
    ShownAmount shownPurchase;
    ShownAmount shownSale;
    ShownAmount shownSaleWithTax;
    ShownAmount shownDiscount;
};
