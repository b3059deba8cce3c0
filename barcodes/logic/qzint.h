#pragma once

#include <QColor>
#include <QString>
#include <Qt>

class QPainter;
class QRectF;

// Our small wrapper over zint's C library: holds the symbol settings and the
// text, encodes on render() and paints zint's vector output (rectangles,
// hexagons, circles and the human-readable text) into a target rectangle.
// Symbologies are zint's numbers (BARCODE_CODE128 is 20, ...).
class QZint
{
public:
    QZint();
    ~QZint();

    QZint(const QZint&) = delete;
    QZint& operator=(const QZint&) = delete;

    void setSymbol(int symbology);
    // The error-correction level of the symbologies that have one.
    void setSecurityLevel(int level);
    void setBgColor(const QColor& colour);
    // The quiet zone left and right of the symbol, in module widths.
    void setWhitespace(int width);
    void setText(const QString& text);

    // Encodes the text and paints the symbol into paintRect. A warning of zint
    // still paints the symbol; an error paints zint's error text in the
    // rectangle instead.
    void render(QPainter& painter, const QRectF& paintRect, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

private:
    int symbology = 20;
    int securityLevel = -1;
    QColor bgColor = Qt::white;
    int whitespace = 0;
    QString text;
};
