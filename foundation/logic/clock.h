#pragma once

#include <QDate>

// The day the home figures and the reports count from: the system's day, unless
// one was fixed. A test fixes it, so that what a report prints about "today",
// "the last 7 days" or "expiring in 11 days" holds whatever day the test runs.
namespace Clock {

QDate today();
// An invalid day gives the system's day back.
void fixToday(const QDate& day);

} // namespace Clock
