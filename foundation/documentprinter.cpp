#include "foundation/documentprinter.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPrinter>
#include <QTextDocument>

DocumentPrinter::DocumentPrinter(QObject* parent)
    : QThread(parent)
{
}

void DocumentPrinter::run()
{
    done = false;
    if (debug)
        qDebug() << "DocumentPrinter::run";
    document = new QTextDocument();
    document->setHtml(*html);
    document->print(printer);
    done = true;
}

void printHtmlInBackground(QString* html, QPrinter* printer, bool debug)
{
    DocumentPrinter job;
    job.debug = debug;
    job.html = html;
    job.printer = printer;
    job.start(QThread::InheritPriority);
    while (!job.done) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        job.wait(10); // keeps the window painting without spinning
    }
    // The thread may still be finishing; nothing it uses goes before it ends.
    job.wait();
    delete job.document;
}
