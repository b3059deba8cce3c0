#include "foundation/reportprinter.h"

#include "foundation/logic/appcontext.h"
#include "foundation/documentprinter.h"
#include "foundation/errordialog.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"
#include "foundation/selector.h"
#include "foundation/tableexport.h"
#include "foundation/logic/tablereport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPrinter>
#include <QSettings>
#include <QTableView>
#include <QTextStream>

namespace {

// One entry per column of the view's model: its title and whether the view shows it.
ColumnVisibilityList columnListOf(const QTableView* view)
{
    ColumnVisibilityList columns;
    const QAbstractItemModel* model = view->model();
    for (int column = 0; column < model->columnCount(); ++column)
        columns.append({model->headerData(column, Qt::Horizontal).toString(), !view->isColumnHidden(column)});
    return columns;
}

// Said when the rows broke off: the user would otherwise take the missing
// report for one still on its way.
QString notReadText(bool toPdf)
{
    return toPdf ? ReportPrinter::tr("The rows could not all be read from the database server, so no PDF file was "
                                     "written. Please try again.")
                 : ReportPrinter::tr("The rows could not all be read from the database server, so the report was not "
                                     "printed. Please try again.");
}

} // namespace

ReportPrinter::ReportPrinter(QWidget* parent)
    : m_parent(parent)
{
}

void ReportPrinter::printTable(const QString& title, QTableView* view, bool chooseColumns, bool saveAsPdf)
{
    ColumnVisibilityList columns = columnListOf(view);
    if (chooseColumns) {
        Selector selector(m_parent);
        selector.setCheckedItems(&columns);
        selector.exec();
        if (selector.isCancelled)
            return;
    }

    AppContext* context = AppContext::instance();
    QPrinter printer(QPrinter::ScreenResolution);
    bool toPdf = saveAsPdf;
    if (!saveAsPdf) {
        toPdf = context->settings->value(QStringLiteral("ReportPrintToPDF"), 1).toBool();
        if (toPdf) {
            ErrorDialog tip(QStringLiteral("err_msg_2"), tr("Print to PDF"),
                            tr("Please change Report Printer settings from Settings dialog. Currently it is configured "
                               "to print to PDF file."),
                            context->mainWindow);
            tip.exec();
        } else {
            printer.setPrinterName(context->settings->value(QStringLiteral("reportPrinter")).toString());
        }
    }
    QString pdfPath;
    if (toPdf) {
        pdfPath = fixedPdfPath(QStringLiteral("report.pdf"));
        clearFixedPdfFile(pdfPath);
        printer.setOutputFileName(pdfPath);
    }

    {
        TablePagePrinter pages(&printer);
        RowProgressBox progress(context->mainWindow, tr("Processing line %1 of %2 for printing..."));
        const RowProgress step = progress.progress();
        const bool complete = writeHtml(title, &pages.stream(), view, &columns, [&](qint64 row, qint64 rows) {
            pages.printFullPages();
            return step(row, rows);
        });
        if (!complete) {
            // Cancelled, or the rows broke off: no half a report.
            pages.abandon();
            if (toPdf)
                QFile::remove(pdfPath);
            if (!progress.cancelled())
                QMessageBox::warning(context->mainWindow, title, notReadText(toPdf), QMessageBox::Ok);
            return;
        }
        pages.finish();
    }
    if (toPdf) {
        openWrittenFile(pdfPath, m_parent);
    } else if (printer.outputFormat() == QPrinter::PdfFormat) {
        // The print system found no such printer and fell back to a PDF without a
        // file: nothing was printed, and there is no file to open.
        qDebug() << "Report printer" << printer.printerName() << "is not available; nothing was printed";
    }
}

bool ReportPrinter::writeHtml(const QString& title, QTextStream* stream, QTableView* view, ColumnVisibilityList* columns,
                              const RowProgress& onRow)
{
    const QSettings* settings = AppContext::instance()->settings;
    TableReportHeader header;
    header.title = title;
    header.logoPath = settings->value(QStringLiteral("REPORT_COMPANY_LOGO")).toString();
    header.logoSize = reportLogoSize(QImage(header.logoPath), settings->value(QStringLiteral("logoSizeLarge"), 20).toInt());
    header.companyName = settings->value(QStringLiteral("REPORT_COMPANY_NAME")).toString();
    header.companyAddress = settings->value(QStringLiteral("REPORT_COMPANY_ADDRESS")).toString();
    header.phoneNumber = settings->value(QStringLiteral("REPORT_PHONE_NUMBER")).toString();
    header.dateLabel = tr("Date");
    header.date = QDate::currentDate().toString(AppContext::instance()->dateFormat());

    // A column prints when the view shows it and, with a chosen list, it is ticked there.
    QVector<bool> printed = shownColumnsOf(view);
    if (!columns->isEmpty()) {
        for (int column = 0; column < printed.size(); ++column)
            printed[column] = printed[column] && columns->value(column).shown;
    }

    return writeTableReportHtml(*stream, header, view->model(), printed, onRow);
}
