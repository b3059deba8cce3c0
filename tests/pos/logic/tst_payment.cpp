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
    void paidAmountInTheLocale();
    void savedRowHoldsThePayment();
    void failedSaveIsReported();
    void closingDeletesOnlyOwnEmptyOpenSales();

private:
    QString insertSale(int status);
    QString column(const QString& id, const QString& name);

    TestDatabase sales{QStringLiteral("pay")};
};

void PaymentTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopSales(sales, QStringLiteral("1000"), &error), qPrintable(error));
}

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
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("expected");

    QTest::newRow("paid exactly") << "20.00" << "20" << 0 << int(SalePaid);
    QTest::newRow("paid to the last shown digit") << "33.00" << "32.999" << 0 << int(SalePaid);
    QTest::newRow("partly paid") << "20.00" << "15" << 0 << int(SalePartiallyPaid);
    QTest::newRow("nothing paid") << "20.00" << "0" << 2 << int(SaleNotPaid);
    QTest::newRow("text that is no amount") << "20.00" << "abc" << 1 << int(SaleNotPaid);
    QTest::newRow("overpaid") << "20.00" << "25" << 0 << int(SalePaid);
    QTest::newRow("same amount, other text keeps the status") << "20.0" << "20" << 1 << int(SalePartiallyPaid);
    QTest::newRow("return sale, nothing paid") << "-5.00" << "0" << 2 << int(SaleNotPaid);
}

void PaymentTest::status()
{
    QFETCH(QString, total);
    QFETCH(QString, paid);
    QFETCH(int, current);
    QFETCH(int, expected);
    QCOMPARE(Payment(QLocale(QLocale::English, QLocale::UnitedStates), 2).status(total, paid, current), expected);
}

void PaymentTest::dueAndUnderpayment_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("due");
    QTest::addColumn<bool>("underpaid");

    QTest::newRow("short") << 33.0 << "20" << "13.00" << true;
    QTest::newRow("exact") << 33.0 << "33" << "0.00" << false;
    QTest::newRow("short by less than a cent") << 33.0 << "32.999" << "0.00" << false;
    QTest::newRow("change") << 33.0 << "40" << "-7.00" << false;
    QTest::newRow("nothing") << 33.0 << "0" << "33.00" << true;
}

void PaymentTest::dueAndUnderpayment()
{
    QFETCH(double, total);
    QFETCH(QString, paid);
    QFETCH(QString, due);
    QFETCH(bool, underpaid);
    const Payment payment(QLocale(QLocale::English, QLocale::UnitedStates), 2);
    QCOMPARE(payment.dueText(total, paid), due);
    QCOMPARE(payment.isUnderpaid(payment.format(total), payment.parse(paid)), underpaid);
}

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

    payment.customerId = QStringLiteral("17");
    QVERIFY(saveReceiptPayment(sales.connection(), id, payment));
    QCOMPARE(column(id, QStringLiteral("CUSTOMER_ID")), QStringLiteral("17"));
}

void PaymentTest::failedSaveIsReported()
{
    const QString id = insertSale(SaleOpen);
    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.timeStamp = QDateTime::currentDateTime();
    payment.paymentDate = QDate::currentDate();
    payment.paymentType = QString(60, QLatin1Char('X')); // longer than the column
    QVERIFY(!saveReceiptPayment(sales.connection(), id, payment));
    QCOMPARE(column(id, QStringLiteral("STATUS")), QStringLiteral("-1"));
}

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
