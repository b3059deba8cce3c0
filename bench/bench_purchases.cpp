// The purchase-order list over a large order book.
//
// Fills a throw-away inventory database on the private test server
// (TILLVANE_TEST_DB_HOST, _PORT, _USER, _PASSWORD) with 100,000 purchase orders
// of 1,000 vendors and 1,000,000 order items, then measures the time from
// constructing the purchase-order list to the first paint of its table and a
// search by a vendor's name (100 orders), each until the table has painted;
// beside each the time of the same SQL alone (the statements the list runs,
// read in full on the same connection: the row count and the first page).
// Each figure is the median of five runs.

#include "bench/benchsupport.h"
#include "foundation/programstyle.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "purchasing/logic/purchaseorderlist.h"
#include "purchasing/purchasemanagement.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QLineEdit>

namespace {

const int kOrders = 100000;
const int kItemsPerOrder = 10;
const int kVendors = 1000;
const int kProducts = 1000;
const int kRuns = 5;
// Vendor 1 of the generated ones is "Rare Vendor": every 1000th order is his.
const int kRareStep = kOrders / 100;

bool fill(QSqlDatabase db)
{
    return exec(db, QStringLiteral("INSERT INTO tblVendors (ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER) SELECT 1000 + "
                                   "seq, IF(seq = 0, 'Rare Vendor', CONCAT('Vendor ', seq)), '', '', '' FROM seq_0_to_%1")
                        .arg(kVendors - 1))
        && exec(db, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (1000, 'Stationery')"))
        && exec(db, QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                   "TAX_RATE) SELECT 1000 + seq, 1000, CONCAT('P', seq), CONCAT('Product ', seq), 1, 10 "
                                   "FROM seq_0_to_%1")
                        .arg(kProducts - 1))
        && exec(db, QStringLiteral("INSERT INTO tblPOrders (ID, VENDOR_ID, STATUS, SENT_DATE, DELIVERY_DATE, SUB_TOTAL, "
                                   "SALES_TAX, TOTAL, NOTES, LAST_MODIFIED, PAYMENT_STATUS, PAID_AMOUNT) SELECT seq, "
                                   "IF(seq MOD %1 = 0, 1000, 1001 + seq MOD %2), seq MOD 5, '2025-01-01' + INTERVAL seq "
                                   "MOD 700 DAY, '2025-01-15' + INTERVAL seq MOD 700 DAY, 100, 10, 110, 'Bench', "
                                   "'2025-01-01 10:00:00', seq MOD 3, 0 FROM seq_1_to_%3")
                        .arg(kRareStep)
                        .arg(kVendors - 1)
                        .arg(kOrders))
        && exec(db, QStringLiteral("INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, UNIT_PRICE, LINE_TOTAL, "
                                   "BATCH_NUMBER) SELECT seq DIV %1 + 1, 1000 + seq MOD %2, 1, 10, 10, 'B' FROM "
                                   "seq_0_to_%3")
                        .arg(kItemsPerOrder)
                        .arg(kProducts)
                        .arg(kOrders * kItemsPerOrder - 1));
}

// A list statement's first page alone, as the paged model reads it: bound,
// run and read in full, in milliseconds.
qint64 firstPageAlone(QSqlDatabase db, const PagedStatement& statement)
{
    QElapsedTimer clock;
    clock.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(statement.text + QStringLiteral(" ORDER BY ") + statement.key + QStringLiteral(" LIMIT ")
                  + QString::number(PagedQueryModel::pageSize));
    for (const QVariant& value : statement.values)
        query.addBindValue(value);
    if (!query.exec())
        benchOut() << "Statement failed: " << query.lastError().text() << Qt::endl;
    while (query.next()) {
    }
    return clock.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does

    ShopDatabases shop(QStringLiteral("benchpo"));
    QString error;
    if (!shop.create(&error)) {
        benchOut() << "Cannot create the databases: " << error << Qt::endl;
        return 1;
    }
    QElapsedTimer fillClock;
    fillClock.start();
    if (!fill(shop.inventory.connection()))
        return 1;
    benchOut() << "Filled " << kOrders << " purchase orders and " << kOrders * kItemsPerOrder << " items in "
               << fillClock.elapsed() << " ms; " << kRuns << " runs each." << Qt::endl;
    QSqlDatabase inventory = *DatabaseManager::instance()->inventoryDatabase();

    PurchaseOrderSearch rare;
    rare.vendorName = QStringLiteral("Rare Vendor");
    Figure open{"open to first paint"};
    Figure vendor{"search by vendor"};
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto* list = new PurchaseManagement(nullptr);
        auto* table = list->findChild<QTableView*>(QStringLiteral("tableViewItems"));
        PaintWatch openWatch(table->viewport(), clock);
        list->resize(1280, 800);
        list->show();
        open.screen << openWatch.waitForPaint();
        open.rows = table->model()->rowCount();
        open.floor << sqlAlone(inventory, QStringLiteral("SELECT COUNT(*) FROM tblPOrders"))
                       + firstPageAlone(inventory, purchaseOrderListQuery(PurchaseOrderSearch()));

        list->findChild<QLineEdit*>(QStringLiteral("editName"))->setText(QStringLiteral("Rare Vendor"));
        vendor.screen << untilPainted(table, [list] { list->on_buttonSearch_clicked(); });
        vendor.rows = table->model()->rowCount();
        vendor.floor << firstPageAlone(inventory, purchaseOrderListQuery(rare));
        delete list;
    }
    for (const Figure* figure : {&open, &vendor})
        benchOut() << QString::fromLatin1(figure->name).leftJustified(24)
                   << QString::number(figure->rows).rightJustified(4) << " rows: screen median "
                   << QString::number(median(figure->screen)).rightJustified(5) << " ms, SQL alone median "
                   << QString::number(median(figure->floor)).rightJustified(5) << " ms" << Qt::endl;
    return 0;
}
