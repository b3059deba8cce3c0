#include "inventory/logic/inventoryimport.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/datetext.h"
#include "foundation/logic/delimitedreader.h"
#include "foundation/logic/money.h"
#include "foundation/logic/numberrules.h"
#include "foundation/logic/outcomelookup.h"
#include "foundation/logic/sqlcall.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/generatedcodes.h"

#include <QElapsedTimer>
#include <QHash>
#include <QIODevice>
#include <QMutex>
#include <QSet>
#include <QSettings>
#include <QThread>
#include <QWaitCondition>

#include <deque>
#include <memory>

using namespace InventoryFile;

namespace {

// A session waits 3 s for a lock; a backup's global read lock or an ALTER may
// hold the tables longer. An import, left to run, waits that out a while
// rather than refuse good lines.
const qint64 kLockedTablesWaitMs = 60000;
const int kLockedTablesPauseMs = 500;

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

// Named, as the run holds its reader.
namespace ImportReading {

// A line as the reading thread hands it to the writing one.
struct CheckedLine
{
    int line = 0;
    bool wrongColumns = false; // told as an invalid line
    QStringList reports;       // each after "Error at line N. "
    bool good = false;         // the record is to be written
    ImportRecord record;
};

using Chunk = std::vector<CheckedLine>;

// Checks a line's text and reads its record.
class LineCheck
{
public:
    explicit LineCheck(const InventoryImport::Options& options)
        : m_options(options)
    {
    }

    void check(const QString& text, LineTextFault fault, CheckedLine* checked);

private:
    // False (with the reports) when the line is refused.
    bool readRecord(const QStringList& fields, ImportRecord* record, QStringList* reports);
    QDate expiryDate(const QString& text);

    InventoryImport::Options m_options;
    // A file's expiry dates repeat, and reading one costs a look-up of the time zone.
    QHash<QString, QDate> m_dates;
};

void LineCheck::check(const QString& text, LineTextFault fault, CheckedLine* checked)
{
    const Format& format = m_options.format;
    int found = 0;
    bool open = false;
    const bool isText = fault == LineTextFault::None;
    const QStringList fields =
        isText ? splitLine(text, format, &found, &open, &checked->record.withSubItems) : QStringList();
    checked->record.line = checked->line;
    if (fault == LineTextFault::NotUtf8) {
        checked->reports << QStringLiteral("The line is not UTF-8 text.");
    } else if (fault == LineTextFault::HoldsNul) {
        checked->reports << QStringLiteral("The line holds a NUL character.");
    } else if (open) {
        checked->reports << QStringLiteral("A quoted value opened in this line is not closed.");
    } else if (fields.isEmpty()) {
        checked->wrongColumns = true;
        checked->reports << QStringLiteral("Expected columns %1, but found %2 column(s).Make sure you "
                                           "have selected correct data delimiter.")
                                .arg(format.columnCount())
                                .arg(found);
    } else {
        checked->good = readRecord(fields, &checked->record, &checked->reports);
    }
}

QDate LineCheck::expiryDate(const QString& text)
{
    const auto known = m_dates.constFind(text);
    if (known != m_dates.constEnd())
        return *known;
    if (m_dates.size() >= 4096) // a file of ever new dates keeps its memory
        m_dates.clear();
    const QDate date = DateText::read(text, m_options.format.dateFormat, QLocale::c()).date();
    m_dates.insert(text, date);
    return date;
}

bool LineCheck::readRecord(const QStringList& fields, ImportRecord* record, QStringList* reports)
{
    const Format& format = m_options.format;
    ProductFields* product = &record->product;
    StockFields* stock = &record->stock;
    const int reported = reports->size();
    QStringList notes; // of a line that is written all the same
    record->category = fields.at(Category);
    if (fields.at(Category).isEmpty())
        reports->append(QStringLiteral("No Category provided."));
    if (fields.at(ProductName).isEmpty())
        reports->append(QStringLiteral("No Product name provided."));
    for (const TextLimit& limit : TEXT_LIMITS) {
        if (fields.at(limit.field).size() > limit.length)
            reports->append(QStringLiteral("The %1 is longer than %2 characters.")
                            .arg(fieldName(limit.field, format))
                            .arg(limit.length));
    }

    // A number that breaks its rule refuses the line, named by its field.
    auto number = [&](Field field, double* value, NumberRules::Kind kind) {
        if (!readNumber(fields.at(field), format, value)) {
            reports->append(QStringLiteral("The %1 %2 is not a number.")
                            .arg(fieldName(field, format), quoted(fields.at(field))));
            return;
        }
        const QString rule = NumberRules::broken(kind, *value, format.decimals, format.locale);
        if (!rule.isEmpty())
            reports->append(QStringLiteral("The %1 %2 %3.").arg(fieldName(field, format), quoted(fields.at(field)), rule));
    };
    auto wholeNumber = [&](Field field, int* value) {
        if (!readWholeNumber(fields.at(field), value))
            reports->append(QStringLiteral("The %1 %2 is not a whole number.")
                            .arg(fieldName(field, format), quoted(fields.at(field))));
    };

    product->name = fields.at(ProductName);
    product->code = fields.at(ProductCode);
    product->itemsPerUnit = qMax(1, fields.at(ItemsPerUnit).toInt());
    product->description = fields.at(Description);
    product->imageFile = fields.at(ImageFile);
    if (m_options.taxEnabled)
        number(TaxRate, &product->taxRate, NumberRules::Kind::TaxRate);
    product->unitName = fields.at(UnitName);
    product->subUnitName = fields.at(SubUnitName);
    product->printUnitName = fields.at(PrintUnit).toUpper() == QLatin1String("Y");
    product->serviceItem = fields.at(ServiceItem).toUpper() == QLatin1String("Y");

    record->vendor = fields.at(VendorName);
    stock->code = fields.at(StockCode).isEmpty() ? product->code : fields.at(StockCode);
    stock->batchNumber = fields.at(BatchNumber);
    const QString expiry = fields.at(ExpiryDate);
    if (!expiry.isEmpty()) {
        stock->expiryDate = expiryDate(expiry);
        if (!stock->expiryDate.isValid())
            reports->append(QStringLiteral("The expiry date %1 is not a date in the form %2.")
                            .arg(quoted(expiry), DateText::form(format.dateFormat)));
    }
    stock->storageLocation = fields.at(StorageLocation);

    // The file's purchase price includes tax, its sale price excludes it.
    const double rate = product->taxRate;
    double price = 0;
    const bool purchaseBoth = !fields.at(PurchaseWithTax).isEmpty() && !fields.at(PurchaseWithoutTax).isEmpty();
    if (!fields.at(PurchaseWithTax).isEmpty()) {
        number(PurchaseWithTax, &stock->purchasePrice, NumberRules::Kind::Price);
    } else {
        number(PurchaseWithoutTax, &price, NumberRules::Kind::Price);
        const QString text = fields.at(PurchaseWithoutTax);
        const int decimalMark = text.lastIndexOf(format.locale.decimalPoint());
        stock->purchasePrice = InventoryFile::purchaseWithTax(price, decimalMark < 0 ? 0 : text.size() - decimalMark - 1,
                                                              rate, format);
    }
    const bool saleBoth = !fields.at(SaleWithTax).isEmpty() && !fields.at(SaleWithoutTax).isEmpty();
    if (!fields.at(SaleWithoutTax).isEmpty()) {
        number(SaleWithoutTax, &stock->salePrice, NumberRules::Kind::Price);
    } else {
        number(SaleWithTax, &price, NumberRules::Kind::Price);
        const Money money(format.decimals, format.roundingMode);
        bool reachable = true;
        stock->salePrice = money.withoutTax(price, rate, &reachable);
        // Written all the same, at the price the till will charge, but told.
        if (!reachable)
            notes.append(QStringLiteral("No price without tax gives %1 with tax at %2 %: %3 will be charged.")
                             .arg(priceText(price, format), format.locale.toString(rate, 'g', 6),
                                  priceText(money.withTax(stock->salePrice, rate), format)));
    }

    wholeNumber(Quantity, &stock->quantity);
    wholeNumber(SubQuantity, &stock->subItems);
    for (const Field field : {Quantity, SubQuantity}) {
        const int count = fields.at(field).toInt();
        if (count < 0)
            reports->append(QStringLiteral("The %1 %2 is below zero.").arg(fieldName(field, format), fields.at(field)));
        else if (count > NumberRules::kMostCount)
            reports->append(QStringLiteral("The %1 %2 %3.")
                                .arg(fieldName(field, format), quoted(fields.at(field)),
                                     NumberRules::broken(NumberRules::Kind::Quantity, count, format.decimals,
                                                         format.locale)));
    }
    number(Discount, &stock->discount, NumberRules::Kind::Discount);
    wholeNumber(ReorderLevel, &stock->reorderLevel);
    wholeNumber(ReorderQuantity, &stock->reorderQuantity);
    stock->showOnPos = fields.at(ShowOnPos).isEmpty() || fields.at(ShowOnPos).toLower() == QLatin1String("y");

    const bool refused = reports->size() > reported;
    if (!refused)
        reports->append(notes);
    // A line with both prices of a pair is written all the same (the price with
    // tax for the purchase, without for the sale), but reported and not counted.
    if (purchaseBoth)
        reports->append(QStringLiteral("Enter purchase price with or without tax, but not both. One "
                                       "column should be empty."));
    if (saleBoth)
        reports->append(QStringLiteral("Enter sale price with or without tax, but not both. One column "
                                       "should be empty."));
    record->counted = !purchaseBoth && !saleBoth;
    return !refused;
}

// Reads and checks the file's lines in a thread of its own, a chunk at a time
// and at most a few chunks ahead of the writer, so that memory stays flat
// whatever the file's length.
class LineReader
{
public:
    LineReader(QIODevice& file, const InventoryImport::Options& options)
        : m_lines(&file)
        , m_format(options.format)
        , m_check(options)
        , m_thread(QThread::create([this] { run(); }))
    {
        m_thread->start();
    }

    ~LineReader()
    {
        {
            QMutexLocker lock(&m_mutex);
            m_stop = true;
            m_changed.wakeAll();
        }
        m_thread->wait();
    }

    // The next lines in the file's order; false at the end of the file or when it failed.
    bool take(Chunk* chunk)
    {
        QMutexLocker lock(&m_mutex);
        while (m_chunks.empty() && !m_done)
            m_changed.wait(&m_mutex);
        if (m_chunks.empty())
            return false;
        *chunk = std::move(m_chunks.front());
        m_chunks.pop_front();
        m_changed.wakeAll();
        return true;
    }

    // Why the file could not be read to its end, once take() gave false.
    QString readError()
    {
        QMutexLocker lock(&m_mutex);
        return m_readError;
    }

private:
    static const int CHUNK_LINES = 500;
    static const int CHUNKS_AHEAD = 4;

    void run()
    {
        QString text;
        LineTextFault fault = LineTextFault::None;
        Chunk chunk;
        bool going = nextRecord(&text, &fault); // the header, whatever it holds
        for (int line = 1; going && nextRecord(&text, &fault); ++line) {
            chunk.emplace_back();
            chunk.back().line = line;
            m_check.check(text, fault, &chunk.back());
            if (int(chunk.size()) >= CHUNK_LINES)
                going = give(&chunk);
        }
        if (going && !chunk.empty())
            give(&chunk);
        QMutexLocker lock(&m_mutex);
        m_done = true;
        m_changed.wakeAll();
    }

    // False when the reader is to stop.
    bool give(Chunk* chunk)
    {
        QMutexLocker lock(&m_mutex);
        while (int(m_chunks.size()) >= CHUNKS_AHEAD && !m_stop)
            m_changed.wait(&m_mutex);
        if (m_stop)
            return false;
        m_chunks.push_back(std::move(*chunk));
        chunk->clear();
        m_changed.wakeAll();
        return true;
    }

    struct RawLine
    {
        QByteArray bytes;
        QByteArray end; // its line end
    };

    // The next record's text without its line end; false at the end of the file
    // or when it failed. A record goes on past a line break inside quotes, so
    // long as the quoted value is no longer than any text a column holds and the
    // record then has the fields of a layout; otherwise the line that opened the
    // value is a record alone (refused as open) and the next line starts the next
    // record. Each line is read once, and again only within that bound.
    bool nextRecord(QString* text, LineTextFault* fault)
    {
        if (m_ahead.empty() && !pull())
            return false;
        text->clear();
        *fault = LineTextFault::None;
        QuoteScan scan(m_format.delimiter);
        size_t used = 0;
        while (used < m_ahead.size() || pull()) {
            const RawLine& raw = m_ahead.at(used++);
            QString part;
            const LineTextFault partFault = decodeLine(raw.bytes, &part);
            if (*fault == LineTextFault::None)
                *fault = partFault;
            *text += part;
            scan.feed(part);
            if (!scan.open() || scan.openLength() > kLongestQuotedValue)
                break;
            const QString end = QString::fromLatin1(raw.end); // a line break inside quotes belongs to the value
            *text += end;
            scan.feed(end);
        }
        int found = 0;
        if (used > 1 && (scan.open() || splitLine(*text, m_format, &found).isEmpty())) {
            used = 1;
            *fault = decodeLine(m_ahead.front().bytes, text);
        }
        m_ahead.erase(m_ahead.begin(), m_ahead.begin() + long(used));
        return true;
    }

    // Reads one more line ahead; false at the end of the file or when it failed.
    bool pull()
    {
        RawLine raw;
        if (m_lines.next(&raw.bytes, &raw.end)) {
            m_ahead.push_back(std::move(raw));
            return true;
        }
        if (!m_lines.error().isEmpty()) {
            QMutexLocker lock(&m_mutex);
            m_readError = m_lines.error();
        }
        return false;
    }

    // Four times the longest text a column holds (a description): longer is a
    // quote that was never closed.
    static const int kLongestQuotedValue = 1000;

    DeviceLines m_lines;
    Format m_format;
    std::deque<RawLine> m_ahead;
    LineCheck m_check;
    QMutex m_mutex;
    QWaitCondition m_changed;
    std::deque<Chunk> m_chunks;
    QString m_readError;
    bool m_done = false;
    bool m_stop = false;
    std::unique_ptr<QThread> m_thread;
};

} // namespace ImportReading

using namespace ImportReading;

// One run over a file: takes its checked lines and writes them in groups.
class InventoryImport::Run
{
public:
    Run(InventoryImport& import, QIODevice& file, QTextStream* logFile, const Status& status)
        : m_import(import)
        , m_reader(file, import.m_options)
        , m_log(logFile)
        , m_status(status)
    {
    }

    Result run()
    {
        Chunk chunk;
        while (m_reader.take(&chunk)) {
            for (CheckedLine& checked : chunk)
                take(checked);
        }
        flush();
        m_result.readError = m_reader.readError();
        m_result.success = m_log.success() && m_result.readError.isEmpty();
        return m_result;
    }

private:
    // Lines taken before their group is written; their reports wait as long.
    static const int GROUP_LINES = 1000;

    void take(CheckedLine& checked)
    {
        const int line = checked.line;
        if (m_status) {
            m_status(QStringLiteral("Processing record %1").arg(line));
            if (checked.wrongColumns)
                m_status(QStringLiteral("Invalid line at index %1").arg(line));
        }
        for (const QString& text : qAsConst(checked.reports))
            m_log.report(line, text);
        if (checked.good)
            queue(std::move(checked.record));
        if (line - m_spanStart + 1 >= GROUP_LINES) {
            flush();
            m_spanStart = line + 1;
        }
    }

    // A record with a generated code is written alone; a code met again in the
    // group is written after the group, as the lines come.
    void queue(ImportRecord&& record)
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
        m_group.push_back(std::move(record));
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
    LineReader m_reader;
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

bool InventoryImport::waitingOutLocks(const std::function<bool(QSqlError*)>& unit, QSqlError* error)
{
    QElapsedTimer waited;
    waited.start();
    RetryWait wait(m_db.driver(), QString());
    for (;;) {
        if (unit(error))
            return true;
        if (error->nativeErrorCode() != QLatin1String("1205") || waited.elapsed() >= kLockedTablesWaitMs)
            return false;
        qCInfo(lcSql).noquote() << sqlErrorText(*error) << "; the import's unit runs again";
        wait.pause(kLockedTablesPauseMs);
    }
}

bool InventoryImport::writeGroup(const std::vector<ImportRecord>& records)
{
    QSqlError error;
    const bool written = waitingOutLocks(
        [&](QSqlError* failure) {
            return runInTransaction(
                m_db,
                [&] {
                    std::vector<ImportRecord> attempt = records; // a run again starts from the file's values
                    return m_writer.write(attempt, nullptr);
                },
                failure);
        },
        &error);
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
    const bool written = waitingOutLocks(
        [&](QSqlError* failure) {
            return record.product.code.isEmpty() ? runWithGeneratedCode(m_db, unit, failure)
                                                 : runInTransaction(m_db, unit, failure);
        },
        &error);
    m_writer.settle(written);
    if (!written && log.pending() == reported) {
        const QString reason = sqlErrorText(error);
        log.report(record.line, QStringLiteral("The line could not be written: %1")
                                    .arg(reason.isEmpty() ? QStringLiteral("the transaction did not commit.") : reason));
    }
    return written;
}
