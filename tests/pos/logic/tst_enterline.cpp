// A line entered at the till without a screen: what the sale session's one
// entry reports, stores and leaves untouched.
#include "pos/logic/salesession.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testenvironment.h"

#include <memory>

// Both enums are declared as metatypes so the data tables can take them as columns and QFETCH can
// read them back; without this, addColumn<LineOutcome::Result> and
// addColumn<SaleCalculator::StoredField> do not compile.
Q_DECLARE_METATYPE(LineOutcome::Result)
Q_DECLARE_METATYPE(SaleCalculator::StoredField)

class EnterLineTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void outcomes_data();
    void outcomes();
    void linesThatCannotBeStored_data();
    void linesThatCannotBeStored();
    void quantityLimit_data();
    void quantityLimit();
    void totalsFollowTheStoredLines();
    void saleThatCannotOpenTakesNoLine();
    void storedNumberOutsideItsRule_data();
    void storedNumberOutsideItsRule();

private:
    std::unique_ptr<SaleSession> newSession(const SaleSettings& settings = SaleSettings()) const;

    // Built once in initTestCase and shared by every test; its restock in init puts the batches
    // back before each test and data row, so no row sees stock left by an earlier one.
    std::unique_ptr<PosFixture> m_fixture;
};

// Settings are cleared before the fixture is built; a fixture that cannot be created fails
// initTestCase with the fixture's own error text, and Qt Test then runs none of the tests.
void EnterLineTest::initTestCase()
{
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

// Runs before every test function and every data row: the tables below expect batch "123" to start
// at "10|0" and "EGG-12" at "2|5" (QUANTITY|SUB_ITEMS), which is what the refused rows must find
// unchanged.
void EnterLineTest::init()
{
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
}

// Each test builds a fresh session on the manager's inventory and sales databases with the C
// locale, so no session carries an open sale or a total from another test.
std::unique_ptr<SaleSession> EnterLineTest::newSession(const SaleSettings& settings) const
{
    DatabaseManager* databases = DatabaseManager::instance();
    return std::make_unique<SaleSession>(*databases->inventoryDatabase(), *databases->salesDatabase(), settings,
                                         QLocale::c());
}

void EnterLineTest::outcomes_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("subQuantity");
    QTest::addColumn<double>("amountDiscount");
    QTest::addColumn<bool>("isReturn");
    // The batch "123" holds nothing; the settings' out-of-stock rules.
    QTest::addColumn<bool>("emptyStock");
    QTest::addColumn<bool>("forceOutOfStockSale");
    QTest::addColumn<bool>("warnOutOfStock");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<LineOutcome::Result>("result");
    QTest::addColumn<bool>("soldOutOfStock");
    // The sale's row exists afterwards; the stored line "QUANTITY|SUB_ITEMS|SUB_TOTAL|SUB_TAX|RETURNED", if any;
    // the stock of the code's batch afterwards; the sale's total.
    QTest::addColumn<bool>("saleRow");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<double>("total");

    using R = LineOutcome::Result;
    const QString cola = QStringLiteral("123");
    // Batch "123" sells at 10 with 0.75 tax a unit, so two units store SUB_TOTAL 20 and SUB_TAX
    // 1.5, total 21.50, and stock falls from 10 to 8; the return stores one unit's figures negated
    // with RETURNED 1 and raises stock to 11.
    QTest::newRow("sale") << cola << 2 << 0 << 0.0 << false << false << true << true << false << R::Added << false
                          << true << "2|0|20|1.5|0" << "8|0" << 21.50;
    QTest::newRow("return") << cola << 1 << 0 << 0.0 << true << false << true << true << false << R::Added << false
                            << true << "1|0|-10|-0.75|1" << "11|0" << -10.75;
    // Three eggs of an EGG-12 box store a SUB_TOTAL of 3 with no tax, and the batch goes from 2
    // boxes and 5 eggs to 2 boxes and 2.
    QTest::newRow("sub-units of a box") << "EGG-12" << 0 << 3 << 0.0 << false << false << true << true << false
                                        << R::Added << false << true << "0|3|3|0|0" << "2|2" << 3.0;
    // With the batch emptied: unconfirmed, the line is refused as OutOfStock; confirmed, it is
    // added and stock goes to -1; with warnOutOfStock off it is added at once but flagged
    // soldOutOfStock; with forceOutOfStockSale off it is NotAvailable even when confirmed.
    QTest::newRow("out of stock, refused") << cola << 1 << 0 << 0.0 << false << true << true << true << false
                                           << R::OutOfStock << false << false << QString() << "0|0" << 0.0;
    QTest::newRow("out of stock, confirmed") << cola << 1 << 0 << 0.0 << false << true << true << true << true
                                             << R::Added << false << true << "1|0|10|0.75|0" << "-1|0" << 10.75;
    QTest::newRow("out of stock, only warned") << cola << 1 << 0 << 0.0 << false << true << true << false << false
                                               << R::Added << true << true << "1|0|10|0.75|0" << "-1|0" << 10.75;
    QTest::newRow("out of stock, not sold here") << cola << 1 << 0 << 0.0 << false << true << false << true << true
                                                 << R::NotAvailable << false << false << QString() << "0|0" << 0.0;
    // A return is added even from an empty batch, taking stock from 0 to 1.
    QTest::newRow("return of an item out of stock") << cola << 1 << 0 << 0.0 << true << true << true << true << false
                                                    << R::Added << false << true << "1|0|-10|-0.75|1" << "1|0"
                                                    << -10.75;
    // An unknown code and a code holding a tab are refused before any batch is read, and the stock
    // lookup for them is expected to come back empty.
    QTest::newRow("unknown code") << "NO-SUCH" << 1 << 0 << 0.0 << false << false << true << true << false
                                  << R::NotFound << false << false << QString() << QString() << 0.0;
    QTest::newRow("code with a tab") << "12\t3" << 1 << 0 << 0.0 << false << false << true << true << false
                                     << R::InvalidCode << false << false << QString() << QString() << 0.0;
    // Negative quantities and negative sub-units each have their own result and leave the batch at
    // its restocked figures.
    QTest::newRow("negative quantity") << cola << -1 << 0 << 0.0 << false << false << true << true << false
                                       << R::NegativeQuantity << false << false << QString() << "10|0" << 0.0;
    QTest::newRow("negative sub-units") << "EGG-12" << 1 << -1 << 0.0 << false << false << true << true << false
                                        << R::NegativeSubQuantity << false << false << QString() << "2|5" << 0.0;
    // Eleven from a batch of ten, with forceOutOfStockSale off, is NotAvailable without the batch
    // being emptied first; one sub-unit of the cola, which has none, is WholeUnitsOnly.
    QTest::newRow("more than in stock, not sold here") << cola << 11 << 0 << 0.0 << false << false << false << true
                                                       << false << R::NotAvailable << false << false << QString()
                                                       << "10|0" << 0.0;
    QTest::newRow("sub-units of a whole item") << cola << 1 << 1 << 0.0 << false << false << true << true << false
                                               << R::WholeUnitsOnly << false << false << QString() << "10|0" << 0.0;
    // An amount discount of 10 equals one cola's line amount of 10, so the line is stored at 0
    // with no tax and a 0 total; 10.01 exceeds it, is refused as AmountOutOfRange, and the outcome
    // reports the line amount of 10.
    QTest::newRow("discount of the whole line") << cola << 1 << 0 << 10.0 << false << false << true << true << false
                                                << R::Added << false << true << "1|0|0|0|0" << "9|0" << 0.0;
    QTest::newRow("discount above the line") << cola << 1 << 0 << 10.01 << false << false << true << true << false
                                             << R::AmountOutOfRange << false << false << QString() << "10|0" << 0.0;
}

// Every outcome stores exactly what it reports: a refused line leaves no line
// and no stock change, and only a line opens the sale's row, so no code that
// makes none stores an empty sale.
void EnterLineTest::outcomes()
{
    QFETCH(QString, code);
    QFETCH(int, quantity);
    QFETCH(int, subQuantity);
    QFETCH(double, amountDiscount);
    QFETCH(bool, isReturn);
    QFETCH(bool, emptyStock);
    QFETCH(bool, forceOutOfStockSale);
    QFETCH(bool, warnOutOfStock);
    QFETCH(bool, confirmed);
    QFETCH(LineOutcome::Result, result);
    QFETCH(bool, soldOutOfStock);
    QFETCH(bool, saleRow);
    QFETCH(QString, line);
    QFETCH(QString, stock);
    QFETCH(double, total);
    // Stock is emptied by a direct update rather than by selling, so the session finds a zero
    // batch when it checks; init restocks it for the next row.
    if (emptyStock)
        QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 0 WHERE BAR_CODE = '123'")));
    SaleSettings settings;
    settings.forceOutOfStockSale = forceOutOfStockSale;
    settings.warnOutOfStock = warnOutOfStock;
    auto session = newSession(settings);
    session->setUserName(QStringLiteral("anna"));

    LineRequest request;
    request.quantity = quantity;
    request.subQuantity = subQuantity;
    request.amountDiscount = amountDiscount;
    request.isReturn = isReturn;
    // confirmed stands for the answer given when the line would sell out of stock.
    const LineOutcome outcome = session->enterLine(code, request, confirmed);

    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.soldOutOfStock, soldOutOfStock);
    QCOMPARE(outcome.saleCreated, saleRow);
    // sales() lists the sale rows, so a refused line must leave it empty; when a row exists it
    // must carry the session's user name between the separators.
    QCOMPARE(m_fixture->sales().size(), saleRow ? 1 : 0);
    if (saleRow)
        QVERIFY(m_fixture->sales().value(0).contains(QStringLiteral("|anna|")));
    QCOMPARE(m_fixture->lines(QStringLiteral("QUANTITY, SUB_ITEMS, SUB_TOTAL, SUB_TAX, RETURNED")),
             line.isEmpty() ? QStringList() : QStringList(line));
    QCOMPARE(m_fixture->stock(code), stock);
    QCOMPARE(outcome.grandTotal, total);
    QCOMPARE(session->grandTotal(), total);
    // Each row stores at most one line, so the line's total equals the sale's total, and it must
    // be 0 when nothing is stored.
    QCOMPARE(outcome.amounts.lineTotal, line.isEmpty() ? 0.0 : total);
    if (result == LineOutcome::Result::AmountOutOfRange)
        QCOMPARE(outcome.lineAmount, 10.0);
    // Out-of-stock refusals must carry the batch's stock record, here naming the cola.
    if (result == LineOutcome::Result::OutOfStock || result == LineOutcome::Result::NotAvailable)
        QCOMPARE(outcome.stock.name, QStringLiteral("Cola 0.5"));
}

// Figures are typed as text and read with the C locale here; since forceOutOfStockSale is off and
// EGG-12 holds only 2 boxes and 5 eggs, NotAvailable in a row means the line passed every limit
// and was stopped only by stock.
void EnterLineTest::linesThatCannotBeStored_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("quantity"); // as typed
    QTest::addColumn<QString>("price");    // as typed, with tax; empty: the batch's
    QTest::addColumn<LineOutcome::Result>("result");
    QTest::addColumn<QString>("subQuantity"); // as typed
    QTest::addColumn<QString>("discount");    // in percent, as typed
    using R = LineOutcome::Result;
    // A box holds 12 eggs: 8333333 boxes are 99999996 eggs, the most a line takes.
    QTest::newRow("the most boxes a line counts")
        << "EGG-12" << "8333333" << "" << R::NotAvailable << "" << "";
    // 8333334 boxes are 100000008 eggs, above the 99999999 a line holds, so the box count is
    // refused as TooManyUnits; 2147483647 boxes are refused the same way although their eggs would
    // not fit in an int.
    QTest::newRow("one box more") << "EGG-12" << "8333334" << "" << R::TooManyUnits << "" << "";
    QTest::newRow("2147483647 boxes") << "EGG-12" << "2147483647" << "" << R::TooManyUnits << "" << "";
    // "-0" reads as the int 0, so it is refused as NoQuantity, not as negative.
    QTest::newRow("-0") << "123" << "-0" << "" << R::NoQuantity << "" << "";
    // The C locale reads "nan" and "inf" as doubles, so these prices reach the session and are
    // refused there as AmountTooLarge.
    QTest::newRow("nan") << "123" << "1" << "nan" << R::AmountTooLarge << "" << "";
    QTest::newRow("inf") << "123" << "1" << "inf" << R::AmountTooLarge << "" << "";
    QTest::newRow("1e308") << "123" << "1" << "1e308" << R::AmountTooLarge << "" << "";
    // Three units at 9e12 make a line of 2.7e13, refused as AmountTooLarge rather than
    // PriceTooLarge.
    QTest::newRow("a price below the limit, its line above")
        << "123" << "3" << "9e12" << R::AmountTooLarge << "" << "";
    QTest::newRow("a typed price of 99,999,999,999") << "123" << "1" << "99999999999" << R::PriceTooLarge << "" << "";
    QTest::newRow("a typed price of 1,000,000,000") << "123" << "1" << "1e9" << R::PriceTooLarge << "" << "";
    // Stored at two price digits as 1,000,000,000.00.
    QTest::newRow("a typed price of 999,999,999.995")
        << "123" << "1" << "999999999.995" << R::PriceTooLarge << "" << "";
    // The stored line keeps its sub items in 8 characters.
    QTest::newRow("the most eggs a line holds") << "EGG-12" << "0" << "" << R::NotAvailable << "99999999" << "";
    // 100000000 eggs is one more than the 99999999 that eight characters of SUB_ITEMS hold.
    QTest::newRow("100,000,000 eggs") << "EGG-12" << "0" << "" << R::SubQuantityTooLarge << "100000000" << "";
    QTest::newRow("2147483647 eggs of a box of 12")
        << "EGG-12" << "0" << "" << R::SubQuantityTooLarge << "2147483647" << "";
    QTest::newRow("a discount of nan") << "123" << "1" << "" << R::PercentOutOfRange << "0" << "nan";
}

// Typed figures are read as the sale screen reads them; what can not be a
// stored line is refused before anything is stored or any stock moves.
void EnterLineTest::linesThatCannotBeStored()
{
    QFETCH(QString, code);
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(LineOutcome::Result, result);
    QFETCH(QString, subQuantity);
    QFETCH(QString, discount);
    SaleSettings settings;
    // With out-of-stock sales off, a line that passes every limit stops at NotAvailable instead of
    // being stored, so the checks below hold for every row.
    settings.forceOutOfStockSale = false;
    auto session = newSession(settings);
    session->setUserName(QStringLiteral("anna"));
    // Stock is read before the line so each row is compared against its own restocked figures.
    const QString stockBefore = m_fixture->stock(code);
    bool ok = false;
    LineRequest request;
    request.quantity = QLocale::c().toInt(quantity, &ok);
    QVERIFY(ok);
    request.subQuantity = subQuantity.isEmpty() ? 0 : QLocale::c().toInt(subQuantity, &ok);
    QVERIFY(ok);
    request.percentDiscount = discount.isEmpty() ? 0.0 : QLocale::c().toDouble(discount, &ok);
    QVERIFY(ok);
    // An empty price leaves customPrice false and the batch's price in use; priceWithTax is set
    // only for a typed price.
    request.customPrice = !price.isEmpty();
    if (request.customPrice) {
        request.priceWithTax = QLocale::c().toDouble(price, &ok);
        QVERIFY(ok);
    }
    QCOMPARE(session->enterLine(code, request).result, result);
    QCOMPARE(m_fixture->lines(QStringLiteral("QUANTITY")), QStringList());
    QCOMPARE(m_fixture->stock(code), stockBefore);
    QCOMPARE(session->grandTotal(), 0.0);
}

// mostUnits is the count a refusal offers as the most the line can take; it is 0 when the line is
// added and also when no quantity would fit.
void EnterLineTest::quantityLimit_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("batch"); // "QUANTITY|SUB_ITEMS" before the line
    QTest::addColumn<int>("quantity");
    QTest::addColumn<bool>("isReturn");
    QTest::addColumn<LineOutcome::Result>("result");
    QTest::addColumn<int>("mostUnits"); // the limit the refusal names
    QTest::addColumn<QString>("stock"); // after the line
    using R = LineOutcome::Result;
    const QString cola = QStringLiteral("123");
    const QString ten = QStringLiteral("10|0");
    const int most = SaleCalculator::kMostSubItems;
    QTest::newRow("2,147,483,647 of a one-unit product") << cola << ten << 2147483647 << false << R::TooManyUnits
                                                          << most << ten;
    QTest::newRow("100,000,000 of a one-unit product") << cola << ten << 100000000 << false << R::TooManyUnits << most
                                                        << ten;
    // Selling 99999999 colas from a batch of 10 leaves -99999989, stored because the session is
    // told the line is confirmed.
    QTest::newRow("99,999,999 of a one-unit product, the limit")
        << cola << ten << most << false << R::Added << 0 << "-99999989|0";
    // A box is 12 eggs: 8333334 boxes are 100000008 eggs, past the ceiling, so the refusal names
    // 8333333; selling those from 2 boxes and 5 eggs (29 eggs) leaves -99999967 eggs, stored as
    // -8333330 boxes and -7.
    QTest::newRow("8,333,334 boxes of 12") << "EGG-12" << "2|5" << 8333334 << false << R::TooManyUnits << 8333333
                                           << "2|5";
    QTest::newRow("8,333,333 boxes of 12, the limit")
        << "EGG-12" << "2|5" << 8333333 << false << R::Added << 0 << "-8333330|-7";
    // The batch's stock, in sub-units, stays within an int.
    const QString low = QStringLiteral("-2100000000|0");
    // From -2100000000 a sale can take 47483648 before reaching -2147483648, the int's lowest
    // value, so 47483649 is refused naming 47483648.
    QTest::newRow("one more than a batch near the int's end takes")
        << cola << low << 47483649 << false << R::TooManyUnits << 47483648 << low;
    QTest::newRow("what a batch near the int's end takes")
        << cola << low << 47483648 << false << R::Added << 0 << "-2147483648|0";
    const QString high = QStringLiteral("2100000000|0");
    // A return adds stock, so from 2100000000 the most is 47483647, reaching 2147483647, the int's
    // highest; one more is refused naming that.
    QTest::newRow("a return one more than a batch near the int's end takes")
        << cola << high << 47483648 << true << R::TooManyUnits << 47483647 << high;
    QTest::newRow("a return a batch near the int's end takes")
        << cola << high << 47483647 << true << R::Added << 0 << "2147483647|0";
    const QString beyond = QStringLiteral("200000000|0");
    // 200000000 boxes are already 2400000000 eggs, beyond an int, so even one box is refused with
    // no count to offer.
    QTest::newRow("a batch of more eggs than an int counts")
        << "EGG-12" << beyond << 1 << false << R::TooManyUnits << 0 << beyond;
}

// A line's quantity is refused, naming the most the line may take, before
// anything is stored: beyond the sub-items' ceiling, or where the batch's
// stock would leave what its columns hold. Sold out of stock as confirmed.
void EnterLineTest::quantityLimit()
{
    QFETCH(QString, code);
    QFETCH(QString, batch);
    QFETCH(int, quantity);
    QFETCH(bool, isReturn);
    QFETCH(LineOutcome::Result, result);
    QFETCH(int, mostUnits);
    QFETCH(QString, stock);
    const QStringList figures = batch.split(QLatin1Char('|'));
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = %1, SUB_ITEMS = %2 WHERE "
                                                    "BAR_CODE = '%3'")
                                         .arg(figures.value(0), figures.value(1), code)));
    auto session = newSession(SaleSettings());
    session->setUserName(QStringLiteral("anna"));
    LineRequest request;
    request.quantity = quantity;
    request.isReturn = isReturn;
    // confirmed is true, so an empty batch never stops a line here: only the limits decide.
    const LineOutcome outcome = session->enterLine(code, request, true);
    QCOMPARE(outcome.result, result);
    QCOMPARE(outcome.mostUnits, mostUnits);
    // An added line stores exactly the typed quantity; a refused one stores nothing and leaves the
    // batch at the row's figures.
    QCOMPARE(m_fixture->lines(QStringLiteral("QUANTITY")),
             result == LineOutcome::Result::Added ? QStringList{QString::number(quantity)} : QStringList());
    QCOMPARE(m_fixture->stock(code), stock);
}

// Lines of one sale go into one row, and each outcome carries the sale's
// totals as the stored lines sum them.
void EnterLineTest::totalsFollowTheStoredLines()
{
    auto session = newSession();
    session->setUserName(QStringLiteral("anna"));
    LineRequest request;
    // A default request sells one cola, so the first grand total is 10 plus 0.75 tax, 10.75, and
    // only this first line creates the sale's row.
    const LineOutcome first = session->enterLine(QStringLiteral("123"), request);
    QVERIFY(first.saleCreated);
    request.quantity = 2;
    const LineOutcome second = session->enterLine(QStringLiteral("R1005"), request);
    // The second line joins the sale the first one opened instead of creating another row.
    QVERIFY(!second.saleCreated);
    request.quantity = 1;
    request.isReturn = true;
    // The return of one cola subtracts its line again; the last outcome's totals must equal the
    // stored rows' SUB_TOTAL and SUB_TAX summed and rounded to two places.
    const LineOutcome third = session->enterLine(QStringLiteral("123"), request);
    QCOMPARE(third.result, LineOutcome::Result::Added);
    QCOMPARE(m_fixture->sales().size(), 1);
    QCOMPARE(QString::number(first.grandTotal, 'f', 2), QStringLiteral("10.75"));
    QCOMPARE(QString::number(third.grandTotal, 'f', 2),
             m_fixture->salesRow(QStringLiteral("SELECT ROUND(SUM(SUB_TOTAL + SUB_TAX), 2) FROM tblSalesInvoice")));
    QCOMPARE(QString::number(third.totalTax, 'f', 2),
             m_fixture->salesRow(QStringLiteral("SELECT ROUND(SUM(SUB_TAX), 2) FROM tblSalesInvoice")));
    QCOMPARE(QString::number(third.grandTotal, 'f', 2), QString::number(session->grandTotal(), 'f', 2));
}

// Without the sale's row there is no sale to hold the line: nothing is stored.
void EnterLineTest::saleThatCannotOpenTakesNoLine()
{
    // Renaming the transactions table makes the sale's row impossible to insert while the
    // inventory stays usable.
    QVERIFY(m_fixture->execSales(QStringLiteral("RENAME TABLE tblSalesTransactions TO tblSalesAway")));
    auto session = newSession(SaleSettings());
    session->setUserName(QStringLiteral("anna"));
    LineRequest request;
    request.quantity = 1;
    const LineOutcome outcome = session->enterLine(QStringLiteral("123"), request);
    // The table is renamed back before any check, so a failing comparison cannot leave it missing
    // for the tests that follow.
    QVERIFY(m_fixture->execSales(QStringLiteral("RENAME TABLE tblSalesAway TO tblSalesTransactions")));
    QCOMPARE(outcome.result, LineOutcome::Result::LineNotStored);
    QVERIFY(!outcome.saleCreated);
    QCOMPARE(m_fixture->lines(QStringLiteral("QUANTITY")), QStringList());
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), QStringLiteral("10|0"));
}


// Each change is a SET clause on the batch "123" (i) and its product (p); the None row shows that
// a discount of exactly 100 % is still within the rule.
void EnterLineTest::storedNumberOutsideItsRule_data()
{
    using F = SaleCalculator::StoredField;
    QTest::addColumn<QString>("change"); // of the batch "123" and its product
    QTest::addColumn<F>("field");
    QTest::newRow("discount 150 %") << "i.DISCOUNT = 150" << F::Discount;
    QTest::newRow("discount -20 %") << "i.DISCOUNT = -20" << F::Discount;
    QTest::newRow("sale price -3.00") << "i.SALE_PRICE = -3" << F::SalePrice;
    QTest::newRow("sale price 1e20") << "i.SALE_PRICE = 1e20" << F::SalePrice;
    QTest::newRow("tax rate 150 %") << "p.TAX_RATE = 150" << F::TaxRate;
    QTest::newRow("tax rate -10 %") << "p.TAX_RATE = -10" << F::TaxRate;
    QTest::newRow("discount 100 %, sold") << "i.DISCOUNT = 100" << F::None;
}

// A batch stored before the rules held at every way in sells nothing that
// breaks one: the line is refused naming the field, and nothing is stored.
void EnterLineTest::storedNumberOutsideItsRule()
{
    QFETCH(QString, change);
    QFETCH(SaleCalculator::StoredField, field);
    // The row's change is written straight into the joined tables, so the session meets the broken
    // figure only when it reads the batch.
    QVERIFY(m_fixture->execInventory(QStringLiteral("UPDATE tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID "
                                                    "SET %1 WHERE i.BAR_CODE = '123'").arg(change)));
    auto session = newSession();
    session->setUserName(QStringLiteral("anna"));
    const LineOutcome outcome = session->enterLine(QStringLiteral("123"), LineRequest());
    QCOMPARE(outcome.brokenField, field);
    QCOMPARE(outcome.result, field == SaleCalculator::StoredField::None ? LineOutcome::Result::Added
                                                                         : LineOutcome::Result::StoredNumberRefused);
    const bool sold = field == SaleCalculator::StoredField::None;
    QCOMPARE(m_fixture->lines(QStringLiteral("SUB_TOTAL")).size(), sold ? 1 : 0);
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), sold ? QStringLiteral("9|0") : QStringLiteral("10|0"));
    // The line sold at 100 % discount totals 0, so the grand total is 0 in every row, sold or
    // refused.
    QCOMPARE(session->grandTotal(), 0.0);
}

TILLVANE_LOGIC_TEST_MAIN(EnterLineTest)
#include "tst_enterline.moc"
