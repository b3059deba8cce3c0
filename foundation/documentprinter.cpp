#include "foundation/documentprinter.h"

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
