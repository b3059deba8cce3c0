/*
 * Drives the report viewer against one fixture shop, built once in initTestCase, through a sales
 * report, an expense report, stock lists and a stock value report. Each slot builds a fresh
 * ReportViewer, loads a report with setDateRange and one of the run…Query calls, then changes
 * radio buttons, combo boxes, check boxes or sorting. It then reads the table model, the text of
 * the saved report.pdf, the exported table, or the purchase order rows in the inventory database.
 * The fixture, the AppContext settings and the MessageSettings flags are shared by every slot.
 * Slots that change settings or rows put them back, some through a scope guard that runs even when
 * a check fails and others at their end.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/money.h"
#include "foundation/logic/textdirection.h"
#include "reports/logic/reportdefinition.h"
#include "reports/reportviewer.h"
#include "purchasing/logic/purchaseorderprintout.h"
#include "foundation/tableexport.h"
#include "tests/inventory/inventorytesthelpers.h"
#include "tests/pos/mirroredprint.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/reports/reportsfixture.h"
#include "tests/support/testsupport.h"
#include "ui_reportviewer.h"

#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

// The report viewer on the hand-computed shop: what each report shows, its
// filters, its column menu, its PDF and the items it adds to a purchase order.
class ReportViewerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any slot, so every slot sees the same shop data; a failed build stops the
    // run with the fixture's error text.
    void initTestCase();
    // Runs before each slot, so each new viewer starts with the column tip switched off.
    void init();
    void salesReportGroupings();
    void datesReadInDateOrder();
    void stockCheckFollowsTheDateFormat();
    void newGroupingOffered();
    void expenseReport();
    void rightToLeftCellsKeepTheirValuesOrder();
    void stockListVendorFilter();
    void titlesAndHeadingsInTheUsersLanguage();
    void valueReportCategoryFilter();
    void columnMenu();
    void pdfLeavesOutHiddenColumns();
    void printGoesToPdfWhenSetSo();
    void addToPurchaseOrder();
    void addToPurchaseOrderAllOrNothing();
    void addButtonDisabledWithoutOrderNumber();
    void taxNameShowsAsTyped();
    void logoFollowsItsFile();

private:
    // Column 0 of every row (in the table's order), or whole rows joined by '|'.
    static QStringList column0(ReportViewer& viewer);
    // Sorted, so callers compare row contents without depending on row order.
    static QStringList tableRows(ReportViewer& viewer);
    // Picks an entry of the combo box by its exact text; the same box serves as the vendor filter
    // of stock lists and the category filter of the value report.
    static void chooseFilter(ReportViewer& viewer, const QString& name);
    static void chooseGrouping(ReportViewer& viewer, const QString& caption);
    // Loads the sales report for 2024/03/10 to 2024/03/11 with fixed summary figures, so slots can
    // check where each figure appears.
    void openSalesReport(ReportViewer& viewer);
    // Returns the new purchase order's id, or -1 when the insert fails.
    int newOrder();
    QStringList orderItems(int order);

    // Created once and shared by every slot; slots that change its rows put them back.
    ReportsFixture m_shop;
};

// The stock check statement of a purchase order: purchase price third, product id ninth (from 0).
const char ORDER_STOCK_CHECK[] =
    "SELECT i.BAR_CODE as 'STOCK CODE', p.NAME as PRODUCT, i.QUANTITY as QUANTITY, i.PURCHASE_PRICE as 'PURCHASE "
    "PRICE', v.NAME as VENDOR, i.BATCH_NUMBER as BATCH, i.EXPIRY_DATE as EXPIRY, i.STORAGE_LOCATION as LOCATION, "
    "p.UNIT_NAME as UNIT, %1 as 'PRODUCT ID' FROM tblInventory as i, tblProducts as p, tblVendors as v WHERE "
    "i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID AND i.QUANTITY < 5";

void ReportViewerTest::initTestCase()
{
    // Settings are cleared before the fixture is built, so values stored by an earlier run cannot
    // change what the viewers show.
    TestSupport::clearSettings();
    QString error;
    QVERIFY2(m_shop.create(&error), qPrintable(error));
}

void ReportViewerTest::init()
{
    // The column tip would open over the viewer half a second after it was built.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_45")).show = false;
}

// Keeps the order of the view's current model, so the sorting and date order checks can use it; a
// model with no rows gives an empty list.
QStringList ReportViewerTest::column0(ReportViewer& viewer)
{
    QStringList texts;
    const QAbstractItemModel* table = viewer.ui->tableViewItems->model();
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->index(row, 0).data().toString();
    return texts;
}

// Each row becomes one string such as "Drinks|27.50|3|1.00|15.00", with every column of the model
// included.
QStringList ReportViewerTest::tableRows(ReportViewer& viewer)
{
    QStringList rows;
    const QAbstractItemModel* table = viewer.ui->tableViewItems->model();
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->index(row, column).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    // Plain string sort, so expected lists are written in ascending text order.
    rows.sort();
    return rows;
}

// When the text is missing, QVERIFY2 records the failure with the name as its message and returns
// from this helper only.
void ReportViewerTest::chooseFilter(ReportViewer& viewer, const QString& name)
{
    QComboBox* combo = viewer.ui->comboBoxVendors;
    const int index = combo->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    // The viewer applies the filter when the current index changes, so callers read the table
    // right after.
    combo->setCurrentIndex(index);
}

// The grouping of the shown report's kind: sales or expenses.
void ReportViewerTest::chooseGrouping(ReportViewer& viewer, const QString& caption)
{
    // The sales and expense groupings share captions such as "Date", so only the button visible
    // within the viewer counts; isVisibleTo works even though the viewer is never shown.
    for (QRadioButton* radio : viewer.findChildren<QRadioButton*>()) {
        if (radio->text() == caption && radio->isVisibleTo(&viewer)) {
            radio->setChecked(true);
            return;
        }
    }
    // Reached only when no visible button has the caption.
    QFAIL(qPrintable(caption));
}

void ReportViewerTest::openSalesReport(ReportViewer& viewer)
{
    // The PDF check shows the first value as Total Sales, the fourth as Total Sales Tax, the sixth
    // as Total Items Returned and the last as profit and Net Sales.
    viewer.setSummary({"36.70", "21.00", "1.25", "2.70", "6", "1", "15.70"});
    viewer.setExpenseTotal(QStringLiteral("130.00"));
    viewer.setDateRange(QDate(2024, 3, 10), QDate(2024, 3, 11));
    viewer.runSalesQuery(QStringLiteral("FINANCIAL REPORT"));
}

void ReportViewerTest::salesReportGroupings()
{
    ReportViewer viewer;
    openSalesReport(viewer);
    Ui::ReportViewer* ui = viewer.ui;
    QCOMPARE(ui->lineProfit->text(), QStringLiteral("15.70"));
    QVERIFY(!ui->groupGroupBy->isHidden() && !ui->group_summary->isHidden() && !ui->checkViewReturns->isHidden());
    QVERIFY(ui->groupExpenses->isHidden() && ui->groupVendorFilter->isHidden() && ui->frameTotalExpenses->isHidden()
            && ui->groupStockCountAndValue->isHidden());
    // The default grouping is by category: 27.50 plus 9.20 makes the 36.70 total sales given in
    // openSalesReport.
    QCOMPARE(tableRows(viewer), (QStringList{"Drinks|27.50|3|1.00|15.00", "Food|9.20|3|0.25|6.00"}));

    chooseGrouping(viewer, QStringLiteral("User"));
    // Grouping by user splits the same sales into the same two totals.
    QCOMPARE(tableRows(viewer), (QStringList{"alice|27.50|3|1.00|15.00", "carol|9.20|3|0.25|6.00"}));
    chooseGrouping(viewer, QStringLiteral("Date"));
    // The returns of the checked grouping, in their own columns.
    ui->checkViewReturns->setChecked(true);
    // With returns shown, each row holds only its grouping, the returned amount and the returned
    // count; the one return is 5.50 for one item on 2024/03/11.
    QCOMPARE(ui->tableViewItems->model()->columnCount(), 3);
    QCOMPARE(tableRows(viewer), QStringList{"2024/03/11|5.50|1"});
    ui->checkViewReturns->setChecked(false);
    // Unchecking returns brings back the five sales columns.
    QCOMPARE(tableRows(viewer), (QStringList{"2024/03/10|27.50|3|1.00|15.00", "2024/03/11|9.20|3|0.25|6.00"}));

    // Sorting starts with the first column ascending.
    chooseGrouping(viewer, QStringLiteral("Customer"));
    // Switching sorting on sorts by the first column ascending, so "Bob" comes before "Dora".
    ui->checkEnableSorting->setChecked(true);
    QCOMPARE(column0(viewer), (QStringList{"Bob", "Dora"}));
    ui->tableViewItems->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(column0(viewer), (QStringList{"Dora", "Bob"}));
}

// The viewer asks to open the saved PDF while opened is held, so the request goes to the recorder;
// the file is then read from the generic data location.
QString savedPdfText(ReportViewer& viewer)
{
    UrlRecorder opened;
    viewer.on_pushPrintToPDF_clicked();
    return pdfText(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf");
}

// The dates of the table's first column as a PDF or a delimited file lists them, in their order.
QStringList listedDates(const QString& text)
{
    QStringList dates;
    // Only DD/MM/YYYY dates match: "2024/03/10" has no four digits after its second slash, so
    // dates in the other format are not picked up.
    QRegularExpressionMatchIterator found = QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4}")).globalMatch(text);
    while (found.hasNext())
        dates << found.next().captured();
    return dates;
}

// A grouping by date over a month's end, in DD/MM/YYYY and read in two parts
// of its period: in date order, not by amount, on screen, in the PDF and in
// the exported file; "Enable sorting" sorts the dates as dates.
void ReportViewerTest::datesReadInDateOrder()
{
    // Adds sale 900 dated 2026-12-12, which gives 12/12/2026 its own row among the dates of the
    // fixture's sales.
    QVERIFY(m_shop.sales().exec("INSERT INTO tblSalesTransactions (ID, USER_ID, TIME_STAMP, STATUS) VALUES (900, "
                                "'dave', '2026-12-12 12:00:00', 2)"));
    QVERIFY(m_shop.sales().exec("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                                "PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, "
                                "CATEGORY, RETURNED) VALUES (900, 1, 'Dated', 1, 0, 100, '0', 0, 100, 0, 0, 'Dated', 0)"));
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("DD/MM/YYYY"));
    // The viewer reads the format only after it is reloaded into AppContext.
    AppContext::instance()->loadDateFormat();
    // Runs when the slot returns, including after a failed check, so sale 900 and the format
    // setting never reach later slots.
    const auto restore = qScopeGuard([this, settings] {
        m_shop.sales().exec("DELETE FROM tblSalesInvoice WHERE TRANSACTION_ID = 900");
        m_shop.sales().exec("DELETE FROM tblSalesTransactions WHERE ID = 900");
        settings->remove(QStringLiteral("DATE_FORMAT"));
        AppContext::instance()->loadDateFormat();
    });
    // In date order "12/11/2026" comes first, while a text sort would put "05/12/2026" first, so
    // the check tells date order from text order.
    const QStringList inDateOrder = {"12/11/2026", "13/11/2026", "05/12/2026", "06/12/2026", "12/12/2026", "13/12/2026"};
    QStringList reversed = inDateOrder;
    std::reverse(reversed.begin(), reversed.end());
    // Writes the table as the export does, into a string, and keeps only its dates in the order
    // written.
    const auto exported = [](ReportViewer& viewer) {
        QString text;
        QTextStream stream(&text);
        writeTableToStream(stream, viewer.ui->tableViewItems);
        stream.flush();
        return listedDates(text);
    };
    const auto printed = [](ReportViewer& viewer) {
        const QString text = savedPdfText(viewer);
        // Reading starts at the grouping heading, so dates in the page header, such as the start
        // date, are left out.
        return listedDates(text.mid(text.indexOf(QLatin1String("RESULTS GROUPED BY DATE"))));
    };

    ReportViewer viewer;
    // The range 13/10/2026 to 13/12/2026 takes in all six expected dates.
    viewer.setDateRange(QDate(2026, 10, 13), QDate(2026, 12, 13));
    viewer.runSalesQuery(QStringLiteral("FINANCIAL REPORT"));
    chooseGrouping(viewer, QStringLiteral("Date"));
    QCOMPARE(column0(viewer), inDateOrder);
    QCOMPARE(printed(viewer), inDateOrder);
    QCOMPARE(exported(viewer), inDateOrder);

    // Switching sorting on keeps the date order.
    viewer.ui->checkEnableSorting->setChecked(true);
    QCOMPARE(column0(viewer), inDateOrder);
    // A descending sort on the date column reverses the list; the PDF and the export then follow
    // the shown order.
    viewer.ui->tableViewItems->sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(column0(viewer), reversed);
    QCOMPARE(printed(viewer), reversed);
    QCOMPARE(exported(viewer), reversed);
}

// The order's stock check shows expiry in the date format setting, as every other list.
void ReportViewerTest::stockCheckFollowsTheDateFormat()
{
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("DD/MM/YYYY"));
    AppContext::instance()->loadDateFormat();
    // Puts the default date format back even when a check fails.
    const auto restore = qScopeGuard([settings] {
        settings->remove(QStringLiteral("DATE_FORMAT"));
        AppContext::instance()->loadDateFormat();
    });
    ReportViewer viewer;
    // A low stock statement with a limit of 5 and no title.
    QVERIFY(viewer.runStockQuery(stockListReport(QString(), lowStockCheckStatement(5))));
    const QAbstractItemModel* table = viewer.ui->tableViewItems->model();
    QStringList expiries;
    for (int column = 0; column < table->columnCount(); ++column) {
        // The header check in the inner loop's condition skips every column but EXPIRY.
        for (int row = 0; row < table->rowCount() && table->headerData(column, Qt::Horizontal) == "EXPIRY"; ++row)
            expiries << table->index(row, column).data().toString();
    }
    expiries.sort();
    // The fixture's expiries lie one day before its today, 10 days after and 200 days after; both
    // lists are sorted, so row order does not matter.
    const QDate today = ReportsFixture::today();
    QStringList expected;
    for (const QDate& day : {today.addDays(-1), today.addDays(10), today.addDays(200)})
        expected << day.toString(QStringLiteral("dd/MM/yyyy"));
    expected.sort();
    QCOMPARE(expiries, expected);
}

// A grouping the program does not offer, added by its definition alone: the
// viewer offers it, shows its rows formatted and prints its title.
void ReportViewerTest::newGroupingOffered()
{
    // Transaction 2 is switched to card payment; it is set back to cash right after the PDF is
    // saved.
    QVERIFY(m_shop.sales().exec("UPDATE tblSalesTransactions SET PAYMENT_TYPE = 'CARD' WHERE ID = 2"));
    // The caption "Payment" is what chooseGrouping matches, and the title is the heading the PDF
    // prints.
    const SalesGrouping byPayment{"Payment", "RESULTS GROUPED BY PAYMENT", "PAYMENT", "st.PAYMENT_TYPE",
                                  "st.PAYMENT_TYPE"};
    ReportViewer viewer;
    viewer.setDateRange(QDate(2024, 3, 10), QDate(2024, 3, 11));
    // The new grouping is added to the default list, so the viewer shows it beside the others.
    viewer.runSalesQuery(QStringLiteral("FINANCIAL REPORT"), salesGroupings() << byPayment);
    chooseGrouping(viewer, QStringLiteral("Payment"));
    // CARD holds 9.20, the same total as 2024/03/11 and as user carol, so transaction 2 makes up
    // that day's sales.
    QCOMPARE(tableRows(viewer), (QStringList{"CARD|9.20|3|0.25|6.00", "CASH|27.50|3|1.00|15.00"}));
    const QString text = savedPdfText(viewer);
    QVERIFY(m_shop.sales().exec("UPDATE tblSalesTransactions SET PAYMENT_TYPE = 'CASH' WHERE ID = 2"));
    QVERIFY2(text.contains(QLatin1String("RESULTS GROUPED BY PAYMENT")), qPrintable(text));
    // The PDF separates cells with runs of spaces, so the pattern allows any number of them.
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("CARD +9.20 +3 +0.25 +6.00"))), qPrintable(text));
    // The returns of the new grouping too.
    viewer.ui->checkViewReturns->setChecked(true);
    // The one 5.50 return falls under CASH.
    QCOMPARE(tableRows(viewer), QStringList{"CASH|5.50|1"});
}

void ReportViewerTest::expenseReport()
{
    ReportViewer viewer;
    viewer.setDateRange(QDate(2024, 3, 10), QDate(2024, 3, 11));
    viewer.runExpenseQuery(QStringLiteral("EXPENSE REPORT"));
    Ui::ReportViewer* ui = viewer.ui;
    // 20.50 plus 9.50 plus 100.00 makes the 130.00 total.
    QCOMPARE(ui->lineTotalExpensesSummary->text(), QStringLiteral("130.00"));
    QVERIFY(!ui->groupExpenses->isHidden() && !ui->frameTotalExpenses->isHidden());
    QVERIFY(ui->groupGroupBy->isHidden() && ui->group_summary->isHidden() && ui->checkViewReturns->isHidden());
    QCOMPARE(tableRows(viewer), (QStringList{"Utility Bills|20.50|Power|2024/03/10", "Utility Bills|9.50|Water|2024/03/11",
                                             "Wages|100.00|March wages|2024/03/10"}));
    chooseGrouping(viewer, QStringLiteral("Date"));
    // By date: 20.50 plus 100.00 on 2024/03/10 gives 120.50, and 9.50 remains on 2024/03/11.
    QCOMPARE(tableRows(viewer), (QStringList{"2024/03/10|120.50", "2024/03/11|9.50"}));
    chooseGrouping(viewer, QStringLiteral("Category"));
    // By category, the two utility bills add to 30.00.
    QCOMPARE(tableRows(viewer), (QStringList{"Utility Bills|30.00", "Wages|100.00"}));
}

// The cell as the table's delegate hands it to the style.
QString shownCellText(QTableView* table, const QModelIndex& index)
{
    // initStyleOption is protected, so a pointer to it is taken through a derived type and applied
    // to the table's delegate; a delegate of another kind leaves the text empty.
    struct Reader : QStyledItemDelegate
    {
        static void read(QAbstractItemDelegate* delegate, QStyleOptionViewItem* option, const QModelIndex& index)
        {
            auto* styled = qobject_cast<QStyledItemDelegate*>(delegate);
            if (styled)
                (styled->*(&Reader::initStyleOption))(option, index);
        }
    };
    QStyleOptionViewItem option;
    // Takes the table's direction into the option, so the delegate sees right-to-left.
    option.initFrom(table);
    Reader::read(table->itemDelegate(index), &option, index);
    return option.text;
}

// On a right-to-left screen the viewer's dates and amounts read as written.
void ReportViewerTest::rightToLeftCellsKeepTheirValuesOrder()
{
    ReportViewer viewer;
    // Set before the query, so the table's delegate works in right-to-left.
    viewer.setLayoutDirection(Qt::RightToLeft);
    viewer.setDateRange(QDate(2024, 3, 10), QDate(2024, 3, 11));
    viewer.runExpenseQuery(QStringLiteral("EXPENSE REPORT"));
    chooseGrouping(viewer, QStringLiteral("Date"));
    QTableView* table = viewer.ui->tableViewItems;
    const QModelIndex amount = table->model()->index(0, 1);
    QCOMPARE(amount.data().toString(), QStringLiteral("120.50"));
    // The model still holds the plain amount; only the text handed to the style is wrapped in its
    // own direction.
    QCOMPARE(shownCellText(table, amount), embeddedInOwnDirection(QStringLiteral("120.50")));
    const QModelIndex date = table->model()->index(0, 0);
    QCOMPARE(shownCellText(table, date), embeddedInOwnDirection(date.data().toString()));
}

void ReportViewerTest::stockListVendorFilter()
{
    ReportViewer viewer;
    viewer.runStockQuery(stockListReport(QStringLiteral("STOCK LEVEL LESS THAN (5)"), lowStockStatement(5)));
    QVERIFY(!viewer.ui->groupVendorFilter->isHidden());
    QVERIFY(viewer.ui->groupStockCountAndValue->isHidden());
    // No vendor is chosen when the list opens.
    QCOMPARE(viewer.ui->comboBoxVendors->currentIndex(), -1);
    QCOMPARE(column0(viewer), (QStringList{"S3", "S4", "S5"}));
    // The first sorted row is S3: Tea, 4 in stock, vendor Acme, batch B3, expiring one day before
    // the fixture's today, with an empty last cell.
    QCOMPARE(tableRows(viewer).first(), QStringLiteral("S3|Tea|4|Acme|B3|%1|")
                                            .arg(ReportsFixture::today().addDays(-1).toString(QStringLiteral("yyyy/MM/dd"))));

    // Choosing Acme leaves only that vendor's stock, S3 and S5.
    chooseFilter(viewer, QStringLiteral("Acme"));
    // The statement has no order: the server reads the vendor's batches as its plan goes.
    QStringList acme = column0(viewer);
    acme.sort();
    QCOMPARE(acme, (QStringList{"S3", "S5"}));
    // The vendor "NONE" stands for every vendor.
    chooseFilter(viewer, QStringLiteral("NONE"));
    QCOMPARE(column0(viewer), (QStringList{"S3", "S4", "S5"}));
}

void ReportViewerTest::valueReportCategoryFilter()
{
    ReportViewer viewer;
    // The value report with amounts held to two places and rounded up.
    viewer.runStockQuery(stockCountAndValueReport(QStringLiteral("VALUE"), Money(2, Money::RoundUp)));
    Ui::ReportViewer* ui = viewer.ui;
    QCOMPARE(ui->label_FilterResults->text(), QStringLiteral("Filter by Category"));
    QVERIFY(!ui->groupStockCountAndValue->isHidden());
    // The unfiltered report lists five stock rows with a count of 17 and a purchase value of
    // 77.50.
    QCOMPARE(ui->lineStockCount->text(), QStringLiteral("17"));
    QCOMPARE(ui->lineTotalPurchaseValue->text(), QStringLiteral("77.50"));
    QCOMPARE(column0(viewer).size(), 5);

    chooseFilter(viewer, QStringLiteral("Drinks"));
    QCOMPARE(column0(viewer), (QStringList{"S1", "S2", "S3"}));
    QCOMPARE(ui->lineStockCount->text(), QStringLiteral("19"));
    QCOMPARE(ui->lineTotalPurchaseValue->text(), QStringLiteral("80.50"));
    // A category with no stock gives no rows and zero totals, "0" and "0.00".
    chooseFilter(viewer, QStringLiteral("Empty"));
    QCOMPARE(column0(viewer), QStringList());
    QCOMPARE(ui->lineStockCount->text(), QStringLiteral("0"));
    QCOMPARE(ui->lineTotalPurchaseValue->text(), QStringLiteral("0.00"));
}

void ReportViewerTest::columnMenu()
{
    ReportViewer viewer;
    openSalesReport(viewer);
    // Answers the column selector when it opens: records every column it offers, unchecks SALES
    // and presses OK.
    ModalResponder responder;
    QStringList offered;
    responder.answerWith([&](QWidget* selector) {
        auto* list = selector->findChild<QListWidget*>(QStringLiteral("listWidget"));
        for (int row = 0; row < list->count(); ++row)
            offered << list->item(row)->text();
        list->findItems(QStringLiteral("SALES"), Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
        selector->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
    });
    // Arranged before the call that opens the menu, so its first entry, the column selector, is
    // chosen.
    InventoryTest::chooseFirstMenuEntry();
    viewer.ShowContextMenuOnTable(QPoint(5, 5));
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.first().title, QStringLiteral("Hide/Show Columns"));
    QCOMPARE(offered, (QStringList{"CATEGORY", "SALES", "ITEMS SOLD", "DISCOUNT", "PURCHASE COST"}));
    // SALES is column 1, so only that column is hidden and DISCOUNT at column 2 stays.
    QVERIFY(viewer.ui->tableViewItems->isColumnHidden(1));
    QVERIFY(!viewer.ui->tableViewItems->isColumnHidden(2));
    // The choice is also kept in AppContext, one entry for each of the five columns.
    QCOMPARE(AppContext::instance()->reportViewerColumns.size(), 5);
    QVERIFY(!AppContext::instance()->reportViewerColumns[1].shown);
}

void ReportViewerTest::pdfLeavesOutHiddenColumns()
{
    QSettings* settings = AppContext::instance()->settings;
    // The name holds '<' and '&' to check that the PDF prints it as typed, and the address holds a
    // line break.
    settings->setValue(QStringLiteral("REPORT_COMPANY_NAME"), QStringLiteral("<Corner> & Co"));
    settings->setValue(QStringLiteral("REPORT_COMPANY_ADDRESS"), QStringLiteral("1 Main Street\nNorth Town"));
    ReportViewer viewer;
    openSalesReport(viewer);
    chooseGrouping(viewer, QStringLiteral("Product"));
    // Column 3 under the product grouping.
    viewer.ui->tableViewItems->setColumnHidden(3, true); // DISCOUNT

    UrlRecorder opened;
    viewer.on_pushPrintToPDF_clicked();
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf";
    // The viewer asks to open exactly one URL, the saved PDF.
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    const QString text = pdfText(path);
    for (const char* shown : {"<Corner> & Co", "1 Main Street", "North Town", "A&B <new>", "PURCHASE COST",
                              "ITEMS SOLD", "Total Sales : $36.70", "Net Sales (for sold items) : $15.70",
                              "Total Items Returned : 1", "Total Expenses : $130.00", "Total Sales Tax : $2.70",
                              "RESULTS GROUPED BY PRODUCT", "START DATE : 2024/03/10"})
        QVERIFY2(text.contains(QLatin1String(shown)), shown);
    QVERIFY(!text.contains(QLatin1String("DISCOUNT")));
    // The address lines are printed apart, not joined by a space.
    QVERIFY(!text.contains(QLatin1String("1 Main Street North Town")));
    settings->remove(QStringLiteral("REPORT_COMPANY_NAME"));
    settings->remove(QStringLiteral("REPORT_COMPANY_ADDRESS"));
}

void ReportViewerTest::printGoesToPdfWhenSetSo()
{
    // Turns on the tip that the print button shows; the responder closes it.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_2")).show = true;
    ReportViewer viewer;
    viewer.runStockQuery(stockListReport(QStringLiteral("OUT OF STOCK ITEMS"), outOfStockStatement()));
    UrlRecorder opened;
    ModalResponder responder;
    responder.answerWith([](QWidget* tip) { tip->close(); });
    viewer.ui->buttonPrint->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Print to PDF"));
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf";
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(path)});
    const QString text = pdfText(path);
    QVERIFY(text.contains(QLatin1String("OUT OF STOCK ITEMS")));
    QVERIFY(text.contains(QLatin1String("S5")));
    // A stock list has no date range, so the PDF prints no start date.
    QVERIFY(!text.contains(QLatin1String("START DATE")));
}

int ReportViewerTest::newOrder()
{
    // Vendor 2, status 0 and payment status 0; the viewer then adds items to this order.
    QSqlQuery query(m_shop.inventory().connection());
    if (!query.exec(QStringLiteral("INSERT INTO tblPOrders (VENDOR_ID, STATUS, PAYMENT_STATUS) VALUES (2, 0, 0)")))
        return -1;
    return query.lastInsertId().toInt();
}

QStringList ReportViewerTest::orderItems(int order)
{
    // Rows in insert order, so the expected lists follow the order in which items were added.
    return rows(m_shop.inventory().connection(),
                QStringLiteral("SELECT PRODUCT_ID, QUANTITY, UNIT_PRICE, LINE_TOTAL, SALE_PRICE, BATCH_NUMBER, "
                               "EXPIRY_DATE, STORAGE_LOCATION, STOCK_ID FROM tblPODetails WHERE PORDER_ID = ? ORDER BY ID"),
                {order});
}

void ReportViewerTest::addToPurchaseOrder()
{
    const int order = newOrder();
    QVERIFY(order > 0);
    ReportViewer viewer;
    viewer.setPurchaseOrderId(QString::number(order));
    // Fills the product id column with p.ID, so every row adds its product.
    viewer.runStockQuery(stockListReport(QString(), QString::fromLatin1(ORDER_STOCK_CHECK).arg(QStringLiteral("p.ID"))));
    QVERIFY(!viewer.ui->pushAddToPurchaseOrder->isHidden());
    QVERIFY(viewer.ui->pushAddToPurchaseOrder->isEnabled());
    // The shown order does not matter: the items follow the statement.
    viewer.ui->checkEnableSorting->setChecked(true);
    viewer.ui->tableViewItems->sortByColumn(0, Qt::DescendingOrder);

    // Three low stock rows, with purchase prices 2, 1 and 1.5; quantity and line total are 0, and
    // batch, expiry, location and stock id take the values shown.
    const QStringList once = {"2|0|2|0|0|NOT SET|NULL|NOT SET|-1", "3|0|1|0|0|NOT SET|NULL|NOT SET|-1",
                              "3|0|1.5|0|0|NOT SET|NULL|NOT SET|-1"};
    // A second click adds the same three items again, giving six rows; nothing is merged.
    for (const QStringList& expected : {once, once + once}) {
        ModalResponder responder;
        responder.answer(QMessageBox::Ok);
        viewer.ui->pushAddToPurchaseOrder->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen[0].title, QStringLiteral("Purchase Items"));
        QCOMPARE(responder.seen[0].text, QStringLiteral("Items added to purchase order."));
        QCOMPARE(orderItems(order), expected);
    }

    // With a vendor chosen only that vendor's rows are added.
    const int second = newOrder();
    viewer.setPurchaseOrderId(QString::number(second));
    chooseFilter(viewer, QStringLiteral("Acme"));
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    viewer.ui->pushAddToPurchaseOrder->click();
    QVERIFY(responder.waitDone());
    // Acme's rows are the first and the third of the three.
    QCOMPARE(orderItems(second), (QStringList{once[0], once[2]}));
}

void ReportViewerTest::addToPurchaseOrderAllOrNothing()
{
    const struct
    {
        const char* name;
        QString orderId;
        const char* productId;
        const char* condition;
    } cases[] = {
        // The second of three inserts fails: none of them stays.
        {"failing insert", QString::number(newOrder()), "IF(i.BAR_CODE = 'S4', 9999, p.ID)", ""},
        {"no such order", QStringLiteral("999999"), "p.ID", ""},
        {"nothing listed", QString::number(newOrder()), "p.ID", " AND i.ID < 0"},
    };
    for (const auto& c : cases) {
        ReportViewer viewer;
        viewer.setPurchaseOrderId(c.orderId);
        viewer.runStockQuery(stockListReport(QString(), QString::fromLatin1(ORDER_STOCK_CHECK)
                                                            .arg(QLatin1String(c.productId))
                                                            + QLatin1String(c.condition)));
        ModalResponder responder;
        responder.answer(QMessageBox::Ok);
        viewer.ui->pushAddToPurchaseOrder->click();
        QVERIFY2(responder.waitDone(), c.name);
        QCOMPARE(responder.seen[0].title, QStringLiteral("Error"));
        QCOMPARE(responder.seen[0].text, QStringLiteral("Error occurred while adding purchase items."));
        // The order holds no rows after any of the three failures.
        QCOMPARE(orderItems(c.orderId.toInt()), QStringList());
    }
}

void ReportViewerTest::addButtonDisabledWithoutOrderNumber()
{
    // With no order set, the add button stays hidden.
    ReportViewer unbound;
    QVERIFY(unbound.ui->pushAddToPurchaseOrder->isHidden());
    ReportViewer viewer;
    // An order id of "-1" shows the button but disables it.
    viewer.setPurchaseOrderId(QStringLiteral("-1"));
    QVERIFY(!viewer.ui->pushAddToPurchaseOrder->isHidden());
    QVERIFY(!viewer.ui->pushAddToPurchaseOrder->isEnabled());
    ReportViewer closed;
    // The false argument hides the button even with a valid id.
    closed.setPurchaseOrderId(QStringLiteral("7"), false);
    QVERIFY(closed.ui->pushAddToPurchaseOrder->isHidden());
}

void ReportViewerTest::taxNameShowsAsTyped()
{
    QSettings* settings = AppContext::instance()->settings;
    // The tax name is read while the viewer is built, so it can be removed right after.
    settings->setValue(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("<b>VAT</b>"));
    ReportViewer viewer;
    settings->remove(QStringLiteral("SALES_TAX_NAME"));
    QCOMPARE(viewer.ui->labelTotalSalesTax->text(), QStringLiteral("Total <b>VAT</b>"));
    // Plain text, so the tags are shown as typed and not rendered.
    QCOMPARE(viewer.ui->labelTotalSalesTax->textFormat(), Qt::PlainText);
}

void ReportViewerTest::logoFollowsItsFile()
{
    // A logo replaced under the same name shows in the next report.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/logo.png");
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("REPORT_COMPANY_LOGO"), path);
    // The base modification time of the two logo files.
    const QDateTime written = QDateTime::currentDateTime();
    const struct
    {
        QSize image;
        // Width 120 with the height kept in proportion: 100×50 shows as 120×60, and 100×100 as
        // 120×120.
        QSize shown; // 120 pixels wide at the default size
    } logos[] = {{QSize(100, 50), QSize(120, 60)}, {QSize(100, 100), QSize(120, 120)}};
    for (const auto& logo : logos) {
        QImage image(logo.image, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Two replacements within the file system's clock tick still differ.
        QVERIFY(file.setFileTime(written.addSecs(&logo - logos), QFileDevice::FileModificationTime));
        file.close();
        ReportViewer viewer;
        QCOMPARE(viewer.ui->labelLogo->pixmap(Qt::ReturnByValue).size(), logo.shown);
        // The logo size the viewer keeps matches the size of its label pixmap.
        QCOMPARE(QSize(viewer.logoWidth, viewer.logoHeight), logo.shown);
    }
    settings->remove(QStringLiteral("REPORT_COMPANY_LOGO"));
}

// The canned reports' titles and column headings are shown and printed in the
// user's language; the statements keep their own names.
void ReportViewerTest::titlesAndHeadingsInTheUsersLanguage()
{
    // Loads the German language for the whole program; loaded tells whether it was found.
    ProgramInLanguage german(QStringLiteral("German"));
    QVERIFY(german.loaded);
    // The fourth canned stock list is the out of stock list; its title comes out in German.
    const ReportDefinition outOfStock = stockLists().at(3).report(0, QString(), QDate(2024, 3, 10));
    QCOMPARE(outOfStock.title, QStringLiteral("NICHT VORRÄTIGE ARTIKEL"));
    ReportViewer viewer;
    viewer.runStockQuery(outOfStock);
    QCOMPARE(viewer.ui->labelHeading->text(), outOfStock.title);
    const QAbstractItemModel* table = viewer.ui->tableViewItems->model();
    QCOMPARE(table->headerData(0, Qt::Horizontal).toString(), QStringLiteral("LAGERCODE"));
    QCOMPARE(table->headerData(2, Qt::Horizontal).toString(), QStringLiteral("MENGE"));
    // The statement keeps the English column alias, so the queries do not depend on the user's
    // language.
    QVERIFY(outOfStock.statement.text.contains(QStringLiteral("as 'STOCK CODE'")));
}

TILLVANE_TEST_MAIN(ReportViewerTest)
#include "tst_reportviewer.moc"
