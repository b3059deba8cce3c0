/*
 * Finds the first field, in the order given, whose text is longer than its column width.
 */
#include "foundation/logic/textlimits.h"

QString firstOverlong(std::initializer_list<FieldLimit> limits, int* width)
{
    for (const FieldLimit& limit : limits) {
        if (limit.text.size() > limit.width) {
            *width = limit.width;
            return QLatin1String(limit.field);
        }
    }
    return QString();
}
