// The sale screen's opening as the inventory grows: from constructing the
// screen to its first paint, and the process's resident memory with the screen
// open, at each number of stock batches (default 1,000, 100,000 and
// 1,000,000; one product for ten batches, every batch marked for the product
// buttons, as the imports mark them), beside its own opening at the first
// number. Then the same at the last number with every button turned off: just
// after the update, while the server still holds the index entries it marked
// deleted, and once it has purged them. Medians of five openings after one
// that is not counted; the machine's load average beside each.
//
// Usage: bench_salescreen [BATCHES ...]

#include "bench/benchsupport.h"
#include "bench/screenbatches.h"
#include "foundation/programstyle.h"
#include "foundation/logic/messagesettings.h"
#include "pos/cpos.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QSqlQuery>
#include <QThread>

namespace {

const int kRuns = 5;

struct Opening
{
    qint64 ms;
    qint64 fastest;
    qint64 slowest;
    double mib;
};

// Medians of the openings until the first paint, and the memory with the screen open.
Opening open()
{
    QVector<qint64> times;
    QVector<qint64> memory;
    for (int run = 0; run <= kRuns; ++run) {
        QDialog host;
        auto* layout = new QGridLayout(&host);
        host.resize(1366, 768);
        QElapsedTimer clock;
        clock.start();
        auto* screen = new CPOS(&host);
        layout->addWidget(screen);
        // The host paints with its children, in one pass.
        PaintWatch watch(&host, clock);
        host.show();
        const qint64 painted = watch.waitForPaint();
        if (run > 0) {
            times << painted;
            memory << qint64(processStatusMib("VmRSS:") * 10);
        }
    }
    return {median(times), *std::min_element(times.cbegin(), times.cend()),
            *std::max_element(times.cbegin(), times.cend()), median(memory) / 10.0};
}

void report(const QString& name, const Opening& opening, qint64 floor)
{
    benchOut() << name << ": opens in " << opening.ms << " ms (" << opening.fastest << " to " << opening.slowest << "; "
               << QString::number(floor > 0 ? double(opening.ms) / floor : 0, 'f', 2) << " times its opening at the "
               << "first size), " << QString::number(opening.mib, 'f', 1) << " MiB resident; load " << machineLoad()
               << Qt::endl;
}

// Committed changes whose old versions the server has not purged yet.
int purgeBacklog()
{
    QSqlQuery history(*DatabaseManager::instance()->inventoryDatabase());
    return history.exec(QStringLiteral("SELECT COUNT FROM information_schema.INNODB_METRICS WHERE NAME = "
                                       "'trx_rseg_history_len'"))
            && history.next()
        ? history.value(0).toInt()
        : 0;
}

// Waits, at most two minutes, until the server has purged every change.
void waitForPurge()
{
    QElapsedTimer waited;
    waited.start();
    while (purgeBacklog() > 0 && waited.elapsed() < 120000)
        QThread::msleep(200);
    benchOut() << "purged after " << waited.elapsed() << " ms" << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLatin1(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000, 100000, 1000000};

    PosFixture fixture;
    if (!fixture.create()) {
        benchOut() << "cannot create the databases: " << fixture.error() << Qt::endl;
        return 1;
    }
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    int held = 0;
    qint64 floor = 0;
    for (int size : sizes) {
        if (!growTo(fixture, held, size))
            return 1;
        held = size;
        const Opening opening = open();
        if (floor == 0)
            floor = opening.ms;
        report(QStringLiteral("%1 batches").arg(size), opening, floor);
    }
    fixture.execInventory(QStringLiteral("UPDATE tblInventory SET SHOW_ON_POS = 0"));
    report(QStringLiteral("%1 batches, every button off, just after the update").arg(held), open(), floor);
    waitForPurge();
    report(QStringLiteral("%1 batches, every button off, purged").arg(held), open(), floor);
    return 0;
}
