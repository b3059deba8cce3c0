/*
 * Holds the inventory file's text forms shared by import and export: the header built from a
 * template with the tax name, joining and splitting records in either column layout, and number
 * and price texts in the locale without group marks. Format::fromSettings gathers the settings the
 * other functions read, so a caller builds one Format and passes it to each call. The sample lines
 * go through the same joinLine as the export.
 */
#include "inventory/logic/inventoryfile.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/delimitedreader.h"
#include "foundation/logic/delimitedtable.h"
#include "foundation/logic/money.h"

#include <QSettings>

namespace InventoryFile {

namespace {

// The 26 names are separated by ", ", and %1 stands for the tax name. fieldName splits on that
// separator and headerLine removes one name together with it, so both depend on it. fieldName
// trims the trailing space.
const char HEADER[] = "category, product name, product code, items per unit, product description, product image path, "
                      "%1 rate, unit name, sub unit name, print unit (y|n), service item (y|n), stock code, vendor "
                      "name, batch number, expiry date, storage location, purchase cost (without %1), purchase cost "
                      "(with %1), sale price (without %1), sale price (with %1), quantity, sub quantity, discount, "
                      "reorder level, reorder quantity, Show as POS Button (y|n) ";

struct SampleGroup
{
    const char* category;
    const char* name;
    const char* description;
    const char* taxRate;
    const char* serviceItem;
    const char* vendor;
    const char* location;
    const char* purchaseWithTax;
    const char* saleWithTax;
    const char* reorderLevel;
    const char* reorderQuantity;
    const char* show;
};

const SampleGroup SAMPLE_GROUPS[] = {
    {"Food", "Foo Product No. %1", "sample food product", "10", "n", "Food supplier", "store room", "10", "15", "2",
     "10", "y"},
    {"Electronics", "Elect. Product No. %1", "sample electronics product", "20", "n", "Electronics supplier",
     "warehouse no. 1", "100", "150", "1", "5", "y"},
    {"Garments", "Shirt No. %1", "", "20", "n", "Garments supplier", "warehouse no. 12", "40", "50", "1", "50", "y"},
    {"Service Items", "Mobile Topup Amount %1", "Topup for some mobile company", "20", "y", "Mobile phone supplier",
     "warehouse no. 1", "100", "150", "1", "5", "y"},
    {"Toys", "Toy No. %1", "sample toy", "20", "n", "Toys supplier", "", "20", "30", "", "", ""},
};

// Fields left empty take the import's defaults. An empty stock code falls back to the product
// code, items per unit becomes 1, and a line with no product code is written alone with a
// generated one.
QStringList sampleFields(const SampleGroup& group, int number)
{
    QStringList fields;
    for (int i = 0; i < FieldCount; ++i)
        fields << QString();
    fields[Category] = QLatin1String(group.category) + QLatin1Char(' '); // the import trims it
    fields[ProductName] = QLatin1Char(' ') + QString::fromLatin1(group.name).arg(number);
    fields[Description] = QLatin1String(group.description);
    fields[TaxRate] = QLatin1String(group.taxRate);
    fields[PrintUnit] = QStringLiteral("n");
    fields[ServiceItem] = QLatin1String(group.serviceItem);
    fields[VendorName] = QLatin1String(group.vendor);
    fields[BatchNumber] = QStringLiteral("not set");
    fields[StorageLocation] = QLatin1String(group.location);
    fields[PurchaseWithTax] = QLatin1String(group.purchaseWithTax);
    fields[SaleWithTax] = QLatin1String(group.saleWithTax);
    fields[Quantity] = QStringLiteral("10");
    fields[SubQuantity] = QStringLiteral("0");
    fields[Discount] = QStringLiteral("0");
    fields[ReorderLevel] = QLatin1String(group.reorderLevel);
    fields[ReorderQuantity] = QLatin1String(group.reorderQuantity);
    fields[ShowOnPos] = QLatin1String(group.show);
    return fields;
}

// Fixed digits, the locale's decimal mark, no group separators.
QString fixedText(double value, int digits, const Format& format)
{
    // In a German locale, 1234.5 at 2 digits becomes "1.234,50" and then "1234,50".
    return format.locale.toString(value, 'f', digits).remove(format.locale.groupSeparator());
}

// The locale's numbers as the file writes and reads them: without group marks.
QLocale fileNumbers(const Format& format)
{
    QLocale numbers = format.locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return numbers;
}

} // namespace

Format Format::fromSettings()
{
    AppContext* context = AppContext::instance();
    QSettings* settings = context->settings;
    Format format;
    // Sub items are on for any stored value other than "n". A decimal_places text that is not a
    // number gives 0 decimals.
    format.delimiter = exportDelimiter(settings->value(QStringLiteral("delimiter"), 0).toInt());
    format.subItems = settings->value(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n")).toString()
        != QLatin1String("n");
    format.taxName = settings->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Sales Tax")).toString();
    format.decimals = settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toString().toInt();
    format.roundingMode = Money::savedRoundingMode(*settings);
    format.dateFormat = context->dateFormat();
    format.locale = *context->locale;
    return format;
}

QString headerLine(const Format& format)
{
    QString header = QString::fromLatin1(HEADER).arg(format.taxName);
    // The sub quantity name is removed with its separator before the commas are replaced, so the
    // removed text still matches. The space after each delimiter stays.
    if (!format.subItems)
        header.remove(QStringLiteral("sub quantity, "));
    if (format.delimiter != QLatin1Char(','))
        header.replace(QLatin1Char(','), format.delimiter);
    return header;
}

QString fieldName(int field, const Format& format)
{
    // Indexes the unreplaced template, so field is a position of the 26-field layout even when the
    // file has 25.
    return QString::fromLatin1(HEADER).arg(format.taxName).split(QStringLiteral(", ")).value(field).trimmed();
}

QString joinLine(const QStringList& fields, const Format& format)
{
    QStringList written;
    for (int field = 0; field < fields.size(); ++field) {
        // fields is in the 26-field layout; skipping SubQuantity gives the 25-column form.
        if (field != SubQuantity || format.subItems)
            written << delimitedField(fields.at(field), format.delimiter);
    }
    return written.join(format.delimiter);
}

QStringList splitLine(const QString& line, const Format& format, int* found, bool* open, bool* subQuantity)
{
    QStringList parts;
    const bool complete = splitDelimitedRecord(line, format.delimiter, &parts);
    if (open)
        *open = !complete;
    *found = parts.size();
    // *found is set before this check, so a caller learns the part count even for a refused line.
    // An open quote refuses the line whatever the count.
    if (!complete || (parts.size() != FieldCount && parts.size() != FieldCount - 1))
        return {};
    for (QString& part : parts)
        part = part.trimmed();
    const bool withSubQuantity = parts.size() == FieldCount;
    if (subQuantity)
        *subQuantity = withSubQuantity;
    // The empty sub quantity shifts the later fields right, so both layouts are indexed by the
    // same Field values.
    if (!withSubQuantity)
        parts.insert(SubQuantity, QString()); // left as stored
    return parts;
}

QString priceText(double value, const Format& format)
{
    return fixedText(value, format.decimals, format);
}

QString numberText(double value, const Format& format)
{
    return fileNumbers(format).toString(value, 'f', QLocale::FloatingPointShortest);
}

bool readNumber(const QString& text, const Format& format, double* value)
{
    bool ok = true;
    *value = text.isEmpty() ? 0 : fileNumbers(format).toDouble(text, &ok);
    return ok;
}

double purchaseWithTax(double withoutTax, int givenDigits, double ratePercent, const Format& format)
{
    return Money(format.decimals, format.roundingMode).withTaxOfExact(withoutTax, givenDigits, ratePercent);
}

QString purchaseWithoutTaxText(double purchase, double ratePercent, const Format& format)
{
    int digits = 0;
    // exactWithoutTax sets digits. Writing exactly that many lets the import count the digits
    // after the decimal mark and pass them back to purchaseWithTax as givenDigits.
    const double price = Money(format.decimals, format.roundingMode).exactWithoutTax(purchase, ratePercent, &digits);
    return fixedText(price, digits, format);
}

QStringList sampleLines(const Format& format)
{
    QStringList lines;
    for (const SampleGroup& group : SAMPLE_GROUPS) {
        // Numbers 0 to 19 per group, so names run "Foo Product No. 0" to "Foo Product No. 19".
        for (int number = 0; number < 20; ++number)
            lines << joinLine(sampleFields(group, number), format);
    }
    return lines;
}

} // namespace InventoryFile
