#include "inventory/logic/importwriter.h"

#include "foundation/logic/sqlvalues.h"
#include "inventory/logic/generatedcodes.h"
#include "inventory/logic/productcodes.h"

#include <QCryptographicHash>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// The columns the import writes to tblProducts, each with the field it takes,
// so that no value can stand under another column.
struct ProductColumn
{
    const char* name;
    QVariant (*value)(const ProductFields&);
};
const ProductColumn PRODUCT_COLUMNS[] = {
    {"CATEGORY_ID", [](const ProductFields& p) { return QVariant(p.categoryId); }},
    {"PRODUCT_CODE", [](const ProductFields& p) { return QVariant(p.code); }},
    {"NAME", [](const ProductFields& p) { return QVariant(boundText(p.name)); }},
    {"ITEMS_PER_UNIT", [](const ProductFields& p) { return QVariant(p.itemsPerUnit); }},
    {"DESCRIPTION", [](const ProductFields& p) { return QVariant(boundText(p.description)); }},
    {"IMAGE_FILE", [](const ProductFields& p) { return QVariant(boundText(p.imageFile)); }},
    {"TAX_RATE", [](const ProductFields& p) { return QVariant(p.taxRate); }},
    {"UNIT_NAME", [](const ProductFields& p) { return QVariant(boundText(p.unitName)); }},
    {"SUB_UNIT_NAME", [](const ProductFields& p) { return QVariant(boundText(p.subUnitName)); }},
    {"PRINT_UNIT_NAME", [](const ProductFields& p) { return QVariant(p.printUnitName ? 1 : 0); }},
    {"SERVICE_ITEM", [](const ProductFields& p) { return QVariant(p.serviceItem ? 1 : 0); }},
};

QStringList productColumnNames()
{
    QStringList names;
    for (const ProductColumn& column : PRODUCT_COLUMNS)
        names << QLatin1String(column.name);
    return names;
}

QString placeholderCode()
{
    return QString::fromLatin1(ProductCodes::PLACEHOLDER_CODE);
}

// "A = VALUES(A), B = VALUES(B)" for the columns, the updated ones of an upsert.
QString fromValues(const QStringList& columns)
{
    QStringList assignments;
    for (const QString& column : columns)
        assignments << column + QStringLiteral(" = VALUES(") + column + QLatin1Char(')');
    return assignments.join(QStringLiteral(", "));
}

// Codes are unique as the server compares them: without regard to case.
QString codeKey(const QString& code)
{
    return code.toCaseFolded();
}

// Why a statement failed, in the server's words when it gave any.
QString serverReason(const QSqlError& error)
{
    return error.databaseText().isEmpty() ? sqlErrorText(error) : error.databaseText();
}

QString failureReason(const SqlCall& call)
{
    return serverReason(call.error());
}

void report(ImportLog* log, const std::vector<ImportRecord>& records, const QString& text)
{
    if (!log)
        return;
    for (const ImportRecord& record : records)
        log->report(record.line, text);
}

void reportOtherCategory(ImportLog* log, const ImportRecord& record)
{
    report(log, {record},
           QStringLiteral("Error occurred while updating the product. The product code %1 belongs to a product of "
                          "another category.")
               .arg(record.product.code));
}

} // namespace

ImportLog::ImportLog(QTextStream* file)
    : m_file(file)
{
}

void ImportLog::report(int line, const QString& text)
{
    m_pending.append({line, QStringLiteral("Error at line %1. ").arg(line) + text});
}

void ImportLog::flush()
{
    if (m_pending.isEmpty())
        return;
    m_success = false;
    std::stable_sort(m_pending.begin(), m_pending.end(),
                     [](const Report& a, const Report& b) { return a.line < b.line; });
    if (m_file) {
        for (const Report& report : qAsConst(m_pending))
            *m_file << report.text << '\n';
    }
    m_pending.clear();
}

// Names met in the file and their IDs. Names added in the running unit are
// forgotten when it does not commit.
struct ImportWriter::Names
{
    Names(const QSqlDatabase& db, const QString& selectText, const QString& insertText, bool claimed = false)
        : select(db, selectText)
        , insert(db, insertText)
        , claim(claimed ? std::make_unique<SqlCall>(
                      db, QStringLiteral("INSERT INTO tblProductCategories ( NAME ) VALUES (:key)"))
                        : nullptr)
        , release(claimed ? std::make_unique<SqlCall>(
                        db, QStringLiteral("DELETE FROM tblProductCategories WHERE NAME = :key"))
                          : nullptr)
    {
    }

    // The name's ID, adding the row when the name is new; 0 with *reason when a statement failed.
    int find(const QString& name, QString* reason)
    {
        if (const int id = ids.value(name))
            return id;
        if (claim && !claimName(name, reason))
            return 0;
        select.bind(QStringLiteral(":name"), name);
        if (!select.exec()) {
            *reason = failureReason(select);
            return 0;
        }
        int id = select.next() ? select.value(0).toInt() : 0;
        select.finish();
        if (!id) {
            insert.bind(QStringLiteral(":name"), name);
            if (!insert.exec()) {
                *reason = failureReason(insert);
                return 0;
            }
            id = int(insert.insertId());
            added << name;
        }
        if (release && !release->bind(QStringLiteral(":key"), claimKey(name)).exec()) {
            *reason = failureReason(*release);
            return 0;
        }
        ids.insert(name, id);
        return id;
    }

    // Names without a unique index (vendors) are claimed by a passing row of
    // the categories' unique index: a till adding the same name waits for this
    // unit here, and one on another cluster node meets it at commit and runs
    // again, so both find one row. The row goes before the unit ends.
    bool claimName(const QString& name, QString* reason)
    {
        if (claim->bind(QStringLiteral(":key"), claimKey(name)).exec())
            return true;
        *reason = failureReason(*claim);
        return false;
    }

    static QString claimKey(const QString& name)
    {
        return QStringLiteral("~name ")
            + QString::fromLatin1(
                QCryptographicHash::hash(name.toLower().toUtf8(), QCryptographicHash::Sha1).toHex().left(40));
    }

    void settle(bool committed)
    {
        if (!committed) {
            for (const QString& name : qAsConst(added))
                ids.remove(name);
        }
        added.clear();
    }

    SqlCall select;
    SqlCall insert;
    // Only for names that are claimed.
    std::unique_ptr<SqlCall> claim;
    std::unique_ptr<SqlCall> release;
    QHash<QString, int> ids;
    QStringList added;
};

// The multi-row statements, one for each number of rows; a few are kept prepared.
class ImportWriter::Statements
{
public:
    explicit Statements(const QSqlDatabase& db)
        : m_db(db)
    {
    }

    // The columns of productsByCode, in their order.
    enum ProductByCodeColumn { ProductId, ProductCode, CategoryId };

    // ID, PRODUCT_CODE and CATEGORY_ID of the products with the codes, locked.
    SqlCall& productsByCode(int codes)
    {
        return statement(m_productsByCode, codes, [](int n) {
            return QStringLiteral("SELECT ID, PRODUCT_CODE, CATEGORY_ID FROM tblProducts WHERE PRODUCT_CODE IN (")
                + placeholderList(n) + QStringLiteral(") FOR UPDATE");
        });
    }

    // The ID of a stored product (null for a new one), then the columns. A
    // product keeps its category, so that the rows returned tell a code of
    // another category's product. The rows come back as productsByCode's, each
    // as it stands after its insert or update, so that no read-back is needed.
    SqlCall& productUpsert(int rows)
    {
        return statement(m_productUpsert, rows, [](int n) {
            const QStringList columns = productColumnNames();
            QStringList updated = columns;
            updated.removeAll(QStringLiteral("CATEGORY_ID"));
            return QStringLiteral("INSERT INTO tblProducts (ID, ") + columns.join(QStringLiteral(", "))
                + QStringLiteral(") VALUES ") + placeholderRows(n, int(std::size(PRODUCT_COLUMNS)) + 1)
                + QStringLiteral(" ON DUPLICATE KEY UPDATE ") + fromValues(updated)
                + QStringLiteral(" RETURNING ID, PRODUCT_CODE, CATEGORY_ID");
        });
    }

private:
    using Cache = std::map<int, std::unique_ptr<SqlCall>>;

    SqlCall& statement(Cache& cache, int rows, const std::function<QString(int)>& text)
    {
        auto found = cache.find(rows);
        if (found != cache.end())
            return *found->second;
        if (cache.size() >= 4) // groups cut short by a repeated code come in many sizes
            cache.clear();
        return *cache.emplace(rows, std::make_unique<SqlCall>(m_db, text(rows))).first->second;
    }

    QSqlDatabase m_db;
    Cache m_productsByCode;
    Cache m_productUpsert;
};

ImportWriter::ImportWriter(const QSqlDatabase& db)
    : m_db(db)
    , m_categories(std::make_unique<Names>(db, QStringLiteral("SELECT ID from tblProductCategories WHERE NAME = :name"),
                                           QStringLiteral("INSERT INTO tblProductCategories ( NAME ) VALUES (:name)")))
    , m_vendors(std::make_unique<Names>(
          db, QStringLiteral("SELECT ID from tblVendors WHERE NAME = :name ORDER BY ID LIMIT 1 LOCK IN SHARE MODE"),
          QStringLiteral("INSERT INTO tblVendors ( NAME, ADDRESS, EMAIL, CONTACT_NUMBER ) VALUES "
                         "(:name, 'NOT SET', 'NOT SET', 'NOT SET' )"),
          true))
    , m_statements(std::make_unique<Statements>(db))
    , m_batches(db)
    , m_productCodeLookup(db, QStringLiteral("SELECT ID FROM tblProducts WHERE PRODUCT_CODE = :code"))
    , m_productRemove(db, QStringLiteral("DELETE FROM tblProducts WHERE ID = :id"))
    , m_productSetCode(db, QStringLiteral("UPDATE tblProducts SET PRODUCT_CODE = :code WHERE ID = :id"))
{
}

ImportWriter::~ImportWriter() = default;

void ImportWriter::settle(bool committed)
{
    m_categories->settle(committed);
    m_vendors->settle(committed);
}

bool ImportWriter::write(std::vector<ImportRecord>& records, ImportLog* log)
{
    settle(false); // a unit that runs again no longer has what its last run added
    // A group looks up its stored rows, but after a group of new products only every few groups do.
    const bool lookUp = !log && m_groupsUntilLookUp-- <= 0;
    for (ImportRecord& record : records) {
        record.product.categoryId = categoryId(record, log);
        record.stock.vendorId = record.product.categoryId ? vendorId(record, log) : 0;
        if (!record.stock.vendorId)
            return false;
    }
    if (records.size() == 1 && records.front().product.code.isEmpty()) {
        ImportRecord& record = records.front();
        record.stock.productId = addWithGeneratedCode(&record.product);
        if (!record.stock.productId) {
            report(log, records,
                   QStringLiteral("Error occurred while adding the product. ")
                       + sqlErrorText(SqlCall::lastFailure(m_db.connectionName())));
            return false;
        }
    } else if (!writeProducts(records, log, lookUp)) {
        return false;
    }
    for (ImportRecord& record : records) {
        if (record.stock.code.isEmpty() && !generateStockCode(record, log))
            return false;
    }
    return writeStock(records, log, lookUp);
}

int ImportWriter::categoryId(const ImportRecord& record, ImportLog* log)
{
    QString reason;
    const int id = m_categories->find(record.category, &reason);
    if (!id && log)
        log->report(record.line, QStringLiteral("Error occurred while adding category. ") + reason);
    return id;
}

int ImportWriter::vendorId(const ImportRecord& record, ImportLog* log)
{
    QString reason;
    const int id = m_vendors->find(record.vendor.isEmpty() ? QStringLiteral("NONE") : record.vendor, &reason);
    if (!id && log)
        log->report(record.line, QStringLiteral("Error occurred while adding vendor. ") + reason);
    return id;
}

// Products match by code and category together: a code that another category's
// product holds refuses the record. The stored products are looked up first, so
// that the upsert meets them by ID (a row met by its unique code instead is
// inserted and undone first) and, with a log, the report tells an update from
// an addition; a group without one learns of another category from the rows
// the upsert returns, and is rolled back and redone line by line. The look-up
// of codes that are not there costs more than it saves, so a group skips it
// unless lookUp.
bool ImportWriter::writeProducts(std::vector<ImportRecord>& records, ImportLog* log, bool lookUp)
{
    QHash<QString, QPair<int, int>> stored; // ID and category by code
    if (log || lookUp) {
        SqlCall& lookup = m_statements->productsByCode(int(records.size()));
        for (int i = 0; i < int(records.size()); ++i)
            lookup.bind(i, records[size_t(i)].product.code);
        if (!lookup.exec()) {
            report(log, records, QStringLiteral("Error occurred while adding the product. ") + failureReason(lookup));
            return false;
        }
        while (lookup.next())
            stored.insert(codeKey(lookup.value(Statements::ProductCode).toString()),
                          {lookup.value(Statements::ProductId).toInt(), lookup.value(Statements::CategoryId).toInt()});
        lookup.finish();
        if (lookUp)
            m_groupsUntilLookUp = stored.isEmpty() ? GROUPS_BETWEEN_NEW_LOOK_UPS : 0;
    }
    for (const ImportRecord& record : records) {
        const int category = stored.value(codeKey(record.product.code)).second;
        if (log && category && category != record.product.categoryId) {
            reportOtherCategory(log, record);
            return false;
        }
    }

    SqlCall& upsert = m_statements->productUpsert(int(records.size()));
    int position = 0;
    for (const ImportRecord& record : records) {
        const int id = stored.value(codeKey(record.product.code)).first;
        upsert.bind(position++, id ? QVariant(id) : QVariant(QVariant::Int)); // null: a new ID
        for (const ProductColumn& column : PRODUCT_COLUMNS)
            upsert.bind(position++, column.value(record.product));
    }
    const QString failure = stored.isEmpty() ? QStringLiteral("Error occurred while adding the product. ")
                                             : QStringLiteral("Error occurred while updating the product. ");
    if (!upsert.exec()) {
        report(log, records, failure + failureReason(upsert));
        return false;
    }
    return productIds(upsert, records, log, failure);
}

// The IDs of the products from the rows the upsert returned, each of the
// record's category. The server may still fail the upsert while it sends them.
bool ImportWriter::productIds(SqlCall& upserted, std::vector<ImportRecord>& records, ImportLog* log,
                              const QString& failure)
{
    QHash<QString, QPair<int, int>> rows; // ID and category by code
    QPair<int, int> last;
    while (upserted.nextReturned()) {
        last = {upserted.returnedValue(Statements::ProductId).toInt(),
                upserted.returnedValue(Statements::CategoryId).toInt()};
        rows.insert(codeKey(upserted.returnedValue(Statements::ProductCode).toString()), last);
    }
    const QSqlError error = upserted.error();
    upserted.finish();
    if (error.isValid()) {
        report(log, records, failure + serverReason(error));
        return false;
    }
    for (ImportRecord& record : records) {
        // A single record takes its row even where the server's comparison of codes is looser than case.
        const QPair<int, int> row = records.size() == 1 && rows.size() == 1 ? last
                                                                            : rows.value(codeKey(record.product.code));
        record.stock.productId = row.first;
        if (!record.stock.productId) {
            report(log, records, QStringLiteral("Error occurred while adding the product. Its row could not be read back."));
            return false;
        }
        if (row.second != record.product.categoryId) {
            reportOtherCategory(log, record);
            return false;
        }
    }
    return true;
}

// A batch's counted quantity becomes the file's, in the statement that holds its
// row: one statement for the lines of each layout.
bool ImportWriter::writeStock(std::vector<ImportRecord>& records, ImportLog* log, bool lookUp)
{
    for (const bool withSubItems : {true, false}) {
        std::vector<const StockFields*> batches;
        batches.reserve(records.size());
        for (const ImportRecord& record : records) {
            if (record.withSubItems == withSubItems)
                batches.push_back(&record.stock);
        }
        if (!batches.empty() && !m_batches.upsert(batches, withSubItems, lookUp)) {
            report(log, records,
                   QStringLiteral("Error occurred while writing stock. ") + serverReason(m_batches.error()));
            return false;
        }
    }
    return true;
}

// The product goes in under the placeholder code, which is then replaced by the
// first free number from its ID; the caller's code transaction rolls back both
// when a step fails.
int ImportWriter::addWithGeneratedCode(ProductFields* fields)
{
    // A placeholder row committed by another till can only be left over from an
    // add that was cut short outside a transaction.
    bool ok = false;
    m_productCodeLookup.bind(QStringLiteral(":code"), placeholderCode());
    if (!m_productCodeLookup.exec())
        return 0;
    const int leftOver = m_productCodeLookup.next() ? m_productCodeLookup.value(0).toInt() : 0;
    m_productCodeLookup.finish();
    if (leftOver) {
        m_productRemove.bind(QStringLiteral(":id"), leftOver);
        if (!m_productRemove.exec())
            return 0;
    }

    std::vector<ImportRecord> placeholder(1);
    placeholder.front().product = *fields;
    placeholder.front().product.code = placeholderCode();
    if (!writeProducts(placeholder, nullptr, false))
        return 0;
    const int id = placeholder.front().stock.productId;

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

// An empty stock code becomes the product code read as a number (0 when it is
// none), or the next number that no batch uses.
bool ImportWriter::generateStockCode(ImportRecord& record, ImportLog* log)
{
    bool ok = false;
    const qint64 start = record.product.code.toLongLong(&ok);
    const qint64 code = m_batches.firstFreeCode(ok ? start : 0, &ok);
    if (ok)
        record.stock.code = QString::number(code);
    else if (log)
        log->report(record.line, QStringLiteral("Error occurred while writing stock. ") + serverReason(m_batches.error()));
    return ok;
}
