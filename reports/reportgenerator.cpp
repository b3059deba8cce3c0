/*
 * Builds each canned report. It picks a period, opens a ReportViewer on the main window, runs the
 * viewer's statements, and shows the viewer modally only when they succeed. Financial reports also
 * start the expense-total read before the sales groupings and hand it over through FinancialHead.
 * Once the groupings have run, they fill in the summary and expense figures. Decimal places and
 * final-amount precision are read from settings once per generator, and a user-chosen period is
 * checked for order before any statement runs.
 */
#include "reports/reportgenerator.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/clock.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/money.h"
#include "foundation/logic/salesperiod.h"
#include "foundation/reportparameterdialog.h"
#include "reports/logic/asideread.h"
#include "reports/logic/reportdefinition.h"
#include "reports/logic/salessummary.h"
#include "reports/reportviewer.h"

#include <QDateEdit>
#include <QLocale>
#include <QMessageBox>
#include <QSettings>


namespace {

int settingNumber(const char* key)
{
    // A missing setting gives 2, and a stored value that is not a number gives 0 through toInt.
    return AppContext::instance()->settings->value(QLatin1String(key), QStringLiteral("2")).toString().toInt();
}

void runViewer(ReportViewer* viewer)
{
    // exec blocks until the viewer closes, so a viewer on the caller's stack stays alive for the
    // whole showing.
    viewer->setModal(true);
    viewer->exec();
}

// A start after the end would show an empty report as if nothing happened.
bool orderedPeriod(const SalesPeriod& period, const QString& title)
{
    // Equal dates pass, so a single-day period is accepted.
    if (period.first <= period.last)
        return true;
    const QString format = AppContext::instance()->dateFormat();
    QMessageBox::warning(AppContext::instance()->mainWindow, title,
                         ReportGenerator::tr("The start date %1 is after the end date %2. Please choose the dates "
                                             "again.")
                             .arg(period.first.toString(format), period.last.toString(format)),
                         QMessageBox::Ok);
    return false;
}

} // namespace

ReportGenerator::ReportGenerator(QWidget* parent)
    : QWidget(parent)
    , decimalPlaces(settingNumber("decimal_places"))
    , finalAmountPrecision(settingNumber("final_amount_precision"))
{
}

SalesPeriod ReportGenerator::chosenPeriod()
{
    // Closing the dialog in any way runs the report with the dates it shows.
    ReportParameterDialog dialog(AppContext::instance()->mainWindow, true);
    dialog.exec();
    return {dialog.dateEditStart->date(), dialog.dateEditEnd->date()};
}

void ReportGenerator::runFinancialReport(const QString& title, const SalesPeriod& period, bool showDates)
{
    DatabaseManager* databases = DatabaseManager::instance();
    ReportViewer viewer(AppContext::instance()->mainWindow);
    viewer.setDateRange(period.first, period.last, showDates);
    // The expenses are read beside the first grouping, which also gives the period's sums.
    AsideRead expenses(*databases->inventoryDatabase());
    expenses.start(expenseTotalStatement(period.first, period.last));
    FinancialHead head;
    head.expenses = &expenses;
    // A false result returns without showing anything, and the expense rows are never taken.
    if (!viewer.runSalesQuery(title, salesGroupings(), &head))
        return;
    // The expenses join the summary only after the groupings have run.
    head.summary.takeExpenses(expenses.rows());
    const QLocale& locale = *AppContext::instance()->locale;
    // finalAmountPrecision governs only total sales; every other amount uses decimalPlaces.
    viewer.setSummary(head.summary.texts(locale, decimalPlaces, finalAmountPrecision));
    viewer.setExpenseTotal(head.summary.expensesText(locale, decimalPlaces));
    runViewer(&viewer);
}

void ReportGenerator::runExpenseReport(const QString& title, const SalesPeriod& period, bool showDates)
{
    ReportViewer viewer(AppContext::instance()->mainWindow);
    viewer.setDateRange(period.first, period.last, showDates);
    if (viewer.runExpenseQuery(title))
        runViewer(&viewer);
}

void ReportGenerator::financialReportToday()
{
    // The fixed periods pass false for showDates, while the user-chosen ones pass true.
    runFinancialReport(tr("FINANCIAL REPORT (CURRENT DAY)"), SalesPeriod::currentDay(Clock::today()),
                       false);
}

void ReportGenerator::financialReportYesterday()
{
    runFinancialReport(tr("FINANCIAL REPORT (LAST DAY)"), SalesPeriod::lastDay(Clock::today()), false);
}

void ReportGenerator::financialReportLast7Days()
{
    runFinancialReport(tr("FINANCIAL REPORT (LAST 7 DAYS)"), SalesPeriod::lastDays(7, Clock::today()),
                       false);
}

void ReportGenerator::financialReportLast30Days()
{
    runFinancialReport(tr("FINANCIAL REPORT (LAST 30 DAYS)"),
                       SalesPeriod::lastDays(30, Clock::today()), false);
}

void ReportGenerator::financialReport()
{
    const SalesPeriod period = chosenPeriod();
    // A reversed period shows a warning and runs nothing.
    if (orderedPeriod(period, tr("Financial Report")))
        runFinancialReport(tr("FINANCIAL REPORT"), period, true);
}

void ReportGenerator::expenseReportToday()
{
    runExpenseReport(tr("EXPENSE REPORT (CURRENT DAY)"), SalesPeriod::currentDay(Clock::today()),
                     false);
}

void ReportGenerator::expenseReportYesterday()
{
    runExpenseReport(tr("EXPENSE REPORT (LAST DAY)"), SalesPeriod::lastDay(Clock::today()), false);
}

void ReportGenerator::expenseReportLast7Days()
{
    runExpenseReport(tr("EXPENSE REPORT (LAST 7 DAYS)"), SalesPeriod::lastDays(7, Clock::today()),
                     false);
}

void ReportGenerator::expenseReportLast30Days()
{
    runExpenseReport(tr("EXPENSE REPORT (LAST 30 DAYS)"), SalesPeriod::lastDays(30, Clock::today()),
                     false);
}

void ReportGenerator::expenseReport()
{
    const SalesPeriod period = chosenPeriod();
    if (orderedPeriod(period, tr("Expense Report")))
        runExpenseReport(tr("EXPENSE REPORT"), period, true);
}

void ReportGenerator::stockValueReport()
{
    ReportViewer viewer(AppContext::instance()->mainWindow);
    // The stock report has no period. Its money settings are read at this call rather than taken
    // from decimalPlaces.
    if (viewer.runStockQuery(stockCountAndValueReport(tr("Stock Count and Value Report"),
                                                      Money::fromSettings(*AppContext::instance()->settings))))
        runViewer(&viewer);
}
