/*
 * Tests the payment rules applied once a sale is rung up: Payment reads a paid amount in a given
 * locale and number of digits, then classifies the sale as paid, partly paid or not paid, prints
 * the amount still due and rounds the total as shown. saveReceiptPayment writes a ReceiptPayment
 * into an existing tblSalesTransactions row, and deleteEmptyOpenSales removes open sales without
 * lines from a list of IDs. One test database, filled once, is shared by every test and never
 * cleared, so each test inserts its own sales with insertSale and reads them back by ID with
 * column.
 */
#include "foundation/logic/databasemanager.h"
#include "pos/logic/payment.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

class PaymentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void status_data();
    void status();
    void dueAndUnderpayment_data();
    void dueAndUnderpayment();
    void shownTotal_data();
    void shownTotal();
    void paidAmountInTheLocale();
    void savedRowHoldsThePayment();
    void failedSaveIsReported();
    void closingDeletesOnlyOwnEmptyOpenSales();

private:
    QString insertSale(int status);
    QString column(const QString& id, const QString& name);

    // One database serves the whole case; initTestCase builds the shop's sales tables in it once,
    // before any test runs.
    TestDatabase sales{QStringLiteral("pay")};
};

void PaymentTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopSales(sales, QStringLiteral("1000"), &error), qPrintable(error));
}

// Inserts a bare sale for user 'till' with the given status and returns its new ID as text; a
// failed insert is only logged with qWarning, and the test goes on.
QString PaymentTest::insertSale(int status)
{
    QSqlQuery query(sales.connection());
    query.prepare(QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, STATUS) "
                                 "VALUES ('till', NOW(), :s)"));
    query.bindValue(QStringLiteral(":s"), status);
    if (!query.exec())
        qWarning() << query.lastError().text();
    return query.lastInsertId().toString();
}

// Reads one column of a sale by ID, turning a missing row and a NULL into the markers "<no row>"
// and "<null>" so comparisons can tell them apart from stored values.
QString PaymentTest::column(const QString& id, const QString& name)
{
    QSqlQuery query(sales.connection());
    query.exec(QStringLiteral("SELECT * FROM tblSalesTransactions WHERE ID = ") + id);
    if (!query.next())
        return QStringLiteral("<no row>");
    const QVariant value = query.record().value(name);
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

void PaymentTest::status_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("expected");

    // The paid amount is compared with the total as shown at two digits: 32.999 against 33 counts
    // as paid, and 0.1 + 0.2, held in binary just above 0.3, is paid by a typed 0.3.
    QTest::newRow("paid exactly") << "en_US" << 20.0 << "20" << int(SalePaid);
    QTest::newRow("paid to the last shown digit") << "en_US" << 33.0 << "32.999" << int(SalePaid);
    QTest::newRow("partly paid") << "en_US" << 20.0 << "15" << int(SalePartiallyPaid);
    QTest::newRow("nothing paid") << "en_US" << 20.0 << "0" << int(SaleNotPaid);
    QTest::newRow("text that is no amount") << "en_US" << 20.0 << "abc" << int(SaleNotPaid);
    QTest::newRow("overpaid") << "en_US" << 20.0 << "25" << int(SalePaid);
    QTest::newRow("same amount typed otherwise") << "en_US" << 20.0 << "20.000" << int(SalePaid);
    QTest::newRow("return sale, nothing paid") << "en_US" << -5.0 << "0" << int(SaleNotPaid);
    QTest::newRow("total with representation noise") << "en_US" << 0.1 + 0.2 << "0.3" << int(SalePaid);
    QTest::newRow("group separators") << "en_US" << 1234.5 << "1,234.50" << int(SalePaid);
    // In de_DE the dot groups and the comma marks decimals, so "1.234,49" is 1234.49, one cent
    // short of 1234.50.
    QTest::newRow("comma decimals") << "de_DE" << 1234.5 << "1.234,49" << int(SalePartiallyPaid);
    // Qt prints Indian amounts in groups of three but reads only lakh groups:
    // the printed total is no amount to it.
    QTest::newRow("ten lakh, partly paid") << "hi_IN" << 1500000.0 << "10,00,000" << int(SalePartiallyPaid);
    // 1234567.891 shows as 1234567.89 at two digits, so paying exactly that settles it.
    QTest::newRow("lakh, paid") << "en_IN" << 1234567.891 << "1234567.89" << int(SalePaid);
}

void PaymentTest::status()
{
    QFETCH(QString, locale);
    QFETCH(double, total);
    QFETCH(QString, paid);
    QFETCH(int, expected);
    QCOMPARE(Payment(QLocale(locale), 2).status(total, paid), expected);
}

void PaymentTest::dueAndUnderpayment_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("due");
    QTest::addColumn<bool>("underpaid");

    // Due is the shown total minus the paid amount, printed in the locale: change comes out
    // negative, as "-7.00", and 32.999 paid on 33 leaves "0.00" with no underpayment.
    QTest::newRow("short") << "en_US" << 33.0 << "20" << "13.00" << true;
    QTest::newRow("exact") << "en_US" << 33.0 << "33" << "0.00" << false;
    QTest::newRow("short by less than a cent") << "en_US" << 33.0 << "32.999" << "0.00" << false;
    QTest::newRow("change") << "en_US" << 33.0 << "40" << "-7.00" << false;
    QTest::newRow("nothing") << "en_US" << 33.0 << "0" << "33.00" << true;
    QTest::newRow("thousands") << "en_US" << 2500.0 << "1,000" << "1,500.00" << true;
    QTest::newRow("comma decimals") << "de_DE" << 1500.25 << "1.500,2" << "0,05" << true;
    // hi_IN reads "10,00,000" as 1000000 and prints the 500000 still due in groups of three.
    QTest::newRow("ten lakh") << "hi_IN" << 1500000.0 << "10,00,000" << "500,000.00" << true;
    // The total 1500000.005 is expected to show as 1500000.01, so paying 1500000 leaves 0.01 due
    // and counts as underpaid.
    QTest::newRow("ten lakh, half a paisa short") << "hi_IN" << 1500000.005 << "1500000" << "0.01" << true;
}

void PaymentTest::dueAndUnderpayment()
{
    QFETCH(QString, locale);
    QFETCH(double, total);
    QFETCH(QString, paid);
    QFETCH(QString, due);
    QFETCH(bool, underpaid);
    const Payment payment{QLocale(locale), 2};
    QCOMPARE(payment.dueText(total, paid), due);
    QCOMPARE(payment.isUnderpaid(total, payment.parse(paid)), underpaid);
}

// The total as shown is the amount rounded to the total's digits, in any locale.
void PaymentTest::shownTotal_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("digits");
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("shown");

    // Rounding is half away from zero at the given digits: 1.45 to one digit is 1.5, 1.005, held
    // in binary just below 1.005, still shows as 1.01, and with no digits 12345678.5 becomes
    // 12345679.
    QTest::newRow("half away") << "en_US" << 1 << 1.45 << 1.5;
    QTest::newRow("noise") << "en_US" << 2 << 1.005 << 1.01;
    QTest::newRow("comma decimals") << "de_DE" << 2 << 1234.565 << 1234.57;
    QTest::newRow("lakh") << "hi_IN" << 2 << 1234567.891 << 1234567.89;
    QTest::newRow("crore") << "en_IN" << 0 << 12345678.5 << 12345679.0;
}

void PaymentTest::shownTotal()
{
    QFETCH(QString, locale);
    QFETCH(int, digits);
    QFETCH(double, total);
    QFETCH(double, shown);
    QCOMPARE(Payment(QLocale(locale), digits).shown(total), shown);
}

// parse reports failure through ok; a German Payment with three digits reads "20,5" as 20.5 and
// prints it with three decimals, and the invalid-amount message gives its example with each
// locale's decimal sign.
void PaymentTest::paidAmountInTheLocale()
{
    const Payment english(QLocale(QLocale::English, QLocale::UnitedStates), 2);
    const Payment german(QLocale(QLocale::German, QLocale::Germany), 3);
    bool ok = true;
    english.parse(QStringLiteral("abc"), &ok);
    QVERIFY(!ok);
    QCOMPARE(german.parse(QStringLiteral("20,5"), &ok), 20.5);
    QVERIFY(ok);
    QCOMPARE(german.format(20.5), QStringLiteral("20,500"));
    // 33 - 20.5 = 12.5, printed with three decimals and a comma.
    QCOMPARE(german.dueText(33, QStringLiteral("20,5")), QStringLiteral("12,500"));
    QCOMPARE(english.invalidAmountText(), QStringLiteral("Paid amount is not valid. Example 50.75"));
    QCOMPARE(german.invalidAmountText(), QStringLiteral("Paid amount is not valid. Example 50,75"));
}

void PaymentTest::savedRowHoldsThePayment()
{
    const QString id = insertSale(SaleOpen);
    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.customer = QStringLiteral("NOT SELECTED");
    payment.timeStamp = QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30));
    payment.grandTotal = 33;
    payment.paid = 20;
    payment.amountDue = 13;
    payment.totalTax = 3;
    payment.status = SalePartiallyPaid;
    payment.paymentDate = QDate(2026, 3, 5);
    payment.shipName = QStringLiteral("O'Brien \"Bob\"");
    payment.shipAddress = QStringLiteral("1 Main St\nTown");
    payment.notes = QStringLiteral("keep; DROP TABLE x");
    payment.totalDiscount = 1.5;
    payment.paymentType = QStringLiteral("CREDIT CARD");
    payment.referenceNumber = QStringLiteral("RN-7");
    payment.storeId = QStringLiteral("S1");
    payment.terminalId = QStringLiteral("T2");

    // Quotes, a newline and a semicolon must come back exactly as given; STATUS 1 is
    // SalePartiallyPaid, both SENT_DATE and DUE_DATE come from paymentDate, and INVOICE_MODE,
    // SHIP_TO_CUSTOMER_ADDR and SHIP_VIA get fixed values the payment does not set.
    QVERIFY(saveReceiptPayment(sales.connection(), id, payment));

    const QList<QPair<QString, QString>> expected = {
        {"USER_ID", "anna"},           {"CUSTOMER", "NOT SELECTED"},
        {"TIME_STAMP", "2026-03-04T10:20:30.000"},
        {"GRAND_TOTAL", "33"},         {"PAID", "20"},
        {"AMOUNT_DUE", "13"},          {"TOTAL_TAX", "3"},
        {"INVOICE_MODE", "0"},         {"STATUS", "1"},
        {"SENT_DATE", "2026-03-05"},   {"DUE_DATE", "2026-03-05"},
        {"CUSTOMER_ID", "<null>"},           {"SHIP_TO_CUSTOMER_ADDR", "1"},
        {"SHIP_NAME", "O'Brien \"Bob\""}, {"SHIP_ADDRESS", "1 Main St\nTown"},
        {"SHIP_VIA", " "},             {"NOTES", "keep; DROP TABLE x"},
        {"TOTAL_DISCOUNT", "1.5"},     {"PAYMENT_TYPE", "CREDIT CARD"},
        {"REFERENCE_NUMBER", "RN-7"},  {"STORE_ID", "S1"},
        {"TERMINAL_ID", "T2"},
    };
    for (const auto& pair : expected)
        QCOMPARE(column(id, pair.first), pair.second);

    // The customer's name is among the names the sales list searches.
    const QString grams = QStringLiteral("SELECT COUNT(*) FROM tblSaleCustomerGrams WHERE CUSTOMER = 'NOT SELECTED'");
    QCOMPARE(rows(sales.connection(), grams), QStringList{"12"});

    // Saving the same row again with a customer ID fills CUSTOMER_ID, which was NULL while the ID
    // was empty, and the search count for the name must stay the same.
    payment.customerId = QStringLiteral("17");
    QVERIFY(saveReceiptPayment(sales.connection(), id, payment));
    QCOMPARE(column(id, QStringLiteral("CUSTOMER_ID")), QStringLiteral("17"));
    QCOMPARE(rows(sales.connection(), grams), QStringList{"12"});
}

void PaymentTest::failedSaveIsReported()
{
    const QString id = insertSale(SaleOpen);
    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.timeStamp = QDateTime::currentDateTime();
    payment.paymentDate = QDate::currentDate();
    payment.paymentType = QString(60, QLatin1Char('X')); // longer than the column
    // A 60-character payment type cannot be written, so the save must return false and the row
    // keeps STATUS -1, the value SaleOpen was inserted with.
    QVERIFY(!saveReceiptPayment(sales.connection(), id, payment));
    QCOMPARE(column(id, QStringLiteral("STATUS")), QStringLiteral("-1"));
}

// Only ownEmpty is in the list, open and without a line, so only it is deleted: the other till's
// sale is not in the list, ownWithLine has an invoice line, and ownPaidEmpty has status 2,
// SalePaid.
void PaymentTest::closingDeletesOnlyOwnEmptyOpenSales()
{
    const QString ownEmpty = insertSale(SaleOpen);
    const QString otherTillsEmpty = insertSale(SaleOpen);
    const QString ownWithLine = insertSale(SaleOpen);
    const QString ownPaidEmpty = insertSale(SalePaid);
    QVERIFY2(sales.exec(QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, "
                                       "QUANTITY, PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, "
                                       "PURCHASE_SUB_TOTAL, SUB_TAX) VALUES (")
                        + ownWithLine + QStringLiteral(", 1, 'Cola', 1, 6, 10, '0', 0, 10, 6, 1)")),
             qPrintable(sales.lastError()));

    deleteEmptyOpenSales(sales.connection(), {ownEmpty, ownWithLine, ownPaidEmpty});

    QCOMPARE(column(ownEmpty, QStringLiteral("ID")), QStringLiteral("<no row>"));
    QCOMPARE(column(otherTillsEmpty, QStringLiteral("STATUS")), QStringLiteral("-1"));
    QCOMPARE(column(ownWithLine, QStringLiteral("STATUS")), QStringLiteral("-1"));
    QCOMPARE(column(ownPaidEmpty, QStringLiteral("STATUS")), QStringLiteral("2"));
}

TILLVANE_LOGIC_TEST_MAIN(PaymentTest)
#include "tst_payment.moc"
