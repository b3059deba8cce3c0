#pragma once

// What the benchmarks share: their output, filling statements, waiting for a
// table's first paint, the median of the runs and their spread, a figure beside
// its floor, and the floor itself (a statement run and read in full).

#include "tests/support/testdatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QEvent>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QVector>

#include <algorithm>
#include <malloc.h>
#include <functional>

inline QTextStream& benchOut()
{
    static QTextStream stream(stdout);
    return stream;
}

// Runs a filling statement; a failure is printed with the statement's start.
inline bool exec(QSqlDatabase db, const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    benchOut() << "Statement failed: " << query.lastError().text() << "\n" << sql.left(300) << Qt::endl;
    return false;
}

// The runs of one step on the screen and of its SQL alone, in milliseconds.
struct Figure
{
    const char* name;
    QVector<qint64> screen;
    QVector<qint64> floor;
    int rows = 0;
};

// Milliseconds until the viewport has painted once.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget* viewport, const QElapsedTimer& clock)
        : m_viewport(viewport)
        , m_clock(clock)
    {
        viewport->installEventFilter(this);
    }

    // Waits for the paint; the clock's elapsed time then, or -1 after 60 s.
    qint64 waitForPaint()
    {
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        timeout.start(60000);
        if (!m_painted)
            m_loop.exec();
        m_viewport->removeEventFilter(this);
        return m_painted ? m_paintedNs / 1000000 : -1;
    }
    // The same to the microsecond, after waitForPaint(): lists paint in a few milliseconds.
    double paintedMs() const { return m_painted ? m_paintedNs / 1e6 : -1; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_viewport && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            m_paintedNs = m_clock.nsecsElapsed();
            m_loop.quit();
        }
        return false;
    }

private:
    QWidget* m_viewport;
    const QElapsedTimer& m_clock;
    QEventLoop m_loop;
    bool m_painted = false;
    qint64 m_paintedNs = 0;
};

// Each screen a benchmark opens, and each bare table beside it, is a window of
// its own that paints into a new backing store of 4 MB. The C library gives
// such a block back to the system or keeps it depending on where it lies, so
// that one run faults in a thousand fresh pages (11 ms on this machine) and
// the next none. The program shows its screens inside its main window's
// backing store: with freed memory kept, the runs measure what it pays.
// Called first in main.
inline void keepFreedMemory()
{
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

// The machine's load averages over 1, 5 and 15 minutes, as /proc/loadavg gives them.
inline QString machineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QList<QByteArray> fields = file.readAll().split(' ');
    return QString::fromLatin1(fields.mid(0, 3).join(' '));
}

// A figure of the process's /proc status ("VmHWM:", "VmRSS:") in MiB.
inline double processStatusMib(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// The peak resident memory since the last resetPeakMemory(), in MiB.
inline double peakMemory()
{
    return processStatusMib("VmHWM:");
}

inline void resetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

template<typename T>
T median(QVector<T> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

// "fastest to slowest" of the runs, with decimals places.
template<typename T>
QString spread(const QVector<T>& runs, int decimals = 0)
{
    if (runs.isEmpty())
        return QStringLiteral("no runs");
    const auto [fastest, slowest] = std::minmax_element(runs.cbegin(), runs.cend());
    return QStringLiteral("%1 to %2").arg(double(*fastest), 0, 'f', decimals).arg(double(*slowest), 0, 'f', decimals);
}

// The time of an action on the list until the table has painted.
inline qint64 untilPainted(QTableView* table, const std::function<void()>& action)
{
    QElapsedTimer clock;
    PaintWatch watch(table->viewport(), clock);
    clock.start();
    action();
    return watch.waitForPaint();
}

// A bare table of the texts and titles a list's table holds, of that size,
// from its construction to its first paint: what Qt itself takes to show
// those rows, in milliseconds to the microsecond.
inline double bareTableMs(const QAbstractItemModel* shown, const QSize& size)
{
    QStandardItemModel copy(shown->rowCount(), shown->columnCount());
    for (int column = 0; column < shown->columnCount(); ++column) {
        copy.setHeaderData(column, Qt::Horizontal, shown->headerData(column, Qt::Horizontal));
        for (int row = 0; row < shown->rowCount(); ++row)
            copy.setItem(row, column, new QStandardItem(shown->index(row, column).data().toString()));
    }
    QElapsedTimer clock;
    clock.start();
    QTableView table;
    table.setModel(&copy);
    PaintWatch watch(table.viewport(), clock);
    table.resize(size);
    table.show();
    watch.waitForPaint();
    return watch.paintedMs();
}

// The MariaDB client writing the statement's rows on the database into a
// file (`mariadb --batch -e`), in milliseconds; -1 when it failed.
inline qint64 clientMs(const QString& database, const QString& statement, const QString& path)
{
    const ServerParameters server = TestDatabase::server();
    QProcess client;
    client.setStandardOutputFile(path);
    QElapsedTimer clock;
    clock.start();
    client.start(QStringLiteral("mariadb"),
                 {QStringLiteral("--batch"), QStringLiteral("-h"), server.host, QStringLiteral("-P"),
                  QString::number(server.port), QStringLiteral("-u"), server.user,
                  QStringLiteral("-p") + server.password, database, QStringLiteral("-e"), statement});
    client.waitForFinished(-1);
    return client.exitCode() == 0 ? clock.elapsed() : -1;
}

// The statement run and read in full, in milliseconds to the microsecond.
inline double sqlAloneMs(QSqlDatabase db, const QString& sql)
{
    QElapsedTimer clock;
    clock.start();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(sql))
        benchOut() << "Statement failed: " << query.lastError().text() << Qt::endl;
    while (query.next()) {
    }
    return clock.nsecsElapsed() / 1e6;
}

// The same in whole milliseconds.
inline qint64 sqlAlone(QSqlDatabase db, const QString& sql)
{
    return qint64(sqlAloneMs(db, sql));
}

