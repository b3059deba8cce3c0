#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

// The inventory file: one delimited record per stock batch with its product,
// category and vendor, after a header line. UTF-8 on both sides. A value
// holding the delimiter, a quote or a line break is quoted as RFC 4180 does;
// lines end in LF, CRLF or a CR alone.
namespace InventoryFile {

// Field positions of the layout with sub quantities (26 fields); the layout
// without them (25 fields) lacks SubQuantity and moves the later fields left.
enum Field {
    Category,
    ProductName,
    ProductCode,
    ItemsPerUnit,
    Description,
    ImageFile,
    TaxRate,
    UnitName,
    SubUnitName,
    PrintUnit,
    ServiceItem,
    StockCode,
    VendorName,
    BatchNumber,
    ExpiryDate,
    StorageLocation,
    PurchaseWithoutTax,
    PurchaseWithTax,
    SaleWithoutTax,
    SaleWithTax,
    Quantity,
    SubQuantity,
    Discount,
    ReorderLevel,
    ReorderQuantity,
    ShowOnPos,
    FieldCount
};

struct Format
{
    QChar delimiter = QLatin1Char(',');
    bool subItems = false;
    QString taxName = QStringLiteral("Sales Tax");
    int decimals = 2;
    int roundingMode = 0; // of "tax_rounding_off", for prices with tax
    QString dateFormat = QStringLiteral("yyyy/MM/dd"); // the application's
    QLocale locale = QLocale::c();

    // "delimiter", "SUB_ITEMS_MODE", "SALES_TAX_NAME", "decimal_places",
    // "tax_rounding_off", the date format and the locale of the application context.
    static Format fromSettings();

    int columnCount() const { return subItems ? FieldCount : FieldCount - 1; }
};

// The header line without its line end.
QString headerLine(const Format& format);

// A field's name as the header calls it (with the tax name).
QString fieldName(int field, const Format& format);

// A record of the format from the 26 fields (the sub quantity is left out without sub items).
QString joinLine(const QStringList& fields, const Format& format);

// The 26 fields of a record, trimmed, from a line of either layout whatever the
// format's sub items (a file goes from one till to another); *subQuantity, when
// given, tells whether the line has the sub quantity (it is left empty when
// not). Empty with *found set to the number of parts when the count fits
// neither layout, and with *open set when a quoted field goes on past the end
// of the text.
QStringList splitLine(const QString& line, const Format& format, int* found, bool* open = nullptr,
                      bool* subQuantity = nullptr);

// A price as the file writes it: fixed digits, the locale's decimal mark, no group separators.
QString priceText(double value, const Format& format);

// Every number of the file has one form, the one the export writes: the
// decimal mark of the program's number language and no group marks ("1234,56"
// in German, "1234.56" in English and Hindi). Any other text is no number:
// nothing is guessed ("1.500" in German is refused, not read as 1500).
QString numberText(double value, const Format& format);
// The number of a text in that form, an empty text 0; false for any other text.
bool readNumber(const QString& text, const Format& format, double* value);

// The purchase cost with tax (as stored) that a cost without tax in the file
// stands for: with its tax rounded by the mode, or, for a figure with more
// digits than prices have, the exact product rounded to the price digits.
double purchaseWithTax(double withoutTax, int givenDigits, double ratePercent, const Format& format);

// The cost without tax that the export writes for a stored purchase cost:
// purchaseWithTax() of it gives the stored cost back. At the price digits when
// a price at those digits reaches the cost, otherwise with more digits.
QString purchaseWithoutTaxText(double purchase, double ratePercent, const Format& format);

// The sample file's lines after the header: 20 lines for each of five groups.
QStringList sampleLines(const Format& format);

} // namespace InventoryFile
