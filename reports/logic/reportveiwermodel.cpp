/*
 * Shows report rows in a table view from one of two sources: the SQL query held by the
 * QSqlQueryModel base, or AddedGroups built by GroupAdder from several partial queries. show and
 * showAdded each reset the model, switch the source and rebuild the per-column formats from the
 * report definition. While added.columns is non-empty, the overrides of rowCount, columnCount and
 * data read the added rows instead of the query. data formats display values by each column's
 * format, and headerData looks up the heading by column name. addedGroups drives GroupAdder:
 * startPart once per query, add once per row, and take once at the end.
 */
#include "reports/logic/reportveiwermodel.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/money.h"
#include "reports/logic/reportdefinition.h"

#include <QDate>
#include <QSettings>

#include <algorithm>
#include <utility>

// Decimal places, locale and date format are copied once here, so a settings change reaches only
// models built afterwards. A missing decimal_places setting gives 2.
ReportVeiwerModel::ReportVeiwerModel(QObject* parent)
    : QSqlQueryModel(parent)
    , decimalPlaces(AppContext::instance()->settings->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toInt())
    , locale(*AppContext::instance()->locale)
    , dateFormat(AppContext::instance()->dateFormat())
{
}

void ReportVeiwerModel::show(const ReportDefinition& report, const QSqlQuery& rows)
{
    beginResetModel();
    // Added groups must go before setQuery; otherwise the overrides would keep reading them, and
    // columnNames would return their columns instead of the query's.
    dropAdded();
    setQuery(rows);
    // Formats are taken after setQuery because columnNames reads the new record's field names.
    takeFormats(report, columnNames());
    endResetModel();
}

void ReportVeiwerModel::showAdded(const ReportDefinition& report, AddedGroups groups)
{
    beginResetModel();
    // With the base query cleared, the added rows are the only source. If groups has no columns,
    // the model shows nothing, because the cleared query has no rows.
    QSqlQueryModel::clear();
    added = std::move(groups);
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
    // A non-empty added column list is the test every override uses to decide which source is
    // live.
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
    // There is one format per column, in column order. data indexes this list by column and treats
    // any column past its end as Plain.
    formats.clear();
    for (const QString& column : columns)
        formats.append(report.formatOf(column));
}

int ReportVeiwerModel::rowCount(const QModelIndex& parent) const
{
    if (added.columns.isEmpty())
        return QSqlQueryModel::rowCount(parent);
    // The model is flat, so a valid parent has no children.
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
    // Dates are handled before the role check because their edit role also changes, from text to
    // QDate.
    const CellFormat format = formats.value(index.column(), CellFormat::Plain);
    if (format == CellFormat::Date)
        return dateData(value, role);
    if (role != Qt::DisplayRole)
        return value;
    switch (format) {
    case CellFormat::Money:
        // For example, with decimalPlaces 2, the value 1234.5 shows as 1,234.50 in an English
        // locale.
        return locale.toString(value.toDouble(), 'f', decimalPlaces);
    case CellFormat::Count:
        return locale.toString(value.toLongLong());
    case CellFormat::Plain:
    case CellFormat::Date:
        break;
    }
    return value;
}

QVariant ReportVeiwerModel::dateData(const QVariant& value, int role) const
{
    // The statements give their dates as text in the user's format or as dates.
    if (role == Qt::DisplayRole)
        return value.type() == QVariant::Date ? QVariant(value.toDate().toString(dateFormat)) : value;
    // Text dates are parsed back with the same format, so sorting on the edit role compares dates,
    // not strings. Text that is not in that format gives an invalid QDate.
    if (role == Qt::EditRole && value.type() == QVariant::String)
        return QDate::fromString(value.toString(), dateFormat);
    return value;
}

QVariant ReportVeiwerModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and the other roles fall to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QSqlQueryModel::headerData(section, orientation, role);
    // A section past the last column passes an empty name to columnHeading.
    return columnHeading(columnNames().value(section));
}

AddedGroups addedGroups(QVector<QSqlQuery> parts, GroupOrder order)
{
    GroupAdder adder;
    for (QSqlQuery& rows : parts) {
        adder.startPart(rows.record());
        while (rows.next())
            adder.add(rows);
    }
    return adder.take(order);
}

void GroupAdder::startPart(const QSqlRecord& record)
{
    m_key = record.indexOf(QLatin1String(kGroupKeyColumn));
    // m_shown counts the columns before the key. Without a key, every column is shown and rows are
    // grouped by column 0. For example, the columns NAME, SALES, ITEMS with the key at 3 give
    // m_shown 3.
    m_shown = m_key < 0 ? record.count() : m_key;
    // Only the first part's names are kept; later parts' columns are read by position.
    if (m_added.columns.isEmpty()) {
        for (int column = 0; column < m_shown; ++column)
            m_added.columns << record.fieldName(column);
    }
}

void GroupAdder::add(const QSqlQuery& rows)
{
    const QVariant group = rows.value(m_key < 0 ? 0 : m_key);
    // The "=" prefix keeps every non-null group's key apart from the empty key used for NULL. A
    // NULL group and a group whose text is empty therefore land in separate rows.
    const QByteArray name = group.isNull() ? QByteArray() : QByteArrayLiteral("=") + group.toByteArray();
    auto found = m_rowOfGroup.find(name);
    if (found == m_rowOfGroup.end()) {
        // A new group gets a row of m_shown null values. Its column 0 is taken from the first row
        // seen, so the label shown is that row's first column, even when grouping by a key column.
        found = m_rowOfGroup.insert(name, m_added.rows.size());
        m_added.rows.append(QVector<QVariant>(m_shown));
        m_added.rows.last()[0] = rows.value(0);
    }
    QVector<QVariant>& row = m_added.rows[found.value()];
    // Summing starts at column 1. Nulls are skipped, so a column that is null in every part stays
    // null instead of becoming 0. For example, parts of 1.10 and 2.20 give withoutNoise(0 + 1.10)
    // and then withoutNoise(1.10 + 2.20).
    for (int column = 1; column < m_shown; ++column) {
        const QVariant part = rows.value(column);
        if (!part.isNull())
            row[column] = withoutNoise(row[column].toDouble() + part.toDouble());
    }
}

AddedGroups GroupAdder::take(GroupOrder order)
{
    // stable_sort keeps groups with equal second-column sums in the order they were first read. A
    // row without a second column sorts as 0.
    if (order == GroupOrder::LargestFirst)
        std::stable_sort(m_added.rows.begin(), m_added.rows.end(),
                         [](const QVector<QVariant>& a, const QVector<QVariant>& b) {
                             return a.value(1).toDouble() > b.value(1).toDouble();
                         });
    // take empties the adder so it can be used again. m_key and m_shown stay until the next
    // startPart sets them.
    m_rowOfGroup.clear();
    return std::exchange(m_added, AddedGroups());
}
