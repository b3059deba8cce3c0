/*
 * Builds whole-day periods relative to today; lastDay is lastDays(1), yesterday alone.
 */
#include "foundation/logic/salesperiod.h"

SalesPeriod SalesPeriod::currentDay(const QDate& today)
{
    return {today, today};
}

SalesPeriod SalesPeriod::lastDay(const QDate& today)
{
    return lastDays(1, today);
}

SalesPeriod SalesPeriod::lastDays(int n, const QDate& today)
{
    // With n 7 and today the 10th: the 3rd to the 9th.
    return {today.addDays(-n), today.addDays(-1)};
}
