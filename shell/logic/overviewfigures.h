#pragma once

#include "foundation/logic/salesperiod.h"

#include <QString>

// The figures of the home screen, read from the active databases.
namespace OverviewFigures {

// Rows of an inventory table; false when the statement failed.
bool count(const char* table, qlonglong* rows);
// Stock value at purchase price; false when the statement failed.
bool stockValue(double* value);
// Sales (sale lines not returned, sales of every status) of the period; 0 when
// there are none or the statement failed.
double salesTotal(const SalesPeriod& period);

} // namespace OverviewFigures
