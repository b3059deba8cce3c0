#pragma once

#include <QLocale>
#include <QSqlQueryModel>
#include <QVector>

enum class CellFormat;
struct ReportDefinition;

// The report viewer's table model. It runs a report's statement and, in the
// display role, shows each cell in its column's format in that report: money
// in the locale's fixed notation with "decimal_places" digits, counts as locale
// integers with group separators. Other roles give the stored values.
class ReportVeiwerModel : public QSqlQueryModel
{
public:
    explicit ReportVeiwerModel(QObject* parent = nullptr);

    // Runs the report's statement on its database. A failed statement is logged
    // and leaves the model empty; false then.
    bool run(const ReportDefinition& report);
    // Shows the rows of the report's statement, read elsewhere.
    void show(const ReportDefinition& report, const QSqlQuery& rows);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The columns' headings in the user's language (columnHeading).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void takeFormats(const ReportDefinition& report);

    QVector<CellFormat> formats; // by column of the last run
    int decimalPlaces;
    QLocale locale;
};
