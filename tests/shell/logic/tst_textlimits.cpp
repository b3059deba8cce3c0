/*
 * Checks that each writer of typed text refuses a value one character longer than its column,
 * names that field and its width, and leaves no row behind, and that a session the database
 * manager reconnects is strict though the server's global mode is empty. initTestCase saves the
 * server's global sql_mode, empties it while the shop inventory is built, restores it, then seeds
 * one category and one product. cleanup() puts the saved mode back after every test function. Each
 * data row picks a writer by its name, and rowCount looks for any row the writer may have left,
 * whole or cut.
 */
#include "foundation/logic/columnwidths.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "inventory/logic/categorystore.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockwriter.h"
#include "purchasing/logic/expensestore.h"
#include "shell/logic/rolestore.h"
#include "shell/logic/userstore.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

// Every writer of typed text refuses a text longer than its column and names
// the limit, and the program's sessions are strict whatever the server's mode,
// so that a text no writer checked is refused by the server, never cut.
class TextLimitsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void overlongTextIsRefused_data();
    void overlongTextIsRefused();
    void sessionStaysStrictAfterReconnect();

private:
    // The server's sessions start without a strict mode until cleanup().
    void serverNotStrict();
    // Returns 0 when no row of the table has the column beginning with the text's first 20
    // characters. The table and column are pasted into the statement unquoted, so they must be
    // plain names. For example, the role row's text gives the pattern "role text xxxxxxxxxx%".
    int rowCount(const QString& table, const QString& column, const QString& text);

    // The test's own database. The writers use the manager's inventory connection, while rowCount
    // and the id lookup read through db.connection().
    TestDatabase db{QStringLiteral("limits")};
    // The server's global sql_mode as found at the start. It is put back once inside initTestCase
    // and again after every test function.
    QString serverMode;
};

void TextLimitsTest::initTestCase()
{
    // Read before anything changes it, so restoring never loses the server's own mode.
    serverMode = rows(TestDatabase::serverConnection(), QStringLiteral("SELECT @@GLOBAL.sql_mode")).value(0);
    // The database manager's sessions open on a server that is not strict.
    serverNotStrict();
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    // Restores the server's mode once the manager's sessions are open. The seed rows below go
    // through the test connection.
    cleanup();
    // Category 1 and product 1 are the rows that the product and stock writers below refer to.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (1, 'Tools')")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME) "
                                   "VALUES (1, 1, 'P1', 'Hammer')")));
}

void TextLimitsTest::cleanup()
{
    QSqlQuery restore(TestDatabase::serverConnection());
    // Runs after every test function, so a test that emptied the global mode leaves it as it was
    // found.
    QVERIFY(restore.exec(QStringLiteral("SET GLOBAL sql_mode = '%1'").arg(serverMode)));
}

void TextLimitsTest::serverNotStrict()
{
    QSqlQuery loose(TestDatabase::serverConnection());
    // An empty global mode is not strict. It applies to sessions opened afterwards, not to the
    // sessions already open.
    QVERIFY(loose.exec(QStringLiteral("SET GLOBAL sql_mode = ''")));
}

int TextLimitsTest::rowCount(const QString& table, const QString& column, const QString& text)
{
    // A text cut to its column starts as the typed one does.
    return rows(db.connection(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 LIKE ?").arg(table, column),
                {text.left(20) + QLatin1Char('%')})
        .value(0)
        .toInt();
}

// Each row gives the writer name that picks a branch in overlongTextIsRefused, the table and
// column it writes, that column's width, and what the writer names as the overlong field.
void TextLimitsTest::overlongTextIsRefused_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("field");

    QTest::newRow("product name") << "product" << "tblProducts" << "NAME" << ColumnWidth::ProductName
                                  << "Name";
    QTest::newRow("product update's unit") << "product update" << "tblProducts" << "UNIT_NAME"
                                           << ColumnWidth::UnitName << "Unit Name";
    QTest::newRow("stock batch number") << "stock" << "tblInventory" << "BATCH_NUMBER" << ColumnWidth::BatchNumber
                                        << "Batch Number";
    QTest::newRow("stock update's location") << "stock update" << "tblInventory" << "STORAGE_LOCATION"
                                             << ColumnWidth::StorageLocation << "Storage Location";
    QTest::newRow("product category") << "category" << "tblProductCategories" << "NAME"
                                      << ColumnWidth::CategoryName << "Name";
    QTest::newRow("expense category") << "expense category" << "tblExpenseCategories" << "NAME"
                                      << ColumnWidth::ExpenseCategoryName << "Name";
    // The expense store reports a whole refusal message rather than a field name, so the expected
    // field is the full message.
    QTest::newRow("expense description") << "expense" << "tblExpenses" << "DESCRIPTION"
                                         << ColumnWidth::ExpenseDescription
                                         << "Description is too long: at most 250 characters.";
    QTest::newRow("user's login name") << "user" << "tblUsers" << "LOGIN_NAME" << ColumnWidth::PersonName
                                       << "Login Name";
    QTest::newRow("role") << "role" << "tblRoles" << "NAME" << ColumnWidth::RoleName << "Role name";
}

void TextLimitsTest::overlongTextIsRefused()
{
    QFETCH(QString, writer);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, limit);
    QFETCH(QString, field);
    // A copy of the manager's open inventory connection; every writer below is given it.
    const QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();
    // One character over the limit, and starting with the writer's name so rows differ. For
    // example, "role" with a limit of 50 gives "role text " followed by 41 x's, 51 characters in
    // all.
    const QString text = QStringLiteral("%1 text ").arg(writer).leftJustified(limit + 1, QLatin1Char('x'));

    // written starts true, so a branch that never sets it fails the check below. named receives
    // the width the writer reports.
    bool written = true;
    int named = 0;
    QString namedField;
    if (writer.startsWith(QLatin1String("product"))) {
        ProductFields product;
        product.categoryId = 1;
        // Writer name with spaces turned to dashes, for example "product-update", so each row adds
        // its own product code.
        product.code = QString(writer).replace(QLatin1Char(' '), QLatin1Char('-'));
        // Only the plain product row makes the name overlong. The update row needs a valid name so
        // that its first add succeeds.
        product.name = writer == QLatin1String("product") ? text : QStringLiteral("Fitting");
        int id = 0;
        QString code;
        if (writer == QLatin1String("product")) {
            // Any result other than TextTooLong counts as written.
            written = ProductWriter(inventory).add(product, false, &code, &id) != ProductWriter::TextTooLong;
        } else {
            // The update row first adds a valid product, then makes only the unit name overlong
            // and updates that new id.
            QCOMPARE(ProductWriter(inventory).add(product, false, &code, &id), ProductWriter::Added);
            product.unitName = text;
            written = ProductWriter(inventory).update(product, id) != ProductWriter::UpdateTextTooLong;
        }
        // Called on the same fields that were refused; it returns the overlong field's name and
        // puts its width in named.
        namedField = ProductWriter::overlongField(product, &named);
    } else if (writer.startsWith(QLatin1String("stock"))) {
        StockFields stock;
        stock.productId = 1;
        stock.vendorId = 1;
        stock.code = QString(writer).replace(QLatin1Char(' '), QLatin1Char('-'));
        StockWriter stocks(inventory);
        if (writer == QLatin1String("stock")) {
            stock.batchNumber = text;
            written = stocks.add(stock);
        } else {
            QVERIFY(stocks.add(stock));
            // The id of the stock row just added, found by its bar code, which is the dashed
            // writer name.
            const int id = rows(db.connection(), QStringLiteral("SELECT ID FROM tblInventory WHERE BAR_CODE = ?"),
                                {stock.code}).value(0).toInt();
            stock.storageLocation = text;
            StockCount stored;
            // The stock counts are left empty; only the text result is checked here.
            written = stocks.update(stock, id, StockCount(), &stored) != StockWriter::TextTooLong;
        }
        namedField = StockWriter::overlongField(stock, &named);
    } else if (writer.endsWith(QLatin1String("category"))) {
        // The row named just "category" uses product categories; "expense category" uses expense
        // categories.
        CategoryStore categories(inventory, writer == QLatin1String("category") ? CategoryStore::ProductCategories
                                                                                : CategoryStore::ExpenseCategories);
        written = categories.add(text);
        namedField = categories.overlongField(text, &named);
        // The category store's failure text must also quote the width as digits.
        QVERIFY2(categories.failureText().contains(QString::number(limit)), qPrintable(categories.failureText()));
    } else if (writer == QLatin1String("expense")) {
        ExpenseFields expense;
        expense.categoryId = 1;
        expense.dated = QDate(2026, 3, 1);
        expense.description = text;
        // A result of 0 means nothing was written.
        written = ExpenseStore(inventory).add(expense) != 0;
        // refusal returns only the message, so named is set to the limit here and the width
        // comparison holds for this row by construction.
        namedField = ExpenseStore::refusal(expense);
        named = limit;
    } else if (writer == QLatin1String("user")) {
        // The third field, the login name, is the overlong text; the role is 1.
        const UserDetails user{QStringLiteral("Ada"), QStringLiteral("Lane"), text, QStringLiteral("pw-12345"), 1};
        written = UserStore::add(user);
        namedField = UserStore::overlongField(user, &named);
    } else {
        written = RoleStore::add(text);
        namedField = RoleStore::overlongField(text, &named);
    }
    QVERIFY(!written);
    QCOMPARE(namedField, field);
    QCOMPARE(named, limit);
    // A refused write must also leave no row in its table, whole or cut.
    QCOMPARE(rowCount(table, column, text), 0);
}

// A session the program reconnects (after a kill, an idle timeout, a restart)
// starts strict again, on a server whose own mode is not.
void TextLimitsTest::sessionStaysStrictAfterReconnect()
{
    const QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();
    // Runs one statement on the inventory connection and returns its first value. It returns
    // "(failed)" when the statement fails or returns no row.
    auto sessionValue = [&inventory](const char* statement) {
        SqlCall call(inventory, QLatin1String(statement));
        return call.exec() && call.next() ? call.value(0).toString() : QStringLiteral("(failed)");
    };
    // Strict from the start, though initTestCase opened this session while the server was not
    // strict.
    QVERIFY(sessionValue("SELECT @@SESSION.sql_mode").contains(QLatin1String("STRICT_ALL_TABLES")));

    // From now on, new sessions begin with an empty mode, so any strictness after the reconnect
    // must come from the program.
    serverNotStrict();
    const QString session = sessionValue("SELECT CONNECTION_ID()");
    QSqlQuery kill(TestDatabase::serverConnection());
    // Ends the program's session from the server side, through the test connection.
    QVERIFY(kill.exec(QStringLiteral("KILL CONNECTION %1").arg(session)));
    // The first statement after the kill may fail; the connection then reconnects.
    QString mode = sessionValue("SELECT @@SESSION.sql_mode");
    if (mode == QLatin1String("(failed)"))
        mode = sessionValue("SELECT @@SESSION.sql_mode");
    // A different connection id proves that a new session was opened rather than the old one kept.
    QVERIFY(sessionValue("SELECT CONNECTION_ID()") != session);
    QVERIFY2(mode.contains(QLatin1String("STRICT_ALL_TABLES")), qPrintable(mode));

    // A text no writer checked is refused by the server, not cut.
    const QString name = QString(ColumnWidth::RoleName + 1, QLatin1Char('r'));
    SqlCall insert(inventory, QStringLiteral("INSERT INTO tblRoles (NAME) VALUES (:name)"));
    // A strict session refuses the insert. A session that is not strict would store the first
    // characters with only a warning.
    QVERIFY(!insert.bind(QStringLiteral(":name"), name).exec());
    QCOMPARE(rowCount(QStringLiteral("tblRoles"), QStringLiteral("NAME"), name), 0);
}

TILLVANE_LOGIC_TEST_MAIN(TextLimitsTest)
#include "tst_textlimits.moc"
