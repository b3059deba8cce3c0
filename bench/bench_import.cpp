// Imports a 100,000-line inventory file (1,000 categories, 50 vendors) written
// in the exporter's own format into an empty inventory database and then again
// over the filled one (every line an update), and exports the 100,000 batches.
// Each figure stands beside its floor: the same SQL statements, in the same
// transactions, run bare from values already at hand. The import and its floor
// run by turns, a tenth of the lines at a time, each on a database of its own,
// so that a busy machine slows both alike. Peak memory (VmHWM) is measured for
// an import of the whole file and of a tenth of it.

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "inventory/logic/inventoryexport.h"
#include "inventory/logic/inventoryfile.h"
#include "inventory/logic/inventoryimport.h"
#include "tests/inventory/importtesthelpers.h"
#include "tests/inventory/productfixture.h"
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

// The peak resident memory since the last reset, in MiB.
double peakMemory()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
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

bool writeFile(const QString& path, int first, int lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    const Format format;
    stream << headerLine(format) << '\n';
    for (int line = first; line < first + lines; ++line)
        stream << joinLine(fields(line), format) << '\n';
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

// A connection of its own to the database, with the program's options.
QSqlDatabase openConnection(const QString& name, const QString& database)
{
    const ServerParameters server = TestDatabase::server();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), name);
    db.setHostName(server.host);
    db.setPort(server.port);
    db.setUserName(server.user);
    db.setPassword(server.password);
    db.setDatabaseName(database);
    db.setConnectOptions(connectOptions());
    db.open();
    return db;
}

// Seconds of the import of the file; -1 when a line failed.
double timeImport(const QString& path, const QSqlDatabase& db)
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
    return result.success ? seconds : -1;
}

// The import's statements, each prepared once.
struct BareStatements
{
    explicit BareStatements(const QSqlDatabase& db)
    {
        const char* statements[] = {
            "SELECT ID from tblProductCategories WHERE NAME = :name",
            "INSERT INTO tblProductCategories ( NAME ) VALUES (:name)",
            "SELECT ID from tblProducts WHERE PRODUCT_CODE = :code AND CATEGORY_ID = :category_id",
            "UPDATE tblProducts SET CATEGORY_ID = :category_id, PRODUCT_CODE = :code, NAME = :name, ITEMS_PER_UNIT = "
            ":items, DESCRIPTION= :description, IMAGE_FILE= :image_file, TAX_RATE = :tax_rate, UNIT_NAME = :unit_name, "
            "SUB_UNIT_NAME = :sub_unit_name, PRINT_UNIT_NAME = :print_unit_name,  SERVICE_ITEM = :service_item WHERE "
            "ID = :id",
            "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, TAX_RATE, "
            " UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (:category_id, :code, :name, :items, "
            ":description, :image_file, :tax_rate,  :unit_name, :sub_unit_name, :print_unit_name, :service_item)",
            "SELECT ID from tblVendors WHERE NAME = :name ORDER BY ID LIMIT 1",
            "INSERT INTO tblVendors ( NAME, ADDRESS, EMAIL, CONTACT_NUMBER ) VALUES (:name, 'NOT SET', 'NOT SET', "
            "'NOT SET' )",
            "SELECT ID from tblInventory WHERE BAR_CODE = :code",
            "UPDATE tblInventory SET PRODUCT_ID = :product_id, VENDOR_ID = :vendor_id, BAR_CODE = :bar_code, "
            "BATCH_NUMBER = :batch, EXPIRY_DATE = :expiry_date, STORAGE_LOCATION = :storage_location , PURCHASE_PRICE "
            "= :purchase_price, SALE_PRICE = :sale_price, QUANTITY = :quantity, SUB_ITEMS = :sub_items , SHOW_ON_POS = "
            ":show , DISCOUNT = :discount,   REORDER_LEVEL = :rol, REORDER_QUANTITY = :roq WHERE ID = :id",
            "INSERT INTO tblInventory ( PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION , "
            "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
            "VALUES ( :product_id, :vendor_id, :bar_code, :batch, :expiry_date , :storage_location, :purchase_price, "
            ":sale_price, :quantity, :sub_items, :show, :discount, :rol, :roq)",
        };
        for (const char* statement : statements) {
            queries.emplace_back(db);
            queries.back().prepare(QLatin1String(statement));
        }
    }

    // The ID the select finds, else the new row's ID from the insert.
    int findOrAdd(QSqlQuery& select, QSqlQuery& insert, const QString& name)
    {
        select.bindValue(QStringLiteral(":name"), name);
        select.exec();
        if (select.next())
            return select.value(0).toInt();
        insert.bindValue(QStringLiteral(":name"), name);
        insert.exec();
        return insert.lastInsertId().toInt();
    }

    void bindProduct(QSqlQuery& query, const QStringList& line, int category)
    {
        query.bindValue(QStringLiteral(":category_id"), category);
        query.bindValue(QStringLiteral(":code"), line.at(ProductCode));
        query.bindValue(QStringLiteral(":name"), line.at(ProductName));
        query.bindValue(QStringLiteral(":items"), 1);
        query.bindValue(QStringLiteral(":description"), line.at(Description));
        query.bindValue(QStringLiteral(":image_file"), QStringLiteral(""));
        query.bindValue(QStringLiteral(":tax_rate"), 7.5);
        query.bindValue(QStringLiteral(":unit_name"), line.at(UnitName));
        query.bindValue(QStringLiteral(":sub_unit_name"), QStringLiteral(""));
        query.bindValue(QStringLiteral(":print_unit_name"), 0);
        query.bindValue(QStringLiteral(":service_item"), 0);
    }

    void bindStock(QSqlQuery& query, const QStringList& line, int product, int vendor)
    {
        query.bindValue(QStringLiteral(":product_id"), product);
        query.bindValue(QStringLiteral(":vendor_id"), vendor);
        query.bindValue(QStringLiteral(":bar_code"), line.at(StockCode));
        query.bindValue(QStringLiteral(":batch"), line.at(BatchNumber));
        query.bindValue(QStringLiteral(":expiry_date"), QDate(2031, 5, 9));
        query.bindValue(QStringLiteral(":storage_location"), line.at(StorageLocation));
        query.bindValue(QStringLiteral(":purchase_price"), 10.75);
        query.bindValue(QStringLiteral(":sale_price"), 10.0);
        query.bindValue(QStringLiteral(":quantity"), 5);
        query.bindValue(QStringLiteral(":sub_items"), 0);
        query.bindValue(QStringLiteral(":show"), 1);
        query.bindValue(QStringLiteral(":discount"), 0.0);
        query.bindValue(QStringLiteral(":rol"), 1);
        query.bindValue(QStringLiteral(":roq"), 10);
    }

    // One line's statements, as the import runs them.
    void writeLine(const QStringList& line)
    {
        const int category = findOrAdd(queries[0], queries[1], line.at(Category));
        QSqlQuery& productSelect = queries[2];
        productSelect.bindValue(QStringLiteral(":code"), line.at(ProductCode));
        productSelect.bindValue(QStringLiteral(":category_id"), category);
        productSelect.exec();
        int product = productSelect.next() ? productSelect.value(0).toInt() : 0;
        QSqlQuery& productWrite = product ? queries[3] : queries[4];
        bindProduct(productWrite, line, category);
        if (product)
            productWrite.bindValue(QStringLiteral(":id"), product);
        productWrite.exec();
        if (!product)
            product = productWrite.lastInsertId().toInt();
        const int vendor = findOrAdd(queries[5], queries[6], line.at(VendorName));
        QSqlQuery& stockSelect = queries[7];
        stockSelect.bindValue(QStringLiteral(":code"), line.at(StockCode));
        stockSelect.exec();
        const int stock = stockSelect.next() ? stockSelect.value(0).toInt() : 0;
        QSqlQuery& stockWrite = stock ? queries[8] : queries[9];
        bindStock(stockWrite, line, product, vendor);
        if (stock)
            stockWrite.bindValue(QStringLiteral(":id"), stock);
        stockWrite.exec();
    }

    std::vector<QSqlQuery> queries;
};

// Seconds of the import's statements run bare for the lines from first on, one
// transaction per line.
double timeFloor(QSqlDatabase db, int first, int lines)
{
    BareStatements bare(db);
    QElapsedTimer timer;
    qint64 elapsed = 0;
    for (int line = first; line < first + lines; ++line) {
        const QStringList values = fields(line); // made outside the timed part
        timer.start();
        db.transaction();
        bare.writeLine(values);
        db.commit();
        elapsed += timer.nsecsElapsed();
    }
    return elapsed / 1e9;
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

void report(const QString& name, int lines, double seconds, double floorSeconds)
{
    out() << qSetFieldWidth(30) << Qt::left << name << qSetFieldWidth(0)
          << QString::asprintf("%9.0f lines/s (%6.2f s)   floor %9.0f lines/s (%6.2f s)   ratio %.2f\n",
                               lines / seconds, seconds, lines / floorSeconds, floorSeconds, seconds / floorSeconds);
    out().flush();
}

struct Figures
{
    double import = 0;
    double floor = 0;
};

// One pass over the lines, a tenth at a time: the import of that part into
// importInto, then its statements bare into floorInto.
bool timeByTurns(const QStringList& parts, const QSqlDatabase& importInto, const QSqlDatabase& floorInto,
                 Figures* figures)
{
    const int lines = LINES / parts.size();
    for (int part = 0; part < parts.size(); ++part) {
        const double seconds = timeImport(parts.at(part), importInto);
        if (seconds < 0) {
            out() << "the import reported errors, see " << parts.at(part) << ".log\n";
            return false;
        }
        figures->import += seconds;
        figures->floor += timeFloor(floorInto, part * lines, lines);
    }
    return true;
}

int run()
{
    QTemporaryDir folder;
    const QString whole = folder.filePath(QStringLiteral("whole.csv"));
    QStringList parts;
    for (int part = 0; part < 10; ++part)
        parts << folder.filePath(QStringLiteral("part%1.csv").arg(part));
    bool written = writeFile(whole, 0, LINES);
    for (int part = 0; part < parts.size(); ++part)
        written = written && writeFile(parts.at(part), part * LINES / 10, LINES / 10);
    if (!written) {
        out() << "the files could not be written\n";
        return 1;
    }

    // Memory: a tenth of the file, then the whole file, each into an empty database.
    std::unique_ptr<ProductFixture> fixture = freshDatabase();
    if (!fixture)
        return 1;
    resetPeakMemory();
    const double partSeconds = timeImport(parts.first(), inventory());
    const double partPeak = peakMemory();
    fixture = freshDatabase();
    if (!fixture)
        return 1;
    resetPeakMemory();
    const double wholeSeconds = timeImport(whole, inventory());
    const double wholePeak = peakMemory();
    if (partSeconds < 0 || wholeSeconds < 0) {
        out() << "an import reported errors, see " << whole << ".log\n";
        return 1;
    }

    std::unique_ptr<ProductFixture> importDatabase = freshDatabase();
    std::unique_ptr<ProductFixture> floorDatabase = freshDatabase();
    if (!importDatabase || !floorDatabase)
        return 1;
    const QSqlDatabase importInto = openConnection(QStringLiteral("bench_import"), importDatabase->db.name());
    const QSqlDatabase floorInto = openConnection(QStringLiteral("bench_floor"), floorDatabase->db.name());
    Figures inserts;
    Figures updates;
    if (!timeByTurns(parts, importInto, floorInto, &inserts) || !timeByTurns(parts, importInto, floorInto, &updates))
        return 1;

    // The export reads the database the manager has open: the floor database, as full as the other.
    int exportedLines = 0;
    const double exportSeconds = timeExport(folder.filePath(QStringLiteral("export.csv")), &exportedLines);
    const double exportFloor = timeExportFloor();

    report(QStringLiteral("import into empty database"), LINES, inserts.import, inserts.floor);
    report(QStringLiteral("import again (all updates)"), LINES, updates.import, updates.floor);
    report(QStringLiteral("export"), exportedLines, exportSeconds, exportFloor);
    out() << QString::asprintf("whole file at once into an empty database: %.0f lines/s (%.2f s)\n",
                               LINES / wholeSeconds, wholeSeconds);
    out() << QString::asprintf("peak memory: import of %d lines %.1f MiB, of %d lines %.1f MiB\n", LINES / 10,
                               partPeak, LINES, wholePeak);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installNoticeBoxes(); // as the program does; it also brings in the screens' library with the schema scripts
    ImportTest::resetSettings();
    return run();
}
