#pragma once

#include "foundation/logic/columnvisibilitylist.h"
#include "foundation/logic/delimitedtable.h"

#include <QObject>
#include <QString>

class QPrinter;
class QTableView;
class QTextStream;
class QWidget;

// Prints a list screen's table as an HTML report with the company header, to
// the report printer or to the fixed PDF file "report.pdf", which is then opened.
class ReportPrinter : public QObject
{
    Q_OBJECT

public:
    explicit ReportPrinter(QWidget* parent = nullptr);

    // The view's model is a proxy (SortingProxyModel) over the screen's model.
    // Only the columns that fit the page's width print, landscape where that
    // fits more; a print of more than a set number of pages asks first. The
    // pages are printed as the rows are read, a few pages at a time, with a
    // progress bar and Cancel; a cancelled PDF is not kept.
    void printTable(const QString& title, QTableView* view, bool chooseColumns, bool saveAsPdf);

    // Writes the report of the view's shown columns whose entry in columns is
    // ticked (all shown columns when columns is empty); onRow is told before
    // each row. False when stopped or when the rows could not be read.
    bool writeHtml(const QString& title, QTextStream* stream, QTableView* view, ColumnVisibilityList* columns,
                   const RowProgress& onRow = {});

private:
    QString fitToPage(QTableView* view, ColumnVisibilityList* columns, QPrinter* printer);
    bool pagesAgreed(QTableView* view, const QPrinter& printer);

    QWidget* m_parent;
    QString m_note;        // under the date: the columns left out
    qreal m_rowHeight = 0; // a printed row's height, estimated
};
