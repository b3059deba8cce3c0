#pragma once

#include <QByteArray>
#include <QChar>
#include <QStringList>

class QIODevice;

// Why the bytes of an imported line are no text the program stores: not
// UTF-8 (decoding would put U+FFFD where the bytes were), or holding a NUL
// (which other programs take for the end of the text).
enum class LineTextFault { None, NotUtf8, HoldsNul };

// The line's bytes as UTF-8 text, with what keeps them from being stored as written.
LineTextFault decodeLine(const QByteArray& bytes, QString* text);

// The lines of a device, each ended by LF, CRLF or a CR alone (what a
// spreadsheet's "CSV (Macintosh)" writes), read in blocks.
class DeviceLines
{
public:
    explicit DeviceLines(QIODevice* device);

    // The next line without its end, which goes to *end (empty for a last line
    // without one); false at the end of the device or when reading failed.
    bool next(QByteArray* line, QByteArray* end = nullptr);
    // Why reading failed, empty when it did not.
    QString error() const { return m_error; }

private:
    // Reads another block; false at the end or when reading failed.
    bool fill();

    QIODevice* m_device;
    QByteArray m_buffer;
    int m_at = 0;
    QString m_error;
};

// Reads the delimited text files of the imports: a header line that is always
// skipped, then one record a line, split at the delimiter with empty fields
// kept. The format has no quoting, so a field never holds the delimiter. The
// text is UTF-8 whatever the machine's locale.
class DelimitedReader
{
public:
    DelimitedReader(QIODevice* device, QChar delimiter);

    bool atEnd() const;
    // The fields of the next line, as they stand (not trimmed).
    QStringList next();
    // The number of the line next() read last, counting from 1 after the header.
    int lineNumber() const { return m_lineNumber; }
    // The line next() read last is text as written: an import refuses it otherwise.
    bool lineIsText() const { return m_fault == LineTextFault::None; }

private:
    // Reads the line after the one given, to know whether there is one.
    void readAhead();

    DeviceLines m_lines;
    QByteArray m_next;
    bool m_atEnd = false;
    QChar m_delimiter;
    int m_lineNumber = 0;
    LineTextFault m_fault = LineTextFault::None;
};

// RFC 4180 quoting, shared by the writers and readers of delimited files.
// A field holding the delimiter, a quote or a line break goes between quotes
// with its quotes doubled; any other field is written as it is.
QString delimitedField(const QString& text, QChar delimiter);

// Follows a record's text part by part to tell whether a quoted field is still
// open at its end, as splitDelimitedRecord() reads it, without reading the
// parts again.
class QuoteScan
{
public:
    explicit QuoteScan(QChar delimiter) : m_delimiter(delimiter) {}

    void feed(const QString& text);
    bool open() const { return m_state == State::Quoted; }
    // The characters of the open quoted field so far.
    int openLength() const { return m_openLength; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };
    QChar m_delimiter;
    State m_state = State::FieldStart;
    int m_openLength = 0;
};

// Splits one record into its fields, unquoting quoted ones (blanks before the
// opening quote are allowed, text after the closing quote is kept). False when
// a quoted field is still open at the end: the record goes on in the next line.
bool splitDelimitedRecord(const QString& text, QChar delimiter, QStringList* fields);
