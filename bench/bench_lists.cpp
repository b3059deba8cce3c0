// Opening and search times of the stock and product lists on a large inventory.
//
//   bench_lists [PRODUCTS [BATCHES ...]]      (default: 100000 200000 1000000)
//
// For each number of stock batches, fills a throw-away database on the private
// test server (TILLVANE_TEST_DB_HOST, _PORT, _USER, _PASSWORD) with PRODUCTS
// products and that many batches, then measures for each list screen the time
// from its construction to the first paint of its table, and the time of a
// search that finds 100 rows until the table has painted its result (medians
// of five runs); for the stock list also a search by product name, which
// finds the batches of 100 products, and one by vendor. Beside each figure stands its floor: the statements the
// server ran for that step (taken from the server's general log in a run
// before) run again alone on a connection of their own, every row fetched,
// after each run of the screen. Then
// the rows the list holds after opening and the process's resident memory,
// the statements of each step and the server's EXPLAIN of each of them. The
// openings are measured again under the program's light theme, the look a
// shop starts with, the bare table under it too.

#include "bench/benchsupport.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/programstyle.h"
#include "inventory/inventorymanagement.h"
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/productmodel.h"
#include "inventory/productmanagement.h"
#include "purchasing/expensemanagement.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <algorithm>

namespace {

const int kCategories = 20;
const int kRuns = 5;
// Every (count / 100)th product is a "Rare item", and as often a batch has a
// "RARE-" stock code, and another the "Rare vendor": 100 of each, the rows the
// searches find.
const int kFound = 100;

QTextStream out(stdout);

bool exec(QSqlQuery& query, const QString& sql)
{
    if (query.exec(sql))
        return true;
    out << "Statement failed: " << query.lastError().text() << "\n" << sql.left(300) << Qt::endl;
    return false;
}

// Fills the inventory from the server's sequence tables, anew for each size.
bool fill(QSqlDatabase db, int products, int batches)
{
    QSqlQuery query(db);
    const QString rareProduct = QString::number(std::max(1, products / kFound));
    const QString rareBatch = QString::number(std::max(1, batches / kFound));
    return exec(query, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"))
        && exec(query, QStringLiteral("TRUNCATE tblInventory")) && exec(query, QStringLiteral("TRUNCATE tblProducts"))
        && exec(query, QStringLiteral("TRUNCATE tblProductCategories"))
        && exec(query, QStringLiteral("INSERT IGNORE INTO tblVendors (ID, NAME) VALUES (2, 'Rare vendor')"))
        && exec(query,
            QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) SELECT seq, CONCAT('Category ', seq) "
                           "FROM seq_1_to_%1")
                .arg(kCategories))
        && exec(query,
            QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                           "DESCRIPTION, TAX_RATE, UNIT_NAME) SELECT seq, 1 + seq % %2, CONCAT('P', seq), "
                           "CONCAT(IF(seq % %3 = 0, 'Rare item ', 'Product '), seq), 1, "
                           "CONCAT('Description of product ', seq), 10, 'pcs' FROM seq_1_to_%1")
                .arg(products)
                .arg(kCategories)
                .arg(rareProduct))
        && exec(query,
            QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, "
                           "STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, REORDER_LEVEL, "
                           "REORDER_QUANTITY) SELECT 1 + seq % %2, IF(seq % %3 = 1, 2, 1), "
                           "CONCAT(IF(seq % %3 = 0, 'RARE-', 'S'), seq), "
                           "CONCAT('B', seq), '2030-01-01', CONCAT('Shelf ', seq % 50), 1.25, 2.5, 10, 2, 20 "
                           "FROM seq_1_to_%1")
                .arg(batches)
                .arg(products)
                .arg(rareBatch))
        && exec(query, QStringLiteral("TRUNCATE tblExpenses"))
        && exec(query,
            QStringLiteral("INSERT INTO tblExpenses (CATEGORY_ID, DATED, AMOUNT, DESCRIPTION) SELECT 1 + seq % 3, "
                           "'2020-01-01' + INTERVAL seq % 2000 DAY, seq % 500 + 0.25, CONCAT(IF(seq % %2 = 0, "
                           "'Rare item ', 'Expense '), seq) FROM seq_1_to_%1")
                .arg(batches / 10)
                .arg(rareBatch))
        && exec(query, QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"))
        && exec(query, QStringLiteral("ANALYZE TABLE tblInventory, tblProducts, tblProductCategories, tblVendors"));
}

// The statements the server runs while a step goes on, from its general log
// (as the server ran them, with prepared statements' values written in).
class StatementLog
{
public:
    explicit StatementLog(QSqlDatabase db)
        : m_query(db)
    {
        exec(m_query, QStringLiteral("SELECT CONNECTION_ID()"));
        m_query.next();
        m_ownThread = m_query.value(0).toLongLong();
        exec(m_query, QStringLiteral("SET GLOBAL log_output = 'TABLE'"));
    }

    void start()
    {
        exec(m_query, QStringLiteral("SET GLOBAL general_log = 0"));
        exec(m_query, QStringLiteral("TRUNCATE mysql.general_log"));
        exec(m_query, QStringLiteral("SET GLOBAL general_log = 1"));
    }

    QStringList stop()
    {
        exec(m_query, QStringLiteral("SET GLOBAL general_log = 0"));
        m_query.prepare(QStringLiteral("SELECT argument FROM mysql.general_log WHERE thread_id <> ? AND "
                                       "command_type IN ('Query', 'Execute') ORDER BY event_time"));
        m_query.addBindValue(m_ownThread);
        QStringList statements;
        if (!m_query.exec())
            return statements;
        while (m_query.next())
            statements << QString::fromUtf8(m_query.value(0).toByteArray());
        return statements;
    }

private:
    QSqlQuery m_query;
    qint64 m_ownThread = 0;
};

struct Figures
{
    QVector<double> open;
    QVector<double> bare;
    QVector<double> search;
    QVector<double> openFloor;
    QVector<double> searchFloor;
    QStringList openStatements;
    QStringList searchStatements;
    int rowsAfterOpen = 0;
    int rowsFound = 0;
};

// Opens the screen, waits for its first paint, then searches with the text in
// the named field and waits for the table to paint the result. With a log, the
// statements of both steps are kept instead of the times.
template <typename Screen>
Screen* newScreen()
{
    return new Screen(nullptr, false);
}

template <>
ExpenseManagement* newScreen<ExpenseManagement>()
{
    return new ExpenseManagement(nullptr);
}

template <typename Screen>
void measure(Figures& figures, const char* tableName, const char* fieldName, const QString& text, StatementLog* log)
{
    if (log)
        log->start();
    QElapsedTimer clock;
    clock.start();
    auto* screen = newScreen<Screen>();
    auto* table = screen->template findChild<QTableView*>(QLatin1String(tableName));
    PaintWatch openWatch(table->viewport(), clock);
    screen->resize(1280, 800);
    screen->show();
    openWatch.waitForPaint();
    const double opened = openWatch.paintedMs();
    figures.rowsAfterOpen = table->model()->rowCount();
    if (log)
        figures.openStatements = log->stop();
    else
        figures.open << opened;
    if (!log)
        figures.bare << bareTableMs(table->model(), QSize(1280, 800));

    screen->template findChild<QLineEdit*>(QLatin1String(fieldName))->setText(text);
    PaintWatch searchWatch(table->viewport(), clock);
    if (log)
        log->start();
    clock.restart();
    QMetaObject::invokeMethod(screen, "on_buttonSearch_clicked");
    searchWatch.waitForPaint();
    const double searched = searchWatch.paintedMs();
    figures.rowsFound = table->model()->rowCount();
    if (log)
        figures.searchStatements = log->stop();
    else
        figures.search << searched;
    delete screen;
}

// The statements run alone, every row fetched: the milliseconds of one run.
double floorMs(QSqlDatabase db, const QStringList& statements)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!exec(query, statement))
            return -1;
        while (query.next()) {
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

// One run of the screen's steps, then of their statements alone: the two in turn.
template <typename Screen>
void measureInTurn(QSqlDatabase db, Figures& figures, const char* tableName, const char* fieldName, const QString& text)
{
    measure<Screen>(figures, tableName, fieldName, text, nullptr);
    figures.openFloor << floorMs(db, figures.openStatements);
    figures.searchFloor << floorMs(db, figures.searchStatements);
}

QString ms(double value)
{
    return QString::number(value, 'f', 2).rightJustified(8) + QStringLiteral(" ms");
}

// An opening beside its bare table: its median, spread and ratio.
QString opening(const char* name, const Figures& figures)
{
    const double open = median(figures.open);
    const double bare = median(figures.bare);
    return QString::fromLatin1(name).leftJustified(14) + QStringLiteral("open to first paint ") + ms(open)
        + QStringLiteral(" (spread ") + ms(*std::min_element(figures.open.cbegin(), figures.open.cend()))
        + QStringLiteral(" to ") + ms(*std::max_element(figures.open.cbegin(), figures.open.cend()))
        + QStringLiteral("; a bare table of its rows ") + ms(bare) + QStringLiteral(", ratio ")
        + QString::number(bare > 0 ? open / bare : 0, 'f', 2) + QLatin1Char(')');
}

QString lightTheme()
{
    QFile sheet(QStringLiteral(":/resources/stylesheets/WindowsStyleSheetLight.txt"));
    return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
}

void report(const char* name, const Figures& figures)
{
    out << opening(name, figures) << "  (SQL alone "
        << ms(median(figures.openFloor)) << ", " << figures.openStatements.size()
        << " statements)   search of " << figures.rowsFound << " rows " << ms(median(figures.search))
        << "  (SQL alone " << ms(median(figures.searchFloor)) << ", " << figures.searchStatements.size()
        << " statements)   rows held after opening: " << figures.rowsAfterOpen << Qt::endl;
}

// The explain rows of a statement, one line each: table, access type, key, rows, extra.
QString explain(QSqlDatabase db, const QString& statement)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("EXPLAIN ") + statement))
        return QStringLiteral("      (no EXPLAIN: %1)\n").arg(query.lastError().databaseText());
    QString text;
    const QSqlRecord fields = query.record();
    while (query.next()) {
        text += QStringLiteral("      ");
        for (const char* column : {"table", "type", "key", "rows", "Extra"})
            text += QString::fromLatin1(column) + QLatin1Char('=')
                + query.value(fields.indexOf(QLatin1String(column))).toString() + QStringLiteral("  ");
        text += QLatin1Char('\n');
    }
    return text;
}

void listStatements(QSqlDatabase db, const char* step, const QStringList& statements)
{
    out << "  " << step << ":" << Qt::endl;
    for (const QString& statement : statements) {
        out << "    " << statement << Qt::endl;
        if (statement.startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            out << explain(db, statement);
    }
}

QString residentMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return QString::fromLatin1(line.mid(6).trimmed());
    }
    return QStringLiteral("?");
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does
    const QStringList arguments = app.arguments().mid(1);
    const int products = arguments.isEmpty() ? 100000 : arguments.first().toInt();
    QVector<int> sizes;
    for (const QString& argument : arguments.mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {200000, 1000000};

    TestDatabase database(QStringLiteral("bench"));
    QString error;
    if (!createShopInventory(database, &error)) {
        out << "Cannot create the inventory database: " << error << Qt::endl;
        return 1;
    }
    // The screens' tips would open over the measurement.
    for (const char* key : {"err_msg_14", "err_msg_42"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;

    QSqlDatabase db = database.connection();
    for (int batches : sizes) {
        QElapsedTimer fillClock;
        fillClock.start();
        if (!fill(db, products, batches))
            return 1;
        out << Qt::endl
            << products << " products, " << batches << " stock batches (filled in " << fillClock.elapsed()
            << " ms); medians of " << kRuns << " runs; load " << machineLoad() << Qt::endl;

        Figures stock;
        Figures stockByProduct;
        Figures stockByVendor;
        Figures productList;
        Figures expenseList;
        const QString vendor = QStringLiteral("Rare vendor");
        const QString product = QStringLiteral("Rare item");
        // The statements of each step first, from one run that is not timed.
        StatementLog log(db);
        measure<InventoryManagement>(stock, "tableViewItems", "editCode", QStringLiteral("RARE-"), &log);
        measure<InventoryManagement>(stockByProduct, "tableViewItems", "editName", product, &log);
        measure<InventoryManagement>(stockByVendor, "tableViewItems", "lineEditVendor", vendor, &log);
        measure<ProductManagement>(productList, "tableViewProducts", "editName", product, &log);
        measure<ExpenseManagement>(expenseList, "tableViewExpenses", "editDescription", product, &log);
        for (int run = 0; run < kRuns; ++run) {
            measureInTurn<InventoryManagement>(db, stock, "tableViewItems", "editCode", QStringLiteral("RARE-"));
            measureInTurn<InventoryManagement>(db, stockByProduct, "tableViewItems", "editName", product);
            measureInTurn<InventoryManagement>(db, stockByVendor, "tableViewItems", "lineEditVendor", vendor);
            measureInTurn<ProductManagement>(db, productList, "tableViewProducts", "editName", product);
            measureInTurn<ExpenseManagement>(db, expenseList, "tableViewExpenses", "editDescription", product);
        }

        report("Stock list", stock);
        report("Product list", productList);
        report("Expense list", expenseList);
        out << "and the stock list's searches by product name (the batches of the 100 rare products) and by vendor:"
            << Qt::endl;
        report("Stock list", stockByProduct);
        report("Stock list", stockByVendor);
        Figures themedStock;
        Figures themedProducts;
        Figures themedExpenses;
        app.setStyleSheet(lightTheme());
        for (int run = 0; run < kRuns; ++run) {
            measure<InventoryManagement>(themedStock, "tableViewItems", "editCode", QStringLiteral("RARE-"), nullptr);
            measure<ProductManagement>(themedProducts, "tableViewProducts", "editName", product, nullptr);
            measure<ExpenseManagement>(themedExpenses, "tableViewExpenses", "editDescription", product, nullptr);
        }
        app.setStyleSheet(QString());
        out << "Under the program's light theme:" << Qt::endl;
        out << opening("Stock list", themedStock) << Qt::endl;
        out << opening("Product list", themedProducts) << Qt::endl;
        out << opening("Expense list", themedExpenses) << Qt::endl;
        out << "Resident memory after the runs: " << residentMemory() << "; load " << machineLoad() << Qt::endl;
        out << "Statements of the stock list" << Qt::endl;
        listStatements(db, "open", stock.openStatements);
        listStatements(db, "search by stock code", stock.searchStatements);
        listStatements(db, "search by product name", stockByProduct.searchStatements);
        listStatements(db, "search by vendor", stockByVendor.searchStatements);
        out << "Statements of the product list" << Qt::endl;
        listStatements(db, "open", productList.openStatements);
        listStatements(db, "search", productList.searchStatements);
    }
    return 0;
}
