/*
 * Tests purchase orders against a real server database. Three parts are covered:
 * PurchaseOrderMoney's rounding and payment-status rules, PurchaseOrderStore's writes to
 * tblPOrders and tblPODetails with order totals kept in step with the items, and StockReceiving's
 * booking of delivered units into tblInventory batches. initTestCase() creates the schema once.
 * init() empties it and adds a vendor, Tea and Wine again before each test, so ids differ from
 * test to test. Results are read back through rows(), which joins each row's columns with '|'.
 * Tests of concurrency and lost commits use extra connections: a Till per thread, or an SqlRelay
 * that breaks the connection around a COMMIT.
 */
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/transaction.h"
#include "foundation/logic/appcontext.h"
#include "purchasing/logic/purchaseitemsmodel.h"
#include "purchasing/logic/purchaseordermoney.h"
#include "purchasing/logic/purchaseorderprintout.h"
#include "purchasing/logic/purchaseorderstore.h"
#include "purchasing/logic/stockreceiving.h"
#include "tests/purchasing/purchasingdata.h"
#include "tests/support/serverconnection.h"
#include "tests/support/serverids.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testenvironment.h"

#include <QThread>

using namespace PurchasingTest;

namespace {

// A connection of its own, opened in the calling thread, as another till holds one.
class Till
{
public:
    // The connection name includes the object's address, so two Tills alive at once never share a
    // name. Qt allows a connection to be used only in the thread that created it, which is why
    // each thread builds its own Till.
    explicit Till(const QString& database)
        : m_name(QStringLiteral("till_%1").arg(quintptr(this)))
    {
        openServerConnection(m_name, database);
    }
    // Removes the named connection when the Till goes; handles from db() should not outlive it.
    ~Till() { QSqlDatabase::removeDatabase(m_name); }

    QSqlDatabase db() const { return QSqlDatabase::database(m_name); }

private:
    QString m_name;
};

// Every store in these tests uses Money(2, mode). Rounding up is the default, and tax is on in the
// settings unless a test says otherwise.
PurchaseOrderStore storeOn(QSqlDatabase db, int roundingMode = Money::RoundUp, bool taxEnabled = true)
{
    return PurchaseOrderStore(db, PurchaseOrderMoney(Money(2, roundingMode)), taxEnabled);
}

PurchaseItemFields item(int productId, int quantity, double unitPrice, double lineTotal)
{
    PurchaseItemFields fields;
    fields.productId = productId;
    fields.quantity = quantity;
    fields.unitPrice = unitPrice;
    fields.lineTotal = lineTotal;
    fields.salePrice = 15;
    fields.batchNumber = QStringLiteral("B7");
    return fields;
}

QString totalsText(const OrderTotals& totals)
{
    // QString::arg(double) writes the shortest form, so 7.00 appears as "7" and 0 as "0" in the
    // expected strings.
    return QStringLiteral("%1|%2|%3").arg(totals.subTotal).arg(totals.salesTax).arg(totals.total);
}

} // namespace

class PurchaseOrdersTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pricesWithAndWithoutTax_data();
    void pricesWithAndWithoutTax();
    void paymentStatus_data();
    void paymentStatus();
    void savesOrders();
    void totalsFollowStoredItems_data();
    void totalsFollowStoredItems();
    void refusedItemWritesChangeNothing();
    void taxModeRepricesBothWays();
    void taxModeSwitchesKeepEveryPrice_data();
    void taxModeSwitchesKeepEveryPrice();
    void failedRepricingRollsBack();
    void receivesIntoNewBatchWithGeneratedCode();
    void receivesIntoTypedAndExistingBatches();
    void leftOverTemporaryCodeNeverBlocksReceiving();
    void refusedReceiptsWriteNothing();
    void lostCommitOfAReceipt_data();
    void lostCommitOfAReceipt();
    void receiptsRefusedBeforeAnythingIsRead_data();
    void receiptsRefusedBeforeAnythingIsRead();
    void twoTillsReceiveAndSellAtOnce();
    void paymentStatusFollowsTheTotal();
    void printedPriceTimesQuantityIsTheLineTotal_data();
    void printedPriceTimesQuantityIsTheLineTotal();

private:
    int newOrder(int taxMode);
    QStringList orderRow(int id)
    {
        // The fourth column, DISABLE_TAX, reads 1 for an order in PoTaxOn and 0 in PoTaxOff, as
        // the expected rows below show.
        return rows(conn, QStringLiteral("SELECT SUB_TOTAL, SALES_TAX, TOTAL, DISABLE_TAX FROM tblPOrders WHERE ID = ?"),
                    {id});
    }
    QStringList itemRows(int orderId)
    {
        return rows(conn,
                    QStringLiteral("SELECT QUANTITY, UNIT_PRICE, LINE_TOTAL FROM tblPODetails WHERE PORDER_ID = ? ORDER BY ID"),
                    {orderId});
    }

    TestDatabase db{QStringLiteral("po")};
    QSqlDatabase conn;
    int vendor = 0;
    int product = 0;
    int product20 = 0;
};

// The schema is built once; per-test cleanup is left to init().
void PurchaseOrdersTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(db, &error), qPrintable(error));
    conn = db.connection();
}

void PurchaseOrdersTest::init()
{
    // Clears all rows so the counts and sums below see only this test's data. That is also why
    // vendor and product ids must be read again every time.
    QVERIFY(clearAll(conn));
    vendor = addVendor(conn, QStringLiteral("Fresh Farm"));
    const int category = InventoryTest::addCategory(conn, QStringLiteral("Food"));
    product = InventoryTest::addProduct(conn, category, QStringLiteral("P1"), QStringLiteral("Tea")); // 10 %
    product20 = InventoryTest::addProduct(conn, category, QStringLiteral("P2"), QStringLiteral("Wine"));
    // Tea keeps the 10 % rate the insert gives it; Wine is raised to 20 % so that one order mixes
    // two rates.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblProducts SET TAX_RATE = 20 WHERE PRODUCT_CODE = 'P2'")));
}

int PurchaseOrdersTest::newOrder(int taxMode)
{
    PurchaseOrderFields fields;
    fields.vendorId = vendor;
    fields.sentDate = QDate(2026, 4, 1);
    fields.deliveryDate = QDate(2026, 4, 8);
    fields.taxMode = taxMode;
    fields.lastModified = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
    // Returns the new order's id. The dates are fixed so that stored values compare as exact
    // strings.
    return storeOn(conn).insert(fields);
}

void PurchaseOrdersTest::pricesWithAndWithoutTax_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("withTax");
    QTest::addColumn<double>("backWithout");
    // At 10 %, 1.00 becomes exactly 1.10 in every mode, so the rounding mode makes no difference
    // here.
    QTest::newRow("1.00 up") << int(Money::RoundUp) << 1.0 << 1.10 << 1.0;
    QTest::newRow("1.00 down") << int(Money::RoundDown) << 1.0 << 1.10 << 1.0;
    QTest::newRow("1.00 half") << int(Money::RoundHalfAway) << 1.0 << 1.10 << 1.0;
    // 9.99 × 1.1 = 10.989: rounding up and rounding half away both give 10.99, and rounding down
    // gives 10.98.
    QTest::newRow("9.99 up") << int(Money::RoundUp) << 9.99 << 10.99 << 9.99;
    // 10.98 is 9.99 with its tax rounded down, and gives 9.99 back.
    QTest::newRow("9.99 down") << int(Money::RoundDown) << 9.99 << 10.98 << 9.99;
    QTest::newRow("9.99 half") << int(Money::RoundHalfAway) << 9.99 << 10.99 << 9.99;
}

void PurchaseOrdersTest::pricesWithAndWithoutTax()
{
    QFETCH(int, mode);
    QFETCH(double, price);
    QFETCH(double, withTax);
    QFETCH(double, backWithout);
    const PurchaseOrderMoney money{Money(2, mode)};
    QCOMPARE(money.unitPrice(price, 10, true), withTax);
    QCOMPARE(money.unitPrice(price, 10, false), price);
    QCOMPARE(money.priceWithoutTax(withTax, 10, true), backWithout);
    // Each call is checked on its own: 3 × 9.99 = 29.97, and a price of 11 with tax at 10 % gives
    // 10 back.
    QCOMPARE(money.lineTotal(3, 9.99), 29.97);
    QCOMPARE(money.priceWithoutTax(11, 10, true), 10.0);
}

void PurchaseOrdersTest::paymentStatus_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<double>("paid");
    QTest::addColumn<int>("status");
    QTest::newRow("nothing paid") << 33.0 << 0.0 << int(PoNotPaid);
    QTest::newRow("part") << 33.0 << 12.3 << int(PoPartiallyPaid);
    QTest::newRow("all") << 33.0 << 33.0 << int(PoPaid);
    // 32.999 against 33.00, compared at the precision of 2 passed to paymentStatus(), counts as
    // fully paid.
    QTest::newRow("all at the precision") << 33.0 << 32.999 << int(PoPaid);
    QTest::newRow("more") << 33.0 << 40.0 << int(PoPaid);
    // An order with nothing to pay is already paid.
    QTest::newRow("total 0") << 0.0 << 0.0 << int(PoPaid);
}

void PurchaseOrdersTest::paymentStatus()
{
    QFETCH(double, total);
    QFETCH(double, paid);
    QFETCH(int, status);
    QCOMPARE(int(PurchaseOrderMoney::paymentStatus(total, paid, 2)), status);
}

void PurchaseOrdersTest::savesOrders()
{
    const int id = newOrder(PoTaxOn);
    QVERIFY(id > 0);
    PurchaseOrderFields fields;
    fields.vendorId = vendor;
    fields.status = PoSent;
    fields.sentDate = QDate(2026, 4, 2);
    fields.deliveryDate = QDate(2026, 4, 9);
    fields.notes = QStringLiteral("Ring at the back door, it's heavy");
    fields.taxMode = PoTaxOn;
    fields.shipToCompanyAddress = true;
    fields.shippingName = QStringLiteral("Shop");
    fields.lastModified = QDateTime(QDate(2026, 4, 2), QTime(10, 0));
    fields.paymentStatus = PoPartiallyPaid;
    fields.paidAmount = 12.3;
    const PurchaseOrderStore store = storeOn(conn);
    // update() rewrites every field of an existing order. It returns false for an id that does not
    // exist, as the next checks show.
    QVERIFY(store.update(id, fields));
    // The enums are stored as their numbers: PoSent and PoPartiallyPaid both read 1 here, and
    // PoTaxOn stores 1 in DISABLE_TAX.
    QCOMPARE(rows(conn, QStringLiteral("SELECT VENDOR_ID, STATUS, SENT_DATE, DELIVERY_DATE, NOTES, DISABLE_TAX, "
                                       "SHIP_TO_COMPANY_ADDRESS, SHIPPING_NAME, LAST_MODIFIED, PAYMENT_STATUS, PAID_AMOUNT "
                                       "FROM tblPOrders WHERE ID = ?"),
                  {id}),
             QStringList{QStringLiteral("%1|1|2026-04-02|2026-04-09|Ring at the back door, it's heavy|1|1|Shop|"
                                        "2026-04-02T10:00:00.000|1|12.3")
                             .arg(vendor)});
    QVERIFY(store.updateTimestamp(id, QDateTime(QDate(2026, 4, 3), QTime(8, 0))));
    QVERIFY(!store.update(id + 100, fields));
    QVERIFY(!store.updateTimestamp(id + 100, fields.lastModified));
    int limit = 0;
    fields.shipVia = QString(251, QLatin1Char('v'));
    // overlongField() names the first field found over its column length and reports the limit:
    // 251 characters in Ship via, whose limit is 250.
    QCOMPARE(PurchaseOrderStore::overlongField(fields, &limit), QStringLiteral("Ship via"));
    QCOMPARE(limit, 250);
}

void PurchaseOrdersTest::totalsFollowStoredItems_data()
{
    QTest::addColumn<int>("taxMode");
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<QString>("afterAdds");
    QTest::addColumn<QString>("afterEditAndDelete");
    // Tea 3 x 9.99 (10 %), Wine 2 x 5.00 (20 %), Tea 1 x 0.05; then the wine becomes 4 x 5.00 and the last tea goes.
    QTest::newRow("tax on") << int(PoTaxOn) << true << "40.02|5.01|45.03" << "49.97|7|56.97";
    // With the order in tax-off mode, or tax switched off in the settings, only the tax column
    // changes: it drops to 0 and the total equals the subtotal.
    QTest::newRow("tax off") << int(PoTaxOff) << true << "40.02|0|40.02" << "49.97|0|49.97";
    QTest::newRow("tax disabled in settings") << int(PoTaxOn) << false << "40.02|0|40.02" << "49.97|0|49.97";
}

void PurchaseOrdersTest::totalsFollowStoredItems()
{
    QFETCH(int, taxMode);
    QFETCH(bool, taxEnabled);
    QFETCH(QString, afterAdds);
    QFETCH(QString, afterEditAndDelete);
    const int order = newOrder(taxMode);
    const PurchaseOrderStore store = storeOn(conn, Money::RoundUp, taxEnabled);
    OrderTotals totals;
    // Every add, update and remove rewrites both the totals out-parameter and the order row, so
    // the two are compared after each group of writes.
    QVERIFY(store.addItem(order, item(product, 3, 10.99, 29.97), &totals));
    const int wine = store.addItem(order, item(product20, 2, 6.0, 10.0), &totals);
    const int last = store.addItem(order, item(product, 1, 0.06, 0.05), &totals);
    QVERIFY(wine > 0 && last > 0);
    QCOMPARE(totalsText(totals), afterAdds);
    QCOMPARE(orderRow(order).first().section(QLatin1Char('|'), 0, 2), afterAdds);

    QVERIFY(store.updateItem(order, wine, item(product20, 4, 6.0, 20.0), &totals));
    QVERIFY(store.removeItem(order, last, &totals));
    QCOMPARE(totalsText(totals), afterEditAndDelete);
    QCOMPARE(orderRow(order).first().section(QLatin1Char('|'), 0, 2), afterEditAndDelete);
    // The sum of the stored line totals must equal the subtotal, so no deleted line can linger.
    QCOMPARE(rows(conn, QStringLiteral("SELECT SUM(LINE_TOTAL) FROM tblPODetails WHERE PORDER_ID = ?"), {order}),
             QStringList{"49.97"});
}

void PurchaseOrdersTest::refusedItemWritesChangeNothing()
{
    const int order = newOrder(PoTaxOn);
    const PurchaseOrderStore store = storeOn(conn);
    OrderTotals totals;
    const int tea = store.addItem(order, item(product, 3, 11.0, 30.0), &totals);
    QVERIFY(tea > 0);
    const QStringList before = orderRow(order);
    // A product that does not exist, an item of another order, an item deleted meanwhile.
    QCOMPARE(store.addItem(order, item(product + 1000, 1, 1, 1), &totals), 0);
    // The item exists but the order id does not match, so the update is refused.
    QVERIFY(!store.updateItem(order + 1, tea, item(product, 9, 11.0, 90.0), &totals));
    QVERIFY(!store.removeItem(order, tea + 1000, &totals));
    // A refused write must leave the order row, its totals and the item untouched.
    QCOMPARE(orderRow(order), before);
    QCOMPARE(itemRows(order), QStringList{"3|11|30"});
}

void PurchaseOrdersTest::taxModeRepricesBothWays()
{
    const int order = newOrder(PoTaxOff);
    const PurchaseOrderStore store = storeOn(conn);
    OrderTotals totals;
    QVERIFY(store.addItem(order, item(product, 3, 10.0, 30.0), &totals));
    QVERIFY(store.addItem(order, item(product20, 1, 9.99, 9.99), &totals));

    QVERIFY(store.changeTaxMode(order, PoTaxOn, &totals));
    // Switching to tax on changes only unit prices: 10.00 at 10 % gives 11, and 9.99 at 20 % is
    // 11.988, rounded up to 11.99. Line totals stay 30 and 9.99.
    QCOMPARE(itemRows(order), (QStringList{"3|11|30", "1|11.99|9.99"}));
    // Tax 3.00 + 1.998 rounds up to 5, so the total is 39.99 + 5 = 44.99.
    QCOMPARE(orderRow(order), QStringList{"39.99|5|44.99|1"});
    QCOMPARE(totalsText(totals), QStringLiteral("39.99|5|44.99"));

    // Choosing the mode the order already has changes no price.
    QVERIFY(store.changeTaxMode(order, PoTaxOn, &totals));
    QCOMPARE(itemRows(order), (QStringList{"3|11|30", "1|11.99|9.99"}));

    QVERIFY(store.changeTaxMode(order, PoTaxOff, &totals));
    // Going back removes the tax exactly, to 10 and 9.99, and the order's tax falls to 0.
    QCOMPARE(itemRows(order), (QStringList{"3|10|30", "1|9.99|9.99"}));
    QCOMPARE(orderRow(order), QStringList{"39.99|0|39.99|0"});
}

void PurchaseOrdersTest::taxModeSwitchesKeepEveryPrice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("rate");
    const struct
    {
        const char* name;
        int mode;
    } modes[] = {{"up", Money::RoundUp}, {"nearest", Money::RoundHalfAway}, {"down", Money::RoundDown}};
    // Three rounding modes times four rates give twelve rows.
    for (const auto& mode : modes) {
        for (const double rate : {7.5, 10.0, 19.6, 20.0})
            QTest::addRow("%s at %g %%", mode.name, rate) << mode.mode << rate;
    }
}

// Items priced without tax, shown with it and back ten times: each time with
// tax every unit price is what the till would charge, and each time without
// every price, line total and order total is what it was.
void PurchaseOrdersTest::taxModeSwitchesKeepEveryPrice()
{
    QFETCH(int, mode);
    QFETCH(double, rate);
    // Sets every product's rate at once, so Tea and Wine both use this row's rate.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblProducts SET TAX_RATE = %1").arg(rate)));
    const Money money(2, mode);
    const PurchaseOrderStore store = storeOn(conn, mode);
    const int order = newOrder(PoTaxOff);
    // 10.01 at 7.5 % and 0.01 at 20 % once came back a cent higher under round up.
    const double prices[] = {0.01, 0.99, 1.40, 2.00, 9.99, 10.01, 30.03, 123.45};
    OrderTotals totals;
    for (const double price : prices) {
        const int quantity = 3;
        // Each line is 3 units, with its line total taken to the money's places, so the line
        // totals match what the store would hold.
        QVERIFY(store.addItem(order, item(product, quantity, price, money.toPlaces(quantity * price)), &totals));
    }
    // This snapshot of all items and the order row without tax is what every switch back must
    // reproduce exactly.
    const QStringList withoutTax = itemRows(order) + orderRow(order);
    // Ten round trips are made, so a cent lost or gained on each switch would show as drift.
    for (int round = 0; round < 10; ++round) {
        QVERIFY(store.changeTaxMode(order, PoTaxOn, &totals));
        const QStringList unitPrices
            = rows(conn, QStringLiteral("SELECT UNIT_PRICE FROM tblPODetails WHERE PORDER_ID = ? ORDER BY ID"), {order});
        for (int i = 0; i < unitPrices.size(); ++i)
            QCOMPARE(unitPrices.at(i).toDouble(), money.withTax(prices[i], rate));
        QVERIFY(store.changeTaxMode(order, PoTaxOff, &totals));
        QCOMPARE(itemRows(order) + orderRow(order), withoutTax);
    }
}

void PurchaseOrdersTest::failedRepricingRollsBack()
{
    const int order = newOrder(PoTaxOff);
    const PurchaseOrderStore store = storeOn(conn);
    OrderTotals totals;
    QVERIFY(store.addItem(order, item(product, 3, 10.0, 30.0), &totals));
    QVERIFY(store.addItem(order, item(product20, 1, 5.0, 5.0), &totals));
    // A MySQL-style trigger refuses the update of Wine's row only. Tea's row may already have been
    // updated, so the check below shows that the whole change is undone.
    QVERIFY(db.exec(QStringLiteral("CREATE TRIGGER refuse_item_update BEFORE UPDATE ON tblPODetails FOR EACH ROW BEGIN "
                                   "IF OLD.PRODUCT_ID = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                                   "END IF; END")
                        .arg(product20)));
    // changeTaxMode() reports failure, and the items and order keep their tax-off prices and
    // totals.
    QVERIFY(!store.changeTaxMode(order, PoTaxOn, &totals));
    QCOMPARE(itemRows(order), (QStringList{"3|10|30", "1|5|5"}));
    QCOMPARE(orderRow(order), QStringList{"35|0|35|0"});
}

void PurchaseOrdersTest::receivesIntoNewBatchWithGeneratedCode()
{
    const int order = newOrder(PoTaxOn);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 10, 11.0, 100.0), &totals);
    // Codes that the free-number search must pass over: the new row's id and the next number.
    const int takesId = InventoryTest::addStock(conn, product, QStringLiteral("X1"));
    const int takesNext = InventoryTest::addStock(conn, product, QStringLiteral("X2"));
    // The next id that tblInventory will give; it must be read before any insert.
    const qint64 expectedId = nextInsertId(conn, QStringLiteral("tblInventory"));
    QVERIFY(db.exec(QStringLiteral("UPDATE tblInventory SET BAR_CODE = '%1' WHERE ID = %2").arg(expectedId).arg(takesId)));
    QVERIFY(db.exec(QStringLiteral("UPDATE tblInventory SET BAR_CODE = '%1' WHERE ID = %2").arg(expectedId + 1).arg(takesNext)));

    StockReceipt receipt;
    receipt.itemId = tea;
    receipt.vendorId = vendor;
    receipt.quantity = 5;
    receipt.batchNumber = QStringLiteral("LOT-9");
    receipt.expiryDate = QDate(2027, 1, 31);
    receipt.storageLocation = QStringLiteral("Back");
    receipt.salePrice = 15;
    receipt.discount = 2.5;
    receipt.reorderLevel = 3;
    receipt.reorderQuantity = 12;
    QString code;
    int total = 0;
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::Received);
    const int newId = rows(conn, QStringLiteral("SELECT MAX(ID) FROM tblInventory")).first().toInt();
    // The generated code skipped both taken numbers.
    QCOMPARE(code, QString::number(expectedId + 2));
    // Confirms that the new batch really took the predicted id, so the code test above meant
    // something.
    QVERIFY(newId == expectedId);
    QCOMPARE(total, 5);
    QCOMPARE(rows(conn, QStringLiteral("SELECT PRODUCT_ID, VENDOR_ID, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, "
                                       "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, "
                                       "REORDER_LEVEL, REORDER_QUANTITY FROM tblInventory WHERE BAR_CODE = ?"),
                  {code}),
             QStringList{QStringLiteral("%1|%2|LOT-9|2027-01-31|Back|11|15|5|0|1|2.5|3|12").arg(product).arg(vendor)});
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY, STOCK_ID, STOCK_CODE, BATCH_NUMBER FROM tblPODetails "
                                       "WHERE ID = ?"),
                  {tea}),
             QStringList{"5|-1||LOT-9"});
    // Receiving part of an order leaves its status at 0.
    QCOMPARE(rows(conn, QStringLiteral("SELECT STATUS FROM tblPOrders WHERE ID = ?"), {order}), QStringList{"0"});
    // Generating a code must not leave a batch under a code starting with AAAA.
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblInventory WHERE BAR_CODE LIKE 'AAAA%'")),
             QStringList{"0"});

    // A second delivery into that batch adds to both stored figures.
    StockReceipt second;
    // Only the item, the quantity and the existing code are set, and the batch's purchase price
    // and batch number are kept.
    second.itemId = tea;
    second.quantity = 3;
    second.existingCode = code;
    QCOMPARE(StockReceiving(conn).receive(second, &code, &total), StockReceiving::Received);
    QCOMPARE(total, 8);
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, PURCHASE_PRICE, BATCH_NUMBER FROM tblInventory WHERE BAR_CODE = ?"),
                  {code}),
             QStringList{"8|11|LOT-9"});
    // Receiving into an existing batch records that batch's code in STOCK_ID.
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY, STOCK_ID FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{QStringLiteral("8|") + code});
}

void PurchaseOrdersTest::receivesIntoTypedAndExistingBatches()
{
    const int order = newOrder(PoTaxOff);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 10, 10.0, 100.0), &totals);
    StockReceipt receipt;
    receipt.itemId = tea;
    receipt.vendorId = vendor;
    receipt.quantity = 4;
    receipt.newCode = QStringLiteral("TEA-APR");
    QString code;
    int total = 0;
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::Received);
    QCOMPARE(code, QStringLiteral("TEA-APR"));
    // On a tax-off order the purchase price is the plain unit price of 10.
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY, PURCHASE_PRICE FROM tblInventory WHERE BAR_CODE = 'TEA-APR'")),
             QStringList{"4|10"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY, STOCK_CODE FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{"4|TEA-APR"});

    // The same typed code again (in another letter case) is taken: nothing is recorded.
    receipt.newCode = QStringLiteral("tea-apr");
    // Codes are compared regardless of letter case. The refused receipt leaves the item's received
    // quantity at 4.
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::CodeTaken);
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{"4"});
}

void PurchaseOrdersTest::lostCommitOfAReceipt_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("away");
    const int answerLost = int(SqlRelay::Failure::LoseCommitAnswer);
    const int commitLost = int(SqlRelay::Failure::DropCommit);
    const QString within = QStringLiteral("within");
    // stored tells whether the server holds the receipt: only the answer to COMMIT is lost, or the
    // COMMIT itself never arrives.
    QTest::newRow("answer lost") << answerLost << true << QStringLiteral("TEA-L") << within;
    QTest::newRow("commit lost") << commitLost << false << QStringLiteral("TEA-L") << within;
    QTest::newRow("answer lost, generated code") << answerLost << true << QString() << within;
    // Four more rows in which the server stays away longer than the look-up waits, once with the
    // program kept open and once with it restarted. That makes seven rows in all.
    for (const QString& away : {QStringLiteral("longer"), QStringLiteral("restart")}) {
        const char* const when = away == QLatin1String("restart") ? ", program restarted" : "";
        QTest::addRow("answer lost, server away%s", when) << answerLost << true << QString() << away;
        QTest::addRow("commit lost, server away%s", when) << commitLost << false << QString() << away;
    }
}

// The connection drops around the receipt's COMMIT: the delivery is reported
// as the server holds it, and counted once. With the server away longer than
// the look-up waits, its outcome is said to be unknown; once the server
// answers, the next unit first finds it out (or the restarted program does as
// it opens the database) and the user is told what became of it. The same
// delivery received again after one not saved is a delivery of its own; after
// one saved, the user is asked first, and No receives nothing more.
void PurchaseOrdersTest::lostCommitOfAReceipt()
{
    QFETCH(int, failure);
    QFETCH(bool, stored);
    QFETCH(QString, newCode);
    QFETCH(QString, away);
    const int order = newOrder(PoTaxOff);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 10, 10.0, 100.0), &totals);
    SqlRelay relay;
    TestSupport::ToldToUser told;
    QString code;
    int total = 0;
    QStringList found;
    const bool within = away == QLatin1String("within");
    {
        StockReceipt receipt;
        receipt.itemId = tea;
        receipt.vendorId = vendor;
        receipt.quantity = 4;
        receipt.newCode = newCode;
        const QSqlDatabase relayed = relay.connection(QStringLiteral("relayed_receiving"), db.name());
        StockReceiving receiving(relayed);
        // During the first receive the outcome look-up waits only 1000 ms, so an absent server is
        // given up on quickly. The wait is set back to 15000 ms straight after.
        setOutcomeWait(1000);
        relay.setRefusing(!within);
        relay.arm(SqlRelay::Failure(failure));
        const StockReceiving::Result first = receiving.receive(receipt, &code, &total);
        setOutcomeWait(15000);
        // The failure must actually have fired, or the row tests an ordinary receipt.
        QVERIFY(relay.struck());
        if (!within) {
            QCOMPARE(first, StockReceiving::OutcomeUnknown);
            // The server answers again before the same unit receives once more.
            relay.setRefusing(false);
            if (away == QLatin1String("restart"))
                found = TestSupport::toldAtRestart(relayed);
            QString again;
            QCOMPARE(receiving.receive(receipt, &again, &total),
                     stored ? StockReceiving::NotRepeated : StockReceiving::Received);
            QCOMPARE(told.asked.size(), stored ? 1 : 0);
            if (!stored)
                code = again;
            found += told.texts;
            // Told at the restart, and by the program that kept it.
            QCOMPARE(found.size(), away == QLatin1String("restart") ? 2 : 1);
            QVERIFY2(found.value(0).contains(stored ? QLatin1String("was saved") : QLatin1String("was not saved")),
                     qPrintable(found.value(0)));
        } else {
            // Within the wait, the look-up finds the truth directly: Received only when the server
            // holds the receipt.
            QCOMPARE(first == StockReceiving::Received, stored);
        }
    }
    // Called after the block, so the relayed handle and the StockReceiving holding it are gone
    // before the connection is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("relayed_receiving"));
    // Four units end up booked unless the COMMIT was dropped while the server answered within the
    // wait. An unsaved receipt in the away rows is booked by the second receive.
    const int received = 4 * int(stored || !within);
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{QString::number(received)});
    const QStringList batches = rows(conn, QStringLiteral("SELECT BAR_CODE, QUANTITY FROM tblInventory ORDER BY ID"));
    // received / 4 is 0 or 1, so at most one batch exists and nothing is counted twice.
    QCOMPARE(batches.size(), received / 4);
    // A receipt found saved later gave the screen no code.
    const bool reported = within || !stored;
    if (received > 0 && reported) {
        QCOMPARE(total, received);
        QCOMPARE(batches.last(), code + "|4");
        // With no typed code, a code is generated; otherwise the batch carries the typed code.
        QVERIFY(newCode.isEmpty() ? !code.isEmpty() : code == newCode);
    } else if (received > 0) {
        QVERIFY(batches.last().endsWith(QLatin1String("|4")));
    }
}

void PurchaseOrdersTest::receiptsRefusedBeforeAnythingIsRead_data()
{
    QTest::addColumn<int>("quantity");
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("batchNumber");
    QTest::addColumn<QString>("location");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    const QString fits = QStringLiteral("TEA-9");
    const int tooLong = int(StockReceiving::TextTooLong);
    QTest::newRow("no units") << 0 << fits << QString() << QString() << int(StockReceiving::InvalidQuantity)
                              << QString() << 0;
    QTest::newRow("negative delivery") << -5 << fits << QString() << QString()
                                       << int(StockReceiving::NegativeQuantity) << QString() << 0;
    // Each text is one character over its column: 101 against 100, 101 against 100, and 51 against
    // 50.
    QTest::newRow("code longer than its column") << 4 << QString(101, QLatin1Char('C')) << QString() << QString()
                                                 << tooLong << QStringLiteral("New stock code") << 100;
    QTest::newRow("batch longer than its column") << 4 << fits << QString(101, QLatin1Char('B')) << QString()
                                                  << tooLong << QStringLiteral("Batch") << 100;
    QTest::newRow("location longer than its column") << 4 << fits << QString() << QString(51, QLatin1Char('L'))
                                                     << tooLong << QStringLiteral("Storage Location") << 50;
}

// A receipt the rules refuse changes nothing, and says which rule.
void PurchaseOrdersTest::receiptsRefusedBeforeAnythingIsRead()
{
    QFETCH(int, quantity);
    QFETCH(QString, field);
    QFETCH(int, limit);
    const int order = newOrder(PoTaxOff);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 10, 10.0, 100.0), &totals);
    StockReceipt receipt;
    receipt.itemId = tea;
    receipt.vendorId = vendor;
    receipt.quantity = quantity;
    QFETCH(QString, newCode);
    QFETCH(QString, batchNumber);
    QFETCH(QString, location);
    receipt.newCode = newCode;
    receipt.batchNumber = batchNumber;
    receipt.storageLocation = location;
    QString named;
    int width = 0;
    // check() works without the database: it names the field and its limit, and stays empty and 0
    // for quantity errors.
    QTEST(int(StockReceiving::check(receipt, &named, &width)), "result");
    QCOMPARE(named, field);
    QCOMPARE(width, limit);
    QString code;
    int total = 0;
    // receive() refuses with the same result as check(), and the two row checks show that nothing
    // was written.
    QTEST(int(StockReceiving(conn).receive(receipt, &code, &total)), "result");
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{"0"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT COUNT(*) FROM tblInventory")), QStringList{"0"});
}

// Another program left a batch under the temporary code older builds gave a new
// batch: a delivery with a generated code is received all the same.
void PurchaseOrdersTest::leftOverTemporaryCodeNeverBlocksReceiving()
{
    const int order = newOrder(PoTaxOff);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 10, 10.0, 100.0), &totals);
    // A batch already holds the 20-letter code, so a generated code must not take that code.
    InventoryTest::addStock(conn, product, QStringLiteral("AAAAAAAAAAAAAAAAAAAA"));
    StockReceipt receipt;
    receipt.itemId = tea;
    receipt.vendorId = vendor;
    receipt.quantity = 2;
    QString code;
    int total = 0;
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::Received);
    QVERIFY(!code.isEmpty());
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE BAR_CODE = ?"), {code}),
             QStringList{"2"});
    QCOMPARE(total, 2);
}

void PurchaseOrdersTest::refusedReceiptsWriteNothing()
{
    const int order = newOrder(PoTaxOff);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 10, 10.0, 100.0), &totals);
    // The helper creates the batch with 10 units.
    const int batch = InventoryTest::addStock(conn, product, QStringLiteral("S1")); // 10 units
    StockReceipt receipt;
    receipt.itemId = tea;
    receipt.existingCode = QStringLiteral("S1");
    QString code;
    int total = 0;

    receipt.quantity = 0;
    // A quantity of 0 is refused before the batch is even looked for.
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::InvalidQuantity);

    receipt.quantity = 2;
    // Renaming the batch means the code S1 no longer finds it, so the receipt is refused as
    // BatchGone and the item keeps 0 received and STOCK_ID -1.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblInventory SET BAR_CODE = 'S1-OLD' WHERE ID = %1").arg(batch)));
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::BatchGone);
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY, STOCK_ID FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{"0|-1"});

    // The batch is back: the retry counts the delivery once.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblInventory SET BAR_CODE = 'S1' WHERE ID = %1").arg(batch)));
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::Received);
    // total is the item's received quantity, 2, while the batch holds 10 + 2 = 12.
    QCOMPARE(total, 2);
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE ID = ?"), {batch}), QStringList{"12"});

    receipt.itemId = tea + 1000;
    // An item id that does not exist is refused without touching the batch.
    QCOMPARE(StockReceiving(conn).receive(receipt, &code, &total), StockReceiving::ItemGone);
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE ID = ?"), {batch}), QStringList{"12"});
}

void PurchaseOrdersTest::twoTillsReceiveAndSellAtOnce()
{
    const int order = newOrder(PoTaxOff);
    OrderTotals totals;
    const int tea = storeOn(conn).addItem(order, item(product, 40, 10.0, 400.0), &totals);
    const int batch = InventoryTest::addStock(conn, product, QStringLiteral("S1")); // 10 units
    const QString database = db.name();
    // Shared by all three threads, hence atomic.
    std::atomic<int> failures{0};
    auto receiver = [&] {
        Till till(database);
        StockReceipt receipt;
        receipt.itemId = tea;
        receipt.existingCode = QStringLiteral("S1");
        receipt.quantity = 1;
        QString code;
        int total = 0;
        for (int i = 0; i < 10; ++i) {
            if (StockReceiving(till.db()).receive(receipt, &code, &total) != StockReceiving::Received)
                ++failures;
        }
    };
    auto seller = [&] {
        Till till(database);
        QSqlQuery sale(till.db());
        for (int i = 0; i < 5; ++i) {
            // Each sale takes one unit straight from the batch row, racing the receivers' updates.
            if (!sale.exec(QStringLiteral("UPDATE tblInventory SET QUANTITY = QUANTITY - 1 WHERE ID = %1").arg(batch)))
                ++failures;
        }
    };
    std::unique_ptr<QThread> threads[] = {std::unique_ptr<QThread>(QThread::create(receiver)),
                                          std::unique_ptr<QThread>(QThread::create(receiver)),
                                          std::unique_ptr<QThread>(QThread::create(seller))};
    for (auto& thread : threads)
        thread->start();
    for (auto& thread : threads)
        QVERIFY(thread->wait(60000));
    QCOMPARE(failures.load(), 0);
    // Two receivers × 10 receipts of 1 give 20 units received. The batch holds 10 + 20 − 5 sold =
    // 25, so no update was lost.
    QCOMPARE(rows(conn, QStringLiteral("SELECT RECEIVED_QUANTITY FROM tblPODetails WHERE ID = ?"), {tea}),
             QStringList{"20"});
    QCOMPARE(rows(conn, QStringLiteral("SELECT QUANTITY FROM tblInventory WHERE ID = ?"), {batch}), QStringList{"25"});
}

// An order paid in full is paid in part once an item raises its total, and
// paid again once the total comes back; the status is stored with the totals.
void PurchaseOrdersTest::paymentStatusFollowsTheTotal()
{
    const int order = newOrder(PoTaxOff);
    const PurchaseOrderStore store = storeOn(conn);
    OrderTotals totals;
    QVERIFY(store.addItem(order, item(product, 3, 9.99, 29.97), &totals));
    // 29.97 is exactly the tax-off order's total for 3 × 9.99, so the order starts fully paid.
    QVERIFY(db.exec(QStringLiteral("UPDATE tblPOrders SET PAID_AMOUNT = 29.97, PAYMENT_STATUS = %1 WHERE ID = %2")
                        .arg(int(PoPaid))
                        .arg(order)));
    const auto status = [&] {
        return rows(conn, QStringLiteral("SELECT PAYMENT_STATUS FROM tblPOrders WHERE ID = ?"), {order}).value(0).toInt();
    };
    const int added = store.addItem(order, item(product20, 1, 5.0, 5.0), &totals);
    QVERIFY(added > 0);
    // Adding Wine at 5.00 raises the total to 34.97, above the 29.97 paid.
    QCOMPARE(status(), int(PoPartiallyPaid));
    QVERIFY(store.removeItem(order, added, &totals));
    // Removing it brings the total back to 29.97, and the stored status returns to paid.
    QCOMPARE(status(), int(PoPaid));
}

void PurchaseOrdersTest::printedPriceTimesQuantityIsTheLineTotal_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("taxEnabled"); // the setting when printed; the order was stored with tax
    QTest::addColumn<QString>("price");   // printed, without tax
    QTest::addColumn<QString>("line");
    const QLocale hindi(QLocale::Hindi, QLocale::India);
    // 1,481,481 × 3 = 4,444,443; each row shows both amounts in that locale's grouping and decimal
    // marks.
    QTest::newRow("English, tax on") << QLocale(QLocale::English, QLocale::UnitedStates) << true << "1,481,481.00"
                                     << "4,444,443.00";
    QTest::newRow("German, tax switched off") << QLocale(QLocale::German, QLocale::Germany) << false << "1.481.481,00"
                                              << "4.444.443,00";
    // fixedText() formats in the Hindi locale, so the expected strings use that locale's own
    // digits and grouping.
    QTest::newRow("Hindi, tax on") << hindi << true << fixedText(1481481, 2, hindi) << fixedText(4444443, 2, hindi);
}

// The printed order takes its amounts from the stored numbers, never from the
// list's text: its unit price is without tax in either tax mode, and the
// printed price times the quantity is the printed line total.
void PurchaseOrdersTest::printedPriceTimesQuantityIsTheLineTotal()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, taxEnabled);
    QFETCH(QString, price);
    QFETCH(QString, line);
    *AppContext::instance()->locale = locale;
    const int order = newOrder(PoTaxOn);
    const PurchaseOrderMoney money(Money(2, Money::RoundUp));
    OrderTotals totals;
    // The item's unit price is stored with 10 % tax added, while its line total is the plain 3 ×
    // 1,481,481. The printout must therefore strip the tax back off for its unit price.
    QVERIFY(storeOn(conn).addItem(order, item(product, 3, money.unitPrice(1481481, 10, true), 4444443), &totals));
    PurchaseItemsModel items(nullptr);
    items.select(conn, order);
    PurchaseOrderPrintout printout;
    // The print settings are read first, and only taxIncluding is then overridden for this row.
    readPrintSettings(&printout);
    printout.taxIncluding = taxEnabled;
    const PurchaseOrderAnswers answers(printout, &items, conn);
    // Row 0 is the only item. Its printed unit price is without tax whatever taxIncluding says,
    // and times 3 it gives the printed line total.
    QCOMPARE(answers.value(0, QStringLiteral("UnitPrice")).toString(), price);
    QCOMPARE(answers.value(0, QStringLiteral("LineTotal")).toString(), line);
}

TILLVANE_LOGIC_TEST_MAIN(PurchaseOrdersTest)
#include "tst_purchaseorders.moc"
