/*
 * Drives the stock batch editor, CAddNewItemsBatch, through its widgets by object name, and checks
 * what it shows, what it refuses and what reaches tblInventory and the settings. init builds a new
 * fixture before every test: category Drinks, product 100, its one stock 100 and vendor ACME.
 * cleanup deletes that fixture, so each test starts from a single stored batch. Most tests fill
 * the form with fillValid, change one thing, press Add or Update, then read the status label and
 * query the database. Settings are cleared in init, so any key a test reads afterwards was written
 * by the dialog.
 */
#include "inventory/caddnewitemsbatch.h"
#include "foundation/logic/moduleids.h"
#include "pos/logic/salesession.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/productfixture.h"
#include "tests/pos/mirroredprint.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlRecord>
#include <QTemporaryDir>

// The stock batch editor against the private server: checks, saving, codes and prices.
class StockBatchTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function, and each _data slot supplies
    // the rows for the slot of the same name.
    void init();
    void cleanup();

    void switchesFromSettings_data();
    void switchesFromSettings();
    void checks_data();
    void checks();
    void addWritesTheForm();
    void savedQuantityAndExpiry_data();
    void savedQuantityAndExpiry();
    void typedExpiryIsStoredOrRefused_data();
    void typedExpiryIsStoredOrRefused();
    void refusedCodeKeepsTypedFields_data();
    void refusedCodeKeepsTypedFields();
    void salePriceConversions_data();
    void salePriceConversions();
    void typedWithTaxIsCharged_data();
    void typedWithTaxIsCharged();
    void savedWithTaxKeepsThePrice_data();
    void savedWithTaxKeepsThePrice();
    void updateKeepsEveryDigit_data();
    void updateKeepsEveryDigit();
    void updateKeepsFormAndNewCode();
    void buttonsStayInViewAfterUpdate();
    void updateNeverUndoesAnotherTill_data();
    void updateNeverUndoesAnotherTill();
    void loadStockRecordFromStockList();
    void productByNameOrPartialCode();
    void productCodeTypedOrScanned_data();
    void productCodeTypedOrScanned();
    void unknownProductCodeIsSaid();
    void missingPictureTextDoesNotStick();
    void productFieldsShowTheirTexts();
    void vendorsCheckTheirModule();

private:
    // Created in init and deleted in cleanup, so every test function works on its own database
    // content; it is nullptr between tests.
    ProductFixture* fixture = nullptr;
    // Ids the fixture returned in init; later tests add more products under this category and
    // compare saved rows against productId.
    int categoryId = 0;
    int productId = 0;
};

namespace {

QLineEdit* edit(QWidget* dialog, const char* name)
{
    return child<QLineEdit>(dialog, name);
}

// The editor reports both success and errors in this label, and the tests compare its text word
// for word.
QString status(QWidget* dialog)
{
    return child<QLabel>(dialog, "labelStatus")->text();
}

// Chooses the product by typing its code and fills every batch field validly.
// Choosing the product shows its first batch; "Add New Stock" then starts a new one.
void fillValid(QWidget* dialog, const QString& productCode = QStringLiteral("100"))
{
    // The product code goes first because choosing the product loads its first batch into the
    // form, and the steps below then overwrite those loaded values.
    edit(dialog, "editProductCode")->setText(productCode);
    child<QComboBox>(dialog, "comboBoxStocks")->setCurrentIndex(0);
    // With auto-generate ticked, the code checks pass unless a test unticks it and types a code of
    // its own.
    child<QCheckBox>(dialog, "checkAutoGenerate")->setChecked(true);
    // These values pass every check, so a test that expects one refusal overwrites only that field
    // after this call.
    edit(dialog, "lineEditPurchasePrice")->setText(QStringLiteral("1.25"));
    edit(dialog, "lineEditSalePrice")->setText(QStringLiteral("2.50"));
    edit(dialog, "lineQuantity")->setText(QStringLiteral("12"));
}

// Shows the editor as the active window with Product Code holding the keyboard.
bool productCodeHasKeyboard(CAddNewItemsBatch& dialog)
{
    // QTest key clicks go to the focus widget, so the window must really be active and Product
    // Code must hold focus. Each wait returns false on timeout, which makes the caller's QVERIFY
    // fail instead of typing into the wrong widget.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    if (!QTest::qWaitForWindowActive(&dialog))
        return false;
    edit(&dialog, "editProductCode")->setFocus();
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == edit(&dialog, "editProductCode"); });
}

} // namespace

void StockBatchTest::init()
{
    // Starts from empty settings and sets only the switches the tests rely on: the sub items mode,
    // a sale price typed without tax, and the more-options group open.
    TestSupport::clearSettings();
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("y"));
    settings->setValue(QStringLiteral("anib_default_sale_price_with_tax"), false);
    settings->setValue(QStringLiteral("anib_show_more"), true);
    *AppContext::instance()->locale = QLocale(QLocale::English, QLocale::UnitedStates);
    // Reloaded after the locale change so that dates follow US English.
    // typedExpiryIsStoredOrRefused reloads it again after it changes DATE_FORMAT.
    AppContext::instance()->loadDateFormat();
    fixture = new ProductFixture;
    // If the database cannot be created, QVERIFY2 stops the test and shows the fixture's error
    // text.
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    categoryId = fixture->addCategory(QStringLiteral("Drinks"));
    // The third argument is 10.0, which salePriceConversions expects the editor to show as the tax
    // rate 10.000.
    productId = fixture->addProduct(QStringLiteral("100"), categoryId, 10.0);
    // Batch 100 is the only row tblInventory holds unless a test adds one, which is why checks
    // expects a count of 1.
    QVERIFY(fixture->addStock(productId, QStringLiteral("100")) > 0);
    // ACME is the only vendor that tests pick by name.
    QVERIFY(fixture->exec(QStringLiteral("INSERT INTO tblVendors (NAME) VALUES ('ACME')")));
}

void StockBatchTest::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

void StockBatchTest::switchesFromSettings_data()
{
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<bool>("saved"); // the four options were saved as false
    // Trace of the rows. Defaults: tax is on and nothing is saved, so the price is typed with tax
    // and expiry and auto-generate are ticked. Saved options: all four keys are false, so these
    // switch off. Tax disabled: the with-tax field is hidden.
    QTest::newRow("defaults") << true << false;
    QTest::newRow("saved options") << true << true;
    QTest::newRow("tax disabled") << false << false;
}

void StockBatchTest::switchesFromSettings()
{
    QFETCH(bool, taxEnabled);
    QFETCH(bool, saved);

    QSettings* settings = AppContext::instance()->settings;
    // This also drops what init set, so every switch takes its default unless the row writes it.
    settings->clear();
    settings->setValue(QStringLiteral("enable_tax"), taxEnabled);
    if (saved) {
        for (const char* key : {"anib_show_more", "anib_default_auto_generate", "default_has_expiry_date",
                                "anib_default_sale_price_with_tax"})
            settings->setValue(QString::fromLatin1(key), false);
    }
    CAddNewItemsBatch dialog;
    dialog.show();
    // For example, the tax disabled row gives false && true, which is false; the saved row gives
    // true && false, which is false.
    const bool withTax = taxEnabled && !saved;
    QCOMPARE(child<QRadioButton>(&dialog, "radioButtonSalePriceWithTax")->isChecked(), withTax);
    QCOMPARE(edit(&dialog, "lineEditSalePrice")->isEnabled(), !withTax);
    // The with-tax field's visibility follows enable_tax alone, not the radio button that is
    // chosen.
    QCOMPARE(edit(&dialog, "lineEditSalePriceWitTax")->isVisible(), taxEnabled);
    QCOMPARE(child<QCheckBox>(&dialog, "checkExpiryDate")->isChecked(), !saved);
    QCOMPARE(child<QDateEdit>(&dialog, "dateEditExpiryDate")->isVisible(), !saved);
    // The plain text expiry field is visible exactly when the date edit is hidden, that is, when
    // the expiry switch was saved as false.
    QCOMPARE(edit(&dialog, "lineEditExpiry")->isVisible(), saved);
    QCOMPARE(child<QCheckBox>(&dialog, "checkAutoGenerate")->isChecked(), !saved);
    QCOMPARE(edit(&dialog, "lineEditBarCode")->isEnabled(), saved);
    // Every row expects the same title, including the row where anib_show_more was saved as false.
    QCOMPARE(child<QGroupBox>(&dialog, "groupShowMore")->title(), QStringLiteral("Show More Options"));
    QVERIFY(edit(&dialog, "editSubItems")->isHidden());
    // ACME exists, but the vendor combo starts on NONE rather than on a real vendor.
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxVendors")->currentText(), QStringLiteral("NONE"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxStocks")->itemText(0), QStringLiteral("Add New Stock"));

    // Close stores the switches as they stand.
    child<QCheckBox>(&dialog, "checkExpiryDate")->setChecked(saved);
    // The expiry box was just set to the row's saved value and auto-generate is left as loaded, so
    // Close must store the pair (saved, !saved).
    child<QPushButton>(&dialog, "pushButtonClose")->click();
    QCOMPARE(settings->value(QStringLiteral("default_has_expiry_date")).toBool(), saved);
    QCOMPARE(settings->value(QStringLiteral("anib_default_auto_generate")).toBool(), !saved);
}

void StockBatchTest::checks_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // Each row names the field to spoil, the value put into it, the exact status text, and the
    // widget that must get focus. An empty product code leaves no product chosen, so focus goes to
    // the product combo instead.
    QTest::newRow("no product") << "editProductCode" << "" << "Error: Please select a product first by code or name."
                                << "comboBoxProducts";
    // é lies outside ASCII, so this code is refused even though its length of 3 is within 1 to 50.
    QTest::newRow("non-ASCII code") << "lineEditBarCode" << QString::fromUtf8("\xc3\xa9t\xc3\xa9")
                                    << QString::fromUtf8("Code \xc3\xa9t\xc3\xa9 is invalid. Please enter valid code of "
                                                         "1 to 50 characters length.")
                                    << "lineEditBarCode";
    // 51 characters is one more than the 50 the message allows.
    QTest::newRow("51 characters") << "lineEditBarCode" << QString(51, 'x')
                                   << QString("Code %1 is invalid. Please enter valid code of 1 to 50 characters length.")
                                          .arg(QString(51, 'x'))
                                   << "lineEditBarCode";
    QTest::newRow("empty code") << "lineEditBarCode" << ""
                                << "Please enter a stock code of 1 to 50 characters, or let one be generated."
                                << "lineEditBarCode";
    // 100 is the code of the batch that init stores.
    QTest::newRow("held code") << "lineEditBarCode" << "100"
                               << "Error: Code 100 already exists for another stock. Please choose some other code."
                               << "lineEditBarCode";
    QTest::newRow("purchase price") << "lineEditPurchasePrice" << "abc"
                                    << "Error: Please enter valid value for purchase price." << "lineEditPurchasePrice";
    QTest::newRow("sale price") << "lineEditSalePrice" << "" << "Error: Please enter valid value for sale price."
                                << "lineEditSalePrice";
    QTest::newRow("quantity") << "lineQuantity" << "1.5" << "Error: Please enter numeric value for quantity."
                              << "lineQuantity";
    QTest::newRow("negative quantity") << "lineQuantity" << "-1" << "Error: Quantity can not be negative."
                                       << "lineQuantity";
    QTest::newRow("sub items") << "editSubItems" << "x" << "Please enter numeric value for sub items." << "editSubItems";
    QTest::newRow("negative sub items") << "editSubItems" << "-2" << "Error: Sub quantity can not be negative."
                                        << "editSubItems";
    QTest::newRow("reorder level") << "lineReoderLevel" << "" << "Please enter numeric value for reorder level."
                                   << "lineReoderLevel";
    QTest::newRow("reorder quantity") << "lineReoderQuantity" << "x"
                                      << "Error: Please enter numeric value for reorder quantity."
                                      << "lineReoderQuantity";
    QTest::newRow("discount") << "lineEditDiscount" << "1x"
                              << "Error: Discount is invalid. Please enter numeric value 0 to 99.99"
                              << "lineEditDiscount";
    // Each number's one rule, as the till and the import hold it.
    QTest::newRow("discount 150 %") << "lineEditDiscount" << "150"
                                    << "Error: The discount 150 must lie between 0 and 100 %." << "lineEditDiscount";
    // Both bounds are checked: -20 lies below 0 just as 150 lies above 100.
    QTest::newRow("discount -20 %") << "lineEditDiscount" << "-20"
                                    << "Error: The discount -20 must lie between 0 and 100 %." << "lineEditDiscount";
    // The message prints the value as a number, so the typed -3.00 reads back as -3.
    QTest::newRow("sale price -3.00") << "lineEditSalePrice" << "-3.00" << "Error: The sale price -3 can not be below 0."
                                      << "lineEditSalePrice";
    // The limit itself is refused, because the message asks for a value below it. The US group
    // separators are accepted on input and printed again in the message.
    QTest::newRow("purchase price at the money limit")
        << "lineEditPurchasePrice" << "10,000,000,000,000"
        << "Error: The purchase price 10,000,000,000,000 must be below 10,000,000,000,000." << "lineEditPurchasePrice";
    // One more than 99,999,999; the message prints the typed 100000000 with group separators.
    QTest::newRow("quantity above a line's most") << "lineQuantity" << "100000000"
                                                  << "Error: The quantity 100,000,000 must lie between 0 and 99,999,999."
                                                  << "lineQuantity";
    // For this row the value is not used: checks clears the vendor combo to index -1 instead of
    // typing.
    QTest::newRow("no vendor") << "comboBoxVendors" << ""
                               << "Error: Please select vendor from existing list or add new vendor."
                               << "comboBoxVendors";
}

// Each refused save shows its message, focuses its field, writes nothing and
// keeps what was typed.
void StockBatchTest::checks()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    CAddNewItemsBatch dialog;
    dialog.show();
    // An empty code passed to fillValid leaves the product unchosen while the rest of the form
    // stays valid.
    if (field == QLatin1String("editProductCode")) {
        fillValid(&dialog, value);
    } else if (field == QLatin1String("comboBoxVendors")) {
        fillValid(&dialog);
        child<QComboBox>(&dialog, "comboBoxVendors")->setCurrentIndex(-1);
    } else {
        fillValid(&dialog);
        // Unticking auto-generate enables the code field, so the typed code is the one that gets
        // checked.
        if (field == QLatin1String("lineEditBarCode"))
            child<QCheckBox>(&dialog, "checkAutoGenerate")->setChecked(false);
        edit(&dialog, qPrintable(field))->setText(value);
    }

    child<QPushButton>(&dialog, "pushButtonAdd")->click();
    QCOMPARE(status(&dialog), message);
    // Focus is compared by object name, so the refused field must actually hold the keyboard.
    QCOMPARE(dialog.focusWidget()->objectName(), focus);
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 1);
    // The quantity field must still show what was typed: the row's value when quantity was the
    // spoiled field, and fillValid's 12 otherwise.
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), field == QLatin1String("lineQuantity") ? value : QStringLiteral("12"));
    // Only a successful save or Close stores the auto-generate switch, so after a refusal the key
    // cleared by init is still absent.
    QVERIFY(!AppContext::instance()->settings->contains(QStringLiteral("anib_default_auto_generate")));
}

// Every field of the form reaches the row; afterwards the product's first batch is shown.
void StockBatchTest::addWritesTheForm()
{
    CAddNewItemsBatch dialog;
    dialog.show();
    fillValid(&dialog);
    // Each field gets its own value, so a column mixed up in the insert would show up below.
    edit(&dialog, "editSubItems")->setText(QStringLiteral("3"));
    edit(&dialog, "lineEditDiscount")->setText(QStringLiteral("5.5"));
    edit(&dialog, "lineReoderLevel")->setText(QStringLiteral("2"));
    // 1,000 uses the US group separator set in init and must be stored as 1000.
    edit(&dialog, "lineReoderQuantity")->setText(QStringLiteral("1,000"));
    // A quote and a backslash must reach the row unchanged.
    edit(&dialog, "editBatch")->setText(QStringLiteral("B'7"));
    edit(&dialog, "lineStorageLocation")->setText(QStringLiteral("Shelf \\2"));
    child<QComboBox>(&dialog, "comboBoxVendors")->setCurrentText(QStringLiteral("ACME"));
    child<QCheckBox>(&dialog, "checkShowOnPOS")->setChecked(false);
    child<QCheckBox>(&dialog, "checkExpiryDate")->setChecked(true);
    child<QDateEdit>(&dialog, "dateEditExpiryDate")->setDate(QDate(2030, 5, 1));
    child<QPushButton>(&dialog, "pushButtonAdd")->click();

    // The code 101 was generated for the new batch, not the 100 that init's batch already holds.
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code 101 added successfully"));
    // The query joins the vendor table so that the vendor is checked by name and not by id.
    QSqlQuery row(fixture->db.connection());
    QVERIFY(row.exec(QStringLiteral("SELECT PRODUCT_ID, v.NAME, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, "
                                    "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, "
                                    "REORDER_LEVEL, REORDER_QUANTITY FROM tblInventory i JOIN tblVendors v ON v.ID = "
                                    "i.VENDOR_ID WHERE BAR_CODE = '101'")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), productId);
    QCOMPARE(row.value(1).toString(), QStringLiteral("ACME"));
    QCOMPARE(row.value(2).toString(), QStringLiteral("B'7"));
    QCOMPARE(row.value(3).toDate(), QDate(2030, 5, 1));
    QCOMPARE(row.value(4).toString(), QStringLiteral("Shelf \\2"));
    QCOMPARE(row.value(5).toDouble(), 1.25);
    QCOMPARE(row.value(6).toDouble(), 2.5);
    QCOMPARE(row.value(7).toInt(), 12);
    QCOMPARE(row.value(8).toInt(), 3);
    // checkShowOnPOS was unticked, so the row stores 0.
    QCOMPARE(row.value(9).toInt(), 0);
    QCOMPARE(row.value(10).toDouble(), 5.5);
    QCOMPARE(row.value(11).toInt(), 2);
    QCOMPARE(row.value(12).toInt(), 1000);

    auto* stocks = child<QComboBox>(&dialog, "comboBoxStocks");
    // The three entries are Add New Stock, 100 and 101. Index 1 is the product's first batch, so
    // the form is back in update mode showing code 100.
    QCOMPARE(stocks->count(), 3);
    QCOMPARE(stocks->currentIndex(), 1);
    QVERIFY(child<QPushButton>(&dialog, "pushButtonUpdate")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonAdd")->isEnabled());
    QCOMPARE(edit(&dialog, "lineEditBarCode")->text(), QStringLiteral("100"));
    // The successful add stored the auto-generate switch, which checks shows remains unset after a
    // refusal.
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("anib_default_auto_generate")).toBool(), true);
}

void StockBatchTest::savedQuantityAndExpiry_data()
{
    QTest::addColumn<bool>("serviceItem");
    QTest::addColumn<bool>("hasExpiry");
    QTest::addColumn<int>("quantity");

    QTest::newRow("stock, no expiry") << false << false << 12;
    QTest::newRow("stock, expiry") << false << true << 12;
    QTest::newRow("service item") << true << false << 0;
}

// A service item keeps no quantity; an unticked expiry is stored as NULL.
void StockBatchTest::savedQuantityAndExpiry()
{
    QFETCH(bool, serviceItem);
    QFETCH(bool, hasExpiry);
    QFETCH(int, quantity);

    // SERV is added with 0 and true as extra arguments; its row expects the service item label and
    // a disabled quantity field.
    fixture->addProduct(QStringLiteral("SERV"), categoryId, 0, true);
    CAddNewItemsBatch dialog;
    dialog.show();
    fillValid(&dialog, serviceItem ? QStringLiteral("SERV") : QStringLiteral("100"));
    QCOMPARE(child<QLabel>(&dialog, "labelServiceItem")->isVisible(), serviceItem);
    QCOMPARE(edit(&dialog, "lineQuantity")->isEnabled(), !serviceItem);
    if (serviceItem) {
        // A service item shows reorder level 0. Overwriting it with text that is not a number
        // shows the reorder check is skipped, since the add must still succeed.
        QCOMPARE(edit(&dialog, "lineReoderLevel")->text(), QStringLiteral("0"));
        edit(&dialog, "lineReoderLevel")->setText(QStringLiteral("not checked"));
    }
    child<QCheckBox>(&dialog, "checkExpiryDate")->setChecked(hasExpiry);
    QCOMPARE(child<QDateEdit>(&dialog, "dateEditExpiryDate")->isVisible(), hasExpiry);
    child<QPushButton>(&dialog, "pushButtonAdd")->click();

    QVERIFY2(status(&dialog).endsWith(QLatin1String("added successfully")), qPrintable(status(&dialog)));
    QSqlQuery row(fixture->db.connection());
    QVERIFY(row.exec(QStringLiteral("SELECT QUANTITY, EXPIRY_DATE FROM tblInventory ORDER BY ID DESC LIMIT 1")));
    QVERIFY(row.next());
    // The service row expects 0 even though fillValid typed 12 into the quantity field, which was
    // then disabled.
    QCOMPARE(row.value(0).toInt(), quantity);
    QCOMPARE(row.value(1).isNull(), !hasExpiry);
    if (hasExpiry)
        QCOMPARE(row.value(1).toDate(), QDate::currentDate());
}

void StockBatchTest::typedExpiryIsStoredOrRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("stored"); // null: refused, the stored date stays

    // Every accepted row names 20 December 2026, typed in the day, month and year order that each
    // DATE_FORMAT value gives, in both English and Arabic.
    const QDate day(2026, 12, 20);
    const struct
    {
        const char* setting;
        const char* typed;
    } shown[] = {{"DD/MM/YYYY", "20/12/2026"}, {"MM/DD/YYYY", "12/20/2026"}, {"YYYY/MM/DD", "2026/12/20"}};
    for (const char* language : {"English", "Arabic"}) {
        for (const auto& format : shown)
            QTest::addRow("%s, %s", language, format.setting) << language << format.setting << format.typed << day;
    }
    // German typed with dashes is accepted; the end of the test expects it shown back with
    // slashes.
    QTest::newRow("German, dashes") << "German" << "DD/MM/YYYY" << "20-12-2026" << day;
    // 32 is no day of December, so this text reads as no date.
    QTest::newRow("English, no such day") << "English" << "DD/MM/YYYY" << "32/12/2026" << QDate();
    // A two-digit year does not fit YYYY, so this text is refused.
    QTest::newRow("Arabic, short year") << "Arabic" << "MM/DD/YYYY" << "12/20/26" << QDate();
}

// An expiry typed over a batch's date as the settings show the format is the
// date Update stores; one that reads as no date is refused in words and the
// stored date stays.
void StockBatchTest::typedExpiryIsStoredOrRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, setting);
    QFETCH(QString, typed);
    QFETCH(QDate, stored);
    // Loads the program in the row's language; the expected refusal text below is translated
    // through the same context.
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    AppContext::instance()->settings->setValue(QStringLiteral("DATE_FORMAT"), setting);
    AppContext::instance()->loadDateFormat();
    // Gives the batch a stored expiry other than the typed day, so a refused text visibly leaves 3
    // February 2031 in place.
    QVERIFY(fixture->exec(QStringLiteral("UPDATE tblInventory SET EXPIRY_DATE = '2031-02-03'")));

    CAddNewItemsBatch dialog;
    QVERIFY(productCodeHasKeyboard(dialog));
    // Typing 100 into the focused Product Code and pressing Enter loads product 100 and its batch.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* expiry = child<QDateEdit>(&dialog, "dateEditExpiryDate");
    QCOMPARE(expiry->date(), QDate(2031, 2, 3));
    expiry->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), expiry);
    // Ctrl+A selects the shown date, so the typed text replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    // Set up before the click so the message box opened by a refusal gets answered; accepted rows
    // queue no answer.
    ModalResponder responder;
    if (stored.isNull())
        responder.answer(QMessageBox::Ok);
    QTest::mouseClick(child<QPushButton>(&dialog, "pushButtonUpdate"), Qt::LeftButton);
    QVERIFY(responder.waitDone());

    QSqlQuery row(fixture->db.connection());
    QVERIFY(row.exec(QStringLiteral("SELECT EXPIRY_DATE FROM tblInventory WHERE BAR_CODE = '100'")));
    QVERIFY(row.next());
    if (stored.isNull()) {
        QCOMPARE(responder.seen.size(), 1);
        // The message quotes the typed text and the format as the setting spells it, for example
        // "32/12/2026" is not a date in the form DD/MM/YYYY.
        QCOMPARE(responder.seen.at(0).text,
                 QCoreApplication::translate("TypedDateEntry", "\"%1\" is not a date in the form %2.")
                     .arg(typed, setting));
        QCOMPARE(row.value(0).toDate(), QDate(2031, 2, 3));
        QCOMPARE(expiry->date(), QDate(2031, 2, 3));
        QCOMPARE(dialog.focusWidget(), expiry);
        // Ended with Enter, the text is refused at once; the Enter saves nothing.
        QApplication::setActiveWindow(&dialog);
        QTRY_COMPARE(QApplication::focusWidget(), expiry);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        responder.answer(QMessageBox::Ok);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.size(), 2);
        // The second refusal repeats the first message word for word.
        QCOMPARE(responder.seen.at(1).text, responder.seen.at(0).text);
        QCOMPARE(expiry->date(), QDate(2031, 2, 3));
        QVERIFY(status(&dialog).isEmpty());
        return;
    }
    QCOMPARE(status(&dialog),
             QCoreApplication::translate("CAddNewItemsBatch", "Stock with code %1 updated successfully").arg("100"));
    QCOMPARE(row.value(0).toDate(), stored);
    // replace changes typed in place: German's 20-12-2026 is expected as 20/12/2026, and the other
    // rows stay unchanged.
    QCOMPARE(expiry->text(), typed.replace(QLatin1Char('-'), QLatin1Char('/')));
}

void StockBatchTest::refusedCodeKeepsTypedFields_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("held exactly") << "100"
                                  << "Error: Code 100 already exists for another stock. Please choose some other code.";
    // Passes the check, which compares letter case, and is refused by the unique index.
    QTest::newRow("held in other case") << "x-1" << "Error occurred while adding or updating the stock";
}

// A save that fails keeps every typed field for the next try.
void StockBatchTest::refusedCodeKeepsTypedFields()
{
    QFETCH(QString, code);
    QFETCH(QString, message);

    // Adds a second batch, X-1, whose code differs from the row's x-1 only in letter case; the
    // table now holds two rows.
    QVERIFY(fixture->addStock(productId, QStringLiteral("X-1")) > 0);
    CAddNewItemsBatch dialog;
    dialog.show();
    fillValid(&dialog);
    child<QCheckBox>(&dialog, "checkAutoGenerate")->setChecked(false);
    edit(&dialog, "lineEditBarCode")->setText(code);
    edit(&dialog, "editBatch")->setText(QStringLiteral("LOT-9"));
    child<QComboBox>(&dialog, "comboBoxVendors")->setCurrentText(QStringLiteral("ACME"));
    child<QPushButton>(&dialog, "pushButtonAdd")->click();

    QCOMPARE(status(&dialog), message);
    // Still two rows: neither kind of refusal added one.
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 2);
    QCOMPARE(edit(&dialog, "lineEditBarCode")->text(), code);
    QCOMPARE(edit(&dialog, "lineEditPurchasePrice")->text(), QStringLiteral("1.25"));
    QCOMPARE(edit(&dialog, "lineEditSalePrice")->text(), QStringLiteral("2.50"));
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QStringLiteral("12"));
    QCOMPARE(edit(&dialog, "editBatch")->text(), QStringLiteral("LOT-9"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxVendors")->currentText(), QStringLiteral("ACME"));
    // Add stays enabled, so the same form can be sent again.
    QVERIFY(child<QPushButton>(&dialog, "pushButtonAdd")->isEnabled());

    // Only the code changes for the retry, so the stored batch number must be the LOT-9 typed
    // before the refusal.
    edit(&dialog, "lineEditBarCode")->setText(QStringLiteral("NEW"));
    child<QPushButton>(&dialog, "pushButtonAdd")->click();
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code NEW added successfully"));
    QCOMPARE(fixture->value(QStringLiteral("SELECT BATCH_NUMBER FROM tblInventory WHERE BAR_CODE = 'NEW'")).toString(),
             QStringLiteral("LOT-9"));
}

void StockBatchTest::salePriceConversions_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<bool>("typedWithTax");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("withoutTax");
    QTest::addColumn<QString>("withTax");

    // At 10 %, 9.99 becomes 10.989: rounding up and half give 10.99, and rounding down gives
    // 10.98.
    QTest::newRow("9.99 up") << "round_up" << false << "9.99" << "9.99" << "10.99";
    QTest::newRow("9.99 half") << "round_half" << false << "9.99" << "9.99" << "10.99";
    QTest::newRow("9.99 down") << "round_down" << false << "9.99" << "9.99" << "10.98";
    // 1.00 at 10 % is exactly 1.10, so the rounding mode makes no difference.
    QTest::newRow("1.00 up") << "round_up" << false << "1.00" << "1.00" << "1.10";
    // Typed as 1, the field keeps the text as typed; only the other field is formatted.
    QTest::newRow("1.00 down") << "round_down" << false << "1" << "1" << "1.10";
    // With no tax_rounding_off saved, 0.01 gives 0.011, which is shown as 0.02, as rounding up
    // would give.
    QTest::newRow("never saved: up") << "" << false << "0.01" << "0.01" << "0.02";
    // 10.99 / 1.1 is 9.9909, shown as 9.99. In the next row 10 / 1.1 is 9.0909, shown as 9.09,
    // while the typed 10 stays as it was typed.
    QTest::newRow("typed with tax") << "round_up" << true << "10.99" << "9.99" << "10.99";
    QTest::newRow("typed with tax, uneven") << "round_up" << true << "10" << "9.09" << "10";
}

// Sale prices convert both ways at the product's rate (10 %); the row gets the
// price without tax.
void StockBatchTest::salePriceConversions()
{
    QFETCH(QString, rounding);
    QFETCH(bool, typedWithTax);
    QFETCH(QString, typed);
    QFETCH(QString, withoutTax);
    QFETCH(QString, withTax);

    // An empty rounding value leaves the key unset, to test the default.
    if (!rounding.isEmpty())
        AppContext::instance()->settings->setValue(QStringLiteral("tax_rounding_off"), rounding);
    CAddNewItemsBatch dialog;
    dialog.show();
    fillValid(&dialog);
    QCOMPARE(edit(&dialog, "lineTaxStatus")->text(), QStringLiteral("10.000"));
    // Only the chosen radio button's field is open for typing; the other field is filled by
    // conversion.
    child<QRadioButton>(&dialog, typedWithTax ? "radioButtonSalePriceWithTax" : "radioButtonSalePriceWithoutTax")
        ->setChecked(true);
    QCOMPARE(edit(&dialog, "lineEditSalePrice")->isEnabled(), !typedWithTax);
    QCOMPARE(edit(&dialog, "lineEditSalePriceWitTax")->isEnabled(), typedWithTax);
    edit(&dialog, typedWithTax ? "lineEditSalePriceWitTax" : "lineEditSalePrice")->setText(typed);
    QCOMPARE(edit(&dialog, "lineEditSalePrice")->text(), withoutTax);
    QCOMPARE(edit(&dialog, "lineEditSalePriceWitTax")->text(), withTax);

    child<QPushButton>(&dialog, "pushButtonAdd")->click();
    // The stored price is compared as a number against the without-tax figure.
    QCOMPARE(fixture->value(QStringLiteral("SELECT SALE_PRICE FROM tblInventory ORDER BY ID DESC LIMIT 1")).toDouble(),
             withoutTax.toDouble());
    // Add stores the way the price was typed as the next default.
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("anib_default_sale_price_with_tax")).toBool(),
             typedWithTax);
}

void StockBatchTest::typedWithTaxIsCharged_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("charged");
    QTest::addColumn<QString>("notice");

    // At 7.5 % and nearest, 1.39 gives 1.49 and 1.40 gives 1.51: nothing gives 1.50.
    QTest::newRow("1.50 nearest") << "nearest" << "1.50" << "1.40" << 1.51
                                  << "No price without tax gives 1.50 with tax at 7.5 %: 1.51 will be charged.";
    // Rounding up, 1.39 × 1.075 is 1.49425, which becomes 1.50, exactly as typed, so no notice
    // appears.
    QTest::newRow("1.50 up") << "round_up" << "1.50" << "1.39" << 1.50 << QString();
    // 10.01 × 1.075 is 10.76075, which rounds up to 10.77.
    QTest::newRow("10.77 up") << "round_up" << "10.77" << "10.01" << 10.77 << QString();
    // 10 × 1.075 is exactly 10.75, so rounding down keeps it.
    QTest::newRow("10.75 down") << "round_down" << "10.75" << "10" << 10.75 << QString();
}

// The price typed with tax is stored as the price the till charges it by; a
// price no stored price reaches is said, with the figure charged, before the
// batch is saved.
void StockBatchTest::typedWithTaxIsCharged()
{
    QFETCH(QString, rounding);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(double, charged);
    QFETCH(QString, notice);

    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("tax_rounding_off"), rounding);
    // Every product gets 7.5 %, so these traces differ from the 10 % used elsewhere.
    QVERIFY(fixture->exec(QStringLiteral("UPDATE tblProducts SET TAX_RATE = 7.5")));
    CAddNewItemsBatch dialog;
    dialog.show();
    fillValid(&dialog);
    child<QRadioButton>(&dialog, "radioButtonSalePriceWithTax")->setChecked(true);
    edit(&dialog, "lineEditSalePriceWitTax")->setText(typed);
    // The notice appears as soon as the price is typed; the count confirms that only init's batch
    // exists until Add is pressed.
    QCOMPARE(status(&dialog), notice);
    QCOMPARE(fixture->value(QStringLiteral("SELECT COUNT(*) FROM tblInventory")).toInt(), 1);

    child<QPushButton>(&dialog, "pushButtonAdd")->click();
    const double price
        = fixture->value(QStringLiteral("SELECT SALE_PRICE FROM tblInventory ORDER BY ID DESC LIMIT 1")).toDouble();
    QCOMPARE(price, stored.toDouble());
    // Reads the sale settings through the pos sale logic and prices the stored figure with tax;
    // the result must equal the figure the notice named, or the typed one.
    const SaleSettings sale = SaleSettings::read(*settings);
    QCOMPARE(SaleCalculator(sale.decimalPlaces, sale.taxRoundingMode, sale.taxEnabled).priceWithTax(price, 7.5), charged);
}

void StockBatchTest::savedWithTaxKeepsThePrice_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("withTax");

    // 1.01 at 10 % shows 1.12, which divided by 1.1 would be stored as 1.02.
    QTest::newRow("1.01 up") << "round_up" << "1.01" << "1.12";
    // 1.6667 × 1.1 is 1.83337, shown as 1.84, and 1.84 / 1.1 is 1.6727, which would replace the
    // four decimals.
    QTest::newRow("1.6667 up") << "round_up" << "1.6667" << "1.84";
    // 2.5 × 1.1 is exactly 2.75 when rounding down.
    QTest::newRow("2.5 down") << "round_down" << "2.5" << "2.75";
}

// A batch opened with the price shown with tax and updated twice without
// touching the price keeps the stored price.
void StockBatchTest::savedWithTaxKeepsThePrice()
{
    QFETCH(QString, rounding);
    QFETCH(QString, stored);
    QFETCH(QString, withTax);

    AppContext::instance()->settings->setValue(QStringLiteral("tax_rounding_off"), rounding);
    // The editor opens with the price shown with tax, so the only price it holds is the converted
    // one.
    AppContext::instance()->settings->setValue(QStringLiteral("anib_default_sale_price_with_tax"), true);
    // stored goes into the SQL as written, and the string comparison below expects the database to
    // return the same digits.
    QVERIFY(fixture->exec(QStringLiteral("UPDATE tblInventory SET SALE_PRICE = %1").arg(stored)));
    // Each round uses a new dialog, so any drift from the first update would show up in the
    // second.
    for (int save = 0; save < 2; ++save) {
        CAddNewItemsBatch dialog;
        dialog.show();
        edit(&dialog, "editProductCode")->setText(QStringLiteral("100"));
        // Typing the code of product 100 shows its batch and switches the editor to update mode.
        QVERIFY(dialog.updateMode);
        QCOMPARE(edit(&dialog, "lineEditSalePriceWitTax")->text(), withTax);
        child<QPushButton>(&dialog, "pushButtonUpdate")->click();
        QCOMPARE(status(&dialog), QStringLiteral("Stock with code 100 updated successfully"));
        QCOMPARE(fixture->value(QStringLiteral("SELECT SALE_PRICE FROM tblInventory")).toString(), stored);
    }
}

void StockBatchTest::updateKeepsEveryDigit_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("purchase");
    QTest::addColumn<double>("sale");
    QTest::addColumn<double>("discount");
    QTest::addColumn<QString>("shownSale");
    QTest::addColumn<QString>("field"); // changed before Update, if any
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale hindi(QLocale::Hindi, QLocale::India);
    // 999,999,999.99 has eleven significant digits; cut to six, it would become 1e9.
    QTest::newRow("12,345.67, quantity changed") << english << 12345.67 << 12345.67 << 0.0 << "12,345.67" << "lineQuantity";
    QTest::newRow("999,999,999.99, discount changed")
        << english << 999999999.99 << 999999999.99 << 2.5 << "999,999,999.99" << "lineEditDiscount";
    QTest::newRow("German 1.234.567,50") << german << 1234567.5 << 1234567.5 << 2.125 << "1.234.567,50" << "lineQuantity";
    // Hindi groups digits by lakh, so the expected text comes from the locale itself; here
    // purchase and sale differ.
    QTest::newRow("Hindi ten lakh and more") << hindi << 1234567.5 << 1481481.0 << 0.0 << hindi.toString(1481481.0, 'f', 2)
                                             << "lineQuantity";
    // The purchase cost of 0.125 has three decimals, more than the prices' two, and must survive
    // an update that does not touch it.
    QTest::newRow("a cost of more digits than prices") << english << 0.125 << 0.99 << 0.0 << "0.99" << "lineQuantity";
    // With no field named, nothing is edited, and the whole row, including discount 33.333, must
    // come back unchanged.
    QTest::newRow("nothing changed") << english << 12345.67 << 12345.67 << 33.333 << "12,345.67" << "";
}

// A stored batch shows every digit of its amounts, and an Update stores them
// as they were: the price is never cut to six significant digits.
void StockBatchTest::updateKeepsEveryDigit()
{
    QFETCH(QLocale, locale);
    QFETCH(double, purchase);
    QFETCH(double, sale);
    QFETCH(double, discount);
    QFETCH(QString, shownSale);
    QFETCH(QString, field);
    *AppContext::instance()->locale = locale;
    // Purchase and discount are written with three decimals and the sale price with two, directly
    // into the SQL.
    QVERIFY(fixture->exec(QStringLiteral("UPDATE tblInventory SET PURCHASE_PRICE = %1, SALE_PRICE = %2, DISCOUNT = %3")
                              .arg(purchase, 0, 'f', 3)
                              .arg(sale, 0, 'f', 2)
                              .arg(discount, 0, 'f', 3)));
    const QString stored = QStringLiteral("SELECT PURCHASE_PRICE, SALE_PRICE, DISCOUNT, QUANTITY FROM tblInventory");
    // The code splits the first row returned here on '|' into purchase, sale, discount and
    // quantity.
    const QStringList before = rows(fixture->db.connection(), stored);
    CAddNewItemsBatch dialog;
    dialog.show();
    edit(&dialog, "editProductCode")->setText(QStringLiteral("100"));
    QVERIFY(dialog.updateMode);
    QCOMPARE(edit(&dialog, "lineEditSalePrice")->text(), shownSale);
    if (!field.isEmpty())
        edit(&dialog, qPrintable(field))->setText(QStringLiteral("7"));
    child<QPushButton>(&dialog, "pushButtonUpdate")->click();
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code 100 updated successfully"));
    // The expected row starts from the one read before and changes only the edited column: index 3
    // is QUANTITY and index 2 is DISCOUNT.
    QStringList after = before.value(0).split('|');
    if (field == QLatin1String("lineQuantity"))
        after[3] = QStringLiteral("7");
    else if (field == QLatin1String("lineEditDiscount"))
        after[2] = QStringLiteral("7");
    QCOMPARE(rows(fixture->db.connection(), stored).value(0).split('|'), after);
}

// Update writes the shown batch and leaves the form as it is; a changed code is
// the batch's own code from then on.
void StockBatchTest::updateKeepsFormAndNewCode()
{
    CAddNewItemsBatch dialog;
    dialog.show();
    edit(&dialog, "editProductCode")->setText(QStringLiteral("100"));
    auto* stocks = child<QComboBox>(&dialog, "comboBoxStocks");
    QCOMPARE(stocks->currentText(), QStringLiteral("100"));
    QVERIFY(dialog.updateMode);
    // 3 and 2.50 are the values of init's batch, and 2.75 is 2.50 at the 10 % rate.
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QStringLiteral("3"));
    QCOMPARE(edit(&dialog, "lineEditSalePrice")->text(), QStringLiteral("2.50"));
    QCOMPARE(edit(&dialog, "lineEditSalePriceWitTax")->text(), QStringLiteral("2.75"));

    edit(&dialog, "lineQuantity")->setText(QStringLiteral("40"));
    edit(&dialog, "lineEditBarCode")->setText(QStringLiteral("100-A"));
    // Return in the quantity field runs an Update, just as the button does.
    QTest::keyClick(edit(&dialog, "lineQuantity"), Qt::Key_Return);
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code 100-A updated successfully"));
    // The stock combo now shows the new code, so the next Update goes to batch 100-A.
    QCOMPARE(stocks->currentText(), QStringLiteral("100-A"));
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QStringLiteral("40"));

    edit(&dialog, "lineQuantity")->setText(QStringLiteral("41"));
    child<QPushButton>(&dialog, "pushButtonUpdate")->click();
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code 100-A updated successfully"));
    // Still one row: the second Update changed the same batch rather than creating a copy under
    // the old code.
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 1);
    QCOMPARE(fixture->value(QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = '100-A'")).toInt(), 41);

    // Choosing Add New Stock empties the form and swaps which of the two buttons is enabled.
    stocks->setCurrentIndex(0);
    QVERIFY(!dialog.updateMode);
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QString());
    QVERIFY(child<QPushButton>(&dialog, "pushButtonAdd")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonUpdate")->isEnabled());
}

// The status an Update writes above the form grows it, and on a 1366 by 768
// screen the form no longer fits its window: Close and Update stay whole below
// it, never behind the form's scroll bar.
void StockBatchTest::buttonsStayInViewAfterUpdate()
{
    CAddNewItemsBatch dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::qWait(50); // the labels take their common width
    edit(&dialog, "editProductCode")->setText(QStringLiteral("100"));
    QVERIFY(dialog.updateMode);
    // A height of 500 pixels leaves the form less room than it needs once the status line has
    // grown it.
    dialog.resize(dialog.width(), 500);
    auto* update = child<QPushButton>(&dialog, "pushButtonUpdate");
    update->click();
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code 100 updated successfully"));
    QTest::qWait(50);
    // What of the dialog shows: the form only through its scroll area's viewport.
    const QWidget* viewport = child<QScrollArea>(&dialog, "scrollArea")->viewport();
    const QRect shownForm(viewport->mapTo(&dialog, QPoint()), viewport->size());
    for (QPushButton* button : {child<QPushButton>(&dialog, "pushButtonClose"), update}) {
        const QRect place(button->mapTo(&dialog, QPoint()), button->size());
        // A button inside the scroll area counts as visible only within the viewport, clipped to
        // the dialog; a button outside it counts as visible within the whole dialog.
        const QRect shown = viewport->isAncestorOf(button) ? shownForm & dialog.rect() : dialog.rect();
        // The button's whole rectangle must fit, so a partly hidden button fails.
        QVERIFY2(shown.contains(place), qPrintable(button->objectName()));
    }
}

void StockBatchTest::updateNeverUndoesAnotherTill_data()
{
    QTest::addColumn<QString>("otherTill");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored"); // QUANTITY after the refused update, "" for no row
    // Init's batch holds 3, so one sale leaves 2, the figure that both the message and the field
    // must show.
    QTest::newRow("sold one meanwhile")
        << "UPDATE tblInventory SET QUANTITY = QUANTITY - 1 WHERE BAR_CODE = '100'"
        << "Error: The stock of 100 changed meanwhile and is now 2. Nothing was saved; check the quantity and update "
           "again."
        << "2";
    // No row remains, so the expected stored quantity is empty.
    QTest::newRow("deleted meanwhile") << "DELETE FROM tblInventory WHERE BAR_CODE = '100'"
                                       << "Error: Stock with code 100 no longer exists. Nothing was saved." << "";
}

// The editor holds the batch while a second connection sells from it or deletes
// it: its update writes nothing, says so, and shows the stored quantity.
void StockBatchTest::updateNeverUndoesAnotherTill()
{
    QFETCH(QString, otherTill);
    QFETCH(QString, message);
    QFETCH(QString, stored);

    CAddNewItemsBatch dialog;
    dialog.show();
    edit(&dialog, "editProductCode")->setText(QStringLiteral("100"));
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QStringLiteral("3"));
    // The fixture changes the row on its own connection after the dialog has loaded it.
    QVERIFY(fixture->exec(otherTill));

    edit(&dialog, "lineQuantity")->setText(QStringLiteral("10"));
    edit(&dialog, "editBatch")->setText(QStringLiteral("changed"));
    child<QPushButton>(&dialog, "pushButtonUpdate")->click();
    QCOMPARE(status(&dialog), message);
    const QString quantity = QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = '100'");
    // The quantity is what the other till left, not the typed 10; for the deleted row the query
    // finds nothing and the value is empty.
    QCOMPARE(fixture->value(quantity).toString(), stored);
    if (stored.isEmpty())
        return;
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), stored);
    // The typed batch number was not written either.
    QCOMPARE(fixture->value(QStringLiteral("SELECT BATCH_NUMBER FROM tblInventory")).toString(), QString());

    // Updated again with the figure shown, it is saved.
    child<QPushButton>(&dialog, "pushButtonUpdate")->click();
    QCOMPARE(status(&dialog), QStringLiteral("Stock with code 100 updated successfully"));
    // The typed batch text survived the refusal in the form and is now stored along with the shown
    // quantity.
    QCOMPARE(fixture->value(QStringLiteral("SELECT BATCH_NUMBER FROM tblInventory")).toString(), QStringLiteral("changed"));
}

// The stock list hands over a row of its query; that batch is shown and selected,
// not the product's first.
void StockBatchTest::loadStockRecordFromStockList()
{
    // A second batch, 200, of product 100, given quantity 9 and an expiry so its values differ
    // from batch 100.
    const int second = fixture->addStock(productId, QStringLiteral("200"));
    QVERIFY(fixture->exec(QStringLiteral("UPDATE tblInventory SET QUANTITY = 9, EXPIRY_DATE = '2031-02-03' WHERE ID = %1")
                              .arg(second)));
    QSqlQuery query(fixture->db.connection());
    // Selects the columns under the aliases the editor reads, with the expiry formatted through
    // the app's date expression.
    QVERIFY(query.exec(QStringLiteral("SELECT i.ID, i.BAR_CODE, p.PRODUCT_CODE, i.BATCH_NUMBER, v.NAME as V_NAME, ")
                       + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"),
                                                                         QStringLiteral("EXPIRY_DATE"))
                       + QStringLiteral(", i.STORAGE_LOCATION, i.QUANTITY, i.SUB_ITEMS, i.PURCHASE_PRICE, i.SALE_PRICE, "
                                        "i.SHOW_ON_POS, i.DISCOUNT, i.REORDER_LEVEL, i.REORDER_QUANTITY, p.IMAGE_FILE "
                                        "FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID JOIN tblVendors "
                                        "v ON v.ID = i.VENDOR_ID WHERE i.ID = %1")
                             .arg(second)));
    QVERIFY(query.next());

    CAddNewItemsBatch dialog;
    dialog.show();
    dialog.loadStockRecord(query.record());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Inventory item"));
    QCOMPARE(edit(&dialog, "lineEditBarCode")->text(), QStringLiteral("200"));
    QCOMPARE(edit(&dialog, "editProductCode")->text(), QStringLiteral("100"));
    QCOMPARE(edit(&dialog, "lineName")->text(), QStringLiteral("Product 100"));
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QStringLiteral("9"));
    QVERIFY(child<QCheckBox>(&dialog, "checkExpiryDate")->isChecked());
    QCOMPARE(child<QDateEdit>(&dialog, "dateEditExpiryDate")->date(), QDate(2031, 2, 3));
    // A loaded batch keeps its own code, so auto-generate is unticked.
    QVERIFY(!child<QCheckBox>(&dialog, "checkAutoGenerate")->isChecked());
    auto* stocks = child<QComboBox>(&dialog, "comboBoxStocks");
    // The three entries are Add New Stock, 100 and 200.
    QCOMPARE(stocks->count(), 3);
    QCOMPARE(stocks->currentText(), QStringLiteral("200"));
    // The loaded batch is in update mode, so Add is disabled.
    QVERIFY(!child<QPushButton>(&dialog, "pushButtonAdd")->isEnabled());
}

// A product is found by the start of its name; an unknown code empties the product fields.
void StockBatchTest::productByNameOrPartialCode()
{
    CAddNewItemsBatch dialog;
    dialog.show();
    auto* products = child<QComboBox>(&dialog, "comboBoxProducts");
    // A lowercase start of the name Product 100; the search still finds it.
    products->setEditText(QStringLiteral("product 1"));
    // Calls the activation slot directly, as picking the first suggestion would.
    dialog.on_comboBoxProducts_activated(0);
    QCOMPARE(edit(&dialog, "editProductCode")->text(), QStringLiteral("100"));
    QCOMPARE(edit(&dialog, "lineName")->text(), QStringLiteral("Product 100"));
    QCOMPARE(edit(&dialog, "lineCategory")->text(), QStringLiteral("Drinks"));
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxStocks")->currentText(), QStringLiteral("100"));

    // 10 is only the start of code 100, so no product matches: productId returns to 0 and only Add
    // New Stock remains.
    edit(&dialog, "editProductCode")->setText(QStringLiteral("10"));
    QCOMPARE(edit(&dialog, "lineName")->text(), QString());
    QCOMPARE(dialog.productId, 0);
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxStocks")->count(), 1);
    // With no product chosen, the add is refused with the same message that the empty code row in
    // checks expects.
    child<QPushButton>(&dialog, "pushButtonAdd")->click();
    QCOMPARE(status(&dialog), QStringLiteral("Error: Please select a product first by code or name."));
}

void StockBatchTest::productCodeTypedOrScanned_data()
{
    QTest::addColumn<int>("gap"); // between two keys, in ms
    QTest::addColumn<bool>("prefixNamesProduct");
    // 7 ms between keys is the scanner case and 120 ms the hand-typed case; in two rows a product
    // with code 5, the code's first digit, also exists.
    QTest::newRow("scanned") << 7 << false;
    QTest::newRow("scanned, its first digit a product's code") << 7 << true;
    QTest::newRow("typed, its first digit a product's code") << 120 << true;
}

// A code comes key by key into Product Code, whose first digits may name
// another product; its Enter shows the product and moves on to the quantity.
void StockBatchTest::productCodeTypedOrScanned()
{
    QFETCH(int, gap);
    QFETCH(bool, prefixNamesProduct);
    const QString code = QStringLiteral("5012345000015");
    // This product and its stock S1 belong to the 13-digit code, and the quantity 3 compared below
    // is that of S1.
    const int scanned = fixture->addProduct(code, categoryId);
    QVERIFY(fixture->addStock(scanned, QStringLiteral("S1")) > 0);
    if (prefixNamesProduct)
        QVERIFY(fixture->addStock(fixture->addProduct(QStringLiteral("5"), categoryId), QStringLiteral("S5")) > 0);
    CAddNewItemsBatch dialog;
    QVERIFY(productCodeHasKeyboard(dialog));

    for (const QChar digit : code) {
        // Each digit is sent alone, followed by the row's gap, so the editor sees the code arrive
        // piece by piece.
        QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        QTest::qWait(gap);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(edit(&dialog, "editProductCode")->text(), code);
    QCOMPARE(edit(&dialog, "lineName")->text(), QStringLiteral("Product ") + code);
    // Even when product 5 matches the first key, the full code's product and its stock S1 end up
    // shown.
    QCOMPARE(child<QComboBox>(&dialog, "comboBoxStocks")->currentText(), QStringLiteral("S1"));
    QCOMPARE(edit(&dialog, "lineQuantity")->text(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), edit(&dialog, "lineQuantity"));
    QCOMPARE(status(&dialog), QString()); // the Enter stored nothing
}

// An Enter on a code no product has says so and keeps the code selected, so
// the next scan replaces it.
void StockBatchTest::unknownProductCodeIsSaid()
{
    CAddNewItemsBatch dialog;
    QVERIFY(productCodeHasKeyboard(dialog));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("999"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The message puts the code in parentheses with spaces around it.
    QCOMPARE(status(&dialog), QStringLiteral("Error: System could not find product with code ( 999 )"));
    QCOMPARE(QApplication::focusWidget(), edit(&dialog, "editProductCode"));
    QCOMPARE(edit(&dialog, "editProductCode")->selectedText(), QStringLiteral("999"));
}

void StockBatchTest::missingPictureTextDoesNotStick()
{
    // A temporary images folder holding an empty present.png.
    QTemporaryDir images;
    QFile present(images.filePath(QStringLiteral("present.png")));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    AppContext::instance()->settings->setValue(QStringLiteral("IMAGES_FOLDER"), images.path());
    QVERIFY(fixture->addProduct(QStringLiteral("200"), categoryId) > 0);
    QVERIFY(fixture->addProduct(QStringLiteral("300"), categoryId) > 0);
    // Both paths point outside the images folder; only the file name present.png exists there.
    QVERIFY(fixture->exec(
        QStringLiteral("UPDATE tblProducts SET IMAGE_FILE = '/elsewhere/missing.png' WHERE PRODUCT_CODE = '200'")));
    QVERIFY(fixture->exec(
        QStringLiteral("UPDATE tblProducts SET IMAGE_FILE = '/elsewhere/present.png' WHERE PRODUCT_CODE = '300'")));

    CAddNewItemsBatch dialog;
    auto* label = child<QLabel>(&dialog, "labelImage");
    edit(&dialog, "editProductCode")->setText(QStringLiteral("200"));
    // The missing file gives the NOT FOUND text and an empty border image.
    QCOMPARE(label->text(), QStringLiteral("NOT FOUND"));
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {border-image:url(); }"));

    edit(&dialog, "editProductCode")->setText(QStringLiteral("300"));
    QCOMPARE(label->text(), QString());
    // For product 300 the picture is found in the images folder by its file name, and product
    // 200's NOT FOUND text is gone.
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {border-image:url(%1/present.png); }").arg(images.path()));

    edit(&dialog, "editProductCode")->setText(QStringLiteral("100"));
    QCOMPARE(label->text(), QString());
    // Product 100 shows the placeholder from the Qt resources, and again no text remains.
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {border-image:url(:/resources/images/NoImageAvailable.jpg); }"));
}

void StockBatchTest::productFieldsShowTheirTexts()
{
    CAddNewItemsBatch dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A line edit keeps a few pixels of frame and margin on each side of its
    // text; the search field also pads 20 pixels for its icon.
    const auto fits = [](QLineEdit* field, const QString& text, int padding) {
        // 12 pixels stand for frame and margin on both sides; for example, a 150-pixel code field
        // must fit 138 pixels of text.
        return field->width() - 12 - padding >= field->fontMetrics().horizontalAdvance(text);
    };
    QLineEdit* search = child<QComboBox>(&dialog, "comboBoxProducts")->lineEdit();
    QVERIFY2(fits(search, search->placeholderText(), 20), qPrintable(QString::number(search->width())));
    QLineEdit* code = edit(&dialog, "editProductCode");
    // A 13-digit code must fit inside Product Code.
    QVERIFY2(fits(code, QStringLiteral("4006381333931"), 0), qPrintable(QString::number(code->width())));
    // ... and the form beside them still shows whole, without a scroll bar.
    QTest::qWait(50); // the labels take their common width
    // A horizontal maximum of 0 means the form cannot scroll sideways.
    QCOMPARE(child<QScrollArea>(&dialog, "scrollArea")->horizontalScrollBar()->maximum(), 0);
}

// The vendor manager deletes vendors: a role with stock alone does not reach it.
void StockBatchTest::vendorsCheckTheirModule()
{
    CAddNewItemsBatch dialog;
    // The role holds only the inventory module, which the editor itself belongs to, yet the vendor
    // button must still refuse.
    const TestSupport::OneModuleRole role(INVENTORY_MANAGEMENT);
    // The click must open the Module Permission window, not the vendor manager.
    QCOMPARE(TestSupport::firstWindowOfClick(dialog.findChild<QPushButton*>(QStringLiteral("pushVendors"))),
             QStringLiteral("Module Permission"));
}

// Entry point for the test class; because StockBatchTest declares Q_OBJECT in this .cpp, its moc
// output is included right after.
TILLVANE_TEST_MAIN(StockBatchTest)
#include "tst_stockbatch.moc"
