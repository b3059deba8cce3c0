/*
 * Drives the purchase-order editor, its item dialog and the expense dialog against a live shop
 * database, checking both the widgets and the rows read back with rows(). Most tests build on
 * savedOrder or addItem, open the editor from a record shaped like a row of the order list through
 * listedOrder, and then act on widgets found by object name. Modal boxes are answered through
 * ModalResponder, whose answers must be queued before the click or key that raises the box.
 * initTestCase creates the database once. Before every test, init empties the tables except for
 * the NONE vendor, resets settings and the administrator role, and adds one category and product.
 */
#include "purchasing/addeditexpensedialog.h"
#include "purchasing/addeditpoitemdialog.h"
#include "purchasing/addeditpurchaseorder.h"
#include "pos/logic/salesession.h"
#include "purchasing/logic/purchaseitemsmodel.h"
#include "purchasing/logic/purchaseorderstore.h"
#include "foundation/logic/moduleids.h"
#include "tests/purchasing/purchasingfixture.h"
#include "tests/pos/mirroredprint.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/support/markingtranslator.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTextEdit>

using namespace PurchasingTest;

namespace {

// Every screen here reports success and failure in this label, and the tests compare its whole
// text.
QString status(QWidget& dialog)
{
    return child<QLabel>(dialog, "labelStatus")->text();
}

// An order as the purchase-order list hands it to the editor.
QSqlRecord listedOrder(QSqlDatabase db, int id)
{
    QSqlQuery query(db);
    // The columns follow the order list's row. A constant 0 fills the sixth column. The two dates
    // come as year-month-day text, and the modification time comes as ISO text under the alias
    // LAST_MODIFIED, so the record carries that field by that name.
    query.prepare(QStringLiteral(
        "SELECT o.ID, v.NAME, o.STATUS, DATE_FORMAT(o.SENT_DATE, '%Y-%m-%d'), DATE_FORMAT(o.DELIVERY_DATE, '%Y-%m-%d'), "
        "0, o.SUB_TOTAL, o.SALES_TAX, o.TOTAL, o.NOTES, o.DISABLE_TAX, o.SHIP_TO_COMPANY_ADDRESS, o.SHIPPING_NAME, "
        "o.SHIPPING_ADDRESS, o.SHIPPING_CONTACT, o.SHIP_VIA, o.PAYMENT_STATUS, o.PAID_AMOUNT, "
        "DATE_FORMAT(o.LAST_MODIFIED, '%Y-%m-%dT%H:%i:%s') AS LAST_MODIFIED FROM tblPOrders o JOIN tblVendors v ON "
        "v.ID = o.VENDOR_ID WHERE o.ID = ?"));
    query.addBindValue(id);
    // A failed query or a missing order only prints a warning. The caller still gets whatever
    // record() then holds, so the fault shows up in the test's later comparisons rather than here.
    if (!query.exec() || !query.next())
        qWarning() << query.lastError().text();
    return query.record();
}

} // namespace

// Each slot is one test. A slot ending in _data supplies the rows for the slot of the same name
// without that suffix. The private helpers share the connection and the product id that init sets.
class AddEditPurchaseOrderTest : public QObject
{
    Q_OBJECT

private slots:
    void itemSearchHintWhole_data();
    void itemSearchHintWhole();
    void initTestCase();
    void init();
    void newOrderWritesNothingUntilSaved();
    void newOrderInATranslatedInterface();
    void statusListsReadableUnderTheLightTheme_data();
    void statusListsReadableUnderTheLightTheme();
    void paidAmountMustBeANumber();
    void closeQuestion_data();
    void closeQuestion();
    void sentRecordsTheExpenseAndClosedReopensReadOnly();
    void sentWithoutItsExpenseCategoryStaysDraft();
    void sentByARoleWithoutExpensesBooksNone();
    void timestampNeedsPermission();
    void itemDialogPricesAndTotals();
    void itemDialogShowsWholeStockCodes();
    void typedCodeIsLookedUpWhenTypingStops();
    void itemUpdateIsCheckedLikeAnAdd();
    void unchangedUpdateStoresNothingNew_data();
    void unchangedUpdateStoresNothingNew();
    void priceTypedWithTaxIsCharged();
    void neverSavedRoundingIsTheTillsRounding();
    void receivingAsksFirst();
    void deliveryIsNotCountedTwiceByAccident();
    void openingWithTaxDisabledRewritesNothing();
    void addItemNumbersTheOrderAndDeleteKeepsTotals();
    void productSearchTakesTheMatch();
    void failedTaxModeChangePutsTheComboBack();
    void vendorSearchChecksItsModule();
    void amountsAtAndAboveTenLakh_data();
    void amountsAtAndAboveTenLakh();
    void vendorFoundByItsId();
    void taxModeKeptWhileTaxIsOff();
    void enterAnswersNo();
    void chosenStockKeepsEveryDigit_data();
    void chosenStockKeepsEveryDigit();
    void shipToCompanySetUpOnTheCompanyPage();
    void itemNumbersOutsideTheirRule_data();
    void itemNumbersOutsideTheirRule();
    void receivedBatchKeepsTheSalePrice_data();
    void receivedBatchKeepsTheSalePrice();

private:
    // Saves an empty new order through the editor and returns its number. It returns 0 if the
    // number field is left empty, which is why callers check id > 0.
    int savedOrder();
    // Writes an item straight through PurchaseOrderStore without any dialog, with two decimals
    // rounding up. It is true when the store returns a value above zero.
    bool addItem(int orderId, int quantity, double unitPrice, double lineTotal)
    {
        PurchaseItemFields fields;
        fields.productId = product;
        fields.quantity = quantity;
        fields.unitPrice = unitPrice;
        fields.lineTotal = lineTotal;
        // Receives the store's totals output; no test checks it.
        OrderTotals totals;
        return PurchaseOrderStore(conn, PurchaseOrderMoney(Money(2, Money::RoundUp)), true).addItem(orderId, fields, &totals) > 0;
    }
    // Opens a throwaway editor on the order so that the item row comes from the editor's own table
    // model, which is the form the other tests pass to setItemRecord. The record is returned by
    // value, so it outlives the editor destroyed on return. Row 0 is taken because callers have
    // one item.
    QSqlRecord listedItem(int orderId)
    {
        QSqlRecord order = listedOrder(conn, orderId);
        AddEditPurchaseOrder editor(nullptr, &order);
        return static_cast<QSqlQueryModel*>(child<QTableView>(editor, "tableView")->model())->record(0);
    }
    // Item rows come first, then order rows, each with its columns joined by |. In
    // taxModeKeptWhileTaxIsOff, for example, this gives {"3|11|30|0", "30|3|33"}.
    QStringList stored()
    {
        return rows(conn, QStringLiteral("SELECT QUANTITY, UNIT_PRICE, LINE_TOTAL, SALE_PRICE FROM tblPODetails"))
            + rows(conn, QStringLiteral("SELECT SUB_TOTAL, SALES_TAX, TOTAL FROM tblPOrders"));
    }
    // An empty list means no order was stored. STATUS and PAYMENT_STATUS come back as their
    // numeric codes.
    QStringList orders()
    {
        return rows(conn, QStringLiteral("SELECT STATUS, PAYMENT_STATUS, PAID_AMOUNT, NOTES FROM tblPOrders ORDER BY ID"));
    }

    // The database's connection is taken once, in initTestCase, and shared by every test.
    TestDatabase db{QStringLiteral("poed")};
    QSqlDatabase conn;
    // Replaced by a fresh product id in every init, because clearAll deletes the products.
    int product = 0;
};

void AddEditPurchaseOrderTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
}

void AddEditPurchaseOrderTest::init()
{
    // clearAll stops at the first statement the server refuses, and it also drops the refusing
    // triggers that earlier tests may have left behind.
    QVERIFY(clearAll(conn));
    // Settings are cleared before the date format is reloaded, so the format read comes from the
    // cleared settings.
    TestSupport::clearSettings();
    InventoryTest::silenceTips();
    AppContext::instance()->loadDateFormat();
    // With the administrator role every permission check passes, unless a test narrows the role
    // itself.
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
    // Gives every test the product P1, named Tea, which most item tests look up by its code.
    const int category = InventoryTest::addCategory(conn, QStringLiteral("Food"));
    product = InventoryTest::addProduct(conn, category, QStringLiteral("P1"), QStringLiteral("Tea")); // 10 %
}

int AddEditPurchaseOrderTest::savedOrder()
{
    // A null record opens the editor on a new order. Clicking save stores the order and fills the
    // number field with the new id.
    AddEditPurchaseOrder editor(nullptr, nullptr);
    child<QPushButton>(editor, "pushSave")->click();
    return child<QLineEdit>(editor, "linePoNumber")->text().toInt();
}

void AddEditPurchaseOrderTest::newOrderWritesNothingUntilSaved()
{
    {
        // The inner scope destroys the editor before orders() is read, so the check proves that
        // building, closing and destroying an untouched order wrote nothing.
        AddEditPurchaseOrder editor(nullptr, nullptr);
        QCOMPARE(child<QComboBox>(editor, "comboStatus")->currentText(), QStringLiteral("DRAFT"));
        QCOMPARE(child<QComboBox>(editor, "comboPaymentStatus")->currentText(), QStringLiteral("NOT PAID"));
        QCOMPARE(child<QComboBox>(editor, "comboBoxTaxStatus")->currentText(),
                 QStringLiteral("DISABLE Sales Tax FOR PO ITEMS"));
        QCOMPARE(child<QComboBox>(editor, "comboVendors")->currentText(), QStringLiteral("NONE"));
        QCOMPARE(child<QDateEdit>(editor, "dateSent")->date(), QDate::currentDate());
        QCOMPARE(child<QLineEdit>(editor, "lineTotal")->text(), QStringLiteral("0"));
        QVERIFY(child<QLineEdit>(editor, "lineSubTotal")->isHidden());
        // The editor is shown so that the close runs as it would for a visible window. The
        // responder then sees no box at all, meaning an untouched new order closes without asking
        // to save.
        editor.show();
        ModalResponder responder;
        child<QPushButton>(editor, "pushClose")->click();
        QCOMPARE(responder.seen.size(), 0);
    }
    QCOMPARE(orders(), QStringList());
    // The first save stores the defaults shown above: the NONE vendor, DISABLE_TAX 0 for the tax
    // combo's first entry, and a total of 0.
    const int id = savedOrder();
    QVERIFY(id > 0);
    QCOMPARE(rows(conn, QStringLiteral("SELECT v.NAME, o.DISABLE_TAX, o.TOTAL FROM tblPOrders o JOIN tblVendors v ON "
                                       "v.ID = o.VENDOR_ID")),
             QStringList{"NONE|0|0"});
}

void AddEditPurchaseOrderTest::newOrderInATranslatedInterface()
{
    // "NONE" is the stored name of the vendor a new order starts with, not a word of the interface.
    addVendor(conn, QStringLiteral("Acme"));
    // The translator is active only while the editor is built and is removed before the check. The
    // check therefore sees what construction put in the combo, and no later widget or test is
    // affected.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    AddEditPurchaseOrder editor(nullptr, nullptr);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(child<QComboBox>(editor, "comboVendors")->currentText(), QStringLiteral("NONE"));
}

void AddEditPurchaseOrderTest::statusListsReadableUnderTheLightTheme_data()
{
    // Each row names the object name of a combo whose popup list is checked.
    QTest::addColumn<QString>("combo");
    QTest::newRow("order status") << "comboStatus";
    QTest::newRow("payment status") << "comboPaymentStatus";
}

// Each state of an open list is white on its colour, as the chosen one is:
// dark text on blue or black cannot be read.
void AddEditPurchaseOrderTest::statusListsReadableUnderTheLightTheme()
{
    QFETCH(QString, combo);
    QWidget mainWindow;
    // The light theme is applied to a parent window. Qt style sheets reach child widgets, so the
    // editor built with that parent is drawn under the theme.
    QFile theme(QStringLiteral(":/resources/stylesheets/WindowsStyleSheetLight.txt"));
    QVERIFY(theme.open(QIODevice::ReadOnly | QIODevice::Text));
    mainWindow.setStyleSheet(QString::fromUtf8(theme.readAll()));
    AddEditPurchaseOrder editor(&mainWindow, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto* list = editor.findChild<QComboBox*>(combo);
    // Opens the list and waits until its popup window is exposed, so that the grab captures the
    // drawn items.
    list->showPopup();
    QAbstractItemView* view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QImage shown = view->viewport()->grab().toImage();
    // Every row except the current one is checked for drawn text.
    for (int row = 0; row < list->count(); ++row) {
        if (row == list->currentIndex())
            continue; // drawn as the selection
        // Clipping the item's rectangle to the image keeps pixelColor inside the grabbed picture
        // for rows that are partly scrolled out.
        const QRect item = view->visualRect(view->model()->index(row, 0)) & shown.rect();
        int white = 0;
        for (int y = item.top(); y <= item.bottom(); ++y) {
            for (int x = item.left(); x <= item.right(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // A pixel counts as white when all three channels are above 200. One such pixel is
                // enough to show the item text was drawn in a light colour, and the failure
                // message names the row.
                white += pixel.red() > 200 && pixel.green() > 200 && pixel.blue() > 200;
            }
        }
        QVERIFY2(white > 0, qPrintable(list->itemText(row)));
    }
    list->hidePopup();
}

void AddEditPurchaseOrderTest::paidAmountMustBeANumber()
{
    AddEditPurchaseOrder editor(nullptr, nullptr);
    // A comma and a letter make the amount unreadable. Enter in the field tries to save, and the
    // save is refused with nothing stored.
    child<QLineEdit>(editor, "line_paid_amount")->setText(QStringLiteral("12,3x"));
    QTest::keyClick(child<QLineEdit>(editor, "line_paid_amount"), Qt::Key_Return);
    QCOMPARE(status(editor), QStringLiteral("Paid amount is not valid. Example 50.50"));
    QCOMPARE(orders(), QStringList());
    // The new order's total is 0. Once the amount is valid, the payment combo follows the typed
    // amount to PAID before any save.
    child<QLineEdit>(editor, "line_paid_amount")->setText(QStringLiteral("12.3"));
    QCOMPARE(child<QComboBox>(editor, "comboPaymentStatus")->currentText(), QStringLiteral("PAID"));
    child<QPushButton>(editor, "pushSave")->click();
    QCOMPARE(status(editor), QStringLiteral("Purchase order saved successfully."));
    // Status 0 is DRAFT and payment code 2 is PAID (see amountsAtAndAboveTenLakh, where PARTIALLY
    // PAID is stored as 1). The notes are empty.
    QCOMPARE(orders(), QStringList{"0|2|12.3|"});
}

void AddEditPurchaseOrderTest::closeQuestion_data()
{
    // escape picks Escape or a plain close(). answer is the button given to the save question, and
    // stored is the order rows expected afterwards.
    QTest::addColumn<bool>("escape");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("escape, no") << true << int(QMessageBox::No) << QStringList();
    QTest::newRow("escape, yes") << true << int(QMessageBox::Yes) << QStringList{"0|0|0|Deliver before noon"};
    QTest::newRow("close box, yes") << false << int(QMessageBox::Yes) << QStringList{"0|0|0|Deliver before noon"};
}

void AddEditPurchaseOrderTest::closeQuestion()
{
    QFETCH(bool, escape);
    QFETCH(int, answer);
    QFETCH(QStringList, stored);
    AddEditPurchaseOrder editor(nullptr, nullptr);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Changing the notes makes the order unsaved, so closing must ask the question.
    child<QTextEdit>(editor, "textEditNotes")->setPlainText(QStringLiteral("Deliver before noon"));
    ModalResponder responder;
    // The answer is queued before the key or the close that raises the box. The box is modal, so
    // an answer queued later would never be used.
    responder.answer(QMessageBox::StandardButton(answer));
    if (escape)
        QTest::keyClick(&editor, Qt::Key_Escape);
    else
        editor.close();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder), QStringList{"Close?: Do you want to save changes?"});
    // The editor is hidden whichever answer was given: No closes without saving, and Yes saves and
    // then closes.
    QVERIFY(!editor.isVisible());
    QCOMPARE(orders(), stored);
}

void AddEditPurchaseOrderTest::sentRecordsTheExpenseAndClosedReopensReadOnly()
{
    const int id = savedOrder();
    // Setting the total directly gives the expense a known amount without any items.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET TOTAL = 33 WHERE ID = %1").arg(id)));
    {
        QSqlRecord record = listedOrder(conn, id);
        AddEditPurchaseOrder editor(nullptr, &record);
        QCOMPARE(child<QLineEdit>(editor, "lineTotal")->text(), QStringLiteral("33.00"));
        ModalResponder responder;
        // Moving to SENT opens the expense dialog modally. The handler checks the dialog's class,
        // clicks pushAdd to store the expense and closes the dialog.
        responder.answerWith([](QWidget* window) {
            QCOMPARE(QString::fromLatin1(window->metaObject()->className()), QStringLiteral("AddEditExpenseDialog"));
            child<QPushButton>(window, "pushAdd")->click();
            static_cast<QDialog*>(window)->close();
        });
        // Index 1 is SENT, as the text check below shows. The expense is booked in the PURCHASE
        // ORDERS category for the order's total of 33, with the order number in its description.
        child<QComboBox>(editor, "comboStatus")->setCurrentIndex(1);
        QVERIFY(responder.waitDone());
        QCOMPARE(rows(conn, QStringLiteral("SELECT c.NAME, e.AMOUNT, e.DESCRIPTION FROM tblExpenses e JOIN "
                                           "tblExpenseCategories c ON c.ID = e.CATEGORY_ID")),
                 QStringList{QStringLiteral("PURCHASE ORDERS|33|Purchase Order Number: %1").arg(id)});
        QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"1"});

        // Index 4 is CLOSED. Answering No to the closing question puts the combo back to SENT and
        // leaves the stored status at 1.
        responder.answer(QMessageBox::No);
        child<QComboBox>(editor, "comboStatus")->setCurrentIndex(4);
        QVERIFY(responder.waitDone());
        QCOMPARE(child<QComboBox>(editor, "comboStatus")->currentText(), QStringLiteral("SENT"));
        QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"1"});

        // With Yes the close goes through and status 4 is stored. The question's full text is
        // taken from the last box seen.
        responder.answer(QMessageBox::Yes);
        child<QComboBox>(editor, "comboStatus")->setCurrentIndex(4);
        QVERIFY(responder.waitDone());
        QCOMPARE(InventoryTest::boxesSeen(responder).last(),
                 QStringLiteral("PO Status: Closed purchase order can not be changed again, but you will be able to "
                                "view. Do you really want to close this purchase order? "));
        QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"4"});
    }
    QSqlRecord closed = listedOrder(conn, id);
    // The row is read before the editor opens, so the comparison after opening covers anything
    // written while the record loads.
    const QStringList stored = rows(conn, QStringLiteral("SELECT * FROM tblPOrders"));
    AddEditPurchaseOrder editor(nullptr, &closed);
    // A closed order opens read-only: a view title, a disabled status combo, a hidden save button,
    // and an item button that only views.
    QCOMPARE(editor.windowTitle(), QStringLiteral("View Purchase Order"));
    QVERIFY(!child<QComboBox>(editor, "comboStatus")->isEnabled());
    QVERIFY(child<QPushButton>(editor, "pushSave")->isHidden());
    QCOMPARE(child<QPushButton>(editor, "pushEditItem")->text(), QStringLiteral("View..."));
    // Opening wrote nothing, although loading moves the combos.
    QCOMPARE(rows(conn, QStringLiteral("SELECT * FROM tblPOrders")), stored);
}

void AddEditPurchaseOrderTest::sentWithoutItsExpenseCategoryStaysDraft()
{
    const int id = savedOrder();
    // Makes the server refuse to create the expense category, so sending cannot book its expense.
    // The next init's clearAll drops refuse_category.
    QVERIFY(refuseInsert(conn, QStringLiteral("refuse_category"), QStringLiteral("tblExpenseCategories"),
                         QStringLiteral("NAME"), QStringLiteral("PURCHASE ORDERS")));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    ModalResponder responder;
    // Ok closes the error box raised when the status moves to SENT.
    responder.answer(QMessageBox::Ok);
    child<QComboBox>(editor, "comboStatus")->setCurrentIndex(1);
    QVERIFY(responder.waitDone());
    QVERIFY(InventoryTest::boxesSeen(responder).first().startsWith(
        QStringLiteral("Error: Can not find or create the expense category \"PURCHASE ORDERS\".")));
    // Without the category the send is undone in the combo, and the stored status stays 0.
    QCOMPARE(child<QComboBox>(editor, "comboStatus")->currentText(), QStringLiteral("DRAFT"));
    QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"0"});
}

// A role with purchases but not Expenses sends the order; no expense editor
// opens (nor its category is made), and the user is told.
void AddEditPurchaseOrderTest::sentByARoleWithoutExpensesBooksNone()
{
    const int id = savedOrder();
    // The role is narrowed for the whole test.
    const TestSupport::OneModuleRole role(PURCHASE_MANAGEMENT);
    {
        QSqlRecord record = listedOrder(conn, id);
        AddEditPurchaseOrder editor(nullptr, &record);
        ModalResponder responder;
        responder.answer(QMessageBox::Ok);
        // Down on the status combo moves it from DRAFT to SENT, as a user would do.
        QTest::keyClick(child<QComboBox>(editor, "comboStatus"), Qt::Key_Down);
        QVERIFY(responder.waitDone());
        // A short wait lets events queued after the box run before the checks.
        QTest::qWait(200);
        QCOMPARE(child<QComboBox>(editor, "comboStatus")->currentText(), QStringLiteral("SENT"));
        QCOMPARE(InventoryTest::boxesSeen(responder),
                 QStringList{"Purchase Order Expense: The purchase order is sent, but its total was not booked as an "
                             "expense: your role may not use Expenses. Please ask a user with Expenses to add it."});
    }
    // The send itself is stored, while neither an expense nor its category was created.
    QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"1"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblExpenses")), QStringList{"0"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblExpenseCategories WHERE NAME = 'PURCHASE ORDERS'")),
             QStringList{"0"});
    // Opened from anywhere, the expense editor checks the module itself.
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // Built on its own with no parent, the expense dialog refuses under this role. exec returns
    // Rejected after a Module Permission box, which is answered by the Ok queued above.
    AddEditExpenseDialog expense(nullptr);
    QCOMPARE(expense.exec(), int(QDialog::Rejected));
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.last().title, QStringLiteral("Module Permission"));
}

void AddEditPurchaseOrderTest::timestampNeedsPermission()
{
    // A role that is not the administrator, with a module list holding only 0, so the
    // purchase-management check fails.
    AppContext::instance()->roleName = QStringLiteral("SALES PERSON");
    AppContext::instance()->permittedModules = {0};
    AddEditPurchaseOrder editor(nullptr, nullptr);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // The refused button raises the permission box only; orders() shows that the new order was not
    // saved on the way.
    child<QPushButton>(editor, "pushUpdateTimestamp")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder),
             QStringList{"Permission: You are not allowed to access this function. Please contact ADMINISTRATOR user "
                         "of Tillvane and request Purchase Management permissions."});
    QCOMPARE(orders(), QStringList());
}

void AddEditPurchaseOrderTest::itemSearchHintWhole_data()
{
    // The language names the program's interface language, loaded for the whole test through
    // ProgramInLanguage.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("Arabic") << "Arabic";
}

// The order item's product search shows its whole hint, in its own larger font.
void AddEditPurchaseOrderTest::itemSearchHintWhole()
{
    QFETCH(QString, language);
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    // The dialog receives the order id as text. The number comes from savedOrder, so a real order
    // exists.
    AddEditPOItemDialog dialog(nullptr, QString::number(savedOrder()), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* search = child<QComboBox>(dialog, "comboBoxProducts")->lineEdit();
    QVERIFY(!search->placeholderText().isEmpty());
    // The hint's width in the edit's own font must fit the contents rectangle with 4 pixels to
    // spare. Otherwise part of it would be cut off.
    QVERIFY2(search->fontMetrics().horizontalAdvance(search->placeholderText()) <= search->contentsRect().width() - 4,
             qPrintable(search->placeholderText()));
    // A larger hint font must not widen the dialog beyond 1366 pixels.
    QVERIFY(dialog.frameGeometry().width() <= 1366);
}

void AddEditPurchaseOrderTest::itemDialogPricesAndTotals()
{
    const int id = savedOrder();
    // DISABLE_TAX 1 is the mode in which the stored items carry tax, as
    // failedTaxModeChangePutsTheComboBack shows when combo index 1 stores it.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET DISABLE_TAX = 1 WHERE ID = %1").arg(id)));
    AddEditPOItemDialog dialog(nullptr, QString::number(id), false);
    child<QRadioButton>(dialog, "radioUnitPriceWithoutTax")->setChecked(true);
    child<QLineEdit>(dialog, "lineProductCode")->setText(QStringLiteral("P1"));
    // Both name fields show a long name from its start.
    QCOMPARE(child<QLineEdit>(dialog, "lineItemName")->cursorPosition(), 0);
    QCOMPARE(child<QLineEdit>(dialog, "lineRSItemName")->cursorPosition(), 0);
    // P1 carries 10 %, so a unit of 1.00 shows 1.10 with tax. A quantity of 3 gives a line of 3 ×
    // 1.00 = 3.00, which is figured without tax.
    child<QLineEdit>(dialog, "lineUnitPrice")->setText(QStringLiteral("1.00"));
    QCOMPARE(child<QLineEdit>(dialog, "lineUnitPriceWithTax")->text(), QStringLiteral("1.10"));
    child<QLineEdit>(dialog, "lineOrderQuantity")->setText(QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(dialog, "lineLineTotal")->text(), QStringLiteral("3.00"));
    // Enter in the quantity field adds the item.
    QTest::keyClick(child<QLineEdit>(dialog, "lineOrderQuantity"), Qt::Key_Return);
    QCOMPARE(status(dialog), QStringLiteral("Item added to purchase order successfully."));
    // The added figures are what the item moved the order by: a subtotal of 3 and tax of 0.3. In
    // this mode the item stores its unit price with tax (1.1) and its line total without tax (3),
    // so the order holds 3, 0.3 and 3.3.
    QCOMPARE(dialog.addedSubtotal, 3.0);
    QCOMPARE(dialog.addedTax, 0.3);
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, UNIT_PRICE, LINE_TOTAL FROM tblPODetails")),
             QStringList{"3|1.1|3"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT SUB_TOTAL, SALES_TAX, TOTAL FROM tblPOrders")), QStringList{"3|0.3|3.3"});
    // The code field is emptied, ready for the next item.
    QCOMPARE(child<QLineEdit>(dialog, "lineProductCode")->text(), QString());

    // A code with a single quote must still be looked up and named in the message rather than
    // break the lookup.
    child<QLineEdit>(dialog, "lineProductCode")->setText(QStringLiteral("NO'PE"));
    QCOMPARE(status(dialog), QStringLiteral("No product found with code NO'PE"));
    // A code found next clears the message and its red bar together.
    child<QLineEdit>(dialog, "lineProductCode")->setText(QStringLiteral("P1"));
    QCOMPARE(status(dialog), QString());
    QVERIFY(!child<QLabel>(dialog, "labelStatus")->styleSheet().contains(QLatin1String("red")));
}

// The batch an order's price comes from is told apart by its whole stock code.
void AddEditPurchaseOrderTest::itemDialogShowsWholeStockCodes()
{
    // A 13-digit stock code, long enough to be cut off in a narrow combo.
    InventoryTest::addStock(conn, product, QStringLiteral("5012345678900"));
    AddEditPOItemDialog dialog(nullptr, QString::number(savedOrder()), false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    child<QLineEdit>(dialog, "lineProductCode")->setText(QStringLiteral("P1"));
    auto* stocks = child<QComboBox>(dialog, "comboStockPrices");
    QCOMPARE(stocks->currentText(), QStringLiteral("5012345678900"));
    // Measures the combo's text area as its style lays it out, which is narrower than the whole
    // combo because of the frame and the arrow.
    const auto textRoom = [stocks] {
        QStyleOptionComboBox option;
        option.initFrom(stocks);
        return stocks->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, stocks).width();
    };
    // QTRY retries because the combo's width may settle only after the window lays itself out.
    QTRY_VERIFY2(textRoom() >= stocks->fontMetrics().horizontalAdvance(stocks->currentText()),
                 qPrintable(QString::number(textRoom())));
}

// A code typed or scanned key by key is looked up once typing stops, or at once
// on Enter; its beginnings are never reported missing.
void AddEditPurchaseOrderTest::typedCodeIsLookedUpWhenTypingStops()
{
    const QString code = QStringLiteral("4006381333931");
    InventoryTest::addProduct(conn, InventoryTest::addCategory(conn, QStringLiteral("Drinks")), code,
                              QStringLiteral("Coffee"));
    AddEditPOItemDialog dialog(nullptr, QString::number(savedOrder()), false);
    auto* field = child<QLineEdit>(dialog, "lineProductCode");
    auto* name = child<QLineEdit>(dialog, "lineItemName");

    // Twelve of the thirteen digits typed key by key leave no message, because no lookup runs
    // while typing goes on.
    QTest::keyClicks(field, code.left(12));
    QCOMPARE(status(dialog), QString());
    // The last digit completes the code. Within 500 ms of typing stopping, the product's name
    // appears, and the status is still empty.
    QTest::keyClick(field, code.at(12).toLatin1());
    QTRY_COMPARE_WITH_TIMEOUT(name->text(), QStringLiteral("Coffee"), 500);
    QCOMPARE(status(dialog), QString());

    field->clear();
    QTest::keyClicks(field, QStringLiteral("P1"));
    // Enter looks the code up at once, so the name is checked without waiting.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(name->text(), QStringLiteral("Tea"));

    // A code that stays unknown is reported once typing stops.
    QTest::keyClicks(field, QStringLiteral("9"));
    QTRY_COMPARE_WITH_TIMEOUT(status(dialog), QStringLiteral("No product found with code P19"), 500);
    QCOMPARE(name->text(), QString());
}

void AddEditPurchaseOrderTest::itemUpdateIsCheckedLikeAnAdd()
{
    const int id = savedOrder();
    // Two units at 4.25 make a line of 8.5.
    QVERIFY(addItem(id, 2, 4.25, 8.5));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    auto* table = child<QTableView>(editor, "tableView");
    QCOMPARE(table->model()->rowCount(), 1);

    // True opens the dialog for an existing item. Its record comes from the editor's table, as it
    // does when editing from the order.
    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    dialog.setItemRecord(static_cast<QSqlQueryModel*>(table->model())->record(0));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Update Purchase Order Item"));
    QCOMPARE(child<QLineEdit>(dialog, "lineUnitPrice")->text(), QStringLiteral("4.25"));
    // An unreadable quantity is refused by the update just as it would be by an add, and the
    // stored quantity stays 2.
    child<QLineEdit>(dialog, "lineOrderQuantity")->setText(QStringLiteral("abc"));
    child<QPushButton>(dialog, "pushUpdate")->click();
    QCOMPARE(status(dialog), QStringLiteral("Please enter valid order quantity"));
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblPODetails")), QStringList{"2"});
    // Four units at 4.25 make 17. addedSubtotal is the change, 17 − 8.5 = 8.5, and with the
    // order's tax mode left at 0 the subtotal and total both read 17.
    child<QLineEdit>(dialog, "lineOrderQuantity")->setText(QStringLiteral("4"));
    child<QPushButton>(dialog, "pushUpdate")->click();
    QCOMPARE(status(dialog), QStringLiteral("Purchase item updated successfully."));
    QCOMPARE(dialog.addedSubtotal, 8.5);
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, LINE_TOTAL FROM tblPODetails")), QStringList{"4|17"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT SUB_TOTAL, TOTAL FROM tblPOrders")), QStringList{"17|17"});
}

void AddEditPurchaseOrderTest::unchangedUpdateStoresNothingNew_data()
{
    // rounding is the value saved as tax_rounding_off, taxOn picks the order's tax mode, rate is
    // set on every product, and price and salePrice are the item's figures without tax.
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<bool>("taxOn");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("salePrice");

    // 3 x 10.01 at 7.5 % shows 10.77 a unit with tax, which once came back as 10.02 and a line of 30.06.
    QTest::newRow("10.01 at 7.5 % up") << "round_up" << true << 7.5 << 10.01 << 12.34;
    // With tax on, a 0.01 unit at 20 % is 0.012 before rounding, so rounding up gives 0.02 where
    // nearest would give 0.01.
    QTest::newRow("0.01 at 20 % up") << "round_up" << true << 20.0 << 0.01 << 0.01;
    QTest::newRow("1.40 at 7.5 % nearest") << "nearest" << true << 7.5 << 1.40 << 1.40;
    // A 9.99 unit at 10 % is 10.989 before rounding, so rounding down and rounding up land on
    // different cents.
    QTest::newRow("9.99 at 10 % down") << "round_down" << true << 10.0 << 9.99 << 15.0;
    // With tax off the same figures are stored without tax, so no rounding of tax is involved.
    QTest::newRow("tax off") << "round_up" << false << 7.5 << 10.01 << 12.34;
}

// An item opened and updated without a change keeps every stored figure.
void AddEditPurchaseOrderTest::unchangedUpdateStoresNothingNew()
{
    QFETCH(QString, rounding);
    QFETCH(bool, taxOn);
    QFETCH(double, rate);
    QFETCH(double, price);
    QFETCH(double, salePrice);

    AppContext::instance()->settings->setValue(QStringLiteral("tax_rounding_off"), rounding);
    // The rate is set on every product, and P1 is the only one.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblProducts SET TAX_RATE = %1").arg(rate)));
    const int id = savedOrder();
    // The order's tax mode must match taxOn before the item is written, so that the dialog reads
    // the item in the mode it was stored in.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET DISABLE_TAX = %1").arg(taxOn ? PoTaxOn : PoTaxOff)));
    // Money is built from the same settings the screens read, so the item is stored as the screens
    // would store it.
    const PurchaseOrderMoney money(Money::fromSettings(*AppContext::instance()->settings));
    PurchaseItemFields fields;
    fields.productId = product;
    fields.quantity = 3;
    // The unit price is stored with tax when taxOn is set, while the line total is always 3 × the
    // price without tax.
    fields.unitPrice = money.unitPrice(price, rate, taxOn);
    fields.lineTotal = money.lineTotal(3, price);
    fields.salePrice = salePrice;
    OrderTotals totals;
    QVERIFY(PurchaseOrderStore(conn, money, true).addItem(id, fields, &totals) > 0);
    // The stored figures are snapshotted before the dialog opens.
    const QStringList before = stored();

    // The dialog's third argument is !taxOn here, where the other update tests pass true.
    AddEditPOItemDialog dialog(nullptr, QString::number(id), !taxOn);
    dialog.setItemRecord(listedItem(id));
    child<QPushButton>(dialog, "pushUpdate")->click();
    QCOMPARE(status(dialog), QStringLiteral("Purchase item updated successfully."));
    QCOMPARE(stored(), before);
    // No change was made, so the order moved by nothing.
    QCOMPARE(dialog.addedSubtotal, 0.0);
    QCOMPARE(dialog.addedTax, 0.0);
}

// A price typed with tax that no price without tax reaches is said before it
// is stored, with the figure that will be charged; one that is reached is
// stored as the price that charges it.
void AddEditPurchaseOrderTest::priceTypedWithTaxIsCharged()
{
    // Nearest rounding at 7.5 %: 1.39 gives 1.49425, which rounds to 1.49, and 1.40 gives 1.505,
    // which rounds to 1.51. No price without tax therefore gives 1.50.
    AppContext::instance()->settings->setValue(QStringLiteral("tax_rounding_off"), QStringLiteral("nearest"));
    QVERIFY(db.exec(QStringLiteral("UPDATE tblProducts SET TAX_RATE = 7.5")));
    const int id = savedOrder();
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET DISABLE_TAX = 1 WHERE ID = %1").arg(id)));
    AddEditPOItemDialog dialog(nullptr, QString::number(id), false);
    // Both radio buttons make the fields with tax the ones that are typed into.
    child<QRadioButton>(dialog, "radioUnitPriceWitTax")->setChecked(true);
    child<QRadioButton>(dialog, "radioSalePriceWithTax")->setChecked(true);
    child<QLineEdit>(dialog, "lineProductCode")->setText(QStringLiteral("P1"));
    const QString unreachable = QStringLiteral("No price without tax gives 1.50 with tax at 7.5 %: 1.51 will be charged.");

    // For the unreachable 1.50, the dialog shows 1.40 without tax and warns that 1.51 will be
    // charged.
    child<QLineEdit>(dialog, "lineUnitPriceWithTax")->setText(QStringLiteral("1.50"));
    QCOMPARE(status(dialog), unreachable);
    QCOMPARE(child<QLineEdit>(dialog, "lineUnitPrice")->text(), QStringLiteral("1.40"));
    // 1.50 × 1.075 = 1.6125, which rounds to 1.61, so 1.61 is reached from 1.50 and no warning is
    // given.
    child<QLineEdit>(dialog, "lineUnitPriceWithTax")->setText(QStringLiteral("1.61"));
    QCOMPARE(status(dialog), QString());
    QCOMPARE(child<QLineEdit>(dialog, "lineUnitPrice")->text(), QStringLiteral("1.50"));

    // The sale price with tax follows the same rule and gives the same warning for 1.50.
    child<QLineEdit>(dialog, "lineEditSalePriceWithTax")->setText(QStringLiteral("1.50"));
    QCOMPARE(status(dialog), unreachable);
    QCOMPARE(child<QLineEdit>(dialog, "lineSalePrice")->text(), QStringLiteral("1.40"));
    child<QLineEdit>(dialog, "lineOrderQuantity")->setText(QStringLiteral("2"));
    // The add button. It stores the unit price with tax (1.61), the line total from the price
    // without tax (2 × 1.50 = 3), and the sale price without tax (1.4).
    child<QPushButton>(dialog, "pushButton")->click();
    QCOMPARE(rows(conn, QStringLiteral("SELECT UNIT_PRICE, LINE_TOTAL, SALE_PRICE FROM tblPODetails")),
             QStringList{"1.61|3|1.4"});
}

// A rounding setting never saved rounds up in the order editor, its item
// dialog and the sale screen alike: 10.05 at 7.5 % carries 0.75375 of tax.
void AddEditPurchaseOrderTest::neverSavedRoundingIsTheTillsRounding()
{
    // init cleared the settings, so no rounding mode has been saved.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblProducts SET TAX_RATE = 7.5")));
    const int id = savedOrder();
    // The item starts in tax mode 0 at 10.05.
    QVERIFY(addItem(id, 1, 10.05, 10.05));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    // Switching to PoTaxOn rewrites the item. 10.05 × 0.075 = 0.75375, which rounds up to 0.76, so
    // the item becomes 10.81 with tax and the order holds tax of 0.76 and a total of 10.81.
    child<QComboBox>(editor, "comboBoxTaxStatus")->setCurrentIndex(PoTaxOn);
    QCOMPARE(rows(conn, QStringLiteral("SELECT UNIT_PRICE FROM tblPODetails")), QStringList{"10.81"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT SALES_TAX, TOTAL FROM tblPOrders")), QStringList{"0.76|10.81"});

    // The item dialog, opened on the rewritten item, shows the same 10.81.
    AddEditPOItemDialog dialog(nullptr, QString::number(id), false);
    dialog.setItemRecord(static_cast<QSqlQueryModel*>(child<QTableView>(editor, "tableView")->model())->record(0));
    QCOMPARE(child<QLineEdit>(dialog, "lineUnitPriceWithTax")->text(), QStringLiteral("10.81"));

    // The sale screen's calculator, built from the same unsaved settings, must also give 10.81 for
    // 10.05 at 7.5 %.
    const SaleSettings sale = SaleSettings::read(*AppContext::instance()->settings);
    QCOMPARE(SaleCalculator(sale.decimalPlaces, sale.taxRoundingMode, sale.taxEnabled).priceWithTax(10.05, 7.5), 10.81);
}

void AddEditPurchaseOrderTest::receivingAsksFirst()
{
    const int id = savedOrder();
    // Ten units ordered at 2 each.
    QVERIFY(addItem(id, 10, 2, 20));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    const QSqlRecord item = static_cast<QSqlQueryModel*>(child<QTableView>(editor, "tableView")->model())->record(0);

    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    dialog.setItemRecord(item);
    // Receive mode turns the item dialog into the stock-receiving form, whose title is checked
    // below.
    dialog.setReceiveMode();
    // The NONE vendor's id, given as text, is the vendor the received stock is booked under.
    dialog.vendorId = QString::number(noneVendorId(conn));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Receive and Update Stock"));
    // A received quantity of 0 is refused before any question is asked.
    child<QLineEdit>(dialog, "lineRSReceivedQty")->setText(QStringLiteral("0"));
    child<QPushButton>(dialog, "pushUpdateStock")->click();
    QCOMPARE(status(dialog), QStringLiteral("Enter valid numeric value for received quantity"));

    child<QLineEdit>(dialog, "lineRSReceivedQty")->setText(QStringLiteral("4"));
    ModalResponder responder;
    // Answering No to the proceed question leaves both the item and the inventory untouched.
    responder.answer(QMessageBox::No);
    child<QPushButton>(dialog, "pushUpdateStock")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder),
             QStringList{"Stock Update: Stock will be adjusted according to details provided. Do you want to proceed"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails")), QStringList{"0"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblInventory")), QStringList{"0"});

    // With Yes, four units are received into a new inventory row at the item's unit price of 2.
    // The order's own status stays DRAFT.
    responder.answer(QMessageBox::Yes);
    child<QPushButton>(dialog, "pushUpdateStock")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(status(dialog), QStringLiteral("Stock updated successfully."));
    QCOMPARE(child<QLineEdit>(dialog, "lineRSTotalReceived")->text(), QStringLiteral("4"));
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails")), QStringList{"4"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, PURCHASE_PRICE FROM tblInventory")), QStringList{"4|2"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"0"});

    // The item's stock details refused by the server: nothing is received.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse_details BEFORE UPDATE ON tblPODetails FOR EACH ROW "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")));
    // clearAll does not drop refuse_details, so the guard removes it even when a check below
    // returns early.
    const auto dropTrigger = qScopeGuard([this] { db.exec(QStringLiteral("DROP TRIGGER refuse_details")); });
    child<QLineEdit>(dialog, "lineRSReceivedQty")->setText(QStringLiteral("2"));
    responder.answer(QMessageBox::Yes);
    child<QPushButton>(dialog, "pushUpdateStock")->click();
    QVERIFY(responder.waitDone());
    // When the item's update is refused, the inventory is left at 4 as well, so stock is not added
    // without the item recording it.
    QCOMPARE(status(dialog), QStringLiteral("Error occurred while saving stock details."));
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails")), QStringList{"4"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblInventory")), QStringList{"4"});
}

// A second click receives nothing; a negative delivery is refused and one
// beyond the order asks first.
void AddEditPurchaseOrderTest::deliveryIsNotCountedTwiceByAccident()
{
    const int id = savedOrder();
    QVERIFY(addItem(id, 10, 2, 20));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    const QSqlRecord item = static_cast<QSqlQueryModel*>(child<QTableView>(editor, "tableView")->model())->record(0);
    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    dialog.setItemRecord(item);
    dialog.setReceiveMode();
    dialog.vendorId = QString::number(noneVendorId(conn));
    auto* quantity = child<QLineEdit>(dialog, "lineRSReceivedQty");
    auto* receive = child<QPushButton>(dialog, "pushUpdateStock");
    const QString received = QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails");

    // A negative quantity is refused with its own message before any question is asked.
    quantity->setText(QStringLiteral("-4"));
    receive->click();
    QCOMPARE(status(dialog), QStringLiteral("A delivery can not be negative. Please enter the quantity received."));
    QCOMPARE(rows(conn, received), QStringList{"0"});

    quantity->setText(QStringLiteral("6"));
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    receive->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(status(dialog), QStringLiteral("Stock updated successfully."));
    // After a receipt the field is emptied, so a second click finds nothing to receive and stores
    // nothing more.
    QCOMPARE(quantity->text(), QString());
    receive->click();
    QCOMPARE(status(dialog), QStringLiteral("Enter valid numeric value for received quantity"));
    QCOMPARE(rows(conn, received), QStringList{"6"});

    quantity->setText(QStringLiteral("6"));
    // Clearing seen makes last() below refer to this click's boxes only.
    responder.seen.clear();
    // Answers are used in the order the boxes appear: Yes to the proceed question, then No to the
    // question about exceeding the order, since 6 + 6 = 12 is more than the 10 ordered.
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::No);
    receive->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("Stock Update: This brings the quantity received to 12, more than the 10 ordered. Do you "
                            "want to receive it?"));
    QCOMPARE(rows(conn, received), QStringList{"6"});

    // Two Yes answers take both questions, so the 12 is stored.
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Yes);
    receive->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(rows(conn, received), QStringList{"12"});
}

void AddEditPurchaseOrderTest::openingWithTaxDisabledRewritesNothing()
{
    const int id = savedOrder();
    // Stores a tax mode of 1 with tax amounts while tax is switched off in settings, a state the
    // editor could be tempted to rewrite when it loads.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET DISABLE_TAX = 1, SALES_TAX = 1, TOTAL = 11 WHERE ID = %1").arg(id)));
    AppContext::instance()->settings->setValue(QStringLiteral("enable_tax"), false);
    // The snapshot is taken before opening, so any write during loading would show.
    const QStringList stored = rows(conn, QStringLiteral("SELECT * FROM tblPOrders"));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    // The combo shows index 0 while tax is off, yet the stored row is unchanged.
    QCOMPARE(child<QComboBox>(editor, "comboBoxTaxStatus")->currentIndex(), 0);
    QCOMPARE(rows(conn, QStringLiteral("SELECT * FROM tblPOrders")), stored);
}

void AddEditPurchaseOrderTest::failedTaxModeChangePutsTheComboBack()
{
    const int id = savedOrder();
    // Three units at 10 make a line of 30.
    QVERIFY(addItem(id, 3, 10, 30));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    auto* taxMode = child<QComboBox>(editor, "comboBoxTaxStatus");

    // At P1's 10 % the unit becomes 11 with tax, and the order holds 30, 3 and 33.
    taxMode->setCurrentIndex(1);
    QCOMPARE(rows(conn, QStringLiteral("SELECT UNIT_PRICE FROM tblPODetails")), QStringList{"11"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT DISABLE_TAX, SUB_TOTAL, SALES_TAX, TOTAL FROM tblPOrders")),
             QStringList{"1|30|3|33"});
    QCOMPARE(child<QLineEdit>(editor, "lineTotal")->text(), QStringLiteral("33.00"));

    // clearAll drops refuse_item_update as well, so a check that fails before the drop below
    // leaves nothing for later tests.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse_item_update BEFORE UPDATE ON tblPODetails FOR EACH ROW "
                                   "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'")));
    // Going back to mode 0 needs the items rewritten. The trigger refuses that, so the combo
    // returns to 1 and neither the items nor the order change.
    taxMode->setCurrentIndex(0);
    QCOMPARE(taxMode->currentIndex(), 1);
    QCOMPARE(status(editor),
             QStringLiteral("Error: the item prices could not be changed to the new tax mode. Nothing was changed."));
    QCOMPARE(rows(conn, QStringLiteral("SELECT UNIT_PRICE FROM tblPODetails")), QStringList{"11"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT DISABLE_TAX, TOTAL FROM tblPOrders")), QStringList{"1|33"});
    QVERIFY(db.exec(QStringLiteral("DROP TRIGGER refuse_item_update")));
}

void AddEditPurchaseOrderTest::addItemNumbersTheOrderAndDeleteKeepsTotals()
{
    AddEditPurchaseOrder editor(nullptr, nullptr);
    // Tax mode 1 is set before the order has ever been saved.
    child<QComboBox>(editor, "comboBoxTaxStatus")->setCurrentIndex(1);
    ModalResponder responder;
    // The item dialog is modal, so the whole item is entered by the handler: code P1, a unit of 10
    // without tax, and a quantity of 3, then added and the dialog closed.
    responder.answerWith([](QWidget* window) {
        QCOMPARE(window->windowTitle(), QStringLiteral("Add Purchase Order Item"));
        QVERIFY(child<QWidget>(window, "groupStockReceiving")->isHidden());
        child<QLineEdit>(window, "lineProductCode")->setText(QStringLiteral("P1"));
        child<QRadioButton>(window, "radioUnitPriceWithoutTax")->setChecked(true);
        child<QLineEdit>(window, "lineUnitPrice")->setText(QStringLiteral("10"));
        child<QLineEdit>(window, "lineOrderQuantity")->setText(QStringLiteral("3"));
        child<QPushButton>(window, "pushButton")->click();
        static_cast<QDialog*>(window)->close();
    });
    // Adding an item to an unsaved order gives the order a number first, and the item's PORDER_ID
    // is that number.
    child<QPushButton>(editor, "pushAddItem")->click();
    QVERIFY(responder.waitDone());
    const QString number = child<QLineEdit>(editor, "linePoNumber")->text();
    QVERIFY(!number.isEmpty());
    QCOMPARE(rows(conn, QStringLiteral("SELECT PORDER_ID, UNIT_PRICE, LINE_TOTAL FROM tblPODetails")),
             QStringList{number + QStringLiteral("|11|30")});
    QCOMPARE(child<QLineEdit>(editor, "lineTotal")->text(), QStringLiteral("33.00"));
    QCOMPARE(rows(conn, QStringLiteral("SELECT DISABLE_TAX, SUB_TOTAL, SALES_TAX, TOTAL FROM tblPOrders")),
             QStringList{"1|30|3|33"});

    auto* table = child<QTableView>(editor, "tableView");
    // Column 6 shows the unit price with tax, and its header says so.
    QCOMPARE(table->model()->index(0, 6).data().toString(), QStringLiteral("11.00"));
    QCOMPARE(table->model()->headerData(6, Qt::Horizontal).toString(), QStringLiteral("Unit Price with Sales Tax"));
    // A cell must be current for the delete button to be enabled.
    table->setCurrentIndex(table->model()->index(0, 2));
    QVERIFY(child<QPushButton>(editor, "pushDeleteItem")->isEnabled());
    // The item row goes and the order's totals return to 0, both as stored and as shown.
    child<QPushButton>(editor, "pushDeleteItem")->click();
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblPODetails")), QStringList{"0"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT SUB_TOTAL, SALES_TAX, TOTAL FROM tblPOrders")), QStringList{"0|0|0"});
    QCOMPARE(child<QLineEdit>(editor, "lineTotal")->text(), QStringLiteral("0.00"));
}

void AddEditPurchaseOrderTest::productSearchTakesTheMatch()
{
    const int id = savedOrder();
    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    auto* search = child<QComboBox>(dialog, "comboBoxProducts");
    // Text typed into the search that only part of Tea's name matches.
    search->setEditText(QStringLiteral("te"));
    // The slot is invoked by name, as the combo would on activation with the first match, so
    // renaming the slot breaks this test.
    QMetaObject::invokeMethod(&dialog, "on_comboBoxProducts_activated", Q_ARG(int, 0));
    QCOMPARE(child<QLineEdit>(dialog, "lineProductCode")->text(), QStringLiteral("P1"));
    QCOMPARE(child<QLineEdit>(dialog, "lineItemName")->text(), QStringLiteral("Tea"));
    // The search text is cleared once the match fills in the code and name.
    QCOMPARE(search->currentText(), QString());
}

// The vendor search opens the vendor manager, delete included: a role with
// purchases alone does not reach it.
void AddEditPurchaseOrderTest::vendorSearchChecksItsModule()
{
    const TestSupport::OneModuleRole role(PURCHASE_MANAGEMENT);
    AddEditPurchaseOrder editor(nullptr, nullptr);
    // firstWindowOfClick gives the title of the first window the click opens. Here it is the
    // permission box, and the vendor manager never opens.
    QCOMPARE(TestSupport::firstWindowOfClick(child<QPushButton>(editor, "pushSearchVendor")),
             QStringLiteral("Module Permission"));
}

void AddEditPurchaseOrderTest::amountsAtAndAboveTenLakh_data()
{
    // Locales whose grouping makes amounts of ten lakh and more read differently from Western
    // grouping.
    QTest::addColumn<QString>("localeName");
    QTest::newRow("Hindi") << "hi_IN";
    QTest::newRow("English, India") << "en_IN";
}

// Qt writes these amounts in a form it cannot read back: the editor keeps the
// amounts it shows and reads only what the user typed.
void AddEditPurchaseOrderTest::amountsAtAndAboveTenLakh()
{
    QFETCH(QString, localeName);
    const QLocale before = *AppContext::instance()->locale;
    // The guard puts the application locale back even if a check below fails.
    const auto restore = qScopeGuard([before] { *AppContext::instance()->locale = before; });
    const QLocale locale(localeName);
    *AppContext::instance()->locale = locale;
    const int id = savedOrder();
    // 1000 units at 1234.56 make a line of 1234560, more than ten lakh.
    QVERIFY(addItem(id, 1000, 1234.56, 1234560));
    {
        QSqlRecord record = listedOrder(conn, id);
        AddEditPurchaseOrder editor(nullptr, &record);
        // The expected text is formatted by fixedText with two decimals in the same locale.
        QCOMPARE(child<QLineEdit>(editor, "lineTotal")->text(), fixedText(1234560, 2, locale));
        auto* paid = child<QLineEdit>(editor, "line_paid_amount");
        // 500000 is below the total of 1234560, so the payment combo moves to PARTIALLY PAID.
        paid->setText(QStringLiteral("500000"));
        QCOMPARE(child<QComboBox>(editor, "comboPaymentStatus")->currentText(), QStringLiteral("PARTIALLY PAID"));
        QTest::keyClick(paid, Qt::Key_Return);
        QCOMPARE(status(editor), QStringLiteral("Purchase order saved successfully."));
    }
    // Casting to DECIMAL(14,2) and then to CHAR gives the stored amounts as fixed two-decimal
    // text, whatever the column type.
    const QString amounts = QStringLiteral(
        "SELECT STATUS, CAST(CAST(SUB_TOTAL AS DECIMAL(14,2)) AS CHAR), CAST(CAST(TOTAL AS DECIMAL(14,2)) AS CHAR), PAYMENT_STATUS, "
        "CAST(CAST(PAID_AMOUNT AS DECIMAL(14,2)) AS CHAR) FROM tblPOrders");
    // Status 0, payment code 1 for partly paid, and the paid amount exactly as typed. This proves
    // the total shown in the locale's form was not read back into the stored amounts.
    QCOMPARE(rows(conn, amounts), QStringList{"0|1234560.00|1234560.00|1|500000.00"});

    // Reopened, a paid amount shown in the form Qt writes is kept; sent, the
    // whole total is booked as its expense.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET PAID_AMOUNT = 1234560 WHERE ID = %1").arg(id)));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    QCOMPARE(child<QComboBox>(editor, "comboPaymentStatus")->currentText(), QStringLiteral("PAID"));
    // The old file is removed, so pdfText reads this print and not an earlier one.
    QFile::remove(dataPdfPath());
    editor.PrintToPDF(QString(), false);
    const QString printed = pdfText(dataPdfPath()).simplified();
    QVERIFY2(printed.contains(QLatin1String("Total $ ") + fixedText(1234560, 2, locale)), qPrintable(printed));
    ModalResponder responder;
    responder.answerWith([](QWidget* window) {
        child<QPushButton>(window, "pushAdd")->click();
        static_cast<QDialog*>(window)->close();
    });
    // Sending books the full total of 1234560 as the expense. The order then holds status 1,
    // payment code 2 and its whole paid amount.
    child<QComboBox>(editor, "comboStatus")->setCurrentIndex(1);
    QVERIFY(responder.waitDone());
    QCOMPARE(rows(conn, QStringLiteral("SELECT CAST(CAST(AMOUNT AS DECIMAL(14,2)) AS CHAR) FROM tblExpenses")),
             QStringList{"1234560.00"});
    QCOMPARE(rows(conn, amounts), QStringList{"1|1234560.00|1234560.00|2|1234560.00"});
}

// Renamed, or sharing its name with another, the order's vendor stays its vendor.
void AddEditPurchaseOrderTest::vendorFoundByItsId()
{
    addVendor(conn, QStringLiteral("Acme Paper"));
    // Same name as the vendor before it, with an email of its own.
    const int twin = addVendor(conn, QStringLiteral("Acme Paper"), QStringLiteral("twin@paper.example"));
    addVendor(conn, QStringLiteral("Beta Supplies"));
    const int id = savedOrder();
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET VENDOR_ID = %1 WHERE ID = %2").arg(twin).arg(id)));
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    // The contact shown is the second vendor's email, so the order's vendor was found by its id
    // and not by its name.
    QCOMPARE(child<QLineEdit>(editor, "lineContact")->text(), QStringLiteral("twin@paper.example"));

    ModalResponder responder;
    // The first handler renames the vendor while the vendor window is open and then closes the
    // window.
    responder.answerWith([this, twin](QWidget* vendors) {
        QVERIFY(db.exec(QStringLiteral("UPDATE tblVendors SET NAME = 'Zeta Paper' WHERE ID = %1").arg(twin)));
        vendors->close();
    });
    // This Yes is left for the box raised when the editor is closed below.
    responder.answer(QMessageBox::Yes);
    child<QPushButton>(editor, "pushSearchVendor")->click();
    // The vendor name shown is re-read after the window closes, so it shows the new name.
    QCOMPARE(child<QLineEdit>(editor, "lineEditVendorName")->text(), QStringLiteral("Zeta Paper"));
    editor.close();
    QVERIFY(responder.waitDone());
    // The stored vendor is still the same id after the rename.
    QCOMPARE(rows(conn, QStringLiteral("SELECT VENDOR_ID FROM tblPOrders")), QStringList{QString::number(twin)});
}

// An order priced with tax keeps its mode and prices while tax is off, so
// that switched back on it is not taxed twice.
void AddEditPurchaseOrderTest::taxModeKeptWhileTaxIsOff()
{
    const int id = savedOrder();
    QVERIFY(addItem(id, 3, 10, 30));
    {
        QSqlRecord record = listedOrder(conn, id);
        AddEditPurchaseOrder editor(nullptr, &record);
        // Combo index 1 reprices the item with tax and is written as the editor goes out of scope:
        // 10 becomes 11, and the order becomes 30, 3 and 33.
        child<QComboBox>(editor, "comboBoxTaxStatus")->setCurrentIndex(1);
    }
    const QStringList taxed = stored();
    QCOMPARE(taxed, (QStringList{"3|11|30|0", "30|3|33"}));

    // With tax off, the unit column's header drops its tax wording, yet saving keeps DISABLE_TAX
    // at 1 and every figure.
    AppContext::instance()->settings->setValue(QStringLiteral("enable_tax"), false);
    {
        QSqlRecord record = listedOrder(conn, id);
        AddEditPurchaseOrder editor(nullptr, &record);
        auto* items = child<QTableView>(editor, "tableView")->model();
        QCOMPARE(items->headerData(PurchaseItemColumn::UnitPrice, Qt::Horizontal).toString(), QStringLiteral("Unit Price"));
        QTest::keyClick(child<QLineEdit>(editor, "line_paid_amount"), Qt::Key_Return);
        QCOMPARE(status(editor), QStringLiteral("Purchase order saved successfully."));
    }
    QCOMPARE(rows(conn, QStringLiteral("SELECT DISABLE_TAX FROM tblPOrders")), QStringList{"1"});
    QCOMPARE(stored(), taxed);

    // Back on, the editor shows mode 1 again. Saving leaves 11 as it is instead of taxing it a
    // second time.
    AppContext::instance()->settings->setValue(QStringLiteral("enable_tax"), true);
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    QCOMPARE(child<QComboBox>(editor, "comboBoxTaxStatus")->currentIndex(), 1);
    QTest::keyClick(child<QLineEdit>(editor, "line_paid_amount"), Qt::Key_Return);
    QCOMPARE(stored(), taxed);
}

// Enter on a question that closes or drops for good answers No.
void AddEditPurchaseOrderTest::enterAnswersNo()
{
    const int id = savedOrder();
    QSqlRecord record = listedOrder(conn, id);
    AddEditPurchaseOrder editor(nullptr, &record);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ModalResponder responder;
    // Return goes to the box's focused widget, or to the box itself when nothing has focus, as a
    // user pressing Enter would.
    const auto enter = [](QWidget* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); };
    responder.answerWith(enter);
    // Closing the order raises a question. Enter answers No, so the stored status stays DRAFT and
    // the combo goes back to it.
    child<QComboBox>(editor, "comboStatus")->setCurrentIndex(PoClosed);
    QVERIFY(responder.waitDone());
    QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders")), QStringList{"0"});
    QCOMPARE(child<QComboBox>(editor, "comboStatus")->currentIndex(), int(PoDraft));

    // Changed notes make closing ask about saving. Enter answers No again, and the notes are not
    // stored.
    child<QTextEdit>(editor, "textEditNotes")->setPlainText(QStringLiteral("Deliver before noon"));
    responder.answerWith(enter);
    editor.close();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(), QStringLiteral("Close?: Do you want to save changes?"));
    QCOMPARE(orders(), QStringList{"0|0|0|"});
}

void AddEditPurchaseOrderTest::chosenStockKeepsEveryDigit_data()
{
    // The same three locales also feed receivedBatchKeepsTheSalePrice.
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Hindi") << QLocale(QLocale::Hindi, QLocale::India);
}

// A stock batch chosen for an order item shows its sale price and discount
// with every digit, its price with tax from ten lakh up too, and the item
// stores them as the batch holds them.
void AddEditPurchaseOrderTest::chosenStockKeepsEveryDigit()
{
    QFETCH(QLocale, locale);
    const QLocale before = *AppContext::instance()->locale;
    const auto restore = qScopeGuard([before] { *AppContext::instance()->locale = before; });
    *AppContext::instance()->locale = locale;
    // A batch with a sale price above ten lakh and a discount with three decimals, stored directly
    // so that its figures are known.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                   "PURCHASE_PRICE, SALE_PRICE, QUANTITY, DISCOUNT) VALUES (%1, %2, 'S9', 'B9', 1, "
                                   "1234567.5, 5, 2.125)")
                        .arg(product)
                        .arg(noneVendorId(conn))));
    const int id = savedOrder();
    QVERIFY(addItem(id, 2, 10, 20));
    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    dialog.setItemRecord(listedItem(id));
    // The box is checked before a batch is chosen from comboSelectStock.
    child<QCheckBox>(dialog, "checkAddToExistingStock")->setChecked(true);
    auto* stocks = child<QComboBox>(dialog, "comboSelectStock");
    stocks->setCurrentIndex(stocks->findText(QStringLiteral("S9")));
    // The sale price is shown with two decimals and the discount with three, both in the locale's
    // form.
    QCOMPARE(child<QLineEdit>(dialog, "lineSalePrice")->text(), fixedText(1234567.5, 2, locale));
    QCOMPARE(child<QLineEdit>(dialog, "lineRSDiscount")->text(), fixedText(2.125, 3, locale));
    // The expected price with tax uses P1's 10 % and the rounding from the current settings.
    QCOMPARE(child<QLineEdit>(dialog, "lineEditSalePriceWithTax")->text(),
             fixedText(Money::fromSettings(*AppContext::instance()->settings).withTax(1234567.5, 10), 2, locale));
    child<QPushButton>(dialog, "pushUpdate")->click();
    QCOMPARE(status(dialog), QStringLiteral("Purchase item updated successfully."));
    // The item stores the batch's sale price unchanged and names the batch by its code.
    QCOMPARE(rows(conn, QStringLiteral("SELECT SALE_PRICE, STOCK_ID FROM tblPODetails")), QStringList{"1234567.5|S9"});
}

// The company page wrote the shipping details empty before the company was
// set up: shipping to the company takes the company's name, address and phone.
void AddEditPurchaseOrderTest::shipToCompanySetUpOnTheCompanyPage()
{
    QSettings* settings = AppContext::instance()->settings;
    // Empties the shipping settings, as they are left when the company page was saved before the
    // company was set up.
    for (const char* key : {"SHIPPING_NAME", "SHIPPING_ADDRESS", "SHIPPING_CONTACT"})
        settings->setValue(QLatin1String(key), QString());
    settings->setValue(QStringLiteral("REPORT_COMPANY_NAME"), QStringLiteral("Corner Shop"));
    settings->setValue(QStringLiteral("REPORT_COMPANY_ADDRESS"), QStringLiteral("1 High Street"));
    settings->setValue(QStringLiteral("REPORT_PHONE_NUMBER"), QStringLiteral("555 0100"));
    AddEditPurchaseOrder editor(nullptr, nullptr);
    // Checking the box fills the three shipping fields from the company's report settings.
    child<QCheckBox>(editor, "checkBoxShipToCompanyAddress")->setChecked(true);
    QCOMPARE(child<QLineEdit>(editor, "lineEditShippingName")->text(), QStringLiteral("Corner Shop"));
    QCOMPARE(child<QTextEdit>(editor, "textEditShippingAddress")->toPlainText(), QStringLiteral("1 High Street"));
    QCOMPARE(child<QLineEdit>(editor, "lineEditShippingContact")->text(), QStringLiteral("555 0100"));
}

void AddEditPurchaseOrderTest::itemNumbersOutsideTheirRule_data()
{
    // field is the object name of the edit changed, value its text, and message the status
    // expected.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("unit price -1") << "lineUnitPrice" << "-1" << "The unit price -1 can not be below 0.";
    // The limit itself is refused, because an amount must be below it.
    QTest::newRow("unit price at the money limit") << "lineUnitPrice" << "10000000000000"
                                                   << "The unit price 10,000,000,000,000 must be below 10,000,000,000,000.";
    QTest::newRow("quantity 100,000,000") << "lineOrderQuantity" << "100000000"
                                          << "The order quantity 100,000,000 must lie between 0 and 99,999,999.";
    QTest::newRow("quantity -2") << "lineOrderQuantity" << "-2"
                                 << "The order quantity -2 must lie between 0 and 99,999,999.";
}

// An order item keeps the numbers' rules as the till, the batch editor and the
// import do: refused at its field, nothing stored.
void AddEditPurchaseOrderTest::itemNumbersOutsideTheirRule()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    const int id = savedOrder();
    QVERIFY(addItem(id, 2, 4.25, 8.5));
    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    dialog.setItemRecord(listedItem(id));
    // qPrintable turns the row's object name into the char pointer that child takes.
    child<QLineEdit>(dialog, qPrintable(field))->setText(value);
    child<QPushButton>(dialog, "pushUpdate")->click();
    QCOMPARE(status(dialog), message);
    // Every refusal leaves the stored item at its first 2 units and 8.5.
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, LINE_TOTAL FROM tblPODetails")), QStringList{"2|8.5"});
}

void AddEditPurchaseOrderTest::receivedBatchKeepsTheSalePrice_data()
{
    // Uses the same three locale rows as chosenStockKeepsEveryDigit.
    chosenStockKeepsEveryDigit_data();
}

// An item received into a new batch gives the batch the item's stored sale
// price, every digit of it, in every number language.
void AddEditPurchaseOrderTest::receivedBatchKeepsTheSalePrice()
{
    QFETCH(QLocale, locale);
    const QLocale before = *AppContext::instance()->locale;
    const auto restore = qScopeGuard([before] { *AppContext::instance()->locale = before; });
    *AppContext::instance()->locale = locale;
    const int id = savedOrder();
    PurchaseItemFields fields;
    fields.productId = product;
    fields.quantity = 3;
    fields.unitPrice = 10;
    fields.lineTotal = 30;
    // A sale price above ten lakh, stored directly, so only the receiving path handles its digits.
    fields.salePrice = 1234567.5;
    OrderTotals totals;
    QVERIFY(PurchaseOrderStore(conn, PurchaseOrderMoney(Money(2, Money::RoundUp)), true).addItem(id, fields, &totals) > 0);
    AddEditPOItemDialog dialog(nullptr, QString::number(id), true);
    dialog.setItemRecord(listedItem(id));
    dialog.setReceiveMode();
    dialog.vendorId = QString::number(noneVendorId(conn));
    // Receiving the whole ordered quantity of 3, with Yes queued for the proceed question.
    child<QLineEdit>(dialog, "lineRSReceivedQty")->setText(QStringLiteral("3"));
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    child<QPushButton>(dialog, "pushUpdateStock")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(status(dialog), QStringLiteral("Stock updated successfully."));
    // The new batch holds the 3 units and the item's sale price to its last digit.
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, SALE_PRICE FROM tblInventory")), QStringList{"3|1234567.5"});
}

// The class with Q_OBJECT is declared in this source file, so the meta-object code moc generates
// for it is included at the end of the file.
TILLVANE_TEST_MAIN(AddEditPurchaseOrderTest)
#include "tst_addeditpurchaseorder.moc"
