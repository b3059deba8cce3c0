#pragma once

#include "reports/logic/reportdefinition.h"
#include "reports/logic/salessummary.h"

#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QAbstractItemModel;
class QTextStream;

// What the report viewer prints around its table. Every text is written
// HTML-escaped, so names from the data and the settings print as typed.
struct ReportHtml
{
    QString title;
    bool printLogo = true;
    QString logoPath;
    QSize logoSize;
    bool printCompanyInfo = true;
    QString companyName;
    QString companyAddress; // line feeds become <br>
    QString phoneNumber;
    QString dateText;       // when the viewer was opened
    QString currency;
    ReportSummary kind = ReportSummary::None; // the figures above the table

    QString stockCount;
    QString stockValue;
    QString category;       // the chosen category, empty for all

    QString expenseTotal;

    QString startDate;      // in the display format
    QString endDate;
    SummaryTexts summary;
    QString expenses;
    QString taxName;
    QString groupingTitle;  // e.g. "RESULTS GROUPED BY CATEGORY"
};

// Writes the report document: the head blocks of the report, then the table
// of the model's shown columns (the model is the viewer's proxy, so the rows
// come in the table's order). onRow, when set, is called before each row.
void writeReportHtml(QTextStream& out, const ReportHtml& report, QAbstractItemModel* model,
                     const QVector<bool>& shownColumns, const std::function<void(int row, int rowCount)>& onRow = {});
