// The Debian package as a shop installs it: built with CPack from this build,
// unpacked into a scratch root, and checked for what the installed program
// needs at run time, with Debian's own tools.
#include "foundation/logic/appcontext.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString APP_ID = QStringLiteral("com.orbelin.TillvaneNetwork");

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    if (process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

} // namespace

class PackageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameAndRelations();
    void runtimeFiles_data();
    void runtimeFiles();
    void catalogues();
    void librariesResolve();
    void hardened();
    void desktopEntryAndMetainfo();
    void installedProgramReachesLogin();
    void lintian();

private:
    QString inRoot(const QString& path) const { return m_root.path() + path; }
    static QString programDir();
    QString field(const QString& name) const;

    QTemporaryDir m_out;
    QTemporaryDir m_root;
    QString m_package;
};

void PackageTest::initTestCase()
{
    const QString build = qEnvironmentVariable("TILLVANE_BUILD_DIR");
    QVERIFY2(QFile::exists(build + "/CPackConfig.cmake"), qPrintable(build));
    const Run cpack = run("cpack", {"-G", "DEB", "--config", build + "/CPackConfig.cmake", "-B", m_out.path()}, 600000);
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));

    const Run arch = run("dpkg", {"--print-architecture"});
    const QString expected = QStringLiteral("tillvane-network_%1_%2.deb")
                                 .arg(qEnvironmentVariable("TILLVANE_VERSION"), arch.output.trimmed());
    const QStringList debs = QDir(m_out.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs, QStringList{expected});
    m_package = m_out.path() + '/' + expected;
    const Run unpack = run("dpkg-deb", {"-x", m_package, m_root.path()});
    QVERIFY2(unpack.exitCode == 0, qPrintable(unpack.output));
}

// The program's private folder, below the multiarch library folder.
QString PackageTest::programDir()
{
    return "/usr/lib/" + run("dpkg-architecture", {"-qDEB_HOST_MULTIARCH"}).output.trimmed() + "/tillvane-network";
}

QString PackageTest::field(const QString& name) const
{
    return run("dpkg-deb", {"-f", m_package, name}).output.trimmed();
}

void PackageTest::nameAndRelations()
{
    QCOMPARE(field("Package"), QString("tillvane-network"));
    const QStringList depends = field("Depends").split(QRegularExpression(",\\s*"));
    const auto dependsOn = [&depends](const QString& package) {
        return std::any_of(depends.cbegin(), depends.cend(),
                           [&package](const QString& d) { return d.section(' ', 0, 0) == package; });
    };
    for (const char* package : {"libqt5widgets5", "libqt5sql5", "libqt5sql5-mysql", "libqt5printsupport5",
                                "libqt5serialport5", "libqt5script5", "libzint2.11", "libmariadb3", "mariadb-client"})
        QVERIFY2(dependsOn(package), qPrintable(QString("%1 not in Depends: %2").arg(package, field("Depends"))));
    // A till usually shares a server elsewhere: the server and the cluster are only suggested.
    QVERIFY(!dependsOn("mariadb-server"));
    QVERIFY(!dependsOn("galera-4"));
    QCOMPARE(field("Suggests"), QString("mariadb-server, galera-4"));
    QCOMPARE(field("Recommends"), QString("fonts-noto-core, fonts-noto-cjk, qttranslations5-l10n, xdg-utils"));
    // The description keeps its text whole, punctuation included.
    QVERIFY2(field("Description").contains("receipts and invoices; products"), qPrintable(field("Description")));
}

void PackageTest::runtimeFiles_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& file : {"TillvaneNetwork", "libtillvane.so", "libtillvane_logic.so"})
        QTest::newRow(qPrintable(file)) << programDir() + '/' + file;
    QTest::newRow("command") << "/usr/bin/tillvane-network";
    QTest::newRow("desktop entry") << "/usr/share/applications/" + APP_ID + ".desktop";
    QTest::newRow("metainfo") << "/usr/share/metainfo/" + APP_ID + ".metainfo.xml";
    for (const char* size : {"48x48", "64x64", "128x128", "256x256"})
        QTest::newRow(size) << QString("/usr/share/icons/hicolor/%1/apps/%2.png").arg(size, APP_ID);
    QTest::newRow("scalable icon") << "/usr/share/icons/hicolor/scalable/apps/" + APP_ID + ".svg";
    QTest::newRow("manual page") << "/usr/share/man/man1/tillvane-network.1.gz";
    QTest::newRow("copyright") << "/usr/share/doc/tillvane-network/copyright";
}

void PackageTest::runtimeFiles()
{
    QFETCH(QString, path);
    QVERIFY2(QFileInfo(inRoot(path)).isFile(), qPrintable(path));
    if (path == "/usr/bin/tillvane-network") {
        // The command is a link into the program's folder, relative so it holds wherever the root is.
        const QFileInfo link(inRoot(path));
        QVERIFY(link.isSymLink());
        QCOMPARE(link.canonicalFilePath(), QFileInfo(inRoot(programDir() + "/TillvaneNetwork")).canonicalFilePath());
    }
}

void PackageTest::catalogues()
{
    // Every catalogue the build writes beside its program is beside the installed one.
    const QDir built(qEnvironmentVariable("TILLVANE_BIN_DIR"));
    const QStringList builtCatalogues = built.entryList({"tillvane_*.qm"}, QDir::Files, QDir::Name);
    QCOMPARE(QDir(inRoot(programDir())).entryList({"tillvane_*.qm"}, QDir::Files, QDir::Name), builtCatalogues);
}

void PackageTest::librariesResolve()
{
    for (const QString& file : {"TillvaneNetwork", "libtillvane.so", "libtillvane_logic.so"}) {
        const Run ldd = run("ldd", {inRoot(programDir() + '/' + file)});
        QVERIFY2(ldd.exitCode == 0, qPrintable(ldd.output));
        QVERIFY2(!ldd.output.contains("not found"), qPrintable(ldd.output));
        // The program's own libraries come from its folder in the package, not from the build.
        for (const QString& line : ldd.output.split('\n')) {
            if (line.trimmed().startsWith("libtillvane"))
                QVERIFY2(line.contains(inRoot(programDir())), qPrintable(line));
        }
    }
}

// Built with Debian's hardening: symbols bound at load (full RELRO) and the
// stack protector in each shipped file.
void PackageTest::hardened()
{
    for (const QString& file : {"TillvaneNetwork", "libtillvane.so", "libtillvane_logic.so"}) {
        const QString path = inRoot(programDir() + '/' + file);
        const Run dynamic = run("readelf", {"--dynamic", path});
        QVERIFY2(dynamic.output.contains(QRegularExpression("FLAGS.*\\bNOW\\b")), qPrintable(file + dynamic.output));
        const Run segments = run("readelf", {"--segments", "--wide", path});
        QVERIFY2(segments.output.contains("GNU_RELRO"), qPrintable(file));
        const Run symbols = run("readelf", {"--dyn-syms", "--wide", path});
        QVERIFY2(symbols.output.contains("__stack_chk_fail"), qPrintable(file));
    }
}

void PackageTest::desktopEntryAndMetainfo()
{
    const Run desktop = run("desktop-file-validate", {inRoot("/usr/share/applications/" + APP_ID + ".desktop")});
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(), qPrintable(desktop.output));
    const Run metainfo =
        run("appstreamcli", {"validate", "--no-net", inRoot("/usr/share/metainfo/" + APP_ID + ".metainfo.xml")});
    QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.output));
}

void PackageTest::installedProgramReachesLogin()
{
    ShopDatabases shop("pkg");
    QString error;
    QVERIFY2(shop.create(&error), qPrintable(error));
    QVERIFY(shop.addUser("owner", "secret-1", 1));

    // The installed program's user: its own home with the settings that name the
    // test server and the shop's databases, past the welcome and first start.
    QTemporaryDir home;
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue("SHOW_WELCOME", 0);
    settings->setValue("FIRST_TIME_START", 0);
    settings->sync();
    const QString config = home.path() + "/config/Orbelin";
    QVERIFY(QDir().mkpath(config));
    QVERIFY(QFile::copy(settings->fileName(), config + "/TillvaneNetwork.conf"));

    const int display = 90 + QCoreApplication::applicationPid() % 100;
    QProcess xvfb;
    xvfb.start("Xvfb", {QString(":%1").arg(display), "-screen", "0", "1366x768x24", "-nolisten", "tcp"});
    QVERIFY(xvfb.waitForStarted());
    // A busy machine takes seconds before the server listens; a program started
    // earlier finds no display and ends.
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(display);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(socket), 30000);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.path() + "/config");
    environment.insert("XDG_DATA_HOME", home.path() + "/data");
    environment.insert("DISPLAY", QString(":%1").arg(display));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // The single-instance claim is keyed by a file in the temporary folder; a
    // folder of its own keeps other tests' programs from holding it.
    environment.insert("TMPDIR", home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(inRoot("/usr/bin/tillvane-network"), QStringList());
    QVERIFY(program.waitForStarted());

    bool loginShown = false;
    for (int attempt = 0; attempt < 120 && !loginShown && program.state() == QProcess::Running; ++attempt) {
        QTest::qWait(250);
        loginShown = run("xdotool", {"search", "--onlyvisible", "--name", "^Login$"}, 5000, environment).exitCode == 0;
    }
    const bool ranOn = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
    QVERIFY2(ranOn, "the installed program ended before its login dialog");
    QVERIFY(loginShown);
}

void PackageTest::lintian()
{
    // Debian's checker runs on the package; what it still remarks is told in the
    // test's output, and no remark may be an error or a warning.
    const Run lintian = run("lintian", {"--tag-display-limit", "0", m_package}, 300000);
    qInfo().noquote() << "lintian:\n" << lintian.output;
    QVERIFY2(lintian.exitCode >= 0, "lintian did not finish");
    const QStringList remarks = lintian.output.split('\n').filter(QRegularExpression("^[EW]: "));
    QVERIFY2(remarks.isEmpty(), qPrintable(remarks.join('\n')));
}

TILLVANE_LOGIC_TEST_MAIN(PackageTest)
#include "tst_package.moc"
