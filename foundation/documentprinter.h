#pragma once

#include <QPainter>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QThread>
#include <atomic>

class QPrinter;
class QTextDocument;

// Background thread that prints one HTML document. The caller sets html and
// printer (both its own), starts the thread, processes events (user input
// excluded) until done, then wait()s and deletes document, printer and html.
class DocumentPrinter : public QThread
{
    Q_OBJECT

public:
    explicit DocumentPrinter(QObject* parent = nullptr);

    std::atomic<bool> done{false}; // set by run() as its last step; read by the GUI thread
    bool debug = false;
    QTextDocument* document = nullptr; // created by run(), deleted by the caller
    QString* html = nullptr;
    QPrinter* printer = nullptr;
    // A right-to-left document is mirrored: its paragraphs and tables run from
    // the right, its figures and dates still read as written.
    Qt::LayoutDirection direction = Qt::LeftToRight;

protected:
    void run() override;
};

// Prints the HTML onto the printer on a DocumentPrinter thread while the GUI
// thread keeps painting (user input waits), and returns when the job is done.
// The page takes the program's layout direction.
void printHtmlInBackground(QString* html, QPrinter* printer, bool debug);

// Prints a table report written into stream() (as writeTableReportHtml()
// writes it: the head, the table's header row, then one "<tr>...</tr>" line
// per row) while it is written: printFullPages() lays out the rows written so
// far and prints the pages they fill, keeping the rows of the last page for
// the next, so memory holds a few pages of rows however long the table. The
// pages look as QTextDocument::print() prints the whole document: 2 cm
// margins, the table's header row on each page, the page number below, the
// program's layout direction.
class TablePagePrinter
{
public:
    // The size of a page's text inside those margins, in the units the page's
    // document lays out in (the printer's pixels), as the printer is set now.
    static QSizeF textArea(const QPrinter* printer);

    explicit TablePagePrinter(QPrinter* printer);

    QTextStream& stream() { return m_stream; }
    // Prints the full pages once enough rows wait; cheap otherwise.
    void printFullPages();
    // Prints the rest and ends the print run (nothing where the printer could
    // not be painted on).
    void finish();
    // Stops the print run: a printer drops its job; a file is left for the caller to remove.
    void abandon();

private:
    void printRows(bool last);

    QPrinter* m_printer;
    QPainter m_painter;
    QString m_written;
    QTextStream m_stream;
    QString m_head;       // the first pages' head: everything before the first row
    QString m_tableHead;  // the later pages' head: the table and its header row
    QStringList m_rows;   // rows laid out but not printed yet
    int m_waiting = 0;    // rows written since the last lay-out
    int m_page = 0;       // pages printed
    Qt::LayoutDirection m_direction;
};
