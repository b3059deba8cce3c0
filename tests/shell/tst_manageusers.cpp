/*
 * Drives the ManageUsers dialog through its widgets, found by object name, against a test
 * database, and checks both the message boxes it raises and the rows it leaves in tblUsers and
 * tblQuestions. initTestCase builds the shop schema once, and init empties the user tables and
 * re-enables two message tips before every case, so each case starts from the same state. fill,
 * click and select stand in for typing, pressing a button and picking a table row, while
 * insertUser, storedPassword and scalar set up and read rows directly through SQL. Cases that
 * expect boxes queue answers on a ModalResponder before the click, wait for them, then read the
 * recorded boxes, whose list keeps growing across clicks in one case.
 */
#include "foundation/logic/messagesettings.h"
#include "foundation/logic/passwordhash.h"
#include "foundation/logic/databasemanager.h"
#include "shell/manageusers.h"
#include "shell/logic/permissionmodule.h"
#include "shell/logic/recoveryanswers.h"
#include "tests/pos/mirroredprint.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace {

// Input as a user would type it, applied by fill in field order; repeat goes to the
// repeat-password box, and role is matched against the combo's item text.
struct TypedUser
{
    QString first;
    QString last;
    QString login;
    QString password;
    QString repeat;
    QString role;
};

} // namespace

// Lets QTest data columns and QFETCH carry TypedUser values, as addRefused_data does.
Q_DECLARE_METATYPE(TypedUser)

class ManageUsersTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, then init before every other slot; each _data slot supplies
    // the rows its namesake slot runs once per row.
    void initTestCase();
    void init();
    void addUser_data();
    void addUser();
    void addAdministratorNotesPassword();
    void addRefused_data();
    void addRefused();
    void updateUser();
    void updateRefused();
    void deleteUser();
    void deleteFailureReported();
    void lastAdministratorStays_data();
    void lastAdministratorStays();
    void recoveryQuestions();
    void buttonIconsLoad();
    void rolesCheckTheirModule();
    void everyColumnInSight_data();
    void everyColumnInSight();

private:
    void fill(ManageUsers& dialog, const TypedUser& user);
    void click(ManageUsers& dialog, const char* button);
    void select(ManageUsers& dialog, const QString& login);
    QString storedPassword(const QString& login);
    int scalar(const QString& sql);
    QString insertUser(const QString& login, const QString& password, int roleId);

    // One database serves all cases; init clears its tables rather than recreating it.
    TestDatabase m_db{QStringLiteral("users")};
    // Parent window for every dialog the cases open.
    QMainWindow m_window;
};

void ManageUsersTest::initTestCase()
{
    QString error;
    // On failure the message shows the error text createShopInventory reported.
    QVERIFY2(createShopInventory(m_db, &error), qPrintable(error));
}

void ManageUsersTest::init()
{
    // Each case meets the role tips as a user does the first time.
    for (const char* tip : {"err_msg_29", "err_msg_33"})
        MessageSettings::instance()->flag(QLatin1String(tip)).show = true;
    // Recovery answers are cleared and tblUserRefs, whose foreign key points at tblUsers, is
    // dropped before the users go, so the DELETE on tblUsers is not blocked by a row
    // deleteFailureReported left behind.
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblQuestions")));
    QVERIFY(m_db.exec(QStringLiteral("DROP TABLE IF EXISTS tblUserRefs")));
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblUsers")));
}

void ManageUsersTest::fill(ManageUsers& dialog, const TypedUser& user)
{
    // Object names must match the dialog's own, spelling included, or findChild finds nothing.
    dialog.findChild<QLineEdit*>(QStringLiteral("editFirstName"))->setText(user.first);
    dialog.findChild<QLineEdit*>(QStringLiteral("editLastName"))->setText(user.last);
    dialog.findChild<QLineEdit*>(QStringLiteral("editLoginName"))->setText(user.login);
    dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(user.password);
    dialog.findChild<QLineEdit*>(QStringLiteral("editRepeastPassword"))->setText(user.repeat);
    // A role of "-" is left as the dialog opened with it.
    auto* role = dialog.findChild<QComboBox*>(QStringLiteral("comboRole"));
    // findText returns -1 for text the combo lacks, and index -1 leaves no role chosen; the empty
    // role in addRefused_data relies on this.
    if (user.role != QLatin1String("-"))
        role->setCurrentIndex(role->findText(user.role));
}

void ManageUsersTest::click(ManageUsers& dialog, const char* button)
{
    // Clicks run the dialog's slot at once, so boxes it opens appear during this call.
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

void ManageUsersTest::select(ManageUsers& dialog, const QString& login)
{
    // Picks a row by exact, case-sensitive match on the login column (3) and makes it current; the
    // dialog then loads that user into its fields, as updateUser's role check shows.
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 3).data().toString() == login) {
            view->setCurrentIndex(model->index(row, 1));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("user not listed: ") + login));
}

QString ManageUsersTest::storedPassword(const QString& login)
{
    QSqlQuery query(m_db.connection());
    // BINARY makes the MySQL match case-sensitive, so "carol" and "Carol" are told apart after a
    // rename; an unknown login yields an empty string.
    query.prepare(QStringLiteral("SELECT PASSWORD FROM tblUsers WHERE BINARY LOGIN_NAME = :login"));
    query.bindValue(QStringLiteral(":login"), login);
    query.exec();
    return query.next() ? query.value(0).toString() : QString();
}

int ManageUsersTest::scalar(const QString& sql)
{
    QSqlQuery query(m_db.connection());
    // Returns -1 when the query fails or yields no row, so a failed COUNT cannot pass as 0.
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

QString ManageUsersTest::insertUser(const QString& login, const QString& password, int roleId)
{
    QSqlQuery query(m_db.connection());
    // Bypasses the dialog: the role is set by id, the names are always 'First' and 'Last', and the
    // password is stored through PasswordHash::store.
    query.prepare(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                 "VALUES ('First', 'Last', :login, :password, :role)"));
    query.bindValue(QStringLiteral(":login"), login);
    query.bindValue(QStringLiteral(":password"), PasswordHash::store(password));
    query.bindValue(QStringLiteral(":role"), roleId);
    // The new row's id as text, or empty on failure; callers check isEmpty, and deleteUser keys
    // recovery answers by it.
    return query.exec() ? query.lastInsertId().toString() : QString();
}

void ManageUsersTest::addUser_data()
{
    // Passwords with a quote, backslashes, non-ASCII letters and mixed case, each of which must
    // come back verified unchanged.
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << "secret";
    QTest::newRow("quote") << "it's";
    QTest::newRow("backslash") << "back\\slash\\";
    QTest::newRow("non-ASCII") << "Ærøskøbing-ü-日本";
    QTest::newRow("case") << "MiXeD";
}

void ManageUsersTest::addUser()
{
    QFETCH(QString, password);
    ManageUsers dialog(&m_window);
    ModalResponder responder;
    // One Ok for the single box the add raises, the "User Role" tip re-enabled by init.
    responder.answer(QMessageBox::Ok);
    fill(dialog, {QStringLiteral("Seán"), QStringLiteral("O'Neil"), QStringLiteral("sean"), password, password,
                  QStringLiteral("SALES PERSON")});
    click(dialog, "pushButtonAdd");
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("User Role"));

    // The stored form opens with the password as typed, and only with it.
    QCOMPARE(PasswordHash::verify(storedPassword(QStringLiteral("sean")), password), PasswordHash::Match::Yes);
    // A trailing space must not verify, so the stored form holds exactly what was typed.
    QCOMPARE(PasswordHash::verify(storedPassword(QStringLiteral("sean")), password + QLatin1Char(' ')),
             PasswordHash::Match::No);
    // BINARY compares keep the accented first name and the apostrophe in the last name exact;
    // SALES PERSON is stored as ROLE_ID 2.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers WHERE BINARY FIRST_NAME = 'Seán' AND BINARY "
                                  "LAST_NAME = 'O''Neil' AND ROLE_ID = 2")),
             1);

    // After a successful add the fields are emptied and no role stays chosen.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editLoginName"))->text(), QString());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"))->text(), QString());
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboRole"))->currentIndex(), -1);
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    // The table is reloaded and shows the role by name in column 5.
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 5).data().toString(), QStringLiteral("SALES PERSON"));
}

void ManageUsersTest::addAdministratorNotesPassword()
{
    ManageUsers dialog(&m_window);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    // Two answers: the password note comes first, then the User Role tip, in the order checked
    // below.
    responder.answer(QMessageBox::Ok);
    fill(dialog, {QStringLiteral("Ada"), QStringLiteral("Boss"), QStringLiteral("admin"), QStringLiteral("pw"),
                  QStringLiteral("pw"), QStringLiteral("ADMINISTRATOR")});
    click(dialog, "pushButtonAdd");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Password"));
    QCOMPARE(responder.seen.at(0).text,
             QStringLiteral("Please make a note of your password. In the next LOGIN session you would need to enter "
                            "this password. Please also set password recovery questions and answers for this user."));
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("User Role"));
    // Choosing ADMINISTRATOR stores ROLE_ID 1.
    QCOMPARE(scalar(QStringLiteral("SELECT ROLE_ID FROM tblUsers WHERE LOGIN_NAME = 'admin'")), 1);
}

void ManageUsersTest::addRefused_data()
{
    QTest::addColumn<TypedUser>("user");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString noData = QStringLiteral("No data provided. Please enter valid data.");
    const QString exists = QStringLiteral("This user already exists in the system. Please choose some other user name.");
    const QString mismatch =
        QStringLiteral("Password does not match with the 'Repeat Password'. Please double check the value.");
    const QString role = QStringLiteral("SALES PERSON");
    // Both clash rows show the login check ignores letter case: BOB is refused beside the stored
    // bob.
    QTest::newRow("existing login") << TypedUser{"A", "B", "bob", "pw", "pw", role} << "User Name" << exists;
    QTest::newRow("existing login other case") << TypedUser{"A", "B", "BOB", "pw", "pw", role} << "User Name" << exists;
    // The repeat check is case-sensitive, and an empty repeat next to a typed password counts as a
    // mismatch rather than as missing data.
    QTest::newRow("repeat differs in case") << TypedUser{"A", "B", "new", "Secret", "secret", role} << "Error" << mismatch;
    QTest::newRow("repeat empty") << TypedUser{"A", "B", "new", "pw", "", role} << "Error" << mismatch;
    QTest::newRow("no first name") << TypedUser{"", "B", "new", "pw", "pw", role} << "Error" << noData;
    QTest::newRow("no login") << TypedUser{"A", "B", "", "pw", "pw", role} << "Error" << noData;
    // With both password boxes empty, adding reports missing data, unlike updating, where empty
    // boxes keep the old password.
    QTest::newRow("no password") << TypedUser{"A", "B", "new", "", "", role} << "Error" << noData;
    QTest::newRow("no role") << TypedUser{"A", "B", "new", "pw", "pw", ""} << "Error" << noData;
    // Expecting noData here shows the dialog opens with no role chosen.
    QTest::newRow("role left as it opened") << TypedUser{"A", "B", "new", "pw", "pw", "-"} << "Error" << noData;
}

void ManageUsersTest::addRefused()
{
    QFETCH(TypedUser, user);
    QFETCH(QString, title);
    QFETCH(QString, message);
    // bob gives the clash rows a login to collide with; the count of 1 below proves no row was
    // added.
    QVERIFY(!insertUser(QStringLiteral("bob"), QStringLiteral("pw"), 2).isEmpty());

    ManageUsers dialog(&m_window);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    fill(dialog, user);
    click(dialog, "pushButtonAdd");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).title, title);
    QCOMPARE(responder.seen.at(0).text, message);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers")), 1);
    // The fields keep what was typed.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editLoginName"))->text(), user.login);
}

void ManageUsersTest::updateUser()
{
    QVERIFY(!insertUser(QStringLiteral("carol"), QStringLiteral("old"), 2).isEmpty());
    // The stored form is kept so the first update can be shown to leave it untouched.
    const QString oldForm = storedPassword(QStringLiteral("carol"));
    ManageUsers dialog(&m_window);
    ModalResponder responder;

    // Empty password fields keep the stored hash.
    select(dialog, QStringLiteral("carol"));
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboRole"))->currentText(), QStringLiteral("SALES PERSON"));
    // The login changes from carol to Carol, so storedPassword finds the row only if the rename
    // was saved.
    fill(dialog, {QStringLiteral("Carol"), QStringLiteral("King's"), QStringLiteral("Carol"), QString(), QString(),
                  QStringLiteral("MANAGER")});
    click(dialog, "pushButtonUpdate");
    QCOMPARE(storedPassword(QStringLiteral("Carol")), oldForm);
    // MANAGER is stored as ROLE_ID 4, and the apostrophe in King's survives.
    QCOMPARE(scalar(QStringLiteral("SELECT ROLE_ID FROM tblUsers WHERE BINARY LAST_NAME = 'King''s'")), 4);

    // A new password typed twice replaces it.
    select(dialog, QStringLiteral("Carol"));
    fill(dialog, {QStringLiteral("Carol"), QStringLiteral("King"), QStringLiteral("Carol"), QStringLiteral("n\\ew'"),
                  QStringLiteral("n\\ew'"), QStringLiteral("MANAGER")});
    click(dialog, "pushButtonUpdate");
    QCOMPARE(PasswordHash::verify(storedPassword(QStringLiteral("Carol")), QStringLiteral("n\\ew'")),
             PasswordHash::Match::Yes);
    // Successful updates raise no box at all.
    QVERIFY(responder.seen.isEmpty());
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("editFirstName"))->text(), QString());
}

void ManageUsersTest::updateRefused()
{
    QVERIFY(!insertUser(QStringLiteral("dave"), QStringLiteral("pw"), 2).isEmpty());
    QVERIFY(!insertUser(QStringLiteral("erin"), QStringLiteral("pw"), 2).isEmpty());
    ManageUsers dialog(&m_window);
    ModalResponder responder;

    // Nothing selected yet: the tip explains how to update.
    responder.answer(QMessageBox::Ok);
    // QAbstractButton::click does nothing on a disabled button, so it is enabled by hand to reach
    // the no-selection tip.
    dialog.findChild<QPushButton*>(QStringLiteral("pushButtonUpdate"))->setEnabled(true);
    click(dialog, "pushButtonUpdate");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).className, QStringLiteral("ErrorDialog"));
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Update User"));

    select(dialog, QStringLiteral("dave"));
    // ERIN collides with erin despite the case, and the update's clash text differs from the
    // add's.
    dialog.findChild<QLineEdit*>(QStringLiteral("editLoginName"))->setText(QStringLiteral("ERIN"));
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonUpdate");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("User Name"));
    QCOMPARE(responder.seen.at(1).text,
             QStringLiteral("This user already exists in the system. Please choose some other."));

    dialog.findChild<QLineEdit*>(QStringLiteral("editLoginName"))->setText(QStringLiteral("dave"));
    // A password with an empty repeat is refused.
    dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"))->setText(QStringLiteral("a"));
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonUpdate");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(2).text,
             QStringLiteral("Password does not match with the 'Repeat Password'. Please double check the value."));

    // With the first name cleared, the missing-data text also says an empty password keeps the old
    // one.
    dialog.findChild<QLineEdit*>(QStringLiteral("editFirstName"))->clear();
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonUpdate");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(3).text, QStringLiteral("No data provided. Please enter valid data. If you do not want "
                                                       "to change the password, please leave it empty."));
    // dave still holds the 'First' name insertUser gave him, so none of the refused updates wrote
    // anything.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers WHERE LOGIN_NAME = 'dave' AND FIRST_NAME = 'First'")),
             1);

    // Changing only the letter case of one's own login name is no clash.
    dialog.findChild<QLineEdit*>(QStringLiteral("editFirstName"))->setText(QStringLiteral("Dave"));
    dialog.findChild<QLineEdit*>(QStringLiteral("editLoginName"))->setText(QStringLiteral("Dave"));
    dialog.findChild<QLineEdit*>(QStringLiteral("editPassword"))->clear();
    click(dialog, "pushButtonUpdate");
    // Still four boxes: this update raised none.
    QCOMPARE(responder.seen.size(), 4);
    QCOMPARE(PasswordHash::verify(storedPassword(QStringLiteral("Dave")), QStringLiteral("pw")),
             PasswordHash::Match::Yes);
}

void ManageUsersTest::deleteUser()
{
    // root and frank are both administrators, so deleting root is not blocked by the
    // last-administrator rule.
    const QString adminId = insertUser(QStringLiteral("root"), QStringLiteral("pw"), 1);
    QVERIFY(!insertUser(QStringLiteral("frank"), QStringLiteral("pw"), 1).isEmpty());
    // Three recovery answers give root three rows in tblQuestions, which the deletion must remove.
    QVERIFY(RecoveryAnswers(adminId).insert({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    ManageUsers dialog(&m_window);
    ModalResponder responder;

    select(dialog, QStringLiteral("root"));
    // Answering No to the confirmation deletes nothing: both users remain.
    responder.answer(QMessageBox::No);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Delete User"));
    QCOMPARE(responder.seen.at(0).text, QStringLiteral("Are you sure you want to remove this user from system?"));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers")), 2);

    // Yes confirms, and Ok closes the success box, recorded as the third box (index 2).
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(2).title, QStringLiteral("Delete User"));
    QCOMPARE(responder.seen.at(2).text, QStringLiteral("User deleted from the system."));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers WHERE LOGIN_NAME = 'root'")), 0);
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblQuestions")), 0);

    // The table was reloaded: without a current row the question comes and nothing goes.
    responder.answer(QMessageBox::Yes);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 4);
    // frank, the only user left, is untouched.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers")), 1);
}

void ManageUsersTest::deleteFailureReported()
{
    QVERIFY(!insertUser(QStringLiteral("gina"), QStringLiteral("pw"), 2).isEmpty());
    QVERIFY(!insertUser(QStringLiteral("hal"), QStringLiteral("pw"), 2).isEmpty());
    // A row elsewhere that refers to gina keeps her row from being deleted.
    QVERIFY(m_db.exec(QStringLiteral("CREATE TABLE tblUserRefs (USER_ID INT NOT NULL, FOREIGN KEY (USER_ID) "
                                     "REFERENCES tblUsers (ID)) ENGINE = InnoDB")));
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblUserRefs SELECT ID FROM tblUsers WHERE LOGIN_NAME = 'gina'")));
    const QString ginaId = QString::number(scalar(QStringLiteral("SELECT ID FROM tblUsers WHERE LOGIN_NAME = 'gina'")));
    QVERIFY(RecoveryAnswers(ginaId).insert({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    ManageUsers dialog(&m_window);
    ModalResponder responder;

    select(dialog, QStringLiteral("gina"));
    responder.answer(QMessageBox::Yes);
    // Yes confirms, and Ok closes the failure box at index 1.
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Delete User"));
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("This user can not be deleted from the system."));
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblUsers WHERE LOGIN_NAME = 'gina'")), 1);
    // She keeps her recovery answers.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM tblQuestions")), 3);

    // A user that is already gone is not reported as deleted.
    select(dialog, QStringLiteral("hal"));
    // hal is removed behind the dialog's back after being selected, so its delete affects no row
    // and is reported as the failure at index 3.
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblUsers WHERE LOGIN_NAME = 'hal'")));
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(3).text, QStringLiteral("This user can not be deleted from the system."));
}

void ManageUsersTest::lastAdministratorStays_data()
{
    // Each row names the button that would take away the last administrator and the refusal text
    // expected.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("told");
    QTest::newRow("deleted") << "pushButtonDelete"
                             << "This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the "
                                "users any more. Please give another user the ADMINISTRATOR role first.";
    QTest::newRow("demoted") << "pushButtonUpdate"
                             << "This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody "
                                "could manage the users any more. Please give another user the ADMINISTRATOR role "
                                "first.";
}

// The one ADMINISTRATOR user is neither deleted nor given another role, in
// words; beside a second one, either goes through.
void ManageUsersTest::lastAdministratorStays()
{
    QFETCH(QString, button);
    QFETCH(QString, told);
    // boss is the only administrator; sam has a different role, so boss is not the only user.
    QVERIFY(!insertUser(QStringLiteral("boss"), QStringLiteral("pw"), 1).isEmpty());
    QVERIFY(!insertUser(QStringLiteral("sam"), QStringLiteral("pw"), 2).isEmpty());
    // Yields the administrators' logins joined in name order, e.g. "boss" or "ann".
    const QString adminsNamed =
        QStringLiteral("SELECT GROUP_CONCAT(u.LOGIN_NAME ORDER BY u.LOGIN_NAME) FROM tblUsers u JOIN tblRoles r ON "
                       "u.ROLE_ID = r.ID WHERE r.NAME = 'ADMINISTRATOR'");
    const bool deleting = button == QLatin1String("pushButtonDelete");
    // A refusal is a box; so is a deletion's success, an update's is none.
    const auto change = [&](ManageUsers& dialog, ModalResponder& responder, bool refused) {
        select(dialog, QStringLiteral("boss"));
        if (deleting)
            responder.answer(QMessageBox::Yes);
        else
            fill(dialog, {QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("boss"), QString(), QString(),
                          QStringLiteral("SALES PERSON")});
        // Delete refused or done: Yes and Ok; update refused: Ok only; update done: nothing
        // queued.
        if (deleting || refused)
            responder.answer(QMessageBox::Ok);
        click(dialog, qPrintable(button));
        QVERIFY(responder.waitDone());
    };
    {
        ManageUsers dialog(&m_window);
        ModalResponder responder;
        change(dialog, responder, true);
        QCOMPARE(responder.seen.last().text, told);
        QSqlQuery query(m_db.connection());
        QVERIFY(query.exec(adminsNamed) && query.next());
        // The refused change leaves boss the sole administrator.
        QCOMPARE(query.value(0).toString(), QStringLiteral("boss"));
    }
    // With ann as a second administrator the same change now goes through, leaving ann the only
    // administrator.
    QVERIFY(!insertUser(QStringLiteral("ann"), QStringLiteral("pw"), 1).isEmpty());
    ManageUsers dialog(&m_window);
    ModalResponder responder;
    change(dialog, responder, false);
    // A deletion shows the confirmation and the success box; a demotion shows none.
    QCOMPARE(responder.seen.size(), deleting ? 2 : 0);
    QSqlQuery query(m_db.connection());
    QVERIFY(query.exec(adminsNamed) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("ann"));
}

void ManageUsersTest::recoveryQuestions()
{
    // ivan has ROLE_ID 2 and boss ROLE_ID 1, the administrator.
    insertUser(QStringLiteral("ivan"), QStringLiteral("pw"), 2);
    insertUser(QStringLiteral("boss"), QStringLiteral("pw"), 1);
    ManageUsers dialog(&m_window);
    ModalResponder responder;
    const QString refusal = QStringLiteral(
        "Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set "
        "recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all "
        "other users.");

    // No user picked, even with the administrator role chosen.
    auto* role = dialog.findChild<QComboBox*>(QStringLiteral("comboRole"));
    // The refusal follows from the selected user, not from the role chosen in the combo.
    role->setCurrentIndex(role->findText(QStringLiteral("ADMINISTRATOR")));
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushPasswordRecovery");
    QVERIFY(responder.waitDone());

    // A user who is no administrator gets the same refusal.
    select(dialog, QStringLiteral("ivan"));
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushPasswordRecovery");
    QVERIFY(responder.waitDone());

    select(dialog, QStringLiteral("boss"));
    // The SecurityQuestions window is closed by pressing its button labelled Close, not by a
    // standard button.
    responder.answerText(QStringLiteral("Close"));
    click(dialog, "pushPasswordRecovery");
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 3);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Recovery Questions"));
    QCOMPARE(responder.seen.at(0).text, refusal);
    QCOMPARE(responder.seen.at(1).text, refusal);
    QCOMPARE(responder.seen.at(2).className, QStringLiteral("SecurityQuestions"));
    // The questions window opened for boss names him in its text.
    QVERIFY(responder.seen.at(2).text.contains(QStringLiteral("boss")));
}

void ManageUsersTest::buttonIconsLoad()
{
    ManageUsers dialog(&m_window);
    // A non-null 32x32 pixmap shows the icon's image was found; the button name is the failure
    // message.
    for (const char* name : {"pushPasswordRecovery", "pushRolesManagement"}) {
        const QIcon icon = dialog.findChild<QPushButton*>(QLatin1String(name))->icon();
        QVERIFY2(!icon.pixmap(32, 32).isNull(), name);
    }
}

// Roles and their modules are a module of their own: the users module alone
// does not grant them.
void ManageUsersTest::rolesCheckTheirModule()
{
    // The current user's role grants USERS_MANAGEMENT and nothing else.
    const TestSupport::OneModuleRole role(USERS_MANAGEMENT);
    ManageUsers dialog(&m_window);
    // Clicking roles management must first open the Module Permission refusal, not the roles
    // screen.
    QCOMPARE(TestSupport::firstWindowOfClick(dialog.findChild<QPushButton*>(QStringLiteral("pushRolesManagement"))),
             QStringLiteral("Module Permission"));
}

void ManageUsersTest::everyColumnInSight_data()
{
    // Languages whose labels differ in length and, for Arabic, in writing direction.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "English";
    QTest::newRow("German") << "German";
    QTest::newRow("Arabic") << "Arabic";
}

// A till's screen of 1366x768 shows the whole list, the role column too,
// without scrolling sideways.
void ManageUsersTest::everyColumnInSight()
{
    QFETCH(QString, language);
    // A long login widens the login column, pushing the role column right.
    QVERIFY(!insertUser(QStringLiteral("maria.long.login"), QStringLiteral("secret"), 2).isEmpty());
    ProgramInLanguage program(language);
    // A failed translation load would make the layout checks meaningless.
    QVERIFY(program.loaded);
    ManageUsers dialog(&m_window);
    // Geometry and header sizes are real only once the window is shown and exposed.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The frame includes the window decorations, so the whole window fits 1366 pixels wide.
    QVERIFY2(dialog.frameGeometry().width() <= 1366, qPrintable(QString::number(dialog.frameGeometry().width())));
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    const int role = 5; // after the id, the names, the login and the password
    QVERIFY(!view->isColumnHidden(role));
    QHeaderView* header = view->horizontalHeader();
    // Right edge of the role column in the viewport, e.g. position 900 plus width 150 gives 1050,
    // which must not pass the viewport's width.
    const int end = header->sectionViewportPosition(role) + header->sectionSize(role);
    QVERIFY2(end <= view->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(end).arg(view->viewport()->width())));
    // The column is not squeezed below its size hint, so the role names are not cut off.
    QVERIFY(header->sectionSize(role) >= header->sectionSizeHint(role));
}

// Expands to the test program's entry point for this class; the moc include below supplies the
// meta-object code for the Q_OBJECT class defined in this .cpp file.
TILLVANE_TEST_MAIN(ManageUsersTest)
#include "tst_manageusers.moc"
