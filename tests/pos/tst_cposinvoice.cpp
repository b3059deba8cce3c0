// Receipt and invoice mode on the sale screen against a real sales database:
// the mode switch and its refusal, the invoice save with its rows-matched
// check, the customer picker, the time-stamp updates with their permission,
// and the e-mail to the picked customer.

#include "foundation/logic/emaildraft.h"
#include "foundation/logic/messagesettings.h"
#include "pos/logic/salesession.h"
#include "pos/cpos.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"
#include "tests/support/urlrecorder.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <memory>

namespace {

using TestSupport::setSetting;

// Titles in tab order, read afresh on each call because a mode switch swaps the tabs.
QStringList tabTitles(SaleScreen& screen)
{
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    return titles;
}

// Picks the customer in the given row of the customers dialog the screen opens.
void pickRow(ModalResponder& responder, int row)
{
    // Runs inside the customers dialog once it shows: it makes the row's first cell current and
    // presses the select button, as a cashier would; row 0 is the only customer init inserts.
    responder.answerWith([row](QWidget* dialog) {
        auto* view = dialog->findChild<QTableView*>(QStringLiteral("tableView"));
        view->setCurrentIndex(view->model()->index(row, 0));
        dialog->findChild<QPushButton*>(QStringLiteral("pushSelect"))->click();
    });
}

} // namespace

class CposInvoiceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void modeSwitchWritesTheModeAndSwapsTheTabs_data();
    void modeSwitchWritesTheModeAndSwapsTheTabs();
    void declinedSwitchKeepsModeButtonAndTabs();
    void invoiceSaveStoresTheInvoiceTab();
    void emptiedInvoiceLeftUnstored();
    void failedInvoiceSaveKeepsTheSale();
    void itemAfterPaymentStartsANewSale();
    void keyboardBackAfterAnInvoicePayment();
    void saveOfUnchangedValuesCounts();
    void pickingACustomerFillsTheModesFields_data();
    void pickingACustomerFillsTheModesFields();
    void closingThePickerWithoutAPickDeselects();
    void customerPickerOnlyPicks();
    void timeStampUpdateNeedsSalesManagement();
    void typedTimeStampIsRefused();
    void typedDueDateIsStoredOrRefused_data();
    void typedDueDateIsStoredOrRefused();
    void receiptEmailGoesToThePickedCustomer();

private:
    QString saleRow(const QString& id, const QString& columns);
    void switchToInvoiceMode(SaleScreen& screen);

    std::unique_ptr<PosFixture> m_fixture;
};

void CposInvoiceTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposInvoiceTest::init()
{
    TestSupport::clearSettings();
    // Switched off after clearSettings so these messages do not stop the tests; a test that needs
    // one switches it back on.
    for (const char* key : {"err_msg_11", "err_msg_13", "err_msg_46"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;
    AppContext* context = AppContext::instance();
    // An administrator with no explicit permissions; tests that check a refusal replace the role
    // and permissions themselves.
    context->loginName = QStringLiteral("anna");
    context->roleName = QStringLiteral("ADMINISTRATOR");
    context->setPermissions({});
    m_fixture->activate();
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    // Adds the item the tests scan as L33; one L33 makes the total 33.00 that the tests expect.
    QVERIFY2(addLamp(*m_fixture), qPrintable(m_fixture->error()));
    // Emptied and refilled with one customer, ID 12, so the picker's row 0 is always that customer
    // and the stored CUSTOMER_ID is 12.
    QVERIFY(m_fixture->execInventory(QStringLiteral("DELETE FROM tblCustomers")));
    QVERIFY(m_fixture->execInventory(
        QStringLiteral("INSERT INTO tblCustomers (ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER) VALUES "
                       "(12, 'Jane', 'High St 1', 'jane@example.org', '555')")));
}

// Reads one row of the sale by ID from the sales database, with the columns joined by '|'; "<no
// row>" comes back when the sale is missing, so a failed comparison shows a readable value.
QString CposInvoiceTest::saleRow(const QString& id, const QString& columns)
{
    return rows(*DatabaseManager::instance()->salesDatabase(),
                QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM tblSalesTransactions WHERE ID = ?"), {id})
        .value(0, QStringLiteral("<no row>"));
}

// One click from receipt mode; QVERIFY returns only from this helper, but the failure is still
// recorded against the calling test.
void CposInvoiceTest::switchToInvoiceMode(SaleScreen& screen)
{
    screen.widget<QPushButton>("pushInvoiceMode")->click();
    QVERIFY(screen.widget<QPushButton>("pushInvoiceMode")->isChecked());
}

void CposInvoiceTest::modeSwitchWritesTheModeAndSwapsTheTabs_data()
{
    // buttons is the show_pos_buttons setting; the two lists are the tab titles expected in
    // invoice and receipt mode.
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QStringList>("invoiceTabs");
    QTest::addColumn<QStringList>("receiptTabs");
    QTest::newRow("product buttons") << true
                                     << QStringList{"Products", "Invoice Details", "Pending Payments"}
                                     << QStringList{"Products", "Receipt Details", "Pending Payments"};
    QTest::newRow("no product buttons") << false << QStringList{"Invoice Details", "Pending Payments"}
                                        << QStringList{"Receipt Details", "Pending Payments"};
}

void CposInvoiceTest::modeSwitchWritesTheModeAndSwapsTheTabs()
{
    QFETCH(bool, buttons);
    QFETCH(QStringList, invoiceTabs);
    QFETCH(QStringList, receiptTabs);
    setSetting("show_pos_buttons", buttons);
    SaleScreen screen;
    auto* mode = screen.widget<QPushButton>("pushInvoiceMode");
    // The first tab's title is taken from the screen, since the products tab does not change with
    // the mode; without product buttons the first tab is the details tab, whose title does change.
    invoiceTabs[0] = receiptTabs[0] = tabTitles(screen).value(0);
    if (!buttons) {
        invoiceTabs[0] = QStringLiteral("Invoice Details");
        receiptTabs[0] = QStringLiteral("Receipt Details");
    }

    switchToInvoiceMode(screen);
    // The test expects 0 after switching to invoice mode and 1 after switching back.
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("POS_MODE")).toInt(), 0);
    QCOMPARE(tabTitles(screen), invoiceTabs);
    // The invoice's details are in front.
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Invoice Details"));
    QCOMPARE(mode->text(), QStringLiteral("INVOICE\nMODE"));
    QCOMPARE(screen.status(), QStringLiteral("Invoice Mode is selected."));
    // Invoice search is enabled in invoice mode and disabled in receipt mode.
    QVERIFY(screen.widget<QPushButton>("pushInvoiceSearch")->isEnabled());

    mode->click();
    QVERIFY(!mode->isChecked());
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("POS_MODE")).toInt(), 1);
    QCOMPARE(tabTitles(screen), receiptTabs);
    QCOMPARE(mode->text(), QStringLiteral("RECEIPT\nMODE"));
    QCOMPARE(screen.status(), QStringLiteral("Receipt Mode is selected, and invoice mode disabled."));
    QVERIFY(!screen.widget<QPushButton>("pushInvoiceSearch")->isEnabled());

    // The next screen starts in the mode last used.
    setSetting("POS_MODE", 0);
    // Built after POS_MODE is set to 0, so it opens in invoice mode with the invoice tabs.
    SaleScreen next;
    QVERIFY(next.widget<QPushButton>("pushInvoiceMode")->isChecked());
    QCOMPARE(tabTitles(next), invoiceTabs);
}

void CposInvoiceTest::declinedSwitchKeepsModeButtonAndTabs()
{
    SaleScreen screen;
    // A sale with a line already on it makes the switch ask first.
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    const QStringList tabs = tabTitles(screen);
    auto* mode = screen.widget<QPushButton>("pushInvoiceMode");

    ModalResponder responder;
    // No keeps the receipt: button, tabs, sale number and total stay, and POS_MODE is never
    // written.
    responder.answer(QMessageBox::No);
    mode->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Payment"));
    QVERIFY(!mode->isChecked());
    QCOMPARE(mode->text(), QStringLiteral("RECEIPT\nMODE"));
    QCOMPARE(tabTitles(screen), tabs);
    QCOMPARE(screen.saleNumber(), id);
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("33.00"));
    QVERIFY(!AppContext::instance()->settings->contains(QStringLiteral("POS_MODE")));

    // Agreeing saves the sale as a receipt, then shows an empty invoice.
    responder.answer(QMessageBox::Yes);
    mode->click();
    QVERIFY(responder.waitDone());
    QVERIFY(mode->isChecked());
    // Stored as a receipt, INVOICE_MODE 0, with STATUS 0; the new invoice then starts with no
    // number and a total of "0" rather than "0.00".
    QCOMPARE(saleRow(id, QStringLiteral("INVOICE_MODE, STATUS")), QStringLiteral("0|0"));
    QCOMPARE(screen.edit("lineInvoiceNumber")->text(), QString());
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("0"));
}

void CposInvoiceTest::invoiceSaveStoresTheInvoiceTab()
{
    SaleScreen screen;
    switchToInvoiceMode(screen);
    screen.enter(QStringLiteral("L33"));
    // The first line entered in invoice mode gives the sale its number.
    const QString id = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    QVERIFY(!id.isEmpty());
    // Quotes in the name check that it is stored exactly as typed.
    screen.edit("lineShipName")->setText(QStringLiteral("Jane's \"Shop\""));
    screen.edit("lineShipVia")->setText(QStringLiteral("Courier"));
    screen.widget<QCheckBox>("checkShipToCustomerAddress")->setChecked(false);
    screen.widget<QDateEdit>("dateDueDate")->setDate(QDate(2031, 5, 4));
    screen.edit("lineEditPaid")->setText(QStringLiteral("10"));

    screen.widget<QPushButton>("pushSaveInvoice")->click();
    QCOMPARE(screen.status(), QStringLiteral("Invoice saved."));
    // Amount due is the total minus what was paid, 33 − 10 = 23; the unchecked box is stored as 0
    // and no customer as its placeholder text.
    QCOMPARE(saleRow(id, QStringLiteral("INVOICE_MODE, STATUS, GRAND_TOTAL, PAID, AMOUNT_DUE, CUSTOMER, SHIP_NAME, "
                                        "SHIP_VIA, SHIP_TO_CUSTOMER_ADDR, DUE_DATE")),
             QStringLiteral("1|1|33|10|23|NO CUSTOMER SELECTED|Jane's \"Shop\"|Courier|0|2031-05-04"));

    // A second save with nothing changed is reported, not repeated.
    screen.widget<QPushButton>("pushSaveInvoice")->click();
    QCOMPARE(screen.status(), QStringLiteral("Nothing changed and already saved."));

    // The payment saves the invoice, without the underpayment question.
    screen.edit("lineEditPaid")->setText(QStringLiteral("33"));
    // Paying the full 33 moves STATUS from 1 to 2 and stores PAID 33, and asks nothing about
    // underpayment.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    QVERIFY(screen.questions.isEmpty());
    QCOMPARE(saleRow(id, QStringLiteral("STATUS, PAID")), QStringLiteral("2|33"));
}

// The cashier deletes the only line of an invoice never saved and leaves
// invoice mode: no empty invoice is stored.
void CposInvoiceTest::emptiedInvoiceLeftUnstored()
{
    SaleScreen screen;
    switchToInvoiceMode(screen);
    screen.enter(QStringLiteral("L33"));
    auto* lines = screen.widget<QTableView>("tableViewItems");
    // Makes the only line current so the delete button has a line to remove.
    lines->setCurrentIndex(lines->model()->index(0, 1));
    screen.widget<QPushButton>("pushDeleteItem")->click();
    QCOMPARE(lines->model()->rowCount(), 0);
    screen.widget<QPushButton>("pushInvoiceMode")->click();
    QVERIFY(!screen.widget<QPushButton>("pushInvoiceMode")->isChecked());
    // Rows with STATUS -1 are left out of the count; any other stored sale would fail the check.
    QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblSalesTransactions WHERE STATUS <> -1")),
             QStringLiteral("0"));
}

void CposInvoiceTest::failedInvoiceSaveKeepsTheSale()
{
    SaleScreen screen;
    switchToInvoiceMode(screen);
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    // Another till or a manager removed the sale.
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesInvoice")));
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesTransactions")));

    screen.widget<QPushButton>("pushSaveInvoice")->click();
    QCOMPARE(screen.status(), QStringLiteral("Error occurred. Invoice not saved."));
    // Shown in red: one of two blinks.
    auto* label = screen.widget<QLabel>("labelStatus");
    // Each timeout toggles the label's style, so one of two calls in a row shows red whichever
    // phase the blink is in.
    screen.pos->OnBlinkingTimeout();
    const QString blink = label->styleSheet();
    screen.pos->OnBlinkingTimeout();
    QVERIFY((blink + label->styleSheet()).contains(QStringLiteral("background-color: red")));

    // Everything that saves through the payment stops on it.
    QCOMPARE(screen.pay(QStringLiteral("33")), 4);
    // Pressing New keeps the same invoice number instead of starting another sale.
    screen.widget<QPushButton>("pushNew")->click();
    QCOMPARE(screen.widget<QLineEdit>("lineInvoiceNumber")->text(), id);
    // The failed saves showed the sale as stored: its lines were removed with it.
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("0.00"));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 0);
    // Leaving invoice mode is refused while the failed sale stands: the button stays checked on
    // the same number.
    screen.widget<QPushButton>("pushInvoiceMode")->click();
    QVERIFY(screen.widget<QPushButton>("pushInvoiceMode")->isChecked());
    QCOMPARE(screen.widget<QLineEdit>("lineInvoiceNumber")->text(), id);

    ModalResponder responder;
    // Answering Yes to the close question still leaves the window open.
    responder.answer(QMessageBox::Yes);
    screen.pos->on_pushButtonClose_clicked();
    QVERIFY(responder.waitDone());
    QVERIFY(screen.pos->isVisible());
}

// The paid invoice stays as paid; the next item is the next sale's.
void CposInvoiceTest::itemAfterPaymentStartsANewSale()
{
    SaleScreen screen;
    switchToInvoiceMode(screen);
    screen.enter(QStringLiteral("L33"));
    const QString paid = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    // Paying the full 33 completes the first invoice.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);

    // The next scan opens a new invoice with its own number instead of adding to the paid one.
    screen.enter(QStringLiteral("L33"));
    const QString next = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    QVERIFY(!next.isEmpty());
    QVERIFY(next != paid);
    QCOMPARE(saleRow(paid, QStringLiteral("STATUS, PAID, GRAND_TOTAL")), QStringLiteral("2|33|33"));
    const QSqlDatabase sales = *DatabaseManager::instance()->salesDatabase();
    const QString count = QStringLiteral("SELECT COUNT(*) FROM tblSalesInvoice WHERE TRANSACTION_ID = ?");
    // Each invoice holds exactly one line, its own L33.
    QCOMPARE(rows(sales, count, {paid}), QStringList{QStringLiteral("1")});
    QCOMPARE(rows(sales, count, {next}), QStringList{QStringLiteral("1")});
}

// After an invoice's payment the scanner field has the keyboard, as after a
// receipt's: a code typed by hand next is the next sale's line, not a paid amount.
void CposInvoiceTest::keyboardBackAfterAnInvoicePayment()
{
    SaleScreen screen;
    switchToInvoiceMode(screen);
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    // QTRY because focus lands only after the event loop has run.
    QTRY_VERIFY(scanner->hasFocus());
    Keys::scan(QStringLiteral("L33"));
    const QString invoice = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    // F12, then 2 and Return pays 2 of the 33, which saves the invoice with 31 still due.
    Keys::press(Qt::Key_F12);
    Keys::type(QStringLiteral("2"));
    Keys::press(Qt::Key_Return);
    QCOMPARE(screen.status(), QStringLiteral("Invoice saved."));
    QTRY_VERIFY(scanner->hasFocus());

    // Typed by hand instead of scanned: if focus were elsewhere, this text would be taken as an
    // amount, not a line.
    Keys::type(QStringLiteral("L33"));
    Keys::press(Qt::Key_Return);
    const QString next = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    QVERIFY(next != invoice);
    // 33 − 2 = 31 left due on the first invoice; the new invoice holds the typed L33.
    QCOMPARE(saleRow(invoice, QStringLiteral("PAID, AMOUNT_DUE")), QStringLiteral("2|31"));
    QCOMPARE(rows(*DatabaseManager::instance()->salesDatabase(),
                  QStringLiteral("SELECT BAR_CODE FROM tblSalesInvoice WHERE TRANSACTION_ID = ?"), {next}),
             QStringList("L33"));
}

void CposInvoiceTest::saveOfUnchangedValuesCounts()
{
    // Drives the session without the screen, on the same two connections, with default sale
    // settings and the C locale.
    SaleSession session(*DatabaseManager::instance()->inventoryDatabase(),
                        *DatabaseManager::instance()->salesDatabase(), SaleSettings(), QLocale::c());
    session.setInvoiceMode(true);
    QVERIFY(session.createSale(QStringLiteral("anna"), QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5))));
    ReceiptPayment invoice;
    invoice.userId = QStringLiteral("anna");
    invoice.customer = QStringLiteral("NO CUSTOMER SELECTED");
    invoice.invoiceMode = true;
    invoice.timeStamp = QDateTime(QDate(2030, 1, 2), QTime(3, 4, 5));
    invoice.paymentDate = QDate(2030, 1, 2);
    invoice.dueDate = QDate(2030, 2, 2);
    // The changed flag is set by hand before each save; a Saved result clears it.
    session.setChanged(true);
    QCOMPARE(session.saveInvoice(invoice), SaleSession::SaveResult::Saved);
    QVERIFY(!session.changed());
    session.setChanged(true);
    // Saving the very same values again still counts as Saved, although the stored row's values do
    // not change.
    QCOMPARE(session.saveInvoice(invoice), SaleSession::SaveResult::Saved);
    QVERIFY(!session.changed());

    // With the row gone nothing matches: Failed, and changed stays set, so the sale is not taken
    // as stored.
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesTransactions")));
    session.setChanged(true);
    QCOMPARE(session.saveInvoice(invoice), SaleSession::SaveResult::Failed);
    QVERIFY(session.changed());
}

void CposInvoiceTest::pickingACustomerFillsTheModesFields_data()
{
    // Per mode, the fields a pick fills (name, e-mail, contact) and the label that reports it.
    QTest::addColumn<bool>("invoice");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("label");
    QTest::newRow("receipt") << false
                             << QStringList{"lineCustomerName", "lineCustomerEmail", "lineCustomerContact"}
                             << QStringLiteral("label_receipt_customer_notification");
    QTest::newRow("invoice") << true
                             << QStringList{"lineShipName", "lineCustomerEmailInvoice", "lineShipContact"}
                             << QStringLiteral("label_invoice_customer_notification");
}

void CposInvoiceTest::pickingACustomerFillsTheModesFields()
{
    QFETCH(bool, invoice);
    QFETCH(QStringList, fields);
    QFETCH(QString, label);
    // Switched off in init, this flag is turned on so the tip window follows the pick.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_11")).show = true;
    SaleScreen screen;
    if (invoice)
        switchToInvoiceMode(screen);
    auto* ship = screen.widget<QCheckBox>("checkShipToCustomerAddress");
    // Unchecked first, so the check after the pick shows whether the mode ticks it.
    ship->setChecked(false);
    // Reads the fields on each call, so the same lambda serves after the pick and after the
    // deselect.
    const auto fieldTexts = [&] {
        QStringList texts;
        for (const QString& name : fields)
            texts << screen.edit(qPrintable(name))->text();
        return texts;
    };

    ModalResponder responder;
    // Two handlers answer in turn: the first picks row 0 in the customers dialog, the second
    // closes the tip that follows, so seen[1] is the tip.
    pickRow(responder, 0);
    responder.answerWith([](QWidget* tip) { tip->close(); });
    auto* customers = screen.widget<QPushButton>("pushCustomers");
    customers->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(1).title, QStringLiteral("Customer Selection"));
    QVERIFY(customers->isChecked());
    QCOMPARE(screen.status(), QStringLiteral("Selected customer : Jane"));
    QCOMPARE(fieldTexts(), QStringList({"Jane", "jane@example.org", "555"}));
    auto* notification = screen.widget<QLabel>(qPrintable(label));
    QCOMPARE(notification->text(), QStringLiteral("CUSTOMER SELECTED"));
    // A pick ticks the ship-to-customer box in invoice mode only; receipt mode leaves it
    // unchecked.
    QCOMPARE(ship->isChecked(), invoice);

    // The sale stores the customer; the tip came before it, as tips never show over a sale.
    screen.enter(QStringLiteral("L33"));
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    // The number field depends on the mode; the stored row carries the customer's name, ID 12, and
    // that name and init's address as shipping details.
    QCOMPARE(saleRow(screen.edit(invoice ? "lineInvoiceNumber" : "lineReceiptNumber")->text(),
                     QStringLiteral("CUSTOMER, CUSTOMER_ID, SHIP_NAME, SHIP_ADDRESS")),
             QStringLiteral("Jane|12|Jane|High St 1"));

    // A second click on the checked button deselects without a dialog, empties the fields and
    // leaves the box as the pick set it.
    customers->click();
    QVERIFY(!customers->isChecked());
    QCOMPARE(screen.status(), QStringLiteral("Customer deselected."));
    QCOMPARE(fieldTexts(), QStringList({"", "", ""}));
    QCOMPARE(notification->text(), QStringLiteral("NO CUSTOMER SELECTED"));
    QCOMPARE(ship->isChecked(), invoice);
}

void CposInvoiceTest::closingThePickerWithoutAPickDeselects()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // Two stored payments, the second after a hand-typed name, leave a stored sale whose customer
    // was typed, not picked.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    screen.edit("lineCustomerName")->setText(QStringLiteral("typed"));
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);

    ModalResponder responder;
    // Closes the dialog without pressing select.
    responder.answerWith([](QWidget* dialog) { dialog->close(); });
    auto* customers = screen.widget<QPushButton>("pushCustomers");
    customers->click();
    QVERIFY(responder.waitDone());
    QVERIFY(!customers->isChecked());
    QCOMPARE(screen.status(), QStringLiteral("Customer deselected."));
    QCOMPARE(screen.edit("lineCustomerName")->text(), QString());
    // The emptied field is a change the next payment stores.
    QCOMPARE(screen.pay(QStringLiteral("33")), 0);
    QCOMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
}

// The customers button (F10) gives a cashier the customers to pick from, and
// nothing that changes or carries out the list.
void CposInvoiceTest::customerPickerOnlyPicks()
{
    // A cashier with only permission 0.
    AppContext::instance()->roleName = QStringLiteral("CASHIER");
    AppContext::instance()->setPermissions({0});
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    ModalResponder responder;
    QStringList shown;
    // Collects the object names of the dialog's visible buttons before picking, so hidden buttons
    // are not counted.
    responder.answerWith([&shown](QWidget* dialog) {
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->isVisible())
                shown << button->objectName();
        auto* view = dialog->findChild<QTableView*>(QStringLiteral("tableView"));
        view->setCurrentIndex(view->model()->index(0, 0));
        dialog->findChild<QPushButton*>(QStringLiteral("pushSelect"))->click();
    });
    screen.widget<QPushButton>("pushCustomers")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).className, QStringLiteral("ManageCustomers"));
    shown.sort();
    // Exactly close, filter and select are visible, and no other button.
    QCOMPARE(shown, (QStringList{"pushButtonClose", "pushFilter", "pushSelect"}));
    QCOMPARE(screen.status(), QStringLiteral("Selected customer : Jane"));
}

void CposInvoiceTest::timeStampUpdateNeedsSalesManagement()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    // The stamp as stored before the edit, to show the refused update leaves it.
    const QString stored = saleRow(id, QStringLiteral("TIME_STAMP"));
    screen.widget<QDateTimeEdit>("dateTimeReceiptTimeStamp")->setDateTime(QDateTime(QDate(2029, 3, 4), QTime(5, 6, 7)));

    // Switched to a cashier after the sale is entered, so only the update itself is refused.
    AppContext::instance()->roleName = QStringLiteral("CASHIER");
    AppContext::instance()->setPermissions({0});
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    screen.widget<QPushButton>("pushUpdateReceiptTimestamp")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Permission"));
    QCOMPARE(responder.seen.value(0).text,
             QStringLiteral("You are not allowed to access this function. Please contact ADMINISTRATOR user of "
                            "Tillvane and request Sales Management permissions."));
    QCOMPARE(saleRow(id, QStringLiteral("TIME_STAMP")), stored);

    // With 3 added to the permissions the same click goes through; seen keeps every window
    // answered so far, so seen[1] is this one.
    AppContext::instance()->setPermissions({0, 3});
    responder.answer(QMessageBox::Ok);
    screen.widget<QPushButton>("pushUpdateReceiptTimestamp")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(1).text, QStringLiteral("Receipt timestamp updated successfully"));
    // Formatted on the server so the comparison does not depend on how the driver renders a
    // datetime.
    QCOMPARE(saleRow(id, QStringLiteral("DATE_FORMAT(TIME_STAMP, '%Y-%m-%d %H:%i:%s')")),
             QStringLiteral("2029-03-04 05:06:07"));

    // With the row gone nothing matches: a failure.
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesInvoice")));
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesTransactions")));
    responder.answer(QMessageBox::Ok);
    // The invoice button's update now matches no row and is reported as a failure.
    screen.widget<QPushButton>("pushUpdateInvoiceTimestamp")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(2).text, QStringLiteral("Error occurred. Failed to update timestamp"));
}

// A timestamp typed as no date is refused in words; the stored one stays.
void CposInvoiceTest::typedTimeStampIsRefused()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    const QString stored = saleRow(id, QStringLiteral("TIME_STAMP"));
    AppContext::instance()->setPermissions({0, 3});
    auto* stamp = screen.widget<QDateTimeEdit>("dateTimeReceiptTimeStamp");
    // The cashier brings the receipt's details to the front.
    for (QWidget* page = stamp; page->parentWidget(); page = page->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
            pages->setCurrentWidget(page);
    QVERIFY(stamp->isVisibleTo(stamp->window()));
    stamp->setFocus();
    // Ctrl+A selects the edit's current text, so the typing replaces it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("32/13/2026"), Qt::NoModifier, 60); // a person's pace
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    screen.widget<QPushButton>("pushUpdateReceiptTimestamp")->click();
    QVERIFY(responder.waitDone());
    // The refusal quotes the typed text back.
    QVERIFY2(responder.seen.value(0).text.startsWith(QStringLiteral("\"32/13/2026")),
             qPrintable(responder.seen.value(0).text));
    // Waits to show that no second window follows the first.
    QTest::qWait(100);
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(saleRow(id, QStringLiteral("TIME_STAMP")), stored);
}

void CposInvoiceTest::typedDueDateIsStoredOrRefused_data()
{
    // key is pressed after typing, typed is the text entered, and whole tells whether it names a
    // real day.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("whole");
    // In the shop's date form, YYYY/MM/DD; the first is whole only once read.
    QTest::newRow("saved (F6)") << int(Qt::Key_F6) << "2027/2/1" << true;
    QTest::newRow("saved (F6), no such day") << int(Qt::Key_F6) << "2027/02/31" << false;
    QTest::newRow("parked (F9)") << int(Qt::Key_F9) << "2027/2/1" << true;
    QTest::newRow("parked (F9), no such day") << int(Qt::Key_F9) << "2027/02/31" << false;
    QTest::newRow("new sale (F2)") << int(Qt::Key_F2) << "2027/2/1" << true;
    QTest::newRow("new sale (F2), no such day") << int(Qt::Key_F2) << "2027/02/31" << false;
}

// A due date typed over a saved invoice is a change the next save stores,
// however the typing ended, and a parked one is the date taken back; F2 stores
// it before the sale is left, and the next invoice starts without it. A date
// that does not exist is refused in words, nothing is stored or parked, and
// the invoice stays on the screen.
void CposInvoiceTest::typedDueDateIsStoredOrRefused()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(bool, whole);
    // Switched off so this message does not interrupt the saves below.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_41")).show = false;
    SaleScreen screen;
    switchToInvoiceMode(screen);
    // Scanning and saving by key takes the screen to a saved invoice through its own shortcuts.
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("L33"));
    Keys::press(Qt::Key_F6);
    QTRY_COMPARE(screen.status(), QStringLiteral("Invoice saved."));
    const QString id = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
    // The due date as saved before typing, to show a refused date changes nothing.
    const QString stored = saleRow(id, QStringLiteral("DUE_DATE"));

    auto* due = screen.widget<QDateEdit>("dateDueDate");
    // Same walk up the parents as for the timestamp edit, so the date edit can take focus.
    for (QWidget* page = due; page->parentWidget(); page = page->parentWidget())
        if (auto* pages = qobject_cast<QStackedWidget*>(page->parentWidget()))
            pages->setCurrentWidget(page);
    due->setFocus();
    Keys::press(Qt::Key_A, Qt::ControlModifier);
    Keys::type(typed);
    // Parking asks for a name; a refused date is said in a box.
    const bool asks = !whole || key == Qt::Key_F9;
    ModalResponder responder;
    // One handler serves both cases: a message box is answered Ok, any other window by its
    // pushButton.
    responder.answerWith([](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            message->button(QMessageBox::Ok)->click();
        else // the parked sale keeps its offered name
            box->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    Keys::press(Qt::Key(key));
    // The key presses its button, which acts a moment later.
    if (asks)
        QVERIFY(responder.waitDone());
    // Counts parked sales at the moment of the call.
    const auto parked = [this] {
        return m_fixture->salesRow(QStringLiteral("SELECT COUNT(*) FROM tblPendingPayments"));
    };
    if (whole) {
        // The date and the pending row land in one unit.
        QTRY_COMPARE(saleRow(id, QStringLiteral("DUE_DATE")), QStringLiteral("2027-02-01"));
        // Without a question no window may have appeared; otherwise the failure shows what was
        // said.
        QVERIFY2(asks || responder.seen.isEmpty(), qPrintable(responder.seen.value(0).text));
        // Only F9 parks the sale.
        QCOMPARE(parked(), key == Qt::Key_F9 ? QStringLiteral("1") : QStringLiteral("0"));
        if (key == Qt::Key_F2) {
            // F2 moves to a new invoice; the next saved invoice must not inherit the typed date.
            QTRY_VERIFY(screen.widget<QLineEdit>("lineInvoiceNumber")->text() != id);
            QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
            Keys::scan(QStringLiteral("L33"));
            Keys::press(Qt::Key_F6);
            QTRY_COMPARE(screen.status(), QStringLiteral("Invoice saved."));
            const QString next = screen.widget<QLineEdit>("lineInvoiceNumber")->text();
            QVERIFY(next != id);
            QVERIFY(saleRow(next, QStringLiteral("DUE_DATE")) != QStringLiteral("2027-02-01"));
        }
        if (key == Qt::Key_F9) {
            // Taken back, the invoice shows the date it was parked with.
            auto* tabs = screen.widget<QTabWidget>("tabWidget");
            // The pending tab is the last one, and its title counts the one parked sale.
            tabs->setCurrentIndex(tabs->count() - 1);
            QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("Pending (1)"));
            QLayout* pending = screen.widget<QGridLayout>("gridLayout_18");
            QTRY_COMPARE(pending->count(), 1);
            // The layout's only widget is the parked sale's button; clicking it takes the sale
            // back.
            QTest::mouseClick(qobject_cast<QPushButton*>(pending->itemAt(0)->widget()), Qt::LeftButton);
            QTRY_COMPARE(screen.widget<QLineEdit>("lineInvoiceNumber")->text(), id);
            QCOMPARE(due->date(), QDate(2027, 2, 1));
        }
    } else {
        // The refusal message, which quotes the text typed.
        const QString said = responder.seen.value(0).text;
        QVERIFY2(said.startsWith(QStringLiteral("\"2027/02/31\" is not a date")), qPrintable(said));
        // Gives any delayed save or park time to happen before checking that nothing was stored.
        QTest::qWait(200);
        QCOMPARE(saleRow(id, QStringLiteral("DUE_DATE")), stored);
        QCOMPARE(parked(), QStringLiteral("0"));
        QCOMPARE(screen.widget<QLineEdit>("lineInvoiceNumber")->text(), id);
    }
}

void CposInvoiceTest::receiptEmailGoesToThePickedCustomer()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    ModalResponder responder;
    // Picks row 0, the customer inserted in init, whose e-mail the draft must use.
    pickRow(responder, 0);
    screen.widget<QPushButton>("pushCustomers")->click();
    QVERIFY(responder.waitDone());

    // Records the URL the screen opens; exactly one is expected, a local file holding the drafted
    // message.
    UrlRecorder recorder;
    screen.widget<QPushButton>("pushEmailReceiptToCustomer")->click();
    QCOMPARE(recorder.urls.size(), 1);
    QFile draft(recorder.urls.value(0).toLocalFile());
    QVERIFY(draft.open(QIODevice::ReadOnly));
    const QByteArray message = draft.readAll();
    // The To header carries the picked customer's e-mail and ends in CRLF, as mail headers do.
    QVERIFY(message.contains("To: jane@example.org\r\n"));
    // The attachment's file name starts with Receipt_, the sale number and an underscore.
    QVERIFY(message.contains("filename=\"Receipt_" + screen.saleNumber().toLatin1() + "_"));
    QVERIFY(message.contains("Content-Type: application/pdf"));
}

TILLVANE_TEST_MAIN(CposInvoiceTest)
#include "tst_cposinvoice.moc"
