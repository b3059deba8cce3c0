/*
 * Text helpers shared by the report engine for cutting field values into tokens and for writing
 * values into scripts.
 */
#include "reportengine/logic/reporttext.h"

#include <QtMath>

namespace ReportText {

// Example with expression false: "A[b]<c[d]>e" gives "A", "[b]", "<c[d]>", "e", because brackets
// inside an angle piece stay part of it. With expression true, angle brackets are ordinary text.
QStringList splitValuePieces(const QString& text, bool expression)
{
    QStringList pieces;
    QString current;
    bool inAngle = false;
    const auto endPiece = [&pieces, &current]() {
        if (!current.isEmpty())
            pieces.append(current);
        current.clear();
    };

    for (const QChar c : text) {
        const bool special = c == '[' || c == ']' || c == '<' || c == '>';
        if (!special || (inAngle && (c == '[' || c == ']')) || (expression && (c == '<' || c == '>'))) {
            current.append(c);
        } else if (c == ']') {
            current.append(c);
            endPiece();
        } else if (c == '[') {
            endPiece();
            current.append(c);
        } else if (c == '<') {
            endPiece();
            current.append(c);
            inAngle = true;
        } else { // '>'
            current.append(c);
            endPiece();
            inAngle = false;
        }
    }
    endPiece();
    return pieces;
}

bool readsAsNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    // A conversion that succeeds but yields infinity or NaN counts as text, so scriptLiteral
    // quotes it.
    return ok && qIsFinite(value);
}

// Example: O'Brien becomes 'O\'Brien'. U+2028 and U+2029 end a line in a script string, so they
// are escaped like \n and \r.
QString quotedString(const QString& text)
{
    QString quoted;
    quoted.reserve(text.size() + 2);
    quoted.append('\'');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            quoted.append(QLatin1String("\\\\"));
            break;
        case '\'':
            quoted.append(QLatin1String("\\'"));
            break;
        case '\n':
            quoted.append(QLatin1String("\\n"));
            break;
        case '\r':
            quoted.append(QLatin1String("\\r"));
            break;
        case 0x2028:
            quoted.append(QLatin1String("\\u2028"));
            break;
        case 0x2029:
            quoted.append(QLatin1String("\\u2029"));
            break;
        default:
            quoted.append(c);
        }
    }
    quoted.append('\'');
    return quoted;
}

QString scriptLiteral(const QString& value)
{
    // Example: "12.5" stays 12.5, and "12 kg" becomes '12 kg'.
    return readsAsNumber(value) ? value : quotedString(value);
}

int templateNumber(const QString& text)
{
    // Base 10 throughout, so "08" reads 8.
    return text.toInt(nullptr, 10);
}

} // namespace ReportText
