/*
 * Drives the till's start-up and login flow end to end against a live database server. Each test
 * prepares shop database pairs, server users and the settings file for one route, builds a
 * MainWindow or a bare LoginDialog, and answers every modal window through a ModalResponder queue
 * or a Walk. It then checks which windows came, in which order, and whether the window ended
 * locked or unlocked. initTestCase creates the shared pairs m_shop, m_noAdmin and m_foreign and
 * the server users tv_norights, tv_blind, tv_foreign and tv_usersonly, which cleanupTestCase
 * drops. init resets the settings, both connections and the AppContext session before every slot,
 * so no test inherits another's login. locked and unlocked read buttons, actions and the central
 * widget as the single measure of a session, while the password tests call LoginQueries directly
 * without a window.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/moduleids.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/serverlogin.h"
#include "settings/settingsdialog.h"
#include "shell/homescreen.h"
#include "shell/logindialog.h"
#include "shell/logic/loginqueries.h"
#include "shell/mainwindow.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSqlQuery>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>

namespace {

using TestSupport::typeServerLogin;

// Fills the login dialog and presses Login.
std::function<void(QWidget*)> typeLogin(const QString& user, const QString& password)
{
    // Captures copies of both strings, so the returned function stays usable after the caller's
    // locals are gone. The click runs the check at once: callers such as the one at 530 read
    // labelStatus right after this returns.
    return [user, password](QWidget* dialog) {
        dialog->findChild<QLineEdit*>(QStringLiteral("editUserName"))->setText(user);
        dialog->findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(password);
        dialog->findChild<QPushButton*>(QStringLiteral("buttonLogin"))->click();
    };
}

// Collects the title of every window the responder recorded, in the order met. Used to build
// readable failure messages and, at 1198, to prove that no "Login/Logout" box appeared.
QStringList titles(const ModalResponder& responder)
{
    QStringList result;
    for (const ModalResponder::Seen& seen : responder.seen)
        result << seen.title;
    return result;
}

// Counts only Check::Accepted as a success; every other Check value is a refusal, so these tests
// do not tell the kinds of refusal apart. checkPassword fills *result in either case.
bool opens(const QString& user, const QString& password, LoginResult* result)
{
    return LoginQueries::checkPassword(user, password, result) == LoginQueries::Check::Accepted;
}

// All four conditions must hold: Point of Sale and Logout enabled, Login disabled, and a
// HomeScreen as the central widget.
bool unlocked(MainWindow& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("pushPointOfSale"))->isEnabled()
        && window.findChild<QAction*>(QStringLiteral("actionLogout"))->isEnabled()
        && !window.findChild<QAction*>(QStringLiteral("actionLogin"))->isEnabled()
        && qobject_cast<HomeScreen*>(window.centralWidget());
}

// Stricter than the negation of unlocked: it also needs actionHome disabled and a QLabel as the
// central widget. A window left half way between the two states satisfies neither check.
bool locked(MainWindow& window)
{
    return !window.findChild<QPushButton*>(QStringLiteral("pushPointOfSale"))->isEnabled()
        && !window.findChild<QAction*>(QStringLiteral("actionLogout"))->isEnabled()
        && !window.findChild<QAction*>(QStringLiteral("actionHome"))->isEnabled()
        && window.findChild<QAction*>(QStringLiteral("actionLogin"))->isEnabled()
        && qobject_cast<QLabel*>(window.centralWidget());
}

// Answers every window of a start as someone trying to get in would, and notes
// each: a box or prompt by its title, a dialog by its class. The server's login
// is typed when given ("wrong": a wrong password; "norights": a login the
// server lets in that may do nothing; "foreign": the login of a database pair
// of its own; "usersonly": a login that may write only the users and the
// roles' permissions), otherwise the prompt is cancelled; the
// databases dialog picks `pick`; the login is cancelled.
class Walk
{
public:
    // m_step queues itself again before acting. One answer is thus already waiting when the
    // current window's handling (an Ok click, a typed login) opens the next window, however many
    // windows the start shows. Each call consumes one queued answer per window, and a Walk must
    // outlive the window it answers for.
    Walk(const QString& serverPassword, const QString& pick)
        : m_serverPassword(serverPassword)
        , m_pick(pick)
    {
        m_step = [this](QWidget* window) {
            m_responder.answerWith(m_step);
            act(window);
        };
        m_responder.answerWith(m_step);
    }

    // One entry per window met, in order: the title for message boxes, ErrorDialog and plain
    // QDialog, the class name otherwise. The data functions compare this list whole, so an extra
    // or missing window fails the row.
    QStringList windows;
    // Set only when a SettingsDialog appears, to whether DATABASE_MANAGEMENT was granted while it
    // was open. Without such a dialog it stays false, which routesToASession compares against the
    // expected list.
    bool settingsManageDatabases = false;

private:
    void act(QWidget* window)
    {
        // The most derived class name, so custom dialogs are told apart by it; the three titled
        // kinds share class names across many windows and are told apart by title instead.
        const QString kind = QString::fromLatin1(window->metaObject()->className());
        const bool titled = kind == QLatin1String("QMessageBox") || kind == QLatin1String("ErrorDialog")
            || kind == QLatin1String("QDialog");
        windows << (titled ? window->windowTitle() : kind);
        // Any message box is acknowledged with Ok whatever its text, so a route's boxes show up
        // only as titles in windows.
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->button(QMessageBox::Ok)->click();
        } else if (window->objectName() == QLatin1String("ServerLoginPrompt")) {
            if (m_serverPassword.isEmpty())
                static_cast<QDialog*>(window)->reject();
            else if (m_serverPassword == QLatin1String("norights"))
                typeServerLogin(QStringLiteral("tv_norights"), QString())(window);
            else if (m_serverPassword == QLatin1String("foreign"))
                typeServerLogin(QStringLiteral("tv_foreign"), QStringLiteral("foreign pw"))(window);
            else if (m_serverPassword == QLatin1String("usersonly"))
                typeServerLogin(QStringLiteral("tv_usersonly"), QStringLiteral("users pw"))(window);
            else
                typeServerLogin(TestDatabase::server().user, m_serverPassword == QLatin1String("wrong")
                                                                 ? QStringLiteral("wrong")
                                                                 : TestDatabase::server().password)(window);
        } else if (kind == QLatin1String("SettingsDialog")) {
            // Read while the dialog is still open, because a grant made for the settings dialog
            // could be gone once it closes.
            settingsManageDatabases = AppContext::instance()->hasPermission(DATABASE_MANAGEMENT);
            window->close();
        } else if (kind == QLatin1String("ManageDatabases")) {
            auto* combo = window->findChild<QComboBox*>(QStringLiteral("comboInventoryDatabases"));
            // When m_pick is not in the list, findText gives -1 and the combo is left with no
            // current item. This is the case in the "login sees none" row, whose expected
            // ACTIVE_INVENTORY_DB is empty.
            combo->setCurrentIndex(combo->findText(m_pick));
            window->close();
        } else if (kind == QLatin1String("LoginDialog")) {
            // Cancelling the login ends every route without a session, so routesToASession can
            // check that the window is locked whatever came before.
            window->findChild<QPushButton*>(QStringLiteral("buttonCancel"))->click();
        } else {
            // Any other window (ServerSettingsDialog, ManageUsers and the like) is closed
            // unanswered and recorded by class name only.
            window->close();
        }
    }

    QString m_serverPassword;
    QString m_pick;
    // Owned by the Walk, so destroying the Walk ends its answering; lockedTillChangesDatabase
    // relies on this when it replaces or resets one.
    ModalResponder m_responder;
    // Holds the self-queuing step, and has to be a member: the lambda captures this and queues
    // m_step by reference-stable storage inside the object.
    std::function<void(QWidget*)> m_step;
};

} // namespace

// Qt Test runs the private slots in declaration order, calls init before each, and feeds each
// *_data slot's rows to the slot of the same name.
class LoginTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void startUpOnFreshSettings();
    void routesToASession_data();
    void routesToASession();
    void foreignLoginOpensNothing_data();
    void foreignLoginOpensNothing();
    void lockedTillChangesDatabase();
    void administratorPasswordWithServerLogin_data();
    void administratorPasswordWithServerLogin();
    void noAdministratorOnlyCreatesOne_data();
    void noAdministratorOnlyCreatesOne();
    void shopDataNeedsServerLogin_data();
    void shopDataNeedsServerLogin();
    void cancelKeepsLockedThenLogin();
    void windowShowsBehindThePaintedLogin();
    void logoutStartsOver();
    void changeDatabaseStartsOver();
    void changeDatabaseNeedsServerLogin_data();
    void changeDatabaseNeedsServerLogin();
    void changeDatabaseOnlyToAWritableOne();
    void settingsDatabaseChangeStartsOver();
    void newInventoryDatabaseStartsOver();
    void attemptCounts();
    void passwords_data();
    void passwords();
    void hashComparedExactly();
    void oldFormAcceptedOnceAndReplaced();
    void unusableDatabaseOpensNoSession_data();
    void unusableDatabaseOpensNoSession();
    void recoveryLookUp_data();
    void recoveryLookUp();
    void recoveryLogsIn();

private:
    // Points the settings at the test server, then makes shop the pair the settings name.
    void activate(ShopDatabases& shop);
    // The shop's databases, and the administrator's login when the window asks.
    void answerAdminLogin(ModalResponder& responder);

    // Holds only sam with role 2 and no administrator; routes that need a database without an
    // administrator start on this pair.
    ShopDatabases m_noAdmin;
    // The pair most tests log in to: admin (role 1, seen at 1053 as ADMINISTRATOR), sam, quote,
    // slash and the pin users, all added in initTestCase.
    ShopDatabases m_shop;
    // Another pair on the server, with its own ADMINISTRATOR, and the login of it alone.
    ShopDatabases m_foreign{QStringLiteral("foreign")};
};

void LoginTest::initTestCase()
{
    QString error;
    // QVERIFY2 prints the error the pair's creation reported, so a server problem shows its cause
    // rather than a bare failure.
    QVERIFY2(m_noAdmin.create(&error), qPrintable(error));
    QVERIFY(m_noAdmin.addUser(QStringLiteral("sam"), QStringLiteral("pw"), 2));
    QVERIFY2(m_shop.create(&error), qPrintable(error));
    QVERIFY(m_shop.addUser(QStringLiteral("admin"), QStringLiteral("Secret"), 1));
    QVERIFY(m_shop.addUser(QStringLiteral("sam"), QStringLiteral("pw"), 2));
    // The quote and backslash passwords are checked at 1065-1068: both must pass through the
    // lookup unaltered, and one character less must be refused.
    QVERIFY(m_shop.addUser(QStringLiteral("quote"), QStringLiteral("it's"), 4));
    QVERIFY(m_shop.addUser(QStringLiteral("slash"), QStringLiteral("back\\slash"), 4));
    // PINs whose old forms were empty, shared, or held a character of 4 bytes.
    QVERIFY(m_shop.addUser(QStringLiteral("pin8"), QStringLiteral("000008"), 2));
    QVERIFY(m_shop.addUser(QStringLiteral("pin52"), QStringLiteral("000052"), 2));
    QVERIFY(m_shop.addUser(QStringLiteral("pin160"), QStringLiteral("000160"), 2));
    // A login the server lets in that may do nothing, with an empty password.
    // Saved, one with a password that sees no database.
    QSqlQuery server(TestDatabase::serverConnection());
    // A user created with no GRANT can connect but holds no privilege on any database; the
    // "norights" rows type this login with its empty password.
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_norights'@'%' IDENTIFIED BY ''")));
    // No GRANT follows either, so a till saving this login lists no database; the "login sees
    // none" route writes it into DB_USER and DB_PASSWORD.
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_blind'@'%' IDENTIFIED BY 'blind pw'")));
    // The foreign pair must exist before the GRANT lines below can name its databases.
    QVERIFY2(m_foreign.create(&error), qPrintable(error));
    QVERIFY(m_foreign.addUser(QStringLiteral("intruder"), QStringLiteral("in pw"), 1));
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_foreign'@'%' IDENTIFIED BY 'foreign pw'")));
    // tv_foreign may do anything in its own pair and holds nothing on m_shop or m_noAdmin, so the
    // "foreign" rows test a login that writes only somebody else's databases.
    for (const TestDatabase* database : {&m_foreign.inventory, &m_foreign.sales})
        QVERIFY(server.exec(QStringLiteral("GRANT ALL ON `%1`.* TO 'tv_foreign'@'%'").arg(database->name())));
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_usersonly'@'%' IDENTIFIED BY 'users pw'")));
    // On both shop inventories tv_usersonly may read everything but write only tblUsers and
    // tblPermissions; it gets nothing on the sales databases.
    for (const ShopDatabases* shop : {&m_shop, &m_noAdmin}) {
        const QString name = shop->inventory.name();
        QVERIFY(server.exec(QStringLiteral("GRANT SELECT ON `%1`.* TO 'tv_usersonly'@'%'").arg(name)));
        for (const char* table : {"tblUsers", "tblPermissions"})
            QVERIFY(server.exec(QStringLiteral("GRANT INSERT, UPDATE, DELETE ON `%1`.%2 TO 'tv_usersonly'@'%'")
                                    .arg(name, QLatin1String(table))));
    }
}

void LoginTest::cleanupTestCase()
{
    // IF EXISTS keeps these drops harmless when initTestCase stopped early, and their results are
    // not checked. Users made inside single tests (tv_reader, tv_owner, tv_shopowner) are dropped
    // by those tests' scope guards.
    QSqlQuery server(TestDatabase::serverConnection());
    server.exec(QStringLiteral("DROP USER IF EXISTS 'tv_norights'@'%'"));
    server.exec(QStringLiteral("DROP USER IF EXISTS 'tv_blind'@'%'"));
    server.exec(QStringLiteral("DROP USER IF EXISTS 'tv_foreign'@'%'"));
    server.exec(QStringLiteral("DROP USER IF EXISTS 'tv_usersonly'@'%'"));
}

void LoginTest::init()
{
    TestSupport::clearSettings();
    QSettings* settings = AppContext::instance()->settings;
    // Silences the welcome and the first run, so a new MainWindow goes straight to the login; the
    // first-start routes set FIRST_TIME_START back to 1 themselves.
    settings->setValue(QStringLiteral("SHOW_WELCOME"), 0);
    settings->setValue(QStringLiteral("FIRST_TIME_START"), 0);
    // Both connections are reset so each window opens them afresh from the settings, as a program
    // start would.
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
    // Clears the previous test's login, role and session flag; logoutStartsOver shows that
    // loginName can otherwise outlive a session.
    AppContext::instance()->loginName.clear();
    AppContext::instance()->roleName.clear();
    AppContext::instance()->sessionOpen = false;
}

void LoginTest::activate(ShopDatabases& shop)
{
    // Writes the test server's parameters into the settings before the pair names its databases,
    // so the window connects to the same server the pairs live on.
    TestDatabase::useServerSettings();
    shop.activate();
}

void LoginTest::answerAdminLogin(ModalResponder& responder)
{
    // Also activates m_shop, so it must be called before the MainWindow is built for that window
    // to start on the shop's pair.
    activate(m_shop);
    responder.answerWith(typeLogin(QStringLiteral("admin"), QStringLiteral("Secret")));
}

// A new shop: the first start says what it does, opens the settings at the
// server's page, and asks for no database while none is chosen (no error box).
void LoginTest::startUpOnFreshSettings()
{
    // Clears the settings again, undoing what init set, so both the welcome and the first-run flag
    // are back to their defaults.
    TestSupport::clearSettings();
    {
        // Answers are consumed in the order queued: welcome dialog, First Start box,
        // SettingsDialog, then spare Oks.
        ModalResponder responder;
        responder.answerWith([](QWidget* welcome) {
            // Ticking checkBox is what silences the welcome for the second start below.
            welcome->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(true);
            welcome->findChild<QPushButton*>(QStringLiteral("pushClose"))->click();
        });
        QString firstStart;
        responder.answerWith([&firstStart](QWidget* box) {
            firstStart = box->windowTitle();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        // Nobody can log in yet: the first-run settings dialog's Manage Databases must open.
        const int databaseManagement = 12;
        bool databasesAllowed = false;
        int page = -1;
        // Reads the permission and the selected page while the settings dialog is open, then
        // closes it; at most page stays -1 if no settings dialog comes.
        responder.answerWith([&](QWidget* settings) {
            databasesAllowed = AppContext::instance()->hasPermission(databaseManagement);
            page = settings->findChild<QListWidget*>(QStringLiteral("contentWidget"))->currentRow();
            settings->close();
        });
        // Four spare Oks, though only one further window (ServerSettingsDialog) is expected:
        // seen.size() of 4 proves the rest went unused.
        for (int i = 0; i < 4; ++i)
            responder.answer(QMessageBox::Ok);
        MainWindow window;
        // A fixed wait rather than waitDone, as the queue holds more answers than windows come.
        QTest::qWait(300);
        QVERIFY(databasesAllowed);
        QCOMPARE(page, int(SettingsDialog::MYSQL_SERVER));
        QCOMPARE(responder.seen[0].className, QStringLiteral("WelcomeDialog"));
        QCOMPARE(firstStart, QStringLiteral("First Start"));
        QVERIFY(responder.seen[1].text.startsWith(QStringLiteral("Welcome to Tillvane Network. This is its first start "
                                                                 "on this computer.")));
        // The settings, then the server parameters (none set yet): without
        // them no session opens, and no error box comes.
        QCOMPARE(responder.seen[2].className, QStringLiteral("SettingsDialog"));
        QCOMPARE(responder.seen[3].className, QStringLiteral("ServerSettingsDialog"));
        QCOMPARE(responder.seen.size(), 4);
        QVERIFY(locked(window));
        QVERIFY(!AppContext::instance()->sessionOpen);
        QVERIFY(AppContext::instance()->roleName.isEmpty());
        // FIRST_TIME_START reads 0 after this start although no session opened, which is why the
        // second start below skips the first run.
        QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("FIRST_TIME_START")).toInt(), 0);
    }
    // Resets both connections between the two starts, as closing and restarting the program would.
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
    {
        // Second start: no welcome (silenced), no first run.
        ModalResponder responder;
        for (int i = 0; i < 4; ++i)
            responder.answer(QMessageBox::Ok);
        MainWindow window;
        QTest::qWait(300);
        // The welcome was silenced and the first run is over, so the only window is
        // ServerSettingsDialog, the server still not being set.
        QCOMPARE(responder.seen[0].className, QStringLiteral("ServerSettingsDialog"));
        QCOMPARE(responder.seen.size(), 1);
        QVERIFY(locked(window));
    }
}

void LoginTest::routesToASession_data()
{
    // route names the settings change made before the start, windows the exact sequence Walk must
    // record.
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("serverPassword"); // empty: the prompt cancelled
    QTest::addColumn<QStringList>("windows");
    // The title of the server's login prompt, repeated in several expected lists.
    const QString login = QStringLiteral("Database Server Login");
    QTest::newRow("settings name no inventory database")
        << "no inventory chosen" << "" << QStringList{"Login/Logout", login};
    // A wrong server password brings the prompt a second time instead of an error box, and the
    // route ends there.
    QTest::newRow("no inventory database, wrong server login")
        << "no inventory chosen" << "wrong" << QStringList{"Login/Logout", login, login};
    // With the right server login, ManageDatabases opens and Walk picks m_shop's inventory; the
    // login dialog follows and Walk cancels it.
    QTest::newRow("no inventory database, server login")
        << "no inventory chosen" << "right" << QStringList{"Login/Logout", login, "ManageDatabases", "LoginDialog"};
    // Port 1 on the server makes it unreachable, so the server settings dialog opens instead of a
    // login prompt.
    QTest::newRow("no inventory database, server down")
        << "server down" << "" << QStringList{"Login/Logout", "ServerSettingsDialog"};
    QTest::newRow("settings name no server nor inventory database")
        << "no server chosen" << "" << QStringList{"ServerSettingsDialog"};
    // A repeated first start asks for the server's login before anything else; cancelling it goes
    // straight to the login dialog with no First Start box.
    QTest::newRow("first start again") << "first start" << "" << QStringList{login, "LoginDialog"};
    QTest::newRow("first start again, server login")
        << "first start" << "right" << QStringList{login, "First Start", "SettingsDialog", "LoginDialog"};
    QTest::newRow("no administrator beside the shop")
        << "no administrator" << "" << QStringList{"Login/Logout", login};
    // On m_noAdmin the right server login leads to ManageUsers, where only the first administrator
    // could be created.
    QTest::newRow("no administrator beside the shop, server login")
        << "no administrator" << "right" << QStringList{"Login/Logout", login, "ManageUsers"};
    // A login the server lets in unlocks nothing it may not do itself.
    QTest::newRow("first start again, login without rights")
        << "first start" << "norights" << QStringList{login, login, "LoginDialog"};
    QTest::newRow("no administrator beside the shop, login without rights")
        << "no administrator" << "norights" << QStringList{"Login/Logout", login, login};
    QTest::newRow("no inventory database, login without rights")
        << "no inventory chosen" << "norights" << QStringList{"Login/Logout", login, login};
    // Without a saved login nothing tells a new shop: no session opens.
    QTest::newRow("settings name no login") << "no login" << "" << QStringList{"ServerSettingsDialog"};
    // A saved login that sees no shop is a new shop's: its databases are made, nobody gets in.
    QTest::newRow("saved login sees no inventory database")
        << "login sees none" << "" << QStringList{"Login/Logout", "ManageDatabases"};
}

// A till of a working shop whose settings file was edited, or whose inventory
// database has no administrator beside the shop's: no session without the
// server's login or a user's; with the server's login, the way the route offers.
void LoginTest::routesToASession()
{
    QFETCH(QString, route);
    QFETCH(QString, serverPassword);
    QFETCH(QStringList, windows);
    // Only the "no administrator" route starts on m_noAdmin; every other route starts on m_shop
    // with settings edited below.
    activate(route == QLatin1String("no administrator") ? m_noAdmin : m_shop);
    QSettings* settings = AppContext::instance()->settings;
    // Five routes forget the chosen inventory database, so the till must ask which one to use.
    if (route == QLatin1String("no inventory chosen") || route == QLatin1String("server down")
        || route == QLatin1String("no server chosen") || route == QLatin1String("no login")
        || route == QLatin1String("login sees none"))
        settings->remove(QStringLiteral("ACTIVE_INVENTORY_DB"));
    // With server, port, user and password all removed, the till has no saved login and only
    // offers the server settings.
    if (route == QLatin1String("no login")) {
        for (const char* key : {"DB_SERVER", "DB_PORT", "DB_USER", "DB_PASSWORD"})
            settings->remove(QLatin1String(key));
    }
    if (route == QLatin1String("login sees none")) {
        settings->setValue(QStringLiteral("DB_USER"), QStringLiteral("tv_blind"));
        settings->setValue(QStringLiteral("DB_PASSWORD"), QStringLiteral("blind pw"));
    }
    if (route == QLatin1String("no server chosen"))
        settings->remove(QStringLiteral("DB_SERVER"));
    // Port 1 makes the server unreachable for this route.
    if (route == QLatin1String("server down"))
        settings->setValue(QStringLiteral("DB_PORT"), 1);
    if (route == QLatin1String("first start"))
        settings->setValue(QStringLiteral("FIRST_TIME_START"), 1);

    // Walk picks m_shop's inventory whenever ManageDatabases appears in a route.
    Walk walk(serverPassword, m_shop.inventory.name());
    MainWindow window;
    QTest::qWait(300);
    // Joins the recorded windows into the failure message, so a wrong route can be read without a
    // debugger.
    QVERIFY2(walk.windows == windows, qPrintable(walk.windows.join(QStringLiteral(" | "))));
    QVERIFY(locked(window));
    QVERIFY(!AppContext::instance()->sessionOpen);
    QVERIFY(AppContext::instance()->roleName.isEmpty());
    // True only in the "first start again, server login" row, the one route whose list contains
    // SettingsDialog; the permission must have been granted there.
    QCOMPARE(walk.settingsManageDatabases, windows.contains(QStringLiteral("SettingsDialog")));
    // The saved login that sees none has none to pick.
    if (windows.contains(QStringLiteral("ManageDatabases")))
        QCOMPARE(settings->value(QStringLiteral("ACTIVE_INVENTORY_DB")).toString(),
                 route == QLatin1String("login sees none") ? QString() : m_shop.inventory.name());
    // Without an administrator in the inventory, the sales database is not opened at all.
    if (route == QLatin1String("no administrator"))
        QVERIFY(!DatabaseManager::instance()->salesOpen);
}

void LoginTest::foreignLoginOpensNothing_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("serverLogin");
    QTest::addColumn<QStringList>("windows");
    const QString login = QStringLiteral("Database Server Login");
    // A login of a pair of its own would choose its own inventory, whose
    // ADMINISTRATOR then opened the shop's sales through the saved login.
    QTest::newRow("no inventory database, a pair's own login")
        << "no inventory chosen" << "foreign" << QStringList{"Login/Logout", login, login};
    // Writing the users is not writing the shop: products and stock too.
    QTest::newRow("no inventory database, login writing only users")
        << "no inventory chosen" << "usersonly" << QStringList{"Login/Logout", login, login};
    // On a first start the refused login is followed by the login dialog, as in the norights row
    // of routesToASession.
    QTest::newRow("first start again, login writing only users")
        << "first start" << "usersonly" << QStringList{login, login, "LoginDialog"};
    QTest::newRow("no administrator beside the shop, login writing only users")
        << "no administrator" << "usersonly" << QStringList{"Login/Logout", login, login};
}

// A server login typed to choose or repair an inventory must be able to write
// the shop's: a login that may not gets no further than its refusal.
void LoginTest::foreignLoginOpensNothing()
{
    QFETCH(QString, route);
    QFETCH(QString, serverLogin);
    QFETCH(QStringList, windows);
    activate(route == QLatin1String("no administrator") ? m_noAdmin : m_shop);
    QSettings* settings = AppContext::instance()->settings;
    if (route == QLatin1String("no inventory chosen"))
        settings->remove(QStringLiteral("ACTIVE_INVENTORY_DB"));
    if (route == QLatin1String("first start"))
        settings->setValue(QStringLiteral("FIRST_TIME_START"), 1);
    // Recorded before the start so the check at 442 proves none of these logins changed the chosen
    // inventory database.
    const QString inventoryBefore = settings->value(QStringLiteral("ACTIVE_INVENTORY_DB")).toString();

    // Walk would pick m_foreign's inventory if ManageDatabases opened; the expected lists show it
    // never does.
    Walk walk(serverLogin, m_foreign.inventory.name());
    MainWindow window;
    QTest::qWait(300);
    QVERIFY2(walk.windows == windows, qPrintable(walk.windows.join(QStringLiteral(" | "))));
    QCOMPARE(settings->value(QStringLiteral("ACTIVE_INVENTORY_DB")).toString(), inventoryBefore);
    QVERIFY(locked(window));
    QVERIFY(!AppContext::instance()->sessionOpen);
    QVERIFY(!walk.settingsManageDatabases);
    // The connections use the saved server login again, so the typed one was not kept after its
    // refusal.
    QCOMPARE(DatabaseManager::instance()->userName, TestDatabase::server().user);
}

// Locked on a database without an administrator, the till gets back to the
// shop's with the server's login, from the User menu.
void LoginTest::lockedTillChangesDatabase()
{
    activate(m_noAdmin);
    // An empty server password makes this Walk cancel the prompt, leaving the till locked on
    // m_noAdmin.
    auto walk = std::make_unique<Walk>(QString(), QString());
    MainWindow window;
    QTest::qWait(300);
    QVERIFY(locked(window));
    auto* change = window.findChild<QAction*>(QStringLiteral("actionChange_Database"));
    QVERIFY(change && change->isEnabled());

    // Assigning the new Walk destroys the first, together with its responder, so only the new one
    // answers the Change Database windows.
    walk = std::make_unique<Walk>(QStringLiteral("right"), m_shop.inventory.name());
    change->trigger();
    QTest::qWait(300);
    QCOMPARE(walk->windows, (QStringList{"Database Server Login", "ManageDatabases", "LoginDialog"}));
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("ACTIVE_INVENTORY_DB")).toString(),
             m_shop.inventory.name());
    // Resetting the Walk stops its self-queuing step, so the ModalResponder below is the only one
    // answering the login.
    walk.reset();

    ModalResponder responder;
    responder.answerWith(typeLogin(QStringLiteral("admin"), QStringLiteral("Secret")));
    window.findChild<QAction*>(QStringLiteral("actionLogin"))->trigger();
    QVERIFY(responder.waitDone());
    QVERIFY(unlocked(window));
    // Change Database is offered only while locked and is disabled again once a session opens.
    QVERIFY(!change->isEnabled());
}

void LoginTest::administratorPasswordWithServerLogin_data()
{
    // "reader" is replaced in the test by tv_reader, a user created there with SELECT on the
    // pair's inventory only.
    QTest::addColumn<QString>("serverUser"); // "reader": may only read the inventory database
    QTest::addColumn<QString>("serverPassword");
    QTest::addColumn<QString>("administrator");
    QTest::addColumn<QString>("told");
    const ServerParameters server = TestDatabase::server();
    // "ANN" in capitals still finds ann, so the administrator lookup ignores the case of the login
    // name.
    QTest::newRow("server login, administrator")
        << server.user << server.password << "ANN" << "The new password is set. Please log in with it.";
    QTest::newRow("wrong server login") << server.user << "wrong" << "ann" << "The database server refused this login.";
    // sam exists but holds role 2, so the lookup finds no ADMINISTRATOR of that name and changes
    // nothing.
    QTest::newRow("not an administrator")
        << server.user << server.password << "sam"
        << "The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.";
    QTest::newRow("server login that may only read")
        << "reader" << "read pw" << "ann" << "This login to the database server may not write the inventory database.";
}

// A shop upgraded from old password forms whose administrator's form lost its
// bytes: the upgrade says how to get back in, and whoever types the server's
// login (one that may write the inventory database) sets that administrator's
// password at the login screen, who then logs in.
void LoginTest::administratorPasswordWithServerLogin()
{
    QFETCH(QString, serverUser);
    QFETCH(QString, serverPassword);
    QFETCH(QString, administrator);
    QFETCH(QString, told);
    // A pair of its own, so its old password forms and version never touch m_shop.
    ShopDatabases shop(QStringLiteral("oldforms"));
    QString error;
    QVERIFY2(shop.create(&error), qPrintable(error));
    // The comment at 1119 says this form is shared with another PIN; the test expects "000052" to
    // be refused at the first login.
    QVERIFY(shop.addUserWithHash(QStringLiteral("ann"), PasswordHash::oldForm(QStringLiteral("000052")), 1));
    QVERIFY(shop.addUserWithHash(QStringLiteral("sam"), PasswordHash::oldForm(QStringLiteral("Old pw 7315")), 2));
    // Setting DB_VERSION to this value makes the start run the database upgrade, whose two boxes
    // are queued first.
    QVERIFY(shop.inventory.exec(QStringLiteral("UPDATE tblTillvane SET DB_VERSION = 'INVENTORY_18.0.0'")));
    QSqlQuery server(TestDatabase::serverConnection());
    const QString reader = QStringLiteral("'tv_reader'@'%'");
    if (serverUser == QLatin1String("reader")) {
        QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER %1 IDENTIFIED BY 'read pw'").arg(reader)));
        QVERIFY(server.exec(QStringLiteral("GRANT SELECT ON `%1`.* TO %2").arg(shop.inventory.name(), reader)));
        serverUser = QStringLiteral("tv_reader");
    }
    // The guard drops tv_reader at scope exit, even when a QVERIFY returns early; IF EXISTS covers
    // the rows that never created it.
    const auto dropReader = qScopeGuard([reader] {
        QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS %1").arg(reader));
    });
    activate(shop);
    // The program starts without connections: it checks, and upgrades, the database.
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();

    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // the upgrade
    responder.answer(QMessageBox::Ok); // the passwords that could not be carried over
    QString status;
    bool loggedIn = false;
    // The first attempt types the old PIN, which fails, and captures labelStatus at once. The
    // retry runs from a zero timer, so the windows opened by Set Administrator Password are
    // answered by the next queued answers after this answer has returned.
    responder.answerWith([&](QWidget* login) {
        typeLogin(QStringLiteral("ann"), QStringLiteral("000052"))(login);
        status = login->findChild<QLabel*>(QStringLiteral("labelStatus"))->text();
        QTimer::singleShot(0, login, [&, login] {
            login->findChild<QPushButton*>(QStringLiteral("pushAdministratorPassword"))->click();
            typeLogin(QStringLiteral("ann"), QStringLiteral("n3w admin pw"))(login);
            // A successful login closes the dialog, so visibility tells whether the new password
            // let ann in; otherwise the dialog is cancelled so the start can end.
            loggedIn = !login->isVisible();
            if (!loggedIn)
                login->findChild<QPushButton*>(QStringLiteral("buttonCancel"))->click();
        });
    });
    // Answers the server's login prompt opened by Set Administrator Password.
    responder.answerWith(typeServerLogin(serverUser, serverPassword));
    // The server's login is checked before the administrator is asked for.
    if (serverPassword != QLatin1String("wrong") && serverUser != QLatin1String("tv_reader")) {
        // Fills the administrator prompt's login name and both password fields with the same
        // value, so a mismatch cannot be the cause of a refusal.
        responder.answerWith([administrator](QWidget* prompt) {
            const QString password = QStringLiteral("n3w admin pw");
            prompt->findChild<QLineEdit*>(QStringLiteral("lineLoginName"))->setText(administrator);
            prompt->findChild<QLineEdit*>(QStringLiteral("linePassword"))->setText(password);
            prompt->findChild<QLineEdit*>(QStringLiteral("lineRepeatPassword"))->setText(password);
            prompt->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    }
    responder.answer(QMessageBox::Ok); // what became of it
    MainWindow window;
    // Titles of the windows seen are joined into the failure message if the queue was not used up.
    QVERIFY2(responder.waitDone(), qPrintable(titles(responder).join(QStringLiteral(" | "))));
    QTest::qWait(200);
    // The second box of the upgrade names the Set Administrator Password route; the check on its
    // text proves the upgrade tells how to get back in.
    QCOMPARE(responder.seen[1].title, QStringLiteral("Main Database Upgrade"));
    QVERIFY2(responder.seen[1].text.contains(QStringLiteral("(\"Set Administrator Password...\") by whoever types a "
                                                            "login to the database server")),
             qPrintable(responder.seen[1].text));
    // "(1)": the failed old-PIN attempt is the first one counted.
    QCOMPARE(status, QStringLiteral("Login failed. Please try again (1)"));
    QCOMPARE(responder.seen.last().text, told);
    // Success is decided by the wording of told, so only the first row expects a login, an
    // unlocked window and the ADMINISTRATOR role.
    const bool set = told.startsWith(QLatin1String("The new password is set"));
    QCOMPARE(loggedIn, set);
    QCOMPARE(unlocked(window), set);
    if (set)
        QCOMPARE(AppContext::instance()->roleName, QStringLiteral("ADMINISTRATOR"));
    // sam's password is as it was.
    QCOMPARE(rows(shop.inventory.connection(), "SELECT PASSWORD FROM tblUsers WHERE LOGIN_NAME = 'sam'"),
             QStringList{PasswordHash::oldForm(QStringLiteral("Old pw 7315"))});
}

void LoginTest::noAdministratorOnlyCreatesOne_data()
{
    QTest::addColumn<bool>("create");
    QTest::newRow("administrator created") << true;
    QTest::newRow("closed without one") << false;
}

// An inventory database without an administrator, beside the shop's sales: the
// one thing open is creating that administrator, who then logs in like anyone.
void LoginTest::noAdministratorOnlyCreatesOne()
{
    QFETCH(bool, create);
    // A pair of its own with only sam (role 2), so the administrator created here never reaches
    // m_shop.
    ShopDatabases shop(QStringLiteral("first"));
    QString error;
    QVERIFY2(shop.create(&error), qPrintable(error));
    QVERIFY(shop.addUser(QStringLiteral("sam"), QStringLiteral("pw"), 2));
    activate(shop);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // the tip: no administrator
    // Beside the other shops' databases, only someone the server trusts makes
    // one, through the login typed.
    QSqlQuery server(TestDatabase::serverConnection());
    // tv_owner may do anything in this inventory and holds nothing on the sales database or the
    // other pairs.
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_owner'@'%' IDENTIFIED BY 'owner pw'")));
    QVERIFY(server.exec(QStringLiteral("GRANT ALL ON `%1`.* TO 'tv_owner'@'%'").arg(shop.inventory.name())));
    const auto dropOwner = qScopeGuard([] {
        QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS 'tv_owner'@'%'"));
    });
    responder.answerWith(typeServerLogin(QStringLiteral("tv_owner"), QStringLiteral("owner pw")));
    QString editorLogin;
    bool lockedMeanwhile = false;
    bool anyModule = true;
    bool salesClosed = false;
    QStringList visibleUsers;
    QStringList shownLabels;
    // Records the state while ManageUsers is open: visible captions, lock state, permissions,
    // sales connection, the login in use and the visible controls. The checks follow after the
    // window returns.
    responder.answerWith([&](QWidget* users) {
        for (const QLabel* label : users->findChildren<QLabel*>()) {
            if (label->isVisible())
                shownLabels << label->text();
        }
        // The window under construction: its start-up runs this.
        lockedMeanwhile = locked(*qobject_cast<MainWindow*>(AppContext::instance()->mainWindow));
        // Tries every module id from 0 to 17; any grant at all makes anyModule true, and the test
        // requires none.
        anyModule = false;
        for (int module = 0; module <= 17; ++module)
            anyModule = anyModule || AppContext::instance()->hasPermission(module);
        salesClosed = !DatabaseManager::instance()->salesOpen;
        // The connection's login at this moment: it must be the typed tv_owner, not the saved one.
        editorLogin = DatabaseManager::instance()->userName;
        // Collects which of the users table and the four buttons are visible; the expected list is
        // empty, so the editor shows only the fields for the first administrator.
        auto* table = users->findChild<QTableView*>(QStringLiteral("tableView"));
        if (table->isVisible())
            visibleUsers << QStringLiteral("table");
        for (const char* button :
             {"pushButtonUpdate", "pushButtonDelete", "pushRolesManagement", "pushPasswordRecovery"}) {
            if (users->findChild<QPushButton*>(QLatin1String(button))->isVisible())
                visibleUsers << QLatin1String(button);
        }
        auto* role = users->findChild<QComboBox*>(QStringLiteral("comboRole"));
        // The role is fixed to ADMINISTRATOR and cannot be changed.
        QCOMPARE(role->currentText(), QStringLiteral("ADMINISTRATOR"));
        QVERIFY(!role->isEnabled());
        if (!create) {
            users->close();
            return;
        }
        // The field name editRepeastPassword is used as the editor names it.
        for (const auto& field : {std::make_pair("editFirstName", "Ada"), std::make_pair("editLastName", "Boss"),
                                  std::make_pair("editLoginName", "boss"), std::make_pair("editPassword", "n3w pw"),
                                  std::make_pair("editRepeastPassword", "n3w pw")})
            users->findChild<QLineEdit*>(QLatin1String(field.first))->setText(QLatin1String(field.second));
        // The click is deferred to a zero timer so the boxes Add opens are answered by the next
        // queued answers after this one returns.
        QTimer::singleShot(0, users->findChild<QPushButton*>(QStringLiteral("pushButtonAdd")), &QPushButton::click);
    });
    bool salesClosedAtLogin = false;
    QString addedTip;
    if (create) {
        // After Add: a box about noting the password, a tip read from txtMessage, the login
        // dialog, and a final box.
        responder.answer(QMessageBox::Ok); // make a note of the password
        responder.answerWith([&addedTip](QWidget* tip) {
            addedTip = tip->findChild<QTextEdit*>(QStringLiteral("txtMessage"))->toPlainText();
            tip->close();
        });
        // The sales database stays closed until an administrator logged in: sam may not open the till.
        responder.answerWith([&salesClosedAtLogin](QWidget* login) {
            // Read when the login dialog appears: the sales database must still be closed.
            salesClosedAtLogin = !DatabaseManager::instance()->salesOpen;
            // sam's login is typed and the final box below answers its outcome; the window stays
            // locked afterwards.
            typeLogin(QStringLiteral("sam"), QStringLiteral("pw"))(login);
        });
        responder.answer(QMessageBox::Ok);
    }
    MainWindow window;
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Login/Logout"));
    QCOMPARE(responder.seen[1].title, QStringLiteral("Database Server Login"));
    QCOMPARE(responder.seen[2].className, QStringLiteral("ManageUsers"));
    QVERIFY(lockedMeanwhile);
    QVERIFY(!anyModule);
    QVERIFY(salesClosed);
    QCOMPARE(editorLogin, QStringLiteral("tv_owner"));
    QCOMPARE(visibleUsers, QStringList());
    // Every field the administrator fills in keeps its caption.
    for (const char* caption : {"First Name", "Last Name", "Login Name", "Password", "Repeat Password", "Role"})
        QVERIFY2(shownLabels.contains(QLatin1String(caption)), caption);
    // The saved login is the till's again.
    QCOMPARE(DatabaseManager::instance()->userName, TestDatabase::server().user);
    // Closing ManageUsers without adding anyone ends after exactly three windows, locked and with
    // the sales database closed.
    if (!create) {
        QCOMPARE(responder.seen.size(), 3);
        QVERIFY(locked(window));
        QVERIFY(!AppContext::instance()->sessionOpen);
        QVERIFY(!DatabaseManager::instance()->salesOpen);
        return;
    }
    QVERIFY(salesClosedAtLogin);
    // The tip names no button the editor hid.
    QVERIFY2(addedTip.startsWith(QStringLiteral("Log in as this ADMINISTRATOR user now.")), qPrintable(addedTip));
    QVERIFY(!addedTip.contains(QStringLiteral("Roles & Permissions")));
    QCOMPARE(responder.seen.last().text,
             QStringLiteral("This inventory database has just got its first ADMINISTRATOR user: the program opens "
                            "after that ADMINISTRATOR has logged in once."));
    // Even after the administrator exists and sam has tried, the window stays locked with sales
    // closed until that administrator logs in.
    QVERIFY(locked(window));
    QVERIFY(!DatabaseManager::instance()->salesOpen);
    // The login goes through the User menu's Login action, the way a person would retry.
    responder.answerWith(typeLogin(QStringLiteral("boss"), QStringLiteral("n3w pw")));
    window.findChild<QAction*>(QStringLiteral("actionLogin"))->trigger();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.last().className, QStringLiteral("LoginDialog"));
    QVERIFY(unlocked(window));
    QCOMPARE(AppContext::instance()->loginName, QStringLiteral("boss"));
    QCOMPARE(AppContext::instance()->roleName, QStringLiteral("ADMINISTRATOR"));
    QVERIFY(DatabaseManager::instance()->salesOpen);
    // The one user added is that administrator; sam was not touched.
    QCOMPARE(rows(shop.inventory.connection(), "SELECT u.LOGIN_NAME, r.NAME FROM tblUsers u JOIN tblRoles r ON "
                                              "u.ROLE_ID = r.ID ORDER BY u.ID"),
             (QStringList{"sam|SALES PERSON", "boss|ADMINISTRATOR"}));
}

void LoginTest::shopDataNeedsServerLogin_data()
{
    QTest::addColumn<QString>("held");
    QTest::addColumn<bool>("shopData");
    // A freshly created pair holds nothing, so it must not count as a shop's data.
    QTest::newRow("new shop") << "" << false;
    QTest::newRow("a product") << "product" << true;
    QTest::newRow("a sale") << "sale" << true;
    QTest::newRow("sales database gone") << "no sales database" << true;
}

// A shop's databases are known by what they hold: only empty ones, or ones
// that can not be read, are no shop's.
void LoginTest::shopDataNeedsServerLogin()
{
    QFETCH(QString, held);
    QFETCH(bool, shopData);
    ShopDatabases shop(QStringLiteral("data"));
    QString error;
    QVERIFY2(shop.create(&error), qPrintable(error));
    activate(shop);
    if (held == QLatin1String("product")) {
        // The category with ID 90 is inserted first because the product row refers to it through
        // CATEGORY_ID.
        QVERIFY(shop.inventory.exec(QStringLiteral("INSERT INTO tblProductCategories (ID, NAME) VALUES (90, 'Tea')")));
        QVERIFY(shop.inventory.exec(QStringLiteral("INSERT INTO tblProducts (CATEGORY_ID, PRODUCT_CODE, NAME) VALUES "
                                                   "(90, 'T1', 'Tea')")));
    } else if (held == QLatin1String("sale")) {
        QVERIFY(shop.sales.exec(QStringLiteral("INSERT INTO tblSalesTransactions (USER_ID, TIME_STAMP, STATUS) VALUES "
                                               "('sam', NOW(), 0)")));
    } else if (held == QLatin1String("no sales database")) {
        // Names a sales database that does not exist; the row expects holdsShopData to report shop
        // data still.
        AppContext::instance()->settings->setValue(QStringLiteral("ACTIVE_SALES_DB"), QStringLiteral("tv_gone"));
    }
    QCOMPARE(LoginQueries::holdsShopData(), shopData);
}

void LoginTest::cancelKeepsLockedThenLogin()
{
    activate(m_shop);
    ModalResponder responder;
    // answerText answers by a button's text, here the login dialog's Cancel.
    responder.answerText(QStringLiteral("Cancel"));
    MainWindow window;
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].className, QStringLiteral("LoginDialog"));
    QVERIFY(locked(window));
    // Both databases work, and the login screen says so.
    for (const char* button : {"pushInvDBStatus", "pushSalesDBStatus"})
        QVERIFY2(window.findChild<QPushButton*>(QLatin1String(button))->text().endsWith(QStringLiteral("ON")), button);
    // Exit stays usable while locked, so the program can still be closed.
    QVERIFY(window.findChild<QAction*>(QStringLiteral("actionExit"))->isEnabled());

    // Escape is a cancel too.
    responder.answerWith([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    window.findChild<QAction*>(QStringLiteral("actionLogin"))->trigger();
    QVERIFY(responder.waitDone());
    QVERIFY(locked(window));

    // "SAM" in capitals: the stored login name "sam" is what ends up in the context, as checked
    // next.
    responder.answerWith(typeLogin(QStringLiteral("SAM"), QStringLiteral("pw")));
    window.findChild<QAction*>(QStringLiteral("actionLogin"))->trigger();
    QVERIFY(responder.waitDone());
    QCOMPARE(AppContext::instance()->loginName, QStringLiteral("sam"));
    QCOMPARE(AppContext::instance()->roleName, QStringLiteral("SALES PERSON"));
    QCOMPARE(AppContext::instance()->roleId, QStringLiteral("2"));
    // The SALES PERSON role opens module 0 only.
    QCOMPARE(AppContext::instance()->permittedModules, QList<int>{0});
    QVERIFY(unlocked(window));
}

namespace {

// The windows in the order of their first paint.
class FirstPaints : public QObject
{
public:
    // Installed on the application, so it sees paint events of every widget created after this
    // point.
    FirstPaints() { qApp->installEventFilter(this); }
    // Removed on destruction so later tests are not slowed or affected by it.
    ~FirstPaints() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()) {
            // Records the class of the top-level window owning the painted widget, once, at its
            // first paint; later paints are ignored.
            const QString name = QString::fromLatin1(static_cast<QWidget*>(object)->window()->metaObject()->className());
            if (!windows.contains(name))
                windows << name;
        }
        // Returning false lets every paint event go on to its widget.
        return false;
    }

    QStringList windows;
};

} // namespace

// The login is on the screen first; the locked window then shows maximized
// behind it, without the login being answered.
void LoginTest::windowShowsBehindThePaintedLogin()
{
    activate(m_shop);
    FirstPaints paints;
    ModalResponder responder;
    bool shownBehind = false;
    responder.answerWith([&shownBehind](QWidget* login) {
        // The login dialog's parent is the main window being started.
        QWidget* window = login->parentWidget();
        // Waits inside the answer, while the login is still open, for the main window to become
        // visible and maximized; 5000 ms is the limit.
        shownBehind = QTest::qWaitFor([window] { return window->isVisible() && window->isMaximized(); }, 5000);
        login->findChild<QPushButton*>(QStringLiteral("buttonCancel"))->click();
    });
    MainWindow window;
    QVERIFY(responder.waitDone());
    QVERIFY(shownBehind);
    QVERIFY(window.isVisible() && window.isMaximized());
    QVERIFY(locked(window));
    // The login dialog must be the first window painted, before the main window.
    QCOMPARE(paints.windows.value(0), QStringLiteral("LoginDialog"));
    QVERIFY(paints.windows.contains(QStringLiteral("MainWindow")));
}

void LoginTest::logoutStartsOver()
{
    ModalResponder responder;
    answerAdminLogin(responder);
    MainWindow window;
    QVERIFY(responder.waitDone());
    QVERIFY(unlocked(window));
    QCOMPARE(AppContext::instance()->roleName, QStringLiteral("ADMINISTRATOR"));
    QVERIFY(AppContext::instance()->sessionOpen);

    // After Logout the login dialog opens again and is cancelled here.
    responder.answerText(QStringLiteral("Cancel"));
    window.findChild<QAction*>(QStringLiteral("actionLogout"))->trigger();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.last().className, QStringLiteral("LoginDialog"));
    QVERIFY(locked(window));
    // The last user stays in the context until the next login.
    QCOMPARE(AppContext::instance()->loginName, QStringLiteral("admin"));
    // but no longer counts as logged in (the server dialog hides the password),
    // and keeps no role: no module is open.
    QVERIFY(!AppContext::instance()->sessionOpen);
    QCOMPARE(AppContext::instance()->roleName, QString());
    QCOMPARE(AppContext::instance()->permittedModules, QList<int>());
    QVERIFY(!AppContext::instance()->hasPermission(0));
}

void LoginTest::changeDatabaseStartsOver()
{
    activate(m_shop);
    ModalResponder responder;
    // Clicked from a timer of its own: what the button opens is answered by the
    // responder, whose timer does not run inside its own answers.
    responder.answerWith([](QWidget* dialog) {
        QTimer::singleShot(0, dialog->findChild<QPushButton*>(QStringLiteral("pushChangeDB")), &QPushButton::click);
    });
    const ServerParameters server = TestDatabase::server();
    // Answers the server's login prompt opened by Change DB with the saved credentials.
    responder.answerWith(typeServerLogin(server.user, server.password));
    // Cancel closes ManageDatabases without a change; the login dialog that follows is cancelled
    // too.
    responder.answer(QMessageBox::Cancel); // the databases dialog, closed without a change
    responder.answerText(QStringLiteral("Cancel"));
    MainWindow window;
    QVERIFY(responder.waitDone());
    // Four windows: the login dialog, the server prompt, ManageDatabases and the login dialog
    // again.
    QCOMPARE(responder.seen.size(), 4);
    QCOMPARE(responder.seen[1].title, QStringLiteral("Database Server Login"));
    QCOMPARE(responder.seen[2].className, QStringLiteral("ManageDatabases"));
    QCOMPARE(responder.seen[3].className, QStringLiteral("LoginDialog"));
    QVERIFY(locked(window));
    // The stored login is the database manager's again.
    QCOMPARE(DatabaseManager::instance()->password, server.password);
}

void LoginTest::changeDatabaseNeedsServerLogin_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("port"); // empty: the saved one
    QTest::addColumn<QString>("refusal");
    const QString refused = QStringLiteral("The database server refused this login.");
    // An empty user makes the test cancel the prompt, and no refusal box is expected.
    QTest::newRow("cancelled") << QString() << QString() << QString() << QString();
    QTest::newRow("empty password") << TestDatabase::server().user << QString() << QString() << refused;
    QTest::newRow("wrong password") << TestDatabase::server().user << "wrong" << QString() << refused;
    // Port 1 cannot be reached; the expected message names the server's host and this port.
    QTest::newRow("server down") << TestDatabase::server().user << TestDatabase::server().password << "1"
                                 << QStringLiteral("The database server at %1, port 1 can not be reached. Please "
                                                   "make sure it is running and the connection settings name it.")
                                        .arg(TestDatabase::server().host);
}

// Without a server login typed, the login screen changes no database.
void LoginTest::changeDatabaseNeedsServerLogin()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, port);
    QFETCH(QString, refusal);
    activate(m_shop);
    // Applies the saved server login to the database connections, since this test runs the dialog
    // without a MainWindow.
    ServerLogin::fromSettings().useForDatabases();
    // The port is changed only after that, so it affects the check of the login typed at Change
    // DB.
    if (!port.isEmpty())
        AppContext::instance()->settings->setValue(QStringLiteral("DB_PORT"), port);
    LoginResult result;
    LoginDialog dialog(nullptr);
    // The dialog writes its outcome into this local LoginResult.
    dialog.loginResult = &result;
    // Shown so that the visibility check at the end means something.
    dialog.show();
    ModalResponder responder;
    // A cancel is one window; a typed login is the prompt plus one refusal box answered with Ok.
    if (user.isEmpty()) {
        responder.answer(QMessageBox::Cancel);
    } else {
        responder.answerWith(typeServerLogin(user, password));
        responder.answer(QMessageBox::Ok);
    }
    dialog.findChild<QPushButton*>(QStringLiteral("pushChangeDB"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Database Server Login"));
    if (!user.isEmpty()) {
        QCOMPARE(responder.seen.size(), 2);
        QCOMPARE(responder.seen[1].text, refusal);
    }
    // The dialog stays open with the result still cancelled and no role: nothing was changed.
    QVERIFY(result.cancelled);
    QVERIFY(result.roleName.isEmpty());
    QVERIFY(dialog.isVisible());
}

// The login typed at Change DB may write the shop's inventory, and reads
// another pair's: that one is not chosen through it.
void LoginTest::changeDatabaseOnlyToAWritableOne()
{
    activate(m_shop);
    ServerLogin::fromSettings().useForDatabases();
    QSqlQuery server(TestDatabase::serverConnection());
    // tv_shopowner may write m_shop's inventory but only read m_foreign's, so the foreign one
    // shows in the list yet must be refused.
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_shopowner'@'%' IDENTIFIED BY 'owner pw'")));
    const auto dropOwner = qScopeGuard([] {
        QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS 'tv_shopowner'@'%'"));
    });
    QVERIFY(server.exec(QStringLiteral("GRANT ALL ON `%1`.* TO 'tv_shopowner'@'%'").arg(m_shop.inventory.name())));
    QVERIFY(server.exec(
        QStringLiteral("GRANT SELECT ON `%1`.* TO 'tv_shopowner'@'%'").arg(m_foreign.inventory.name())));
    LoginResult result;
    LoginDialog dialog(nullptr);
    dialog.loginResult = &result;
    dialog.show();
    ModalResponder responder;
    responder.answerWith(typeServerLogin(QStringLiteral("tv_shopowner"), QStringLiteral("owner pw")));
    const QString foreign = m_foreign.inventory.name();
    responder.answerWith([foreign](QWidget* databases) {
        auto* combo = databases->findChild<QComboBox*>(QStringLiteral("comboInventoryDatabases"));
        // The pick and close run from a zero timer, after the dialog has finished opening; closing
        // is what submits the choice.
        QTimer::singleShot(0, databases, [combo, foreign, databases] {
            combo->setCurrentIndex(combo->findText(foreign));
            databases->close();
        });
    });
    // Ok acknowledges the "Inventory Database" refusal box.
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushChangeDB"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 3);
    QCOMPARE(responder.seen[1].className, QStringLiteral("ManageDatabases"));
    QCOMPARE(responder.seen[2].title, QStringLiteral("Inventory Database"));
    QCOMPARE(responder.seen[2].text, QStringLiteral("The database server login typed for this choice may not write the "
                                                    "inventory database %1 (its products, stock and users). It was "
                                                    "not chosen.")
                                         .arg(foreign));
    // The chosen inventory database is still m_shop's, and the connections are back on the saved
    // login.
    QCOMPARE(AppContext::instance()->settings->value(QStringLiteral("ACTIVE_INVENTORY_DB")).toString(),
             m_shop.inventory.name());
    QCOMPARE(DatabaseManager::instance()->userName, TestDatabase::server().user);
}

void LoginTest::settingsDatabaseChangeStartsOver()
{
    ModalResponder responder;
    answerAdminLogin(responder);
    MainWindow window;
    QVERIFY(responder.waitDone());
    QVERIFY(unlocked(window));

    // Settings, MySql Server, Manage Databases: another inventory database.
    responder.answerWith([](QWidget* dialog) {
        auto* settings = qobject_cast<SettingsDialog*>(dialog);
        settings->setCurrentPage(SettingsDialog::MYSQL_SERVER);
        QTimer::singleShot(0, settings->findChild<QPushButton*>(QStringLiteral("pushDatabases")), &QPushButton::click);
    });
    // Picks m_noAdmin's inventory and closes ManageDatabases, then closes the SettingsDialog on a
    // timer so the window can start over.
    responder.answerWith([this, &window](QWidget* databases) {
        auto* combo = databases->findChild<QComboBox*>(QStringLiteral("comboInventoryDatabases"));
        combo->setCurrentIndex(combo->findText(m_noAdmin.inventory.name()));
        databases->close();
        QTimer::singleShot(0, window.findChild<SettingsDialog*>(), &QDialog::close);
    });
    // The box about the new database having no administrator, then the server's login, then
    // ManageUsers closed unused.
    responder.answer(QMessageBox::Ok); // no administrator there
    const ServerParameters server = TestDatabase::server();
    responder.answerWith(typeServerLogin(server.user, server.password));
    responder.answerWith([](QWidget* users) { users->close(); });
    // Called directly instead of through the menu action.
    window.on_actionSettings_triggered();
    QVERIFY(responder.waitDone());
    // Six windows: SettingsDialog, ManageDatabases and the four of the start-over on m_noAdmin.
    QCOMPARE(responder.seen.size(), 6);
    QCOMPARE(responder.seen[2].className, QStringLiteral("ManageDatabases"));
    // The window logged out and starts over on the new database, which has no
    // administrator yet: only the first one can be created, by someone the server trusts.
    QCOMPARE(responder.seen[3].title, QStringLiteral("Login/Logout"));
    QCOMPARE(responder.seen[4].title, QStringLiteral("Database Server Login"));
    QCOMPARE(responder.seen[5].className, QStringLiteral("ManageUsers"));
    QVERIFY(locked(window));
}

// A new inventory database holds no user: whoever made it, even before any
// login, starts over on it and can only create its first administrator.
void LoginTest::newInventoryDatabaseStartsOver()
{
    // The err_msg_18 message is switched off for this test and switched back on at its end.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_18")).show = false;
    // The database is created beforehand; its name is what the test types into the new-database
    // prompt.
    TestDatabase created(QStringLiteral("walkinv"));
    QVERIFY(created.create());
    ModalResponder responder;
    answerAdminLogin(responder);
    MainWindow window;
    QVERIFY(responder.waitDone());
    QVERIFY(unlocked(window));

    // The New Inventory DB button is clicked from a timer so its prompt is answered by the next
    // queued answer.
    responder.answerWith([](QWidget* databases) {
        QTimer::singleShot(0, databases->findChild<QPushButton*>(QStringLiteral("pushButtonNewInventoryDB")),
                           &QPushButton::click);
    });
    responder.answerWith([&created](QWidget* prompt) {
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(created.name());
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    // Closes the success box, then closes ManageDatabases on a timer so the start-over on the new
    // database begins.
    responder.answerWith([&window](QWidget* done) {
        done->close();
        QTimer::singleShot(0, window.findChild<QDialog*>(QStringLiteral("ManageDatabases")), &QDialog::close);
    });
    responder.answer(QMessageBox::Ok); // no administrator there
    // Beside the shop's databases: the server's login first.
    responder.answer(QMessageBox::Cancel);
    window.findChild<QAction*>(QStringLiteral("actionDatabases"))->trigger();
    QVERIFY(responder.waitDone());
    // Six windows, of which the last two are the start-over: the "Login/Logout" box and the
    // server's login prompt, which Cancel dismisses.
    QCOMPARE(responder.seen.size(), 6);
    QCOMPARE(responder.seen[1].className, QStringLiteral("ManageDatabases"));
    QCOMPARE(responder.seen[3].text, QStringLiteral("New Inventory Database opened successfully"));
    QCOMPARE(responder.seen[4].title, QStringLiteral("Login/Logout"));
    QCOMPARE(responder.seen[5].title, QStringLiteral("Database Server Login"));
    // After the start-over the sales database is closed and no session is open.
    QVERIFY(!DatabaseManager::instance()->salesOpen);
    QVERIFY(locked(window));
    QVERIFY(!AppContext::instance()->sessionOpen);
    MessageSettings::instance()->flag(QStringLiteral("err_msg_18")).show = true;
}

void LoginTest::attemptCounts()
{
    activate(m_shop);
    ServerLogin::fromSettings().useForDatabases();
    LoginResult result;
    LoginDialog dialog(nullptr);
    dialog.loginResult = &result;
    auto* user = dialog.findChild<QLineEdit*>(QStringLiteral("editUserName"));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"));
    auto* login = dialog.findChild<QPushButton*>(QStringLiteral("buttonLogin"));
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("labelStatus"));

    // With the password left empty every click is refused and counted: (1), then (2).
    user->setText(QStringLiteral("admin"));
    login->click();
    QCOMPARE(status->text(), QStringLiteral("Please enter valid User Name or Password (1)"));
    login->click();
    QCOMPARE(status->text(), QStringLiteral("Please enter valid User Name or Password (2)"));
    password->setText(QStringLiteral("wrong"));
    login->click();
    // A wrong password uses a different message but the same counter, now at 3; the result stays
    // cancelled.
    QCOMPARE(status->text(), QStringLiteral("Login failed. Please try again (3)"));
    QVERIFY(result.cancelled);
    password->setText(QStringLiteral("Secret"));
    login->click();
    // The right password fills the result with the login, its role name and role id "1".
    QVERIFY(!result.cancelled);
    QCOMPARE(result.loginName, QStringLiteral("admin"));
    QCOMPARE(result.roleName, QStringLiteral("ADMINISTRATOR"));
    QCOMPARE(result.roleId, QStringLiteral("1"));
}

void LoginTest::passwords_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exact") << "admin" << "Secret" << true;
    // The login name matches regardless of case; the password does not, as the next two rows show.
    QTest::newRow("user name case") << "ADMIN" << "Secret" << true;
    QTest::newRow("password case") << "admin" << "secret" << false;
    QTest::newRow("password upper") << "admin" << "SECRET" << false;
    QTest::newRow("quote") << "quote" << "it's" << true;
    QTest::newRow("quote wrong") << "quote" << "its" << false;
    QTest::newRow("backslash") << "slash" << "back\\slash" << true;
    QTest::newRow("backslash wrong") << "slash" << "backslash" << false;
    // Quote-laden text in both fields must match nobody.
    QTest::newRow("injection") << "admin' OR '1'='1" << "x' OR '1'='1" << false;
    QTest::newRow("other user's password") << "sam" << "Secret" << false;
    QTest::newRow("PIN") << "pin8" << "000008" << true;
    // Per the row names, the other PIN shares only its old form with the stored user's, so only
    // the exact PIN may open.
    QTest::newRow("PIN with the same empty old form") << "pin8" << "000125" << false;
    QTest::newRow("PIN with the same old form") << "pin52" << "000288" << false;
    QTest::newRow("PIN whose old form had a 4-byte character") << "pin160" << "000160" << true;
    QTest::newRow("next PIN") << "pin160" << "000161" << false;
}

void LoginTest::passwords()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    activate(m_shop);
    // Applies the saved login to the connections before checkPassword runs without any window.
    ServerLogin::fromSettings().useForDatabases();
    LoginResult result;
    QCOMPARE(opens(user, password, &result), accepted);
    // A refused check leaves the result marked cancelled; an accepted one clears it.
    QCOMPARE(result.cancelled, !accepted);
}

void LoginTest::hashComparedExactly()
{
    // The PASSWORD column's collation ignores letter case: a stored hash that
    // differs from the typed password's hash only in case must not let it in.
    QString password;
    QString hash;
    // Tries pw0, pw1 and so on until a hash holds both upper- and lower-case letters, so swapping
    // case yields a different string that a case-insensitive comparison would still see as equal.
    for (int i = 0; hash == hash.toUpper() || hash == hash.toLower(); ++i) {
        password = QStringLiteral("pw%1").arg(i);
        hash = PasswordHash::oldForm(password);
    }
    QString swapped = hash;
    // Swaps the case of every letter; digits and other characters stay as they are.
    for (QChar& c : swapped)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    // casey's stored hash differs from the right one only in letter case.
    QVERIFY(m_shop.addUserWithHash(QStringLiteral("casey"), swapped, 2));
    activate(m_shop);
    ServerLogin::fromSettings().useForDatabases();
    LoginResult result;
    QVERIFY(!opens(QStringLiteral("casey"), password, &result));
    QVERIFY(result.cancelled);
}

// A password stored by an older build opens its user once and is then kept in
// the current form; an old form that lost bytes (empty, or holding U+FFFD) opens
// nobody and stays as it is.
void LoginTest::oldFormAcceptedOnceAndReplaced()
{
    const QString oldForm = PasswordHash::oldForm(QStringLiteral("Old pw 7315"));
    // legacy holds the old form of its password; blank holds an empty one; shared holds a form
    // that another PIN shares.
    QVERIFY(m_shop.addUserWithHash(QStringLiteral("legacy"), oldForm, 2));
    QVERIFY(m_shop.addUserWithHash(QStringLiteral("blank"), QStringLiteral(""), 2));
    // 000052 and 000288 share this form.
    const QString sharedForm = PasswordHash::oldForm(QStringLiteral("000052"));
    QVERIFY(m_shop.addUserWithHash(QStringLiteral("shared"), sharedForm, 2));
    activate(m_shop);
    ServerLogin::fromSettings().useForDatabases();
    // Reads the first PASSWORD row for a login through a bound parameter; value(0) gives an empty
    // string when no row comes back.
    const auto stored = [this](const QString& login) {
        return rows(m_shop.inventory.connection(), "SELECT PASSWORD FROM tblUsers WHERE LOGIN_NAME = ?", {login})
            .value(0);
    };

    LoginResult result;
    // A password differing only in case is refused and leaves the old form untouched.
    QVERIFY(!opens(QStringLiteral("legacy"), QStringLiteral("old pw 7315"), &result));
    QCOMPARE(stored(QStringLiteral("legacy")), oldForm);
    QVERIFY(opens(QStringLiteral("legacy"), QStringLiteral("Old pw 7315"), &result));
    QCOMPARE(result.loginName, QStringLiteral("legacy"));
    // After the first success the stored value is in the current form and verifies against the
    // same password.
    const QString replaced = stored(QStringLiteral("legacy"));
    QVERIFY(PasswordHash::isCurrentForm(replaced));
    QCOMPARE(PasswordHash::verify(replaced, QStringLiteral("Old pw 7315")), PasswordHash::Match::Yes);
    QVERIFY(opens(QStringLiteral("legacy"), QStringLiteral("Old pw 7315"), &result));
    // A second login with the current form rewrites nothing: the stored string stays as it was.
    QCOMPARE(stored(QStringLiteral("legacy")), replaced);

    // The empty old form opens nobody, not even with an empty PIN.
    for (const char* pin : {"000008", "000125", ""})
        QVERIFY2(!opens(QStringLiteral("blank"), QLatin1String(pin), &result), pin);
    for (const char* pin : {"000288", "000052"})
        QVERIFY2(!opens(QStringLiteral("shared"), QLatin1String(pin), &result), pin);
    // shared's old form is left as it was after both refusals.
    QCOMPARE(stored(QStringLiteral("shared")), sharedForm);
}

void LoginTest::unusableDatabaseOpensNoSession_data()
{
    QTest::addColumn<bool>("reachable");
    QTest::newRow("server down") << false;
    QTest::newRow("users table unreadable") << true;
}

// A chosen inventory database that cannot be reached or read opens no session:
// the login dialog comes, and nothing lets anyone past it.
void LoginTest::unusableDatabaseOpensNoSession()
{
    QFETCH(bool, reachable);
    // A pair of its own, so renaming its users table leaves the shared pairs as they were.
    ShopDatabases broken;
    QString error;
    QVERIFY2(broken.create(&error), qPrintable(error));
    QVERIFY(broken.addUser(QStringLiteral("admin"), QStringLiteral("Secret"), 1));
    activate(broken);
    // Reachable: the server answers but tblUsers is gone. Otherwise port 1 makes the server
    // unreachable.
    if (reachable)
        QVERIFY(broken.inventory.exec(QStringLiteral("RENAME TABLE tblUsers TO tblUsersAway")));
    else
        AppContext::instance()->settings->setValue(QStringLiteral("DB_PORT"), 1);
    // The program starts without connections.
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();

    ModalResponder responder;
    bool loginShown = false;
    QString status;
    // The login dialog gets admin's right password and is cancelled if still open. Any other
    // window queues this answer again and is closed, so answering stops after the login dialog.
    std::function<void(QWidget*)> answer = [&](QWidget* window) {
        if (qobject_cast<LoginDialog*>(window)) {
            loginShown = true;
            typeLogin(QStringLiteral("admin"), QStringLiteral("Secret"))(window);
            status = window->findChild<QLabel*>(QStringLiteral("labelStatus"))->text();
            // A login that got through closed the dialog: no cancel then.
            if (window->isVisible())
                window->findChild<QPushButton*>(QStringLiteral("buttonCancel"))->click();
            return;
        }
        responder.answerWith(answer);
        window->close();
    };
    responder.answerWith(answer);
    MainWindow window;
    // A longer limit than the default wait.
    QVERIFY(responder.waitDone(10000));
    QVERIFY(loginShown);
    // Said as it is: not a wrong password.
    QCOMPARE(status, QStringLiteral("The users can not be read from the inventory database. Please check the database "
                                    "server (1)"));
    QVERIFY(locked(window));
    QVERIFY(!AppContext::instance()->sessionOpen);
    QVERIFY(AppContext::instance()->roleName.isEmpty());
    // No "Login/Logout" box appeared, so no route offered a way past the login.
    QVERIFY(!titles(responder).contains(QStringLiteral("Login/Logout")));
}

void LoginTest::recoveryLookUp_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // An unknown login with a quote in it gets the Error box.
    QTest::newRow("unknown") << "o'brien" << "Error" << "This user does not exist in the system.";
    QTest::newRow("not administrator") << "sam" << "Password Recovery"
                                       << "Please contact ADMINISTRATOR user of Tillvane for resetting your password. "
                                          "Only ADMINISTRATOR user has privileges to change or reset user's password.";
    QTest::newRow("administrator") << "admin" << "Password Recovery"
                                   << "You will asked to answer the security questions which you set at the time of "
                                      "user creation. On successful verification, you will be logged into the system.";
}

void LoginTest::recoveryLookUp()
{
    QFETCH(QString, user);
    QFETCH(QString, title);
    QFETCH(QString, text);
    activate(m_shop);
    ServerLogin::fromSettings().useForDatabases();
    LoginResult result;
    LoginDialog dialog(nullptr);
    dialog.loginResult = &result;
    ModalResponder responder;
    // The recovery prompt asks for the login name; each row types its user and submits.
    responder.answerWith([user](QWidget* prompt) {
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(user);
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    // Ok answers the box with the row's title and text; for admin, the SecurityQuestions window
    // follows and is cancelled.
    responder.answer(QMessageBox::Ok);
    if (user == QLatin1String("admin"))
        responder.answer(QMessageBox::Cancel); // the recovery questions, closed unanswered
    // Emits linkActivated directly, as clicking the forgot-password link would.
    emit dialog.findChild<QLabel*>(QStringLiteral("label_forgot_password"))->linkActivated(QStringLiteral("x"));
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen[0].title, QStringLiteral("Password Recovery"));
    QCOMPARE(responder.seen[1].title, title);
    QCOMPARE(responder.seen[1].text, text);
    if (user == QLatin1String("admin"))
        QCOMPARE(responder.seen[2].className, QStringLiteral("SecurityQuestions"));
    // No recovery path logs anyone in here, so the result stays cancelled.
    QVERIFY(result.cancelled);
}

void LoginTest::recoveryLogsIn()
{
    activate(m_shop);
    ServerLogin::fromSettings().useForDatabases();
    QSqlQuery query(m_shop.inventory.connection());
    // admin's ID links the stored answers to that user.
    QVERIFY(query.exec(QStringLiteral("SELECT ID FROM tblUsers WHERE LOGIN_NAME = 'admin'")) && query.next());
    const int adminId = query.value(0).toInt();
    const QStringList answers = {QStringLiteral("Elm Street"), QStringLiteral("Oslo"), QStringLiteral("Ms Berg")};
    // Stores three answers for questions 0 to 2, each hashed from its upper-cased text, so typed
    // answers are matched after the same upper-casing.
    for (int i = 0; i < 3; ++i) {
        query.prepare(QStringLiteral("INSERT INTO tblQuestions (USER_ID, QUESTION_ID, ANSWER) VALUES (:u, :q, :a)"));
        query.bindValue(QStringLiteral(":u"), adminId);
        query.bindValue(QStringLiteral(":q"), i);
        query.bindValue(QStringLiteral(":a"), PasswordHash::store(answers[i].toUpper()));
        QVERIFY(query.exec());
    }

    LoginResult result;
    LoginDialog dialog(nullptr);
    dialog.loginResult = &result;
    ModalResponder responder;
    responder.answerWith([](QWidget* prompt) {
        prompt->findChild<QLineEdit*>(QStringLiteral("lineEditValue"))->setText(QStringLiteral("admin"));
        prompt->findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
    });
    responder.answer(QMessageBox::Ok);
    // The three answers differ in case from those stored; the save button reads "Verify" in this
    // mode.
    responder.answerWith([](QWidget* questions) {
        // Answers are compared regardless of letter case.
        questions->findChild<QLineEdit*>(QStringLiteral("line_a0"))->setText(QStringLiteral("elm street"));
        questions->findChild<QLineEdit*>(QStringLiteral("line_a1"))->setText(QStringLiteral("OSLO"));
        questions->findChild<QLineEdit*>(QStringLiteral("line_a2"))->setText(QStringLiteral("Ms Berg"));
        auto* verify = questions->findChild<QPushButton*>(QStringLiteral("pushSave"));
        QCOMPARE(verify->text(), QStringLiteral("Verify"));
        // Clicked from a timer so the box it opens is answered by the next queued Ok.
        QTimer::singleShot(0, verify, &QPushButton::click);
    });
    responder.answer(QMessageBox::Ok); // "Verified successfully..."
    // Shown so its closing on success can be checked.
    dialog.show();
    emit dialog.findChild<QLabel*>(QStringLiteral("label_forgot_password"))->linkActivated(QStringLiteral("x"));
    QVERIFY(responder.waitDone());
    QVERIFY(!result.cancelled);
    QCOMPARE(result.loginName, QStringLiteral("admin"));
    QCOMPARE(result.roleName, QStringLiteral("ADMINISTRATOR"));
    // Verified answers log admin in: the result carries the ADMINISTRATOR role and the dialog has
    // closed.
    QVERIFY(!dialog.isVisible());
}

TILLVANE_TEST_MAIN(LoginTest)
#include "tst_login.moc"
