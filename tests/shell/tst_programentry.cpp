#include "foundation/logic/appcontext.h"
#include "shell/programentry.h"
#include "tests/support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSharedMemory>
#include <QTemporaryDir>
#include <QTranslator>

#include <signal.h>
#include <sys/shm.h>

namespace {

// The ids of the running copies of the program whose temporary folder is the
// one given: the copies one test started, detached ones included.
QList<qint64> copiesWithTemporaryFolder(const QString& folder)
{
    const QString program = QFileInfo(qEnvironmentVariable("TILLVANE_BIN_DIR") + "/TillvaneNetwork").canonicalFilePath();
    const QByteArray marker = "TMPDIR=" + folder.toUtf8();
    QList<qint64> copies;
    for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0 || QFile::symLinkTarget("/proc/" + pid + "/exe") != program)
            continue;
        QFile environment("/proc/" + pid + "/environ");
        if (environment.open(QIODevice::ReadOnly) && environment.readAll().split('\0').contains(marker))
            copies << pid.toLongLong();
    }
    return copies;
}

// Waits for a visible window of the title and presses Enter in it (after a
// click at the point given, within the window); true once the window is gone
// or the box it opens shows. The windows are on the test's own display.
bool pressEnterIn(const QString& title, const QPoint& clickFirst = QPoint(), const QString& boxOverIt = QString())
{
    // The ids of the visible windows of a title, one a line.
    const auto windows = [](const QString& name) {
        QProcess xdotool;
        xdotool.start("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"});
        return xdotool.waitForFinished(10000) ? xdotool.readAllStandardOutput().trimmed() : QByteArray();
    };
    const auto xdotool = [](const QStringList& arguments) { QProcess::execute("xdotool", arguments); };
    QByteArray window;
    if (!QTest::qWaitFor([&] { return !(window = windows(title).split('\n').value(0)).isEmpty(); }, 30000))
        return false;
    const auto done = [&] {
        return !windows(title).split('\n').contains(window) || (!boxOverIt.isEmpty() && !windows(boxOverIt).isEmpty());
    };
    // A key sent as the window shows may come before the program gives a
    // field the keyboard: pressed again while the window stays, long after,
    // so that a slow answer is not answered twice.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const QString id = QString::fromLatin1(window);
        if (!clickFirst.isNull())
            xdotool({"mousemove", "--window", id, QString::number(clickFirst.x()), QString::number(clickFirst.y()),
                     "click", "1"});
        // The program gives a key to its window with the keyboard, whichever window it was sent to.
        xdotool({"windowactivate", "--sync", id, "key", "--window", id, "Return"});
        if (QTest::qWaitFor(done, 10000))
            return true;
    }
    return false;
}

// Whether a copy started with the temporary folder given holds this user's
// single-instance claim: the segment's key is made from that folder.
bool claimHeldIn(const QString& folder)
{
    const QByteArray own = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.toLocal8Bit());
    QSharedMemory claim(ProgramEntry::singleInstanceKey());
    qputenv("TMPDIR", own);
    if (!claim.attach(QSharedMemory::ReadOnly))
        return false;
    claim.detach();
    return true;
}

// The single-instance segments (the program's are 256 bytes) a process made:
// their ids, and whether any is attached. The kernel's list of segments names
// each one's maker and how many attach to it.
QList<int> segmentsMadeBy(qint64 pid, bool* attached = nullptr)
{
    QList<int> ids;
    QFile list("/proc/sysvipc/shm");
    if (!list.open(QIODevice::ReadOnly))
        return ids;
    list.readLine(); // the heading
    while (!list.atEnd()) {
        // key shmid perms size cpid lpid nattch ...
        const QList<QByteArray> fields = list.readLine().simplified().split(' ');
        if (fields.size() > 6 && fields.at(3) == "256" && fields.at(4).toLongLong() == pid) {
            ids << fields.at(1).toInt();
            if (attached && fields.at(6).toInt() > 0)
                *attached = true;
        }
    }
    return ids;
}

bool holdsOwnSegment(qint64 pid)
{
    bool attached = false;
    segmentsMadeBy(pid, &attached);
    return attached;
}

// Removes what killed copies left behind, so that no run leaves segments.
void removeSegmentsOf(const QList<qint64>& pids)
{
    for (qint64 pid : pids) {
        for (int id : segmentsMadeBy(pid))
            ::shmctl(id, IPC_RMID, nullptr);
    }
}

const char kRunningAlready[] =
    "Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.";

// What a start says on standard error until it says why it opens nothing, or ends
// (waiting up to 30 s).
QByteArray saidWhyNothingOpens(QProcess& process)
{
    QByteArray said;
    for (int i = 0; i < 300 && !said.contains(kRunningAlready) && process.state() == QProcess::Running; ++i) {
        process.waitForReadyRead(100);
        said += process.readAllStandardError();
    }
    return said;
}

// The key file of the single-instance segment of copies started with the folder.
QString claimKeyFile(const QString& folder)
{
    const QByteArray own = qgetenv("TMPDIR");
    qputenv("TMPDIR", folder.toLocal8Bit());
    const QString path = QSharedMemory(ProgramEntry::singleInstanceKey()).nativeKey();
    qputenv("TMPDIR", own);
    return path;
}

} // namespace

class ProgramEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void scaleFactorText_data();
    void scaleFactorText();
    void catalogues_data();
    void catalogues();
    void everyOfferedLanguageHasACatalogue();
    void missingCatalogueResetsLanguage();
    void restartArgument();
    void singleInstance();
    void restartLeavesOneCopy();

private:
    // Starts the program with a temporary folder of its own: the single-instance
    // claim is keyed by a file there, which another test's program would share.
    // Starts the program; with a home, as another user whose settings live there.
    void start(QProcess& process, const QStringList& arguments, const QString& home = QString());
    static bool stillRunning(QProcess& process, int ms);

    QTemporaryDir m_claimFolder;
};

void ProgramEntryTest::scaleFactorText_data()
{
    QTest::addColumn<float>("step");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1.0f << "1.0";
    QTest::newRow("5") << 5.0f << "1.4";
    QTest::newRow("11") << 11.0f << "2.0";
}

void ProgramEntryTest::scaleFactorText()
{
    QFETCH(float, step);
    QFETCH(QString, text);
    QCOMPARE(ProgramEntry::scaleFactorText(step), text);
}

void ProgramEntryTest::catalogues_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("rightToLeft");
    QTest::newRow("English") << "English" << true << "" << false;
    QTest::newRow("Arabic") << "Arabic" << true << "tillvane_ar.qm" << true;
    QTest::newRow("Urdu") << "Urdu" << true << "tillvane_ur.qm" << true;
    QTest::newRow("Japanese") << "Japanese" << true << "tillvane_jp.qm" << false;
    QTest::newRow("Malay") << "Malay" << true << "tillvane_ml.qm" << false;
    QTest::newRow("Chinese") << "Chinese Simplified" << true << "tillvane_cn.qm" << false;
    QTest::newRow("Latin") << "Latin" << false << "" << false;
    QTest::newRow("case") << "english" << false << "" << false;
}

void ProgramEntryTest::catalogues()
{
    QFETCH(QString, language);
    QFETCH(bool, known);
    QFETCH(QString, file);
    QFETCH(bool, rightToLeft);
    ProgramEntry::LanguageCatalogue catalogue;
    QCOMPARE(ProgramEntry::catalogueForLanguage(language, &catalogue), known);
    if (known) {
        QCOMPARE(catalogue.fileName, file);
        QCOMPARE(catalogue.rightToLeft, rightToLeft);
    }
}

void ProgramEntryTest::everyOfferedLanguageHasACatalogue()
{
    // Each language but English finds its catalogue beside the program.
    for (const char* language : {"Chinese Simplified", "Arabic", "Spanish", "French", "German", "Italian", "Portuguese",
                                 "Russian", "Hindi", "Urdu", "Japanese", "Korean", "Malay", "Bengali"}) {
        ProgramEntry::LanguageCatalogue catalogue;
        QVERIFY(ProgramEntry::catalogueForLanguage(language, &catalogue));
        QTranslator translator;
        QVERIFY2(translator.load(catalogue.fileName, qEnvironmentVariable("TILLVANE_BIN_DIR")), language);
    }
}

void ProgramEntryTest::missingCatalogueResetsLanguage()
{
    AppContext::instance()->settings->setValue("language", "Latin");
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    QWidget parent;
    ProgramEntry::reportMissingCatalogue(&parent, "Latin");
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen[0].title, QString("Language"));
    QCOMPARE(responder.seen[0].text, QString("Latin language settings file not found. Please contact support and "
                                             "install desired language settings."));
    QCOMPARE(AppContext::instance()->settings->value("language").toString(), QString("English"));
}

void ProgramEntryTest::restartArgument()
{
    char program[] = "TillvaneNetwork";
    char other[] = "-x";
    char restart[] = "restart";
    char upper[] = "Restart";
    char* with[] = {program, other, restart};
    char* without[] = {program, upper};
    QVERIFY(ProgramEntry::hasRestartArgument(3, with));
    QVERIFY(!ProgramEntry::hasRestartArgument(2, without));
}

void ProgramEntryTest::start(QProcess& process, const QStringList& arguments, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TMPDIR", m_claimFolder.path());
    if (!home.isEmpty()) {
        environment.insert("HOME", home);
        environment.insert("XDG_CONFIG_HOME", home + "/config");
    }
    process.setProcessEnvironment(environment);
    process.start(qEnvironmentVariable("TILLVANE_BIN_DIR") + "/TillvaneNetwork", arguments);
}

bool ProgramEntryTest::stillRunning(QProcess& process, int ms)
{
    return !process.waitForFinished(ms) && process.state() == QProcess::Running;
}

void ProgramEntryTest::singleInstance()
{
    QVERIFY(m_claimFolder.isValid());
    QProcess first;
    start(first, {});
    QVERIFY(first.waitForStarted());
    // A busy machine takes seconds to start a copy up to its claim.
    QTRY_VERIFY_WITH_TIMEOUT(claimHeldIn(m_claimFolder.path()), 30000);

    // A second plain start of the same user says why it opens nothing.
    QProcess second;
    start(second, {});
    QVERIFY(second.waitForStarted());
    QByteArray said = saidWhyNothingOpens(second);
    QVERIFY2(said.contains(kRunningAlready), said.constData());
    QVERIFY(stillRunning(second, 500)); // the box waits for its OK
    second.kill();
    second.waitForFinished();

    // Another user's copy, with settings of its own, runs beside the first.
    QTemporaryDir otherHome;
    QProcess other;
    start(other, {}, otherHome.path());
    QVERIFY(stillRunning(other, 1500));
    other.kill();
    other.waitForFinished();

    // A copy started by a restart waits for the copy that asked for it, and
    // then holds the claim itself: a plain start beside it opens nothing.
    QProcess restarted;
    start(restarted, {"restart"});
    QVERIFY(restarted.waitForStarted());
    QList<qint64> makers = {first.processId(), restarted.processId()};
    const auto removeLeftovers = qScopeGuard([&makers] { removeSegmentsOf(makers); });
    first.kill(); // its segment stays behind
    QVERIFY(first.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(holdsOwnSegment(restarted.processId()), 30000);
    QProcess besideRestarted;
    start(besideRestarted, {});
    QVERIFY(besideRestarted.waitForStarted());
    said = saidWhyNothingOpens(besideRestarted);
    besideRestarted.kill();
    besideRestarted.waitForFinished();
    QVERIFY2(said.contains(kRunningAlready), said.constData());

    // A killed copy leaves its segment behind, also without its key file (a
    // cleaned temporary folder): the next start frees it and runs.
    restarted.kill();
    QVERIFY(restarted.waitForFinished());
    QVERIFY(QFile::remove(claimKeyFile(m_claimFolder.path())));
    QProcess third;
    start(third, {});
    QVERIFY(third.waitForStarted());
    makers << third.processId();
    QTRY_VERIFY_WITH_TIMEOUT(holdsOwnSegment(third.processId()), 30000);
    QVERIFY(stillRunning(third, 500));
    third.kill();
    third.waitForFinished();
}

// The restart asked for in the first start's settings (here: a language no
// catalogue has turns into English, a change) starts a new copy, and the
// asking copy ends although its main event loop had not yet run.
void ProgramEntryTest::restartLeavesOneCopy()
{
    QTemporaryDir home;
    QVERIFY(home.isValid());
    {
        QSettings settings(home.path() + "/config/Orbelin/TillvaneNetwork.conf", QSettings::IniFormat);
        settings.setValue("SHOW_WELCOME", 0);
        settings.setValue("language", "Latin");
        // The server settings' tip, a second window of the same title.
        settings.setValue("err_msg_21", false);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_DATA_HOME", home.path() + "/data");
    environment.insert("TMPDIR", home.path());
    // The test's display, with its window manager.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    QProcess first;
    first.setProcessEnvironment(environment);
    first.start(qEnvironmentVariable("TILLVANE_BIN_DIR") + "/TillvaneNetwork", QStringList());
    QVERIFY(first.waitForStarted());

    // The first start says what it does before its settings (OK is the default button).
    const bool told = pressEnterIn("First Start");
    // Save is the default button once the pages' list has the keyboard: the
    // settings open with it on the server page's first button.
    const bool saved = told && pressEnterIn("Settings", QPoint(60, 60), "language Change");
    const bool confirmed = saved && pressEnterIn("language Change"); // Yes is the default answer
    const bool firstEnded = first.waitForFinished(15000);
    QList<qint64> copies = copiesWithTemporaryFolder(home.path());
    for (int wait = 0; wait < 40 && copies.isEmpty(); ++wait) {
        QTest::qWait(250);
        copies = copiesWithTemporaryFolder(home.path());
    }
    QFile restartedArguments(copies.isEmpty() ? QString() : QString("/proc/%1/cmdline").arg(copies.first()));
    const bool restarted = restartedArguments.open(QIODevice::ReadOnly)
        && restartedArguments.readAll().split('\0').contains("restart");
    for (qint64 pid : copies)
        ::kill(pid_t(pid), SIGKILL);
    first.kill();
    first.waitForFinished();
    QVERIFY(told);
    QVERIFY(saved);
    QVERIFY(confirmed);
    QVERIFY2(firstEnded, "the copy that asked for the restart still runs");
    QCOMPARE(copies.size(), 1);
    QVERIFY(restarted);
}

TILLVANE_TEST_MAIN(ProgramEntryTest)
#include "tst_programentry.moc"
