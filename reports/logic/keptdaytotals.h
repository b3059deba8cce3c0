#pragma once

#include "reports/logic/reportdefinition.h"

#include <QDate>
#include <QSqlQuery>

class QSqlDatabase;

// A financial report's closed days read from their kept totals
// (foundation/logic/keptdays.h) rather than from their lines.
struct KeptDaysRead
{
    // The rows of financialPassStatement's columns over the days first to
    // lastKept, which the report's other parts follow, from lastKept's next day.
    QSqlQuery rows;
    QDate lastKept;
};

// The grouping's kept totals of the closed days first to last, in
// financialPassStatement's columns.
BoundStatement keptDaysStatement(const SalesGrouping& grouping, const QDate& first, const QDate& last, bool subItems);

// In one unit on db: keeps the grouping's totals of the closed days of the
// period that lack them, from their lines, and reads the totals of all its
// closed days, the days locked meanwhile against a change of their sales.
// lastKept is the day before first when no day of the period is closed yet
// or the grouping keeps no totals.
// False when that failed.
bool readKeptDays(const QSqlDatabase& db, const SalesGrouping& grouping, const QDate& first, const QDate& last,
                  bool subItems, KeptDaysRead* read);
