/*
 * Drives the product editor dialog through its widgets, which it finds by object name, against a
 * fresh inventory database. For every test function, init clears the settings, sets an English
 * (United States) locale and builds a fixture holding one category and one product coded TAKEN.
 * Each test fills fields, ticks boxes, clicks buttons or sends keys, then checks the status label,
 * the focused widget and the rows of tblProducts and tblInventory, read through the fixture's own
 * connection. Modal windows the dialog opens are answered by ModalResponder callbacks so that they
 * never block the test.
 */
#include "inventory/addeditproductdialog.h"
#include "inventory/caddnewitemsbatch.h"
#include "foundation/logic/moduleids.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/serverids.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QThread>
#include <QTimer>

// The product editor against the private server: its checks, add and update.
class AddEditProductTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaults();
    void taxDisabledStoresZero();
    void addChecks_data();
    void addChecks();
    void updateChecks();
    void updateOfDeletedProductSavesNothing();
    void imagesFolderTipShowsOnce();
    void addWithTypedCode();
    void addWithGeneratedCode();
    void textsHeldToTheirColumns();
    void numbersInLocale_data();
    void numbersInLocale();
    void firstStockFailureIsTold();
    void enterAddsOnceThenUpdates();
    void loadedRateChoosesListOrCustom();
    void exclamationJumpsToCode();
    void searchLoadsProduct();
    void loadedProductCopiedUnderTypedCode();
    void addStockOpensBatchEditor();
    void managersCheckTheirModule_data();
    void managersCheckTheirModule();
    void taxNameShownAsTyped();

private:
    // Replaces the app-wide locale the dialog reads numbers with; tests call it before building
    // the dialog.
    void useLocale(const QLocale& locale) { *AppContext::instance()->locale = locale; }
    // The server hands out the ids; a generated code starts at the product's id.
    QString idOf(const char* name)
    {
        // An empty string when no product has the name, since an invalid QVariant converts to an
        // empty string.
        return fixture->value(QStringLiteral("SELECT ID FROM tblProducts WHERE NAME = '%1'").arg(QLatin1String(name)))
            .toString();
    }

    // Created in init and deleted in cleanup; its destructor closes the manager's inventory
    // database.
    ProductFixture* fixture = nullptr;
    int categoryId = 0;
    // The product coded TAKEN that every test starts with, which is why product counts start at 1.
    int takenId = 0;
};

namespace {

QString status(QWidget* dialog)
{
    // The text of the label where the dialog reports every result and error.
    return child<QLabel>(dialog, "labelStatus")->text();
}

QString added(const QString& code)
{
    // The status text after a successful add of a new product.
    return QStringLiteral("New product with code %1 added successfully.").arg(code);
}

} // namespace

void AddEditProductTest::init()
{
    // Clears the settings first so that options saved by an earlier test, such as auto-generate,
    // do not carry over; SUB_ITEMS_MODE "y" shows the items-per-unit field that many tests type
    // into.
    TestSupport::clearSettings();
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("y"));
    // A point-decimal locale, so that numbers and the messages naming them match the expected
    // texts.
    useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    categoryId = fixture->addCategory(QStringLiteral("Drinks"));
    takenId = fixture->addProduct(QStringLiteral("TAKEN"), categoryId);
    QVERIFY(takenId > 0);
}

void AddEditProductTest::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

void AddEditProductTest::defaults()
{
    // Without sub-items mode, the items-per-unit and sub-quantity fields must be hidden.
    AppContext::instance()->settings->remove(QStringLiteral("SUB_ITEMS_MODE"));
    AddEditProductDialog dialog;
    dialog.show();
    auto* rates = child<QComboBox>(&dialog, "comboTaxRates");
    // Three rates, A to C, each shown as 0.000 % when the settings hold none.
    QCOMPARE(rates->count(), 3);
    QCOMPARE(rates->itemText(0), QStringLiteral("A - 0.000 %"));
    QCOMPARE(rates->itemText(2), QStringLiteral("C - 0.000 %"));
    QCOMPARE(rates->currentIndex(), 0);
    QVERIFY(!child<QLineEdit>(&dialog, "lineEditCustomRate")->isEnabled());
    QVERIFY(child<QLineEdit>(&dialog, "editItemsPerUnit")->isHidden());
    QVERIFY(child<QLineEdit>(&dialog, "lineEditSubQuantityUnitName")->isHidden());
    QVERIFY(child<QCheckBox>(&dialog, "checkAutoGenerate")->isChecked());
    QVERIFY(!child<QLineEdit>(&dialog, "editCode")->isEnabled());
    QCOMPARE(dialog.focusWidget(), child<QLineEdit>(&dialog, "editName"));
    QCOMPARE(child<QLabel>(&dialog, "labelTaxRate")->text(), QStringLiteral("Sales Tax Rate"));
    // Adding stock stays disabled until a product is loaded or added.
    QVERIFY(!child<QPushButton>(&dialog, "pushAddInventory")->isEnabled());
}

// With tax disabled every product is stored with the rate 0, also after New.
void AddEditProductTest::taxDisabledStoresZero()
{
    QSettings* settings = AppContext::instance()->settings;
    // Tax turned off hides the rate list; rate A of 7.5 is set to show that it is not used.
    settings->setValue(QStringLiteral("enable_tax"), 0);
    settings->setValue(QStringLiteral("SALES_TAX_RATE_A"), 7.5);
    AddEditProductDialog dialog;
    dialog.show();
    QVERIFY(child<QComboBox>(&dialog, "comboTaxRates")->isHidden());
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Tea"));
    child<QPushButton>(&dialog, "buttonAdd")->click();
    // New clears the form, including the category, to index -1, so the category is picked again
    // before the second add.
    child<QPushButton>(&dialog, "pushNewProduct")->click();
    QCOMPARE(child<QLineEdit>(&dialog, "editName")->text(), QString());
    QCOMPARE(child<QComboBox>(&dialog, "comboCategory")->currentIndex(), -1);
    child<QComboBox>(&dialog, "comboCategory")->setCurrentIndex(0);
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Coffee"));
    child<QPushButton>(&dialog, "buttonAdd")->click();

    QCOMPARE(status(&dialog), added(idOf("Coffee")));
    // Both added products have the rate 0 despite rate A; TAKEN is left out of the count.
    QCOMPARE(fixture->value(QStringLiteral("SELECT COUNT(*) FROM tblProducts WHERE TAX_RATE = 0 AND ID <> %1").arg(takenId))
                 .toInt(),
             2);
    // After New the image is no longer the no-image resource but none at all.
    QCOMPARE(fixture->value(QStringLiteral("SELECT IMAGE_FILE FROM tblProducts WHERE NAME = 'Coffee'")).toString(),
             QString());
}

void AddEditProductTest::addChecks_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("customRate"); // empty: a rate from the list
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");

    // The message ends with a space and names the code as typed.
    const QString invalid = "Product code %1 is invalid.\nAllowed alphanumeric and special characters up to 50 characters. ";
    QTest::newRow("non-ASCII code") << false << QString::fromUtf8("caf\xc3\xa9") << "Tea" << "1" << "" << 0
                                    << invalid.arg(QString::fromUtf8("caf\xc3\xa9")) << "editCode";
    QTest::newRow("line feed") << false << "ab\ncd" << "Tea" << "1" << "" << 0 << invalid.arg("ab\ncd") << "editCode";
    // An empty code is refused only while generation is off.
    QTest::newRow("empty code") << false << "" << "Tea" << "1" << "" << 0
                                << "Please enter a product code of 1 to 50 characters, or let one be generated."
                                << "editCode";
    QTest::newRow("taken code") << false << "TAKEN" << "Tea" << "1" << "" << 0
                                << "Product code TAKEN is already assigned to another product. Please enter some other code."
                                << "editCode";
    // The clash check ignores case.
    QTest::newRow("taken in other case") << false << "taken" << "Tea" << "1" << "" << 0
                                << "Product code taken is already assigned to another product. Please enter some other code."
                                << "editCode";
    QTest::newRow("empty name") << true << "" << "" << "1" << "" << 0 << "Error: Please enter valid product name."
                                << "editName";
    const QString items = "Error: Items Per Unit value can not be '0'. Minimum value could be '1'.";
    // With generation on, the code check passes and the items checks are reached; 0, a negative
    // number, text and empty all give one message.
    QTest::newRow("items 0") << true << "" << "Tea" << "0" << "" << 0 << items << "editItemsPerUnit";
    QTest::newRow("items -3") << true << "" << "Tea" << "-3" << "" << 0 << items << "editItemsPerUnit";
    QTest::newRow("items abc") << true << "" << "Tea" << "abc" << "" << 0 << items << "editItemsPerUnit";
    QTest::newRow("items empty") << true << "" << "Tea" << "" << "" << 0 << items << "editItemsPerUnit";
    const QString rate = "Error: Tax rate is invalid. Please enter numeric value (0 to 99.999).";
    QTest::newRow("rate 100") << true << "" << "Tea" << "1" << "100" << 0 << rate << "lineEditCustomRate";
    QTest::newRow("rate 7.1234") << true << "" << "Tea" << "1" << "7.1234" << 0 << rate << "lineEditCustomRate";
    // A lone space makes the row tick the custom box, and trimming then leaves the field empty.
    QTest::newRow("rate empty") << true << "" << "Tea" << "1" << " " << 0 << rate << "lineEditCustomRate";
    // Index -1 selects no category.
    QTest::newRow("no category") << true << "" << "Tea" << "1" << "" << -1 << "Error: Please select a product category"
                                 << "comboCategory";
}

// Each refused add shows its message, focuses its field and writes nothing.
void AddEditProductTest::addChecks()
{
    QFETCH(bool, generate);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, items);
    QFETCH(QString, customRate);
    QFETCH(int, category);
    QFETCH(QString, message);
    QFETCH(QString, focus);

    AddEditProductDialog dialog;
    dialog.show();
    child<QCheckBox>(&dialog, "checkAutoGenerate")->setChecked(generate);
    child<QLineEdit>(&dialog, "editCode")->setText(code);
    child<QLineEdit>(&dialog, "editName")->setText(name);
    child<QLineEdit>(&dialog, "editItemsPerUnit")->setText(items);
    // An empty customRate keeps the rate chosen from the list.
    if (!customRate.isEmpty()) {
        child<QCheckBox>(&dialog, "checkBoxCustomRate")->setChecked(true);
        child<QLineEdit>(&dialog, "lineEditCustomRate")->setText(customRate.trimmed());
    }
    child<QComboBox>(&dialog, "comboCategory")->setCurrentIndex(category);

    child<QPushButton>(&dialog, "buttonAdd")->click();
    QCOMPARE(status(&dialog), message);
    QCOMPARE(dialog.focusWidget()->objectName(), focus);
    // Only TAKEN is stored and no stock row, so the refused add wrote nothing.
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 1);
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 0);
}

void AddEditProductTest::updateChecks()
{
    // A second product whose code the update below collides with.
    fixture->addProduct(QStringLiteral("OTHER"), categoryId);
    AddEditProductDialog dialog;
    dialog.show();
    dialog.loadProduct(QString::number(takenId));
    auto* name = child<QLineEdit>(&dialog, "editName");
    auto* code = child<QLineEdit>(&dialog, "editCode");
    auto* items = child<QLineEdit>(&dialog, "editItemsPerUnit");
    auto* update = child<QPushButton>(&dialog, "pushUpdate");
    QVERIFY(update->isEnabled());
    // Add is disabled while the loaded product's code is unchanged.
    QVERIFY(!child<QPushButton>(&dialog, "buttonAdd")->isEnabled());
    QCOMPARE(code->text(), QStringLiteral("TAKEN"));

    name->clear();
    update->click();
    // The update's message has no final period, unlike the add's.
    QCOMPARE(status(&dialog), QStringLiteral("Error: Please enter valid product name"));
    QCOMPARE(dialog.focusWidget(), name);

    name->setText(QStringLiteral("Green Tea"));
    items->setText(QStringLiteral("0"));
    update->click();
    // Unlike the add's message, this one has no quotes around the 1.
    QCOMPARE(status(&dialog), QStringLiteral("Error: Items Per Unit value can not be '0'. Minimum value could be 1."));
    QCOMPARE(dialog.focusWidget(), items);

    items->setText(QStringLiteral("6"));
    code->setText(QStringLiteral("OTHER"));
    update->click();
    QCOMPARE(status(&dialog),
             QStringLiteral("Product code OTHER is already assigned to another product. Please enter some other code."));

    // An unchanged code is not checked again.
    code->setText(QStringLiteral("TAKEN"));
    update->click();
    QCOMPARE(status(&dialog), QStringLiteral("Existing product with code TAKEN updated successfully"));
    QCOMPARE(fixture->value(QStringLiteral("SELECT NAME FROM tblProducts WHERE ID = %1").arg(takenId)).toString(),
             QStringLiteral("Green Tea"));
    QCOMPARE(fixture->value(QStringLiteral("SELECT ITEMS_PER_UNIT FROM tblProducts WHERE ID = %1").arg(takenId)).toInt(), 6);

    // A quote in the code is stored as typed.
    code->setText(QStringLiteral("NEW'CODE"));
    update->click();
    QCOMPARE(status(&dialog), QStringLiteral("Existing product with code NEW'CODE updated successfully"));
    QCOMPARE(fixture->value(QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = %1").arg(takenId)).toString(),
             QStringLiteral("NEW'CODE"));
}

// Another till deleted the product after the editor loaded it: the update says
// that nothing was saved, and the editor's two options are still written.
void AddEditProductTest::updateOfDeletedProductSavesNothing()
{
    AddEditProductDialog dialog;
    dialog.show();
    dialog.loadProduct(QString::number(takenId));
    // Deleted through the fixture's own connection, as another till would.
    QVERIFY(fixture->exec(QStringLiteral("DELETE FROM tblProducts WHERE PRODUCT_CODE = 'TAKEN'")));
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Green Tea"));
    child<QPushButton>(&dialog, "pushUpdate")->click();
    QCOMPARE(status(&dialog), QStringLiteral("Error: The product with code TAKEN no longer exists. Nothing was saved."));
    // The update did not recreate the product.
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 0);
    QSettings* settings = AppContext::instance()->settings;
    // Both settings are saved even though the update failed.
    QVERIFY(settings->contains(QStringLiteral("aepd_default_auto_generate")));
    QVERIFY(settings->contains(QStringLiteral("aepd_show_more")));
}

// Without an images folder the editor tells so once when it opens, however
// often it lays itself out.
void AddEditProductTest::imagesFolderTipShowsOnce()
{
    // init's fixture switches this tip off, so it is switched on for this test and off again at
    // the end.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_32")).show = true;
    ModalResponder responder;
    // Three answers are queued so that any extra tip would be answered and counted rather than
    // block; each rejects its tip.
    for (int i = 0; i < 3; ++i)
        responder.answerWith([](QWidget* tip) { static_cast<QDialog*>(tip)->reject(); });
    {
        AddEditProductDialog dialog;
        dialog.show();
        // Gives the tip, which does not appear at once, time to show.
        QTest::qWait(400);
        auto* more = child<QGroupBox>(&dialog, "groupShowMore");
        // Toggling the group twice makes the dialog lay itself out again without changing its
        // state.
        more->setChecked(!more->isChecked());
        more->setChecked(!more->isChecked());
        QTest::qWait(200);
    }
    MessageSettings::instance()->flag(QStringLiteral("err_msg_32")).show = false;
    // Only one tip was seen across opening and both relayouts.
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.first().title, QStringLiteral("Product Images Folder"));
}

// A typed code with quotes and a backslash is stored as typed, in the product and
// its first stock row.
void AddEditProductTest::addWithTypedCode()
{
    // The code also ends with a space, which must be stored as well.
    const QString typed = QStringLiteral("Bob's \"10\\\" ");
    AddEditProductDialog dialog;
    dialog.show();
    child<QCheckBox>(&dialog, "checkAutoGenerate")->setChecked(false);
    child<QLineEdit>(&dialog, "editCode")->setText(typed);
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Bob's Cola"));
    child<QPushButton>(&dialog, "buttonAdd")->click();

    QCOMPARE(status(&dialog), QStringLiteral("New product with code %1 added successfully.").arg(typed));
    QSqlQuery product(fixture->db.connection());
    QVERIFY(product.exec(QStringLiteral("SELECT ID, NAME, IMAGE_FILE FROM tblProducts WHERE ID <> %1").arg(takenId)));
    QVERIFY(product.next());
    QCOMPARE(product.value(1).toString(), QStringLiteral("Bob's Cola"));
    // A new product without an image gets the no-image resource path.
    QCOMPARE(product.value(2).toString(), QStringLiteral(":/resources/images/NoImageAvailable.jpg"));
    const int id = product.value(0).toInt();
    QCOMPARE(fixture->value(QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = %1").arg(id)).toString(), typed);
    QCOMPARE(fixture->value(QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE PRODUCT_ID = %1").arg(id)).toString(),
             typed);
    // The dialog now shows the product as loaded.
    QCOMPARE(child<QLineEdit>(&dialog, "editCode")->text(), typed);
    QVERIFY(child<QPushButton>(&dialog, "pushUpdate")->isEnabled());
    QVERIFY(child<QPushButton>(&dialog, "pushAddInventory")->isEnabled());
    QVERIFY(!child<QPushButton>(&dialog, "buttonAdd")->isEnabled());
    // Unticking auto-generate before the add is saved as the default.
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("aepd_default_auto_generate")).toBool(), false);
}

void AddEditProductTest::addWithGeneratedCode()
{
    // The code the new row's id names is taken.
    const int taker = fixture->addProduct(QStringLiteral("next"), categoryId);
    // The ID the new product will get; the other product took it as a code above, so the generated
    // code must move to ID + 1.
    const qint64 id = nextInsertId(fixture->db.connection(), QStringLiteral("tblProducts"));
    QVERIFY(fixture->exec(QStringLiteral("UPDATE tblProducts SET PRODUCT_CODE = '%1' WHERE ID = %2").arg(id).arg(taker)));
    const QString code = QString::number(id + 1);
    AddEditProductDialog dialog;
    dialog.show();
    QVERIFY(child<QCheckBox>(&dialog, "checkAutoGenerate")->isChecked());
    QVERIFY(!child<QLineEdit>(&dialog, "editCode")->isEnabled());
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Tea"));
    child<QPushButton>(&dialog, "buttonAdd")->click();

    QCOMPARE(status(&dialog), added(code));
    // The row with that ID carries the code ID + 1.
    QCOMPARE(fixture->value(QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = %1").arg(id)).toString(), code);
    QCOMPARE(fixture->value(QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE PRODUCT_ID = %1").arg(id)).toString(),
             code);
    QCOMPARE(child<QLineEdit>(&dialog, "editCode")->text(), code);
}

// Pasted texts longer than their columns are cut by the fields, so the product is
// added; before, the server refused it and the message named an empty code.
void AddEditProductTest::textsHeldToTheirColumns()
{
    AddEditProductDialog dialog;
    dialog.show();
    // Texts of 300 characters each.
    child<QLineEdit>(&dialog, "editName")->setText(QString(300, QLatin1Char('n')));
    child<QLineEdit>(&dialog, "editDescription")->setText(QString(300, QLatin1Char('d')));
    child<QLineEdit>(&dialog, "lineEditQuantityUnitName")->setText(QString(300, QLatin1Char('u')));
    child<QPushButton>(&dialog, "buttonAdd")->click();

    QVERIFY2(status(&dialog).startsWith(QStringLiteral("New product with code ")), qPrintable(status(&dialog)));
    // The stored lengths show the limits of the name, description and unit name fields: 150, 250
    // and 45.
    QCOMPARE(fixture->value(QStringLiteral("SELECT CONCAT_WS('|', CHAR_LENGTH(NAME), CHAR_LENGTH(DESCRIPTION), "
                                           "CHAR_LENGTH(UNIT_NAME)) FROM tblProducts WHERE ID <> %1")
                                .arg(takenId))
                 .toString(),
             QStringLiteral("150|250|45"));
}

void AddEditProductTest::numbersInLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("message"); // empty: added
    QTest::addColumn<int>("storedItems");
    QTest::addColumn<double>("storedRate");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // In German, "1.000" is read as 1000 and "7,5" as 7.5; the next row reads ",25" as 0.25.
    QTest::newRow("comma locale") << german << "1.000" << "7,5" << "" << 1000 << 7.5;
    QTest::newRow("comma locale, leading comma") << german << "12" << ",25" << "" << 12 << 0.25;
    // In German a point is refused, and the message shows the limit with a comma.
    QTest::newRow("comma locale refuses a point")
        << german << "1" << "7.5" << "Error: Tax rate is invalid. Please enter numeric value (0 to 99,999)." << 0 << 0.0;
    // In English, "1,000" is read as 1000 and "99.999" is accepted.
    QTest::newRow("point locale") << english << "1,000" << "99.999" << "" << 1000 << 99.999;
    QTest::newRow("point locale refuses a comma")
        << english << "1" << "7,5" << "Error: Tax rate is invalid. Please enter numeric value (0 to 99.999)." << 0 << 0.0;
}

// Items per unit and the custom rate are read in the locale of the settings.
void AddEditProductTest::numbersInLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, items);
    QFETCH(QString, rate);
    QFETCH(QString, message);
    QFETCH(int, storedItems);
    QFETCH(double, storedRate);

    useLocale(locale);
    AddEditProductDialog dialog;
    dialog.show();
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Sugar"));
    child<QLineEdit>(&dialog, "editItemsPerUnit")->setText(items);
    child<QCheckBox>(&dialog, "checkBoxCustomRate")->setChecked(true);
    child<QLineEdit>(&dialog, "lineEditCustomRate")->setText(rate);
    child<QPushButton>(&dialog, "buttonAdd")->click();

    if (!message.isEmpty()) {
        QCOMPARE(status(&dialog), message);
        // A refused add writes nothing, leaving only TAKEN.
        QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 1);
        return;
    }
    QCOMPARE(status(&dialog), added(idOf("Sugar")));
    QCOMPARE(fixture->value(QStringLiteral("SELECT ITEMS_PER_UNIT FROM tblProducts WHERE NAME = 'Sugar'")).toInt(),
             storedItems);
    QCOMPARE(fixture->value(QStringLiteral("SELECT TAX_RATE FROM tblProducts WHERE NAME = 'Sugar'")).toDouble(),
             storedRate);
}

// A product whose first stock row cannot be written is not reported as added with stock.
void AddEditProductTest::firstStockFailureIsTold()
{
    // With the NONE vendor gone, the first stock row cannot be written, while the product itself
    // still is.
    QVERIFY(fixture->exec(QStringLiteral("DELETE FROM tblVendors WHERE NAME = 'NONE'")));
    AddEditProductDialog dialog;
    dialog.show();
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Tea"));
    child<QPushButton>(&dialog, "buttonAdd")->click();

    QCOMPARE(status(&dialog), QStringLiteral("New product with code %1 added, but its stock could not be created. "
                                             "Please add its stock with \"Add Stock...\".")
                                  .arg(idOf("Tea")));
    QVERIFY(child<QLabel>(&dialog, "labelStatus")->styleSheet().contains(QLatin1String("red")));
    // The product was stored next to TAKEN, with no stock row.
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 2);
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 0);
}

// Enter in a field adds once; with the product then loaded, Enter updates it.
void AddEditProductTest::enterAddsOnceThenUpdates()
{
    AddEditProductDialog dialog;
    dialog.show();
    // Waits until the window is exposed so that the key event reaches the field.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* name = child<QLineEdit>(&dialog, "editName");
    name->setText(QStringLiteral("Tea"));
    QTest::keyClick(name, Qt::Key_Return);
    // The first Enter added one product and its first stock row.
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 2);
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 1);

    name->setText(QStringLiteral("Black Tea"));
    QTest::keyClick(name, Qt::Key_Return);
    // The second Enter updates the product under its generated code, which is its ID.
    QCOMPARE(status(&dialog), QStringLiteral("Existing product with code %1 updated successfully").arg(idOf("Black Tea")));
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 2);
    QCOMPARE(fixture->value(QStringLiteral("SELECT NAME FROM tblProducts WHERE ID <> %1").arg(takenId)).toString(),
             QStringLiteral("Black Tea"));
}

// A stored rate selects its list entry; any other rate goes into the custom field,
// and a custom rate shown before never outlives the product it belonged to.
void AddEditProductTest::loadedRateChoosesListOrCustom()
{
    QSettings* settings = AppContext::instance()->settings;
    // Rates A of 5 and B of 7.5 with one tax decimal make the entry "B - 7.5 %".
    settings->setValue(QStringLiteral("SALES_TAX_RATE_A"), 5);
    settings->setValue(QStringLiteral("SALES_TAX_RATE_B"), 7.5);
    settings->setValue(QStringLiteral("tax_decimal_places"), 1);
    const int listed = fixture->addProduct(QStringLiteral("LISTED"), categoryId, 7.5);
    const int custom = fixture->addProduct(QStringLiteral("CUSTOM"), categoryId, 12.25);

    AddEditProductDialog dialog;
    dialog.show();
    auto* rates = child<QComboBox>(&dialog, "comboTaxRates");
    auto* customBox = child<QCheckBox>(&dialog, "checkBoxCustomRate");
    auto* customField = child<QLineEdit>(&dialog, "lineEditCustomRate");
    QCOMPARE(rates->count(), 3);
    QCOMPARE(rates->itemText(1), QStringLiteral("B - 7.5 %"));

    // 12.25 is not in the list, so the custom box is ticked and shows it with both decimals
    // despite the one-decimal setting.
    dialog.loadProduct(QString::number(custom));
    QVERIFY(customBox->isChecked());
    QCOMPARE(customField->text(), QStringLiteral("12.25"));

    // Loading the listed product unticks the custom box and selects B; updating then stores 7.5
    // and not the earlier 12.25.
    dialog.loadProduct(QString::number(listed));
    QVERIFY(!customBox->isChecked());
    QCOMPARE(rates->currentText(), QStringLiteral("B - 7.5 %"));
    child<QPushButton>(&dialog, "pushUpdate")->click();
    QCOMPARE(fixture->value(QStringLiteral("SELECT TAX_RATE FROM tblProducts WHERE ID = %1").arg(listed)).toDouble(), 7.5);
}

void AddEditProductTest::exclamationJumpsToCode()
{
    AddEditProductDialog dialog;
    dialog.show();
    dialog.activateWindow();
    // Waits until the window is active so that key clicks go to the focused field.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* name = child<QLineEdit>(&dialog, "editName");
    auto* code = child<QLineEdit>(&dialog, "editCode");
    child<QCheckBox>(&dialog, "checkAutoGenerate")->setChecked(false);
    code->setText(QStringLiteral("ABC"));
    name->setFocus();
    // The exclamation mark is not typed into the name; focus jumps to the code with its text
    // selected.
    QTest::keyClick(name, Qt::Key_Exclam);
    QCOMPARE(name->text(), QString());
    QCOMPARE(dialog.focusWidget(), code);
    QCOMPARE(code->selectedText(), QStringLiteral("ABC"));
    // With ABC selected, a typed character would replace it, so ABC staying proves the key is
    // swallowed in the code field too.
    QTest::keyClick(code, Qt::Key_Exclam);
    QCOMPARE(code->text(), QStringLiteral("ABC"));
}

void AddEditProductTest::searchLoadsProduct()
{
    AddEditProductDialog dialog;
    dialog.show();
    auto* search = child<QComboBox>(&dialog, "comboProductSearch");
    auto* code = child<QLineEdit>(&dialog, "editCode");

    // No product matches, so activating loads nothing and Update stays disabled.
    search->setEditText(QStringLiteral("Product XYZ"));
    dialog.on_comboProductSearch_activated(0);
    QCOMPARE(code->text(), QString());
    QVERIFY(!child<QPushButton>(&dialog, "pushUpdate")->isEnabled());

    // A lowercase, partial name still finds and loads Product TAKEN.
    search->setEditText(QStringLiteral("product ta"));
    dialog.on_comboProductSearch_activated(0);
    QCOMPARE(code->text(), QStringLiteral("TAKEN"));
    QCOMPARE(child<QLineEdit>(&dialog, "editName")->text(), QStringLiteral("Product TAKEN"));
    QVERIFY(child<QPushButton>(&dialog, "pushUpdate")->isEnabled());
}

// A loaded product hides "Auto generate product code": changing its code and adding
// adds a copy under the typed code, even with the hidden box ticked.
void AddEditProductTest::loadedProductCopiedUnderTypedCode()
{
    AddEditProductDialog dialog;
    dialog.show();
    // Auto-generate is ticked by default and stays ticked, though hidden, once the product is
    // loaded.
    QVERIFY(child<QCheckBox>(&dialog, "checkAutoGenerate")->isChecked());
    dialog.loadProduct(QString::number(takenId));
    auto* add = child<QPushButton>(&dialog, "buttonAdd");
    QVERIFY(!add->isEnabled());
    child<QLineEdit>(&dialog, "editCode")->setText(QStringLiteral("COPY"));
    // A changed code enables Add.
    QVERIFY(add->isEnabled());
    add->click();

    QCOMPARE(status(&dialog), QStringLiteral("New product with code COPY added successfully."));
    QCOMPARE(fixture->value(QStringLiteral("SELECT NAME FROM tblProducts WHERE PRODUCT_CODE = 'COPY'")).toString(),
             QStringLiteral("Product TAKEN"));
    // The copy is stored next to the original.
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 2);
}

// "Add Stock..." opens the stock batch editor on the product just added, with its
// first stock row selected.
void AddEditProductTest::addStockOpensBatchEditor()
{
    AddEditProductDialog dialog;
    dialog.show();
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Tea"));
    child<QPushButton>(&dialog, "buttonAdd")->click();
    QCOMPARE(status(&dialog), added(idOf("Tea")));

    QString product, stock, name;
    // The editor is shown before its exec() starts; a reject in between would be undone
    // by exec(), so the answer waits for the editor's own event loop.
    const int outerLoops = QThread::currentThread()->loopLevel();
    // Each window the click opens gets a timer parented to it, so the timer goes with the window;
    // every 10 ms it checks whether exec() has started a deeper event loop.
    ModalResponder responder;
    responder.answerWith([&](QWidget* window) {
        auto* poll = new QTimer(window);
        QObject::connect(poll, &QTimer::timeout, window, [&, window, outerLoops] {
            if (QThread::currentThread()->loopLevel() <= outerLoops)
                return;
            // Reads the product code, the selected stock and the name before rejecting the editor.
            product = child<QLineEdit>(window, "editProductCode")->text();
            stock = child<QComboBox>(window, "comboBoxStocks")->currentText();
            name = child<QLineEdit>(window, "lineName")->text();
            static_cast<QDialog*>(window)->reject();
        });
        poll->start(10);
    });
    child<QPushButton>(&dialog, "pushAddInventory")->click();
    // Waits until the responder has handled the editor.
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).className, QStringLiteral("CAddNewItemsBatch"));
    // The first stock row takes the product's generated code.
    QCOMPARE(product, idOf("Tea"));
    QCOMPARE(stock, idOf("Tea"));
    QCOMPARE(name, QStringLiteral("Tea"));
}

void AddEditProductTest::managersCheckTheirModule_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("categories") << "pushCategories";
    QTest::newRow("add stock") << "pushAddInventory";
}

// A role with products alone reaches neither the categories nor the stock batches.
void AddEditProductTest::managersCheckTheirModule()
{
    QFETCH(QString, button);
    AddEditProductDialog dialog;
    dialog.show();
    child<QLineEdit>(&dialog, "editName")->setText(QStringLiteral("Tea"));
    child<QPushButton>(&dialog, "buttonAdd")->click();
    // The role holds only the product module while this object lives; the product was added before
    // it, with full rights, so both buttons are enabled.
    const TestSupport::OneModuleRole role(PRODUCT_MANAGEMENT);
    // The first window the click opens must be the permission notice.
    QCOMPARE(TestSupport::firstWindowOfClick(child<QPushButton>(&dialog, qPrintable(button))),
             QStringLiteral("Module Permission"));
}

// Markup in the tax name typed in the settings stays text.
void AddEditProductTest::taxNameShownAsTyped()
{
    AppContext::instance()->settings->setValue(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("<b>VAT</b>"));
    // Not shown; the label text is checked as the constructor set it.
    AddEditProductDialog product;
    auto* label = child<QLabel>(&product, "labelTaxRate");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("<b>VAT</b> Rate"));
    // The stock batch editor must show the same tax name as plain text.
    CAddNewItemsBatch batch(nullptr);
    label = child<QLabel>(&batch, "labelTaxRate");
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("<b>VAT</b> Rate"));
}

TILLVANE_TEST_MAIN(AddEditProductTest)
#include "tst_addeditproduct.moc"
