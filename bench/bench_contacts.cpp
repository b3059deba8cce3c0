// Opening times of the customers and vendors dialogs on a large table.
//
//   bench_contacts [ROWS ...]      (default: 10000 100000 1000000)
//
// For each number of rows, fills the customers and vendors of a throw-away
// inventory on the private test server (TILLVANE_TEST_DB_HOST, _PORT, _USER,
// _PASSWORD) and measures the customers dialog (as the customers screen and as
// the sale screen's picker) and the vendors dialog from construction to the
// first paint of their table, each run beside a bare table of the rows it
// holds, of its table's size (a QTableView over a QStandardItemModel holding
// the same texts), the two in turn: medians of five with their spread and
// their ratio, the rows the server sent on the program's connection while the
// dialog opened, the rows the dialog holds, the process's resident memory and
// the machine's load.

#include "bench/benchsupport.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/programstyle.h"
#include "pos/managecustomers.h"
#include "purchasing/managevendors.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTableView>

#include <functional>

namespace {

const int kRuns = 5;

bool fill(QSqlDatabase db, int rows)
{
    const QString values = QStringLiteral(
        "SELECT CONCAT('%1 ', seq), CONCAT(seq, ' Market Street, Springfield'), CONCAT('buyer', seq, "
        "'@example.org'), CONCAT('+1 555 ', LPAD(seq, 7, '0')) FROM seq_1_to_%2");
    return exec(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 0")) && exec(db, QStringLiteral("TRUNCATE tblCustomers"))
        // Emptied, not deleted from: the first page would step over the deleted rows until the server purged them.
        && exec(db, QStringLiteral("TRUNCATE tblVendors"))
        && exec(db, QStringLiteral("INSERT INTO tblVendors (ID, NAME) VALUES (1, 'NONE')"))
        && exec(db, QStringLiteral("INSERT INTO tblCustomers (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) ")
                        + values.arg(QStringLiteral("Customer")).arg(rows))
        && exec(db, QStringLiteral("INSERT INTO tblVendors (NAME, ADDRESS, EMAIL, CONTACT_NUMBER) ")
                        + values.arg(QStringLiteral("Vendor")).arg(rows))
        && exec(db, QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"))
        && exec(db, QStringLiteral("ANALYZE TABLE tblCustomers, tblVendors"));
}

// The rows the server has sent on the program's inventory connection.
qint64 rowsSent()
{
    QSqlQuery status(*DatabaseManager::instance()->inventoryDatabase());
    return status.exec(QStringLiteral("SHOW SESSION STATUS LIKE 'Rows_sent'")) && status.next()
        ? status.value(1).toLongLong()
        : -1;
}

struct Opening
{
    const char* name;
    std::function<QDialog*()> open;
    QVector<double> screen;
    QVector<double> bare;
    qint64 rowsSent = 0;
    int rowsHeld = 0;
};

// One opening of the dialog to its table's first paint, then the bare table of its rows.
void measure(Opening& opening)
{
    const qint64 sentBefore = rowsSent();
    QElapsedTimer clock;
    clock.start();
    QDialog* dialog = opening.open();
    auto* table = dialog->findChild<QTableView*>(QStringLiteral("tableView"));
    PaintWatch watch(table->viewport(), clock);
    dialog->show();
    watch.waitForPaint();
    opening.screen << watch.paintedMs();
    // The status statement's own row is not the dialog's.
    opening.rowsSent = rowsSent() - sentBefore - 1;
    opening.rowsHeld = table->model()->rowCount();
    opening.bare << bareTableMs(table->model(), table->size());
    delete dialog;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does
    QVector<int> sizes;
    for (const QString& argument : app.arguments().mid(1))
        sizes << argument.toInt();
    if (sizes.isEmpty())
        sizes = {10000, 100000, 1000000};

    TestDatabase database(QStringLiteral("bench"));
    QString error;
    if (!createShopInventory(database, &error)) {
        benchOut() << "Cannot create the inventory database: " << error << Qt::endl;
        return 1;
    }
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");

    for (int rows : sizes) {
        QElapsedTimer fillClock;
        fillClock.start();
        if (!fill(database.connection(), rows))
            return 1;
        benchOut() << Qt::endl << rows << " customers and vendors (filled in " << fillClock.elapsed() << " ms); load "
                   << machineLoad() << Qt::endl;
        Opening openings[] = {
            {"customers", [] { return new ManageCustomers(nullptr, false); }},
            {"customer picker", [] { return new ManageCustomers(nullptr, true); }},
            {"vendors", [] { return new ManageVendors(nullptr); }},
        };
        // One opening of each first, not counted: it pays for the process's first dialog.
        for (Opening& opening : openings)
            measure(opening);
        for (Opening& opening : openings) {
            opening.screen.clear();
            opening.bare.clear();
        }
        for (int run = 0; run < kRuns; ++run) {
            for (Opening& opening : openings)
                measure(opening);
        }
        for (const Opening& opening : openings) {
            const double screen = median(opening.screen);
            const double bare = median(opening.bare);
            benchOut() << QString::fromLatin1(opening.name).leftJustified(16) << "open to first paint "
                       << QString::number(screen, 'f', 2) << " ms (" << spread(opening.screen, 2)
                       << "); a bare table of its rows " << QString::number(bare, 'f', 2) << " ms ("
                       << spread(opening.bare, 2) << "), ratio " << QString::number(bare > 0 ? screen / bare : 0, 'f', 2)
                       << "; rows sent " << opening.rowsSent << ", held " << opening.rowsHeld << Qt::endl;
        }
        benchOut() << "resident memory " << QString::number(processStatusMib("VmRSS:"), 'f', 1) << " MiB; load "
                   << machineLoad() << Qt::endl;
    }
    return 0;
}
