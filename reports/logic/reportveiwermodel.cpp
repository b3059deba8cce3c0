#include "reports/logic/reportveiwermodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/money.h"
#include "reports/logic/reportdefinition.h"

#include <QHash>
#include <QSettings>
#include <QSqlRecord>

#include <algorithm>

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
    beginResetModel();
    dropAdded();
    const bool ok = runIntoModel(this, report.statement, db);
    takeFormats(report, columnNames());
    endResetModel();
    return ok;
}

void ReportVeiwerModel::show(const ReportDefinition& report, const QSqlQuery& rows)
{
    beginResetModel();
    dropAdded();
    setQuery(rows);
    takeFormats(report, columnNames());
    endResetModel();
}

void ReportVeiwerModel::showAdded(const ReportDefinition& report, const QVector<QSqlQuery>& parts)
{
    AddedGroups sums = addedGroups(parts);
    beginResetModel();
    QSqlQueryModel::clear();
    added = std::move(sums);
    takeFormats(report, added.columns);
    endResetModel();
}

void ReportVeiwerModel::clear()
{
    beginResetModel();
    dropAdded();
    QSqlQueryModel::clear();
    endResetModel();
}

void ReportVeiwerModel::dropAdded()
{
    added = AddedGroups();
}

QStringList ReportVeiwerModel::columnNames() const
{
    if (!added.columns.isEmpty())
        return added.columns;
    QStringList names;
    const QSqlRecord columns = record();
    for (int column = 0; column < columns.count(); ++column)
        names << columns.fieldName(column);
    return names;
}

void ReportVeiwerModel::takeFormats(const ReportDefinition& report, const QStringList& columns)
{
    formats.clear();
    for (const QString& column : columns)
        formats.append(report.formatOf(column));
}

int ReportVeiwerModel::rowCount(const QModelIndex& parent) const
{
    if (added.columns.isEmpty())
        return QSqlQueryModel::rowCount(parent);
    return parent.isValid() ? 0 : added.rows.size();
}

int ReportVeiwerModel::columnCount(const QModelIndex& parent) const
{
    if (added.columns.isEmpty())
        return QSqlQueryModel::columnCount(parent);
    return parent.isValid() ? 0 : added.columns.size();
}

QVariant ReportVeiwerModel::data(const QModelIndex& index, int role) const
{
    QVariant value;
    if (added.columns.isEmpty())
        value = QSqlQueryModel::data(index, role);
    else if (index.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole))
        value = added.rows.value(index.row()).value(index.column());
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
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QSqlQueryModel::headerData(section, orientation, role);
    return columnHeading(columnNames().value(section));
}

AddedGroups addedGroups(QVector<QSqlQuery> parts)
{
    AddedGroups added;
    QHash<QByteArray, int> rowOfGroup; // a group of NULL apart from any other
    for (QSqlQuery& rows : parts) {
        const QSqlRecord record = rows.record();
        const int key = record.indexOf(QLatin1String(kGroupKeyColumn));
        const int shown = key < 0 ? record.count() : key;
        if (added.columns.isEmpty()) {
            for (int column = 0; column < shown; ++column)
                added.columns << record.fieldName(column);
        }
        while (rows.next()) {
            const QVariant group = rows.value(key < 0 ? 0 : key);
            const QByteArray name = group.isNull() ? QByteArray() : QByteArrayLiteral("=") + group.toByteArray();
            auto found = rowOfGroup.find(name);
            if (found == rowOfGroup.end()) {
                found = rowOfGroup.insert(name, added.rows.size());
                added.rows.append(QVector<QVariant>(shown));
                added.rows.last()[0] = rows.value(0);
            }
            QVector<QVariant>& row = added.rows[found.value()];
            for (int column = 1; column < shown; ++column) {
                const QVariant part = rows.value(column);
                if (!part.isNull())
                    row[column] = withoutNoise(row[column].toDouble() + part.toDouble());
            }
        }
    }
    std::stable_sort(added.rows.begin(), added.rows.end(), [](const QVector<QVariant>& a, const QVector<QVariant>& b) {
        return a.value(1).toDouble() > b.value(1).toDouble();
    });
    return added;
}
