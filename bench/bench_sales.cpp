// The sales list over a large history.
//
// Fills throw-away databases on the private test server (TILLVANE_TEST_DB_HOST,
// _PORT, _USER, _PASSWORD) with 300,000 sales and 1,500,000 sale lines, then
// measures the time from constructing the sales list to the first paint of its
// table, a search by customer (100 sales), a search by transaction date (one
// day), and opening one sale's lines, each until the table has painted; beside
// each the time of the same SQL alone (the statement run and read in full on
// the same connection). Each figure is the median of five runs.

#include "bench/benchsupport.h"
#include "foundation/programstyle.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "pos/salesmanagement.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

const int kSales = 300000;
const int kLinesPerSale = 5;
const int kRuns = 5;
// Every 3000th sale is for "Rare Customer": 100 sales.
const int kRareStep = kSales / 100;
// A sale every five minutes from this day on: 288 a day.
const QDate kFirstDay(2024, 1, 1);
const QDate kSearchedDay(2025, 3, 14);

bool fill(QSqlDatabase sales)
{
    return exec(sales,
                QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID, "
                               "AMOUNT_DUE, TOTAL_TAX, INVOICE_MODE, STATUS, SENT_DATE, DUE_DATE, PAYMENT_TYPE) "
                               "SELECT seq, 'anna', IF(seq MOD %1 = 0, 'Rare Customer', CONCAT('Customer ', seq MOD "
                               "5000)), '%2' + INTERVAL 5 * seq MINUTE, 53.75, 53.75, 0, 3.75, seq MOD 2, 2, DATE('%2' + "
                               "INTERVAL 5 * seq MINUTE), DATE('%2' + INTERVAL 5 * seq MINUTE), 'CASH' FROM seq_1_to_%3")
                    .arg(kRareStep)
                    .arg(kFirstDay.toString(Qt::ISODate))
                    .arg(kSales))
        && exec(sales,
                QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                               "PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, "
                               "BAR_CODE, ITEMS_PER_UNIT, CATEGORY, TAX_RATE) SELECT seq DIV %1 + 1, seq MOD %1 + 1, "
                               "CONCAT('Product ', seq MOD 997), 1, 6, 10, '0', 0, 10, 6, 0.75, CONCAT('S', seq MOD "
                               "997), 1, 'Drinks', 7.5 FROM seq_0_to_%2")
                    .arg(kLinesPerSale)
                    .arg(kSales * kLinesPerSale - 1));
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does

    ShopDatabases shop(QStringLiteral("benchsales"));
    QString error;
    if (!shop.create(&error)) {
        benchOut() << "Cannot create the databases: " << error << Qt::endl;
        return 1;
    }
    MessageSettings::instance()->flag(QStringLiteral("err_msg_12")).show = false;
    QSqlDatabase sales = *DatabaseManager::instance()->salesDatabase();

    QElapsedTimer fillClock;
    fillClock.start();
    if (!fill(shop.sales.connection()))
        return 1;
    benchOut() << "Filled " << kSales << " sales and " << kSales * kLinesPerSale << " sale lines in " << fillClock.elapsed()
        << " ms; " << kRuns << " runs each." << Qt::endl;

    const QString columns = QStringLiteral("SELECT * FROM tblSalesTransactions WHERE ");
    const QString day = kSearchedDay.toString(Qt::ISODate);
    Figure open{"open to first paint"};
    Figure customer{"search by customer"};
    Figure date{"search by one day"};
    Figure lines{"open one sale's lines"};
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        auto* list = new SalesManagement(nullptr, false, false, 0);
        auto* table = list->findChild<QTableView*>(QStringLiteral("tableViewSales"));
        PaintWatch openWatch(table->viewport(), clock);
        list->resize(1280, 800);
        list->show();
        open.screen << openWatch.waitForPaint();
        open.rows = table->model()->rowCount();
        open.floor << sqlAlone(sales, columns + QStringLiteral("1 = 1 ORDER BY ID LIMIT 256"));

        list->findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"))->setText(QStringLiteral("Rare Customer"));
        customer.screen << untilPainted(table, [list] { list->on_buttonSearch_clicked(); });
        customer.rows = table->model()->rowCount();
        customer.floor << sqlAlone(sales, columns + QStringLiteral("CUSTOMER LIKE '%Rare Customer%' ORDER BY ID"));

        list->findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"))->clear();
        list->findChild<QCheckBox*>(QStringLiteral("checkBoxEnableDate"))->setChecked(true);
        list->findChild<QDateEdit*>(QStringLiteral("dateEdit"))->setDate(kSearchedDay);
        date.screen << untilPainted(table, [list] { list->on_buttonSearch_clicked(); });
        date.rows = table->model()->rowCount();
        date.floor << sqlAlone(sales, columns
                                          + QStringLiteral("TIME_STAMP >= '%1' AND TIME_STAMP < '%1' + INTERVAL 1 DAY "
                                                           "ORDER BY ID")
                                                .arg(day));

        auto* details = list->findChild<QTableView*>(QStringLiteral("tableViewDetails"));
        const QModelIndex first = table->model()->index(0, 0);
        const QString saleId = first.data().toString();
        lines.screen << untilPainted(details, [list, first] { list->OnRowDoubleClicked(first); });
        lines.rows = details->model()->rowCount();
        lines.floor << sqlAlone(sales, QStringLiteral("SELECT * FROM tblSalesInvoice WHERE TRANSACTION_ID = ") + saleId);
        delete list;
    }
    for (const Figure* figure : {&open, &customer, &date, &lines})
        benchOut() << QString::fromLatin1(figure->name).leftJustified(24) << QString::number(figure->rows).rightJustified(4)
            << " rows: screen median " << QString::number(median(figure->screen)).rightJustified(5)
            << " ms, SQL alone median " << QString::number(median(figure->floor)).rightJustified(5) << " ms"
            << Qt::endl;
    return 0;
}
