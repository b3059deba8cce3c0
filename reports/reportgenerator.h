#pragma once

#include <QWidget>

struct SalesPeriod;

// The canned reports: a period's sales with their summary, a period's
// expenses, and the stock count and value, each shown in a modal report
// viewer. Each operation returns when the user has closed the viewer, or
// cancelled a financial report while its statements ran.
// "Last 7 Days" and "Last 30 Days" are the 7 and 30 days before today, the
// days the home screen's figures count.
class ReportGenerator : public QWidget
{
    Q_OBJECT

public:
    explicit ReportGenerator(QWidget* parent = nullptr);

    void financialReportToday();
    void financialReportYesterday();
    void financialReportLast7Days();
    void financialReportLast30Days();
    // Asks for the period first.
    void financialReport();
    void expenseReportToday();
    void expenseReportYesterday();
    void expenseReportLast7Days();
    void expenseReportLast30Days();
    // Asks for the period first.
    void expenseReport();
    void stockValueReport();

    int decimalPlaces;
    int finalAmountPrecision;

private:
    void runFinancialReport(const QString& title, const SalesPeriod& period, bool showDates);
    void runExpenseReport(const QString& title, const SalesPeriod& period, bool showDates);
    // The period of the date pair the user chose.
    SalesPeriod chosenPeriod();
};
