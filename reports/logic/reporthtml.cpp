/*
 * Writes the report viewer's printable HTML document from a ReportHtml and a table model.
 * writeReportHtml fixes the layout: head, optional logo, title, optional company lines, the
 * right-aligned date, then one summary block chosen by the report's kind, then the model's shown
 * columns. The block writers here share only the stream and the report, and they escape every
 * label and value they write.
 */
#include "reports/logic/reporthtml.h"

#include "foundation/logic/tablereport.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

void writeLeft(QTextStream& out, const QString& label, const QString& value)
{
    out << QStringLiteral("<div align=\"left\">%1 : %2</div>").arg(escaped(label), escaped(value));
}

// Count, value and chosen category, each on its own left-aligned line followed by a break.
void writeStockValueBlock(QTextStream& out, const ReportHtml& report)
{
    writeLeft(out, QCoreApplication::translate("ReportViewer", "STOCK COUNT"), report.stockCount);
    out << "<br>";
    writeLeft(out, QCoreApplication::translate("ReportViewer", "STOCK VALUE"), report.stockValue);
    out << "<br>";
    writeLeft(out, QCoreApplication::translate("ReportViewer", "CATEGORY"), report.category);
    out << "<br>";
}

void writeExpenseBlock(QTextStream& out, const ReportHtml& report)
{
    out << "<div align=\"left\">";
    // Label, currency and total are joined before escaping, with no space before the total, e.g.
    // "Total Expenses : " + "$" + "12.50".
    out << "<br><br>"
        << escaped(QCoreApplication::translate("ReportViewer", "Total Expenses : ") + report.currency
                   + report.expenseTotal)
        << "<br><br>";
    out << "</div>";
}

void writeFinancialBlock(QTextStream& out, const ReportHtml& report)
{
    writeLeft(out, QCoreApplication::translate("ReportViewer", "START DATE"), report.startDate);
    out << "<br>";
    writeLeft(out, QCoreApplication::translate("ReportViewer", "END DATE"), report.endDate);

    const QString& currency = report.currency;
    const SummaryTexts& summary = report.summary;
    // Written out as translate calls, so that lupdate puts them into the catalogues.
    const QStringList lines = {
        QCoreApplication::translate("ReportViewer", "Total Sales : ") + currency + summary.totalSales,
        QCoreApplication::translate("ReportViewer", "Total Purchase Cost (for sold items) : ") + currency
            + summary.purchaseCost,
        QCoreApplication::translate("ReportViewer", "Net Sales (for sold items) : ") + currency + summary.netSales,
        QCoreApplication::translate("ReportViewer", "[Net Sales = Sales - Purchase Cost for Sold Items] "),
        QCoreApplication::translate("ReportViewer", "Total Discount : ") + currency + summary.discount,
        QCoreApplication::translate("ReportViewer", "Total Items Sold : ") + summary.itemsSold,
        QCoreApplication::translate("ReportViewer", "Total Items Returned : ") + summary.itemsReturned,
        QCoreApplication::translate("ReportViewer", "Total Expenses : ") + currency + report.expenses,
        QCoreApplication::translate("ReportViewer", "Total %1 : ").arg(report.taxName) + currency
            + summary.salesTax,
    };
    // Each line gets two breaks before it, so the lines print with a blank line between them. The
    // tax line's %1 is filled with taxName after translating, so the catalogue entry keeps the
    // placeholder.
    for (const QString& line : lines)
        out << "<br><br>" << escaped(line);
    out << "<br><br>";
    // The grouping title heads the table written next by writeReportTable.
    out << "<h3>" << escaped(report.groupingTitle) << "</h3>";
    out << "<br>";
}

} // namespace

void writeReportHtml(QTextStream& out, const ReportHtml& report, QAbstractItemModel* model,
                     const QVector<bool>& shownColumns, const std::function<void(int, int)>& onRow)
{
    writeReportHead(out, report.title);
    if (report.printLogo)
        writeReportLogo(out, report.logoPath, report.logoSize);
    writeReportTitle(out, report.title);
    if (report.printCompanyInfo)
        writeCompanyLines(out, report.companyName, report.companyAddress, report.phoneNumber);
    out << QStringLiteral("<div align=\"right\">%1</div><br>").arg(escaped(report.dateText));
    // A report without a summary goes straight from the date to its table.
    switch (report.kind) {
    case ReportSummary::StockValue:
        writeStockValueBlock(out, report);
        break;
    case ReportSummary::Expenses:
        writeExpenseBlock(out, report);
        break;
    case ReportSummary::Financial:
        writeFinancialBlock(out, report);
        break;
    case ReportSummary::None:
        break;
    }
    // Stays empty when no onRow is set.
    RowProgress progress;
    if (onRow) {
        // Narrows the row counts to int for onRow and always returns true, so the callback never
        // stops the table from being written.
        progress = [&onRow](qint64 row, qint64 rows) {
            onRow(static_cast<int>(row), static_cast<int>(rows));
            return true;
        };
    }
    writeReportTable(out, model, shownColumns, progress);
}
