#include "foundation/logic/textdirection.h"

QString embeddedInOwnDirection(const QString& value)
{
    const QChar embedding = value.isRightToLeft() ? QChar(0x202B) : QChar(0x202A);
    return embedding + value + QChar(0x202C);
}
