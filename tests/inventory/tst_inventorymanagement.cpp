/*
 * Tests the stock list screen, InventoryManagement, against a shared test database that
 * initTestCase builds once. Before each test, init clears products, settings, the date format and
 * remembered columns, then adds one category and the product "P1"/"Apple" that most stock rows
 * hang off. Each test adds its own stock rows, builds a screen, and reads its table by object name
 * and column index. It uses row lookups by stock code and ModalResponder answers for the boxes and
 * dialogs the screen opens. The cases cover the sorting rule, sorting on stored values, search
 * escaping, expiry search, paging, edit and delete, picker mode, remembered hidden columns, the
 * picture label, the module check and column widths.
 */
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/tillvanedialog.h"
#include "inventory/inventorymanagement.h"
#include "foundation/logic/moduleids.h"
#include "inventory/pickers.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>

using namespace InventoryTest;

namespace {

// Column indexes in the list's table; they must follow the screen's column order, or every lookup
// reads the wrong cells.
const int kStockCode = 3;
const int kProductName = 6;

// Looked up by object name, so it gives null if the view is renamed.
QTableView* table(InventoryManagement& screen)
{
    return screen.findChild<QTableView*>(QStringLiteral("tableViewItems"));
}

// The proxy row whose stock code is code, or an invalid index.
QModelIndex rowOf(InventoryManagement& screen, const QString& code)
{
    return InventoryTest::rowOf(table(screen), kStockCode, code);
}

// Emits the signal instead of simulating mouse clicks, so the row needs no on-screen position or
// visible window.
void doubleClick(QTableView* view, const QModelIndex& index)
{
    emit view->doubleClicked(index);
}

} // namespace

class InventoryManagementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sortingRule_data();
    void sortingRule();
    void sortsByStoredValues_data();
    void sortsByStoredValues();
    void searchMatchesTypedText_data();
    void searchMatchesTypedText();
    void expirySearch();
    void pagesHoldEveryMatchOnce_data();
    void pagesHoldEveryMatchOnce();
    void editOpensBatchEditorOnSelectedRow();
    void deleteAsksOnceAndDeletesEverySelectedRow();
    void pickerReturnsDoubleClickedCode();
    void pickerClosedWithoutPickReturnsNothing();
    void hiddenColumnStaysHiddenInNextScreen();
    void missingPictureTextDoesNotStick();
    void barcodesCheckItsModule();
    void columnsFitTheRowsOnScreen();
    void cellsFitWithoutEliding_data();
    void cellsFitWithoutEliding();

private:
    // Shared by every test in this class; init empties it between tests rather than rebuilding it.
    TestDatabase db{QStringLiteral("lists")};
    QSqlDatabase conn;
    // Refilled in each init; -1 until then.
    int categoryId = -1;
    int productId = -1;
};

void InventoryManagementTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
}

void InventoryManagementTest::init()
{
    QVERIFY(clearProducts(conn));
    // Settings are cleared before the date format is reloaded, so the format comes from the
    // defaults. The remembered columns are cleared too, so a column hidden by one test does not
    // stay hidden in the next.
    TestSupport::clearSettings();
    AppContext::instance()->loadDateFormat();
    silenceTips();
    AppContext::instance()->inventoryColumns.clear();
    categoryId = addCategory(conn, QStringLiteral("Food"));
    productId = addProduct(conn, categoryId, QStringLiteral("P1"), QStringLiteral("Apple"));
    QVERIFY(productId > 0);
}

void InventoryManagementTest::sortingRule_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("sortedAtStart");
    QTest::addColumn<bool>("dropped");
    // 999 rows is the last count with sorting on from the start and its checkbox hidden; at 1000
    // the list keeps the server's order and offers the checkbox unchecked. Each count is also run
    // after the session was killed.
    QTest::newRow("999 rows sort by stock code") << 999 << true << false;
    QTest::newRow("1000 rows keep the server's order") << 1000 << false << false;
    QTest::newRow("999 rows, the connection dropped while idle") << 999 << true << true;
    QTest::newRow("1000 rows, the connection dropped while idle") << 1000 << false << true;
}

void InventoryManagementTest::sortingRule()
{
    QFETCH(int, rows);
    QFETCH(bool, sortedAtStart);
    QFETCH(bool, dropped);
    QVERIFY(addManyStock(conn, productId, rows));
    // The server ends the till's session (its idle timeout, a restart): the
    // list's first statement, sent while its form is built, meets the end.
    QSqlQuery session(*DatabaseManager::instance()->inventoryDatabase());
    QVERIFY(session.exec(QStringLiteral("SELECT CONNECTION_ID()")) && session.next());
    const qlonglong before = session.value(0).toLongLong();
    if (dropped) {
        // Killed from a separate server connection, so the screen must reconnect and still load
        // every row.
        QSqlQuery killer(TestDatabase::serverConnection());
        QVERIFY(killer.exec(QStringLiteral("KILL %1").arg(before)));
    }

    InventoryManagement screen(nullptr, false);
    auto* box = child<QCheckBox>(screen, "checkEnableSorting");
    QCOMPARE(box->isHidden(), sortedAtStart);
    QCOMPARE(box->isChecked(), false);
    QCOMPARE(table(screen)->isSortingEnabled(), sortedAtStart);

    QStringList codes = columnTexts(table(screen), kStockCode);
    QCOMPARE(codes.size(), rows);
    QVERIFY(session.exec(QStringLiteral("SELECT CONNECTION_ID()")) && session.next());
    // After a kill, the connection id differs from the one taken before; without a kill, it must
    // be unchanged.
    QCOMPARE(session.value(0).toLongLong() != before, dropped);
    QStringList sorted = codes;
    sorted.sort();
    if (sortedAtStart) {
        QCOMPARE(codes, sorted);
        return;
    }
    QCOMPARE(codes.first(), QStringLiteral("S1000")); // inserted first
    box->setChecked(true);
    QVERIFY(table(screen)->isSortingEnabled());
    // Sorted on the server: a page held, the rest read page by page in order.
    QCOMPARE(table(screen)->model()->rowCount(), PagedQueryModel::pageSize);
    QCOMPARE(columnTexts(table(screen), kStockCode), sorted);
    box->setChecked(false);
    QVERIFY(!table(screen)->isSortingEnabled());
}

void InventoryManagementTest::sortsByStoredValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("codes"); // ascending
    // Shown as "9", "10", "100" and "31/12/2026", "02/01/2027": their texts sort otherwise.
    QTest::newRow("quantity") << 10 << QStringList{"S9", "S10", "S100"};
    QTest::newRow("sale price") << 13 << QStringList{"S9", "S10", "S100"};
    // S100 has no expiry date, so it sorts first, ahead of S10 (2026) and S9 (2027).
    QTest::newRow("expiry, none first") << 8 << QStringList{"S100", "S10", "S9"};
}

void InventoryManagementTest::sortsByStoredValues()
{
    QFETCH(int, column);
    QFETCH(QStringList, codes);
    AppContext::instance()->settings->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("DD/MM/YYYY"));
    AppContext::instance()->loadDateFormat();
    QVERIFY(addStock(conn, productId, QStringLiteral("S9"), QDate(2027, 1, 2)) > 0);
    QVERIFY(addStock(conn, productId, QStringLiteral("S10"), QDate(2026, 12, 31)) > 0);
    QVERIFY(addStock(conn, productId, QStringLiteral("S100")) > 0);
    // SUBSTRING(BAR_CODE, 2) drops the leading S, so S9 gets quantity 9 and sale price 9.25, and
    // S100 gets 100 and 100.25.
    QVERIFY(insert(conn, QStringLiteral("UPDATE tblInventory SET QUANTITY = SUBSTRING(BAR_CODE, 2), "
                                        "SALE_PRICE = SUBSTRING(BAR_CODE, 2) + 0.25")) >= 0);

    InventoryManagement screen(nullptr, false);
    // Confirms the dates are shown as DD/MM/YYYY, whose text order differs from date order.
    QVERIFY(columnTexts(table(screen), 8).contains(QStringLiteral("02/01/2027")));
    table(screen)->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(columnTexts(table(screen), kStockCode), codes);
}

void InventoryManagementTest::searchMatchesTypedText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");
    // Apple is the stock row the test adds for the init product; the other six are added below.
    const QStringList all{QStringLiteral("50 off"), QStringLiteral("50% off"), QStringLiteral("a_b"),
        QStringLiteral("Apple"), QStringLiteral("axb"), QStringLiteral("Back\\slash"), QStringLiteral("Kids' Toys")};
    QTest::newRow("all fields empty lists everything") << "editName" << "" << all;
    QTest::newRow("name part") << "editName" << "off" << QStringList{"50 off", "50% off"};
    // As LIKE wildcards, "50%" would also match "50 off" and "a_b" would match "axb"; the search
    // must treat both characters literally.
    QTest::newRow("percent is a character") << "editName" << "50%" << QStringList{"50% off"};
    QTest::newRow("underscore is a character") << "editName" << "a_b" << QStringList{"a_b"};
    QTest::newRow("backslash") << "editName" << "k\\s" << QStringList{"Back\\slash"};
    QTest::newRow("quote") << "editName" << "s' T" << QStringList{"Kids' Toys"};
    // The text is a backslash and a quote, which appear in that order in no name, so nothing may
    // match.
    QTest::newRow("nothing matches") << "editName" << "\\'" << QStringList{};
    // The category's own name holds a quote and a backslash; only Kids' Toys is in it.
    QTest::newRow("category") << "lineCategory" << "Toy'\\" << QStringList{"Kids' Toys"};
    QTest::newRow("product code") << "lineProductCode" << "%" << QStringList{"50% off"};
    QTest::newRow("stock code") << "editCode" << "S-a_b" << QStringList{"a_b"};
}

void InventoryManagementTest::searchMatchesTypedText()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QVERIFY(addStock(conn, productId, QStringLiteral("S-Apple")) > 0);
    const int toys = addCategory(conn, QStringLiteral("Toy'\\s"));
    const QStringList others{"50 off", "50% off", "a_b", "axb", "Back\\slash", "Kids' Toys"};
    for (const QString& name : others) {
        // "50% off" gets the code "P%", and every other product gets "P-" plus its name, so a
        // literal "%" in the code field finds only that one.
        const int id = addProduct(conn, name == QLatin1String("Kids' Toys") ? toys : categoryId,
            name == QLatin1String("50% off") ? QStringLiteral("P%") : QStringLiteral("P-") + name, name);
        QVERIFY(addStock(conn, id, QStringLiteral("S-") + name) > 0);
    }

    InventoryManagement screen(nullptr, false);
    const QStringList everything = columnTexts(table(screen), kProductName);
    // Seven rows: S-Apple plus the six added in the loop.
    QCOMPARE(everything.size(), 7);
    child<QLineEdit>(screen, field.toLatin1().constData())->setText(text);
    // Return in the field runs the search without the search button.
    QTest::keyClick(child<QLineEdit>(screen, field.toLatin1().constData()), Qt::Key_Return);
    QStringList found = columnTexts(table(screen), kProductName);
    found.sort();
    names.sort();
    QCOMPARE(found, names);

    child<QPushButton>(screen, "buttonShowAll")->click();
    // Show All restores the same rows in the same order as before the search.
    QCOMPARE(columnTexts(table(screen), kProductName), everything);
}

void InventoryManagementTest::expirySearch()
{
    QVERIFY(addStock(conn, productId, QStringLiteral("S-none")) > 0);
    QVERIFY(addStock(conn, productId, QStringLiteral("S-2nd"), QDate(2030, 1, 2)) > 0);
    QVERIFY(addStock(conn, productId, QStringLiteral("S-3rd"), QDate(2030, 1, 3)) > 0);

    InventoryManagement screen(nullptr, false);
    auto* expiry = child<QCheckBox>(screen, "checkBoxExpiry");
    auto* date = child<QDateEdit>(screen, "dateEditExpiry");
    // The date field is enabled only while the expiry box is checked.
    QVERIFY(!date->isEnabled());
    expiry->setChecked(true);
    QVERIFY(date->isEnabled());
    date->setDate(QDate(2030, 1, 2));
    child<QPushButton>(screen, "buttonSearch")->click();
    // Only S-2nd is found: the row without a date and the row dated a day later are both left out.
    QCOMPARE(columnTexts(table(screen), kStockCode), QStringList{"S-2nd"});
}

void InventoryManagementTest::pagesHoldEveryMatchOnce_data()
{
    QTest::addColumn<QString>("code");
    QTest::newRow("every row") << "";
    QTest::newRow("a few rows far apart") << "7";
    QTest::newRow("one row at the end") << "S0001";
}

// The list reads its rows a page at a time; whatever the matches' spread, the
// rows shown are those of the statement, each once, in stock id order.
void InventoryManagementTest::pagesHoldEveryMatchOnce()
{
    QFETCH(QString, code);
    QVERIFY(addManyStock(conn, productId, 2000));
    QSqlQuery query(conn);
    // Every id divisible by 13 is deleted (for example 13, 26, 39), so pages cannot assume
    // consecutive ids.
    QVERIFY(query.exec(QStringLiteral("DELETE FROM tblInventory WHERE ID % 13 = 0"))); // gaps in the ids
    QStringList expected;
    // The expected rows come from the same LIKE match, in id order, read straight from the
    // database.
    query.prepare(QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE BAR_CODE LIKE ? ORDER BY ID"));
    query.addBindValue(QStringLiteral("%") + code + QStringLiteral("%"));
    QVERIFY(query.exec());
    while (query.next())
        expected << query.value(0).toString();

    InventoryManagement screen(nullptr, false);
    child<QLineEdit>(screen, "editCode")->setText(code);
    child<QPushButton>(screen, "buttonSearch")->click();
    QCOMPARE(columnTexts(table(screen), kStockCode), expected);
}

void InventoryManagementTest::editOpensBatchEditorOnSelectedRow()
{
    for (const char* code : {"S1", "S2"})
        QVERIFY(addStock(conn, productId, QLatin1String(code)) > 0);
    InventoryManagement screen(nullptr, false);
    auto* edit = child<QPushButton>(screen, "buttonEdit");
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // Enabled by hand because the button may start disabled with no selection; the click must then
    // report that nothing is selected.
    edit->setEnabled(true);
    edit->click();
    QCOMPARE(boxesSeen(responder), QStringList{"Edit Item: No item selected. Please select from the above table"});

    QString seen;
    // The editor handler records what the editor shows, then changes the row in the database and
    // rejects the dialog. The list must reload after the editor closes, even when it was
    // cancelled.
    responder.answerWith([&](QWidget* editor) {
        seen = editorSeen(editor, "lineEditBarCode");
        // A change saved in the editor shows in the list once it closes.
        QSqlQuery(conn).exec(QStringLiteral("UPDATE tblInventory SET BAR_CODE = 'S2-changed' WHERE BAR_CODE = 'S2'"));
        static_cast<QDialog*>(editor)->reject();
    });
    table(screen)->setCurrentIndex(rowOf(screen, QStringLiteral("S2")));
    edit->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(seen, QStringLiteral("CAddNewItemsBatch | Update Inventory item | S2"));
    QVERIFY(rowOf(screen, QStringLiteral("S2-changed")).isValid());
}

void InventoryManagementTest::deleteAsksOnceAndDeletesEverySelectedRow()
{
    for (const char* code : {"S1", "S2", "S3", "S4"})
        QVERIFY(addStock(conn, productId, QLatin1String(code)) > 0);
    InventoryManagement screen(nullptr, false);
    QTableView* view = table(screen);
    // Three of the four rows are selected, leaving S2.
    selectRows(view, kStockCode, {QStringLiteral("S1"), QStringLiteral("S3"), QStringLiteral("S4")});

    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok); // a second box would be a fault
    child<QPushButton>(screen, "buttonDelete")->setEnabled(true);
    child<QPushButton>(screen, "buttonDelete")->click();
    QCOMPARE(boxesSeen(responder),
        QStringList{"Delete Inventory Item: Do you really want to delete 3 selected stock item(s)?"});
    // Both the view and the table are left holding only S2.
    QCOMPARE(columnTexts(view, kStockCode), QStringList{"S2"});
    QSqlQuery left(conn);
    QVERIFY(left.exec(QStringLiteral("SELECT BAR_CODE FROM tblInventory")));
    QVERIFY(left.next());
    QCOMPARE(left.value(0).toString(), QStringLiteral("S2"));
    QVERIFY(!left.next());
}

void InventoryManagementTest::pickerReturnsDoubleClickedCode()
{
    for (const char* code : {"S1", "S2", "S3"})
        QVERIFY(addStock(conn, productId, QLatin1String(code)) > 0);
    // A shown window that the picker must hide while it is open.
    QWidget busy;
    busy.show();
    ModalResponder responder;
    responder.answerWith([&](QWidget* host) {
        // In picker mode the host is 950×600, the close frame shows, the button group is hidden,
        // and the status line tells how to pick a row.
        QCOMPARE(host->size(), QSize(950, 600));
        QVERIFY(busy.isHidden());
        auto* picker = host->findChild<InventoryManagement*>();
        QVERIFY(picker);
        QVERIFY(!child<QWidget>(*picker, "frameCloseButton")->isHidden());
        QVERIFY(child<QWidget>(*picker, "groupBoxButtons")->isHidden());
        QCOMPARE(child<QLabel>(*picker, "labelStatus")->text(),
            QStringLiteral("SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON."));
        doubleClick(table(*picker), rowOf(*picker, QStringLiteral("S2")));
    });
    QCOMPARE(pickStockCode(nullptr, &busy), QStringLiteral("S2"));
    QVERIFY(responder.waitDone());
    // The first window seen is the host dialog, not the list.
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Tillvane Network"));
}

void InventoryManagementTest::pickerClosedWithoutPickReturnsNothing()
{
    QVERIFY(addStock(conn, productId, QStringLiteral("S1")) > 0);
    TillvaneDialog host;
    auto* picker = pickerIn<InventoryManagement>(host);
    // Runs once the host's event loop starts: selects S1 and closes without picking it. The 3000
    // ms reject below only ends the loop if the close does not.
    QTimer::singleShot(0, [&] {
        table(*picker)->setCurrentIndex(rowOf(*picker, QStringLiteral("S1")));
        child<QPushButton>(*picker, "pushClose")->click();
    });
    QTimer::singleShot(3000, &host, &QDialog::reject);
    host.exec();
    // A selected row that was never picked gives an empty code.
    QCOMPARE(picker->selectedBarcode(), QString());
}

void InventoryManagementTest::hiddenColumnStaysHiddenInNextScreen()
{
    const int kCategory = 5;
    {
        InventoryManagement screen(nullptr, false);
        QVERIFY(!table(screen)->isColumnHidden(kCategory));
        ModalResponder responder;
        responder.answerWith([](QWidget* selector) {
            auto* list = selector->findChild<QListWidget*>(QStringLiteral("listWidget"));
            QVERIFY(list);
            const auto items = list->findItems(QStringLiteral("Category"), Qt::MatchExactly);
            QCOMPARE(items.size(), 1);
            items.first()->setCheckState(Qt::Unchecked);
            selector->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
        });
        // The first entry of the context menu is chosen, which should open the Hide/Show Columns
        // window handled above.
        chooseFirstMenuEntry();
        screen.ShowContextMenuOnInventoryTable(QPoint(5, 5));
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.first().title, QStringLiteral("Hide/Show Columns"));
        QVERIFY(table(screen)->isColumnHidden(kCategory));
    }
    // The first screen is gone; this one must read the hidden column back from what was stored.
    // Column 0 is hidden and the name column shown, as they are by default.
    InventoryManagement next(nullptr, false);
    QVERIFY(table(next)->isColumnHidden(kCategory));
    QVERIFY(!table(next)->isColumnHidden(kProductName));
    QVERIFY(table(next)->isColumnHidden(0));
}

void InventoryManagementTest::missingPictureTextDoesNotStick()
{
    QTemporaryDir images;
    // The empty file present.png exists only in the images folder. Both products name pictures
    // under another folder, so the screen finds the picture by its file name in IMAGES_FOLDER.
    QFile present(images.filePath(QStringLiteral("present.png")));
    QVERIFY(present.open(QIODevice::WriteOnly));
    present.close();
    AppContext::instance()->settings->setValue(QStringLiteral("IMAGES_FOLDER"), images.path());
    const int missing = addProduct(conn, categoryId, QStringLiteral("P2"), QStringLiteral("Missing"),
        QStringLiteral("/elsewhere/missing.png"));
    const int shown = addProduct(conn, categoryId, QStringLiteral("P3"), QStringLiteral("Shown"),
        QStringLiteral("/elsewhere/present.png"));
    QVERIFY(addStock(conn, missing, QStringLiteral("S-missing")) > 0);
    QVERIFY(addStock(conn, shown, QStringLiteral("S-shown")) > 0);
    QVERIFY(addStock(conn, productId, QStringLiteral("S-none")) > 0);

    InventoryManagement screen(nullptr, false);
    auto* label = child<QLabel>(screen, "labelImage");
    table(screen)->setCurrentIndex(rowOf(screen, QStringLiteral("S-missing")));
    QCOMPARE(label->text(), QStringLiteral("NOT FOUND"));
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {border-image:url(); }"));
    // A missing picture does not disable Edit.
    QVERIFY(child<QPushButton>(screen, "buttonEdit")->isEnabled());

    table(screen)->setCurrentIndex(rowOf(screen, QStringLiteral("S-shown")));
    // Moving to a row whose picture exists clears the "NOT FOUND" text left by the previous row.
    QCOMPARE(label->text(), QString());
    QCOMPARE(label->styleSheet(),
        QStringLiteral("QLabel {border-image:url(%1/present.png); }").arg(images.path()));

    table(screen)->setCurrentIndex(rowOf(screen, QStringLiteral("S-none")));
    // A product with no picture gets the built-in placeholder image.
    QCOMPARE(label->styleSheet(), QStringLiteral("QLabel {border-image:url(:/resources/images/NoImageAvailable.jpg); }"));
}

// The label generator is a module of its own, not part of the stock list.
void InventoryManagementTest::barcodesCheckItsModule()
{
    InventoryManagement screen(nullptr, false);
    // The role grants only INVENTORY_MANAGEMENT, so clicking the barcode button must stop at the
    // permission box.
    const TestSupport::OneModuleRole role(INVENTORY_MANAGEMENT);
    QCOMPARE(TestSupport::firstWindowOfClick(screen.findChild<QPushButton*>(QStringLiteral("pushBarcodes"))),
             QStringLiteral("Module Permission"));
}

// A column fits its title and the rows a screen shows, not a long text far
// down the page of rows read; a search that brings that row up fits it.
void InventoryManagementTest::columnsFitTheRowsOnScreen()
{
    QVERIFY(addManyStock(conn, productId, 1200));
    // 48 characters: "Far aisle " followed by 38 W.
    const QString farText = QStringLiteral("Far aisle ") + QString(38, QLatin1Char('W'));
    QSqlQuery update(conn);
    QVERIFY(update.exec(QStringLiteral("UPDATE tblInventory SET STORAGE_LOCATION = IF(BAR_CODE = 'S1000', '%1', "
                                       "'Shelf by the door') WHERE BAR_CODE IN ('S1000', 'S1199')")
                            .arg(farText)));
    InventoryManagement screen(nullptr, false);
    QTableView* view = table(screen);
    const int location = 9;
    const auto textWidth = [view](const QString& text) { return view->fontMetrics().horizontalAdvance(text); };
    // S1000 is row 200, which is read with the first page but lies below the rows on screen; S1199
    // is one of the rows on screen.
    QCOMPARE(view->model()->index(200, kStockCode).data().toString(), QStringLiteral("S1000"));
    QVERIFY(view->columnWidth(location) >= view->horizontalHeader()->sectionSizeHint(location));
    QVERIFY(view->columnWidth(location) >= textWidth(QStringLiteral("Shelf by the door")));
    QVERIFY2(view->columnWidth(location) < textWidth(farText),
             qPrintable(QString::number(view->columnWidth(location))));

    child<QLineEdit>(screen, "editCode")->setText(QStringLiteral("S1000"));
    child<QPushButton>(screen, "buttonSearch")->click();
    // Once the search brings S1000 up on screen, the column widens to fit its long text.
    QVERIFY(view->columnWidth(location) >= textWidth(farText));
}

void InventoryManagementTest::cellsFitWithoutEliding_data()
{
    QTest::addColumn<QString>("location");
    // Each row is measured by its real glyph widths (narrow or wide letters, kerned pairs, joined
    // Arabic, Devanagari combining marks), so no estimate from character counts fits them all.
    QTest::newRow("narrow letters") << QStringLiteral("Shelf iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii");
    QTest::newRow("wide letters") << QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    QTest::newRow("kerned pairs") << QStringLiteral("AVAVAV Tower, WAVE Yard, LTA Floor");
    QTest::newRow("joined right to left") << QStringLiteral("مخزن الطابق الأول بجانب الباب الخلفي");
    QTest::newRow("combining marks") << QStringLiteral("भंडार कक्ष दो, पिछला दरवाज़ा, ऊपरी शेल्फ़");
}

// A fitted column is as wide as the table's own delegate wants each cell on
// screen, whatever its letters: a cell narrower than that is cut short with "...".
void InventoryManagementTest::cellsFitWithoutEliding()
{
    QFETCH(QString, location);
    QVERIFY(addStock(conn, productId, QStringLiteral("S-far")) > 0);
    QSqlQuery update(conn);
    update.prepare(QStringLiteral("UPDATE tblInventory SET STORAGE_LOCATION = ? WHERE BAR_CODE = 'S-far'"));
    update.addBindValue(location);
    QVERIFY(update.exec());

    InventoryManagement screen(nullptr, false);
    QTableView* view = table(screen);
    const int column = 9;
    const QModelIndex cell = view->model()->index(rowOf(screen, QStringLiteral("S-far")).row(), column);
    QCOMPARE(cell.data().toString(), location);
    // The width the delegate asks for the cell, plus one pixel for the grid line when the grid is
    // shown.
    const int wanted = view->sizeHintForIndex(cell).width() + (view->showGrid() ? 1 : 0);
    QVERIFY2(view->columnWidth(column) >= wanted,
             qPrintable(QStringLiteral("%1 < %2").arg(view->columnWidth(column)).arg(wanted)));
}

TILLVANE_TEST_MAIN(InventoryManagementTest)
#include "tst_inventorymanagement.moc"
