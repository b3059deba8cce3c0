/*
 * Returns the day fixed in a function-local static while it is valid, else the system's date.
 */
#include "clock.h"

namespace {

QDate& fixedDay()
{
    static QDate day;
    return day;
}

} // namespace

QDate Clock::today()
{
    return fixedDay().isValid() ? fixedDay() : QDate::currentDate();
}

void Clock::fixToday(const QDate& day)
{
    fixedDay() = day;
}
