// Reopening stored sales and parking sales on the sale screen, against a real
// sales database: the loaders and their refusals, the searches through the
// sales list, two tills on one reopened sale, parking with its prompt, the
// pending buttons, taking a parked sale back, and the two modes apart.

#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "pos/logic/salerecords.h"
#include "pos/logic/salesession.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTextDocument>

#include <memory>

namespace {

using TestSupport::setSetting;

// Answers the reference prompt with the name, or cancels it with an empty one.
void answerPrompt(ModalResponder& responder, const QString& name)
{
    // A null name, as from QString(), closes the prompt without an answer, which the screen takes
    // as a cancel. Any other string, even a non-null empty one, is typed into the value field and
    // submitted.
    responder.answerWith([name](QWidget* prompt) {
        if (name.isNull()) {
            prompt->close();
            return;
        }
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(name);
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
}

// Picks the listed sale with that number in the sales list the screen opens;
// an empty number closes the list without a pick.
void pickSale(ModalResponder& responder, const QString& id)
{
    // The loop checks the id first, so an empty id visits no row. For any other id, the first row
    // whose column 0 equals it is selected and the select button is pressed. If no row matches,
    // the loop ends and the list is closed, the same as for an empty id.
    responder.answerWith([id](QWidget* host) {
        auto* view = host->findChild<QTableView*>(QStringLiteral("tableViewSales"));
        for (int row = 0; !id.isEmpty() && row < view->model()->rowCount(); ++row) {
            if (view->model()->index(row, 0).data().toString() == id) {
                view->setCurrentIndex(view->model()->index(row, 0));
                host->findChild<QPushButton*>(QStringLiteral("pushSelect"))->click();
                return;
            }
        }
        host->close();
    });
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the named rows that
// its partner reads with QFETCH. All tests share one fixture and its databases, so each one relies
// on init to reset the tables it reads.
class CposReopenTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once for the class and init before every test function, including
    // every data row of a data-driven one.
    void initTestCase();
    void init();

    void loaderRefusesTheOtherKindAndMissingSales_data();
    void loaderRefusesTheOtherKindAndMissingSales();
    void receiptSearchSavesThenLoads();
    void openSaleSwitchesToTheSalesMode();
    void invoiceKeepsItsShippingFieldsAndCustomer();
    void twoTillsAddLinesToOneReopenedSale();
    void parkingAsksForAName();
    void parkingAnInvoiceKeepsItsShipping();
    void pendingButtonsInOrderWithTheirNames();
    void parkedSaleComesBack();
    void receiptModeShowsItsParkedSalesAtOnce();
    void parkedSalePickedFromAListLeavesThePendingTab_data();
    void parkedSalePickedFromAListLeavesThePendingTab();
    void failedLoadLeavesTheSaleParked();
    void parkedSaleTakenByAnotherTill();
    void keysMoveBetweenTabsAndToTheNotes();

private:
    QString saleRow(const QString& id, const QString& columns);
    QStringList pendingRows();
    QList<QPushButton*> pendingButtons(SaleScreen& screen);
    // Parks the screen's sale of one lamp under the name; the sale's number.
    QString parkLamp(SaleScreen& screen, const QString& name);
    // A screen in receipt mode whose pending list was read.
    void showPendingList(SaleScreen& screen);

    // Created once in initTestCase and kept for the whole run; init activates it again before each
    // test.
    std::unique_ptr<PosFixture> m_fixture;
};

void CposReopenTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    // A failed create here stops the whole run and prints the fixture's error text.
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposReopenTest::init()
{
    TestSupport::clearSettings();
    // Clearing the settings first undoes POS_MODE and POS_ROWS values that single tests set. The
    // show flag of these four messages is then switched off for every test.
    for (const char* key : {"err_msg_11", "err_msg_12", "err_msg_13", "err_msg_41"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;
    // This login name matches the USER_ID 'anna' used in the rows that tests insert by hand.
    AppContext::instance()->loginName = QStringLiteral("anna");
    m_fixture->activate();
    // Parked sales left by the previous test are deleted, so pendingRows and the pending buttons
    // start empty. restock and addLamp then prepare the stock that codes such as L33 refer to.
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblPendingPayments")));
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    QVERIFY2(addLamp(*m_fixture), qPrintable(m_fixture->error()));
    // Customer 12 is the one that invoice 1002 points to in
    // invoiceKeepsItsShippingFieldsAndCustomer.
    QVERIFY(m_fixture->execInventory(QStringLiteral("DELETE FROM tblCustomers")));
    QVERIFY(m_fixture->execInventory(
        QStringLiteral("INSERT INTO tblCustomers (ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER) VALUES "
                       "(12, 'Jane', 'High St 1', 'jane@example.org', '555')")));
}

// The id is bound as a query parameter and only the first row is kept. A missing sale returns "<no
// row>", so it fails a comparison instead of matching an empty string. The chosen columns come
// back joined with "|", as in "33|2".
QString CposReopenTest::saleRow(const QString& id, const QString& columns)
{
    return rows(*DatabaseManager::instance()->salesDatabase(),
                QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM tblSalesTransactions WHERE ID = ?"), {id})
        .value(0, QStringLiteral("<no row>"));
}

QStringList CposReopenTest::pendingRows()
{
    // Ordering by ID gives the rows in parking order, each as "sale number|button index|name".
    return rows(*DatabaseManager::instance()->salesDatabase(),
                QStringLiteral("SELECT TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME FROM tblPendingPayments ORDER BY ID"));
}

QList<QPushButton*> CposReopenTest::pendingButtons(SaleScreen& screen)
{
    // Every grid item becomes one entry in layout order, so a list index is the button's position
    // among the pending buttons.
    QLayout* grid = screen.widget<QGridLayout>("gridLayout_18");
    QList<QPushButton*> buttons;
    for (int i = 0; i < grid->count(); ++i)
        buttons << qobject_cast<QPushButton*>(grid->itemAt(i)->widget());
    return buttons;
}

QString CposReopenTest::parkLamp(SaleScreen& screen, const QString& name)
{
    // The number is read before parking, because a successful park starts a new sale and the field
    // then shows the next number.
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.pos->findChild<QLineEdit*>(QStringLiteral("lineReceiptNumber"))->text();
    // The responder is armed before the click, because the reference prompt opens during it.
    // waitDone's result is not checked here, so callers confirm the outcome through pendingRows or
    // the buttons.
    ModalResponder responder;
    answerPrompt(responder, name);
    screen.widget<QPushButton>("pushPayLater")->click();
    responder.waitDone();
    return id;
}

void CposReopenTest::showPendingList(SaleScreen& screen)
{
    // Two clicks return to the starting mode, so the check holds only for a screen that starts in
    // receipt mode, as it does after clearSettings. The round trip leaves the pending list read.
    auto* mode = screen.widget<QPushButton>("pushInvoiceMode");
    mode->click();
    mode->click();
    QVERIFY(!mode->isChecked());
}

void CposReopenTest::loaderRefusesTheOtherKindAndMissingSales_data()
{
    QTest::addColumn<bool>("asInvoice");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("status");
    // Sale 1001 is inserted below as a receipt (INVOICE_MODE 0) and 1002 as an invoice; 4711 is
    // never inserted.
    QTest::newRow("receipt as invoice") << true << "1001" << "This is not a valid invoice.";
    QTest::newRow("invoice as receipt") << false << "1002" << "This is not a valid receipt, but an invoice.";
    QTest::newRow("no such receipt") << false << "4711" << "Sale 4711 was not found.";
}

void CposReopenTest::loaderRefusesTheOtherKindAndMissingSales()
{
    QFETCH(bool, asInvoice);
    QFETCH(QString, id);
    QFETCH(QString, status);
    QVERIFY(m_fixture->execSales(
        QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, TIME_STAMP, GRAND_TOTAL, INVOICE_MODE, STATUS) "
                       "VALUES (1001, 'anna', NOW(), 5, 0, 2), (1002, 'anna', NOW(), 6, 1, 2)")));
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString current = screen.saleNumber();
    // Each refusal returns false, sets the status text and leaves the open sale alone: same number
    // and the lamp still totals 33.00. Paying 33 then stores it with grand total 33 and status 2,
    // as the other fully paid sales here.
    QVERIFY(!(asInvoice ? screen.pos->openInvoice(id) : screen.pos->openReceipt(id)));
    QCOMPARE(screen.status(), status);
    QCOMPARE(screen.saleNumber(), current);
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("33.00"));
    // Still the sale with its unsaved line.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    QCOMPARE(saleRow(current, QStringLiteral("GRAND_TOTAL, STATUS")), QStringLiteral("33|2"));
}

void CposReopenTest::receiptSearchSavesThenLoads()
{
    SaleScreen stored;
    // A sale of item 123 at 10.75, paid in full, for the second screen to find in its sales list.
    stored.enter(QStringLiteral("123"));
    const QString old = stored.saleNumber();
    QCOMPARE(stored.pay(QStringLiteral("10.75")), 0);

    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString current = screen.saleNumber();
    auto* search = screen.widget<QPushButton>("pushSearchReceipt");

    // Closed without a pick: no save, no load.
    ModalResponder responder;
    pickSale(responder, QString());
    search->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(screen.saleNumber(), current);
    // Status -1 shows that the open sale already has a stored row, and closing the list did not
    // change it.
    QCOMPARE(saleRow(current, QStringLiteral("STATUS")), QStringLiteral("-1"));

    // The underpaid current sale's save declined: it stays.
    screen.edit("lineEditPaid")->setText(QStringLiteral("10"));
    // The same responder serves both the sales list and the question that follows; it is set up
    // again before every click.
    pickSale(responder, old);
    responder.answer(QMessageBox::No);
    search->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(screen.saleNumber(), current);

    // Agreed: saved as a receipt, then the picked one loads.
    pickSale(responder, old);
    responder.answer(QMessageBox::Yes);
    search->click();
    QVERIFY(responder.waitDone());
    // The declined round left the sale open. Now it is stored with INVOICE_MODE 0, status 1 and 10
    // paid, and the picked sale shows 10.75 with its single line.
    QCOMPARE(saleRow(current, QStringLiteral("INVOICE_MODE, STATUS, PAID")), QStringLiteral("0|1|10"));
    QCOMPARE(screen.saleNumber(), old);
    QCOMPARE(screen.status(), QStringLiteral("Sales receipt has been opened."));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.75"));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 1);
}

void CposReopenTest::openSaleSwitchesToTheSalesMode()
{
    SaleScreen stored;
    stored.enter(QStringLiteral("123"));
    const QString id = stored.saleNumber();
    QCOMPARE(stored.pay(QStringLiteral("10.75")), 0);

    // With POS_MODE 0 the screen starts in invoice mode, with its mode button checked.
    setSetting("POS_MODE", 0);
    SaleScreen screen;
    QVERIFY(screen.widget<QPushButton>("pushInvoiceMode")->isChecked());
    // Opening a stored receipt switches the screen to receipt mode and writes POS_MODE 1 back to
    // the settings. The status combo shows index 2 for this fully paid sale.
    screen.pos->openSale(id, false);
    QVERIFY(!screen.widget<QPushButton>("pushInvoiceMode")->isChecked());
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("POS_MODE")).toInt(), 1);
    QCOMPARE(screen.saleNumber(), id);
    QCOMPARE(screen.widget<QComboBox>("comboReceiptStatus")->currentIndex(), 2);

    // The next line continues the stored sale.
    screen.enter(QStringLiteral("123"));
    // The second 123 becomes line index 2 of the stored sale rather than a new sale: 10.75 + 10.75
    // = 21.50.
    QCOMPARE(m_fixture->lines(QStringLiteral("ITEM_INDEX")), QStringList({"1", "2"}));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("21.50"));
}

void CposReopenTest::invoiceKeepsItsShippingFieldsAndCustomer()
{
    // Invoice 1001 has no customer and an empty payment type. Invoice 1002 belongs to customer 12,
    // with payment type CHECK and status -1.
    QVERIFY(m_fixture->execSales(QStringLiteral(
        "INSERT INTO tblSalesTransactions (ID, USER_ID, TIME_STAMP, GRAND_TOTAL, INVOICE_MODE, STATUS, CUSTOMER_ID, "
        "SHIP_NAME, SHIP_ADDRESS, PAYMENT_TYPE) VALUES "
        "(1001, 'anna', NOW(), 5, 1, 0, NULL, 'Shop & Co', 'Dock 3', ''), "
        "(1002, 'anna', NOW(), 6, 1, -1, 12, 'Jane', 'High St 1', 'CHECK')")));
    setSetting("POS_MODE", 0);
    SaleScreen screen;
    auto* customers = screen.widget<QPushButton>("pushCustomers");

    // Loading 1002 selects its customer and fills the email from tblCustomers. Its status of -1
    // leaves the invoice status combo with no selection.
    QVERIFY(screen.pos->openInvoice(QStringLiteral("1002")));
    QVERIFY(customers->isChecked());
    QCOMPARE(screen.widget<QLabel>("label_invoice_customer_notification")->text(), QStringLiteral("CUSTOMER SELECTED"));
    QCOMPARE(screen.edit("lineCustomerEmailInvoice")->text(), QStringLiteral("jane@example.org"));
    QCOMPARE(screen.widget<QComboBox>("comboInvoiceStatus")->currentIndex(), -1);
    QCOMPARE(screen.widget<QComboBox>("comboPaymentType")->currentText(), QStringLiteral("CHECK"));

    // Loading 1001 right after 1002 shows that the loader clears the earlier customer. The empty
    // payment type shows as OTHER, and the ship fields are filled from the row.
    QVERIFY(screen.pos->openInvoice(QStringLiteral("1001")));
    QVERIFY(!customers->isChecked());
    QCOMPARE(screen.edit("lineShipName")->text(), QStringLiteral("Shop & Co"));
    QCOMPARE(screen.widget<QPlainTextEdit>("textShipAddress")->toPlainText(), QStringLiteral("Dock 3"));
    QCOMPARE(screen.widget<QLabel>("label_invoice_customer_notification")->text(),
             QStringLiteral("NO CUSTOMER SELECTED"));
    QCOMPARE(screen.widget<QComboBox>("comboPaymentType")->currentText(), QStringLiteral("OTHER"));
    QCOMPARE(screen.status(), QStringLiteral("Invoice opened"));
}

void CposReopenTest::twoTillsAddLinesToOneReopenedSale()
{
    SaleScreen stored;
    stored.enter(QStringLiteral("123"));
    const QString id = stored.saleNumber();
    QCOMPARE(stored.pay(QStringLiteral("10.75")), 0);

    SaleScreen screen;
    QVERIFY(screen.pos->openReceipt(id));

    // Another till reopens the same sale and adds a snack.
    SaleSession other(*DatabaseManager::instance()->inventoryDatabase(), *DatabaseManager::instance()->salesDatabase(),
                      SaleSettings(), QLocale::c());
    // A second SaleSession on the same databases reads the stored row, takes the sale and adds one
    // line of R1005. This screen still has the sale open from before.
    QSqlRecord row;
    QCOMPARE(readStoredSale(*DatabaseManager::instance()->salesDatabase(), id, &row), StoredSaleRead::Found);
    QVERIFY(other.takeStoredSale(row, false));
    StockRecord snack;
    QCOMPARE(other.readStock(QStringLiteral("R1005"), &snack), SaleEntry::Lookup::Found);
    LineAmounts amounts;
    QCOMPARE(other.addLine(QStringLiteral("R1005"), snack, LineRequest(), &amounts),
             SaleSession::AddResult::Added);

    // This till adds a lamp and is paid in full: the snack is in its total.
    screen.enter(QStringLiteral("L33"));
    // 43.75 is the 10.75 cola plus the 33 lamp that this screen knows of. Exactly one question is
    // asked and answered Yes.
    QCOMPARE(screen.pay(QStringLiteral("43.75"), QMessageBox::Yes), 0);
    QCOMPARE(screen.questions.size(), 1);
    // The expected total is summed from the stored lines, so it includes the other session's
    // snack. Both the stored grand total and the shown total must equal it, the shown one with two
    // decimals in the C locale.
    const QString linesTotal = rows(*DatabaseManager::instance()->salesDatabase(),
                                    QStringLiteral("SELECT ROUND(SUM(SUB_TOTAL + SUB_TAX), 2) FROM tblSalesInvoice "
                                                   "WHERE TRANSACTION_ID = ?"),
                                    {id})
                                   .value(0);
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME")), QStringList({"Cola 0.5", "Snack", "Lamp"}));
    QCOMPARE(saleRow(id, QStringLiteral("ROUND(GRAND_TOTAL, 2)")), linesTotal);
    QCOMPARE(screen.edit("lineEditTotal")->text(), QLocale::c().toString(linesTotal.toDouble(), 'f', 2));
    // The sale ends with status 1, not the 2 that the fully paid sales in the other tests get.
    QCOMPARE(saleRow(id, QStringLiteral("STATUS")), QStringLiteral("1"));
}

void CposReopenTest::parkingAsksForAName()
{
    SaleScreen screen;
    // With no lines, the button only reports that nothing can be parked. No prompt opens, so no
    // responder is armed.
    screen.widget<QPushButton>("pushPayLater")->click();
    QCOMPARE(screen.status(), QStringLiteral("Nothing to add to pending payment. First create a sale."));

    // Escape: nothing is parked, and nothing is reported.
    const QString id = parkLamp(screen, QString());
    QCOMPARE(pendingRows(), QStringList());
    QCOMPARE(screen.saleNumber(), id);
    QCOMPARE(screen.status(), QString());

    ModalResponder responder;
    QString preset;
    // The lambda reads the field before accepting it, so the default name offered for the first
    // parked sale can be checked.
    responder.answerWith([&preset](QWidget* prompt) {
        preset = prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->text();
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    screen.widget<QPushButton>("pushPayLater")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(preset, QStringLiteral("Payment_1"));
    // The sale is parked under button index 1 and stored unpaid: total 33, paid 0, status 0,
    // receipt mode.
    QCOMPARE(pendingRows(), QStringList({id + QStringLiteral("|1|Payment_1")}));
    QCOMPARE(saleRow(id, QStringLiteral("GRAND_TOTAL, PAID, STATUS, INVOICE_MODE")), QStringLiteral("33|0|0|0"));
    QCOMPARE(screen.status(), QStringLiteral("Added to Pending Payments"));
    // A new sale waits for the next customer.
    QVERIFY(!screen.saleNumber().isEmpty());
    QVERIFY(screen.saleNumber() != id);
    // The fresh sale shows its total as a bare "0", not in two-decimal form.
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("0"));
}

void CposReopenTest::parkingAnInvoiceKeepsItsShipping()
{
    setSetting("POS_MODE", 0);
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // In invoice mode the number is read from the invoice field, not the receipt field that
    // parkLamp reads.
    const QString id = screen.edit("lineInvoiceNumber")->text();
    screen.edit("lineShipName")->setText(QStringLiteral("Jane's"));
    screen.edit("lineShipContact")->setText(QStringLiteral("555"));
    // The invoice is saved before parking, and the parked row keeps INVOICE_MODE 1 with the ship
    // name and contact.
    screen.widget<QPushButton>("pushSaveInvoice")->click();
    QCOMPARE(screen.status(), QStringLiteral("Invoice saved."));

    ModalResponder responder;
    answerPrompt(responder, QStringLiteral("Order 7"));
    screen.widget<QPushButton>("pushPayLater")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(saleRow(id, QStringLiteral("INVOICE_MODE, SHIP_NAME, SHIP_CONTACT")), QStringLiteral("1|Jane's|555"));
    QCOMPARE(pendingButtons(screen).size(), 1);
    QCOMPARE(pendingButtons(screen).value(0)->text(), QStringLiteral("Order 7"));
}

void CposReopenTest::pendingButtonsInOrderWithTheirNames()
{
    setSetting("POS_ROWS", 2);
    SaleScreen screen;
    showPendingList(screen);
    // The names test where the cut falls. 13 characters stay whole, while "Fourteen chars" (14)
    // becomes its first 10 characters plus " ..", with the full name as its tooltip. Uncut buttons
    // get no tooltip.
    const QStringList names{"Table 1", "Thirteen char", "Fourteen chars", "T4", "T5"};
    for (const QString& name : names)
        parkLamp(screen, name);
    QStringList shown;
    QStringList tips;
    for (QPushButton* button : pendingButtons(screen)) {
        shown << button->text();
        tips << button->toolTip();
    }
    QCOMPARE(shown, QStringList({"Table 1", "Thirteen char", "Fourteen c ..", "T4", "T5"}));
    QCOMPARE(tips, QStringList({"", "", "Fourteen chars", "", ""}));
    // The first, uncut button and the third, cut button carry different colours in their style
    // sheets.
    QVERIFY(pendingButtons(screen).value(0)->styleSheet().contains(QStringLiteral("#228B22")));
    QVERIFY(pendingButtons(screen).value(2)->styleSheet().contains(QStringLiteral("#FF5309")));
    // Button indexes run from 1 to 5 in parking order, and the last tab's title carries the count.
    QCOMPARE(rows(*DatabaseManager::instance()->salesDatabase(),
                  QStringLiteral("SELECT BUTTON_INDEX FROM tblPendingPayments ORDER BY ID")),
             QStringList({"1", "2", "3", "4", "5"}));
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Pending (5)"));

    // A new screen lists them again, in the order they were parked; invoice mode does not.
    SaleScreen next;
    // A second screen rebuilds the buttons from the same rows, keeping the third one's tooltip.
    // Switching it to invoice mode shows no pending buttons for these receipt sales.
    showPendingList(next);
    QCOMPARE(pendingButtons(next).value(2)->toolTip(), QStringLiteral("Fourteen chars"));
    QCOMPARE(pendingButtons(next).size(), 5);
    next.widget<QPushButton>("pushInvoiceMode")->click();
    QCOMPARE(pendingButtons(next).size(), 0);
}

void CposReopenTest::parkedSaleComesBack()
{
    SaleScreen screen;
    showPendingList(screen);
    const QString first = parkLamp(screen, QStringLiteral("Table 1"));
    const QString second = parkLamp(screen, QStringLiteral("Table 2"));
    // Taking the first sale back deletes only its pending row. The second keeps index 2, so
    // indexes are not renumbered, and the tab title drops to 1.
    pendingButtons(screen).value(0)->click();
    QCOMPARE(screen.saleNumber(), first);
    QCOMPARE(screen.status(), QStringLiteral("Pending payment opened"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("33.00"));
    QCOMPARE(pendingRows(), QStringList({second + QStringLiteral("|2|Table 2")}));
    QCOMPARE(pendingButtons(screen).size(), 1);
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->count() - 1), QStringLiteral("Pending (1)"));

    // Paid in full it is a stored receipt.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    // Once paid in full, the taken-back sale has status 2 and 33 paid.
    QCOMPARE(saleRow(first, QStringLiteral("STATUS, PAID")), QStringLiteral("2|33"));
}

void CposReopenTest::receiptModeShowsItsParkedSalesAtOnce()
{
    // A screen that starts in receipt mode offers its pending tab without a mode switch.
    SaleScreen screen;
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    // There are three tabs before anything is parked, and the last is titled "Pending Payments"
    // until it has a count.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Pending Payments"));
    const QString markup = QStringLiteral("<b>Table</b> 'five' & co");
    // The name has markup and an ampersand. The button text is cut like plain text to "<b>Table</"
    // plus " ..".
    const QString id = parkLamp(screen, markup);
    QCOMPARE(pendingButtons(screen).size(), 1);
    QCOMPARE(pendingButtons(screen).value(0)->text(), QStringLiteral("<b>Table</ .."));
    // The tip shows the name as typed, not as markup.
    QTextDocument tip;
    // The tooltip is HTML. Read back through QTextDocument it gives the typed name, so the markup
    // was escaped, not rendered.
    tip.setHtml(pendingButtons(screen).value(0)->toolTip());
    QCOMPARE(tip.toPlainText().trimmed(), markup);

    // A screen built after the parking lists the sale at once. Taking it back deletes the row.
    SaleScreen next;
    auto* nextTabs = next.widget<QTabWidget>("tabWidget");
    QCOMPARE(nextTabs->tabText(nextTabs->count() - 1), QStringLiteral("Pending (1)"));
    pendingButtons(next).value(0)->click();
    QCOMPARE(next.saleNumber(), id);
    QCOMPARE(next.status(), QStringLiteral("Pending payment opened"));
    QCOMPARE(pendingRows(), QStringList());
}

void CposReopenTest::parkedSalePickedFromAListLeavesThePendingTab_data()
{
    QTest::addColumn<bool>("throughSearch");
    QTest::newRow("sales list") << false;
    QTest::newRow("receipt search") << true;
}

void CposReopenTest::parkedSalePickedFromAListLeavesThePendingTab()
{
    QFETCH(bool, throughSearch);
    // The parking screen starts in receipt mode, so parkLamp works without showPendingList.
    SaleScreen parking;
    const QString id = parkLamp(parking, QStringLiteral("Table 5"));

    SaleScreen screen;
    // The new screen shows the parked sale before either path runs.
    QCOMPARE(pendingButtons(screen).size(), 1);
    // Both paths, openSale as used by the sales list and the receipt search, must end the same
    // way: sale loaded, row deleted, button gone.
    if (throughSearch) {
        ModalResponder responder;
        pickSale(responder, id);
        screen.widget<QPushButton>("pushSearchReceipt")->click();
        QVERIFY(responder.waitDone());
    } else {
        screen.pos->openSale(id, false);
    }
    QCOMPARE(screen.saleNumber(), id);
    QCOMPARE(screen.status(), QStringLiteral("Pending payment opened"));
    QCOMPARE(pendingRows(), QStringList());
    QCOMPARE(pendingButtons(screen).size(), 0);

    // Paid, it is offered as pending nowhere.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    QCOMPARE(saleRow(id, QStringLiteral("STATUS")), QStringLiteral("2"));
    // A further new screen finds no pending row for the paid sale.
    SaleScreen next;
    QCOMPARE(pendingButtons(next).size(), 0);
}

void CposReopenTest::failedLoadLeavesTheSaleParked()
{
    SaleScreen screen;
    showPendingList(screen);
    const QString id = parkLamp(screen, QStringLiteral("Table 1"));
    // Stored since as an invoice: the receipt loader refuses it.
    QVERIFY(m_fixture->execSales(QStringLiteral("UPDATE tblSalesTransactions SET INVOICE_MODE = 1 WHERE ID = ") + id));
    const QString current = screen.saleNumber();
    // The button loads through the receipt loader, which refuses the sale now that it is marked as
    // an invoice. The current sale stays open, and the pending row is kept, so the sale is still
    // offered.
    pendingButtons(screen).value(0)->click();
    QCOMPARE(screen.status(), QStringLiteral("This is not a valid receipt, but an invoice."));
    QCOMPARE(screen.saleNumber(), current);
    QCOMPARE(pendingRows(), QStringList({id + QStringLiteral("|1|Table 1")}));
}

void CposReopenTest::parkedSaleTakenByAnotherTill()
{
    SaleScreen screen;
    showPendingList(screen);
    const QString id = parkLamp(screen, QStringLiteral("Table 1"));
    const QString current = screen.saleNumber();
    // The other till took it first.
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblPendingPayments")));
    // The click finds no pending row. It reports that another till took the sale, removes the
    // button and loads nothing, and the stored sale stays at status 0.
    pendingButtons(screen).value(0)->click();
    QCOMPARE(screen.status(), QStringLiteral("This sale is no longer pending: another till has taken it."));
    QCOMPARE(screen.saleNumber(), current);
    QCOMPARE(pendingButtons(screen).size(), 0);
    QCOMPARE(saleRow(id, QStringLiteral("STATUS")), QStringLiteral("0"));
}

void CposReopenTest::keysMoveBetweenTabsAndToTheNotes()
{
    SaleScreen screen;
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    showPendingList(screen);
    // Starting on the third tab, each Ctrl+T moves one tab back: from 2 to 1, then to 0.
    tabs->setCurrentIndex(2);
    QTest::keyClick(&screen.host, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 1);
    QTest::keyClick(&screen.host, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(tabs->currentIndex(), 0);
    screen.widget<QPlainTextEdit>("textReceiptNotes")->setPlainText(QStringLiteral("deliver later"));
    // Ctrl+N moves focus to the receipt notes and selects all their text. QTRY_VERIFY waits
    // because the focus change may only show once events are processed.
    QTest::keyClick(&screen.host, Qt::Key_N, Qt::ControlModifier);
    QTRY_VERIFY(screen.widget<QPlainTextEdit>("textReceiptNotes")->hasFocus());
    QCOMPARE(screen.widget<QPlainTextEdit>("textReceiptNotes")->textCursor().selectedText(),
             QStringLiteral("deliver later"));
}

// The test class is declared with Q_OBJECT inside this .cpp, so its moc output is included right
// after it.
TILLVANE_TEST_MAIN(CposReopenTest)
#include "tst_cposreopen.moc"
