// Costs of the barcode labels: bench_barcodes [BATCHES ...] (default 200000 1000000).
//
// 1. A sheet of 1,000 CODE128 labels with names and prices: the time to write
//    the PDF and its size, beside zint's own encoding time for the same codes.
// 2. Opening the generator from a stock list of 200,000 and of 1,000,000
//    batches: the time from the stock list's Barcodes button to the generator's
//    first paint, beside the stock statement's SQL alone, and the process's
//    peak memory.
//
// The stock list fills a throw-away database on the private test server
// (TILLVANE_TEST_DB_HOST, _PORT, _USER, _PASSWORD). Each figure is the median
// of several runs, each taken in turn with its floor.

#include "barcodes/barcodeprinter.h"
#include "barcodes/barcodesettings.h"
#include "bench/benchsupport.h"
#include "inventory/inventorymanagement.h"
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/listfilters.h"
#include "tests/barcodes/labelreader.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sys/resource.h>
#include <zint.h>

namespace {

const int kLabels = 1000;
const int kSheetRuns = 5;
const int kOpenRuns = 3;

// Milliseconds of the work.
qint64 timed(const std::function<void()>& work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    return clock.elapsed();
}

void zintEncode(const QStringList& codes)
{
    for (const QString& code : codes) {
        zint_symbol* symbol = ZBarcode_Create();
        symbol->symbology = BARCODE_CODE128;
        const QByteArray data = code.toUtf8();
        ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.constData()), data.size());
        ZBarcode_Buffer_Vector(symbol, 0);
        ZBarcode_Delete(symbol);
    }
}

void benchSheet()
{
    QStringList codes;
    QStringList names;
    QStringList prices;
    for (int i = 1; i <= kLabels; ++i) {
        codes << QStringLiteral("TV%1").arg(i, 8, 10, QLatin1Char('0'));
        names << QStringLiteral("Product number %1").arg(i);
        prices << QStringLiteral("%1.99").arg(i % 50);
    }
    // The sheet's runs and zint's in turn.
    QVector<qint64> sheets;
    QVector<qint64> zints;
    for (int run = 0; run < kSheetRuns; ++run) {
        sheets << timed([&] {
            BarcodePrinter printer;
            printer.printLabels(BARCODE_CODE128, 10, 215, 100, 1, 10, 4, codes, names, prices, true, true, 12);
        });
        zints << timed([&] { zintEncode(codes); });
    }
    const qint64 sheet = median(sheets);
    const qint64 zint = median(zints);
    benchOut() << "Sheet of " << kLabels << " CODE128 labels with names and prices: PDF written in " << sheet << " ms, "
        << QFileInfo(BarcodePrinter::sheetPath()).size() / 1024
        << " KiB; zint's encoding alone (encode and vector): " << zint << " ms" << Qt::endl;
}

bool fillProducts(QSqlDatabase db)
{
    return exec(db, QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (1, 'Groceries')"))
        && exec(db, QStringLiteral("INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, "
                                   "TAX_RATE) SELECT seq, 1, CONCAT('P', seq), CONCAT('Product number ', seq), 1, 10 "
                                   "FROM seq_1_to_1000"));
}

// Batches numbered first to last.
bool fillStock(QSqlDatabase db, int first, int last)
{
    return exec(db, QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                   "PURCHASE_PRICE, SALE_PRICE, QUANTITY) SELECT 1 + seq % 1000, 1, "
                                   "CONCAT('S', LPAD(seq, 7, '0')), CONCAT('B', seq), 1.25, 2.5, 10 "
                                   "FROM seq_%1_to_%2")
                            .arg(first)
                            .arg(last));
}

// The process's peak resident memory in MiB.
long peakMemoryMib()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The stock list's statement read to its end, its three label columns as text.
void stockStatementAlone(QSqlDatabase db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.exec(QStringLiteral(
        "SELECT i.ID, i.BAR_CODE, p.NAME, i.SALE_PRICE FROM tblInventory as i, tblProducts as p, tblVendors as v, "
        "tblProductCategories as c WHERE i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID AND p.CATEGORY_ID = c.ID"));
    QString texts;
    while (query.next())
        texts += query.value(1).toString() + query.value(2).toString() + query.value(3).toString();
}

// Milliseconds from the stock list's Barcodes button to the generator's first
// paint; the generator is closed then.
qint64 openGenerator()
{
    InventoryManagement screen(nullptr, false);
    ModalResponder responder;
    QElapsedTimer clock;
    qint64 shown = -1;
    responder.answerWith([&](QWidget* generator) {
        shown = clock.elapsed();
        generator->close();
    });
    clock.start();
    screen.findChild<QPushButton*>(QStringLiteral("pushBarcodes"))->click();
    responder.waitDone();
    return shown;
}

void benchOpening(QSqlDatabase db, int batches)
{
    // The generator's openings and the statement's runs in turn.
    QVector<qint64> opening;
    QVector<qint64> floors;
    for (int run = 0; run < kOpenRuns; ++run) {
        opening << openGenerator();
        floors << timed([&] { stockStatementAlone(db); });
    }
    const qint64 floor = median(floors);
    benchOut() << "Generator opened from a stock list of " << batches << " batches: " << median(opening)
        << " ms from the Barcodes button to its first paint; the stock statement's SQL alone: " << floor
        << " ms; ratio " << QString::number(floor > 0 ? double(median(opening)) / floor : 0, 'f', 2)
        << "; peak memory " << peakMemoryMib() << " MiB" << Qt::endl;
}

// The stock list's own statement run alone in one go, unpaged and streamed
// as Generate runs it, its three label columns as text.
void wholeStatementAlone(QSqlDatabase db)
{
    const PagedStatement statement = stockListStatement(db, StockSearch());
    DirectCall rows(db, (statement.text + QStringLiteral(" ORDER BY ") + statement.key + statement.tail).toUtf8());
    rows.setStreamed(true);
    rows.exec();
    QString texts;
    while (rows.next()) {
        texts = rows.value(StockListColumn::StockCode).toString() + rows.value(StockListColumn::ProductName).toString()
            + rows.value(StockListColumn::SalePrice).toString();
    }
}

// What Generate reads over an unsorted stock list with the generator's
// settings: the count, then every row's code, name and shown price kept for
// the sheet. False when the read was refused or failed.
bool generateRead(QSqlDatabase db)
{
    InventoryModel model;
    model.setQuery(stockListStatement(db, StockSearch()), db);
    using namespace StockListColumn;
    const LabelSettings settings = LabelReader::generatorDefaults();
    SheetLines lines;
    QString refused;
    return LabelSheet::readList(model, {StockCode, ProductName, SalePrice}, settings, &lines, &refused)
        == LabelSheet::ListRead::Read;
}

void benchGenerateRead(int batches)
{
    const QSqlDatabase db = *DatabaseManager::instance()->inventoryDatabase();
    QVector<qint64> reads;
    QVector<qint64> floors;
    bool read = true;
    for (int run = 0; run < 5; ++run) {
        reads << timed([&] { read = generateRead(db) && read; });
        floors << timed([&] { wholeStatementAlone(db); });
    }
    const auto spread = [](const QVector<qint64>& runs) {
        return QStringLiteral("%1 to %2")
            .arg(*std::min_element(runs.cbegin(), runs.cend()))
            .arg(*std::max_element(runs.cbegin(), runs.cend()));
    };
    benchOut() << "Generate's read of " << batches << " batches: " << median(reads) << " ms (" << spread(reads)
        << "); the stock list's statement in one go: " << median(floors) << " ms (" << spread(floors) << "); ratio "
        << QString::number(median(floors) > 0 ? double(median(reads)) / median(floors) : 0, 'f', 2)
        << "; peak memory " << peakMemoryMib() << " MiB" << (read ? "" : "; THE READ FAILED") << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    QVector<int> batchCounts;
    for (const QString& argument : app.arguments().mid(1))
        batchCounts << argument.toInt();
    if (batchCounts.isEmpty())
        batchCounts = {200000, 1000000};
    benchSheet();

    TestDatabase database(QStringLiteral("bench"));
    QString error;
    if (!createShopInventory(database, &error)) {
        benchOut() << "Cannot create the inventory database: " << error << Qt::endl;
        return 1;
    }
    InventoryTest::silenceTips();
    if (!fillProducts(database.connection()))
        return 1;
    int filled = 0;
    for (const int batches : qAsConst(batchCounts)) {
        if (!fillStock(database.connection(), filled + 1, batches))
            return 1;
        filled = batches;
        benchOpening(database.connection(), batches);
        benchGenerateRead(batches);
    }
    return 0;
}
