#pragma once

#include <QChar>
#include <QList>
#include <QSqlDatabase>

#include <functional>

class QIODevice;

// Imports vendors from the delimited text the vendors export writes: a header
// line, then ID, NAME, ADDRESS, EMAIL and CONTACT_NUMBER a line. The ID of an
// existing vendor updates it; any other ID, a text that is no whole number
// included, adds a new vendor; the line of the vendor "NONE" is skipped. A line
// that is no text as written (not UTF-8, or holding a NUL) changes nothing.
class VendorImport
{
public:
    struct Result
    {
        int records = 0;         // lines after the header
        QList<int> failedLines;  // line numbers of the file (the header is 1) that changed nothing
    };

    // Told before each line is written: its line number and whether it is text with five fields.
    using Progress = std::function<void(int lineNumber, bool valid)>;

    explicit VendorImport(const QSqlDatabase& db);

    Result run(QIODevice* file, QChar delimiter, const Progress& progress = Progress()) const;

private:
    bool importFields(const QStringList& fields, int noneId) const;

    QSqlDatabase m_db;
};
