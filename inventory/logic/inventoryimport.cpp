#include "inventory/logic/inventoryimport.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/delimitedreader.h"
#include "foundation/logic/money.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"

#include <QIODevice>
#include <QSet>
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
    , m_writer(db, options.format.subItems)
{
}

// One run over a file: reads its records and writes them in groups.
class InventoryImport::Run
{
public:
    Run(InventoryImport& import, QIODevice& file, QTextStream* logFile, const Status& status)
        : m_import(import)
        , m_file(file)
        , m_log(logFile)
        , m_status(status)
    {
    }

    Result run()
    {
        QString text;
        bool invalid = false;
        nextRecord(&text, &invalid); // the header, whatever it holds
        for (int line = 1; nextRecord(&text, &invalid); ++line) {
            if (m_status)
                m_status(QStringLiteral("Processing record %1").arg(line));
            readLine(line, text, invalid);
            if (line - m_spanStart + 1 >= GROUP_LINES) {
                flush();
                m_spanStart = line + 1;
            }
        }
        flush();
        m_result.success = m_log.success() && m_result.readError.isEmpty();
        return m_result;
    }

private:
    // Lines read before their group is written; their reports wait as long.
    static const int GROUP_LINES = 1000;

    // The next record's text without its line end; false at the end of the file
    // or when it failed. A record goes on past a line break inside quotes.
    bool nextRecord(QString* text, bool* invalid)
    {
        static QTextCodec* utf8 = QTextCodec::codecForName("UTF-8");
        text->clear();
        *invalid = false;
        for (bool first = true;; first = false) {
            if (m_file.atEnd())
                return !first;
            const QByteArray bytes = m_file.readLine();
            if (bytes.isEmpty()) { // not at its end, yet nothing came: the file failed
                m_result.readError = m_file.errorString();
                return false;
            }
            QTextCodec::ConverterState state;
            const QString part = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
            *invalid = *invalid || state.invalidChars;
            int end = part.size();
            while (end > 0 && (part.at(end - 1) == QLatin1Char('\n') || part.at(end - 1) == QLatin1Char('\r')))
                --end;
            *text += part.leftRef(end);
            QStringList fields;
            if (!text->contains(QLatin1Char('"'))
                || splitDelimitedRecord(*text, m_import.m_options.format.delimiter, &fields))
                return true;
            *text += part.midRef(end); // a line break inside quotes belongs to the value
        }
    }

    void readLine(int line, const QString& text, bool invalid)
    {
        const Format& format = m_import.m_options.format;
        int found = 0;
        bool open = false;
        const QStringList fields = invalid ? QStringList() : splitLine(text, format, &found, &open);
        ImportRecord record;
        record.line = line;
        if (invalid) {
            m_log.report(line, QStringLiteral("The line is not UTF-8 text."));
        } else if (open) {
            m_log.report(line, QStringLiteral("A quoted value is not closed before the end of the file."));
        } else if (fields.isEmpty()) {
            if (m_status)
                m_status(QStringLiteral("Invalid line at index %1").arg(line));
            m_log.report(line, QStringLiteral("Expected columns %1, but found %2 column(s).Make sure you "
                                              "have selected correct data delimiter.")
                                   .arg(format.columnCount())
                                   .arg(found));
        } else if (m_import.readRecord(fields, &record, m_log)) {
            queue(record);
        }
    }

    // A record with a generated code is written alone; a code met again in the
    // group is written after the group, as the lines come.
    void queue(const ImportRecord& record)
    {
        if (record.product.code.isEmpty()) {
            flush();
            count(record, m_import.writeAlone(record, m_log));
            return;
        }
        const QString product = QStringLiteral("p") + record.product.code.toCaseFolded();
        const QString stock = QStringLiteral("s") + record.stock.code.toCaseFolded();
        if (m_codes.contains(product) || m_codes.contains(stock))
            flush();
        m_codes << product << stock;
        m_group.push_back(record);
    }

    void flush()
    {
        if (!m_group.empty() && m_import.writeGroup(m_group)) {
            for (const ImportRecord& record : m_group)
                count(record, true);
        } else {
            for (const ImportRecord& record : m_group)
                count(record, m_import.writeAlone(record, m_log));
        }
        m_group.clear();
        m_codes.clear();
        m_log.flush();
    }

    void count(const ImportRecord& record, bool written)
    {
        if (written && record.counted)
            ++m_result.processed;
    }

    InventoryImport& m_import;
    QIODevice& m_file;
    ImportLog m_log;
    const Status& m_status;
    Result m_result;
    std::vector<ImportRecord> m_group;
    QSet<QString> m_codes; // product and stock codes of the group, as the server compares them
    int m_spanStart = 1;
};

InventoryImport::Result InventoryImport::run(QIODevice& file, QTextStream* logFile, const Status& status)
{
    return Run(*this, file, logFile, status).run();
}

bool InventoryImport::readRecord(const QStringList& fields, ImportRecord* record, ImportLog& log)
{
    const Format& format = m_options.format;
    ProductFields* product = &record->product;
    StockFields* stock = &record->stock;
    const int line = record->line;
    const int reported = log.pending();
    record->category = fields.at(Category);
    if (fields.at(Category).isEmpty())
        log.report(line, QStringLiteral("No Category provided."));
    if (fields.at(ProductName).isEmpty())
        log.report(line, QStringLiteral("No Product name provided."));
    for (const TextLimit& limit : TEXT_LIMITS) {
        if (fields.at(limit.field).size() > limit.length)
            log.report(line, QStringLiteral("The %1 is longer than %2 characters.")
                           .arg(fieldName(limit.field, format))
                           .arg(limit.length));
    }

    auto number = [&](Field field, double* value) {
        if (!readNumber(fields.at(field), format.locale, value))
            log.report(line, QStringLiteral("The %1 %2 is not a number.")
                           .arg(fieldName(field, format), quoted(fields.at(field))));
    };
    auto wholeNumber = [&](Field field, int* value) {
        if (!readWholeNumber(fields.at(field), value))
            log.report(line, QStringLiteral("The %1 %2 is not a whole number.")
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

    record->vendor = fields.at(VendorName);
    stock->code = fields.at(StockCode).isEmpty() ? product->code : fields.at(StockCode);
    stock->batchNumber = fields.at(BatchNumber);
    const QString expiry = fields.at(ExpiryDate);
    if (!expiry.isEmpty()) {
        stock->expiryDate = QDate::fromString(QString(expiry).replace(QLatin1Char('/'), QLatin1Char('-')),
                                              format.dateFormat);
        if (!stock->expiryDate.isValid())
            log.report(line, QStringLiteral("The expiry date %1 is not a date in the form %2.")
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
        const QString text = fields.at(PurchaseWithoutTax);
        const int decimalMark = text.lastIndexOf(format.locale.decimalPoint());
        stock->purchasePrice = InventoryFile::purchaseWithTax(price, decimalMark < 0 ? 0 : text.size() - decimalMark - 1,
                                                              rate, format);
    }
    const bool saleBoth = !fields.at(SaleWithTax).isEmpty() && !fields.at(SaleWithoutTax).isEmpty();
    if (!fields.at(SaleWithoutTax).isEmpty()) {
        number(SaleWithoutTax, &stock->salePrice);
    } else {
        number(SaleWithTax, &price);
        stock->salePrice = Money(format.decimals, format.roundingMode).withoutTax(price, rate);
    }

    wholeNumber(Quantity, &stock->quantity);
    wholeNumber(SubQuantity, &stock->subItems);
    for (const Field field : {Quantity, SubQuantity}) {
        if (fields.at(field).toInt() < 0)
            log.report(line, QStringLiteral("The %1 %2 is below zero.").arg(fieldName(field, format), fields.at(field)));
    }
    number(Discount, &stock->discount);
    wholeNumber(ReorderLevel, &stock->reorderLevel);
    wholeNumber(ReorderQuantity, &stock->reorderQuantity);
    stock->showOnPos = fields.at(ShowOnPos).isEmpty() || fields.at(ShowOnPos).toLower() == QLatin1String("y");

    const bool refused = log.pending() > reported;
    // A line with both prices of a pair is written all the same (the price with
    // tax for the purchase, without for the sale), but reported and not counted.
    if (purchaseBoth)
        log.report(line, QStringLiteral("Enter purchase price with or without tax, but not both. One "
                                  "column should be empty."));
    if (saleBoth)
        log.report(line, QStringLiteral("Enter sale price with or without tax, but not both. One column "
                                  "should be empty."));
    record->counted = !purchaseBoth && !saleBoth;
    return !refused;
}

bool InventoryImport::writeGroup(const std::vector<ImportRecord>& records)
{
    const bool written = runInTransaction(m_db, [&] {
        std::vector<ImportRecord> attempt = records; // a run again starts from the file's values
        return m_writer.write(attempt, nullptr);
    });
    m_writer.settle(written);
    return written;
}

bool InventoryImport::writeAlone(const ImportRecord& record, ImportLog& log)
{
    const int reported = log.pending();
    auto unit = [&] {
        log.dropReportsAfter(reported); // a run again after a deadlock reports anew
        std::vector<ImportRecord> attempt{record};
        return m_writer.write(attempt, &log);
    };
    QSqlError error;
    const bool written = record.product.code.isEmpty() ? runWithGeneratedCode(m_db, unit, &error)
                                                       : runInTransaction(m_db, unit, &error);
    m_writer.settle(written);
    if (!written && log.pending() == reported) {
        const QString reason = sqlErrorText(error);
        log.report(record.line, QStringLiteral("The line could not be written: %1")
                                    .arg(reason.isEmpty() ? QStringLiteral("the transaction did not commit.") : reason));
    }
    return written;
}
