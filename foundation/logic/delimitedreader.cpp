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

DeviceLines::DeviceLines(QIODevice* device) : m_device(device)
{
}

bool DeviceLines::next(QByteArray* line, QByteArray* end)
{
    int at = m_at;
    for (;;) {
        while (at < m_buffer.size() && m_buffer.at(at) != '\n' && m_buffer.at(at) != '\r')
            ++at;
        // A CR last in the block may be the first half of a CRLF.
        const bool decided = at < m_buffer.size() - 1 || (at == m_buffer.size() - 1 && m_buffer.at(at) == '\n');
        const int searched = at - m_at;
        if (decided || !fill())
            break;
        at = searched; // fill() dropped what was given before
    }
    // A line cut off by a failed read is no line.
    if (!m_error.isEmpty() || m_at >= m_buffer.size())
        return false;
    int after = at;
    if (after < m_buffer.size())
        after += m_buffer.at(after) == '\r' && after + 1 < m_buffer.size() && m_buffer.at(after + 1) == '\n' ? 2 : 1;
    *line = m_buffer.mid(m_at, at - m_at);
    if (end)
        *end = m_buffer.mid(at, after - at);
    m_at = after;
    return true;
}

bool DeviceLines::fill()
{
    if (!m_error.isEmpty() || m_device->atEnd())
        return false;
    // The lines given are dropped, so the buffer holds at most a line and a block.
    m_buffer.remove(0, m_at);
    m_at = 0;
    const QByteArray block = m_device->read(64 * 1024);
    if (block.isEmpty()) { // not at its end, yet nothing came: the device failed
        m_error = m_device->errorString();
        return false;
    }
    m_buffer += block;
    return true;
}

DelimitedReader::DelimitedReader(QIODevice* device, QChar delimiter) : m_lines(device), m_delimiter(delimiter)
{
    readAhead(); // the header
    readAhead();
}

bool DelimitedReader::atEnd() const
{
    return m_atEnd;
}

QStringList DelimitedReader::next()
{
    ++m_lineNumber;
    QString text;
    m_fault = decodeLine(m_next, &text);
    readAhead();
    return text.split(m_delimiter);
}

void DelimitedReader::readAhead()
{
    m_atEnd = !m_lines.next(&m_next);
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

void QuoteScan::feed(const QString& text)
{
    const QChar quote = QLatin1Char('"');
    for (const QChar c : text) {
        switch (m_state) {
        case State::FieldStart:
            if (c == quote) {
                m_state = State::Quoted;
                m_openLength = 0;
            } else if (c == m_delimiter) {
                m_state = State::FieldStart;
            } else if (c != QLatin1Char(' ')) {
                m_state = State::Unquoted;
            }
            break;
        case State::Unquoted:
        case State::AfterQuoted:
            if (c == m_delimiter)
                m_state = State::FieldStart;
            break;
        case State::Quoted:
            if (c == quote)
                m_state = State::QuoteInQuoted;
            else
                ++m_openLength;
            break;
        case State::QuoteInQuoted:
            // A doubled quote is one quote of the value; any other character ends the value.
            if (c == quote) {
                m_state = State::Quoted;
                ++m_openLength;
            } else {
                m_state = c == m_delimiter ? State::FieldStart : State::AfterQuoted;
            }
            break;
        }
    }
}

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
