#pragma once

#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

class QAbstractItemModel;
class QImage;
class QTextStream;

// The header block of a printed table report.
struct TableReportHeader
{
    QString title;
    QString logoPath;
    QSize logoSize; // width and height written into the image tag
    QString companyName;
    QString companyAddress; // line feeds become <br>
    QString phoneNumber;
    QString dateLabel; // the translated word "Date"
    QString date;      // today's date in the display format
};

// Size of the logo in the report: width 60 / (10 / sizeFactor), height in
// proportion; 0 x 0 for an image that cannot be loaded or scaled.
QSize reportLogoSize(const QImage& logo, int sizeFactor);

// Writes the HTML table report: the header block, then one table row per row
// of the model (the view's proxy, so in its order) with the printed columns.
// Header titles come from the model's source. All texts are HTML-escaped.
// onRow, when set, is called before each row with the row and the row count.
void writeTableReportHtml(QTextStream& out, const TableReportHeader& header, QAbstractItemModel* model,
                          const QVector<bool>& printedColumns,
                          const std::function<void(int row, int rowCount)>& onRow = {});
