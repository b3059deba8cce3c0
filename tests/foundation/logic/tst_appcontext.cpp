/*
 * Tests the application context singleton: how it derives date and time formats, permissions, the
 * user name and the locale from settings, its fixed product constants, and that storing a server
 * login leaves the settings file readable by its owner alone. Every test reaches the one shared
 * instance through AppContext::instance(), so its state carries from one test to the next. init()
 * clears the settings before each test function and each data row, but fields such as roleName and
 * loginName are set by the tests that depend on them. Each _data() function fills a table whose
 * rows the matching test fetches in turn.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/serverlogin.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QFile>
#include <QLocale>
#include <QSettings>

// QtTest runs the private slots as test functions in declared order, calling init() before each
// one.
class AppContextTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void dateFormats_data();
    void dateFormats();
    void timeFormats_data();
    void timeFormats();
    void permissions();
    void currentUserNameDefaults();
    void localeFollowsSetting();
    void constants();
    void settingsWithThePasswordArePrivate();
};

void AppContextTest::init()
{
    TestSupport::clearSettings();
}

void AppContextTest::dateFormats_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("sql");
    // Shown, stored in lists and printed as the settings name the format.
    QTest::newRow("absent") << QVariant() << "yyyy/MM/dd" << " DATE_FORMAT(EXPIRY_DATE,'%Y/%m/%d') as `EXPIRY DATE`";
    QTest::newRow("iso") << QVariant("YYYY/MM/DD") << "yyyy/MM/dd"
                         << " DATE_FORMAT(EXPIRY_DATE,'%Y/%m/%d') as `EXPIRY DATE`";
    QTest::newRow("us") << QVariant("MM/DD/YYYY") << "MM/dd/yyyy"
                        << " DATE_FORMAT(EXPIRY_DATE,'%m/%d/%Y') as `EXPIRY DATE`";
    QTest::newRow("eu") << QVariant("DD/MM/YYYY") << "dd/MM/yyyy"
                        << " DATE_FORMAT(EXPIRY_DATE,'%d/%m/%Y') as `EXPIRY DATE`";
    // Unknown values keep the format in force (the previous row's).
    QTest::newRow("unknown") << QVariant("dd/mm/yyyy") << "dd/MM/yyyy"
                             << " DATE_FORMAT(EXPIRY_DATE,'%Y/%m/%d') as `EXPIRY DATE`";
}

void AppContextTest::dateFormats()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, display);
    QFETCH(QString, sql);
    AppContext* context = AppContext::instance();
    // An invalid QVariant marks the absent row: nothing is written, so the cleared settings leave
    // the key missing.
    if (setting.isValid())
        context->settings->setValue("DATE_FORMAT", setting);
    // The setting is written first and then loaded, so the context picks up this row's value
    // before the comparisons.
    context->loadDateFormat();
    QCOMPARE(context->dateFormat(), display);
    QCOMPARE(context->sqlDateFormatExpression("EXPIRY_DATE", "EXPIRY DATE"), sql);
}

void AppContextTest::timeFormats_data()
{
    QTest::addColumn<QVariant>("setting");
    QTest::addColumn<QString>("format");
    QTest::newRow("absent") << QVariant() << "hh:mm:ss";
    // The missing key and 0 both give the 24-hour format; 1 and 2 give 12-hour formats, with AP
    // for upper-case and ap for lower-case AM/PM markers.
    QTest::newRow("0") << QVariant(0) << "hh:mm:ss";
    QTest::newRow("1") << QVariant(1) << "h:mm:ss AP";
    QTest::newRow("2") << QVariant(2) << "h:mm:ss ap";
}

void AppContextTest::timeFormats()
{
    QFETCH(QVariant, setting);
    QFETCH(QString, format);
    AppContext* context = AppContext::instance();
    if (setting.isValid())
        context->settings->setValue("time_format", setting);
    context->loadTimeFormat();
    QCOMPARE(context->timeFormat(), format);
}

void AppContextTest::permissions()
{
    AppContext* context = AppContext::instance();
    // With this role name in capitals, every number passes even with an empty permission list, as
    // 0, 16 and 99 show.
    context->roleName = "ADMINISTRATOR";
    context->setPermissions({});
    QVERIFY(context->hasPermission(0));
    QVERIFY(context->hasPermission(16));
    QVERIFY(context->hasPermission(99));

    // The mixed-case name is not treated like the capitals above: only the listed 0 and 3 pass,
    // and 1 fails.
    context->roleName = "Administrator";
    context->setPermissions({0, 3});
    QVERIFY(context->hasPermission(0));
    QVERIFY(context->hasPermission(3));
    QVERIFY(!context->hasPermission(1));

    // An empty list under this role grants nothing, not even 0.
    context->setPermissions({});
    QVERIFY(!context->hasPermission(0));
}

void AppContextTest::currentUserNameDefaults()
{
    AppContext* context = AppContext::instance();
    // With an empty login name the placeholder is returned and also written back into loginName,
    // as the second comparison checks.
    context->loginName.clear();
    QCOMPARE(context->currentUserName(), QString("NO LOGGED IN USER"));
    QCOMPARE(context->loginName, QString("NO LOGGED IN USER"));
    context->loginName = "anna";
    QCOMPARE(context->currentUserName(), QString("anna"));
}

void AppContextTest::localeFollowsSetting()
{
    AppContext* context = AppContext::instance();
    // The setting holds the QLocale::Language enum value; reloadLocale() rebuilds the locale from
    // it, and German prints 1.5 with two decimals as 1,50.
    context->settings->setValue("locale_lang_index", int(QLocale::German));
    context->reloadLocale();
    QCOMPARE(context->locale->language(), QLocale::German);
    QCOMPARE(context->locale->toString(1.5, 'f', 2), QString("1,50"));
}

void AppContextTest::constants()
{
    QCOMPARE(productDisplayName(), QString("Tillvane Network"));
    QCOMPARE(appVersion(), QString("29.7.0"));
    // Only the lengths of the product code and the salt are checked, not their values.
    QCOMPARE(productCode().size(), 6);
    QCOMPARE(QString(PASSWORD_SALT).size(), 24);
    QCOMPARE(QString(INVENTORY_DB_VERSION), QString("INVENTORY_23.0.0"));
    QCOMPARE(QString(SALES_DB_VERSION), QString("SALES_25.0.0"));
    QVERIFY(searchFieldStyleSheet().startsWith("font-size: 15px;  border: none; background-color: yellow;"));
    // QSettings uses the organization and application names to find its file.
    QCOMPARE(AppContext::instance()->settings->organizationName(), QString("Orbelin"));
    QCOMPARE(AppContext::instance()->settings->applicationName(), QString("TillvaneNetwork"));
}

// The settings file holds the server's password: whoever wrote it before,
// after the login is stored only its owner reads it.
void AppContextTest::settingsWithThePasswordArePrivate()
{
    QSettings* settings = AppContext::instance()->settings;
    // A value is written and synced so the settings file exists on disk before its permissions are
    // set.
    settings->setValue(QStringLiteral("decimal_places"), 2);
    settings->sync();
    const QString file = settings->fileName();
    // This gives the file mode 0644, readable by group and others, so the test shows that
    // writeSettings() tightens permissions it did not set itself.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ReadOther));
    ServerLogin login;
    login.server = QStringLiteral("127.0.0.1");
    login.port = QStringLiteral("3306");
    login.user = QStringLiteral("till");
    login.password = QStringLiteral("secret");
    login.writeSettings();
    // Any read or write bit left for group or others fails the comparison, while the owner must
    // still be able to read.
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther
        | QFileDevice::WriteOther;
    QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());
    QVERIFY(QFile::permissions(file) & QFileDevice::ReadOwner);
}

TILLVANE_LOGIC_TEST_MAIN(AppContextTest)
#include "tst_appcontext.moc"
