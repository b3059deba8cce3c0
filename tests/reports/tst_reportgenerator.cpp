/*
 * Tests the canned reports of ReportGenerator and the ReportsManagement page by driving every
 * modal window they open through a ModalResponder: answers are queued beforehand, and each window
 * the code opens is handled by the next queued answer, so a report call returns once its dialogs
 * and viewer are closed. Viewer answers copy the heading, fields and first table column into a
 * Seen before closing, and the checks run on that copy afterwards. All figures come from the
 * ReportsFixture shop built once in initTestCase, which also fixes the program's day. PDF rows
 * compare printed text, with dates near the fixture's day masked, against files of expected text.
 * Lock tests hold a server table lock so report statements wait, then cancel or stop them.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "reports/reportgenerator.h"
#include "reports/reportsmanagement.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/reports/reportsfixture.h"
#include "tests/support/lockedtablestop.h"
#include "tests/support/testsupport.h"
#include "ui_reportsmanagement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMessageBox>
#include <QLineEdit>
#include <QProgressDialog>
#include <QRadioButton>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>

using Operation = void (ReportGenerator::*)();
// Lets a pointer to a parameterless ReportGenerator member be a QTest data column, so one test
// body can run several reports.
Q_DECLARE_METATYPE(Operation)

namespace {

// The reports page's radio of that name or caption.
QRadioButton* pageRadio(ReportsManagement& page, const QString& radio)
{
    // Matches either the object name or the visible caption, so data rows can name a radio
    // whichever way reads better.
    for (QRadioButton* button : page.findChildren<QRadioButton*>()) {
        if (button->objectName() == radio || button->text() == radio)
            return button;
    }
    // qFatal ends the run, so a misspelt row stops the tests here instead of dereferencing null in
    // the caller.
    qFatal("no radio %s", qPrintable(radio));
    return nullptr;
}

// The statements on the sales tables that the server runs for other sessions.
QStringList salesStatementsRunning(QSqlDatabase server, const QString& salesName)
{
    // The probe's own text also mentions tblSalesInvoice, so ID <> CONNECTION_ID() keeps it out of
    // the result; the database name is a bound parameter, and what comes back is each statement's
    // STATE, such as a lock wait.
    return rows(server, QStringLiteral("SELECT STATE FROM information_schema.PROCESSLIST WHERE DB = ? AND INFO LIKE "
                                       "'%tblSalesInvoice%' AND ID <> CONNECTION_ID()"),
                {salesName});
}

// The first column of the viewer's table, in its order.
QStringList viewerColumn0(QWidget* viewer)
{
    // Unlike readViewer, the rows stay in the table's own order, because the tests compare the
    // table before and after a grouping change.
    const QAbstractItemModel* table = viewer->findChild<QTableView*>(QStringLiteral("tableViewItems"))->model();
    QStringList cells;
    for (int row = 0; row < table->rowCount(); ++row)
        cells << table->index(row, 0).data().toString();
    return cells;
}

} // namespace

// The canned reports and the reports page, through the viewer they open.
class ReportGeneratorTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void periods_data();
    void periods();
    void rangeSummary_data();
    void rangeSummary();
    void expenseRange();
    void reversedRangeIsRefused_data();
    void reversedRangeIsRefused();
    void stockValueReport();
    void pageDefaults();
    void stockRadiosCarryTheirNames_data();
    void stockRadiosCarryTheirNames();
    void financialTipComesFirst();
    void stockLists_data();
    void stockLists();
    void typedNumberRefused_data();
    void typedNumberRefused();
    void cannedReportPdfs_data();
    void cannedReportPdfs();
    void financialReportCancelled();
    void financialReportThatFailsIsSaid();
    void readThatFailsIsSaid_data();
    void readThatFailsIsSaid();
    void groupingThatFailsIsSaid();
    void groupingCancelledKeepsTheShownOne();

private:
    // What the viewer that opens next shows, read before it is closed.
    struct Seen
    {
        QString heading;
        QMap<QString, QString> fields; // line edits and labels by object name
        // Sorted before it is stored, so checks don't depend on the order the report's query
        // returns rows.
        QStringList column0;
        // True only while labelStarDate is not hidden; range reports show it and the fixed-period
        // reports hide it.
        bool datesShown = false;
    };
    // Queues an answer that fills *seen, so seen must live until that viewer has been answered.
    void readViewer(ModalResponder* responder, Seen* seen);
    static void answerDates(ModalResponder* responder, const QDate& start, const QDate& end);
    static void answerValue(ModalResponder* responder, const QString& value);
    // Chooses the grouping, returns and filter in the viewer and saves it as PDF;
    // *text is the PDF's text with the opening time and the dates around today masked.
    static void savePdf(ModalResponder* responder, const QString& grouping, bool returns, const QString& filter,
                        QString* text);

    // Created once in initTestCase and shared by every test; tests only read it, apart from the
    // lock tests, which lock tables for a while and then release them.
    ReportsFixture m_shop;
};


// Settings are cleared before the shop is created, so no earlier run's values shape the reports;
// the fixture's create also fixes the program's day.
void ReportGeneratorTest::initTestCase()
{
    TestSupport::clearSettings();
    QString error;
    QVERIFY2(m_shop.create(&error), qPrintable(error));
}

// Turns off the two message flags before each test, so their dialogs don't take a queued answer
// meant for a report window; financialTipComesFirst turns err_msg_28 back on for itself.
void ReportGeneratorTest::init()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_45")).show = false;
    MessageSettings::instance()->flag(QStringLiteral("err_msg_28")).show = false;
}

// Removes the precision keys that rangeSummary writes, so later tests print with the default
// places.
void ReportGeneratorTest::cleanup()
{
    AppContext::instance()->settings->remove(QStringLiteral("decimal_places"));
    AppContext::instance()->settings->remove(QStringLiteral("final_amount_precision"));
}

void ReportGeneratorTest::readViewer(ModalResponder* responder, Seen* seen)
{
    responder->answerWith([seen](QWidget* viewer) {
        // The lookups have no null checks: every viewer these tests read must have labelHeading,
        // labelStarDate and tableViewItems.
        seen->heading = viewer->findChild<QLabel*>(QStringLiteral("labelHeading"))->text();
        for (QLineEdit* edit : viewer->findChildren<QLineEdit*>())
            seen->fields.insert(edit->objectName(), edit->text());
        seen->datesShown = !viewer->findChild<QLabel*>(QStringLiteral("labelStarDate"))->isHidden();
        seen->fields.insert(QStringLiteral("labelStarDate"),
                            viewer->findChild<QLabel*>(QStringLiteral("labelStarDate"))->text());
        const QAbstractItemModel* table = viewer->findChild<QTableView*>(QStringLiteral("tableViewItems"))->model();
        for (int row = 0; row < table->rowCount(); ++row)
            seen->column0 << table->index(row, 0).data().toString();
        seen->column0.sort();
        // Closing the viewer ends its modal wait, which lets the report call that opened it
        // return.
        viewer->close();
    });
}

void ReportGeneratorTest::answerDates(ModalResponder* responder, const QDate& start, const QDate& end)
{
    // Both dates are set and the dialog is then closed; the report goes on with the chosen range,
    // as rangeSummary's start-date label shows.
    responder->answerWith([start, end](QWidget* dialog) {
        dialog->findChild<QDateEdit*>(QStringLiteral("dateEditStart"))->setDate(start);
        dialog->findChild<QDateEdit*>(QStringLiteral("dateEditEnd"))->setDate(end);
        dialog->close();
    });
}

void ReportGeneratorTest::answerValue(ModalResponder* responder, const QString& value)
{
    responder->answerWith([value](QWidget* dialog) {
        // Any text is typed as given; whether the page accepts it is left to the code under test,
        // as typedNumberRefused checks.
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(value);
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
}

void ReportGeneratorTest::periods_data()
{
    // One sale line and one expense each of 1 (today), 2 (yesterday), 4 (7 days
    // ago), 8 (8 days ago), 16 (30 days ago) and 32 (31 days ago).
    QTest::addColumn<Operation>("financial");
    QTest::addColumn<Operation>("expense");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("amount");
    // Only today's line, amount 1, counts for the current day.
    QTest::newRow("today") << &ReportGenerator::financialReportToday << &ReportGenerator::expenseReportToday
                           << "(CURRENT DAY)" << "1.00";
    QTest::newRow("yesterday") << &ReportGenerator::financialReportYesterday
                               << &ReportGenerator::expenseReportYesterday << "(LAST DAY)" << "2.00";
    // The last 7 days run from 7 days ago through yesterday: 2 + 4 = 6, with today's 1 and the
    // 8-days-ago 8 left out.
    QTest::newRow("7 days") << &ReportGenerator::financialReportLast7Days << &ReportGenerator::expenseReportLast7Days
                            << "(LAST 7 DAYS)" << "6.00";
    // Likewise 2 + 4 + 8 + 16 = 30; today's 1 and the 32 from 31 days ago fall outside.
    QTest::newRow("30 days") << &ReportGenerator::financialReportLast30Days
                             << &ReportGenerator::expenseReportLast30Days << "(LAST 30 DAYS)" << "30.00";
}

void ReportGeneratorTest::periods()
{
    QFETCH(Operation, financial);
    QFETCH(Operation, expense);
    QFETCH(QString, title);
    QFETCH(QString, amount);
    Seen sales;
    Seen expenses;
    {
        // The responder lives in this block, so it is gone before the comparisons; both readViewer
        // answers are queued in the order the two reports open their viewers.
        ModalResponder responder;
        readViewer(&responder, &sales);
        readViewer(&responder, &expenses);
        ReportGenerator generator;
        (generator.*financial)();
        (generator.*expense)();
        // Waits until both queued answers have been used, that is, until both viewers have been
        // read and closed.
        QVERIFY(responder.waitDone());
    }
    QCOMPARE(sales.heading, QStringLiteral("FINANCIAL REPORT ") + title);
    QCOMPARE(sales.fields.value(QStringLiteral("lineTotalSales")), amount);
    // Each dated day carries a sale and an expense of the same amount, so one expected figure
    // serves both fields.
    QCOMPARE(sales.fields.value(QStringLiteral("lineEditExpenses")), amount);
    // The March 2024 sales fall outside every relative period, so only the category of the dated
    // lines appears.
    QCOMPARE(sales.column0, QStringList{QStringLiteral("Dated")});
    QVERIFY(!sales.datesShown);
    QCOMPARE(expenses.heading, QStringLiteral("EXPENSE REPORT ") + title);
    QCOMPARE(expenses.fields.value(QStringLiteral("lineTotalExpensesSummary")), amount);
}

void ReportGeneratorTest::rangeSummary_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("finalPrecision");
    // sales, cost, net, discount, tax, sold, returned, expenses
    QTest::addColumn<QStringList>("expected");
    // Sales 36.70 print as 37 at final precision 0; cost 12 + 3 + 6 = 21; tax 2.00 + 0.50 + 0.20 =
    // 2.70 and discount 1 + 0.25 = 1.25, the returned Tea line left out; expenses 100 + 20.5 + 9.5
    // = 130; net 16.000 comes out whole like the 37, not 15.700.
    QTest::newRow("3 and 0") << QDate(2024, 3, 10) << QDate(2024, 3, 11) << 3 << 0
                             << QStringList{"37", "21.000", "16.000", "1.250", "2.700", "6", "1", "130.000"};
    // A range with no rows at all still prints zeros in every field, at the two places asked for.
    QTest::newRow("no sales") << QDate(2001, 1, 1) << QDate(2001, 1, 31) << 2 << 2
                              << QStringList{"0.00", "0.00", "0.00", "0.00", "0.00", "0", "0", "0.00"};
}

void ReportGeneratorTest::rangeSummary()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(int, decimals);
    QFETCH(int, finalPrecision);
    QFETCH(QStringList, expected);
    // Written into the application's settings before the report runs so it reads them; cleanup
    // removes both keys.
    AppContext::instance()->settings->setValue(QStringLiteral("decimal_places"), decimals);
    AppContext::instance()->settings->setValue(QStringLiteral("final_amount_precision"), finalPrecision);
    Seen seen;
    ModalResponder responder;
    answerDates(&responder, start, end);
    readViewer(&responder, &seen);
    ReportGenerator().financialReport();
    QVERIFY(responder.waitDone());
    QCOMPARE(seen.heading, QStringLiteral("FINANCIAL REPORT"));
    QVERIFY(seen.datesShown);
    QCOMPARE(seen.fields.value(QStringLiteral("labelStarDate")),
             QStringLiteral("START DATE : ") + start.toString(QStringLiteral("yyyy/MM/dd")));
    QStringList shown;
    // Collected in the same order as the expected column's comment, so one list comparison checks
    // all eight fields.
    for (const char* field : {"lineTotalSales", "linePurchaseCost", "lineProfit", "lineDiscount", "lineEditSalesTax",
                              "lineItemsSold", "lineItemsReturned", "lineEditExpenses"})
        shown << seen.fields.value(QLatin1String(field));
    QCOMPARE(shown, expected);
}

void ReportGeneratorTest::expenseRange()
{
    Seen seen;
    ModalResponder responder;
    answerDates(&responder, QDate(2024, 3, 10), QDate(2024, 3, 11));
    readViewer(&responder, &seen);
    ReportGenerator().expenseReport();
    QVERIFY(responder.waitDone());
    QCOMPARE(seen.heading, QStringLiteral("EXPENSE REPORT"));
    // With no precision keys set, the total prints with two places.
    QCOMPARE(seen.fields.value(QStringLiteral("lineTotalExpensesSummary")), QStringLiteral("130.00"));
    // Sorted, so the two Utility Bills rows come before Wages whatever the report's order.
    QCOMPARE(seen.column0, (QStringList{"Utility Bills", "Utility Bills", "Wages"}));
}

void ReportGeneratorTest::reversedRangeIsRefused_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QString>("title");
    QTest::newRow("financial") << &ReportGenerator::financialReport << "Financial Report";
    QTest::newRow("expenses") << &ReportGenerator::expenseReport << "Expense Report";
}

// An end before the start would show an empty report as if nothing happened.
void ReportGeneratorTest::reversedRangeIsRefused()
{
    QFETCH(Operation, operation);
    QFETCH(QString, title);
    ModalResponder responder;
    answerDates(&responder, QDate(2024, 3, 11), QDate(2024, 3, 10));
    // The date dialog takes the first answer and the refusal box the second.
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok); // a viewer here would be a fault
    ReportGenerator generator;
    (generator.*operation)();
    // A fixed wait rather than waitDone, because the spare Ok must stay unused when the report is
    // refused.
    QTest::qWait(200);
    // Two windows seen: the date dialog, then the refusal.
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(1).className, QStringLiteral("QMessageBox"));
    QCOMPARE(responder.seen.at(1).title, title);
    QCOMPARE(responder.seen.at(1).text,
             QStringLiteral("The start date 2024/03/11 is after the end date 2024/03/10. Please choose the dates "
                            "again."));
}

void ReportGeneratorTest::stockValueReport()
{
    Seen seen;
    ModalResponder responder;
    readViewer(&responder, &seen);
    ReportGenerator().stockValueReport();
    QVERIFY(responder.waitDone());
    QCOMPARE(seen.heading, QStringLiteral("Stock Count and Value Report"));
    // Every stock line is listed, including the one at 0 and the one below zero.
    QCOMPARE(seen.column0, (QStringList{"S1", "S2", "S3", "S4", "S5"}));
    // 10 + 5 + 4 + 0 − 2 = 17: the negative quantity lowers the count.
    QCOMPARE(seen.fields.value(QStringLiteral("lineStockCount")), QStringLiteral("17"));
    // 10 × 6.00 + 5 × 2.50 + 4 × 2.00 + 0 × 1.00 − 2 × 1.50 = 60 + 12.5 + 8 − 3 = 77.50.
    QCOMPARE(seen.fields.value(QStringLiteral("lineTotalPurchaseValue")), QStringLiteral("77.50"));
}

void ReportGeneratorTest::pageDefaults()
{
    ReportsManagement page;
    QVERIFY(page.ui->radioLastSevenDays->isChecked());
    QVERIFY(page.ui->radioExpenseLastDay->isChecked());
    // Found by caption, because that radio's object name is radioSixMonths, as
    // stockRadiosCarryTheirNames checks.
    QVERIFY(pageRadio(page, QStringLiteral("Stock Expiring in Specific Number of Days"))->isChecked());
}

void ReportGeneratorTest::stockRadiosCarryTheirNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("low stock") << "radioLowStock" << "Products Low in Stock";
    // The object name and the caption differ here; lookups by caption still reach this radio.
    QTest::newRow("days") << "radioSixMonths" << "Stock Expiring in Specific Number of Days";
    QTest::newRow("six months") << "radioStockExpiringInNextSixMonths" << "Stock Expiring in Next Six Months";
    QTest::newRow("out of stock") << "radioOutofStock" << "Out of Stock Products";
}

void ReportGeneratorTest::stockRadiosCarryTheirNames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    ReportsManagement page;
    const auto* radio = page.findChild<QRadioButton*>(name);
    QVERIFY(radio);
    QCOMPARE(radio->text(), caption);
}

void ReportGeneratorTest::financialTipComesFirst()
{
    // Turned back on after init turned it off, so the tip appears ahead of the viewer.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_28")).show = true;
    ReportsManagement page;
    page.ui->radioFinancialReportForCurrentDay->setChecked(true);
    Seen seen;
    ModalResponder responder;
    // The first queued answer closes the tip; the viewer then takes the second.
    responder.answerWith([](QWidget* tip) { tip->close(); });
    readViewer(&responder, &seen);
    page.ui->buttonSaleView->click();
    QVERIFY(responder.waitDone());
    // The tip comes first, as an ErrorDialog titled for the sales report.
    QCOMPARE(responder.seen[0].className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen[0].title, QStringLiteral("Sales Report"));
    QCOMPARE(seen.heading, QStringLiteral("FINANCIAL REPORT (CURRENT DAY)"));
}

void ReportGeneratorTest::stockLists_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("value"); // typed into the prompt; no prompt when null
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("codes");
    // The leading space is accepted and the heading shows (5); quantities strictly below 5 are 4,
    // 0 and −2, so S2 at exactly 5 is not listed.
    QTest::newRow("low stock") << "Products Low in Stock" << " 5" << "STOCK LEVEL LESS THAN (5)"
                               << QStringList{"S3", "S4", "S5"};
    // Within 0 days lists only S3, which expired yesterday; S2, expiring today, is not in it.
    QTest::newRow("within 0 days") << "Stock Expiring in Specific Number of Days" << "0" << "EXPIRING ITEMS IN (0) DAYS" << QStringList{"S3"};
    // An empty entry is accepted for days and lists as 0 does, with an empty number in the
    // heading.
    QTest::newRow("no number of days") << "Stock Expiring in Specific Number of Days" << "" << "EXPIRING ITEMS IN () DAYS" << QStringList{"S3"};
    // Eleven days reach S4 at ten days ahead and keep the expired and today's lines; S5 at 200
    // days stays out.
    QTest::newRow("within 11 days") << "Stock Expiring in Specific Number of Days" << "11" << "EXPIRING ITEMS IN (11) DAYS"
                                    << QStringList{"S2", "S3", "S4"};
    // Six months likewise stop short of S5 at 200 days.
    QTest::newRow("six months") << "Stock Expiring in Next Six Months" << QString() << "EXPIRING ITEMS IN SIX MONTHS"
                                << QStringList{"S2", "S3", "S4"};
    // Out of stock takes both the line at 0 and the one at −2.
    QTest::newRow("out of stock") << "Out of Stock Products" << QString() << "OUT OF STOCK ITEMS" << QStringList{"S4", "S5"};
    // Found by object name, since no prompt or caption is involved.
    QTest::newRow("value") << "radioStockCountAndValue" << QString() << "Stock Count and Value Report"
                           << QStringList{"S1", "S2", "S3", "S4", "S5"};
}

void ReportGeneratorTest::stockLists()
{
    QFETCH(QString, radio);
    QFETCH(QString, value);
    QFETCH(QString, heading);
    QFETCH(QStringList, codes);
    ReportsManagement page;
    pageRadio(page, radio)->setChecked(true);
    Seen seen;
    ModalResponder responder;
    // Checks isNull, not isEmpty, so the empty row still queues an answer that types nothing.
    if (!value.isNull())
        answerValue(&responder, value);
    readViewer(&responder, &seen);
    // The view button opens the prompt, when the radio needs one, and then the viewer.
    page.ui->buttonInventoryView->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(seen.heading, heading);
    QCOMPARE(seen.column0, codes);
}

void ReportGeneratorTest::typedNumberRefused_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const QString lowStock = QStringLiteral("Products Low in Stock");
    const QString level = QStringLiteral("The low stock value must be a whole number, such as 5.");
    QTest::newRow("letters") << "Products Low in Stock" << "abc" << lowStock << level;
    // Text that begins with a number but carries more is refused like letters.
    QTest::newRow("statement") << "Products Low in Stock" << "5 OR 1=1" << lowStock << level;
    // An empty level is refused here, whereas an empty number of days is accepted in stockLists.
    QTest::newRow("nothing") << "Products Low in Stock" << "" << lowStock << level;
    QTest::newRow("days") << "Stock Expiring in Specific Number of Days" << "ten" << "Stock Expiring in Specific Number of Days"
                          << "The number of days must be a whole number, such as 30.";
}

void ReportGeneratorTest::typedNumberRefused()
{
    QFETCH(QString, radio);
    QFETCH(QString, value);
    QFETCH(QString, title);
    QFETCH(QString, text);
    ReportsManagement page;
    pageRadio(page, radio)->setChecked(true);
    ModalResponder responder;
    answerValue(&responder, value);
    // Ok answers the refusal; a viewer opening instead would add a third window.
    responder.answer(QMessageBox::Ok);
    page.ui->buttonInventoryView->click();
    QVERIFY(responder.waitDone());
    // The refusal, and no viewer.
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen[1].title, title);
    QCOMPARE(responder.seen[1].text, text);
}

namespace {

// Dates (year first, as the default format prints them) within a year of today as "<today-N>" or "<today+N>"; a date the
// table's cell broke over two lines too.
QString maskedDays(QString text)
{
    static const QRegularExpression isoDate(
        QStringLiteral("(\\d)\\s*(\\d)\\s*(\\d)\\s*(\\d)\\s*[-/]\\s*(\\d)\\s*(\\d)\\s*[-/]\\s*(\\d)\\s*(\\d)"));
    const QDate today = ReportsFixture::today();
    QVector<QRegularExpressionMatch> dates;
    for (QRegularExpressionMatchIterator matches = isoDate.globalMatch(text); matches.hasNext();)
        dates.prepend(matches.next());
    for (const QRegularExpressionMatch& date : dates) {
        QString digits;
        for (int group = 1; group <= 8; ++group)
            digits += date.captured(group);
        // The eight digits are read as yyyyMMdd; with today 2026-12-13, "2026-12-12" is −1 and
        // "2026/12/23" is +10.
        const qint64 days = today.daysTo(QDate::fromString(digits, QStringLiteral("yyyyMMdd")));
        // 366 days covers the year-long ranges and the 200-day expiry; March 2024 dates lie
        // farther off and are kept as printed.
        if (qAbs(days) <= 366)
            text.replace(date.capturedStart(), date.capturedLength(),
                         QStringLiteral("<today%1%2>").arg(days < 0 ? "" : "+").arg(days));
    }
    return text;
}

} // namespace

void ReportGeneratorTest::savePdf(ModalResponder* responder, const QString& grouping, bool returns,
                                  const QString& filter, QString* text)
{
    responder->answerWith([=](QWidget* viewer) {
        for (QRadioButton* radio : viewer->findChildren<QRadioButton*>()) {
            // Only radios visible in the viewer are checked, so a hidden radio with the same
            // caption is left alone; an empty grouping checks none.
            if (radio->isVisibleTo(viewer) && radio->text() == grouping)
                radio->setChecked(true);
        }
        viewer->findChild<QCheckBox*>(QStringLiteral("checkViewReturns"))->setChecked(returns);
        if (!filter.isEmpty()) {
            auto* combo = viewer->findChild<QComboBox*>(QStringLiteral("comboBoxVendors"));
            // The filter is chosen by its shown text in the vendors combo.
            combo->setCurrentIndex(combo->findText(filter));
        }
        // Read before printing, because the PDF repeats this opening time, which differs on every
        // run.
        const QString opened = viewer->findChild<QLabel*>(QStringLiteral("labelDate"))->text();
        UrlRecorder recorder;
        // The click writes report.pdf under the generic data location, which is read back just
        // below.
        viewer->findChild<QPushButton*>(QStringLiteral("pushPrintToPDF"))->click();
        const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf";
        *text = maskedDays(pdfText(path).replace(opened, QStringLiteral("<opened>")));
        viewer->close();
    });
}

void ReportGeneratorTest::cannedReportPdfs_data()
{
    // The file beside this test holding the expected text is pdftexts/<row name>.txt.
    QTest::addColumn<QString>("open");     // the generator's report, or a radio of the reports page
    QTest::addColumn<QString>("value");    // typed into the page's prompt
    QTest::addColumn<QString>("grouping"); // the caption of the radio chosen in the viewer
    QTest::addColumn<bool>("returns");
    QTest::addColumn<bool>("subItems");
    QTest::addColumn<QString>("filter"); // chosen in the vendor or category combo
    // Ten rows, every grouping with and without returns; "Date" with returns is named
    // "financial-returns-by-date".
    for (const char* grouping : {"Category", "Product", "Customer", "User", "Date"}) {
        for (const bool returns : {false, true}) {
            const QByteArray name = QByteArray("financial ") + (returns ? "returns " : "") + "by " + grouping;
            QTest::newRow(name.toLower().replace(' ', '-')) << "financial" << "" << grouping << returns << false << "";
        }
    }
    QTest::newRow("financial-sub-items-by-category") << "financial" << "" << "Category" << false << true << "";
    QTest::newRow("financial-sub-items-returns-by-date") << "financial" << "" << "Date" << true << true << "";
    QTest::newRow("financial-today") << "financialToday" << "" << "Category" << false << false << "";
    QTest::newRow("expenses-individual") << "expense" << "" << "Individual expenses" << false << false << "";
    QTest::newRow("expenses-by-category") << "expense" << "" << "Category" << false << false << "";
    QTest::newRow("expenses-by-date") << "expense" << "" << "Date" << false << false << "";
    QTest::newRow("stock-value") << "value" << "" << "" << false << false << "";
    QTest::newRow("stock-value-drinks") << "value" << "" << "" << false << false << "Drinks";
    QTest::newRow("low-stock") << "Products Low in Stock" << "5" << "" << false << false << "";
    QTest::newRow("low-stock-acme") << "Products Low in Stock" << "5" << "" << false << false << "Acme";
    QTest::newRow("expiring-in-11-days") << "Stock Expiring in Specific Number of Days" << "11" << "" << false << false << "";
    QTest::newRow("expiring-in-six-months") << "Stock Expiring in Next Six Months" << "" << "" << false << false << "";
    QTest::newRow("out-of-stock") << "Out of Stock Products" << "" << "" << false << false << "";
}

// Every canned report's printout, its figures included, as the fixture's shop makes it.
void ReportGeneratorTest::cannedReportPdfs()
{
    QFETCH(QString, open);
    QFETCH(QString, value);
    QFETCH(QString, grouping);
    QFETCH(bool, returns);
    QFETCH(bool, subItems);
    QFETCH(QString, filter);
    QSettings* settings = AppContext::instance()->settings;
    // The sub-items mode changes what the financial printouts show; both keys are removed after
    // the block.
    settings->setValue(QStringLiteral("SUB_ITEMS_MODE"), subItems ? "y" : "n");
    settings->setValue(QStringLiteral("REPORT_COMPANY_NAME"), QStringLiteral("Corner & Co"));
    QString text;
    {
        // Responder, generator and page live in this block, so all are destroyed before the
        // printed text is compared.
        ModalResponder responder;
        ReportGenerator generator;
        ReportsManagement page;
        // Range reports take the date answer first, prompted stock lists take the value; savePdf's
        // answer then handles the viewer.
        if (open == QLatin1String("financial") || open == QLatin1String("expense"))
            answerDates(&responder, QDate(2024, 3, 10), QDate(2024, 3, 11));
        else if (!value.isEmpty())
            answerValue(&responder, value);
        savePdf(&responder, grouping, returns, filter, &text);
        if (open == QLatin1String("financial"))
            generator.financialReport();
        else if (open == QLatin1String("financialToday"))
            generator.financialReportToday();
        else if (open == QLatin1String("expense"))
            generator.expenseReport();
        else if (open == QLatin1String("value"))
            generator.stockValueReport();
        else {
            pageRadio(page, open)->setChecked(true);
            page.ui->buttonInventoryView->click();
        }
        // The longer wait allows for printing and reading back the PDF.
        QVERIFY(responder.waitDone(20000));
    }
    settings->remove(QStringLiteral("SUB_ITEMS_MODE"));
    settings->remove(QStringLiteral("REPORT_COMPANY_NAME"));

    const QString name = QString::fromLatin1(QTest::currentDataTag());
    // What it printed, beside the build's tests, to compare or take over.
    const QString got = QDir(QStringLiteral("printed-pdftexts")).filePath(name + QStringLiteral(".txt"));
    // The printed text is written relative to the working directory before the comparison, so a
    // changed printout can be examined or copied over the expected file.
    QDir().mkpath(QStringLiteral("printed-pdftexts"));
    QFile written(got);
    QVERIFY(written.open(QIODevice::WriteOnly));
    written.write(text.toUtf8());
    written.close();
    // QFINDTESTDATA looks for the expected file beside the test sources; when it is missing, the
    // message names the file just written.
    QFile expected(QFINDTESTDATA(QStringLiteral("pdftexts/") + name + QStringLiteral(".txt")));
    QVERIFY2(expected.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("no expected text; got ") + got));
    QCOMPARE(text, QString::fromUtf8(expected.readAll()));
}

TILLVANE_TEST_MAIN(ReportGeneratorTest)

// A year's report whose statements wait on the server: the window serves its
// events meanwhile, and Cancel under the busy box stops every part's statement
// on the server and shows no report and no box.
void ReportGeneratorTest::financialReportCancelled()
{
    // The lock is taken on the fixture's own sales connection, so the report's statements on other
    // sessions wait on it.
    QSqlDatabase locker = m_shop.sales().connection();
    QVERIFY(QSqlQuery(locker).exec(QStringLiteral("LOCK TABLES tblSalesInvoice WRITE")));
    QSqlDatabase server = TestDatabase::serverConnection();
    int ticks = 0;
    QTimer tick;
    // The timer counts event-loop passes every 10 ms; the count across a wait shows whether events
    // were served.
    connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(10);
    int ticksWhileWaiting = -1;
    QStringList waiting;
    ModalResponder responder;
    // A year ending yesterday, so the read spans many days.
    answerDates(&responder, ReportsFixture::today().addDays(-365), ReportsFixture::today().addDays(-1));
    // This answer takes the progress box: it polls for up to 100 × 100 ms until a statement waits
    // on the server, records their states, then clicks the box's only button to cancel.
    responder.answerWith([&](QWidget* box) {
        // The year's closed days first: their totals kept from their lines.
        for (int wait = 0; wait < 100 && salesStatementsRunning(server, m_shop.sales().name()).isEmpty(); ++wait)
            QTest::qWait(100);
        waiting = salesStatementsRunning(server, m_shop.sales().name());
        const int before = ticks;
        QTest::qWait(100);
        ticksWhileWaiting = ticks - before;
        QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
    });
    QString unexpected;
    // Any window after the cancel lands here and is recorded, so a report or message shown after
    // cancelling fails the test.
    responder.answerWith([&unexpected](QWidget* window) {
        unexpected = QString::fromLatin1(window->metaObject()->className());
        window->close();
    });
    ReportGenerator().financialReport();
    QTest::qWait(200);
    // Read after a short wait and before unlocking, since unlocking would let waiting statements
    // finish and drop out of the list.
    const QStringList left = salesStatementsRunning(server, m_shop.sales().name());
    // Unlocked before the checks, so a failing check cannot leave the table locked for the tests
    // that follow.
    QVERIFY(QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES")));

    // Two windows: the date dialog and the progress box.
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen[1].className, QStringLiteral("QProgressDialog"));
    QCOMPARE(responder.seen[1].title, QStringLiteral("Tillvane Network"));
    const QString locked = QStringLiteral("Waiting for table metadata lock");
    QCOMPARE(waiting, QStringList{locked});
    QVERIFY2(ticksWhileWaiting > 0, "the window served no event while the statements ran");
    QCOMPARE(left, QStringList());
    QCOMPARE(unexpected, QString());
    // The catch-all answer must still be queued, meaning nothing opened after the cancel.
    QCOMPARE(responder.pending(), 1);
}

// In the open viewer, a grouping whose statement waits on the server is
// cancelled under its box: the table and the checked grouping stay as shown.
void ReportGeneratorTest::groupingCancelledKeepsTheShownOne()
{
    QSqlDatabase locker = m_shop.sales().connection();
    QStringList before;
    QStringList after;
    bool categoryChecked = false;
    // Start values opposite to the expected ones, so the checks fail if the answer never runs.
    bool productChecked = true;
    ModalResponder responder;
    answerDates(&responder, QDate(2024, 3, 10), QDate(2024, 3, 11));
    responder.answerWith([&](QWidget* viewer) {
        before = viewerColumn0(viewer);
        // Locked only after the first table is read, so the viewer opens normally and only the
        // grouping's read waits.
        QSqlQuery(locker).exec(QStringLiteral("LOCK TABLES tblSalesInvoice WRITE"));
        QTimer cancel;
        // The responder is busy inside this answer, so a timer clicks the button of whatever
        // progress box is the active modal window.
        connect(&cancel, &QTimer::timeout, [] {
            if (auto* box = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
                QTest::mouseClick(box->findChild<QPushButton*>(), Qt::LeftButton);
        });
        cancel.start(50);
        QRadioButton* product = nullptr;
        QRadioButton* category = nullptr;
        for (QRadioButton* radio : viewer->findChildren<QRadioButton*>()) {
            if (radio->text() == QLatin1String("Product"))
                product = radio;
            // Only the visible Category radio is the grouping shown; another radio with that
            // caption may be hidden.
            if (radio->text() == QLatin1String("Category") && radio->isVisibleTo(viewer))
                category = radio;
        }
        // Returns once the grouping's read has been cancelled under its box.
        QTest::mouseClick(product, Qt::LeftButton);
        cancel.stop();
        QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES"));
        after = viewerColumn0(viewer);
        productChecked = product->isChecked();
        categoryChecked = category->isChecked();
        viewer->close();
    });
    ReportGenerator().financialReport();
    QVERIFY(responder.waitDone());
    QCOMPARE(before, (QStringList{"Drinks", "Food"}));
    QCOMPARE(after, before);
    QVERIFY(categoryChecked);
    QVERIFY(!productChecked);
}

// A statement the server stops (not the user) shows no report of zeros: the
// user is told it could not be read.
void ReportGeneratorTest::financialReportThatFailsIsSaid()
{
    QSqlDatabase locker = m_shop.sales().connection();
    QVERIFY(QSqlQuery(locker).exec(QStringLiteral("LOCK TABLES tblSalesInvoice WRITE")));
    QSqlDatabase server = TestDatabase::serverConnection();
    ModalResponder responder;
    answerDates(&responder, ReportsFixture::today().addDays(-365), ReportsFixture::today().addDays(-1));
    // Takes the progress box's turn: finds one waiting statement, has the server stop it with KILL
    // QUERY, then unlocks.
    responder.answerWith([&](QWidget*) {
        const QString waitingOne = QStringLiteral(
            "SELECT ID FROM information_schema.PROCESSLIST WHERE DB = ? AND INFO LIKE '%tblSalesInvoice%' "
            "AND ID <> CONNECTION_ID() LIMIT 1");
        QStringList ids;
        for (int wait = 0; wait < 100 && ids.isEmpty(); ++wait) {
            QTest::qWait(100);
            ids = rows(server, waitingOne, {m_shop.sales().name()});
        }
        // The statement is stopped by the server, not by the user, so the report treats it as a
        // failed read rather than a cancel.
        QSqlQuery(server).exec(QStringLiteral("KILL QUERY %1").arg(ids.value(0).toULongLong()));
        QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES"));
    });
    QString told;
    responder.answerWith([&told](QWidget* box) {
        const auto* message = qobject_cast<QMessageBox*>(box);
        // Records the message text, or the class name when something other than a message box
        // opens.
        told = message ? message->text() : QString::fromLatin1(box->metaObject()->className());
        box->close();
    });
    ReportGenerator().financialReport();
    // Unlocked again after the call, in case the answer that unlocks never ran.
    QSqlQuery(locker).exec(QStringLiteral("UNLOCK TABLES"));

    QCOMPARE(told, QStringLiteral("The report could not be read from the database server, so it is not shown. "
                                  "Please try again."));
    // Both answers used: the progress box, then the message.
    QCOMPARE(responder.pending(), 0);
}

void ReportGeneratorTest::readThatFailsIsSaid_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("inventory");
    QTest::addColumn<QString>("table");
    QTest::addColumn<bool>("asksDates");
    // inventory picks which database holds the locked table; asksDates says whether the report
    // prompts for a range first.
    QTest::newRow("expenses") << &ReportGenerator::expenseReportLast30Days << true << "tblExpenses" << false;
    QTest::newRow("stock count and value") << &ReportGenerator::stockValueReport << true << "tblInventory" << false;
    // Six parts of a year and its expenses: the first part stopped stops the others.
    QTest::newRow("financial year") << &ReportGenerator::financialReport << false << "tblSalesInvoice" << true;
}

// The server stops one of a report's statements while the others wait for a
// lock: the user is told at once, while the lock still holds, and sees no
// report of zeros.
void ReportGeneratorTest::readThatFailsIsSaid()
{
    QFETCH(Operation, operation);
    QFETCH(bool, inventory);
    QFETCH(QString, table);
    QFETCH(bool, asksDates);
    ModalResponder responder;
    if (asksDates)
        answerDates(&responder, ReportsFixture::today().addDays(-365), ReportsFixture::today().addDays(-1));
    // Scoped to the test; release is called explicitly once the report call returns.
    LockedTableStop stop((inventory ? m_shop.inventory() : m_shop.sales()).name(), table);
    QVERIFY(stop.locked());
    QString told;
    bool lockedWhenTold = false;
    QStringList others;
    const auto answer = [&](QWidget* window) {
        // The progress box is left to close on its own, so this answer returns without touching
        // it.
        if (qobject_cast<QProgressDialog*>(window))
            return; // the read's box, which goes by itself
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            told = box->text();
            // Records whether the lock still held when the message appeared, showing the failure
            // was reported without waiting for the other statements.
            lockedWhenTold = stop.locked();
        } else {
            others << QString::fromLatin1(window->metaObject()->className());
        }
        window->close();
    };
    // Three copies cover the progress box, the message and one spare, so any viewer that opens is
    // caught and recorded.
    for (int window = 0; window < 3; ++window)
        responder.answerWith(answer);
    (ReportGenerator().*operation)();
    stop.release();

    QCOMPARE(told, QStringLiteral("The report could not be read from the database server, so it is not shown. "
                                  "Please try again."));
    QVERIFY2(lockedWhenTold, "the other statements were waited for");
    // Only one statement is stopped; the others end once that first failure is seen.
    QCOMPARE(stop.stopped(), 1);
    QCOMPARE(others, QStringList());
}

// A grouping chosen in the open viewer whose statement the server stops is
// said; the table and the checked grouping stay as shown.
void ReportGeneratorTest::groupingThatFailsIsSaid()
{
    QStringList before;
    QStringList after;
    QString told;
    bool categoryChecked = false;
    ModalResponder responder;
    answerDates(&responder, QDate(2024, 3, 10), QDate(2024, 3, 11));
    responder.answerWith([&](QWidget* viewer) {
        before = viewerColumn0(viewer);
        // The responder answers no other box while it answers this one.
        QTimer answer;
        // The responder handles no other window while it is inside this answer, so the timer reads
        // and closes the failure message itself.
        connect(&answer, &QTimer::timeout, [&told] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = box->text();
                box->close();
            }
        });
        answer.start(20);
        {
            // The stop holds only inside this brace, ending before the table is read again.
            LockedTableStop stop(m_shop.sales().name(), QStringLiteral("tblSalesInvoice"));
            for (QRadioButton* radio : viewer->findChildren<QRadioButton*>()) {
                // Each radio captioned Product is clicked; its read fails under the stop.
                if (radio->text() == QLatin1String("Product"))
                    QTest::mouseClick(radio, Qt::LeftButton);
            }
        }
        answer.stop();
        after = viewerColumn0(viewer);
        for (QRadioButton* radio : viewer->findChildren<QRadioButton*>()) {
            if (radio->text() == QLatin1String("Category") && radio->isVisibleTo(viewer))
                categoryChecked = radio->isChecked();
        }
        viewer->close();
    });
    ReportGenerator().financialReport();
    QVERIFY(responder.waitDone());
    QCOMPARE(told, QStringLiteral("The report could not be read from the database server, so it is not shown. "
                                  "Please try again."));
    QCOMPARE(before, (QStringList{"Drinks", "Food"}));
    QCOMPARE(after, before);
    // The failed grouping leaves Category checked, just as a cancelled one does.
    QVERIFY(categoryChecked);
}

#include "tst_reportgenerator.moc"
