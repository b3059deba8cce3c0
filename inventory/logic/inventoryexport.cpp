/*
 * Streams every stock batch of the inventory database into the delimited inventory file. One query
 * joins categories, products, vendors and batches. rowFields turns each result row into the 26
 * file fields, and joinLine writes them in the configured format. Prices are converted on the way,
 * since the database keeps purchase costs with tax and sale prices without.
 */
#include "inventory/logic/inventoryexport.h"

#include "foundation/logic/money.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/sqlcall.h"
#include "inventory/logic/inventoryfile.h"

#include <QTextStream>

using namespace InventoryFile;

namespace {

// Result columns in the SELECT list's order. Up to C_LOCATION they match the file's Field
// positions one for one; after that the order differs, and sub items come last here.
enum Column {
    C_CATEGORY,
    C_NAME,
    C_CODE,
    C_ITEMS,
    C_DESCRIPTION,
    C_IMAGE,
    C_TAX_RATE,
    C_UNIT,
    C_SUB_UNIT,
    C_PRINT_UNIT,
    C_SERVICE,
    C_STOCK_CODE,
    C_VENDOR,
    C_BATCH,
    C_EXPIRY,
    C_LOCATION,
    C_PURCHASE,
    C_SALE,
    C_QUANTITY,
    C_DISCOUNT,
    C_REORDER_LEVEL,
    C_REORDER_QUANTITY,
    C_SHOW,
    C_SUB_ITEMS
};

// The WHERE clause joins all four tables, so a batch whose product, vendor or category row is
// absent is not exported. The expiry date is formatted by the expression the application context
// supplies.
QString statement()
{
    return QStringLiteral("SELECT c.NAME, p.NAME, p.PRODUCT_CODE, p.ITEMS_PER_UNIT, p.DESCRIPTION, p.IMAGE_FILE, "
                          "p.TAX_RATE, p.UNIT_NAME, p.SUB_UNIT_NAME, p.PRINT_UNIT_NAME, p.SERVICE_ITEM, i.BAR_CODE, "
                          "v.NAME, i.BATCH_NUMBER, ")
        + AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"),
                                                          QStringLiteral("EXPIRY_DATE"))
        + QStringLiteral(", i.STORAGE_LOCATION, i.PURCHASE_PRICE, i.SALE_PRICE, i.QUANTITY, i.DISCOUNT, "
                         "i.REORDER_LEVEL, i.REORDER_QUANTITY, i.SHOW_ON_POS, i.SUB_ITEMS FROM tblProductCategories "
                         "as c, tblProducts as p, tblVendors as v, tblInventory as i WHERE i.PRODUCT_ID = p.ID AND "
                         "i.VENDOR_ID = v.ID AND p.CATEGORY_ID = c.ID ORDER BY c.NAME");
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("y") : QStringLiteral("n");
}

// The 26 fields of the current row.
QStringList rowFields(const DirectCall& row, const Format& format, bool saleWithTax, bool purchaseWithTax)
{
    QStringList fields;
    // Copies the first 16 columns as text; those whose file form differs from the stored value are
    // rewritten just below.
    for (int column = C_CATEGORY; column <= C_LOCATION; ++column)
        fields << row.value(column).toString();
    const double rate = row.value(C_TAX_RATE).toDouble();
    fields[ItemsPerUnit] = QString::number(row.value(C_ITEMS).toInt());
    fields[TaxRate] = numberText(rate, format);
    fields[PrintUnit] = yesNo(row.value(C_PRINT_UNIT).toInt() != 0);
    fields[ServiceItem] = yesNo(row.value(C_SERVICE).toInt() != 0);

    const double purchase = row.value(C_PURCHASE).toDouble(); // tax included
    const double sale = row.value(C_SALE).toDouble();         // tax excluded
    const Money money(format.decimals, format.roundingMode);
    // Each price pair fills exactly one column and leaves the other empty, a form the import takes
    // without a report. A sale price with tax is computed here: 10 at rate 20 gives 12.00 with two
    // decimals.
    fields << (purchaseWithTax ? QString() : purchaseWithoutTaxText(purchase, rate, format))
           << (purchaseWithTax ? priceText(purchase, format) : QString())
           << (saleWithTax ? QString() : priceText(sale, format))
           << (saleWithTax ? priceText(money.withTax(sale, rate), format) : QString());
    // Appended in the file's order, with the sub quantity right after the quantity; joinLine drops
    // it again without sub items. Show on POS is "y" only for a stored 1.
    fields << QString::number(row.value(C_QUANTITY).toInt()) << QString::number(row.value(C_SUB_ITEMS).toInt())
           << numberText(row.value(C_DISCOUNT).toDouble(), format)
           << QString::number(row.value(C_REORDER_LEVEL).toInt())
           << QString::number(row.value(C_REORDER_QUANTITY).toInt())
           << yesNo(row.value(C_SHOW).toInt() == 1);
    return fields;
}

} // namespace

InventoryExportResult writeInventoryCsv(QTextStream& out, bool saleWithTax, bool purchaseWithTax)
{
    const Format format = Format::fromSettings();
    out << headerLine(format) << '\n';

    InventoryExportResult result;
    // Each row is written as it arrives: the file's size, not the memory, grows with the inventory.
    DirectCall rows(inventory(), statement().toUtf8());
    rows.setStreamed(true);
    if (rows.exec()) {
        while (rows.next()) {
            out << joinLine(rowFields(rows, format, saleWithTax, purchaseWithTax), format) << '\n';
            ++result.lines;
        }
    }
    // A failure in exec or while stepping through rows ends in this one check; rows already
    // written stay in the stream and in lines.
    if (rows.error().isValid()) {
        result.complete = false;
        result.error = sqlErrorText(rows.error());
    }
    return result;
}
