#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <initializer_list>

// Values to bind and texts to write into statements, for every subsystem.
// Typed texts never become SQL: they are bound values, or, where a model filter
// must be text, quoted literals with every quote and backslash escaped. LIKE's
// own wildcards in a typed text are escaped too, so a search matches the text
// as typed.

// "text" as a LIKE pattern that matches any value containing it.
QString likeContainsPattern(const QString& text);
// "text" as a LIKE pattern that matches any value starting with it.
QString likeStartsPattern(const QString& text);

// "text" as a quoted SQL string literal.
QString sqlStringLiteral(const QString& text);

// A text to bind: an empty text is stored as empty, not as NULL as a null QString would be.
QString boundText(const QString& text);

// A date as the database stores it, or NULL for no date.
QVariant dateOrNull(const QDate& date);

// Conditions to append to a statement, each preceded by " AND ", with one '?'
// per bound value.
struct SqlConditions
{
    QString text;
    QVariantList values;
};

// " AND (A LIKE ? OR B LIKE ? ...)": any of the columns contains the text as
// typed; no condition for an empty text.
SqlConditions containedInAny(std::initializer_list<const char*> columns, const QString& text);
