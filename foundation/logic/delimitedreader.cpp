#include "foundation/logic/delimitedreader.h"

DelimitedReader::DelimitedReader(QIODevice* device, QChar delimiter) : m_stream(device), m_delimiter(delimiter)
{
    m_stream.setCodec("UTF-8");
    m_stream.readLine();
}

QStringList DelimitedReader::next()
{
    ++m_lineNumber;
    return m_stream.readLine().split(m_delimiter);
}

QString delimitedField(const QString& text, QChar delimiter)
{
    const QChar quote = QLatin1Char('"');
    if (!text.contains(delimiter) && !text.contains(quote) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    return quote + QString(text).replace(quote, QStringLiteral("\"\"")) + quote;
}

namespace {

// Reads the quoted field that starts after the opening quote at *at; false when it does not close.
bool readQuoted(const QString& text, int* at, QString* field)
{
    const QChar quote = QLatin1Char('"');
    while (*at < text.size()) {
        const QChar c = text.at((*at)++);
        if (c != quote)
            *field += c;
        else if (*at < text.size() && text.at(*at) == quote)
            *field += text.at((*at)++);
        else
            return true;
    }
    return false;
}

} // namespace

bool splitDelimitedRecord(const QString& text, QChar delimiter, QStringList* fields)
{
    fields->clear();
    int at = 0;
    for (;;) {
        QString field;
        int start = at;
        while (start < text.size() && text.at(start) == QLatin1Char(' '))
            ++start;
        if (start < text.size() && text.at(start) == QLatin1Char('"')) {
            at = start + 1;
            if (!readQuoted(text, &at, &field))
                return false;
        }
        while (at < text.size() && text.at(at) != delimiter)
            field += text.at(at++);
        *fields << field;
        if (at >= text.size())
            return true;
        ++at; // the delimiter
    }
}
