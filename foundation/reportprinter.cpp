#include "foundation/reportprinter.h"

#include "foundation/logic/appcontext.h"
#include "foundation/documentprinter.h"
#include "foundation/errordialog.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"
#include "foundation/selector.h"
#include "foundation/tableexport.h"
#include "foundation/yesnoquestion.h"
#include "foundation/logic/pagedquerymodel.h"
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
#include <QTextDocument>
#include <QTextStream>

#include <algorithm>
#include <cmath>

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

// A print of more pages than this asks first.
const int kPagesWithoutAsking = 50;
// A text wider than this share of the page's width wraps at its words.
const qreal kWidestShare = 0.25;
// A cell's padding and borders beside its text, with room to spare.
const qreal kCellRim = 12;

qreal longestWord(const QFontMetricsF& metrics, const QString& text)
{
    qreal widest = 0;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

// The rows of the list to look at for its columns' widths: those it holds, up to a page's worth.
int sampleRows(const QAbstractItemModel* model)
{
    return std::min(model->rowCount(), int(PagedQueryModel::pageSize));
}

// The width each printed column needs on the page (0 for the others): its
// title's longest word in bold, and its texts in the rows the list holds as
// wide as they are, a text wider than a share of the page as wide as its
// longest word (it wraps at its words), beside the cell's rim.
QVector<qreal> columnNeeds(const QTableView* view, const ColumnVisibilityList& columns, const QPrinter& printer,
                           qreal pageWidth)
{
    const QAbstractItemModel* model = view->model();
    QFont font = QTextDocument().defaultFont();
    const QFontMetricsF text(font, &printer);
    font.setBold(true);
    const QFontMetricsF title(font, &printer);
    QVector<qreal> needs(model->columnCount(), 0);
    for (int column = 0; column < needs.size(); ++column) {
        if (!columns.value(column).shown || view->isColumnHidden(column))
            continue;
        qreal need = longestWord(title, model->headerData(column, Qt::Horizontal).toString());
        for (int row = 0; row < sampleRows(model); ++row) {
            const QString shown = model->index(row, column).data().toString().simplified();
            const qreal whole = text.horizontalAdvance(shown);
            need = std::max(need, whole <= pageWidth * kWidestShare ? whole : longestWord(text, shown));
        }
        needs[column] = need + kCellRim;
    }
    return needs;
}

// The height of a printed row, in the page's units: the lines of its tallest
// cell at the columns' widths, taken over the rows the list holds.
qreal rowHeight(const QTableView* view, const QVector<qreal>& needs, const QVector<bool>& printed, const QPrinter& printer)
{
    const QAbstractItemModel* model = view->model();
    const QFontMetricsF text(QTextDocument().defaultFont(), &printer);
    qreal lines = 0;
    for (int row = 0; row < sampleRows(model); ++row) {
        qreal tallest = 1;
        for (int column = 0; column < printed.size(); ++column) {
            if (printed.at(column)) {
                const qreal wide = text.horizontalAdvance(model->index(row, column).data().toString().simplified());
                tallest = std::max(tallest, std::ceil(wide / std::max(needs.at(column) - kCellRim, qreal(1))));
            }
        }
        lines += tallest;
    }
    const int rows = sampleRows(model);
    return (rows > 0 ? lines / rows : 1) * text.lineSpacing() + kCellRim / 2;
}

// The rows a print of the list writes; a paged list counts them on the server.
qint64 printedRows(QAbstractItemModel* model)
{
    if (auto* paged = dynamic_cast<PagedQueryModel*>(sourceModelOf(model)))
        return paged->countBound();
    fetchAllRows(model);
    return model->rowCount();
}

} // namespace

// Only the columns that fit the page's width print (a column broken into
// letters helps no one), on a page turned landscape where that fits more;
// the titles of those left out are named under the date.
QString ReportPrinter::fitToPage(QTableView* view, ColumnVisibilityList* columns, QPrinter* printer)
{
    printer->setPageOrientation(QPageLayout::Portrait);
    const QSizeF portrait = TablePagePrinter::textArea(printer);
    printer->setPageOrientation(QPageLayout::Landscape);
    const QSizeF landscape = TablePagePrinter::textArea(printer);
    const QVector<qreal> needs = columnNeeds(view, *columns, *printer, std::max(portrait.width(), landscape.width()));
    const TablePageFit fit = fitTableColumns(needs, portrait.width(), landscape.width());
    printer->setPageOrientation(fit.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    QStringList leftOut;
    for (int column = 0; column < needs.size(); ++column) {
        if (needs.at(column) > 0 && !fit.printed.at(column)) {
            (*columns)[column].shown = false;
            leftOut << view->model()->headerData(column, Qt::Horizontal).toString();
        }
    }
    m_rowHeight = rowHeight(view, needs, fit.printed, *printer);
    return leftOut.isEmpty() ? QString()
                             : tr("Not printed, wider than the page: %1").arg(leftOut.join(QStringLiteral(", ")));
}

// A print of many pages asks first, naming about how many.
bool ReportPrinter::pagesAgreed(QTableView* view, const QPrinter& printer)
{
    const qint64 rows = printedRows(view->model());
    const qreal pageHeight = TablePagePrinter::textArea(&printer).height();
    const qint64 pages = rows <= 0 ? 1 : qint64(std::ceil(rows * m_rowHeight / std::max(pageHeight, qreal(1))));
    if (pages <= kPagesWithoutAsking)
        return true;
    const QLocale& locale = *AppContext::instance()->locale;
    return askYesNo(m_parent, tr("Print"),
        tr("This list prints on about %1 pages (%2 rows). Print all of them?")
            .arg(locale.toString(pages), locale.toString(rows)));
}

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
    m_note = fitToPage(view, &columns, &printer);
    if (!pagesAgreed(view, printer))
        return;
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
    header.note = m_note;

    // A column prints when the view shows it and, with a chosen list, it is ticked there.
    QVector<bool> printed = shownColumnsOf(view);
    if (!columns->isEmpty()) {
        for (int column = 0; column < printed.size(); ++column)
            printed[column] = printed[column] && columns->value(column).shown;
    }

    return writeTableReportHtml(*stream, header, view->model(), printed, onRow);
}
