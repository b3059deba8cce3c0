#pragma once

#include "pos/saleentry.h"

#include <QList>
#include <QScrollArea>
#include <QString>
#include <QStringList>

namespace Ui {
class CPOS;
}
class PoleDisplay;
class QCompleter;
class QImage;
class QLocale;
class QSqlQueryModel;
class QSqlTableModel;
class QTimer;
class SalesModel;

// The sale screen: the cashier's full-screen surface on which items are rung up
// by scanner, product search, code prompt or stock picker, with a blinking
// status line that reports every operation and an optional customer pole
// display. It runs inside the main window's sale dialog. The implementation is
// split by concern: construction (cpos.cpp), sale entry (cpos_entry.cpp), item
// selection (cpos_selection.cpp), keys, focus and status line (cpos_keys.cpp)
// and the pole display (cpos_display.cpp).
class CPOS : public QScrollArea
{
    Q_OBJECT

public:
    explicit CPOS(QWidget* parent = nullptr);
    ~CPOS() override;

    // Shows the text on the status line, red for an error, green otherwise.
    void showStatus(const QString& text, bool isError);

public slots:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void keyPressEvent(QKeyEvent* e) override;

    // Sale entry: the stock code in lineEditBarCode becomes a line of the sale.
    void on_lineEditBarCode_returnPressed();

    // Item selection.
    void on_pushAddItem_clicked();
    void on_pushEnterCode_clicked();
    void on_pushButtonLookUp_clicked();
    void on_pushSelect_clicked();
    void on_comboBoxProducts_activated(int index);
    void on_lineBarcodeScannerInput_returnPressed();
    void on_pushReadyForScanner_toggled(bool checked);
    void on_pushReadyForScanner_clicked();
    void on_Plus();
    void on_Minus();

    void OnInitializePoleDisplay();

    // Keys, focus and status line.
    void SetFocusOnBarCode();
    void OnBlinkingTimeout();
    void OnStatusWatchDogTimeout();
    void OnStatusShowTimeout();
    void on_SetCheckedScannerReady(bool val);
    void ResizeTableViewColumns();
    void onNumPadClsoe();
    void on_lineSelectedSalePrice_returnPressed();
    void on_lineEditDiscount_returnPressed();
    void on_lineEditAbsDiscount_returnPressed();
    void on_lineEditItems_returnPressed();
    void on_lineEditSubItems_returnPressed();
    void on_CtrlP();
    void on_CtrlD();
    void on_CtrlQ();
    void on_CtrlC();
    void on_CtrlR();
    void on_CtrlL();
    void on_CtrlS();
    void on_CtrlF();
    void on_CtrlZero();

private:
    // Construction.
    void readSettings();
    void setupPaymentStatusCombos();
    void setupTabs();
    void setupDateFields();
    void setupTexts();
    void setupTimers();
    void setupSaleLines();
    void setupCategories();
    void setupProductSearch();
    void showWelcomeTip();
    void createShortcuts();

    // Sale entry.
    bool validateSaleInputs();
    void createSaleTransaction();
    void refreshSaleLines();
    void applySaleLineColumns();
    int nextItemIndex() const;
    void removeItemIndex(int index);
    SaleEntry saleEntry() const;
    SaleCalculator calculator() const;
    LineRequest typedLineRequest(bool isReturn) const;
    bool confirmOutOfStockSale();
    void showLineOnDisplay(double lineTotal);
    void finishEntry();
    void logFailure(const SaleEntry& entry) const;

    // Item selection.
    void takeCurrentCompletion();
    // Fills the chosen product's name and price with tax; false when the code has no stock.
    bool showSelectedProduct(bool rounded);
    void enterFromField();

    // Status line.
    void setStatusMarginTop(int top);

    Ui::CPOS* ui;
    int saleState = 0;
    QTimer* blinkTimer = nullptr;
    QTimer* statusWatchDogTimer = nullptr;
    QTimer* statusShowTimer = nullptr;
    QString transactionId;
    double grandTotal = 0.0;
    double totalTax = 0.0;
    double totalDiscount = 0.0;
    QString companyLogoPath;
    bool subItemsMode = false;
    bool printLogo = true;
    QString currencySymbol;
    QImage* companyLogo = nullptr;
    QString companyName;
    QString companyAddress;
    QString companyPhone;
    QString storeId;
    QString terminalId;
    QString taxName;
    int posRows = 3;
    int posColumns = 3;
    int buttonsPerPage = 9;
    int posButtonSize = 90;
    bool taxEnabled = true;
    QString imagesFolder;
    int logoSize = 10;
    int logoSizeLarge = 20;
    bool invertReturnMode = false;
    bool receiptPrintToPdf = true;
    bool secondaryPrintToPdf = true;
    bool statusIsError = false;
    bool invoiceMode = false;
    QWidget* invoiceDetailsTab = nullptr;
    QWidget* receiptDetailsTab = nullptr;
    QWidget* pendingPaymentsTab = nullptr;
    int posMode = 1;
    QString receiptTitle;
    QString invoiceTitle;
    bool deletingReturnLine = false;
    bool loadingStoredSale = false;
    int decimalPlaces = 2;
    int finalAmountPrecision = 2;
    bool printCompanyInfoLarge = true;
    bool printCompanyLogoLarge = true;
    bool scannerInputEnabled = true;
    bool showPosButtons = true;
    QStringList quickPayAmounts;
    int marginLeft = 5;
    int marginBottom = 0;
    int marginRight = 5;
    int marginTop = 15;
    QString receiptPrinterName;
    QString secondaryPrinterName;
    int taxRoundingMode = SaleCalculator::RoundUp;
    QLocale* locale = nullptr;
    bool forceOutOfStockSale = true;
    bool warnOutOfStock = true;
    bool pendingPaymentInProgress = false;
    QString promoMessage;
    bool resetQuantity = true;
    bool saleChanged = false;
    QList<int> itemIndexes;
    bool poleDisplayEnabled = false;
    PoleDisplay* poleDisplay = nullptr;
    QString poleWelcomeMessage;
    bool numberPadShown = false;
    bool restartRequested = false;
    bool trackEdits = true;
    bool itemAdded = false;
    bool autoPrintSecondary = false;

    bool startWithSearchTerm = true;
    SalesModel* salesModel = nullptr;
    QSqlTableModel* categoryModel = nullptr;
    QSqlQueryModel* productSearchModel = nullptr;
    QCompleter* productCompleter = nullptr;
};
