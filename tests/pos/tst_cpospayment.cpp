/*
 * Tests for paying a sale on the sale screen. Each test sells the lamp scanned as L33 for 33.00,
 * sometimes with a 10.75 cola, and checks what the screen shows against the stored sale row.
 * Results come from screen.pay, the pay button, F5, Ctrl+digit keys, New and Close, and from
 * questions answered by a ModalResponder. The row reads PAID|AMOUNT_DUE|STATUS: an unsaved row is
 * 0|0|-1, status 0 is unpaid, 1 partly paid and 2 fully paid. A negative due is change given back.
 * Every test gets a fresh fixture stock through init.
 */
#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "shell/mainwindow.h"
#include "shell/qposdialog.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/posmainwindow.h"
#include "tests/pos/ptypair.h"
#include "tests/pos/salescreen.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <memory>

namespace {

using TestSupport::setSetting;

// The underpayment question, compared exactly by the tests that pay less than 33.00 or press New
// and Close on an underpaid sale.
const char UNDERPAID_QUESTION[] = "Paid amount is less than due amount. Do you still want to save in this state?";

} // namespace

class CposPaymentTest : public QObject
{
    Q_OBJECT

private slots:
    // Clears settings and creates the database fixture once; every later test reuses it, so a
    // failed create stops the whole run.
    void initTestCase();
    // Runs before each test: settings cleared, the err_msg_13 flag turned off, the login name set
    // (payment() expects it back in USER_ID), stock restored and the lamp added, so tests never
    // see each other's settings or stock.
    void init();

    void payment_data();
    void payment();
    void payingAgainNeedsAChange();
    void totalWithFewerDigitsThanPrices();
    void paymentTypeStaysEnglishInATranslatedInterface();
    void paidAmountThatIsNoNumber();
    void payKey();
    void quickPay();
    void statusFollowsThePaidAmount_data();
    void statusFollowsThePaidAmount();
    void itemAfterPaymentStartsANewSale();
    void newSaleKeepsAnUnsavedSale();
    void failedSaveKeepsTheSaleUnsaved();
    void longDetailsFitTheirColumns();
    void paymentOfARemovedSale();
    void poleDisplayShowsPaidAndDue();
    void closingDeletesOnlyThisTillsEmptySales();
    void closeReleasesTheHostDialog();

private:
    // "PAID|AMOUNT_DUE|STATUS" of a sale.
    QString saleRow(const QString& id, const QString& columns = QStringLiteral("PAID, AMOUNT_DUE, STATUS"));
    // IDs of all sale rows in ascending order, used to count rows and check which ones Close
    // deletes.
    QStringList saleIds();

    std::unique_ptr<PosFixture> m_fixture;
};

// The fixture lives across every test; init makes it current again before each one.
void CposPaymentTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposPaymentTest::init()
{
    TestSupport::clearSettings();
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    AppContext::instance()->loginName = QStringLiteral("anna");
    m_fixture->activate();
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    QVERIFY2(addLamp(*m_fixture), qPrintable(m_fixture->error()));
}

// Reads one sale row by ID with the given columns, '|'-joined by rows(); an ID with no row yields
// "<no row>" rather than an empty string, so a deleted sale is told apart from empty columns.
QString CposPaymentTest::saleRow(const QString& id, const QString& columns)
{
    // The ID is bound as a parameter while the column list is pasted in, so callers may pass
    // expressions such as CHAR_LENGTH(NOTES) or a date comparison.
    return rows(*DatabaseManager::instance()->salesDatabase(),
                            QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM tblSalesTransactions WHERE ID = ?"),
                            {id})
        .value(0, QStringLiteral("<no row>"));
}

QStringList CposPaymentTest::saleIds()
{
    return rows(*DatabaseManager::instance()->salesDatabase(),
                            QStringLiteral("SELECT ID FROM tblSalesTransactions ORDER BY ID"));
}

// Rows give the paid text, the answer to the underpayment question (NoButton when none is
// expected), pay's result code, the stored row and the status text, all for a 33.00 sale.
void CposPaymentTest::payment_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("status");

    // Declining returns 3 and nothing is stored, so the row keeps its unsaved 0|0|-1.
    QTest::newRow("20, underpayment declined")
        << "20" << int(QMessageBox::No) << 3 << "0|0|-1" << "Paid amount is less than due amount";
    // 33 - 20 leaves 13 due and status 1, partly paid.
    QTest::newRow("20, underpayment accepted")
        << "20" << int(QMessageBox::Yes) << 0 << "20|13|1" << "Paid successfully and saved.";
    // Paying nothing still asks, and once accepted the row is saved as unpaid: 0 paid, 33 due,
    // status 0.
    QTest::newRow("nothing, accepted") << "0" << int(QMessageBox::Yes) << 0 << "0|33|0" << "Paid successfully and saved.";
    QTest::newRow("exact") << "33" << int(QMessageBox::NoButton) << 0 << "33|0|2" << "Paid successfully and saved.";
    // 40 - 33 gives 7 back, stored as a due of -7 with status 2.
    QTest::newRow("40 with change") << "40" << int(QMessageBox::NoButton) << 0 << "40|-7|2"
                                    << "Paid successfully and saved.";
}

// Each row runs on a fresh screen; only the saved rows (result 0) also check the other stored
// columns.
void CposPaymentTest::payment()
{
    QFETCH(QString, paid);
    QFETCH(int, answer);
    QFETCH(int, result);
    QFETCH(QString, row);
    QFETCH(QString, status);

    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("33.00"));
    const QString id = screen.saleNumber();
    QCOMPARE(screen.pay(paid, QMessageBox::StandardButton(answer)), result);

    // The question is expected exactly when the row names an answer; for exact payments and change
    // there is none.
    QCOMPARE(screen.questions.size(), answer == QMessageBox::NoButton ? 0 : 1);
    if (!screen.questions.isEmpty()) {
        QCOMPARE(screen.questions.at(0).title, QStringLiteral("Payment"));
        QCOMPARE(screen.questions.at(0).text, QLatin1String(UNDERPAID_QUESTION));
    }
    QCOMPARE(saleRow(id), row);
    QCOMPARE(screen.status(), status);
    if (result == 0) {
        // Besides the amounts, a saved payment stores the user, the default customer, totals with
        // tax, CASH as type and empty shipping fields.
        QCOMPARE(saleRow(id, QStringLiteral("USER_ID, CUSTOMER, GRAND_TOTAL, TOTAL_TAX, INVOICE_MODE, PAYMENT_TYPE, "
                                            "SHIP_TO_CUSTOMER_ADDR, SHIP_VIA, CUSTOMER_ID")),
                 QStringLiteral("anna|NOT SELECTED|33|3|0|CASH|1| |NULL"));
        // The selected expression is 1 only when both dates are the server's current date.
        QCOMPARE(saleRow(id, QStringLiteral("SENT_DATE = CURDATE() AND DUE_DATE = CURDATE()")), QStringLiteral("1"));
    }
}

// A second press of Pay with nothing changed saves nothing; after the reference and payment type
// change, the same press stores them and keeps PAID at 40.
void CposPaymentTest::payingAgainNeedsAChange()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    QCOMPARE(screen.pay(QStringLiteral("40")), 0);

    // Called directly rather than through screen.pay, so the paid field keeps its 40.
    QCOMPARE(screen.pos->on_pushButtonPay_clicked(), 0);
    QCOMPARE(screen.status(), QStringLiteral("Nothing changed since last save."));
    QCOMPARE(saleRow(id, QStringLiteral("PAID, REFERENCE_NUMBER")), QStringLiteral("40|"));

    // A change to the sale's details is saved by the next payment.
    screen.edit("lineRefNumber")->setText(QStringLiteral("RN-7"));
    screen.widget<QComboBox>("comboPaymentType")->setCurrentText(QStringLiteral("CHECK"));
    QCOMPARE(screen.pos->on_pushButtonPay_clicked(), 0);
    QCOMPARE(saleRow(id, QStringLiteral("PAID, REFERENCE_NUMBER, PAYMENT_TYPE, STATUS")),
             QStringLiteral("40|RN-7|CHECK|2"));
}

// A total of 1.45 shown with one digit rounds half away from zero, as the money
// module rounds; 1.45 is 1.4499... in binary. The screen, the change and the
// stored total agree on 1.5.
void CposPaymentTest::totalWithFewerDigitsThanPrices()
{
    // A pen priced 1.45 with no tax is added, so the total has two digits while one is shown.
    QVERIFY2(m_fixture->execInventory(QStringLiteral(
                 "INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE, "
                 "PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (10, 1, 'P-PEN', 'Pen', 1, 0, 0, 0)"))
                 && m_fixture->execInventory(QStringLiteral(
                     "INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, "
                     "SALE_PRICE, QUANTITY, SUB_ITEMS, DISCOUNT) VALUES (10, 10, 1, 'PEN', 'B10', 1, 1.45, 5, 0, 0)")),
             qPrintable(m_fixture->error()));
    // One digit for final amounts: 1.45 is shown as 1.5, not 1.4.
    setSetting("final_amount_precision", 1);
    SaleScreen screen;
    screen.enter(QStringLiteral("PEN"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("1.5"));
    const QString id = screen.saleNumber();
    QCOMPARE(screen.pay(QStringLiteral("1.5")), 0);
    // The change also uses one digit, 1.5 - 1.5 shown as 0.0.
    QCOMPARE(screen.edit("lineEditChange")->text(), QStringLiteral("0.0"));
    QCOMPARE(saleRow(id, QStringLiteral("GRAND_TOTAL, PAID, AMOUNT_DUE, STATUS")), QStringLiteral("1.5|1.5|0|2"));
}

// With the marking translator, the list shows «CHECK'» for CHECK; the sale is paid with that entry
// chosen and then reopened on a new screen.
void CposPaymentTest::paymentTypeStaysEnglishInATranslatedInterface()
{
    // Other tills and the reports read the stored word; the list shows it translated.
    MarkingTranslator translator;
    // The guard removes the translator even when a QCOMPARE returns early, so later tests see
    // untranslated text.
    QCoreApplication::installTranslator(&translator);
    const auto removed = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    QString id;
    {
        // The inner scope destroys the first screen before the receipt is reopened, so the
        // reopened screen reads the stored row and not the first screen's state.
        SaleScreen screen;
        screen.enter(QStringLiteral("L33"));
        id = screen.saleNumber();
        screen.widget<QComboBox>("comboPaymentType")->setCurrentText(QStringLiteral("«CHECK'»"));
        QCOMPARE(screen.pay(QStringLiteral("40")), 0);
    }
    // The stored word stays untranslated.
    QCOMPARE(saleRow(id, QStringLiteral("PAYMENT_TYPE")), QStringLiteral("CHECK"));
    SaleScreen reopened;
    QVERIFY(reopened.pos->openReceipt(id));
    // Reopening maps the stored CHECK back to the translated list entry.
    QCOMPARE(reopened.widget<QComboBox>("comboPaymentType")->currentText(), QStringLiteral("«CHECK'»"));
}

// Text that is no number returns 1, keeps focus in the paid field for correcting, and leaves the
// row unsaved.
void CposPaymentTest::paidAmountThatIsNoNumber()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    QCOMPARE(screen.pay(QStringLiteral("abc")), 1);
    QCOMPARE(screen.status(), QStringLiteral("Paid amount is not valid. Example 50.75"));
    QVERIFY(screen.edit("lineEditPaid")->hasFocus());
    QCOMPARE(saleRow(id), QStringLiteral("0|0|-1"));

    // Before the first line the payment has nothing to save.
    SaleScreen empty;
    // A screen without any line creates no sale row: both the pay button and pay("12") return 0,
    // and only the first screen's sale exists afterwards.
    QCOMPARE(empty.pos->on_pushButtonPay_clicked(), 0);
    QCOMPARE(empty.status(), QStringLiteral("Nothing changed since last save."));
    QCOMPARE(empty.pay(QStringLiteral("12")), 0);
    QCOMPARE(saleIds().size(), 1);
}

// F5 pays the due amount; with a non-zero amount typed it first asks whether to replace it.
void CposPaymentTest::payKey()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();

    // With an amount typed, the key asks before it replaces it.
    screen.edit("lineEditPaid")->setText(QStringLiteral("5"));
    ModalResponder responder;
    // Answering No keeps the typed 5 and saves nothing.
    responder.answer(QMessageBox::No);
    QTest::keyClick(&screen.host, Qt::Key_F5);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Pay"));
    QVERIFY(responder.seen.value(0).text.startsWith(
        QStringLiteral("Pay function will replace the current value of paid amount with the due amount")));
    QVERIFY(responder.seen.value(0).text.endsWith(QStringLiteral(
        "instead.\n\nDo you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.")));
    QCOMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("5"));
    QCOMPARE(saleRow(id), QStringLiteral("0|0|-1"));

    // At "0" it pays the total at once.
    screen.edit("lineEditPaid")->setText(QStringLiteral("0"));
    // The screen is activated again after the question so F5 reaches the host window.
    screen.activate();
    QTest::keyClick(&screen.host, Qt::Key_F5);
    // A button's key clicks it a moment later.
    QTRY_COMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("33.00"));
    QCOMPARE(screen.edit("lineEditChange")->text(), QStringLiteral("0.00"));
    // The full 33 is stored with status 2, and no second question was seen.
    QCOMPARE(saleRow(id), QStringLiteral("33|0|2"));
    QCOMPARE(responder.seen.size(), 1);
}

// Ctrl+3 is set to pay 50: 50 - 33 leaves -17 due, stored with status 2 at once.
void CposPaymentTest::quickPay()
{
    setSetting("ctrl_plus_three", QStringLiteral("50"));
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    QTest::keyClick(&screen.host, Qt::Key_3, Qt::ControlModifier);
    QCOMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("50"));
    QCOMPARE(saleRow(id), QStringLiteral("50|-17|2"));

    // A key left at its default pays nothing, after the underpayment question.
    screen.enter(QStringLiteral("L33"));
    const QString next = screen.saleNumber();
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    screen.activate();
    // Ctrl+9 has no amount set, so it fills 0.00, which asks the underpayment question; Yes stores
    // the sale unpaid.
    QTest::keyClick(&screen.host, Qt::Key_9, Qt::ControlModifier);
    QVERIFY(responder.waitDone());
    QCOMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("0.00"));
    QCOMPARE(saleRow(next), QStringLiteral("0|33|0"));
}

// Typing a paid amount sets the receipt status list and its colour; the list starts at index 1 so
// each row checks a real change or a kept value.
void CposPaymentTest::statusFollowsThePaidAmount_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("styleSheet");

    // 33 - 20 = 13 due, partly paid, blue.
    QTest::newRow("part") << "20" << "13.00" << 1 << "QComboBox { background-color: rgb(97,173,226); color:white }";
    QTest::newRow("all") << "33" << "0.00" << 2 << "QComboBox { background-color: green; color:white }";
    // More paid than due: the change to give back, under its own word.
    QTest::newRow("more") << "50" << "17.00" << 2 << "QComboBox { background-color: green; color:white }";
    // Text that is no number counts as nothing paid: the full 33.00 is due and the status is
    // unpaid, red.
    QTest::newRow("no amount") << "x" << "33.00" << 0 << "QComboBox { background-color: red; color:white }";
}

void CposPaymentTest::statusFollowsThePaidAmount()
{
    QFETCH(QString, paid);
    QFETCH(QString, due);
    QFETCH(int, status);
    QFETCH(QString, styleSheet);

    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    auto* combo = screen.widget<QComboBox>("comboReceiptStatus");
    combo->setCurrentIndex(1);
    screen.edit("lineEditPaid")->setText(paid);
    QCOMPARE(screen.edit("lineEditChange")->text(), due);
    // The label reads CHANGE only when more than the 33 total was paid.
    QCOMPARE(screen.widget<QLabel>("labelChange")->text(),
             paid.toDouble() > 33 ? QStringLiteral("CHANGE $") : QStringLiteral("DUE $"));
    QCOMPARE(combo->currentIndex(), status);
    QCOMPARE(combo->styleSheet(), styleSheet);
}

// After a paid sale, the next item opens a new sale instead of joining the paid one.
void CposPaymentTest::itemAfterPaymentStartsANewSale()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString paid = screen.saleNumber();
    QCOMPARE(screen.pay(QStringLiteral("40")), 0);

    // The quantity 2 is entered with the cola: 2 x 10.75 gives the new total of 21.50.
    screen.enter(QStringLiteral("123"), QStringLiteral("2"));
    const QString next = screen.saleNumber();
    QVERIFY(next.toInt() > paid.toInt());
    QCOMPARE(saleRow(paid), QStringLiteral("40|-7|2"));
    // The new sale is still unsaved, its paid field and status list reset to their start values.
    QCOMPARE(saleRow(next), QStringLiteral("0|0|-1"));
    // The quantity typed for the item went with it into the new sale.
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, PRODUCT_NAME, QUANTITY")),
             QStringList({paid + QStringLiteral("|Lamp|1"), next + QStringLiteral("|Cola 0.5|2")}));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("21.50"));
    QCOMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("0"));
    QCOMPARE(screen.widget<QComboBox>("comboReceiptStatus")->currentIndex(), 0);
}

// New on an underpaid sale asks the underpayment question first; No keeps the sale on screen
// unchanged.
void CposPaymentTest::newSaleKeepsAnUnsavedSale()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    screen.edit("lineEditPaid")->setText(QStringLiteral("10"));

    ModalResponder responder;
    responder.answer(QMessageBox::No);
    screen.widget<QPushButton>("pushNew")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).text, QLatin1String(UNDERPAID_QUESTION));
    QCOMPARE(screen.saleNumber(), id);
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("33.00"));

    // Saved first, then a new sale with its own row at once.
    responder.answer(QMessageBox::Yes);
    screen.widget<QPushButton>("pushNew")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(saleRow(id), QStringLiteral("10|23|1"));
    const QString next = screen.saleNumber();
    QVERIFY(next.toInt() > id.toInt());
    QCOMPARE(saleRow(next), QStringLiteral("0|0|-1"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("0"));
    QCOMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("0"));
    // The new empty sale has nothing to save, so paying it changes nothing.
    QCOMPARE(screen.pos->on_pushButtonPay_clicked(), 0);
    QCOMPARE(screen.status(), QStringLiteral("Nothing changed since last save."));
}

// Typed or pasted details never exceed their columns, so the payment is saved.
void CposPaymentTest::longDetailsFitTheirColumns()
{
    // Each field is overfilled and the stored lengths are checked against each column's limit.
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    auto* notes = screen.widget<QPlainTextEdit>("textReceiptNotes");
    notes->setFocus();
    // 240 characters typed into the notes; the paste below adds 60 more.
    QTest::keyClicks(notes, QString(240, QLatin1Char('a')));
    // Typed at a scanner's pace, the keys reach the notes once no Enter made them a scan.
    QTRY_COMPARE(notes->toPlainText().size(), 240);
    // Only 10 of the 60 pasted characters fit, stopping the notes at 250.
    notes->insertPlainText(QString(60, QLatin1Char('b')));
    QCOMPARE(notes->toPlainText(), QString(240, QLatin1Char('a')) + QString(10, QLatin1Char('b')));
    // Address 300 → 250, name and contact 60 → 45, reference 150 → 100, matching the lengths
    // checked after payment.
    screen.widget<QPlainTextEdit>("textCustomerAddress")->setPlainText(QString(300, QLatin1Char('c')));
    screen.edit("lineCustomerName")->setText(QString(60, QLatin1Char('d')));
    screen.edit("lineCustomerContact")->setText(QString(60, QLatin1Char('e')));
    screen.edit("lineRefNumber")->setText(QString(150, QLatin1Char('R')));

    QCOMPARE(screen.pay(QStringLiteral("40")), 0);
    QCOMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
    QCOMPARE(saleRow(id, QStringLiteral("CHAR_LENGTH(NOTES), CHAR_LENGTH(SHIP_ADDRESS), CHAR_LENGTH(SHIP_NAME), "
                                        "CHAR_LENGTH(SHIP_CONTACT), CHAR_LENGTH(REFERENCE_NUMBER), STATUS")),
             QStringLiteral("250|250|45|45|100|2"));
}

// Another till or a manager removed the sale: nothing is saved, and the cashier is told.
void CposPaymentTest::paymentOfARemovedSale()
{
    // The sale's lines are deleted before its transaction row; pay then returns 4 with the logging
    // error, and no row comes back.
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesInvoice WHERE TRANSACTION_ID = ") + id));
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesTransactions WHERE ID = ") + id));
    QCOMPARE(screen.pay(QStringLiteral("40")), 4);
    QCOMPARE(screen.status(), QStringLiteral("Error occurred while logging payment information"));
    QCOMPARE(saleRow(id), QStringLiteral("<no row>"));
}

// A trigger makes the server refuse every update of a sale row, so the payment, New and Close all
// fail to save, and the sale stays on screen until the trigger is dropped.
void CposPaymentTest::failedSaveKeepsTheSaleUnsaved()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString id = screen.saleNumber();
    // The server refuses the row update.
    QVERIFY2(m_fixture->execSales(QStringLiteral(
                 "CREATE TRIGGER refuse_payment BEFORE UPDATE ON tblSalesTransactions FOR EACH ROW "
                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'sales are locked'")),
             qPrintable(m_fixture->error()));
    // The guard drops the trigger even if a check fails, so later tests can update sales rows;
    // dropping it twice is harmless thanks to IF EXISTS.
    const auto dropTrigger = qScopeGuard([this] { m_fixture->execSales(QStringLiteral("DROP TRIGGER IF EXISTS refuse_payment")); });
    QCOMPARE(screen.pay(QStringLiteral("40")), 4);
    QCOMPARE(screen.status(), QStringLiteral("Error occurred while logging payment information"));
    QCOMPARE(saleRow(id), QStringLiteral("0|0|-1"));

    // Still unsaved: New tries the save again and keeps the sale when it fails.
    screen.widget<QPushButton>("pushNew")->click();
    QCOMPARE(screen.status(), QStringLiteral("Error occurred while logging payment information"));
    QCOMPARE(screen.saleNumber(), id);
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("33.00"));

    // Close too: the screen stays.
    ModalResponder responder;
    // Yes answers the close question; the failed save still keeps the screen open and the row
    // unsaved.
    responder.answer(QMessageBox::Yes);
    screen.pos->on_pushButtonClose_clicked();
    QVERIFY(responder.waitDone());
    QVERIFY(screen.pos->isVisible());
    QCOMPARE(saleRow(id), QStringLiteral("0|0|-1"));

    // An item typed now stays in the unsaved sale.
    screen.enter(QStringLiteral("123"));
    QCOMPARE(screen.saleNumber(), id);

    QVERIFY(m_fixture->execSales(QStringLiteral("DROP TRIGGER IF EXISTS refuse_payment")));
    QCOMPARE(screen.pay(QStringLiteral("60")), 0);
    // 60 - 43.75 gives 16.25 back, stored as -16.25 with status 2.
    QCOMPARE(saleRow(id), QStringLiteral("60|-16.25|2"));
}

void CposPaymentTest::poleDisplayShowsPaidAndDue()
{
    // A pseudo-terminal stands in as the pole display's serial port, so the test reads exactly
    // what the screen writes to it.
    PtyPair pty;
    QVERIFY(pty.start());
    setSetting("enable_pole_display", true);
    setSetting("pole_port", pty.displayEnd());
    setSetting("pole_command_set", 2); // Emax: each line written by itself
    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    // Output from entering the item is read and discarded, so the next reads start at the payment.
    pty.readRest(200);

    QCOMPARE(screen.pay(QStringLiteral("40")), 0);
    // Each label and amount padded to the display's 20 characters.
    const QByteArray paid = QByteArray::fromHex("212331") + "Paid:" + QByteArray(13, ' ') + "40"
        + QByteArray::fromHex("0d") + QByteArray::fromHex("212332") + "Due:" + QByteArray(12, ' ') + "0.00"
        + QByteArray::fromHex("0d");
    QCOMPARE(pty.read(paid.size()), paid);

    // A new sale shows zero totals and the welcome text.
    screen.pos->on_pushNew_clicked();
    // Each line again fills 20 characters: six-letter label, ten spaces, four-digit amount.
    const QByteArray reset = QByteArray::fromHex("212331") + "Price:" + QByteArray(10, ' ') + "0.00"
        + QByteArray::fromHex("0d") + QByteArray::fromHex("212332") + "Total:" + QByteArray(10, ' ') + "0.00"
        + QByteArray::fromHex("0d")
        + QByteArray::fromHex("0a0a212334") + "WELCOME" + QByteArray::fromHex("0d");
    QCOMPARE(pty.read(reset.size()), reset);
}

// Closing deletes empty sales only when this screen made them; another screen's empty sale and the
// paid sale stay.
void CposPaymentTest::closingDeletesOnlyThisTillsEmptySales()
{
    SaleScreen other;
    // The other screen makes an empty sale first, so it gets the lowest ID among the four listed
    // next.
    other.pos->on_pushNew_clicked();
    const QString othersNewSale = other.saleNumber();

    SaleScreen screen;
    screen.enter(QStringLiteral("L33"));
    const QString paid = screen.saleNumber();
    QCOMPARE(screen.pay(QStringLiteral("40")), 0);
    // The first New leaves an empty sale; the second one starts the sale that gets a cola line.
    screen.pos->on_pushNew_clicked();
    const QString emptyNew = screen.saleNumber();
    screen.pos->on_pushNew_clicked();
    const QString openWithLine = screen.saleNumber();
    screen.enter(QStringLiteral("123"));
    // Entering the item leaves the status empty: the empty sale before it needed no save question.
    QCOMPARE(screen.status(), QString());
    QCOMPARE(saleIds(), QStringList({othersNewSale, paid, emptyNew, openWithLine}));

    // No keeps everything.
    ModalResponder responder;
    responder.answer(QMessageBox::No);
    screen.pos->on_pushButtonClose_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Close POS?"));
    QCOMPARE(responder.seen.value(0).text, QStringLiteral("Do you really want to close POS?"));
    QVERIFY(screen.pos->isVisible());
    QCOMPARE(saleIds().size(), 4);

    // Yes saves the open sale (after the underpayment question) and deletes
    // this till's empty sale only.
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Yes);
    screen.activate();
    // Ctrl+X closes the screen just as the close button does.
    QTest::keyClick(&screen.host, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(responder.waitDone());
    QVERIFY(!screen.pos->isVisible());
    QCOMPARE(saleIds(), QStringList({othersNewSale, paid, openWithLine}));
    // The open sale is saved unpaid: nothing paid, 10.75 due, status 0.
    QCOMPARE(saleRow(openWithLine), QStringLiteral("0|10.75|0"));

    // The other till's first line still finds its sale.
    other.enter(QStringLiteral("123"));
    QCOMPARE(other.saleNumber(), othersNewSale);
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID")).last(), othersNewSale);
}

// Close on a screen hosted by the main window's POS dialog clears the window's pointer to the
// dialog at once, while the dialog and screen are destroyed only after the slot returns.
void CposPaymentTest::closeReleasesTheHostDialog()
{
    const std::unique_ptr<MainWindow> window = openAdministratorWindow(*m_fixture);

    // Guarded pointers let the test see when the dialog and screen are deleted without touching
    // freed objects.
    QPointer<QPOSDialog> dialog = new QPOSDialog(window.get());
    window->posDialog = dialog.data();
    auto* layout = new QGridLayout(dialog);
    QPointer<CPOS> screen = window->createSaleScreen(dialog);
    layout->addWidget(screen);
    bool clearedAtOnce = false;
    bool screenAliveInsideSlot = false;
    QString question;
    // The zero-delay timer fires inside dialog->exec()'s event loop, so the clicks run while the
    // dialog is modal.
    QTimer::singleShot(0, screen.data(), [&] {
        // Made inside the dialog's run, so that it answers the question and not the dialog.
        ModalResponder responder;
        responder.answer(QMessageBox::Yes);
        screen->on_pushNew_clicked();
        screen->on_pushButtonClose_clicked();
        question = responder.seen.value(0).title;
        // Read right after Close returns, before control goes back to the event loop.
        clearedAtOnce = window->posDialog.isNull();
        screenAliveInsideSlot = !screen.isNull();
    });
    dialog->exec();
    QCOMPARE(question, QStringLiteral("Close POS?"));
    QVERIFY(clearedAtOnce);
    QVERIFY(screenAliveInsideSlot);
    // Destruction happens after exec returns, so it is polled for rather than checked at once.
    QTRY_VERIFY(dialog.isNull());
    QVERIFY(screen.isNull());
    // The empty sale made by New is deleted on close, leaving no sale row.
    QCOMPARE(saleIds(), QStringList());
}

TILLVANE_TEST_MAIN(CposPaymentTest)
#include "tst_cpospayment.moc"
