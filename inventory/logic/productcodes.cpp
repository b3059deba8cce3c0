#include "inventory/logic/productcodes.h"

#include <QLocale>
#include <QRegularExpression>

namespace ProductCodes {

const char PLACEHOLDER_CODE[] = "AAAAAAAAAAAAAAAAAAAA";

bool isAcceptedCode(const QString& code)
{
    // Every mark is escaped inside the class, the backslash among them; \z,
    // unlike $, admits no trailing line feed.
    static const QRegularExpression rule(
        QStringLiteral("\\A[a-zA-Z0-9 !@#$%\\^&*()\\-_=+\\[\\]{}|;:'\"?/,.<>~`\\\\]{1,50}\\z"));
    return rule.match(code).hasMatch();
}

bool isAcceptedTaxRate(const QString& text, const QLocale& locale, int decimalPlaces)
{
    QString pattern = QStringLiteral("\\A[0-9]{1,2}(\\.[0-9]{1,%1})?\\z").arg(decimalPlaces);
    if (locale.decimalPoint() == QLatin1Char(','))
        pattern.replace(QLatin1Char('.'), QLatin1Char(','));
    return QRegularExpression(pattern).match(text).hasMatch();
}

QString withLeadingZero(const QString& text, const QLocale& locale)
{
    return text.startsWith(locale.decimalPoint()) ? QStringLiteral("0") + text : text;
}

} // namespace ProductCodes
