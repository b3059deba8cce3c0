#pragma once

#include <QThread>
#include <atomic>

class QPrinter;
class QString;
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
