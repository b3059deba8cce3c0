/*
 * Drives the ManageCategories dialog through its widgets and checks both what its table view shows
 * and what the category tables hold afterwards. The schema is built once in initTestCase, and init
 * resets the data before every test: no expenses, no expense categories, and two product
 * categories added as Food, then Drinks. Message boxes are answered by a ModalResponder that
 * records each one, and its answers are queued before the action that raises the boxes. The stored
 * helper reads rows in ID order, while the dialog lists the newest first, so expected lists differ
 * in order between the two.
 */
#include "foundation/logic/appcontext.h"
#include "inventory/managecategories.h"
#include "tests/inventory/childwidget.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace InventoryTest;

namespace {

// Finds the category table by its object name. Every helper below goes through it.
QTableView* table(ManageCategories& dialog)
{
    return child<QTableView>(dialog, "tableView");
}

// Column 1 holds the visible name. Column 0 is hidden, as listsNewestFirst checks.
QStringList names(ManageCategories& dialog)
{
    return columnTexts(table(dialog), 1);
}

// Reads the names in ID order straight from the database, bypassing the dialog, so a test sees
// what was really written. If the query fails, the error text comes back as the only entry, so the
// comparison fails and shows the server's message instead of an empty list.
QStringList stored(QSqlDatabase db, const QString& table)
{
    QSqlQuery query(db);
    QStringList result;
    if (!query.exec(QStringLiteral("SELECT NAME FROM ") + table + QStringLiteral(" ORDER BY ID")))
        return {query.lastError().text()};
    while (query.next())
        result << query.value(0).toString();
    return result;
}

// Setting the current index is what makes the dialog copy the name into lineEdit (duplicateRefused
// checks this). If no row matches, QFAIL records a failure and returns from this helper only.
void selectName(ManageCategories& dialog, const QString& name)
{
    QAbstractItemModel* model = table(dialog)->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == name) {
            table(dialog)->setCurrentIndex(model->index(row, 1));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no row ") + name));
}

// Types a name and presses a button of the dialog.
void enter(ManageCategories& dialog, const QString& name, const char* button)
{
    // The button argument is the object name of a push button, such as "pushButtonAdd".
    child<QLineEdit>(dialog, "lineEdit")->setText(name);
    child<QPushButton>(dialog, button)->click();
}

} // namespace

// All tests share one database for the whole run, and init puts its contents back to the same
// state before each test.
class ManageCategoriesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void listsNewestFirst();
    void addsNamesAsTyped_data();
    void addsNamesAsTyped();
    void duplicateRefused_data();
    void duplicateRefused();
    void renames();
    void categoryInUseCannotBeDeleted();
    void failedWriteIsReported();
    void categoryGoneMeanwhile_data();
    void categoryGoneMeanwhile();
    void expenseCategoriesWorkOnTheirOwnTable();
    void enterOnShownDialogAddsOnce();

private:
    // Built together with the test object. initTestCase then creates the schema in it.
    TestDatabase db{QStringLiteral("lists")};
    // Taken once the schema exists. The helpers and the direct queries all use this same
    // connection.
    QSqlDatabase conn;
};

void ManageCategoriesTest::initTestCase()
{
    QString error;
    // If the schema cannot be built, the run stops here and shows the error text.
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
}

void ManageCategoriesTest::init()
{
    // Clearing the products frees every category for deletion tests. Expenses are deleted before
    // expense categories because they refer to them through CATEGORY_ID.
    QVERIFY(clearProducts(conn));
    QSqlQuery query(conn);
    QVERIFY(query.exec(QStringLiteral("DELETE FROM tblExpenses")));
    QVERIFY(query.exec(QStringLiteral("DELETE FROM tblExpenseCategories")));
    // Food is added first, so it gets the lower ID and comes first in stored().
    QVERIFY(addCategory(conn, QStringLiteral("Food")) > 0);
    QVERIFY(addCategory(conn, QStringLiteral("Drinks")) > 0);
}

void ManageCategoriesTest::listsNewestFirst()
{
    // The second argument false opens product mode. Drinks was added last, so it is listed first.
    // Update and Delete stay disabled while no row is selected.
    ManageCategories dialog(nullptr, false);
    QCOMPARE(child<QComboBox>(dialog, "comboCategoriesType")->currentText(), QStringLiteral("PRODUCT CATEGORIES"));
    QCOMPARE(table(dialog)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Product Categories"));
    QVERIFY(table(dialog)->isColumnHidden(0));
    QCOMPARE(names(dialog), (QStringList{"Drinks", "Food"}));
    QVERIFY(!child<QPushButton>(dialog, "pushButtonUpdate")->isEnabled());
    QVERIFY(!child<QPushButton>(dialog, "pushButtonDelete")->isEnabled());
}

void ManageCategoriesTest::addsNamesAsTyped_data()
{
    // Each row pairs a typed name with the table contents expected after pressing Return. Quotes,
    // backslashes and surrounding blanks are stored exactly as typed. A name of blanks only adds
    // no row.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("apostrophe") << "Kids' Toys" << QStringList{"Food", "Drinks", "Kids' Toys"};
    QTest::newRow("apostrophe and backslash") << "Kids' Toys\\" << QStringList{"Food", "Drinks", "Kids' Toys\\"};
    QTest::newRow("blanks kept") << "  Tea  " << QStringList{"Food", "Drinks", "  Tea  "};
    QTest::newRow("only blanks add nothing") << "   " << QStringList{"Food", "Drinks"};
    // The field holds what the column holds: never the server's "Data too long".
    QTest::newRow("longer than the column") << QString(300, QLatin1Char('x'))
                                            << QStringList{"Food", "Drinks", QString(50, QLatin1Char('x'))};
}

void ManageCategoriesTest::addsNamesAsTyped()
{
    // Return in the line edit adds the name, just as the Add button does. An Ok answer is queued
    // in case a box appears, but seen must stay empty.
    QFETCH(QString, name);
    QFETCH(QStringList, result);
    ManageCategories dialog(nullptr, false);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // none expected
    child<QLineEdit>(dialog, "lineEdit")->setText(name);
    QTest::keyClick(child<QLineEdit>(dialog, "lineEdit"), Qt::Key_Return);
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), result);
    QCOMPARE(names(dialog).size(), result.size());
    QCOMPARE(responder.seen.size(), 0);

    if (result.size() == 3) { // the duplicate test finds what was added
        // Typing the added name again in upper case (for example "KIDS' TOYS") must be refused.
        // This shows that the duplicate check ignores case and sees a row added moments before.
        enter(dialog, name.toUpper(), "pushButtonAdd");
        QCOMPARE(boxesSeen(responder), QStringList{"Error: Category already exists in the system"});
        QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), result);
    }
}

void ManageCategoriesTest::duplicateRefused_data()
{
    // Each row starts with Food selected. Even renaming Food to the unchanged "Food" is refused,
    // because the check does not skip the selected row.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("add in other case") << "pushButtonAdd" << "food";
    QTest::newRow("rename in case only") << "pushButtonUpdate" << "FOOD";
    QTest::newRow("rename unchanged") << "pushButtonUpdate" << "Food";
    QTest::newRow("rename to another") << "pushButtonUpdate" << "drinks";
}

void ManageCategoriesTest::duplicateRefused()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    ManageCategories dialog(nullptr, false);
    selectName(dialog, QStringLiteral("Food"));
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit")->text(), QStringLiteral("Food"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    // Two answers are queued but exactly one box is expected. The button name becomes Latin-1
    // because enter takes a char pointer.
    enter(dialog, name, button.toLatin1().constData());
    QCOMPARE(boxesSeen(responder), QStringList{"Error: Category already exists in the system"});
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), (QStringList{"Food", "Drinks"}));
}

void ManageCategoriesTest::renames()
{
    ManageCategories dialog(nullptr, false);
    selectName(dialog, QStringLiteral("Drinks"));
    enter(dialog, QStringLiteral("Kids' Toys\\"), "pushButtonUpdate");
    // A rename keeps the row's ID, so the new name takes Drinks' place, second in ID order.
    // Afterwards the field is emptied.
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), (QStringList{"Food", "Kids' Toys\\"}));
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit")->text(), QString());
    QVERIFY(names(dialog).contains(QStringLiteral("Kids' Toys\\")));
}

void ManageCategoriesTest::categoryInUseCannotBeDeleted()
{
    QSqlQuery query(conn);
    QVERIFY(query.exec(QStringLiteral("SELECT ID FROM tblProductCategories WHERE NAME = 'Food'")) && query.next());
    // Apple is filed under Food, which makes Food a category in use.
    QVERIFY(addProduct(conn, query.value(0).toInt(), QStringLiteral("A1"), QStringLiteral("Apple")) > 0);

    ManageCategories dialog(nullptr, false);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    selectName(dialog, QStringLiteral("Food"));
    child<QPushButton>(dialog, "pushButtonDelete")->click();
    QCOMPARE(boxesSeen(responder),
        QStringList{"Error: Category can not be deleted because records exist for this category in the system"});
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), (QStringList{"Food", "Drinks"}));

    // Cleared so that only the boxes of the second delete are counted.
    responder.seen.clear();
    selectName(dialog, QStringLiteral("Drinks"));
    // Drinks has no products, so it is removed from the table and the view without any
    // confirmation box.
    child<QPushButton>(dialog, "pushButtonDelete")->click(); // no question
    QCOMPARE(responder.seen.size(), 0);
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), QStringList{"Food"});
    QCOMPARE(names(dialog), QStringList{"Food"});
}

void ManageCategoriesTest::failedWriteIsReported()
{
    ManageCategories dialog(nullptr, false);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    QSqlQuery trigger(conn);
    // A trigger that raises SQLSTATE '45000' makes the server refuse every insert. The trigger is
    // dropped right after the click and before any check, so a failing QCOMPARE, which returns
    // early, cannot leave it refusing inserts in later tests.
    QVERIFY(trigger.exec(QStringLiteral("CREATE TRIGGER refuse_category BEFORE INSERT ON tblProductCategories FOR EACH "
                                        "ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'not today'")));
    enter(dialog, QStringLiteral("Tea"), "pushButtonAdd");
    QVERIFY(trigger.exec(QStringLiteral("DROP TRIGGER refuse_category")));
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.first().title, QStringLiteral("Error"));
    // Only the start of the text is fixed. The server's own message may follow it.
    QVERIFY2(responder.seen.first().text.startsWith(QStringLiteral("Category could not be added.")),
        qPrintable(responder.seen.first().text));
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), (QStringList{"Food", "Drinks"}));
}

void ManageCategoriesTest::categoryGoneMeanwhile_data()
{
    // The buttons are QByteArray so that constData hands enter a char pointer directly.
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("rename") << QByteArray("pushButtonUpdate") << "Category could not be renamed.";
    QTest::newRow("delete") << QByteArray("pushButtonDelete") << "Category could not be deleted.";
}

// Another till deleted the category after the dialog listed it: renaming or
// deleting it changes nothing and says so.
void ManageCategoriesTest::categoryGoneMeanwhile()
{
    QFETCH(QByteArray, button);
    QFETCH(QString, message);
    ManageCategories dialog(nullptr, false);
    selectName(dialog, QStringLiteral("Drinks"));
    QSqlQuery other(conn);
    // Deleted after the selection, so the dialog now holds a row that no longer exists in the
    // table.
    QVERIFY(other.exec(QStringLiteral("DELETE FROM tblProductCategories WHERE NAME = 'Drinks'")));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    enter(dialog, QStringLiteral("Snacks"), button.constData());
    // Waits until the queued answer has been used before the boxes are counted.
    QVERIFY(responder.waitDone());
    QCOMPARE(boxesSeen(responder), QStringList{QStringLiteral("Error: ") + message});
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), QStringList{"Food"});
}

void ManageCategoriesTest::expenseCategoriesWorkOnTheirOwnTable()
{
    // Food exists in both tables, which lets the test show that each mode works only on its own
    // table.
    QVERIFY(insert(conn, QStringLiteral("INSERT INTO tblExpenseCategories (NAME) VALUES ('Wages'), ('Food')")) > 0);
    QSqlQuery query(conn);
    QVERIFY(query.exec(QStringLiteral("SELECT ID FROM tblExpenseCategories WHERE NAME = 'Wages'")) && query.next());
    // An expense under Wages puts that category in use.
    QVERIFY(insert(conn, QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT) VALUES (?, '2030-01-01', 5)"),
                {query.value(0)})
        > 0);

    // The argument true opens expense mode. Newest first gives Food, then Wages.
    ManageCategories dialog(nullptr, true);
    QCOMPARE(child<QComboBox>(dialog, "comboCategoriesType")->currentText(), QStringLiteral("EXPENSE CATEGORIES"));
    QCOMPARE(table(dialog)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Expense Categories"));
    QCOMPARE(names(dialog), (QStringList{"Food", "Wages"}));

    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    // Accepted with no box, because the duplicate check only looks at the current table.
    enter(dialog, QStringLiteral("Drinks"), "pushButtonAdd"); // a product category's name
    QCOMPARE(responder.seen.size(), 0);
    QCOMPARE(stored(conn, QStringLiteral("tblExpenseCategories")), (QStringList{"Wages", "Food", "Drinks"}));

    selectName(dialog, QStringLiteral("Wages"));
    child<QPushButton>(dialog, "pushButtonDelete")->click();
    QCOMPARE(boxesSeen(responder),
        QStringList{"Error: Category can not be deleted because records exist for this category in the system"});
    selectName(dialog, QStringLiteral("Food"));
    child<QPushButton>(dialog, "pushButtonDelete")->click();
    // Food is deleted from the expense categories only. The product category Food is untouched.
    QCOMPARE(stored(conn, QStringLiteral("tblExpenseCategories")), (QStringList{"Wages", "Drinks"}));
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), (QStringList{"Food", "Drinks"}));

    // Switching the combo reloads the table for the other kind. Column 0 must stay hidden after
    // each switch.
    child<QComboBox>(dialog, "comboCategoriesType")->setCurrentIndex(0);
    QCOMPARE(table(dialog)->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Product Categories"));
    QCOMPARE(names(dialog).size(), 2);
    QVERIFY(table(dialog)->isColumnHidden(0));
    child<QComboBox>(dialog, "comboCategoriesType")->setCurrentIndex(1);
    QVERIFY(table(dialog)->isColumnHidden(0));
}

void ManageCategoriesTest::enterOnShownDialogAddsOnce()
{
    // The dialog is shown and focused so that Return arrives as a real key press on a live window.
    // The counts check that each press adds or refuses once: one duplicate box for "food", then
    // only Tea stored and no second box.
    ManageCategories dialog(nullptr, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* name = child<QLineEdit>(dialog, "lineEdit");
    name->setFocus();
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    name->setText(QStringLiteral("food"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(boxesSeen(responder), QStringList{"Error: Category already exists in the system"});

    name->setText(QStringLiteral("Tea"));
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(stored(conn, QStringLiteral("tblProductCategories")), (QStringList{"Food", "Drinks", "Tea"}));
    QCOMPARE(responder.seen.size(), 1);
}

TILLVANE_TEST_MAIN(ManageCategoriesTest)
#include "tst_managecategories.moc"
