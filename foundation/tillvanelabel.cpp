/*
 * Rewrites the label's rich text in place: entering with the mouse swaps every none for underline
 * and leaving swaps it back, and each paint switches the link colour between yellow and #3a66dd by
 * theme before drawing.
 */
#include "foundation/tillvanelabel.h"

#include "foundation/logic/appcontext.h"

TillvaneLabel::TillvaneLabel(QWidget* parent)
    : QLabel(parent)
{
}

void TillvaneLabel::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    setText(text().replace(QLatin1String("none"), QLatin1String("underline")));
    QLabel::enterEvent(event);
}

void TillvaneLabel::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    setText(text().replace(QLatin1String("underline"), QLatin1String("none")));
    QLabel::leaveEvent(event);
}

void TillvaneLabel::paintEvent(QPaintEvent* event)
{
    QString caption = text();
    // The dark theme turns #3a66dd into yellow; any other theme turns yellow back.
    if (AppContext::instance()->theme() == QLatin1String("dark"))
        caption.replace(QLatin1String("#3a66dd"), QLatin1String("yellow"));
    else
        caption.replace(QLatin1String("yellow"), QLatin1String("#3a66dd"));
    // An unchanged text schedules no further paint.
    setText(caption);
    QLabel::paintEvent(event);
}
