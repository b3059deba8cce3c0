// The sale screen's product search in "contains" mode (the setting "start
// with search term" off) as the inventory grows: a text typed key by key into
// the search field, as a person types, where no product name or stock code
// holds it, so that every key's statement reads every batch's code and every
// product's name. For each key, the time until the field shows it and until
// its offers are in the screen's model, beside the search's statement alone
// (its rows read) on a connection of the benchmark's own; the screen's runs
// and the statement's alternate, one key and one statement in turn. Medians of
// five runs of the text's keys with their spread, and the machine's load
// before and after. A typed key waits ScanTiming::SCAN_KEY_GAP for the next
// (a scan's keys come faster) and its question ProductSearch::kTypingPause.
// Then six keys at a person's pace, 150 ms apart: the time from the last key
// until the whole text's offers are in the model, beside the typing's pause
// and the whole text's statement alone, with the statements the server was
// asked and stopped (its counters) for the six keys; medians of five.
//
// Usage: bench_productsearch [BATCHES ...] (default 1,000,000; one product for
// ten batches)

#include "bench/benchsupport.h"
#include "bench/screenbatches.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/programstyle.h"
#include "pos/cpos.h"
#include "pos/logic/productsearch.h"
#include "pos/salekeyboard.h"
#include "tests/support/serverconnection.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QLineEdit>
#include <QTest>

namespace {

const int kRuns = 5;
// No name ("Product " and hexadecimal digits) and no code ("BK" and digits) holds it.
const char kTyped[] = "qz7";

// Milliseconds, to the microsecond, from the clock's start until the
// condition holds, sleeping until each event: a loop that polled would take a
// core from the server the search waits for.
double until(const QElapsedTimer& clock, const std::function<bool()>& holds)
{
    while (!holds())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return clock.nsecsElapsed() / 1e6;
}

struct Runs
{
    QVector<double> echo;
    QVector<double> offers;
    QVector<double> alone;
};

QString figure(const QVector<double>& runs)
{
    return QStringLiteral("%1 ms (%2)").arg(median(runs), 0, 'f', 1).arg(spread(runs, 1));
}

// One key typed into the focused search field: the times until it shows and
// until its offers are in the model.
void typeKey(QLineEdit* field, ProductSearch* search, char key, Runs* runs)
{
    const QString shown = field->text() + QLatin1Char(key);
    bool offered = false;
    const QMetaObject::Connection answer =
        QObject::connect(search, &ProductSearch::offered, [&](const QString& typed) { offered = typed == shown; });
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(QApplication::focusWidget(), key);
    runs->echo << until(clock, [&] { return field->text() == shown; });
    runs->offers << until(clock, [&] { return offered; });
    QObject::disconnect(answer);
}

// The statement alone for the text, on the benchmark's connection.
void statementAlone(const QSqlDatabase& db, const QString& typed, Runs* runs)
{
    QVector<ProductOffer> offers;
    QElapsedTimer clock;
    clock.start();
    if (!ProductSearch::read(db, typed, true, &offers))
        benchOut() << "the statement failed" << Qt::endl;
    runs->alone << clock.nsecsElapsed() / 1e6;
}

// The sale screen in a window of its own, and a connection of the benchmark's own.
struct SearchScreen
{
    explicit SearchScreen(const QString& database)
    {
        auto* layout = new QGridLayout(&host);
        auto* screen = new CPOS(&host);
        layout->addWidget(screen);
        host.resize(1366, 768);
        host.show();
        if (!QTest::qWaitForWindowActive(&host))
            benchOut() << "the screen's window is not active" << Qt::endl;
        combo = screen->findChild<QComboBox*>(QStringLiteral("comboBoxProducts"));
        search = screen->findChild<ProductSearch*>();
        alone = openServerConnection(QStringLiteral("ALONE"), database);
    }

    QDialog host;
    QComboBox* combo = nullptr;
    ProductSearch* search = nullptr;
    QSqlDatabase alone;
};

void measure(int batches, const QString& database)
{
    SearchScreen shown(database);
    QComboBox* combo = shown.combo;
    QLineEdit* field = combo->lineEdit();
    ProductSearch* search = shown.search;
    QSqlDatabase alone = shown.alone;

    const QString loadBefore = machineLoad();
    Runs runs;
    const QString typed = QLatin1String(kTyped);
    for (int run = 0; run <= kRuns; ++run) {
        Runs counted;
        combo->setFocus();
        field->clear();
        for (int key = 0; key < typed.size(); ++key) {
            typeKey(field, search, typed.at(key).toLatin1(), &counted);
            statementAlone(alone, typed.left(key + 1), &counted);
            // A person's next key comes well after the answer.
            QTest::qWait(ScanTiming::SCAN_KEY_GAP * 3);
        }
        if (run == 0) // the first pays for reading the pages into the buffer pool
            continue;
        runs.echo << counted.echo;
        runs.offers << counted.offers;
        runs.alone << counted.alone;
    }
    benchOut() << batches << " batches, contains mode, " << kRuns << " runs of the keys of \"" << typed
               << "\": a key shows in " << figure(runs.echo) << ", its offers in " << figure(runs.offers)
               << ", of which the wait for the key's end and the typing's pause "
               << ScanTiming::SCAN_KEY_GAP + ProductSearch::kTypingPause << " ms; the statement alone "
               << figure(runs.alone) << "; load " << loadBefore << " before, " << machineLoad() << " after"
               << Qt::endl;
}

// A counter of the server's status, summed over its sessions.
qint64 serverCount(const QSqlDatabase& db, const QString& name)
{
    QSqlQuery status(db);
    status.prepare(QStringLiteral("SELECT VARIABLE_VALUE FROM information_schema.GLOBAL_STATUS WHERE VARIABLE_NAME = ?"));
    status.addBindValue(name);
    return status.exec() && status.next() ? status.value(0).toLongLong() : -1;
}

void measurePace(const QString& database)
{
    SearchScreen shown(database);
    QComboBox* combo = shown.combo;
    QLineEdit* field = combo->lineEdit();
    ProductSearch* search = shown.search;
    QSqlDatabase alone = shown.alone;
    const QString typed = QStringLiteral("qz7qz7");
    const QString loadBefore = machineLoad();
    QVector<double> last;
    QVector<double> statement;
    QVector<double> asked;
    QVector<double> stopped;
    for (int run = 0; run <= kRuns; ++run) {
        combo->setFocus();
        field->clear();
        QTest::qWait(500);
        const qint64 executed = serverCount(alone, QStringLiteral("COM_STMT_EXECUTE"));
        const qint64 kills = serverCount(alone, QStringLiteral("COM_KILL"));
        bool offered = false;
        const QMetaObject::Connection answer = QObject::connect(
            search, &ProductSearch::offered, [&](const QString& text) { offered = offered || text == typed; });
        QElapsedTimer clock;
        for (int key = 0; key < typed.size(); ++key) {
            if (key > 0)
                QTest::qWait(150);
            clock.start();
            QTest::keyClick(QApplication::focusWidget(), typed.at(key).toLatin1());
        }
        const double offers = until(clock, [&] { return offered; });
        QObject::disconnect(answer);
        QTest::qWait(300);
        // The second counter's statement counts itself.
        const double askedNow = serverCount(alone, QStringLiteral("COM_STMT_EXECUTE")) - executed;
        const double stoppedNow = serverCount(alone, QStringLiteral("COM_KILL")) - kills;
        QElapsedTimer aloneClock;
        aloneClock.start();
        QVector<ProductOffer> found;
        ProductSearch::read(alone, typed, true, &found);
        const double aloneMs = aloneClock.nsecsElapsed() / 1e6;
        if (run == 0)
            continue;
        last << offers;
        statement << aloneMs;
        asked << askedNow - 1 - stoppedNow; // the stops are statements too
        stopped << stoppedNow;
    }
    benchOut() << "six keys 150 ms apart: the whole text's offers " << figure(last) << " after the last key, beside the "
               << ProductSearch::kTypingPause << " ms pause and the statement alone " << figure(statement)
               << "; statements asked " << median(asked) << ", stopped on the server " << median(stopped) << "; load "
               << loadBefore << " before, " << machineLoad() << " after" << Qt::endl;
}

} // namespace

int main(int argc, char** argv)
{
    keepFreedMemory();
    TestSupport::prepareEnvironment();
    QApplication app(argc, argv);
    installProgramStyle(); // as the program does
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLatin1(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {1000000};

    PosFixture fixture;
    if (!fixture.create()) {
        benchOut() << "cannot create the databases: " << fixture.error() << Qt::endl;
        return 1;
    }
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    AppContext::instance()->settings->setValue(QStringLiteral("start_with_search_term"), false);
    int held = 0;
    for (int size : sizes) {
        if (!growTo(fixture, held, size))
            return 1;
        held = size;
        measure(size, fixture.inventoryName());
        measurePace(fixture.inventoryName());
    }
    return 0;
}
