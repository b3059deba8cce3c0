#pragma once

#include "foundation/logic/sqlcall.h"

// List screens whose table holds fewer rows than this open sorted by the column
// each screen names, with sorting on; larger lists keep the server's order and
// offer a box that turns sorting on (a sorted list reads every row first).
const int kSortedListLimit = 1000;

// Whether the list of a table the program names (not a typed name) opens
// sorted: whether the table holds no row at place kSortedListLimit, which the
// server finds as cheaply on a large table. Asked as the look is made, so
// that the server looks while a screen builds its form; the connection runs
// no other statement until opensSorted() has the answer.
class SortingLook
{
public:
    SortingLook(const QSqlDatabase& db, const QString& table);

    // True as well when the look failed, which is logged.
    bool opensSorted() { return !m_row.givesRow(); }

private:
    EarlyCall m_row;
};

// The same, asked and answered at once.
bool opensSorted(const QSqlDatabase& db, const QString& table);
