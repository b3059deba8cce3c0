/*
 * Tests the vendor management dialog and the vendor file import against a test database. Each test
 * drives the dialog through its named child widgets and answers message boxes and file choosers
 * through a ModalResponder. It then compares the vendor table, read back by vendors(), with the
 * rows it expects. initTestCase builds the schema and connection once, and init clears data and
 * settings before every test, so each test can expect the NONE vendor as the only row it did not
 * add.
 */
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/pagedquerymodel.h"
#include "inventory/caddnewitemsbatch.h"
#include "purchasing/logic/vendorimport.h"
#include "purchasing/managevendors.h"
#include "tests/purchasing/purchasingfixture.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>

using namespace PurchasingTest;

namespace {

QTableView* table(ManageVendors& dialog)
{
    return child<QTableView>(dialog, "tableView");
}

// Fills the four edit fields in the same order that typed() reads them and that vendors() lists
// the columns, so expected lists line up field by field.
void type(ManageVendors& dialog, const QString& name, const QString& address, const QString& email,
          const QString& contact)
{
    child<QLineEdit>(dialog, "lineEdit")->setText(name);
    child<QTextEdit>(dialog, "textEditAddress")->setPlainText(address);
    child<QLineEdit>(dialog, "lineEditEmail")->setText(email);
    child<QLineEdit>(dialog, "lineEditContact")->setText(contact);
}

// Finds the row whose column 1 holds the name; on a miss the failure message carries the name that
// was looked for.
void selectVendor(ManageVendors& dialog, const QString& name)
{
    const QModelIndex index = InventoryTest::rowOf(table(dialog), 1, name);
    QVERIFY2(index.isValid(), qPrintable(name));
    table(dialog)->setCurrentIndex(index);
}

QStringList typed(ManageVendors& dialog)
{
    return {child<QLineEdit>(dialog, "lineEdit")->text(), child<QTextEdit>(dialog, "textEditAddress")->toPlainText(),
            child<QLineEdit>(dialog, "lineEditEmail")->text(), child<QLineEdit>(dialog, "lineEditContact")->text()};
}

} // namespace

class VendorsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addsUpdatesAndDeletes();
    void refusedAddIsReportedAndKeepsFields_data();
    void refusedAddIsReportedAndKeepsFields();
    void updateOfVanishedVendorIsReported();
    void protectedVendorsStay_data();
    void protectedVendorsStay();
    void filterMatchesAsTyped_data();
    void filterMatchesAsTyped();
    void sortedByNumber();
    void openingReadsAPageWhateverTheTable();
    void importsLines_data();
    void importsLines();
    void importRefusesWhatIsNoText_data();
    void importRefusesWhatIsNoText();
    void importDialogReportsFailedLines();
    void stockBatchEditorOpensVendors();

private:
    // One string per vendor in insertion (ID) order; the expectations show NULL columns as "NULL"
    // and empty strings as nothing, e.g. "NONE|NULL|NULL|NULL" against "Stocked|||".
    QStringList vendors() { return rows(conn, QStringLiteral("SELECT NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblVendors ORDER BY ID")); }

    TestDatabase db{QStringLiteral("vend")};
    QSqlDatabase conn;
};

void VendorsTest::initTestCase()
{
    QString error;
    // Schema creation happens once per run; its error text is shown when it fails.
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    InventoryTest::silenceTips();
    conn = db.connection();
}

void VendorsTest::init()
{
    // Runs before every test function and every data row, so rows added by one test never reach
    // the next.
    QVERIFY(clearAll(conn));
    TestSupport::clearSettings();
}

void VendorsTest::addsUpdatesAndDeletes()
{
    ManageVendors dialog(nullptr);
    // The trailing space in "Acme " is kept: the stored name and the later selection both use it
    // verbatim.
    type(dialog, QStringLiteral("Acme "), QStringLiteral("1 Road\nTown"), QStringLiteral("a@acme.test"),
         QStringLiteral("555"));
    child<QPushButton>(dialog, "pushButtonAdd")->click();
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL", "Acme |1 Road\nTown|a@acme.test|555"}));
    // A successful add empties all four fields.
    QCOMPARE(typed(dialog), (QStringList{"", "", "", ""}));

    selectVendor(dialog, QStringLiteral("Acme "));
    // Selecting a row loads its stored values back into the fields, which the update then edits.
    QCOMPARE(typed(dialog), (QStringList{"Acme ", "1 Road\nTown", "a@acme.test", "555"}));
    child<QLineEdit>(dialog, "lineEdit")->setText(QStringLiteral("Acme Ltd"));
    child<QPushButton>(dialog, "pushButtonUpdate")->click();
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL", "Acme Ltd|1 Road\nTown|a@acme.test|555"}));

    // Blanks only: nothing happens, without a word.
    ModalResponder responder;
    selectVendor(dialog, QStringLiteral("Acme Ltd"));
    child<QLineEdit>(dialog, "lineEdit")->setText(QStringLiteral("   "));
    child<QPushButton>(dialog, "pushButtonAdd")->click();
    child<QPushButton>(dialog, "pushButtonUpdate")->click();
    // Still two rows: whitespace-only names are neither added nor written over the selected
    // vendor.
    QCOMPARE(vendors().size(), 2);

    selectVendor(dialog, QStringLiteral("Acme Ltd"));
    child<QPushButton>(dialog, "pushButtonDelete")->click();
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL"}));
    // The table is reloaded after the delete, not only the database.
    QCOMPARE(InventoryTest::columnTexts(table(dialog), 1), (QStringList{"NONE"}));
    QCOMPARE(responder.seen.size(), 0);
}

void VendorsTest::refusedAddIsReportedAndKeepsFields_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("message");
    // The first row is refused by the database for the name "Refused"; the second passes that rule
    // but is stopped by the 200-character address limit, one character over.
    QTest::newRow("server refuses") << "Refused" << "Street" << "Can not add this vendor.";
    QTest::newRow("address too long") << "Long" << QString(201, QLatin1Char('x'))
                                      << "Address is too long: at most 200 characters.";
}

void VendorsTest::refusedAddIsReportedAndKeepsFields()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, message);
    // Installs the server-side refusal before the dialog opens, so only names equal to "Refused"
    // are affected.
    QVERIFY(refuseInsert(conn, QStringLiteral("refuse_vendor"), QStringLiteral("tblVendors"), QStringLiteral("NAME"),
                         QStringLiteral("Refused")));
    ManageVendors dialog(nullptr);
    type(dialog, name, address, QStringLiteral("e"), QStringLiteral("c"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushButtonAdd")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder), (QStringList{QStringLiteral("Error: ") + message}));
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL"}));
    QCOMPARE(InventoryTest::columnTexts(table(dialog), 1), (QStringList{"NONE"}));
    // After a refused add every field keeps what was typed, unlike the cleared fields after a
    // successful add.
    QCOMPARE(typed(dialog), (QStringList{name, address, "e", "c"}));
}

void VendorsTest::updateOfVanishedVendorIsReported()
{
    addVendor(conn, QStringLiteral("Gone"));
    ManageVendors dialog(nullptr);
    selectVendor(dialog, QStringLiteral("Gone"));
    // Deletes the row behind the dialog's back after it has been selected, so the update finds
    // nothing to change.
    QVERIFY(db.exec(QStringLiteral("DELETE FROM tblVendors WHERE NAME = 'Gone'")));
    child<QLineEdit>(dialog, "lineEdit")->setText(QStringLiteral("Back"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, "pushButtonUpdate")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder), (QStringList{"Error: Can not update this vendor."}));
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL"}));
    // The edited name stays in the field after the failed update.
    QCOMPARE(child<QLineEdit>(dialog, "lineEdit")->text(), QStringLiteral("Back"));
}

void VendorsTest::protectedVendorsStay_data()
{
    QTest::addColumn<QString>("vendor");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    // NONE can be neither renamed nor deleted; the other two rows are deletable vendors that are
    // referenced elsewhere.
    QTest::newRow("NONE update") << "NONE" << "pushButtonUpdate"
                                 << "Can not update this as this is default system vendor for no selection.";
    QTest::newRow("NONE delete") << "NONE" << "pushButtonDelete"
                                 << "Can not delete this as this is default system vendor for no selection.";
    QTest::newRow("stock from vendor") << "Stocked" << "pushButtonDelete"
                                       << "Can not delete this vendor as stock Items exist from this vendor.";
    QTest::newRow("purchase order") << "Ordered" << "pushButtonDelete"
                                    << "Can not delete this vendor as purchase orders exist for this vendor.";
}

void VendorsTest::protectedVendorsStay()
{
    QFETCH(QString, vendor);
    QFETCH(QString, button);
    QFETCH(QString, message);
    const int stocked = addVendor(conn, QStringLiteral("Stocked"));
    const int ordered = addVendor(conn, QStringLiteral("Ordered"));
    const int category = InventoryTest::addCategory(conn, QStringLiteral("Food"));
    const int product = InventoryTest::addProduct(conn, category, QStringLiteral("P1"), QStringLiteral("Tea"));
    // Gives "Stocked" one inventory row and, below, "Ordered" one purchase order, the two
    // references that block a delete.
    QVERIFY(insert(conn, QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                        "PURCHASE_PRICE) VALUES (?, ?, 'S1', 'B', 1)"),
                   {product, stocked})
            > 0);
    QVERIFY(insert(conn, QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, PAYMENT_STATUS) VALUES (?, 0, 0)"), {ordered}) > 0);

    ManageVendors dialog(nullptr);
    selectVendor(dialog, vendor);
    child<QLineEdit>(dialog, "lineEdit")->setText(QStringLiteral("Changed"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    child<QPushButton>(dialog, qPrintable(button))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(InventoryTest::boxesSeen(responder), (QStringList{QStringLiteral("Error: ") + message}));
    // All three vendors are unchanged whichever button or row was tried.
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL", "Stocked|||", "Ordered|||"}));
}

void VendorsTest::filterMatchesAsTyped_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    // "@paper" only matches through the e-mail column; the quote and the percent sign are matched
    // as plain characters, so "100%" leaves out "1000 Nails".
    QTest::newRow("inside the e-mail") << "@paper" << QStringList{"O'Brien Paper"};
    QTest::newRow("quote") << "O'Br" << QStringList{"O'Brien Paper"};
    QTest::newRow("percent is a character") << "100%" << QStringList{"100% Juice"};
    QTest::newRow("no match") << "zzz" << QStringList{};
    QTest::newRow("cleared") << "" << QStringList{"NONE", "O'Brien Paper", "100% Juice", "1000 Nails"};
}

void VendorsTest::filterMatchesAsTyped()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    addVendor(conn, QStringLiteral("O'Brien Paper"), QStringLiteral("sales@paper.test"));
    addVendor(conn, QStringLiteral("100% Juice"));
    addVendor(conn, QStringLiteral("1000 Nails"));
    ManageVendors dialog(nullptr);
    // Setting "x" first makes even the empty filter row a real change of text, so the filter runs
    // for every row.
    child<QLineEdit>(dialog, "lineEditFilter")->setText(QStringLiteral("x"));
    child<QLineEdit>(dialog, "lineEditFilter")->setText(filter);
    QCOMPARE(InventoryTest::columnTexts(table(dialog), 1), shown);
}

void VendorsTest::sortedByNumber()
{
    addVendor(conn, QStringLiteral("Zeta"));
    addVendor(conn, QStringLiteral("Alpha"));
    ManageVendors dialog(nullptr);
    QVERIFY(table(dialog)->isSortingEnabled());
    QCOMPARE(table(dialog)->horizontalHeader()->sortIndicatorSection(), 0);
    // Rows come in ID order, so "Zeta", added first, precedes "Alpha"; the sort indicator sits on
    // column 0.
    QCOMPARE(InventoryTest::columnTexts(table(dialog), 1), (QStringList{"NONE", "Zeta", "Alpha"}));
    QCOMPARE(table(dialog)->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Contact Number"));
}

// The rows the server sends on the program's connection while the dialog opens:
// a small table sorted whole, a large one its first page, whatever its size.
void VendorsTest::openingReadsAPageWhateverTheTable()
{
    // The dialog reads through this program connection, separate from conn, so counting rows sent
    // on it measures only what the dialog fetched.
    const QSqlDatabase program = *DatabaseManager::instance()->inventoryDatabase();
    QList<qint64> sent;
    for (int added : {200, 20000}) {
        QVERIFY(clearAll(conn));
        // seq_1_to_N is a MariaDB sequence table giving 1..N, so the table holds N numbered
        // vendors after the NONE row.
        QVERIFY(db.exec(QStringLiteral("INSERT INTO tblVendors (NAME) SELECT CONCAT('Vendor ', seq) FROM seq_1_to_%1")
                            .arg(added)));
        const qint64 before = rowsSent(program);
        ManageVendors dialog(nullptr);
        sent << rowsSent(program) - before;
        // NONE plus the added rows, capped at one page: 201 rows for 200, pageSize rows for 20000.
        QCOMPARE(table(dialog)->model()->rowCount(), std::min(added + 1, int(PagedQueryModel::pageSize)));
        QCOMPARE(table(dialog)->model()->index(1, 1).data().toString(), QStringLiteral("Vendor 1"));
        // Sorting is offered only when the whole table fits in the first page.
        QCOMPARE(table(dialog)->isSortingEnabled(), added == 200);
    }
    // The small table may send its 201 rows plus a margin of two; the large one at most a page
    // plus two.
    QVERIFY2(sent.first() <= 201 + 2, qPrintable(QString::number(sent.first())));
    QVERIFY2(sent.last() <= PagedQueryModel::pageSize + 2, qPrintable(QString::number(sent.last())));
}

void VendorsTest::importsLines_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::newRow("comma") << ",";
    QTest::newRow("semicolon") << ";";
    QTest::newRow("tab") << "\t";
}

void VendorsTest::importsLines()
{
    QFETCH(QString, delimiter);
    const int existing = addVendor(conn, QStringLiteral("Old"));
    const int none = noneVendorId(conn);
    const QStringList lines = {
        QStringLiteral("Vendor ID,Name,Address,Email,Contact Number"),
        QStringLiteral("%1, New Name , Street 1 ,mail@x.test, 555 ").arg(existing),
        QStringLiteral("99999,Fresh,Road,f@x.test,1"),
        QStringLiteral("%1,Hijack,,,").arg(none),
        QStringLiteral("abc,Wordy Id,,,"),
        QStringLiteral("1,Short,,"),
        QStringLiteral("1,Long,,,,"),
        QString(),
        QStringLiteral("7,%1,,,").arg(QString(51, QLatin1Char('n'))),
    };
    QString text = lines.join(QLatin1Char('\n'));
    // No field holds a comma, so every comma is a separator and can be swapped for the delimiter
    // under test.
    text.replace(QLatin1Char(','), delimiter);
    QBuffer file;
    file.setData(text.toUtf8());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QList<int> seen;
    // The callback records each line number it is called for; its second argument is ignored.
    const VendorImport::Result result = VendorImport(conn).run(&file, delimiter.at(0), [&](int line, bool) { seen << line; });
    // Eight records are every line after the header, the empty one included.
    QCOMPARE(result.records, 8);
    QCOMPARE(result.failedLines, (QList<int>{6, 7, 8, 9}));
    QCOMPARE(seen, (QList<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL", "New Name|Street 1|mail@x.test|555", "Fresh|Road|f@x.test|1",
                                      "Wordy Id|||"}));
    QVERIFY(rows(conn, QStringLiteral("SELECT ID FROM tblVendors WHERE ID = 99999")).isEmpty());
}

void VendorsTest::importRefusesWhatIsNoText_data()
{
    QTest::addColumn<QByteArray>("name");
    // Each row puts bytes that are not valid text into the name field of the third line.
    QTest::newRow("not UTF-8") << QByteArray("Fr\xe9sh");
    QTest::newRow("NUL") << QByteArray("Fr\0sh", 5);
}

// Such a line is refused as a whole, by its number, and the lines around it are stored.
void VendorsTest::importRefusesWhatIsNoText()
{
    QFETCH(QByteArray, name);
    QBuffer file;
    file.setData("ID,NAME,ADDRESS,EMAIL,CONTACT\n,Ann,,,\n," + name + ",,,\n,Bob,,,\n");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const VendorImport::Result result = VendorImport(conn).run(&file, QLatin1Char(','));
    QCOMPARE(result.records, 3);
    QCOMPARE(result.failedLines, QList<int>{3});
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL", "Ann|||", "Bob|||"}));
}

void VendorsTest::importDialogReportsFailedLines()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("vendors.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("ID;NAME;ADDRESS;EMAIL;CONTACT\n;Semi;Road;s@x.test;9\nbroken line\n");
    file.close();
    // The recent location makes the chooser open in the temporary folder; the last check shows it
    // then holds the imported file's path.
    AppContext::instance()->settings->setValue(QStringLiteral("delimiter"), 1);
    AppContext::instance()->settings->setValue(QStringLiteral("RECENT_LOCATION"), folder.path());

    ManageVendors dialog(nullptr);
    ModalResponder responder;
    // The chooser gets the file, the closing message box its Ok; the busy box
    // between them may or may not be caught, and the chooser may show twice.
    std::function<void(QWidget*)> answer = [&](QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->button(QMessageBox::Ok)->click();
            return;
        }
        if (auto* chooser = qobject_cast<QFileDialog*>(window)) {
            // selectFile() leaves a focused name field alone: type the name instead.
            chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("vendors.csv"));
            static_cast<QDialog*>(chooser)->accept();
        }
        // The handler registers itself again after each window, so it answers the chooser, any
        // busy box and the final message in turn.
        responder.answerWith(answer);
    };
    responder.answerWith(answer);
    // The click is queued so that it runs inside waitDone's event loop, where the responder is
    // already watching for windows.
    QTimer::singleShot(0, [&] { child<QPushButton>(dialog, "pushImport")->click(); });
    QVERIFY(responder.waitDone(10000));
    QCOMPARE(responder.seen.last().title, QStringLiteral("Import/Update"));
    QCOMPARE(responder.seen.last().text,
             QStringLiteral("Import/Update operation completed.\n1 of 2 lines could not be imported (lines 3)."));
    QCOMPARE(vendors(), (QStringList{"NONE|NULL|NULL|NULL", "Semi|Road|s@x.test|9"}));
    QCOMPARE(InventoryTest::columnTexts(table(dialog), 1), (QStringList{"NONE", "Semi"}));
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("RECENT_LOCATION")).toString(), path);
}

void VendorsTest::stockBatchEditorOpensVendors()
{
    // The batch editor is the stock-entry screen; its vendors button must be visible.
    CAddNewItemsBatch editor(nullptr);
    auto* vendorsButton = child<QPushButton>(editor, "pushVendors");
    QVERIFY(!vendorsButton->isHidden());
    ModalResponder responder;
    // The vendor dialog opens modally from the editor; the handler adds a vendor there and closes
    // it.
    responder.answerWith([](QWidget* window) {
        auto* dialog = qobject_cast<ManageVendors*>(window);
        QVERIFY(dialog);
        child<QLineEdit>(dialog, "lineEdit")->setText(QStringLiteral("Fresh Farm"));
        child<QPushButton>(dialog, "pushButtonAdd")->click();
        dialog->close();
    });
    vendorsButton->click();
    QVERIFY(responder.waitDone());
    auto* vendors = child<QComboBox>(editor, "comboBoxVendors");
    // After the dialog closes, the combo box lists the new vendor but keeps NONE selected.
    QCOMPARE(vendors->currentText(), QStringLiteral("NONE"));
    QVERIFY(vendors->findText(QStringLiteral("Fresh Farm")) >= 0);
}

TILLVANE_TEST_MAIN(VendorsTest)
#include "tst_vendors.moc"
