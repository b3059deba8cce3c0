/*
 * Drives ImportWriter and ImportLog directly against a fresh ProductFixture database that init()
 * builds for every test. Most tests go through write(), which sets each record's sub-item flag,
 * calls ImportWriter::write, then settle() with its result, then flushes the log so that the
 * reports held until then reach logText. The tests then read the tables back with SQL, getting
 * each row's columns joined by '|', and compare logText with the exact report text.
 */
#include "inventory/logic/importwriter.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/serverids.h"

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/transaction.h"

#include <QTextStream>

// The import's database writes, called directly against the private server.
class ImportWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categoryAndVendorAreAddedOnceAndFound();
    void productMatchesByCodeAndCategory();
    void productCodeOfAnotherCategoryIsReported();
    void generatedProductCode_data();
    void generatedProductCode();
    void stockIsAddedOrRewrittenByCode_data();
    void stockIsAddedOrRewrittenByCode();
    void generatedStockCode_data();
    void generatedStockCode();
    void failedLookUpIsNeverAbsent_data();
    void failedLookUpIsNeverAbsent();
    void namesOfAUnitRolledBackAreAddedAgain();
    void reportsWaitAndComeInLineOrder();

private:
    QSqlDatabase db() { return inventory(); }
    // Writes the records as one unit outside a transaction; false when the writer refused them.
    bool write(std::vector<ImportRecord> records, bool subItems = true);

    // Rebuilt by init() for each test, so no test sees another test's rows.
    ProductFixture* fixture = nullptr;
    // Receives everything log writes through logStream; init() clears it, so an empty logText
    // means no report was flushed.
    QString logText;
    QTextStream* logStream = nullptr;
    ImportLog* log = nullptr;
};

namespace {

ImportRecord record(const QString& category, const QString& productCode, const QString& stockCode, int line = 7)
{
    ImportRecord record;
    record.line = line;
    record.category = category;
    record.vendor = QStringLiteral("Leaf & Co");
    record.product.code = productCode;
    record.product.name = QStringLiteral("Tea");
    record.product.taxRate = 7.3;
    record.stock.code = stockCode;
    record.stock.batchNumber = QStringLiteral("B7");
    record.stock.expiryDate = QDate(2031, 5, 9);
    record.stock.purchasePrice = 11;
    record.stock.salePrice = 10;
    record.stock.quantity = 4;
    return record;
}

} // namespace

void ImportWriterTest::init()
{
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    logText.clear();
    // log writes into logStream and logStream writes into logText, so both are created anew after
    // the text is cleared.
    logStream = new QTextStream(&logText);
    log = new ImportLog(logStream);
}

void ImportWriterTest::cleanup()
{
    // log is deleted while the stream it was given still exists, and the fixture goes last.
    delete log;
    delete logStream;
    delete fixture;
    fixture = nullptr;
}

bool ImportWriterTest::write(std::vector<ImportRecord> records, bool subItems)
{
    // records is a copy, so setting the flag here leaves the caller's list as it was.
    for (ImportRecord& record : records)
        record.withSubItems = subItems;
    ImportWriter writer(db());
    const bool written = writer.write(records, log);
    // settle() is told whether the unit was written, the same call
    // namesOfAUnitRolledBackAreAddedAgain makes with false after a rollback.
    writer.settle(written);
    // Reports wait in the log until flush, as reportsWaitAndComeInLineOrder shows, so without this
    // call logText would stay empty.
    log->flush();
    return written;
}

void ImportWriterTest::categoryAndVendorAreAddedOnceAndFound()
{
    // Three records share a category name holding both kinds of quote; the middle record has no
    // vendor and must be linked to the NONE vendor row.
    ImportRecord noVendor = record("O'Brien's \"Teas\"", "T2", "S2");
    noVendor.vendor.clear();
    QVERIFY(write({record("O'Brien's \"Teas\"", "T1", "S1"), noVendor, record("O'Brien's \"Teas\"", "T3", "S3")}));
    // One category row for three records, with its quotes kept.
    QCOMPARE(rows(fixture->db.connection(), "SELECT NAME FROM tblProductCategories"), QStringList{"O'Brien's \"Teas\""});
    // The NONE row comes first by ID with NULL details; the vendor the import adds gets NOT SET in
    // each detail column.
    QCOMPARE(rows(fixture->db.connection(), "SELECT NAME, ADDRESS, EMAIL, CONTACT_NUMBER FROM tblVendors ORDER BY ID"),
             (QStringList{"NONE|NULL|NULL|NULL", "Leaf & Co|NOT SET|NOT SET|NOT SET"}));
    QCOMPARE(rows(fixture->db.connection(), "SELECT i.BAR_CODE, p.PRODUCT_CODE, v.NAME FROM tblInventory i JOIN "
                                            "tblProducts p ON p.ID = i.PRODUCT_ID JOIN tblVendors v ON v.ID = i.VENDOR_ID "
                                            "ORDER BY i.BAR_CODE"),
             (QStringList{"S1|T1|Leaf & Co", "S2|T2|NONE", "S3|T3|Leaf & Co"}));
    QVERIFY(logText.isEmpty());
}

void ImportWriterTest::productMatchesByCodeAndCategory()
{
    QVERIFY(write({record("Drinks", "T1", "S1")}));
    const QString id = fixture->value("SELECT ID FROM tblProducts").toString();
    // Same code in lower case and same category: the stored product is rewritten in place. It
    // keeps its ID and takes the new code t1, the new name, 6 items per unit and the record's rate
    // 7.3.
    ImportRecord changed = record("Drinks", "t1", "S1");
    changed.product.name = "Green Tea";
    changed.product.itemsPerUnit = 6;
    QVERIFY(write({changed}));
    QCOMPARE(rows(fixture->db.connection(), "SELECT ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE FROM tblProducts"),
             QStringList{id + "|t1|Green Tea|6|7.3"});
    QCOMPARE(fixture->value("SELECT PRODUCT_ID FROM tblInventory").toString(), id);
}

void ImportWriterTest::productCodeOfAnotherCategoryIsReported()
{
    const int drinks = fixture->addCategory("Drinks");
    const int id = fixture->addProduct("T1", drinks);
    QVERIFY(!write({record("Food", "T1", "S1")}));
    QCOMPARE(logText, QStringLiteral("Error at line 7. Error occurred while updating the product. The product code T1 "
                                     "belongs to a product of another category.\n"));
    QCOMPARE(fixture->value(QStringLiteral("SELECT CATEGORY_ID FROM tblProducts WHERE ID = %1").arg(id)).toInt(), drinks);
    QCOMPARE(fixture->count("tblInventory"), 0);
}

void ImportWriterTest::generatedProductCode_data()
{
    QTest::addColumn<QStringList>("takenCodes");
    QTest::addColumn<QString>("code");
    // "+N" stands for the new row's id plus N: the server hands out the ids.
    QTest::newRow("empty table: the new id") << QStringList() << "+0";
    // With the new id and the id after it both taken, the write takes id plus two: for a new id of
    // 15, the codes 15 and 16 are taken and 17 is given.
    QTest::newRow("the id is taken") << QStringList{"+0", "+1"} << "+2";
    // A product left holding the placeholder code does not block the new id, and the last check
    // shows that no product still holds it.
    QTest::newRow("a left-over placeholder goes") << QStringList{"AAAAAAAAAAAAAAAAAAAA"} << "+0";
}

void ImportWriterTest::generatedProductCode()
{
    QFETCH(QStringList, takenCodes);
    QFETCH(QString, code);
    const int category = fixture->addCategory("Drinks");
    QList<int> takers;
    // One product per taken code, first given a code made from its index; the resolved codes are
    // put on them further down.
    for (int i = 0; i < takenCodes.size(); ++i)
        takers << fixture->addProduct(QStringLiteral("taker %1").arg(i), category);
    // Read after the takers are added, so +0 is the id that the write's own product will get.
    const qint64 newId = nextInsertId(fixture->db.connection(), QStringLiteral("tblProducts"));
    const auto resolved = [newId](const QString& text) {
        return text.startsWith('+') ? QString::number(newId + text.mid(1).toInt()) : text;
    };
    for (int i = 0; i < takenCodes.size(); ++i)
        QVERIFY(fixture->exec(QStringLiteral("UPDATE tblProducts SET PRODUCT_CODE = '%1' WHERE ID = %2")
                                  .arg(resolved(takenCodes.at(i)))
                                  .arg(takers.at(i))));
    code = resolved(code);
    // Empty product and stock codes make the writer generate both, and the expected row has the
    // same generated value in both columns.
    QVERIFY(write({record("Drinks", QString(), QString())}));
    QCOMPARE(rows(fixture->db.connection(), "SELECT p.PRODUCT_CODE, i.BAR_CODE FROM tblProducts p JOIN tblInventory i "
                                            "ON i.PRODUCT_ID = p.ID"),
             QStringList{code + "|" + code});
    QCOMPARE(fixture->count("tblProducts WHERE PRODUCT_CODE = 'AAAAAAAAAAAAAAAAAAAA'"), 0);
}

void ImportWriterTest::stockIsAddedOrRewrittenByCode_data()
{
    QTest::addColumn<bool>("subItems");
    QTest::addColumn<QString>("stored"); // product code, quantity and sub items of S1
    // With sub items, the file's 5 replaces the stored 3. Without them, the stored 3 stays. The
    // quantity 4 and the product T2 are written in either case.
    QTest::newRow("file with sub quantities") << true << "T2|4|5";
    QTest::newRow("file without them keeps the stored ones") << false << "T2|4|3";
}

void ImportWriterTest::stockIsAddedOrRewrittenByCode()
{
    QFETCH(bool, subItems);
    QFETCH(QString, stored);
    const int category = fixture->addCategory("Drinks");
    // S1 starts under product T1 with quantity 9 and 3 sub items.
    fixture->addStock(fixture->addProduct("T1", category), "S1");
    QVERIFY(fixture->exec("UPDATE tblInventory SET QUANTITY = 9, SUB_ITEMS = 3"));
    // The record names the existing stock code S1 under another product code, so that stock row is
    // rewritten and no second one is added; S2 is new and gets 0 sub items.
    ImportRecord moved = record("Drinks", "T2", "S1");
    moved.stock.subItems = 5;
    QVERIFY(write({moved, record("Drinks", "T3", "S2")}, subItems));
    QCOMPARE(rows(fixture->db.connection(), "SELECT p.PRODUCT_CODE, i.QUANTITY, i.SUB_ITEMS FROM tblInventory i JOIN "
                                            "tblProducts p ON p.ID = i.PRODUCT_ID ORDER BY i.BAR_CODE"),
             (QStringList{stored, "T3|4|0"}));
}

void ImportWriterTest::generatedStockCode_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QStringList>("takenCodes");
    QTest::addColumn<QString>("code");
    // A free product code is used as the stock code as it stands.
    QTest::newRow("the product code") << "12" << QStringList() << "12";
    // 12 and 13 are taken, so counting up from the product code gives 14.
    QTest::newRow("the next free number") << "12" << QStringList{"12", "13"} << "14";
    // T1 is no number, so the count starts at 0; 0 is taken, which gives 1.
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
    QVERIFY(write({record("Drinks", productCode, QString())}));
    // Exactly one row with the expected code and the record's quantity 4.
    QCOMPARE(fixture->count(QStringLiteral("tblInventory WHERE BAR_CODE = '%1' AND QUANTITY = 4").arg(code)), 1);
}

void ImportWriterTest::failedLookUpIsNeverAbsent_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("report");
    QTest::newRow("category") << "tblProductCategories" << "Error occurred while adding category. ";
    QTest::newRow("vendor") << "tblVendors" << "Error occurred while adding vendor. ";
}

// An account that may add to the table but not read it: its look-up fails.
void ImportWriterTest::failedLookUpIsNeverAbsent()
{
    QFETCH(QString, table);
    QFETCH(QString, report);
    const QString database = fixture->db.name();
    QVERIFY(fixture->exec("CREATE OR REPLACE USER importer@'%' IDENTIFIED BY 'secret'"));
    for (const char* other : {"tblProductCategories", "tblVendors", "tblProducts", "tblInventory"}) {
        // Only the table under test is limited to INSERT, so its SELECT look-up is the one that
        // fails; every other table allows everything.
        const QString rights = table == QLatin1String(other) ? QStringLiteral("INSERT") : QStringLiteral("ALL");
        QVERIFY(fixture->exec(QStringLiteral("GRANT %1 ON `%2`.%3 TO importer@'%'").arg(rights, database, other)));
    }
    // Counted on the fixture's own connection before the limited writer runs.
    const int before = fixture->count(table);
    {
        // A copy of the fixture connection under another name, logged in as the limited account.
        QSqlDatabase limited = QSqlDatabase::cloneDatabase(fixture->db.connection(), QStringLiteral("limited"));
        limited.setUserName(QStringLiteral("importer"));
        limited.setPassword(QStringLiteral("secret"));
        QVERIFY2(limited.open(), qPrintable(limited.lastError().text()));
        ImportWriter writer(limited);
        std::vector<ImportRecord> records{record("Drinks", "T1", "S1")};
        QVERIFY(!writer.write(records, log));
        log->flush();
    }
    // Called only after the scope has closed, because Qt's removeDatabase expects no QSqlDatabase
    // object of that connection to be left.
    QSqlDatabase::removeDatabase(QStringLiteral("limited"));
    QVERIFY(fixture->exec("DROP USER importer@'%'"));
    // The report names the look-up step and carries the server's denial text.
    QVERIFY2(logText.startsWith("Error at line 7. " + report + "SELECT command denied"), qPrintable(logText));
    QCOMPARE(fixture->count(table), before); // nothing added on a look-up that failed
}

// The names the writer keeps must not outlive a rollback of the unit that added them.
void ImportWriterTest::namesOfAUnitRolledBackAreAddedAgain()
{
    // One writer serves both units, so any names it remembers from the first unit would carry into
    // the second.
    ImportWriter writer(db());
    {
        Transaction transaction(db());
        std::vector<ImportRecord> records{record("Drinks", "T1", "S1")};
        QVERIFY(writer.write(records, log));
    } // rolled back
    // Tells the writer that the unit did not hold, after the transaction left its scope and its
    // rows were rolled back.
    writer.settle(false);
    QCOMPARE(fixture->count("tblProductCategories"), 0);
    std::vector<ImportRecord> records{record("Drinks", "T1", "S1")};
    // Written again with no report, and the joined query shows that the category and the vendor
    // really exist in the tables again.
    QVERIFY(writer.write(records, log));
    log->flush();
    QCOMPARE(logText, QString());
    QCOMPARE(rows(fixture->db.connection(), "SELECT c.NAME, v.NAME FROM tblInventory i JOIN tblProducts p ON p.ID = "
                                            "i.PRODUCT_ID JOIN tblProductCategories c ON c.ID = p.CATEGORY_ID JOIN "
                                            "tblVendors v ON v.ID = i.VENDOR_ID"),
             QStringList{"Drinks|Leaf & Co"});
}

void ImportWriterTest::reportsWaitAndComeInLineOrder()
{
    // A log with no stream still keeps count of failed lines.
    ImportLog withoutFile(nullptr);
    withoutFile.report(3, "No Category provided.");
    // Still true after a report: the failure counts only once it is flushed.
    QVERIFY(withoutFile.success());
    withoutFile.flush();
    QVERIFY(!withoutFile.success()); // a failed line counts without a log file too

    // Reports made in the order 9, 4, 4, 5.
    log->report(9, "late");
    log->report(4, "first");
    log->report(4, "second");
    log->report(5, "dropped");
    log->dropReportsAfter(3);
    QVERIFY(logText.isEmpty());
    log->flush();
    QCOMPARE(logText, QStringLiteral("Error at line 4. first\nError at line 4. second\nError at line 9. late\n"));
}

TILLVANE_LOGIC_TEST_MAIN(ImportWriterTest)
#include "tst_importwriter.moc"
