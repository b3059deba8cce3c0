// The customers dialog and its import against a real inventory database: the
// rows stored after add, update and delete, a refused write leaving no phantom
// row, the filter as typed, the picker, the rows read on opening, and the
// import's lines and count.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/pagedquerymodel.h"
#include "pos/logic/customerstore.h"
#include "pos/managecustomers.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testsupport.h"

#include <QBuffer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>

// Qt Test runs each private slot as one test case in declaration order. initTestCase runs once
// before the first, and init runs before every case.
class ManageCustomersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addUpdateDeleteStoreTheRows();
    void refusedAddLeavesNoRowAndKeepsTheFields();
    void filterMatchesTheTextAsTyped_data();
    void filterMatchesTheTextAsTyped();
    void pickerHandsOverThePickedCustomer();
    void saleScreenPickerHoldsTheRole_data();
    void saleScreenPickerHoldsTheRole();
    void openingReadsAPageWhateverTheTable_data();
    void openingReadsAPageWhateverTheTable();
    void listShowsEnoughRowsAtItsOpeningSize_data();
    void listShowsEnoughRowsAtItsOpeningSize();
    void importLines_data();
    void importLines();
    void importCountsFailedLines();
    void importRefusesWhatIsNoText_data();
    void importRefusesWhatIsNoText();

private:
    QStringList customers();
    QLineEdit* field(ManageCustomers& dialog, const char* name);
    void selectRow(ManageCustomers& dialog, int row);

    // Created once in initTestCase and activated again in init. execInventory runs SQL straight on
    // the inventory database, bypassing the dialog.
    PosFixture m_fixture;
};

void ManageCustomersTest::initTestCase()
{
    // The fixture's database must exist before any case runs; on failure error() gives the reason
    // in the test log.
    QVERIFY2(m_fixture.create(), qPrintable(m_fixture.error()));
}

// Gives every case the same start: cleared settings, the ADMINISTRATOR role with an empty
// permission list, and an inventory with exactly two customers, IDs 12 and 13.
void ManageCustomersTest::init()
{
    TestSupport::clearSettings();
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
    AppContext::instance()->setPermissions({});
    m_fixture.activate();
    DatabaseManager::instance()->resetInventoryConnection();
    // The trigger is created by refusedAddLeavesNoRowAndKeepsTheFields and never dropped there.
    // Dropping it here keeps it from refusing inserts in every later case.
    QVERIFY(m_fixture.execInventory(QStringLiteral("DROP TRIGGER IF EXISTS refuse_customer")));
    QVERIFY(m_fixture.execInventory(QStringLiteral("DELETE FROM tblCustomers")));
    // The second name is written for SQL with a doubled quote and an escaped backslash, so the
    // stored value is O'Br\ien. It has an empty address, and the filter case "quote and backslash"
    // relies on it.
    QVERIFY(m_fixture.execInventory(
        QStringLiteral("INSERT INTO tblCustomers (ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER) VALUES "
                       "(12, 'Jane', 'High St 1', 'jane@example.org', '555'), "
                       "(13, 'O''Br\\\\ien', '', 'obrien@shop.example', '777')")));
}

QStringList ManageCustomersTest::customers()
{
    return rows(inventory(), QStringLiteral("SELECT ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblCustomers "
                                            "ORDER BY ID"));
}

// Looks a line edit up by its object name inside the dialog.
QLineEdit* ManageCustomersTest::field(ManageCustomers& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

// Setting the view's current index is enough to fill the dialog's fields. The next check reads
// Jane's name from the name field right after it.
void ManageCustomersTest::selectRow(ManageCustomers& dialog, int row)
{
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    view->setCurrentIndex(view->model()->index(row, 0));
}

void ManageCustomersTest::addUpdateDeleteStoreTheRows()
{
    // The false argument opens the customers screen, not the sale screen's picker (see
    // openingReadsAPageWhateverTheTable_data).
    ManageCustomers dialog(nullptr, false);
    // The surrounding spaces are kept by the dialog: the stored name below is " Max ", unlike the
    // import, which trims.
    field(dialog, "lineEdit")->setText(QStringLiteral(" Max "));
    dialog.findChild<QPlainTextEdit*>(QStringLiteral("textEditAddress"))->setPlainText(QStringLiteral("Lane 2\nTown"));
    field(dialog, "lineEditEmail")->setText(QStringLiteral("max@example.org"));
    // Return in the empty contact field adds the customer, so the stored contact is empty. The new
    // row is index 2, after 12 and 13. Its ID comes from the database, so section(1) drops it
    // before comparing.
    QTest::keyClick(field(dialog, "lineEditContact"), Qt::Key_Return);
    QCOMPARE(customers().value(2).section(QLatin1Char('|'), 1), QStringLiteral(" Max |Lane 2\nTown|max@example.org|"));
    // The fields are cleared after a successful add.
    QCOMPARE(field(dialog, "lineEdit")->text(), QString());

    // Sorted by id: row 0 is Jane.
    selectRow(dialog, 0);
    QCOMPARE(field(dialog, "lineEdit")->text(), QStringLiteral("Jane"));
    field(dialog, "lineEditContact")->setText(QStringLiteral("556"));
    // The update writes the edited contact to the selected row's ID 12, leaving its other fields
    // as loaded.
    dialog.OnPushButtonUpdateClicked();
    QCOMPARE(customers().value(0), QStringLiteral("12|Jane|High St 1|jane@example.org|556"));

    selectRow(dialog, 0);
    dialog.OnPushButtonDeleteClicked();
    // Two rows remain, 13 and the added Max.
    QCOMPARE(customers().size(), 2);
    QVERIFY(!customers().join(QLatin1Char(',')).contains(QStringLiteral("Jane")));
}

void ManageCustomersTest::refusedAddLeavesNoRowAndKeepsTheFields()
{
    // A MariaDB trigger that rejects only the name Refused with SQLSTATE 45000. The server's
    // message "not today" is expected as the second line of the dialog's error.
    QVERIFY(m_fixture.execInventory(
        QStringLiteral("CREATE TRIGGER refuse_customer BEFORE INSERT ON tblCustomers FOR EACH ROW "
                       "IF NEW.NAME = 'Refused' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'not today'; END IF")));
    ManageCustomers dialog(nullptr, false);
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    field(dialog, "lineEdit")->setText(QStringLiteral("Refused"));
    // Answers the error box with Ok so the modal call returns. waitDone then waits until the box
    // has been handled.
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    dialog.on_pushButtonAdd_clicked();
    responder.waitDone();
    QCOMPARE(responder.seen.value(0).text, QStringLiteral("Customer could not be added.\nnot today"));
    // Both the view and the table still hold the two rows from init: the failed insert is not
    // shown as a row, and the typed name stays for another try.
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(customers().size(), 2);
    QCOMPARE(field(dialog, "lineEdit")->text(), QStringLiteral("Refused"));
}

void ManageCustomersTest::filterMatchesTheTextAsTyped_data()
{
    // Rows pair a filter text with the number of the two init customers it should list.
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("listed");
    // Matches only the middle of customer 13's e-mail.
    QTest::newRow("inside the e-mail") << QStringLiteral("shop.exa") << 1;
    // The C++ literal gives O'Br\i. It matches customer 13 only if the quote and backslash reach
    // the database as plain characters.
    QTest::newRow("quote and backslash") << QStringLiteral("O'Br\\i") << 1;
    // A percent sign matches no one, so it is not treated as a LIKE wildcard.
    QTest::newRow("wildcard as typed") << QStringLiteral("%") << 0;
    QTest::newRow("cleared") << QString() << 2;
}

void ManageCustomersTest::filterMatchesTheTextAsTyped()
{
    QFETCH(QString, filter);
    QFETCH(int, listed);
    ManageCustomers dialog(nullptr, false);
    // Setting "x" first makes the second setText a real change even for the empty filter.
    // QLineEdit emits textChanged only when the text changes, so without it the "cleared" row
    // would never run the filter.
    field(dialog, "lineEditFilter")->setText(QStringLiteral("x"));
    field(dialog, "lineEditFilter")->setText(filter);
    QCOMPARE(dialog.findChild<QTableView*>(QStringLiteral("tableView"))->model()->rowCount(), listed);
}

void ManageCustomersTest::pickerHandsOverThePickedCustomer()
{
    // Preset so the check below can tell that closing the picker without a choice leaves the
    // outputs untouched.
    QString id = QStringLiteral("untouched");
    QString name, address, email, contact;
    {
        ManageCustomers closed(nullptr, true);
        closed.on_pushButtonClose_clicked();
        closed.getSelectedCustomer(id, name, address, email, contact);
        QCOMPARE(id, QStringLiteral("untouched"));
    }
    ManageCustomers dialog(nullptr, true);
    // isVisibleTo is used because the dialog is never shown: the Select button is visible in the
    // picker mode opened with true.
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("pushSelect"))->isVisibleTo(&dialog));
    selectRow(dialog, 0);
    dialog.on_pushSelect_clicked();
    dialog.getSelectedCustomer(id, name, address, email, contact);
    QCOMPARE(QStringList({id, name, address, email, contact}),
             QStringList({"12", "Jane", "High St 1", "jane@example.org", "555"}));
}

void ManageCustomersTest::saleScreenPickerHoldsTheRole_data()
{
    // The two rows differ only by the second module in the list. Refused tells whether the
    // customers actions should be turned away.
    QTest::addColumn<QList<int>>("modules");
    QTest::addColumn<bool>("refused");
    QTest::newRow("point of sale only") << QList<int>{0} << true;
    QTest::newRow("with the customers module") << QList<int>{0, 9} << false;
}

// From the sale screen anyone picks customers; adding, changing, deleting,
// importing and exporting them need the customers module.
void ManageCustomersTest::saleScreenPickerHoldsTheRole()
{
    QFETCH(QList<int>, modules);
    QFETCH(bool, refused);
    AppContext::instance()->roleName = QStringLiteral("SALES PERSON");
    AppContext::instance()->setPermissions(modules);
    ManageCustomers dialog(nullptr, true);
    // An add attempt: refused shows one message and keeps two rows, granted adds Walk-in silently
    // as a third row.
    field(dialog, "lineEdit")->setText(QStringLiteral("Walk-in"));
    {
        ModalResponder responder;
        if (refused)
            responder.answer(QMessageBox::Ok);
        dialog.on_pushButtonAdd_clicked();
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.size(), refused ? 1 : 0);
        QCOMPARE(customers().size(), refused ? 2 : 3);
    }

    // Granted, Update and Delete write at once; the others open file and print dialogs.
    const QStringList buttons = refused ? QStringList{"pushButtonUpdate", "pushButtonDelete", "pushImport",
                                                      "pushExport", "pushPrint", "pushSaveAsPDF"}
                                        : QStringList{"pushButtonUpdate", "pushButtonDelete"};
    // Each button is clicked on Jane with a changed contact. Refused, every click must show the
    // permission box and leave Jane's row as init stored it. Granted, Update writes 999 and Delete
    // then removes Jane.
    for (const QString& button : buttons) {
        selectRow(dialog, 0);
        field(dialog, "lineEditContact")->setText(QStringLiteral("999"));
        ModalResponder responder;
        if (refused)
            responder.answer(QMessageBox::Ok);
        auto* push = dialog.findChild<QPushButton*>(button);
        // Enabling the button makes the click reach its handler whatever the screen's own state,
        // so the permission check inside the handler is what is tested.
        push->setEnabled(true);
        push->click();
        QVERIFY(responder.waitDone());
        if (refused) {
            QCOMPARE(responder.seen.value(0).title, QStringLiteral("Module Permission"));
            QCOMPARE(customers().value(0), QStringLiteral("12|Jane|High St 1|jane@example.org|555"));
        }
        QCOMPARE(responder.seen.size(), refused ? 1 : 0);
    }
    // Jane survives only when every action was refused.
    QCOMPARE(customers().join(QLatin1Char(',')).contains(QStringLiteral("Jane")), refused);

    // Picking needs no module: after either path, selecting the first row hands over a non-empty
    // ID.
    QString id, name, address, email, contact;
    selectRow(dialog, 0);
    dialog.on_pushSelect_clicked();
    dialog.getSelectedCustomer(id, name, address, email, contact);
    QVERIFY(!id.isEmpty());
}

void ManageCustomersTest::openingReadsAPageWhateverTheTable_data()
{
    // The same cases run for both ways the dialog opens.
    QTest::addColumn<bool>("picker");
    QTest::newRow("customers screen") << false;
    QTest::newRow("sale screen's picker") << true;
}

// The rows the server sends on the program's connection while the screen opens:
// a small table sorted whole, a large one its first page, whatever its size.
void ManageCustomersTest::openingReadsAPageWhateverTheTable()
{
    QFETCH(bool, picker);
    // The program's own inventory connection, whose server-side sent-row count measures what
    // opening the dialog reads.
    const QSqlDatabase program = inventory();
    QList<qint64> sent;
    // 200 rows stand for a small table and 20000 for a large one. seq_1_to_N is MariaDB's sequence
    // table, giving names Customer 1 to Customer N.
    for (int customers : {200, 20000}) {
        QVERIFY(m_fixture.execInventory(QStringLiteral("DELETE FROM tblCustomers")));
        QVERIFY(m_fixture.execInventory(QStringLiteral("INSERT INTO tblCustomers (NAME) SELECT CONCAT('Customer ', seq) "
                                                       "FROM seq_1_to_%1")
                                            .arg(customers)));
        const qint64 before = rowsSent(program);
        ManageCustomers dialog(nullptr, picker);
        // The difference taken across the constructor is the number of rows the dialog's opening
        // fetched.
        sent << rowsSent(program) - before;
        auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
        // The view holds the whole table or one PagedQueryModel page, whichever is smaller. Its
        // first row is the lowest name, and sorting is offered only on the small table.
        QCOMPARE(view->model()->rowCount(), std::min(customers, int(PagedQueryModel::pageSize)));
        QCOMPARE(view->model()->index(0, 1).data().toString(), QStringLiteral("Customer 1"));
        QCOMPARE(view->isSortingEnabled(), customers == 200);
    }
    // The allowance of 2 over the expected row count lets a couple of extra rows through. Even so,
    // the large table must never be read past its first page.
    QVERIFY2(sent.first() <= 200 + 2, qPrintable(QString::number(sent.first())));
    QVERIFY2(sent.last() <= PagedQueryModel::pageSize + 2, qPrintable(QString::number(sent.last())));
}

void ManageCustomersTest::listShowsEnoughRowsAtItsOpeningSize_data()
{
    // Same rows as the opening test: customers screen and picker.
    openingReadsAPageWhateverTheTable_data();
}

// In the program's theme the dialog opens at a size that fits a 1366x768
// screen, and the list, not the fields and buttons, takes its height.
void ManageCustomersTest::listShowsEnoughRowsAtItsOpeningSize()
{
    QFETCH(bool, picker);
    // 30 more customers on top of init's two, more rows than the eight the list must show.
    QVERIFY(m_fixture.execInventory(QStringLiteral("INSERT INTO tblCustomers (NAME) SELECT CONCAT('Customer ', seq) "
                                                   "FROM seq_1_to_30")));
    // The theme is applied before show, so the opening size is computed with its fonts and
    // margins.
    QFile sheet(QStringLiteral(":/resources/stylesheets/WindowsStyleSheet.txt"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    ManageCustomers dialog(nullptr, picker);
    dialog.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog's height must stay at or under 700 pixels.
    QVERIFY2(dialog.height() <= 700, qPrintable(QString::number(dialog.height())));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    // Whole rows fitting the viewport. For example, a 320-pixel viewport with 30-pixel rows gives
    // 10, which passes.
    const int shown = view->viewport()->height() / view->rowHeight(0);
    QVERIFY2(shown >= 8, qPrintable(QString::number(shown)));
}

void ManageCustomersTest::importLines_data()
{
    // Each row is the five (or wrong number of) import fields, the expected Outcome as an int, and
    // the stored text. The text is the whole row for updates, the row without its ID for adds, and
    // empty for refused lines.
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("stored");
    using O = CustomerImport::Outcome;
    // An existing ID updates every field: the name is trimmed and the empty fields overwrite
    // Jane's address, e-mail and contact.
    QTest::newRow("update by id") << QStringList{"12", " Jane ", "", "", ""} << int(O::Updated)
                                  << QStringLiteral("12|Jane|||");
    QTest::newRow("empty id adds") << QStringList{"", "Kim", "a", "e", "c"} << int(O::Added)
                                   << QStringLiteral("Kim|a|e|c");
    // An ID that is not in the table adds a row with a database-assigned ID, not 99 (checked in
    // importLines).
    QTest::newRow("unknown id adds") << QStringList{"99", "Lee", "", "", ""} << int(O::Added)
                                     << QStringLiteral("Lee|||");
    // A non-numeric ID is not used in SQL: the line adds Mo instead of updating row 12 or every
    // row.
    QTest::newRow("text id adds, never runs") << QStringList{"12 OR 1=1", "Mo", "", "", ""} << int(O::Added)
                                              << QStringLiteral("Mo|||");
    // Exactly five fields are accepted. Four or six make the line invalid, and so does a name of
    // 51 characters.
    QTest::newRow("four fields") << QStringList{"12", "Jane", "", ""} << int(O::Invalid) << QString();
    QTest::newRow("six fields") << QStringList{"12", "Jane", "", "", "", ""} << int(O::Invalid) << QString();
    QTest::newRow("name over 50") << QStringList{"", QString(51, QLatin1Char('n')), "", "", ""} << int(O::Invalid)
                                  << QString();
}

void ManageCustomersTest::importLines()
{
    QFETCH(QStringList, fields);
    QFETCH(int, outcome);
    QFETCH(QString, stored);
    const QStringList before = customers();
    QString problem;
    // importLine runs on the program's connection and fills problem when it refuses a line.
    QCOMPARE(int(CustomerImport(inventory()).importLine(fields, &problem)), outcome);
    const QStringList after = customers();
    // An empty expected text means a refused line: the table must be unchanged and a reason given.
    if (stored.isEmpty()) {
        QCOMPARE(after, before);
        QVERIFY(!problem.isEmpty());
    } else if (outcome == int(CustomerImport::Outcome::Updated)) {
        QCOMPARE(after.value(0), stored);
    } else {
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(after.last().section(QLatin1Char('|'), 1), stored);
        QVERIFY(!after.last().startsWith(QStringLiteral("99|")));
    }
}

void ManageCustomersTest::importCountsFailedLines()
{
    // The header is followed by three lines numbered from 1: an update of ID 12, a one-field line
    // that fails, and a new customer Ann.
    QByteArray text = "Customer ID;Name;Address;Email;Contact Number\n"
                      "12;Jane;New St;;\n"
                      "bad line\n"
                      ";Ann;;;\n";
    QBuffer file(&text);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList heard;
    // The callback hears each line after the header with its number and validity. Invalid lines
    // are marked with "!", so the expected list is 1, 2!, 3.
    const QList<int> failed = CustomerImport(inventory()).importFile(&file, QLatin1Char(';'), [&](int line, bool valid) {
        heard << QStringLiteral("%1%2").arg(line).arg(valid ? "" : "!");
    });
    QCOMPARE(failed, QList<int>{2});
    QCOMPARE(heard, QStringList({"1", "2!", "3"}));
    QCOMPARE(customers().value(0), QStringLiteral("12|Jane|New St||"));
    QCOMPARE(customers().size(), 3);
    // completionText gives the failed count and their numbers separated by commas. With no
    // failures it is only the first sentence.
    QCOMPARE(CustomerImport::completionText(failed), QStringLiteral("Import/Update operation completed. 1 line(s) "
                                                                    "could not be imported. Lines after the header: 2."));
    QCOMPARE(CustomerImport::completionText({2, 5}),
             QStringLiteral("Import/Update operation completed. 2 line(s) could not be imported. Lines after the "
                            "header: 2, 5."));
    QCOMPARE(CustomerImport::completionText({}), QStringLiteral("Import/Update operation completed."));
}

void ManageCustomersTest::importRefusesWhatIsNoText_data()
{
    QTest::addColumn<QByteArray>("name");
    // 0xff can never appear in UTF-8 text.
    QTest::newRow("not UTF-8") << QByteArray("Jo\xffrg");
    // The explicit length keeps the NUL byte; without it the QByteArray would stop at "Jo".
    QTest::newRow("NUL") << QByteArray("Jo\0rg", 5);
}

// Such a line is refused as a whole, by its number, and the lines around it are stored.
void ManageCustomersTest::importRefusesWhatIsNoText()
{
    QFETCH(QByteArray, name);
    QByteArray text = "Customer ID;Name;Address;Email;Contact Number\n;Ann;;;\n;" + name + ";;;\n;Bob;;;\n";
    QBuffer file(&text);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const int before = customers().size();
    QStringList heard;
    const QList<int> failed = CustomerImport(inventory()).importFile(&file, QLatin1Char(';'), [&](int line, bool valid) {
        heard << QStringLiteral("%1%2").arg(line).arg(valid ? "" : "!");
    });
    QCOMPARE(failed, QList<int>{2});
    QCOMPARE(heard, QStringList({"1", "2!", "3"}));
    // New rows follow the existing ones because of the ID ordering. Their IDs are stripped so only
    // the imported fields are compared.
    QStringList added = customers().mid(before);
    for (QString& customer : added)
        customer = customer.section(QLatin1Char('|'), 1);
    QCOMPARE(added, QStringList({"Ann|||", "Bob|||"}));
}

TILLVANE_TEST_MAIN(ManageCustomersTest)
#include "tst_managecustomers.moc"
