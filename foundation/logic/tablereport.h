#pragma once

#include "foundation/logic/delimitedtable.h"

#include <QSize>
#include <QString>
#include <QVector>

class QAbstractItemModel;
class QImage;
class QTextStream;

// The header block of a printed table report.
struct TableReportHeader
{
    QString title;
    QString logoPath;
    QSize logoSize; // width and height written into the image tag
    QString companyName;
    QString companyAddress; // line feeds become <br>
    QString phoneNumber;
    QString dateLabel; // the translated word "Date"
    QString date;      // today's date in the display format
    QString note;      // a line under the date (the columns left out, say); none when empty
};

// The columns a printed table holds and which way up its page is.
struct TablePageFit
{
    QVector<bool> printed;
    bool landscape = false;
};

// Of the wanted columns (needs: each column's width, in the page's units, 0 or
// less for a column not wanted), those that fit the page's text width in their
// order, a column too wide for the width still free left out (the first
// wanted one prints all the same where none fits); landscape where its width
// holds more of them.
TablePageFit fitTableColumns(const QVector<qreal>& needs, qreal portraitWidth, qreal landscapeWidth);

// Size of the logo in the report: width 60 / (10 / sizeFactor), height in
// proportion; 0 x 0 for an image that cannot be loaded or scaled.
QSize reportLogoSize(const QImage& logo, int sizeFactor);

// The head of every HTML report: the document head with the escaped title and
// the opening body tag.
void writeReportHead(QTextStream& out, const QString& title);

// The company logo, floated left, drawn at size; nothing without one (an empty
// path or size).
void writeReportLogo(QTextStream& out, const QString& logoPath, const QSize& size);

// The report title, right-aligned, followed by two line breaks.
void writeReportTitle(QTextStream& out, const QString& title);

// The company name, address and phone, one H3 line each, escaped; the address's
// line feeds become <br>.
void writeCompanyLines(QTextStream& out, const QString& name, const QString& address, const QString& phone);

// The table of every HTML report, then the end of the document: a header row
// with the titles of the source model's printed columns and one row per row of
// the model (the view's proxy, so in its order), each a line of its own
// ("<tr>...</tr>\n"), read a row at a time (forEachShownRow()). Texts are
// HTML-escaped; a blank cell prints as "&nbsp;". onRow, when set, is told
// before each row. False when stopped or when the rows could not be read.
bool writeReportTable(QTextStream& out, QAbstractItemModel* model, const QVector<bool>& printedColumns,
                      const RowProgress& onRow = {});

// Writes the HTML table report: the header block, then one table row per row
// of the model (the view's proxy, so in its order) with the printed columns.
// Header titles come from the model's source. All texts are HTML-escaped.
// onRow, when set, is told before each row; false when stopped or when the
// rows could not be read.
bool writeTableReportHtml(QTextStream& out, const TableReportHeader& header, QAbstractItemModel* model,
                          const QVector<bool>& printedColumns, const RowProgress& onRow = {});
