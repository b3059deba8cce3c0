#include "foundation/logic/delimitedreader.h"

#include <QIODevice>
#include <QTextCodec>

LineTextFault decodeLine(const QByteArray& bytes, QString* text)
{
    static QTextCodec* const utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    *text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars || state.remainingChars)
        return LineTextFault::NotUtf8;
    return bytes.contains('\0') ? LineTextFault::HoldsNul : LineTextFault::None;
}

DelimitedReader::DelimitedReader(QIODevice* device, QChar delimiter) : m_device(device), m_delimiter(delimiter)
{
    readLine();
}

bool DelimitedReader::atEnd() const
{
    return m_device->atEnd();
}

QStringList DelimitedReader::next()
{
    ++m_lineNumber;
    return readLine().split(m_delimiter);
}

QString DelimitedReader::readLine()
{
    QByteArray bytes = m_device->readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    QString text;
    m_fault = decodeLine(bytes, &text);
    return text;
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
