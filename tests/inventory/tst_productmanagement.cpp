/*
 * Drives the product management screen, in its full form and as a picker, against a test shop
 * database, checking the row count that decides sorting, search escaping, delete refusals, the
 * stock tab, editors, column choices and display texts. initTestCase builds the database once, and
 * init empties products and settings before every test, so each test seeds its own rows through
 * the inventory helpers. Modal boxes and editors are answered in advance by a ModalResponder,
 * whose queued answers are used in the order the boxes appear. Column choices live in AppContext,
 * so init clears them to keep one test's hidden columns out of the next.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/tillvanedialog.h"
#include "inventory/pickers.h"
#include "inventory/productmanagement.h"
#include "foundation/logic/moduleids.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>

using namespace InventoryTest;

namespace {

// Column indexes in the products table, shared by columnTexts, rowOf and selectRows so each test
// reads the same column by meaning.
const int kCategory = 1;
const int kCode = 2;
const int kName = 3;

// Finds the products list by its object name, so a renamed widget fails here rather than in each
// test.
QTableView* products(ProductManagement& screen)
{
    return child<QTableView>(screen, "tableViewProducts");
}

// Stock batches of the selected product; column 3 of this view holds the batch codes such as SA1.
QTableView* stock(ProductManagement& screen)
{
    return child<QTableView>(screen, "tableViewInventory");
}

} // namespace

// QtTest runs initTestCase once, then init before each slot, and each data-driven slot once per
// row of its matching _data slot.
class ProductManagementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sortingRule_data();
    void sortingRule();
    void taxRatesSortAsNumbers();
    void search_data();
    void search();
    void showAllKeepsCategoryText();
    void productDeleteRefusedWhileReferenced_data();
    void productDeleteRefusedWhileReferenced();
    void deleteOfThreeProductsAsksOnce();
    void stockTabFollowsProductAndDeletes();
    void editOpensTheEditorOfTheTab();
    void stockTabAddNewAddsASecondBatch();
    void pickerReturnsDoubleClickedCode();
    void pickerClosedBeforeAnyRowReturnsNothing();
    void hiddenColumnStaysHiddenInNextScreen();
    void columnsAndDisplayTexts();
    void missingImageNameFitsThePictureBox();
    void importChecksItsModule();

private:
    // One test database for the whole run; conn is taken from it in initTestCase and used by every
    // seeding helper.
    TestDatabase db{QStringLiteral("lists")};
    QSqlDatabase conn;
    // Category ids, -1 until init adds the categories again for each test.
    int food = -1;
    int toys = -1;
};

void ProductManagementTest::initTestCase()
{
    QString error;
    // The helper's error text is printed if the shop schema can't be built, and every later test
    // would fail without it.
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
}

void ProductManagementTest::init()
{
    // Products are removed before each test, so row counts and code lists compare exactly with
    // what the test itself seeds.
    QVERIFY(clearProducts(conn));
    TestSupport::clearSettings();
    silenceTips();
    // Column choices are held in AppContext across screens, so they are cleared here;
    // hiddenColumnStaysHiddenInNextScreen depends on them lasting only within one test.
    AppContext::instance()->productColumns.clear();
    AppContext::instance()->productStockColumns.clear();
    food = addCategory(conn, QStringLiteral("Food"));
    // The toy category name holds a quote and a trailing backslash, so search and delete paths
    // meet both characters in real data.
    toys = addCategory(conn, QStringLiteral("Kids' Toys\\"));
    QVERIFY(food > 0 && toys > 0);
}

void ProductManagementTest::sortingRule_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("sortedAtStart");
    // 999 rows is the last count with sorting on from the start; at 1000 the screen keeps the
    // database's order and offers the sort box instead.
    QTest::newRow("999 products sort by category") << 999 << true;
    QTest::newRow("1000 products keep the server's order") << 1000 << false;
}

void ProductManagementTest::sortingRule()
{
    QFETCH(int, rows);
    QFETCH(bool, sortedAtStart);
    // Half the products in each category, the toys first by id.
    QVERIFY(addManyProducts(conn, toys, rows / 2));
    // Copies every toy product into Food with an F before its code, doubling the count; only toys
    // exist yet, so 999 gives 499 plus 499 and 1000 gives 500 plus 500.
    QVERIFY(insert(conn, QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME) "
                                        "SELECT ?, CONCAT('F', PRODUCT_CODE), NAME FROM tblProducts"),
                {food})
        >= 0);
    // An odd count needs one more toy, added after the copy so it isn't doubled: 499 + 499 + 1 =
    // 999.
    if (rows % 2)
        QVERIFY(addProduct(conn, toys, QStringLiteral("odd"), QStringLiteral("Odd")) > 0);

    ProductManagement screen(nullptr, false);
    auto* box = child<QCheckBox>(screen, "checkEnableSorting");
    // The sort box is hidden when sorting is already on, and shown but unchecked when the list is
    // large.
    QCOMPARE(box->isHidden(), sortedAtStart);
    QCOMPARE(box->isChecked(), false);
    QCOMPARE(products(screen)->isSortingEnabled(), sortedAtStart);
    QStringList categories = columnTexts(products(screen), kCategory);
    QCOMPARE(categories.size(), rows);
    QStringList sorted = categories;
    // Toys were inserted first, so in id order Kids' Toys comes before Food; the sorted copy puts
    // Food first, which is what the sorted screen must show.
    std::sort(sorted.begin(), sorted.end());
    if (sortedAtStart) {
        QCOMPARE(categories, sorted);
        return;
    }
    // Checking the box turns sorting on and orders by category; unchecking it turns sorting off
    // again.
    box->setChecked(true);
    QVERIFY(products(screen)->isSortingEnabled());
    QCOMPARE(columnTexts(products(screen), kCategory), sorted);
    box->setChecked(false);
    QVERIFY(!products(screen)->isSortingEnabled());
}

void ProductManagementTest::taxRatesSortAsNumbers()
{
    for (const char* code : {"R9", "R10", "R100"})
        QVERIFY(addProduct(conn, food, QLatin1String(code), QStringLiteral("Taxed")) > 0);
    // Tax rates become 9, 10 and 100 from each code's digits, so a text sort would order them
    // differently from a numeric one.
    QVERIFY(insert(conn, QStringLiteral("UPDATE tblProducts SET TAX_RATE = SUBSTRING(PRODUCT_CODE, 2)")) >= 0);
    ProductManagement screen(nullptr, false);
    // Column 7 is the tax rate; descending numbers give 100, 10, 9, whereas descending text would
    // give 9, 100, 10.
    products(screen)->sortByColumn(7, Qt::DescendingOrder);
    QCOMPARE(columnTexts(products(screen), kCode), QStringList({"R100", "R10", "R9"}));
}

void ProductManagementTest::search_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("found");
    // Each row fills the name, code and category filters and lists the product names expected,
    // compared unordered.
    QTest::newRow("all empty lists every product")
        << "" << "" << "" << QStringList{"100% juice", "Apple", "Back\\slash", "Teddy's bear", "Yo-yo"};
    QTest::newRow("name part") << "ppl" << "" << "" << QStringList{"Apple"};
    // The category filter is lower case yet matches Kids' Toys\, so category matching ignores case
    // here.
    QTest::newRow("name and category") << "y" << "" << "toys\\" << QStringList{"Teddy's bear", "Yo-yo"};
    QTest::newRow("quote in name") << "y's" << "" << "" << QStringList{"Teddy's bear"};
    QTest::newRow("backslash in name") << "k\\s" << "" << "" << QStringList{"Back\\slash"};
    QTest::newRow("percent in name") << "0%" << "" << "" << QStringList{"100% juice"};
    // A_1 must not also find AB1, so the underscore is matched as itself and not as a
    // one-character wildcard.
    QTest::newRow("underscore in code") << "" << "A_1" << "" << QStringList{"Apple"};
    QTest::newRow("quote and backslash in category") << "" << "" << "s' Toys\\" << QStringList{"Teddy's bear", "Yo-yo"};
    // A backslash followed by a quote occurs in no name, so an escaping mistake that matched
    // either character alone would show here.
    QTest::newRow("nothing") << "\\'" << "" << "" << QStringList{};
}

void ProductManagementTest::search()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, category);
    QFETCH(QStringList, found);
    QVERIFY(addProduct(conn, food, QStringLiteral("A_1"), QStringLiteral("Apple")) > 0);
    QVERIFY(addProduct(conn, food, QStringLiteral("AB1"), QStringLiteral("100% juice")) > 0);
    QVERIFY(addProduct(conn, food, QStringLiteral("B1"), QStringLiteral("Back\\slash")) > 0);
    QVERIFY(addProduct(conn, toys, QStringLiteral("T1"), QStringLiteral("Teddy's bear")) > 0);
    QVERIFY(addProduct(conn, toys, QStringLiteral("T2"), QStringLiteral("Yo-yo")) > 0);

    ProductManagement screen(nullptr, false);
    child<QLineEdit>(screen, "editName")->setText(name);
    child<QLineEdit>(screen, "editCode")->setText(code);
    child<QLineEdit>(screen, "lineEditCategory")->setText(category);
    // Return in the name field runs the search with all three filters, without the search button.
    QTest::keyClick(child<QLineEdit>(screen, "editName"), Qt::Key_Return);
    QStringList names = columnTexts(products(screen), kName);
    // Both lists are sorted because the screen's row order isn't what this test checks.
    names.sort();
    found.sort();
    QCOMPARE(names, found);
}

void ProductManagementTest::showAllKeepsCategoryText()
{
    QVERIFY(addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Apple")) > 0);
    QVERIFY(addProduct(conn, toys, QStringLiteral("T1"), QStringLiteral("Teddy")) > 0);
    ProductManagement screen(nullptr, false);
    child<QLineEdit>(screen, "lineEditCategory")->setText(QStringLiteral("Food"));
    child<QLineEdit>(screen, "editName")->setText(QStringLiteral("App"));
    child<QPushButton>(screen, "buttonSearch")->click();
    QCOMPARE(columnTexts(products(screen), kName), QStringList{"Apple"});
    // Show All lists every product again even though the category field still holds Food; only the
    // name field is emptied.
    child<QPushButton>(screen, "buttonShowAll")->click();
    QCOMPARE(columnTexts(products(screen), kName).size(), 2);
    QCOMPARE(child<QLineEdit>(screen, "lineEditCategory")->text(), QStringLiteral("Food"));
    QCOMPARE(child<QLineEdit>(screen, "editName")->text(), QString());
}

void ProductManagementTest::productDeleteRefusedWhileReferenced_data()
{
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("warning");
    // The quote in P'1 and the bold tags in the third row check that the code reaches the warning
    // text unchanged.
    QTest::newRow("stock") << "stock" << "P'1"
                           << "Error: Can not delete product with code [P'1] because inventory exists against this "
                              "product. Please delete stock first from inventory tab and then delete product.";
    QTest::newRow("purchase order")
        << "order" << "P'1"
        << "Error: Can not delete product with code [P'1] because purchase order exists against this product. Please "
           "delete purchase order for this product and then delete product.";
    QTest::newRow("markup in the code")
        << "stock" << "<b>P1</b>"
        << "Error: Can not delete product with code [<b>P1</b>] because inventory exists against this "
           "product. Please delete stock first from inventory tab and then delete product.";
}

void ProductManagementTest::productDeleteRefusedWhileReferenced()
{
    QFETCH(QString, reference);
    QFETCH(QString, code);
    QFETCH(QString, warning);
    const int id = addProduct(conn, food, code, QStringLiteral("Apple"));
    if (reference == QLatin1String("stock")) {
        QVERIFY(addStock(conn, id, QStringLiteral("S1")) > 0);
    } else {
        // An order row with vendor 1 and status 0, whose detail line references the product, is
        // enough to block the delete.
        const int order = insert(conn, QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, PAYMENT_STATUS) VALUES (1, 0, 0)"));
        QVERIFY(insert(conn, QStringLiteral("INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, BATCH_NUMBER) "
                                            "VALUES (?, ?, 1, 'B')"),
                    {order, id})
            > 0);
    }

    ProductManagement screen(nullptr, false);
    selectRows(products(screen), kCode, {code});
    // Answers are queued in order: Yes to the confirmation, then a handler for the warning that
    // records its text format and presses Ok.
    ModalResponder responder;
    Qt::TextFormat format = Qt::AutoText;
    responder.answer(QMessageBox::Yes);
    responder.answerWith([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    responder.answer(QMessageBox::Ok); // a third box would be a fault
    // The delete button is enabled by hand before the click so the delete handler runs with the
    // rows just selected.
    child<QPushButton>(screen, "buttonDelete")->setEnabled(true);
    child<QPushButton>(screen, "buttonDelete")->click();
    QCOMPARE(boxesSeen(responder),
        (QStringList{"Delete Product: Do you really want to delete [1] selected products?", warning}));
    QCOMPARE(format, Qt::PlainText); // the code shows as typed, never as markup
    // The refused product is still listed after the warning.
    QCOMPARE(columnTexts(products(screen), kCode), QStringList{code});
}

void ProductManagementTest::deleteOfThreeProductsAsksOnce()
{
    // Four products, of which P2 gets stock, so one of the three selected is refused and P4 is
    // never selected.
    for (const char* code : {"P1", "P2", "P3", "P4"})
        QVERIFY(addProduct(conn, food, QLatin1String(code), QLatin1String(code)) > 0);
    QSqlQuery query(conn);
    QVERIFY(query.exec(QStringLiteral("SELECT ID FROM tblProducts WHERE PRODUCT_CODE = 'P2'")) && query.next());
    QVERIFY(addStock(conn, query.value(0).toInt(), QStringLiteral("S2")) > 0);

    ProductManagement screen(nullptr, false);
    selectRows(products(screen), kCode, {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")});
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    // Two Ok answers are queued, but only one warning must appear: seen.size() of 2 proves one
    // confirmation and one refusal.
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(screen, "buttonDelete")->setEnabled(true);
    child<QPushButton>(screen, "buttonDelete")->click();
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.first().text, QStringLiteral("Do you really want to delete [3] selected products?"));
    QVERIFY(responder.seen.last().text.contains(QStringLiteral("[P2] because inventory exists")));
    QStringList left = columnTexts(products(screen), kCode);
    left.sort();
    // P1 and P3 are deleted despite P2's refusal; P2 stays because of its stock and P4 because it
    // wasn't selected.
    QCOMPARE(left, (QStringList{"P2", "P4"}));
}

void ProductManagementTest::stockTabFollowsProductAndDeletes()
{
    const int apple = addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Apple"));
    const int pear = addProduct(conn, food, QStringLiteral("P1"), QStringLiteral("Pear"));
    QVERIFY(addStock(conn, apple, QStringLiteral("SA1")) > 0);
    QVERIFY(addStock(conn, apple, QStringLiteral("SA2")) > 0);
    QVERIFY(addStock(conn, pear, QStringLiteral("SP1")) > 0);

    ProductManagement screen(nullptr, false);
    auto* status = child<QLabel>(screen, "labelStatus");
    // Index 1 is the inventory tab; with no product current, Add New only writes a hint in the
    // status label.
    child<QTabWidget>(screen, "tabWidget")->setCurrentIndex(1);
    child<QPushButton>(screen, "buttonAddNew")->click();
    QCOMPARE(status->text(), QStringLiteral("SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK."));

    // Making A1 current fills the stock list with its two batches and enables Delete.
    products(screen)->setCurrentIndex(rowOf(products(screen), kCode, QStringLiteral("A1")));
    QCOMPARE(screen.selectedProductCode(), QStringLiteral("A1"));
    QVERIFY(child<QPushButton>(screen, "buttonDelete")->isEnabled());
    QStringList codes = columnTexts(stock(screen), 3);
    codes.sort();
    QCOMPARE(codes, (QStringList{"SA1", "SA2"}));

    // Delete on the stock tab with no batch selected writes a status hint and removes nothing.
    child<QPushButton>(screen, "buttonDelete")->click();
    QCOMPARE(status->text(), QStringLiteral("PLEASE SELECT STOCK TO DELETE"));
    selectRows(stock(screen), 3, {QStringLiteral("SA1"), QStringLiteral("SA2")});
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(screen, "buttonDelete")->click();
    // A single confirmation covers both batches; the Ok answer queued after it stays unused
    // because no second box appears.
    QCOMPARE(boxesSeen(responder), QStringList{"Delete Inventory: Do you really want to delete [2] selected stocks?"});
    QCOMPARE(columnTexts(stock(screen), 3), QStringList());
    // A finished delete clears the earlier status hint.
    QCOMPARE(status->text(), QString());

    // Changing the current product reloads the stock list with that product's batches only.
    products(screen)->setCurrentIndex(rowOf(products(screen), kCode, QStringLiteral("P1")));
    QCOMPARE(columnTexts(stock(screen), 3), QStringList{"SP1"});
}

void ProductManagementTest::editOpensTheEditorOfTheTab()
{
    const int apple = addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Apple"));
    QVERIFY(addStock(conn, apple, QStringLiteral("SA1")) > 0);
    QVERIFY(addStock(conn, apple, QStringLiteral("SA2")) > 0);
    ProductManagement screen(nullptr, false);
    QString seen;
    ModalResponder responder;
    // editorSeen gives the editor's class, its title and the named field's text, joined by " | ".
    responder.answerWith([&](QWidget* editor) {
        seen = editorSeen(editor, "editName");
        static_cast<QDialog*>(editor)->reject();
    });
    // If this invalid double click opened an editor, the handler above would consume it and the
    // checks below would see the wrong dialog.
    emit products(screen)->doubleClicked(QModelIndex()); // nothing current yet: nothing opens
    products(screen)->setCurrentIndex(rowOf(products(screen), kCode, QStringLiteral("A1")));
    emit products(screen)->doubleClicked(products(screen)->currentIndex());
    QVERIFY(responder.waitDone());
    // A double click in the products list opens the product editor with the product's name filled
    // in.
    QCOMPARE(seen.section(QStringLiteral(" | "), 0, 0), QStringLiteral("AddEditProductDialog"));
    QCOMPARE(seen.section(QStringLiteral(" | "), 2), QStringLiteral("Apple"));

    child<QTabWidget>(screen, "tabWidget")->setCurrentIndex(1);
    // Edit on the stock tab with no batch current only sets a status hint.
    child<QPushButton>(screen, "buttonEdit")->click();
    QCOMPARE(child<QLabel>(screen, "labelStatus")->text(), QStringLiteral("SELECT THE STOCK FROM INVENTORY TAB TO EDIT"));
    responder.answerWith([&](QWidget* editor) {
        seen = editorSeen(editor, "lineEditBarCode");
        static_cast<QDialog*>(editor)->reject();
    });
    // A double click on a stock row opens the batch editor for that batch, and the hint set by
    // Edit is cleared afterwards.
    stock(screen)->setCurrentIndex(rowOf(stock(screen), 3, QStringLiteral("SA2")));
    emit stock(screen)->doubleClicked(stock(screen)->currentIndex());
    QVERIFY(responder.waitDone());
    QCOMPARE(seen, QStringLiteral("CAddNewItemsBatch | Update Inventory item | SA2"));
    QCOMPARE(child<QLabel>(screen, "labelStatus")->text(), QString());
}

// Add New on the stock tab starts a new batch of the selected product; saving
// it adds a row and leaves the product's first batch as it was.
void ProductManagementTest::stockTabAddNewAddsASecondBatch()
{
    const int apple = addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Apple"));
    QVERIFY(addStock(conn, apple, QStringLiteral("SA1")) > 0);
    // The first batch's bar code, quantity and price are kept before opening the editor, to prove
    // later that adding a batch doesn't alter it.
    const QString firstBatch = QStringLiteral("SELECT BAR_CODE, QUANTITY, PURCHASE_PRICE FROM tblInventory");
    const QStringList before = rows(conn, firstBatch);
    ProductManagement screen(nullptr, false);
    products(screen)->setCurrentIndex(rowOf(products(screen), kCode, QStringLiteral("A1")));
    child<QTabWidget>(screen, "tabWidget")->setCurrentIndex(1);

    ModalResponder responder;
    QString seen;
    // The editor is filled and Add pressed, then closed with reject; the batch is saved by Add,
    // not by closing.
    responder.answerWith([&](QWidget* editor) {
        seen = editorSeen(editor, "lineEditBarCode");
        child<QLineEdit>(editor, "lineEditBarCode")->setText(QStringLiteral("SA2"));
        child<QLineEdit>(editor, "lineEditPurchasePrice")->setText(QStringLiteral("4"));
        child<QLineEdit>(editor, "lineEditSalePrice")->setText(QStringLiteral("5"));
        child<QLineEdit>(editor, "lineQuantity")->setText(QStringLiteral("7"));
        child<QPushButton>(editor, "pushButtonAdd")->click();
        static_cast<QDialog*>(editor)->reject();
    });
    child<QPushButton>(screen, "buttonAddNew")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(seen.section(QStringLiteral(" | "), 0, 0), QStringLiteral("CAddNewItemsBatch"));
    // At the time of the snapshot only SA1 existed, so the unfiltered rows equal SA1's rows now.
    QCOMPARE(rows(conn, firstBatch + QStringLiteral(" WHERE BAR_CODE = 'SA1'")), before);
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = 'SA2'")), QStringList("7"));
    QCOMPARE(columnTexts(stock(screen), 3), QStringList({"SA1", "SA2"}));
}

void ProductManagementTest::pickerReturnsDoubleClickedCode()
{
    QVERIFY(addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Apple")) > 0);
    QVERIFY(addProduct(conn, food, QStringLiteral("B1"), QStringLiteral("Banana")) > 0);
    ModalResponder responder;
    responder.answerWith([&](QWidget* host) {
        // pickProductCode shows the picker in an 800 by 600 host, with the close frame shown and
        // groupBox_3 hidden.
        QCOMPARE(host->size(), QSize(800, 600));
        auto* picker = host->findChild<ProductManagement*>();
        QVERIFY(picker);
        QVERIFY(!child<QWidget>(*picker, "frameCloseButton")->isHidden());
        QVERIFY(child<QWidget>(*picker, "groupBox_3")->isHidden());
        QCOMPARE(child<QLabel>(*picker, "labelStatus")->text(),
            QStringLiteral("DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT"));
        // A double click on a stock row does nothing in the picker.
        emit stock(*picker)->doubleClicked(QModelIndex());
        products(*picker)->setCurrentIndex(rowOf(products(*picker), kCode, QStringLiteral("A1")));
        // A1 is current but B1 is double-clicked; the returned B1 proves the code comes from the
        // clicked index, not the current row.
        emit products(*picker)->doubleClicked(rowOf(products(*picker), kCode, QStringLiteral("B1")));
    });
    QCOMPARE(pickProductCode(nullptr), QStringLiteral("B1"));
    // waitDone runs after the picker returns so a failed check inside the handler is still
    // reported.
    QVERIFY(responder.waitDone());
}

void ProductManagementTest::pickerClosedBeforeAnyRowReturnsNothing()
{
    QVERIFY(addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Apple")) > 0);
    TillvaneDialog host;
    auto* picker = pickerIn<ProductManagement>(host);
    // The zero-delay timer fires once exec has started its event loop, pressing the picker's close
    // button before any row is chosen.
    QTimer::singleShot(0, [&] { child<QPushButton>(*picker, "pushButton")->click(); });
    // If the close button didn't end the dialog, this timer rejects it after three seconds so the
    // test can't hang.
    QTimer::singleShot(3000, &host, &QDialog::reject);
    host.exec();
    QCOMPARE(picker->selectedProductCode(), QString());
}

void ProductManagementTest::hiddenColumnStaysHiddenInNextScreen()
{
    {
        ProductManagement screen(nullptr, false);
        QVERIFY(!products(screen)->isColumnHidden(kName));
        ModalResponder responder;
        // The column selector lists ID first, unchecked; unchecking Product Name and pressing OK
        // hides that column.
        responder.answerWith([](QWidget* selector) {
            auto* list = selector->findChild<QListWidget*>(QStringLiteral("listWidget"));
            QVERIFY(list);
            QCOMPARE(list->item(0)->text(), QStringLiteral("ID"));
            QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
            const auto items = list->findItems(QStringLiteral("Product Name"), Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            items.first()->setCheckState(Qt::Unchecked);
            selector->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
        });
        // The context menu runs its own event loop, so the first entry is chosen in advance before
        // the menu is opened.
        chooseFirstMenuEntry();
        screen.ShowContextMenuOnProductsTable(QPoint(5, 5));
        QVERIFY(responder.waitDone());
        QVERIFY(products(screen)->isColumnHidden(kName));
    }
    // The first screen is gone by now; the picker built here reads the same column choice from
    // AppContext and hides the name too.
    TillvaneDialog host;
    auto* picker = pickerIn<ProductManagement>(host);
    QVERIFY(products(*picker)->isColumnHidden(kName));
    QVERIFY(!products(*picker)->isColumnHidden(kCode));
    QVERIFY(!stock(*picker)->isColumnHidden(3)); // the stock list has a choice of its own
}

void ProductManagementTest::columnsAndDisplayTexts()
{
    // The tax name setting changes column titles, and sub-item mode y shows column 9.
    AppContext::instance()->settings->setValue(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("VAT"));
    AppContext::instance()->settings->setValue(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("y"));
    // The extra arguments give no image and the value 2; with them, column 11 reads YES and column
    // 10 reads NO.
    const int service = addProduct(conn, food, QStringLiteral("A1"), QStringLiteral("Delivery"), QString(), 2);
    QVERIFY(addStock(conn, service, QStringLiteral("S1"), QVariant(), 2) > 0);

    ProductManagement screen(nullptr, false);
    QAbstractItemModel* productModel = products(screen)->model();
    QCOMPARE(productModel->headerData(7, Qt::Horizontal).toString(), QStringLiteral("VAT Rate"));
    QVERIFY(!products(screen)->isColumnHidden(9));
    products(screen)->setCurrentIndex(rowOf(products(screen), kCode, QStringLiteral("A1")));
    const QModelIndex row = rowOf(products(screen), kCode, QStringLiteral("A1"));
    QCOMPARE(productModel->index(row.row(), 11).data().toString(), QStringLiteral("YES"));
    QCOMPARE(productModel->index(row.row(), 10).data().toString(), QStringLiteral("NO"));

    QAbstractItemModel* stockModel = stock(screen)->model();
    QCOMPARE(stockModel->headerData(8, Qt::Horizontal).toString(), QStringLiteral("Sale Price Without VAT"));
    QCOMPARE(stockModel->index(0, 11).data().toString(), QStringLiteral("NO"));
    // Logical stock column 11 is shown at visual position 14, so the screen moves columns and
    // doesn't only hide them.
    QCOMPARE(stock(screen)->horizontalHeader()->visualIndex(11), 14);

    // With tax off the tax rate column 7 is hidden, and with sub-item mode n columns 4, 9 and 10
    // are hidden too.
    AppContext::instance()->settings->setValue(QStringLiteral("enable_tax"), false);
    AppContext::instance()->settings->setValue(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n"));
    ProductManagement plain(nullptr, false);
    QVERIFY(products(plain)->isColumnHidden(7));
    for (int column : {4, 9, 10})
        QVERIFY(products(plain)->isColumnHidden(column));
    // The stock tab's list is built as the tab opens, no product chosen yet,
    // with its titles and row numbers on screen.
    QVERIFY(!stock(plain)->model());
    // Header visibility is only true in a shown window, so the screen is shown and exposed before
    // the tab is opened.
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    plain.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
    QVERIFY(stock(plain)->horizontalHeader()->isVisible());
    QVERIFY(stock(plain)->verticalHeader()->isVisible());
    QVERIFY(stock(plain)->isColumnHidden(10));
    QCOMPARE(stock(plain)->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Vendor"));
}

// A file name is one long word: the note must break it so the whole name is
// read inside the picture box, not clipped at both sides.
void ProductManagementTest::missingImageNameFitsThePictureBox()
{
    const QString folder = QDir::tempPath();
    const QString file = QStringLiteral("organic_oat_milk_one_litre_carton_front_view_2026.png");
    // The folder is set before the screen is built and removed at once; the note still names it,
    // so the screen keeps the folder it read when built.
    AppContext::instance()->settings->setValue(QStringLiteral("IMAGES_FOLDER"), folder);
    addProduct(conn, food, QStringLiteral("P1"), QStringLiteral("Oat milk"), file);
    ProductManagement screen(nullptr, false);
    AppContext::instance()->settings->remove(QStringLiteral("IMAGES_FOLDER"));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    products(screen)->setCurrentIndex(rowOf(products(screen), kCode, QStringLiteral("P1")));

    auto* note = child<QLabel>(screen, "labelImage");
    // Line breaks inserted by the label are removed so the text compares with the plain message
    // and full path.
    QCOMPARE(note->text().remove(QLatin1Char('\n')),
             QStringLiteral("Image not found in images folder: ") + QDir(folder).filePath(file));
    // Word wrap breaks at blanks; no piece between blanks and breaks may be wider than the box.
    for (const QString& piece : note->text().split(QRegularExpression(QStringLiteral("[ \n]"))))
        QVERIFY2(note->fontMetrics().horizontalAdvance(piece) <= note->contentsRect().width(), qPrintable(piece));
}

// The importer writes stock batches: a role with products alone does not reach it.
void ProductManagementTest::importChecksItsModule()
{
    ProductManagement screen(nullptr, false);
    // The role grants only the product management module, for as long as this object lives.
    const TestSupport::OneModuleRole role(PRODUCT_MANAGEMENT);
    // The import button's click must open a Module Permission window first, because the importer
    // needs a module the role lacks.
    QCOMPARE(TestSupport::firstWindowOfClick(screen.findChild<QPushButton*>(QStringLiteral("pushImport"))),
             QStringLiteral("Module Permission"));
}

// Builds the test program's main for this class; the moc include below is needed because Q_OBJECT
// is declared in this file.
TILLVANE_TEST_MAIN(ProductManagementTest)
#include "tst_productmanagement.moc"
