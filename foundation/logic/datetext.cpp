/*
 * Reads a date and time typed under a format, loosely: any of '/', '-' or '.' in the text stands
 * for the format's own separator, and each number may drop its leading zero. read first makes the
 * separators agree, then tries the format as given and then without leading zeros, returning an
 * invalid QDateTime when both fail.
 */
#include "foundation/logic/datetext.h"

#include <QLocale>

#include <algorithm>

namespace DateText {

namespace {

const QString kSeparators = QStringLiteral("/-.");

// The format with each number's leading zero optional: "d/M/yyyy" for
// "dd/MM/yyyy". The year keeps its digits.
QString withoutLeadingZeros(QString format)
{
    for (const char* part : {"dd", "MM", "hh", "HH", "mm", "ss"})
        format.replace(QLatin1String(part), QString(QLatin1Char(part[0])));
    return format;
}

} // namespace

QString withFormatSeparators(QString text, const QString& format)
{
    // The format's first separator replaces every separator in the text: "12-3.2024" under
    // "dd/MM/yyyy" becomes "12/3/2024". A format with none leaves the text as typed.
    const auto separator = std::find_if(format.cbegin(), format.cend(),
                                        [](QChar character) { return kSeparators.contains(character); });
    if (separator == format.cend())
        return text;
    for (QChar& character : text) {
        if (kSeparators.contains(character))
            character = *separator;
    }
    return text;
}

QDateTime read(const QString& text, const QString& format, const QLocale& locale)
{
    const QString written = withFormatSeparators(text, format);
    // The exact format is tried first. "12/3/2024" fails "dd/MM/yyyy" and is then read by
    // "d/M/yyyy".
    for (const QString& each : {format, withoutLeadingZeros(format)}) {
        const QDateTime value = locale.toDateTime(written, each);
        if (value.isValid())
            return value;
    }
    return QDateTime();
}

QString form(const QString& format)
{
    // "dd/MM/yyyy" gives "DD/MM/YYYY".
    return format.toUpper();
}

} // namespace DateText
