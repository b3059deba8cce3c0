// Times of the canned reports on a large sales history.
//
// Fills a throw-away inventory and sales database pair on the private test
// server (TILLVANE_TEST_DB_HOST, _PORT, _USER, _PASSWORD) with 1,000,000 sale
// lines (or the number given as the first argument, such as 10000000) over the
// two years up to now (or the number of days given as the second argument) and
// 100,000 stock batches, then measures
// for each report the time from the report's start until the viewer has
// painted its table, beside the same statements run alone in the MariaDB
// client (the floor, the client's own timing of each statement; a long
// period's parts each in a client of its own, all at once, as the program
// reads them, the longest counted), each
// period's sums as one statement in the client and in this program, a bare
// dialog with a table (Qt's own cost of showing one), and the sales list's
// search for today beside its statement alone. Each figure is the median of
// several runs after one run that is not counted; the program's runs and the
// client's take turns, so that a change in the server's or the machine's
// speed meets both alike. Ends with the server's EXPLAIN of the financial
// reports' statements.

#include "bench/benchsupport.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/money.h"
#include "foundation/logic/salesperiod.h"
#include "foundation/logic/sqlcall.h"
#include "pos/salesmanagement.h"
#include "reports/logic/keptdaytotals.h"
#include "reports/logic/periodread.h"
#include "reports/logic/reportdefinition.h"
#include "reports/reportgenerator.h"
#include "reports/reportviewer.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardItemModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <future>
#include <vector>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const int kLinesPerSale = 4;
int kDays = 730; // the history's length, which the second argument may change
const int kProducts = 10000;
const int kBatches = 100000;
const int kCategories = 20;
const int kRuns = 5;

// Sales per filling statement: 500,000 lines, which the server stores well
// within the connection's read timeout.
const int kSalesPerChunk = 125000;

// Rows come from the server's number sequences (seq_1_to_N), so filling takes
// seconds; each chunk of sales is one statement for the sales and one for their lines.
bool fillSales(QSqlDatabase db, int sales)
{
    for (int first = 1; first <= sales; first += kSalesPerChunk) {
        const QString range = QStringLiteral("seq_%1_to_%2").arg(first).arg(std::min(sales, first + kSalesPerChunk - 1));
        const bool filled =
            exec(db, QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, STATUS) "
                                    "SELECT seq, CONCAT('user ', seq % 5), CONCAT('Customer ', seq % 200), "
                                    "NOW() - INTERVAL (seq % %2) DAY - INTERVAL (seq * 7919 % 36000) SECOND, 2 "
                                    "FROM %1")
                         .arg(range)
                         .arg(kDays))
            && exec(db, QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, "
                                       "QUANTITY, PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, "
                                       "PURCHASE_SUB_TOTAL, SUB_TAX, CATEGORY, RETURNED) "
                                       "SELECT s.seq, l.seq, CONCAT('Product ', (s.seq * 4 + l.seq) % 1000), 1 + l.seq, "
                                       "1.5, 2.5, '0', 0.1, 2.5 * (1 + l.seq), 1.5 * (1 + l.seq), 0.25 * (1 + l.seq), "
                                       "CONCAT('Category ', (s.seq + l.seq) % %3), (s.seq + l.seq) % 50 = 0 "
                                       "FROM %1 s, seq_1_to_%2 l")
                            .arg(range)
                            .arg(kLinesPerSale)
                            .arg(kCategories));
        if (!filled)
            return false;
    }
    return true;
}

const char* const kSalesTables[] = {"tblSalesTransactions", "tblSalesInvoice"};

// Moves the sales and their lines between two databases of the server, an
// instant rename: a history filled once into a database of its own (named by
// TILLVANE_BENCH_KEPT_SALES) serves every run, and goes back there at the end.
bool moveSalesTables(QSqlDatabase db, const QString& from, const QString& to)
{
    QStringList moves;
    for (const char* table : kSalesTables)
        moves << QStringLiteral("`%1`.%3 TO `%2`.%3").arg(from, to, QLatin1String(table));
    return exec(db, QStringLiteral("SET foreign_key_checks = 0"))
        && exec(db, QStringLiteral("RENAME TABLE ") + moves.join(QStringLiteral(", ")))
        && exec(db, QStringLiteral("SET foreign_key_checks = 1"));
}

// Puts the kept history in place of the bench's empty tables.
bool takeKeptSales(QSqlDatabase db, const QString& kept, const QString& bench)
{
    QStringList tables;
    for (const char* table : kSalesTables)
        tables << QStringLiteral("`%1`.%2").arg(bench, QLatin1String(table));
    return exec(db, QStringLiteral("SET foreign_key_checks = 0"))
        && exec(db, QStringLiteral("DROP TABLE ") + tables.join(QStringLiteral(", ")))
        && moveSalesTables(db, kept, bench);
}

bool fillInventory(QSqlDatabase db)
{
    return exec(db, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) SELECT seq, CONCAT('Category ', seq) "
                                   "FROM seq_1_to_%1")
                        .arg(kCategories))
        && exec(db, QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                   "TAX_RATE) SELECT seq, 1 + seq % %2, CONCAT('P', seq), CONCAT('Product ', seq), 1, 10 "
                                   "FROM seq_1_to_%1")
                            .arg(kProducts)
                            .arg(kCategories))
        && exec(db, QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                   "EXPIRY_DATE, PURCHASE_PRICE, SALE_PRICE, QUANTITY) SELECT 1 + seq % %2, 1, "
                                   "CONCAT('S', seq), CONCAT('B', seq), '2030-01-01', 1.25, 2.5, CAST(seq % 40 AS SIGNED) - 5 "
                                   "FROM seq_1_to_%1")
                            .arg(kBatches)
                            .arg(kProducts))
        && exec(db, QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) SELECT "
                                   "1 + seq % 3, CURDATE() - INTERVAL (seq % %1) DAY, 10 + seq % 90, 'Expense' "
                                   "FROM seq_1_to_5000")
                            .arg(kDays));
}

// The statement with its bound values written in, as one types it into the client.
QString typed(const BoundStatement& statement)
{
    QString text = statement.text;
    for (auto value = statement.values.cbegin(); value != statement.values.cend(); ++value) {
        const QString literal = value.value().type() == QVariant::String
            ? QLatin1Char('\'') + value.value().toString() + QLatin1Char('\'')
            : value.value().toString();
        text.replace(QRegularExpression(QRegularExpression::escape(value.key()) + QStringLiteral("\\b")), literal);
    }
    return text;
}

// The grouping's sales of a part of a longer period, typed, with its groups' keys.
QString typedGrouping(const SalesGrouping& grouping, const SalesPeriod& part)
{
    return typed(salesGroupingReport(grouping, QString(), part.first, part.last, false, false, true).statement);
}

// A statement of the period for each of its parts, as the program reads them at once (PeriodRead).
QVector<QStringList> inParts(const SalesPeriod& period, const std::function<QString(const SalesPeriod&)>& typedOf)
{
    QVector<QStringList> clients;
    for (const auto& part : periodParts(period.first, period.last))
        clients << QStringList{typedOf({part.first, part.second})};
    return clients;
}

// Checks the viewer's radio of that caption, as a user chooses a grouping.
void checkRadio(ReportViewer* viewer, const QString& caption)
{
    for (QRadioButton* radio : viewer->findChildren<QRadioButton*>()) {
        if (radio->text() == caption && radio->isVisibleTo(viewer))
            radio->setChecked(true);
    }
}

// Runs a program with these arguments and gives what it wrote to its output;
// false when it could not start or failed. The program is spawned, not forked
// from this process (as QProcess does), whose pages would otherwise be
// shared until the child replaced itself and copied when this process next
// wrote them: a cost the program's next run would pay.
bool spawnedOutput(const QStringList& arguments, QByteArray* output)
{
    QVector<QByteArray> texts;
    for (const QString& argument : arguments)
        texts << argument.toLocal8Bit();
    QVector<char*> argv;
    for (QByteArray& text : texts)
        argv << text.data();
    argv << nullptr;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv.first(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char buffer[65536];
    ssize_t read = 0;
    while (started && (read = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output->append(buffer, int(read));
    close(pipeEnds[0]);
    int status = 0;
    return started && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the statements in the MariaDB client on the database; the sum of the
// client's own timings in milliseconds, or -1 when the client failed.
double clientMilliseconds(const QString& database, const QStringList& statements, QString* output = nullptr)
{
    const ServerParameters server = TestDatabase::server();
    QByteArray written;
    if (!spawnedOutput({QStringLiteral("mariadb"), QStringLiteral("--no-defaults"), QStringLiteral("-vvv"),
                        QStringLiteral("-h"), server.host, QStringLiteral("-P"), QString::number(server.port),
                        QStringLiteral("-u"), server.user, QStringLiteral("-p") + server.password, database,
                        QStringLiteral("-e"), statements.join(QStringLiteral(";\n")) + QLatin1Char(';')},
                       &written)) {
        benchOut() << "Client failed" << Qt::endl;
        return -1;
    }
    const QString text = QString::fromUtf8(written);
    if (output)
        *output = text;
    double seconds = 0;
    QRegularExpressionMatchIterator times = QRegularExpression(QStringLiteral("\\((\\d+(?:\\.\\d+)?) sec\\)")).globalMatch(text);
    while (times.hasNext())
        seconds += times.next().captured(1).toDouble();
    return seconds * 1000;
}

// Watches the windows the reports open: answers the period dialog, and for the
// viewer notes when its table has painted, then runs the next step or closes it.
class ViewerWatch : public QObject
{
public:
    QElapsedTimer clock;
    SalesPeriod chosen;
    // Run on the open viewer after its first paint; the next paint of the
    // table is then timed from the step's start.
    std::function<void(ReportViewer*)> nextStep;
    QVector<double> paints; // milliseconds, to the microsecond

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->inherits("ReportParameterDialog"))
            answerPeriod(static_cast<QWidget*>(object));
        if (event->type() == QEvent::Paint && armed && object->parent()
            && object->parent()->objectName() == QLatin1String("tableViewItems")) {
            auto* viewer = qobject_cast<ReportViewer*>(static_cast<QWidget*>(object)->window());
            if (viewer && viewer->isVisible()) {
                armed = false;
                paints << clock.nsecsElapsed() / 1e6;
                QTimer::singleShot(0, viewer, [this, viewer] { afterPaint(viewer); });
            }
        }
        return false;
    }

private:
    void answerPeriod(QWidget* dialog)
    {
        QTimer::singleShot(0, dialog, [this, dialog] {
            dialog->findChild<QDateEdit*>(QStringLiteral("dateEditStart"))->setDate(chosen.first);
            dialog->findChild<QDateEdit*>(QStringLiteral("dateEditEnd"))->setDate(chosen.last);
            dialog->close();
            clock.restart(); // the report starts when its period is chosen
        });
    }

    void afterPaint(ReportViewer* viewer)
    {
        if (paints.size() == 1 && nextStep) {
            clock.restart();
            nextStep(viewer);
            armed = true;
        } else {
            viewer->close();
        }
    }

    bool armed = true;
};

// Notes the first paint of a widget.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

    bool eventFilter(QObject*, QEvent* event) override
    {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Qt's own cost of a dialog: a bare dialog holding a table of as many rows and
// columns as today's report, from its construction to the table's first paint,
// in milliseconds.
double bareDialogMilliseconds(int rows, int columns)
{
    QElapsedTimer clock;
    clock.start();
    QDialog dialog;
    auto* table = new QTableView(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(table);
    QStandardItemModel model(rows, columns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            model.setItem(row, column, new QStandardItem(QStringLiteral("Category %1").arg(row * column)));
    }
    table->setModel(&model);
    dialog.resize(900, 650);
    FirstPaint paint(table->viewport());
    dialog.show();
    while (!paint.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.nsecsElapsed() / 1e6;
}

// The period's sums as one statement in this program, prepared and run in one
// round trip and read, in milliseconds: the client only times whole milliseconds.
double sumsInProgram(const QSqlDatabase& sales, const SalesPeriod& period)
{
    QElapsedTimer clock;
    clock.start();
    QVariantList values;
    DirectCall call(sales, positionalText(periodSumsStatement(period.first, period.last), &values));
    for (const QVariant& value : values)
        call.bind(value);
    if (!call.exec() || !call.next())
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

// Each client's statements run in a client of its own, all at once; the
// longest of the clients' own timings in milliseconds, or -1 when one failed.
double clientsAtOnce(const QString& database, const QVector<QStringList>& clients)
{
    std::vector<std::future<double>> runs;
    for (const QStringList& statements : clients)
        runs.push_back(std::async(std::launch::async, [&database, statements] { return clientMilliseconds(database, statements); }));
    double longest = 0;
    for (std::future<double>& run : runs) {
        const double milliseconds = run.get();
        longest = longest < 0 || milliseconds < 0 ? -1 : std::max(longest, milliseconds);
    }
    return longest;
}

struct Report
{
    QString name;
    std::function<void(ReportGenerator&)> run;
    // The report's own statements as clients run them, each client's at once with the others'.
    QVector<QStringList> salesClients;
    QStringList inventoryStatements;
    std::function<void(ReportViewer*)> nextStep; // a grouping chosen in the open viewer, timed instead
    std::function<void()> before = {}; // run before each of the report's runs, untimed
};

// The sales list's search for the sales of today, to its painted table, beside
// the statement alone.
void salesListToday(const QString& salesName)
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_12")).show = false;
    const QString day = QDate::currentDate().toString(Qt::ISODate);
    Figure search{"sales list, today"};
    // The first search, not counted, reads the day's pages into the buffer pool.
    for (int run = 0; run <= kRuns; ++run) {
        auto* list = new SalesManagement(nullptr, false, false, 0);
        auto* table = list->findChild<QTableView*>(QStringLiteral("tableViewSales"));
        QElapsedTimer clock;
        clock.start();
        PaintWatch opened(table->viewport(), clock);
        list->resize(1280, 800);
        list->show();
        opened.waitForPaint();
        list->findChild<QCheckBox*>(QStringLiteral("checkBoxEnableDate"))->setChecked(true);
        list->findChild<QDateEdit*>(QStringLiteral("dateEdit"))->setDate(QDate::currentDate());
        const qint64 painted = untilPainted(table, [list] { list->on_buttonSearch_clicked(); });
        search.rows = table->model()->rowCount();
        delete list;
        if (run == 0)
            continue;
        search.screen << painted;
        search.floor << qint64(clientMilliseconds(
            salesName, {QStringLiteral("SELECT * FROM tblSalesTransactions WHERE TIME_STAMP >= '%1' AND TIME_STAMP < "
                                       "'%1' + INTERVAL 1 DAY ORDER BY ID")
                            .arg(day)}));
    }
    benchOut() << search.name << ": " << search.rows << " rows, screen " << median(search.screen) << " ms ("
        << spread(search.screen) << "), SQL alone " << median(search.floor) << " ms (" << spread(search.floor) << ")"
        << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);

    ShopDatabases shop(QStringLiteral("bench"));
    QString error;
    if (!shop.create(&error)) {
        benchOut() << "Cannot create the databases: " << error << Qt::endl;
        return 1;
    }
    TestDatabase& inventory = shop.inventory;
    TestDatabase& sales = shop.sales;
    // The viewer's column tip would open over the measurement.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_45")).show = false;

    const int lines = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;
    if (argc > 2)
        kDays = QString::fromLatin1(argv[2]).toInt();
    const int saleCount = lines / kLinesPerSale;
    QElapsedTimer fillClock;
    fillClock.start();
    const QString kept = qEnvironmentVariable("TILLVANE_BENCH_KEPT_SALES");
    const bool filled = kept.isEmpty() ? fillSales(sales.connection(), saleCount)
                                       : takeKeptSales(sales.connection(), kept, sales.name());
    if (!filled || !fillInventory(inventory.connection()))
        return 1;
    struct GiveBack
    {
        QSqlDatabase db;
        QString kept;
        QString bench;
        ~GiveBack()
        {
            if (!kept.isEmpty())
                moveSalesTables(db, bench, kept);
        }
    } giveBack{sales.connection(), kept, sales.name()};
    exec(sales.connection(), QStringLiteral("ANALYZE TABLE tblSalesInvoice, tblSalesTransactions"));
    // The server writes the filled pages out first, so that no run shares the machine with that writing.
    exec(sales.connection(), QStringLiteral("FLUSH TABLES tblSalesInvoice, tblSalesTransactions FOR EXPORT"));
    exec(sales.connection(), QStringLiteral("UNLOCK TABLES"));
    benchOut() << "Filled " << saleCount * kLinesPerSale << " sale lines over " << kDays << " days and " << kBatches
        << " stock batches in " << fillClock.elapsed() << " ms; " << kRuns << " runs each." << Qt::endl;

    const QDate today = QDate::currentDate();
    const SalesPeriod year{today.addDays(-365), today.addDays(-1)};
    // A financial report's statements: its grouping with its head's sums, in the period's parts, and its expenses.
    const QString inventoryName = quotedDatabaseName(inventory.connection());
    auto financialSales = [&inventoryName](const SalesPeriod& period) {
        return inParts(period,
                       [](const SalesPeriod& part) {
                           return typed(financialPassStatement(salesByCategory, part.first, part.last, false));
                       })
            << QStringList{QStringLiteral("USE ") + inventoryName, typed(expenseTotalStatement(period.first, period.last))};
    };
    // Since closed days are kept: their kept totals (the server's today is the
    // machine's), the lines of the days after them in parts, and the expenses.
    auto keptSales = [&inventoryName, &today](const SalesPeriod& period) {
        const QDate lastKept = std::min(period.last, today.addDays(-2));
        return QVector<QStringList>{{typed(keptDaysStatement(salesByCategory, period.first, lastKept, false))}}
            + inParts({lastKept.addDays(1), period.last},
                      [](const SalesPeriod& part) {
                          return typed(financialPassStatement(salesByCategory, part.first, part.last, false));
                      })
            << QStringList{QStringLiteral("USE ") + inventoryName, typed(expenseTotalStatement(period.first, period.last))};
    };
    // The report's first opening, which keeps the closed days' totals from their lines.
    const auto forgetKeptDays = [&sales] {
        exec(sales.connection(), QStringLiteral("DELETE FROM tblKeptDayTotals"));
        exec(sales.connection(), QStringLiteral("DELETE FROM tblKeptDays"));
    };
    const SalesPeriod day = SalesPeriod::currentDay(today);
    const SalesPeriod month = SalesPeriod::lastDays(30, today);
    const Report reports[] = {
        {QStringLiteral("today"), [](ReportGenerator& g) { g.financialReportToday(); }, financialSales(day), {}, {}},
        {QStringLiteral("last 30 days"), [](ReportGenerator& g) { g.financialReportLast30Days(); },
         financialSales(month), {}, {}},
        {QStringLiteral("year, days kept anew"), [](ReportGenerator& g) { g.financialReport(); }, financialSales(year),
         {}, {}, forgetKeptDays},
        {QStringLiteral("year by category"), [](ReportGenerator& g) { g.financialReport(); }, keptSales(year), {}, {}},
        {QStringLiteral("year by product"), [](ReportGenerator& g) { g.financialReport(); },
         inParts(year, [](const SalesPeriod& part) { return typedGrouping(salesByProduct, part); }), {},
         [](ReportViewer* viewer) { checkRadio(viewer, QStringLiteral("Product")); }},
        {QStringLiteral("stock value"), [](ReportGenerator& g) { g.stockValueReport(); }, {},
         {stockValueStatement(Money(2, Money::RoundUp)), typed(stockCountStatement()), typed(stockValueSumStatement()),
          QStringLiteral("SELECT * FROM tblProductCategories ORDER BY NAME")},
         {}},
    };

    benchOut() << Qt::endl << QStringLiteral("report").leftJustified(20) << "program (to painted viewer, spread)  "
        << "SQL alone in the client (spread)  program / SQL" << Qt::endl;
    // A third argument names the reports to measure (such as "year by category", several separated by '|'), and
    // nothing else.
    const QStringList only = argc > 3 ? QString::fromLocal8Bit(argv[3]).split(QLatin1Char('|')) : QStringList();
    benchOut() << "load (1, 5, 15 minutes): " << machineLoad() << Qt::endl;
    for (const Report& report : reports) {
        if (!only.isEmpty() && !only.contains(report.name))
            continue;
        QVector<double> program;
        QVector<double> floor;
        // One run more than is counted, first: it pays for the process's first dialog (fonts, style) and reads the
        // period's pages into the server's buffer pool, which the client's runs later find there.
        for (int run = 0; run <= kRuns; ++run) {
            if (report.before)
                report.before();
            ViewerWatch watch;
            watch.chosen = year;
            watch.nextStep = report.nextStep;
            app.installEventFilter(&watch);
            watch.clock.start();
            ReportGenerator generator;
            report.run(generator);
            app.removeEventFilter(&watch);
            if (run == 0) {
                // The server's pool and the kept totals as the run before left them: cold after a restart.
                benchOut() << report.name << ": uncounted first run "
                    << QString::number(watch.paints.isEmpty() ? -1 : watch.paints.last(), 'f', 1) << " ms" << Qt::endl;
                continue;
            }
            program << (watch.paints.isEmpty() ? -1 : watch.paints.last());
            double sql = 0;
            if (!report.salesClients.isEmpty())
                sql += clientsAtOnce(sales.name(), report.salesClients);
            if (!report.inventoryStatements.isEmpty())
                sql += clientMilliseconds(inventory.name(), report.inventoryStatements);
            floor << sql;
        }
        const double programMs = median(program);
        const double floorMs = median(floor);
        benchOut() << report.name.leftJustified(20) << QString::number(programMs, 'f', 1).rightJustified(8) << " ms "
            << QStringLiteral("(%1)").arg(spread(program, 1)).leftJustified(20)
            << QString::number(floorMs, 'f', 0).rightJustified(8) << " ms "
            << QStringLiteral("(%1)").arg(spread(floor)).leftJustified(16)
            << QString::number(floorMs > 0 ? programMs / floorMs : 0, 'f', 2) << Qt::endl;
    }
    benchOut() << "load (1, 5, 15 minutes): " << machineLoad() << Qt::endl;
    if (!only.isEmpty())
        return 0;

    const struct
    {
        const char* name;
        SalesPeriod period;
    } periods[] = {{"today", day}, {"last 30 days", month}, {"a year", year}};
    // The client's run and the program's in turn.
    QVector<double> inClient[3];
    QVector<double> inProgram[3];
    for (int run = 0; run < kRuns; ++run) {
        for (int i = 0; i < 3; ++i) {
            const SalesPeriod& period = periods[i].period;
            inClient[i] << clientMilliseconds(sales.name(), {typed(periodSumsStatement(period.first, period.last))});
            inProgram[i] << sumsInProgram(sales.connection(), period);
        }
    }
    benchOut() << "the period's sums as one statement alone:";
    for (int i = 0; i < 3; ++i)
        benchOut() << " " << periods[i].name << " " << QString::number(median(inClient[i]), 'f', 1) << " ms ("
            << spread(inClient[i]) << ")";
    benchOut() << Qt::endl << "the same in the program (one round trip):";
    for (int i = 0; i < 3; ++i)
        benchOut() << " " << periods[i].name << " " << QString::number(median(inProgram[i]), 'f', 2) << " ms ("
            << spread(inProgram[i], 2) << ")";
    QVector<double> bare;
    for (int run = 0; run < kRuns; ++run)
        bare << bareDialogMilliseconds(kCategories, 5);
    benchOut() << Qt::endl << "a bare dialog with a table of " << kCategories << " rows, to its first paint: "
        << QString::number(median(bare), 'f', 2) << " ms (" << spread(bare, 2) << ")" << Qt::endl;
    salesListToday(sales.name());

    QString explain;
    clientMilliseconds(sales.name(),
                       {QStringLiteral("EXPLAIN ") + typed(periodSumsStatement(day.first, day.last)),
                        QStringLiteral("EXPLAIN ")
                            + typed(financialPassStatement(salesByCategory, day.first, day.last, false))},
                       &explain);
    benchOut() << Qt::endl << "EXPLAIN of the day's sums (the home screen's) and its financial report's pass:" << Qt::endl
        << explain << Qt::endl;
    return 0;
}
