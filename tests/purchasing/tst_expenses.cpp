/*
 * Drives the expense editor dialog, the expense list screen and ExpenseStore against a test
 * database, checking both what the widgets show and the rows left in tblExpenses and
 * tblExpenseCategories. initTestCase builds the schema once, and init empties the tables and
 * settings before every test function, so each one starts with no categories and no expenses. The
 * anonymous helpers insert rows with plain SQL and reach widgets by object name. expenses() reads
 * stored rows back as pipe-joined text in insert order, so a single comparison covers category,
 * date, amount and description. Message boxes are answered by a ModalResponder whose answers are
 * queued before the click that raises them.
 */
#include "purchasing/addeditexpensedialog.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/pagedquerymodel.h"
#include "purchasing/expensemanagement.h"
#include "purchasing/logic/expensestore.h"
#include "foundation/logic/moduleids.h"
#include "tests/purchasing/purchasingfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextEdit>

using namespace PurchasingTest;

namespace {

// Returns what insert gives back; the list fixture passes that value on as CATEGORY_ID for its
// expenses.
int addExpenseCategory(QSqlDatabase db, const QString& name)
{
    return insert(db, QStringLiteral("INSERT INTO tblExpenseCategories (NAME) VALUES (?)"), {name});
}

// The date goes to SQL as text, so callers pass ISO dates such as "2026-01-05".
int addExpense(QSqlDatabase db, int category, const QString& dated, double amount, const QString& description)
{
    return insert(db, QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) VALUES (?, ?, ?, ?)"),
                  {category, dated, amount, description});
}

QString status(AddEditExpenseDialog& dialog)
{
    return child<QLabel>(dialog, "labelStatus")->text();
}

// Sets only the amount and the description, leaving the category and the date as the dialog chose
// them.
void fill(AddEditExpenseDialog& dialog, const QString& amount, const QString& description)
{
    child<QLineEdit>(dialog, "lineAmount")->setText(amount);
    child<QTextEdit>(dialog, "textDescription")->setPlainText(description);
}

QTableView* table(ExpenseManagement& screen)
{
    return child<QTableView>(screen, "tableViewExpenses");
}

// Column 4 of the list holds the description; column 0 is hidden, and columns 1 to 3 show
// category, date and amount.
QStringList descriptions(ExpenseManagement& screen)
{
    return InventoryTest::columnTexts(table(screen), 4);
}

} // namespace

class ExpensesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void refusesBadInput_data();
    void refusesBadInput();
    void addsAndUpdates();
    void setExpenseCreatesCategoryOnce();
    void setExpenseUsesCategoryOfOtherLetterCase();
    void setExpenseReportsRefusedCategory();
    void searchesWithConditionsTogether_data();
    void searchesWithConditionsTogether();
    void showAllKeepsCategoryText();
    void sortsByStoredValues_data();
    void sortsByStoredValues();
    void deletesAfterOneQuestion();
    void failedDeleteIsReported();
    void editCategoriesChecksItsModule();
    void listReadsAPageAtATime();
    void amountsAtAndAboveTenLakh_data();
    void amountsAtAndAboveTenLakh();

private:
    // Joins each expense to its category name and orders by ID, so rows appear in the order they
    // were added; an expense with a missing category would not be listed.
    QStringList expenses()
    {
        return rows(conn, QStringLiteral("SELECT c.NAME, e.DATED, e.AMOUNT, e.DESCRIPTION FROM tblExpenses e JOIN "
                                         "tblExpenseCategories c ON c.ID = e.CATEGORY_ID ORDER BY e.ID"));
    }
    void addListFixture();

    // Owns the test database for the whole run; conn is taken from it once the schema exists.
    TestDatabase db{QStringLiteral("exp")};
    QSqlDatabase conn;
};

void ExpensesTest::initTestCase()
{
    QString error;
    // Builds the schema once, and stops the run with the error text if that fails.
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    InventoryTest::silenceTips();
    conn = db.connection();
}

void ExpensesTest::init()
{
    // Empties the tables before each test function, so ids and row counts in one test never depend
    // on another.
    QVERIFY(clearAll(conn));
    TestSupport::clearSettings();
    // Reloaded after the settings are cleared, so the default date format applies unless a test
    // sets its own.
    AppContext::instance()->loadDateFormat();
}

void ExpensesTest::refusesBadInput_data()
{
    QTest::addColumn<bool>("withCategory");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");
    // Without any category the combo box is empty, so the category check fires before the amount
    // is even read.
    QTest::newRow("no category") << false << "12" << "" << "Please select expense category";
    QTest::newRow("letters") << true << "abc" << "" << "Amount is not valid. Example 50.50";
    QTest::newRow("empty amount") << true << "" << "" << "Amount is not valid. Example 50.50";
    QTest::newRow("infinite") << true << "inf" << "" << "Amount is not valid. Example 50.50";
    QTest::newRow("negative") << true << "-5" << ""
                              << "An expense can not be negative: enter the amount spent, 0 or more.";
    // Exactly 10,000,000,000,000 is refused, so the limit is exclusive.
    QTest::newRow("at the money limit") << true << "10000000000000" << ""
                                        << "An expense must be below 10,000,000,000,000.";
    // 251 characters is one over the limit.
    QTest::newRow("long description") << true << "1" << QString(251, QLatin1Char('d'))
                                      << "Description is too long: at most 250 characters.";
}

void ExpensesTest::refusesBadInput()
{
    QFETCH(bool, withCategory);
    QFETCH(QString, amount);
    QFETCH(QString, description);
    QFETCH(QString, message);
    if (withCategory)
        addExpenseCategory(conn, QStringLiteral("Travel"));
    AddEditExpenseDialog dialog(nullptr);
    fill(dialog, amount, description);
    child<QPushButton>(dialog, "pushAdd")->click();
    // The status message shows why the amount was refused, and the empty expenses() list shows
    // nothing was stored.
    QCOMPARE(status(dialog), message);
    QCOMPARE(expenses(), QStringList());
}

void ExpensesTest::addsAndUpdates()
{
    addExpenseCategory(conn, QStringLiteral("Travel"));
    addExpenseCategory(conn, QStringLiteral("Office"));
    {
        AddEditExpenseDialog dialog(nullptr);
        // The combo box starts on Office, although Travel was inserted first.
        QCOMPARE(child<QComboBox>(dialog, "comboCategories")->currentText(), QStringLiteral("Office"));
        child<QComboBox>(dialog, "comboCategories")->setCurrentText(QStringLiteral("Travel"));
        child<QDateEdit>(dialog, "date")->setDate(QDate(2026, 3, 4));
        fill(dialog, QStringLiteral("12.5"), QStringLiteral("Taxi"));
        // Return in the amount field adds the expense just as the Add button does.
        QTest::keyClick(child<QLineEdit>(dialog, "lineAmount"), Qt::Key_Return);
        // The status keeps the amount as typed, 12.5, and ends in a space.
        QCOMPARE(status(dialog), QStringLiteral("$12.5 added under Travel category "));
        // Ready for the next expense of the same category and day; a second Add books nothing.
        QCOMPARE(child<QLineEdit>(dialog, "lineAmount")->text(), QString());
        QCOMPARE(child<QTextEdit>(dialog, "textDescription")->toPlainText(), QString());
        QCOMPARE(dialog.focusWidget(), child<QLineEdit>(dialog, "lineAmount"));
        // With the amount field now empty, a second Add fails validation and stores no copy of the
        // taxi fare.
        child<QPushButton>(dialog, "pushAdd")->click();
        QCOMPARE(status(dialog), QStringLiteral("Amount is not valid. Example 50.50"));
        fill(dialog, QStringLiteral("3"), QStringLiteral("Bus"));
        child<QPushButton>(dialog, "pushAdd")->click();
        // After an add, the category and the date stay as they were; only the amount and
        // description fields are cleared.
        QCOMPARE(child<QComboBox>(dialog, "comboCategories")->currentText(), QStringLiteral("Travel"));
        QCOMPARE(child<QDateEdit>(dialog, "date")->date(), QDate(2026, 3, 4));
    }
    QCOMPARE(expenses(), (QStringList{"Travel|2026-03-04|12.5|Taxi", "Travel|2026-03-04|3|Bus"}));

    ExpenseManagement screen(nullptr);
    table(screen)->selectRow(0);
    // Goes through the sort proxy to the PagedQueryModel to get the stored record of the first row
    // read, which here is the 12.5 taxi expense.
    const QSqlRecord record =
        static_cast<PagedQueryModel*>(static_cast<QSortFilterProxyModel*>(table(screen)->model())->sourceModel())
            ->record(0);
    AddEditExpenseDialog dialog(nullptr);
    dialog.setEditMode(record);
    QCOMPARE(child<QPushButton>(dialog, "pushAdd")->text(), QStringLiteral("Update"));
    // In edit mode the stored 12.5 is shown with two decimals.
    QCOMPARE(child<QLineEdit>(dialog, "lineAmount")->text(), QStringLiteral("12.50"));
    child<QComboBox>(dialog, "comboCategories")->setCurrentText(QStringLiteral("Office"));
    fill(dialog, QStringLiteral("7"), QStringLiteral("Pens"));
    child<QPushButton>(dialog, "pushAdd")->click();
    QCOMPARE(status(dialog), QStringLiteral("$7 updated under Office category "));
    QCOMPARE(expenses(), (QStringList{"Office|2026-03-04|7|Pens", "Travel|2026-03-04|3|Bus"}));
    // Unlike an add, an update leaves the amount field as typed.
    QCOMPARE(child<QLineEdit>(dialog, "lineAmount")->text(), QStringLiteral("7"));
    fill(dialog, QStringLiteral("-7"), QStringLiteral("Pens"));
    child<QPushButton>(dialog, "pushAdd")->click();
    QCOMPARE(status(dialog), QStringLiteral("An expense can not be negative: enter the amount spent, 0 or more."));
    // ExpenseStore refuses a negative amount by itself, without the dialog: update returns false
    // and add returns 0.
    QVERIFY(!ExpenseStore(conn).update(record.value(0).toInt(), ExpenseFields{1, QDate(2026, 3, 4), -7, "Pens"}));
    QCOMPARE(ExpenseStore(conn).add(ExpenseFields{1, QDate(2026, 3, 4), -7, "Pens"}), 0);
    QCOMPARE(expenses(), (QStringList{"Office|2026-03-04|7|Pens", "Travel|2026-03-04|3|Bus"}));
}

void ExpensesTest::setExpenseCreatesCategoryOnce()
{
    addExpenseCategory(conn, QStringLiteral("AAA"));
    // Runs twice, so the second setExpense must find the category the first one created instead of
    // adding another.
    for (int i = 0; i < 2; ++i) {
        AddEditExpenseDialog dialog(nullptr);
        QVERIFY(dialog.setExpense(QStringLiteral("Purchase Order Number: 7"), 1234.5,
                                  QStringLiteral("PURCHASE ORDERS"), QDate(2026, 5, 6)));
        QCOMPARE(child<QComboBox>(dialog, "comboCategories")->currentText(), QStringLiteral("PURCHASE ORDERS"));
        // 1234.5 is shown with grouping and two decimals.
        QCOMPARE(child<QLineEdit>(dialog, "lineAmount")->text(), QStringLiteral("1,234.50"));
        QCOMPARE(child<QDateEdit>(dialog, "date")->date(), QDate(2026, 5, 6));
        QCOMPARE(child<QTextEdit>(dialog, "textDescription")->toPlainText(), QStringLiteral("Purchase Order Number: 7"));
    }
    QCOMPARE(rows(conn, QStringLiteral("SELECT NAME FROM tblExpenseCategories ORDER BY ID")),
             (QStringList{"AAA", "PURCHASE ORDERS"}));
}

void ExpensesTest::setExpenseUsesCategoryOfOtherLetterCase()
{
    addExpenseCategory(conn, QStringLiteral("AAA"));
    addExpenseCategory(conn, QStringLiteral("Purchase Orders"));
    AddEditExpenseDialog dialog(nullptr);
    // The category is matched without regard to letter case, so the expense lands under the stored
    // "Purchase Orders".
    QVERIFY(dialog.setExpense(QStringLiteral("PO 8"), 10, QStringLiteral("PURCHASE ORDERS"),
                              QDate(2026, 5, 6)));
    child<QPushButton>(dialog, "pushAdd")->click();
    QCOMPARE(expenses(), (QStringList{"Purchase Orders|2026-05-06|10|PO 8"}));
    // Still two categories: the upper-case name was not added.
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblExpenseCategories")), QStringList{"2"});
}

void ExpensesTest::setExpenseReportsRefusedCategory()
{
    // Makes the database refuse to insert "PURCHASE ORDERS" into the categories table, so
    // setExpense cannot create it.
    QVERIFY(refuseInsert(conn, QStringLiteral("refuse_category"), QStringLiteral("tblExpenseCategories"),
                         QStringLiteral("NAME"), QStringLiteral("PURCHASE ORDERS")));
    addExpenseCategory(conn, QStringLiteral("AAA"));
    AddEditExpenseDialog dialog(nullptr);
    ModalResponder responder;
    // Queued before the call, because the error box is modal and would block setExpense.
    responder.answer(QMessageBox::Ok);
    QVERIFY(!dialog.setExpense(QStringLiteral("PO 9"), 10, QStringLiteral("PURCHASE ORDERS"),
                               QDate(2026, 5, 6)));
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder),
             QStringList{"Error: Can not find or create the expense category \"PURCHASE ORDERS\". The expense is not "
                         "recorded."});
    // After a refused category the form stays empty, so nothing can be saved by mistake.
    QCOMPARE(child<QLineEdit>(dialog, "lineAmount")->text(), QString());
    QCOMPARE(rows(conn, QStringLiteral("SELECT NAME FROM tblExpenseCategories")), QStringList{"AAA"});
}

void ExpensesTest::addListFixture()
{
    // Four expenses in two categories; Bus and Desk share 2026-02-03, and two descriptions hold a
    // quote and a percent sign to test search escaping.
    const int travel = addExpenseCategory(conn, QStringLiteral("Travel"));
    const int office = addExpenseCategory(conn, QStringLiteral("Office"));
    addExpense(conn, travel, QStringLiteral("2026-01-05"), 100, QStringLiteral("Taxi, it's late"));
    addExpense(conn, travel, QStringLiteral("2026-02-03"), 20, QStringLiteral("Bus"));
    addExpense(conn, office, QStringLiteral("2026-01-20"), 5.5, QStringLiteral("Paper 100%"));
    addExpense(conn, office, QStringLiteral("2026-02-03"), 1000, QStringLiteral("Desk"));
}

void ExpensesTest::searchesWithConditionsTogether_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("quote") << "it's" << "" << QDate() << QStringList{"Taxi, it's late"};
    QTest::newRow("percent as typed") << "0%" << "" << QDate() << QStringList{"Paper 100%"};
    QTest::newRow("category part") << "" << "ffi" << QDate() << QStringList{"Paper 100%", "Desk"};
    QTest::newRow("date") << "" << "" << QDate(2026, 2, 3) << QStringList{"Bus", "Desk"};
    // Only Desk meets all three: Bus shares the date but is Travel, and Paper is Office but from
    // another day.
    QTest::newRow("all three") << "es" << "Off" << QDate(2026, 2, 3) << QStringList{"Desk"};
    // Bus exists, but under Travel, so joining the conditions leaves nothing.
    QTest::newRow("none match") << "Bus" << "Office" << QDate() << QStringList{};
}

void ExpensesTest::searchesWithConditionsTogether()
{
    QFETCH(QString, description);
    QFETCH(QString, category);
    QFETCH(QDate, date);
    QFETCH(QStringList, shown);
    addListFixture();
    ExpenseManagement screen(nullptr);
    child<QLineEdit>(screen, "editDescription")->setText(description);
    child<QLineEdit>(screen, "lineEditCategory")->setText(category);
    // Checking the box is what enables the date editor; an invalid date means no date condition.
    child<QCheckBox>(screen, "checkBoxExpenseDate")->setChecked(date.isValid());
    QCOMPARE(child<QDateEdit>(screen, "dateEditExpenseDate")->isEnabled(), date.isValid());
    if (date.isValid())
        child<QDateEdit>(screen, "dateEditExpenseDate")->setDate(date);
    child<QPushButton>(screen, "buttonSearch")->click();
    QStringList found = descriptions(screen);
    // Both lists are sorted, so only the set of rows shown is compared, not their order.
    found.sort();
    shown.sort();
    QCOMPARE(found, shown);
}

void ExpensesTest::showAllKeepsCategoryText()
{
    addListFixture();
    ExpenseManagement screen(nullptr);
    child<QLineEdit>(screen, "lineEditCategory")->setText(QStringLiteral("Travel"));
    // Return in the category field runs the search, leaving the two Travel expenses.
    QTest::keyClick(child<QLineEdit>(screen, "lineEditCategory"), Qt::Key_Return);
    QCOMPARE(descriptions(screen).size(), 2);
    child<QLineEdit>(screen, "editDescription")->setText(QStringLiteral("Bus"));
    // Show All lists all four, clears the description filter, and keeps the category text for the
    // next search.
    child<QPushButton>(screen, "buttonShowAll")->click();
    QCOMPARE(descriptions(screen).size(), 4);
    QCOMPARE(child<QLineEdit>(screen, "editDescription")->text(), QString());
    QCOMPARE(child<QLineEdit>(screen, "lineEditCategory")->text(), QStringLiteral("Travel"));
}

void ExpensesTest::sortsByStoredValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("order");
    // Category is the starting order, so no sortByColumn call is made for column 1.
    QTest::newRow("category first") << 1 << QStringList{"Office", "Office", "Travel", "Travel"};
    // Sorted as text, 03/02/2026 would come first; day-first dates must sort by the stored date.
    QTest::newRow("day-first dates by date") << 2 << QStringList{"05/01/2026", "20/01/2026", "03/02/2026", "03/02/2026"};
    // Sorted as text, "1,000.00" would come first; amounts must sort by stored value.
    QTest::newRow("amounts by value") << 3 << QStringList{"5.50", "20.00", "100.00", "1,000.00"};
}

void ExpensesTest::sortsByStoredValues()
{
    QFETCH(int, column);
    QFETCH(QStringList, order);
    // The format is stored first and then reloaded, because the loaded format is what the screen
    // reads.
    AppContext::instance()->settings->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("DD/MM/YYYY"));
    AppContext::instance()->loadDateFormat();
    addListFixture();
    ExpenseManagement screen(nullptr);
    QVERIFY(table(screen)->isSortingEnabled());
    // With few rows sorting is always on, so the checkbox for it stays hidden.
    QVERIFY(!child<QCheckBox>(screen, "checkEnableSorting")->isVisibleTo(&screen));
    QVERIFY(table(screen)->isColumnHidden(0));
    if (column != 1)
        table(screen)->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(InventoryTest::columnTexts(table(screen), column), order);
}

void ExpensesTest::deletesAfterOneQuestion()
{
    addListFixture();
    ExpenseManagement screen(nullptr);
    // Delete stays disabled until a row is current.
    QVERIFY(!child<QPushButton>(screen, "buttonDelete")->isEnabled());
    table(screen)->setCurrentIndex(table(screen)->model()->index(0, 1));
    QVERIFY(child<QPushButton>(screen, "buttonDelete")->isEnabled());
    // Selects Bus, Desk and Paper by their description in column 4, leaving only the taxi expense
    // unselected.
    InventoryTest::selectRows(table(screen), 4, {"Bus", "Desk", "Paper 100%"});

    ModalResponder responder;
    // Enter, pressed in passing, answers No.
    responder.answerWith(
        [](QWidget* box) { QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return); });
    // The first of three clicks; the responder's Enter answers the first box, No the second and
    // Yes the third.
    child<QPushButton>(screen, "buttonDelete")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(expenses().size(), 4);
    responder.answer(QMessageBox::No);
    child<QPushButton>(screen, "buttonDelete")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(expenses().size(), 4);

    responder.answer(QMessageBox::Yes);
    child<QPushButton>(screen, "buttonDelete")->click();
    QVERIFY(responder.waitDone());
    // The same question comes each time, with the count of selected rows, 3.
    QCOMPARE(InventoryTest::boxesSeen(responder),
             (QStringList{"Delete Expense: Do you really want to delete 3 selected expense(s)?",
                          "Delete Expense: Do you really want to delete 3 selected expense(s)?",
                          "Delete Expense: Do you really want to delete 3 selected expense(s)?"}));
    QCOMPARE(expenses(), (QStringList{"Travel|2026-01-05|100|Taxi, it's late"}));
    QCOMPARE(descriptions(screen), (QStringList{"Taxi, it's late"}));
}

void ExpensesTest::failedDeleteIsReported()
{
    addListFixture();
    QSqlQuery query(conn);
    // A MariaDB/MySQL trigger that fails any delete of the Desk row, so one of two deletes fails.
    QVERIFY2(query.exec(QStringLiteral("CREATE TRIGGER refuse_expense BEFORE DELETE ON tblExpenses FOR EACH ROW BEGIN IF "
                                       "OLD.DESCRIPTION = 'Desk' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                                       "'refused'; END IF; END")),
             qPrintable(query.lastError().text()));
    ExpenseManagement screen(nullptr);
    // Bus as the current row plus Desk selected gives two expenses to delete; Yes answers the
    // question and Ok the error report.
    table(screen)->setCurrentIndex(InventoryTest::rowOf(table(screen), 4, QStringLiteral("Bus")));
    InventoryTest::selectRows(table(screen), 4, {"Desk"});
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(screen, "buttonDelete")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder).last(),
             QStringLiteral("Delete Expense: 1 of 2 selected expense(s) could not be deleted."));
    QStringList left = descriptions(screen);
    left.sort();
    // Bus is gone and Desk remains, so each row is deleted on its own and the failure does not
    // stop the others.
    QCOMPARE(left, (QStringList{"Desk", "Paper 100%", "Taxi, it's late"}));
    // Drops the trigger so later tests can delete the Desk row.
    QVERIFY(query.exec(QStringLiteral("DROP TRIGGER refuse_expense")));
}

// The categories dialog is a module of its own, not part of the expenses.
void ExpensesTest::editCategoriesChecksItsModule()
{
    // The role may open only the expenses module, so opening the categories dialog has to raise
    // the permission window.
    const TestSupport::OneModuleRole role(EXPENSE_MANAGEMENT);
    AddEditExpenseDialog dialog(nullptr);
    QCOMPARE(TestSupport::firstWindowOfClick(dialog.findChild<QPushButton*>(QStringLiteral("pushEditCategories"))),
             QStringLiteral("Module Permission"));
}

// Too many expenses to sort: the list reads a page at a time, as the other
// lists do, and a search reads only what it finds.
void ExpensesTest::listReadsAPageAtATime()
{
    const int office = addExpenseCategory(conn, QStringLiteral("Office"));
    QSqlQuery fill(conn);
    // Adds 1,200 expenses: amount equals seq, dates cycle over 30 days from 2026-01-01, and
    // descriptions are zero-padded, "Item 0001" to "Item 1200".
    QVERIFY(fill.exec(QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) SELECT %1, "
                                     "'2026-01-01' + INTERVAL seq % 30 DAY, seq, CONCAT('Item ', LPAD(seq, 4, '0')) "
                                     "FROM seq_1_to_1200")
                          .arg(office)));
    const QSqlDatabase program = *DatabaseManager::instance()->inventoryDatabase();
    // Counts rows the program's own connection receives, so opening the screen is proved to read
    // about one page, not all 1,200.
    const qint64 before = rowsSent(program);
    ExpenseManagement screen(nullptr);
    QVERIFY2(rowsSent(program) - before < PagedQueryModel::pageSize + 10,
             qPrintable(QString::number(rowsSent(program) - before)));
    // Past the page limit, sorting is off, as whole-list sorting would need every row.
    QVERIFY(!table(screen)->isSortingEnabled());
    QAbstractItemModel* model = table(screen)->model();
    QCOMPARE(model->rowCount(), PagedQueryModel::pageSize);
    QCOMPARE(model->index(0, 4).data().toString(), QStringLiteral("Item 0001"));
    QVERIFY(model->canFetchMore(QModelIndex()));
    // Each fetchMore adds exactly one further page.
    model->fetchMore(QModelIndex());
    QCOMPARE(model->rowCount(), 2 * PagedQueryModel::pageSize);

    // 2026-01-11 is ten days in, so seq % 30 == 10; of those, only 1120, 1150 and 1180 contain
    // "item 11" ignoring case, as "Item 0011" does not.
    child<QLineEdit>(screen, "editDescription")->setText(QStringLiteral("item 11"));
    child<QCheckBox>(screen, "checkBoxExpenseDate")->setChecked(true);
    child<QDateEdit>(screen, "dateEditExpenseDate")->setDate(QDate(2026, 1, 11));
    child<QPushButton>(screen, "buttonSearch")->click();
    QCOMPARE(descriptions(screen), QStringList({"Item 1120", "Item 1150", "Item 1180"}));
    // The search result is read in full, so no further page is offered.
    QVERIFY(!model->canFetchMore(QModelIndex()));
}

void ExpensesTest::amountsAtAndAboveTenLakh_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::newRow("Hindi") << "hi_IN";
    QTest::newRow("English, India") << "en_IN";
}

// Qt writes these amounts in a form it cannot read back: the editor keeps the
// amount it filled in, and reads what the user typed.
void ExpensesTest::amountsAtAndAboveTenLakh()
{
    QFETCH(QString, localeName);
    // The guard puts the program's locale back however the test ends.
    const QLocale before = *AppContext::instance()->locale;
    const auto restore = qScopeGuard([before] { *AppContext::instance()->locale = before; });
    const QLocale locale(localeName);
    *AppContext::instance()->locale = locale;
    const int category = addExpenseCategory(conn, QStringLiteral("Rent"));
    // Two million, that is twenty lakh, which these locales group as 20,00,000.
    addExpense(conn, category, QStringLiteral("2026-03-04"), 2000000, QStringLiteral("Shop"));
    ExpenseManagement screen(nullptr);
    const QSqlRecord record =
        static_cast<PagedQueryModel*>(static_cast<QSortFilterProxyModel*>(table(screen)->model())->sourceModel())
            ->record(0);
    AddEditExpenseDialog dialog(nullptr);
    dialog.setEditMode(record);
    QCOMPARE(child<QLineEdit>(dialog, "lineAmount")->text(), fixedText(2000000, 2, locale));
    child<QTextEdit>(dialog, "textDescription")->setPlainText(QStringLiteral("Shop, March"));
    // The amount is left untouched, so the stored 2000000.00 must survive the description change.
    child<QPushButton>(dialog, "pushAdd")->click();
    // Casting to DECIMAL(14,2) and then to text gives two decimals whatever the column type.
    const QString amounts = QStringLiteral("SELECT CAST(CAST(AMOUNT AS DECIMAL(14,2)) AS CHAR) FROM tblExpenses ORDER BY ID");
    QCOMPARE(rows(conn, amounts), QStringList{"2000000.00"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT DESCRIPTION FROM tblExpenses")), QStringList{"Shop, March"});
    // Typed in lakh groups, or as the program writes it.
    const QStringList typed = {QStringLiteral("20,00,001"), fixedText(2000002.5, 2, locale)};
    const QStringList stored = {QStringLiteral("2000001.00"), QStringLiteral("2000002.50")};
    // Each pass updates the same expense, so the table always holds exactly one row.
    for (int i = 0; i < typed.size(); ++i) {
        child<QLineEdit>(dialog, "lineAmount")->setText(typed.at(i));
        child<QPushButton>(dialog, "pushAdd")->click();
        QCOMPARE(rows(conn, amounts), QStringList{stored.at(i)});
    }

    AddEditExpenseDialog booking(nullptr);
    // A new dialog books a second expense through setExpense; 1234560 is also in the lakh range.
    QVERIFY(booking.setExpense(QStringLiteral("Purchase Order Number: 7"), 1234560, QStringLiteral("PURCHASE ORDERS"),
                               QDate(2026, 5, 6)));
    QCOMPARE(child<QLineEdit>(booking, "lineAmount")->text(), fixedText(1234560, 2, locale));
    child<QPushButton>(booking, "pushAdd")->click();
    QCOMPARE(rows(conn, amounts), (QStringList{"2000002.50", "1234560.00"}));
}

TILLVANE_TEST_MAIN(ExpensesTest)
#include "tst_expenses.moc"
