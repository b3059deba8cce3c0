#pragma once

#include <QProxyStyle>

// Draws as the application's style does, but keeps each line edit panel and
// group box frame it draws as a picture of that size and state, and copies
// the picture when the same frame is drawn again. The style draws these
// frames with antialiased rounded outlines and a scaled nine-part image,
// which cost more than everything else a changed total field repaints; a
// screen that repaints its totals with every scanned line uses this style.
class FrameCacheStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // One instance for the application, deleted with it.
    static FrameCacheStyle* shared();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    FrameCacheStyle() = default;
};
