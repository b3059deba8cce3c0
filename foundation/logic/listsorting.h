#pragma once

class QSqlDatabase;
class QString;

// List screens whose table holds fewer rows than this open sorted by the column
// each screen names, with sorting on; larger lists keep the server's order and
// offer a box that turns sorting on (a sorted list reads every row first).
const int kSortedListLimit = 1000;

inline bool opensSorted(int tableRows)
{
    return tableRows < kSortedListLimit;
}

// The number of rows of a table the program names (not a typed name), counted
// up to kSortedListLimit only: enough for opensSorted(), and cheap on a large
// table. 0 when the count failed, which is logged.
int tableRowCount(const QSqlDatabase& db, const QString& table);
