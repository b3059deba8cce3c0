#include "foundation/documentprinter.h"

#include "foundation/logic/textdirection.h"

#include <QDebug>
#include <QGuiApplication>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

namespace {

// Each figure, date or time, a word of its own, keeps its order within a
// right-to-left line: "-1.50" would read "1.50-". In a line that starts in a
// right-to-left script a mark before it also ends the Latin word in front, or
// "Total VAT : 3.00" would show the amount beside the label.
void embedFigures(QTextDocument* document)
{
    static const QRegularExpression figure(
        QStringLiteral("(?<![^\\s])[-+]?\\d[\\d.,:/-]*(?:\\s\\d[\\d.,:/-]*)*(?![^\\s])"),
        QRegularExpression::UseUnicodePropertiesOption); // a line break or a no-break space ends a word too
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QString mark = text.isRightToLeft() ? QString(QChar(0x200F)) : QString();
        QList<QRegularExpressionMatch> matches;
        for (auto it = figure.globalMatch(text); it.hasNext();)
            matches.prepend(it.next());
        // From the end, so that the earlier positions still hold.
        for (const QRegularExpressionMatch& match : matches) {
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + match.capturedStart());
            cursor.setPosition(block.position() + match.capturedEnd(), QTextCursor::KeepAnchor);
            cursor.insertText(mark + embeddedInOwnDirection(match.captured()));
        }
    }
}

// Paragraphs run from the right; an alignment the HTML fixed to a side
// ("left" for the company lines) goes to the other side.
void mirrorParagraphs(QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(Qt::RightToLeft);
        Qt::Alignment alignment = format.alignment();
        if (alignment & Qt::AlignAbsolute) {
            if (alignment & Qt::AlignLeft)
                alignment = (alignment & ~Qt::AlignLeft) | Qt::AlignRight;
            else if (alignment & Qt::AlignRight)
                alignment = (alignment & ~Qt::AlignRight) | Qt::AlignLeft;
            format.setAlignment(alignment);
        }
        QTextCursor(block).setBlockFormat(format);
    }
}

QTextCursor cellContents(const QTextTableCell& cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor;
}

// Qt lays a table's columns out from the left whatever the direction: the
// cells' contents change places instead. A table with joined cells keeps its order.
void mirrorTables(QTextDocument* document)
{
    QList<QTextFrame*> frames{document->rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        frames += frame->childFrames();
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        bool joined = false;
        for (int row = 0; row < table->rows() && !joined; ++row) {
            for (int column = 0; column < table->columns(); ++column)
                joined = joined || table->cellAt(row, column).columnSpan() > 1;
        }
        if (joined)
            continue;
        const int columns = table->columns();
        for (int row = 0; row < table->rows(); ++row) {
            QList<QTextDocumentFragment> contents;
            for (int column = 0; column < columns; ++column)
                contents << cellContents(table->cellAt(row, column)).selection();
            for (int column = 0; column < columns; ++column)
                cellContents(table->cellAt(row, column)).insertFragment(contents.at(columns - 1 - column));
        }
    }
}

} // namespace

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
    if (direction == Qt::RightToLeft) {
        embedFigures(document);
        mirrorTables(document);
        mirrorParagraphs(document);
    }
    document->print(printer);
    done = true;
}

void printHtmlInBackground(QString* html, QPrinter* printer, bool debug)
{
    DocumentPrinter job;
    job.debug = debug;
    job.html = html;
    job.printer = printer;
    job.direction = QGuiApplication::layoutDirection();
    job.start(QThread::InheritPriority);
    while (!job.done) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        job.wait(10); // keeps the window painting without spinning
    }
    // The thread may still be finishing; nothing it uses goes before it ends.
    job.wait();
    delete job.document;
}
