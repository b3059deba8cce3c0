#pragma once

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class QAbstractItemModel;
class QFile;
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

// Opens a delimited export for writing, emptied, readable by its owner only
// (as the PDFs of the same figures): false when it could not be.
bool openExportFile(QFile* file);

// The "delimiter" setting: 0 comma, 1 semicolon, 2 tab, anything else comma.
QChar exportDelimiter(int setting);

// <folder>/<base>_data_export_yyMMdd_hh_mm_ss.csv, blanks and round brackets of
// the base name turned into "_".
QString exportFileName(const QString& folder, const QString& baseName, const QDateTime& when);

// A cell's text as exported: as the list shows it, never stripped, between
// quotes (RFC 4180) when it holds the delimiter, a quote or a line break. An
// amount keeps its group marks and decimal mark as shown: a spreadsheet set to
// the same number language (or its import told that language) reads it as the
// number shown, whichever delimiter the file has.
QString exportFieldText(const QVariant& value, QChar delimiter);

// Writes the header line (source model titles) and one line per row of the
// model (so in a proxy's order), shown columns only, a row at a time
// (forEachShownRow()). False when stopped or when the rows could not be read.
bool writeDelimitedTable(QTextStream& out, QAbstractItemModel* model, const QVector<bool>& shownColumns,
                         QChar delimiter, const RowProgress& progress = {});
