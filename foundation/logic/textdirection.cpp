/*
 * Keeps mixed-direction text in order on right-to-left screens, using Unicode embedding marks
 * around a value and a dir attribute on HTML paragraphs.
 */
#include "foundation/logic/textdirection.h"

#include <QGuiApplication>
#include <QRegularExpression>

QString embeddedInOwnDirection(const QString& value)
{
    const QChar embedding = value.isRightToLeft() ? QChar(0x202B) : QChar(0x202A);
    return embedding + value + QChar(0x202C);
}

QString asWritten(const QString& value)
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft ? embeddedInOwnDirection(value) : value;
}

QString paragraphsInDirection(const QString& html, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return html;
    // The lookahead skips tags like <pre>: only <p followed by a space or > matches.
    static const QRegularExpression paragraph(QStringLiteral("<p(?=[ >])"));
    return QString(html).replace(paragraph, QStringLiteral("<p dir=\"rtl\""));
}
