/*
 * Tests the home screen's figures, permissions and links against one pair of shop databases
 * created in initTestCase. Each slot builds a fresh HomeScreen and reads what it filled in;
 * addSale writes sale rows straight into the sales tables, while salesFiguresFollowTheSales also
 * saves sales through SaleSession. Rows are never cleared between slots, so the expected values in
 * later slots depend on what earlier slots stored, apart from the inventory rows that
 * salesFiguresFollowTheSales removes again. init resets the role and login, and slots that change
 * settings remove them before returning.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "shell/homescreen.h"
#include "foundation/logic/salesperiod.h"
#include "pos/logic/salesession.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>

class HomeScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void periods();
    void salesFigures();
    void salesFiguresFollowTheSales();
    void inventoryFigures();
    void failedCountsShowNotAvailable();
    void settingsFigures();
    void overviewGroupsNeedModule17_data();
    void overviewGroupsNeedModule17();
    void reportLinksNeedModule8();
    void quickAccessImages();

private:
    // Returns the text of the child label with the given object name.
    QString text(HomeScreen& screen, const char* label)
    {
        return screen.findChild<QLabel*>(QLatin1String(label))->text();
    }
    // A sale of one line; status -1 is a sale still open on a till.
    bool addSale(const QDateTime& time, double subTotal, double tax, int returned, int status = 0,
                 bool parked = false);

    // The databases for all slots; rows added in one slot remain for the slots after it.
    ShopDatabases m_databases;
};

void HomeScreenTest::initTestCase()
{
    // Settings are cleared before the databases are created.
    TestSupport::clearSettings();
    QString error;
    QVERIFY2(m_databases.create(&error), qPrintable(error));
}

void HomeScreenTest::init()
{
    // Every slot starts as an administrator logged in as alice; the slots that switch the role
    // rely on this reset.
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
    AppContext::instance()->loginName = QStringLiteral("alice");
}

// Makes up to three inserts: the transaction, a pending payment when parked, and one invoice line.
// It stops at the first failing insert and leaves the earlier rows in place.
bool HomeScreenTest::addSale(const QDateTime& time, double subTotal, double tax, int returned, int status,
                             bool parked)
{
    QSqlDatabase db = m_databases.sales.connection();
    QSqlQuery query(db);
    query.prepare(QStringLiteral(
        "INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, STATUS) VALUES ('alice', :time, :status)"));
    // The time is stored as text in this fixed format.
    query.bindValue(QStringLiteral(":time"), time.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    query.bindValue(QStringLiteral(":status"), status);
    if (!query.exec())
        return false;
    // The new transaction's id links the pending payment and the invoice line to it.
    const QVariant id = query.lastInsertId();
    // A pending payment row marks the sale as parked and unpaid.
    if (parked) {
        query.prepare(QStringLiteral(
            "INSERT INTO tblPendingPayments (TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME) VALUES (:id, 1, 'Table 1')"));
        query.bindValue(QStringLiteral(":id"), id);
        if (!query.exec())
            return false;
    }
    // The same amount goes into SALE_PRICE and SUB_TOTAL through two separate placeholders.
    query.prepare(QStringLiteral(
        "INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, PURCHASE_PRICE, SALE_PRICE, "
        "SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX, RETURNED) "
        "VALUES (:id, 1, 'Tea', 1, 1, :total, '0', 0, :total2, 1, :tax, :returned)"));
    query.bindValue(QStringLiteral(":id"), id);
    query.bindValue(QStringLiteral(":total"), subTotal);
    query.bindValue(QStringLiteral(":total2"), subTotal);
    query.bindValue(QStringLiteral(":tax"), tax);
    query.bindValue(QStringLiteral(":returned"), returned);
    return query.exec();
}

void HomeScreenTest::periods()
{
    // For 10 March the last seven days run from 3 to 9 March, a full seven days that end yesterday
    // and leave today out.
    const QDate today(2024, 3, 10);
    const SalesPeriod week = SalesPeriod::lastDays(7, today);
    QCOMPARE(week.first, QDate(2024, 3, 3));
    QCOMPARE(week.last, QDate(2024, 3, 9));
    QCOMPARE(week.first.daysTo(week.last) + 1, 7);
    QCOMPARE(SalesPeriod::lastDay(today).first, QDate(2024, 3, 9));
    QCOMPARE(SalesPeriod::lastDay(today).last, QDate(2024, 3, 9));
    QCOMPARE(SalesPeriod::currentDay(today).first, today);
}

void HomeScreenTest::salesFigures()
{
    // Precision 3 is why every amount below shows three decimals.
    AppContext::instance()->settings->setValue(QStringLiteral("final_amount_precision"), 3);
    {
        // No sales at all.
        HomeScreen screen(nullptr);
        QCOMPARE(text(screen, "labelLastCurrentDay"), QStringLiteral("$ 0.000"));
        QCOMPARE(text(screen, "labelYesterdaySales"), QStringLiteral("$ 0.000"));
        QCOMPARE(text(screen, "labelLast7Days"), QStringLiteral("$ 0.000"));
    }
    // Today's expected figure is 10 + 1 = 11, from the only paid, unreturned, unparked sale of
    // today.
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    QVERIFY(addSale(noon, 10, 1, 0));
    QVERIFY(addSale(noon, 50, 5, 1)); // a return line never counts
    // Only sales whose payment was saved count: not one still open on a till,
    // nor one parked unpaid, whatever its status box held.
    QVERIFY(addSale(noon, 1000, 100, 0, -1));
    QVERIFY(addSale(noon, 5, 0.7, 0, 0, true));
    QVERIFY(addSale(noon, 5, 0.7, 0, 2, true));
    // Yesterday counts 20 + 2 = 22; its returned line of 30 + 3 is left out.
    QVERIFY(addSale(noon.addDays(-1), 20, 2, 0));
    QVERIFY(addSale(noon.addDays(-1), 30, 3, 1));
    // One second into the seventh day back, so it lies just inside the seven-day period.
    QVERIFY(addSale(QDateTime(QDate::currentDate().addDays(-7), QTime(0, 0, 1)), 100, 0, 0));
    // One second before the seventh day back begins, so it lies just outside.
    QVERIFY(addSale(QDateTime(QDate::currentDate().addDays(-8), QTime(23, 59, 59)), 400, 0, 0));

    HomeScreen screen(nullptr);
    QCOMPARE(text(screen, "labelLastCurrentDay"), QStringLiteral("$ 11.000"));
    QCOMPARE(text(screen, "labelYesterdaySales"), QStringLiteral("$ 22.000"));
    // Seven days before today: yesterday and seven days ago, not eight days ago, not today.
    QCOMPARE(text(screen, "labelLast7Days"), QStringLiteral("$ 122.000"));
    // Removed so later slots use the default precision.
    AppContext::instance()->settings->remove(QStringLiteral("final_amount_precision"));
}

// The figures follow what the program stores while the page is open (each
// paid sale counts, as in the report; a sale still open does not) and, once
// its window is active again in a session, what other tills stored meanwhile.
void HomeScreenTest::salesFiguresFollowTheSales()
{
    // The counts the later tests read stay as they were.
    const auto restore = qScopeGuard([this] {
        for (const char* table : {"tblInventory", "tblProducts", "tblProductCategories"})
            m_databases.inventory.exec(QStringLiteral("DELETE FROM %1 WHERE ID = 90").arg(QLatin1String(table)));
    });
    QVERIFY(m_databases.inventory.exec(QStringLiteral(
        "INSERT INTO tblProductCategories (ID, NAME) VALUES (90, 'Home')")));
    QVERIFY(m_databases.inventory.exec(QStringLiteral(
        "INSERT INTO tblProducts (ID, CATEGORY_ID, PRODUCT_CODE, NAME, ITEMS_PER_UNIT, TAX_RATE, PRINT_UNIT_NAME, "
        "SERVICE_ITEM) VALUES (90, 90, 'P-HOME', 'Tea', 1, 10, 0, 0)")));
    // The stock row belongs to the vendor named 'NONE' and sells at 10; with the product's tax
    // rate of 10, each sale adds 10 + 1 = 11.
    QVERIFY(m_databases.inventory.exec(QStringLiteral(
        "INSERT INTO tblInventory (ID, PRODUCT_ID, VENDOR_ID, BAR_CODE, BATCH_NUMBER, PURCHASE_PRICE, SALE_PRICE, "
        "QUANTITY, SUB_ITEMS, DISCOUNT) SELECT 90, 90, ID, 'HOME1', 'B90', 5, 10, 100, 0, 0 FROM tblVendors "
        "WHERE NAME = 'NONE'")));
    HomeScreen screen(nullptr);
    // The screen is shown and made active, since it is meant to refresh from the databases as
    // windows are activated.
    screen.show();
    QApplication::setActiveWindow(&screen);
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    const auto today = [&] {
        // Drops the leading "$ " and any grouping commas before converting the amount to a number.
        return text(screen, "labelLastCurrentDay").mid(2).remove(QLatin1Char(',')).toDouble();
    };
    const double before = today();

    for (int sale = 1; sale <= 3; ++sale) {
        SaleSession session(*DatabaseManager::instance()->inventoryDatabase(),
                            *DatabaseManager::instance()->salesDatabase(), SaleSettings(), QLocale::c());
        QVERIFY(session.createSale(QStringLiteral("alice"), QDateTime::currentDateTime()));
        QCOMPARE(session.enterLine(QStringLiteral("HOME1"), LineRequest()).result, LineOutcome::Result::Added);
        ReceiptPayment payment;
        payment.userId = QStringLiteral("alice");
        payment.timeStamp = QDateTime::currentDateTime();
        payment.paymentDate = QDate::currentDate();
        payment.grandTotal = session.grandTotal();
        payment.paid = payment.grandTotal;
        QCOMPARE(session.savePayment(payment), SaleSession::SaveResult::Saved);
        // QTRY_COMPARE waits for the label to catch up: after three sales it reads 33 more than at
        // the start.
        QTRY_COMPARE(today(), before + 11 * sale);
    }
    // A sale left open on this till: its line is no sale.
    SaleSession open(*DatabaseManager::instance()->inventoryDatabase(), *DatabaseManager::instance()->salesDatabase(),
                     SaleSettings(), QLocale::c());
    QVERIFY(open.createSale(QStringLiteral("alice"), QDateTime::currentDateTime()));
    QCOMPARE(open.enterLine(QStringLiteral("HOME1"), LineRequest()).result, LineOutcome::Result::Added);

    // The guard below sets sessionOpen back to false however the slot ends.
    AppContext::instance()->sessionOpen = true;
    const auto close = qScopeGuard([] { AppContext::instance()->sessionOpen = false; });
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // Written directly while another window is active, as a second till would store it.
    QVERIFY(addSale(QDateTime::currentDateTime(), 4, 0.5, 0));
    QApplication::setActiveWindow(&screen);
    // 33 from the three paid sales plus 4 + 0.5 from the direct sale gives 37.5; the open sale
    // adds nothing.
    QTRY_COMPARE(today(), before + 37.5);
}

void HomeScreenTest::inventoryFigures()
{
    QSqlQuery query(m_databases.inventory.connection());
    // Two customers and one vendor are added; the vendor count of 2 below also includes the 'NONE'
    // vendor the earlier slot selected from.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO tblCustomers (NAME) VALUES ('Walk-in'), ('Bob')")));
    QVERIFY(query.exec(QStringLiteral("INSERT INTO tblVendors (NAME) VALUES ('Acme')")));

    // One decimal place is why the purchased inventory reads "$ 0.0".
    AppContext::instance()->settings->setValue(QStringLiteral("decimal_places"), 1);
    HomeScreen screen(nullptr);
    QCOMPARE(text(screen, "labelVendors"), QStringLiteral("2"));
    QCOMPARE(text(screen, "labelTotalCustomers"), QStringLiteral("2"));
    // The counts are 0 because the earlier slot deleted its product and stock rows on exit.
    QCOMPARE(text(screen, "labelProduct"), QStringLiteral("0"));
    QCOMPARE(text(screen, "labelInventory"), QStringLiteral("0"));
    QCOMPARE(text(screen, "labelPOrders"), QStringLiteral("0"));
    QCOMPARE(text(screen, "labelPurcasedInventory"), QStringLiteral("$ 0.0"));
    QCOMPARE(text(screen, "labelCurrentUser"), QStringLiteral("alice"));
    AppContext::instance()->settings->remove(QStringLiteral("decimal_places"));
}

void HomeScreenTest::failedCountsShowNotAvailable()
{
    QSqlQuery query(m_databases.inventory.connection());
    // The table is renamed only while the screen is built, which is when it runs its counts, and
    // the name is restored right after for later slots.
    QVERIFY(query.exec(QStringLiteral("RENAME TABLE tblCustomers TO tblCustomersAway")));
    HomeScreen screen(nullptr);
    QVERIFY(query.exec(QStringLiteral("RENAME TABLE tblCustomersAway TO tblCustomers")));
    QCOMPARE(text(screen, "labelTotalCustomers"), QStringLiteral("NOT AVAILABLE"));
    // The other figures are still filled.
    QCOMPARE(text(screen, "labelProduct"), QStringLiteral("0"));
    QCOMPARE(text(screen, "labelPOrders"), QStringLiteral("0"));
}

void HomeScreenTest::settingsFigures()
{
    QSettings* settings = AppContext::instance()->settings;
    // An empty currency symbol and an empty tax name are replaced by defaults.
    settings->setValue(QStringLiteral("CURRENCY_SYMBOL"), QString());
    settings->setValue(QStringLiteral("SALES_TAX_NAME"), QString());
    settings->setValue(QStringLiteral("REPORT_COMPANY_NAME"), QStringLiteral("Corner Shop"));
    settings->setValue(QStringLiteral("store_id"), QStringLiteral("S-7"));
    settings->remove(QStringLiteral("terminal_id"));

    HomeScreen screen(nullptr);
    QCOMPARE(text(screen, "labelCurrency"), QStringLiteral("$"));
    QVERIFY(text(screen, "labelLastCurrentDay").startsWith(QStringLiteral("$ ")));
    QCOMPARE(text(screen, "labelTaxName"), QStringLiteral("TAX"));
    // The default tax name is also written back into the settings.
    QCOMPARE(settings->value(QStringLiteral("SALES_TAX_NAME")).toString(), QStringLiteral("TAX"));
    QCOMPARE(text(screen, "labelCompany"), QStringLiteral("Corner Shop"));
    QCOMPARE(text(screen, "labelTax"), QStringLiteral("S-7"));
    QCOMPARE(text(screen, "labelTaxB"), QStringLiteral("NOT SET"));

    // With the key removed entirely, the tax name reads "Sales Tax", so an absent key and an empty
    // one give different defaults.
    settings->remove(QStringLiteral("SALES_TAX_NAME"));
    settings->setValue(QStringLiteral("CURRENCY_SYMBOL"), QStringLiteral("EUR"));
    HomeScreen second(nullptr);
    QCOMPARE(text(second, "labelTaxName"), QStringLiteral("Sales Tax"));
    QVERIFY(text(second, "labelPurcasedInventory").startsWith(QStringLiteral("EUR ")));
    settings->remove(QStringLiteral("CURRENCY_SYMBOL"));

    // Texts the owner typed show as typed, never as markup.
    for (const char* key : {"REPORT_COMPANY_NAME", "store_id", "terminal_id", "CURRENCY_SYMBOL", "SALES_TAX_NAME"})
        settings->setValue(QLatin1String(key), QStringLiteral("<u>Corner</u>"));
    HomeScreen third(nullptr);
    for (const char* label : {"labelCompany", "labelTax", "labelTaxB", "labelCurrency", "labelTaxName"}) {
        auto* shown = third.findChild<QLabel*>(QLatin1String(label));
        QCOMPARE(shown->text(), QStringLiteral("<u>Corner</u>"));
        QCOMPARE(shown->textFormat(), Qt::PlainText);
    }
    // Removed so that later slots see no owner texts.
    for (const char* key : {"REPORT_COMPANY_NAME", "store_id", "terminal_id", "CURRENCY_SYMBOL", "SALES_TAX_NAME"})
        settings->remove(QLatin1String(key));
}

void HomeScreenTest::overviewGroupsNeedModule17_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QList<int>>("modules");
    QTest::addColumn<bool>("shown");
    // An administrator sees the groups with no modules at all; a manager needs module 17 among
    // them.
    QTest::newRow("administrator") << "ADMINISTRATOR" << QList<int>{} << true;
    QTest::newRow("module 17") << "MANAGER" << QList<int>{17} << true;
    QTest::newRow("without 17") << "MANAGER" << QList<int>{0, 1, 2, 3, 4, 5, 8} << false;
}

void HomeScreenTest::overviewGroupsNeedModule17()
{
    QFETCH(QString, role);
    QFETCH(QList<int>, modules);
    QFETCH(bool, shown);
    AppContext::instance()->roleName = role;
    AppContext::instance()->setPermissions(modules);
    HomeScreen screen(nullptr);
    // isHidden is used rather than isVisible, because the screen is never shown and isVisible
    // would be false for every group.
    QCOMPARE(!screen.findChild<QGroupBox*>(QStringLiteral("group_inventory_overview"))->isHidden(), shown);
    QCOMPARE(!screen.findChild<QGroupBox*>(QStringLiteral("group_sales_overview"))->isHidden(), shown);
    // The overview and quick access groups show whatever the permissions are.
    QVERIFY(!screen.findChild<QGroupBox*>(QStringLiteral("homeOverview"))->isHidden());
    QVERIFY(!screen.findChild<QGroupBox*>(QStringLiteral("groupQuickAccess"))->isHidden());
}

void HomeScreenTest::reportLinksNeedModule8()
{
    // figure: the label whose amount the opened report's total sales repeats.
    const struct
    {
        const char* caption;
        const char* link;
        const char* title;
        const char* figure;
    } links[] = {
        {"label_current_day_sales_label", "CURRENT_DAY_SALES", "FINANCIAL REPORT (CURRENT DAY)", "labelLastCurrentDay"},
        {"label_yesterday_sales_label", "YESTERDAY_SALES", "FINANCIAL REPORT (LAST DAY)", "labelYesterdaySales"},
        {"label_last_7_days_sales_label", "LAST_7_DAY_SALES", "FINANCIAL REPORT (LAST 7 DAYS)", "labelLast7Days"},
        {"label_purchased_inventory", "PURCHASED_INVENTORY", "Stock Count and Value Report", nullptr},
    };
    const QDateTime noon(QDate::currentDate(), QTime(12, 0));
    // Adds 1, 2, 128 and 256 at noon today and 1, 7 and 8 days back; each day adds a different
    // power of two, so a report covering other days than its label gives a different sum.
    for (int daysAgo : {0, 1, 7, 8})
        QVERIFY(addSale(noon.addDays(-daysAgo), 1 << daysAgo, 0, 0));

    AppContext::instance()->roleName = QStringLiteral("MANAGER");
    for (bool permitted : {false, true}) {
        // Both lists include module 17; only the second grants 8, which the reports need.
        AppContext::instance()->setPermissions(permitted ? QList<int>{8, 17} : QList<int>{0, 1, 2, 3, 17});
        HomeScreen screen(nullptr);
        for (const auto& link : links) {
            auto* caption = screen.findChild<QLabel*>(QLatin1String(link.caption));
            QVERIFY(caption->text().contains(QStringLiteral("href=\"%1\"").arg(QLatin1String(link.link))));
            // Deals with the next modal window: with permission it reads the report viewer's
            // heading and total sales, then closes it; without, it presses Ok on the message box.
            ModalResponder responder;
            QString heading;
            QString totalSales;
            if (permitted) {
                responder.answerWith([&](QWidget* viewer) {
                    heading = viewer->findChild<QLabel*>(QStringLiteral("labelHeading"))->text();
                    totalSales = viewer->findChild<QLineEdit*>(QStringLiteral("lineTotalSales"))->text();
                    viewer->close();
                });
            } else {
                responder.answer(QMessageBox::Ok);
            }
            // Emitting the signal directly does what a click on the link would.
            emit caption->linkActivated(QLatin1String(link.link));
            QVERIFY(responder.waitDone());
            if (permitted) {
                QCOMPARE(responder.seen[0].className, QStringLiteral("ReportViewer"));
                QCOMPARE(heading, QLatin1String(link.title));
                // The figure and the report it opens cover the same days.
                if (link.figure)
                    QCOMPARE(QStringLiteral("$ ") + totalSales, text(screen, link.figure));
            } else {
                QCOMPARE(responder.seen[0].title, QStringLiteral("Module Permission"));
                QCOMPARE(responder.seen[0].text,
                         QStringLiteral("You are not allowed to access system reports. Please contact ADMINISTRATOR "
                                        "user of Tillvane and request reports management permissions."));
            }
        }
    }
}

void HomeScreenTest::quickAccessImages()
{
    HomeScreen screen(nullptr);
    // Captures the path inside the first url(...) of a button's style sheet.
    const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    for (const char* name : {"pushAddProducts", "pushAddInventory", "pushBackup", "pushDatabases", "pushUsers",
                             "pushVendors", "pushCustomers", "pushSettings"}) {
        const QString sheet = screen.findChild<QPushButton*>(QLatin1String(name))->styleSheet();
        const QRegularExpressionMatch match = url.match(sheet);
        QVERIFY2(match.hasMatch(), name);
        // A null pixmap means the path in the style sheet does not load.
        QVERIFY2(!QPixmap(match.captured(1)).isNull(), qPrintable(match.captured(1)));
    }
}

// Supplies the test program's main function for this test class.
TILLVANE_TEST_MAIN(HomeScreenTest)
#include "tst_homescreen.moc"
