#include "pos/logic/saledocument.h"

#include "pos/logic/salesmodel.h"

#include <QSqlRecord>

namespace {

// Column texts are plain numbers with a point as decimal separator.
double number(const QSqlRecord& record, const char* column)
{
    return record.value(QLatin1String(column)).toString().toDouble();
}

} // namespace

QList<SaleDocumentLine> SaleDocument::linesOf(const SalesModel& model)
{
    QList<SaleDocumentLine> lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QSqlRecord record = model.record(row);
        SaleDocumentLine line;
        line.itemIndex = record.value(QStringLiteral("ITEM_INDEX")).toString();
        line.productName = record.value(QStringLiteral("PRODUCT_NAME")).toString();
        line.quantity = number(record, "QUANTITY");
        line.subItems = number(record, "SUB_ITEMS");
        line.itemsPerUnit = number(record, "ITEMS_PER_UNIT");
        line.unitName = record.value(QStringLiteral("UNIT_NAME")).toString();
        line.printUnitName = record.value(QStringLiteral("PRINT_UNIT_NAME")).toInt() == 1;
        line.salePrice = number(record, "SALE_PRICE");
        line.discount = number(record, "DISCOUNT");
        line.subTotal = number(record, "SUB_TOTAL");
        line.subTax = number(record, "SUB_TAX");
        line.taxRate = number(record, "TAX_RATE");
        lines.append(line);
    }
    return lines;
}

QString SaleDocument::quantityText(const SaleDocumentLine& line) const
{
    // No stored product has fewer than one item per unit; such a line prints
    // its whole units rather than an infinite fraction.
    const double fraction = line.itemsPerUnit > 0 ? line.subItems / line.itemsPerUnit : 0.0;
    return locale.toString(line.quantity + fraction, 'g', 6);
}

double SaleDocument::totalBeforeTax() const
{
    return locale.toDouble(totalText) - locale.toDouble(taxText);
}

double SaleDocument::unitPriceWithTax(const SaleDocumentLine& line) const
{
    return Money(decimalPlaces, roundingMode).withTax(line.salePrice, line.taxRate);
}

QString SaleDocument::money(double value, int digits) const
{
    return fixedText(value, digits, locale);
}
