// The sales list against a real sales database: the presets, the search as
// typed, the swatches, the sorting rule, deleting sales as a whole, and "Open in
// POS" through the main window's launcher.

#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/pagedquerymodel.h"
#include "foundation/logic/salecustomergrams.h"
#include "foundation/valuedirection.h"
#include "pos/cpos.h"
#include "pos/logic/payment.h"
#include "pos/logic/salessqltablemodel.h"
#include "pos/salesmanagement.h"
#include "foundation/reportprinter.h"
#include "foundation/tableexport.h"
#include "shell/mainwindow.h"
#include "shell/qposdialog.h"
#include "tests/pos/posfixture.h"
#include "tests/pos/posmainwindow.h"
#include "tests/pos/salescreen.h"
#include "tests/support/lockedtablestop.h"
#include "tests/support/testsupport.h"
#include "tests/support/urlrecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include <memory>

namespace {

// Returns the day before today as ISO text for SQL, so a due date built from it is always in the
// past on whatever day the test runs.
QString yesterday()
{
    return QDate::currentDate().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

// Each slot works against one sales database that initTestCase creates once. init runs before
// every slot and inserts the four sales the slots look for, so a slot may add rows, triggers or
// settings of its own.
class SalesManagementTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void presetsListOneKind_data();
    void presetsListOneKind();
    void searchMatchesTheTextAsTyped_data();
    void searchMatchesTheTextAsTyped();
    void customerSearchReadsTheirSalesOnly();
    void customerOfALaterSaleIsFound();
    void swatchesMarkStatusAndOverdue();
    void cellsFitWithoutEliding();
    void sortingRule_data();
    void sortingRule();
    void printLaysOutEveryRowOnceAPageAtATime();
    void rowsThatBreakOffAreSaid_data();
    void rowsThatBreakOffAreSaid();
    void deleteRemovesEachSaleWhole();
    void bothTablesKeepValuesAsWritten();
    void openInPosLoadsTheSaleAndRestoresTheSearch();

private:
    // Reads column 0 of each row the table's model holds now, which for a paged model is only the
    // rows fetched so far.
    QStringList listedIds(SalesManagement& list);
    // Gives -1 when the sale is not listed; a model index built from -1 is invalid and reads as an
    // empty QVariant.
    int rowOf(SalesManagement& list, const QString& id);
    // Found by object name among the list's children; null if no such table exists.
    QTableView* salesTable(SalesManagement& list);

    // Owned here, created in initTestCase and activated again in each init.
    std::unique_ptr<PosFixture> m_fixture;
};

// Every cell on screen is as wide as the table's delegate wants it, numbers
// as it shows them (1001, not 1,001): a narrower cell is cut short with "...".
void SalesManagementTest::cellsFitWithoutEliding()
{
    // Built with no preset, as in the "none" row of presetsListOneKind, so every seeded sale is
    // listed.
    SalesManagement list(nullptr, false, false, 0);
    QTableView* view = salesTable(list);
    const QAbstractItemModel* model = view->model();
    QVERIFY(model->rowCount() > 0);
    for (int column = 0; column < model->columnCount(); ++column) {
        // The column's hidden test sits in the row loop's condition, so a hidden column is skipped
        // before any of its cells is measured.
        for (int row = 0; row < model->rowCount() && !view->isColumnHidden(column); ++row) {
            const QModelIndex cell = model->index(row, column);
            // With the grid shown, one pixel of the column goes to the grid line, so the cell
            // needs its size hint plus one to avoid being elided.
            const int wanted = view->sizeHintForIndex(cell).width() + (view->showGrid() ? 1 : 0);
            // On failure the message names the column title, the cell's text, the column's width
            // and the width it needed.
            QVERIFY2(view->columnWidth(column) >= wanted,
                     qPrintable(QStringLiteral("%1 \"%2\": %3 < %4")
                                    .arg(model->headerData(column, Qt::Horizontal).toString(), cell.data().toString())
                                    .arg(view->columnWidth(column))
                                    .arg(wanted)));
        }
    }
}

void SalesManagementTest::initTestCase()
{
    // Cleared before the database is created, so its creation sees no settings left from an
    // earlier run.
    TestSupport::clearSettings();
    m_fixture = std::make_unique<PosFixture>();
    // If the database cannot be created, the whole test case stops here with the fixture's error
    // text.
    QVERIFY2(m_fixture->create(), qPrintable(m_fixture->error()));
}

void SalesManagementTest::init()
{
    TestSupport::clearSettings();
    // The show flags of these two messages are turned off for every slot.
    for (const char* key : {"err_msg_12", "err_msg_13"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;
    // Matches the USER_ID written into every seeded sale below.
    AppContext::instance()->loginName = QStringLiteral("anna");
    // Both column lists are emptied, so no slot sees columns an earlier slot left in the shared
    // context.
    AppContext::instance()->salesColumns.clear();
    AppContext::instance()->saleDetailsColumns.clear();
    m_fixture->activate();
    // deleteRemovesEachSaleWhole creates this trigger; dropping it here keeps it from refusing
    // deletes in any other slot.
    QVERIFY(m_fixture->execSales(QStringLiteral("DROP TRIGGER IF EXISTS refuse_sale_delete")));
    // Emptied so that the one pending payment inserted below is the only one, which
    // deleteRemovesEachSaleWhole counts down to zero.
    QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblPendingPayments")));
    QVERIFY2(m_fixture->restock(), qPrintable(m_fixture->error()));
    const QString due = yesterday();
    // Two receipts (INVOICE_MODE 0: 1001 paid, 1004 unpaid with no due date) and two invoices
    // (1002 unpaid, 1003 paid). The customer names hold a quote, written doubled in SQL, a percent
    // sign and an underscore for the search rows. The times 23:59:59 and 00:00:00 sit on either
    // side of midnight, so a one-day search must take the whole day and nothing after it.
    QVERIFY(m_fixture->execSales(
        QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP, GRAND_TOTAL, PAID, "
                       "AMOUNT_DUE, TOTAL_TAX, INVOICE_MODE, STATUS, DUE_DATE) VALUES "
                       "(1001, 'anna', 'O''Neil', '2026-01-05 10:00:00', 21.5, 21.5, 0, 1.5, 0, 2, '%1'), "
                       "(1002, 'anna', 'Bob 100%', '2026-01-06 09:00:00', 10, 0, 10, 0, 1, 0, '%1'), "
                       "(1003, 'anna', 'Jane', '2026-01-05 23:59:59', 10, 10, 0, 0, 1, 2, '%1'), "
                       "(1004, 'anna', 'Kim_1', '2026-01-06 00:00:00', 10, 0, 10, 0, 0, 0, NULL)")
            .arg(due)));
    // Only 1001 and 1003 get lines, so deleting and reopening can be checked against lines that
    // exist.
    QVERIFY(m_fixture->execSales(
        QStringLiteral("INSERT INTO tblSalesInvoice (TRANSACTION_ID, ITEM_INDEX, PRODUCT_NAME, QUANTITY, "
                       "PURCHASE_PRICE, SALE_PRICE, SUB_ITEMS, DISCOUNT, SUB_TOTAL, PURCHASE_SUB_TOTAL, SUB_TAX) VALUES "
                       "(1001, 1, 'Cola 0.5', 2, 6, 10, '0', 0, 20, 12, 1.5), "
                       "(1003, 1, 'Snack', 1, 5, 10, '0', 0, 10, 5, 0)")));
    // A pending payment tied to 1001, which deleting that sale must also remove.
    QVERIFY(m_fixture->execSales(QStringLiteral(
        "INSERT INTO tblPendingPayments (TRANSACTION_ID, BUTTON_INDEX, PAYMENT_NAME) VALUES (1001, 1, 'Table 1')")));
    // Run after the sales are in, because the gram table is filled from the stored customer names
    // that the customer search reads.
    QVERIFY(m_fixture->execSales(SaleCustomerGrams::fillFromSalesStatement()));
}

QTableView* SalesManagementTest::salesTable(SalesManagement& list)
{
    // Null when the list has no table with that name.
    return list.findChild<QTableView*>(QStringLiteral("tableViewSales"));
}

QStringList SalesManagementTest::listedIds(SalesManagement& list)
{
    QAbstractItemModel* model = salesTable(list)->model();
    QStringList ids;
    // Column 0 holds the sale number.
    for (int row = 0; row < model->rowCount(); ++row)
        ids << model->index(row, 0).data().toString();
    return ids;
}

int SalesManagementTest::rowOf(SalesManagement& list, const QString& id)
{
    // -1 if the id is not among the loaded rows.
    return listedIds(list).indexOf(id);
}

void SalesManagementTest::presetsListOneKind_data()
{
    // Preset 0 lists every sale; 1 lists the INVOICE_MODE 0 sales; 2 lists the INVOICE_MODE 1
    // sales.
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("statusFilterEnabled");
    QTest::newRow("none") << 0 << QStringList{"1001", "1002", "1003", "1004"} << true;
    // Receipts are listed with the status filter turned off.
    QTest::newRow("receipts") << 1 << QStringList{"1001", "1004"} << false;
    QTest::newRow("invoices") << 2 << QStringList{"1002", "1003"} << true;
}

void SalesManagementTest::presetsListOneKind()
{
    QFETCH(int, preset);
    QFETCH(QStringList, listed);
    QFETCH(bool, statusFilterEnabled);
    // The second and third arguments are true whenever a preset is given, as the constructor is
    // called elsewhere with the preset 0.
    SalesManagement list(nullptr, preset != 0, preset != 0, preset);
    QCOMPARE(listedIds(list), listed);
    auto* status = list.findChild<QComboBox*>(QStringLiteral("comboInvoiceStatus"));
    QCOMPARE(status->currentIndex(), 0);
    QCOMPARE(status->isEnabled(), statusFilterEnabled);
    // isVisibleTo is used because the list is never shown; a preset shows the select button and
    // hides the delete button, and no preset does the reverse.
    QCOMPARE(list.findChild<QPushButton*>(QStringLiteral("pushSelect"))->isVisibleTo(&list), preset != 0);
    QCOMPARE(list.findChild<QPushButton*>(QStringLiteral("buttonDelete"))->isVisibleTo(&list), preset == 0);
}

void SalesManagementTest::searchMatchesTheTextAsTyped_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("customer");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("listed");
    // The number field is taken as text: "0 OR 1=1" matches no sale instead of acting as SQL.
    QTest::newRow("number") << "1003" << "" << "" << QStringList{"1003"};
    QTest::newRow("number with SQL") << "0 OR 1=1" << "" << "" << QStringList{};
    QTest::newRow("name with a quote") << "" << "O'Ne" << "" << QStringList{"1001"};
    // The percent sign and the underscore are matched as typed characters, not as LIKE wildcards;
    // an unescaped "_" would match every name.
    QTest::newRow("percent sign as typed") << "" << "0%" << "" << QStringList{"1002"};
    QTest::newRow("underscore as typed") << "" << "_" << "" << QStringList{"1004"};
    QTest::newRow("one whole day") << "" << "" << "2026-01-05" << QStringList{"1001", "1003"};
    // The name and the day must both match; the only sale with that name lies on the other day.
    QTest::newRow("day and name") << "" << "Jane" << "2026-01-06" << QStringList{};
}

void SalesManagementTest::searchMatchesTheTextAsTyped()
{
    QFETCH(QString, number);
    QFETCH(QString, customer);
    QFETCH(QString, date);
    QFETCH(QStringList, listed);
    SalesManagement list(nullptr, false, false, 0);
    // Setting the texts does not search by itself; the search button's click below does.
    list.findChild<QLineEdit*>(QStringLiteral("editSalesID"))->setText(number);
    list.findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"))->setText(customer);
    if (!date.isEmpty()) {
        list.findChild<QCheckBox*>(QStringLiteral("checkBoxEnableDate"))->setChecked(true);
        // Typed over the shown date, as the user types it.
        auto* dateEdit = list.findChild<QDateEdit*>(QStringLiteral("dateEdit"));
        // Ctrl+A selects the whole shown date, so the typed characters replace it instead of being
        // added to it.
        QTest::keyClick(dateEdit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dateEdit, date);
        // Checks that the typing produced the intended date before the search relies on it.
        QCOMPARE(dateEdit->date(), QDate::fromString(date, Qt::ISODate));
    }
    list.findChild<QPushButton*>(QStringLiteral("buttonSearch"))->click();
    QCOMPARE(listedIds(list), listed);

    // Show all must bring back all four sales, whatever the search fields still hold.
    list.findChild<QPushButton*>(QStringLiteral("buttonShowAll"))->click();
    QCOMPARE(listedIds(list).size(), 4);
}

namespace {

// The rows the server has read for the program's sales connection.
qint64 programRowsRead()
{
    // SESSION status counts only this connection's work, so reads made by other connections do not
    // disturb the numbers.
    QSqlQuery status(*DatabaseManager::instance()->salesDatabase());
    // The Handler_read counters together count the rows the storage engine read in each way; their
    // sum stands for all rows read.
    if (!status.exec(QStringLiteral("SHOW SESSION STATUS WHERE Variable_name IN ('Handler_read_first', "
                                    "'Handler_read_key', 'Handler_read_next', 'Handler_read_prev', "
                                    "'Handler_read_rnd', 'Handler_read_rnd_next')")))
        qFatal("the sales connection's status can not be read: %s", qPrintable(status.lastError().text()));
    qint64 read = 0;
    while (status.next())
        read += status.value(1).toLongLong();
    return read;
}

} // namespace

// A customer's sales are found through the grams of the stored names, not by
// reading every sale or every name: the rows read are the same beside the
// sales of 2,000 and of 20,000 other customers.
void SalesManagementTest::customerSearchReadsTheirSalesOnly()
{
    // The name field is set once; each pass of the loop only searches again.
    SalesManagement list(nullptr, false, false, 0);
    list.findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"))->setText(QStringLiteral("Neil"));
    QList<qint64> read;
    for (int others : {2000, 20000}) {
        // Removes the filler sales of the previous pass while keeping the seeded sales, whose
        // numbers lie below 2001.
        QVERIFY(m_fixture->execSales(QStringLiteral("DELETE FROM tblSalesTransactions WHERE ID > 2000")));
        // seq_1_to_N yields the numbers 1 to N, so this adds N sales numbered from 2001, with
        // names that do not contain the searched text.
        QVERIFY(m_fixture->execSales(
            QStringLiteral("INSERT INTO tblSalesTransactions (ID, USER_ID, CUSTOMER, TIME_STAMP) SELECT 2000 + seq, "
                           "'anna', CONCAT('Walk-in ', seq), '2026-01-07 10:00:00' FROM seq_1_to_%1")
                .arg(others)));
        // The grams are filled again so that the filler names are in them, as they would be for
        // stored sales.
        QVERIFY(m_fixture->execSales(SaleCustomerGrams::fillFromSalesStatement()));
        // Fresh statistics let the server choose its plan from the current table sizes, as it
        // would for tables that size.
        QVERIFY(m_fixture->execSales(QStringLiteral("ANALYZE TABLE tblSalesTransactions, tblSaleCustomerGrams")));
        // Reads are counted just around the click, so they belong to the search alone.
        const qint64 before = programRowsRead();
        list.findChild<QPushButton*>(QStringLiteral("buttonSearch"))->click();
        read << programRowsRead() - before;
        QCOMPARE(listedIds(list), QStringList{"1001"});
    }
    // The search reads its rows, fewer than a hundred of them.
    QVERIFY2(read.first() > 0 && read.first() < 100, qPrintable(QString::number(read.first())));
    // Ten times as many other sales may add fewer than ten reads; a scan of names would add
    // thousands.
    QVERIFY2(read.last() - read.first() < 10, qPrintable(QStringLiteral("%1 then %2").arg(read.first()).arg(read.last())));
}

// A sale stored with a customer's name that no sale had before is found by part of that name.
void SalesManagementTest::customerOfALaterSaleIsFound()
{
    // A receipt payment saved over sale 1004 with a name that no stored sale has had.
    ReceiptPayment payment;
    payment.userId = QStringLiteral("anna");
    payment.customer = QStringLiteral("Zoë Newcomer");
    payment.timeStamp = QDateTime(QDate(2026, 1, 8), QTime(9, 0));
    payment.paymentDate = payment.timeStamp.date();
    payment.paymentType = QStringLiteral("CASH");
    // No gram refill runs after this save, so the name can be found only through what saving
    // itself stores.
    QVERIFY(saveReceiptPayment(*DatabaseManager::instance()->salesDatabase(), QStringLiteral("1004"), payment));
    SalesManagement list(nullptr, false, false, 0);
    // Lower case, upper case with a diaeresis across the space, and a single letter must all find
    // the new name.
    for (const char* text : {"newc", "Ë N", "z"}) {
        list.findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"))->setText(QString::fromUtf8(text));
        list.findChild<QPushButton*>(QStringLiteral("buttonSearch"))->click();
        QCOMPARE(listedIds(list), QStringList{"1004"});
    }
    // The name the sale had before is found no more.
    list.findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"))->setText(QStringLiteral("Kim"));
    list.findChild<QPushButton*>(QStringLiteral("buttonSearch"))->click();
    QCOMPARE(listedIds(list), QStringList{});
}

void SalesManagementTest::swatchesMarkStatusAndOverdue()
{
    SalesManagement list(nullptr, false, false, 0);
    QAbstractItemModel* model = salesTable(list)->model();
    // DecorationRole of the row that holds the given sale; a sale not listed gives an invalid
    // index and an empty QVariant.
    const auto swatch = [&](const char* id, int column) {
        return model->index(rowOf(list, QLatin1String(id)), column).data(Qt::DecorationRole);
    };
    // Column 9 is the status swatch and column 11 the due swatch: unpaid sale 1002, due yesterday,
    // is red in both.
    QCOMPARE(swatch("1002", 9), QVariant(QColor(Qt::red)));
    QCOMPARE(swatch("1002", 11), QVariant(QColor(Qt::red)));
    // Paid sale 1003 has a green status swatch and no due swatch, although its due date has
    // passed.
    QCOMPARE(swatch("1003", 9), QVariant(QColor(Qt::green)));
    QCOMPARE(swatch("1003", 11), QVariant());
    // Unpaid sale 1004 has no due date and still shows a red due swatch.
    QCOMPARE(swatch("1004", 11), QVariant(QColor(Qt::red)));
    QCOMPARE(model->index(rowOf(list, QStringLiteral("1002")), 9).data().toString(), QStringLiteral("NOT PAID"));
    // The amount column shows two decimals: a stored 21.5 reads "21.50".
    QCOMPARE(model->index(rowOf(list, QStringLiteral("1001")), 4).data().toString(), QStringLiteral("21.50"));
}

void SalesManagementTest::sortingRule_data()
{
    QTest::addColumn<int>("sales");
    QTest::addColumn<bool>("sortedAtOnce");
    // 999 sales still sort at once; from 1000 the sorting box is shown and sorting stays off until
    // it is ticked.
    QTest::newRow("999 sales") << 999 << true;
    QTest::newRow("1000 sales") << 1000 << false;
}

void SalesManagementTest::sortingRule()
{
    QFETCH(int, sales);
    QFETCH(bool, sortedAtOnce);
    // Four sales are already seeded, so the list holds exactly the row's count: 995 added make
    // 999, 996 make 1000.
    QVERIFY(m_fixture->execSales(
        QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP) SELECT 'anna', NOW() FROM seq_1_to_%1")
            .arg(sales - 4)));
    SalesManagement list(nullptr, false, false, 0);
    auto* box = list.findChild<QCheckBox*>(QStringLiteral("checkEnableSorting"));
    QTableView* table = salesTable(list);
    // isVisibleTo because the list is never shown on screen.
    QCOMPARE(box->isVisibleTo(&list), !sortedAtOnce);
    QCOMPARE(table->isSortingEnabled(), sortedAtOnce);
    QCOMPARE(box->isChecked(), false);
    // The list opens with a page, sorted or not: the server sorts.
    QCOMPARE(table->model()->rowCount(), PagedQueryModel::pageSize);

    // Ticking the box turns sorting on without loading more than one page.
    box->setChecked(true);
    QVERIFY(table->isSortingEnabled());
    QCOMPARE(table->model()->rowCount(), PagedQueryModel::pageSize);
    // The first sort is by column 0; the seeded 1001 comes first because every added sale is
    // numbered after the seeded ones.
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 0);
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("1001"));

    // A click on a title sorts the whole list by that column, ties by number
    // in the same direction (an index of the column reads so), and still
    // holds a page.
    table->sortByColumn(SalesListColumn::Customer, Qt::DescendingOrder);
    QCOMPARE(table->model()->rowCount(), PagedQueryModel::pageSize);
    // Every page is fetched so the whole list can be compared with the server's order.
    while (table->model()->canFetchMore(QModelIndex()))
        table->model()->fetchMore(QModelIndex());
    // The expected order comes from the server: customer descending, then the number in the same
    // direction for equal names.
    const QStringList byCustomer = rows(*DatabaseManager::instance()->salesDatabase(),
        QStringLiteral("SELECT ID FROM tblSalesTransactions ORDER BY CUSTOMER DESC, ID DESC"));
    QCOMPARE(listedIds(list), byCustomer);
}

void SalesManagementTest::rowsThatBreakOffAreSaid_data()
{
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("told");
    // The two messages differ only in the kind of file that was not written.
    QTest::newRow("export") << false
                            << "The rows could not all be read from the database server, so no file was written. "
                               "Please try again.";
    QTest::newRow("save as PDF") << true
                                 << "The rows could not all be read from the database server, so no PDF file was "
                                    "written. Please try again.";
}

// The server stops the statements that read the list's rows for an export or
// a print (its count, then its rows): the user is told, and no file is left.
void SalesManagementTest::rowsThatBreakOffAreSaid()
{
    QFETCH(bool, print);
    QFETCH(QString, told);
    // This message's show flag is turned off for this slot.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_20")).show = false;
    SalesManagement list(nullptr, false, false, 0);
    QTableView* table = salesTable(list);
    QTemporaryDir folder;
    // Any report PDF goes to this path; it is removed first, so the final check sees only this
    // run's file.
    const QString pdf = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf";
    QFile::remove(pdf);
    ModalResponder responder;
    if (!print) {
        // An export opens a file dialog first; it is pointed at the empty temporary folder and
        // accepted.
        responder.answerWith([&folder](QWidget* window) {
            static_cast<QFileDialog*>(window)->setDirectory(folder.path());
            static_cast<QDialog*>(window)->accept();
        });
    }
    QStringList messages;
    QStringList others;
    // The progress box is left alone; a message box's text and any other window's class name are
    // recorded, and the window is closed.
    const auto answer = [&](QWidget* window) {
        if (qobject_cast<QProgressDialog*>(window))
            return; // the rows' box, which goes by itself
        if (auto* box = qobject_cast<QMessageBox*>(window))
            messages << box->text();
        else
            others << QString::fromLatin1(window->metaObject()->className());
        window->close();
    };
    // Three windows are answered this way.
    for (int window = 0; window < 3; ++window)
        responder.answerWith(answer);
    {
        // Records any URL handed on to be opened while the print or export runs.
        UrlRecorder recorder;
        LockedTableStop stop(m_fixture->salesName(), QStringLiteral("tblSalesTransactions"), 2);
        // Without the stop in place the statements would not break off, and the rest of the slot
        // would test nothing.
        QVERIFY(stop.locked());
        if (print)
            ReportPrinter(nullptr).printTable(QStringLiteral("Sales"), table, false, true);
        else
            exportTableToCsv(QStringLiteral("Sales"), table, nullptr);
        // Released once the print or export has returned.
        stop.release();
        // No URL may be opened when no file was written.
        QCOMPARE(recorder.urls, QList<QUrl>());
    }
    // Exactly one message, with the expected text, and no other window.
    QCOMPARE(messages, QStringList{told});
    QCOMPARE(others, QStringList());
    // Neither the PDF nor any file in the export folder may be left behind.
    QVERIFY(!QFile::exists(pdf));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
}

// A long list prints as its rows are read, some pages at a time: the report
// holds every sale once, in the list's order, across the pages laid out
// apart, and the list still holds a page.
void SalesManagementTest::printLaysOutEveryRowOnceAPageAtATime()
{
    // 800 sales added to the four seeded ones make 804, which the count below confirms.
    QVERIFY(m_fixture->execSales(
        QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP) SELECT 'anna', NOW() FROM seq_1_to_800")));
    SalesManagement list(nullptr, false, false, 0);
    QTableView* table = salesTable(list);
    // Sorted by number descending and with every other column hidden, so the printed text holds
    // the numbers and little else.
    table->sortByColumn(SalesListColumn::Id, Qt::DescendingOrder);
    for (int column = 1; column < table->model()->columnCount(); ++column)
        table->setColumnHidden(column, true);
    const QString pdf = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/report.pdf";
    QFile::remove(pdf);
    {
        UrlRecorder recorder;
        ReportPrinter(nullptr).printTable(QStringLiteral("Sales"), table, false, true);
        // Exactly one URL is opened, the PDF written to the known path.
        QCOMPARE(recorder.urls, QList<QUrl>({QUrl::fromLocalFile(pdf)}));
    }
    // Printing read all rows, but the list itself still holds only one page.
    QCOMPARE(table->model()->rowCount(), PagedQueryModel::pageSize);

    QProcess text;
    // pdftotext writes the PDF's text to standard output when its output is "-".
    text.start("pdftotext", {pdf, "-"});
    // Waits up to sixty seconds for the text.
    QVERIFY(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    const QStringList expected = rows(*DatabaseManager::instance()->salesDatabase(),
        QStringLiteral("SELECT ID FROM tblSalesTransactions ORDER BY ID DESC"));
    QCOMPARE(expected.size(), 804);
    // The sales' numbers, without the pages' numbers below them.
    const int first = expected.constLast().toInt();
    QStringList ids;
    for (const QString& word : printed.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
        bool number = false;
        // Only whole numbers from the smallest sale number up are kept; page numbers are far
        // smaller and so are dropped.
        if (word.toInt(&number) >= first && number)
            ids << word;
    }
    // Equality shows that each sale is printed once, in the list's order, and that none is
    // missing.
    QCOMPARE(ids, expected);
    // The report title must appear; on failure the start of the text is shown.
    QVERIFY2(printed.contains("Sales"), qPrintable(printed.left(300)));
}

// On a right-to-left screen a negative amount reads "-1.50" in the sales and in
// their lines alike, never "1.50-": both tables show values as written.
void SalesManagementTest::bothTablesKeepValuesAsWritten()
{
    SalesManagement list(nullptr, false, false, 0);
    // The list is switched to right-to-left before its tables are checked.
    list.setLayoutDirection(Qt::RightToLeft);
    for (const char* name : {"tableViewSales", "tableViewDetails"}) {
        auto* table = list.findChild<QTableView*>(QLatin1String(name));
        // Both tables must use ValueDirectionDelegate; the cast gives null for any other delegate,
        // and the table's name is the failure message.
        QVERIFY2(qobject_cast<ValueDirectionDelegate*>(table->itemDelegate()), name);
    }
}

void SalesManagementTest::deleteRemovesEachSaleWhole()
{
    // A sale the server refuses to delete stays with its lines.
    QVERIFY(m_fixture->execSales(
        QStringLiteral("CREATE TRIGGER refuse_sale_delete BEFORE DELETE ON tblSalesTransactions FOR EACH ROW "
                       "IF OLD.ID = 1003 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'kept'; END IF")));
    // The stock of product 123 before the delete, which deleting must leave as it was.
    const QString stock = m_fixture->stock(QStringLiteral("123"));
    SalesManagement list(nullptr, false, false, 0);
    QTableView* table = salesTable(list);
    // Whole rows of 1001 and 1003 are selected, the second added to the first.
    for (const char* id : {"1001", "1003"})
        table->selectionModel()->select(table->model()->index(rowOf(list, QLatin1String(id)), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ModalResponder responder;
    // Yes to the question asking whether to delete, then Ok to the report of what was kept.
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok);
    // Enabled by a click on a row.
    list.on_buttonDelete_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).text,
             QStringLiteral("Do you really want to delete [2] selected sales and associated details?"));
    QCOMPARE(responder.seen.value(1).text, QStringLiteral("These sales could not be deleted and were kept whole: 1003"));

    // 1001 is gone from the list; 1003 is listed still.
    QCOMPARE(listedIds(list), QStringList({"1002", "1003", "1004"}));
    // Only 1003's line is left: the deleted sale took its lines with it, and the kept sale lost
    // none.
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID")), QStringList({"1003"}));
    // The pending payment of the deleted sale is gone too.
    QCOMPARE(rows(*DatabaseManager::instance()->salesDatabase(), QStringLiteral("SELECT COUNT(*) FROM tblPendingPayments")),
             QStringList({"0"}));
    QCOMPARE(m_fixture->stock(QStringLiteral("123")), stock);
    // No sale is selected after the delete.
    QCOMPARE(list.selectedTransactionId(), QString());
}

void SalesManagementTest::openInPosLoadsTheSaleAndRestoresTheSearch()
{
    // An administrator window, so that opening a sale in the POS goes through its launcher.
    const std::unique_ptr<MainWindow> window = openAdministratorWindow(*m_fixture);
    // The two message flags are turned off again after the window opens.
    for (const char* key : {"err_msg_12", "err_msg_13"})
        MessageSettings::instance()->flag(QLatin1String(key)).show = false;
    // Adds the product that scanning "L33" finds below.
    QVERIFY(addLamp(*m_fixture));

    // Parented to the main window, so the edit button hands the sale on to it.
    SalesManagement list(window.get(), false, false, 0);
    auto* customer = list.findChild<QLineEdit*>(QStringLiteral("lineEditCustomerName"));
    auto* dueDate = list.findChild<QCheckBox*>(QStringLiteral("checkDueDate"));
    customer->setText(QStringLiteral("O'Neil"));
    dueDate->setChecked(true);
    // Yesterday is 1001's due date, so the due-date search still lists it.
    list.findChild<QDateEdit*>(QStringLiteral("dateEditDueDate"))->setDate(QDate::currentDate().addDays(-1));
    list.findChild<QPushButton*>(QStringLiteral("buttonSearch"))->click();
    QCOMPARE(listedIds(list), QStringList({"1001"}));
    // Selecting the row the way a click does enables the edit button.
    list.OnItemSelected(salesTable(list)->model()->index(0, 0));
    QVERIFY(list.findChild<QPushButton*>(QStringLiteral("buttonEdit"))->isEnabled());

    QStringList shown;
    ModalResponder responder;
    // Inside the POS dialog: records its class, receipt number, total, tax and customer, scans one
    // line, records the new total, then closes without saving.
    responder.answerWith([&](QWidget* dialog) {
        auto* pos = dialog->findChild<CPOS*>();
        const auto text = [pos](const char* name) { return pos->findChild<QLineEdit*>(QLatin1String(name))->text(); };
        shown << dialog->metaObject()->className() << text("lineReceiptNumber") << text("lineEditTotal")
              << text("lineEditTax") << text("lineCustomerName");
        pos->findChild<QLineEdit*>(QStringLiteral("lineEditBarCode"))->setText(QStringLiteral("L33"));
        pos->on_lineEditBarCode_returnPressed();
        shown << text("lineEditTotal");
        static_cast<QDialog*>(dialog)->reject();
    });
    list.findChild<QPushButton*>(QStringLiteral("buttonEdit"))->click();
    QVERIFY(responder.waitDone());
    // The sale opens with its total and tax, with an empty customer field; the scanned line raises
    // the total from 21.50 to 54.50.
    QCOMPARE(shown, QStringList({"QPOSDialog", "1001", "21.50", "1.50", "", "54.50"}));
    // The scanned line is stored as 1001's second line even though the dialog was closed by
    // rejecting it.
    QCOMPARE(m_fixture->lines(QStringLiteral("TRANSACTION_ID, ITEM_INDEX")),
             QStringList({"1001|1", "1003|1", "1001|2"}));
    // The launcher leaves no open request pending.
    QVERIFY(!window->PosOpenRequest.pending);

    // The search panel is as it was, and searched again.
    QCOMPARE(customer->text(), QStringLiteral("O'Neil"));
    // The due-date box is still ticked and the list was searched again with the same fields.
    QVERIFY(dueDate->isChecked());
    QCOMPARE(listedIds(list), QStringList({"1001"}));
}

TILLVANE_TEST_MAIN(SalesManagementTest)
#include "tst_salesmanagement.moc"
