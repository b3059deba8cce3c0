/*
 * Prints XML report templates. The root's children are report pages; each holds ReportBand
 * elements, and each band holds TContainerField elements. After loadTemplate, and with
 * recordCounts holding one count per report page, an output call (configured printer, PDF or
 * preview) runs runLayout twice: a counting pass that finds the page total and collects numeric
 * values for aggregates, then a drawing pass with the same page breaks. Field text comes from
 * built-in variables or from setValue and setValueImage, which a receiver answers. Angle-bracket
 * expressions and print or highlight conditions run in a script engine whose Sum function reads
 * the collected values.
 */
#include "reportengine/reportengine.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/ownerfile.h"
#include "foundation/logic/textdirection.h"
#include "foundation/errordialog.h"
#include "foundation/pdfoutput.h"
#include "reportengine/logic/reporttext.h"

#include <QAction>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QScriptEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QToolBar>

using ReportText::templateNumber;

namespace {

// The file made for a PDF that was never laid out stays empty: no PDF is left behind.
void removeUnwritten(const QString& path)
{
    if (QFileInfo(path).size() == 0)
        QFile::remove(path);
}

// bandTypeText indexes this list by the BandType value, so its order has to match the enum's
// order.
const char* const kBandTypeTexts[] = {
    "ReportTitle", "PageHeader", "MasterHeader", "MasterData", "MasterFooter", "ReportSummary", "PageFooter"};

// Fill and border colour that means "none".
const QColor kNoColour(255, 255, 255, 0);

// A missing or malformed attribute reads 0.
int attributeNumber(const QDomNode& node, const QString& name)
{
    return templateNumber(node.toElement().attribute(name));
}

int bandHeight(const QDomNode& band)
{
    // A band that is absent from the page counts as height 0, so the layout can subtract bands
    // that are not there.
    return band.isNull() ? 0 : attributeNumber(band, QStringLiteral("height"));
}

// An unknown or missing value gives 0, meaning no horizontal flag.
int horizontalAlignment(const QString& text)
{
    if (text == QLatin1String("hJustify"))
        return Qt::AlignJustify;
    if (text == QLatin1String("hCenter"))
        return Qt::AlignHCenter;
    if (text == QLatin1String("hLeft"))
        return Qt::AlignLeft;
    if (text == QLatin1String("hRight"))
        return Qt::AlignRight;
    return 0;
}

// The side a field's text keeps on a mirrored page: left and right change places.
int mirroredAlignment(int horizontal)
{
    if (horizontal & (Qt::AlignHCenter | Qt::AlignJustify))
        return horizontal;
    // Example: AlignLeft becomes AlignRight, AlignRight becomes AlignLeft, and 0 (no flag) also
    // becomes AlignRight.
    return horizontal & Qt::AlignRight ? Qt::AlignLeft : Qt::AlignRight;
}

int verticalAlignment(const QString& text)
{
    if (text == QLatin1String("vCenter"))
        return Qt::AlignVCenter;
    if (text == QLatin1String("vBottom"))
        return Qt::AlignBottom;
    if (text == QLatin1String("vTop"))
        return Qt::AlignTop;
    return 0;
}

Qt::PenStyle borderPenStyle(const QString& text)
{
    if (text == QLatin1String("dashed"))
        return Qt::DashLine;
    if (text == QLatin1String("dotted"))
        return Qt::DotLine;
    if (text == QLatin1String("dot-dash"))
        return Qt::DashDotLine;
    if (text == QLatin1String("dot-dot-dash"))
        return Qt::DashDotDotLine;
    // Anything else, including a missing attribute, draws solid.
    return Qt::SolidLine;
}

// Template units to device pixels: single precision, fraction dropped.
int toDevice(int units, float scale)
{
    // Example: 3 units at scale 1.7 give 5.1, stored as 5.
    return static_cast<int>(static_cast<float>(units) * scale);
}

bool followsAggregateName(const QString& text)
{
    // A substring test in any case, so any text that contains one of these words before a token
    // makes evaluateExpression pass that token as a name.
    const QString upper = text.toUpper();
    return upper.contains(QLatin1String("SUM")) || upper.contains(QLatin1String("AVG"))
        || upper.contains(QLatin1String("COUNT"));
}

// Text between tokens of an expression, made ready for the script engine:
// aggregate names become calls of the one native function "Sum" with a mode.
QString scriptText(QString text)
{
    // Example: "Avg(" becomes "Sum(1,", so Avg([qty]) ends up as Sum(1,'[qty]') once
    // evaluateExpression has quoted the token. Modes 0, 1 and 2 are what aggregate switches on.
    text.replace(QLatin1String("Sum("), QLatin1String("Sum(0,"), Qt::CaseInsensitive);
    text.replace(QLatin1String("Avg("), QLatin1String("Sum(1,"), Qt::CaseInsensitive);
    text.replace(QLatin1String("Count("), QLatin1String("Sum(2,"), Qt::CaseInsensitive);
    text.replace(QLatin1Char('['), QLatin1String("'["));
    text.replace(QLatin1Char(']'), QLatin1String("]'"));
    // The angle brackets only mark an expression inside a field's text; they are not part of the
    // script.
    text.remove(QLatin1Char('<'));
    text.remove(QLatin1Char('>'));
    return text;
}

bool isBracketToken(const QString& piece)
{
    // Both characters anywhere in the piece, not checked for order.
    return piece.contains(QLatin1Char('[')) && piece.contains(QLatin1Char(']'));
}

QString propertyWord(ReportEngine::HighlightProperty property)
{
    // The words that name a property inside a highlighting item.
    switch (property) {
    case ReportEngine::Bold:
        return QStringLiteral("bold");
    case ReportEngine::Italic:
        return QStringLiteral("italic");
    case ReportEngine::Underline:
        return QStringLiteral("underline");
    case ReportEngine::FontColor:
        return QStringLiteral("fontColor");
    case ReportEngine::BackgroundColor:
        return QStringLiteral("backgroundColor");
    }
    return QString();
}

QString propertyAttribute(ReportEngine::HighlightProperty property)
{
    // The field attributes that hold a property's plain value.
    switch (property) {
    case ReportEngine::Bold:
        return QStringLiteral("fontBold");
    case ReportEngine::Italic:
        return QStringLiteral("fontItalic");
    case ReportEngine::Underline:
        return QStringLiteral("fontUnderline");
    case ReportEngine::FontColor:
        return QStringLiteral("fontColor");
    case ReportEngine::BackgroundColor:
        return QStringLiteral("backgroundColor");
    }
    return QString();
}

} // namespace

ReportEngine::ReportEngine(QWidget* parent)
    : QWidget(parent)
    , document(new QDomDocument(QStringLiteral("Reports")))
{
}

ReportEngine::~ReportEngine()
{
    delete document;
}

QString ReportEngine::bandTypeText(BandType kind)
{
    return QString::fromLatin1(kBandTypeTexts[kind]);
}

// ---------------------------------------------------------------------------
// Template and layout

bool ReportEngine::loadTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !document->setContent(&file)) {
        document->clear(); // a half-parsed template prints nothing
        return false;
    }

    // Every root child is a report page with a printable area; anything else
    // would break the page loop or divide by zero, so such a template is refused.
    const QDomNodeList pages = document->documentElement().childNodes();
    // Any non-element child, such as a comment node, counts as a page without a printable area and
    // gets the template refused.
    for (int i = 0; i < pages.count(); ++i) {
        const QDomElement page = pages.at(i).toElement();
        const bool printable = !page.isNull()
            && attributeNumber(page, QStringLiteral("pageHeight"))
                > attributeNumber(page, QStringLiteral("marginsTop"))
                    + attributeNumber(page, QStringLiteral("marginsBottom"))
            && attributeNumber(page, QStringLiteral("pageWidth"))
                > attributeNumber(page, QStringLiteral("marginsLeft"))
                    + attributeNumber(page, QStringLiteral("marginsRight"));
        if (!printable) {
            qDebug() << "Report template" << path << "has a report page" << i << "without a printable area";
            document->clear();
            return false;
        }
    }
    return true;
}

QDomNode ReportEngine::findBand(QDomElement reportPage, BandType kind)
{
    const QString text = bandTypeText(kind);
    for (QDomElement band = reportPage.firstChildElement(QStringLiteral("ReportBand")); !band.isNull();
         band = band.nextSiblingElement(QStringLiteral("ReportBand"))) {
        if (band.attribute(QStringLiteral("type")) == text)
            return band;
    }
    return QDomNode();
}

void ReportEngine::applyPageSettings(QPrinter* printer, QDomElement reportPage)
{
    // Kept in template units for the layout and mirroring arithmetic below.
    pageHeight = attributeNumber(reportPage, QStringLiteral("pageHeight"));
    pageWidth = attributeNumber(reportPage, QStringLiteral("pageWidth"));
    marginsLeft = attributeNumber(reportPage, QStringLiteral("marginsLeft"));
    marginsRight = attributeNumber(reportPage, QStringLiteral("marginsRight"));
    marginsTop = attributeNumber(reportPage, QStringLiteral("marginsTop"));
    marginsBottom = attributeNumber(reportPage, QStringLiteral("marginsBottom"));

    // Quarter millimetres to whole millimetres; the 0.01 mm keeps a margin of 0
    // from being read as "no margin set". A printer that is already printing
    // refuses a new layout (except PDF output), so an unchanged one is not set.
    const QPageLayout layout(QPageSize(QSizeF(pageWidth / 4, pageHeight / 4), QPageSize::Millimeter),
        attributeNumber(reportPage, QStringLiteral("orientation")) == 1 ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait,
        QMarginsF(marginsLeft / 4 + 0.01, marginsTop / 4 + 0.01, marginsRight / 4 + 0.01, marginsBottom / 4 + 0.01),
        QPageLayout::Millimeter);
    if (!printer->pageLayout().isEquivalentTo(layout))
        printer->setPageLayout(layout);

    // The scales are device pixels per template unit. loadTemplate has checked that both divisors
    // are positive. Example: a paint height of 6800 px over 1108 units gives scaleY of about 6.14.
    const QRect pageRect = printer->pageLayout().paintRectPixels(printer->resolution());
    scaleY = static_cast<float>(double(pageRect.height()) / double(pageHeight - marginsBottom - marginsTop));
    scaleX = static_cast<float>(double(pageRect.width()) / double(pageWidth - marginsRight - marginsLeft));

    // The first band of each type on this page; a missing type stays a null node, which every
    // render step skips.
    reportTitleBand = findBand(reportPage, ReportTitle);
    pageHeaderBand = findBand(reportPage, PageHeader);
    pageFooterBand = findBand(reportPage, PageFooter);
    masterFooterBand = findBand(reportPage, MasterFooter);
    reportSummaryBand = findBand(reportPage, ReportSummary);
    masterDataBand = findBand(reportPage, MasterData);
    masterHeaderBand = findBand(reportPage, MasterHeader);
}

int ReportEngine::reportPageCount() const
{
    // Every child counts; loadTemplate has already refused templates in which one is not an
    // element.
    return document->documentElement().childNodes().count();
}

QDomElement ReportEngine::reportPageElement(int index) const
{
    return document->documentElement().childNodes().at(index).toElement();
}

int ReportEngine::printableHeight() const
{
    // In template units, the height available to bands.
    return pageHeight - marginsTop - marginsBottom;
}

bool ReportEngine::runLayout(QPrinter* printer)
{
    // Nothing to lay out: no blank sheet is printed.
    if (reportPageCount() == 0) {
        qDebug() << "Report template holds no report page; nothing is printed";
        return false;
    }
    // The first printed page takes its size when the painter begins.
    applyPageSettings(printer, reportPageElement(0));
    if (!painter.begin(printer)) {
        // A locked PDF file stays as it was; the caller still opens it.
        qDebug() << "Report output could not be started on" << printer->outputFileName() << printer->printerName();
        // Returning true keeps the callers from deleting the file and lets them open it.
        return true;
    }

    // The counting pass finds the number of pages and collects the aggregate
    // values; the drawing pass takes the same page breaks.
    pageNumber = 1;
    // During this pass totalPages still holds an earlier value; only after the loop does it hold
    // the final count that the drawing pass prints.
    for (int i = 0; i < reportPageCount(); ++i) {
        currentReport = i;
        renderReportPage(printer, false, i);
        totalPages = pageNumber;
    }

    pageNumber = 1;
    for (int i = 0; i < reportPageCount(); ++i) {
        currentReport = i;
        renderReportPage(printer, true, i);
    }
    painter.end();
    return true;
}

void ReportEngine::renderReportPage(QPrinter* printer, bool draw, int reportIndex)
{
    // Set again for each report page, so each one can have its own size, margins and bands.
    applyPageSettings(printer, reportPageElement(reportIndex));
    painter.setBackgroundMode(Qt::TransparentMode);

    int y = 0;
    // Later report pages start on a new sheet; the first one starts at the top of the page the
    // painter began.
    if (reportIndex > 0)
        startNewPage(printer, y, draw);

    renderReportTitle(printer, y, draw);
    renderPageHeader(printer, y, draw);
    renderMasterHeader(printer, y, draw);
    // The page footer sits at a fixed place at the bottom and does not move y, so it can be drawn
    // before the data.
    renderPageFooter(draw);
    renderMasterData(printer, y, draw, reportIndex);
    renderMasterFooter(printer, y, draw);
    renderReportSummary(printer, y, draw);
}

void ReportEngine::startNewPage(QPrinter* printer, int& currentY, bool draw)
{
    // The counting pass only counts pages. It still adds the page header's height, so both passes
    // break at the same places.
    if (draw) {
        printer->newPage();
        painter.setBackgroundMode(Qt::TransparentMode);
    }
    ++pageNumber;
    currentY = 0;
    renderPageHeader(printer, currentY, draw);
    renderPageFooter(draw);
}

void ReportEngine::renderReportTitle(QPrinter*, int& currentY, bool draw)
{
    if (reportTitleBand.isNull())
        return;
    if (draw)
        drawBandFields(reportTitleBand, currentY);
    currentY += bandHeight(reportTitleBand);
}

void ReportEngine::renderPageHeader(QPrinter*, int& currentY, bool draw)
{
    if (pageHeaderBand.isNull())
        return;
    if (draw)
        drawBandFields(pageHeaderBand, currentY);
    currentY += bandHeight(pageHeaderBand);
}

void ReportEngine::renderMasterHeader(QPrinter*, int& currentY, bool draw)
{
    if (masterHeaderBand.isNull())
        return;
    if (draw)
        drawBandFields(masterHeaderBand, currentY);
    currentY += bandHeight(masterHeaderBand);
}

void ReportEngine::renderMasterData(QPrinter* printer, int& currentY, bool draw, int reportIndex)
{
    // No data band, no count for this report page, or a count of 0 or less: the data rows are
    // skipped.
    if (masterDataBand.isNull() || reportIndex >= recordCounts.size() || recordCounts.at(reportIndex) <= 0)
        return;

    const int height = bandHeight(masterDataBand);
    // Room is left for the page footer and the master footer. Example: printable 1108, footer 60
    // and master footer 40 give a limit of 1008, so a 50-unit band at y 980 moves to a new page.
    const int limit = printableHeight() - bandHeight(pageFooterBand) - bandHeight(masterFooterBand);
    for (int record = 0; record < recordCounts.at(reportIndex); ++record) {
        currentRecord = record;
        if (height + currentY > limit) {
            startNewPage(printer, currentY, draw);
            // The master header is repeated after each break, below the page header.
            renderMasterHeader(printer, currentY, draw);
        }
        if (draw)
            drawBandFields(masterDataBand, currentY);
        else
            collectBandAggregates(masterDataBand);
        currentY += height;
    }
}

void ReportEngine::renderMasterFooter(QPrinter* printer, int& currentY, bool draw)
{
    if (masterFooterBand.isNull())
        return;
    const int height = bandHeight(masterFooterBand);
    // Checked against the full printable height, because the data limit already kept the footer's
    // room.
    if (currentY + height > printableHeight())
        startNewPage(printer, currentY, draw);
    if (draw)
        drawBandFields(masterFooterBand, currentY);
    currentY += height;
}

void ReportEngine::renderReportSummary(QPrinter* printer, int& currentY, bool draw)
{
    if (reportSummaryBand.isNull())
        return;
    // The summary keeps twice its own height free below it.
    const int height = bandHeight(reportSummaryBand);
    // Example: printable 1108 and summary 100 start a new page once y passes 908.
    if (currentY + height > printableHeight() - height)
        startNewPage(printer, currentY, draw);
    if (draw)
        drawBandFields(reportSummaryBand, currentY);
    currentY += height;
}

void ReportEngine::renderPageFooter(bool draw)
{
    if (pageFooterBand.isNull() || !draw)
        return;
    // Placed so the footer's bottom edge meets the bottom of the printable area.
    drawBandFields(pageFooterBand, printableHeight() - bandHeight(pageFooterBand));
}

void ReportEngine::drawBandFields(QDomNode band, int bandTop)
{
    for (QDomElement field = band.firstChildElement(QStringLiteral("TContainerField")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("TContainerField"))) {
        // May run a script condition, which can ask for field values.
        if (!isFieldPrinted(field))
            continue;

        QFont font(field.attribute(QStringLiteral("fontFamily")));
        // A size of 0, or a missing size, keeps the family's default size.
        const int pointSize = templateNumber(field.attribute(QStringLiteral("fontSize")));
        if (pointSize > 0)
            font.setPointSize(pointSize);
        // Highlighting can replace the plain bold, italic and underline attributes when its
        // condition holds.
        font.setWeight(applyHighlighting(field, Bold).toInt() != 0 ? QFont::Bold : QFont::Normal);
        font.setItalic(applyHighlighting(field, Italic).toInt() != 0);
        font.setUnderline(applyHighlighting(field, Underline).toInt() != 0);
        painter.setFont(font);
        painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));

        // The engine widget's own layout direction decides whether the page is mirrored.
        const bool mirrored = layoutDirection() == Qt::RightToLeft;
        int x = toDevice(templateNumber(field.attribute(QStringLiteral("left"))), scaleX);
        // The band's top is added before scaling, so the field's top is relative to its band.
        const int y = toDevice(templateNumber(field.attribute(QStringLiteral("top"))) + bandTop, scaleY);
        // The width loses one unit before scaling, so a width of 0 comes out negative; labelImage
        // reads a negative size as "use the image's own size".
        int w = toDevice(templateNumber(field.attribute(QStringLiteral("width"))) - 1, scaleX);
        int h = toDevice(templateNumber(field.attribute(QStringLiteral("height"))), scaleY);
        const int horizontal = horizontalAlignment(field.attribute(QStringLiteral("aligmentH")));
        const int alignment = (mirrored ? mirroredAlignment(horizontal) : horizontal)
            | verticalAlignment(field.attribute(QStringLiteral("aligmentV")));
        // Kept unmirrored, so the image case can mirror again once it knows its real width.
        const int left = x;
        if (mirrored)
            x = mirroredX(left, w);
        // Each text runs in the direction of its own first letters, so that a
        // number, date or code on a right-to-left page still reads as written.
        painter.setLayoutDirection(mirrored ? Qt::LayoutDirectionAuto : Qt::LeftToRight);

        const QColor background = parseRgbaColor(applyHighlighting(field, BackgroundColor).toString());
        // Filled one pixel inside the border lines.
        if (background != kNoColour)
            painter.fillRect(x + 1, y + 1, w - 2, h - 2, background);

        QPen borderPen = painter.pen();
        QString borderWidth = field.attribute(QStringLiteral("borderWidth"), QStringLiteral("1"));
        // Example: "2px" gives a 10-pixel pen; a missing attribute reads "1" and gives 5.
        borderPen.setWidth(templateNumber(borderWidth.remove(QLatin1String("px"))) * 5);
        borderPen.setStyle(borderPenStyle(field.attribute(QStringLiteral("borderStyle"), QStringLiteral("solid"))));
        // Top, bottom, left, right, in the same order as borderAttributes.
        const QLine borders[] = {QLine(x, y, x + w, y), QLine(x, y + h, x + w, y + h), QLine(x, y, x, y + h),
            QLine(x + w, y, x + w, y + h)};
        // On a mirrored page the template's left border is drawn on the right side, and the other
        // way round.
        const char* const borderAttributes[] = {"borderTop", "borderBottom", mirrored ? "borderRight" : "borderLeft",
                                                mirrored ? "borderLeft" : "borderRight"};
        for (int i = 0; i < 4; ++i) {
            const QColor colour = parseRgbaColor(field.attribute(QString::fromLatin1(borderAttributes[i])));
            if (colour == kNoColour)
                continue;
            borderPen.setColor(colour);
            painter.setPen(borderPen);
            painter.drawLine(borders[i]);
        }

        const QString type = field.attribute(QStringLiteral("type"), QStringLiteral("label"));
        const QString value = field.attribute(QStringLiteral("value"));
        if (type == QLatin1String("label")) {
            // Display mode: tokens are replaced by their text, and angle expressions are
            // evaluated.
            const QString text = substituteVariables(value, false, false);
            borderPen.setColor(parseRgbaColor(applyHighlighting(field, FontColor).toString()));
            painter.setPen(borderPen);
            // The text starts 10 pixels inside the left edge, wraps, and may run past the box.
            painter.drawText(QRect(x + 10, y, w - 10, h), alignment | Qt::TextWordWrap | Qt::TextDontClip, text);
        } else if (type == QLatin1String("labelImage")) {
            const QImage image = requestImage(value);
            if (image.isNull())
                continue;
            // Example: a width attribute of 0 gives w below zero, so both sizes are taken from the
            // image; a height of 0 does not count as negative.
            if (w < 0 || h < 0) {
                w = toDevice(image.width() - 1, scaleX);
                h = toDevice(image.height() - 1, scaleY);
                if (mirrored)
                    x = mirroredX(left, w);
            }
            painter.drawImage(QRect(x, y, w, h), image);
        } else if (type == QLatin1String("image")) {
            // Loaded from the file named in "picture" and drawn at its own pixel size, without
            // scaling.
            const QImage picture(field.attribute(QStringLiteral("picture"), QStringLiteral("text")));
            if (!picture.isNull())
                painter.drawImage(QPoint(mirrored ? mirroredX(left, picture.width()) : x, y), picture);
        }
    }
}

int ReportEngine::mirroredX(int x, int width) const
{
    // Reflects within the printable width. Example: a width of 4800 px, x 240 and w 600 give 3960.
    return toDevice(pageWidth - marginsLeft - marginsRight, scaleX) - x - width;
}

// Reads up to four numbers between the parentheses, or the whole text when there are none, each
// clamped to 0..255. Missing ones stay 0, so "rgb(10,20,30)" is fully transparent and
// "rgba(255,0,0,255)" is opaque red.
QColor ReportEngine::parseRgbaColor(const QString& text)
{
    const int open = text.indexOf(QLatin1Char('('));
    const int start = open < 0 ? 0 : open + 1;
    const int close = text.indexOf(QLatin1Char(')'), start);
    const QStringList parts = text.mid(start, close < 0 ? -1 : close - start).split(QLatin1Char(','));
    int components[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        components[i] = qBound(0, parts.at(i).trimmed().toInt(), 255);
    return QColor(components[0], components[1], components[2], components[3]);
}

// ---------------------------------------------------------------------------
// Field values, expressions and aggregates

QString ReportEngine::requestValue(const QString& token)
{
    QString name = token;
    // Example: "[qty]" is asked for as "qty".
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // A built-in name is answered here and never reaches setValue.
    QVariant value = builtinVariable(name);
    if (value.isNull()) {
        // Copies: a receiver writing into the references must not move the layout.
        int record = currentRecord;
        emit setValue(record, name, value, currentReport);
    }
    // An unanswered token stays null and prints as empty text.
    return value.toString();
}

QImage ReportEngine::requestImage(const QString& token)
{
    // Transparent until a receiver replaces it, so an unanswered image shows nothing.
    QImage image(500, 500, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QString name = token;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    int record = currentRecord;
    emit setValueImage(record, name, image, currentReport);
    return image;
}

QVariant ReportEngine::builtinVariable(const QString& name)
{
    // Matched by substring, in this order: any name containing "Date" or "Time" takes the current
    // date or time, and "TotalPages" is tested before "Page" so that it is not read as the page
    // number.
    if (name.contains(QLatin1String("Date")))
        return QDate::currentDate().toString(AppContext::instance()->dateFormat());
    if (name.contains(QLatin1String("Time")))
        return QTime::currentTime().toString(Qt::TextDate);
    if (name.contains(QLatin1String("TotalPages")))
        return QString::number(totalPages);
    if (name.contains(QLatin1String("Page")))
        return QString::number(pageNumber);
    if (name.contains(QLatin1String("LineNo")))
        return QString::number(currentRecord + 1);
    return QVariant();
}

// expression true turns each token into a script literal; collect true also stores numeric token
// values for the aggregates.
QString ReportEngine::substituteVariables(const QString& text, bool expression, bool collect)
{
    QString result;
    for (const QString& piece : ReportText::splitValuePieces(text, expression)) {
        // A token inside an angle piece is left for the expression evaluation.
        if (isBracketToken(piece) && !piece.contains(QLatin1Char('<'))) {
            const QString value = requestValue(piece);
            if (expression) {
                result += ReportText::scriptLiteral(value);
                continue;
            }
            if (collect) {
                bool isNumber = false;
                const double number = value.toDouble(&isNumber);
                // The key is the record and the bracketed token, so repeated layouts (such as each
                // preview repaint) do not add a value twice.
                const bool known = std::any_of(aggregateValues.cbegin(), aggregateValues.cend(),
                    [&](const AggregateValue& v) { return v.recordNo == currentRecord && v.paramName == piece; });
                if (isNumber && !known)
                    aggregateValues.append({piece, number, currentRecord});
            }
            // On a mirrored page a value keeps its own direction within the
            // caption around it, so that a date and time read as written.
            result += layoutDirection() == Qt::RightToLeft ? embeddedInOwnDirection(value) : value;
            continue;
        }

        QString other = piece;
        // Angle variables are replaced before the expression check, so they never reach the script
        // engine.
        other.replace(QLatin1String("<Date>"), builtinVariable(QStringLiteral("Date")).toString());
        other.replace(QLatin1String("<Time>"), QTime::currentTime().toString(Qt::TextDate));
        other.replace(QLatin1String("<Page>"), QString::number(pageNumber));
        other.replace(QLatin1String("<TotalPages>"), QString::number(totalPages));
        other.replace(QLatin1String("<LineNo>"), QString::number(currentRecord + 1));
        // In a script the whole text is the expression; only a field's display
        // text holds expressions of its own.
        if (!expression && other.contains(QLatin1Char('<')) && other.contains(QLatin1Char('>')))
            other = evaluateExpression(other);
        result += other;
    }
    return result;
}

QString ReportEngine::evaluateExpression(const QString& expression)
{
    // The script is built part by part, so a value can never be taken for
    // template text: plain tokens become literals, tokens named in an aggregate
    // stay names for the aggregate function.
    const QStringList parts = splitBracketTokens(expression);
    QString script;
    // Example: "<Sum([qty])*2>" splits into "<Sum(", "[qty]" and ")*2>", and becomes the script
    // Sum(0,'[qty]')*2.
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        if (!isBracketToken(part))
            script += scriptText(part);
        else if (i >= 1 && !followsAggregateName(parts.at(i - 1)))
            script += ReportText::scriptLiteral(requestValue(part));
        else
            script += ReportText::quotedString(part);
    }
    return evaluateScript(script).text;
}

ReportEngine::ScriptResult ReportEngine::evaluateScript(const QString& script)
{
    // A fresh script engine for each call. Sum's data points back to this engine, which is how
    // scriptAggregate finds the collected values.
    QScriptEngine scriptEngine;
    QScriptValue sum = scriptEngine.newFunction(scriptAggregate);
    sum.setData(scriptEngine.newQObject(this));
    scriptEngine.globalObject().setProperty(QStringLiteral("Sum"), sum);
    const QScriptValue result = scriptEngine.evaluate(script);
    // Both views of the result are returned: text for display and colours, an integer for
    // conditions.
    return {result.toString(), result.toInt32()};
}

// Unlike splitValuePieces, only square brackets cut the text. A "[" starts a new part, and a "]"
// closes the current part even when it opened with no "[".
QStringList ReportEngine::splitBracketTokens(const QString& text)
{
    QStringList parts;
    QString current;
    for (const QChar c : text) {
        if (c == '[') {
            if (!current.isEmpty())
                parts.append(current);
            current = c;
        } else if (c == ']') {
            current.append(c);
            parts.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    if (!current.isEmpty())
        parts.append(current);
    return parts;
}

QScriptValue ReportEngine::scriptAggregate(QScriptContext* context, QScriptEngine*)
{
    const auto* engine = qobject_cast<ReportEngine*>(context->callee().data().toQObject());
    // Without an engine behind the call, the aggregate is 0.
    if (!engine)
        return QScriptValue(0);
    return QScriptValue(engine->aggregate(context->argument(0).toInt32(), context->argument(1).toString()));
}

double ReportEngine::aggregate(int mode, const QString& name) const
{
    double sum = 0;
    int count = 0;
    // Names are compared with their brackets, as collected. Example: values 2, 3 and 5 under
    // "[qty]" give sum 10, average 3.33 and count 3; with no values every mode gives 0.
    for (const AggregateValue& value : aggregateValues) {
        if (value.paramName == name) {
            sum += value.value;
            ++count;
        }
    }
    switch (mode) {
    case 0:
        return sum;
    case 1:
        return count == 0 ? 0 : sum / count;
    case 2:
        return count;
    default:
        return 0;
    }
}

void ReportEngine::collectBandAggregates(QDomNode band)
{
    for (QDomElement field = band.firstChildElement(QStringLiteral("TContainerField")); !field.isNull();
         field = field.nextSiblingElement(QStringLiteral("TContainerField"))) {
        // Only printed label fields are read, and only numeric token values are stored.
        if (isFieldPrinted(field)
            && field.attribute(QStringLiteral("type"), QStringLiteral("label")) == QLatin1String("label"))
            substituteVariables(field.attribute(QStringLiteral("value")), false, true);
    }
}

bool ReportEngine::isFieldPrinted(QDomElement field)
{
    const QString printing = field.attribute(QStringLiteral("printing"), QStringLiteral("1"));
    // One character reads as a number, so "0" hides the field and "1" (the default) prints it.
    // Longer text is a script. Example: "[qty]>0" with qty 5 runs 5>0 and prints.
    if (printing.size() < 2)
        return printing.toInt() != 0;
    return evaluateScript(substituteVariables(printing, true, false)).integer != 0;
}

QVariant ReportEngine::plainProperty(const QDomElement& field, HighlightProperty property) const
{
    const QString text = field.attribute(propertyAttribute(property));
    // Colours are kept as text for parseRgbaColor; the other properties are read as integers, with
    // 0 when missing.
    if (property == FontColor || property == BackgroundColor)
        return text;
    return text.toInt();
}

QVariant ReportEngine::applyHighlighting(QDomElement field, HighlightProperty property)
{
    // The first part is the condition; each later part is one property item, and the first item
    // that contains the property's word wins.
    const QStringList parts = field.attribute(QStringLiteral("highlighting")).split(QLatin1Char(';'));
    // No condition, or no item for this property: the plain attribute applies
    // (an empty value would hide the text and drop the fill).
    if (parts.size() < 2)
        return plainProperty(field, property);

    const QString& condition = parts.first();
    const QString word = propertyWord(property);
    for (int i = 1; i < parts.size(); ++i) {
        if (parts.at(i).isEmpty() || !parts.at(i).contains(word))
            continue;
        QString rest = parts.at(i);
        rest.remove(word + QLatin1Char('='));
        if (property == FontColor || property == BackgroundColor) {
            // The quote goes after the item's first character, and the plain colour becomes the
            // else branch. Example: with condition C, item "fontColor=?rgba(255,0,0,255)" and
            // plain colour P, the script is C?'rgba(255,0,0,255)':'P'.
            rest.insert(1, QLatin1Char('\''));
            const QString script = substituteVariables(condition + rest, true, false) + QLatin1String("':'")
                + plainProperty(field, property).toString() + QLatin1Char('\'');
            return evaluateScript(script).text;
        }
        return evaluateScript(substituteVariables(condition + rest, true, false)).integer;
    }
    return plainProperty(field, property);
}

// ---------------------------------------------------------------------------
// Outputs

QString ReportEngine::pdfFolder()
{
    // The callers add a file name that begins with "/".
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

void ReportEngine::prepareOutputFile(const QString& path)
{
    // A file that will not go is left as it is: never opened to other accounts.
    // The new one is made for its owner only before the printer writes into
    // it, which keeps its mode: a receipt names customers and amounts.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (makeOwnerOnlyFile(path))
        return;
    QMessageBox::warning(noticeParent(), tr("PDF Print"),
        tr("File [%1] is already opened, or locked. Please close this PDF file and print again.")
            .arg(QFileInfo(path).absoluteFilePath()),
        QMessageBox::Ok);
}

// A notice goes over the screen that printed: the sale screen runs full-screen
// above the main window and would hide a box owned by it, which then takes the
// cashier's keys unseen.
QWidget* ReportEngine::noticeParent() const
{
    return parentWidget() ? parentWidget() : AppContext::instance()->mainWindow;
}

void ReportEngine::openPdf(const QString& path)
{
    openWrittenFile(path, noticeParent());
}

void ReportEngine::printToConfiguredPrinter(const PrinterChoice& choice)
{
    QPrinter printer(QPrinter::HighResolution);
    const QSettings* settings = AppContext::instance()->settings;
    const QString printerName = settings->value(QString::fromLatin1(choice.printerNameKey)).toString();
    // With no setting stored, output goes to PDF.
    bool toPdf = settings->value(QString::fromLatin1(choice.printToPdfKey), true).toBool();

    printer.setPrinterName(printerName);
    if (toPdf) {
        // The tip is shown on every print made to PDF.
        showPdfTip(choice);
    } else if (printer.outputFormat() == QPrinter::PdfFormat) {
        // No printer chosen, or not installed: the print system falls back to a
        // PDF printer without a file, so the output goes to the fixed PDF file.
        qDebug() << "No printer" << printerName << "for" << choice.printerNameKey
                 << "- printing to the PDF file instead";
        toPdf = true;
    }

    // pdfFileName starts with "/", so it joins the folder directly.
    const QString path = pdfFolder() + QLatin1String(choice.pdfFileName);
    if (toPdf) {
        prepareOutputFile(path);
        printer.setOutputFileName(path);
    }
    const bool laidOut = runLayout(&printer);
    // No layout means no PDF: the empty file is removed, and nothing is opened.
    if (toPdf && !laidOut)
        removeUnwritten(path);
    if (laidOut && toPdf)
        openPdf(path);
}

void ReportEngine::showPdfTip(const PrinterChoice& choice)
{
    ErrorDialog tip(QString::fromLatin1(choice.tipKey), choice.tipTitle, choice.tipText, parentWidget());
    tip.exec();
}

void ReportEngine::printToPrinter(bool reportPrinter)
{
    if (reportPrinter) {
        printToConfiguredPrinter({"ReportPrintToPDF", "reportPrinter", "err_msg_2", tr("Print to PDF"),
            tr("Please change Report printer settings from Settings dialog. Currently it is configured to print "
               "to PDF file."),
            "/pdf_print.pdf"});
    } else {
        printToConfiguredPrinter({"ReceiptPrintToPDF", "receiptPrinter", "err_msg_1", tr("Print to PDF"),
            tr("Please change Point of Sale printer settings from Settings dialog. Currently it is configured to "
               "print to PDF file."),
            "/pdf_print.pdf"});
    }
}

void ReportEngine::printToSecondaryPrinter()
{
    printToConfiguredPrinter({"SecondaryPrintToPDF", "secondaryPrinter", "err_msg_47", tr("Secondary Print to PDF"),
        tr("Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured "
           "to print to PDF file."),
        "/pdf_print_secondary.pdf"});
}

void ReportEngine::printToPdf(const QString& fileName, bool openAfter, bool secondary)
{
    QPrinter printer(QPrinter::HighResolution);
    QString path = pdfFolder() + QLatin1Char('/');
    // An empty name falls back to the fixed file, which depends on whether secondary is set.
    if (!fileName.isEmpty())
        path += fileName;
    else
        path += secondary ? QLatin1String("pdf_print_secondary.pdf") : QLatin1String("pdf_print.pdf");

    prepareOutputFile(path);
    printer.setOutputFileName(path);
    if (!runLayout(&printer))
        removeUnwritten(path);
    else if (printer.outputFormat() == QPrinter::PdfFormat && openAfter)
        openPdf(path);
}

void ReportEngine::showPrintPreview(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // An empty printer name, so the preview is not tied to a configured printer.
    printer.setPrinterName(QString());
    previewDialog = new QPrintPreviewDialog(&printer, parent);

    previewWidget = previewDialog->findChild<QPrintPreviewWidget*>();
    if (previewWidget)
        previewWidget->setZoomMode(QPrintPreviewWidget::FitToWidth);
    // The preview asks for a repaint whenever it needs one; each request runs the whole two-pass
    // layout again.
    connect(previewDialog, &QPrintPreviewDialog::paintRequested, this, &ReportEngine::printPreview);

    if (auto* toolBar = previewDialog->findChild<QToolBar*>()) {
        auto* close = new QAction(QIcon(QStringLiteral(":/resources/images/close.png")), tr("&Close..."), previewDialog);
        toolBar->addAction(close);
        toolBar->update();
        connect(close, &QAction::triggered, this, &ReportEngine::closePreview);
    }

    // Almost the whole available area of the primary screen, with small margins.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    previewDialog->setGeometry(QRect(QPoint(area.left() + 5, area.top() + 30),
        QPoint(area.right() - 6, area.bottom() - 6)));

    // Saved for the event filter, which looks for the page-navigation action when the preview is
    // shown.
    previewActions = previewDialog->findChildren<QAction*>();
    if (previewWidget)
        previewWidget->installEventFilter(this);

    previewDialog->setModal(false);
    // The preview's first layout starts counting pages from 1.
    pageNumber = 1;
    previewDialog->exec();
    // The pointers are cleared, so closePreview and eventFilter find no preview once it is gone.
    delete previewDialog;
    previewDialog = nullptr;
    previewWidget = nullptr;
    previewActions.clear();
}

void ReportEngine::printPreview(QPrinter* printer)
{
    // The preview's Print may send the document to a file the user named (the
    // print dialog's file, the PDF export): made like the program's own.
    if (!printer->outputFileName().isEmpty())
        prepareOutputFile(printer->outputFileName());
    runLayout(printer);
}

void ReportEngine::closePreview()
{
    if (previewDialog)
        previewDialog->close();
}

bool ReportEngine::eventFilter(QObject* watched, QEvent* event)
{
    // The preview opens on its first page.
    if (watched == previewWidget && event->type() == QEvent::Show) {
        // Triggers every action whose text contains "Previous page", once, when the preview widget
        // is shown.
        for (QAction* action : qAsConst(previewActions)) {
            if (action->text().contains(QLatin1String("Previous page"), Qt::CaseInsensitive))
                action->trigger();
        }
        return true;
    }
    return QObject::eventFilter(watched, event);
}
