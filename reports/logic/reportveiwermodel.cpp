#include "reports/logic/reportveiwermodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "reports/logic/reportdefinition.h"

#include <QSettings>
#include <QSqlRecord>

ReportVeiwerModel::ReportVeiwerModel(QObject* parent)
    : QSqlQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
{
}

bool ReportVeiwerModel::run(const ReportDefinition& report)
{
    DatabaseManager* manager = DatabaseManager::instance();
    const QSqlDatabase db =
        report.source == ReportSource::Sales ? *manager->salesDatabase() : *manager->inventoryDatabase();
    const bool ok = runIntoModel(this, report.statement, db);
    takeFormats(report);
    return ok;
}

void ReportVeiwerModel::show(const ReportDefinition& report, const QSqlQuery& rows)
{
    setQuery(rows);
    takeFormats(report);
}

void ReportVeiwerModel::takeFormats(const ReportDefinition& report)
{
    formats.clear();
    const QSqlRecord columns = record();
    for (int column = 0; column < columns.count(); ++column)
        formats.append(report.formatOf(columns.fieldName(column)));
}

QVariant ReportVeiwerModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole)
        return value;
    switch (formats.value(index.column(), CellFormat::Plain)) {
    case CellFormat::Money:
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    case CellFormat::Count:
        return locale.toString(value.toLongLong());
    case CellFormat::Plain:
        break;
    }
    return value;
}

QVariant ReportVeiwerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant heading = QSqlQueryModel::headerData(section, orientation, role);
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return heading;
    return columnHeading(heading.toString());
}
