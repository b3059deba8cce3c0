/*
 * Turns the rows of a sales model into printable lines and formats a line's product, quantity and
 * money texts for a receipt or an invoice. linesOf reads each row's columns by name. The numeric
 * columns are parsed from their text. quantityText, unitPriceWithTax and money then format a line
 * with the document's locale, decimal places and rounding mode. totalBeforeTax parses the screen's
 * total and tax texts back into numbers.
 */
#include "pos/logic/saledocument.h"

#include "pos/logic/salesmodel.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace {

// Column texts are plain numbers with a point as decimal separator.
double number(const QSqlRecord& record, const char* column)
{
    // The value goes through its text, so a column the driver returns as text and one it returns
    // as a number both parse; text that is not a number gives 0.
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
        line.subUnitName = record.value(QStringLiteral("SUB_UNIT_NAME")).toString();
        // Only a stored 1 turns the flag on; any other value, null included, leaves it off, and
        // the same holds for RETURNED below.
        line.printUnitName = record.value(QStringLiteral("PRINT_UNIT_NAME")).toInt() == 1;
        line.salePrice = number(record, "SALE_PRICE");
        line.discount = number(record, "DISCOUNT");
        line.subTotal = number(record, "SUB_TOTAL");
        line.subTax = number(record, "SUB_TAX");
        line.taxRate = number(record, "TAX_RATE");
        line.returned = record.value(QStringLiteral("RETURNED")).toInt() == 1;
        lines.append(line);
    }
    return lines;
}

QString SaleDocument::productText(const SaleDocumentLine& line)
{
    if (!line.returned)
        return line.productName;
    return QCoreApplication::translate("SaleDocument", "Returned: %1").arg(line.productName);
}

QString SaleDocument::quantityText(const SaleDocumentLine& line) const
{
    const auto named = [&line](const QString& count, const QString& name) {
        return line.printUnitName && !name.isEmpty() ? count + QLatin1Char(' ') + name : count;
    };
    // int() truncates toward zero, so a quantity of 2.7 prints as 2.
    const QString units = locale.toString(int(line.quantity));
    if (line.subItems == 0)
        return named(units, line.unitName);
    const QString subUnits = locale.toString(int(line.subItems));
    // A fraction of 0.333333 boxes tells a customer nothing; the sub-units
    // counted as sold do.
    QString text;
    // With a printable sub-unit name the counts stand side by side: quantity 2, subItems 3, unit
    // Box and sub-unit Egg give "2 Box 3 Egg", and quantity 0 gives just "3 Egg".
    if (line.printUnitName && !line.subUnitName.isEmpty()) {
        text = named(subUnits, line.subUnitName);
        return line.quantity == 0 ? text : named(units, line.unitName) + QLatin1Char(' ') + text;
    }
    // Otherwise the sub-units show as a fraction of the unit: 2 units and 3 of 12 give "2 3/12",
    // or "2 3/12 Box" when only the unit name prints.
    text = subUnits + QLatin1Char('/') + locale.toString(int(line.itemsPerUnit));
    if (line.quantity != 0)
        text = units + QLatin1Char(' ') + text;
    return named(text, line.unitName);
}

double SaleDocument::totalBeforeTax() const
{
    // Both texts are parsed with the document's locale, so they must have been formatted in it; a
    // text that does not parse counts as 0.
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
