/*
 * Rules for typed settings values. Each result depends only on the function's arguments. The digit
 * rules return the typed text or "2", the tax checks match regular expressions, and the scaling
 * comparison chooses which restart question to ask.
 */
#include "settings/logic/settingsvalues.h"

#include <QRegularExpression>

namespace SettingsValues {

QString dateFormatForLocale(const QString& shortDateFormat)
{
    // Only the first character counts, compared in lower case. "dd.MM.yyyy" and an empty format
    // both give DD/MM/YYYY.
    const QChar first = shortDateFormat.isEmpty() ? QChar() : shortDateFormat.at(0).toLower();
    if (first == QLatin1Char('y'))
        return QStringLiteral("YYYY/MM/DD");
    if (first == QLatin1Char('m'))
        return QStringLiteral("MM/DD/YYYY");
    return QStringLiteral("DD/MM/YYYY");
}

namespace {

QString digitsToStore(const QString& typed, bool zeroAllowed)
{
    bool ok = false;
    // "2.5" and "" fail to parse and give "2"; "-1" parses but is negative.
    const int value = typed.toInt(&ok, 10);
    if (!ok || value < 0 || (value == 0 && !zeroAllowed))
        return QStringLiteral("2");
    // The typed text is returned, not the parsed number, so "03" is stored as "03".
    return typed;
}

} // namespace

QString decimalPlacesToStore(const QString& typed)
{
    return digitsToStore(typed, false);
}

QString finalAmountPrecisionToStore(const QString& typed)
{
    return digitsToStore(typed, true);
}

bool taxDecimalPlacesValid(const QString& typed)
{
    static const QRegularExpression pattern(QStringLiteral("^[2-6]$"));
    return pattern.match(typed).hasMatch();
}

bool taxRateValid(const QString& typed, const QString& decimalPlaces, QChar decimalPoint)
{
    // With decimalPlaces "2" and a ',' point this becomes ^[0-9]{1,2}(,[0-9]{1,2})?$. escape()
    // keeps a '.' point literal.
    const QRegularExpression pattern(QStringLiteral("^[0-9]{1,2}(") + QRegularExpression::escape(decimalPoint)
                                     + QStringLiteral("[0-9]{1,") + decimalPlaces + QStringLiteral("})?$"));
    return pattern.match(typed).hasMatch();
}

ScalingChange scalingChange(const ScalingChoice& loaded, const ScalingChoice& chosen)
{
    if (chosen.mode != loaded.mode)
        return ScalingChange::Mode;
    if (chosen.factor != loaded.factor)
        return ScalingChange::Factor;
    return ScalingChange::None;
}

} // namespace SettingsValues
