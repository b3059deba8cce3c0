/*
 * Tests the inventory CSV file from both ends: writeInventoryCsv exporting the fixture's rows, and
 * InventoryImport::run reading lines back and logging each refused line as "Error at line N.".
 * Each test starts with settings reset and a fresh ProductFixture. setSetting changes delimiter,
 * date format, sub-item mode, tax rounding and tax, and setLocale changes the number language.
 * exported() captures an export in a string, import() feeds UTF-8 text through a QBuffer and hands
 * back the result and the log, and line() builds a record from goodFields() with fields replaced
 * by position. Round-trip tests export, rebuild the fixture, import and compare rows.
 */
#include "inventory/logic/inventoryexport.h"
#include "inventory/logic/inventoryfile.h"
#include "inventory/logic/inventoryimport.h"
#include "tests/inventory/importtesthelpers.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/serverconnection.h"

#include <QBuffer>
#include <QFile>
#include <QLocale>
#include <QTextStream>
#include <QSemaphore>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>

using namespace InventoryFile;

// The inventory file: its export, its import with the log, and both together.
class InventoryFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void header_data();
    void header();
    void exportedLine_data();
    void exportedLine();
    void exportQuotesWhatNeedsIt_data();
    void exportQuotesWhatNeedsIt();
    void exportOfAFailedReadSaysSo();
    void exportAsWrittenBefore_data();
    void exportAsWrittenBefore();
    void roundTripGivesTheSameLines_data();
    void roundTripGivesTheSameLines();
    void importLogsEveryRejectedLine();
    void badLinesInALargeFile_data();
    void badLinesInALargeFile();
    void linesReadAheadKeepTheirOrder();
    void roundTripKeepsPricesAndFlags_data();
    void roundTripKeepsPricesAndFlags();
    void importedValues_data();
    void importedValues();
    void eitherLayoutWhateverTheSetting_data();
    void eitherLayoutWhateverTheSetting();
    void unreachablePriceWithTaxIsLogged();
    void onlyAHeaderImportsNothing();
    void fileThatFailsWhileReadIsReported();
    void secondImportUpdatesEveryRow();
    void linesBehindALockedTableAreStored();
    void brokenQuoteRefusesItsLineAlone_data();
    void brokenQuoteRefusesItsLineAlone();
    void numbersOutsideTheirRuleAreRefused_data();
    void numbersOutsideTheirRuleAreRefused();
    void numbersReadInOneForm_data();
    void numbersReadInOneForm();
    void exportImportsBackInEveryNumberLanguage_data();
    void exportImportsBackInEveryNumberLanguage();

private:
    // Replaces the number language that the export and the import read from AppContext.
    void setLocale(const QLocale& locale);
    static QString exported(bool saleWithTax = true, bool purchaseWithTax = true, InventoryExportResult* result = nullptr);
    InventoryImport::Result import(const QString& text, QString* log = nullptr);
    static QStringList goodFields();
    static QString line(const QMap<int, QString>& changes = {});
    void addBatch(double purchase, double sale, double rate);
    void setSetting(const char* key, const QVariant& value);

    // Rebuilt in init(), and in round-trip tests also in the middle of a test, to give an empty
    // database.
    ProductFixture* fixture = nullptr;
};

void InventoryFileTest::init()
{
    // Settings written by an earlier test are reset before the fixture is built.
    ImportTest::resetSettings();
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
}

void InventoryFileTest::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

void InventoryFileTest::setSetting(const char* key, const QVariant& value)
{
    TestSupport::setSetting(key, value);
    // Reloaded after every setting so that a DATE_FORMAT change reaches the export and the import.
    AppContext::instance()->loadDateFormat();
}

QString InventoryFileTest::exported(bool saleWithTax, bool purchaseWithTax, InventoryExportResult* result)
{
    QString text;
    QTextStream out(&text);
    const InventoryExportResult written = writeInventoryCsv(out, saleWithTax, purchaseWithTax);
    // The stream holds text back until flushed, so text is complete only after this call.
    out.flush();
    if (result)
        *result = written;
    return text;
}

InventoryImport::Result InventoryFileTest::import(const QString& text, QString* log)
{
    // bytes must outlive the QBuffer, which reads from this array and holds no copy.
    QByteArray bytes = text.toUtf8();
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QString logText;
    QTextStream logStream(&logText);
    // Options come from the settings as they stand when import() is called.
    InventoryImport importer(inventory(), InventoryImport::Options::fromSettings());
    const InventoryImport::Result result = importer.run(file, &logStream);
    logStream.flush();
    if (log)
        *log = logText;
    return result;
}

// Twenty-six values in the sub-item layout: category at 0, tax rate 10 at 6, stock code S1 at 11,
// expiry at 14, purchase with tax 11.00 at 17, sale with tax 11.00 at 19, quantity 4 at 20, sub
// quantity 0 at 21, discount 2.5 at 22 and show on POS y at 25. The two prices without tax, at 16
// and 18, are left empty.
QStringList InventoryFileTest::goodFields()
{
    return {"Tea",   "Green Tea", "T1", "6",  "loose leaf", "tea.png", "10", "box",  "bag", "y", "n", "S1", "Leaf & Co",
            "B7",    "2031/05/09", "Shelf 2", "", "11.00", "", "11.00", "4", "0", "2.5", "1", "10", "y"};
}

// A line of the default layout (25 fields): the good fields with changes by position of the 26-field layout.
QString InventoryFileTest::line(const QMap<int, QString>& changes)
{
    QStringList fields = goodFields();
    for (auto change = changes.begin(); change != changes.end(); ++change)
        fields[change.key()] = change.value();
    // Joined with the current settings' delimiter and layout, so the line matches what import()
    // expects.
    return joinLine(fields, Format::fromSettings());
}

// One Tea product T1 at the given tax rate, with one batch S1 of vendor 1: 4 units, 3 sub items,
// SHOW_ON_POS 2, discount 2.5 and the prices stored as given.
void InventoryFileTest::addBatch(double purchase, double sale, double rate)
{
    const int category = fixture->addCategory("Tea");
    const int product = fixture->addProduct("T1", category, rate);
    QVERIFY(fixture->exec(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, "
                                         "EXPIRY_DATE, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, "
                                         "DISCOUNT) VALUES (%1, 1, 'S1', 'B7', '2031-05-09', %2, %3, 4, 3, 2, 2.5)")
                              .arg(product)
                              .arg(purchase)
                              .arg(sale)));
}

void InventoryFileTest::header_data()
{
    QTest::addColumn<int>("delimiter");
    QTest::addColumn<QString>("subItems");
    QTest::addColumn<int>("names");
    QTest::addColumn<QString>("start");
    // Delimiter setting 0 is the comma, 1 the semicolon and 2 the tab, and 7 falls back to the
    // comma. The sub-item layout has one name more, 26 instead of 25.
    QTest::newRow("comma") << 0 << "n" << 25 << "category, product name, product code, items per unit, product description, product image path, Sales Tax rate,";
    QTest::newRow("semicolon, sub items") << 1 << "y" << 26 << "category; product name; product code;";
    QTest::newRow("tab") << 2 << "n" << 25 << "category\t product name\t";
    QTest::newRow("7 is the comma") << 7 << "n" << 25 << "category, product name,";
}

void InventoryFileTest::header()
{
    QFETCH(int, delimiter);
    QFETCH(QString, subItems);
    QFETCH(int, names);
    QFETCH(QString, start);
    setSetting("delimiter", delimiter);
    setSetting("SUB_ITEMS_MODE", subItems);
    const QString header = exported().section('\n', 0, 0);
    QVERIFY2(header.startsWith(start), qPrintable(header));
    QVERIFY(header.endsWith("Show as POS Button (y|n) "));
    // Names are one more than the delimiters between them.
    QCOMPARE(header.count(Format::fromSettings().delimiter) + 1, names);
    // The sub-quantity name appears only when SUB_ITEMS_MODE is y.
    QCOMPARE(header.contains("quantity, sub quantity, discount") || header.contains("quantity; sub quantity; discount"),
             subItems == "y");
}

void InventoryFileTest::exportedLine_data()
{
    QTest::addColumn<bool>("saleWithTax");
    QTest::addColumn<bool>("purchaseWithTax");
    QTest::addColumn<int>("delimiter");
    QTest::addColumn<QString>("subItems");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<double>("purchase");
    QTest::addColumn<QString>("line");
    // # stands for the delimiter. %1 is the expiry date, and %2 the four price fields: purchase
    // without and with tax, then sale without and with tax. %3 is the tail from the discount on,
    // led by the sub quantity in the sub-item layout.
    const QString rest = "Tea#Product T1#T1#1###10###n#n#S1#NONE#B7#%1##%2#4#%3";
    // addBatch stores purchase 11 and sale 10 at rate 10. With tax, the purchase is written as
    // stored and the sale as 10 plus 10 %, which is 11.00.
    QTest::newRow("with tax") << true << true << 0 << "n" << "YYYY/MM/DD" << 11.0
                              << rest.arg("2031/05/09", "#11.00##11.00", "2.5#0#0#n").replace('#', ',');
    // Without tax both prices become 10.00: the purchase is 11 less its 10 % tax and the sale is
    // written as stored. The date follows DD/MM/YYYY.
    QTest::newRow("without tax, semicolon") << false << false << 1 << "n" << "DD/MM/YYYY" << 11.0
                              << rest.arg("09/05/2031", "10.00##10.00#", "2.5#0#0#n").replace('#', ';');
    // 1234.5 is written 1234.50 with no group mark, and the sub-item layout adds the stored 3 sub
    // items before the discount.
    QTest::newRow("sub items, tab, no group separator") << true << true << 2 << "y" << "MM/DD/YYYY" << 1234.5
                              << rest.arg("05/09/2031", "#1234.50##11.00", "3#2.5#0#0#n").replace('#', '\t');
}

void InventoryFileTest::exportedLine()
{
    QFETCH(bool, saleWithTax);
    QFETCH(bool, purchaseWithTax);
    QFETCH(int, delimiter);
    QFETCH(QString, subItems);
    QFETCH(QString, dateFormat);
    QFETCH(double, purchase);
    QFETCH(QString, line);
    setSetting("delimiter", delimiter);
    setSetting("SUB_ITEMS_MODE", subItems);
    setSetting("DATE_FORMAT", dateFormat);
    addBatch(purchase, 10, 10); // SHOW_ON_POS 2 is written "n"
    const QStringList lines = exported(saleWithTax, purchaseWithTax).split('\n');
    // Header, the one record, and the empty text after the final line break.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1), line);
}

void InventoryFileTest::exportQuotesWhatNeedsIt_data()
{
    QTest::addColumn<int>("delimiter");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    // A comma in a value is quoted only when the comma is the delimiter.
    QTest::newRow("comma") << 0 << "Tea, green" << ",\"Tea, green\",";
    QTest::newRow("comma kept under semicolon") << 1 << "Tea, green" << ";Tea, green;";
    // A quote inside a value is doubled and the value quoted, here under the tab delimiter.
    QTest::newRow("quote") << 2 << "Tea \"green\"" << "\t\"Tea \"\"green\"\"\"\t";
    QTest::newRow("line break") << 0 << "Tea\ngreen" << ",\"Tea\ngreen\",";
}

void InventoryFileTest::exportQuotesWhatNeedsIt()
{
    QFETCH(int, delimiter);
    QFETCH(QString, name);
    QFETCH(QString, written);
    setSetting("delimiter", delimiter);
    addBatch(11, 10, 10);
    QSqlQuery rename(fixture->db.connection());
    // Bound as a value and not written into the SQL, so quotes and the line break reach the
    // database unchanged.
    rename.prepare("UPDATE tblProducts SET NAME = ?");
    rename.addBindValue(name);
    QVERIFY(rename.exec());
    const QString text = exported();
    QVERIFY2(text.contains(written), qPrintable(text));
}

void InventoryFileTest::exportOfAFailedReadSaysSo()
{
    // With the inventory table gone, the export's read fails.
    QVERIFY(fixture->exec("DROP TABLE tblInventory"));
    InventoryExportResult result;
    exported(true, true, &result);
    // The result marks the export incomplete and carries the server's error, which names the
    // table.
    QVERIFY(!result.complete);
    QVERIFY2(result.error.contains("tblInventory"), qPrintable(result.error));
}

void InventoryFileTest::exportAsWrittenBefore_data()
{
    QTest::addColumn<bool>("saleWithTax");
    QTest::addColumn<bool>("purchaseWithTax");
    // Four rows, one for each pair of tax choices; each data tag is the file name under fixtures/
    // that the output is compared with.
    for (bool sale : {true, false}) {
        for (bool purchase : {true, false})
            QTest::newRow(qPrintable(QStringLiteral("export_%1_%2.csv").arg(sale).arg(purchase))) << sale << purchase;
    }
}

// 120 batches of every kind of value, each in a category of its own (the file's
// order is the categories'), written as the export wrote them when it held the
// whole result before writing: the file is the same byte for byte.
void InventoryFileTest::exportAsWrittenBefore()
{
    QFETCH(bool, saleWithTax);
    QFETCH(bool, purchaseWithTax);
    // seq_1_to_120 is MariaDB's sequence table; the zero-padded names make category order follow
    // seq order.
    QVERIFY(fixture->exec("INSERT INTO tblProductCategories (NAME) SELECT CONCAT('Group ', LPAD(seq, 3, '0')) "
                          "FROM seq_1_to_120"));
    // Values vary with seq: names with quotes and commas or non-ASCII letters, NULL descriptions
    // and images, five tax rates, and unit names that are set or NULL.
    QVERIFY(fixture->exec(
        "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, TAX_RATE, "
        "UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) SELECT c.ID, CONCAT('P', seq), CASE seq % 4 "
        "WHEN 0 THEN CONCAT('Tea \"', seq, '\", loose') WHEN 1 THEN CONCAT('K\u00e4se ', seq, ' \u00fc') ELSE "
        "CONCAT('Item ', seq) END, 1 + seq % 12, IF(seq % 3 = 0, NULL, CONCAT('desc; ', seq)), IF(seq % 5 = 0, "
        "'x.png', NULL), ELT(1 + seq % 5, 0, 7.5, 17.5, 8.875, 20), IF(seq % 2, 'box', NULL), IF(seq % 4, 'bag', "
        "NULL), seq % 2, IF(seq % 7 = 0, 1, 0) FROM seq_1_to_120 JOIN tblProductCategories AS c ON c.NAME = "
        "CONCAT('Group ', LPAD(seq, 3, '0'))"));
    // Prices with a third decimal, NULL dates and locations, and quantities, sub items and flags
    // that cycle with seq, all on the NONE vendor.
    QVERIFY(fixture->exec(
        "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "SELECT p.ID, (SELECT ID FROM tblVendors WHERE NAME = 'NONE'), CONCAT('S', seq), CONCAT('B', seq % 9), "
        "IF(seq % 3 = 0, NULL, DATE('2030-01-01') + INTERVAL seq DAY), IF(seq % 2, CONCAT('Shelf ', seq % 5), NULL), "
        "ROUND(seq * 1.37 + seq % 3 * 0.005, 3), ROUND(seq * 2.113, 3), seq * 3 % 50, seq % 12, seq % 2, "
        "(seq % 4) * 2.5, seq % 10, seq % 20 FROM seq_1_to_120 JOIN tblProducts AS p ON p.PRODUCT_CODE = "
        "CONCAT('P', seq)"));

    InventoryExportResult result;
    const QString text = exported(saleWithTax, purchaseWithTax, &result);
    QVERIFY(result.complete);
    // One line per batch, and the export reports that it read all of them.
    QCOMPARE(result.lines, 120);
    QFile before(QFINDTESTDATA(QStringLiteral("fixtures/") + QLatin1String(QTest::currentDataTag())));
    QVERIFY2(before.open(QIODevice::ReadOnly), qPrintable(before.fileName()));
    // Compared as UTF-8 bytes, so quoting, number forms and line ends must all match.
    QCOMPARE(text.toUtf8(), before.readAll());
}

void InventoryFileTest::roundTripGivesTheSameLines_data()
{
    QTest::addColumn<bool>("saleWithTax");
    QTest::addColumn<bool>("purchaseWithTax");
    QTest::addColumn<QString>("subItems");
    QTest::newRow("with tax") << true << true << "n";
    QTest::newRow("without tax, sub items") << false << false << "y";
}

void InventoryFileTest::roundTripGivesTheSameLines()
{
    QFETCH(bool, saleWithTax);
    QFETCH(bool, purchaseWithTax);
    QFETCH(QString, subItems);
    setSetting("SUB_ITEMS_MODE", subItems);
    // Together with the fixture's NONE vendor this gives two vendors, so the cross join gives each
    // of the three products two batches: six records.
    QVERIFY(fixture->exec("INSERT INTO tblVendors (NAME, ADDRESS) VALUES ('Leaf & Co', 'Quay 1')"));
    const int tea = fixture->addCategory("Tea");
    const int cakes = fixture->addCategory("Cakes \"Ö\"");
    // The texts hold commas, semicolons and quotes, and T2's description holds a CR LF.
    QVERIFY(fixture->exec(QStringLiteral(
        "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, TAX_RATE, "
        "UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (%1, 'T1', 'Tea, green', 6, 'loose; \\\"fine\\\"', "
        "'tea.png', 7.3, 'box', 'bag', 1, 0), (%1, 'T2', 'Black Tea', 1, 'strong\\r\\nand, dark', '', 0, '', '', 0, "
        "1), (%2, 'C1', 'Crème Cake', 12, NULL, NULL, 19, NULL, NULL, 0, 0)").arg(tea).arg(cakes)));
    QVERIFY(fixture->exec(
        "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "SELECT p.ID, v.ID, CONCAT(p.PRODUCT_CODE, '-', v.ID), 'B1', IF(p.ID % 2, '2031-05-09', NULL), 'Shelf', "
        "ROUND(10 * (1 + p.TAX_RATE / 100), 2), 4.5, 7, 2, v.ID % 2, 5, 3, 12 FROM tblProducts p, tblVendors v"));
    const QString first = exported(saleWithTax, purchaseWithTax);
    QCOMPARE(first.count('\n'), 9); // a header, six records and two line breaks inside them

    // The new fixture is an empty database for the import.
    delete fixture;
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    QString log;
    const InventoryImport::Result result = import(first, &log);
    QCOMPARE(log, QString());
    QCOMPARE(result.processed, 6);
    QVERIFY(result.success);

    QStringList before = first.split('\n'); // the records come in another order within a category
    QStringList after = exported(saleWithTax, purchaseWithTax).split('\n');
    // Both sides are sorted because only the order within a category may differ.
    before.sort();
    after.sort();
    QCOMPARE(after, before);
    // The CR LF inside a quoted value survives both directions.
    QCOMPARE(fixture->value("SELECT DESCRIPTION FROM tblProducts WHERE PRODUCT_CODE = 'T2'").toString(),
             QStringLiteral("strong\r\nand, dark"));
}

void InventoryFileTest::importLogsEveryRejectedLine()
{
    // A trigger makes the server refuse the category named Broken, so one line fails while being
    // written, after it has passed the check.
    QVERIFY(fixture->exec("CREATE TRIGGER refuse_category BEFORE INSERT ON tblProductCategories FOR EACH ROW "
                          "IF NEW.NAME = 'Broken' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    const QString longName(10000, 'x');
    QStringList lines{joinLine(goodFields(), Format()).replace("Green Tea", "header is dropped"),
                      line(),
                      QString(),
                      line({{Category, ""}, {ProductName, ""}}),
                      line({{StockCode, "S2"}, {PurchaseWithoutTax, "10"}}),
                      line({{StockCode, "S3"}, {SaleWithTax, "abc"}}),
                      line({{StockCode, "S4"}, {ExpiryDate, "2031-13-45"}}),
                      line({{StockCode, "S5"}, {ProductName, longName}}),
                      line({{StockCode, "S6"}}) + ",extra,extra",
                      line({{StockCode, "S7"}, {Category, "Broken"}}),
                      line({{StockCode, "S8"}, {Quantity, "1.5"}}),
                      line({{StockCode, "S9"}, {ItemsPerUnit, "0"}, {ProductCode, "T9"}}),
                      line({{StockCode, "S10"}, {Quantity, "-2"}}),
                      line({{StockCode, "S11"}})};
    // Lines joined with LF and ended with one, because the import reads the file as bytes.
    QByteArray bytes = lines.join('\n').toUtf8() + '\n';
    bytes.replace("S8", "S\xff"); // that line is no UTF-8 text
    // The explicit length of 4 keeps the NUL byte inside the array.
    bytes.replace("S11", QByteArray("S\0" "11", 4));
    QString log;
    InventoryImport importer(inventory(), InventoryImport::Options::fromSettings());
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    QTextStream logStream(&log);
    const InventoryImport::Result result = importer.run(file, &logStream);
    logStream.flush();

    QCOMPARE(log.split('\n'), (QStringList{
        "Error at line 2. Expected columns 25, but found 1 column(s).Make sure you have selected correct data delimiter.",
        "Error at line 3. No Category provided.",
        "Error at line 3. No Product name provided.",
        "Error at line 4. Enter purchase price with or without tax, but not both. One column should be empty.",
        "Error at line 5. The sale price (with Sales Tax) \"abc\" is not a number.",
        "Error at line 6. The expiry date \"2031-13-45\" is not a date in the form YYYY/MM/DD.",
        "Error at line 7. The product name is longer than 150 characters.",
        "Error at line 8. Expected columns 25, but found 27 column(s).Make sure you have selected correct data delimiter.",
        "Error at line 9. Error occurred while adding category. refused",
        "Error at line 10. The line is not UTF-8 text.",
        "Error at line 12. The quantity -2 is below zero.",
        "Error at line 13. The line holds a NUL character.",
        ""}));
    QCOMPARE(result.processed, 2); // lines 1 and 11; line 4 is written but not counted
    QVERIFY(!result.success);
    QCOMPARE(rows(fixture->db.connection(), "SELECT BAR_CODE, PURCHASE_PRICE FROM tblInventory ORDER BY BAR_CODE"),
             (QStringList{"S1|11", "S2|11", "S9|11"}));
    QCOMPARE(rows(fixture->db.connection(), "SELECT PRODUCT_CODE, ITEMS_PER_UNIT FROM tblProducts ORDER BY PRODUCT_CODE"),
             (QStringList{"T1|6", "T9|1"}));
    // The category the trigger refused leaves no row.
    QCOMPARE(fixture->count("tblProductCategories WHERE NAME = 'Broken'"), 0);

    // Without a log file the same lines still count as errors.
    QBuffer again(&bytes);
    again.open(QIODevice::ReadOnly);
    // Run again on the same bytes with no log stream: the refused lines still make the run fail.
    QVERIFY(!importer.run(again, nullptr).success);
}

void InventoryFileTest::badLinesInALargeFile_data()
{
    QTest::addColumn<QStringList>("changes"); // position=value pairs of the bad lines
    QTest::addColumn<QString>("report");      // after "Error at line N. "
    QTest::newRow("batch the server refuses") << QStringList{"11=BAD"} << "Error occurred while writing stock. refused";
    QTest::newRow("product the server refuses")
        << QStringList{"1=Broken"} << "Error occurred while adding the product. refused";
    QTest::newRow("category the server refuses")
        << QStringList{"0=Broken"} << "Error occurred while adding category. refused";
    QTest::newRow("product code of another category")
        << QStringList{"0=Other", "2=P0"}
        << "Error occurred while updating the product. The product code P0 belongs to a product of another category.";
    QTest::newRow("negative quantity") << QStringList{"20=-3"} << "The quantity -3 is below zero.";
    QTest::newRow("negative sub quantity") << QStringList{"21=-1"} << "The sub quantity -1 is below zero.";
}

// Good lines around bad ones in the first and the last group: every
// good line is stored, every bad one logged with its number and nothing of it stored.
void InventoryFileTest::badLinesInALargeFile()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, report);
    setSetting("SUB_ITEMS_MODE", "y");
    // Inventory rows are refused by BAR_CODE, and categories and products by NAME.
    for (const char* table : {"tblProductCategories", "tblProducts", "tblInventory"}) {
        QVERIFY(fixture->exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE INSERT ON %1 FOR EACH ROW IF NEW.%2 "
                                             "LIKE 'B%' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; "
                                             "END IF")
                                  .arg(table, table == QLatin1String("tblInventory") ? "BAR_CODE" : "NAME")));
    }
    // Categories cycle over Cat 0 to 2 and vendors over two names, so most lines reuse names an
    // earlier line added.
    const int lines = 1100;
    const QList<int> bad{3, 1100};
    QStringList file{"header"};
    for (int number = 1; number <= lines; ++number) {
        QStringList fields = goodFields();
        fields[Category] = QStringLiteral("Cat %1").arg(number % 3);
        fields[VendorName] = QStringLiteral("Vendor %1").arg(number % 2);
        fields[ProductName] = QStringLiteral("Product %1").arg(number);
        fields[ProductCode] = QStringLiteral("P%1").arg(number);
        fields[StockCode] = QStringLiteral("S%1").arg(number);
        // The bad lines first get X codes, so no good line shares their product or their stock.
        // Then the row's changes apply, which may set the product code again.
        if (bad.contains(number)) {
            fields[ProductCode] = QStringLiteral("X%1").arg(number);
            fields[StockCode] = QStringLiteral("X%1").arg(number);
            for (const QString& change : changes)
                fields[change.section('=', 0, 0).toInt()] = change.section('=', 1).replace("P0", "P1");
        }
        file << joinLine(fields, Format::fromSettings());
    }
    QString log;
    const InventoryImport::Result result = import(file.join('\n') + '\n', &log);
    QStringList expected;
    // report is changed in place; after the first pass it holds no P0, so the second replace
    // changes nothing.
    for (int number : bad)
        expected << QStringLiteral("Error at line %1. ").arg(number) + report.replace("P0", "P1");
    QCOMPARE(log.split('\n', Qt::SkipEmptyParts), expected);
    // 1098 of the 1100 lines are counted.
    QCOMPARE(result.processed, lines - bad.size());
    QCOMPARE(fixture->count("tblInventory WHERE BAR_CODE LIKE 'S%' AND QUANTITY = 4 AND SUB_ITEMS = 0"),
             lines - bad.size());
    // No batch and no product of a bad line is stored, not even the product of a line refused at
    // its stock.
    QCOMPARE(fixture->count("tblInventory WHERE BAR_CODE NOT LIKE 'S%'"), 0);
    QCOMPARE(fixture->count("tblProducts WHERE PRODUCT_CODE LIKE 'X%'"), 0);
    // Each stored batch points to its own line's product, matched by number in both code and name.
    QCOMPARE(fixture->value("SELECT COUNT(DISTINCT p.ID) FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID "
                            "AND p.PRODUCT_CODE = CONCAT('P', SUBSTRING(i.BAR_CODE, 2)) AND p.NAME = "
                            "CONCAT('Product ', SUBSTRING(i.BAR_CODE, 2))").toInt(), lines - bad.size());
    // Exactly three categories: neither Broken nor Other from the refused lines remains.
    QCOMPARE(rows(fixture->db.connection(), "SELECT NAME FROM tblProductCategories ORDER BY NAME"),
             (QStringList{"Cat 0", "Cat 1", "Cat 2"}));
}

// The lines are read and checked ahead of the groups being written: lines
// refused by the check and lines the server refuses, in several groups (one cut
// short by a code met again), still come to the log in line order; every line
// is told in the caller's thread, in order; each line keeps its own expiry date.
void InventoryFileTest::linesReadAheadKeepTheirOrder()
{
    QVERIFY(fixture->exec("CREATE TRIGGER refuse_batch BEFORE INSERT ON tblInventory FOR EACH ROW IF NEW.BAR_CODE "
                          "LIKE 'B%' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF"));
    const int lines = 2300;
    const QList<int> refusedByServer{999, 1002, 1200, 2001};
    const QList<int> refusedByCheck{1001, 1400, 2300};
    QStringList file{"header"};
    for (int number = 1; number <= lines; ++number) {
        QStringList fields = goodFields();
        fields[ProductCode] = QStringLiteral("P%1").arg(number == 1100 ? 1050 : number);
        fields[StockCode] = QStringLiteral("%1%2").arg(refusedByServer.contains(number) ? "B" : "S").arg(number);
        fields[ExpiryDate] = QStringLiteral("2031/05/%1").arg(number % 28 + 1, 2, 10, QLatin1Char('0'));
        if (refusedByCheck.contains(number))
            fields[ExpiryDate] = QStringLiteral("2031/13/45");
        file << joinLine(fields, Format::fromSettings());
    }
    QByteArray bytes = (file.join('\n') + '\n').toUtf8();
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QString log;
    QTextStream logStream(&log);
    QStringList told;
    bool inCallersThread = true;
    InventoryImport importer(inventory(), InventoryImport::Options::fromSettings());
    // The third argument receives a status text for each line. The lambda records the texts and
    // whether each came on the test object's thread.
    const InventoryImport::Result result = importer.run(device, &logStream, [&](const QString& text) {
        told << text;
        inCallersThread = inCallersThread && QThread::currentThread() == thread();
    });
    logStream.flush();

    QStringList expectedLog;
    // Both kinds of refusal, sorted, give the expected log order: 999, 1001, 1002, 1200, 1400,
    // 2001, 2300.
    QList<int> refused = refusedByServer + refusedByCheck;
    std::sort(refused.begin(), refused.end());
    for (int number : refused)
        expectedLog << QStringLiteral("Error at line %1. ").arg(number)
                + (refusedByCheck.contains(number)
                       ? QStringLiteral("The expiry date \"2031/13/45\" is not a date in the form YYYY/MM/DD.")
                       : QStringLiteral("Error occurred while writing stock. refused"));
    QCOMPARE(log.split('\n', Qt::SkipEmptyParts), expectedLog);
    QStringList expectedStatus;
    // One status for every line, refused or not, in line order.
    for (int number = 1; number <= lines; ++number)
        expectedStatus << QStringLiteral("Processing record %1").arg(number);
    QCOMPARE(told, expectedStatus);
    QVERIFY(inCallersThread);
    // 2293 lines stored: 2300 less the seven refused.
    QCOMPARE(result.processed, lines - refused.size());
    // Every stored row has month 5 and the day that its own line gave.
    QCOMPARE(fixture->count("tblInventory WHERE BAR_CODE LIKE 'S%' AND DAY(EXPIRY_DATE) = "
                            "MOD(SUBSTRING(BAR_CODE, 2), 28) + 1 AND MONTH(EXPIRY_DATE) = 5"),
             lines - refused.size());
    QCOMPARE(fixture->count("tblInventory"), lines - refused.size());
}

void InventoryFileTest::roundTripKeepsPricesAndFlags_data()
{
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<bool>("withTax");
    QTest::addColumn<QString>("subItems");
    // Three rounding modes, prices with or without tax, and both layouts: twelve rows.
    for (const char* rounding : {"round_up", "round_down", "nearest"}) {
        for (const bool withTax : {true, false}) {
            for (const char* subItems : {"n", "y"})
                QTest::addRow("%s, %s tax, sub items %s", rounding, withTax ? "with" : "without", subItems)
                    << rounding << withTax << subItems;
        }
    }
}

// A file the program wrote, imported back over the same database, changes nothing.
void InventoryFileTest::roundTripKeepsPricesAndFlags()
{
    QFETCH(QString, rounding);
    QFETCH(bool, withTax);
    QFETCH(QString, subItems);
    setSetting("tax_rounding_off", rounding);
    setSetting("SUB_ITEMS_MODE", subItems);
    const int category = fixture->addCategory("Tea");
    // Six rates times eight costs give 48 batches; batch counts them across all products.
    const double rates[] = {7.5, 20, 19, 0, 7.3, 5.5};
    const double costs[] = {9.99, 2.00, 1.50, 0.01, 10.01, 30.03, 1234.57, 0.99};
    int batch = 0;
    for (const double rate : rates) {
        // Code T plus the rate, for example T7.5. The fourth argument (batch / 8) % 2 alternates
        // by product, since each product gets eight batches.
        const int product = fixture->addProduct(QStringLiteral("T%1").arg(rate), category, rate, (batch / 8) % 2);
        for (const double cost : costs) {
            // Purchase is the cost and sale is the cost three places on. Quantity is the batch
            // number, sub items batch % 5 and show on POS batch % 2. Batch 0 at rate 7.5 gets
            // purchase 9.99 and sale 0.01.
            QVERIFY(fixture->exec(QStringLiteral("INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, "
                                                 "BATCH_NUMBER, PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, "
                                                 "SHOW_ON_POS) VALUES (%1, 1, 'S%2', '', %3, %4, %5, %6, %7)")
                                      .arg(product)
                                      .arg(batch)
                                      .arg(cost)
                                      .arg(costs[(batch + 3) % 8])
                                      .arg(batch)
                                      .arg(batch % 5)
                                      .arg(batch % 2)));
            ++batch;
        }
    }
    // The print-unit flag alternates with the product id.
    QVERIFY(fixture->exec("UPDATE tblProducts SET PRINT_UNIT_NAME = ID % 2"));
    const QString stored = "SELECT i.BAR_CODE, i.PURCHASE_PRICE, i.SALE_PRICE, i.QUANTITY, i.SUB_ITEMS, i.SHOW_ON_POS, "
                           "p.PRINT_UNIT_NAME, p.SERVICE_ITEM, p.TAX_RATE FROM tblInventory i JOIN tblProducts p ON "
                           "p.ID = i.PRODUCT_ID ORDER BY i.ID";
    const QStringList before = rows(fixture->db.connection(), stored);
    QString log;
    // All 48 lines count with no report, and every column read back matches the rows before,
    // prices included.
    QCOMPARE(import(exported(withTax, withTax), &log).processed, batch);
    QCOMPARE(log, QString());
    QCOMPARE(rows(fixture->db.connection(), stored), before);
}

void InventoryFileTest::importedValues_data()
{
    QTest::addColumn<int>("delimiter");
    QTest::addColumn<QString>("dateFormat");
    QTest::addColumn<QString>("enableTax");
    QTest::addColumn<QStringList>("changes"); // position=value pairs
    QTest::addColumn<QString>("stored");
    // Sale 11.00 with tax at rate 10 is stored as 10; the purchase is stored with tax, as 11.
    QTest::newRow("prices with tax") << 0 << "YYYY/MM/DD" << "true" << QStringList() << "2031-05-09|11|10|1|10";
    // Purchase and sale given without tax, 10 each: the purchase is stored with tax as 11 and the
    // sale as given.
    QTest::newRow("purchase and sale without tax, tab")
        << 2 << "YYYY/MM/DD" << "true" << QStringList{"16=10", "17=", "18=10", "19="} << "2031-05-09|11|10|1|10";
    // With tax off, the sale with tax 11 is stored as it is, the rate becomes 0, the empty date
    // becomes NULL, and Y counts as shown.
    QTest::newRow("tax off, day first, show Y, empty date, semicolon")
        << 1 << "DD/MM/YYYY" << "false" << QStringList{"14=", "25=Y"} << "NULL|11|11|1|0";
    QTest::newRow("show n") << 0 << "YYYY/MM/DD" << "true" << QStringList{"25=n"} << "2031-05-09|11|10|0|10";

    // An empty show-on-POS field is stored as 1.
    QTest::newRow("day first date, empty show") << 0 << "DD/MM/YYYY" << "true" << QStringList{"14=09/05/2031", "25="}
                                                << "2031-05-09|11|10|1|10";
    // Rate 7.3 with sale 10.73 with tax gives 10, since 10 × 1.073 = 10.73.
    QTest::newRow("rate read as a double") << 0 << "YYYY/MM/DD" << "true" << QStringList{"6=7.3", "19=10.73"}
                                           << "2031-05-09|11|10|1|7.3";
}

void InventoryFileTest::importedValues()
{
    QFETCH(int, delimiter);
    QFETCH(QString, dateFormat);
    QFETCH(QString, enableTax);
    QFETCH(QStringList, changes);
    QFETCH(QString, stored);
    setSetting("delimiter", delimiter);
    setSetting("DATE_FORMAT", dateFormat);
    setSetting("enable_tax", enableTax == "true");
    QMap<int, QString> fields;
    // Each change is split at its first '=' into position and value.
    for (const QString& change : changes)
        fields.insert(change.section('=', 0, 0).toInt(), change.section('=', 1));
    QString log;
    // The header line is skipped whatever its text.
    QCOMPARE(import("header\n" + line(fields) + "\n", &log).processed, 1);
    QCOMPARE(log, QString());
    QCOMPARE(rows(fixture->db.connection(), "SELECT i.EXPIRY_DATE, i.PURCHASE_PRICE, i.SALE_PRICE, i.SHOW_ON_POS, "
                                            "p.TAX_RATE FROM tblInventory i JOIN tblProducts p ON p.ID = i.PRODUCT_ID"),
             QStringList{stored});
}

void InventoryFileTest::eitherLayoutWhateverTheSetting_data()
{
    QTest::addColumn<QString>("subItemsMode");
    QTest::addColumn<bool>("fileWithSubQuantity"); // the exporting till's setting
    QTest::addColumn<QStringList>("stored");       // stock code, quantity, sub items
    QTest::newRow("26 columns, sub items off") << "n" << true << QStringList{"S1|5|1", "S2|5|1"};
    QTest::newRow("25 columns, sub items on: stored sub items kept")
        << "y" << false << QStringList{"S1|5|3", "S2|5|0"};
}

// A file exported by a till of the other setting loads; a line of neither
// layout is refused, named by the setting's layout.
void InventoryFileTest::eitherLayoutWhateverTheSetting()
{
    QFETCH(QString, subItemsMode);
    QFETCH(bool, fileWithSubQuantity);
    QFETCH(QStringList, stored);
    // S1 exists beforehand with 4 units and 3 sub items.
    addBatch(11, 10, 10); // S1: 4 units and 3 sub items
    setSetting("SUB_ITEMS_MODE", subItemsMode);
    Format file = Format::fromSettings();
    // The file's layout is set apart from the setting, as a till with the other setting would
    // write it.
    file.subItems = fileWithSubQuantity;
    QStringList fields = goodFields();
    fields[Quantity] = "5";
    fields[SubQuantity] = "1";
    const QString first = joinLine(fields, file);
    fields[StockCode] = "S2";
    const QString second = joinLine(fields, file);
    fields[StockCode] = "S3";
    file.subItems = true;
    // The sub-item layout plus one field gives 27 columns, which matches neither layout.
    const QString tooWide = joinLine(fields, file) + ",x";
    QString log;
    QCOMPARE(import("header\n" + first + "\n" + second + "\n" + tooWide + "\n", &log).processed, 2);
    // The report names the column count of the setting's own layout.
    QCOMPARE(log, QStringLiteral("Error at line 3. Expected columns %1, but found 27 column(s).Make sure you have "
                                 "selected correct data delimiter.\n")
                      .arg(subItemsMode == "y" ? 26 : 25));
    QCOMPARE(rows(fixture->db.connection(), "SELECT BAR_CODE, QUANTITY, SUB_ITEMS FROM tblInventory ORDER BY BAR_CODE"),
             stored);
}

// The till charges a price with tax that a price without tax at the price
// digits reaches; a file's price that none reaches is stored as the nearest
// and told with the price that will be charged.
void InventoryFileTest::unreachablePriceWithTaxIsLogged()
{
    // Rounding half away from zero, and every line has tax at 20 %.
    setSetting("tax_rounding_off", "half_away");
    QString log;
    // For 0.75: 0.62 gives 0.744, charged 0.74, and 0.63 gives 0.756, charged 0.76, so 0.63 is
    // stored and 0.76 is reported. For 3.99: 3.32 gives 3.98 and 3.33 gives 4.00, so 3.33 is
    // stored. 3.96 is exactly 3.30 with tax and gets no report.
    const QString file = "header\n" + line({{TaxRate, "20"}, {SaleWithTax, "0.75"}}) + "\n"
        + line({{TaxRate, "20"}, {SaleWithTax, "3.99"}, {StockCode, "S2"}}) + "\n"
        + line({{TaxRate, "20"}, {SaleWithTax, "3.96"}, {StockCode, "S3"}}) + "\n";
    // Lines that are only reported still count as processed.
    QCOMPARE(import(file, &log).processed, 3);
    QCOMPARE(log.split('\n', Qt::SkipEmptyParts),
             (QStringList{"Error at line 1. No price without tax gives 0.75 with tax at 20 %: 0.76 will be charged.",
                          "Error at line 2. No price without tax gives 3.99 with tax at 20 %: 4.00 will be charged."}));
    QCOMPARE(rows(fixture->db.connection(), "SELECT BAR_CODE, SALE_PRICE FROM tblInventory ORDER BY BAR_CODE"),
             (QStringList{"S1|0.63", "S2|3.33", "S3|3.3"}));
}

void InventoryFileTest::onlyAHeaderImportsNothing()
{
    // A header alone writes nothing and still succeeds; empty text also processes nothing.
    const InventoryImport::Result result = import(headerLine(Format()) + "\n");
    QCOMPARE(result.processed, 0);
    QVERIFY(result.success);
    QCOMPARE(import(QString()).processed, 0);
}

namespace {

// A file whose reads fail after the first bytes, as one on a drive pulled out.
class VanishingFile : public QIODevice
{
public:
    // Opens itself read-only so the import can read from it at once.
    VanishingFile(const QByteArray& data, qint64 readable)
        : m_data(data), m_readable(readable)
    {
        open(QIODevice::ReadOnly);
    }

    bool isSequential() const override { return true; }
    // Reports the whole rest of the data as available, including the part whose reads will fail.
    qint64 bytesAvailable() const override { return m_data.size() - m_position + QIODevice::bytesAvailable(); }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        // Past the readable part every read fails with an error string, like a device gone in the
        // middle of a read.
        if (m_position >= m_readable) {
            setErrorString(QStringLiteral("The device is gone."));
            return -1;
        }
        // Hands out at most what is left of the readable part, so reads stop exactly at its end.
        const qint64 count = qMin(size, m_readable - m_position);
        memcpy(data, m_data.constData() + m_position, size_t(count));
        m_position += count;
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_data;
    // How many leading bytes can be read before every read fails.
    qint64 m_readable;
    qint64 m_position = 0;
};

} // namespace

void InventoryFileTest::fileThatFailsWhileReadIsReported()
{
    const QByteArray firstLines = ("header\n" + line() + "\n").toUtf8();
    // The readable part covers the header and the first line only, so reading the second line's
    // bytes fails.
    VanishingFile file(firstLines + line({{StockCode, "S2"}}).toUtf8() + "\n", firstLines.size());
    InventoryImport importer(inventory(), InventoryImport::Options::fromSettings());
    const InventoryImport::Result result = importer.run(file, nullptr);
    // The line read before the failure is stored, the error string comes back as readError, and
    // the run fails.
    QCOMPARE(result.processed, 1);
    QCOMPARE(result.readError, QStringLiteral("The device is gone."));
    QVERIFY(!result.success);
}

void InventoryFileTest::secondImportUpdatesEveryRow()
{
    // The second line has no product or stock code, so both are generated.
    const QString file = "header\n" + line() + "\n" + line({{StockCode, ""}, {ProductCode, ""}}) + "\n";
    QCOMPARE(import(file).processed, 2);
    const QStringList first = rows(fixture->db.connection(), "SELECT * FROM tblInventory ORDER BY ID");
    // The generated codes are the second product's id, which the server hands out.
    const QString generated = rows(fixture->db.connection(), "SELECT MAX(ID) FROM tblProducts").value(0);
    QCOMPARE(rows(fixture->db.connection(), "SELECT PRODUCT_CODE FROM tblProducts ORDER BY ID"),
             (QStringList{"T1", generated}));
    QCOMPARE(rows(fixture->db.connection(), "SELECT BAR_CODE FROM tblInventory ORDER BY ID"),
             (QStringList{"S1", generated}));
    // Importing the export of that database leaves every inventory column as it was, IDs included,
    // and adds no product.
    QCOMPARE(import(exported()).processed, 2);
    QCOMPARE(rows(fixture->db.connection(), "SELECT * FROM tblInventory ORDER BY ID"), first);
    QCOMPARE(fixture->count("tblProducts"), 2);
}

// Another task (an ALTER, a backup) holds a table the import writes longer
// than a session waits for a lock: the import waits it out and stores
// every line, with a code of its own or a generated one, and logs nothing.
void InventoryFileTest::linesBehindALockedTableAreStored()
{
    // Released once the other thread holds the lock, so the import begins only after that.
    QSemaphore taken;
    std::unique_ptr<QThread> holder(QThread::create([&] {
        {
            // A connection of its own, since a table lock belongs to the session that took it.
            QSqlDatabase db = openServerConnection(QStringLiteral("table_holder"), fixture->db.name());
            QSqlQuery query(db);
            query.exec(QStringLiteral("LOCK TABLES tblProductCategories WRITE"));
            taken.release();
            // Past the session's 3 s wait for a table, three times: the group
            // and then each line alone.
            QThread::msleep(10000);
            query.exec(QStringLiteral("UNLOCK TABLES"));
        }
        // Removed after the inner scope has closed and db and query no longer exist.
        QSqlDatabase::removeDatabase(QStringLiteral("table_holder"));
    }));
    holder->start();
    taken.acquire();
    QString log;
    const InventoryImport::Result result =
        import("header\n" + line() + "\n" + line({{StockCode, ""}, {ProductCode, ""}}) + "\n", &log);
    // Joined before the checks, so the lock is released and the thread's connection is removed.
    holder->wait();
    // No report, not even for the line whose codes are generated, which had to wait as well.
    QCOMPARE(log, QString());
    QCOMPARE(result.processed, 2);
    QCOMPARE(fixture->count("tblInventory"), 2);
}

void InventoryFileTest::setLocale(const QLocale& locale)
{
    // The locale held before is deleted here before the new one takes its place.
    delete AppContext::instance()->locale;
    AppContext::instance()->locale = new QLocale(locale);
}

void InventoryFileTest::brokenQuoteRefusesItsLineAlone_data()
{
    QTest::addColumn<QString>("lineEnd");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("broken"); // the line with a quote never closed
    // The broken line sits in the middle, or, for CR line ends, also in the last line.
    QTest::newRow("LF, 10,000 lines, quote at 5,000") << "\n" << 10000 << 5000;
    QTest::newRow("CRLF") << "\r\n" << 300 << 150;
    QTest::newRow("CR only") << "\r" << 300 << 150;
    QTest::newRow("CR only, quote in the last line") << "\r" << 300 << 300;
}

// A quote opened and never closed spoils its own line only: every other line
// is stored, whichever line ends the file has. A value with a line break
// inside quotes still reads as one value.
void InventoryFileTest::brokenQuoteRefusesItsLineAlone()
{
    QFETCH(QString, lineEnd);
    QFETCH(int, lines);
    QFETCH(int, broken);
    QStringList file{"header"};
    for (int number = 1; number <= lines; ++number) {
        QStringList fields = goodFields();
        fields[ProductCode] = QStringLiteral("P%1").arg(number);
        fields[StockCode] = QStringLiteral("S%1").arg(number);
        fields[Description] = number == 2 ? QStringLiteral("two%1lines").arg(lineEnd) : QString();
        QString text = joinLine(fields, Format::fromSettings());
        // Puts a quote before the name that nothing closes.
        if (number == broken)
            text.replace("Green Tea", "\"12 inch pizza");
        file << text;
    }
    QString log;
    // Joined with the line end under test and ended with one.
    const InventoryImport::Result result = import(file.join(lineEnd) + lineEnd, &log);
    QCOMPARE(result.processed, lines - 1);
    QCOMPARE(fixture->count("tblInventory"), lines - 1);
    // Exactly one report, naming the line the quote was opened in.
    QCOMPARE(log, QStringLiteral("Error at line %1. A quoted value opened in this line is not closed.\n").arg(broken));
    QCOMPARE(fixture->count(QStringLiteral("tblInventory WHERE BAR_CODE = 'S%1'").arg(broken)), 0);
    QCOMPARE(fixture->value("SELECT DESCRIPTION FROM tblProducts WHERE PRODUCT_CODE = 'P2'").toString(),
             QStringLiteral("two%1lines").arg(lineEnd));
}

void InventoryFileTest::numbersOutsideTheirRuleAreRefused_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("report"); // empty when the line is stored
    // The discount may be 0 to 100, with 100 included.
    QTest::newRow("discount 150 %") << int(Discount) << "150" << "The discount \"150\" must lie between 0 and 100 %.";
    QTest::newRow("discount -20 %") << int(Discount) << "-20" << "The discount \"-20\" must lie between 0 and 100 %.";
    QTest::newRow("discount 100 %") << int(Discount) << "100" << "";
    // Prices may be 0 but not below, and must stay under 10,000,000,000,000. The text 1e20 is read
    // as a number and then refused by its size.
    QTest::newRow("sale price -3.00") << int(SaleWithTax) << "-3.00"
                                      << "The sale price (with Sales Tax) \"-3.00\" can not be below 0.";
    QTest::newRow("sale price 1e20") << int(SaleWithTax) << "1e20"
                                     << "The sale price (with Sales Tax) \"1e20\" must be below 10,000,000,000,000.";
    QTest::newRow("purchase cost -1") << int(PurchaseWithTax) << "-1"
                                      << "The purchase cost (with Sales Tax) \"-1\" can not be below 0.";
    QTest::newRow("price 0") << int(SaleWithTax) << "0" << "";
    // The tax rate must be 0 or more and below 100: 99.999 passes, 100 does not.
    QTest::newRow("tax rate -10 %") << int(TaxRate) << "-10" << "The Sales Tax rate \"-10\" must be 0 or more and below 100 %.";
    QTest::newRow("tax rate 150 %") << int(TaxRate) << "150" << "The Sales Tax rate \"150\" must be 0 or more and below 100 %.";
    QTest::newRow("tax rate 100 %") << int(TaxRate) << "100" << "The Sales Tax rate \"100\" must be 0 or more and below 100 %.";
    QTest::newRow("tax rate 99.999 %") << int(TaxRate) << "99.999" << "";
    // The quantity may be at most 99,999,999.
    QTest::newRow("quantity 100,000,000") << int(Quantity) << "100000000"
                                          << "The quantity \"100000000\" must lie between 0 and 99,999,999.";
}

// Each number keeps its one rule at the import: a line that breaks one is
// refused by its number, naming the field, and nothing of it is stored.
void InventoryFileTest::numbersOutsideTheirRuleAreRefused()
{
    QFETCH(int, field);
    QFETCH(QString, value);
    QFETCH(QString, report);
    QString log;
    const QString file = "header\n" + line({{StockCode, "S0"}}) + "\n" + line({{field, value}}) + "\n";
    QCOMPARE(import(file, &log).processed, report.isEmpty() ? 2 : 1);
    QCOMPARE(log, report.isEmpty() ? QString() : "Error at line 2. " + report + "\n");
    QCOMPARE(fixture->count("tblInventory WHERE BAR_CODE = 'S1'"), report.isEmpty() ? 1 : 0);
}

void InventoryFileTest::numbersReadInOneForm_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stored"); // empty when refused as no number
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // German reads a comma as the decimal mark; a dot, whether as a group mark or as a decimal
    // mark, is refused.
    QTest::newRow("German 1,49") << german << "1,49" << "1.49";
    QTest::newRow("German 1.500") << german << "1.500" << "";
    QTest::newRow("German 0.125") << german << "0.125" << "";
    QTest::newRow("German 1.234,56") << german << "1.234,56" << "";
    QTest::newRow("German 1234,56") << german << "1234,56" << "1234.56";
    // English refuses a comma, even as a group mark.
    QTest::newRow("English 1,49") << english << "1,49" << "";
    QTest::newRow("English 1,234.56") << english << "1,234.56" << "";
    QTest::newRow("English 1234.56") << english << "1234.56" << "1234.56";
}

// A number has the one form the export writes: the decimal mark of the
// number language and no group marks. Any other text is refused, never guessed.
void InventoryFileTest::numbersReadInOneForm()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, price);
    QFETCH(QString, stored);
    setLocale(locale);
    // Semicolon delimiter, so a German decimal comma stays inside its field.
    setSetting("delimiter", 1);
    QString log;
    // Purchase 11, discount 0 and rate 0 carry no decimal mark, and the sale with tax is emptied.
    // Only the sale price without tax then tests the number form.
    const QString file = "header\n"
        + line({{TaxRate, "0"}, {PurchaseWithTax, "11"}, {SaleWithTax, ""}, {SaleWithoutTax, price}, {Discount, "0"}})
        + "\n";
    // A refused price refuses the whole line, so nothing is processed or stored.
    QCOMPARE(import(file, &log).processed, stored.isEmpty() ? 0 : 1);
    QCOMPARE(log, stored.isEmpty() ? QStringLiteral("Error at line 1. The sale price (without Sales Tax) \"%1\" is not a "
                                                    "number.\n").arg(price)
                                   : QString());
    QCOMPARE(rows(fixture->db.connection(), "SELECT SALE_PRICE FROM tblInventory"),
             stored.isEmpty() ? QStringList() : QStringList{stored});
}

void InventoryFileTest::exportImportsBackInEveryNumberLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("delimiter");
    const QList<QPair<const char*, QLocale>> locales{{"English", QLocale(QLocale::English, QLocale::UnitedStates)},
                                                     {"German", QLocale(QLocale::German, QLocale::Germany)},
                                                     {"Hindi", QLocale(QLocale::Hindi, QLocale::India)}};
    for (const auto& locale : locales) {
        const char* const delimiters[] = {"comma", "semicolon", "tab"};
        // Three number languages times three delimiters: nine rows.
        for (int delimiter = 0; delimiter < 3; ++delimiter)
            QTest::addRow("%s, %s", locale.first, delimiters[delimiter]) << locale.second << delimiter;
    }
}

// The program's own file, imported into an empty shop, stores every field as
// it was, whatever the number language and the delimiter: amounts with group
// marks in the language (12,345.67 and the lakh of 1,234,567.50), a discount
// with three digits, rates and texts holding the delimiters and marks.
void InventoryFileTest::exportImportsBackInEveryNumberLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(int, delimiter);
    setLocale(locale);
    setSetting("delimiter", delimiter);
    setSetting("SUB_ITEMS_MODE", "y");
    // The category name holds a comma, a semicolon, a dot and non-ASCII letters, each of which
    // some row uses as a delimiter or a mark.
    const int category = fixture->addCategory("Tee, grün; 0.5");
    // Product texts hold tabs, quotes, dots and commas, and C3's name looks like a number with a
    // group mark.
    QVERIFY(fixture->exec(QStringLiteral(
        "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, TAX_RATE) VALUES "
        "(%1, 'C1', 'Cola 0.5', 6, '1.234,56\tand \\\"quotes\\\"', 7.3), (%1, 'C2', 'Tee, grün', 1, 'a;b', 19), "
        "(%1, 'C3', 'Rice 1,000', 1, '', 0)").arg(category)));
    // Amounts up to 999999999.99, a discount of 2.125, quantity 12345 and reorder values 1000 and
    // 2000. ELT rotates the amounts and discounts by product id.
    QVERIFY(fixture->exec(
        "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, SALE_PRICE, QUANTITY, "
        "SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) SELECT p.ID, 1, CONCAT('S', p.PRODUCT_CODE), "
        "'B1', ELT(p.ID % 3 + 1, 12345.67, 1234567.5, 0.99), ELT(p.ID % 3 + 1, 1234567.5, 12345.67, 999999999.99), "
        "12345, 3, 1, ELT(p.ID % 3 + 1, 2.125, 0, 99.5), 1000, 2000 FROM tblProducts p"));
    const QString stored = "SELECT c.NAME, p.PRODUCT_CODE, p.NAME, p.ITEMS_PER_UNIT, p.DESCRIPTION, p.TAX_RATE, "
                           "i.BAR_CODE, i.PURCHASE_PRICE, i.SALE_PRICE, i.QUANTITY, i.SUB_ITEMS, i.DISCOUNT, "
                           "i.REORDER_LEVEL, i.REORDER_QUANTITY FROM tblInventory i JOIN tblProducts p ON p.ID = "
                           "i.PRODUCT_ID JOIN tblProductCategories c ON c.ID = p.CATEGORY_ID ORDER BY i.BAR_CODE";
    const QStringList before = rows(fixture->db.connection(), stored);
    // The second pass exports the database the first pass imported, so it round-trips a file that
    // was already read back once.
    for (const bool withTax : {true, false}) {
        const QString file = exported(withTax, withTax);
        delete fixture;
        fixture = new ProductFixture;
        QVERIFY2(fixture->create(), qPrintable(fixture->error()));
        QString log;
        // Three products make three records, all stored with no report.
        QCOMPARE(import(file, &log).processed, 3);
        QCOMPARE(log, QString());
        const QStringList after = rows(fixture->db.connection(), stored);
        QCOMPARE(after.size(), before.size());
        // Compared as lists of fields, so a failure points at the field that differs.
        for (int row = 0; row < before.size(); ++row)
            QCOMPARE(after.at(row).split('|'), before.at(row).split('|'));
    }
}

TILLVANE_LOGIC_TEST_MAIN(InventoryFileTest)
#include "tst_inventoryfile.moc"
