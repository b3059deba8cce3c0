/*
 * Writes a table report as HTML: a head, an optional logo, a right-aligned title, the company
 * lines, a date and an optional note, then a table of the chosen columns in the rows the view
 * shows. Every text taken from settings or the model is HTML-escaped before it is written.
 * fitTableColumns() decides which columns fit a portrait or a landscape page, and its flags are
 * what writeReportTable() takes. The result tells whether the row walk reached its end.
 */
#include "foundation/logic/tablereport.h"

#include "foundation/logic/delimitedtable.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QTextStream>

#include <algorithm>

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

QSize reportLogoSize(const QImage& logo, int sizeFactor)
{
    if (logo.isNull())
        return QSize(0, 0);
    // Single precision as the report has always been laid out; 120 px wide for the factor 20.
    const float divisor = static_cast<float>(10.0 / sizeFactor);
    // With sizeFactor 20 the divisor is 0.5 and the width 120; a 300 by 150 logo then keeps its
    // ratio at 120 by 60.
    const int width = static_cast<int>(60.0f / divisor);
    const int height = static_cast<int>(static_cast<float>(logo.height()) * (static_cast<float>(width) / logo.width()));
    // A small factor or a very wide logo can truncate to zero, and is then treated as no logo.
    if (width <= 0 || height <= 0)
        return QSize(0, 0);
    return QSize(width, height);
}

void writeReportHead(QTextStream& out, const QString& title)
{
    out << "<html>\n<head>\n<meta Content=\"Text/html; charset=Windows-1251\">\n";
    out << QStringLiteral("<title>%1</title>\n").arg(escaped(title));
    out << "</head>\n<body bgcolor=#ffffff link=#5000A0>\n";
}

void writeReportLogo(QTextStream& out, const QString& logoPath, const QSize& size)
{
    // A shop that set no logo, or one that cannot be loaded, prints none.
    if (logoPath.isEmpty() || size.isEmpty())
        return;
    out << QStringLiteral("<img src=\"%1\" alt=\"Logo\" align=\"left\" width=\"%2\" height=\"%3\">")
               .arg(escaped(logoPath), QString::number(size.width()), QString::number(size.height()));
}

void writeReportTitle(QTextStream& out, const QString& title)
{
    out << QStringLiteral("<H1 align=\"right\">%1</H1>").arg(escaped(title));
    out << "<br><br>";
}

void writeCompanyLines(QTextStream& out, const QString& name, const QString& address, const QString& phone)
{
    QString addressLines = escaped(address);
    addressLines.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    for (const QString& line : {escaped(name), addressLines, escaped(phone)})
        out << QStringLiteral("<div align=\"left\"><H3>%1</H3></div>").arg(line);
}

namespace {

QVector<bool> columnsWithin(const QVector<qreal>& needs, qreal width)
{
    QVector<bool> printed(needs.size(), false);
    // Greedy, left to right: a column is taken while its need fits the width left, and one that
    // does not fit is skipped without ending the scan. Needs 50, 80, 30 in a width of 100 print
    // the first and the third.
    for (int column = 0; column < needs.size(); ++column) {
        if (needs.at(column) > 0 && needs.at(column) <= width) {
            printed[column] = true;
            width -= needs.at(column);
        }
    }
    const auto firstWanted = std::find_if(needs.cbegin(), needs.cend(), [](qreal need) { return need > 0; });
    // When nothing fits, the first column with a positive need is printed anyway, so the page is
    // not left without columns.
    if (!printed.contains(true) && firstWanted != needs.cend())
        printed[int(firstWanted - needs.cbegin())] = true;
    return printed;
}

} // namespace

TablePageFit fitTableColumns(const QVector<qreal>& needs, qreal portraitWidth, qreal landscapeWidth)
{
    const QVector<bool> portrait = columnsWithin(needs, portraitWidth);
    const QVector<bool> landscape = columnsWithin(needs, landscapeWidth);
    // Landscape is chosen only when it prints strictly more columns; a tie keeps portrait.
    if (landscape.count(true) > portrait.count(true))
        return {landscape, true};
    return {portrait, false};
}

bool writeReportTable(QTextStream& out, QAbstractItemModel* model, const QVector<bool>& printedColumns,
                      const RowProgress& onRow)
{
    // Column count and headers are read from sourceModelOf(model), while the rows are walked
    // through model itself.
    const QAbstractItemModel* source = sourceModelOf(model);
    QVector<int> columns;
    for (int column = 0; column < source->columnCount(); ++column) {
        // A column beyond the given flags defaults to printed.
        if (printedColumns.value(column, true))
            columns << column;
    }

    out << "<table width=100% border=1 cellspacing=0 cellpadding=3>\n";
    out << "<thead><tr bgcolor=#ffff7f>";
    for (int column : qAsConst(columns))
        out << QStringLiteral("<th>%1</th>").arg(escaped(source->headerData(column, Qt::Horizontal).toString()));
    out << "</tr></thead>\n";

    // The rows the view shows, in its order.
    const bool complete = forEachShownRow(model, columns, onRow, [&out](const QVariantList& shown) {
        out << "<tr>";
        for (const QVariant& value : shown) {
            const QString text = value.toString().simplified();
            // Runs of whitespace collapse to one space, and an empty cell gets &nbsp; so that it
            // is not left empty.
            out << QStringLiteral("<td bkcolor=0>%1</td>").arg(text.isEmpty() ? QStringLiteral("&nbsp;") : escaped(text));
        }
        out << "</tr>\n";
    });
    // The closing tags are written even when the walk stopped early; complete tells the caller
    // whether every row was written.
    out << "</table>\n</body>\n</html>\n";
    return complete;
}

bool writeTableReportHtml(QTextStream& out, const TableReportHeader& header, QAbstractItemModel* model,
                          const QVector<bool>& printedColumns, const RowProgress& onRow)
{
    writeReportHead(out, header.title);
    writeReportLogo(out, header.logoPath, header.logoSize);
    writeReportTitle(out, header.title);
    writeCompanyLines(out, header.companyName, header.companyAddress, header.phoneNumber);
    out << QStringLiteral("<div align=\"right\">%1: %2</div><br>").arg(escaped(header.dateLabel), escaped(header.date));
    if (!header.note.isEmpty())
        out << QStringLiteral("<div align=\"left\">%1</div><br>").arg(escaped(header.note));
    return writeReportTable(out, model, printedColumns, onRow);
}
