// Opening times of the product and stock lists on a large inventory.
//
// Fills a throw-away database on the private test server (TILLVANE_TEST_DB_HOST,
// _PORT, _USER, _PASSWORD) with 100,000 products and 200,000 stock batches, then
// measures for each list screen the time from its construction to the first
// paint of its table, and the time of a search that matches 100 rows, until the
// table has painted its result. Each figure is the median of several runs and
// stands beside the time of the same statements run through the model alone.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/listsorting.h"
#include "inventory/inventorymanagement.h"
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/productmodel.h"
#include "inventory/productmanagement.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRelation>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

const int kProducts = 100000;
const int kBatches = 200000;
const int kCategories = 20;
const int kRuns = 5;
const int kRowsPerStatement = 2000;
// Every 1000th product is a "Rare item", and every 2000th batch a "RARE-" code:
// 100 of each, the rows the searches find.
const int kRareProductStep = kProducts / 100;
const int kRareBatchStep = kBatches / 100;

QTextStream out(stdout);

bool exec(QSqlQuery& query, const QString& sql)
{
    if (query.exec(sql))
        return true;
    out << "Statement failed: " << query.lastError().text() << "\n" << sql.left(200) << Qt::endl;
    return false;
}

// Inserts count rows in multi-row statements; row(i) gives the values of row i.
bool insertRows(QSqlDatabase db, const QString& head, int count, const std::function<QString(int)>& row)
{
    QSqlQuery query(db);
    for (int first = 1; first <= count; first += kRowsPerStatement) {
        QStringList rows;
        for (int i = first; i < first + kRowsPerStatement && i <= count; ++i)
            rows << row(i);
        if (!exec(query, head + rows.join(QLatin1Char(','))))
            return false;
    }
    return true;
}

bool fill(QSqlDatabase db)
{
    return insertRows(db, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES "), kCategories,
               [](int i) { return QStringLiteral("(%1, 'Category %1')").arg(i); })
        && insertRows(db,
            QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, "
                           "TAX_RATE, UNIT_NAME) VALUES "),
            kProducts,
            [](int i) {
                const QString name = i % kRareProductStep == 0 ? QStringLiteral("Rare item %1") : QStringLiteral("Product %1");
                return QStringLiteral("(%1, %2, 'P%1', '%3', 1, 'Description of product %1', 10, 'pcs')")
                    .arg(i)
                    .arg(1 + i % kCategories)
                    .arg(name.arg(i));
            })
        && insertRows(db,
            QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, "
                           "STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, REORDER_LEVEL, REORDER_QUANTITY) "
                           "VALUES "),
            kBatches, [](int i) {
                const QString code = i % kRareBatchStep == 0 ? QStringLiteral("RARE-%1") : QStringLiteral("S%1");
                return QStringLiteral("(%1, 1, '%2', 'B%3', '2030-01-01', 'Shelf %4', 1.25, 2.5, 10, 2, 20)")
                    .arg(1 + i % kProducts)
                    .arg(code.arg(i))
                    .arg(i)
                    .arg(i % 50);
            });
}

// Milliseconds until the view's viewport has painted once.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* viewport, const QElapsedTimer& clock)
        : m_viewport(viewport)
        , m_clock(clock)
    {
        viewport->installEventFilter(this);
    }

    // Waits for the paint; the clock's elapsed time then, or -1 after 30 s.
    qint64 waitForPaint()
    {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        timeout.start(30000);
        if (!m_painted)
            m_loop.exec();
        m_viewport->removeEventFilter(this);
        return m_painted ? m_paintedAt : -1;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_viewport && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_paintedAt = m_clock.elapsed();
            m_loop.quit();
        }
        return false;
    }

private:
    QWidget* m_viewport;
    const QElapsedTimer& m_clock;
    QEventLoop m_loop;
    bool m_painted = false;
    qint64 m_paintedAt = 0;
};

struct Figures
{
    QVector<qint64> open;
    QVector<qint64> search;
    int rowsFound = 0;
};

qint64 median(QVector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// Opens the screen, waits for its first paint, then searches with the text in
// the named field and waits for the table to paint the result.
template <typename Screen>
void measure(Figures& figures, const char* tableName, const char* fieldName, const QString& text)
{
    QElapsedTimer clock;
    clock.start();
    auto* screen = new Screen(nullptr, false);
    auto* table = screen->template findChild<QTableView*>(QLatin1String(tableName));
    PaintWatch openWatch(table->viewport(), clock);
    screen->resize(1280, 800);
    screen->show();
    figures.open << openWatch.waitForPaint();

    screen->template findChild<QLineEdit*>(QLatin1String(fieldName))->setText(text);
    PaintWatch searchWatch(table->viewport(), clock);
    clock.restart();
    QMetaObject::invokeMethod(screen, "on_buttonSearch_clicked");
    figures.search << searchWatch.waitForPaint();
    figures.rowsFound = table->model()->rowCount();
    delete screen;
}

// The floor: a screen's statements alone, run through its model without any
// widget (the row count of the sorting rule, then the first page of the list,
// or of the search).
void measureFloor(Figures& figures, const std::function<void()>& open, const std::function<void()>& search)
{
    QElapsedTimer clock;
    clock.start();
    open();
    figures.open << clock.elapsed();
    clock.restart();
    search();
    figures.search << clock.elapsed();
}

void stockFloor(Figures& figures)
{
    const QSqlDatabase db = *DatabaseManager::instance()->inventoryDatabase();
    InventoryModel model;
    StockSearch rare;
    rare.stockCode = QStringLiteral("RARE-");
    const SqlConditions conditions = stockSearchConditions(rare);
    measureFloor(
        figures,
        [&] {
            tableRowCount(db, QStringLiteral("tblInventory"));
            model.setQuery(stockListStatement(), {}, db);
        },
        [&] { model.setQuery(stockListStatement() + conditions.text, conditions.values, db); });
    figures.rowsFound = model.rowCount();
}

void productFloor(Figures& figures)
{
    const QSqlDatabase db = *DatabaseManager::instance()->inventoryDatabase();
    ProductModel model(nullptr, db);
    measureFloor(
        figures,
        [&] {
            tableRowCount(db, QStringLiteral("tblProducts"));
            model.setTable(QStringLiteral("tblProducts"));
            model.setRelation(1, QSqlRelation(QStringLiteral("tblProductCategories"), QStringLiteral("id"),
                                     QStringLiteral("name")));
            model.select();
        },
        [&] {
            model.setFilter(productSearchFilter(QStringLiteral("Rare item"), QString(), QString()));
            model.select();
        });
    figures.rowsFound = model.rowCount();
}

void report(const char* name, const Figures& figures, const Figures& floor)
{
    out << QString::fromLatin1(name).leftJustified(22) << "open to first paint: median " << median(figures.open)
        << " ms (min " << *std::min_element(figures.open.begin(), figures.open.end()) << ", SQL alone "
        << median(floor.open) << ")"
        << "   search of " << figures.rowsFound << " rows: median " << median(figures.search) << " ms (min "
        << *std::min_element(figures.search.begin(), figures.search.end()) << ", SQL alone " << median(floor.search)
        << " for " << floor.rowsFound << " rows)" << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);

    TestDatabase database(QStringLiteral("bench"));
    QString error;
    if (!createShopInventory(database, &error)) {
        out << "Cannot create the inventory database: " << error << Qt::endl;
        return 1;
    }
    // The screens' tips would open over the measurement.
    for (const char* key : {"err_msg_14", "err_msg_42"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;

    QElapsedTimer fillClock;
    fillClock.start();
    if (!fill(database.connection()))
        return 1;
    out << "Filled " << kProducts << " products and " << kBatches << " stock batches in " << fillClock.elapsed()
        << " ms; " << kRuns << " runs each." << Qt::endl;

    Figures stock;
    Figures products;
    Figures stockSql;
    Figures productSql;
    for (int run = 0; run < kRuns; ++run) {
        measure<InventoryManagement>(stock, "tableViewItems", "editCode", QStringLiteral("RARE-"));
        measure<ProductManagement>(products, "tableViewProducts", "editName", QStringLiteral("Rare item"));
        stockFloor(stockSql);
        productFloor(productSql);
    }
    report("Stock list", stock, stockSql);
    report("Product list", products, productSql);
    return 0;
}
