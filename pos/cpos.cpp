/*
 * Builds the sale screen and prepares its widgets before the first sale is shown. The constructor
 * binds the screen's read-only reference members to the SaleSession's state and arithmetic
 * settings, so they always show the session's current values. It then reads the stored settings
 * into plain members and runs the setup steps in a fixed order, since later steps depend on what
 * earlier ones set. The product search answers typing asynchronously, and its offers reach the
 * completer only while the search field keeps the focus. The destructor releases what the screen
 * owns outright and disconnects the scanner field first.
 */
#include "pos/cpos.h"

#include "foundation/itemcolours.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/namedrows.h"
#include "foundation/errordialog.h"
#include "foundation/framecachestyle.h"
#include "foundation/valuedirection.h"
#include "pos/logic/payment.h"
#include "pos/logic/poledisplay.h"
#include "pos/logic/productsearch.h"
#include "pos/logic/salesmodel.h"
#include "settings/settingsdialog.h"
#include "ui_cpos.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateTime>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScroller>
#include <QSettings>
#include <QSignalBlocker>
#include <QSqlTableModel>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {

// Column widths of tblSalesTransactions that the details fields are stored in.
const int SHIP_NAME_LENGTH = 45;
const int SHIP_CONTACT_LENGTH = 45;
const int SHIP_VIA_LENGTH = 100;
const int ADDRESS_LENGTH = 250;
const int NOTES_LENGTH = 250;
const int REFERENCE_NUMBER_LENGTH = 100;

// The text edit holds at most length characters: what goes beyond is taken
// back where it was typed or pasted.
void holdAtMost(QPlainTextEdit* edit, int length)
{
    // Cutting the excess changes the text again, which re-enters this handler; by then excess is
    // 0, so it returns at once.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, length] {
        const QString text = edit->toPlainText();
        // For example, with length 250 and 253 characters in the edit, excess is 3.
        const int excess = text.length() - length;
        if (excess <= 0)
            return;
        QTextCursor cursor = edit->textCursor();
        // With fewer characters before the cursor than the excess, the newest text cannot be taken
        // back alone, so the whole text is cut to its first length characters.
        if (cursor.position() < excess) {
            edit->setPlainText(text.left(length));
            return;
        }
        // Selects the excess characters just before the cursor, which are the ones just typed or
        // pasted. For example, pasting 10 characters into 245 to reach 255 with the cursor at 100
        // leaves excess 5 and removes positions 95 to 99.
        cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, excess);
        cursor.removeSelectedText();
    });
}

QSettings* settings()
{
    return AppContext::instance()->settings;
}

QString textSetting(const char* key, const QString& defaultValue = QString())
{
    return settings()->value(QLatin1String(key), defaultValue).toString();
}

bool boolSetting(const char* key, bool defaultValue)
{
    return settings()->value(QLatin1String(key), defaultValue).toBool();
}

int intSetting(const char* key, int defaultValue)
{
    return settings()->value(QLatin1String(key), defaultValue).toInt();
}

} // namespace

// The session must exist before the reference members that read from it; the header declares
// session ahead of them, so it is built first.
CPOS::CPOS(QWidget* parent)
    : QScrollArea(parent)
    , ui(new Ui::CPOS)
    , session(*DatabaseManager::instance()->inventoryDatabase(), *DatabaseManager::instance()->salesDatabase(),
              SaleSettings::read(*settings()), *AppContext::instance()->locale)
    , saleState(session.state())
    , transactionId(session.transactionId())
    , grandTotal(session.grandTotal())
    , totalTax(session.totalTax())
    , totalDiscount(session.totalDiscount())
    , itemIndexes(session.itemIndexes())
    , saleChanged(session.changed())
    , invoiceMode(session.invoiceMode())
    , decimalPlaces(session.settings().decimalPlaces)
    , finalAmountPrecision(session.settings().finalAmountPrecision)
    , taxRoundingMode(session.settings().taxRoundingMode)
    , taxEnabled(session.settings().taxEnabled)
    , forceOutOfStockSale(session.settings().forceOutOfStockSale)
    , warnOutOfStock(session.settings().warnOutOfStock)
    , storeId(session.settings().storeId)
    , terminalId(session.settings().terminalId)
{
    // This runs first because every later step uses the form's widgets.
    ui->setupUi(this);
    // The totals and the frames behind them repaint with every line.
    setStyle(FrameCacheStyle::shared());

    // Touch terminals scroll these areas by dragging with the left button or a finger.
    const QList<QAbstractScrollArea*> dragScrolled{this, ui->tableViewItems, ui->scrollAreaInvoiceData,
                                                   ui->scrollAreaPosButtons, ui->scrollAreaReceiptData};
    for (QAbstractScrollArea* area : dragScrolled)
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);

    poleDisplayEnabled = boolSetting("enable_pole_display", false);
    // A zero-delay single shot runs the pole display setup once control is back in the event loop,
    // after the constructor has finished.
    if (poleDisplayEnabled)
        QTimer::singleShot(0, this, &CPOS::OnInitializePoleDisplay);

    // This must precede the steps below: setupTabs reads showPosButtons, setupTexts reads taxName,
    // currencySymbol and subItemsMode, and the totals below are formatted with locale.
    readSettings();
    setupKeyboard();
    setupPaymentStatusCombos();
    setupTabs();
    setupDateFields();
    setupTexts();
    pointPageArrows();
    setupFieldLimits();
    setupTimers();
    setupSaleLines();
    ui->lineEditTotal->setText(locale->toString(grandTotal, 'f', decimalPlaces));
    ui->lineEditTax->setText(locale->toString(totalTax, 'f', decimalPlaces));
    resetTotalsDisplay();
    setupCategories();
    loadProductButtons();
    setupProductSearch();

    // The code field stays in the form for its return-pressed slot. It has a zero maximum size so
    // it takes no room in the group box, and updateGeometry makes the layout take note.
    ui->lineEditBarCode->hide();
    ui->lineEditBarCode->setMaximumSize(0, 0);
    ui->groupBox->updateGeometry();

    // The mode button's toggled handler switches the screen to invoice mode.
    session.setInvoiceMode(posMode == 0);
    if (invoiceMode)
        ui->pushInvoiceMode->setChecked(true);
    else
        showReceiptPendingTab();

    ui->pushButtonPay->setEnabled(true);
    ui->labelStatus->hide();

    connect(ui->lineBarcodeScannerInput, &ScannerInputEdit::SetCheckedScannerReady, this,
            &CPOS::on_SetCheckedScannerReady);

    // Index 0 is a placeholder, so the amount for Ctrl plus digit n sits at index n. Keys not yet
    // configured give "0.00", and the list always has ten entries.
    quickPayAmounts << QStringLiteral("NO AMOUNT");
    for (const char* key : {"ctrl_plus_one", "ctrl_plus_two", "ctrl_plus_three", "ctrl_plus_four", "ctrl_plus_five",
                            "ctrl_plus_six", "ctrl_plus_seven", "ctrl_plus_eight", "ctrl_plus_nine"})
        quickPayAmounts << textSetting(key, QStringLiteral("0.00"));
}

CPOS::~CPOS()
{
    // The calculator and the number pad go with the screen as its children;
    // the settings dialog belongs to the main window.
    delete settingsDialog;
    // The scanner field reports losing the focus as the children go, after the form.
    disconnect(ui->lineBarcodeScannerInput, nullptr, this, nullptr);
    // The form goes only after the disconnect above, so no focus report reaches a screen whose
    // form is already deleted.
    delete ui;
    // readSettings allocates the logo without a parent, so the screen deletes it here.
    delete companyLogo;
    // These timers have the screen as parent; deleting one removes it from the children, so
    // nothing is deleted twice. statusShowTimer goes with the children.
    delete blinkTimer;
    delete statusWatchDogTimer;
    delete poleDisplay;
}

void CPOS::readSettings()
{
    // The locale belongs to the application context; the screen only points at it.
    locale = AppContext::instance()->locale;

    autoPrintSecondary = boolSetting("auto_print_to_secondary_printer", false);
    marginLeft = intSetting("marginLeft", 5);
    marginBottom = intSetting("marginBottom", 0);
    marginRight = intSetting("marginRight", 5);
    marginTop = intSetting("marginTop", 15);
    receiptPrinterName = textSetting("receiptPrinter");
    secondaryPrinterName = textSetting("secondaryPrinter");

    if (!boolSetting("enable_product_selection", true)) {
        ui->labelProducts->hide();
        ui->frameProductSelection->hide();
    }
    scannerInputEnabled = boolSetting("enable_scanner_input", true);
    if (!scannerInputEnabled) {
        ui->lineBarcodeScannerInput->hide();
        ui->pushReadyForScanner->hide();
    }

    resetQuantity = boolSetting("reset_qty", true);
    showPosButtons = boolSetting("show_pos_buttons", true);
    invoiceTitle = textSetting("invoice_title", tr("SALES INVOICE"));
    receiptTitle = textSetting("receipt_title", tr("SALES RECEIPT"));
    posMode = intSetting("POS_MODE", 1);
    // With the default setting of 5 this gives 14 * 5 + 20 = 90, which matches the member's
    // initial value.
    posButtonSize = 14 * intSetting("POS_BUTTON_SIZE", 5) + 20;
    // The settings page offers 1 to 8 rows; anything else would leave a page
    // without buttons or with rows beyond the colours.
    bool rowsOk = false;
    // Text that is not a number falls back to 3; numbers are clamped, so "12" gives 8 and "0"
    // gives 1.
    const int rows = textSetting("POS_ROWS", QStringLiteral("3")).toInt(&rowsOk);
    posRows = rowsOk ? qBound(1, rows, 8) : 3;
    // The grid is square, so a page holds rows squared buttons: 3 rows give 9.
    posColumns = posRows;
    buttonsPerPage = posRows * posRows;
    imagesFolder = textSetting("IMAGES_FOLDER");
    promoMessage = textSetting("promo");

    companyName = textSetting(REPORT_COMPANY_NAME, QStringLiteral("My Company"));
    // The default covers only a missing key; a stored empty name is replaced as well.
    if (companyName.isEmpty())
        companyName = QStringLiteral("My Company");
    // An address the shop left empty prints nothing: an English placeholder on
    // a customer's receipt reads as part of the address.
    companyAddress = textSetting(REPORT_COMPANY_ADDRESS, QStringLiteral("Company Address"));
    companyPhone = textSetting(REPORT_PHONE_NUMBER, tr("Ph: 1111-8888-3333"));

    companyLogoPath = textSetting(REPORT_COMPANY_LOGO);
    // A missing or empty path gives a null image rather than no object, so companyLogo is never
    // null after this.
    companyLogo = new QImage(companyLogoPath);

    // Only the exact value "y" turns sub-item quantities on; any other stored text or a missing
    // key leaves them off.
    subItemsMode = settings()->contains(QLatin1String(SUB_ITEMS_MODE))
        && textSetting(SUB_ITEMS_MODE, QStringLiteral("n")) == QLatin1String("y");
    receiptPrintToPdf = boolSetting("ReceiptPrintToPDF", true);
    secondaryPrintToPdf = boolSetting("SecondaryPrintToPDF", true);
    currencySymbol = textSetting(CURRENCY_SYMBOL, QStringLiteral("$"));
    taxName = textSetting(SALES_TAX_NAME, QStringLiteral("Sales Tax"));
    printCompanyInfoLarge = boolSetting("printCompanyInfoLarge", true);
    printCompanyLogoLarge = boolSetting("printCompanyLogoLarge", true);
    printLogo = boolSetting("printLogo", true);
    logoSize = intSetting("logoSize", 10);
    logoSizeLarge = intSetting("logoSizeLarge", 20);
    startWithSearchTerm = boolSetting("start_with_search_term", true);
}

void CPOS::setupPaymentStatusCombos()
{
    // The statuses and their backgrounds are listed in the same order. Index 0 is not paid on red,
    // 1 is partly paid on blue and 2 is paid on green, and both combos start at index 0.
    const QList<QColor> backgrounds{Qt::red, QColor(97, 173, 226, 255), Qt::green};
    const QStringList statuses{tr("NOT PAID"), tr("PARTIALLY PAID"), tr("PAID")};
    for (QComboBox* combo : {ui->comboInvoiceStatus, ui->comboReceiptStatus}) {
        addColouredItems(combo, statuses, backgrounds);
        combo->setCurrentIndex(0);
    }
}

void CPOS::setupTabs()
{
    // Invoice mode and parked sales put their pages back when they need them.
    invoiceDetailsTab = ui->tabWidget->widget(1);
    // The pages are taken before any removal, because each removal shifts the indexes of the tabs
    // after it.
    receiptDetailsTab = ui->tabWidget->widget(2);
    pendingPaymentsTab = ui->tabWidget->widget(3);
    // Tab 3 goes before tab 1; removing tab 1 first would move the pending tab to index 2.
    // removeTab keeps the page widgets alive, and the pointers above hold them.
    ui->tabWidget->removeTab(3);
    ui->tabWidget->removeTab(1);
    // What is left is the buttons page and the receipt details, or only the receipt details when
    // the buttons are turned off.
    if (showPosButtons)
        ui->tabWidget->setCurrentIndex(0);
    else
        ui->tabWidget->removeTab(0);
}

void CPOS::setupDateFields()
{
    const QString dateFormat = AppContext::instance()->dateFormat();
    const QString dateTimeFormat = dateFormat + QLatin1Char(' ') + AppContext::instance()->timeFormat();
    for (QDateEdit* date : {ui->dateDueDate, ui->dateSentDate}) {
        setDateDisplayFormat(date, dateFormat);
        date->setDate(QDate::currentDate());
    }
    // Both time stamps take one reading of the clock, so they show the same time.
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateTimeEdit* stamp : {ui->dateTimeReceiptTimeStamp, ui->dateTimeInvoiceTimeStamp}) {
        setDateDisplayFormat(stamp, dateTimeFormat);
        stamp->setDateTime(now);
    }
}

// A right-to-left screen puts "Previous" on the right and "Next" on the left,
// so their arrows turn round to point outwards as before.
void CPOS::pointPageArrows()
{
    const auto arrow = [this](const char* path) {
        const QImage image(QString::fromLatin1(path));
        // mirrored(true, false) flips the image left to right only.
        return QIcon(QPixmap::fromImage(isRightToLeft() ? image.mirrored(true, false) : image));
    };
    ui->previousButton->setIcon(arrow(":/resources/images/pos/Previous.png"));
    ui->nextButton->setIcon(arrow(":/resources/images/pos/Next-icon.png"));
}

void CPOS::setupTexts()
{
    ui->lineRefNumber->setPlaceholderText(tr("Reference Number"));
    // The combo shows the display text and keeps the stored value as the item's data.
    for (const QString& type : PaymentTypes::stored())
        ui->comboPaymentType->addItem(PaymentTypes::shown(type), type);
    // readSettings gives "Sales Tax" only for a missing key; a stored empty name ends up here.
    if (taxName.isEmpty())
        taxName = tr("SALES TAX");
    if (taxEnabled) {
        // The label reads, for example, "SALES TAX $".
        ui->labelTax->setText(taxName.toUpper() + QLatin1Char(' ') + currencySymbol);
    } else {
        ui->lineEditTax->hide();
        ui->labelTax->hide();
    }
    if (!subItemsMode) {
        ui->lineEditSubItems->hide();
        ui->labelSubQty->hide();
    }
    showTotalLabel();
    ui->labelPaid->setText(tr("PAID %1").arg(currencySymbol));
    ui->labelChange->setText(tr("DUE %1").arg(currencySymbol));
    ui->labelAbsDiscount->setText(tr("Discount %1").arg(currencySymbol));
}

void CPOS::setupFieldLimits()
{
    ui->lineShipName->setMaxLength(SHIP_NAME_LENGTH);
    // The customer fields share the columns' lengths with the shipping ones.
    ui->lineCustomerName->setMaxLength(SHIP_NAME_LENGTH);
    ui->lineShipContact->setMaxLength(SHIP_CONTACT_LENGTH);
    ui->lineCustomerContact->setMaxLength(SHIP_CONTACT_LENGTH);
    ui->lineShipVia->setMaxLength(SHIP_VIA_LENGTH);
    ui->lineRefNumber->setMaxLength(REFERENCE_NUMBER_LENGTH);
    // A plain text edit has no maximum length of its own, so holdAtMost trims what goes beyond.
    holdAtMost(ui->textShipAddress, ADDRESS_LENGTH);
    holdAtMost(ui->textCustomerAddress, ADDRESS_LENGTH);
    holdAtMost(ui->textNotes, NOTES_LENGTH);
    holdAtMost(ui->textReceiptNotes, NOTES_LENGTH);
}

void CPOS::setupTimers()
{
    // All three timers are parented to the screen and connected here, but none is started.
    blinkTimer = new QTimer(this);
    blinkTimer->setObjectName(QStringLiteral("blinkTimer"));
    statusWatchDogTimer = new QTimer(this);
    statusWatchDogTimer->setObjectName(QStringLiteral("statusWatchDogTimer"));
    statusShowTimer = new QTimer(this);
    statusShowTimer->setObjectName(QStringLiteral("statusShowTimer"));
    connect(blinkTimer, &QTimer::timeout, this, &CPOS::OnBlinkingTimeout);
    connect(statusWatchDogTimer, &QTimer::timeout, this, &CPOS::OnStatusWatchDogTimeout);
    connect(statusShowTimer, &QTimer::timeout, this, &CPOS::OnStatusShowTimeout);
    ui->labelStatus->setStyleSheet(QStringLiteral("QLabel {background-color: gray }"));
    // Messages quote codes and names from the data, which show as typed.
    ui->labelStatus->setTextFormat(Qt::PlainText);
    // A message wraps within the line and never widens the screen's columns.
    ui->labelStatus->setWordWrap(true);
    // An ignored horizontal policy stops the text's width from affecting the layout; the height
    // stays fixed.
    ui->labelStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // Two lines of it, over the top of the lines' table: it moves nothing.
    const int twoLines =
        ui->labelStatus->fontMetrics().boundingRect(QRect(0, 0, 1000, 1000), Qt::TextWordWrap, QStringLiteral("X\nX")).height()
        + 2 * ui->labelStatus->frameWidth();
    // Any larger minimum height set in the form still wins.
    ui->labelStatus->setFixedHeight(qMax(ui->labelStatus->minimumHeight(), twoLines));
}

void CPOS::setupSaleLines()
{
    salesModel = new SalesModel(this);
    // The session shows its lines through this model, which is parented to the screen.
    session.showLines(salesModel);
    // A change of unknown outcome found out may have parked or taken back a sale.
    session.setEarlierFoundHandler([this] { reloadPendingPayments(); });
    ui->tableViewItems->setModel(salesModel);
    // Columns fit the lines in view: measuring every line would make each entry
    // slower the longer the sale grows.
    ui->tableViewItems->horizontalHeader()->setResizeContentsPrecision(0);
    applySaleLineColumns();
}

void CPOS::setupCategories()
{
    categoryModel = NamedRows::model(NamedRows::Table::ProductCategories, this,
                                     *DatabaseManager::instance()->inventoryDatabase());
    // The box takes the first category as the rows arrive; the screen opens on
    // all of them, so no category's buttons are counted and read for nothing.
    const QSignalBlocker quiet(ui->comboCategory);
    // With the signals blocked, setting the model, selecting rows and clearing the index all stay
    // silent. The blocker is released when the function returns, so the cashier's later choices
    // reach the category slot.
    ui->comboCategory->setModel(categoryModel);
    ui->comboCategory->setModelColumn(NamedRows::nameColumn(categoryModel));
    categoryModel->select();
    ui->comboCategory->setCurrentIndex(-1);
}

void CPOS::setupProductSearch()
{
    // The search is asked for offers that contain the term when startWithSearchTerm is off; the
    // completer below filters the same way in that case.
    productSearch = new ProductSearch(*DatabaseManager::instance()->inventoryDatabase(), !startWithSearchTerm, this);
    productCompleter = new QCompleter(productSearch->offers(), this);
    productCompleter->setCaseSensitivity(Qt::CaseInsensitive);
    // Completion matches against column 1 of the offers model.
    productCompleter->setCompletionColumn(1);
    productCompleter->setCompletionMode(QCompleter::PopupCompletion);
    if (!startWithSearchTerm)
        productCompleter->setFilterMode(Qt::MatchContains);
    ui->comboBoxProducts->setEditable(true);
    ui->comboBoxProducts->setCompleter(productCompleter);
    // Enter in the field or a choice from the popup picks the product, so the select button is not
    // needed.
    ui->pushSelect->hide();
    QLineEdit* field = ui->comboBoxProducts->lineEdit();
    field->setPlaceholderText(tr("Search product and press Enter to select"));
    field->setStyleSheet(searchFieldStyleSheet());
    // The server offers the matches once the typing pauses, never the whole
    // inventory, and the keys show meanwhile; a scan, a choice or the field
    // emptied leaves the question unanswered.
    connect(field, &QLineEdit::textEdited, productSearch, &ProductSearch::ask);
    connect(field, &QLineEdit::textChanged, productSearch, &ProductSearch::follow);
    connect(ui->lineBarcodeScannerInput, &QLineEdit::returnPressed, productSearch, &ProductSearch::drop);
    connect(productSearch, &ProductSearch::offered, this, [this, field](const QString& typed) {
        // An answer that arrives after the cashier has moved to another field is dropped, so the
        // popup never opens over that field.
        if (!field->hasFocus())
            return;
        // The prefix is the text the answer was for, which can differ from the text now in the
        // field.
        productCompleter->setCompletionPrefix(typed);
        productCompleter->complete();
    });
}

void CPOS::showWelcomeTip()
{
    ErrorDialog tip(
        QStringLiteral("err_msg_13"), tr("Point of Sale"),
        tr("<p><b>POS Settings</b> You can launch settings dialog from More Options button, or by pressing F1. Please "
           "customize according to your use and requirements with the help of settings dialog.</p><p><b>On-Screen "
           "Number Pad</b> For touch screen terminal, we have provided a virtual on-screen number pad. You can show "
           "this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad "
           "button.</p><p><b>POS Shortcut Keys</b> Different keys are associated with different functions in POS. You "
           "can view all shortcut keys by clicking on <b>More</b> button, or F1, then on <b>Show Shortcut Keys</b> "
           "button. If you press <b>Ctrl+K</b>, it will also open guide in PDF viewer.</p><p><b>Quick Pay Settings: "
           "</b> Please configure quick pay settings from settings dialog or Tools menu.</p><p><b>Barcode Scanner: "
           "</b>If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will "
           "capture barcodes generated from the scanner. Please configure the scanner according to the instructions "
           "provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS "
           "settings.</p><p><b>Product Selection: </b>You can use product buttons with images on the screen for "
           "product selection, or type the name of product in product selection box.</p>"),
        AppContext::instance()->mainWindow, false, true);
    showTip(&tip);
}

QString CPOS::plainToolTip(const QString& text)
{
    // A tip reads markup; a name that looks like it shows as typed.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}
