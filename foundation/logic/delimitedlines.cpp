/*
 * Splits each line of a text stream at a fixed delimiter, after dropping the first line, and
 * counts lines so callers can name a record's line.
 */
#include "foundation/logic/delimitedlines.h"

#include <QTextStream>

DelimitedLineReader::DelimitedLineReader(QTextStream* in, QChar delimiter)
    : m_in(in)
    , m_delimiter(delimiter)
{
}

bool DelimitedLineReader::next(QStringList* fields)
{
    // Only the first call reads and discards the header, so after the first record lineNumber() is
    // 2.
    if (m_lineNumber == 0) {
        m_in->readLine(); // the header, whatever it holds
        ++m_lineNumber;
    }
    if (m_in->atEnd())
        return false;
    const QString line = m_in->readLine();
    ++m_lineNumber;
    fields->clear();
    for (const QString& field : line.split(m_delimiter))
        fields->append(field.trimmed());
    return true;
}
