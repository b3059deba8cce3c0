#include "inventory/logic/inventoryimport.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/stockpricing.h"

#include <QIODevice>
#include <QSettings>
#include <QTextCodec>

using namespace InventoryFile;

namespace {

struct TextLimit
{
    Field field;
    int length; // the column's
};

const TextLimit TEXT_LIMITS[] = {
    {Category, 50},     {ProductName, 150}, {ProductCode, 50}, {Description, 250},
    {ImageFile, 150},   {UnitName, 45},     {SubUnitName, 45}, {StockCode, 100},
    {VendorName, 50},   {BatchNumber, 100}, {StorageLocation, 50},
};

// An empty text is 0; otherwise the locale's number, or a plain one.
bool readNumber(const QString& text, const QLocale& locale, double* value)
{
    bool ok = true;
    *value = text.isEmpty() ? 0 : locale.toDouble(text, &ok);
    if (!ok)
        *value = QLocale::c().toDouble(text, &ok);
    return ok;
}

bool readWholeNumber(const QString& text, int* value)
{
    bool ok = true;
    *value = text.isEmpty() ? 0 : text.toInt(&ok, 10);
    return ok;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text.left(40) + (text.size() > 40 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

// "yyyy-MM-dd" as the user knows it: "YYYY/MM/DD".
QString dateRule(const QString& dateFormat)
{
    return dateFormat.toUpper().replace(QLatin1Char('-'), QLatin1Char('/'));
}

} // namespace

InventoryImport::Options InventoryImport::Options::fromSettings()
{
    QSettings* settings = AppContext::instance()->settings;
    Options options;
    options.format = Format::fromSettings();
    options.taxEnabled = settings->value(QStringLiteral("enable_tax"), true).toBool();
    return options;
}

InventoryImport::InventoryImport(const QSqlDatabase& db, const Options& options)
    : m_db(db)
    , m_options(options)
    , m_writer(db)
{
}

InventoryImport::Result InventoryImport::run(QIODevice& file, QTextStream* logFile, const Status& status)
{
    QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
    ImportLog log(logFile);
    Result result;
    file.readLine(); // the header, whatever it holds
    for (int line = 1; !file.atEnd(); ++line) {
        const QByteArray bytes = file.readLine();
        if (bytes.isEmpty()) { // not at its end, yet nothing came: the file failed
            result.readError = file.errorString();
            break;
        }
        log.startRecord(line);
        if (status)
            status(QStringLiteral("Processing record %1").arg(line));

        QTextCodec::ConverterState state;
        QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        int found = 0;
        const QStringList fields = state.invalidChars ? QStringList() : splitLine(text, m_options.format, &found);
        ProductFields product;
        StockFields stock;
        QString vendor;
        bool counted = true;
        if (state.invalidChars) {
            log.report(QStringLiteral("The line is not UTF-8 text."));
        } else if (fields.isEmpty()) {
            if (status)
                status(QStringLiteral("Invalid line at index %1").arg(line));
            log.report(QStringLiteral("Expected columns %1, but found %2 column(s).Make sure you "
                                      "have selected correct data delimiter.")
                           .arg(m_options.format.columnCount())
                           .arg(found));
        } else if (readRecord(fields, &product, &stock, &vendor, log, &counted)
                   && writeRecord(fields.at(Category), product, stock, vendor, log) && counted) {
            ++result.processed;
        }
        log.finishRecord();
    }
    result.success = log.success() && result.readError.isEmpty();
    return result;
}

bool InventoryImport::readRecord(const QStringList& fields, ProductFields* product, StockFields* stock, QString* vendor,
                                 ImportLog& log, bool* counted)
{
    const Format& format = m_options.format;
    if (fields.at(Category).isEmpty())
        log.report(QStringLiteral("No Category provided."));
    if (fields.at(ProductName).isEmpty())
        log.report(QStringLiteral("No Product name provided."));
    for (const TextLimit& limit : TEXT_LIMITS) {
        if (fields.at(limit.field).size() > limit.length)
            log.report(QStringLiteral("The %1 is longer than %2 characters.")
                           .arg(fieldName(limit.field, format))
                           .arg(limit.length));
    }

    auto number = [&](Field field, double* value) {
        if (!readNumber(fields.at(field), format.locale, value))
            log.report(QStringLiteral("The %1 %2 is not a number.")
                           .arg(fieldName(field, format), quoted(fields.at(field))));
    };
    auto wholeNumber = [&](Field field, int* value) {
        if (!readWholeNumber(fields.at(field), value))
            log.report(QStringLiteral("The %1 %2 is not a whole number.")
                           .arg(fieldName(field, format), quoted(fields.at(field))));
    };

    product->name = fields.at(ProductName);
    product->code = fields.at(ProductCode);
    product->itemsPerUnit = qMax(1, fields.at(ItemsPerUnit).toInt());
    product->description = fields.at(Description);
    product->imageFile = fields.at(ImageFile);
    if (m_options.taxEnabled)
        number(TaxRate, &product->taxRate);
    product->unitName = fields.at(UnitName);
    product->subUnitName = fields.at(SubUnitName);
    product->printUnitName = fields.at(PrintUnit).toUpper() == QLatin1String("Y");
    product->serviceItem = fields.at(ServiceItem).toUpper() == QLatin1String("Y");

    *vendor = fields.at(VendorName);
    stock->code = fields.at(StockCode).isEmpty() ? product->code : fields.at(StockCode);
    stock->batchNumber = fields.at(BatchNumber);
    const QString expiry = fields.at(ExpiryDate);
    if (!expiry.isEmpty()) {
        stock->expiryDate = QDate::fromString(QString(expiry).replace(QLatin1Char('/'), QLatin1Char('-')),
                                              format.dateFormat);
        if (!stock->expiryDate.isValid())
            log.report(QStringLiteral("The expiry date %1 is not a date in the form %2.")
                           .arg(quoted(expiry), dateRule(format.dateFormat)));
    }
    stock->storageLocation = fields.at(StorageLocation);

    // The file's purchase price includes tax, its sale price excludes it.
    const double rate = product->taxRate;
    double price = 0;
    const bool purchaseBoth = !fields.at(PurchaseWithTax).isEmpty() && !fields.at(PurchaseWithoutTax).isEmpty();
    if (!fields.at(PurchaseWithTax).isEmpty()) {
        number(PurchaseWithTax, &stock->purchasePrice);
    } else {
        number(PurchaseWithoutTax, &price);
        stock->purchasePrice = StockPricing::priceWithTax(price, rate, format.roundingMode, format.decimals);
    }
    const bool saleBoth = !fields.at(SaleWithTax).isEmpty() && !fields.at(SaleWithoutTax).isEmpty();
    if (!fields.at(SaleWithoutTax).isEmpty()) {
        number(SaleWithoutTax, &stock->salePrice);
    } else {
        number(SaleWithTax, &price);
        stock->salePrice = StockPricing::priceWithoutTax(price, rate, format.roundingMode, format.decimals);
    }

    wholeNumber(Quantity, &stock->quantity);
    wholeNumber(SubQuantity, &stock->subItems);
    number(Discount, &stock->discount);
    wholeNumber(ReorderLevel, &stock->reorderLevel);
    wholeNumber(ReorderQuantity, &stock->reorderQuantity);
    stock->showOnPos = fields.at(ShowOnPos).isEmpty() || fields.at(ShowOnPos) == QLatin1String("y");

    const bool refused = log.pending() > 0;
    // A line with both prices of a pair is written all the same (the price with
    // tax for the purchase, without for the sale), but reported and not counted.
    if (purchaseBoth)
        log.report(QStringLiteral("Enter purchase price with or without tax, but not both. One "
                                  "column should be empty."));
    if (saleBoth)
        log.report(QStringLiteral("Enter sale price with or without tax, but not both. One column "
                                  "should be empty."));
    *counted = !purchaseBoth && !saleBoth;
    return !refused;
}

bool InventoryImport::writeRecord(const QString& category, const ProductFields& product, const StockFields& stock,
                                  const QString& vendor, ImportLog& log)
{
    const int reported = log.pending();
    auto unit = [&] {
        log.dropReportsAfter(reported); // a run again after a deadlock reports anew
        ProductFields productRow = product;
        StockFields stockRow = stock;
        productRow.categoryId = m_writer.findOrAddCategory(category, log);
        if (!productRow.categoryId)
            return false;
        stockRow.productId = m_writer.upsertProduct(&productRow, log);
        if (!stockRow.productId)
            return false;
        stockRow.vendorId = m_writer.findOrAddVendor(vendor, log);
        return stockRow.vendorId && m_writer.upsertStock(&stockRow, productRow.code, log);
    };

    const bool written = product.code.isEmpty() ? runWithGeneratedCode(m_db, unit) : runInTransaction(m_db, unit);
    if (!written && log.pending() == reported)
        log.report(QStringLiteral("The line could not be written: %1")
                       .arg(sqlErrorText(SqlCall::lastFailure(m_db.connectionName()))));
    return written;
}
