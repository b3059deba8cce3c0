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
#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPageLayout>

// Qt's dots per inch of a document laid out for no device, which QTextDocument::print() scales from.
Q_GUI_EXPORT int qt_defaultDpiX();
Q_GUI_EXPORT int qt_defaultDpiY();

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

// A picture the HTML floats to one side (the logo, "left") floats to the
// other, so that the header's picture and title change places as a whole.
void mirrorFloats(QTextDocument* document)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            auto* floated = qobject_cast<QTextFrame*>(document->object(it.fragment().charFormat().objectIndex()));
            if (!floated)
                continue;
            QTextFrameFormat format = floated->frameFormat();
            if (format.position() == QTextFrameFormat::FloatLeft)
                format.setPosition(QTextFrameFormat::FloatRight);
            else if (format.position() == QTextFrameFormat::FloatRight)
                format.setPosition(QTextFrameFormat::FloatLeft);
            else
                continue;
            floated->setFrameFormat(format);
        }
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

void takeLayoutDirection(QTextDocument* document, Qt::LayoutDirection direction)
{
    if (direction != Qt::RightToLeft)
        return;
    embedFigures(document);
    mirrorTables(document);
    mirrorParagraphs(document);
    mirrorFloats(document);
}

// The first table of the document.
QTextTable* firstTable(QTextDocument* document)
{
    QList<QTextFrame*> frames{document->rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame* frame = frames.takeFirst();
        if (auto* table = qobject_cast<QTextTable*>(frame))
            return table;
        frames += frame->childFrames();
    }
    return nullptr;
}

const char kRowEnd[] = "</tr>\n";
const char kTableEnd[] = "</table>\n</body>\n</html>\n";
// Rows laid out at a time: some pages of them.
const int kRowsPerLayout = 256;

// 2 cm margins, across and down, in a document's units, as QTextDocument::print() sets them.
QSizeF pageMargins()
{
    return QSizeF(int((2 / 2.54) * qt_defaultDpiX()), int((2 / 2.54) * qt_defaultDpiY()));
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
    takeLayoutDirection(document, direction);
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

TablePagePrinter::TablePagePrinter(QPrinter* printer)
    : m_printer(printer)
    , m_stream(&m_written, QIODevice::ReadWrite)
    , m_direction(QGuiApplication::layoutDirection())
{
    // As QTextDocument::print(): a printer without margins gets 2 mm.
    const QMarginsF margins = printer->pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull())
        printer->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    m_painter.begin(printer);
}

QSizeF TablePagePrinter::textArea(const QPrinter* printer)
{
    return QSizeF(printer->width(), printer->height()) - 2 * pageMargins();
}

void TablePagePrinter::printFullPages()
{
    if (++m_waiting < kRowsPerLayout)
        return;
    m_waiting = 0;
    printRows(false);
}

void TablePagePrinter::finish()
{
    printRows(true);
    if (m_painter.isActive())
        m_painter.end();
}

void TablePagePrinter::abandon()
{
    if (!m_painter.isActive())
        return;
    m_printer->abort();
    m_painter.end();
}

// Moves the rows written into m_rows (the head first, once), lays them out
// after their head and prints their pages: every page when last, else all
// but the last page, whose rows wait for the rows after them.
void TablePagePrinter::printRows(bool last)
{
    m_stream.flush();
    int from = 0;
    if (m_head.isEmpty()) {
        const int tableStart = m_written.indexOf(QLatin1String("<table"));
        from = m_written.indexOf(QLatin1String("</thead>\n")) + 9;
        m_head = m_written.left(from);
        m_tableHead = QStringLiteral("<html><body>") + m_written.mid(tableStart, from - tableStart);
    }
    const int end = m_written.lastIndexOf(QLatin1String(kRowEnd));
    for (int at = from; end >= 0 && at <= end;) {
        const int rowEnd = m_written.indexOf(QLatin1String(kRowEnd), at) + 6;
        m_rows << m_written.mid(at, rowEnd - at);
        at = rowEnd;
    }
    m_written.clear();
    m_stream.setString(&m_written, QIODevice::ReadWrite);
    if (!m_painter.isActive() || (!last && m_rows.size() < 2))
        return;

    QTextDocument document;
    document.setHtml((m_page == 0 ? m_head : m_tableHead) + m_rows.join(QString()) + QLatin1String(kTableEnd));
    takeLayoutDirection(&document, m_direction);
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    layout->setPaintDevice(m_printer);
    const qreal horizontal = pageMargins().width();
    const qreal vertical = pageMargins().height();
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setLeftMargin(horizontal);
    frame.setRightMargin(horizontal);
    frame.setTopMargin(vertical);
    frame.setBottomMargin(vertical);
    document.rootFrame()->setFrameFormat(frame);
    const QRectF body(0, 0, m_printer->width(), m_printer->height());
    document.setPageSize(body.size());
    const qreal scaleX = m_printer->logicalDpiX() / qt_defaultDpiX();
    const qreal scaleY = m_printer->logicalDpiY() / qt_defaultDpiY();
    const QPointF pageNumber(body.width() - horizontal * scaleX,
                             body.height() - vertical * scaleY + QFontMetrics(document.defaultFont(), m_printer).ascent()
                                 + 5 * m_printer->logicalDpiY() / 72.0);

    int pages = document.pageCount();
    int kept = 0;
    if (!last) {
        // The rows that start on the last page wait.
        QTextTable* table = firstTable(&document);
        if (!table || pages < 2)
            return;
        const int lastPageTop = static_cast<int>((pages - 1) * body.height());
        int firstKept = m_rows.size();
        while (firstKept > 0) {
            const QTextBlock block = document.findBlock(table->cellAt(firstKept, 0).firstPosition());
            if (layout->blockBoundingRect(block).top() < lastPageTop)
                break;
            --firstKept;
        }
        kept = m_rows.size() - firstKept;
        pages -= 1;
    }
    for (int page = 0; page < pages; ++page) {
        if (m_page > 0 && !m_printer->newPage())
            return;
        ++m_page;
        // As QTextDocument::print() paints a page.
        m_painter.save();
        m_painter.translate(0, -page * body.height());
        const QRectF view(0, page * body.height(), body.width(), body.height());
        m_painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        layout->draw(&m_painter, context);
        m_painter.setClipping(false);
        m_painter.setFont(document.defaultFont());
        const QString number = QString::number(m_page);
        m_painter.drawText(qRound(pageNumber.x() - m_painter.fontMetrics().horizontalAdvance(number)),
                           qRound(pageNumber.y() + view.top()), number);
        m_painter.restore();
    }
    m_rows = m_rows.mid(m_rows.size() - kept);
}
