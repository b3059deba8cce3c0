/*
 * Turns typed texts and dates into values to bind or into quoted literals: both LIKE patterns
 * share one escaping of backslash, '%' and '_', and containedInAny() puts one contains pattern per
 * column into a bound OR test.
 */
#include "foundation/logic/sqlvalues.h"

#include <QStringList>

namespace {

QString likeEscaped(const QString& text)
{
    QString escaped = text;
    // The backslash is doubled first, so the backslashes added before '%' and '_' are not doubled
    // again: "a_b" becomes "a\_b", and "50%" becomes "%50\%%" as a contains pattern.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return escaped;
}

} // namespace

QString likeContainsPattern(const QString& text)
{
    return QLatin1Char('%') + likeEscaped(text) + QLatin1Char('%');
}

QString likeStartsPattern(const QString& text)
{
    return likeEscaped(text) + QLatin1Char('%');
}

QString sqlStringLiteral(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    // A quote becomes two quotes, so it cannot end the literal early: "it's" gives 'it''s'.
    escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString boundText(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

QVariant dateOrNull(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(QStringLiteral("yyyy-MM-dd"))) : QVariant(QVariant::String);
}

SqlConditions containedInAny(std::initializer_list<const char*> columns, const QString& text)
{
    SqlConditions conditions;
    if (text.isEmpty())
        return conditions;
    QStringList tests;
    for (const char* column : columns) {
        tests << QLatin1String(column) + QLatin1String(" LIKE ?");
        conditions.values << likeContainsPattern(text);
    }
    conditions.text = QLatin1String(" AND (") + tests.join(QLatin1String(" OR ")) + QLatin1Char(')');
    return conditions;
}
