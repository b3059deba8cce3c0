#pragma once

#include "foundation/tillvanedialog.h"

#include <QMap>
#include <QSqlRecord>
#include <QString>

namespace Ui {
class AddEditProductDialog;
}
class QCompleter;
class ProductSearchModel;
class QSqlTableModel;
struct ProductFields;

// The product editor: adds a product (a tblProducts row with its first, empty
// stock row) or, after setProductRecord, updates the product loaded.
class AddEditProductDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit AddEditProductDialog(QWidget* parent = nullptr);
    ~AddEditProductDialog() override;

    // Loads a product for editing: a record of twelve fields (ID, category name,
    // PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, TAX_RATE,
    // UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM).
    void setProductRecord(int recordIndex, QSqlRecord record);
    void loadProduct(QString productId);
    void clearFields();
    // Mode 0 shows a failure, 1 a success, anything else the text plainly.
    void showStatus(QString text, int mode);
    // Writes the empty first stock row of a product just added; false when it could not.
    bool addZeroStock(QString productCode, int productId);

    // Sees every event of the program while the dialog exists: "!" jumps to the code
    // field, Return released in the category or rate box saves.
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void UpdateLayout(bool display_message);
    void UpdateLayout();
    bool ValidateProductCode();
    void SetStateOnNewProduct();
    void SetStateAfterAddProduct();
    void on_CtrlB();

    void on_buttonClose_clicked();
    void on_buttonAdd_clicked();
    void on_pushUpdate_clicked();
    void on_buttonSelectImage_clicked();
    void on_editName_returnPressed();
    void on_editDescription_returnPressed();
    void on_lineEditQuantityUnitName_returnPressed();
    void on_lineEditSubQuantityUnitName_returnPressed();
    void on_editItemsPerUnit_returnPressed();
    void on_editCode_returnPressed();
    void on_lineEditCustomRate_returnPressed();
    void on_checkAutoGenerate_toggled(bool checked);
    void on_checkBoxCustomRate_toggled(bool checked);
    void on_checkServiceItem_toggled(bool checked);
    void on_checkBoxPrint_toggled(bool checked);
    void on_pushWhatIsThis_clicked();
    void on_groupShowMore_toggled(bool checked);
    void on_pushCategories_clicked();
    void on_pushAddInventory_clicked();
    void on_comboProductSearch_activated(int index);
    void on_editCode_textChanged(const QString& text);
    void on_pushNewProduct_clicked();

private:
    void setUpTaxRates();
    void setUpSearch();
    void saveByEnter();
    bool checkFields(bool updating);
    bool failField(const QString& message, QWidget* field);
    void showOverlong(const ProductFields& fields);
    ProductFields formFields(const QString& code) const;
    void buildTaxRates();
    void showImage();
    void setImage(const QString& path);
    void saveOptions();

    Ui::AddEditProductDialog* ui;
    QSqlTableModel* categoryModel;
    ProductSearchModel* searchModel;
    QCompleter* searchCompleter;

    QString imagePath;
    bool editMode = false;
    int recordIndex = -1;
    QString imagesFolder;
    bool imagesFolderTipShown = false; // the tip shows once per opening, however often the layout runs
    QMap<QString, float> taxRates;
    QString currentCode;
    QString taxDecimalPlaces;
    QString firstStockCode;
    bool codeJumpArmed = false;
    QSqlRecord record;
    bool taxEnabled = true;
};
