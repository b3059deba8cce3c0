// Rings up 500 lines on one sale against the private server and reports the
// time per line: through the sale screen's entry, through the entry statements
// alone (SaleEntry, as the screen runs them), and the floor, the same SQL
// statements run bare. Prints median, 99th percentile and the medians of the
// first and last 50 lines, which show whether a line costs more as the sale grows.
// Then, with 5,000 batches marked for the product buttons: the screen's
// construction (the single read and the first page) and a page change, medians
// of five, beside the read alone.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "pos/logic/productbuttonentry.h"
#include "pos/logic/saleentry.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

const int LINES = 500;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double percentile99(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(qMin(values.size() - 1, int(values.size() * 0.99)));
}

// Milliseconds of each call; afterLine runs between the lines, untimed.
QVector<double> timeLines(const std::function<bool(int)>& ringUpLine,
                          const std::function<bool(int)>& afterLine = [](int) { return true; })
{
    QVector<double> times;
    QElapsedTimer timer;
    for (int line = 1; line <= LINES; ++line) {
        timer.start();
        const bool done = ringUpLine(line);
        times << timer.nsecsElapsed() / 1e6;
        if (!done || !afterLine(line)) {
            out() << "line " << line << " failed\n";
            return {};
        }
    }
    return times;
}

void report(const QString& name, const QVector<double>& times)
{
    if (times.isEmpty())
        return;
    out() << qSetFieldWidth(34) << Qt::left << name << qSetFieldWidth(0) << QString::asprintf(
        "median %7.3f ms   p99 %7.3f ms   first 50 %7.3f ms   last 50 %7.3f ms\n", median(times), percentile99(times),
        median(times.mid(0, 50)), median(times.mid(LINES - 50)));
    out().flush();
}

QVector<double> throughTheScreen()
{
    QDialog host;
    auto* layout = new QGridLayout(&host);
    auto* screen = new CPOS(&host);
    layout->addWidget(screen);
    host.resize(1280, 800);
    host.show();
    QCoreApplication::processEvents();
    auto* code = screen->findChild<QLineEdit*>(QStringLiteral("lineEditBarCode"));
    auto* total = screen->findChild<QLineEdit*>(QStringLiteral("lineEditTotal"));
    return timeLines(
        [&](int) {
            code->setText(QStringLiteral("EGG-12"));
            screen->on_lineEditBarCode_returnPressed();
            return true;
        },
        [&](int line) {
            // The screen repaints between the lines, as it does at the till.
            QCoreApplication::processEvents();
            return total->text() == AppContext::instance()->locale->toString(line * 12.0, 'f', 2);
        });
}

QVector<double> throughTheEntryStatements(const QSqlDatabase& inventory, const QSqlDatabase& sales)
{
    SaleEntry entry(inventory, sales);
    const QString sale = entry.createSale(QStringLiteral("bench"), false, QDateTime::currentDateTime());
    const SaleCalculator calculator(2, SaleCalculator::RoundUp, true);
    return timeLines([&](int line) {
        StockRecord stock;
        if (entry.readStock(QStringLiteral("EGG-12"), &stock) != SaleEntry::Lookup::Found)
            return false;
        LineRequest request;
        const LineAmounts amounts = calculator.lineAmounts(stock, request);
        if (!entry.insertLine(sale, line, QStringLiteral("EGG-12"), stock, request, amounts).isValid())
            return false;
        return entry.changeStock(stock.id, stock.itemsPerUnit, -request.quantity * stock.itemsPerUnit);
    });
}

bool run(QSqlQuery& query, const QString& statement, const QVariantList& values = {})
{
    query.prepare(statement);
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        return false;
    while (query.next()) {
    }
    return true;
}

// The screen's statements with fixed values and nothing around them.
QVector<double> bareStatements(QSqlDatabase inventory, QSqlDatabase sales, bool withLinesRefresh)
{
    QSqlQuery saleRow(sales);
    saleRow.exec(QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, STATUS) VALUES ('bench', NOW(), -1)"));
    const QVariant sale = saleRow.lastInsertId();
    return timeLines([&](int line) {
        QSqlQuery read(inventory);
        read.setForwardOnly(true);
        QSqlQuery write(sales);
        QSqlQuery stock(inventory);
        stock.setForwardOnly(true);
        const bool done =
            run(read,
                QStringLiteral(
                    "SELECT i.ID, p.NAME, p.ITEMS_PER_UNIT, i.EXPIRY_DATE,  i.SALE_PRICE, i.PURCHASE_PRICE, i.QUANTITY, "
                    "i.SUB_ITEMS, p.IMAGE_FILE, p.TAX_RATE, i.DISCOUNT,  p.ITEMS_PER_UNIT, p.UNIT_NAME, "
                    "p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM, i.REORDER_LEVEL, i.REORDER_QUANTITY, c.NAME "
                    "as CATEGORY FROM tblInventory as i, tblProducts as p, tblProductCategories as c WHERE p.ID = "
                    "i.PRODUCT_ID AND c.ID = p.CATEGORY_ID AND i.BAR_CODE = ?"),
                {QStringLiteral("EGG-12")})
            && run(write,
                   QStringLiteral("INSERT INTO tblSalesInvoice ( TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                                  "PURCHASE_PRICE, SALE_PRICE,  SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, "
                                  "SUB_TAX, BAR_CODE, ITEMS_PER_UNIT,  UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, "
                                  "CATEGORY, TAX_RATE, RETURNED) VALUES (?, ?, 'Eggs', 1, 6, 12, 0, 0, 12, 6, 0, "
                                  "'EGG-12', 12, 'Box', 'Egg', 1, 'Drinks', 0, 0)"),
                   {sale, line})
            && inventory.transaction()
            && run(stock, QStringLiteral("SELECT QUANTITY, SUB_ITEMS FROM tblInventory WHERE ID = ? FOR UPDATE"), {3})
            && run(stock, QStringLiteral(" UPDATE tblInventory SET QUANTITY = QUANTITY - 1 WHERE ID = ?"), {3})
            && inventory.commit();
        if (!done || !withLinesRefresh)
            return done;
        QSqlQuery lines(sales);
        return run(lines, QStringLiteral("SELECT * FROM tblSalesInvoice WHERE TRANSACTION_ID = ?"), {sale});
    });
}

const int MARKED_BATCHES = 5000;
const int RUNS = 5;

void reportMedian(const QString& name, const QVector<double>& times)
{
    out() << qSetFieldWidth(34) << Qt::left << name << qSetFieldWidth(0)
          << QString::asprintf("median %7.3f ms\n", median(times));
    out().flush();
}

void buttonFigures(PosFixture& fixture)
{
    fixture.execInventory(QStringLiteral("UPDATE tblInventory SET SHOW_ON_POS = 0"));
    fixture.execInventory(QStringLiteral(
        "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, SALE_PRICE, "
        "QUANTITY, SUB_ITEMS, DISCOUNT, SHOW_ON_POS) SELECT 1 + seq % 3, 1, CONCAT('BTN', seq), 'B', 1, 2, 10, 0, 0, 1 "
        "FROM seq_1_to_%1").arg(MARKED_BATCHES));
    out() << MARKED_BATCHES << " batches on the product buttons\n";

    QVector<double> construction;
    QVector<double> pageChange;
    QElapsedTimer timer;
    for (int run = 0; run < RUNS; ++run) {
        QDialog host;
        auto* layout = new QGridLayout(&host);
        timer.start();
        auto* screen = new CPOS(&host);
        construction << timer.nsecsElapsed() / 1e6;
        layout->addWidget(screen);
        host.show();
        QCoreApplication::processEvents();
        timer.start();
        screen->on_nextButton_clicked();
        QCoreApplication::processEvents();
        pageChange << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(QStringLiteral("screen construction with buttons"), construction);
    reportMedian(QStringLiteral("page change"), pageChange);

    QVector<double> read;
    for (int run = 0; run < RUNS; ++run) {
        timer.start();
        readProductButtonEntries(*DatabaseManager::instance()->inventoryDatabase());
        read << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(QStringLiteral("floor: the buttons' read alone"), read);
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);

    PosFixture fixture;
    if (!fixture.create()) {
        out() << "cannot create the databases: " << fixture.error() << "\n";
        return 1;
    }
    fixture.execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 100000 WHERE BAR_CODE = 'EGG-12'"));
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;

    out() << LINES << " lines on one sale, time per line\n";
    report(QStringLiteral("sale screen entry"), throughTheScreen());
    DatabaseManager* databases = DatabaseManager::instance();
    report(QStringLiteral("entry statements (SaleEntry)"),
           throughTheEntryStatements(*databases->inventoryDatabase(), *databases->salesDatabase()));
    report(QStringLiteral("floor: bare SQL"), bareStatements(*databases->inventoryDatabase(), *databases->salesDatabase(), false));
    report(QStringLiteral("floor: bare SQL + lines refresh"),
           bareStatements(*databases->inventoryDatabase(), *databases->salesDatabase(), true));
    buttonFigures(fixture);
    return 0;
}
