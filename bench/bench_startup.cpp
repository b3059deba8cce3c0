// Start-up: from starting the program to the painted login dialog, beside a bare
// Qt dialog of the same kind (two line edits and buttons) started the same way
// as a program of its own that links Qt alone (baredialog, beside this one).
//
// Fills a throw-away inventory and sales database pair on the private test
// server (TILLVANE_TEST_DB_HOST, _PORT, _USER, _PASSWORD) with an administrator,
// makes it the active pair in settings of this run's own, then starts this
// program again in turn as the program up to its login dialog and as the bare
// dialog program; each run prints the wall clock at its first paint and ends there.
// Medians of several runs.

#include "bench/benchsupport.h"
#include "foundation/logic/appcontext.h"
#include "foundation/noticeboxes.h"
#include "foundation/programstyle.h"
#include "shell/mainwindow.h"
#include "shell/programentry.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QDateTime>
#include <QProcess>
#include <QSettings>

#include <cstdio>
#include <cstdlib>

namespace {

const int kRuns = 5;

// Prints the wall clock at the first paint of a window of the class and ends
// the process at once: what comes after the paint is not measured.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(const char* windowClass)
        : m_class(windowClass)
    {
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget*>(object)->window()->inherits(m_class)) {
            std::printf("painted %lld\n", static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    const char* m_class;
};

int runProgram(int argc, char** argv)
{
    ProgramEntry::applyDisplayScaling();
    QApplication app(argc, argv);
    FirstPaint watch("LoginDialog");
    app.installEventFilter(&watch);
    installNoticeBoxes();
    installProgramStyle();
    MainWindow window; // shows the login dialog from inside
    return 1;
}

// Milliseconds from starting the program with the arguments to its first
// paint; -1 when it did not paint.
qint64 startToPaint(const QString& program, const QStringList& arguments)
{
    QProcess run;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();
    run.start(program, arguments);
    if (!run.waitForFinished(60000))
        return -1;
    const QString output = QString::fromLatin1(run.readAllStandardOutput());
    if (!output.startsWith(QLatin1String("painted ")))
        return -1;
    return output.mid(8).trimmed().toLongLong() - start;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "program") == 0)
        return runProgram(argc, argv);

    TestSupport::prepareEnvironment(); // the runs inherit its settings folder
    QApplication app(argc, argv);
    ShopDatabases shop(QStringLiteral("bench"));
    QString error;
    if (!shop.create(&error) || !shop.addUser(QStringLiteral("admin"), QStringLiteral("Secret"), 1)) {
        benchOut() << "Cannot create the databases: " << error << Qt::endl;
        return 1;
    }
    TestDatabase::useServerSettings();
    shop.activate();
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("SHOW_WELCOME"), 0);
    settings->setValue(QStringLiteral("FIRST_TIME_START"), 0);
    settings->sync();

    QVector<qint64> program;
    QVector<qint64> bare;
    const QString loadBefore = machineLoad();
    for (int run = 0; run < kRuns; ++run) {
        bare << startToPaint(QCoreApplication::applicationDirPath() + QStringLiteral("/baredialog"), {});
        program << startToPaint(QCoreApplication::applicationFilePath(), {QStringLiteral("program")});
    }
    const qint64 programMs = median(program);
    const qint64 bareMs = median(bare);
    const auto spread = [](const QVector<qint64>& runs) {
        return QStringLiteral("%1 to %2").arg(*std::min_element(runs.cbegin(), runs.cend()))
            .arg(*std::max_element(runs.cbegin(), runs.cend()));
    };
    benchOut() << "Start to painted login dialog: " << programMs << " ms (" << spread(program)
        << "); bare Qt dialog process: " << bareMs << " ms (" << spread(bare) << "); ratio "
        << QString::number(bareMs > 0 ? double(programMs) / bareMs : 0, 'f', 2) << " (medians of "
        << kRuns << "; load " << loadBefore << " before the runs, " << machineLoad() << " after)" << Qt::endl;
    return 0;
}
