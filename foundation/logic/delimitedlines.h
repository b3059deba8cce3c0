#pragma once

#include <QChar>
#include <QStringList>

class QTextStream;

// Reads the delimited text the imports take: a header line, then one record a
// line, its fields split at the delimiter with no quoting or escaping; empty
// fields count, so a line ending in the delimiter has one field more.
class DelimitedLineReader
{
public:
    DelimitedLineReader(QTextStream* in, QChar delimiter);

    // Reads the next record after the header into *fields, each field trimmed
    // of surrounding white space; false at the end of the text.
    bool next(QStringList* fields);

    // The line number (the header is line 1) of the record next() returned.
    int lineNumber() const { return m_lineNumber; }

private:
    QTextStream* m_in;
    QChar m_delimiter;
    int m_lineNumber = 0;
};
