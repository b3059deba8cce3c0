/*
 * Exercises the purchase-order list screen against a test database: each test seeds rows through
 * addOrder and addItems, builds a PurchaseManagement screen, then reads its table view, the source
 * model behind the view's proxy, or its buttons and filter widgets. init empties the tables and
 * settings before every test, reloads the date and time formats, sets US English, and adds the two
 * vendors whose ids the tests pass to addOrder. Modal dialogs are answered by a ModalResponder
 * whose answers are queued before the click that opens them. cleanup drops the delete-refusing
 * trigger that failedDeleteKeepsOrderWhole creates, so later tests can delete orders again.
 */
#include "foundation/logic/pagedquerymodel.h"
#include "purchasing/logic/purchasemodel.h"
#include "purchasing/purchasemanagement.h"
#include "tests/purchasing/purchasingfixture.h"
#include "tests/support/markingtranslator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>

using namespace PurchasingTest;

namespace {

// Looks up the screen's list view by its object name, so every check goes through the widget the
// user sees.
QTableView* table(PurchaseManagement& screen)
{
    return child<QTableView>(screen, "tableViewItems");
}

QAbstractItemModel* source(PurchaseManagement& screen)
{
    // The static_cast assumes the view's model is a QSortFilterProxyModel. The source model is
    // read because its column numbers and header texts stay fixed whatever the view sorts, hides
    // or reorders.
    return static_cast<QSortFilterProxyModel*>(table(screen)->model())->sourceModel();
}

// The order numbers shown, in the table's order.
QStringList numbers(PurchaseManagement& screen)
{
    return InventoryTest::columnTexts(table(screen), 0);
}

// An invalid date becomes an empty string, which addOrder's NULLIF(?, '') stores as NULL. For
// example, QDate() stores no date and QDate(2026, 3, 1) stores "2026-03-01".
QString sqlDate(const QDate& day)
{
    return day.isValid() ? day.toString(Qt::ISODate) : QString();
}

} // namespace

// One test slot per behaviour of the list screen; the data-driven slots take their rows from the
// matching _data function.
class PurchaseListTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsColumnsAndTexts();
    void listsOrdersUnderTranslatedTitles();
    void searches_data();
    void searches();
    void searchKeepsFilterAfterReload();
    void editOpensTheOrderOfTheRow();
    void sortingRule_data();
    void sortingRule();
    void overdueMarker_data();
    void overdueMarker();
    void deletesAfterOneQuestion_data();
    void deletesAfterOneQuestion();
    void failedDeleteKeepsOrderWhole();
    void amountsInLocale();

private:
    // Inserts one order and returns the value of insert, which the tests use as the new order's
    // id. total fills SUB_TOTAL, TOTAL and PAID_AMOUNT alike. LAST_MODIFIED is fixed so that the
    // shown time can be compared exactly.
    int addOrder(int vendor, int status, const QDate& sent = QDate(), const QDate& delivery = QDate(),
                 int payment = 0, double total = 0)
    {
        return insert(conn,
                      QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, SENT_DATE, DELIVERY_DATE, "
                                     "PAYMENT_STATUS, SUB_TOTAL, TOTAL, PAID_AMOUNT, LAST_MODIFIED) "
                                     "VALUES (?, ?, NULLIF(?, ''), NULLIF(?, ''), ?, ?, ?, ?, '2026-04-05 13:14:15')"),
                      {vendor, status, sqlDate(sent), sqlDate(delivery), payment, total, total, total});
    }
    // Creates a category and product named after the order ("C5" and "P5" for order 5) so each
    // call has its own product. It then adds count detail rows of quantity 1; a count of 0 still
    // creates the product but adds no rows.
    void addItems(int order, int count)
    {
        const int category = InventoryTest::addCategory(conn, QStringLiteral("C%1").arg(order));
        const int product = InventoryTest::addProduct(conn, category, QStringLiteral("P%1").arg(order),
                                                      QStringLiteral("Pens"));
        for (int i = 0; i < count; ++i)
            insert(conn, QStringLiteral("INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, BATCH_NUMBER) "
                                        "VALUES (?, ?, 1, 'B')"),
                   {order, product});
    }
    // Gives one row per order with its number of detail rows; the LEFT JOIN keeps orders without
    // items, counting 0. The tests compare these rows as "id|count", for example "12|1".
    QStringList orderRows()
    {
        return rows(conn, QStringLiteral("SELECT o.ID, COUNT(d.ID) FROM tblPOrders o LEFT JOIN tblPODetails d ON "
                                         "d.PORDER_ID = o.ID GROUP BY o.ID ORDER BY o.ID"));
    }

    // Database named for this suite; the same connection serves every test.
    TestDatabase db{QStringLiteral("plist")};
    QSqlDatabase conn;
    // Vendor ids set in init. The second vendor's name holds an apostrophe and a percent sign so
    // that searches and quoting meet both.
    int paper = 0;
    int quoted = 0;
};

void PurchaseListTest::initTestCase()
{
    QString error;
    // The schema is built once for the whole suite; a failure stops the run with the error text.
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    InventoryTest::silenceTips();
    conn = db.connection();
}

void PurchaseListTest::init()
{
    // Runs before every test function, so each one starts from empty tables, cleared settings and
    // freshly loaded formats.
    QVERIFY(clearAll(conn));
    TestSupport::clearSettings();
    AppContext::instance()->loadDateFormat();
    AppContext::instance()->loadTimeFormat();
    *AppContext::instance()->locale = QLocale(QLocale::English, QLocale::UnitedStates);
    paper = addVendor(conn, QStringLiteral("Paper Co"));
    quoted = addVendor(conn, QStringLiteral("O'Brien 100% Ink"));
}

void PurchaseListTest::cleanup()
{
    // Runs after every test function; the trigger exists only in failedDeleteKeepsOrderWhole,
    // hence IF EXISTS.
    QSqlQuery(conn).exec(QStringLiteral("DROP TRIGGER IF EXISTS refuse_order_delete"));
}

void PurchaseListTest::showsColumnsAndTexts()
{
    // Stored status 4 and payment 2 show as "CLOSED" and "PAID" in the checks below.
    addOrder(paper, 4, QDate(2026, 3, 1), QDate(2026, 3, 9), 2, 33);
    // Set before the screen is built; the tax column's title is expected to read "VAT".
    AppContext::instance()->settings->setValue(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("VAT"));
    PurchaseManagement screen(nullptr);
    QHeaderView* header = table(screen)->horizontalHeader();
    QStringList shown;
    // Walks the header in visual order and maps each position to its logical column, skipping
    // hidden ones, so the list is the titles left to right as shown.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!table(screen)->isColumnHidden(column))
            shown << source(screen)->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(shown, (QStringList{"ID", "Payment Status", "Vendor", "PO Status", "Sent Date", "Delivery Date",
                                 "Last Modified Time", "Sub Total", "VAT", "Paid Amount", "Total", "Notes"}));
    // Cells are read from the source model by logical column: 2 status, 3 sent date, 5 last
    // modified, 16 payment status, 17 an amount.
    const QModelIndex first = source(screen)->index(0, 0);
    const auto cell = [&](int column) { return first.sibling(0, column).data().toString(); };
    QCOMPARE(cell(2), QStringLiteral("CLOSED"));
    QCOMPARE(cell(3), QStringLiteral("2026/03/01"));
    QCOMPARE(cell(5), QStringLiteral("2026/04/05 13:14:15"));
    QCOMPARE(cell(16), QStringLiteral("PAID"));
    QCOMPARE(cell(17), QStringLiteral("33.00"));
    // Payment PAID is decorated green, while the CLOSED status cell carries black.
    QCOMPARE(first.sibling(0, 16).data(Qt::DecorationRole).value<QColor>(), QColor(Qt::green));
    QCOMPARE(first.sibling(0, 2).data(Qt::DecorationRole).value<QColor>(), QColor(Qt::black));
    // Edit starts disabled and is enabled only once a row is selected.
    QVERIFY(!child<QPushButton>(screen, "buttonEdit")->isEnabled());
    table(screen)->selectRow(0);
    QVERIFY(child<QPushButton>(screen, "buttonEdit")->isEnabled());
    QVERIFY(child<QPushButton>(screen, "buttonDelete")->isEnabled());
    QVERIFY(child<QComboBox>(screen, "comboStatus")->styleSheet().isEmpty());
}

void PurchaseListTest::listsOrdersUnderTranslatedTitles()
{
    // The date columns' titles are translated inside the statement; an apostrophe
    // in one must not end it.
    const int order = addOrder(paper, 4, QDate(2026, 3, 1), QDate(2026, 3, 9), 2, 33);
    // The translator is installed only while the screen is constructed, so only titles fetched
    // during construction carry the marking.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    PurchaseManagement screen(nullptr);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(numbers(screen), QStringList{QString::number(order)});
    // The expected title keeps its apostrophe, showing the statement was not cut short by it.
    QCOMPARE(source(screen)->headerData(3, Qt::Horizontal).toString(), QStringLiteral("«Sent Date'»"));
}

void PurchaseListTest::searches_data()
{
    // Orders 1..4: Paper Co DRAFT not paid sent 03-01 due 03-10; O'Brien SENT
    // paid sent 03-02 due 03-10; Paper Co CLOSED partly paid sent 03-02 due
    // 03-11; O'Brien DRAFT not paid without dates.
    QTest::addColumn<QString>("name");
    // The combo indexes are one above the stored codes, with 0 meaning any: index 1 finds stored
    // status 0 (DRAFT), and index 5 finds stored status 4 (CLOSED).
    QTest::addColumn<int>("status");
    // Likewise, payment index 3 finds stored payment 2 (PAID).
    QTest::addColumn<int>("payment");
    QTest::addColumn<QDate>("delivery");
    QTest::addColumn<QDate>("sent");
    // Expected orders are 1-based positions in the insertion order of searches, not database ids.
    QTest::addColumn<QList<int>>("expected");
    const QDate none;
    QTest::newRow("nothing") << "" << 0 << 0 << none << none << QList<int>{1, 2, 3, 4};
    QTest::newRow("quote") << "O'Brien" << 0 << 0 << none << none << QList<int>{2, 4};
    QTest::newRow("percent as typed") << "100%" << 0 << 0 << none << none << QList<int>{2, 4};
    // The underscore must match only itself, so "P_per" finds no vendor.
    QTest::newRow("wildcard is no wildcard") << "P_per" << 0 << 0 << none << none << QList<int>{};
    QTest::newRow("DRAFT") << "" << 1 << 0 << none << none << QList<int>{1, 4};
    QTest::newRow("CLOSED") << "" << 5 << 0 << none << none << QList<int>{3};
    QTest::newRow("PAID") << "" << 0 << 3 << none << none << QList<int>{2};
    // Lower-case "paper" still finds "Paper Co", so the name match ignores case here.
    QTest::newRow("name and status") << "paper" << 1 << 0 << none << none << QList<int>{1};
    QTest::newRow("delivery") << "" << 0 << 0 << QDate(2026, 3, 10) << none << QList<int>{1, 2};
    // Both dates must match: only order 2 has delivery 03-10 and was sent on 03-02.
    QTest::newRow("both dates") << "" << 0 << 0 << QDate(2026, 3, 10) << QDate(2026, 3, 2) << QList<int>{2};
}

void PurchaseListTest::searches()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(int, payment);
    QFETCH(QDate, delivery);
    QFETCH(QDate, sent);
    QFETCH(QList<int>, expected);
    QStringList ids;
    // Inserted in the order described in searches_data, so ids.at(n - 1) is order n.
    ids << QString::number(addOrder(paper, 0, QDate(2026, 3, 1), QDate(2026, 3, 10), 0))
        << QString::number(addOrder(quoted, 1, QDate(2026, 3, 2), QDate(2026, 3, 10), 2))
        << QString::number(addOrder(paper, 4, QDate(2026, 3, 2), QDate(2026, 3, 11), 1))
        << QString::number(addOrder(quoted, 0));
    PurchaseManagement screen(nullptr);
    child<QLineEdit>(screen, "editName")->setText(name);
    child<QComboBox>(screen, "comboStatus")->setCurrentIndex(status);
    child<QComboBox>(screen, "combo_payment_status")->setCurrentIndex(payment);
    // Each date filter counts only when its check box is ticked; rows without a date leave the box
    // unticked.
    child<QCheckBox>(screen, "checkDelivery")->setChecked(delivery.isValid());
    child<QDateEdit>(screen, "dateDelivery")->setDate(delivery);
    child<QCheckBox>(screen, "checkSent")->setChecked(sent.isValid());
    child<QDateEdit>(screen, "dateSent")->setDate(sent);
    // Pressing Return in the name field runs the search, with no click on the search button.
    QTest::keyClick(child<QLineEdit>(screen, "editName"), Qt::Key_Return);
    QStringList wanted;
    // Maps the 1-based expected positions to the real ids before comparing with the view.
    for (int order : expected)
        wanted << ids.at(order - 1);
    QCOMPARE(numbers(screen), wanted);
}

void PurchaseListTest::searchKeepsFilterAfterReload()
{
    // Only the orders of the "Paper" vendor should stay visible after the reload.
    const int kept = addOrder(paper, 1);
    addOrder(quoted, 1);
    PurchaseManagement screen(nullptr);
    child<QLineEdit>(screen, "editName")->setText(QStringLiteral("Paper"));
    child<QPushButton>(screen, "buttonSearch")->click();
    // Added after the search, so it can appear only through the reload that follows closing the
    // editor.
    addOrder(paper, 2);
    ModalResponder responder;
    // Queued before the click because the editor opens modally and would otherwise block the test.
    responder.answer(QMessageBox::Cancel); // the new order's editor, closed unchanged
    child<QPushButton>(screen, "buttonAddNew")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.first().className, QStringLiteral("AddEditPurchaseOrder"));
    // The reload keeps the name filter: the two Paper orders show, with the one searched for
    // first.
    QCOMPARE(numbers(screen).size(), 2);
    QCOMPARE(numbers(screen).first(), QString::number(kept));
    child<QPushButton>(screen, "buttonShowAll")->click();
    QCOMPARE(numbers(screen).size(), 3);
    // Show All lists every order but leaves the typed name in place.
    QCOMPARE(child<QLineEdit>(screen, "editName")->text(), QStringLiteral("Paper"));
}

void PurchaseListTest::editOpensTheOrderOfTheRow()
{
    addOrder(paper, 0);
    const int second = addOrder(quoted, 1, QDate(2026, 3, 2));
    PurchaseManagement screen(nullptr);
    ModalResponder responder;
    // Forced on so that the click reaches the slot even without a selection.
    child<QPushButton>(screen, "buttonEdit")->setEnabled(true);
    child<QPushButton>(screen, "buttonEdit")->click(); // without a current row nothing opens
    QCOMPARE(responder.seen.size(), 0);
    QString number;
    QString vendor;
    // Reads the editor's number and vendor, then rejects the dialog so that nothing is saved.
    responder.answerWith([&](QWidget* editor) {
        number = editor->findChild<QLineEdit*>(QStringLiteral("linePoNumber"))->text();
        vendor = editor->findChild<QComboBox*>(QStringLiteral("comboVendors"))->currentText();
        static_cast<QDialog*>(editor)->reject();
    });
    // The row is found by id in column 0, because the view's order need not match insertion order.
    const QModelIndex row = InventoryTest::rowOf(table(screen), 0, QString::number(second));
    table(screen)->setCurrentIndex(row);
    emit table(screen)->doubleClicked(row);
    QVERIFY(responder.waitDone());
    QCOMPARE(number, QString::number(second));
    QCOMPARE(vendor, QStringLiteral("O'Brien 100% Ink"));
}

void PurchaseListTest::sortingRule_data()
{
    QTest::addColumn<int>("orders");
    QTest::addColumn<bool>("sorted");
    // The screen sorts by itself below 1000 orders; from 1000 on, sorting starts off and the check
    // box that turns it on is shown.
    QTest::newRow("none") << 0 << true;
    QTest::newRow("999") << 999 << true;
    QTest::newRow("1000") << 1000 << false;
}

void PurchaseListTest::sortingRule()
{
    QFETCH(int, orders);
    QFETCH(bool, sorted);
    QSqlQuery fill(conn);
    // orders == 0 skips the insert. Otherwise the seq_1_to_N table yields N rows, and MOD(seq, 5)
    // cycles statuses 0 to 4.
    QVERIFY2(orders == 0
                 || fill.exec(QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, PAYMENT_STATUS) SELECT %1, MOD(seq, 5), 0 FROM "
                                             "seq_1_to_%2")
                                  .arg(paper)
                                  .arg(orders)),
             qPrintable(fill.lastError().text()));
    PurchaseManagement screen(nullptr);
    QCOMPARE(table(screen)->isSortingEnabled(), sorted);
    QCOMPARE(child<QCheckBox>(screen, "checkEnableSorting")->isHidden(), sorted);
    // Column 1 of the source model is titled "Vendor" whether sorting starts on or off.
    QCOMPARE(source(screen)->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vendor"));
    // Sorted or not, the list holds its first page: the server sorts.
    QCOMPARE(source(screen)->rowCount(), std::min(orders, int(PagedQueryModel::pageSize)));
    if (sorted) {
        // When sorted on its own, the sort indicator sits on column 0, the order number.
        QCOMPARE(table(screen)->horizontalHeader()->sortIndicatorSection(), 0);
        return;
    }
    // Ticking the box turns sorting on while the model still holds one page.
    child<QCheckBox>(screen, "checkEnableSorting")->setChecked(true);
    QCOMPARE(source(screen)->rowCount(), int(PagedQueryModel::pageSize));
    QVERIFY(table(screen)->isSortingEnabled());
}

void PurchaseListTest::overdueMarker_data()
{
    QTest::addColumn<int>("status");
    // Only SENT (1) and PARTIALLY RECEIVED (2) orders are marked, when their delivery day is
    // before today or is missing; today, RECEIVED and DRAFT are not.
    QTest::addColumn<int>("daysDue"); // from today; 99 for no date
    QTest::addColumn<bool>("marked");
    QTest::newRow("SENT yesterday") << 1 << -1 << true;
    QTest::newRow("PARTIALLY RECEIVED yesterday") << 2 << -1 << true;
    QTest::newRow("SENT today") << 1 << 0 << false;
    QTest::newRow("RECEIVED yesterday") << 3 << -1 << false;
    QTest::newRow("DRAFT yesterday") << 0 << -1 << false;
    QTest::newRow("SENT without date") << 1 << 99 << true;
}

void PurchaseListTest::overdueMarker()
{
    QFETCH(int, status);
    QFETCH(int, daysDue);
    QFETCH(bool, marked);
    // A day-first format is loaded before the screen, so the check runs under a display format
    // other than the one the other tests use.
    AppContext::instance()->settings->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("DD/MM/YYYY"));
    AppContext::instance()->loadDateFormat();
    // For example, daysDue -1 gives yesterday's date and 99 gives no date at all.
    const QDate due = daysDue == 99 ? QDate() : QDate::currentDate().addDays(daysDue);
    // A received order painted first must not lend its status to the next row.
    addOrder(paper, 3, QDate(), QDate::currentDate().addDays(-5));
    addOrder(paper, status, QDate(), due);
    PurchaseManagement screen(nullptr);
    // The received order's status cell is green.
    QCOMPARE(source(screen)->index(0, 2).data(Qt::DecorationRole).value<QColor>(), QColor(Qt::green));
    // The marker sits on the delivery-date column, index 4, of the second row.
    const QVariant marker = source(screen)->index(1, 4).data(Qt::DecorationRole);
    QCOMPARE(marker.isValid(), marked);
    if (marked)
        QCOMPARE(marker.value<QColor>(), QColor(Qt::red));
}

void PurchaseListTest::deletesAfterOneQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void PurchaseListTest::deletesAfterOneQuestion()
{
    QFETCH(bool, yes);
    // Four orders, three of which are selected below; the last, with one item, is never selected.
    const int first = addOrder(paper, 0);
    const int second = addOrder(paper, 1);
    const int third = addOrder(quoted, 2);
    const int kept = addOrder(quoted, 3);
    addItems(first, 2);
    addItems(third, 1);
    addItems(kept, 1);
    // Snapshot used to prove that answering No leaves every order and detail row untouched.
    const QStringList before = orderRows();
    PurchaseManagement screen(nullptr);
    // Rows are chosen by the ids in column 0, so the selection does not depend on display order.
    InventoryTest::selectRows(table(screen), 0,
                              {QString::number(first), QString::number(second), QString::number(third)});
    ModalResponder responder;
    responder.answer(yes ? QMessageBox::Yes : QMessageBox::No);
    // Called directly rather than through the button.
    screen.on_buttonDelete_clicked();
    QVERIFY(responder.waitDone());
    // One question covers all three selected orders; no further box follows.
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.first().title, QStringLiteral("Delete Purchase Orders"));
    QCOMPARE(responder.seen.first().text,
             QStringLiteral("Do you really want to delete 3 selected purchase order(s)?"));
    // With Yes, the deleted orders' detail rows go with them and only the kept order with its one
    // item is left.
    QCOMPARE(orderRows(), yes ? QStringList{QStringLiteral("%1|1").arg(kept)} : before);
    QCOMPARE(numbers(screen).size(), yes ? 1 : 4);
}

void PurchaseListTest::failedDeleteKeepsOrderWhole()
{
    const int refused = addOrder(paper, 0);
    const int other = addOrder(paper, 1);
    addItems(refused, 2);
    addItems(other, 1);
    // The trigger refuses deletion of the one order, raising SQLSTATE '45000'; the other order can
    // still be deleted.
    QVERIFY(QSqlQuery(conn).exec(QStringLiteral("CREATE TRIGGER refuse_order_delete BEFORE DELETE ON tblPOrders FOR "
                                                "EACH ROW BEGIN IF OLD.ID = %1 THEN SIGNAL SQLSTATE '45000' SET "
                                                "MESSAGE_TEXT = 'refused'; END IF; END")
                                     .arg(refused)));
    PurchaseManagement screen(nullptr);
    // Selects both orders so that one delete succeeds and one fails.
    table(screen)->selectAll();
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    // Two answers are queued: Yes for the question, Ok for the box that names the refused order.
    responder.answer(QMessageBox::Ok);
    screen.on_buttonDelete_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.last().text,
             QStringLiteral("These purchase orders could not be deleted and are kept as they were: %1").arg(refused));
    // The refused order keeps both of its detail rows, so its items are not removed when its own
    // delete fails.
    QCOMPARE(orderRows(), QStringList{QStringLiteral("%1|2").arg(refused)});
    // The list reloads after the attempt and shows only the order that survived.
    QCOMPARE(numbers(screen), QStringList{QString::number(refused)});
}

void PurchaseListTest::amountsInLocale()
{
    // A total of 1234.5 fills sub total, total and paid amount through addOrder.
    addOrder(paper, 0, QDate(), QDate(), 0, 1234.5);
    *AppContext::instance()->locale = QLocale(QLocale::German, QLocale::Germany);
    AppContext::instance()->settings->setValue(QStringLiteral("decimal_places"), 2);
    PurchaseManagement screen(nullptr);
    // German grouping and comma decimals with two places: 1234.5 is shown as "1.234,50" in each
    // amount column.
    for (int column : {6, 8, 17})
        QCOMPARE(source(screen)->index(0, column).data().toString(), QStringLiteral("1.234,50"));
    // EditRole still gives the plain number, so only the display text follows the locale.
    QCOMPARE(source(screen)->index(0, 8).data(Qt::EditRole).toDouble(), 1234.5);
}

TILLVANE_TEST_MAIN(PurchaseListTest)
#include "tst_purchaselist.moc"
