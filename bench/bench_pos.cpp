// Rings up 1,000 lines on one sale against the private server and reports the
// time per line: what the cashier waits for at the sale screen (the entry and
// the repaint that follows it), the sale session's entry without a screen, and
// the floor, the statements the entry runs (read the batch, then insert the
// line and change the stock in one transaction on one connection), prepared
// once and run bare. Prints median, 99th percentile and the medians of the
// first and last 50 lines, which show whether a line costs more as the sale
// grows, and the statements the server received per screen line. The three
// take turns, 200 lines each, so that a change in the machine's or the
// server's speed meets all three alike.
// Then 100 lines through a relay that adds 10 ms each way, the way a till far
// from its server rings them up, beside the floor: one round trip through the
// same relay.
// Then, with 5,000 batches marked for the product buttons: the screen's
// construction (the single read and the first page) and a page change, medians
// of five, beside the read alone, the two in turn.

#include "foundation/logic/appcontext.h"
#include "foundation/programstyle.h"
#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "pos/logic/productbuttonentry.h"
#include "pos/logic/salesession.h"
#include "tests/pos/posfixture.h"
#include "tests/support/sqlrelay.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QSqlDriver>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

const int LINES = 1000;
const int LINES_IN_TURN = 200;
const int RELAYED_LINES = 100;
const int RELAY_LATENCY_MS = 10;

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

// Milliseconds of each call, lines first to last; afterLine runs between the lines, untimed.
QVector<double> timeLines(const std::function<bool(int)>& ringUpLine,
                          const std::function<bool(int)>& afterLine = [](int) { return true; }, int lines = LINES,
                          int first = 1)
{
    QVector<double> times;
    QElapsedTimer timer;
    for (int line = first; line < first + lines; ++line) {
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
        median(times.mid(0, 50)), median(times.mid(times.size() - 50)));
    out().flush();
}

void reportMedian(const QString& name, const QVector<double>& times)
{
    out() << qSetFieldWidth(34) << Qt::left << name << qSetFieldWidth(0)
          << QString::asprintf("median %7.3f ms\n", median(times));
    out().flush();
}

// The server's counters of the commands a client sends, summed over all connections.
QMap<QString, qint64> commandCounters(const QSqlDatabase& db)
{
    QMap<QString, qint64> counters;
    QSqlQuery status(db);
    status.exec(QStringLiteral("SHOW GLOBAL STATUS WHERE Variable_name IN ('Com_stmt_prepare', 'Com_stmt_execute', "
                               "'Com_stmt_close', 'Com_stmt_reset', 'Com_begin', 'Com_commit', 'Com_rollback', "
                               "'Com_select', 'Com_insert', 'Com_update', 'Com_delete', 'Questions')"));
    while (status.next())
        counters.insert(status.value(0).toString(), status.value(1).toLongLong());
    return counters;
}

// The sale screen in a window, ringing up lines one block after another; the
// server's commands counted over its blocks only.
class ScreenLines
{
public:
    explicit ScreenLines(const QSqlDatabase& monitor)
        : m_monitor(monitor)
        , m_screen(new CPOS(&m_host))
    {
        (new QGridLayout(&m_host))->addWidget(m_screen);
        m_host.resize(1280, 800);
        m_host.show();
        QCoreApplication::processEvents();
        m_code = m_screen->findChild<QLineEdit*>(QStringLiteral("lineEditBarCode"));
        m_total = m_screen->findChild<QLineEdit*>(QStringLiteral("lineEditTotal"));
    }

    QVector<double> ring(int lines, int first)
    {
        const QMap<QString, qint64> before = commandCounters(m_monitor);
        const QVector<double> times = timeLines(
            [this](int) {
                m_code->setText(QStringLiteral("EGG-12"));
                m_screen->on_lineEditBarCode_returnPressed();
                // The repaint that follows the entry, as at the till.
                QCoreApplication::processEvents();
                return true;
            },
            [this](int line) {
                return m_total->text() == AppContext::instance()->locale->toString(line * 12.0, 'f', 2);
            },
            lines, first);
        const QMap<QString, qint64> after = commandCounters(m_monitor);
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            m_commands[it.key()] += it.value() - before.value(it.key());
        return times;
    }

    // The server's commands per line rung up here.
    void reportCommands() const
    {
        out() << "server commands per screen line:";
        for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it)
            out() << QString::asprintf("  %s %.2f", qPrintable(it.key()), it.value() / double(LINES));
        out() << "\n";
        out().flush();
    }

private:
    QSqlDatabase m_monitor;
    QDialog m_host;
    CPOS* m_screen;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_total = nullptr;
    QMap<QString, qint64> m_commands;
};

// A sale session without a screen, ringing up lines one block after another.
class SessionLines
{
public:
    SessionLines(const QSqlDatabase& inventory, const QSqlDatabase& sales)
        : m_session(inventory, sales, SaleSettings(), QLocale::c())
    {
        m_session.createSale(QStringLiteral("bench"), QDateTime::currentDateTime());
    }

    QVector<double> ring(int lines, int first = 1)
    {
        return timeLines(
            [this](int) {
                return m_session.enterLine(QStringLiteral("EGG-12"), LineRequest()).result
                    == LineOutcome::Result::Added;
            },
            [](int) { return true; }, lines, first);
    }

private:
    SaleSession m_session;
};

// Lines through a relay with latency, beside one round trip through it.
void throughTheRelay(const QSqlDatabase& inventory, const QSqlDatabase& sales)
{
    SqlRelay relay;
    relay.setLatency(RELAY_LATENCY_MS);
    const QSqlDatabase relayedInventory = relay.connection(QStringLiteral("relayed_inventory"), inventory.databaseName());
    const QSqlDatabase relayedSales = relay.connection(QStringLiteral("relayed_sales"), sales.databaseName());
    QVector<double> roundTrips;
    QElapsedTimer timer;
    QSqlQuery ping(relayedSales);
    for (int trip = 0; trip < 21; ++trip) {
        timer.start();
        ping.exec(QStringLiteral("DO 1"));
        roundTrips << timer.nsecsElapsed() / 1e6;
    }
    const QVector<double> times = SessionLines(relayedInventory, relayedSales).ring(RELAYED_LINES);
    out() << RELAYED_LINES << " lines through a relay adding " << RELAY_LATENCY_MS << " ms each way\n";
    report(QStringLiteral("sale session entry, relayed"), times);
    reportMedian(QStringLiteral("floor: one round trip, relayed"), roundTrips);
    if (!times.isEmpty())
        out() << QString::asprintf("a line takes %.2f round trips\n", median(times) / median(roundTrips));
    out().flush();
}

QString quoted(const QSqlDatabase& db)
{
    return db.driver()->escapeIdentifier(db.databaseName(), QSqlDriver::TableName);
}

bool run(QSqlQuery& query, const QVariantList& values)
{
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    if (!query.exec())
        return false;
    while (query.next()) {
    }
    return true;
}

// The entry's statements with fixed values, prepared once and run bare on the
// sales connection, the inventory's tables named with their database; lines
// rung up one block after another.
class BareLines
{
public:
    BareLines(const QSqlDatabase& inventory, QSqlDatabase sales);
    QVector<double> ring(int lines, int first);

private:
    QSqlDatabase m_sales;
    QVariant m_sale;
    QSqlQuery m_read;
    QSqlQuery m_insert;
    QSqlQuery m_stock;
};

BareLines::BareLines(const QSqlDatabase& inventory, QSqlDatabase sales)
    : m_sales(sales)
    , m_read(sales)
    , m_insert(sales)
    , m_stock(sales)
{
    QSqlQuery saleRow(sales);
    saleRow.exec(QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, STATUS) VALUES ('bench', NOW(), -1)"));
    m_sale = saleRow.lastInsertId();
    const QString inv = quoted(inventory);
    const QString sal = quoted(sales);
    m_read.setForwardOnly(true);
    m_read.prepare(QStringLiteral(
                     "SELECT i.ID, p.NAME, p.ITEMS_PER_UNIT, i.EXPIRY_DATE,  i.SALE_PRICE, i.PURCHASE_PRICE, i.QUANTITY, "
                     "i.SUB_ITEMS, p.IMAGE_FILE, p.TAX_RATE, i.DISCOUNT,  p.ITEMS_PER_UNIT, p.UNIT_NAME, "
                     "p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM, i.REORDER_LEVEL, i.REORDER_QUANTITY, c.NAME "
                     "as CATEGORY FROM %1.tblInventory as i, %1.tblProducts as p, %1.tblProductCategories as c WHERE "
                     "p.ID = i.PRODUCT_ID AND c.ID = p.CATEGORY_ID AND i.BAR_CODE = ?")
                     .arg(inv));
    m_insert.prepare(QStringLiteral("INSERT INTO %1.tblSalesInvoice ( TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                                  "PURCHASE_PRICE, SALE_PRICE,  SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, "
                                  "SUB_TAX, BAR_CODE, ITEMS_PER_UNIT,  UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, "
                                  "CATEGORY, TAX_RATE, RETURNED) VALUES (?, ?, 'Eggs', 1, 6, 12, 0, 0, 12, 6, 0, "
                                  "'EGG-12', 12, 'Box', 'Egg', 1, 'Drinks', 0, 0)")
                       .arg(sal));
    m_stock.prepare(QStringLiteral("UPDATE %1.tblInventory SET SUB_ITEMS = QUANTITY * ? + SUB_ITEMS + ?, QUANTITY = "
                                 "SUB_ITEMS DIV ?, SUB_ITEMS = MOD(SUB_ITEMS, ?) WHERE ID = ?")
                      .arg(inv));
}

QVector<double> BareLines::ring(int lines, int first)
{
    return timeLines(
        [this](int line) {
            return run(m_read, {QStringLiteral("EGG-12")}) && m_sales.transaction() && run(m_insert, {m_sale, line})
                && run(m_stock, {12, -12, 12, 12, 3}) && m_sales.commit();
        },
        [](int) { return true; }, lines, first);
}

const int MARKED_BATCHES = 5000;
const int RUNS = 5;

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
    QVector<double> read;
    QElapsedTimer timer;
    // The screen's runs and the floor's in turn.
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

        timer.start();
        const QSqlDatabase& inventory = *DatabaseManager::instance()->inventoryDatabase();
        readProductButtonPage(inventory, countButtonPages(inventory, kAllCategories, 9), 1);
        read << timer.nsecsElapsed() / 1e6;
    }
    reportMedian(QStringLiteral("screen construction with buttons"), construction);
    reportMedian(QStringLiteral("page change"), pageChange);
    reportMedian(QStringLiteral("floor: the buttons' count and first page alone"), read);
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does

    PosFixture fixture;
    if (!fixture.create()) {
        out() << "cannot create the databases: " << fixture.error() << "\n";
        return 1;
    }
    fixture.execInventory(QStringLiteral("UPDATE tblInventory SET QUANTITY = 100000 WHERE BAR_CODE = 'EGG-12'"));
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;

    out() << LINES << " lines on one sale, time per line\n";
    DatabaseManager* databases = DatabaseManager::instance();
    const QSqlDatabase& inventory = *databases->inventoryDatabase();
    const QSqlDatabase& sales = *databases->salesDatabase();
    // The three in turn, a block of lines each.
    ScreenLines screen(inventory);
    SessionLines session(inventory, sales);
    BareLines floor(inventory, sales);
    QVector<double> screenTimes, sessionTimes, floorTimes;
    for (int first = 1; first <= LINES; first += LINES_IN_TURN) {
        screenTimes += screen.ring(LINES_IN_TURN, first);
        sessionTimes += session.ring(LINES_IN_TURN, first);
        floorTimes += floor.ring(LINES_IN_TURN, first);
    }
    screen.reportCommands();
    report(QStringLiteral("sale screen entry and repaint"), screenTimes);
    report(QStringLiteral("sale session entry"), sessionTimes);
    report(QStringLiteral("floor: the entry's statements"), floorTimes);
    throughTheRelay(inventory, sales);
    buttonFigures(fixture);
    return 0;
}
