#pragma once

#include <QHash>
#include <QLocale>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStringList>
#include <QVector>

#include "reports/logic/reportdefinition.h"


// The rows of a grouping read in parts of its period, added up: one row for
// each group (the first column), each other column its sum over the parts
// (through the money module), the largest of the second column first, as each
// part's statement orders its own rows; or, for a grouping whose parts' rows
// come in its own order (by date), each group where it was first read.
struct AddedGroups
{
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};
AddedGroups addedGroups(QVector<QSqlQuery> parts, GroupOrder order = GroupOrder::LargestFirst);

// Adds up groups row by row, for addedGroups and for reads that add only some
// of their rows. A part's columns shown are those before its group key
// (kGroupKeyColumn), by which its rows are added; all of them without a key,
// by the first column.
class GroupAdder
{
public:
    // Before the rows of a part: its columns (the first part's names are kept).
    void startPart(const QSqlRecord& record);
    // Adds the row the part's query is on to its group.
    void add(const QSqlQuery& rows);
    // The groups, the largest second column first or as read.
    AddedGroups take(GroupOrder order = GroupOrder::LargestFirst);

private:
    AddedGroups m_added;
    QHash<QByteArray, int> m_rowOfGroup; // a group of NULL apart from any other
    int m_key = -1;
    int m_shown = 0;
};

// The report viewer's table model. It runs a report's statement and, in the
// display role, shows each cell in its column's format in that report: money
// in the locale's fixed notation with "decimal_places" digits, counts as locale
// integers with group separators, dates in the user's date format. Other roles
// give the stored values, a date column's as dates, by which it sorts.
class ReportVeiwerModel : public QSqlQueryModel
{
public:
    explicit ReportVeiwerModel(QObject* parent = nullptr);

    // Shows the rows of the report's statement, read elsewhere.
    void show(const ReportDefinition& report, const QSqlQuery& rows);
    // Shows the rows of a grouping read in parts of its period (PeriodRead),
    // added up (addedGroups, GroupAdder).
    void showAdded(const ReportDefinition& report, AddedGroups groups);
    void clear() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The columns' headings in the user's language (columnHeading).
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void takeFormats(const ReportDefinition& report, const QStringList& columns);
    // A date column's cell: shown in the user's format, sorted as a date.
    QVariant dateData(const QVariant& value, int role) const;
    // The columns' names, of the statement or of the added rows.
    QStringList columnNames() const;
    // Leaves the statement's rows for the added ones, or those for the statement's.
    void dropAdded();

    QVector<CellFormat> formats; // by column of the last run
    AddedGroups added;           // held while shown
    int decimalPlaces;
    QLocale locale;
    QString dateFormat;
};
