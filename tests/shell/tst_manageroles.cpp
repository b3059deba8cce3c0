/*
 * Tests the role administration dialog and the permission module table it builds on. Each test
 * opens a ManageRoles dialog against a shop inventory database created once in initTestCase, and
 * drives it through its line edit, role table and buttons. It then checks the tblRoles and
 * tblPermissions rows through helpers that look a role up by its exact name. init restores the
 * five seeded roles and their permissions before each test, so changes made by one test do not
 * reach the next. Message boxes and the permissions window are handled by a ModalResponder, whose
 * seen list records each window's title and text in order.
 */
#include "foundation/logic/databasemanager.h"
#include "shell/manageroles.h"
#include "shell/logic/permissionmodule.h"
#include "tests/support/shopdatabases.h"
#include "tests/support/testsupport.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>

namespace {

// Collects column 0 of each result row as an int; a failed query yields an empty list. The
// COUNT(*) callers use value(0), which gives 0 for an empty list.
QList<int> ints(QSqlDatabase connection, const QString& sql)
{
    QList<int> values;
    QSqlQuery query(connection);
    query.exec(sql);
    while (query.next())
        values << query.value(0).toInt();
    return values;
}

} // namespace

class ManageRolesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void moduleList();
    void addRole_data();
    void addRole();
    void renameRole();
    void systemRoleRefused();
    void setPermissions();
    void failedGrantKeepsModules();
    void noRoleSelected();
    void deleteRole();

private:
    void select(ManageRoles& dialog, const QString& name);
    void type(ManageRoles& dialog, const QString& name);
    void click(ManageRoles& dialog, const char* button);
    QString roleId(const QString& name);
    QList<int> storedModules(const QString& role);

    TestDatabase m_db{QStringLiteral("roles")};
};

void ManageRolesTest::initTestCase()
{
    QString error;
    QVERIFY2(createShopInventory(m_db, &error), qPrintable(error));
}

// Drops the trigger that failedGrantKeepsModules creates, so later inserts of module 3 succeed
// again.
void ManageRolesTest::init()
{
    // Back to the seeded roles and permissions.
    QVERIFY(m_db.exec(QStringLiteral("DROP TRIGGER IF EXISTS refuseModule3")));
    // Users are cleared because deleteRole adds one that holds role 5.
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblUsers")));
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblPermissions")));
    // Roles above 5 are the ones tests have added.
    QVERIFY(m_db.exec(QStringLiteral("DELETE FROM tblRoles WHERE ID > 5")));
    // The upsert restores role 2 after renameRole renames it, and role 5 after deleteRole deletes
    // it, keeping the same ids.
    QVERIFY(m_db.exec(QStringLiteral(
        "INSERT INTO tblRoles (ID, NAME) VALUES (1, 'ADMINISTRATOR'), (2, 'SALES PERSON'), (3, 'PURCHASE MANAGER'), "
        "(4, 'MANAGER'), (5, 'ASSISTANT MANAGER') ON DUPLICATE KEY UPDATE NAME = VALUES(NAME)")));
    // Role 1 gets no permission rows; systemRoleRefused checks that ADMINISTRATOR still has none.
    QVERIFY(m_db.exec(QStringLiteral(
        "INSERT INTO tblPermissions (ROLE_ID, MODULE_ID) VALUES (2, 0), (3, 4), (4, 0), (4, 1), (4, 2), (4, 3), "
        "(4, 4), (4, 5), (5, 0), (5, 1), (5, 2)")));
}

// Finds the role by the text in column 1 and makes that cell current; renameRole shows that this
// fills the line edit with the name.
void ManageRolesTest::select(ManageRoles& dialog, const QString& name)
{
    auto* view = dialog.findChild<QTableView*>(QStringLiteral("tableView"));
    QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 1).data().toString() == name) {
            view->setCurrentIndex(model->index(row, 1));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("role not listed: ") + name));
}

void ManageRolesTest::type(ManageRoles& dialog, const QString& name)
{
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->setText(name);
}

void ManageRolesTest::click(ManageRoles& dialog, const char* button)
{
    dialog.findChild<QPushButton*>(QLatin1String(button))->click();
}

QString ManageRolesTest::roleId(const QString& name)
{
    QSqlQuery query(m_db.connection());
    // BINARY makes the match exact in case and bytes, so "Administrator" does not find
    // ADMINISTRATOR; with no row found, the result is an empty string.
    query.prepare(QStringLiteral("SELECT ID FROM tblRoles WHERE BINARY NAME = :name"));
    query.bindValue(QStringLiteral(":name"), name);
    query.exec();
    return query.next() ? query.value(0).toString() : QString();
}

QList<int> ManageRolesTest::storedModules(const QString& role)
{
    // For an unknown role the id is empty, the query yields no rows, and the list comes back
    // empty.
    return ints(m_db.connection(),
                QStringLiteral("SELECT MODULE_ID FROM tblPermissions WHERE ROLE_ID = %1 ORDER BY MODULE_ID")
                    .arg(roleId(role)));
}

void ManageRolesTest::moduleList()
{
    // 17 ids from 0 to 17 with 16 left out, matching allModules in the main window test.
    const QList<int> ids = permissionModuleIds();
    QCOMPARE(ids.size(), 17);
    QCOMPARE(ids.first(), 0);
    QVERIFY(!ids.contains(16));
    QCOMPARE(ids.last(), 17);
    QCOMPARE(permissionModuleName(POINT_OF_SALE), QStringLiteral("POINT OF SALE"));
    QCOMPARE(permissionModuleName(BACKUP), QStringLiteral("BACKUP"));
    QCOMPARE(permissionModuleName(SALES_INVENTORY_OVERVIEW), QStringLiteral("SALES & INVENTORY OVERVIEW"));
    // An id without a module has an empty name.
    QCOMPARE(permissionModuleName(16), QString());

    // Ids without an entry are not shown and do not shift the others.
    ColumnVisibilityList list = permissionList({3, 16, 17, 99});
    // The list holds one entry per module, 17, however many ids are passed in; 16 and 99 only fail
    // to tick anything.
    QCOMPARE(list.size(), 17);
    // Ids 0 to 15 sit at their own index, so index 3 is module 3.
    QCOMPARE(list.at(3).title, QStringLiteral("SALES MANAGEMENT"));
    QVERIFY(list.at(3).shown);
    // After the gap at 16, index 16 holds module 17.
    QVERIFY(list.at(16).shown);
    // grantedModules maps ticked entries back to their ids, so 16 and 99 do not come back.
    QCOMPARE(grantedModules(list), QList<int>({3, 17}));
    list[0].shown = true;
    list[3].shown = false;
    QCOMPARE(grantedModules(list), QList<int>({0, 17}));
}

void ManageRolesTest::addRole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("added");
    QTest::addColumn<QString>("message");
    QTest::newRow("new") << "CASHIER" << true << "";
    // Quotes and a backslash must reach the database unchanged; roleId later finds the exact name.
    QTest::newRow("apostrophe and backslash") << "O'Hara's \\ crew" << true << "";
    // The existence check ignores letter case, both for ADMINISTRATOR and for a seeded role.
    QTest::newRow("administrator lower") << "administrator" << false << "Role already exists in the system";
    QTest::newRow("administrator mixed") << "Administrator" << false << "Role already exists in the system";
    QTest::newRow("seeded") << "sales person" << false << "Role already exists in the system";
    // A name of spaces only is rejected without a message box and adds no row.
    QTest::newRow("spaces only") << "   " << false << "";
}

void ManageRolesTest::addRole()
{
    QFETCH(QString, name);
    QFETCH(bool, added);
    QFETCH(QString, message);
    const int rolesBefore = ints(m_db.connection(), QStringLiteral("SELECT COUNT(*) FROM tblRoles")).value(0);

    ManageRoles dialog(nullptr);
    ModalResponder responder;
    // Ok is queued only when a box is expected; otherwise seen has to stay empty, so any box fails
    // the row.
    if (!message.isEmpty())
        responder.answer(QMessageBox::Ok);
    type(dialog, name);
    click(dialog, "pushButtonAdd");
    QVERIFY(responder.waitDone());

    if (message.isEmpty()) {
        QVERIFY(responder.seen.isEmpty());
    } else {
        QCOMPARE(responder.seen.size(), 1);
        QCOMPARE(responder.seen.at(0).title, QStringLiteral("Error"));
        QCOMPARE(responder.seen.at(0).text, message);
    }
    const int rolesAfter = ints(m_db.connection(), QStringLiteral("SELECT COUNT(*) FROM tblRoles")).value(0);
    QCOMPARE(rolesAfter, rolesBefore + (added ? 1 : 0));
    if (added) {
        // The exact-name lookup confirms that the name was stored unaltered.
        QVERIFY(!roleId(name).isEmpty());
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), QString());
        // After an add, the line edit is cleared and the table is reloaded to one row per role.
        QCOMPARE(dialog.findChild<QTableView*>(QStringLiteral("tableView"))->model()->rowCount(), rolesAfter);
    }
}

void ManageRolesTest::renameRole()
{
    ManageRoles dialog(nullptr);
    select(dialog, QStringLiteral("SALES PERSON"));
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit"))->text(), QStringLiteral("SALES PERSON"));
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("pushButtonUpdate"))->isEnabled());

    // Its own name counts as existing.
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonUpdate");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).text, QStringLiteral("Role already exists in the system"));

    type(dialog, QStringLiteral("Cashier's"));
    click(dialog, "pushButtonUpdate");
    // The role keeps id 2, so it was renamed in place and not recreated.
    QCOMPARE(roleId(QStringLiteral("Cashier's")), QStringLiteral("2"));
    QVERIFY(roleId(QStringLiteral("SALES PERSON")).isEmpty());
    // A successful rename shows no further box.
    QCOMPARE(responder.seen.size(), 1);
}

void ManageRolesTest::systemRoleRefused()
{
    ManageRoles dialog(nullptr);
    ModalResponder responder;
    select(dialog, QStringLiteral("ADMINISTRATOR"));
    type(dialog, QStringLiteral("BOSS"));
    // Each Ok is queued just before the click it serves, so the three boxes are matched to their
    // buttons in order.
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonUpdate");
    QVERIFY(responder.waitDone());
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());

    QCOMPARE(responder.seen.size(), 3);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Update Role"));
    QCOMPARE(responder.seen.at(0).text, QStringLiteral("This is system role and can not be edited."));
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Delete Role"));
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("This is system role and can not be deleted."));
    QCOMPARE(responder.seen.at(2).title, QStringLiteral("Set Permissions"));
    QCOMPARE(responder.seen.at(2).text, QStringLiteral("This is system role and has access to all modules."));
    QCOMPARE(roleId(QStringLiteral("ADMINISTRATOR")), QStringLiteral("1"));
    QVERIFY(roleId(QStringLiteral("BOSS")).isEmpty());
    // Besides the unchanged name, the refused permission dialog also added no rows for the role.
    QVERIFY(storedModules(QStringLiteral("ADMINISTRATOR")).isEmpty());
}

void ManageRolesTest::setPermissions()
{
    // A stray id without a module is dropped by the next save.
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblPermissions (ROLE_ID, MODULE_ID) VALUES (4, 16)")));
    ManageRoles dialog(nullptr);
    select(dialog, QStringLiteral("MANAGER"));

    QList<int> shownTicked;
    ModalResponder responder;
    // The window's rows follow permissionModuleIds order, so row r stands for module ids.at(r).
    // The callback records what was ticked, then ticks only modules 0 and 3.
    responder.answerWith([&shownTicked](QWidget* window) {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("listWidget"));
        const QList<int> ids = permissionModuleIds();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->checkState() == Qt::Checked)
                shownTicked << ids.at(row);
            list->item(row)->setCheckState(ids.at(row) == 0 || ids.at(row) == 3 ? Qt::Checked : Qt::Unchecked);
        }
        window->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
    });
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Module Permissions"));
    QVERIFY(responder.seen.at(0).text.contains(QStringLiteral("Please check all the modules which are allowed for this role")));
    // The stray module 16 has no row, so it is not shown as ticked.
    QCOMPARE(shownTicked, QList<int>({0, 1, 2, 3, 4, 5}));
    // The save replaced the stored set, so the stray 16 is gone as well.
    QCOMPARE(storedModules(QStringLiteral("MANAGER")), QList<int>({0, 3}));

    // Cancel changes nothing.
    responder.answerText(QStringLiteral("Cancel"));
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());
    QCOMPARE(storedModules(QStringLiteral("MANAGER")), QList<int>({0, 3}));

    // Confirming with nothing ticked leaves the role without modules; other roles keep theirs.
    responder.answerWith([](QWidget* window) {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("listWidget"));
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(Qt::Unchecked);
        window->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
    });
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());
    QVERIFY(storedModules(QStringLiteral("MANAGER")).isEmpty());
    QCOMPARE(storedModules(QStringLiteral("ASSISTANT MANAGER")), QList<int>({0, 1, 2}));
}

void ManageRolesTest::failedGrantKeepsModules()
{
    // The trigger raises SQLSTATE 45000 on any insert of module 3, so a save that ticks module 3
    // fails partway.
    QVERIFY(m_db.exec(QStringLiteral("CREATE TRIGGER refuseModule3 BEFORE INSERT ON tblPermissions FOR EACH ROW "
                                     "IF NEW.MODULE_ID = 3 THEN SIGNAL SQLSTATE '45000'; END IF")));
    ManageRoles dialog(nullptr);
    select(dialog, QStringLiteral("MANAGER"));
    ModalResponder responder;
    responder.answerWith([](QWidget* window) {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("listWidget"));
        const QList<int> ids = permissionModuleIds();
        for (int row = 0; row < list->count(); ++row)
            list->item(row)->setCheckState(ids.at(row) == 0 || ids.at(row) == 3 ? Qt::Checked : Qt::Unchecked);
        window->findChild<QPushButton*>(QStringLiteral("pushOk"))->click();
    });
    // Two windows in order: the permission window answered by the callback, then the error box,
    // which is seen[1].
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(1).title, QStringLiteral("Error"));
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("The permissions of this role can not be saved."));
    // The role keeps its earlier six modules, so the failed insert leaves no partial change
    // behind.
    QCOMPARE(storedModules(QStringLiteral("MANAGER")), QList<int>({0, 1, 2, 3, 4, 5}));
}

void ManageRolesTest::noRoleSelected()
{
    ManageRoles dialog(nullptr);
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Set Permissions"));
    QCOMPARE(responder.seen.at(0).text, QStringLiteral("No role selected. Please select a role first."));

    // After an add the table is reloaded and no role is selected any more.
    select(dialog, QStringLiteral("MANAGER"));
    type(dialog, QStringLiteral("NIGHT SHIFT"));
    // The add shows no box, so nothing is awaited here; the Ok queued next answers the refusal
    // that follows.
    click(dialog, "pushButtonAdd");
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushSetPermissions");
    QVERIFY(responder.waitDone());
    // Two boxes in all: one refusal before the add and one after.
    QCOMPARE(responder.seen.size(), 2);
    QCOMPARE(responder.seen.at(1).text, QStringLiteral("No role selected. Please select a role first."));
}

void ManageRolesTest::deleteRole()
{
    // A user is placed on role 5 so that the delete is refused.
    QVERIFY(m_db.exec(QStringLiteral("INSERT INTO tblUsers (FIRST_NAME, LAST_NAME, LOGIN_NAME, PASSWORD, ROLE_ID) "
                                     "VALUES ('Ann', 'Lee', 'ann', 'x', 5)")));
    ManageRoles dialog(nullptr);
    ModalResponder responder;
    select(dialog, QStringLiteral("ASSISTANT MANAGER"));
    responder.answer(QMessageBox::Ok);
    click(dialog, "pushButtonDelete");
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Error"));
    QCOMPARE(responder.seen.at(0).text,
             QStringLiteral("Role can not be deleted because users exist for this role in the system"));
    QCOMPARE(roleId(QStringLiteral("ASSISTANT MANAGER")), QStringLiteral("5"));

    // Once its user has another role it goes, with its permission rows.
    QVERIFY(m_db.exec(QStringLiteral("UPDATE tblUsers SET ROLE_ID = 2")));
    click(dialog, "pushButtonDelete");
    QCOMPARE(responder.seen.size(), 1);
    QVERIFY(roleId(QStringLiteral("ASSISTANT MANAGER")).isEmpty());
    // The role's permission rows are deleted along with it.
    QVERIFY(ints(m_db.connection(), QStringLiteral("SELECT MODULE_ID FROM tblPermissions WHERE ROLE_ID = 5")).isEmpty());
    // Other roles keep their permissions.
    QCOMPARE(storedModules(QStringLiteral("MANAGER")), QList<int>({0, 1, 2, 3, 4, 5}));
}

TILLVANE_TEST_MAIN(ManageRolesTest)
#include "tst_manageroles.moc"
