// The list screens, their titles, hidden columns and editors reach a list's
// columns through the enum declared beside its statement. Each statement's
// real result columns, as the server returns them to the list's model, stand
// at their enum's positions by name, and there are no more of them.
#include "inventory/logic/inventorymodel.h"
#include "inventory/logic/inventoryrecords.h"
#include "inventory/logic/listfilters.h"
#include "inventory/logic/productmodel.h"
#include "inventory/logic/stockmodel.h"
#include "pos/logic/salesdetailssqltablemodel.h"
#include "pos/logic/salesmodel.h"
#include "pos/logic/salesession.h"
#include "pos/logic/salessqltablemodel.h"
#include "purchasing/logic/expensestore.h"
#include "purchasing/logic/mysqltablemodel.h"
#include "purchasing/logic/purchaseitemlookup.h"
#include "purchasing/logic/purchaseitemsmodel.h"
#include "purchasing/logic/purchasemodel.h"
#include "purchasing/logic/purchaseorderlist.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testenvironment.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

#include <functional>

namespace {

// An enum's columns with the names the statement gives them.
using Columns = QVector<QPair<int, QString>>;
// The columns of a list as its model or editor receives them.
using ReadColumns = std::function<QSqlRecord()>;

} // namespace

// Lets QTest carry the reader functions in a data column: addColumn<ReadColumns> and QFETCH need
// the std::function type registered as a metatype.
Q_DECLARE_METATYPE(ReadColumns)

class ListColumnsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before columnsByName_data, so the product it inserts and its id already exist when
    // the data rows capture productId.
    void initTestCase();
    void columnsByName_data();
    void columnsByName();

private:
    // Holds the test's inventory and sales databases; neither exists until create() succeeds in
    // initTestCase.
    ShopDatabases shop{QStringLiteral("listcolumns")};
    QSqlDatabase inventory;
    QSqlDatabase sales;
    // Stays 0 until initTestCase stores the inserted product's id; only the product editor's row
    // reads it.
    int productId = 0;
};

// The list rows read only column layouts and need no data, but the editor's record reads one real
// product, so one category and one product are inserted here.
void ListColumnsTest::initTestCase()
{
    QString error;
    QVERIFY2(shop.create(&error), qPrintable(error));
    inventory = shop.inventory.connection();
    sales = shop.sales.connection();
    QSqlQuery insert(inventory);
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO tblProductCategories (NAME) VALUES ('Columns')")));
    // The new category's id, bound into the product's CATEGORY_ID below so the product refers to a
    // category that exists.
    const QVariant categoryId = insert.lastInsertId();
    QVERIFY(insert.prepare(QStringLiteral("INSERT INTO tblProducts (PRODUCT_CODE, NAME, CATEGORY_ID) VALUES ('C1', "
                                          "'Column product', ?)")));
    insert.addBindValue(categoryId);
    QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
    productId = insert.lastInsertId().toInt();
}

// Each row gives a function that builds a list's model or editor record the way the program does,
// the enum positions with the names expected there, and the enum's Count; the functions run only
// later, one per row, in columnsByName.
void ListColumnsTest::columnsByName_data()
{
    QTest::addColumn<ReadColumns>("read");
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<int>("count");

    // Copied so the lambdas capture plain values; they outlive this function and are called from
    // columnsByName.
    const QSqlDatabase inventory = this->inventory;
    const QSqlDatabase sales = this->sales;
    const int productId = this->productId;
    {
        using namespace ProductListColumn;
        const Columns columns{{Id, "ID"}, {Category, "CATEGORY"}, {ProductCode, "PRODUCT_CODE"}, {Name, "NAME"},
            {ItemsPerUnit, "ITEMS_PER_UNIT"}, {Description, "DESCRIPTION"}, {ImageFile, "IMAGE_FILE"},
            {TaxRate, "TAX_RATE"}, {UnitName, "UNIT_NAME"}, {SubUnitName, "SUB_UNIT_NAME"},
            {PrintUnitName, "PRINT_UNIT_NAME"}, {ServiceItem, "SERVICE_ITEM"}};
        // Empty strings leave every part of the statement's search empty; record(-1) asks for no
        // row, which with QSqlQueryModel gives the field names without values, so the list shows
        // its columns even with no rows.
        QTest::newRow("product list") << ReadColumns([inventory] {
            ProductModel model;
            model.setQuery(productListStatement(QString(), QString(), QString()), inventory);
            return model.record(-1);
        }) << columns << int(Count);
        // Shares the list's table: the editor's record must lay out its fields at the same
        // ProductListColumn positions, and it needs the product inserted in initTestCase to return
        // anything.
        QTest::newRow("product editor's record") << ReadColumns([inventory, productId] {
            return InventoryRecords(inventory).productById(productId);
        }) << columns << int(Count);
    }
    {
        using namespace BatchColumn;
        QTest::newRow("a product's batches") << ReadColumns([inventory] {
            StockModel model(nullptr, inventory);
            // The filter keeps rows out of the model; only the field layout that record()
            // describes is read. The VendorId position is expected as "name", which the comparison
            // below matches without regard to case.
            model.setFilter(QStringLiteral("PRODUCT_ID = -1"));
            model.select();
            return model.record();
        }) << Columns{{Id, "ID"}, {ProductId, "PRODUCT_ID"}, {VendorId, "name"}, {StockCode, "BAR_CODE"},
                   {BatchNumber, "BATCH_NUMBER"}, {ExpiryDate, "EXPIRY_DATE"}, {StorageLocation, "STORAGE_LOCATION"},
                   {PurchasePrice, "PURCHASE_PRICE"}, {SalePrice, "SALE_PRICE"}, {Quantity, "QUANTITY"},
                   {SubItems, "SUB_ITEMS"}, {ShowOnPos, "SHOW_ON_POS"}, {Discount, "DISCOUNT"},
                   {ReorderLevel, "REORDER_LEVEL"}, {ReorderQuantity, "REORDER_QUANTITY"}}
           << int(Count);
    }
    {
        using namespace StockListColumn;
        QTest::newRow("stock list") << ReadColumns([inventory] {
            InventoryModel model;
            // The statement is built from the connection and a default StockSearch; record(-1)
            // again reads field names only.
            model.setQuery(stockListStatement(inventory, StockSearch()), inventory);
            return model.record(-1);
        }) << Columns{{Id, "ID"}, {ProductId, "PRODUCT_ID"}, {VendorId, "VENDOR_ID"}, {StockCode, "BAR_CODE"},
                   {BatchNumber, "BATCH_NUMBER"}, {Category, "CATEGORY"}, {ProductName, "P_NAME"},
                   {VendorName, "V_NAME"}, {ExpiryDate, "EXPIRY_DATE"}, {StorageLocation, "STORAGE_LOCATION"},
                   {Quantity, "QUANTITY"}, {SubItems, "SUB_ITEMS"}, {PurchasePrice, "PURCHASE_PRICE"},
                   {SalePrice, "SALE_PRICE"}, {ProductCode, "PRODUCT_CODE"}, {ShowOnPos, "SHOW_ON_POS"},
                   {Discount, "DISCOUNT"}, {ReorderLevel, "REORDER_LEVEL"}, {ReorderQuantity, "REORDER_QUANTITY"},
                   {ImageFile, "IMAGE_FILE"}}
           << int(Count);
    }
    {
        using namespace SalesListColumn;
        QTest::newRow("sales list") << ReadColumns([sales] {
            SalesSqlTableModel model(nullptr, sales);
            // A default search runs the list's own statement; record(-1) gives its field names
            // whether or not any sale exists.
            model.search(SalesSearch());
            return model.record(-1);
        }) << Columns{{Id, "ID"}, {UserId, "USER_ID"}, {Customer, "CUSTOMER"}, {TimeStamp, "TIME_STAMP"},
                   {GrandTotal, "GRAND_TOTAL"}, {Paid, "PAID"}, {AmountDue, "AMOUNT_DUE"}, {TotalTax, "TOTAL_TAX"},
                   {InvoiceMode, "INVOICE_MODE"}, {Status, "STATUS"}, {SentDate, "SENT_DATE"},
                   {DueDate, "DUE_DATE"}, {CustomerId, "CUSTOMER_ID"}, {ShipToCustomerAddress, "SHIP_TO_CUSTOMER_ADDR"},
                   {ShipName, "SHIP_NAME"}, {ShipAddress, "SHIP_ADDRESS"}, {ShipContact, "SHIP_CONTACT"},
                   {ShipVia, "SHIP_VIA"}, {Notes, "NOTES"}, {TotalDiscount, "TOTAL_DISCOUNT"},
                   {PaymentType, "PAYMENT_TYPE"}, {ReferenceNumber, "REFERENCE_NUMBER"}, {StoreId, "STORE_ID"},
                   {TerminalId, "TERMINAL_ID"}}
           << int(Count);
    }
    {
        using namespace SaleLineColumn;
        // Both the stored sale lines and the sale screen's model must use these SaleLineColumn
        // positions, so one table checks the two.
        const Columns columns{{Id, "ID"}, {TransactionId, "TRANSACTION_ID"}, {ItemIndex, "ITEM_INDEX"},
            {ProductName, "PRODUCT_NAME"}, {Quantity, "QUANTITY"}, {PurchasePrice, "PURCHASE_PRICE"},
            {SalePrice, "SALE_PRICE"}, {SubItems, "SUB_ITEMS"}, {Discount, "DISCOUNT"}, {SubTotal, "SUB_TOTAL"},
            {PurchaseSubTotal, "PURCHASE_SUB_TOTAL"}, {SubTax, "SUB_TAX"}, {StockCode, "BAR_CODE"},
            {ItemsPerUnit, "ITEMS_PER_UNIT"}, {UnitName, "UNIT_NAME"}, {SubUnitName, "SUB_UNIT_NAME"},
            {PrintUnitName, "PRINT_UNIT_NAME"}, {Category, "CATEGORY"}, {TaxRate, "TAX_RATE"},
            {Returned, "RETURNED"}};
        QTest::newRow("a sale's lines") << ReadColumns([sales] {
            SalesDetailsSqlTableModel model(nullptr, sales);
            // Sale -1 shows no lines, leaving only the layout in record().
            model.showSale(-1);
            return model.record();
        }) << columns << int(Count);
        QTest::newRow("the sale screen's lines") << ReadColumns([inventory, sales] {
            SalesModel model;
            // A session with default settings and the C locale fills the screen's model; the test
            // compares layout(), not any line.
            SaleSession(inventory, sales, SaleSettings(), QLocale::c()).showLines(&model);
            return model.layout();
        }) << columns << int(Count);
    }
    {
        using namespace PurchaseOrderListColumn;
        // Two expected names, "Sent Date" and "Delivery Date", contain spaces; they are compared
        // as written, upper-cased.
        QTest::newRow("purchase-order list") << ReadColumns([inventory] {
            PurchaseModel model;
            model.setQuery(purchaseOrderListQuery(PurchaseOrderSearch()), inventory);
            return model.record(-1);
        }) << Columns{{Id, "ID"}, {Vendor, "VENDOR"}, {Status, "STATUS"}, {SentDate, "Sent Date"},
                   {DeliveryDate, "Delivery Date"}, {LastModified, "LAST_MODIFIED"}, {SubTotal, "SUB_TOTAL"},
                   {SalesTax, "SALES_TAX"}, {Total, "TOTAL"}, {Notes, "NOTES"}, {TaxMode, "DISABLE_TAX"},
                   {ShipToCompanyAddress, "SHIP_TO_COMPANY_ADDRESS"}, {ShippingName, "SHIPPING_NAME"},
                   {ShippingAddress, "SHIPPING_ADDRESS"}, {ShippingContact, "SHIPPING_CONTACT"},
                   {ShipVia, "SHIP_VIA"}, {PaymentStatus, "PAYMENT_STATUS"}, {PaidAmount, "PAID_AMOUNT"}}
           << int(Count);
    }
    {
        using namespace PurchaseItemColumn;
        QTest::newRow("purchase-order items") << ReadColumns([inventory] {
            PurchaseItemsModel model(nullptr);
            // Order 0 is asked for while this test inserts no orders, so only the field layout
            // comes back.
            model.select(inventory, 0);
            return model.record();
        }) << Columns{{Id, "ID"}, {OrderId, "PORDER_ID"}, {ProductCode, "PRODUCT_CODE"}, {Name, "NAME"},
                   {Quantity, "QUANTITY"}, {ReceivedQuantity, "RECEIVED_QUANTITY"}, {UnitPrice, "UNIT_PRICE"},
                   {LineTotal, "LINE_TOTAL"}, {SalePrice, "SALE_PRICE"}, {BatchNumber, "BATCH_NUMBER"},
                   {ExpiryDate, "EXPIRY DATE"}, {StorageLocation, "STORAGE_LOCATION"}, {UnitName, "UNIT_NAME"},
                   {PrintUnitName, "PRINT_UNIT_NAME"}, {StockId, "STOCK_ID"}, {Discount, "DISCOUNT"},
                   {ReorderLevel, "REORDER_LEVEL"}, {ReorderQuantity, "REORDER_QUANTITY"}, {StockCode, "STOCK_CODE"}}
           << int(Count);
    }
    {
        using namespace ExpenseColumn;
        QTest::newRow("expense list") << ReadColumns([inventory] {
            MySqlTableModel model(nullptr);
            model.setQuery(ExpenseStore::listStatement(ExpenseSearch()), inventory);
            // record(0) carries the same field names whether or not an expense row 0 exists; only
            // the values would differ.
            return model.record(0);
        }) << Columns{{Id, "ID"}, {Category, "name"}, {Dated, "DATED"}, {Amount, "AMOUNT"},
                   {Description, "DESCRIPTION"}}
           << int(Count);
    }
    // This lookup has no column enum with a Count, so its field count, 2, is written out in each
    // of its rows.
    QTest::newRow("purchase item's batches") << ReadColumns([inventory] {
        QSqlQueryModel model;
        PurchaseItemLookup(inventory).selectBatches(&model, QStringLiteral("C1"));
        return model.record();
    }) << Columns{{PurchaseItemLookup::BatchStockCode, "BAR_CODE"},
                  {PurchaseItemLookup::BatchPurchasePrice, "PURCHASE_PRICE"}}
       << 2;
    // The search's label is named by the server after its expression.
    QTest::newRow("purchase item's product search") << ReadColumns([inventory] {
        QSqlQueryModel model;
        PurchaseItemLookup(inventory).selectProductNames(&model);
        return model.record();
    }) << Columns{{PurchaseItemLookup::NameCode, "PRODUCT_CODE"},
                  {PurchaseItemLookup::NameLabel, "CONCAT(NAME , ' [CODE:' , PRODUCT_CODE , ']')"}}
       << 2;
}

// The table is first checked to list exactly Count entries, so an enum member added without its
// expected name fails before the database is touched. Each listed position must then carry its
// name, and the record must have exactly Count fields.
void ListColumnsTest::columnsByName()
{
    QFETCH(ReadColumns, read);
    QFETCH(Columns, columns);
    QFETCH(int, count);
    QCOMPARE(columns.size(), count);
    const QSqlRecord record = read();
    // Both sides are upper-cased, so "name" and "NAME" match; a position past the record's end
    // gives an empty field name and fails the comparison instead of reading out of range.
    for (const auto& column : columns)
        QCOMPARE(record.fieldName(column.first).toUpper(), column.second.toUpper());
    // Catches columns the statement returns beyond the enum's last member.
    QCOMPARE(record.count(), count);
}

// The moc include below compiles the meta-object code for ListColumnsTest, whose Q_OBJECT class is
// declared in this .cpp file rather than a header.
TILLVANE_LOGIC_TEST_MAIN(ListColumnsTest)
#include "tst_listcolumns.moc"
