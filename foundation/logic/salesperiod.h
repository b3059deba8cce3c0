#pragma once

#include <QDate>

// A run of whole days, both ends included. The home screen's sales figures and the
// canned financial reports use the same periods, so a caption, its figure and the
// report it opens agree.
struct SalesPeriod
{
    QDate first;
    QDate last;

    static SalesPeriod currentDay(const QDate& today);
    static SalesPeriod lastDay(const QDate& today);
    // The n days before today: today minus n to yesterday.
    static SalesPeriod lastDays(int n, const QDate& today);
};
