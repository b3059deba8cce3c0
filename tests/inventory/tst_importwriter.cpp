/*
 * Exercises the import's database writer, which finds or adds categories and vendors, inserts or
 * updates products and stock, and fills in missing codes, along with the import log that reports
 * failed lines. Each test gets a fresh product fixture and a log that writes into logText, with
 * record 7 already started. Results are checked by reading the tables back through the fixture's
 * connection. A report reaches logText only when the record is finished.
 */
#include "inventory/logic/importwriter.h"
#include "tests/inventory/productfixture.h"

#include <QTextStream>

// The import's database writes, called directly against the private server.
class ImportWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoryIsAddedOnceAndFound();
    void vendorIsAddedWithDefaultsOrFound();
    void productMatchesByCodeAndCategory();
    void productCodeOfAnotherCategoryIsReported();
    void generatedProductCode_data();
    void generatedProductCode();
    void stockIsAddedOrRewrittenByCode();
    void generatedStockCode_data();
    void generatedStockCode();
    void reportsWaitForTheRecordAndCount();

private:
    QSqlDatabase db() { return inventory(); }

    ProductFixture* fixture = nullptr;
    QString logText;
    QTextStream* logStream = nullptr;
    // The log holds a pointer to logStream, which writes into logText, so cleanup deletes the log
    // before the stream.
    ImportLog* log = nullptr;
};

namespace {

// The tax rate of 7.3 is what the product row check expects to read back as "7.3".
ProductFields product(int categoryId, const QString& code, const QString& name = QStringLiteral("Tea"))
{
    ProductFields fields;
    fields.categoryId = categoryId;
    fields.code = code;
    fields.name = name;
    fields.taxRate = 7.3;
    return fields;
}

// Vendor 1 is the "NONE" row that an empty vendor name resolves to. The expiry date 2031-05-09 and
// quantity 4 reappear in the stock row checks.
StockFields stock(int productId, const QString& code)
{
    StockFields fields;
    fields.productId = productId;
    fields.vendorId = 1;
    fields.code = code;
    fields.batchNumber = QStringLiteral("B7");
    fields.expiryDate = QDate(2031, 5, 9);
    fields.purchasePrice = 11;
    fields.salePrice = 10;
    fields.quantity = 4;
    return fields;
}

} // namespace

void ImportWriterTest::init()
{
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    logText.clear();
    logStream = new QTextStream(&logText);
    log = new ImportLog(logStream);
    log->startRecord(7);
}

void ImportWriterTest::cleanup()
{
    delete log;
    delete logStream;
    delete fixture;
    fixture = nullptr;
}

void ImportWriterTest::categoryIsAddedOnceAndFound()
{
    ImportWriter writer(db());
    // The quotes in the name check that it is stored verbatim. The second lookup must return the
    // same id and leave a single row.
    const int id = writer.findOrAddCategory(QStringLiteral("O'Brien's \"Teas\""), *log);
    QVERIFY(id > 0);
    QCOMPARE(writer.findOrAddCategory(QStringLiteral("O'Brien's \"Teas\""), *log), id);
    QCOMPARE(rows(fixture->db.connection(), "SELECT ID, NAME FROM tblProductCategories"),
             QStringList{QString::number(id) + "|O'Brien's \"Teas\""});
    QVERIFY(log->finishRecord());
}

void ImportWriterTest::vendorIsAddedWithDefaultsOrFound()
{
    ImportWriter writer(db());
    // An empty name resolves to vendor 1, whose address, email and contact are NULL. A new vendor
    // gets "NOT SET" in each of those columns instead.
    QCOMPARE(writer.findOrAddVendor(QString(), *log), 1); // "NONE"
    const int id = writer.findOrAddVendor(QStringLiteral("Leaf & Co"), *log);
    QCOMPARE(writer.findOrAddVendor(QStringLiteral("Leaf & Co"), *log), id);
    QCOMPARE(rows(fixture->db.connection(), "SELECT ID, NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblVendors"),
             (QStringList{"1|NONE|NULL|NULL|NULL", QString::number(id) + "|Leaf & Co|NOT SET|NOT SET|NOT SET"}));
}

void ImportWriterTest::productMatchesByCodeAndCategory()
{
    const int category = fixture->addCategory("Drinks");
    ImportWriter writer(db());
    ProductFields fields = product(category, "T1");
    // A product is matched on code plus category, so the second call updates the name and items
    // per unit in place and returns the same id.
    const int id = writer.upsertProduct(&fields, *log);
    QVERIFY(id > 0);
    fields.name = "Green Tea";
    fields.itemsPerUnit = 6;
    QCOMPARE(writer.upsertProduct(&fields, *log), id);
    QCOMPARE(rows(fixture->db.connection(), "SELECT ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE FROM tblProducts"),
             QStringList{QString::number(id) + "|T1|Green Tea|6|7.3"});
    QVERIFY(log->finishRecord());
}

void ImportWriterTest::productCodeOfAnotherCategoryIsReported()
{
    const int drinks = fixture->addCategory("Drinks");
    const int food = fixture->addCategory("Food");
    const int id = fixture->addProduct("T1", drinks);
    ImportWriter writer(db());
    ProductFields fields = product(food, "T1");
    // T1 already belongs to Drinks, so upserting it under Food returns 0 and fails the record. The
    // existing product keeps its category.
    QCOMPARE(writer.upsertProduct(&fields, *log), 0);
    QVERIFY(!log->finishRecord());
    QCOMPARE(logText, QStringLiteral("Error at line 7. Error occurred while adding the product.\n"));
    QCOMPARE(fixture->value(QStringLiteral("SELECT CATEGORY_ID FROM tblProducts WHERE ID = %1").arg(id)).toInt(), drinks);
}

void ImportWriterTest::generatedProductCode_data()
{
    QTest::addColumn<QStringList>("takenCodes");
    QTest::addColumn<QString>("code");
    // With no code given, the product's generated code is expected to follow the new row's id. For
    // example, it skips taken codes 3 and 4 to reach 5, and the 20-letter placeholder row must be
    // gone afterwards.
    QTest::newRow("empty table: the new id") << QStringList() << "1";
    QTest::newRow("the id is taken") << QStringList{"3", "4"} << "5";
    QTest::newRow("a left-over placeholder goes") << QStringList{"AAAAAAAAAAAAAAAAAAAA"} << "2";
}

void ImportWriterTest::generatedProductCode()
{
    QFETCH(QStringList, takenCodes);
    QFETCH(QString, code);
    const int category = fixture->addCategory("Drinks");
    for (const QString& taken : takenCodes)
        fixture->addProduct(taken, category);
    ImportWriter writer(db());
    ProductFields fields = product(category, QString());
    const int id = writer.upsertProduct(&fields, *log);
    QVERIFY(id > 0);
    QCOMPARE(fields.code, code);
    QCOMPARE(fixture->value(QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = %1").arg(id)).toString(), code);
    QCOMPARE(fixture->count("tblProducts WHERE PRODUCT_CODE = 'AAAAAAAAAAAAAAAAAAAA'"), 0);
}

void ImportWriterTest::stockIsAddedOrRewrittenByCode()
{
    const int category = fixture->addCategory("Drinks");
    const int first = fixture->addProduct("T1", category);
    const int second = fixture->addProduct("T2", category);
    const int batch = fixture->addStock(first, "S1");
    ImportWriter writer(db());
    StockFields fields = stock(second, "S1");
    // S1 already exists for the first product, so this call rewrites that row, keeping ID batch,
    // to belong to the second product. The S2 call then adds row batch + 1.
    QVERIFY(writer.upsertStock(&fields, "T2", *log));
    fields.code = "S2";
    QVERIFY(writer.upsertStock(&fields, "T2", *log));
    QCOMPARE(rows(fixture->db.connection(), "SELECT ID, PRODUCT_ID, BAR_CODE, EXPIRY_DATE, QUANTITY FROM tblInventory "
                                            "ORDER BY ID"),
             (QStringList{QString("%1|%2|S1|2031-05-09|4").arg(batch).arg(second),
                          QString("%1|%2|S2|2031-05-09|4").arg(batch + 1).arg(second)}));
}

void ImportWriterTest::generatedStockCode_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QStringList>("takenCodes");
    QTest::addColumn<QString>("code");
    // With no stock code given, the product code is used when free, or else the next free number
    // above it. A product code that is not a number starts counting at 0, so with 0 taken the
    // result is 1.
    QTest::newRow("the product code") << "12" << QStringList() << "12";
    QTest::newRow("the next free number") << "12" << QStringList{"12", "13"} << "14";
    QTest::newRow("a code that is no number starts at 0") << "T1" << QStringList{"0"} << "1";
}

void ImportWriterTest::generatedStockCode()
{
    QFETCH(QString, productCode);
    QFETCH(QStringList, takenCodes);
    QFETCH(QString, code);
    const int productId = fixture->addProduct(productCode, fixture->addCategory("Drinks"));
    for (const QString& taken : takenCodes)
        fixture->addStock(productId, taken);
    ImportWriter writer(db());
    StockFields fields = stock(productId, QString());
    QVERIFY(writer.upsertStock(&fields, productCode, *log));
    QCOMPARE(fields.code, code);
    // Filtering on quantity 4 picks out the row this upsert wrote rather than the fixture's rows.
    QCOMPARE(fixture->count(QStringLiteral("tblInventory WHERE BAR_CODE = '%1' AND QUANTITY = 4").arg(code)), 1);
}

void ImportWriterTest::reportsWaitForTheRecordAndCount()
{
    // Without a stream, a report still leaves success untouched until finishRecord returns false,
    // and only then does success turn false.
    ImportLog withoutFile(nullptr);
    withoutFile.startRecord(3);
    withoutFile.report("No Category provided.");
    QVERIFY(withoutFile.success());
    QVERIFY(!withoutFile.finishRecord());
    QVERIFY(!withoutFile.success()); // a failed line counts without a log file too

    log->report("first");
    log->report("second");
    // Only the first report survives, and nothing is written to logText until the record finishes.
    log->dropReportsAfter(1);
    QVERIFY(logText.isEmpty());
    log->finishRecord();
    QCOMPARE(logText, QStringLiteral("Error at line 7. first\n"));
}

TILLVANE_TEST_MAIN(ImportWriterTest)
#include "tst_importwriter.moc"
