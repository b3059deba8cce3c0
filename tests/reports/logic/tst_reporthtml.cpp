/*
 * Builds the HTML report document with writeReportHtml from a ReportHtml value and a sorted proxy
 * over a small item model, then checks the exact markup. init refills the model before each test
 * with two rows that hold markup characters and runs of spaces. The html helper streams the
 * document into a string, optionally hiding columns. The tests cover escaping of the title, logo
 * path, company fields and cells; the logo and company switches; column and row output; and the
 * blocks each summary kind adds.
 */
#include "reports/logic/reporthtml.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTextStream>

// The report document the viewer prints: its blocks and the escaping of every
// text from the data and the settings.
class ReportHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void textsPrintAsTyped();
    void companyAndLogo_data();
    void companyAndLogo();
    void tableColumnsAndRows();
    void financialSummary();
    void expenseAndStockBlocks();

private:
    // An empty shown vector prints every column, as the second check in tableColumnsAndRows relies
    // on.
    QString html(const ReportHtml& report, const QVector<bool>& shown = {});

    // Both members persist across tests: init clears the model and sets the proxy's source again
    // each time.
    QStandardItemModel m_model;
    QSortFilterProxyModel m_proxy;
};

void ReportHtmlTest::init()
{
    m_model.clear();
    m_model.setHorizontalHeaderLabels({QStringLiteral("PRODUCT"), QStringLiteral("SALES"), QStringLiteral("NOTE")});
    // The note cells test whitespace: "  two   words " prints as "two words" and the all-space
    // cell prints as "&nbsp;".
    m_model.appendRow({new QStandardItem(QStringLiteral("A&B <new>")), new QStandardItem(QStringLiteral("22.00")),
                       new QStandardItem(QStringLiteral("  two   words "))});
    m_model.appendRow({new QStandardItem(QStringLiteral("Tea")), new QStandardItem(QStringLiteral("5.50")),
                       new QStandardItem(QStringLiteral("   "))});
    m_proxy.setSourceModel(&m_model);
    // Sorting on column -1 returns the proxy to the source order, undoing the descending sort that
    // tableColumnsAndRows leaves behind.
    m_proxy.sort(-1);
}

QString ReportHtmlTest::html(const ReportHtml& report, const QVector<bool>& shown)
{
    QString text;
    QTextStream out(&text);
    writeReportHtml(out, report, &m_proxy, shown);
    out.flush();
    return text;
}

void ReportHtmlTest::textsPrintAsTyped()
{
    ReportHtml report;
    report.title = QStringLiteral("Sales <Q1> & more");
    // The quote in the path must become &quot; so it cannot end the src attribute early.
    report.logoPath = QStringLiteral("/logos/a\"b.png");
    report.logoSize = QSize(120, 40);
    report.companyName = QStringLiteral("<Corner> & Co");
    report.companyAddress = QStringLiteral("1 Main St\nTown <North>");
    report.phoneNumber = QStringLiteral("555 <1>");
    report.dateText = QStringLiteral("2024-03-10 10:00:00");
    const QString document = html(report);

    // The title is escaped the same way in both the <title> element and the heading.
    QVERIFY(document.contains(QLatin1String("<title>Sales &lt;Q1&gt; &amp; more</title>")));
    QVERIFY(document.contains(QLatin1String("<H1 align=\"right\">Sales &lt;Q1&gt; &amp; more</H1><br><br>")));
    QVERIFY(document.contains(
        QLatin1String("<img src=\"/logos/a&quot;b.png\" alt=\"Logo\" align=\"left\" width=\"120\" height=\"40\">")));
    // The address is escaped first, then each line feed becomes a break.
    QVERIFY(document.contains(QLatin1String("<div align=\"left\"><H3>&lt;Corner&gt; &amp; Co</H3></div>"
                                            "<div align=\"left\"><H3>1 Main St<br>Town &lt;North&gt;</H3></div>"
                                            "<div align=\"left\"><H3>555 &lt;1&gt;</H3></div>")));
    QVERIFY(document.contains(QLatin1String("<div align=\"right\">2024-03-10 10:00:00</div><br>")));
    QVERIFY(document.contains(QLatin1String("<td bkcolor=0>A&amp;B &lt;new&gt;</td>")));
    // The cell text "<new>" must never appear raw anywhere in the document.
    QVERIFY(!document.contains(QLatin1String("<new>")));
}

void ReportHtmlTest::companyAndLogo_data()
{
    QTest::addColumn<bool>("logo");
    QTest::addColumn<bool>("company");
    QTest::addColumn<QString>("logoPath"); // the shop's logo, empty when it set none
    const QString shops = QStringLiteral(":/resources/images/logos/sample_logo.png");
    QTest::newRow("both") << true << true << shops;
    QTest::newRow("no logo") << false << true << shops;
    QTest::newRow("no company") << true << false << shops;
    QTest::newRow("none set") << false << true << QString();
}

void ReportHtmlTest::companyAndLogo()
{
    QFETCH(bool, logo);
    QFETCH(bool, company);
    QFETCH(QString, logoPath);
    ReportHtml report;
    // No logo set prints none, even with the switch on.
    report.printLogo = logo || logoPath.isEmpty();
    report.logoPath = logoPath;
    report.logoSize = QSize(60, 30);
    report.printCompanyInfo = company;
    report.companyName = QStringLiteral("Corner Shop");
    const QString document = html(report);
    // In the "none set" row the switch ends up on because the path is empty, yet no <img> is
    // expected, since logo is false.
    QCOMPARE(document.contains(QLatin1String("<img ")), logo);
    QCOMPARE(document.contains(QLatin1String("<H3>Corner Shop</H3>")), company);
}

void ReportHtmlTest::tableColumnsAndRows()
{
    // Descending on PRODUCT puts "Tea" before "A&B <new>", and the shown vector hides the SALES
    // column.
    m_proxy.sort(0, Qt::DescendingOrder);
    const QString document = html(ReportHtml(), {true, false, true});
    // The hidden column is left out of the header and of every row; rows come
    // in the table's order; blank cells print as a space.
    QVERIFY(document.endsWith(QLatin1String(
        "<table width=100% border=1 cellspacing=0 cellpadding=3>\n<thead><tr bgcolor=#ffff7f><th>PRODUCT</th>"
        "<th>NOTE</th></tr></thead>\n<tr><td bkcolor=0>Tea</td><td bkcolor=0>&nbsp;</td></tr>\n"
        "<tr><td bkcolor=0>A&amp;B &lt;new&gt;</td><td bkcolor=0>two words</td></tr>\n</table>\n</body>\n</html>\n")));

    // With no rows, the header row is still written and the table closes straight after it.
    m_model.removeRows(0, m_model.rowCount());
    QVERIFY(html(ReportHtml()).endsWith(QLatin1String(
        "<th>PRODUCT</th><th>SALES</th><th>NOTE</th></tr></thead>\n</table>\n</body>\n</html>\n")));
}

void ReportHtmlTest::financialSummary()
{
    ReportHtml report;
    // The Financial block prints in a fixed order: total sales, purchase cost, net sales, then
    // discount, items sold, items returned, expenses and tax. The initializer gives the values in
    // the order totalSales, purchaseCost, discount, salesTax, itemsSold, itemsReturned, netSales,
    // e.g. 15.70 lands on the Net Sales line.
    report.kind = ReportSummary::Financial;
    // The escaped currency "&lt;$&gt;" goes before each money amount but not before the item
    // counts; taxName fills "Total VAT".
    report.currency = QStringLiteral("<$>");
    report.startDate = QStringLiteral("2024-03-10");
    report.endDate = QStringLiteral("2024-03-11");
    report.summary = {QStringLiteral("36.70"), QStringLiteral("21.00"), QStringLiteral("1.25"),
                      QStringLiteral("2.70"),  QStringLiteral("6"),     QStringLiteral("1"),
                      QStringLiteral("15.70")};
    report.expenses = QStringLiteral("130.00");
    report.taxName = QStringLiteral("VAT");
    report.groupingTitle = QStringLiteral("RESULTS GROUPED BY CATEGORY");
    QVERIFY(html(report).contains(QLatin1String(
        "<div align=\"left\">START DATE : 2024-03-10</div><br><div align=\"left\">END DATE : 2024-03-11</div>"
        "<br><br>Total Sales : &lt;$&gt;36.70"
        "<br><br>Total Purchase Cost (for sold items) : &lt;$&gt;21.00"
        "<br><br>Net Sales (for sold items) : &lt;$&gt;15.70"
        "<br><br>[Net Sales = Sales - Purchase Cost for Sold Items] "
        "<br><br>Total Discount : &lt;$&gt;1.25"
        "<br><br>Total Items Sold : 6"
        "<br><br>Total Items Returned : 1"
        "<br><br>Total Expenses : &lt;$&gt;130.00"
        "<br><br>Total VAT : &lt;$&gt;2.70<br><br><h3>RESULTS GROUPED BY CATEGORY</h3><br><table")));
}

void ReportHtmlTest::expenseAndStockBlocks()
{
    ReportHtml expenses;
    // The Expenses kind adds only the expense total, with no date or stock lines.
    expenses.kind = ReportSummary::Expenses;
    expenses.currency = QStringLiteral("$");
    expenses.expenseTotal = QStringLiteral("130.00");
    const QString expenseDocument = html(expenses);
    QVERIFY(expenseDocument.contains(QLatin1String("<div align=\"left\"><br><br>Total Expenses : $130.00<br><br></div>")));
    QVERIFY(!expenseDocument.contains(QLatin1String("START DATE")));
    QVERIFY(!expenseDocument.contains(QLatin1String("STOCK COUNT")));

    ReportHtml stock;
    stock.kind = ReportSummary::StockValue;
    stock.stockCount = QStringLiteral("17");
    stock.stockValue = QStringLiteral("77.50");
    const QString stockDocument = html(stock);
    // No category chosen: nothing after the label.
    QVERIFY(stockDocument.contains(QLatin1String(
        "<div align=\"left\">STOCK COUNT : 17</div><br><div align=\"left\">STOCK VALUE : 77.50</div><br>"
        "<div align=\"left\">CATEGORY : </div><br>")));
    QVERIFY(!stockDocument.contains(QLatin1String("Total Expenses")));
    // A category containing markup is escaped like every other text.
    stock.category = QStringLiteral("Fish & <Chips>");
    QVERIFY(html(stock).contains(QLatin1String("CATEGORY : Fish &amp; &lt;Chips&gt;</div>")));
}

TILLVANE_LOGIC_TEST_MAIN(ReportHtmlTest)
#include "tst_reporthtml.moc"
