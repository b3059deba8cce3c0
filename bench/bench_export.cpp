// The inventory export at a chain's size beside the MariaDB client's batch
// output of the same statement: fills BATCHES stock batches (default
// 1,000,000; one product for ten batches, 20 categories), then writes the
// inventory file and, in turn, lets `mariadb --batch -e` write the statement's
// rows to a file. Medians of five with their spread, and the export's peak
// resident memory at a tenth of the batches and at all of them.
//
// Usage: bench_export [BATCHES]

#include "bench/benchsupport.h"
#include "foundation/logic/appcontext.h"
#include "inventory/logic/inventoryexport.h"
#include "tests/inventory/importtesthelpers.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QTemporaryDir>

namespace {

const int kRuns = 5;

// Inserts the batches numbered from through batches - 1; each ten batches share one product,
// inserted with the first of them (seq % 10 = 0), so batch 37 belongs to product 4. Main's two
// calls split the range at a tenth, and each batch's product comes from the call holding its first
// batch.
bool fill(ProductFixture& fixture, int from, int batches)
{
    // MariaDB's sequence table includes both ends, hence the upper bound batches - 1.
    const QString numbers = QStringLiteral(" FROM seq_%1_to_%2").arg(from).arg(batches - 1);
    // The category cycles over the twenty highest category IDs (those main adds): product 4 gets
    // MAX(ID) - 19 + 4 % 20, the fifth of them. Every batch takes the lowest vendor ID, expiry
    // dates cycle over 900 days and prices over 7 and 13 steps.
    return fixture.exec(QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                       "DESCRIPTION, TAX_RATE, UNIT_NAME) SELECT 1 + seq DIV 10, (SELECT MAX(ID) FROM "
                                       "tblProductCategories) - 19 + seq DIV 10 % 20, CONCAT('P', seq DIV 10), CONCAT('Product ', "
                                       "seq DIV 10), 1, CONCAT('About ', seq), 7.5, 'pcs'")
                        + numbers + QStringLiteral(" WHERE seq % 10 = 0"))
        && fixture.exec(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                       "EXPIRY_DATE, STORAGE_LOCATION, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS) "
                                       "SELECT 1 + seq DIV 10, (SELECT MIN(ID) FROM tblVendors), CONCAT('S', seq), "
                                       "CONCAT('B', seq), '2030-01-01' + INTERVAL seq % 900 DAY, 'Shelf 4', "
                                       "1.25 + seq % 7, 2.5 + seq % 13 * 0.35, 10, 0")
                        + numbers);
}

// The export's statement, as the client runs it.
QString exportStatement()
{
    // The expiry date goes through the program's own date expression, so the client prints dates
    // in the export's format.
    return QStringLiteral("SELECT c.NAME, p.NAME, p.PRODUCT_CODE, p.ITEMS_PER_UNIT, p.DESCRIPTION, p.IMAGE_FILE, "
                          "p.TAX_RATE, p.UNIT_NAME, p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM, i.BAR_CODE, "
                          "v.NAME, i.BATCH_NUMBER, ")
        + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY_DATE"))
        + QStringLiteral(", i.STORAGE_LOCATION, i.PURCHASE_PRICE, i.SALE_PRICE, i.QUANTITY, i.DISCOUNT, "
                         "i.REORDER_LEVEL, i.REORDER_QUANTITY, i.SHOW_ON_POS, i.SUB_ITEMS FROM tblProductCategories "
                         "as c, tblProducts as p, tblVendors as v, tblInventory as i WHERE i.PRODUCT_ID = p.ID AND "
                         "i.VENDOR_ID = v.ID AND p.CATEGORY_ID = c.ID ORDER BY c.NAME");
}

// Milliseconds of the export into the file, and its peak memory.
qint64 exportMs(const QString& path, double* peak, int* lines)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    // Reset just before the clock, so the peak covers this export and not the filling before it.
    resetPeakMemory();
    QElapsedTimer clock;
    clock.start();
    *lines = writeInventoryCsv(stream, true, true).lines;
    stream.flush();
    file.close();
    *peak = peakMemory();
    return clock.elapsed();
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    ImportTest::resetSettings();
    // A non-numeric argument makes toInt return 0, which fills nothing.
    const int batches = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 1000000;
    ProductFixture fixture;
    if (!fixture.create()) {
        benchOut() << "cannot create the database: " << fixture.error() << Qt::endl;
        return 1;
    }
    // Twenty categories, the number fill cycles over.
    fixture.addCategory(QStringLiteral("Category 0"));
    for (int category = 1; category < 20; ++category)
        fixture.addCategory(QStringLiteral("Category %1").arg(category));
    QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("export.csv"));
    const QString printed = folder.filePath(QStringLiteral("client.tsv"));

    int lines = 0;
    double peak = 0;
    // A tenth first, so the peak memory can be read at that size before the rest is added.
    if (!fill(fixture, 0, batches / 10)) {
        benchOut() << "cannot fill: " << fixture.db.lastError() << Qt::endl;
        return 1;
    }
    // Only the peak and the line count are kept from this run; its time is dropped.
    exportMs(exported, &peak, &lines);
    benchOut() << lines << " batches: export's peak memory " << QString::number(peak, 'f', 1) << " MiB" << Qt::endl;
    // The rest continues from batches / 10, so the two calls together hold every batch once.
    if (!fill(fixture, batches / 10, batches)) {
        benchOut() << "cannot fill: " << fixture.db.lastError() << Qt::endl;
        return 1;
    }
    QVector<qint64> program;
    QVector<qint64> client;
    // The export and the client take turns within each run, so a change in the machine's load
    // falls on both.
    for (int run = 0; run < kRuns; ++run) {
        program << exportMs(exported, &peak, &lines);
        client << clientMs(fixture.db.name(), exportStatement(), printed);
    }
    const qint64 programMedian = median(program);
    const qint64 clientMedian = median(client);
    // The peak and the line count printed are those of the last run; a ratio above 1 means the
    // export is slower than the client, and 0 stands for a client median of zero.
    benchOut() << lines << " batches: export " << programMedian << " ms (" << spread(program) << "), peak memory "
               << QString::number(peak, 'f', 1) << " MiB; the client's batch output " << clientMedian << " ms ("
               << spread(client) << "); ratio "
               << QString::number(clientMedian > 0 ? double(programMedian) / clientMedian : 0, 'f', 2) << Qt::endl;
    return 0;
}
