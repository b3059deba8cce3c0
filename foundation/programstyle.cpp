#include "foundation/programstyle.h"

#include <QApplication>
#include <QDataStream>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QStyleOptionFrame>

// The frame as the platform draws it at the sample's size, and what was found
// in it: usable when its inside and its bands fill exactly.
struct FrameSample
{
    // The inside of a frame: where it lies within the frame's rectangle, and its colour.
    struct Inside
    {
        QMargins rim;
        QRgb colour = 0;
    };

    // A frame drawn as bands around its inside: the top and bottom bands with
    // their corners as drawn and one column repeated between them, the side bands
    // one line repeated.
    struct Rim
    {
        QMargins bands;      // how far each band reaches into the frame
        int leftCorner = 0;  // the corners' widths in the top and bottom bands
        int rightCorner = 0;
    };

    QImage image;
    Inside inside;
    Rim rim;
    bool usable = false;
};

namespace {

using Inside = FrameSample::Inside;
using Rim = FrameSample::Rim;

// The frame drawn at this size shows its rim and a piece of its inside.
const QSize SAMPLE(96, 128);
// Smaller frames are drawn whole: too little inside to gain from.
const int SMALLEST_AREA = 128 * 48;

// Whole-pixel placement, blended normally: where a fill lands on the same
// pixels, in the same way, as the stretched picture.
bool fillsAlike(const QPainter* painter)
{
    const QTransform transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && qFuzzyIsNull(transform.dx() - qRound(transform.dx()))
        && qFuzzyIsNull(transform.dy() - qRound(transform.dy())) && painter->device()->devicePixelRatioF() == 1.0
        && painter->opacity() == 1.0 && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

bool isColour(const QImage& image, const QRect& area, QRgb colour)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (line[x] != colour)
                return false;
        }
    }
    return true;
}

// Finds the inside of the sample's frame from its middle outwards; false when
// the sample holds no inside of one colour.
bool findInside(const QImage& sample, Inside* inside)
{
    const QPoint middle(sample.width() / 2, sample.height() * 3 / 4);
    inside->colour = sample.pixel(middle);
    int left = middle.x();
    int right = middle.x();
    int top = middle.y();
    int bottom = middle.y();
    while (left > 0 && sample.pixel(left - 1, middle.y()) == inside->colour)
        --left;
    while (right < sample.width() - 1 && sample.pixel(right + 1, middle.y()) == inside->colour)
        ++right;
    while (top > 0 && sample.pixel(middle.x(), top - 1) == inside->colour)
        --top;
    while (bottom < sample.height() - 1 && sample.pixel(middle.x(), bottom + 1) == inside->colour)
        ++bottom;
    const QRect area(QPoint(left, top), QPoint(right, bottom));
    // An inside that reaches the sample's edge is not within a rim.
    if (left == 0 || top == 0 || right == sample.width() - 1 || bottom == sample.height() - 1
        || !isColour(sample, area, inside->colour))
        return false;
    inside->rim = QMargins(left, top, sample.width() - 1 - right, sample.height() - 1 - bottom);
    return true;
}

bool sameColumns(const QImage& image, int first, int last, int top, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = first; x <= last; ++x) {
            if (line[x] != line[first])
                return false;
        }
    }
    return true;
}

bool sameLines(const QImage& image, int first, int last, int left, int right)
{
    for (int y = first + 1; y <= last; ++y) {
        if (memcmp(image.constScanLine(first) + left * 4, image.constScanLine(y) + left * 4, size_t(right - left) * 4))
            return false;
    }
    return true;
}

// Finds the bands of the sample whose inside begins inside.rim from its edges;
// false where the sample's bands do not repeat so.
bool findRim(const QImage& sample, const QMargins& inside, Rim* rim)
{
    const QPoint middle(sample.width() / 2, sample.height() / 2);
    const int sides[] = {inside.left(), sample.width() - inside.right()};
    auto sidesAlike = [&](int from, int to) {
        return sameLines(sample, from, to, 0, sides[0]) && sameLines(sample, from, to, sides[1], sample.width());
    };
    int top = inside.top();
    while (top < middle.y() && !sidesAlike(top, middle.y()))
        ++top;
    int bottom = inside.bottom();
    while (bottom < middle.y() && !sidesAlike(middle.y(), sample.height() - 1 - bottom))
        ++bottom;
    const int lower = sample.height() - bottom;
    auto bandsAlike = [&](int from, int to) {
        return sameColumns(sample, from, to, 0, top) && sameColumns(sample, from, to, lower, sample.height());
    };
    int left = inside.left();
    while (left < middle.x() && !bandsAlike(left, middle.x()))
        ++left;
    int right = inside.right();
    while (right < middle.x() && !bandsAlike(middle.x(), sample.width() - 1 - right))
        ++right;
    rim->bands = QMargins(inside.left(), top, inside.right(), bottom);
    rim->leftCorner = left;
    rim->rightCorner = right;
    return top < middle.y() && bottom < middle.y() && left < middle.x() && right < middle.x();
}

// A colour that a fill lays down as the picture's own premultiplied pixel.
bool fillsExactly(QRgb pixel)
{
    return qPremultiply(qUnpremultiply(pixel)) == pixel;
}

bool bandsFillExactly(const QImage& sample, const Rim& rim)
{
    const int lower = sample.height() - rim.bands.bottom();
    for (int y = 0; y < sample.height(); ++y) {
        if ((y < rim.bands.top() || y >= lower) && !fillsExactly(sample.pixel(rim.leftCorner, y)))
            return false;
    }
    for (int x : {0, sample.width() - rim.bands.right()}) {
        const int end = x == 0 ? rim.bands.left() : sample.width();
        for (; x < end; ++x) {
            if (!fillsExactly(sample.pixel(x, rim.bands.top())))
                return false;
        }
    }
    return true;
}

void fill(QPainter* painter, const QRect& area, QRgb pixel)
{
    if (qAlpha(pixel) > 0 && !area.isEmpty())
        painter->fillRect(area, QColor::fromRgba(qUnpremultiply(pixel)));
}

// Draws the rim around whole: the corners copied from the sample, each line
// of the top and bottom bands and each column of the side bands one colour.
void drawRim(const QImage& sample, const Rim& rim, const QRect& whole, QPainter* painter)
{
    const QMargins& bands = rim.bands;
    const int sampleRight = sample.width() - rim.rightCorner;
    const int sampleLower = sample.height() - bands.bottom();
    const int right = whole.right() + 1 - rim.rightCorner;
    const int lower = whole.bottom() + 1 - bands.bottom();
    const int across = right - whole.left() - rim.leftCorner;
    for (const auto& band : {std::make_pair(0, whole.top()), std::make_pair(sampleLower, lower)}) {
        const int height = band.first == 0 ? bands.top() : bands.bottom();
        painter->drawImage(QPoint(whole.left(), band.second), sample, QRect(0, band.first, rim.leftCorner, height));
        painter->drawImage(QPoint(right, band.second), sample, QRect(sampleRight, band.first, rim.rightCorner, height));
        for (int y = 0; y < height; ++y)
            fill(painter, QRect(whole.left() + rim.leftCorner, band.second + y, across, 1),
                 sample.pixel(rim.leftCorner, band.first + y));
    }
    const int down = lower - whole.top() - bands.top();
    for (int x = 0; x < bands.left(); ++x)
        fill(painter, QRect(whole.left() + x, whole.top() + bands.top(), 1, down), sample.pixel(x, bands.top()));
    for (int x = 0; x < bands.right(); ++x)
        fill(painter, QRect(whole.right() + 1 - bands.right() + x, whole.top() + bands.top(), 1, down),
             sample.pixel(sample.width() - bands.right() + x, bands.top()));
}

} // namespace

ProgramStyle::ProgramStyle() = default;
ProgramStyle::~ProgramStyle() = default;

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && drawGroupBoxFrameFilled(option, painter, widget))
        return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

bool ProgramStyle::drawGroupBoxFrameFilled(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QRect whole = option->rect;
    if (!frame || whole.width() * whole.height() < SMALLEST_AREA || !fillsAlike(painter))
        return false;
    const FrameSample sample = frameSample(*frame, painter, widget);
    if (!sample.usable)
        return false;
    const Rim& rim = sample.rim;
    const QRect inner = whole.marginsRemoved(rim.bands);
    if (inner.width() < 1 || inner.height() < 1 || whole.width() < rim.leftCorner + rim.rightCorner)
        return false;

    drawRim(sample.image, rim, whole, painter);
    fill(painter, inner, sample.inside.colour);
    return true;
}

// Drawing and looking at the sample cost more than filling the box: each is
// done once for what the platform draws a frame from, which is the option
// without its rectangle, the painter's hints and, of a group box, whether it
// is checkable and titled.
FrameSample ProgramStyle::frameSample(const QStyleOptionFrame& frame, const QPainter* painter,
                                       const QWidget* widget) const
{
    QByteArray key;
    QDataStream stream(&key, QIODevice::WriteOnly);
    stream << frame.palette.cacheKey() << int(frame.state) << int(frame.direction) << frame.fontMetrics.height()
           << int(frame.features) << frame.lineWidth << frame.midLineWidth
           << int(frame.frameShape) << int(painter->renderHints());
    if (const auto* box = qobject_cast<const QGroupBox*>(widget))
        stream << box->isCheckable() << box->title().isEmpty();
    const auto known = m_samples.constFind(key);
    if (known != m_samples.cend())
        return *known;
    // Palettes come and go with themes: the few samples of today's are kept.
    if (m_samples.size() >= 64)
        m_samples.clear();

    FrameSample sample;
    sample.image = QImage(SAMPLE, QImage::Format_ARGB32_Premultiplied);
    sample.image.fill(Qt::transparent);
    QStyleOptionFrame small = frame;
    small.rect = sample.image.rect();
    QPainter pen(&sample.image);
    pen.setRenderHints(painter->renderHints());
    QProxyStyle::drawPrimitive(PE_FrameGroupBox, &small, &pen, widget);
    pen.end();
    sample.usable = findInside(sample.image, &sample.inside) && findRim(sample.image, sample.inside.rim, &sample.rim)
        && bandsFillExactly(sample.image, sample.rim) && fillsExactly(sample.inside.colour);
    m_samples.insert(key, sample);
    return sample;
}

// A box's standard buttons (Yes, No, OK) carry no icon on a right-to-left
// screen: the platform style puts a mirrored button's icon over its text and
// cuts the word.
int ProgramStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                            QStyleHintReturn* returnData) const
{
    const bool rightToLeft = widget ? widget->isRightToLeft() : QApplication::isRightToLeft();
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons && rightToLeft)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void installProgramStyle()
{
    QApplication::setStyle(new ProgramStyle);
}
