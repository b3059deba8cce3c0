#pragma once

class QSqlDatabase;
class QString;

// List screens whose table holds fewer rows than this open sorted by the column
// each screen names, with sorting on; larger lists keep the server's order and
// offer a box that turns sorting on (a sorted list reads every row first).
const int kSortedListLimit = 1000;

// Whether the list of a table the program names (not a typed name) opens
// sorted: whether the table holds no row at place kSortedListLimit, which the
// server finds as cheaply on a large table. True when the look failed, which
// is logged.
bool opensSorted(const QSqlDatabase& db, const QString& table);
