#include "foundation/framecachestyle.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionFrame>
#include <QVector>

namespace {

// Larger frames are drawn each time: their pictures would crowd the cache.
const int LARGEST_CACHED_AREA = 1024 * 768;
// Room for the pictures of a screen's frames beside what else is kept, in KB.
const int CACHE_LIMIT = 32 * 1024;

bool isCachedElement(QStyle::PrimitiveElement element)
{
    return element == QStyle::PE_PanelLineEdit || element == QStyle::PE_FrameLineEdit
        || element == QStyle::PE_FrameGroupBox;
}

bool isWhole(qreal value)
{
    return qFuzzyIsNull(value - qRound(value));
}

// A picture drawn at the origin looks the same copied to the frame's place
// only where the painter moves by whole pixels and blends normally.
bool paintsPictureAlike(const QPainter* painter)
{
    const QTransform transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && isWhole(transform.dx()) && isWhole(transform.dy())
        && isWhole(painter->device()->devicePixelRatioF()) && painter->opacity() == 1.0
        && painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The brushes of the palette, none but plain colours, or false. A style sheet
// gives a widget a palette of its own on each repaint, so the palette's cache
// key changes where its colours do not.
bool appendColours(const QPalette& palette, QVector<quint64>* values)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)
                return false;
            values->append(brush.style() == Qt::NoBrush ? 0 : brush.color().rgba64());
        }
    }
    return true;
}

// Everything the three frames' looks depend on, or an empty key where a
// brush is not a plain colour.
QString pictureKey(QStyle::PrimitiveElement element, const QStyleOptionFrame& frame, const QWidget* widget, qreal ratio)
{
    const auto* groupBox = qobject_cast<const QGroupBox*>(widget);
    QVector<quint64> values{quint64(element),
                            quint64(frame.rect.width()),
                            quint64(frame.rect.height()),
                            quint64(ratio * 1000),
                            quint64(frame.state),
                            quint64(frame.direction),
                            quint64(frame.palette.currentColorGroup()),
                            quint64(frame.lineWidth),
                            quint64(frame.midLineWidth),
                            quint64(frame.features),
                            quint64(frame.frameShape),
                            quint64(frame.fontMetrics.height()),
                            quint64(groupBox && groupBox->isCheckable()),
                            quint64(groupBox && groupBox->title().isEmpty())};
    if (!appendColours(frame.palette, &values))
        return QString();
    const size_t size = size_t(values.size()) * sizeof(quint64);
    return QStringLiteral("tillvane-frame-%1-%2")
        .arg(qHashBits(values.constData(), size, 0x5ca1ab1e), 0, 16)
        .arg(qHashBits(values.constData(), size, 0x0ddba11), 0, 16);
}

// Set while a picture is drawn, so that frames drawn within it are not kept twice.
bool drawingPicture = false;

} // namespace

FrameCacheStyle* FrameCacheStyle::shared()
{
    static FrameCacheStyle* style = [] {
        auto* created = new FrameCacheStyle;
        created->setParent(qApp);
        QPixmapCache::setCacheLimit(qMax(QPixmapCache::cacheLimit(), CACHE_LIMIT));
        return created;
    }();
    return style;
}

void FrameCacheStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QSize size = option->rect.size();
    const bool kept = !drawingPicture && isCachedElement(element) && frame && !size.isEmpty()
        && size.width() * size.height() <= LARGEST_CACHED_AREA && paintsPictureAlike(painter);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const QString key = kept ? pictureKey(element, *frame, widget, ratio) : QString();
    if (key.isEmpty()) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTopLeft(QPoint(0, 0));
        QPainter pen(&picture);
        pen.setRenderHints(painter->renderHints());
        drawingPicture = true;
        QProxyStyle::drawPrimitive(element, &atOrigin, &pen, widget);
        drawingPicture = false;
        pen.end();
        QPixmapCache::insert(key, picture);
    }
    painter->drawPixmap(option->rect.topLeft(), picture);
}
