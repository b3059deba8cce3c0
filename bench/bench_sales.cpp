// The sales list over a large history.
//
//   bench_sales [SALES [LINES_PER_SALE [sort [keep-tz] | names NAMES]]]      (default: 300000 5)
//
// Fills throw-away databases on the private test server (TILLVANE_TEST_DB_HOST,
// _PORT, _USER, _PASSWORD) with 300,000 sales and 1,500,000 sale lines (or
// SALES sales of LINES_PER_SALE lines each), then measures the time from
// constructing the sales list to the first paint of its table, a search by
// customer (100 sales), a search by transaction date (one day), and opening
// one sale's lines, each until the table has painted; beside each the time of
// the same SQL alone (the statements run and read in full on the same
// connection), the two in turn. The search by customer stands also beside the
// statement that searched before the customers' names were indexed (a LIKE on
// every sale) and the names alone: read through their grams, as the program
// does, beside the same statements alone and beside the names read along the
// index on CUSTOMER (as before the grams), for the rare customer and for a
// text held by several names whose grams are common ("Customer 1234"), the
// three in turn. The sales are for 5,000 customers, or NAMES with "names".
// Each figure is the median of five runs, with the spread and the machine's
// load.
// With "sort" it measures instead, five runs after one that is not counted,
// the sorting box ticked and a click on the "Customer Name" title (an indexed
// column) and on "Total" (none), each until the table has painted, beside the
// same page's statement alone; then the export of the whole list sorted by
// customer, beside the MariaDB client writing the same statement's rows
// (`mariadb --batch -e`), the two in turn; with the rows the list holds after
// each step and the process's peak memory. The program names the local time
// zone's file in TZ at start, as the program does; keep-tz leaves TZ as it is,
// to measure what the C library's look at the zone's file for each converted
// date costs.

#include "bench/benchsupport.h"
#include "foundation/programstyle.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/salecustomergrams.h"
#include "foundation/tableexport.h"
#include "pos/logic/salessqltablemodel.h"
#include "pos/salesmanagement.h"
#include "shell/programentry.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

int kSales = 300000;
int kLinesPerSale = 5;
int kCustomers = 5000;
const int kRuns = 5;
// Sales per filling statement, which the server stores well within the connection's read timeout.
const int kSalesPerChunk = 250000;
// A sale every five minutes from this day on: 288 a day.
const QDate kFirstDay(2024, 1, 1);
const QDate kSearchedDay(2025, 3, 14);

// Every (SALES / 100)th sale is for "Rare Customer": 100 sales; the others
// are for 5,000 customers (or kCustomers), whose names are then cut into grams
// as the sales database's upgrade does.
bool fill(QSqlDatabase sales)
{
    for (int first = 1; first <= kSales; first += kSalesPerChunk) {
        const int last = std::min(kSales, first + kSalesPerChunk - 1);
        const bool filled = exec(
            sales,
            QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID, "
                           "AMOUNT_DUE, TOTAL_TAX, INVOICE_MODE, STATUS, SENT_DATE, DUE_DATE, PAYMENT_TYPE) "
                           "SELECT seq, 'anna', IF(seq MOD %1 = 0, 'Rare Customer', CONCAT('Customer ', seq MOD "
                           "%5)), '%2' + INTERVAL 5 * seq MINUTE, 53.75, 53.75, 0, 3.75, seq MOD 2, 2, DATE('%2' + "
                           "INTERVAL 5 * seq MINUTE), DATE('%2' + INTERVAL 5 * seq MINUTE), 'CASH' FROM seq_%3_to_%4")
                .arg(kSales / 100)
                .arg(kFirstDay.toString(Qt::ISODate))
                .arg(first)
                .arg(last)
                .arg(kCustomers));
        if (!filled)
            return false;
    }
    QElapsedTimer clock;
    clock.start();
    if (!exec(sales, SaleCustomerGrams::fillFromSalesStatement())
        || !exec(sales, QStringLiteral("ANALYZE TABLE tblSaleCustomerGrams")))
        return false;
    benchOut() << "The grams of the customers' names filled in " << clock.elapsed() << " ms" << Qt::endl;
    return kLinesPerSale == 0
        || exec(sales,
                QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                               "PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, "
                               "BAR_CODE, ITEMS_PER_UNIT, CATEGORY, TAX_RATE) SELECT seq DIV %1 + 1, seq MOD %1 + 1, "
                               "CONCAT('Product ', seq MOD 997), 1, 6, 10, '0', 0, 10, 6, 0.75, CONCAT('S', seq MOD "
                               "997), 1, 'Drinks', 7.5 FROM seq_0_to_%2")
                    .arg(kLinesPerSale)
                    .arg(kSales * kLinesPerSale - 1));
}

const char kColumns[] = "ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID, AMOUNT_DUE, TOTAL_TAX, INVOICE_MODE, "
                        "STATUS, SENT_DATE, DUE_DATE, CUSTOMER_ID, SHIP_TO_CUSTOMER_ADDR, SHIP_NAME, SHIP_ADDRESS, "
                        "SHIP_CONTACT, SHIP_VIA, NOTES, TOTAL_DISCOUNT, PAYMENT_TYPE, REFERENCE_NUMBER, STORE_ID, "
                        "TERMINAL_ID";

QString sortedSales(const char* column, const QString& limit)
{
    return QStringLiteral("SELECT %1 FROM tblSalesTransactions ORDER BY %2, ID%3")
        .arg(QLatin1String(kColumns), QLatin1String(column), limit);
}

void printSorted(const Figure& figure, double peak)
{
    benchOut() << QString::fromLatin1(figure.name).leftJustified(26) << " list holds "
               << QString::number(figure.rows).rightJustified(4) << " rows: screen median "
               << QString::number(median(figure.screen)).rightJustified(6) << " ms (" << spread(figure.screen)
               << "), floor median " << QString::number(median(figure.floor)).rightJustified(6) << " ms ("
               << spread(figure.floor) << "), peak " << QString::number(peak, 'f', 0) << " MiB" << Qt::endl;
}

// The sorting clicks and the sorted export (see the top).
void measureSorting(QSqlDatabase sales, const QString& database)
{
    const QString exported = QDir::temp().filePath(QStringLiteral("bench_sales.csv"));
    const QString page = QStringLiteral(" LIMIT 256");
    Figure byCustomer{"tick, click Customer Name"};
    Figure byTotal{"click Total (no index)"};
    Figure exportAll{"export sorted by customer"};
    double sortPeak = 0;
    double exportPeak = 0;
    for (int run = 0; run <= kRuns; ++run) {
        auto* list = new SalesManagement(nullptr, false, false, 0);
        auto* table = list->findChild<QTableView*>(QStringLiteral("tableViewSales"));
        list->resize(1280, 800);
        list->show();
        QApplication::processEvents();

        resetPeakMemory();
        const qint64 customer = untilPainted(table, [list, table] {
            list->findChild<QCheckBox*>(QStringLiteral("checkEnableSorting"))->setChecked(true);
            table->horizontalHeader()->setSortIndicator(SalesListColumn::Customer, Qt::AscendingOrder);
        });
        byCustomer.rows = table->model()->rowCount();
        const qint64 customerFloor = sqlAlone(sales, sortedSales("CUSTOMER", page));
        const qint64 total = untilPainted(table, [table] {
            table->horizontalHeader()->setSortIndicator(SalesListColumn::GrandTotal, Qt::AscendingOrder);
        });
        byTotal.rows = table->model()->rowCount();
        const qint64 totalFloor = sqlAlone(sales, sortedSales("GRAND_TOTAL", page));
        sortPeak = std::max(sortPeak, peakMemory());

        table->horizontalHeader()->setSortIndicator(SalesListColumn::Customer, Qt::AscendingOrder);
        resetPeakMemory();
        QFile file(exported);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            return;
        QTextStream stream(&file);
        QElapsedTimer clock;
        clock.start();
        writeTableToStream(stream, table);
        stream.flush();
        file.close();
        const qint64 exportMs = clock.elapsed();
        exportPeak = std::max(exportPeak, peakMemory());
        exportAll.rows = table->model()->rowCount();
        const qint64 clientExport = clientMs(database, sortedSales("CUSTOMER", QString()), exported);
        delete list;
        if (run == 0) // the first reads the pages into the buffer pool
            continue;
        byCustomer.screen << customer;
        byCustomer.floor << customerFloor;
        byTotal.screen << total;
        byTotal.floor << totalFloor;
        exportAll.screen << exportMs;
        exportAll.floor << clientExport;
    }
    QFile::remove(exported);
    printSorted(byCustomer, sortPeak);
    printSorted(byTotal, sortPeak);
    printSorted(exportAll, exportPeak);
    benchOut() << "TZ " << (qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ") : QByteArray("unset")) << "; load "
               << machineLoad() << Qt::endl;
}

// A typed customer text, the grams of it the search counts, and the one it
// then reads the names through (the rarest).
struct TypedName
{
    const char* text;
    QStringList counted;
    const char* rarest;
};

const TypedName kRare{"Rare Customer", {"Rar", "re ", " Cu", "ust", "tom", "mer"}, "Rar"};
const TypedName kMany{"Customer 1234", {"Cus", "sto", "ome", "er ", " 12", "234"}, "234"};

// The statements with which the program finds the names that hold the text, alone.
qint64 namesAlone(QSqlDatabase sales, const TypedName& typed)
{
    QStringList counts;
    for (const QString& gram : typed.counted)
        counts << QStringLiteral("SELECT COUNT(*) FROM (SELECT 1 FROM tblSaleCustomerGrams WHERE GRAM = '%1' LIMIT "
                                 "1000) g")
                      .arg(gram);
    return sqlAlone(sales, counts.join(QLatin1String(" UNION ALL ")))
        + sqlAlone(sales, QStringLiteral("SELECT CUSTOMER FROM tblSaleCustomerGrams WHERE GRAM = '%1' AND CUSTOMER "
                                         "COLLATE utf8mb4_unicode_ci LIKE '%%2%' LIMIT 1001")
                              .arg(QLatin1String(typed.rarest), QLatin1String(typed.text)));
}

// The names that hold the text: read by the program, by its statements alone,
// and by the statement before the grams alone, in turn.
void measureNames(QSqlDatabase sales, const TypedName& typed)
{
    QVector<qint64> program, floor, before;
    int names = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        QVariantList found;
        SaleCustomerGrams::namesContaining(sales, QLatin1String(typed.text), 1000, &found);
        program << clock.elapsed();
        names = found.size();
        floor << namesAlone(sales, typed);
        before << sqlAlone(sales, QStringLiteral("SELECT DISTINCT CUSTOMER FROM tblSalesTransactions WHERE CUSTOMER "
                                                 "LIKE '%%1%' LIMIT 1001")
                                      .arg(QLatin1String(typed.text)));
    }
    benchOut() << "names holding \"" << typed.text << "\" (" << names << "): program median " << median(program)
        << " ms (" << spread(program) << "), its statements alone " << median(floor) << " ms (" << spread(floor)
        << "), along the index on CUSTOMER as before " << median(before) << " ms (" << spread(before) << "); load "
        << machineLoad() << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    const bool sorting = argc > 3 && QLatin1String(argv[3]) == QLatin1String("sort");
    if (!(argc > 4 && QLatin1String(argv[4]) == QLatin1String("keep-tz")))
        ProgramEntry::fixTimeZone();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does
    if (argc > 1)
        kSales = QString::fromLatin1(argv[1]).toInt();
    if (argc > 2)
        kLinesPerSale = QString::fromLatin1(argv[2]).toInt();
    if (argc > 4 && QLatin1String(argv[3]) == QLatin1String("names"))
        kCustomers = QString::fromLatin1(argv[4]).toInt();

    ShopDatabases shop(QStringLiteral("benchsales"));
    QString error;
    if (!shop.create(&error)) {
        benchOut() << "Cannot create the databases: " << error << Qt::endl;
        return 1;
    }
    MessageSettings::instance()->flag(QStringLiteral("err_msg_12")).show = false;
    MessageSettings::instance()->flag(QStringLiteral("err_msg_20")).show = false;
    QSqlDatabase sales = *DatabaseManager::instance()->salesDatabase();

    QElapsedTimer fillClock;
    fillClock.start();
    if (!fill(shop.sales.connection()) || !exec(sales, QStringLiteral("ANALYZE TABLE tblSalesTransactions")))
        return 1;
    benchOut() << "Filled " << kSales << " sales of " << kCustomers + 1 << " customers and "
        << qint64(kSales) * kLinesPerSale << " sale lines in "
        << fillClock.elapsed() << " ms; " << kRuns << " runs each; load " << machineLoad() << Qt::endl;
    if (sorting) {
        measureSorting(sales, shop.sales.name());
        return 0;
    }

    const QString columns = QStringLiteral("SELECT * FROM tblSalesTransactions WHERE ");
    const QString day = kSearchedDay.toString(Qt::ISODate);
    Figure open{"open to first paint"};
    Figure customer{"search by customer"};
    Figure date{"search by one day"};
    Figure lines{"open one sale's lines"};
    QVector<qint64> customerBefore;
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
        // The names that hold the text through their grams, then the first page of their sales.
        customer.floor << namesAlone(sales, kRare) + sqlAlone(sales, columns
                               + QStringLiteral("CUSTOMER IN ('Rare Customer') AND CUSTOMER LIKE '%Rare Customer%' "
                                                "ORDER BY ID LIMIT 256"));
        customerBefore << sqlAlone(sales, columns + QStringLiteral("CUSTOMER LIKE '%Rare Customer%' ORDER BY ID LIMIT 256"));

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
            << " rows: screen median " << QString::number(median(figure->screen)).rightJustified(5) << " ms ("
            << spread(figure->screen) << "), SQL alone median " << QString::number(median(figure->floor)).rightJustified(5)
            << " ms (" << spread(figure->floor) << ")" << Qt::endl;
    benchOut() << "the customer search's statement before its names were indexed (a LIKE on every sale) alone: median "
        << median(customerBefore) << " ms (" << spread(customerBefore) << "); load " << machineLoad() << Qt::endl;
    for (const TypedName& typed : {kRare, kMany})
        measureNames(sales, typed);
    return 0;
}
