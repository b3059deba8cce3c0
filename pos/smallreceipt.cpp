/*
 * Lays out a sale receipt on a page sized for a thermal roll and paints it there. The paper length
 * comes from the number of sale lines and promo lines (paperSize, setupPage). The painter reads
 * the page rectangle when it is built, so setupPage must run before paint. paint creates a
 * ReceiptPainter that holds the QPainter, the page size, the line height and the running y. It
 * then draws the company block, the header, the item table, the totals and the closing notes in
 * that order, moving y down after each row. Right-to-left layouts mirror each box's x position and
 * embed values in their own direction.
 */
#include "pos/smallreceipt.h"

#include "foundation/logic/textdirection.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Painting state of one receipt: the painter, the page and the running y.
class ReceiptPainter
{
public:
    // Building the QPainter on the printer starts painting at once. All later x, y and widths are
    // device pixels at the printer's resolution.
    explicit ReceiptPainter(QPrinter* printer)
        : printer(printer)
        , painter(printer)
    {
        const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
        width = page.width();
        pageHeight = page.height();
        // Every row step uses the line height taken from this font, measured at the printer's
        // resolution.
        receiptFont = QFont(QStringLiteral("Arial"), 7, QFont::Normal);
        amountFont = receiptFont;
        // Amounts are measured and drawn with this fixed-pitch variant. The names and labels keep
        // the plain receipt font.
        amountFont.setFixedPitch(true);
        painter.setFont(receiptFont);
        // The painter follows the application's direction; mirrored() reads it back from here.
        painter.setLayoutDirection(QGuiApplication::layoutDirection());
        lineHeight = painter.fontMetrics().height();
    }

    void turnUpsideDown()
    {
        // Rotating 180 degrees about the origin would move the page to negative coordinates.
        // Translating by the full width and height first keeps later coordinates inside 0..width
        // and 0..pageHeight.
        painter.translate(width, pageHeight);
        painter.rotate(180);
    }

    // A box placed from the left edge, or as far from the right edge when the
    // receipt runs right to left. The painter takes the program's direction, so
    // it also turns left and right alignment around.
    QRect box(int x, int top, int boxWidth, int height) const
    {
        // Example: width 500, x 30, boxWidth 100. The left edge becomes 370 in right-to-left, so
        // the box still sits 30 pixels from its starting edge.
        return QRect(mirrored() ? width - x - boxWidth : x, top, boxWidth, height);
    }

    bool mirrored() const { return painter.layoutDirection() == Qt::RightToLeft; }

    QString embedded(const QString& value) const
    {
        // Only a right-to-left receipt wraps the value; left-to-right text passes through
        // unchanged.
        return mirrored() ? embeddedInOwnDirection(value) : value;
    }

    void text(int x, int boxWidth, const QString& text, int flags = Qt::AlignLeft)
    {
        // Each row is one line tall at the current y.
        painter.drawText(box(x, y, boxWidth, lineHeight), flags, text);
    }

    void rightAligned(const QString& line) { text(0, width, line, Qt::AlignRight); }
    void centred(const QString& line) { text(0, width, line, Qt::AlignCenter); }
    // The rule spans the full width, so it needs no mirroring.
    void rule() { painter.drawLine(0, y, width, y); }

    void pageCheck()
    {
        // Breaks when the next line would not fit whole. Example: pageHeight 1000, lineHeight 20,
        // y 985 gives 1005 > 1000, so a new page starts and y returns to 0.
        if (y + lineHeight > pageHeight) {
            printer->newPage();
            y = 0;
        }
    }

    void advance(int gap)
    {
        // Steps past the row just drawn plus the gap, then checks whether the next row still fits.
        y += lineHeight + gap;
        pageCheck();
    }

    QPrinter* printer;
    QPainter painter;
    QFont receiptFont;
    QFont amountFont;
    int width = 0;
    int pageHeight = 0;
    int lineHeight = 0;
    // Top of the next row in device pixels. paint also changes it directly, and those steps skip
    // the page check.
    int y = 0;
};

} // namespace

SmallReceipt::SmallReceipt(const SaleDocument& document, const SmallReceiptLayout& layout)
    : document(document)
    , layout(layout)
{
}

QStringList SmallReceipt::promoLines(const QString& message)
{
    // Blank parts are dropped, so "A\r\nB" gives two lines, not three. paperSize and paint both
    // use this split, so the paper length matches the promo rows that are painted.
    return message.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts);
}

QSizeF SmallReceipt::paperSize() const
{
    // The fixed rows, and the change given back where there is any.
    const int fixedRows = document.changeGivenText.isEmpty() ? 21 : 22;
    // Every row is budgeted at 5 mm, plus the top margin setting. Example: 3 sale lines, 2 promo
    // lines and no change give 26 rows, so 130 mm + 15 = 145 mm with the default margin.
    const int lines = document.lines.size() + promoLines(document.promoMessage).size() + fixedRows;
    return QSizeF(layout.paperWidth, 5 * lines + layout.marginTop);
}

void SmallReceipt::setupPage(QPrinter* printer) const
{
    // ExactMatch keeps the computed size instead of letting it snap to a nearby standard page
    // size.
    printer->setPageSize(QPageSize(paperSize(), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
    printer->setPageMargins(QMarginsF(layout.marginLeft, layout.marginBottom, layout.marginRight, layout.marginTop),
                            QPageLayout::Millimeter);
}

void SmallReceipt::paint(QPrinter* printer) const
{
    // Painting starts here and ends when the receipt painter goes out of scope at the end of this
    // method.
    ReceiptPainter receipt(printer);
    QPainter& painter = receipt.painter;
    const int W = receipt.width;
    const int h = receipt.lineHeight;
    // The rotation must come before any drawing, so that everything lands on the turned page.
    if (layout.upsideDown)
        receipt.turnUpsideDown();

    // The three parts are joined with newlines, so one drawText lays them out as a single centred
    // block.
    const QString company = document.companyName + QLatin1Char('\n') + document.companyAddress + QLatin1Char('\n')
                            + document.companyPhone;
    if (layout.printLogo) {
        // A third of the width at logo size 10.
        const int logoWidth = int(W / ((10.0f / layout.logoSize) * 3));
        const QImage& logo = document.companyLogo;
        // The height keeps the logo's aspect ratio and is multiplied in 64 bits before the
        // division. A null logo gives height 0 and is never divided by.
        const int logoHeight = logo.isNull() ? 0 : int(qint64(logo.height()) * logoWidth / logo.width());
        if (!logo.isNull())
            painter.drawImage(receipt.box(W - logoWidth - 1, 0, logoWidth, logoHeight).topLeft(),
                              logo.scaled(logoWidth, logoHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The company block is measured in the space left beside the logo, then drawn at its
        // measured size from the near edge.
        const QRect measured = painter.boundingRect(QRect(0, 0, W - logoWidth, logoHeight), Qt::AlignCenter, company);
        painter.drawText(receipt.box(0, 0, measured.width(), measured.height()), Qt::AlignCenter, company);
        // The header starts 9 pixels below whichever is taller, the logo or the company text.
        receipt.y = std::max(measured.height(), logoHeight) + 9;
    } else {
        // Without a logo the company block gets five line heights across the full width.
        painter.drawText(QRect(0, 0, W, 5 * h), Qt::AlignCenter, company);
        receipt.y = 5 * h + 9;
    }
    receipt.rule();

    // Each value is embedded on its own, so a value written in the other direction keeps its order
    // inside the translated label.
    const QStringList header = {tr("Date : %1").arg(receipt.embedded(document.timeStampText)),
                                tr("Receipt Nr. : %1").arg(receipt.embedded(document.saleNumber)),
                                tr("Customer : %1").arg(receipt.embedded(document.customerName)),
                                tr("Served By : %1").arg(receipt.embedded(document.servedBy))};
    receipt.y += 5;
    // There are four header rows with an h + 5 step between them. The steps use plain y moves, so
    // no page check runs here.
    for (int i = 0; i < header.size(); ++i) {
        if (i > 0)
            receipt.y += h + 5;
        receipt.text(0, W, header.at(i));
    }
    receipt.y += h + 5;
    receipt.rule();

    receipt.y += 5;
    receipt.text(0, W, tr("Qty"));
    receipt.text(30, W, tr("Product"));
    // The unit price column starts 88 pixels from the far edge, is 58 wide, and ends 30 pixels
    // before the edge.
    receipt.text(W - 88, 58, tr("Unit Price"));
    receipt.rightAligned(tr("Total"));
    receipt.y += h + 5;

    // The metrics are taken at the printer's resolution, so the widths match what the painter
    // draws.
    const QFontMetrics amountMetrics(receipt.amountFont, printer);
    const int nameSpace = W - 30 - layout.marginLeft - layout.marginRight - 30;
    const int precision = document.finalAmountPrecision;
    for (const SaleDocumentLine& line : document.lines) {
        const QString quantity = document.quantityText(line);
        const QString unitPrice = document.money(document.unitPriceWithTax(line), precision);
        const QString lineTotal = document.money(line.subTotal + line.subTax, precision);
        // The widths of both amounts are measured first, so the name is shortened to the space
        // they leave.
        const int P = amountMetrics.horizontalAdvance(unitPrice);
        const int T = amountMetrics.horizontalAdvance(lineTotal);
        receipt.text(0, W, receipt.embedded(quantity));
        // Units with sub-units ("1 Box 6 Egg") push the name to the right.
        const int shift = qMax(0, painter.fontMetrics().horizontalAdvance(quantity) + 4 - 30);
        const QString name =
            painter.fontMetrics().elidedText(SaleDocument::productText(line), Qt::ElideRight, nameSpace - T - P - shift);
        receipt.text(30 + shift, 2 * W - 178 - shift, name);
        receipt.text(W - 88, 83 - P, unitPrice);
        // Only the line total uses the amount font. The receipt font is restored so the next row's
        // quantity is measured with it.
        painter.setFont(receipt.amountFont);
        receipt.rightAligned(lineTotal);
        painter.setFont(receipt.receiptFont);
        // Each item row ends with a page check, so a long sale spills onto further pages.
        receipt.advance(5);
    }

    receipt.rule();
    receipt.y += 5;
    // The 5 pixel step after the rule skipped the page check, so it runs here.
    receipt.pageCheck();

    const auto amount = [&](const QString& figures) {
        // The symbol, a space and the figures are embedded together, so the symbol stays beside
        // its figures in right-to-left.
        return receipt.embedded(document.currencySymbol + QLatin1Char(' ') + figures);
    };
    if (document.taxEnabled) {
        receipt.rightAligned(tr("Sub Total: %1").arg(amount(document.money(document.totalBeforeTax(), precision))));
        receipt.advance(5);
        receipt.rightAligned(tr("Total %1: %2").arg(receipt.embedded(document.taxName), amount(document.taxText)));
        receipt.advance(5);
    }
    receipt.rightAligned(tr("Grand Total: %1").arg(amount(document.totalText)));
    receipt.advance(5);
    receipt.rightAligned(tr("Paid: %1").arg(amount(document.paidText)));
    receipt.advance(5);
    receipt.rightAligned(tr("Amount Due: %1").arg(amount(document.changeText)));
    receipt.advance(5);
    // The change row appears only when there is change text, which is the 22nd fixed row paperSize
    // counts.
    if (!document.changeGivenText.isEmpty()) {
        receipt.rightAligned(tr("Change: %1").arg(amount(document.changeGivenText)));
        receipt.advance(5);
    }
    if (document.totalDiscount > 0) {
        receipt.rightAligned(
            tr("Total Discount: %1").arg(amount(document.money(document.totalDiscount, document.decimalPlaces))));
        receipt.y += h + 5;
    }
    receipt.pageCheck();

    receipt.rightAligned(tr("Payment Method: %1").arg(receipt.embedded(document.paymentType)));
    // Gaps of 15 pixels set the notes apart from the totals and from the promo lines.
    receipt.advance(15);
    receipt.centred(document.notes);
    receipt.advance(15);
    for (const QString& promo : promoLines(document.promoMessage)) {
        receipt.centred(promo);
        receipt.advance(5);
    }
}
