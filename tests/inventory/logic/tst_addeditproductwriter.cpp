/*
 * Checks ProductWriter and StockWriter against a server database that init builds through
 * ProductFixture and cleanup drops, so every test and every data row starts from empty tables. The
 * expected codes depend on ids that the server hands out. The tests therefore predict them from
 * nextInsertId and idStep, or from the ids of the rows they insert, and then resolve relative
 * markers in their data. Till threads, each with a connection of its own, run adds at the same
 * moment to show that concurrent code generation yields distinct codes and leaves no placeholder
 * rows.
 */
#include "inventory/logic/productcodes.h"
#include "inventory/logic/productwriter.h"
#include "inventory/logic/stockwriter.h"
#include "tests/inventory/productfixture.h"
#include "tests/support/serverconnection.h"
#include "tests/support/serverids.h"

#include <QSet>
#include <QThread>

// Product and stock writes with generated codes, against the private server.
class AddEditProductWriterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void generatedProductCode_data();
    void generatedProductCode();
    void leftOverPlaceholderIsRemoved();
    void generatedProductCodesFromTwoTillsAtOnce();
    void typedCodeIsStoredExactly();
    void firstStockRowCode_data();
    void firstStockRowCode();
    void batchStockCode_data();
    void batchStockCode();
    void generatedStockCodesFromTwoTillsAtOnce();
    void refusedStockLeavesNoRow();
    void stockCodeHeldComparesLetterCase();

private:
    // Owned by the test: created in init and deleted in cleanup.
    ProductFixture* fixture = nullptr;
    // The id of the "Drinks" category made in init, which holds every product the tests add.
    int categoryId = 0;
};

void AddEditProductWriterTest::init()
{
    fixture = new ProductFixture;
    QVERIFY2(fixture->create(), qPrintable(fixture->error()));
    categoryId = fixture->addCategory(QStringLiteral("Drinks"));
    QVERIFY(categoryId > 0);
}

void AddEditProductWriterTest::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

namespace {

// An empty code suits adds that generate their code; the tax rate of 7.5 is read back after the
// write.
ProductFields productFields(int categoryId, const QString& code = QString())
{
    ProductFields fields;
    fields.categoryId = categoryId;
    fields.code = code;
    fields.name = QStringLiteral("Lemonade");
    fields.taxRate = 7.5;
    return fields;
}

// Only the product, vendor and code are set; firstStockRowCode checks how the remaining defaults
// are stored.
StockFields stockFields(int productId, int vendorId, const QString& code = QString())
{
    StockFields fields;
    fields.productId = productId;
    fields.vendorId = vendorId;
    fields.code = code;
    return fields;
}

// Runs adds with generated codes on a connection of its own.
class Till : public QThread
{
public:
    Till(const QString& database, int adds, bool stock, int categoryId, int productId)
        : m_database(database), m_adds(adds), m_stock(stock), m_categoryId(categoryId), m_productId(productId)
    {
    }

    QStringList codes;
    int failures = 0;

protected:
    void run() override
    {
        // The thread object's address makes the connection name unique to each till, because a Qt
        // connection may be used only from the thread that made it.
        const QString connection = QStringLiteral("till_%1").arg(quintptr(this));
        {
            QSqlDatabase db = openServerConnection(connection, m_database);
            // When no connection opens, every planned add counts as a failure, so the test's
            // expected count of 0 cannot match.
            if (!db.isOpen()) {
                failures = m_adds;
                return;
            }
            for (int i = 0; i < m_adds; ++i) {
                QString code;
                bool added = false;
                if (m_stock) {
                    StockWriter writer(db);
                    // Every till prefers the same code "X", so all adds after the first one take
                    // the generated path and contend for the same numbers.
                    added = writer.addWithGeneratedCode(stockFields(m_productId, writer.vendorId("NONE")),
                                                        QStringLiteral("X"), StockWriter::FromLargestId, &code);
                } else {
                    int id = 0;
                    // true asks the writer to generate the code, so the empty code in the fields
                    // is not used.
                    added = ProductWriter(db).add(productFields(m_categoryId), true, &code, &id)
                        == ProductWriter::Added;
                }
                if (added)
                    codes << code;
                else
                    ++failures;
            }
            db.close();
        }
        // This runs outside the block so that no QSqlDatabase handle to the connection is still
        // alive when it is removed.
        QSqlDatabase::removeDatabase(connection);
    }

private:
    QString m_database;
    int m_adds;
    bool m_stock;
    int m_categoryId;
    int m_productId;
};

// Two tills each making eight adds at the same time; the codes they were given,
// with each failed add counted in *failures.
QStringList addFromTwoTills(const QString& database, bool stock, int categoryId, int productId, int* failures)
{
    Till first(database, 8, stock, categoryId, productId);
    Till second(database, 8, stock, categoryId, productId);
    first.start();
    second.start();
    // Each till gets up to 60 seconds. On a timeout, *failures becomes -1, which fails the tests'
    // comparison with 0.
    const bool finished = first.wait(60000) && second.wait(60000);
    *failures = finished ? first.failures + second.failures : -1;
    // With no failures this holds 16 codes, eight from each till.
    return first.codes + second.codes;
}

} // namespace

void AddEditProductWriterTest::generatedProductCode_data()
{
    QTest::addColumn<QStringList>("typedCodes");
    QTest::addColumn<QString>("expectedCode");

    // "+N" stands for the new row's id plus N: the server hands out the ids.
    QTest::newRow("first product") << QStringList() << "+0";
    QTest::newRow("own id free") << QStringList{"A", "B"} << "+0";
    // For example, with an expected id of 10 the typed codes are 10 and 11, so the generated code
    // is 12.
    QTest::newRow("own id taken") << QStringList{"+0", "+1"} << "+2";
    // Taken codes below the new id and above it (at +5) leave the id itself free, so it is used.
    QTest::newRow("taken below own id") << QStringList{"-2", "-1", "+5"} << "+0";
}

// A generated code is the smallest number not below the new row's ID that no
// product uses.
void AddEditProductWriterTest::generatedProductCode()
{
    QFETCH(QStringList, typedCodes);
    QFETCH(QString, expectedCode);

    // The typed products take the ids before the new row's.
    const qint64 expectedId = nextInsertId(fixture->db.connection(), QStringLiteral("tblProducts"))
        + typedCodes.size() * idStep(fixture->db.connection());
    // "+N" and "-N" become expectedId plus N, as toInt reads the sign; any other text is taken
    // literally.
    const auto resolved = [expectedId](const QString& text) {
        const bool relative = text.startsWith('+') || text.startsWith('-');
        return relative ? QString::number(expectedId + text.toInt()) : text;
    };
    expectedCode = resolved(expectedCode);
    ProductWriter writer(fixture->db.connection());
    for (QString typed : typedCodes) {
        typed = resolved(typed);
        QString code;
        int id = 0;
        QCOMPARE(writer.add(productFields(categoryId, typed), false, &code, &id), ProductWriter::Added);
        QCOMPARE(code, typed);
    }
    QString code;
    int id = 0;
    // With generation on, the "ignored" code is replaced by the generated one.
    QCOMPARE(writer.add(productFields(categoryId, QStringLiteral("ignored")), true, &code, &id), ProductWriter::Added);
    QCOMPARE(id, expectedId);
    QCOMPARE(code, expectedCode);
    QCOMPARE(fixture->value(QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = %1").arg(id)).toString(),
             expectedCode);
    QCOMPARE(fixture->value(QStringLiteral("SELECT TAX_RATE FROM tblProducts WHERE ID = %1").arg(id)).toDouble(), 7.5);
}

void AddEditProductWriterTest::leftOverPlaceholderIsRemoved()
{
    // A row holding the placeholder code is put in the table before the add.
    QVERIFY(fixture->addProduct(QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE), categoryId) > 0);
    // Read after the placeholder row was inserted, so this is the id the new product will get.
    const qint64 newId = nextInsertId(fixture->db.connection(), QStringLiteral("tblProducts"));
    QString code;
    int id = 0;
    QCOMPARE(ProductWriter(fixture->db.connection()).add(productFields(categoryId), true, &code, &id),
             ProductWriter::Added);
    QCOMPARE(code, QString::number(newId));
    // A single row means the placeholder was removed and only the new product remains.
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 1);
}

// Two tills adding with generated codes at the same time both succeed, with
// different codes, and leave no placeholder behind.
void AddEditProductWriterTest::generatedProductCodesFromTwoTillsAtOnce()
{
    fixture->addProduct(QStringLiteral("5"), categoryId); // a typed code in the way
    int failures = 0;
    const QStringList codes = addFromTwoTills(fixture->db.name(), false, categoryId, 0, &failures);
    QCOMPARE(failures, 0);
    // 16 different codes from 2 tills making 8 adds each; the 17 rows include the typed "5".
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 16);
    QCOMPARE(fixture->count(QStringLiteral("tblProducts")), 17);
    QCOMPARE(fixture->value(QStringLiteral("SELECT COUNT(*) FROM tblProducts WHERE PRODUCT_CODE = '%1'")
                                .arg(QLatin1String(ProductCodes::PLACEHOLDER_CODE)))
                 .toInt(),
             0);
    // Every code is still the smallest free number not below its row's ID.
    QCOMPARE(fixture->value(QStringLiteral("SELECT COUNT(*) FROM tblProducts WHERE PRODUCT_CODE <> '5' AND "
                                           "CAST(PRODUCT_CODE AS UNSIGNED) < ID"))
                 .toInt(),
             0);
}

// Quotes and backslashes are part of the code, in the product and in its first stock row.
void AddEditProductWriterTest::typedCodeIsStoredExactly()
{
    // Holds an apostrophe, a backslash, double quotes, a semicolon and "--".
    const QString typed = QStringLiteral("O'Hara \\\"5\" ; --");
    QVERIFY(ProductCodes::isAcceptedCode(typed));
    ProductWriter products(fixture->db.connection());
    QVERIFY(!products.codeInUse(typed));
    QString code;
    int id = 0;
    QCOMPARE(products.add(productFields(categoryId, typed), false, &code, &id), ProductWriter::Added);
    QCOMPARE(fixture->value(QStringLiteral("SELECT PRODUCT_CODE FROM tblProducts WHERE ID = %1").arg(id)).toString(),
             typed);
    QVERIFY(products.codeInUse(typed));
    // A prefix of the stored code is not in use, so the match is made on the whole code.
    QVERIFY(!products.codeInUse(QStringLiteral("O'Hara")));

    StockWriter stock(fixture->db.connection());
    QString stockCode;
    // The preferred code is still free in tblInventory, so the stock row gets it unchanged.
    QVERIFY(stock.addWithGeneratedCode(stockFields(id, stock.vendorId("NONE")), typed, StockWriter::FromLargestId,
                                       &stockCode));
    QCOMPARE(stockCode, typed);
    QCOMPARE(fixture->value(QStringLiteral("SELECT BAR_CODE FROM tblInventory WHERE PRODUCT_ID = %1").arg(id)).toString(),
             typed);
    QVERIFY(stock.codeHeld(typed));
}

void AddEditProductWriterTest::firstStockRowCode_data()
{
    QTest::addColumn<QStringList>("stockCodes");
    QTest::addColumn<QString>("expected");

    // The listed codes go on batches of another product, and the new product's own code "X" is the
    // preferred one.
    QTest::newRow("product code free") << QStringList{"Y", "Z"} << "X";
    QTest::newRow("first table row") << QStringList() << "X";
    // Taken: the largest ID of the other rows, or the next number no row uses ("L+N" stands
    // for that id plus N: the server hands out the ids).
    QTest::newRow("largest id free") << QStringList{"X", "L-2", "L-1"} << "L+0";
    QTest::newRow("largest id taken") << QStringList{"X", "L+0", "L+1"} << "L+2";
    // A batch coded "x" blocks "X" here, even though codeHeld treats letter case as different.
    QTest::newRow("letter case counts as taken") << QStringList{"x"} << "L+0";
}

void AddEditProductWriterTest::firstStockRowCode()
{
    QFETCH(QStringList, stockCodes);
    QFETCH(QString, expected);

    const int other = fixture->addProduct(QStringLiteral("OTHER"), categoryId);
    QList<int> batches;
    for (int i = 0; i < stockCodes.size(); ++i) {
        // Each batch first gets a temporary code, because the "L" markers can only be resolved
        // once its id is known.
        batches << fixture->addStock(other, QStringLiteral("row %1").arg(i));
        QVERIFY(batches.last() > 0);
    }
    // The last batch inserted is taken as the one with the largest id.
    const int largest = batches.isEmpty() ? 0 : batches.last();
    const auto resolved = [largest](const QString& text) {
        // "L-2" becomes largest minus 2, since mid(1) leaves "-2" for toInt.
        return text.startsWith('L') ? QString::number(largest + text.mid(1).toInt()) : text;
    };
    for (int i = 0; i < stockCodes.size(); ++i)
        QVERIFY(fixture->exec(QStringLiteral("UPDATE tblInventory SET BAR_CODE = '%1' WHERE ID = %2")
                                  .arg(resolved(stockCodes.at(i)))
                                  .arg(batches.at(i))));
    expected = resolved(expected);
    const int productId = fixture->addProduct(QStringLiteral("X"), categoryId);

    StockWriter writer(fixture->db.connection());
    QString code;
    QVERIFY(writer.addWithGeneratedCode(stockFields(productId, writer.vendorId("NONE")), QStringLiteral("X"),
                                        StockWriter::FromLargestId, &code));
    QCOMPARE(code, expected);
    QSqlQuery row(fixture->db.connection());
    QVERIFY(row.exec(QStringLiteral("SELECT BAR_CODE, QUANTITY, SUB_ITEMS, PURCHASE_PRICE, SALE_PRICE, EXPIRY_DATE, "
                                    "BATCH_NUMBER, STORAGE_LOCATION, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, "
                                    "REORDER_QUANTITY, v.NAME FROM tblInventory i JOIN tblVendors v ON v.ID = "
                                    "i.VENDOR_ID WHERE PRODUCT_ID = %1")
                         .arg(productId)));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toString(), expected);
    // Quantity, sub items, both prices, discount and the two reorder columns must all be stored as
    // zero.
    for (int column : {1, 2, 3, 4, 9, 10, 11})
        QCOMPARE(row.value(column).toDouble(), 0.0);
    // The expiry date stays null, the batch number and storage location are empty, and the row is
    // shown on the till with vendor NONE.
    QVERIFY(row.value(5).isNull());
    QCOMPARE(row.value(6).toString(), QString());
    QCOMPARE(row.value(7).toString(), QString());
    QCOMPARE(row.value(8).toInt(), 1);
    QCOMPARE(row.value(12).toString(), QStringLiteral("NONE"));
}

void AddEditProductWriterTest::batchStockCode_data()
{
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<QStringList>("stockCodes");
    QTest::addColumn<QString>("expected");

    // FromPreferredCode uses the product code while it is free. When it is taken, numbers count
    // upward from the code's own value, or from 0 when the code is not numeric, so "ABC" with "0"
    // taken gives "1".
    QTest::newRow("product code free") << "100" << QStringList() << "100";
    QTest::newRow("numbers counted from the code") << "100" << QStringList{"100", "101"} << "102";
    QTest::newRow("non-numeric taken counts from 0") << "ABC" << QStringList{"ABC", "0"} << "1";
}

// The stock batch editor's automatic code starts from the product code itself.
void AddEditProductWriterTest::batchStockCode()
{
    QFETCH(QString, productCode);
    QFETCH(QStringList, stockCodes);
    QFETCH(QString, expected);

    const int productId = fixture->addProduct(productCode, categoryId);
    for (const QString& code : stockCodes)
        QVERIFY(fixture->addStock(productId, code) > 0);
    StockWriter writer(fixture->db.connection());
    QString code;
    QVERIFY(writer.addWithGeneratedCode(stockFields(productId, writer.vendorId("NONE")), productCode,
                                        StockWriter::FromPreferredCode, &code));
    QCOMPARE(code, expected);
}

void AddEditProductWriterTest::generatedStockCodesFromTwoTillsAtOnce()
{
    const int productId = fixture->addProduct(QStringLiteral("X"), categoryId);
    int failures = 0;
    // All 16 batches go to the one product, and each till prefers its code "X".
    const QStringList codes = addFromTwoTills(fixture->db.name(), true, categoryId, productId, &failures);
    QCOMPARE(failures, 0);
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), 16);
    // Exactly 16 rows means every add stored one row and no placeholder is left.
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 16);
}

// A batch the database refuses leaves nothing behind, not even the placeholder.
void AddEditProductWriterTest::refusedStockLeavesNoRow()
{
    const int productId = fixture->addProduct(QStringLiteral("X"), categoryId);
    StockWriter writer(fixture->db.connection());
    QString code;
    // Vendor 999 makes the database refuse the row; this is checked on both the generated-code add
    // and the plain add.
    QVERIFY(!writer.addWithGeneratedCode(stockFields(productId, 999), QStringLiteral("X"), StockWriter::FromLargestId,
                                         &code));
    QVERIFY(!writer.add(stockFields(productId, 999, QStringLiteral("Y"))));
    QCOMPARE(fixture->count(QStringLiteral("tblInventory")), 0);
}

void AddEditProductWriterTest::stockCodeHeldComparesLetterCase()
{
    const int productId = fixture->addProduct(QStringLiteral("X"), categoryId);
    QVERIFY(fixture->addStock(productId, QStringLiteral("ABC")) > 0);
    StockWriter writer(fixture->db.connection());
    // codeHeld requires an exact match: a different letter case or a longer code is not held.
    QVERIFY(writer.codeHeld(QStringLiteral("ABC")));
    QVERIFY(!writer.codeHeld(QStringLiteral("abc")));
    QVERIFY(!writer.codeHeld(QStringLiteral("ABCD")));
}

TILLVANE_LOGIC_TEST_MAIN(AddEditProductWriterTest)
#include "tst_addeditproductwriter.moc"
