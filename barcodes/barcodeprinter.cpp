/*
 * Draws barcode labels with one owned QZint encoder, either as a PDF sheet or as a single preview
 * pixmap, and leaves layout and painting to LabelSheet. printLabels refuses bad settings, points
 * the QPrinter at a fresh sheet file, opens a painter on it, expands each code into its copies and
 * paints them page by page. preview paints one label on a white pixmap and hands it to a QLabel.
 * Both put the currency symbol, read from the settings when the object is built ("$" when none is
 * stored), in front of each price.
 */
#include "barcodes/barcodeprinter.h"

#include "barcodes/logic/labelsheet.h"
#include "barcodes/logic/qzint.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSettings>

// The encoder is owned here and deleted in the destructor. The currency symbol is read only once,
// so a changed setting reaches only printers built afterwards.
BarcodePrinter::BarcodePrinter()
    : encoder(new QZint)
    , currencySymbol(
          AppContext::instance()->settings->value(QLatin1String(CURRENCY_SYMBOL), QStringLiteral("$")).toString())
{
}

BarcodePrinter::~BarcodePrinter()
{
    delete encoder;
}

QString BarcodePrinter::sheetPath()
{
    return fixedPdfPath(QStringLiteral("barcode.pdf"));
}

void BarcodePrinter::setupPdfPrinter()
{
    const QString path = sheetPath();
    clearFixedPdfFile(path);
    printer.setOutputFileName(path);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // This is the same 110 pixels per inch that LabelSheet::pageSize uses, so the page-fit checks
    // measure the same page the labels are painted on.
    printer.setResolution(LabelSheet::kResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(5, 0, 5, 0), QPageLayout::Millimeter);
    // With full page on, the painter's origin is the paper's corner, so LabelSheet's positions
    // count from the paper's edges.
    printer.setFullPage(true);
    printer.setPageOrientation(QPageLayout::Portrait);
    qDebug() << "Printer initialized to generate pdf";
    printerReady = true;
}

bool BarcodePrinter::printLabels(int symbology, int spacing, int width, int height, int quantity, int rows, int columns,
                                 const QStringList& codes, const QStringList& names, const QStringList& prices,
                                 bool printName, bool printPrice, int fontSize)
{
    const LabelSettings settings{symbology, spacing, width,   height,    fontSize,
                                 quantity,  rows,    columns, printName, printPrice};
    // The check runs again here, so a caller that skipped it still never reaches paintSheet, which
    // divides by rows and columns.
    const QString refused = LabelSheet::refusal(settings, codes.size());
    if (!refused.isEmpty()) {
        qWarning() << "Labels not printed:" << refused;
        return false;
    }
    setupPdfPrinter();
    QPainter painter;
    if (!painter.begin(&printer)) {
        qWarning() << "Cannot write the label sheet" << printer.outputFileName();
        return false;
    }
    Progress busy(AppContext::instance()->mainWindow);
    busy.show();
    // Lets the busy box paint before the long drawing blocks the event loop; user input stays
    // queued until then.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    LabelSheet::paintSheet(painter, printer, *encoder, LabelSheet::expand(codes, names, prices, quantity), settings,
                           currencySymbol);
    // The result is whether the painter finished writing the sheet.
    return painter.end();
}

void BarcodePrinter::preview(QLabel* target, int symbology, int spacing, int width, int height, const QString& code,
                             const QString& name, const QString& price, bool showName, bool showPrice, int fontSize)
{
    const bool drawable = LabelSheet::labelRefusal(width, height).isEmpty();
    // Example: a 200 by 80 target and a 300 by 100 label give a 300 by 120 pixmap, with the label
    // at x 0.
    QSize size = target->size().expandedTo(target->minimumSize());
    // Large enough for the whole label, so that Copy Image finds all of it.
    if (drawable)
        size = size.expandedTo(QSize(width, height + 20));
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    LabelSheet::prepareEncoder(*encoder, symbology, spacing);
    painter.setFont(LabelSheet::labelFont(fontSize));
    QStringList lines;
    if (showName && !name.isEmpty())
        lines << name;
    if (showPrice && !price.isEmpty())
        lines << currencySymbol + price;
    // The label's top edge is 10 pixels down; Copy Image cuts it out from there.
    // Without a code there is no label yet, and the encoder would draw its error.
    if (drawable && !code.isEmpty())
        LabelSheet::paintLabel(painter, *encoder, QRect((pixmap.width() - width) / 2, 10, width, height), lines, code);
    painter.end();
    target->setPixmap(pixmap);
}
