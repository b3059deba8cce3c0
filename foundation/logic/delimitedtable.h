#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QAbstractItemModel;
class QTextStream;

// The delimited text that table exports write, and the model helpers the table
// export and the table report share.

// The model behind a proxy model, or the model itself when it is no proxy.
QAbstractItemModel* sourceModelOf(QAbstractItemModel* model);

// Lets the model's source fetch every row it can, so that all query rows are
// present (a PagedQueryModel in one statement).
void fetchAllRows(QAbstractItemModel* model);

// Told before each row that row (from 0) of at least rows comes; false stops.
using RowProgress = std::function<bool(qint64 row, qint64 rows)>;

// Gives the shown texts of these columns of each row of the model (a proxy's
// rows in its order), to take as it comes; take returns false to stop. A
// PagedQueryModel's rows stream from the server in its order, so memory holds
// one row however many there are; any other model has every row fetched.
// False when stopped, or when the rows could not be read.
bool forEachShownRow(QAbstractItemModel* model, const QVector<int>& columns, const RowProgress& progress,
                     const std::function<void(const QVariantList& shown)>& take);

// The "delimiter" setting: 0 comma, 1 semicolon, 2 tab, anything else comma.
QChar exportDelimiter(int setting);

// <folder>/<base>_data_export_yyMMdd_hh_mm_ss.csv, blanks and round brackets of
// the base name turned into "_".
QString exportFileName(const QString& folder, const QString& baseName, const QDateTime& when);

// A cell's text as exported: simplified, thousands separators of the locale
// (the mark that is not its decimal point) removed, an empty text as one blank.
QString exportFieldText(const QVariant& value, QChar decimalPoint);

// Writes the header line (source model titles) and one line per row of the
// model (so in a proxy's order), shown columns only, a row at a time
// (forEachShownRow()). False when stopped or when the rows could not be read.
bool writeDelimitedTable(QTextStream& out, QAbstractItemModel* model, const QVector<bool>& shownColumns,
                         QChar delimiter, QChar decimalPoint, const RowProgress& progress = {});
