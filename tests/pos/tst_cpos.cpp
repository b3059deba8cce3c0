/*
 * Drives the sale screen through the SaleScreen host and the Keys helpers, as a cashier and a
 * barcode scanner would, and checks what the screen shows against what the PosFixture databases
 * then hold: sales, their lines, stock and stored payments. initTestCase builds the fixture once;
 * init runs before every test function and data row, clearing settings, hiding two tips and
 * restocking, so each test starts from the same stock (10|0 for 123 and R1005, 2|5 for EGG-12). A
 * ModalResponder answers the boxes a step opens, so its answers are queued before the step that
 * opens them. Stored rows come back as '|'-joined strings, which the helpers in the anonymous
 * namespace split and rebuild.
 */
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/transaction.h"
#include "inventory/inventorymanagement.h"
#include "pos/cpos.h"
#include "pos/cposbutton.h"
#include "pos/logic/scantiming.h"
#include "pos/numberpad.h"
#include "tests/pos/mirroredprint.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/ptypair.h"
#include "tests/pos/salescreen.h"
#include "tests/support/testsupport.h"
#include "tests/support/urlrecorder.h"

#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

#include <cmath>
#include <memory>

namespace {

// The status label's three style sheets, compared character for character with what the screen
// sets: statusLineStates and statusLineTiming fail on any difference, spacing included.
const char GREY[] = "QLabel {background-color: gray; color:white; }";
const char GREEN[] = "QLabel {background-color: green; color:white; }";
const char RED[] = "QLabel {background-color: red; color:white; }";

using TestSupport::setSetting;

// Sets the show flag of one tip, by its key, in the shared MessageSettings instance, the same
// flags init sets for err_msg_13 and err_msg_4; tests call it before building the screen or before
// the step that would show the tip.
void showTip(const char* key, bool show)
{
    MessageSettings::instance()->flag(QLatin1String(key)).show = show;
}

// Returns the first visible product or pending-sale button carrying the code: parkAndReopen passes
// a sale number, other callers a stock code. Hidden buttons, such as those of a tab not shown, are
// skipped, so the click lands where a cashier could press. With none found, qFatal ends the whole
// test run; the return after it is only there to end the function.
CPosButton* codeButton(const SaleScreen& screen, const QString& code)
{
    for (CPosButton* button : screen.pos->findChildren<CPosButton*>()) {
        if (button->code() == code && button->isVisible())
            return button;
    }
    qFatal("no button for %s", qPrintable(code));
    return nullptr;
}

// What a click does (a drag-scrolled area holds an offscreen mouse press back):
// the button takes the focus and is clicked.
void click(QAbstractButton* button)
{
    // The focus is set first, with a mouse reason, so whatever the screen does when the focus
    // changes has happened before the click, in the order a real press gives them.
    button->setFocus(Qt::MouseFocusReason);
    button->click();
}

// A key with its modifiers, as a table's int holds them.
void pressCombined(int key)
{
    // The modifier bits are masked off to leave the key and masked in to leave the modifiers:
    // Qt::CTRL + Qt::Key_Q splits into Key_Q and ControlModifier, while Qt::Key_F12 alone gives
    // F12 with NoModifier.
    Keys::press(Qt::Key(key & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask));
}

// What a combo box, a line edit or a text edit shows.
QString fieldText(QWidget* field)
{
    // Callers pass only these three kinds: a combo box such as the product search, a line edit, or
    // the receipt notes, which is the plain text edit the last cast expects.
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
}

// Selects a line of the sale without the mouse, as the deletion and discount tests need before
// their key.
void clickRow(const SaleScreen& screen, int row)
{
    auto* lines = screen.widget<QTableView>("tableViewItems");
    // Column 0 is hidden (ringsUpASale checks it), so the row is made current through its column 1
    // cell, the first one shown.
    lines->setCurrentIndex(lines->model()->index(row, 1));
}

// The cashier names the parked sale and presses OK.
void answerPrompt(ModalResponder& responder, const QString& name)
{
    // The name is captured by value, since the answer runs later, when the prompt opens;
    // lineEditValue and pushButton are the prompt's field and its OK button, the same ones
    // codePrompt fills.
    responder.answerWith([name](QWidget* prompt) {
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(name);
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
}

// Parks the sale under the name and takes it back from the pending tab.
void parkAndReopen(SaleScreen& screen, const QString& name)
{
    // The sale number is read before parking, because the pending tab's button for this sale
    // carries that number as its code.
    const QString sale = screen.saleNumber();
    ModalResponder responder;
    answerPrompt(responder, name);
    click(screen.widget<QPushButton>("pushPayLater"));
    // QVERIFY and QCOMPARE inside this helper return from the helper only; callers check
    // QTest::currentTestFailed after it before going on.
    QVERIFY(responder.waitDone());
    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    // The last tab is Pending Payments, as defaultScreen shows with its three tabs.
    tabs->setCurrentIndex(tabs->count() - 1);
    click(codeButton(screen, sale));
    QCOMPARE(screen.saleNumber(), sale);
    // Back to the first tab, where codeButton finds the product buttons visible again for the next
    // click.
    tabs->setCurrentIndex(0);
}

// The sale's stored money: total, tax, paid, due, status.
QString storedPayment(PosFixture& fixture, const QString& sale)
{
    // MySQL's FORMAT gives two decimals and thousands separators, while linesPayment prints none,
    // so the two strings agree only for amounts below 1,000, as all of these tests' amounts are.
    // The fields come as total|tax|paid|due|status, and the sale id is appended to the query as it
    // stands.
    return fixture.salesRow(QStringLiteral("SELECT FORMAT(GRAND_TOTAL, 2), FORMAT(TOTAL_TAX, 2), FORMAT(PAID, 2), "
                                           "FORMAT(AMOUNT_DUE, 2), STATUS FROM tblSalesTransactions WHERE ID = ")
                            + sale);
}

// The same figures as the sale's stored lines make them, with what was paid.
QString linesPayment(PosFixture& fixture, const QString& sale, const QString& paid, int status)
{
    // Sums the sale's stored lines: the total with tax and the tax alone, each rounded to two
    // places in the query, returned as "total|tax".
    const QString sums = fixture.salesRow(
        QStringLiteral("SELECT ROUND(SUM(SUB_TOTAL + SUB_TAX), 2), ROUND(SUM(SUB_TAX), 2) FROM tblSalesInvoice "
                       "WHERE TRANSACTION_ID = ")
        + sale);
    const double total = sums.section(QLatin1Char('|'), 0, 0).toDouble();
    const double tax = sums.section(QLatin1Char('|'), 1, 1).toDouble();
    // Due is total minus paid, negative when change is given: one cola line of 10.00 with 0.75
    // tax, paid with 20, gives "10.75|0.75|20.00|-9.25|2". The four strings fill %1 to %4, then
    // the int fills the remaining %5.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::number(total, 'f', 2), QString::number(tax, 'f', 2), QString::number(paid.toDouble(), 'f', 2),
             QString::number(total - paid.toDouble(), 'f', 2))
        .arg(status);
}

// Each sale's codes in the order they were stored.
QMap<QString, QStringList> storedSales(PosFixture& fixture)
{
    // Each row comes as "id|code"; the map groups the codes by sale id in the order the rows come,
    // and QMap keeps the sales sorted by id as text, so a comparison with an expected map does not
    // depend on the order the sales were made in.
    QMap<QString, QStringList> sales;
    for (const QString& line : fixture.lines(QStringLiteral("TRANSACTION_ID, BAR_CODE")))
        sales[line.section(QLatin1Char('|'), 0, 0)] << line.section(QLatin1Char('|'), 1, 1);
    return sales;
}

// The step scanAfterAnAction takes between its two scans, kept in the data table as an int and
// cast back in the test.
enum class Action { PaidInTheField, ProductButton, DeleteItem, PayAll, ParkAndReopen };

} // namespace

// QtTest runs initTestCase once, then each private slot in the order declared, with init before
// each one and before each of its data rows.
class CposTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void defaultScreen();
    void settingsShapeTheScreen_data();
    void settingsShapeTheScreen();

    void ringsUpASale();
    void sellsSubUnits();
    void discounts_data();
    void discounts();
    void taxRounding_data();
    void taxRounding();
    void outOfStock_data();
    void outOfStock();
    void refusedEntries_data();
    void refusedEntries();
    void storedNumberRefusedNamingItsField_data();
    void storedNumberRefusedNamingItsField();
    void codeWithoutALineStoresNoSale();
    void serviceItemKeepsNoStock();
    void longestNameAndCodeSell();
    void returnLine();
    void failedLineInsertChangesNothing();
    void failedStockChangeRemovesTheLine();
    void deleteKeyTakesTheLineOut();
    void screenShowsWhatItDrawsAfresh();
    void deletionNeedsASelectedRow();
    void deletionOfARemovedBatch();
    void returnModeTip();
    void returnModeShows_data();
    void returnModeShows();
    void returnModeEndsWithTheSale();
    void scannerFieldTextIsReadable_data();
    void scannerFieldTextIsReadable();

    void productSearch();
    void codePrompt();
    void scanKeepsItsOwnPrice_data();
    void scanKeepsItsOwnPrice();
    void newSaleStartsFromNothing_data();
    void newSaleStartsFromNothing();
    void shownPriceIsCharged_data();
    void shownPriceIsCharged();
    void stockPickerClosedWithoutChoice();
    void searchTipShowsAboveTheSearch();
    void searchTipHeldOverASale();
    void scannerEntersAtOnce();
    void burstOfScansIsShownOnce();
    void addWithoutChoice();
    void quantityKeys();

    void startingFocus();
    void scanTypedAsTheScreenOpens();
    void focusKeys();
    void enterInEntryFields();
    void keysStayOnTheScreen();
    void screenKeysWinOverFields_data();
    void screenKeysWinOverFields();

    void fitsTheScreen_data();
    void fitsTheScreen();
    void fieldsShowWholeInEachLanguage_data();
    void fieldsShowWholeInEachLanguage();
    void statusLineStates();
    void statusLineTiming();
    void nextMessageKeepsItsTime();
    void dataShowsAsPlainText();

    void scanAfterAnAction_data();
    void scanAfterAnAction();
    void scanWhereverTheFocusIs_data();
    void scanWhereverTheFocusIs();
    void scanAfterAClickOnTheLines();
    void tipsLetTheScanThrough_data();
    void tipsLetTheScanThrough();
    void tipWaitsForTheScanUnderWay();
    void scanWhileABoxIsOpen_data();
    void scanWhileABoxIsOpen();
    void screenKeysInABoxAreRefused_data();
    void screenKeysInABoxAreRefused();
    void tipShownOnceAndNeverOverASale();
    void editingKeysEditTheField_data();
    void editingKeysEditTheField();
    void deleteInTheEmptyScannerFieldTakesTheLineOut();
    void discountWithALineSelected();
    void statusLineMovesNothing();
    void scanWithoutALineIsSaidUntilTheNextKey();
    void questionsDefaultToChangingNothing_data();
    void questionsDefaultToChangingNothing();
    void totalSaysWhichWayTheMoneyGoes_data();
    void totalSaysWhichWayTheMoneyGoes();
    void linesGetTheRoom_data();
    void linesGetTheRoom();
    void fiftyScansAmongEveryAction();

    void poleDisplayShowsTheSale();
    void poleDisplayThatCannotOpen();

private:
    // Created in initTestCase and kept for the whole run; every test reuses the same databases,
    // which init restocks before it.
    std::unique_ptr<PosFixture> m_fixture;
};

// Settings are cleared before the fixture is built. A failure here makes QtTest skip every test,
// reporting the fixture's own error text.
void CposTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void CposTest::init()
{
    TestSupport::clearSettings();
    // The screen's tip would stop every construction; defaultScreen shows it once.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    // Return mode's tip would stop every return; returnModeTip shows it.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_4")).show = false;
    m_fixture->activate();
    // Stock changed by the test before, or by an earlier row of the same test, is put back, so
    // fixed stock strings such as "10|0" for 123 hold in every test.
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

// Turns the screen's tip back on for this test only; init hides it again for the next. The answer
// is queued before the screen is built, since the tip opens while SaleScreen's constructor runs
// the screen's queued work.
void CposTest::defaultScreen()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = true;
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    SaleScreen screen;
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Point of Sale"));

    // The labels read with the default currency symbol, and every total starts at "0" with no sale
    // yet.
    QCOMPARE(screen.widget<QLabel>("labelTax")->text(), QStringLiteral("SALES TAX $"));
    QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), QStringLiteral("TOTAL $"));
    QCOMPARE(screen.widget<QLabel>("labelChange")->text(), QStringLiteral("DUE $"));
    QCOMPARE(screen.widget<QLabel>("labelAbsDiscount")->text(), QStringLiteral("Discount $"));
    // The totals start reset.
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("0"));
    QCOMPARE(screen.edit("lineEditTax")->text(), QStringLiteral("0"));
    QCOMPARE(screen.edit("lineEditPaid")->text(), QStringLiteral("0"));
    QCOMPARE(screen.edit("lineEditChange")->text(), QStringLiteral("0"));
    // The sub-item, hidden code and select controls start hidden, as does the status line;
    // settingsShapeTheScreen shows the sub-item field once SUB_ITEMS_MODE is on.
    QVERIFY(screen.edit("lineEditSubItems")->isHidden());
    QVERIFY(screen.edit("lineEditBarCode")->isHidden());
    QVERIFY(screen.widget<QPushButton>("pushSelect")->isHidden());
    QVERIFY(screen.widget<QLabel>("labelStatus")->isHidden());
    QVERIFY(screen.widget<QPushButton>("pushButtonPay")->isEnabled());
    QVERIFY(!screen.widget<QPushButton>("pushInvoiceMode")->isChecked());

    auto* tabs = screen.widget<QTabWidget>("tabWidget");
    // Three tabs while product buttons are shown; with show_pos_buttons off settingsShapeTheScreen
    // expects two, the first being Receipt Details.
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Product Buttons"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Receipt Details"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Pending Payments"));
    QCOMPARE(tabs->currentIndex(), 0);

    auto* payment = screen.widget<QComboBox>("comboPaymentType");
    QCOMPARE(payment->count(), 7);
    QCOMPARE(payment->currentText(), QStringLiteral("CASH"));
    // Both status combos offer three states, starting at index 0 on a red background, then blue
    // with white text, then green for PAID.
    for (const char* name : {"comboInvoiceStatus", "comboReceiptStatus"}) {
        auto* combo = screen.widget<QComboBox>(name);
        QCOMPARE(combo->count(), 3);
        QCOMPARE(combo->itemText(2), QStringLiteral("PAID"));
        QCOMPARE(combo->currentIndex(), 0);
        QCOMPARE(combo->itemData(0, Qt::BackgroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(combo->itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(97, 173, 226));
        QCOMPARE(combo->itemData(2, Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
        QCOMPARE(combo->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    }
    // The product search offers every batch by name and stock code.
    auto* search = screen.widget<QComboBox>("comboBoxProducts");
    QVERIFY(search->isEditable());
    QCOMPARE(search->completer()->filterMode(), Qt::MatchStartsWith);
    QCOMPARE(search->completer()->caseSensitivity(), Qt::CaseInsensitive);
    // It asks the server as the cashier types: nothing is read before.
    QCOMPARE(search->completer()->model()->rowCount(), 0);
    QCOMPARE(screen.widget<QComboBox>("comboCategory")->itemText(0), QStringLiteral("Drinks"));
}

// Each row changes one stored setting from its default; the QVariant keeps the type the setting is
// read with: text, bool or int.
void CposTest::settingsShapeTheScreen_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("sub-quantities") << "SUB_ITEMS_MODE" << QVariant("y");
    QTest::newRow("tax disabled") << "enable_tax" << QVariant(false);
    QTest::newRow("empty tax name") << "SALES_TAX_NAME" << QVariant("");
    QTest::newRow("no product buttons") << "show_pos_buttons" << QVariant(false);
    QTest::newRow("invoice mode") << "POS_MODE" << QVariant(0);
    QTest::newRow("no product search") << "enable_product_selection" << QVariant(false);
    QTest::newRow("currency") << "CURRENCY_SYMBOL" << QVariant("EUR");
    QTest::newRow("search anywhere") << "start_with_search_term" << QVariant(false);
}

void CposTest::settingsShapeTheScreen()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // The setting is stored before the screen is built, which is when every row expects it to take
    // effect.
    setSetting(qPrintable(key), value);
    SaleScreen screen;
    // One line is entered so the table has a row and header data, and so the tax and mode rows
    // have a stored line and sale to read back.
    screen.enter(QStringLiteral("123"));
    auto* table = screen.widget<QTableView>("tableViewItems");
    QHeaderView* header = table->horizontalHeader();

    if (key == QLatin1String("SUB_ITEMS_MODE")) {
        QVERIFY(!screen.edit("lineEditSubItems")->isHidden());
        QVERIFY(!table->isColumnHidden(7));
        QCOMPARE(table->model()->headerData(7, Qt::Horizontal).toString(), QStringLiteral("Sub Qty"));
        // The Sub Qty column is moved to stand directly before column 6, the unit price column.
        QCOMPARE(header->visualIndex(7) + 1, header->visualIndex(6));
    } else if (key == QLatin1String("enable_tax")) {
        QVERIFY(screen.edit("lineEditTax")->isHidden());
        QVERIFY(screen.widget<QLabel>("labelTax")->isHidden());
        QVERIFY(table->isColumnHidden(11));
        // With tax off, the stored line carries a tax of 0 and a tax rate of 0.
        QCOMPARE(m_fixture->lines(QStringLiteral("SUB_TAX, TAX_RATE")), QStringList("0|0"));
    } else if (key == QLatin1String("SALES_TAX_NAME")) {
        // An empty tax name falls back to the default caption, both beside the total and in the
        // table's tax column.
        QCOMPARE(screen.widget<QLabel>("labelTax")->text(), QStringLiteral("SALES TAX $"));
        QCOMPARE(table->model()->headerData(11, Qt::Horizontal).toString(), QStringLiteral("Line SALES TAX"));
    } else if (key == QLatin1String("show_pos_buttons")) {
        auto* tabs = screen.widget<QTabWidget>("tabWidget");
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Receipt Details"));
    } else if (key == QLatin1String("POS_MODE")) {
        QVERIFY(screen.widget<QPushButton>("pushInvoiceMode")->isChecked());
        // Field 4 of the sale row, "0" in ringsUpASale's default "NO LOGGED IN USER|0|0|0|-1", is
        // expected to be "1" in invoice mode.
        QCOMPARE(m_fixture->sales().value(0).section('|', 4, 4), QStringLiteral("1"));
    } else if (key == QLatin1String("enable_product_selection")) {
        QVERIFY(screen.widget<QLabel>("labelProducts")->isHidden());
        QVERIFY(screen.widget<QFrame>("frameProductSelection")->isHidden());
    } else if (key == QLatin1String("start_with_search_term")) {
        QCOMPARE(screen.widget<QComboBox>("comboBoxProducts")->completer()->filterMode(), Qt::MatchContains);
    } else {
        QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), QStringLiteral("TOTAL EUR"));
    }
    // Every row but sub-quantities keeps the Sub Qty column hidden.
    if (key != QLatin1String("SUB_ITEMS_MODE"))
        QVERIFY(table->isColumnHidden(7));
}

// Two colas at 10.00 with 7.5 % tax: 20.00 net plus 1.50 tax makes 21.50, and the cola's stock of
// 10|0 becomes 8|0.
void CposTest::ringsUpASale()
{
    SaleScreen screen;
    screen.edit("lineEditDiscount")->setText(QStringLiteral("0"));
    screen.enter(QStringLiteral("123"), QStringLiteral("2"));

    const QStringList sales = m_fixture->sales();
    QCOMPARE(sales.size(), 1);
    const QString saleId = sales.at(0).section('|', 0, 0);
    // After the id the sale row is expected to hold the default user text and zeros, ending with
    // -1, which later tests read as no payment stored.
    QCOMPARE(sales.at(0).section('|', 1), QStringLiteral("NO LOGGED IN USER|0|0|0|-1"));
    // The receipt and the invoice number fields both show the stored sale's id.
    QCOMPARE(screen.edit("lineReceiptNumber")->text(), saleId);
    QCOMPARE(screen.edit("lineInvoiceNumber")->text(), saleId);
    // The line reads index 1, name, quantity 2, sub quantity 0, price 10, discount 0, net 20, tax
    // 1.5, then 12, the rate 7.5 and 0 for a sale; returnLine's returned line negates the net, the
    // tax and the 12, and ends with 1.
    QCOMPARE(m_fixture->lines(), QStringList("1|Cola 0.5|2|0|10|0|20|1.5|12|7.5|0"));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("8|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("21.50"));
    QCOMPARE(screen.edit("lineEditTax")->text(), QStringLiteral("1.50"));

    // The entry fields are ready for the next item.
    QCOMPARE(screen.edit("lineEditItems")->text(), QStringLiteral("1"));
    QCOMPARE(screen.edit("lineEditBarCode")->text(), QString());
    QVERIFY(screen.widget<QLabel>("labelStatus")->isHidden());

    // The lines table shows the stored lines, money to two places.
    auto* table = screen.widget<QTableView>("tableViewItems");
    QCOMPARE(table->model()->rowCount(), 1);
    QCOMPARE(table->model()->index(0, 6).data().toString(), QStringLiteral("10.00"));
    QCOMPARE(table->model()->index(0, 9).data().toString(), QStringLiteral("20.00"));
    QCOMPARE(table->model()->index(0, 4).data().toString(), QStringLiteral("2"));
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Product"));
    QVERIFY(table->isColumnHidden(0));
    QVERIFY(table->isColumnHidden(5));
    QVERIFY(!table->isColumnHidden(11));

    // The next line goes into the same sale with the next index.
    screen.enter(QStringLiteral("R1005"));
    QCOMPARE(m_fixture->sales().size(), 1);
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, ITEM_INDEX")),
             QStringList({saleId + "|1", saleId + "|2"}));
    // The snack's 10.05 has a tax of 0.75375, rounded up to 0.76, so the total grows by 10.81:
    // 21.50 + 10.81 = 32.31.
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("32.31"));
    QCOMPARE(table->model()->rowCount(), 2);
}

// EGG-12 sells by the box of 12 at 12.00: one box and 7 eggs is 19 eggs, so the net is 12 + 7 ×
// 1.00 = 19.00 at no tax, and a stock of 2|5 (29 eggs) becomes 0|10 (10 eggs).
void CposTest::sellsSubUnits()
{
    setSetting("SUB_ITEMS_MODE", "y");
    SaleScreen screen;
    screen.enter(QStringLiteral("EGG-12"), QStringLiteral("1"), QStringLiteral("7"));
    QCOMPARE(m_fixture->lines(), QStringList("1|Eggs|1|7|12|0|19|0|9.5|0|0"));
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("0|10"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("19.00"));
}

void CposTest::discounts_data()
{
    QTest::addColumn<QString>("percentage");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("status");

    // 3 units at 10.00 with 7.5 % tax.
    QTest::newRow("percentage") << "10" << "0" << QStringList("1|Cola 0.5|3|0|10|3|27|2.03|18|7.5|0") << QString();
    // 10 % of 30.00 is 3.00 off, net 27.00 and tax 2.025 rounded up to 2.03; 5.00 off gives net
    // 25.00 and tax 1.875, rounded up to 1.88. A discount of the whole 30.00, by either field,
    // leaves net and tax at 0.
    QTest::newRow("amount for the line") << "0" << "5" << QStringList("1|Cola 0.5|3|0|10|5|25|1.88|18|7.5|0")
                                         << QString();
    QTest::newRow("100 %") << "100" << "0" << QStringList("1|Cola 0.5|3|0|10|30|0|0|18|7.5|0") << QString();
    QTest::newRow("amount of the whole line") << "0" << "30" << QStringList("1|Cola 0.5|3|0|10|30|0|0|18|7.5|0")
                                              << QString();
    // Both fields filled is refused: no line is stored, and the status names the rule.
    QTest::newRow("both") << "10" << "5" << QStringList()
                          << "Enter discount either in % or in $ amount, and not both.";
}

void CposTest::discounts()
{
    QFETCH(QString, percentage);
    QFETCH(QString, amount);
    QFETCH(QStringList, lines);
    QFETCH(QString, status);

    SaleScreen screen;
    screen.edit("lineEditDiscount")->setText(percentage);
    screen.edit("lineEditAbsDiscount")->setText(amount);
    screen.enter(QStringLiteral("123"), QStringLiteral("3"));
    QCOMPARE(m_fixture->lines(), lines);
    QCOMPARE(screen.status(), status);
    // A refused discount leaves the stock untouched and puts the focus in the percentage field for
    // the cashier to correct.
    if (!status.isEmpty()) {
        QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
        QVERIFY(screen.edit("lineEditDiscount")->hasFocus());
    }
}

void CposTest::taxRounding_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<QString>("total");

    // Net 10.05 at 7.5 % is raw tax 0.75375.
    QTest::newRow("round_up") << "round_up" << "0.76" << "10.81";
    QTest::newRow("round_down") << "round_down" << "0.75" << "10.80";
    QTest::newRow("nearest") << "nearest" << "0.75" << "10.80";
    // An empty mode leaves the setting unstored after init's clearSettings; the row expects
    // rounding up then, the same as round_up.
    QTest::newRow("never saved") << "" << "0.76" << "10.81";
}

void CposTest::taxRounding()
{
    QFETCH(QString, mode);
    QFETCH(QString, tax);
    QFETCH(QString, total);

    if (!mode.isEmpty())
        setSetting("tax_rounding_off", mode);
    SaleScreen screen;
    screen.enter(QStringLiteral("R1005"));
    // The stored net stays 10.05 in every row; only the tax, and with it the total, changes with
    // the mode.
    QCOMPARE(m_fixture->lines(QStringLiteral("SUB_TOTAL, SUB_TAX")), QStringList(QStringLiteral("10.05|") + tax));
    QCOMPARE(screen.edit("lineEditTax")->text(), tax);
    QCOMPARE(screen.edit("lineEditTotal")->text(), total);
}

// An answer of -1 means no question is expected at all; a sale that goes ahead takes the stock
// from 0|0 to -1|0.
void CposTest::outOfStock_data()
{
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<QString>("stock");

    QTest::newRow("question answered No") << true << true << int(QMessageBox::No) << "This item is out of stock" << 0
                                          << "0|0";
    QTest::newRow("question answered Yes") << true << true << int(QMessageBox::Yes) << "" << 1 << "-1|0";
    QTest::newRow("no question") << true << false << -1 << "Out of stock item sale. Please update stock." << 1
                                 << "-1|0";
    QTest::newRow("not forced") << false << true << -1
                                << "Requested quantity is not available. There are 0 items, and 0 sub items in the stock."
                                << 0 << "0|0";
}

void CposTest::outOfStock()
{
    QFETCH(bool, force);
    QFETCH(bool, warn);
    QFETCH(int, answer);
    QFETCH(QString, status);
    QFETCH(int, lineCount);
    QFETCH(QString, stock);

    setSetting("force_out_of_stock_item_sale", force);
    setSetting("show_warning_for_out_of_stock_item", warn);
    // The cola's stock is set to 0 before the screen is built, so the entry below meets an empty
    // batch.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 0 WHERE BAR_CODE = '123'")));
    SaleScreen screen;
    // The answer is queued before the entry, since the question opens, and blocks, while the entry
    // runs.
    ModalResponder responder;
    if (answer >= 0)
        responder.answer(QMessageBox::StandardButton(answer));
    screen.enter(QStringLiteral("123"));
    if (answer >= 0) {
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.value(0).title, QStringLiteral("Out of Stock Item"));
        QCOMPARE(responder.seen.value(0).text,
                 QStringLiteral("This item is out of stock. Do you still want to proceed with the sale? Press Yes to "
                                "proceed, and No to cancel."));
    } else {
        QCOMPARE(responder.seen.size(), 0);
    }
    QCOMPARE(screen.status(), status);
    QCOMPARE(m_fixture->lines().size(), lineCount);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), stock);
}

// An empty field leaves the defaults of quantity 1 and sub quantity 0 in place, and an empty focus
// leaves the focus unchecked.
void CposTest::refusedEntries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("focus");

    QTest::newRow("unknown code") << "NOPE" << "" << "" << "No stock found with code NOPE" << "";
    QTest::newRow("backslash in the code") << "ab\\c" << "" << "" << "Stock code ab\\c is invalid." << "";
    QTest::newRow("51 characters") << QString(51, 'A') << "" << ""
                                   << QStringLiteral("Stock code ") + QString(51, 'A') + " is invalid." << "";
    QTest::newRow("sub-quantity of a whole item") << "123" << "lineEditSubItems" << "1"
                                                  << "This item can only be sold as a whole. Sub Quantity should be 0."
                                                  << "";
    QTest::newRow("negative quantity") << "123" << "lineEditItems" << "-2"
                                       << "Quantity can not be negative. Please use return mode for returned items."
                                       << "lineEditItems";
    QTest::newRow("negative sub-quantity") << "EGG-12" << "lineEditSubItems" << "-3"
                                           << "Sub quantity can not be negative. Please use return mode for returned "
                                              "items."
                                           << "lineEditSubItems";
    QTest::newRow("quantity not a number") << "123" << "lineEditItems" << "abc"
                                           << "Quantity is invalid. Please enter numeric quantity value."
                                           << "lineEditItems";
    QTest::newRow("empty sub-quantity") << "123" << "lineEditSubItems" << ""
                                        << "Sub items is invalid. Please enter numeric sub items value."
                                        << "lineEditSubItems";
    QTest::newRow("price not a number") << "123" << "lineSelectedSalePrice" << "1x"
                                        << "Please enter valid value for sale price." << "lineSelectedSalePrice";
    QTest::newRow("percentage not a number") << "123" << "lineEditDiscount" << "x"
                                             << "Discount is invalid. Please enter numeric 0 to 99.99 (%) discount "
                                                "value."
                                             << "lineEditDiscount";
    QTest::newRow("amount not a number") << "123" << "lineEditAbsDiscount" << "x"
                                         << "Discount is invalid. Please enter valid discount value. Example $ 2.50"
                                         << "lineEditAbsDiscount";
    // A discount that would pay the customer out.
    const QString percentLimit = QStringLiteral("The discount must lie between 0 and 100 %.");
    QTest::newRow("100.01 %") << "123" << "lineEditDiscount" << "100.01" << percentLimit << "lineEditDiscount";
    QTest::newRow("150 %") << "123" << "lineEditDiscount" << "150" << percentLimit << "lineEditDiscount";
    QTest::newRow("-5 %") << "123" << "lineEditDiscount" << "-5" << percentLimit << "lineEditDiscount";
    // One cola at 10.00 is the line whose amount bounds the discount.
    const QString amountLimit = QStringLiteral("The discount must lie between 0 and the line's amount of $ 10.00.");
    QTest::newRow("amount above the line") << "123" << "lineEditAbsDiscount" << "10.01" << amountLimit
                                           << "lineEditAbsDiscount";
    QTest::newRow("amount below 0") << "123" << "lineEditAbsDiscount" << "-5" << amountLimit << "lineEditAbsDiscount";
    QTest::newRow("price below 0") << "123" << "lineSelectedSalePrice" << "-0.01"
                                   << "The sale price can not be below 0." << "lineSelectedSalePrice";
    // What no stored line can hold.
    QTest::newRow("2147483647 boxes of 12") << "EGG-12" << "lineEditItems" << "2147483647"
                                            << "A line holds at most 8,333,333 units of Eggs." << "lineEditItems";
    // Both unit bounds agree with one bound of 99,999,999 sub items: 8,333,333 boxes of 12 are
    // 99,999,996 eggs, and one box more would be 100,000,008.
    QTest::newRow("2147483647 of a one-unit product") << "123" << "lineEditItems" << "2147483647"
                                                      << "A line holds at most 99,999,999 units of Cola 0.5."
                                                      << "lineEditItems";
    // "-0" parses as zero, so the row expects the message for a line with no quantity, not the one
    // for a negative quantity.
    QTest::newRow("-0") << "123" << "lineEditItems" << "-0"
                        << "A line needs a quantity: enter at least one item or sub item." << "lineEditItems";
    const QString amountBound = QStringLiteral("Prices and line amounts must be numbers below 10,000,000,000,000.00.");
    // nan, inf and 1e308 each get the same bound as any amount too large to store.
    for (const char* price : {"nan", "inf", "1e308"})
        QTest::newRow(price) << "123" << "lineSelectedSalePrice" << price << amountBound << "lineSelectedSalePrice";
    QTest::newRow("a typed price of 99,999,999,999") << "123" << "lineSelectedSalePrice" << "99999999999"
                                                     << "A typed price must be below 1,000,000,000.00."
                                                     << "lineSelectedSalePrice";
    QTest::newRow("2147483647 eggs of a box of 12") << "EGG-12" << "lineEditSubItems" << "2147483647"
                                                    << "A line holds at most 99,999,999 sub items."
                                                    << "lineEditSubItems";
    // nan in the percentage field gets the same range message as 150 or -5.
    QTest::newRow("a discount of nan") << "123" << "lineEditDiscount" << "nan" << percentLimit << "lineEditDiscount";
}

// Sub-item mode is on so the sub-item field takes part; the quantities are reset to 1 and 0 before
// the row's field is set, then the entry runs straight from the handler, without enter's
// posted-event step.
void CposTest::refusedEntries()
{
    QFETCH(QString, code);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, status);
    QFETCH(QString, focus);

    setSetting("SUB_ITEMS_MODE", "y");
    SaleScreen screen;
    screen.edit("lineEditItems")->setText(QStringLiteral("1"));
    screen.edit("lineEditSubItems")->setText(QStringLiteral("0"));
    if (!field.isEmpty())
        screen.edit(qPrintable(field))->setText(text);
    screen.edit("lineEditBarCode")->setText(code);
    screen.pos->on_lineEditBarCode_returnPressed();

    // The status is read at once: every refusal is expected to be shown by the handler itself,
    // with no line, no stock change for either batch and a total still at 0.
    QCOMPARE(screen.status(), status);
    QCOMPARE(m_fixture->lines(), QStringList());
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
    QCOMPARE(m_fixture->stock(QStringLiteral("EGG-12")), QStringLiteral("2|5"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("0"));
    if (!focus.isEmpty())
        QVERIFY(screen.edit(qPrintable(focus))->hasFocus());
    // A refused stock code is expected to be cleared from the code field.
    if (status.startsWith(QLatin1String("Stock code")))
        QCOMPARE(screen.edit("lineEditBarCode")->text(), QString());
}

void CposTest::storedNumberRefusedNamingItsField_data()
{
    QTest::addColumn<QString>("change"); // of the batch "123" and its product
    QTest::addColumn<QString>("status");
    // %1 is the refused number's own explanation; every row expects no line and the batch's stock
    // unchanged.
    const QString text = QStringLiteral("Stock 123 can not be sold: The %1. Please correct it in the inventory.");
    QTest::newRow("discount 150 %") << "i.DISCOUNT = 150" << text.arg("discount 150 must lie between 0 and 100 %");
    QTest::newRow("sale price -3.00") << "i.SALE_PRICE = -3" << text.arg("sale price -3 can not be below 0");
    QTest::newRow("tax rate 150 %") << "p.TAX_RATE = 150"
                                    << text.arg("tax rate 150 must be 0 or more and below 100 %");
}

// A batch stored before every way in held the numbers' rules is refused at the
// till, naming the field to correct, instead of selling at a payout.
void CposTest::storedNumberRefusedNamingItsField()
{
    QFETCH(QString, change);
    QFETCH(QString, status);
    // The row's change is a SET clause on the inventory row i or its product p, joined by
    // PRODUCT_ID and applied to batch 123.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID "
                                                    "SET %1 WHERE i.BAR_CODE = '123'").arg(change)));
    SaleScreen screen;
    screen.enter(QStringLiteral("123"));
    QCOMPARE(screen.status(), status);
    QCOMPARE(m_fixture->lines(), QStringList());
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
}

// Only a line makes a sale: an unknown code stores no empty one, and the
// first line's sale is the one stored.
void CposTest::codeWithoutALineStoresNoSale()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("NOPE"));
    QCOMPARE(m_fixture->sales().size(), 0);
    screen.enter(QStringLiteral("123"));
    QCOMPARE(m_fixture->sales().size(), 1);
    const QString saleId = m_fixture->sales().at(0).section('|', 0, 0);
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID")), QStringList(saleId));
    // After a payment, an unknown code starts no next sale.
    QCOMPARE(screen.pay(QStringLiteral("20")), 0);
    screen.enter(QStringLiteral("NOPE"));
    QCOMPARE(m_fixture->sales().size(), 1);
}

// With out-of-stock sales not forced and a stock of 0|0, the service item still sells without a
// question: two repairs at 50.00 and 10 % tax make 100 + 10 = 110.00, and its stock stays 0|0.
void CposTest::serviceItemKeepsNoStock()
{
    setSetting("force_out_of_stock_item_sale", false);
    SaleScreen screen;
    ModalResponder responder;
    screen.enter(QStringLiteral("SRV"), QStringLiteral("2"));
    QCOMPARE(responder.seen.size(), 0);
    QCOMPARE(m_fixture->lines(), QStringList("1|Repair|2|0|50|0|100|10|0|10|0"));
    QCOMPARE(m_fixture->stock(QStringLiteral("SRV")), QStringLiteral("0|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("110.00"));
}

// The product editor takes names of 150 characters and the batch editor codes
// of 50; the line keeps them whole, so its deletion and return find the batch.
void CposTest::longestNameAndCodeSell()
{
    // Batch 1 and product 1 are the cola's, as the net of 10, the total of 10.75 and the stock
    // falling from 10 to 9 show.
    const QString name = QString(150, QLatin1Char('N'));
    const QString code = QString(50, QLatin1Char('7'));
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblProducts SET NAME = '%1' WHERE ID = 1").arg(name)));
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET BAR_CODE = '%1' WHERE ID = 1").arg(code)));
    SaleScreen screen;
    screen.enter(code);
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, BAR_CODE, SUB_TOTAL")),
             QStringList(name + QLatin1Char('|') + code + QStringLiteral("|10")));
    QCOMPARE(m_fixture->stock(code), QStringLiteral("9|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.75"));
}

// The returned line negates net, tax and the ninth field; the stock is 10 − 1 + 2 = 11, and the
// total 10.75 − 21.50 = −10.75.
void CposTest::returnLine()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("123"));
    MessageSettings::instance()->flag(QStringLiteral("err_msg_4")).show = false; // returnModeTip shows it
    screen.widget<QPushButton>("checkReturnMode")->setChecked(true);
    screen.enter(QStringLiteral("123"), QStringLiteral("2"));
    QCOMPARE(m_fixture->lines().value(1), QStringLiteral("2|Cola 0.5|2|0|10|0|-20|-1.5|-12|7.5|1"));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("11|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("-10.75"));
}

void CposTest::failedLineInsertChangesNothing()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("123"));
    // Renaming the lines table makes the next line's insert fail; it is renamed back straight
    // after the entry, before any check can end the test, so the checks and later tests find the
    // table.
    QVERIFY(m_fixture->execSales(QStringLiteral("RENAME TABLE tblSalesInvoice TO tblSalesInvoiceAway")));
    screen.enter(QStringLiteral("R1005"), QStringLiteral("3"));
    QVERIFY(m_fixture->execSales(QStringLiteral("RENAME TABLE tblSalesInvoiceAway TO tblSalesInvoice")));

    // The failed line leaves the first line, the snack's stock and the total as they were, and
    // keeps the quantity 3 in its field.
    QCOMPARE(screen.status(),
             QStringLiteral("Error occurred while logging transaction. Please check sales database connection."));
    QCOMPARE(m_fixture->lines().size(), 1);
    QCOMPARE(m_fixture->stock(QStringLiteral("R1005")), QStringLiteral("10|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.75"));
    QCOMPARE(screen.edit("lineEditItems")->text(), QStringLiteral("3"));
}

void CposTest::failedStockChangeRemovesTheLine()
{
    SaleScreen screen;
    screen.enter(QStringLiteral("123"));
    // The trigger fails every update of the inventory table, so the snack's line can be stored but
    // not its stock change; it is dropped straight after the entry, before any check can end the
    // test.
    QVERIFY(m_fixture->execInventory(QStringLiteral(
        "CREATE TRIGGER refuse_stock BEFORE UPDATE ON tblInventory FOR EACH ROW "
        "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'stock is locked'")));
    screen.enter(QStringLiteral("R1005"), QStringLiteral("3"));
    QVERIFY(m_fixture->execInventory(QStringLiteral("DROP TRIGGER refuse_stock")));

    // The snack's line is expected to be taken out again, and the totals and table to show the
    // cola alone.
    QCOMPARE(screen.status(), QStringLiteral("Could not update the stock of Snack, so the item was not added. Please "
                                             "check inventory database connection."));
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME")), QStringList("Cola 0.5"));
    QCOMPARE(m_fixture->stock(QStringLiteral("R1005")), QStringLiteral("10|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.75"));
    QCOMPARE(screen.edit("lineEditTax")->text(), QStringLiteral("0.75"));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 1);

    // The next line gets the index the failed one would have had.
    screen.enter(QStringLiteral("R1005"));
    QCOMPARE(m_fixture->lines(QStringLiteral("ITEM_INDEX")), QStringList({"1", "2"}));
}

void CposTest::deleteKeyTakesTheLineOut()
{
    // The deletion tip is switched on to check that it is kept back while the sale has lines.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_27")).show = true;
    SaleScreen screen;
    screen.enter(QStringLiteral("R1005"));
    screen.enter(QStringLiteral("123"), QStringLiteral("2"));
    auto* lines = screen.widget<QTableView>("tableViewItems");
    // Row 1 is the two colas, whose deletion takes their stock from 8|0 back to 10|0.
    lines->selectRow(1);
    // Return mode is turned on so the test can check that the deletion turns it off.
    screen.widget<QPushButton>("checkReturnMode")->setChecked(true);
    // The window is made active again, as the screen's keys act only in the active window.
    screen.activate();

    // Its tip never shows over a sale being rung up.
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    QTest::keyClick(lines, Qt::Key_Delete);
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME")), QStringList("Snack"));
    // The queued answer is still unused, so no tip opened over the sale.
    QCOMPARE(responder.pending(), 1);
    QVERIFY(responder.seen.isEmpty());

    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
    // Only the snack is left: 10.05 with 0.76 tax makes 10.81.
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.81"));
    QCOMPARE(screen.edit("lineEditTax")->text(), QStringLiteral("0.76"));
    QCOMPARE(lines->model()->rowCount(), 1);
    // A deletion ends with return mode off; the entry fields stay as they were.
    QVERIFY(!screen.widget<QPushButton>("checkReturnMode")->isChecked());
    QCOMPARE(screen.edit("lineEditItems")->text(), QStringLiteral("1"));
}

void CposTest::screenShowsWhatItDrawsAfresh()
{
    // A scanned line repaints only what it changes: the new line, the totals
    // and the scroll bar. What the screen then shows is what it draws afresh.
    SaleScreen screen;
    // Only the table and groupBox_7 are compared between what is on screen and a fresh rendering.
    const QWidget* regions[] = {screen.widget<QTableView>("tableViewItems"), screen.widget<QWidget>("groupBox_7")};
    const auto shownAsDrawn = [&] {
        // grabWindow reads the pixels on the display while grab renders the host anew, so any
        // region left unrepainted shows up as a difference.
        const QImage shown = screen.host.screen()->grabWindow(screen.host.winId()).toImage();
        const QImage afresh = screen.host.grab().toImage();
        for (const QWidget* region : regions) {
            const QRect area(region->mapTo(&screen.host, QPoint(0, 0)), region->size());
            if (shown.copy(area) != afresh.copy(area))
                return false;
        }
        return true;
    };
    // Scroll bars shown or hidden by the delayed layout repaint in the next
    // rounds of the event loop, which a busy machine takes time to run.
    const auto compareShown = [&] { return QTest::qWaitFor(shownAsDrawn, 5000); };
    // Fifteen lines alternate cola and snack; each is checked, within 5 seconds, after the event
    // loop has run once.
    for (int line = 0; line < 15; ++line) {
        screen.enter(line % 2 ? QStringLiteral("R1005") : QStringLiteral("123"));
        QCoreApplication::processEvents();
        QVERIFY2(compareShown(), qPrintable(QStringLiteral("line %1").arg(line + 1)));
    }
    auto* lines = screen.widget<QTableView>("tableViewItems");
    lines->selectRow(3);
    // The deletion tip is turned off so the deletion runs without a box.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_27")).show = false;
    // The fourth row is deleted, leaving 14, and the screen is compared once more.
    screen.pos->on_pushDeleteItem_clicked();
    QCOMPARE(lines->model()->rowCount(), 14);
    QVERIFY(compareShown());
}

void CposTest::deletionNeedsASelectedRow()
{
    SaleScreen screen;
    // Clicking Delete with no row selected stores and deletes nothing and gives a status message.
    screen.widget<QPushButton>("pushDeleteItem")->click();
    QCOMPARE(screen.status(), QStringLiteral("No row selected from the sales table."));
}

// The batch went meanwhile: the line, the stock and the totals stay, and the cashier is told.
void CposTest::deletionOfARemovedBatch()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_27")).show = false;
    SaleScreen screen;
    screen.enter(QStringLiteral("R1005"));
    // The batch is deleted after its line is stored, so the deletion has no stock to return the
    // line to.
    QVERIFY(m_fixture->execInventory(QStringLiteral("DELETE FROM tblInventory WHERE BAR_CODE = 'R1005'")));
    screen.widget<QTableView>("tableViewItems")->selectRow(0);
    screen.widget<QPushButton>("pushDeleteItem")->click();
    QCOMPARE(screen.status(), QStringLiteral("No stock found with code R1005, so the item was not deleted."));
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME")), QStringList("Snack"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.81"));
}

void CposTest::returnModeTip()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_4")).show = true;
    SaleScreen screen;
    auto* returnMode = screen.widget<QPushButton>("checkReturnMode");
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    // F7 is sent to the screen widget; the tip opens while the mode turns on and is closed by the
    // queued answer.
    QTest::keyClick(screen.pos, Qt::Key_F7);
    QVERIFY(responder.waitDone());
    QVERIFY(returnMode->isChecked());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Return Mode"));

    // Turning it off shows nothing; a tip is shown once, so turning it on
    // again shows it no more.
    responder.answerWith([](QWidget* tip) { tip->close(); });
    // Off and on again in a row; the 200 ms wait gives a tip time to open, and the answer is then
    // checked unused.
    returnMode->setChecked(false);
    returnMode->setChecked(true);
    QTest::qWait(200);
    QCOMPARE(responder.pending(), 1);
    QCOMPARE(responder.seen.size(), 1);
}

// The theme's style sheet on the screen's host; none for an empty name.
static bool applyTheme(QWidget& host, const QString& sheet)
{
    // An empty name leaves the host's style sheet as it is and counts as applied.
    if (sheet.isEmpty())
        return true;
    QFile file(sheet);
    // A sheet that can't be opened returns false, which fails the test at its QVERIFY.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    host.setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

void CposTest::returnModeShows_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::newRow("dark") << ":/resources/stylesheets/WindowsStyleSheet.txt";
    QTest::newRow("light") << ":/resources/stylesheets/WindowsStyleSheetLight.txt";
    QTest::newRow("no theme") << "";
}

// While on, the RETURN button looks pressed in every theme, and the scanner
// field says so until it is turned off; the status line says it for a moment,
// as any message, and leaves the lines' column titles in sight.
void CposTest::returnModeShows()
{
    QFETCH(QString, sheet);
    SaleScreen screen;
    QVERIFY(applyTheme(screen.host, sheet));
    auto* returnMode = screen.widget<QPushButton>("checkReturnMode");
    auto* totalLabel = screen.widget<QLabel>("labelTotal");
    auto* status = screen.widget<QLabel>("labelStatus");
    const QString normalTotal = totalLabel->text();
    // Images of the button before and after are compared, so each theme must draw the checked
    // button differently.
    const QImage off = returnMode->grab().toImage();

    // The button's key clicks it the way a pressed button does: after a moment.
    QTest::keyClick(screen.pos, Qt::Key_F7);
    QTRY_VERIFY(returnMode->isChecked());
    const QImage on = returnMode->grab().toImage();
    QVERIFY(on != off);
    const QString reminder = QStringLiteral("RETURN MODE: items entered now are refunds. Press F7 to end it.");
    // The total says which way the money goes, not the mode.
    QCOMPARE(totalLabel->text(), normalTotal);
    QCOMPARE(screen.status(), reminder);
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QCOMPARE(scanner->placeholderText(), reminder);
    const QImage marked = scanner->grab().toImage();

    // The reminder outlasts the status line's message and the messages of entries.
    screen.pos->OnStatusWatchDogTimeout();
    screen.pos->OnStatusShowTimeout();
    QVERIFY(!status->isVisible());
    QCOMPARE(scanner->placeholderText(), reminder);
    screen.enter(QStringLiteral("123"));
    QCOMPARE(m_fixture->lines(QStringLiteral("RETURNED")), QStringList("1"));
    screen.pos->OnStatusWatchDogTimeout();
    screen.pos->OnStatusShowTimeout();
    QVERIFY(!status->isVisible());
    QCOMPARE(scanner->placeholderText(), reminder);

    // Clicked off, the button leaves the focus in the scanner field, where Enter cannot turn the mode on again.
    QTest::mouseClick(returnMode, Qt::LeftButton);
    QVERIFY(!returnMode->isChecked());
    QVERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    QVERIFY(returnMode->grab().toImage() != on);
    // The sale now holds only the returned cola, a negative total, so the total's label reads
    // REFUND.
    QCOMPARE(totalLabel->text(), QStringLiteral("REFUND $"));
    QCOMPARE(screen.status(), QStringLiteral("Return mode is off: items entered now are sold."));
    QCOMPARE(scanner->placeholderText(), QString());
    QVERIFY(scanner->grab().toImage() != marked);
    screen.pos->OnStatusWatchDogTimeout();
    screen.pos->OnStatusShowTimeout();
    QVERIFY(!status->isVisible());
}

void CposTest::scannerFieldTextIsReadable_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<bool>("returnMode");
    QTest::addColumn<double>("contrast");
    // The reminder reads as plain text does; the hint may be subdued.
    QTest::newRow("dark, selling") << ":/resources/stylesheets/WindowsStyleSheet.txt" << false << 3.0;
    QTest::newRow("dark, return mode") << ":/resources/stylesheets/WindowsStyleSheet.txt" << true << 4.5;
    QTest::newRow("light, return mode") << ":/resources/stylesheets/WindowsStyleSheetLight.txt" << true << 4.5;
    QTest::newRow("no theme, selling") << "" << false << 3.0;
    QTest::newRow("no theme, return mode") << "" << true << 4.5;
}

// Relative luminance's contrast, as readability guides measure it.
static double contrastRatio(QColor a, QColor b)
{
    // Each sRGB channel is made linear, then weighted, green most and blue least; 0.05 is added to
    // both luminances, so the ratio runs from 1 for equal colours to 21 for black on white: (1 +
    // 0.05) / (0 + 0.05) = 21.
    auto luminance = [](QColor c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// At a 1366x768 screen's size the empty scanner field's text is whole, and its
// strongest pixel stands out from the field's background.
void CposTest::scannerFieldTextIsReadable()
{
    QFETCH(QString, sheet);
    QFETCH(bool, returnMode);
    QFETCH(double, contrast);
    SaleScreen screen;
    QVERIFY(applyTheme(screen.host, sheet));
    // The field's room and contrast are measured at this size.
    screen.host.resize(1366, 768);
    // The window system answers the resize on its own time.
    QTRY_COMPARE(screen.host.size(), QSize(1366, 768));
    if (returnMode) {
        QTest::keyClick(screen.pos, Qt::Key_F7);
        QTRY_VERIFY(screen.widget<QPushButton>("checkReturnMode")->isChecked());
    }
    // Posted layout requests are sent and events run, so the field has its final width before it
    // is measured.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QVERIFY(scanner->text().isEmpty());
    const QString shown = scanner->placeholderText();
    QVERIFY(!shown.isEmpty());

    // The contents rectangle comes from the style with the field's own frame width, the room the
    // line edit lays its text out in; the text must fit with 4 pixels to spare.
    QStyleOptionFrame frame;
    frame.initFrom(scanner);
    frame.lineWidth = scanner->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, scanner);
    const QRect room = scanner->style()->subElementRect(QStyle::SE_LineEditContents, &frame, scanner);
    const int advance = scanner->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(advance <= room.width() - 4, qPrintable(QStringLiteral("%1 > %2").arg(advance).arg(room.width() - 4)));

    const QImage image = scanner->grab().toImage();
    // The background is sampled just inside the left edge at mid height; best starts at 1, the
    // ratio of a colour with itself, and keeps the highest ratio found.
    const QColor background = image.pixelColor(room.left() + 1, room.center().y());
    double best = 1;
    // Past the text cursor, which stands at the field's left edge.
    for (int x = room.left() + 6; x < room.right(); ++x)
        for (int y = room.top(); y < room.bottom(); ++y)
            best = std::max(best, contrastRatio(background, image.pixelColor(x, y)));
    QVERIFY2(best >= contrast, qPrintable(QString::number(best)));
}

// A return belongs to the customer who brought it: the next sale sells. An item
// that starts the next sale itself keeps the mode it was entered in.
void CposTest::returnModeEndsWithTheSale()
{
    SaleScreen screen;
    auto* returnMode = screen.widget<QPushButton>("checkReturnMode");
    // The first sale is paid, so the returned line after it starts the next sale, and the mode
    // stays on for it.
    screen.enter(QStringLiteral("123"));
    QCOMPARE(screen.pay(QStringLiteral("20")), 0);
    returnMode->setChecked(true);
    screen.enter(QStringLiteral("123"));
    QVERIFY(returnMode->isChecked());
    QCOMPARE(m_fixture->lines(QStringLiteral("RETURNED")), QStringList({"0", "1"}));

    // pushNew ends that sale: the mode is off and the total's label is back to TOTAL.
    screen.pos->on_pushNew_clicked();
    QVERIFY(!returnMode->isChecked());
    QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), QStringLiteral("TOTAL $"));
    screen.enter(QStringLiteral("123"));
    QCOMPARE(m_fixture->lines(QStringLiteral("RETURNED")), QStringList({"0", "1", "0"}));
}

void CposTest::productSearch()
{
    SaleScreen screen;
    auto* search = screen.widget<QComboBox>("comboBoxProducts");
    search->setFocus();
    // Typing "sna" into the editable search makes the completer look up matches and show its
    // popup.
    QTest::keyClicks(search->lineEdit(), QStringLiteral("sna"));
    QTRY_VERIFY(search->completer()->popup()->isVisible());
    // Down takes the first match and Return chooses it; the snack's code lands in the hidden code
    // field and the search is emptied.
    QTest::keyClick(search->completer()->popup(), Qt::Key_Down);
    QTest::keyClick(search->completer()->popup(), Qt::Key_Return);

    QCOMPARE(screen.edit("lineEditBarCode")->text(), QStringLiteral("R1005"));
    QCOMPARE(search->currentText(), QString());
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("Snack"));
    QCOMPARE(screen.edit("lineSelectedProduct")->toolTip(), QStringLiteral("Snack"));
    // 10.05 and its tax of 0.75375, rounded up.
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QStringLiteral("10.81"));
    QVERIFY(screen.edit("lineSelectedSalePrice")->hasFocus());

    // Enter in the price field adds the item and returns to the search.
    QTest::keyClick(screen.edit("lineSelectedSalePrice"), Qt::Key_Return);
    // The shown price is charged as it was shown.
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, SALE_PRICE, SUB_TAX")), QStringList("Snack|10.05|0.76"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.81"));
    // After the add the focus is back in the search and the price field is empty for the next
    // choice.
    QVERIFY(search->hasFocus());
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QString());
}

void CposTest::codePrompt()
{
    setSetting("tax_rounding_off", "round_down");
    setSetting("enable_tax", false);
    SaleScreen screen;
    ModalResponder responder;
    // typeCode builds a prompt answer that types the given code into the prompt and presses its OK
    // button.
    const auto typeCode = [](const QString& code) {
        return [code](QWidget* prompt) {
            prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(code);
            prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
        };
    };
    responder.answerWith(typeCode(QStringLiteral("R1005")));
    screen.widget<QPushButton>("pushEnterCode")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Product Code"));
    QVERIFY(responder.seen.value(0).text.contains(QLatin1String("Enter code")));
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("Snack"));
    // With tax disabled the shown price is the price charged.
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QStringLiteral("10.05"));
    screen.widget<QPushButton>("pushAddItem")->click();
    QCOMPARE(m_fixture->lines(QStringLiteral("SALE_PRICE, SUB_TOTAL, SUB_TAX")), QStringList("10.05|10.05|0"));
    QCOMPARE(screen.edit("lineEditTotal")->text(), QStringLiteral("10.05"));

    // A code without stock leaves the chosen product as it was.
    screen.edit("lineSelectedProduct")->setText(QStringLiteral("kept"));
    responder.answerWith(typeCode(QStringLiteral("NOPE")));
    screen.widget<QPushButton>("pushEnterCode")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(screen.status(), QStringLiteral("No product found with code NOPE"));
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("kept"));
    // The code that found nothing stays in the code field.
    QCOMPARE(screen.edit("lineEditBarCode")->text(), QStringLiteral("NOPE"));

    // Cancelling looks nothing up.
    responder.answerWith([](QWidget* prompt) { qobject_cast<QDialog*>(prompt)->reject(); });
    screen.widget<QPushButton>("pushEnterCode")->click();
    QVERIFY(responder.waitDone());
    // A cancelled prompt empties the code field and keeps the chosen product.
    QCOMPARE(screen.edit("lineEditBarCode")->text(), QString());
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("kept"));
}

void CposTest::shownPriceIsCharged_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("shown");

    QTest::newRow("2.00 at 20 %, up") << "round_up" << "2.00" << "20" << "2.40";
    // 1.67 at 20 % has a tax of 0.334: rounded up it is 0.34 for 2.01, to the nearest 0.33 for
    // 2.00.
    QTest::newRow("1.67 at 20 %, up") << "round_up" << "1.67" << "20" << "2.01";
    QTest::newRow("1.67 at 20 %, nearest") << "nearest" << "1.67" << "20" << "2.00";
    QTest::newRow("10.056 at 7.5 %, up") << "round_up" << "10.056" << "7.5" << "10.82";
    QTest::newRow("10.056 at 7.5 %, down") << "round_down" << "10.056" << "7.5" << "10.81";
    QTest::newRow("9.99 at 7.5 %, nearest") << "nearest" << "9.99" << "7.5" << "10.74";
}

// The code prompt offers what one unit is charged, and adding it charges that.
void CposTest::shownPriceIsCharged()
{
    QFETCH(QString, mode);
    QFETCH(QString, price);
    QFETCH(QString, rate);
    QFETCH(QString, shown);

    setSetting("tax_rounding_off", mode);
    // ID 2 is the snack's batch and product, the ones the R1005 prompt below reads, as
    // dataShowsAsPlainText also relies on.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET SALE_PRICE = %1 WHERE ID = 2").arg(price)));
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblProducts SET TAX_RATE = %1 WHERE ID = 2").arg(rate)));
    SaleScreen screen;
    ModalResponder responder;
    responder.answerWith([](QWidget* prompt) {
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(QStringLiteral("R1005"));
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    screen.widget<QPushButton>("pushEnterCode")->click();
    QVERIFY(responder.waitDone());
    // The price shown for one unit must be the total once the unit is added.
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), shown);
    screen.widget<QPushButton>("pushAddItem")->click();
    QCOMPARE(screen.edit("lineEditTotal")->text(), shown);
}

void CposTest::scanKeepsItsOwnPrice_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("stock picker (F8)") << "picker";
    QTest::newRow("code prompt (Ctrl+I)") << "prompt";
    QTest::newRow("product search") << "search";
}

// The snack (10.81) is chosen while a scan of the cola (10.75) is held in a box,
// or after it: the cola is sold at its own price, and the snack stays chosen
// at its price for the cashier's Enter.
void CposTest::scanKeepsItsOwnPrice()
{
    QFETCH(QString, way);
    // The stock picker's own tip is kept off, so it opens no box inside the picker.
    showTip("err_msg_42", false);
    SaleScreen screen;
    // The scans below go wherever the focus is, so the scanner field must have it first.
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    ModalResponder responder;
    if (way == QLatin1String("picker")) {
        // Inside the picker: the cola is scanned, then the snack's row is looked for in every
        // column by its code and selected.
        responder.answerWith([](QWidget* host) {
            Keys::scan(QStringLiteral("123"));
            auto* table = host->findChild<InventoryManagement*>()->findChild<QTableView*>(QStringLiteral("tableViewItems"));
            QModelIndex cell;
            for (int column = 0; column < table->model()->columnCount() && !cell.isValid(); ++column) {
                const QModelIndexList found = table->model()->match(table->model()->index(0, column), Qt::DisplayRole,
                                                                    QStringLiteral("R1005"), 1, Qt::MatchExactly);
                cell = found.value(0);
            }
            // Never left open, whatever fails.
            QTimer::singleShot(10000, host, [host] { qobject_cast<QDialog*>(host)->reject(); });
            // The single shot above is set before this check, so a missing cell, which returns
            // from the answer here, still closes the picker.
            QVERIFY(cell.isValid());
            table->setCurrentIndex(cell);
            host->findChild<QPushButton*>(QStringLiteral("pushSelect"))->click();
        });
        Keys::press(Qt::Key_F8);
    } else if (way == QLatin1String("prompt")) {
        responder.answerWith([](QWidget*) {
            // The code is typed into the prompt at a person's pace, three key gaps pass, then the
            // scan comes, then the cashier's Return for the prompt.
            Keys::type(QStringLiteral("R1005"));
            QTest::qWait(ScanTiming::SCAN_KEY_GAP * 3);
            Keys::scan(QStringLiteral("123"));
            Keys::press(Qt::Key_Return);
        });
        Keys::press(Qt::Key_I, Qt::ControlModifier);
    } else {
        // Ctrl+F puts the focus in the search; the snack is chosen from the completer before the
        // scan.
        Keys::press(Qt::Key_F, Qt::ControlModifier);
        Keys::type(QStringLiteral("sna"));
        QCompleter* completer = screen.widget<QComboBox>("comboBoxProducts")->completer();
        QTRY_VERIFY(completer->popup()->isVisible());
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QStringLiteral("10.81"));
        Keys::scan(QStringLiteral("123"));
    }
    QVERIFY(responder.waitDone());
    // The cola's line is stored at its own price of 10 while the snack stays chosen at 10.81.
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE, SALE_PRICE")), QStringList("123|10"));
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("Snack"));
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QStringLiteral("10.81"));
    // Ctrl+S puts the focus in the price field, and Return there adds the chosen snack at its net
    // 10.05.
    Keys::press(Qt::Key_S, Qt::ControlModifier);
    Keys::press(Qt::Key_Return);
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE, SALE_PRICE")), QStringList({"123|10", "R1005|10.05"}));
}

void CposTest::newSaleStartsFromNothing_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("F2") << "new";
    QTest::newRow("F9 park") << "park";
    QTest::newRow("mode switch") << "mode";
}

// The snack (10.81) is chosen when the sale is left: the next sale starts
// with nothing chosen, and its first scan of the cola is sold at 10.00.
void CposTest::newSaleStartsFromNothing()
{
    QFETCH(QString, way);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    // A first scan gives the sale a line, so leaving it has something to save or park.
    Keys::scan(QStringLiteral("R1005"));
    ModalResponder chosen;
    answerPrompt(chosen, QStringLiteral("R1005"));
    click(screen.widget<QPushButton>("pushEnterCode"));
    QVERIFY(chosen.waitDone());
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QStringLiteral("10.81"));
    // The sale's number is kept to check that the scan below goes into another sale.
    const QString left = screen.saleNumber();

    ModalResponder responder;
    if (way == QLatin1String("park")) {
        answerPrompt(responder, QStringLiteral("Later"));
        click(screen.widget<QPushButton>("pushPayLater"));
    } else {
        // The unpaid sale is saved as it stands.
        responder.answer(QMessageBox::Yes);
        // The mode row leaves through the invoice-mode button, the F2 row through New.
        click(screen.widget<QPushButton>(way == QLatin1String("new") ? "pushNew" : "pushInvoiceMode"));
    }
    QVERIFY(responder.waitDone());
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QString());
    QCOMPARE(screen.edit("lineSelectedSalePrice")->text(), QString());
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    QVERIFY(screen.saleNumber() != left);
    // The cola's line in the new sale is expected at 10 with no discount, untouched by the snack
    // chosen before.
    QCOMPARE(m_fixture->salesRow(QStringLiteral("SELECT BAR_CODE, SALE_PRICE, DISCOUNT FROM tblSalesInvoice WHERE "
                                                "TRANSACTION_ID = ")
                                 + screen.saleNumber()),
             QStringLiteral("123|10|0"));
}

void CposTest::stockPickerClosedWithoutChoice()
{
    SaleScreen screen;
    screen.edit("lineSelectedProduct")->setText(QStringLiteral("kept"));
    ModalResponder responder;
    // The answer records whether the dialog holds the stock picker and the dialog's size, then
    // rejects it.
    bool pickerShown = false;
    QSize hostSize;
    responder.answerWith([&](QWidget* host) {
        pickerShown = host->findChild<InventoryManagement*>() != nullptr;
        hostSize = host->size();
        qobject_cast<QDialog*>(host)->reject();
    });
    screen.widget<QPushButton>("pushButtonLookUp")->click();
    QVERIFY(responder.waitDone());
    QVERIFY(pickerShown);
    QCOMPARE(hostSize, QSize(950, 600));
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Search stock [F8]"));
    // Closed without a choice, no code is set and the chosen product is kept.
    QCOMPARE(screen.edit("lineEditBarCode")->text(), QString());
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), QStringLiteral("kept"));
}

// The stock picker's column tip belongs to the picker's window, so a window
// manager keeps it above the picker, which stays above the sale screen.
void CposTest::searchTipShowsAboveTheSearch()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_42")).show = true;
    SaleScreen screen;
    ModalResponder responder;
    QWindow* search = nullptr;
    QWindow* tipOwner = nullptr;
    // Three answers, used in the order their windows open: the picker, its tip, then the picker
    // again once the tip is closed.
    responder.answerWith([&](QWidget* host) { search = host->windowHandle(); });
    responder.answerWith([&](QWidget* tip) {
        tipOwner = tip->windowHandle()->transientParent();
        tip->close();
    });
    responder.answerWith([](QWidget* host) { qobject_cast<QDialog*>(host)->reject(); });
    screen.widget<QPushButton>("pushButtonLookUp")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(1).title, QStringLiteral("Hide or Show Columns"));
    QVERIFY(search);
    // The tip's transient parent must be the picker's window, not the sale screen's.
    QCOMPARE(tipOwner, search);
}

// Over a sale being rung up the stock picker keeps its tip back.
void CposTest::searchTipHeldOverASale()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_42")).show = true;
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    // A scan makes the sale one being rung up before the picker opens.
    Keys::scan(QStringLiteral("123"));
    ModalResponder responder;
    QString shownOver;
    // Looked at once the tip would long have shown, then closed.
    responder.answerWith([&shownOver](QWidget* host) {
        // After 1.5 s any modal window other than the picker is taken for the tip: its title is
        // kept and it is closed, then the picker is rejected.
        QTimer::singleShot(1500, host, [host, &shownOver] {
            if (QWidget* top = QApplication::activeModalWidget(); top && top != host) {
                shownOver = top->windowTitle();
                top->close();
            }
            qobject_cast<QDialog*>(host)->reject();
        });
    });
    Keys::press(Qt::Key_F8);
    QVERIFY(responder.waitDone());
    // No modal window is left once the picker is gone, no tip was seen, and the scanned cola is
    // the only line.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shownOver, QString());
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList("123"));
}

void CposTest::scannerEntersAtOnce()
{
    SaleScreen screen;
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    // Keys are sent straight to the field, without time stamps; the line is checked by the next
    // statement, so Return must enter the code while it is handled.
    QTest::keyClicks(scanner, QStringLiteral("123"));
    QTest::keyClick(scanner, Qt::Key_Return);
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME, QUANTITY")), QStringList("Cola 0.5|1"));
    // Nothing is left that an Enter would enter again.
    QVERIFY(scanner->hasFocus());
    QCOMPARE(scanner->text(), QString());

    QTest::keyClicks(scanner, QStringLiteral("R1005"));
    QTest::keyClick(scanner, Qt::Key_Return);
    QCOMPARE(m_fixture->lines(QStringLiteral("PRODUCT_NAME")), QStringList({"Cola 0.5", "Snack"}));
}

// Scans that come faster than the screen refreshes (several in one turn of
// the event loop) lay out the totals and the table twice (the first at once,
// the rest together), to what the same scans show one by one.
void CposTest::burstOfScansIsShownOnce()
{
    // Five codes, entered twice: one by one with the event loop run between them, then all within
    // one turn of it.
    const QStringList codes{QStringLiteral("123"), QStringLiteral("R1005"), QStringLiteral("R1005"),
                            QStringLiteral("123"), QStringLiteral("R1005")};
    QStringList shown[2];
    int totalChanges[2] = {};
    for (const bool burst : {false, true}) {
        // Each pass starts from the same stock, so both end with the same lines and totals.
        QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
        SaleScreen screen;
        QSignalSpy totals(screen.edit("lineEditTotal"), &QLineEdit::textChanged);
        for (const QString& code : codes) {
            screen.edit("lineEditBarCode")->setText(code);
            screen.pos->on_lineEditBarCode_returnPressed();
            if (!burst)
                QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        // Counts the total field's changes: one per entry when each is shown on its own, two for
        // the burst.
        totalChanges[burst] = totals.count();
        auto* table = screen.widget<QTableView>("tableViewItems");
        QStringList& seen = shown[burst];
        seen << screen.edit("lineEditTotal")->text() << screen.edit("lineEditTax")->text()
             << QString::number(table->model()->rowCount());
        // Column widths are compared too, so the burst must lay the table out as the single
        // entries do.
        for (int column = 0; column < table->model()->columnCount(); ++column)
            seen << QString::number(table->columnWidth(column));
    }
    QCOMPARE(totalChanges[false], codes.size());
    QCOMPARE(totalChanges[true], 2);
    QCOMPARE(shown[true], shown[false]);
    QCOMPARE(shown[true].at(2), QString::number(codes.size()));
}

void CposTest::addWithoutChoice()
{
    SaleScreen screen;
    // With nothing chosen, Add stores no sale at all and says so.
    screen.widget<QPushButton>("pushAddItem")->click();
    QCOMPARE(screen.status(), QStringLiteral("No product selected. Please select by typing name or entering code."));
    QCOMPARE(m_fixture->sales(), QStringList());
}

void CposTest::quantityKeys()
{
    SaleScreen screen;
    QLineEdit* quantity = screen.edit("lineEditItems");
    quantity->setText(QStringLiteral("2"));
    // Ctrl+Plus and Ctrl+Minus, sent to the host, step the quantity up and down by one.
    QTest::keyClick(&screen.host, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(quantity->text(), QStringLiteral("3"));
    QTest::keyClick(&screen.host, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(quantity->text(), QStringLiteral("2"));

    quantity->setText(QStringLiteral("0"));
    // The quantity is not stepped below 0, and text that is no number counts as 0: minus leaves 0,
    // plus makes 1.
    screen.pos->on_Minus();
    QCOMPARE(quantity->text(), QStringLiteral("0"));
    quantity->setText(QStringLiteral("abc"));
    screen.pos->on_Minus();
    QCOMPARE(quantity->text(), QStringLiteral("0"));
    quantity->setText(QStringLiteral("abc"));
    screen.pos->on_Plus();
    QCOMPARE(quantity->text(), QStringLiteral("1"));
}

void CposTest::startingFocus()
{
    {
        // The first screen lives in an inner block, so it is gone before enable_scanner_input is
        // turned off for the second.
        SaleScreen screen;
        QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
        QTRY_VERIFY(scanner->hasFocus());
        auto* ready = screen.widget<QPushButton>("pushReadyForScanner");
        // The ready button is checked and green while the scanner field has the focus, unchecked
        // and red once the search takes it.
        QVERIFY(ready->isChecked());
        QCOMPARE(ready->styleSheet(), QStringLiteral("QPushButton { background-color: green; }"));
        screen.widget<QComboBox>("comboBoxProducts")->setFocus();
        QTRY_VERIFY(!ready->isChecked());
        QCOMPARE(ready->styleSheet(), QStringLiteral("QPushButton { background-color: red; }"));
    }
    setSetting("enable_scanner_input", false);
    SaleScreen screen;
    // Without scanner input the search takes the first focus, and the scanner field and the ready
    // button are hidden.
    QTRY_VERIFY(screen.widget<QComboBox>("comboBoxProducts")->hasFocus());
    QVERIFY(screen.edit("lineBarcodeScannerInput")->isHidden());
    QVERIFY(screen.widget<QPushButton>("pushReadyForScanner")->isHidden());
}

// As the main window opens it: the screen is built, its queued work runs, then
// its dialog shows. A scan typed at once lands in the scanner field, and so does
// one typed after a click on RETURN, where Enter must not turn the mode off;
// the mode's tip does not open over the sale.
void CposTest::scanTypedAsTheScreenOpens()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_4")).show = true;
    // The host is built by hand in the main window's order: the screen's queued work runs, user
    // input excluded, before the dialog shows.
    QDialog host;
    auto* layout = new QGridLayout(&host);
    auto* pos = new CPOS(&host);
    layout->addWidget(pos);
    host.resize(1366, 768);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    // Keys go to the window, so they reach whatever widget has the focus, as a scanner's keys do.
    const auto scan = [&host](const char* code) {
        for (const char* key = code; *key; ++key)
            QTest::keyClick(host.windowHandle(), *key);
        QTest::keyClick(host.windowHandle(), Qt::Key_Return);
    };
    scan("123");
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE, RETURNED")), QStringList("123|0"));

    auto* returnMode = pos->findChild<QPushButton*>(QStringLiteral("checkReturnMode"));
    ModalResponder responder;
    // The tip's answer presses Return in it; the test expects the tip not to open, leaving that
    // answer pending.
    responder.answerWith([](QWidget* tip) { QTest::keyClick(tip, Qt::Key_Return); });
    QTest::mouseClick(returnMode, Qt::LeftButton);
    // The click turns return mode on; 100 ms gives a tip time to open.
    QTest::qWait(100);
    QCOMPARE(responder.pending(), 1);
    // This scan's Enter must reach the scanner field, not the clicked button: the mode stays on
    // and the line is a return.
    scan("123");
    QVERIFY(returnMode->isChecked());
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE, RETURNED")), QStringList({"123|0", "123|1"}));
    QVERIFY(pos->findChild<QLineEdit*>(QStringLiteral("lineBarcodeScannerInput"))->hasFocus());
}

void CposTest::focusKeys()
{
    SaleScreen screen;
    // One focus key: the key and its modifiers, the widget it must focus, and whether that widget
    // is a line edit that selects its whole text.
    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* widget;
        bool selects;
    };
    const Key keys[] = {
        {Qt::Key_P, Qt::ControlModifier, "lineEditPaid", true},
        {Qt::Key_D, Qt::ControlModifier, "lineEditDiscount", true},
        {Qt::Key_Q, Qt::ControlModifier, "lineEditItems", true},
        {Qt::Key_S, Qt::ControlModifier, "lineSelectedSalePrice", true},
        {Qt::Key_R, Qt::ControlModifier, "lineRefNumber", true},
        {Qt::Key_G, Qt::ControlModifier, "comboCategory", false},
        {Qt::Key_L, Qt::ControlModifier, "comboPaymentType", false},
        {Qt::Key_F, Qt::ControlModifier, "comboBoxProducts", false},
        {Qt::Key_F12, Qt::NoModifier, "lineEditPaid", true},
    };
    // Text is put in three fields, so a whole selection can be told from an empty one.
    screen.edit("lineEditPaid")->setText(QStringLiteral("12.50"));
    screen.edit("lineSelectedSalePrice")->setText(QStringLiteral("3.00"));
    screen.edit("lineRefNumber")->setText(QStringLiteral("R-7"));
    for (const Key& key : keys) {
        // Every key is tried with the focus starting in the scanner field.
        screen.edit("lineBarcodeScannerInput")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key.key), key.modifiers);
        QWidget* target = screen.widget<QWidget>(key.widget);
        QTRY_VERIFY2(target->hasFocus(), key.widget);
        if (key.selects) {
            auto* edit = qobject_cast<QLineEdit*>(target);
            QCOMPARE(edit->selectedText(), edit->text());
        }
    }
    // The paid field selects its text however it gains the focus.
    screen.edit("lineEditItems")->setFocus();
    screen.edit("lineEditPaid")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(screen.edit("lineEditPaid")->selectedText(), QStringLiteral("12.50"));
    // Also by a click into its middle: the amount typed then replaces the
    // shown one instead of being typed beside it ("0" and 5 made 50).
    screen.edit("lineEditPaid")->setText(QStringLiteral("0"));
    // The paid field holds "0"; a click in its middle selects it, and 5 then replaces it.
    screen.edit("lineEditItems")->setFocus();
    QLineEdit* paid = screen.edit("lineEditPaid");
    QTest::mouseClick(paid, Qt::LeftButton, Qt::NoModifier, paid->rect().center());
    QTRY_VERIFY(paid->hasFocus());
    QTRY_COMPARE(paid->selectedText(), QStringLiteral("0"));
    QTest::keyClick(paid, Qt::Key_5);
    QTRY_COMPARE(paid->text(), QStringLiteral("5"));

    // Ctrl+0 does nothing.
    screen.edit("lineEditItems")->setFocus();
    // Ctrl+0 is sent to the quantity field: the quantity stays 1 and the focus stays there.
    QTest::keyClick(screen.edit("lineEditItems"), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(screen.edit("lineEditItems")->text(), QStringLiteral("1"));
    QVERIFY(screen.edit("lineEditItems")->hasFocus());
}

void CposTest::enterInEntryFields()
{
    SaleScreen screen;
    QLineEdit* quantity = screen.edit("lineEditItems");
    auto* search = screen.widget<QComboBox>("comboBoxProducts");

    // Nothing chosen: nothing added, the focus stays.
    quantity->setFocus();
    // Enter in the quantity field with nothing chosen gives the message and keeps the focus there.
    QTest::keyClick(quantity, Qt::Key_Return);
    QVERIFY(quantity->hasFocus());
    QCOMPARE(screen.status(), QStringLiteral("No product selected. Please select by typing name or entering code."));

    // With the cola's code set, Enter in each entry field adds it and moves the focus to the
    // search: four fields, four lines.
    for (const char* field : {"lineEditItems", "lineEditSubItems", "lineEditDiscount", "lineEditAbsDiscount"}) {
        screen.edit("lineEditBarCode")->setText(QStringLiteral("123"));
        screen.edit(field)->setFocus();
        QTest::keyClick(screen.edit(field), Qt::Key_Return);
        QVERIFY2(search->hasFocus(), field);
    }
    QCOMPARE(m_fixture->lines().size(), 4);
}

void CposTest::keysStayOnTheScreen()
{
    SaleScreen screen;
    screen.edit("lineEditItems")->setFocus();
    // Escape in an entry field must leave the host dialog open.
    QTest::keyClick(screen.edit("lineEditItems"), Qt::Key_Escape);
    QVERIFY(screen.host.isVisible());
    QCOMPARE(screen.host.result(), 0);
}

void CposTest::screenKeysWinOverFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("scanner field") << "lineBarcodeScannerInput";
    QTest::newRow("product search") << "comboBoxProducts";
    QTest::newRow("paid amount") << "lineEditPaid";
}

// Ctrl+X closes the screen wherever the focus is; no field cuts its text instead.
void CposTest::screenKeysWinOverFields()
{
    QFETCH(QString, field);
    SaleScreen screen;
    QWidget* widget = screen.widget<QWidget>(qPrintable(field));
    auto* combo = qobject_cast<QComboBox*>(widget);
    // For the search combo the keys go to its line edit.
    QLineEdit* edit = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(widget);
    widget->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // "12" is selected, so a cut would empty the field.
    edit->setText(QStringLiteral("12"));
    edit->selectAll();

    QSignalSpy closed(screen.pos, &CPOS::closeRequested);
    ModalResponder responder;
    // Yes answers the close question Ctrl+X opens; closeRequested is then emitted once and the
    // field keeps "12".
    responder.answer(QMessageBox::Yes);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Close POS?"));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(edit->text(), QStringLiteral("12"));
}

void CposTest::fitsTheScreen_data()
{
    QTest::addColumn<bool>("subItems");
    QTest::newRow("whole units") << false;
    QTest::newRow("sub-items mode") << true;
}

// On a 1366 x 768 screen every product button of a page shows without scrolling,
// and the number pad first shows clear of the totals.
void CposTest::fitsTheScreen()
{
    QFETCH(bool, subItems);
    setSetting("SUB_ITEMS_MODE", subItems ? "y" : "n");
    SaleScreen screen;
    // The host takes the whole 1366 x 768 screen; events run, then posted layout requests, so the
    // buttons have their final places before they are measured.
    screen.host.setGeometry(0, 0, 1366, 768);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    auto* buttons = screen.widget<QScrollArea>("scrollAreaPosButtons");
    QVERIFY(!buttons->horizontalScrollBar()->isVisible());
    // Each product button's rectangle, in viewport coordinates, must lie inside the viewport, for
    // at least nine buttons on the page.
    const QRect shown = buttons->viewport()->rect();
    const QList<QPushButton*> productButtons = buttons->widget()->findChildren<QPushButton*>();
    QVERIFY(productButtons.size() >= 9);
    for (const QPushButton* button : productButtons) {
        const QRect place(button->mapTo(buttons->viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(shown.contains(place), qPrintable(button->objectName()));
    }

    // showNumberPad is called with no field; the pad is then looked up among the screen's
    // children.
    screen.pos->showNumberPad(nullptr);
    auto* pad = screen.pos->findChild<NumberPad*>();
    QVERIFY(pad);
    QTRY_VERIFY(pad->isVisible());
    const QRect padPlace = pad->frameGeometry();
    // The pad's frame must keep clear of the total, its label, the paid field and the scanner
    // field, and stay on the 1366 x 768 screen.
    for (const char* name : {"lineEditTotal", "labelTotal", "lineEditPaid", "lineBarcodeScannerInput"}) {
        const QWidget* widget = screen.widget<QWidget>(name);
        const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
        QVERIFY2(!padPlace.intersects(place), name);
    }
    QVERIFY(QRect(0, 0, 1366, 768).contains(padPlace));
}

void CposTest::fieldsShowWholeInEachLanguage_data()
{
    QTest::addColumn<QString>("language");
    // Urdu's font list makes every line taller; Japanese lengthens the labels.
    for (const char* language : {"English", "Urdu", "Arabic", "Japanese"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// At 1366 x 768 the sale pane is short of its preferred height: the lines'
// table gives way, and no total or entry field is cut below its text.
void CposTest::fieldsShowWholeInEachLanguage()
{
    QFETCH(QString, language);
    // The row's language is loaded before the screen is built; the test stops if it was not.
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    SaleScreen screen;
    screen.host.setGeometry(0, 0, 1366, 768);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    for (const char* name : {"lineEditTax", "lineEditTotal", "lineEditPaid", "lineEditChange", "comboPaymentType",
                             "lineRefNumber", "lineBarcodeScannerInput", "comboBoxProducts", "lineSelectedProduct",
                             "lineSelectedSalePrice", "lineEditDiscount", "lineEditAbsDiscount", "lineEditItems"}) {
        const QWidget* field = screen.widget<QWidget>(name);
        // Each field's height must reach its minimum size hint, the least its text needs; the
        // message gives both heights.
        QVERIFY2(field->height() >= field->minimumSizeHint().height(),
                 qPrintable(QStringLiteral("%1: %2 px for %3").arg(QLatin1String(name)).arg(field->height())
                                .arg(field->minimumSizeHint().height())));
    }
}

void CposTest::statusLineStates()
{
    SaleScreen screen;
    auto* label = screen.widget<QLabel>("labelStatus");
    // The three status timers are found by object name: the blinking, the end of blinking, and the
    // end of the steady phase.
    auto* blink = screen.pos->findChild<QTimer*>(QStringLiteral("blinkTimer"));
    auto* watchDog = screen.pos->findChild<QTimer*>(QStringLiteral("statusWatchDogTimer"));
    auto* hide = screen.pos->findChild<QTimer*>(QStringLiteral("statusShowTimer"));
    // A message coming or going moves no field and takes no focus.
    QLineEdit* scanner = screen.edit("lineBarcodeScannerInput");
    QTRY_VERIFY(scanner->hasFocus());
    // place flushes layout requests first, so a message that would move the scanner field has
    // moved it before its rectangle is read.
    const auto place = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return QRect(scanner->mapTo(&screen.host, QPoint(0, 0)), scanner->size());
    };
    const QRect before = place();

    // false gives the green message colour and true the red one, as the blinks below show.
    screen.pos->showStatus(QStringLiteral("Saved"), false);
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QStringLiteral("Saved"));
    QCOMPARE(place(), before);
    QVERIFY(scanner->hasFocus());
    QVERIFY(blink->isActive());
    QCOMPARE(blink->interval(), 350);
    QVERIFY(watchDog->isActive());
    QCOMPARE(watchDog->interval(), 2000);

    // Blinks alternate between grey and the message's colour.
    screen.pos->OnBlinkingTimeout();
    const QString first = label->styleSheet();
    screen.pos->OnBlinkingTimeout();
    const QString second = label->styleSheet();
    QCOMPARE(QSet<QString>({first, second}), QSet<QString>({GREY, GREEN}));
    screen.pos->showStatus(QStringLiteral("Failed"), true);
    screen.pos->OnBlinkingTimeout();
    const QString third = label->styleSheet();
    screen.pos->OnBlinkingTimeout();
    QCOMPARE(QSet<QString>({third, label->styleSheet()}), QSet<QString>({GREY, RED}));

    // The end of blinking leaves the label grey and visible, stops the blinking and watchdog
    // timers and starts the 1500 ms steady phase.
    screen.pos->OnStatusWatchDogTimeout();
    QCOMPARE(label->styleSheet(), QString(GREY));
    QVERIFY(!blink->isActive());
    QVERIFY(!watchDog->isActive());
    QVERIFY(hide->isActive());
    QCOMPARE(hide->interval(), 1500);
    QVERIFY(label->isVisible());

    // The steady phase's end hides the label; the scanner field keeps its place and the focus.
    screen.pos->OnStatusShowTimeout();
    QVERIFY(!label->isVisible());
    QVERIFY(!hide->isActive());
    QCOMPARE(place(), before);
    QVERIFY(scanner->hasFocus());
}

// A message shown while the last one stays steady blinks its own time: the
// last one's steady time does not hide it.
void CposTest::nextMessageKeepsItsTime()
{
    SaleScreen screen;
    auto* label = screen.widget<QLabel>("labelStatus");
    auto* watchDog = screen.pos->findChild<QTimer*>(QStringLiteral("statusWatchDogTimer"));
    auto* hide = screen.pos->findChild<QTimer*>(QStringLiteral("statusShowTimer"));
    // The first message is given time to blink out and start its steady phase; the second one is
    // shown during it.
    screen.pos->showStatus(QStringLiteral("first"), true);
    QTRY_VERIFY_WITH_TIMEOUT(hide->isActive(), 20000);
    screen.pos->showStatus(QStringLiteral("second"), true);
    // The spy is connected after the second message, so it counts that message's end of blinking
    // only; one count before the label hides shows the second message blinked its own time.
    QSignalSpy blinkEnded(watchDog, &QTimer::timeout);
    QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 20000);
    QCOMPARE(blinkEnded.count(), 1);
}

void CposTest::statusLineTiming()
{
    SaleScreen screen;
    auto* label = screen.widget<QLabel>("labelStatus");
    auto* blink = screen.pos->findChild<QTimer*>(QStringLiteral("blinkTimer"));
    auto* watchDog = screen.pos->findChild<QTimer*>(QStringLiteral("statusWatchDogTimer"));
    auto* hide = screen.pos->findChild<QTimer*>(QStringLiteral("statusShowTimer"));

    // Each state is read as the screen's own timer leaves it (these handlers run
    // after the screen's), and each phase is measured from the timer that
    // started it, so a busy machine that delays a timer delays what follows
    // it too. Qt's coarse timers may fire up to 5 % early; a loaded machine may
    // make them late by far more.
    QElapsedTimer clock;
    QSet<QString> blinkStyles;
    bool hiddenWhileBlinking = false;
    qint64 watchDogAt = -1;
    QString styleAfterWatchDog;
    qint64 hiddenAt = -1;
    QString styleWhenHidden;
    connect(blink, &QTimer::timeout, this, [&] {
        blinkStyles << label->styleSheet();
        hiddenWhileBlinking = hiddenWhileBlinking || !label->isVisible();
    });
    connect(watchDog, &QTimer::timeout, this, [&] {
        watchDogAt = clock.elapsed();
        styleAfterWatchDog = label->styleSheet();
    });
    connect(hide, &QTimer::timeout, this, [&] {
        hiddenAt = clock.elapsed();
        styleWhenHidden = label->styleSheet();
    });

    clock.start();
    screen.pos->showStatus(QStringLiteral("No stock found with code 9"), true);
    QVERIFY(label->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!label->isVisible(), 20000);

    QCOMPARE(blinkStyles, QSet<QString>({GREY, RED}));
    QVERIFY(!hiddenWhileBlinking);
    // The watchdog's 2000 ms may come 5 % early, at 1900, and up to 4000 ms late on a loaded
    // machine.
    QVERIFY2(watchDogAt >= 1900 && watchDogAt < 2000 + 4000, qPrintable(QString::number(watchDogAt)));
    QCOMPARE(styleAfterWatchDog, QString(GREY));
    QVERIFY(!blink->isActive());
    // The hide timer starts in the screen's watchdog handler, before this
    // test's handler reads the clock: the reading comes late by that moment.
    const qint64 steadyGrey = hiddenAt - watchDogAt;
    // The steady 1500 ms less 5 % is 1425; 25 ms more is allowed because the hide timer starts
    // before this test's watchdog handler reads the clock.
    QVERIFY2(steadyGrey >= 1425 - 25 && steadyGrey < 1500 + 4000, qPrintable(QString::number(steadyGrey)));
    QCOMPARE(styleWhenHidden, QString(GREY));
}

void CposTest::dataShowsAsPlainText()
{
    // Markup is stored as the snack's name and typed as a code.
    const QString markup = QStringLiteral("<h1>BIG</h1>");
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblProducts SET NAME = '%1' WHERE ID = 2").arg(markup)));
    SaleScreen screen;
    screen.enter(markup);
    // The status keeps the markup's characters and the label's format is plain text, so they show
    // as typed.
    QCOMPARE(screen.status(), QStringLiteral("No stock found with code <h1>BIG</h1>"));
    QCOMPARE(screen.widget<QLabel>("labelStatus")->textFormat(), Qt::PlainText);

    ModalResponder responder;
    responder.answerWith([](QWidget* prompt) {
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(QStringLiteral("R1005"));
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    screen.widget<QPushButton>("pushEnterCode")->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(screen.edit("lineSelectedProduct")->text(), markup);
    QTextDocument tip;
    // Read as HTML, the tooltip gives back the markup as text, so its characters come escaped and
    // are not drawn as a heading.
    tip.setHtml(screen.edit("lineSelectedProduct")->toolTip());
    QCOMPARE(tip.toPlainText().trimmed(), markup);
}

void CposTest::scanAfterAnAction_data()
{
    QTest::addColumn<int>("action");
    QTest::newRow("paid in the field") << int(Action::PaidInTheField);
    QTest::newRow("product button") << int(Action::ProductButton);
    QTest::newRow("delete item") << int(Action::DeleteItem);
    QTest::newRow("pay all with F5") << int(Action::PayAll);
    QTest::newRow("parked and reopened") << int(Action::ParkAndReopen);
}

// Whatever the cashier did last, the next scan is a line of the sale and does
// nothing else: no payment, no button pressed again, no line deleted.
void CposTest::scanAfterAnAction()
{
    QFETCH(int, action);
    // Tips these actions could open are kept off, so each action runs without a box.
    for (const char* tip : {"err_msg_1", "err_msg_27", "err_msg_41", "err_msg_43", "err_msg_44"})
        showTip(tip, false);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    const QString first = screen.saleNumber();
    // expected holds each sale's codes in order; payment stays empty for actions that store no
    // payment.
    QMap<QString, QStringList> expected{{first, {"123"}}};
    QString payment;
    switch (Action(action)) {
    case Action::PaidInTheField:
        Keys::press(Qt::Key_F12);
        Keys::type(QStringLiteral("20"));
        Keys::press(Qt::Key_Return);
        // 20 paid against one cola's 10.75: status 2, paid at least the total.
        payment = linesPayment(*m_fixture, first, QStringLiteral("20"), 2);
        break;
    case Action::ProductButton:
        click(codeButton(screen, QStringLiteral("123")));
        expected[first] << QStringLiteral("123");
        break;
    case Action::DeleteItem:
        Keys::scan(QStringLiteral("R1005"));
        clickRow(screen, 0);
        click(screen.widget<QPushButton>("pushDeleteItem"));
        expected[first] = QStringList{"R1005"};
        break;
    case Action::PayAll: {
        Keys::press(Qt::Key_F5);
        QTRY_COMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
        // Enter right after the payment prints it, and enters nothing again.
        UrlRecorder printed;
        Keys::press(Qt::Key_Return);
        QTRY_COMPARE(printed.urls.size(), 1);
        // F5 pays exactly the due amount, 10.75.
        payment = linesPayment(*m_fixture, first, QStringLiteral("10.75"), 2);
        break;
    }
    case Action::ParkAndReopen:
        parkAndReopen(screen, QStringLiteral("Table 1"));
        // parkAndReopen's checks return from it alone, so a failure there ends the test here.
        if (QTest::currentTestFailed())
            return;
        break;
    }
    Keys::scan(QStringLiteral("R1005"));
    QCOMPARE(screen.edit("lineBarcodeScannerInput")->text(), QString());
    QVERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    // Without a payment the next scan joins the first sale; after one it goes into another sale,
    // the one the screen then shows, and the first sale's stored payment must match its lines.
    if (payment.isEmpty()) {
        expected[first] << QStringLiteral("R1005");
    } else {
        expected[screen.saleNumber()] << QStringLiteral("R1005");
        QCOMPARE(storedPayment(*m_fixture, first), payment);
    }
    QCOMPARE(storedSales(*m_fixture), expected);
}

void CposTest::scanWhereverTheFocusIs_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    QTest::newRow("paid") << int(Qt::Key_F12) << "lineEditPaid";
    // Each key is stored as an int of key plus modifier, which pressCombined splits.
    QTest::newRow("quantity") << int(Qt::CTRL + Qt::Key_Q) << "lineEditItems";
    QTest::newRow("reference") << int(Qt::CTRL + Qt::Key_R) << "lineRefNumber";
    QTest::newRow("product search") << int(Qt::CTRL + Qt::Key_F) << "comboBoxProducts";
    QTest::newRow("notes") << int(Qt::CTRL + Qt::Key_N) << "textReceiptNotes";
}

// The cashier is typing elsewhere when the scanner fires: the code becomes a
// line and leaves the field as it was; what the cashier types still goes there.
void CposTest::scanWhereverTheFocusIs()
{
    QFETCH(int, key);
    QFETCH(QString, field);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    pressCombined(key);
    QWidget* target = screen.widget<QWidget>(qPrintable(field));
    QTRY_VERIFY(target->hasFocus());
    const auto text = [target] { return fieldText(target); };
    // What the field shows before the scan, which the scan must leave unchanged.
    const QString before = text();

    Keys::scan(QStringLiteral("R1005"));
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"123", "R1005"}));
    QCOMPARE(text(), before);
    // Status -1: the scan's Enter stored no payment.
    QCOMPARE(storedPayment(*m_fixture, screen.saleNumber()).section(QLatin1Char('|'), 4), QStringLiteral("-1"));

    QVERIFY(target->hasFocus());
    // The cashier's next key still goes to the field, and makes no new line.
    Keys::type(QStringLiteral("7"));
    QTRY_VERIFY(text().contains(QLatin1Char('7')));
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")).size(), 2);
}

// A click on the lines' table, which takes no focus, leaves it with the
// screen itself: the next scan is a line all the same.
void CposTest::scanAfterAClickOnTheLines()
{
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    QWidget* lines = screen.widget<QTableView>("tableViewItems")->viewport();
    // The click is near the viewport's bottom right, away from the single line, and leaves the
    // focus with the screen widget.
    QTest::mouseClick(lines, Qt::LeftButton, Qt::NoModifier, QPoint(lines->width() - 5, lines->height() - 5));
    QTRY_VERIFY(screen.pos->hasFocus());

    Keys::scan(QStringLiteral("R1005"));
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"123", "R1005"}));
    QVERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
}

void CposTest::tipsLetTheScanThrough_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("fromHome");
    // fromHome builds the screen the way the home screen opens it, running its queued work before
    // the host shows.
    QTest::newRow("sale screen") << "err_msg_13" << "Point of Sale" << false;
    QTest::newRow("sale screen opened from home") << "err_msg_13" << "Point of Sale" << true;
    QTest::newRow("buttons layout") << "err_msg_44" << "Buttons Layout" << false;
    QTest::newRow("delete item") << "err_msg_27" << "Delete Item" << false;
}

// A scan that arrives while a tip is open is neither its answer nor lost: the
// tip stays, and the code becomes a line once it is closed.
void CposTest::tipsLetTheScanThrough()
{
    QFETCH(QString, tip);
    QFETCH(QString, title);
    QFETCH(bool, fromHome);
    showTip(qPrintable(tip), true);
    bool openAfterTheScan = false;
    ModalResponder responder;
    // The scan is made while the tip is open; the tip must still be visible after it, and is then
    // closed.
    responder.answerWith([&](QWidget* box) {
        Keys::scan(QStringLiteral("R1005"));
        openAfterTheScan = box->isVisible();
        box->close();
    });
    SaleScreen screen(fromHome ? SaleScreen::Opening::FromHome : SaleScreen::Opening::AtOnce);
    // The buttons' tip is brought up by a product button, the deletion tip by a deletion between
    // customers; the screen's tip opens as the screen is built.
    if (tip == QLatin1String("err_msg_44")) {
        click(codeButton(screen, QStringLiteral("123")));
    } else if (tip == QLatin1String("err_msg_27")) {
        // Between customers: the paid sale's line stays, and says why.
        screen.enter(QStringLiteral("123"));
        QCOMPARE(screen.pay(QStringLiteral("20")), 0);
        clickRow(screen, 0);
        click(screen.widget<QPushButton>("pushDeleteItem"));
    }
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, title);
    QVERIFY(openAfterTheScan);
    // The screen's tip opens before any line, so only the scanned snack is expected; in the other
    // rows the cola comes first.
    const QStringList before = tip == QLatin1String("err_msg_13") ? QStringList() : QStringList("123");
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), before + QStringList("R1005"));
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
}

// A tip about to open while a scan is arriving waits for its end.
void CposTest::tipWaitsForTheScanUnderWay()
{
    showTip("err_msg_44", true);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    // Stays "not shown" unless the tip opens.
    QString scannerWhenShown = QStringLiteral("not shown");
    ModalResponder responder;
    responder.answerWith([&](QWidget* box) {
        scannerWhenShown = screen.edit("lineBarcodeScannerInput")->text();
        box->close();
    });
    // Two keys of a scan reach the scanner field before the button is clicked.
    QTest::keyClick(Keys::focused(), '1');
    QTest::keyClick(Keys::focused(), '2');
    // The rest of the code arrives while the button's line is entered.
    QTimer::singleShot(0, [] {
        QTest::keyClick(Keys::focused(), '3');
        QTest::keyClick(Keys::focused(), Qt::Key_Return);
    });
    codeButton(screen, QStringLiteral("R1005"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Buttons Layout"));
    // The whole code had come: none of it went to the tip.
    QCOMPARE(scannerWhenShown, QString());
    // The button's snack line comes first, then the scanned cola.
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"R1005", "123"}));
}

void CposTest::scanWhileABoxIsOpen_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("enterAfter"); // the scan's Enter, milliseconds after its last character
    QTest::addColumn<bool>("tillStalls"); // the program is kept busy after the scan's first key
    QTest::newRow("stock search (F8)") << int(Qt::Key_F8) << "TillvaneDialog" << "ab" << 0 << false;
    QTest::newRow("payment reference (F9)") << int(Qt::Key_F9) << "ReportParameterDialog" << "ab" << 0 << false;
    QTest::newRow("payment reference (F9), Enter late")
        << int(Qt::Key_F9) << "ReportParameterDialog" << "ab" << 60 << false;
    QTest::newRow("payment reference (F9), the till stalls")
        << int(Qt::Key_F9) << "ReportParameterDialog" << "ab" << 0 << true;
    QTest::newRow("customer picker (F10)") << int(Qt::Key_F10) << "ManageCustomers" << "ab" << 0 << false;
    QTest::newRow("customer picker (F10), Enter late") << int(Qt::Key_F10) << "ManageCustomers" << "ab" << 60 << false;
    QTest::newRow("question (F2)") << int(Qt::Key_F2) << "QMessageBox" << "" << 0 << false;
    QTest::newRow("question (F2), the till stalls") << int(Qt::Key_F2) << "QMessageBox" << "" << 0 << true;
    QTest::newRow("tip (F7)") << int(Qt::Key_F7) << "ErrorDialog" << "" << 0 << false;
}

// The cashier types into a box over the screen when the scanner fires: the
// box keeps what was typed and stays open (the scan's Enter answers nothing),
// and the code becomes a line once the box is closed; a till kept busy after
// the scan's first key gives none of the code to the box.
void CposTest::scanWhileABoxIsOpen()
{
    QFETCH(int, key);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(int, enterAfter);
    QFETCH(bool, tillStalls);
    showTip("err_msg_4", true);
    // The stock picker's own tip, which a window manager may show while the cashier types.
    showTip("err_msg_42", false);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    const QString first = screen.saleNumber();
    // A tip shows between customers only.
    if (key == Qt::Key_F7) {
        Keys::press(Qt::Key_F5);
        QTRY_COMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
    }
    // Customers are counted so the customer picker rows can show that no customer was added.
    const QString customers = m_fixture->inventoryRow(QStringLiteral("SELECT COUNT(*) FROM tblCustomers"));
    QString textAfterTheScan;
    bool openAfterTheScan = false;
    bool stalled = false;
    ModalResponder responder;
    responder.answerWith([&](QWidget* window) {
        // Waits until the keyboard is in the box before typing into it.
        QTRY_VERIFY(Keys::focused()->window() == window);
        // The cashier types "ab" at a person's pace, then the scanner's R, an optional stall, and
        // the rest of the code.
        Keys::type(QStringLiteral("ab"));
        QTest::qWait(ScanTiming::SCAN_KEY_GAP * 3);
        Keys::scannerKeys(QStringLiteral("R"));
        if (tillStalls)
            Keys::tillStalls(ScanTiming::SCAN_KEY_GAP * 3);
        Keys::scannerKeys(QStringLiteral("1005"));
        QElapsedTimer late;
        late.start();
        QTest::qWait(enterAfter);
        // Held longer than a scan's Enter may be late, the code was let go as typed.
        stalled = late.elapsed() >= ScanTiming::SCAN_ENTER_GAP;
        Keys::scannerEnter(enterAfter);
        // Twice the Enter gap later, the focused field's text is read: it must hold only what the
        // cashier typed.
        QTest::qWait(ScanTiming::SCAN_ENTER_GAP * 2);
        if (auto* field = qobject_cast<QLineEdit*>(Keys::focused()))
            textAfterTheScan = field->text();
        openAfterTheScan = window->isVisible();
        // The cashier names the parked sale, or closes the box.
        Keys::press(key == Qt::Key_F9 ? Qt::Key_Return : Qt::Key_Escape);
    });
    Keys::press(Qt::Key(key));
    QVERIFY(responder.waitDone());
    // The skip comes after the box has closed, so no box is left open for the next test.
    if (stalled)
        QSKIP("the machine stalled longer than a scan's Enter may come late: the row proves nothing");
    QCOMPARE(responder.seen.value(0).className, box);
    QVERIFY(openAfterTheScan);
    QCOMPARE(textAfterTheScan, typed);

    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"123", "R1005"}));
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    QCOMPARE(m_fixture->inventoryRow(QStringLiteral("SELECT COUNT(*) FROM tblCustomers")), customers);
    const QString parked = m_fixture->salesRow(QStringLiteral("SELECT IFNULL(GROUP_CONCAT(PAYMENT_NAME), '') FROM tblPendingPayments"));
    // Only the payment reference row parks a sale, under the name typed.
    QCOMPARE(parked, key == Qt::Key_F9 ? typed : QString());
    // The sale the scan belongs to: the one on the screen once the box closed.
    const bool nextSale = key == Qt::Key_F9 || key == Qt::Key_F7;
    QCOMPARE(storedSales(*m_fixture).value(first), nextSale ? QStringList("123") : QStringList({"123", "R1005"}));
}

void CposTest::screenKeysInABoxAreRefused_data()
{
    QTest::addColumn<bool>("tip");
    QTest::newRow("tip") << true;
    QTest::newRow("question") << false;
}

// F5 or Del pressed while a box is open is not done, with a beep and a word:
// the box stays, the sale is neither paid nor changed.
void CposTest::screenKeysInABoxAreRefused()
{
    QFETCH(bool, tip);
    showTip("err_msg_13", tip);
    const QString refusedDel = QStringLiteral("Del was not done: close the open box first.");
    QStringList statuses;
    bool stayedOpen = true;
    // Null while the screen is built, when the screen's tip opens, so no status is read then.
    SaleScreen* screenShown = nullptr;
    ModalResponder responder;
    responder.answerWith([&](QWidget* window) {
        // F5 and Del are pressed inside the box; each must leave it open.
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_Delete}) {
            Keys::press(key);
            stayedOpen = stayedOpen && window->isVisible();
            if (screenShown)
                statuses << screenShown->status();
        }
        // Escape closes the box once both keys are tried.
        Keys::press(Qt::Key_Escape);
    });
    // The screen's tip opens as the screen does.
    SaleScreen screen;
    screenShown = &screen;
    if (!tip) {
        QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
        Keys::scan(QStringLiteral("123"));
        Keys::press(Qt::Key_F2);
    }
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, tip ? QStringLiteral("Point of Sale") : QStringLiteral("Payment"));
    QVERIFY(stayedOpen);
    if (tip) {
        // For the tip, the status is read after the screen is built and shows the last refusal,
        // Del's.
        QCOMPARE(screen.status(), refusedDel);
    } else {
        QCOMPARE(statuses, QStringList({"F5 was not done: close the open box first.", refusedDel}));
        // Paid, due and status stay 0.00, 0.00 and -1, and the cola's line stays.
        QCOMPARE(storedPayment(*m_fixture, screen.saleNumber()).section(QLatin1Char('|'), 2),
                 QStringLiteral("0.00|0.00|-1"));
        QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList("123"));
    }
}

// The buttons' tip shows once, between customers, before the button's line;
// over a sale being rung up it waits, and the key is done at once.
void CposTest::tipShownOnceAndNeverOverASale()
{
    showTip("err_msg_44", true);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    // A product button during a sale: the line goes in at once, with no tip.
    click(codeButton(screen, QStringLiteral("R1005")));
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"123", "R1005"}));
    QTest::qWait(200);
    QVERIFY(responder.seen.isEmpty());

    Keys::press(Qt::Key_F5);
    QTRY_COMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
    // Between customers the button shows the tip first, then the line goes in.
    click(codeButton(screen, QStringLiteral("123")));
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Buttons Layout"));
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"123", "R1005", "123"}));

    // Seen once, it is not shown again, between customers either.
    responder.answerWith([](QWidget* tip) { tip->close(); });
    Keys::press(Qt::Key_F5);
    QTRY_COMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
    click(codeButton(screen, QStringLiteral("123")));
    QTest::qWait(200);
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")).size(), 4);
    // The tip's setting is expected to be false once it has been shown.
    QVERIFY(!AppContext::instance()->settings->value(QStringLiteral("err_msg_44")).toBool());
}

void CposTest::editingKeysEditTheField_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("field");
    // 0 leaves the focus in the scanner field, where the scans left it.
    QTest::newRow("scanner field") << 0 << "lineBarcodeScannerInput";
    QTest::newRow("reference") << int(Qt::CTRL + Qt::Key_R) << "lineRefNumber";
    QTest::newRow("paid") << int(Qt::Key_F12) << "lineEditPaid";
    QTest::newRow("notes") << int(Qt::CTRL + Qt::Key_N) << "textReceiptNotes";
    QTest::newRow("discount") << int(Qt::CTRL + Qt::Key_D) << "lineEditDiscount";
    QTest::newRow("quantity") << int(Qt::CTRL + Qt::Key_Q) << "lineEditItems";
    QTest::newRow("product search") << int(Qt::CTRL + Qt::Key_F) << "comboBoxProducts";
}

// Delete, Home and End edit the text of the field being typed in, with a line
// selected: no line is deleted, no button page changes.
void CposTest::editingKeysEditTheField()
{
    QFETCH(int, key);
    QFETCH(QString, field);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    Keys::scan(QStringLiteral("R1005"));
    // A line is selected, so Delete could take it out if the field did not use the key.
    clickRow(screen, 0);
    if (key)
        pressCombined(key);
    QWidget* target = screen.widget<QWidget>(qPrintable(field));
    QTRY_VERIFY(target->hasFocus());
    const auto text = [target] { return fieldText(target); };
    Keys::type(QStringLiteral("abc"));
    QTRY_COMPARE(text(), QStringLiteral("abc"));
    // Home, Delete, End and x turn "abc" into "bcx": the first character goes and x is added at
    // the end.
    Keys::press(Qt::Key_Home);
    Keys::press(Qt::Key_Delete);
    Keys::press(Qt::Key_End);
    Keys::type(QStringLiteral("x"));
    QTRY_COMPARE(text(), QStringLiteral("bcx"));
    QVERIFY(target->hasFocus());
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList({"123", "R1005"}));
    QCOMPARE(screen.widget<QTableView>("tableViewItems")->model()->rowCount(), 2);
}

// Where no text is being edited, Delete takes the selected line out.
void CposTest::deleteInTheEmptyScannerFieldTakesTheLineOut()
{
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    Keys::scan(QStringLiteral("R1005"));
    // Row 0, the cola, is selected; Delete from the empty scanner field removes it.
    clickRow(screen, 0);
    Keys::press(Qt::Key_Delete);
    QTRY_COMPARE(m_fixture->lines(QStringLiteral("BAR_CODE")), QStringList("R1005"));
    QVERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
}

// A discount typed with a line selected and no item chosen says that it is
// the next item's: the selected line keeps its price.
void CposTest::discountWithALineSelected()
{
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    Keys::scan(QStringLiteral("R1005"));
    clickRow(screen, 0);
    Keys::press(Qt::Key_D, Qt::ControlModifier);
    Keys::type(QStringLiteral("10"));
    Keys::press(Qt::Key_Return);
    QCOMPARE(screen.status(), QStringLiteral("The discount is for the next item entered; it does not change the "
                                             "selected line. To change that line, delete it and enter it again "
                                             "with the discount."));
    QCOMPARE(m_fixture->lines(QStringLiteral("BAR_CODE, DISCOUNT")), QStringList({"123|0", "R1005|0"}));
    // The typed 10 stays in the field for the next item.
    QCOMPARE(screen.edit("lineEditDiscount")->text(), QStringLiteral("10"));
}

// A message wraps within the status line, and one it can not hold is read in
// a box: neither moves the screen's columns.
void CposTest::statusLineMovesNothing()
{
    SaleScreen screen;
    screen.host.setGeometry(0, 0, 1366, 768);
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    // places flushes layout requests, then reads four widgets' rectangles in host coordinates.
    const auto places = [&screen] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QList<QRect> shown;
        for (const char* name : {"tableViewItems", "scrollAreaPosButtons", "lineBarcodeScannerInput", "lineEditTotal"}) {
            const QWidget* widget = screen.widget<QWidget>(name);
            shown << QRect(widget->mapTo(&screen.host, QPoint(0, 0)), widget->size());
        }
        return shown;
    };
    const QList<QRect> before = places();
    clickRow(screen, 0);
    Keys::press(Qt::Key_D, Qt::ControlModifier);
    Keys::type(QStringLiteral("10"));
    // Answered when it comes: the long message's box, not the discount's.
    ModalResponder responder;
    // Ok is queued for a box the discount's message must not open.
    responder.answer(QMessageBox::Ok);
    Keys::press(Qt::Key_Return);
    QVERIFY(screen.status().startsWith(QStringLiteral("The discount is for the next item entered")));
    // Two lines of the line hold it.
    QTest::qWait(100);
    QCOMPARE(responder.seen.size(), 0);
    QCOMPARE(places(), before);
    QVERIFY(!screen.widget<QScrollArea>("scrollAreaPosButtons")->horizontalScrollBar()->isVisible());

    // unknownOutcomeText's message is expected in a box, answered by the queued Ok.
    screen.pos->showStatus(unknownOutcomeText(), true);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).text, unknownOutcomeText());
    QCOMPARE(places(), before);
}

// A scan that makes no line is told until the cashier's next key, not for a
// moment: the cashier may have looked away while scanning.
void CposTest::scanWithoutALineIsSaidUntilTheNextKey()
{
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("NOPE"));
    auto* status = screen.widget<QLabel>("labelStatus");
    QCOMPARE(status->text(), QStringLiteral("No stock found with code NOPE"));
    // Longer than a message stays otherwise: its blinking and its steady time.
    QTest::qWait(5000);
    QVERIFY(status->isVisible());
    // One typed key hides the message; the failed scan stored no sale.
    Keys::type(QStringLiteral("1"));
    QTRY_VERIFY(!status->isVisible());
    QCOMPARE(m_fixture->sales().size(), 0);
}

void CposTest::questionsDefaultToChangingNothing_data()
{
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("question");
    QTest::newRow("new sale, underpaid") << "" << int(Qt::Key_F2)
                                         << "Paid amount is less than due amount. Do you still want to save in this "
                                            "state?";
    QTest::newRow("pay all over a typed amount")
        << "5" << int(Qt::Key_F5)
        << "Pay function will replace the current value of paid amount with the due amount, and will complete and "
           "save the current sale. If you want to save  the current state with current value, press Save button "
           "instead.\n\nDo you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.";
    QTest::newRow("close") << "" << int(Qt::CTRL + Qt::Key_X) << "Do you really want to close POS?";
}

// Enter on a question that would book money or close the sale answers No.
void CposTest::questionsDefaultToChangingNothing()
{
    QFETCH(QString, paid);
    QFETCH(int, key);
    QFETCH(QString, question);
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    Keys::scan(QStringLiteral("123"));
    const QString sale = screen.saleNumber();
    // For the F5 row an amount is typed into the paid field first.
    if (!paid.isEmpty()) {
        Keys::press(Qt::Key_F12);
        Keys::type(paid);
    }
    bool noIsTheDefault = false;
    ModalResponder responder;
    responder.answerWith([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // The box's default button is checked before Return presses it.
        noIsTheDefault = box && box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
    });
    pressCombined(key);
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).text, question);
    QVERIFY(noIsTheDefault);
    // After No the screen stays on the same sale, with no payment stored.
    QVERIFY(screen.pos->isVisible());
    QCOMPARE(screen.saleNumber(), sale);
    QCOMPARE(storedPayment(*m_fixture, sale).section(QLatin1Char('|'), 2), QStringLiteral("0.00|0.00|-1"));
}

void CposTest::totalSaysWhichWayTheMoneyGoes_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("label");
    // A leading '-' marks an entry made in return mode: 123 + R1005 − 123 leaves 10.81, a TOTAL;
    // R1005 − 2 × 123 is 10.81 − 21.50 = −10.69, a REFUND.
    QTest::newRow("sale") << QStringList{"123"} << "TOTAL $";
    QTest::newRow("return") << QStringList{"-123"} << "REFUND $";
    QTest::newRow("return within a larger sale") << QStringList{"123", "R1005", "-123"} << "TOTAL $";
    QTest::newRow("return beyond the sale") << QStringList{"R1005", "-123", "-123"} << "REFUND $";
}

void CposTest::totalSaysWhichWayTheMoneyGoes()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, label);
    SaleScreen screen;
    auto* returnMode = screen.widget<QPushButton>("checkReturnMode");
    for (const QString& entry : entries) {
        // Return mode is set for each entry as its sign says.
        returnMode->setChecked(entry.startsWith(QLatin1Char('-')));
        screen.enter(entry.startsWith(QLatin1Char('-')) ? entry.mid(1) : entry);
    }
    QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), label);
    // A new sale resets the label to TOTAL.
    screen.pos->on_pushNew_clicked(true, false);
    QCOMPARE(screen.widget<QLabel>("labelTotal")->text(), QStringLiteral("TOTAL $"));
}

void CposTest::linesGetTheRoom_data()
{
    QTest::addColumn<QString>("language");
    // German has the longest captions; Arabic runs right to left.
    for (const char* language : {"English", "German", "Arabic"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// On a 1366 x 768 till, in a window under a title bar, the table shows a
// customer's basket, not four or five lines; every function key and its name
// still show whole.
void CposTest::linesGetTheRoom()
{
    QFETCH(QString, language);
    ProgramInLanguage program(language);
    QVERIFY(program.loaded);
    SaleScreen screen;
    // The program's own look, which the main window gives every screen it opens.
    QFile theme(QStringLiteral(":/resources/stylesheets/WindowsStyleSheetLight.txt"));
    QVERIFY(theme.open(QIODevice::ReadOnly));
    screen.host.setStyleSheet(QString::fromUtf8(theme.readAll()));
    // Twelve lines, more than the table has room for.
    for (int i = 0; i < 12; ++i)
        screen.enter(i % 2 ? QStringLiteral("123") : QStringLiteral("R1005"));
    // A window manager's title bar, where the platform draws none.
    const int titleBar = qMax(30, screen.host.frameGeometry().height() - screen.host.geometry().height());
    // The host is placed under the title bar and shortened by it, at least 30 pixels.
    screen.host.setGeometry(0, titleBar, 1366, 768 - titleBar);
    // A window manager answers the resize on its own time.
    QTRY_COMPARE(screen.host.size(), QSize(1366, 768 - titleBar));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();

    auto* lines = screen.widget<QTableView>("tableViewItems");
    // Twelve lines overflow the table, so its scroll bar has a range.
    QVERIFY(lines->verticalScrollBar()->maximum() > 0);
    int wholeLines = 0;
    for (int row = 0; row < lines->model()->rowCount(); ++row) {
        const int top = lines->rowViewportPosition(row);
        // A row counts when its top and bottom both lie inside the viewport; at least five whole
        // lines must show.
        wholeLines += top >= 0 && top + lines->rowHeight(row) <= lines->viewport()->height();
    }
    QVERIFY2(wholeLines >= 5, qPrintable(QString::number(wholeLines)));
    // The totals keep the height their text needs.
    for (const char* name : {"lineEditTotal", "lineEditPaid", "lineEditChange", "lineEditTax"}) {
        const QLineEdit* field = screen.edit(name);
        QVERIFY2(field->height() >= field->sizeHint().height(), name);
    }
    // The screen itself shows no scroll bar.
    QVERIFY(!screen.pos->horizontalScrollBar()->isVisible());
    QVERIFY(!screen.pos->verticalScrollBar()->isVisible());
    const QRect window = screen.host.rect();
    // Every button and label in groupBox_8 must lie inside the host and reach its minimum size
    // hint; a button with a shortcut shows the shortcut's text.
    for (QWidget* key : screen.widget<QWidget>("groupBox_8")->findChildren<QWidget*>()) {
        auto* button = qobject_cast<QPushButton*>(key);
        auto* caption = qobject_cast<QLabel*>(key);
        if (!button && !caption)
            continue;
        QVERIFY2(window.contains(QRect(key->mapTo(&screen.host, QPoint(0, 0)), key->size())),
                 qPrintable(key->objectName()));
        // Each button names its key.
        if (button && !button->shortcut().isEmpty())
            QCOMPARE(button->text(), button->shortcut().toString());
        const QSize needed = caption ? caption->minimumSizeHint() : button->minimumSizeHint();
        QVERIFY2(key->width() >= needed.width() && key->height() >= needed.height(),
                 qPrintable(QStringLiteral("%1: %2 x %3 for %4 x %5").arg(key->objectName()).arg(key->width())
                                .arg(key->height()).arg(needed.width()).arg(needed.height())));
    }
}

// A till's hour: 50 scans among every action of the screen. Each sale holds
// exactly what was scanned or pressed for it, and its stored payment is what
// was paid against the total of those lines. The buttons' tip never opens over
// the sales.
void CposTest::fiftyScansAmongEveryAction()
{
    // Tips 27 and 41 are off; the buttons' tip is on, to check it never opens during a sale.
    for (const char* tip : {"err_msg_27", "err_msg_41"})
        showTip(tip, false);
    showTip("err_msg_44", true);
    // Ctrl+1 pays the amount stored in ctrl_plus_one, 500 here.
    setSetting("ctrl_plus_one", "500");
    // A stock of 1000 for every batch keeps 50 scans clear of out-of-stock questions.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 1000")));
    SaleScreen screen;
    QTRY_VERIFY(screen.edit("lineBarcodeScannerInput")->hasFocus());
    QMap<QString, QStringList> expected;
    QMap<QString, QString> paid;
    int scans = 0;
    // Each scan is counted and recorded under the sale number shown after it.
    const auto scan = [&](const QString& code) {
        Keys::scan(code);
        ++scans;
        expected[screen.saleNumber()] << code;
    };
    for (int i = 0; i < 50; ++i) {
        // Every third scan, from the first, is a snack; the rest are colas.
        scan(i % 3 ? QStringLiteral("123") : QStringLiteral("R1005"));
        const QString sale = screen.saleNumber();
        // i % 9 picks the action: 0 and 2 none, 1 paid 100 in the field, 3 Ctrl+1, 4 a product
        // button, 5 deletes the last line, 6 park and reopen, 7 F5, 8 a new sale saved unpaid.
        switch (i % 9) {
        case 1:
            Keys::press(Qt::Key_F12);
            Keys::type(QStringLiteral("100"));
            Keys::press(Qt::Key_Return);
            paid[sale] = QStringLiteral("100");
            break;
        case 3:
            Keys::press(Qt::Key_1, Qt::ControlModifier);
            paid[sale] = QStringLiteral("500");
            break;
        case 4: {
            ModalResponder tipResponder;
            tipResponder.answerWith([](QWidget* tip) { tip->close(); });
            click(codeButton(screen, QStringLiteral("123")));
            QVERIFY(tipResponder.seen.isEmpty());
            expected[sale] << QStringLiteral("123");
            break;
        }
        case 5: {
            // The sale's last line is selected and deleted, and taken off the expected codes.
            clickRow(screen, expected[sale].size() - 1);
            click(screen.widget<QPushButton>("pushDeleteItem"));
            expected[sale].removeLast();
            break;
        }
        case 6:
            parkAndReopen(screen, QStringLiteral("Table %1").arg(i));
            if (QTest::currentTestFailed())
                return;
            break;
        case 7:
            Keys::press(Qt::Key_F5);
            QTRY_COMPARE(screen.status(), QStringLiteral("Paid successfully and saved."));
            // A null string marks a payment of the full total, worked out after the loop from the
            // stored lines.
            paid[sale] = QString();
            break;
        case 8: {
            ModalResponder responder;
            responder.answer(QMessageBox::Yes);
            Keys::press(Qt::Key_F2);
            QVERIFY(responder.waitDone());
            // A new sale answered Yes saves this one with 0 paid.
            paid[sale] = QStringLiteral("0");
            break;
        }
        default:
            break;
        }
        // After a box, the screen's window takes the keyboard back by itself.
        QTRY_VERIFY2(screen.edit("lineBarcodeScannerInput")->hasFocus(), qPrintable(QString::number(i)));
    }
    QCOMPARE(scans, 50);
    QCOMPARE(storedSales(*m_fixture), expected);
    // Each paid sale's stored payment is checked against its lines: status 0 for nothing paid, 1
    // for less than the total, 2 for the total or more.
    for (auto sale = paid.cbegin(); sale != paid.cend(); ++sale) {
        const QString total = m_fixture->salesRow(
            QStringLiteral("SELECT ROUND(SUM(SUB_TOTAL + SUB_TAX), 2) FROM tblSalesInvoice WHERE TRANSACTION_ID = ")
            + sale.key());
        // isNull tells the F5 marker from a typed amount, "0" included.
        const QString amount = sale.value().isNull() ? total : sale.value();
        const int status = amount.toDouble() == 0 ? 0 : amount.toDouble() < total.toDouble() ? 1 : 2;
        QCOMPARE(storedPayment(*m_fixture, sale.key()), linesPayment(*m_fixture, sale.key(), amount, status));
    }
}

void CposTest::poleDisplayShowsTheSale()
{
    PtyPair pty;
    // socat must be installed and make both ends within its timeouts.
    QVERIFY(pty.start());
    setSetting("enable_pole_display", true);
    // The display is pointed at the pair's display end; what the screen sends is read at the
    // reader end.
    setSetting("pole_port", pty.displayEnd());
    setSetting("pole_command_set", 2);
    setSetting("welcome_msg", "HELLO");
    SaleScreen screen;

    const QByteArray startUp = QByteArray::fromHex("0d0d212331200d") + QByteArray::fromHex("0a0a212334") + "HELLO"
        + QByteArray::fromHex("0d");
    // The bytes sent as the screen opens, with the welcome message.
    QCOMPARE(pty.read(startUp.size()), startUp);

    screen.enter(QStringLiteral("123"), QStringLiteral("2"));
    // Two lines of 20 characters, the price and the total, both 21.50 for the two colas.
    const QByteArray line = QByteArray::fromHex("212331") + "Price:         21.50" + QByteArray::fromHex("0d")
        + QByteArray::fromHex("212332") + "Total:         21.50" + QByteArray::fromHex("0d");
    QCOMPARE(pty.read(line.size()), line);
}

void CposTest::poleDisplayThatCannotOpen()
{
    // The display is turned on with no port set after init's clearSettings; one box titled Test is
    // expected, answered Ok.
    setSetting("enable_pole_display", true);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    SaleScreen screen;
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Test"));

    // The sale goes on without the display.
    screen.enter(QStringLiteral("123"));
    QCOMPARE(m_fixture->lines().size(), 1);
    // 100 ms more shows no second box after the entry.
    QTest::qWait(100);
    QCOMPARE(responder.seen.size(), 1);
}

TILLVANE_TEST_MAIN(CposTest)
#include "tst_cpos.moc"
