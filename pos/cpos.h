#pragma once

#include "pos/logic/pendingpayments.h"
#include "pos/logic/productbuttonentry.h"
#include "pos/logic/salecustomer.h"
#include "pos/logic/saleentry.h"
#include "pos/logic/salesession.h"
#include "pos/numberpad.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QScrollArea>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

namespace Ui {
class CPOS;
}
class Calculator;
class Payment;
class SettingsDialog;
class PoleDisplay;
class ProductSearch;
class QComboBox;
class QCompleter;
class QDateTimeEdit;
class QDialog;
class QImage;
class QLocale;
class QPrinter;
class QSqlRecord;
class QSqlTableModel;
class QTimer;
class SaleKeyboard;
class SaleTemplateValues;
class SalesModel;
class SmallReceipt;
struct ReceiptPayment;
struct SaleDocument;

// The sale screen: the cashier's full-screen surface on which items are rung up
// by scanner, product search, code prompt or stock picker, with a blinking
// status line that reports every operation and an optional customer pole
// display. It runs inside the main window's sale dialog. The implementation is
// split by concern: construction (cpos.cpp), sale entry (cpos_entry.cpp), line
// deletion and return mode (cpos_lines.cpp), product buttons (cpos_buttons.cpp),
// item selection (cpos_selection.cpp), the screen's keys and status line
// (cpos_keys.cpp; the focus and scanner rules are SaleKeyboard's),
// the pole display (cpos_display.cpp), payment and the sale's lifecycle
// (cpos_payment.cpp), printing and e-mail (cpos_print.cpp), receipt and invoice
// mode with the sale's customer (cpos_invoice.cpp), reopening stored sales
// (cpos_reopen.cpp), parked sales (cpos_pending.cpp) and the more options
// (cpos_more.cpp).
//
// The sale itself (its row, lines, totals, state and the settings its
// arithmetic reads) is a SaleSession; the screen shows it, asks the cashier
// and hands each operation to it.
class CPOS : public QScrollArea
{
    Q_OBJECT

public:
    explicit CPOS(QWidget* parent = nullptr);
    ~CPOS() override;

    // Shows the text on the status line, red for an error, green otherwise.
    void showStatus(const QString& text, bool isError);

    // Starts a new sale, saving the current one first when saveFirst is set and
    // it has unsaved changes; stops when that save does not succeed. With
    // createTransaction the new sale's row is created at once.
    void on_pushNew_clicked(bool createTransaction, bool saveFirst);
    // Set the payment-status combo of that mode from the paid amount.
    void updateReceiptStatus();
    void updateInvoiceStatus();
    // Zeroes the totals fields and the display's price and total.
    void resetTotalsDisplay();
    // The sale has no customer; run before the customer picker opens.
    void clearSelectedCustomer();
    // Load a stored sale of that kind into the screen; false (the status says
    // why) when it is not there or of the other kind, and the screen keeps its sale.
    bool openInvoice(const QString& id);
    bool openReceipt(const QString& id);
    // Puts the screen into the sale's mode and loads it (the sales list's "Open in POS").
    void openSale(const QString& id, bool invoice);

    // More options. The number pad is made anew, at the same place: over the
    // dialog about to run modally when one is given, else over this screen.
    void showNumberPad(QWidget* dialog);
    // Runs a modal dialog over the screen; a shown number pad types into it
    // meanwhile and comes back to the screen, at its place, afterwards.
    int execWithNumberPad(QDialog* dialog);
    void showCalculator();
    // The settings dialog on its Point of Sale page; a save asks for a restart.
    void openPosSettings();
    // The key guide, also on Ctrl+K. Plain functions: no widget of the form
    // bears these names, so they are no slots to connect by name.
    void on_pushHelpShortCutKeys_clicked();
    void on_CtrlK();

signals:
    // The screen is done; its host may go. With restart, a new sale screen is
    // wanted once this one is gone (settings changed).
    void closeRequested(bool restart);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

public slots:
    void keyPressEvent(QKeyEvent* e) override;

    // Sale entry: the stock code in lineEditBarCode becomes a line of the sale.
    void on_lineEditBarCode_returnPressed();

    // Line deletion and return mode.
    void on_pushDeleteItem_clicked();
    void on_checkReturnMode_toggled(bool checked);

    // Product buttons.
    void PosButtonClicked();
    void on_comboCategory_currentIndexChanged(const QString& text);
    void on_pushFavPages_clicked();
    void on_nextButton_clicked();
    void on_previousButton_clicked();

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
    void OnBlinkingTimeout();
    void OnStatusWatchDogTimeout();
    void OnStatusShowTimeout();
    void on_SetCheckedScannerReady(bool val);
    void ResizeTableViewColumns();
    void onNumPadClsoe();
    void on_pushMore_clicked();
    void on_lineSelectedSalePrice_returnPressed();
    void on_lineEditDiscount_returnPressed();
    void on_lineEditAbsDiscount_returnPressed();
    void on_lineEditItems_returnPressed();
    void on_lineEditSubItems_returnPressed();
    void on_lineEditPaid_returnPressed();

    // Payment and the sale's lifecycle. The payment returns 0 when saved or
    // nothing was to save, 1 for a paid amount that is not a number, 3 when the
    // cashier declined to save an underpaid sale, 4 when the save failed or a
    // typed date was refused.
    int on_pushButtonPay_clicked();
    void on_lineRefNumber_returnPressed();
    void on_pushButtonPAID_clicked();
    void on_pushNew_clicked();
    void on_pushButtonClose_clicked();
    void on_CtrlX();
    void on_lineEditPaid_textChanged(const QString& text);
    void on_comboInvoiceStatus_currentIndexChanged(int index);
    void on_comboReceiptStatus_currentIndexChanged(int index);
    void on_comboPaymentType_currentIndexChanged(int index);
    void on_lineRefNumber_textChanged(const QString& text);
    void on_dateSentDate_dateChanged(const QDate& date);
    void on_dateDueDate_dateChanged(const QDate& date);
    void on_lineShipName_textChanged(const QString& text);
    void on_textShipAddress_textChanged();
    void on_lineCustomerEmailInvoice_textChanged(const QString& text);
    void on_lineShipContact_textChanged(const QString& text);
    void on_lineShipVia_textChanged(const QString& text);
    void on_textNotes_textChanged();
    void on_textReceiptNotes_textChanged();
    void on_checkShipToCustomerAddress_toggled(bool checked);

    // Printing and e-mail.
    void on_pushPrint_clicked();
    void on_pushPrintPreview_clicked();
    // A named file is written to the shared data folder and not opened; a
    // preview goes to the fixed PDF file and is opened; otherwise the sale goes
    // to the receipt or the secondary printer.
    void printReport(bool preview, QString file_name = QString(), bool open_afer_printing = true,
                     bool secondary_print = false);
    void setValue(int& recNo, QString& paramName, QVariant& paramValue, int reportPage);
    void setValueImage(int& recNo, QString& paramName, QImage& paramValue, int reportPage);
    void on_pushEmailReceiptToCustomer_clicked();
    void on_pushEmailInvoiceToCustomer_clicked();

    // Receipt and invoice mode, the invoice save and the sale's customer.
    void on_pushInvoiceMode_toggled(bool checked);
    void on_pushSaveInvoice_clicked();
    void on_pushCustomers_toggled(bool checked);
    void UpdateCustomerSelection(bool invoice_mode, bool selected);
    void on_pushUpdateInvoiceTimestamp_clicked();
    void on_pushUpdateReceiptTimestamp_clicked();

    // Reopening stored sales.
    void on_pushInvoiceSearch_clicked();
    void on_pushSearchReceipt_clicked();

    // Pending (parked) payments and the keys of the details tabs.
    void on_pushPayLater_clicked();
    void PendingPaymentButtonClicked();
    void on_CtrlT();
    void on_CtrlN();

private:
    // Construction.
    void readSettings();
    void setupPaymentStatusCombos();
    void setupTabs();
    void setupDateFields();
    void setupTexts();
    void pointPageArrows();
    // The details fields hold no more than their columns.
    void setupFieldLimits();
    void setupTimers();
    void setupSaleLines();
    void setupCategories();
    void setupProductSearch();
    void showWelcomeTip();
    // The screen's keys act wherever the focus is: a focused field would take
    // Ctrl+X as cut or Ctrl+K as delete to the end.
    void setupKeyboard();
    // A question, once no scan is arriving; the scanner field has the focus after it.
    int showBox(QDialog* box);
    // A tip likewise, unless a sale is being rung up: it waits for a
    // moment between customers (each is shown once).
    void showTip(QDialog* tip);
    bool saleUnderWay() const;
    // Yes or No to a step that books money or deletes data; Enter answers No.
    bool confirm(const QString& title, const QString& text, QMessageBox::Icon icon = QMessageBox::Question);

    // Sale entry.
    // The stock code becomes a line of the sale, with the quantities, price
    // and discounts typed.
    void enterCode(const QString& code);
    // The entry fields, read once; false when one is no number (the status says which).
    // The price field counts withPrice only.
    bool readLineRequest(LineRequest* request, bool withPrice);
    // Why the entry stopped, on the status line, and the field to correct.
    void showEntryFault(const LineOutcome& outcome, const QString& code);
    // The batch holds too little for the line.
    void showNotAvailable(const StockRecord& stock);
    void showStoredNumberRefused(const LineOutcome& outcome, const QString& code);
    void createSaleTransaction();
    // The new sale's number and time stamps.
    void showNewSale(const QDateTime& createdAt);
    void refreshSaleLines();
    void applySaleLineColumns();
    // Fits the columns to the lines from the row on.
    void fitColumnsToLines(int firstRow);
    // Shows an added line; lines that come faster than the screen refreshes
    // (in one turn of the event loop) are shown together at the turn's end,
    // so that a burst of scans lays out the table and the totals twice, not per line.
    void showAddedLine(double lineTotal);
    void endEntryTurn();
    void showAddedLines();
    // Sets the time stamp to now.
    void stampNow(QDateTimeEdit* stamp);
    SaleCalculator saleCalculator() const;
    bool confirmOutOfStockSale();
    void showLineOnDisplay(double lineTotal);
    // Total, tax, due and the display after a line came or went.
    void showSaleTotals(double lineTotal);
    // The session's total and tax in their fields.
    void showTotals();
    void showTotalLabel();
    // Ready for the next item; the chosen product stays unless it was the one entered.
    void finishEntry(bool choiceEntered);

    // Product buttons.
    void loadProductButtons();
    // Replaces the page with buttons for the entries and fills it with placeholders.
    void buildProductButtons(const QVector<ProductButtonEntry>& entries);
    void clearProductButtons();
    void addProductButton(const ProductButtonEntry& entry, int position);
    void addPlaceholderButton(int position);
    // The button's size and its picture, or its row's colour without one.
    QString buttonStyle(int position, const QString& picture) const;
    // Shows the page of the entries that the category box chooses.
    void showButtonPage(int page);

    // Item selection.
    // The completer's current code, shown as the chosen item.
    QString takeCurrentCompletion();
    // Enters the chosen item's code; says so when there is none.
    void addItem(const QString& code);
    // Fills the chosen product's name and the price one unit is charged; false
    // when the code has no stock.
    bool showSelectedProduct();
    // The code a prompt or picker gave, shown as the chosen item.
    void showPickedProduct();
    void enterFromField();
    void enterDiscount();

    // Status line. With no message current it is hidden; return mode shows on the scanner field.
    void clearStatus();
    // The text fits the line's fixed size, wrapped.
    bool fitsStatusLine(const QString& text) const;
    // Beeps; the message shown stays until the cashier's next key.
    void keepStatusUntilNextKey();
    void showReturnModeOnScanner(bool on);
    static QString returnModeText();
    void deleteCurrentLine();
    // The RETURN button's state shows on the totals and the status line.
    void showReturnMode();
    // Sets return mode without its tip.
    void setReturnModeQuietly(bool on);

    // Payment and the sale's lifecycle.
    // The row's new values; brings the receipt status up to date on the way.
    ReceiptPayment receiptPayment();
    // What every save of the sale's row takes from the totals and payment fields.
    ReceiptPayment saleRecord() const;
    // The shipping fields and notes of the invoice's tab or the receipt's.
    void takeShipping(ReceiptPayment* record, bool invoiceTab) const;
    void payWith(const QString& paidText);
    void updateModeStatus();
    void updateStatus(QComboBox* statusCombo, QDateTimeEdit* timeStamp);
    void statusChanged(QComboBox* statusCombo, int index);
    void trackEdit();
    void clearSaleDetails();
    // Starts a new sale for the item being entered, keeping its code, quantities
    // and discounts; false when the current sale's changes were not saved.
    bool startNewSaleKeepingEntry();
    // Before each of the cashier's steps: what the server now tells of the
    // sale's own changes of unknown outcome is acted on. A sale found paid is
    // shown paid (its receipt can be printed; the next item starts a new
    // sale); one found parked, or still parked, is left for a new sale.
    SaleSession::Standing actOnEarlierOutcomes();

    // Printing and e-mail.
    SaleDocument saleDocument() const;
    SaleTemplateValues templateValues() const;
    SmallReceipt smallReceipt() const;
    void printSmallReceipt(bool preview, bool secondary);
    void setupReceiptPrinter(QPrinter* printer, bool preview, bool secondary);
    // The fixed PDF file, emptied for the next print.
    QString pdfPrintFilePath(bool secondary);
    void emailToCustomer(bool invoice);

    // Receipt and invoice mode, the invoice save and the sale's customer.
    void arrangeDetailsTabs(QWidget* detailsTab, const QString& title);
    // False when the invoice had changes and they were not stored.
    bool saveInvoice();
    // The row's new values; brings the invoice status up to date on the way.
    ReceiptPayment invoiceRecord();
    void chooseCustomer();
    void dropCustomer();
    // Into the customer fields of the current mode.
    void showCustomerFields(const SaleCustomer& customer);
    void updateTimeStamp(const QDateTime& timeStamp, const QString& successText);

    // Reopening stored sales.
    void searchStoredSale(bool invoice);
    // Saves unsaved changes the way the mode saves; false when declined or failed.
    bool saveBeforeLeaving();
    bool openStoredSale(const QString& id, bool invoice);
    bool openPickedSale(const QString& id, bool invoice);
    void showStoredSale(const QSqlRecord& row, bool invoice);
    void showStoredCustomer(const QVariant& customerId, bool invoice);
    // A reopened sale is saved with the totals of its stored lines (another
    // till may have added some).
    void takeStoredTotals();
    // The session's totals, read from the stored lines, in the total fields.
    void showStoredTotals();
    // The amount due in its field, or the change where more was paid.
    void showAmountDue(double due);
    // Why a payment, an invoice or a parked sale was not saved; failed is the text of a plain failure.
    void showSaveFault(SaleSession::SaveResult result, const QString& failed);

    // Pending (parked) payments.
    // The parked sales of the mode, with their buttons.
    void loadPendingPayments();
    void reloadPendingPayments();
    void clearPendingPaymentButtons();
    void buildPendingPaymentButtons();
    // The pending tab's title counts the parked sales.
    void showPendingCount();
    void showReceiptPendingTab();
    bool isParked(const QString& id) const;
    bool takePendingPayment(const QString& id);
    static QString plainToolTip(const QString& text);
    // The reference the cashier gives the parked sale; empty when cancelled.
    QString askPendingPaymentName(int buttonIndex);
    // The row's values when the sale is parked.
    ReceiptPayment parkingRecord();

    Ui::CPOS* ui;
    SaleSession session;
    // The sale's state and the settings of its arithmetic are the session's.
    const int& saleState;
    const QString& transactionId;
    const double& grandTotal;
    const double& totalTax;
    const double& totalDiscount;
    const QList<int>& itemIndexes;
    const bool& saleChanged;
    const bool& invoiceMode;
    const int& decimalPlaces;
    const int& finalAmountPrecision;
    const int& taxRoundingMode;
    const bool& taxEnabled;
    const bool& forceOutOfStockSale;
    const bool& warnOutOfStock;
    const QString& storeId;
    const QString& terminalId;
    SaleKeyboard* keyboard = nullptr;
    QTimer* blinkTimer = nullptr;
    QTimer* statusWatchDogTimer = nullptr;
    QTimer* statusShowTimer = nullptr;
    QString companyLogoPath;
    bool subItemsMode = false;
    bool printLogo = true;
    QString currencySymbol;
    QImage* companyLogo = nullptr;
    QString companyName;
    QString companyAddress;
    QString companyPhone;
    QString taxName;
    // The pages of the marked batches of all categories and of the chosen one.
    ButtonPages buttonPages;
    ButtonPages categoryButtonPages;
    int currentPage = 0;
    int categoryCurrentPage = 0;
    int posRows = 3;
    int posColumns = 3;
    int buttonsPerPage = 9;
    int posButtonSize = 90;
    QString imagesFolder;
    int logoSize = 10;
    int logoSizeLarge = 20;
    bool receiptPrintToPdf = true;
    bool secondaryPrintToPdf = true;
    bool statusIsError = false;
    bool statusUntilKey = false;
    // The window system's time when that message was shown (0 without one).
    ulong statusUntilKeySince = 0;
    QWidget* invoiceDetailsTab = nullptr;
    QWidget* receiptDetailsTab = nullptr;
    QWidget* pendingPaymentsTab = nullptr;
    int posMode = 1;
    QString receiptTitle;
    QString invoiceTitle;
    bool loadingStoredSale = false;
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
    QLocale* locale = nullptr;
    bool pendingPaymentInProgress = false;
    QList<PendingPaymentEntry> pendingPaymentEntries;
    QString promoMessage;
    bool resetQuantity = true;
    bool poleDisplayEnabled = false;
    PoleDisplay* poleDisplay = nullptr;
    QString poleWelcomeMessage;
    bool numberPadShown = false;
    bool welcomeTipQueued = false;
    Calculator* calculator = nullptr;
    // Guarded: the pad may belong to a picker dialog that is gone.
    QPointer<NumberPad> numberPad;
    SettingsDialog* settingsDialog = nullptr;
    bool restartRequested = false;
    // Whether the paid field's next Enter pays (0) or prints the stored
    // payment (1); for this screen's current sale only.
    int paidEnterCount = 0;
    // An Enter in the empty scanner field right after a payment prints it
    // (a scan brings digits first); any line, print or new sale ends that.
    bool printOnEnter = false;
    bool trackEdits = true;
    bool itemAdded = false;
    bool autoPrintSecondary = false;
    SaleCustomer selectedCustomer;
    bool printDirection = false;
    // The answers of the print run under way.
    const SaleTemplateValues* printValues = nullptr;

    bool startWithSearchTerm = true;
    SalesModel* salesModel = nullptr;
    // Per column of the sale's lines, the texts its width already fits.
    QVector<QSet<QString>> fittedTexts;
    // The added lines not shown yet: the first one's row and the last one's total.
    bool lineShownThisTurn = false;
    bool addedLinesPending = false;
    int firstUnshownRow = 0;
    double lastAddedLineTotal = 0.0;
    QSqlTableModel* categoryModel = nullptr;
    ProductSearch* productSearch = nullptr;
    QCompleter* productCompleter = nullptr;
};
