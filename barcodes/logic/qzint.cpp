/*
 * Turns the stored settings and text into a zint symbol on each render() and paints it with Qt.
 * render() encodes, asks zint for vector output, and place() maps zint's units into the target
 * rectangle. paintShapes draws the shapes under a translated, scaled painter, and paintStrings
 * then draws the text in unscaled coordinates. If encoding or vector output fails, paintError
 * draws zint's error text instead; the setters only store values.
 */
#include "barcodes/logic/qzint.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QRectF>
#include <algorithm>
#include <memory>
#include <zint.h>

namespace {

using Symbol = std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)>;

// Where zint's drawing units land in the target rectangle.
struct Placement
{
    QPointF origin;
    qreal scaleX;
    qreal scaleY;
};

// Example: a 100 by 50 symbol in a 400 by 100 target gives scales 4 and 2. KeepAspectRatio uses 2
// and centres with offset (100, 0); KeepAspectRatioByExpanding uses 4 with offset (0, -50), so the
// symbol overflows the target.
Placement place(const zint_vector& vector, const QRectF& target, Qt::AspectRatioMode mode)
{
    qreal scaleX = target.width() / vector.width;
    qreal scaleY = target.height() / vector.height;
    if (mode == Qt::IgnoreAspectRatio)
        return {target.topLeft(), scaleX, scaleY};
    const qreal scale = mode == Qt::KeepAspectRatio ? std::min(scaleX, scaleY) : std::max(scaleX, scaleY);
    const QPointF offset((target.width() - vector.width * scale) / 2, (target.height() - vector.height * scale) / 2);
    return {target.topLeft() + offset, scale, scale};
}

QPolygonF hexagon(const zint_vector_hexagon& hex)
{
    // Corners as zint places them: pointy top at rotation 0 and 180.
    const qreal radius = hex.diameter / 2.0;
    const qreal half = hex.diameter / 4.0;
    const qreal across = hex.diameter * 0.43301270189;
    QPolygonF corners;
    // Other rotations get the same corners turned a quarter, with a flat top.
    if (hex.rotation == 0 || hex.rotation == 180)
        corners << QPointF(0, radius) << QPointF(across, half) << QPointF(across, -half) << QPointF(0, -radius)
                << QPointF(-across, -half) << QPointF(-across, half);
    else
        corners << QPointF(radius, 0) << QPointF(half, across) << QPointF(-half, across) << QPointF(-radius, 0)
                << QPointF(-half, -across) << QPointF(half, -across);
    return corners.translated(hex.x, hex.y);
}

void paintShapes(QPainter& painter, const zint_vector& vector, const QColor& background)
{
    // Rectangles and hexagons rely on this pen and brush, so they are drawn before the circle loop
    // changes them.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const zint_vector_rect* rect = vector.rectangles; rect; rect = rect->next)
        painter.drawRect(QRectF(rect->x, rect->y, rect->width, rect->height));
    for (const zint_vector_hexagon* hex = vector.hexagons; hex; hex = hex->next)
        painter.drawPolygon(hexagon(*hex));
    for (const zint_vector_circle* circle = vector.circles; circle; circle = circle->next) {
        const QColor colour = circle->colour ? background : QColor(Qt::black);
        const qreal radius = circle->diameter / 2.0;
        // A non-zero colour means the background colour. A positive width strokes a ring with that
        // pen width, in zint units because the painter is scaled; otherwise the disc is filled.
        if (circle->width > 0) {
            painter.setPen(QPen(colour, circle->width));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(colour);
        }
        painter.drawEllipse(QPointF(circle->x, circle->y), radius, radius);
    }
}

// The human-readable text keeps its proportions when the symbol is stretched.
void paintStrings(QPainter& painter, const zint_vector& vector, const Placement& at)
{
    QFont font = painter.font();
    // Example: fsize 7 with scales 4 and 2 gives a 14 pixel font, and the size never drops below
    // 1.
    const qreal scale = std::min(at.scaleX, at.scaleY);
    for (const zint_vector_string* string = vector.strings; string; string = string->next) {
        font.setPixelSize(std::max(1, qRound(string->fsize * scale)));
        painter.setFont(font);
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(string->text), string->length);
        const qreal width = painter.fontMetrics().horizontalAdvance(text);
        // Only the anchor is mapped through both scales. halign 0 centres the text on it, 2 ends
        // it there, and any other value starts it there.
        qreal x = at.origin.x() + string->x * at.scaleX;
        if (string->halign == 0)
            x -= width / 2;
        else if (string->halign == 2)
            x -= width;
        painter.drawText(QPointF(x, at.origin.y() + string->y * at.scaleY), text);
    }
}

// zint's message in the painter's font, made smaller until it fits the box.
void paintError(QPainter& painter, const QRectF& box, const QString& message)
{
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont font = painter.font();
    // Starting at 4, it tries 4, 3.5, 3 and 2.5 and keeps 2.5 if none fits. A start of 2 or less
    // leaves the font unchanged.
    for (qreal size = QFontInfo(font).pointSizeF(); size > 2; size -= 0.5) {
        font.setPointSizeF(size);
        if (QFontMetricsF(font, painter.device()).boundingRect(box, flags, message).height() <= box.height())
            break;
    }
    painter.setFont(font);
    painter.drawText(box, flags, message);
}

} // namespace

QZint::QZint() = default;

QZint::~QZint() = default;

void QZint::setSymbol(int newSymbology)
{
    symbology = newSymbology;
}

void QZint::setSecurityLevel(int level)
{
    securityLevel = level;
}

void QZint::setBgColor(const QColor& colour)
{
    bgColor = colour;
}

void QZint::setWhitespace(int width)
{
    whitespace = width;
}

void QZint::setText(const QString& newText)
{
    text = newText;
}

void QZint::render(QPainter& painter, const QRectF& paintRect, Qt::AspectRatioMode mode)
{
    // A fresh symbol is made on each call, and the deleter frees it on every path out of render().
    Symbol symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = symbology;
    // MaxiCode reads option_1 as its mode, not as an error-correction level.
    if (symbology != BARCODE_MAXICODE)
        symbol->option_1 = securityLevel;
    symbol->whitespace_width = whitespace;
    symbol->input_mode = UNICODE_MODE;
    // zint takes the background as eight hex digits: red, green, blue, then alpha.
    qsnprintf(symbol->bgcolour, sizeof symbol->bgcolour, "%02X%02X%02X%02X", bgColor.red(), bgColor.green(),
              bgColor.blue(), bgColor.alpha());
    const QByteArray data = text.toUtf8();
    int result = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), data.size());
    // Warnings stay below ZINT_ERROR and still get vector output; a failure of the vector step
    // also leads to the error branch.
    if (result < ZINT_ERROR)
        result = ZBarcode_Buffer_Vector(symbol.get(), 0);

    // The outer save and restore give the caller back its font, pen and brush.
    painter.save();
    if (result >= ZINT_ERROR) {
        paintError(painter, paintRect, QString::fromUtf8(symbol->errtxt));
    } else {
        const zint_vector& vector = *symbol->vector;
        const Placement at = place(vector, paintRect, mode);
        painter.fillRect(QRectF(at.origin, QSizeF(vector.width * at.scaleX, vector.height * at.scaleY)), bgColor);
        painter.save();
        painter.translate(at.origin);
        painter.scale(at.scaleX, at.scaleY);
        paintShapes(painter, vector, bgColor);
        // Restoring drops the translate and scale before the text, which paintStrings positions
        // through the placement itself.
        painter.restore();
        paintStrings(painter, vector, at);
    }
    painter.restore();
}
