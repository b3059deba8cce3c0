#include "reports/logic/reporthtml.h"

#include "foundation/logic/tablereport.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ReportViewer", text);
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

void writeLeft(QTextStream& out, const QString& label, const QString& value)
{
    out << QStringLiteral("<div align=\"left\">%1 : %2</div>").arg(label, escaped(value));
}

void writeStockValueBlock(QTextStream& out, const ReportHtml& report)
{
    writeLeft(out, QStringLiteral("STOCK COUNT"), report.stockCount);
    out << "<br>";
    writeLeft(out, QStringLiteral("STOCK VALUE"), report.stockValue);
    out << "<br>";
    writeLeft(out, QStringLiteral("CATEGORY"), report.category);
    out << "<br>";
}

void writeExpenseBlock(QTextStream& out, const ReportHtml& report)
{
    out << "<div align=\"left\">";
    out << "<br><br>" << escaped(tr("Total Expenses : ") + report.currency + report.expenseTotal) << "<br><br>";
    out << "</div>";
}

void writeFinancialBlock(QTextStream& out, const ReportHtml& report)
{
    writeLeft(out, QStringLiteral("START DATE"), report.startDate);
    out << "<br>";
    writeLeft(out, QStringLiteral("END DATE"), report.endDate);

    const QString& currency = report.currency;
    const SummaryTexts& summary = report.summary;
    const QStringList lines = {
        tr("Total Sales : ") + currency + summary.totalSales,
        tr("Total Purchase Cost (for sold items) : ") + currency + summary.purchaseCost,
        tr("Net Sales (for sold items) : ") + currency + report.netSales,
        tr("[Net Sales = Sales - Purchase Cost for Sold Items] "),
        tr("Total Discount : ") + currency + summary.discount,
        tr("Total Items Sold : ") + summary.itemsSold,
        tr("Total Items Returned : ") + summary.itemsReturned,
        tr("Total Expenses : ") + currency + report.expenses,
        tr("Total %1 : ").arg(report.taxName) + currency + summary.salesTax,
    };
    for (const QString& line : lines)
        out << "<br><br>" << escaped(line);
    out << "<br><br>";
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
    if (report.stockValueReport)
        writeStockValueBlock(out, report);
    if (report.expenseReport)
        writeExpenseBlock(out, report);
    if (report.financialReport)
        writeFinancialBlock(out, report);
    writeReportTable(out, model, shownColumns, onRow);
}
