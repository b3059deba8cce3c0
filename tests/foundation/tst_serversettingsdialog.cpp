/*
 * Qt Test suite for the server settings dialog. Each test drives the dialog's line edits, check
 * box and buttons by object name, and answers its modal boxes and login prompt through
 * ModalResponder. It then checks the settings store, the dialog's serverChanged flag and the
 * DatabaseManager's connections and parameters. initTestCase creates an inventory database and two
 * extra server logins, init resets settings, messages and session state before every test, and
 * openConnections opens both manager connections for tests that must prove they survive or are
 * dropped. A ClearTextProbe stands in as a server and records what a client sends.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/serversettingsdialog.h"
#include "tests/support/cleartextprobe.h"
#include "tests/support/testsupport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTextEdit>

namespace {

using TestSupport::typeServerLogin;

// Reads a key from the application settings as a string; an absent key gives an empty string,
// which the comparisons below rely on for unset values.
QString setting(const char* key)
{
    return AppContext::instance()->settings->value(QLatin1String(key)).toString();
}

void type(ServerSettingsDialog& dialog, const char* field, const QString& text)
{
    // Looks the edit up by its object name, so a renamed field in the dialog breaks every test
    // that types into it.
    auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(field));
    edit->setText(text);
    // setText alone leaves the modified flag false; setting it makes the field count as typed,
    // which the dialog needs to tell a changed field from one left untouched.
    edit->setModified(true); // as typing does
}

} // namespace

class ServerSettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void showsSettingsAndTip();
    void opensOnTheServerAddress();
    void testConnection_data();
    void testConnection();
    void saveUnchangedKeepsConnections();
    void saveChanged();
    void saveRefusedWithoutAWorkingLogin_data();
    void saveRefusedWithoutAWorkingLogin();
    void replacingBeforeLoginNeedsProof_data();
    void replacingBeforeLoginNeedsProof();
    void storedPasswordNeverShown_data();
    void storedPasswordNeverShown();
    void changedServerGetsNoStoredPassword_data();
    void changedServerGetsNoStoredPassword();
    void noPasswordInClearText_data();
    void noPasswordInClearText();

private:
    void openConnections();

    // Inventory database created in initTestCase and shared by every test; openConnections points
    // the active inventory setting at it.
    TestDatabase m_inventory{QStringLiteral("server")};
};

void ServerSettingsDialogTest::initTestCase()
{
    // Stops the whole suite with the database's own error text if it cannot be created.
    QVERIFY2(m_inventory.create(), qPrintable(m_inventory.lastError()));
    const ServerParameters server = TestDatabase::server();
    // The manager gets the test server's login before it is asked to create the inventory database
    // on that server.
    DatabaseManager::instance()->setServerParameters(server.user, server.password, server.port, server.host);
    QString error;
    DatabaseManager::instance()->createInventoryDatabase(m_inventory.name(), &error);
    // An untouched, empty error string means creation succeeded.
    QCOMPARE(error, QString());
    // Another login the server accepts.
    QSqlQuery query(TestDatabase::serverConnection());
    // tv_clerk gets every right on the inventory database and serves as a working replacement
    // login in several tests.
    QVERIFY(query.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_clerk'@'%' IDENTIFIED BY 'clerk pw'")));
    // The grant names m_inventory's database, so it must run after createInventoryDatabase above.
    QVERIFY(query.exec(QStringLiteral("GRANT ALL ON `%1`.* TO 'tv_clerk'@'%'").arg(m_inventory.name())));
    // And one that may do nothing.
    QVERIFY(query.exec(QStringLiteral("CREATE OR REPLACE USER 'tv_norights'@'%' IDENTIFIED BY ''")));
}

void ServerSettingsDialogTest::cleanupTestCase()
{
    // Both users are dropped with IF EXISTS and the results are not checked, so cleanup also runs
    // after a partial setup.
    QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS 'tv_clerk'@'%'"));
    QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS 'tv_norights'@'%'"));
}

void ServerSettingsDialogTest::init()
{
    // Settings are cleared and then refilled with the test server's login, so every test starts
    // with DB_USER, DB_PASSWORD, DB_SERVER and DB_PORT equal to TestDatabase::server().
    TestSupport::clearSettings();
    TestDatabase::useServerSettings();
    // Hides the dialog's tip box so it does not open in every test; showsSettingsAndTip turns it
    // back on.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_21")).show = false;
    AppContext::instance()->roleName.clear();
    // No role and no session is the login-screen state; tests that need a logged-in user set
    // sessionOpen themselves.
    AppContext::instance()->sessionOpen = false;
}

// Typing straight away goes into the address, not to a button.
void ServerSettingsDialogTest::opensOnTheServerAddress()
{
    MessageSettings::instance()->flag(QStringLiteral("err_msg_21")).show = false;
    ServerSettingsDialog dialog(nullptr);
    dialog.show();
    // The focus widget is only meaningful once the window is active, so the check waits for
    // activation first.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QLineEdit*>(QStringLiteral("lineServerAddress")));
}

void ServerSettingsDialogTest::showsSettingsAndTip()
{
    // With this message shown, constructing the dialog opens the tip as an ErrorDialog, which the
    // responder below reads and closes.
    MessageSettings::instance()->flag(QStringLiteral("err_msg_21")).show = true;
    const ServerParameters server = TestDatabase::server();
    ServerSettingsDialog dialog(nullptr);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineServerAddress"))->text(), server.host);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("linePort"))->text(), QString::number(server.port));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineUserName"))->text(), server.user);
    // The password field opens empty although a password is stored in the settings.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineUserPassword"))->text(), QString());
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("lineConnectionName"))->isHidden());

    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("lineUserPassword"));
    auto* show = dialog.findChild<QCheckBox*>(QStringLiteral("checkShowPassword"));
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    // Show Password switches the echo mode both ways; unchecking must hide the text again.
    show->setChecked(true);
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    show->setChecked(false);
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    ModalResponder responder;
    QString tip;
    // The responder reads the tip's text from the txtMessage box and then closes the window.
    responder.answerWith([&tip](QWidget* window) {
        tip = window->findChild<QTextEdit*>(QStringLiteral("txtMessage"))->toPlainText();
        window->close();
    });
    QVERIFY(responder.waitDone(3000));
    QCOMPARE(responder.seen.at(0).className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Server Settings"));
    // The tip text is checked only for these two substrings, not in full.
    QVERIFY(tip.contains(QStringLiteral("3306")));
    QVERIFY(tip.contains(QStringLiteral("Test")));
}

void ServerSettingsDialogTest::testConnection_data()
{
    const ServerParameters server = TestDatabase::server();
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message");
    const QString succeeded = QStringLiteral("Connection to server SUCCEEDED!");
    const QString failed = QStringLiteral("Connection to server FAILED!. Please check all parameters.");
    // Three rows: the right login gives the success text; a password with one extra character, or
    // port 1, gives the failure text.
    QTest::newRow("right") << QString::number(server.port) << server.password << succeeded;
    QTest::newRow("wrong password") << QString::number(server.port) << server.password + QStringLiteral("x") << failed;
    QTest::newRow("closed port") << QStringLiteral("1") << server.password << failed;
}

void ServerSettingsDialogTest::testConnection()
{
    QFETCH(QString, port);
    QFETCH(QString, password);
    QFETCH(QString, message);
    ServerSettingsDialog dialog(nullptr);
    // Only port and password are typed; address and user stay as loaded from the settings.
    type(dialog, "linePort", port);
    type(dialog, "lineUserPassword", password);
    ModalResponder responder;
    // Queues one Ok for the result box, and the check below expects exactly one box.
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonTest"))->click();
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Server Connection"));
    QCOMPARE(responder.seen.at(0).text, message);
    // The temporary TEST_CONNECTION connection must be gone after Test.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("TEST_CONNECTION")));
    // Testing stores nothing.
    QCOMPARE(setting("DB_PASSWORD"), TestDatabase::server().password);
    QCOMPARE(setting("DB_PORT"), QString::number(TestDatabase::server().port));
}

void ServerSettingsDialogTest::openConnections()
{
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    manager->setServerParameters(server.user, server.password, server.port, server.host);
    // The active inventory name is set before the inventory connection is requested, so both
    // connections open against the test databases.
    AppContext::instance()->settings->setValue(QStringLiteral("ACTIVE_INVENTORY_DB"), m_inventory.name());
    QVERIFY(manager->serverDatabase()->isOpen());
    QVERIFY(manager->inventoryDatabase()->isOpen());
}

void ServerSettingsDialogTest::saveUnchangedKeepsConnections()
{
    openConnections();
    DatabaseManager* manager = DatabaseManager::instance();
    // The raw connection pointers are kept so that, after Save, identity and open state prove no
    // reconnection happened.
    QSqlDatabase* server = manager->serverDb;
    QSqlDatabase* inventory = manager->inventoryDb;

    ServerSettingsDialog dialog(nullptr);
    // Removing DB_USER before Save shows, through the check at the end, that an unchanged Save
    // still writes the settings.
    AppContext::instance()->settings->remove(QStringLiteral("DB_USER"));
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();

    QVERIFY(!dialog.serverChanged);
    QCOMPARE(manager->serverDb, server);
    QVERIFY(manager->serverOpen && server->isOpen());
    QCOMPARE(manager->inventoryDb, inventory);
    QVERIFY(manager->inventoryOpen && inventory->isOpen());
    // Written again all the same.
    QCOMPARE(setting("DB_USER"), TestDatabase::server().user);
}

// Logged in, another login that connects is saved, and the database manager
// reconnects with it.
void ServerSettingsDialogTest::saveChanged()
{
    openConnections();
    // Logged in, Save replaces the login at once without the Database Server Login prompt.
    AppContext::instance()->sessionOpen = true;
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();

    ServerSettingsDialog dialog(nullptr);
    type(dialog, "lineUserName", QStringLiteral("tv_clerk"));
    type(dialog, "lineUserPassword", QStringLiteral("clerk pw"));
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();

    QVERIFY(dialog.serverChanged);
    QCOMPARE(setting("DB_USER"), QStringLiteral("tv_clerk"));
    QCOMPARE(setting("DB_PASSWORD"), QStringLiteral("clerk pw"));
    // After a changed Save both connections are dropped (null pointers, open flags false) while
    // the manager keeps the new user and password and the old host and port for its next
    // connection.
    QVERIFY(!manager->serverDb);
    QVERIFY(!manager->serverOpen);
    QVERIFY(!manager->inventoryDb && !manager->inventoryOpen);
    QCOMPARE(manager->password, QStringLiteral("clerk pw"));
    QCOMPARE(manager->userName, QStringLiteral("tv_clerk"));
    QCOMPARE(manager->port, server.port);
    QCOMPARE(manager->hostName, server.host);
}

void ServerSettingsDialogTest::saveRefusedWithoutAWorkingLogin_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("port");
    // Empty address or port leaves that field untouched; a password of "-" leaves the field
    // untouched, while "" types an empty password.
    QTest::addColumn<QString>("password"); // "-": left untouched
    // Four rows: another address with an empty password, a wrong password, a port that is not a
    // number, and port 1.
    QTest::newRow("another address, empty password") << "127.0.0.2" << "" << "";
    QTest::newRow("wrong password") << "" << "" << "wrong";
    QTest::newRow("port no number") << "" << "abc" << "-";
    QTest::newRow("closed port") << "" << "1" << "-";
}

// Opened at the login screen (no session), Test then Save with a login that
// does not connect: nothing is saved, the saved password above all, and the
// database manager keeps its connections.
void ServerSettingsDialogTest::saveRefusedWithoutAWorkingLogin()
{
    QFETCH(QString, address);
    QFETCH(QString, port);
    QFETCH(QString, password);
    openConnections();
    const ServerParameters server = TestDatabase::server();
    DatabaseManager* manager = DatabaseManager::instance();
    QSqlDatabase* inventory = manager->inventoryDb;

    ServerSettingsDialog dialog(nullptr);
    if (!address.isEmpty())
        type(dialog, "lineServerAddress", address);
    if (!port.isEmpty())
        type(dialog, "linePort", port);
    if (password != QLatin1String("-"))
        type(dialog, "lineUserPassword", password);
    ModalResponder responder;
    // Two Ok answers: the first for Test's failure box, the second for Save's refusal box, in that
    // order.
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonTest"))->click();
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).text, QStringLiteral("Connection to server FAILED!. Please check all parameters."));
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("Connection to server FAILED! with these settings, and they "
                                                       "were not saved. Please check all parameters."));
    // Refused: no change flag, all settings as before, and the inventory connection is the same
    // object and still open.
    QVERIFY(!dialog.serverChanged);
    QCOMPARE(setting("DB_SERVER"), server.host);
    QCOMPARE(setting("DB_PORT"), QString::number(server.port));
    QCOMPARE(setting("DB_PASSWORD"), server.password);
    QCOMPARE(manager->inventoryDb, inventory);
    QVERIFY(manager->inventoryOpen && inventory->isOpen());
    QCOMPARE(manager->password, server.password);
}

void ServerSettingsDialogTest::replacingBeforeLoginNeedsProof_data()
{
    QTest::addColumn<bool>("session");
    // The prompt is answered with this user and password; an empty user rejects the prompt
    // instead.
    QTest::addColumn<QString>("user"); // typed at the prompt; empty: cancelled
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("told"); // the box after the prompt; empty: none
    const ServerParameters server = TestDatabase::server();
    // Only the saved login's own password, or tv_clerk's, counts as proof; tv_norights or a wrong
    // password is reported in a second box.
    QTest::newRow("prompt cancelled") << false << "" << "" << "";
    QTest::newRow("saved login's password") << false << server.user << server.password << "";
    QTest::newRow("login that may write the inventory database") << false << "tv_clerk" << "clerk pw" << "";
    QTest::newRow("login without rights")
        << false << "tv_norights" << ""
        << "This login to the database server may not write the inventory database.";
    QTest::newRow("wrong password") << false << server.user << "wrong" << "The database server refused this login.";
    QTest::newRow("logged in") << true << "" << "" << "";
}

// At the login screen, a login that connects (one with no rights and an empty
// password) takes the saved one's place only after the saved login's password,
// or a login that may write the inventory database, was typed; logged in, it
// does so at once.
void ServerSettingsDialogTest::replacingBeforeLoginNeedsProof()
{
    QFETCH(bool, session);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, told);
    openConnections();
    AppContext::instance()->sessionOpen = session;
    const ServerParameters server = TestDatabase::server();
    ServerSettingsDialog dialog(nullptr);
    // tv_norights with an empty password connects but may not write the inventory database, so
    // before login the dialog asks for proof first.
    type(dialog, "lineUserName", QStringLiteral("tv_norights"));
    type(dialog, "lineUserPassword", QString());
    ModalResponder responder;
    // The prompt appears only without a session, so a logged-in row queues no answer for it.
    if (!session) {
        responder.answerWith([user, password](QWidget* prompt) {
            if (user.isEmpty())
                static_cast<QDialog*>(prompt)->reject();
            else
                typeServerLogin(user, password)(prompt);
        });
    }
    if (!told.isEmpty())
        responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();
    QVERIFY(responder.waitDone());
    // Expected boxes: the prompt when not logged in plus the told box; e.g. "login without rights"
    // gives 1 + 1 = 2, "logged in" gives 0.
    QCOMPARE(responder.seen.size(), (session ? 0 : 1) + (told.isEmpty() ? 0 : 1));
    if (!session)
        QCOMPARE(responder.seen.at(0).title, QStringLiteral("Database Server Login"));
    if (!told.isEmpty())
        QCOMPARE(responder.seen.at(1).text, told);
    // Replaced when logged in, or when the prompt was answered and no refusal followed; e.g.
    // "wrong password" has a user but a told text, so nothing is replaced.
    const bool replaced = session || (!user.isEmpty() && told.isEmpty());
    QCOMPARE(dialog.serverChanged, replaced);
    QCOMPARE(setting("DB_USER"), replaced ? QStringLiteral("tv_norights") : server.user);
    // On replacement the stored password becomes tv_norights' empty one; otherwise the saved
    // password stays.
    QCOMPARE(setting("DB_PASSWORD"), replaced ? QString() : server.password);
}

void ServerSettingsDialogTest::storedPasswordNeverShown_data()
{
    QTest::addColumn<QString>("role");
    // session true covers both a logged-in user and an unlocked state with no administrator yet.
    QTest::addColumn<bool>("session"); // logged in (or unlocked without login), not logged out
    QTest::addColumn<bool>("administratorExists");
    QTest::newRow("sales person") << "SALES PERSON" << true << true;
    QTest::newRow("nobody logged in, administrator present") << "" << false << true;
    QTest::newRow("administrator") << "ADMINISTRATOR" << true << true;
    QTest::newRow("administrator logged out") << "ADMINISTRATOR" << false << true;
    QTest::newRow("unlocked, no administrator yet") << "ADMINISTRATOR" << true << false;
    QTest::newRow("nobody logged in, no administrator yet") << "" << false << false;
}

// The stored password opens both databases past every role: it never reaches
// the field, nor Show Password, for anyone; what is typed is shown, tested and
// saved, and an untouched field keeps the stored password.
void ServerSettingsDialogTest::storedPasswordNeverShown()
{
    QFETCH(QString, role);
    QFETCH(bool, session);
    QFETCH(bool, administratorExists);
    openConnections();
    // tblUsers is emptied so that administratorExists alone decides whether a user row is present.
    QVERIFY(m_inventory.exec(QStringLiteral("DELETE FROM tblUsers")));
    if (administratorExists)
        QVERIFY(m_inventory.exec(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, "
                                                "ROLE_ID) VALUES ('Ada', 'Boss', 'admin', 'x', 1)")));
    AppContext::instance()->roleName = role;
    AppContext::instance()->sessionOpen = session;
    const QString stored = TestDatabase::server().password;

    {
        ServerSettingsDialog dialog(nullptr);
        auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("lineUserPassword"));
        dialog.findChild<QCheckBox*>(QStringLiteral("checkShowPassword"))->setChecked(true);
        // Even with Show Password checked, the field stays empty for every role and session row.
        QCOMPARE(password->text(), QString());
        // Unchanged, Save keeps the stored password.
        dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();
        QVERIFY(!dialog.serverChanged);
        QCOMPARE(setting("DB_PASSWORD"), stored);
    }
    ServerSettingsDialog dialog(nullptr);
    type(dialog, "lineUserName", QStringLiteral("tv_clerk"));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("lineUserPassword"));
    // keyClicks types real key events, so the field is marked modified by typing rather than
    // through the type() helper.
    password->clear();
    QTest::keyClicks(password, QStringLiteral("clerk pw"));
    dialog.findChild<QCheckBox*>(QStringLiteral("checkShowPassword"))->setChecked(true);
    // Typed text, unlike the stored password, is shown once Show Password is checked.
    QCOMPARE(password->text(), QStringLiteral("clerk pw"));
    // Before anyone has logged in, the saved login's password lets it be replaced.
    ModalResponder responder;
    // Without a session, Save asks for proof, and the saved login's user and password satisfy it.
    if (!session)
        responder.answerWith(typeServerLogin(TestDatabase::server().user, stored));
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonSave"))->click();
    QVERIFY(responder.waitDone());
    // The typed tv_clerk login connects, so Save replaces the login and stores the typed password.
    QVERIFY(dialog.serverChanged);
    QCOMPARE(setting("DB_PASSWORD"), QStringLiteral("clerk pw"));
}

void ServerSettingsDialogTest::changedServerGetsNoStoredPassword_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("address") << "lineServerAddress";
    QTest::newRow("port") << "linePort";
    QTest::newRow("user") << "lineUserName";
}

// The saved login differs from the probe's in one field, which is typed to the
// probe's value; the password field stays untouched: Test sends no password
// the probe could use, neither in clear nor as the native answer.
void ServerSettingsDialogTest::changedServerGetsNoStoredPassword()
{
    QFETCH(QString, field);
    ClearTextProbe probe(QStringLiteral("127.0.0.2"));
    QVERIFY(probe.port() > 0);
    // typed is the probe's own login; saved is a copy that differs from it in one field.
    const ServerLogin typed = probe.login(QStringLiteral("clerk"), QStringLiteral("stored-secret"));
    ServerLogin saved = typed;
    QString value;
    // std::exchange gives saved a different value and returns the probe's; e.g. in the port row
    // saved.port becomes the test server's port and value becomes the probe's port.
    if (field == QLatin1String("lineServerAddress"))
        value = std::exchange(saved.server, QStringLiteral("127.0.0.1"));
    else if (field == QLatin1String("linePort"))
        value = std::exchange(saved.port, QString::number(TestDatabase::server().port));
    else
        value = std::exchange(saved.user, QStringLiteral("root"));
    // The settings now hold the differing login with the password "stored-secret".
    saved.writeSettings();

    ServerSettingsDialog dialog(nullptr);
    // Typing the probe's value makes the dialog's login equal the probe's, while the password
    // field stays untouched.
    type(dialog, qPrintable(field), value);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonTest"))->click();
    QVERIFY(responder.waitDone());

    // Exactly one login attempt reached the probe.
    QCOMPARE(probe.logins(), 1);
    const QByteArray received = probe.received();
    // The user name arrives, but neither the stored password in clear nor its native-plugin token
    // does.
    QVERIFY(received.contains("clerk"));
    QVERIFY(!received.contains("stored-secret"));
    QVERIFY(!received.contains(probe.nativeToken(typed.password)));
}

void ServerSettingsDialogTest::noPasswordInClearText_data()
{
    QTest::addColumn<bool>("managerConnection");
    QTest::newRow("the dialog's test") << false;
    QTest::newRow("the database manager's connection") << true;
}

// A server that asks for the clear-text plugin gets the password only in the
// native plugin's hashed answer, and the connection fails.
void ServerSettingsDialogTest::noPasswordInClearText()
{
    QFETCH(bool, managerConnection);
    ClearTextProbe probe(QStringLiteral("127.0.0.2"));
    QVERIFY(probe.port() > 0);
    const QString password = QStringLiteral("typed-secret");
    // Either path must reach the probe: the manager's own connection or the dialog's Test button.
    if (managerConnection) {
        DatabaseManager* manager = DatabaseManager::instance();
        manager->setServerParameters(QStringLiteral("clerk"), password, probe.port(), probe.host());
        // The manager's connection to the probe must not open.
        QVERIFY(!manager->serverDatabase()->isOpen());
        const ServerParameters server = TestDatabase::server();
        // Restores the manager to the test server's login so that later tests start from a working
        // connection.
        manager->setServerParameters(server.user, server.password, server.port, server.host);
    } else {
        ServerSettingsDialog dialog(nullptr);
        type(dialog, "lineServerAddress", probe.host());
        type(dialog, "linePort", QString::number(probe.port()));
        type(dialog, "lineUserName", QStringLiteral("clerk"));
        type(dialog, "lineUserPassword", password);
        ModalResponder responder;
        responder.answer(QMessageBox::Ok);
        dialog.findChild<QPushButton*>(QStringLiteral("pushButtonTest"))->click();
        QVERIFY(responder.waitDone());
        // The dialog reports the connection to the probe as failed.
        QCOMPARE(responder.seen.at(0).text,
                 QStringLiteral("Connection to server FAILED!. Please check all parameters."));
    }
    // At least one attempt is required here, not exactly one as in the previous test.
    QVERIFY(probe.logins() >= 1);
    const QByteArray received = probe.received();
    // The password reaches the probe only as the native plugin's token, never as its UTF-8 clear
    // text.
    QVERIFY(received.contains(probe.nativeToken(password)));
    QVERIFY(!received.contains(password.toUtf8()));
}

TILLVANE_TEST_MAIN(ServerSettingsDialogTest)
#include "tst_serversettingsdialog.moc"
