/*
 * Checks label settings against an A4 page at 110 pixels per inch and against fixed limits, lays
 * labels out in rows and columns, and paints each one as text lines over a zint symbol. Each check
 * returns a translated message naming the first problem, or an empty string when there is none, so
 * callers test isEmpty. refusal must pass before paintSheet, because the painting divides by rows
 * and columns and assumes each label is taller than its text lines.
 */
#include "barcodes/logic/labelsheet.h"

#include "barcodes/logic/qzint.h"
#include "foundation/logic/pagedquerymodel.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <climits>

// Debug output, such as the position of each label in paintSheet, stays off unless the logging
// rules enable this category.
Q_LOGGING_CATEGORY(lcLabels, "tillvane.labels", QtInfoMsg)

namespace {

constexpr int kMaxSpacing = 100; // zint refuses a wider quiet zone
constexpr int kMaxFontSize = 72;
constexpr qint64 kMaxLabels = 1000000; // keeps the sheet within memory
constexpr int kNameLength = 15;

QString inRange(const QString& field, int value, int least, int most)
{
    if (value >= least && value <= most)
        return QString();
    return QCoreApplication::translate("LabelSheet", "%1 must be a whole number from %2 to %3.")
        .arg(field)
        .arg(least)
        .arg(most);
}

QString atLeast(const QString& field, int value, int least)
{
    if (value >= least)
        return QString();
    return QCoreApplication::translate("LabelSheet", "%1 must be a whole number of %2 or more.").arg(field).arg(least);
}

int textLines(const LabelSettings& settings)
{
    return int(settings.printName) + int(settings.printPrice);
}

QString pageFitRefusal(const LabelSettings& settings)
{
    const QSize page = LabelSheet::pageSize();
    // 64 bits: rows and columns have no upper bound of their own.
    const qint64 across = qint64(settings.columns) * settings.width;
    if (across > page.width())
        return QCoreApplication::translate("LabelSheet",
                                           "The labels do not fit across the page: %1 columns of %2 "
                                           "pixels need %3 pixels, the page is %4 pixels wide.")
            .arg(settings.columns)
            .arg(settings.width)
            .arg(across)
            .arg(page.width());
    // Example: 3 rows 100 pixels high end at rowTop(2) + 100 = 260 + 100 = 360 pixels.
    const qint64 down = LabelSheet::rowTop(settings.rows - 1, settings.height) + settings.height;
    if (down > page.height())
        return QCoreApplication::translate("LabelSheet",
                                           "The labels do not fit down the page: %1 rows of %2 pixels "
                                           "need %3 pixels, the page is %4 pixels high.")
            .arg(settings.rows)
            .arg(settings.height)
            .arg(down)
            .arg(page.height());
    return QString();
}

} // namespace

namespace LabelSheet {

int readNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Example: "12" reads 12, "-3" reads -3, and "12.5" and "abc" read 0.
    return ok ? value : 0;
}

QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Example: "a\nb\n" gives [a, b], and "a\n\nb" keeps its empty middle line; an empty text
    // still gives one empty entry.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList padded(QStringList lines, int count)
{
    while (lines.size() < count)
        lines << QString();
    return lines;
}

QString labelRefusal(int width, int height)
{
    const QSize page = pageSize();
    // The width is checked first, and the height only when the width is in range, so each message
    // names one field.
    QString refused = inRange(QCoreApplication::translate("LabelSheet", "Barcode Width"), width, 1, page.width());
    if (refused.isEmpty())
        refused = inRange(QCoreApplication::translate("LabelSheet", "Barcode Height"), height, 1, page.height());
    return refused;
}

QString refusal(const LabelSettings& settings, int codeCount)
{
    // Every check runs, but the first non-empty message in this order is returned; width 0
    // together with font size 0 reports the width.
    const QString checks[] = {
        labelRefusal(settings.width, settings.height),
        inRange(QCoreApplication::translate("LabelSheet", "Barcode Spacing"), settings.spacing, 0, kMaxSpacing),
        inRange(QCoreApplication::translate("LabelSheet", "Font Size"), settings.fontSize, 1, kMaxFontSize),
        atLeast(QCoreApplication::translate("LabelSheet", "Quantity per Code"), settings.quantity, 0),
        atLeast(QCoreApplication::translate("LabelSheet", "Rows per Page"), settings.rows, 1),
        atLeast(QCoreApplication::translate("LabelSheet", "Columns per Page"), settings.columns, 1),
    };
    for (const QString& refused : checks) {
        if (!refused.isEmpty())
            return refused;
    }
    // The product is taken in 64 bits; example: 5000 codes of 300 each make 1,500,000, which is
    // over the limit.
    const qint64 labels = qint64(codeCount) * settings.quantity;
    if (labels > kMaxLabels)
        return QCoreApplication::translate("LabelSheet",
                                           "%1 codes of %2 labels each make %3 labels; at most %4 can be "
                                           "printed at once.")
            .arg(codeCount)
            .arg(settings.quantity)
            .arg(labels)
            .arg(kMaxLabels);
    // Example: with name and price both printed, the text takes 50 pixels, so the height must be
    // 51 or more and the symbol box gets at least 1 pixel.
    const int textHeight = kLineStep * textLines(settings);
    if (settings.height <= textHeight)
        return QCoreApplication::translate("LabelSheet",
                                           "Barcode Height must be more than %1 to leave room for the "
                                           "symbol under the name and price lines.")
            .arg(textHeight);
    return pageFitRefusal(settings);
}

ListRead readList(PagedQueryModel& list, const QVector<int>& columns, const LabelSettings& settings,
                  SheetLines* lines, QString* refused)
{
    const auto refusalOf = [&settings](qint64 rows) {
        // Zero or fewer rows draw no count refusal; larger counts are clamped to INT_MAX before
        // refusal multiplies them by the quantity.
        return rows > 0 ? refusal(settings, int(qMin<qint64>(rows, INT_MAX))) : QString();
    };
    // The bound costs less than the count: the rows are counted only when the
    // bound would be refused.
    qint64 rows = list.countBound();
    if (!refusalOf(rows).isEmpty())
        rows = list.countAll();
    // A negative count from the list is taken as a failed read.
    if (rows < 0)
        return ListRead::Failed;
    *refused = refusalOf(rows);
    if (!refused->isEmpty())
        return ListRead::Refused;
    // Each row arrives as its values in the order of columns (code, name, price); the callback
    // returns true for every row.
    const auto keep = [lines](const QVariantList& shown) {
        lines->codes << shown.at(0).toString().simplified();
        lines->names << shown.at(1).toString().simplified();
        lines->prices << shown.at(2).toString().simplified();
        return true;
    };
    return list.readEach(columns, keep) ? ListRead::Read : ListRead::Failed;
}

QVector<Label> expand(const QStringList& codes, const QStringList& names, const QStringList& prices, int quantity)
{
    QVector<Label> labels;
    // max keeps a negative quantity from reserving a negative size; refusal's label limit keeps
    // the product within int.
    labels.reserve(codes.size() * std::max(quantity, 0));
    for (int i = 0; i < codes.size(); ++i) {
        // Example: codes A and B with quantity 2 give A, A, B, B; value(i) supplies an empty name
        // or price when that list is short.
        for (int copy = 0; copy < quantity; ++copy)
            labels.append({codes.at(i), names.value(i), prices.value(i)});
    }
    return labels;
}

int pageCount(int labels, int rows, int columns)
{
    // Rounds up twice. Example: 25 labels in 4 columns fill 7 label rows, which take 3 pages of 3
    // rows; 0 labels give 0 pages.
    const int labelRows = (labels + columns - 1) / columns;
    return (labelRows + rows - 1) / rows;
}

// Example: labels 100 pixels high start at 10, 130 and 260, leaving 20 pixels after the first row
// and 30 after each later row.
qint64 rowTop(int row, int height)
{
    // The first row keeps 10 pixels off the paper's edge; the others start H + 30 apart.
    return row == 0 ? 10 : qint64(row) * (height + 30);
}

QString cutName(const QString& name)
{
    // Example: a 16-character name becomes its first 13 characters and "..", 15 in all.
    return name.size() > kNameLength ? name.left(kNameLength - 2) + QStringLiteral("..") : name;
}

QSize pageSize()
{
    // A4 at 110 pixels per inch is about 909 by 1286 pixels.
    return QPageSize(QPageSize::A4).sizePixels(kResolution);
}

QFont labelFont(int pointSize)
{
    // A size of -1 asks QFont for its default point size.
    return QFont(QStringLiteral("PT Sans"), pointSize >= 1 ? pointSize : -1);
}

void prepareEncoder(QZint& encoder, int symbology, int spacing)
{
    encoder.setSymbol(symbology);
    encoder.setSecurityLevel(0);
    // A fully transparent background lets the symbol show what lies under it: the white pixmap in
    // the preview, the page in the PDF.
    encoder.setBgColor(QColor(0, 0, 0, 0));
    encoder.setWhitespace(spacing);
}

void paintLabel(QPainter& painter, QZint& encoder, const QRect& box, const QStringList& lines, const QString& code)
{
    int top = 0;
    for (const QString& line : lines) {
        // Each line is centred in a 20 pixel band and the next begins 25 pixels lower, so the
        // symbol starts at 25 times the line count.
        painter.drawText(QRect(box.x(), box.y() + top, box.width(), kLineHeight), Qt::AlignCenter, line);
        top += kLineStep;
    }
    const QRect symbolBox(box.x(), box.y() + top, box.width(), box.height() - top);
    // A box no taller than its text lines leaves no room, so the symbol is skipped. Example: 60
    // pixels with two lines leaves 10 for the symbol, while 50 leaves none.
    if (symbolBox.isEmpty())
        return;
    encoder.setText(code);
    encoder.render(painter, symbolBox, Qt::IgnoreAspectRatio);
}

void paintSheet(QPainter& painter, QPagedPaintDevice& device, QZint& encoder, const QVector<Label>& labels,
                const LabelSettings& settings, const QString& currencySymbol)
{
    // The encoder and font are set once for the whole sheet; each label then changes only the
    // encoder's text.
    prepareEncoder(encoder, settings.symbology, settings.spacing);
    painter.setFont(labelFont(settings.fontSize));
    const int pages = pageCount(labels.size(), settings.rows, settings.columns);
    int next = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        for (int row = 0; row < settings.rows; ++row) {
            const int y = int(rowTop(row, settings.height));
            for (int column = 0; column < settings.columns; ++column) {
                // Stops as soon as the labels run out, even in the middle of a row, so the last
                // page may be partly filled.
                if (next == labels.size())
                    return;
                const Label& label = labels.at(next++);
                // Columns sit side by side from x 0 with no gap between them.
                const int x = column * settings.width;
                qCDebug(lcLabels).noquote() << x << ":" << y << ":" << settings.width << ":" << settings.height;
                QStringList lines;
                // Names are shortened by cutName on the sheet but not in the preview.
                if (settings.printName)
                    lines << cutName(label.name);
                if (settings.printPrice)
                    lines << currencySymbol + label.price;
                paintLabel(painter, encoder, QRect(x, y, settings.width, settings.height), lines, label.code);
            }
        }
    }
}

} // namespace LabelSheet
