// Every writer that adds a stock batch (the stock editor, the inventory import,
// a move into a new batch, receiving an order) stores the same row for the same
// batch: no column is left to its default by one of them.
#include "inventory/logic/importwriter.h"
#include "inventory/logic/inventoryfile.h"
#include "inventory/logic/inventoryimport.h"
#include "inventory/logic/stockmove.h"
#include "inventory/logic/stockwriter.h"
#include "purchasing/logic/stockreceiving.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QTest>
#include <QTextStream>

#include <functional>

namespace {

// The code the stock editor and the import store the batch under, and the one a move or a receipt
// is given when it must not generate its own; the import has no code output, so byImport returns
// this on success.
const char TYPED_CODE[] = "NEW-1";

// The batch every writer is given, as each takes it.
StockFields batch(int product, int vendor)
{
    // These values are the ones the expected row in writersFillTheSameColumns spells out, so
    // changing one here means changing that string as well.
    StockFields fields;
    fields.productId = product;
    fields.vendorId = vendor;
    fields.code = QLatin1String(TYPED_CODE);
    fields.batchNumber = QStringLiteral("LOT-9");
    fields.expiryDate = QDate(2027, 1, 31);
    fields.storageLocation = QStringLiteral("Back");
    fields.purchasePrice = 11;
    fields.salePrice = 15;
    fields.quantity = 5;
    fields.discount = 2.5;
    fields.reorderLevel = 3;
    fields.reorderQuantity = 12;
    return fields;
}

// Returns the ID of the row the statement inserted, or 0 after printing the statement and its
// error; callers treat 0 as failure.
int insertRow(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql)) {
        qWarning() << sql << query.lastError().text();
        return 0;
    }
    return query.lastInsertId().toInt();
}

} // namespace

// Every test function and data row gets a database of its own from init, so each writer starts
// from the same product and vendor and its row is the only one with its code.
class StockBatchesTest : public QObject
{
    Q_OBJECT

public:
    // Adds the batch through one writer; the code it was stored under, empty on failure.
    using Writer = std::function<QString(StockBatchesTest&)>;

private slots:
    void init();
    void cleanup();
    void writersFillTheSameColumns_data();
    void writersFillTheSameColumns();
    void editorRefusesNegativeCounts_data();
    void editorRefusesNegativeCounts();

private:
    // Each helper adds the batch through one writer and returns the code it was stored under, or
    // an empty string on any failure; with generated set, the writer picks the code itself instead
    // of TYPED_CODE.
    QString byEditor(bool generated);
    QString byImport();
    QString byMove(bool generated);
    QString byReceiving(bool generated);

    // m_db owns the test database and m_conn is its connection; cleanup releases them in that
    // order.
    std::unique_ptr<TestDatabase> m_db;
    QSqlDatabase m_conn;
    // IDs of the product and vendor that init inserts, used both by the writers and in the
    // expected row.
    int m_product = 0;
    int m_vendor = 0;
};

// Needed so that QTest::addColumn<Writer> and QFETCH can carry the std::function through the data
// table.
Q_DECLARE_METATYPE(StockBatchesTest::Writer)

void StockBatchesTest::editorRefusesNegativeCounts_data()
{
    // Each row makes exactly one count negative; the expected fault is kept as an int so the
    // column needs no enum metatype.
    QTest::addColumn<int>("quantity");
    QTest::addColumn<int>("subItems");
    QTest::addColumn<int>("fault");
    QTest::newRow("negative quantity") << -5 << 0 << int(StockWriter::NegativeQuantity);
    QTest::newRow("negative sub-items") << 2 << -1 << int(StockWriter::NegativeSubItems);
}

// Counts below 0 are refused by every way the editor writes a batch, and nothing is stored.
void StockBatchesTest::editorRefusesNegativeCounts()
{
    QFETCH(int, quantity);
    QFETCH(int, subItems);
    StockWriter writer(m_conn);
    StockFields stored = batch(m_product, m_vendor);
    // A valid batch is stored first so that the update below has a row to aim at and the snapshot
    // has content to compare.
    QVERIFY(writer.add(stored));
    // Snapshot of the codes and counts of every row, compared again at the end to prove that none
    // of the three refused writes changed anything.
    const QString before = rows(m_conn, QStringLiteral("SELECT BAR_CODE, QUANTITY, SUB_ITEMS FROM tblInventory")).join(';');

    StockFields refused = batch(m_product, m_vendor);
    // A new code, so that neither add can be refused for clashing with the stored batch's code.
    refused.code = QStringLiteral("NEW-2");
    refused.quantity = quantity;
    refused.subItems = subItems;
    // QTEST compares against the "fault" column by name, which is why it is never fetched.
    QTEST(int(StockWriter::checkCount(refused)), "fault");
    QVERIFY(!writer.add(refused));
    QString code;
    // The generated-code path, given the product's code 700 as the preferred one, must refuse the
    // same counts.
    QVERIFY(!writer.addWithGeneratedCode(refused, QStringLiteral("700"), StockWriter::FromPreferredCode, &code));
    // For the update the code is the stored one again, so a refusal can only come from the counts.
    refused.code = stored.code;
    StockCount now;
    // The ID of the first row returned, which is the batch stored above.
    const int id = rows(m_conn, QStringLiteral("SELECT ID FROM tblInventory")).value(0).toInt();
    // The update must report CountRefused specifically, not some other failure.
    QCOMPARE(writer.update(refused, id, {stored.quantity, stored.subItems}, &now), StockWriter::CountRefused);
    QCOMPARE(rows(m_conn, QStringLiteral("SELECT BAR_CODE, QUANTITY, SUB_ITEMS FROM tblInventory")).join(';'), before);
}

void StockBatchesTest::init()
{
    // A new database per test function and data row, so each writer's row is checked without rows
    // left by another writer.
    m_db = std::make_unique<TestDatabase>(QStringLiteral("batches"));
    QString error;
    QVERIFY2(createShopInventory(*m_db, &error), qPrintable(error));
    m_conn = m_db->connection();
    // The product's code 700 is the preferred code the generated-code writers are given; its items
    // per unit and tax rate match the import's fields.
    const int category = insertRow(m_conn, QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES ('Tea')"));
    m_product = insertRow(m_conn, QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, "
                                                 "ITEMS_PER_UNIT, TAX_RATE) VALUES (%1, '700', 'Green tea', 1, 0)")
                                      .arg(category));
    // The vendor's name is the one the import row names, so the imported batch should come out
    // under m_vendor like the others.
    m_vendor = insertRow(m_conn, QStringLiteral("INSERT INTO tblVendors (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) VALUES "
                                                "('Leaf Ltd', '', '', '')"));
    // Any insert that failed returned 0, which stops the test here.
    QVERIFY(category && m_product && m_vendor);
}

void StockBatchesTest::cleanup()
{
    // The connection handle is released before the database object it belongs to is destroyed.
    m_conn = QSqlDatabase();
    m_db.reset();
}

// The code starts as the typed one; addWithGeneratedCode writes the code it chose into it, while
// add leaves it as typed.
QString StockBatchesTest::byEditor(bool generated)
{
    StockWriter writer(m_conn);
    const StockFields fields = batch(m_product, m_vendor);
    QString code = fields.code;
    const bool added = generated ? writer.addWithGeneratedCode(fields, QStringLiteral("700"),
                                                               StockWriter::FromPreferredCode, &code)
                                 : writer.add(fields);
    return added ? code : QString();
}

// Builds a one-row import file in memory with a header line in the same format and runs the import
// on it.
QString StockBatchesTest::byImport()
{
    using namespace InventoryFile;
    InventoryImport::Options options;
    options.format.subItems = true; // the layout the field positions name
    QStringList fields;
    // One empty field per column of the format, so every field not set below is blank.
    for (int field = 0; field < options.format.columnCount(); ++field)
        fields << QString();
    fields[Category] = QStringLiteral("Tea");
    fields[ProductName] = QStringLiteral("Green tea");
    fields[ProductCode] = QStringLiteral("700");
    fields[ItemsPerUnit] = QStringLiteral("1");
    fields[TaxRate] = QStringLiteral("0");
    fields[StockCode] = QLatin1String(TYPED_CODE);
    fields[VendorName] = QStringLiteral("Leaf Ltd");
    fields[BatchNumber] = QStringLiteral("LOT-9");
    // Given with slashes; the expected row holds it as 2027-01-31.
    fields[ExpiryDate] = QStringLiteral("2027/01/31");
    fields[StorageLocation] = QStringLiteral("Back");
    // The purchase price is given with tax and the sale price without; with the product's tax rate
    // 0, the expected row holds 11 and 15 either way.
    fields[PurchaseWithTax] = QStringLiteral("11");
    fields[SaleWithoutTax] = QStringLiteral("15");
    fields[Quantity] = QStringLiteral("5");
    // No sub-items, matching the 0 in the expected row.
    fields[SubQuantity] = QStringLiteral("0");
    fields[Discount] = QStringLiteral("2.5");
    fields[ReorderLevel] = QStringLiteral("3");
    fields[ReorderQuantity] = QStringLiteral("12");
    // "y" is expected to be stored as the 1 in the expected row's position for showing on the POS.
    fields[ShowOnPos] = QStringLiteral("y");

    QByteArray text = (headerLine(options.format) + QLatin1Char('\n') + joinLine(fields, options.format)
                       + QLatin1Char('\n'))
                          .toUtf8();
    QBuffer file(&text);
    file.open(QIODevice::ReadOnly);
    QString log;
    QTextStream logStream(&log);
    // The import writes its log into a string, which is printed only when the import fails.
    const InventoryImport::Result result = InventoryImport(m_conn, options).run(file, &logStream);
    logStream.flush();
    if (!result.success)
        qWarning() << log;
    return result.success ? QString::fromLatin1(TYPED_CODE) : QString();
}

QString StockBatchesTest::byMove(bool generated)
{
    // The source differs from the new batch only in what a move gives the copy of its own.
    const QString source = QStringLiteral(
        "INSERT INTO tblInventory (PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION, "
        "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
        "VALUES (%1, %2, 'SRC', 'LOT-9', '2027-01-31', 'Front', 11, 15, 9, 4, 1, 2.5, 3, 12)");
    // A failed insert returns an empty code, which fails the test at its isEmpty check.
    if (!insertRow(m_conn, source.arg(m_product).arg(m_vendor)))
        return QString();
    QString code;
    // The source holds 9 items and 4 sub-items at Front; moving 5 into a new batch at Back must
    // give a row with 5, 0 sub-items and Back. An empty new code asks the move to generate one,
    // which comes back in code.
    const StockMove::Result moved = StockMove(m_conn).toNew(
        QStringLiteral("SRC"), generated ? QString() : QLatin1String(TYPED_CODE), QStringLiteral("Back"), 5, &code);
    return moved == StockMove::Moved ? code : QString();
}

QString StockBatchesTest::byReceiving(bool generated)
{
    // An order of the vendor with one line of 10 units at unit price 11, which is where the
    // expected purchase price of 11 comes from; 5 of the 10 are received.
    const int order = insertRow(m_conn, QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, PAYMENT_STATUS) VALUES (%1, 0, 0)")
                                            .arg(m_vendor));
    const int item = insertRow(m_conn, QStringLiteral("INSERT INTO tblPODetails (PORDER_ID, PRODUCT_ID, QUANTITY, "
                                                      "UNIT_PRICE, BATCH_NUMBER) VALUES (%1, %2, 10, 11, '')")
                                           .arg(order)
                                           .arg(m_product));
    const StockFields fields = batch(m_product, m_vendor);
    StockReceipt receipt;
    receipt.itemId = item;
    receipt.vendorId = m_vendor;
    receipt.quantity = fields.quantity;
    // An empty new code lets receiving generate one; the code used comes back through the first
    // output argument.
    receipt.newCode = generated ? QString() : fields.code;
    receipt.batchNumber = fields.batchNumber;
    receipt.expiryDate = fields.expiryDate;
    receipt.storageLocation = fields.storageLocation;
    receipt.salePrice = fields.salePrice;
    receipt.discount = fields.discount;
    receipt.reorderLevel = fields.reorderLevel;
    receipt.reorderQuantity = fields.reorderQuantity;
    QString code;
    // Filled by receive; the test does not check it.
    int total = 0;
    return StockReceiving(m_conn).receive(receipt, &code, &total) == StockReceiving::Received ? code : QString();
}

void StockBatchesTest::writersFillTheSameColumns_data()
{
    // Seven rows, each a lambda that calls one helper on the test object.
    QTest::addColumn<Writer>("writer");
    QTest::newRow("stock editor") << Writer([](StockBatchesTest& t) { return t.byEditor(false); });
    QTest::newRow("stock editor, generated code") << Writer([](StockBatchesTest& t) { return t.byEditor(true); });
    QTest::newRow("inventory import") << Writer([](StockBatchesTest& t) { return t.byImport(); });
    QTest::newRow("move into a new batch") << Writer([](StockBatchesTest& t) { return t.byMove(false); });
    QTest::newRow("move, generated code") << Writer([](StockBatchesTest& t) { return t.byMove(true); });
    QTest::newRow("receiving") << Writer([](StockBatchesTest& t) { return t.byReceiving(false); });
    QTest::newRow("receiving, generated code") << Writer([](StockBatchesTest& t) { return t.byReceiving(true); });
}

void StockBatchesTest::writersFillTheSameColumns()
{
    QFETCH(Writer, writer);
    const QString code = writer(*this);
    QVERIFY(!code.isEmpty());
    // Every column but the ID, so that a column added later is covered too.
    QStringList stored = rows(m_conn, QStringLiteral("SELECT * FROM tblInventory WHERE BAR_CODE = ?"), {code});
    // Exactly one row must carry the returned code, so a writer storing a duplicate fails here.
    QCOMPARE(stored.size(), 1);
    QStringList columns = stored.first().split(QLatin1Char('|'));
    // Drops the first column, the ID, which is the only one allowed to differ between writers.
    columns.removeFirst();
    // The columns in table order: product, vendor, code, batch number, expiry, location, purchase
    // and sale prices, quantity, sub-items, show on POS, discount, reorder level and quantity.
    QCOMPARE(columns.join(QLatin1Char('|')),
             QStringLiteral("%1|%2|%3|LOT-9|2027-01-31|Back|11|15|5|0|1|2.5|3|12").arg(m_product).arg(m_vendor).arg(code));
}

TILLVANE_LOGIC_TEST_MAIN(StockBatchesTest)
#include "tst_stockbatches.moc"
