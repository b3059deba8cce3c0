// Imports a 100,000-line inventory file (1,000 categories, 50 vendors) written
// in the exporter's own format into an empty inventory database and then again
// over the filled one (every line an update), and exports the 100,000 batches.
// Each figure stands beside its floor: the products and batches stored as
// 1,000-row INSERTs (INSERT ... ON DUPLICATE KEY UPDATE for the updates), all
// in one transaction, from values already at hand. Import and floor run by
// turns, five times (or as often as the first argument says), each on a
// database of its own; the medians are printed.
// A 10,000-line file with a quote never closed on line 5,000 is imported beside
// the same file without it (its "floor").
// Peak memory (VmHWM) is measured for imports of 10,000, 100,000 and 1,000,000
// lines, each into an empty database.

#include "bench/benchsupport.h"
#include "foundation/programstyle.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "inventory/logic/inventoryexport.h"
#include "inventory/logic/inventoryfile.h"
#include "inventory/logic/inventoryimport.h"
#include "tests/inventory/importtesthelpers.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/serverconnection.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>

#include <functional>
#include <memory>

using namespace InventoryFile;

namespace {

const int LINES = 100000;

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QString number(const char* prefix, int value, int width)
{
    return QLatin1String(prefix) + QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QStringList fields(int line)
{
    return {number("Category ", line % 1000, 4), number("Product ", line, 6), number("P", line, 6), "1", "bench item",
            "", "7.5", "box", "", "n", "n", number("S", line, 6), number("Vendor ", line % 50, 2), "B1", "2031/05/09",
            "Shelf", "", "10.75", "10.00", "", "5", "0", "0", "1", "10", "y"};
}

// The lines of the file; with brokenLine, that line's product name opens a quote it never closes.
bool writeFile(const QString& path, int first, int lines, int brokenLine = -1)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const Format format;
    stream << headerLine(format) << '\n';
    for (int line = first; line < first + lines; ++line) {
        QStringList written = fields(line);
        if (line == brokenLine)
            written[ProductName] = QStringLiteral("\"12 inch pizza");
        stream << (line == brokenLine ? written.join(format.delimiter) : joinLine(written, format)) << '\n';
    }
    return stream.status() == QTextStream::Ok;
}

std::unique_ptr<ProductFixture> freshDatabase()
{
    auto fixture = std::make_unique<ProductFixture>();
    if (!fixture->create()) {
        out() << "database: " << fixture->error() << '\n';
        return nullptr;
    }
    return fixture;
}


// Seconds of the import of the file; -1 when a line failed.
// Seconds of the import; -1 when a line was refused, unless refusals are expected.
double timeImport(const QString& path, const QSqlDatabase& db, bool refusalsExpected = false)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QFile logFile(path + QStringLiteral(".log"));
    logFile.open(QIODevice::WriteOnly | QIODevice::Text);
    QTextStream log(&logFile);
    InventoryImport import(db, InventoryImport::Options::fromSettings());
    QElapsedTimer timer;
    timer.start();
    const InventoryImport::Result result = import.run(file, &log, [](const QString&) {});
    const double seconds = timer.nsecsElapsed() / 1e9;
    return result.success || refusalsExpected ? seconds : -1;
}

const int FLOOR_ROWS = 1000;

// The categories and vendors of the lines, so that the floor stores only products and batches.
bool addNames(QSqlDatabase db)
{
    for (int category = 0; category < 1000; ++category) {
        if (!exec(db, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (%1, '%2')")
                          .arg(category + 1)
                          .arg(number("Category ", category, 4))))
            return false;
    }
    for (int vendor = 0; vendor < 50; ++vendor) {
        if (!exec(db, QStringLiteral("INSERT INTO tblVendors (ID, NAME) VALUES (%1, '%2')")
                          .arg(vendor + 100)
                          .arg(number("Vendor ", vendor, 2))))
            return false;
    }
    return true;
}

// Seconds of storing the lines' products and batches as 1,000-row statements in one transaction; -1 on failure.
double timeFloor(QSqlDatabase db, bool updates)
{
    // The updates rewrite the columns the import rewrites.
    auto update = [updates](const char* columns) {
        QStringList assignments;
        for (const QString& column : QString::fromLatin1(columns).split(QLatin1Char(' ')))
            assignments << column + QStringLiteral(" = VALUES(") + column + QLatin1Char(')');
        return updates ? QStringLiteral(" ON DUPLICATE KEY UPDATE ") + assignments.join(QLatin1Char(',')) : QString();
    };
    QSqlQuery products(db);
    QSqlQuery batches(db);
    if (!products.prepare(QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                         "DESCRIPTION, IMAGE_FILE, TAX_RATE, UNIT_NAME, SUB_UNIT_NAME, "
                                         "PRINT_UNIT_NAME, SERVICE_ITEM) VALUES ")
                          + placeholderRows(FLOOR_ROWS, 12)
                          + update("CATEGORY_ID PRODUCT_CODE NAME ITEMS_PER_UNIT DESCRIPTION IMAGE_FILE TAX_RATE "
                                   "UNIT_NAME SUB_UNIT_NAME PRINT_UNIT_NAME SERVICE_ITEM"))
        || !batches.prepare(
            QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, "
                           "STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, "
                           "REORDER_LEVEL, REORDER_QUANTITY) VALUES ")
            + placeholderRows(FLOOR_ROWS, 14)
            + update("PRODUCT_ID VENDOR_ID BAR_CODE BATCH_NUMBER EXPIRY_DATE STORAGE_LOCATION PURCHASE_PRICE "
                     "SALE_PRICE QUANTITY SHOW_ON_POS DISCOUNT REORDER_LEVEL REORDER_QUANTITY"))) {
        out() << "floor: " << products.lastError().text() << batches.lastError().text() << '\n';
        return -1;
    }
    QElapsedTimer timer;
    qint64 elapsed = 0;
    bool ok = true;
    for (int first = 0; ok && first < LINES; first += FLOOR_ROWS) {
        QVariantList productValues; // made outside the timed part
        QVariantList batchValues;
        for (int line = first; line < first + FLOOR_ROWS; ++line) {
            const QStringList f = fields(line);
            productValues << line + 1 << line % 1000 + 1 << f.at(ProductCode) << f.at(ProductName) << 1
                          << f.at(Description) << QString("") << 7.5 << f.at(UnitName) << QString("") << 0 << 0;
            batchValues << line + 1 << line % 50 + 100 << f.at(StockCode) << f.at(BatchNumber) << QDate(2031, 5, 9)
                        << f.at(StorageLocation) << 10.75 << 10.0 << 5 << 0 << 1 << 0.0 << 1 << 10;
        }
        timer.start();
        if (first == 0)
            ok = db.transaction();
        for (int i = 0; i < productValues.size(); ++i)
            products.bindValue(i, productValues.at(i));
        for (int i = 0; i < batchValues.size(); ++i)
            batches.bindValue(i, batchValues.at(i));
        ok = ok && products.exec() && batches.exec();
        if (first + FLOOR_ROWS >= LINES)
            ok = ok && db.commit();
        elapsed += timer.nsecsElapsed();
    }
    if (!ok)
        out() << "floor: " << products.lastError().text() << batches.lastError().text() << '\n';
    return ok ? elapsed / 1e9 : -1;
}

double timeExport(const QString& path, int* lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    QElapsedTimer timer;
    timer.start();
    *lines = writeInventoryCsv(stream, true, true).lines;
    stream.flush();
    return timer.nsecsElapsed() / 1e9;
}

// The export's select with every column read, nothing formatted.
double timeExportFloor()
{
    QSqlQuery query(inventory());
    QElapsedTimer timer;
    timer.start();
    query.prepare(QStringLiteral(
        "SELECT c.NAME, p.NAME, p.PRODUCT_CODE, p.ITEMS_PER_UNIT, p.DESCRIPTION, p.IMAGE_FILE, p.TAX_RATE, "
        "p.UNIT_NAME, p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM, i.BAR_CODE, v.NAME, i.BATCH_NUMBER, ")
        + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY_DATE"))
        + QStringLiteral(", i.STORAGE_LOCATION, i.PURCHASE_PRICE, i.SALE_PRICE, i.QUANTITY, i.DISCOUNT, "
                         "i.REORDER_LEVEL, i.REORDER_QUANTITY, i.SHOW_ON_POS, i.SUB_ITEMS FROM tblProductCategories "
                         "as c, tblProducts as p, tblVendors as v, tblInventory as i WHERE i.PRODUCT_ID = p.ID AND "
                         "i.VENDOR_ID = v.ID AND p.CATEGORY_ID = c.ID ORDER BY c.NAME"));
    query.exec();
    int length = 0;
    while (query.next()) {
        for (int column = 0; column < 24; ++column)
            length += query.value(column).toString().size();
    }
    return length > 0 ? timer.nsecsElapsed() / 1e9 : -1;
}

double medianOf(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void report(const QString& name, int lines, const QVector<double>& seconds, const QVector<double>& floorSeconds)
{
    const double import = medianOf(seconds);
    const double floor = medianOf(floorSeconds);
    out() << qSetFieldWidth(30) << Qt::left << name << qSetFieldWidth(0)
          << QString::asprintf("%9.0f lines/s (%6.2f s)   floor %9.0f lines/s (%6.2f s)   ratio %.2f\n",
                               lines / import, import, lines / floor, floor, import / floor);
    out().flush();
}

// Peak memory of an import of the lines into an empty database; -1 when it failed.
double importPeak(const QString& folder, int lines)
{
    const QString path = folder + QStringLiteral("/memory%1.csv").arg(lines);
    std::unique_ptr<ProductFixture> fixture = freshDatabase();
    if (!fixture || !writeFile(path, 0, lines))
        return -1;
    resetPeakMemory();
    const double seconds = timeImport(path, inventory());
    const double peak = peakMemory();
    QFile::remove(path);
    return seconds < 0 ? -1 : peak;
}

// A quote never closed on line 5,000 of 10,000, refused alone, beside the clean file.
int strayQuote(const QString& folder, int rounds)
{
    const QString clean = folder + QStringLiteral("/clean10k.csv");
    const QString stray = folder + QStringLiteral("/stray10k.csv");
    if (!writeFile(clean, 0, 10000) || !writeFile(stray, 0, 10000, 4999))
        return 1;
    QVector<double> cleanSeconds, straySeconds;
    for (int round = 0; round < rounds; ++round) {
        for (const bool broken : {false, true}) {
            std::unique_ptr<ProductFixture> fixture = freshDatabase();
            if (!fixture)
                return 1;
            (broken ? straySeconds : cleanSeconds) << timeImport(broken ? stray : clean, inventory(), broken);
        }
    }
    report(QStringLiteral("10,000 lines, quote at 5,000"), 10000, straySeconds, cleanSeconds);
    return 0;
}

int run(int rounds)
{
    QTemporaryDir folder;
    const QString whole = folder.filePath(QStringLiteral("whole.csv"));
    if (!writeFile(whole, 0, LINES)) {
        out() << "the file could not be written\n";
        return 1;
    }

    QVector<double> inserts, insertFloors, updates, updateFloors;
    for (int round = 0; round < rounds; ++round) {
        std::unique_ptr<ProductFixture> importDatabase = freshDatabase();
        std::unique_ptr<ProductFixture> floorDatabase = freshDatabase();
        if (!importDatabase || !floorDatabase)
            return 1;
        const QSqlDatabase importInto = openServerConnection(QStringLiteral("bench_import"), importDatabase->db.name());
        QSqlDatabase floorInto = openServerConnection(QStringLiteral("bench_floor"), floorDatabase->db.name());
        if (!addNames(floorInto))
            return 1;
        inserts << timeImport(whole, importInto);
        insertFloors << timeFloor(floorInto, false);
        updates << timeImport(whole, importInto);
        updateFloors << timeFloor(floorInto, true);
        if (inserts.contains(-1) || updates.contains(-1) || insertFloors.contains(-1) || updateFloors.contains(-1)) {
            out() << "a run failed, see " << whole << ".log\n";
            return 1;
        }
    }
    report(QStringLiteral("import into empty database"), LINES, inserts, insertFloors);
    report(QStringLiteral("import again (all updates)"), LINES, updates, updateFloors);

    // The export reads the database the manager has open.
    {
        std::unique_ptr<ProductFixture> exportDatabase = freshDatabase();
        if (!exportDatabase || timeImport(whole, inventory()) < 0)
            return 1;
        int exportedLines = 0;
        const double exportSeconds = timeExport(folder.filePath(QStringLiteral("export.csv")), &exportedLines);
        report(QStringLiteral("export"), exportedLines, {exportSeconds}, {timeExportFloor()});
    }

    if (strayQuote(folder.path(), rounds) != 0)
        return 1;

    for (const int lines : {10000, 100000, 1000000})
        out() << QString::asprintf("peak memory: import of %7d lines %.1f MiB\n", lines, importPeak(folder.path(), lines));
    return 0;
}

} // namespace
int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does
    installNoticeBoxes(); // as the program does; it also brings in the screens' library with the schema scripts
    ImportTest::resetSettings();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5; // five unless told fewer
    // "quote" as the second argument measures the stray quote alone.
    if (argc > 2 && QByteArray(argv[2]) == "quote") {
        QTemporaryDir folder;
        return strayQuote(folder.path(), rounds);
    }
    return run(rounds);
}
