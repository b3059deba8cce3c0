/*
 * Reads vendor lines from a delimited file and writes each one through VendorStore, as an update
 * or as a new vendor. It collects the file line numbers that changed nothing.
 */
#include "purchasing/logic/vendorimport.h"

#include "foundation/logic/delimitedreader.h"
#include "purchasing/logic/vendorstore.h"

#include <QLoggingCategory>
#include <QStringList>

Q_LOGGING_CATEGORY(lcVendorImport, "tillvane.vendorimport")

namespace {

const int kFieldCount = 5;

} // namespace

VendorImport::VendorImport(const QSqlDatabase& db)
    : m_db(db)
{
}

VendorImport::Result VendorImport::run(QIODevice* file, QChar delimiter, const Progress& progress) const
{
    // The NONE vendor is looked up once for the whole file; the id is 0 when there is no such
    // vendor.
    const int noneId = VendorStore(m_db).noneVendorId();
    DelimitedReader reader(file, delimiter);
    Result result;
    while (!reader.atEnd()) {
        QStringList fields = reader.next();
        for (QString& field : fields)
            field = field.trimmed();
        ++result.records;
        const int line = reader.lineNumber() + 1; // the header is line 1
        const bool valid = fields.size() == kFieldCount && reader.lineIsText();
        if (progress)
            progress(line, valid);
        // An invalid line never reaches importFields, so it writes nothing.
        if (!valid || !importFields(fields, noneId)) {
            qCInfo(lcVendorImport) << "Line" << line << "not imported";
            result.failedLines << line;
        }
    }
    return result;
}

// True when the line was written or is the protected vendor's.
bool VendorImport::importFields(const QStringList& fields, int noneId) const
{
    bool isNumber = false;
    const int id = fields.at(0).toInt(&isNumber);
    // The noneId != 0 guard stops an ID of 0 from being skipped when no NONE vendor exists.
    if (isNumber && noneId != 0 && id == noneId)
        return true;

    const VendorFields vendor{fields.at(1), fields.at(2), fields.at(3), fields.at(4)};
    int limit = 0;
    if (vendor.name.isEmpty() || !VendorStore::overlongField(vendor, &limit).isEmpty())
        return false;

    const VendorStore store(m_db);
    bool ok = true;
    // A failed existence check leaves ok false, so the line counts as failed instead of being
    // added as a new vendor.
    if (isNumber && store.exists(id, &ok))
        return store.update(id, vendor);
    return ok && store.add(vendor);
}
