#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The kept totals of closed days (tblKeptDays, tblKeptDayTotals), which a
// period's report reads in place of those days' sale lines. A day is closed
// once it ended at least a whole day ago by the server's clock: only then are
// its totals kept. Every unit that writes a sale, its lines or its parked
// payment marks the sale's day changed, when it is past, in the same unit: its
// kept totals are then no longer read, and are kept again by the next report.

// The tables, as the creation script makes them, each to be followed by the
// table options.
extern const char kKeptDaysTable[];
extern const char kKeptDayTotalsTable[];

// The statement that marks the day of a sale changed when it is before today:
// saleId is the SQL that gives the sale's id (a placeholder, a variable, a
// subquery), database the sales database's quoted name when the connection's
// default is another one.
QString keptDayMark(const QString& saleId, const QString& database = QString());

// Marks the day of the sale changed (keptDayMark); inside the unit that
// changes the sale or its lines, before a change of its time and after it.
bool markSaleDay(const QSqlDatabase& sales, const QVariant& saleId);
