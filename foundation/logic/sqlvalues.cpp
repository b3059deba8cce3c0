#include "foundation/logic/sqlvalues.h"

namespace {

QString likeEscaped(const QString& text)
{
    QString escaped = text;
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
