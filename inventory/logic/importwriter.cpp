#include "inventory/logic/importwriter.h"

#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/productcodes.h"

#include <QTextStream>

namespace {

QString placeholderCode()
{
    return QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE);
}

void bindProduct(SqlCall& call, const ProductFields& fields)
{
    call.bind(QStringLiteral(":category_id"), fields.categoryId)
        .bind(QStringLiteral(":name"), boundText(fields.name))
        .bind(QStringLiteral(":items"), fields.itemsPerUnit)
        .bind(QStringLiteral(":description"), boundText(fields.description))
        .bind(QStringLiteral(":image_file"), boundText(fields.imageFile))
        .bind(QStringLiteral(":tax_rate"), fields.taxRate)
        .bind(QStringLiteral(":unit_name"), boundText(fields.unitName))
        .bind(QStringLiteral(":sub_unit_name"), boundText(fields.subUnitName))
        .bind(QStringLiteral(":print_unit_name"), fields.printUnitName ? 1 : 0)
        .bind(QStringLiteral(":service_item"), fields.serviceItem ? 1 : 0);
}

void bindStock(SqlCall& call, const StockFields& fields)
{
    call.bind(QStringLiteral(":product_id"), fields.productId)
        .bind(QStringLiteral(":vendor_id"), fields.vendorId)
        .bind(QStringLiteral(":bar_code"), fields.code)
        .bind(QStringLiteral(":batch"), boundText(fields.batchNumber))
        .bind(QStringLiteral(":expiry_date"),
              fields.expiryDate.isValid() ? QVariant(fields.expiryDate) : QVariant(QVariant::Date))
        .bind(QStringLiteral(":storage_location"), boundText(fields.storageLocation))
        .bind(QStringLiteral(":purchase_price"), fields.purchasePrice)
        .bind(QStringLiteral(":sale_price"), fields.salePrice)
        .bind(QStringLiteral(":quantity"), fields.quantity)
        .bind(QStringLiteral(":sub_items"), fields.subItems)
        .bind(QStringLiteral(":show"), fields.showOnPos ? 1 : 0)
        .bind(QStringLiteral(":discount"), fields.discount)
        .bind(QStringLiteral(":rol"), fields.reorderLevel)
        .bind(QStringLiteral(":roq"), fields.reorderQuantity);
}

// The first column of the statement's first row, 0 when it failed or found none.
int firstId(SqlCall& call)
{
    const int id = call.exec() && call.next() ? call.value(0).toInt() : 0;
    call.finish();
    return id;
}

} // namespace

ImportLog::ImportLog(QTextStream* file)
    : m_file(file)
{
}

void ImportLog::startRecord(int line)
{
    m_line = line;
    m_pending.clear();
}

void ImportLog::report(const QString& text)
{
    m_pending << QStringLiteral("Error at line %1. ").arg(m_line) + text;
}

bool ImportLog::finishRecord()
{
    if (m_pending.isEmpty())
        return true;
    m_success = false;
    if (m_file) {
        for (const QString& line : qAsConst(m_pending))
            *m_file << line << '\n';
    }
    m_pending.clear();
    return false;
}

ImportWriter::ImportWriter(const QSqlDatabase& db)
    : m_db(db)
    , m_categorySelect(db, QStringLiteral("SELECT ID from tblProductCategories WHERE NAME = :name"))
    , m_categoryInsert(db, QStringLiteral("INSERT INTO tblProductCategories ( NAME ) VALUES (:name)"))
    , m_vendorSelect(db, QStringLiteral("SELECT ID from tblVendors WHERE NAME = :name ORDER BY ID LIMIT 1"))
    , m_vendorInsert(db, QStringLiteral("INSERT INTO tblVendors ( NAME, ADDRESS, EMAIL, CONTACT_NUMBER ) VALUES "
                                        "(:name, 'NOT SET', 'NOT SET', 'NOT SET' )"))
    , m_productSelect(db, QStringLiteral("SELECT ID from tblProducts WHERE PRODUCT_CODE = :code AND CATEGORY_ID = "
                                         ":category_id"))
    , m_productUpdate(db, QStringLiteral(
          "UPDATE tblProducts SET CATEGORY_ID = :category_id, PRODUCT_CODE = :code, NAME = :name, ITEMS_PER_UNIT = "
          ":items, DESCRIPTION= :description, IMAGE_FILE= :image_file, TAX_RATE = :tax_rate, UNIT_NAME = :unit_name, "
          "SUB_UNIT_NAME = :sub_unit_name, PRINT_UNIT_NAME = :print_unit_name,  SERVICE_ITEM = :service_item WHERE "
          "ID = :id"))
    , m_productInsert(db, QStringLiteral(
          "INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, DESCRIPTION, IMAGE_FILE, TAX_RATE, "
          " UNIT_NAME, SUB_UNIT_NAME, PRINT_UNIT_NAME, SERVICE_ITEM) VALUES (:category_id, :code, :name, :items, "
          ":description, :image_file, :tax_rate,  :unit_name, :sub_unit_name, :print_unit_name, :service_item)"))
    , m_productCodeLookup(db, QStringLiteral("SELECT ID FROM tblProducts WHERE PRODUCT_CODE = :code"))
    , m_productRemove(db, QStringLiteral("DELETE FROM tblProducts WHERE ID = :id"))
    , m_productSetCode(db, QStringLiteral("UPDATE tblProducts SET PRODUCT_CODE = :code WHERE ID = :id"))
    , m_stockSelect(db, QStringLiteral("SELECT ID from tblInventory WHERE BAR_CODE = :code"))
    , m_stockUpdate(db, QStringLiteral(
          "UPDATE tblInventory SET PRODUCT_ID = :product_id, VENDOR_ID = :vendor_id, BAR_CODE = :bar_code, "
          "BATCH_NUMBER = :batch, EXPIRY_DATE = :expiry_date, STORAGE_LOCATION = :storage_location , PURCHASE_PRICE "
          "= :purchase_price, SALE_PRICE = :sale_price, QUANTITY = :quantity, SUB_ITEMS = :sub_items , SHOW_ON_POS = "
          ":show , DISCOUNT = :discount,   REORDER_LEVEL = :rol, REORDER_QUANTITY = :roq WHERE ID = :id"))
    , m_stockInsert(db, QStringLiteral(
          "INSERT INTO tblInventory ( PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, EXPIRY_DATE, STORAGE_LOCATION , "
          "PURCHASE_PRICE, SALE_PRICE, QUANTITY, SUB_ITEMS, SHOW_ON_POS, DISCOUNT, REORDER_LEVEL, REORDER_QUANTITY) "
          "VALUES ( :product_id, :vendor_id, :bar_code, :batch, :expiry_date , :storage_location, :purchase_price, "
          ":sale_price, :quantity, :sub_items, :show, :discount, :rol, :roq)"))
{
}

int ImportWriter::findOrAdd(SqlCall& select, SqlCall& insert, const QString& name)
{
    select.bind(QStringLiteral(":name"), name);
    if (const int id = firstId(select))
        return id;
    insert.bind(QStringLiteral(":name"), name);
    return insert.exec() ? int(insert.insertId()) : 0;
}

int ImportWriter::findOrAddCategory(const QString& name, ImportLog& log)
{
    const int id = findOrAdd(m_categorySelect, m_categoryInsert, name);
    if (!id)
        log.report(QStringLiteral("Error occurred while adding category. "));
    return id;
}

int ImportWriter::findOrAddVendor(const QString& name, ImportLog& log)
{
    const int id = findOrAdd(m_vendorSelect, m_vendorInsert, name.isEmpty() ? QStringLiteral("NONE") : name);
    if (!id)
        log.report(QStringLiteral("Error occurred while adding vendor."));
    return id;
}

int ImportWriter::upsertProduct(ProductFields* fields, ImportLog& log)
{
    if (fields->code.isEmpty()) {
        const int id = addWithGeneratedCode(fields);
        if (!id)
            log.report(QStringLiteral("Error occurred while adding the product."));
        return id;
    }

    m_productSelect.bind(QStringLiteral(":code"), fields->code).bind(QStringLiteral(":category_id"), fields->categoryId);
    if (const int id = firstId(m_productSelect)) {
        bindProduct(m_productUpdate, *fields);
        m_productUpdate.bind(QStringLiteral(":code"), fields->code).bind(QStringLiteral(":id"), id);
        if (m_productUpdate.exec() && m_productUpdate.matched())
            return id;
        log.report(QStringLiteral("Error occurred while updating the product."));
        return 0;
    }

    bindProduct(m_productInsert, *fields);
    m_productInsert.bind(QStringLiteral(":code"), fields->code);
    if (m_productInsert.exec())
        return int(m_productInsert.insertId());
    log.report(QStringLiteral("Error occurred while adding the product."));
    return 0;
}

// The product goes in under the placeholder code, which is then replaced by the
// first free number from its ID; the caller's code transaction rolls back both
// when a step fails.
int ImportWriter::addWithGeneratedCode(ProductFields* fields)
{
    // A placeholder row committed by another till can only be left over from an
    // add that was cut short outside a transaction.
    m_productCodeLookup.bind(QStringLiteral(":code"), placeholderCode());
    if (const int leftOver = firstId(m_productCodeLookup)) {
        m_productRemove.bind(QStringLiteral(":id"), leftOver);
        if (!m_productRemove.exec())
            return 0;
    }

    bindProduct(m_productInsert, *fields);
    m_productInsert.bind(QStringLiteral(":code"), placeholderCode());
    if (!m_productInsert.exec())
        return 0;
    const int id = int(m_productInsert.insertId());

    bool ok = false;
    const QString code = QString::number(firstFreeNumber(m_productCodeLookup, id, &ok));
    m_productCodeLookup.finish();
    if (!ok)
        return 0;
    m_productSetCode.bind(QStringLiteral(":code"), code).bind(QStringLiteral(":id"), id);
    if (!m_productSetCode.exec() || !m_productSetCode.matched())
        return 0;
    fields->code = code;
    return id;
}

bool ImportWriter::upsertStock(StockFields* fields, const QString& productCode, ImportLog& log)
{
    int id = 0;
    if (fields->code.isEmpty()) {
        bool ok = false;
        const qint64 start = productCode.toLongLong(&ok);
        fields->code = QString::number(firstFreeNumber(m_stockSelect, ok ? start : 0, &ok));
        m_stockSelect.finish();
        if (!ok) {
            fields->code.clear();
            log.report(QStringLiteral("Error occurred while adding stock."));
            return false;
        }
    } else {
        m_stockSelect.bind(QStringLiteral(":code"), fields->code);
        if (!m_stockSelect.exec()) {
            log.report(QStringLiteral("Error occurred while adding stock."));
            return false;
        }
        id = m_stockSelect.next() ? m_stockSelect.value(0).toInt() : 0;
        m_stockSelect.finish();
    }

    if (id) {
        bindStock(m_stockUpdate, *fields);
        m_stockUpdate.bind(QStringLiteral(":id"), id);
        if (m_stockUpdate.exec() && m_stockUpdate.matched())
            return true;
        log.report(QStringLiteral("Error occurred while updating stock."));
        return false;
    }
    bindStock(m_stockInsert, *fields);
    if (m_stockInsert.exec())
        return true;
    log.report(QStringLiteral("Error occurred while adding stock."));
    return false;
}
