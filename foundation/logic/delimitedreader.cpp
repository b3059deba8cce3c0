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
