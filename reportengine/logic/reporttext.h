#pragma once

#include <QString>
#include <QStringList>

// Text helpers of the report engine that need neither a template nor a painter.
namespace ReportText {

// Cuts a field value into bracket tokens ("[name]"), angle pieces ("<...>", only
// when expression is false) and runs of other text, in order.
QStringList splitValuePieces(const QString& text, bool expression);

// True when the text converts to a finite number (double, float or integer).
bool readsAsNumber(const QString& text);

// A value as it enters a script: a number unchanged, anything else as a quoted
// string literal whose quotes, backslashes and line breaks are escaped, so a
// value such as "O'Brien" cannot break or change the expression.
QString scriptLiteral(const QString& value);

// A quoted script string literal of any text.
QString quotedString(const QString& text);

// A template number: base-10 integer; missing, empty or malformed reads 0.
int templateNumber(const QString& text);

} // namespace ReportText
