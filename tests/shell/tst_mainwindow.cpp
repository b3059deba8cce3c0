/*
 * Drives the main window through its slots, menu actions and home-screen controls. It checks that
 * each gated entry is refused or opened according to the role's module permissions, and that the
 * database status buttons, themes, placeholder colours, navigator dock, help links and About box
 * behave as expected. It also checks that the point-of-sale dialog outlives the slot that closes
 * it. Each test builds a fresh window with openWindow, which logs in as a server user without
 * databases so start-up shows exactly a login box and the database manager, and then opens an
 * administrator session by hand. Modal windows are handled by a ModalResponder: its queued replies
 * or callbacks meet the windows in order, and its seen list records each window's class, title and
 * text. Roles change between cases through setRole, which writes the shared AppContext singleton,
 * so every test relies on init clearing settings and connections first.
 */
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/progress.h"
#include "shell/homescreen.h"
#include "shell/mainwindow.h"
#include "settings/settingsdialog.h"
#include "shell/qposdialog.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testsupport.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextEdit>

namespace {

// Exact text of the refusal box; gatedEntries compares it character for character against the
// first window a refused entry shows.
const char REFUSAL[] = "You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane "
                       "and request desired permissions.";

// Every permission module id; 16 is absent, as moduleList in the roles test also shows.
// gatedEntries removes the entry's own id from this list to build a role that holds every module
// except the one being tested.
QList<int> allModules()
{
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
}

// Writes the shared context directly, so the change reaches the open window without a new login.
// The gatedEntries cases show that both the name and the list count: an exact ADMINISTRATOR name
// passes with no modules.
void setRole(const QString& role, const QList<int>& modules)
{
    AppContext::instance()->roleName = role;
    AppContext::instance()->setPermissions(modules);
}

} // namespace

class MainWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void gatedEntries_data();
    void gatedEntries();
    void statusButtons_data();
    void statusButtons();
    void rebuildPutsNewScreen();
    void themes();
    void settingsFromHomeLinks_data();
    void settingsFromHomeLinks();
    void homeTriggersWindowActions_data();
    void homeTriggersWindowActions();
    void placeholdersFainterThanText_data();
    void placeholdersFainterThanText();
    void navigator();
    void helpPages();
    void aboutForEveryRole();
    void posDialogSwallowsEscape();
    void posDialogReleasedAfterItsExec();
    void closedSaleScreenRefreshesHome_data();
    void closedSaleScreenRefreshesHome();

private:
    // A window of a new shop (no inventory database is active and the server
    // holds none the saved login may see): the start-up shows the
    // "Login/Logout" box and the database administration, and opens no
    // session. The test then opens one as an ADMINISTRATOR's login does.
    std::unique_ptr<MainWindow> openWindow();

    // A server login without rights: the server holds no database for it.
    const QString m_bareUser = QStringLiteral("tv_bare_%1").arg(QCoreApplication::applicationPid());
};

void MainWindowTest::initTestCase()
{
    QSqlQuery server(TestDatabase::serverConnection());
    // The login name carries the process id, so concurrent runs get distinct logins; OR REPLACE
    // reuses a login of the same name instead of failing the whole test case.
    QVERIFY(server.exec(QStringLiteral("CREATE OR REPLACE USER '%1'@'%' IDENTIFIED BY 'bare pw'").arg(m_bareUser)));
}

void MainWindowTest::cleanupTestCase()
{
    // The result is not checked, so a failed drop does not fail the run; IF EXISTS covers the case
    // where initTestCase never created the login.
    QSqlQuery(TestDatabase::serverConnection()).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%'").arg(m_bareUser));
}

void MainWindowTest::init()
{
    TestSupport::clearSettings();
    QSettings* settings = AppContext::instance()->settings;
    // Both values are set after the clear; openWindow accepts exactly two start-up windows, so any
    // further window shown at start-up fails every test.
    settings->setValue(QStringLiteral("SHOW_WELCOME"), 0);
    settings->setValue(QStringLiteral("FIRST_TIME_START"), 0);
    TestDatabase::useServerSettings();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
}

std::unique_ptr<MainWindow> MainWindowTest::openWindow()
{
    // Each start finds the databases closed, so each reports them.
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
    // With the bare login saved, start-up finds no inventory database it may open, which yields
    // the fixed sequence of start-up windows checked below.
    AppContext::instance()->settings->setValue(QStringLiteral("DB_USER"), m_bareUser);
    AppContext::instance()->settings->setValue(QStringLiteral("DB_PASSWORD"), QStringLiteral("bare pw"));
    AppContext* context = AppContext::instance();
    // Cleared beforehand so that the check after construction can tell whether start-up itself
    // opened a session.
    context->sessionOpen = false;
    context->roleName.clear();
    // Two replies in order: Ok for the Login/Logout message box, then a callback that closes the
    // ManageDatabases window.
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answerWith([](QWidget* databases) { databases->close(); });
    // The constructor runs the start-up, so the responder has to be armed before this line.
    auto window = std::make_unique<MainWindow>();
    // Fails the calling test (QVERIFY would need a void function).
    if (!responder.waitDone())
        QTest::qFail("start-up showed fewer boxes than expected", __FILE__, __LINE__);
    // Message boxes are named by class plus title and other windows by class alone, so the
    // comparison also catches a message box with an unexpected title.
    const QStringList windows = {QStringLiteral("QMessageBox Login/Logout"), QStringLiteral("ManageDatabases")};
    QStringList seen;
    for (const ModalResponder::Seen& box : qAsConst(responder.seen))
        seen << (box.className == QLatin1String("QMessageBox") ? box.className + QLatin1Char(' ') + box.title
                                                               : box.className);
    // The list comparison checks count and order together, so an extra, missing or reordered
    // start-up window fails the test.
    if (seen != windows)
        QTest::qFail(qPrintable(QStringLiteral("start-up windows: ") + seen.join(QStringLiteral(", "))), __FILE__,
                     __LINE__);
    // An enabled Logout action would also mean that start-up treated the bare login as a session.
    if (context->sessionOpen || !context->roleName.isEmpty() || window->findChild<QAction*>(QStringLiteral("actionLogout"))->isEnabled())
        QTest::qFail("a session opened without a login", __FILE__, __LINE__);
    // The context is filled first; enableUi and toggleLoginActions then bring the window's
    // controls in line with the now open session.
    context->loginName = QStringLiteral("admin");
    context->roleName = QStringLiteral("ADMINISTRATOR");
    context->sessionOpen = true;
    window->enableUi();
    window->toggleLoginActions();
    return window;
}

void MainWindowTest::gatedEntries_data()
{
    // outcome: "dialog:Class" (a modal dialog of that class) or "screen:Class"
    // (the central screen becomes that class).
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("module");
    QTest::addColumn<QString>("outcome");
    // Menu actions and home buttons for the same area share one module id; for example, both
    // product management rows gate on module 1.
    const struct
    {
        const char* slot;
        int module;
        const char* outcome;
    } rows[] = {
        {"on_pushProductManagement_clicked", 1, "screen:ProductManagement"},
        {"on_actionManageProducts_triggered", 1, "screen:ProductManagement"},
        {"on_pushInventoryManagement_clicked", 2, "screen:InventoryManagement"},
        {"on_actionManage_Inventory_triggered", 2, "screen:InventoryManagement"},
        {"on_pushPurchaseManagement_clicked", 4, "screen:PurchaseManagement"},
        {"on_actionManage_Purchase_triggered", 4, "screen:PurchaseManagement"},
        {"on_pushSalesManagement_clicked", 3, "screen:SalesManagement"},
        {"on_actionManage_Sales_triggered", 3, "screen:SalesManagement"},
        {"on_pushExpenseManagement_clicked", 5, "screen:ExpenseManagement"},
        {"on_actionManage_Expenses_triggered", 5, "screen:ExpenseManagement"},
        {"on_pushReportManagement_clicked", 8, "screen:ReportsManagement"},
        {"on_actionReports_Management_triggered", 8, "screen:ReportsManagement"},
        {"on_pushPointOfSale_clicked", 0, "dialog:QPOSDialog"},
        {"on_actionLanuch_POS_triggered", 0, "dialog:QPOSDialog"},
        {"on_actionAdd_New_Batch_triggered", 2, "dialog:CAddNewItemsBatch"},
        {"on_actionAdd_New_Product_triggered", 1, "dialog:AddEditProductDialog"},
        {"on_actionManage_Users_triggered", 11, "dialog:ManageUsers"},
        {"on_actionManage_Roles_triggered", 6, "dialog:ManageRoles"},
        {"on_actionManage_Vendors_triggered", 10, "dialog:ManageVendors"},
        {"on_actionManage_Categories_triggered", 7, "dialog:ManageCategories"},
        {"on_actionManager_Customers_triggered", 9, "dialog:ManageCustomers"},
        {"on_actionAdd_New_Purchase_Order_triggered", 4, "dialog:AddEditPurchaseOrder"},
        {"on_action_Add_Expense_triggered", 5, "dialog:AddEditExpenseDialog"},
        {"on_actionImport_Inventory_triggered", 2, "dialog:InventoryImporter"},
        {"on_actionExport_Inventory_triggered", 2, "dialog:QFileDialog"},
        {"on_actionSettings_triggered", 13, "dialog:SettingsDialog"},
        {"on_action_Quick_Pay_Settings_triggered", 13, "dialog:QuickpayShorcuts"},
        {"on_actionBarcode_Generator_triggered", 14, "dialog:BarcodeSettings"},
        {"on_action_Backup_triggered", 15, "dialog:Backupdialog"},
        {"on_actionDatabases_triggered", 12, "dialog:ManageDatabases"},
        {"on_actionDatabase_Server_triggered", 12, "dialog:ServerSettingsDialog"},
    };
    // Each row is named after its slot, so a failure report shows the entry directly.
    for (const auto& row : rows)
        QTest::newRow(row.slot) << QString::fromLatin1(row.slot) << row.module << QString::fromLatin1(row.outcome);
}

void MainWindowTest::gatedEntries()
{
    QFETCH(QString, slot);
    QFETCH(int, module);
    QFETCH(QString, outcome);
    std::unique_ptr<MainWindow> window = openWindow();
    // Every case starts on the home screen that openWindow leaves in place.
    QPointer<QWidget> home = window->centralWidget();
    QVERIFY(qobject_cast<HomeScreen*>(home));
    const bool opensScreen = outcome.startsWith(QLatin1String("screen:"));

    // For example, with module 4 this yields every id in allModules except 4.
    QList<int> others = allModules();
    others.removeAll(module);
    // Four roles for each entry: all other modules (refused), only this module (allowed),
    // ADMINISTRATOR with no modules (allowed), and the same name in other letter case with no
    // modules (refused). The last case shows that the administrator name is matched
    // case-sensitively.
    const struct
    {
        const char* role;
        QList<int> modules;
        bool refused;
    } cases[] = {
        {"SALES PERSON", others, true},
        {"SALES PERSON", {module}, false},
        {"ADMINISTRATOR", {}, false},
        {"Administrator", {}, true},
    };
    // All cases share one window. An allowed screen case replaces the central widget, so the
    // starting widget is read again at the top of each case.
    for (const auto& c : cases) {
        setRole(QString::fromLatin1(c.role), c.modules);
        QWidget* before = window->centralWidget();
        ModalResponder responder;
        bool busyShown = false;
        // Closes what opens; a tip that a dialog shows over itself is closed too,
        // until the dialog itself has been answered.
        std::function<void(QWidget*)> closeBox = [&](QWidget* box) {
            // Every time a modal shows, the lambda scans the top-level windows and records whether
            // a visible Progress box is up at that moment.
            for (QWidget* widget : QApplication::topLevelWidgets())
                busyShown = busyShown || (qobject_cast<Progress*>(widget) && widget->isVisible());
            // mid(7) strips the seven-character prefix, which is the same length for "dialog:" and
            // "screen:"; for example, "dialog:ManageUsers" becomes "ManageUsers".
            const bool expectedDialog = outcome.mid(7) == QLatin1String(box->metaObject()->className());
            // For an allowed dialog entry, any window met before the expected dialog queues
            // another closeBox. The expected dialog, or a refusal box, ends the chain.
            if (!c.refused && outcome.startsWith(QLatin1String("dialog:")) && !expectedDialog)
                responder.answerWith(closeBox);
            box->close();
        };
        // An allowed screen entry opens no modal, so nothing is queued and waitDone has nothing to
        // wait for.
        if (c.refused || !opensScreen)
            responder.answerWith(closeBox);
        // The slot is called by name through the meta-object system; invokeMethod returns false,
        // and the test fails, when no slot has that name.
        QVERIFY(QMetaObject::invokeMethod(window.get(), slot.toLatin1().constData()));
        QVERIFY(responder.waitDone());
        if (c.refused) {
            // The refusal must be the first window, before any dialog of the entry could show.
            QCOMPARE(responder.seen[0].title, QStringLiteral("Module Permission"));
            QCOMPARE(responder.seen[0].text, QString::fromLatin1(REFUSAL));
            // Only the settings show the busy box before their gate.
            QCOMPARE(busyShown, slot == QLatin1String("on_actionSettings_triggered"));
            // A refusal leaves the current screen in place.
            QCOMPARE(window->centralWidget(), before);
        } else if (opensScreen) {
            // The central widget is compared by its class name without the "screen:" prefix.
            QCOMPARE(QString::fromLatin1(window->centralWidget()->metaObject()->className()), outcome.mid(7));
        } else {
            // The chain stops at the expected dialog, so that dialog is the last window seen.
            QCOMPARE(responder.seen.last().className, outcome.mid(7));
        }
    }
}

void MainWindowTest::settingsFromHomeLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("page");
    // Three shop identity fields lead to page 1, the currency to page 2 and the sales tax name to
    // page 3.
    QTest::newRow("COMPANY_NAME") << "COMPANY_NAME" << 1;
    QTest::newRow("STORE_ID") << "STORE_ID" << 1;
    QTest::newRow("TERMINAL_ID") << "TERMINAL_ID" << 1;
    QTest::newRow("CURRENCY_SYMBOL") << "CURRENCY_SYMBOL" << 2;
    QTest::newRow("SALES_TAX_NAME") << "SALES_TAX_NAME" << 3;
}

void MainWindowTest::settingsFromHomeLinks()
{
    QFETCH(QString, link);
    QFETCH(int, page);
    std::unique_ptr<MainWindow> window = openWindow();
    setRole(QStringLiteral("ADMINISTRATOR"), {});
    QPointer<QWidget> home = window->centralWidget();
    // After clearSettings the dark theme is not active, so its action starts out enabled; it is
    // disabled later only if the saved theme is applied.
    auto* darkTheme = window->findChild<QAction*>(QStringLiteral("action_Dark_Theme"));
    QVERIFY(darkTheme->isEnabled());

    // The link opens the dialog on its page; a theme saved there is applied afterwards.
    ModalResponder responder;
    int shownPage = -1;
    // The callback records the page the dialog opened on, then picks the dark theme and saves
    // through the dialog's own save slot.
    responder.answerWith([&shownPage](QWidget* window) {
        auto* dialog = qobject_cast<SettingsDialog*>(window);
        shownPage = dialog->findChild<QStackedWidget*>(QStringLiteral("pagesWidget"))->currentIndex();
        dialog->findChild<QRadioButton*>(QStringLiteral("radioDarkTheme"))->setChecked(true);
        dialog->on_pushSave_clicked();
    });
    // As a click on an Overview caption's link.
    auto* caption = home->findChild<QLabel*>(QStringLiteral("label_company_name"));
    QVERIFY(caption);
    emit caption->linkActivated(link);
    QVERIFY(responder.waitDone());
    QCOMPARE(shownPage, page);
    // The window keeps the page it asked for in settingsStartPage.
    QCOMPARE(window->settingsStartPage, page);
    // A disabled dark-theme action shows that the theme saved in the dialog was applied to the
    // window.
    QVERIFY(!darkTheme->isEnabled());
    // The screen was built anew.
    QVERIFY(window->centralWidget() != home);
    QVERIFY(qobject_cast<HomeScreen*>(window->centralWidget()));
}

void MainWindowTest::homeTriggersWindowActions_data()
{
    // control: a quick-access button, or a caption and the link it carries;
    // outcome as in gatedEntries.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("outcome");
    const struct
    {
        const char* control;
        const char* link;
        const char* action;
        const char* outcome;
    } rows[] = {
        {"pushAddProducts", "", "actionAdd_New_Product", "dialog:AddEditProductDialog"},
        {"pushAddInventory", "", "actionAdd_New_Batch", "dialog:CAddNewItemsBatch"},
        {"pushBackup", "", "action_Backup", "dialog:Backupdialog"},
        {"pushDatabases", "", "actionDatabases", "dialog:ManageDatabases"},
        {"pushUsers", "", "actionManage_Users", "dialog:ManageUsers"},
        {"pushVendors", "", "actionManage_Vendors", "dialog:ManageVendors"},
        {"pushCustomers", "", "actionManager_Customers", "dialog:ManageCustomers"},
        {"pushSettings", "", "actionSettings", "dialog:SettingsDialog"},
        {"label_current_user", "CURRENT_USER", "actionManage_Users", "dialog:ManageUsers"},
        {"label_total_vendors", "TOTAL_VENDORS", "actionManage_Vendors", "dialog:ManageVendors"},
        {"label_total_customers", "TOTAL_CUSTOMERS", "actionManager_Customers", "dialog:ManageCustomers"},
        {"label_total_products", "TOTAL_PRODUCTS", "actionManageProducts", "screen:ProductManagement"},
        {"label_inventory_items", "TOTAL_INVENTORY_ITEMS", "actionManage_Inventory", "screen:InventoryManagement"},
        {"label_total_purchase_orders", "TOTAL_PURCHASE_ORDERS", "actionManage_Purchase", "screen:PurchaseManagement"},
    };
    for (const auto& row : rows)
        QTest::newRow(row.control) << QString::fromLatin1(row.control) << QString::fromLatin1(row.link)
                                   << QString::fromLatin1(row.action) << QString::fromLatin1(row.outcome);
}

// The home screen reaches the window only through its actions, so the action
// itself must fire: a control wired to another action, or to a slot, fails.
void MainWindowTest::homeTriggersWindowActions()
{
    QFETCH(QString, control);
    QFETCH(QString, link);
    QFETCH(QString, action);
    QFETCH(QString, outcome);
    std::unique_ptr<MainWindow> window = openWindow();
    setRole(QStringLiteral("ADMINISTRATOR"), {});
    auto* home = qobject_cast<HomeScreen*>(window->centralWidget());
    QVERIFY(home);
    auto* windowAction = window->findChild<QAction*>(action);
    QVERIFY(windowAction);
    // Counts emissions of the window's own action, which is the only path this test accepts.
    QSignalSpy triggered(windowAction, &QAction::triggered);

    // Closes what opens (a box the dialog shows first too) up to the expected dialog.
    ModalResponder responder;
    // Closes each window and queues itself again until the expected dialog class shows; that
    // dialog is closed and ends the chain.
    std::function<void(QWidget*)> closeBox = [&](QWidget* box) {
        if (outcome.mid(7) != QLatin1String(box->metaObject()->className()))
            responder.answerWith(closeBox);
        box->close();
    };
    const bool opensDialog = outcome.startsWith(QLatin1String("dialog:"));
    // Screen outcomes open no modal, so no closer is queued.
    if (opensDialog)
        responder.answerWith(closeBox);
    if (link.isEmpty()) {
        auto* button = home->findChild<QPushButton*>(control);
        QVERIFY(button);
        button->click();
    } else {
        auto* caption = home->findChild<QLabel*>(control);
        QVERIFY(caption);
        // The caption must carry the link as an href anchor, so emitting linkActivated with it
        // matches what a click would send.
        QVERIFY(caption->text().contains(QStringLiteral("href=\"%1\"").arg(link)));
        emit caption->linkActivated(link);
    }
    // Exactly one emission: a control that fires twice, or fires nothing, fails.
    QCOMPARE(triggered.count(), 1);
    if (opensDialog) {
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen.last().className, outcome.mid(7));
    } else {
        QCOMPARE(QString::fromLatin1(window->centralWidget()->metaObject()->className()), outcome.mid(7));
    }
}

void MainWindowTest::statusButtons_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("inventoryText");
    QTest::addColumn<QString>("inventorySheet");
    QTest::addColumn<QString>("salesText");
    QTest::addColumn<QString>("salesSheet");
    // Each row sets both databases to the same state and expects text and a style sheet coloured
    // green when on and red when off.
    QTest::newRow("open") << true << "Inventory Database\n\nSTATUS : ON"
                          << "QPushButton#pushInvDBStatus { background-color:green }"
                          << "Sales Database\n\nSTATUS : ON" << "QPushButton#pushSalesDBStatus { background-color:green }";
    QTest::newRow("closed") << false << "Inventory Database\n\nSTATUS : OFF"
                            << "QPushButton#pushInvDBStatus { background-color:red }"
                            << "Sales Database\n\nSTATUS : OFF" << "QPushButton#pushSalesDBStatus { background-color:red }";
}

void MainWindowTest::statusButtons()
{
    QFETCH(bool, open);
    std::unique_ptr<MainWindow> window = openWindow();
    auto* inventory = window->findChild<QPushButton*>(QStringLiteral("pushInvDBStatus"));
    auto* sales = window->findChild<QPushButton*>(QStringLiteral("pushSalesDBStatus"));
    // The failed opens at start-up were reported.
    QCOMPARE(inventory->text(), QStringLiteral("Inventory Database\n\nSTATUS : OFF"));
    QCOMPARE(sales->text(), QStringLiteral("Sales Database\n\nSTATUS : OFF"));

    // Both setters are called with the row's state after the start-up report, so they overwrite
    // the OFF text read above.
    window->setInventoryDbStatus(open);
    window->setSalesDbStatus(open);
    QTEST(inventory->text(), "inventoryText");
    QTEST(inventory->styleSheet(), "inventorySheet");
    QTEST(sales->text(), "salesText");
    QTEST(sales->styleSheet(), "salesSheet");

    // All three lines of the text fit the button.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // SE_PushButtonContents gives the area inside the button's frame and margins for the current
    // style. The bounding rectangle of the three-line text laid out in that area must be no taller
    // than it, or a line would be clipped.
    for (QPushButton* button : {inventory, sales}) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QRect text = button->fontMetrics().boundingRect(contents, Qt::AlignLeft, button->text());
        // The button's object name labels the failure, since the loop checks both buttons.
        QVERIFY2(text.height() <= contents.height(), qPrintable(button->objectName()));
    }
}

void MainWindowTest::rebuildPutsNewScreen()
{
    std::unique_ptr<MainWindow> window = openWindow();
    QPointer<QWidget> before = window->centralWidget();
    QVERIFY(qobject_cast<HomeScreen*>(before));
    // currentScreen holds a pointer to the slot that built the screen shown; after openWindow that
    // slot is the home action's.
    QCOMPARE(window->currentScreen, &MainWindow::on_actionHome_triggered);

    window->rebuildCurrentScreen();
    QWidget* after = window->centralWidget();
    QVERIFY(qobject_cast<HomeScreen*>(after));
    QVERIFY(after != before);
    // The old screen may be deleted only once the event loop runs, so QTRY polls until the
    // QPointer goes null.
    QTRY_VERIFY(before.isNull());
}

void MainWindowTest::themes()
{
    std::unique_ptr<MainWindow> window = openWindow();
    auto action = [&](const char* name) { return window->findChild<QAction*>(QLatin1String(name)); };
    QSettings* settings = AppContext::instance()->settings;

    // Each theme slot disables its own action and enables the other two, so exactly one theme
    // action is disabled at a time.
    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_action_Dark_Theme_triggered"));
    QVERIFY(!action("action_Dark_Theme")->isEnabled());
    QVERIFY(action("action_Light_Theme")->isEnabled());
    QVERIFY(action("action_No_Theme")->isEnabled());
    // The check looks for a colour that belongs to the dark style sheet.
    QVERIFY(window->styleSheet().contains(QStringLiteral("#323232")));
    // The choice is stored under "theme" and also read back through AppContext::theme.
    QCOMPARE(settings->value(QStringLiteral("theme")).toString(), QStringLiteral("dark"));
    QCOMPARE(AppContext::instance()->theme(), QStringLiteral("dark"));

    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_action_Light_Theme_triggered"));
    QVERIFY(window->styleSheet().contains(QStringLiteral("#D3D3D3")));
    QVERIFY(!action("action_Light_Theme")->isEnabled());

    QVERIFY(QMetaObject::invokeMethod(window.get(), "on_action_No_Theme_triggered"));
    // With no theme, the window carries no style sheet at all.
    QVERIFY(window->styleSheet().isEmpty());
    QVERIFY(!action("action_No_Theme")->isEnabled());
    QVERIFY(action("action_Dark_Theme")->isEnabled());
    QCOMPARE(AppContext::instance()->theme(), QStringLiteral("no_theme"));

    // The next start applies the stored theme before the form exists.
    settings->setValue(QStringLiteral("theme"), QStringLiteral("dark"));
    window.reset();
    window = openWindow();
    QVERIFY(window->styleSheet().contains(QStringLiteral("#323232")));
    // The lambda captures window by reference, so after the reset it looks up the action in the
    // new window.
    QVERIFY(!action("action_Dark_Theme")->isEnabled());
}

void MainWindowTest::placeholdersFainterThanText_data()
{
    QTest::addColumn<QString>("themeSlot");
    QTest::addColumn<bool>("multiLine");
    // Six rows: each of the three themes with a single-line and a multi-line field.
    for (const bool multiLine : {false, true}) {
        const char* field = multiLine ? "text box" : "line";
        QTest::addRow("dark, %s", field) << "on_action_Dark_Theme_triggered" << multiLine;
        QTest::addRow("light, %s", field) << "on_action_Light_Theme_triggered" << multiLine;
        QTest::addRow("no theme, %s", field) << "on_action_No_Theme_triggered" << multiLine;
    }
}

// A placeholder lies between the field's background and typed text, so that
// "Enter user name" never passes for a typed name, nor an expense's example
// description for one typed.
void MainWindowTest::placeholdersFainterThanText()
{
    QFETCH(QString, themeSlot);
    QFETCH(bool, multiLine);
    std::unique_ptr<MainWindow> window = openWindow();
    // A field shown before the switch follows the new theme.
    QWidget* field = nullptr;
    if (multiLine) {
        // The field is parented to the central widget, so it lies inside the window whose sheet
        // changes and is deleted with it.
        auto* box = new QTextEdit(window->centralWidget());
        box->setPlaceholderText(QStringLiteral("Enter here expense description."));
        field = box;
    } else {
        auto* line = new QLineEdit(window->centralWidget());
        line->setPlaceholderText(QStringLiteral("Enter user name"));
        field = line;
    }
    field->show();
    QVERIFY(QMetaObject::invokeMethod(window.get(), qPrintable(themeSlot)));
    // Polishing applies the style sheet to the field before its palette is read.
    field->ensurePolished();
    const QPalette palette = field->palette();
    // QColor lightness runs from 0 to 255.
    const int text = palette.color(QPalette::Text).lightness();
    const int base = palette.color(QPalette::Base).lightness();
    const int placeholder = palette.color(QPalette::PlaceholderText).lightness();
    // The placeholder must sit closer to the background than the text does, and at least 60 away
    // from the text. For example, text 240, base 50 and placeholder 150 pass, since 100 < 190 and
    // 90 >= 60.
    QVERIFY2(std::abs(placeholder - base) < std::abs(text - base) && std::abs(placeholder - text) >= 60,
             qPrintable(QStringLiteral("text %1, placeholder %2, background %3").arg(text).arg(placeholder).arg(base)));
    // Lightness ignores alpha, so the colour must also be fully opaque for the comparison above to
    // describe what is drawn.
    QCOMPARE(palette.color(QPalette::PlaceholderText).alpha(), 255);
}

void MainWindowTest::navigator()
{
    std::unique_ptr<MainWindow> window = openWindow();
    auto* dock = window->findChild<QDockWidget*>(QStringLiteral("dockNavigator"));
    auto* hide = window->findChild<QAction*>(QStringLiteral("action_Hide_Navigator"));
    auto* show = window->findChild<QAction*>(QStringLiteral("action_Show_Navigator"));

    // Hide and show each toggle both the dock and the enabled state of the two actions.
    hide->trigger();
    QVERIFY(!dock->isVisible());
    QVERIFY(!hide->isEnabled());
    QVERIFY(show->isEnabled());

    show->trigger();
    QVERIFY(dock->isVisible());
    QVERIFY(hide->isEnabled());
    QVERIFY(!show->isEnabled());

    // Closed with its own button, the View menu follows.
    dock->close();
    // The menu follows the dock's visibility change, which is checked by polling.
    QTRY_VERIFY(!hide->isEnabled());
    QVERIFY(show->isEnabled());
}

void MainWindowTest::helpPages()
{
    std::unique_ptr<MainWindow> window = openWindow();
    // The recorder collects the URLs the three help actions open.
    UrlRecorder recorder;
    for (const char* name : {"actionUser_Manual", "actionTutorials", "action_Support"})
        window->findChild<QAction*>(QLatin1String(name))->trigger();
    // Three URLs in total: one for each action.
    QCOMPARE(recorder.urls.size(), 3);
    for (const QUrl& url : recorder.urls)
        QCOMPARE(url.scheme(), QStringLiteral("https"));
}

void MainWindowTest::aboutForEveryRole()
{
    std::unique_ptr<MainWindow> window = openWindow();
    // A role with no modules still reaches About, because that action has no gate.
    setRole(QStringLiteral("SALES PERSON"), {});
    ModalResponder responder;
    responder.answerWith([](QWidget* dialog) { dialog->close(); });
    window->findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    QVERIFY(responder.waitDone());
    // Exactly one window: the About dialog itself, with no refusal box before it.
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen[0].className, QStringLiteral("AboutDialog"));
    QCOMPARE(responder.seen[0].title, QStringLiteral("Tillvane"));
}

void MainWindowTest::posDialogSwallowsEscape()
{
    QPOSDialog dialog;
    // The flag is set before show so the dialog opens full screen, which the next check confirms.
    dialog.fullScreen = true;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.windowState() & Qt::WindowFullScreen);
    // Escape would normally reject a QDialog, and Return would activate its default button; the
    // dialog stays visible after both.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void MainWindowTest::posDialogReleasedAfterItsExec()
{
    // The sale screen closes its host from inside a slot of its own while the
    // host's exec() runs: the pointer is cleared at once, the object lives until
    // control has left it.
    std::unique_ptr<MainWindow> window = openWindow();
    // posDialog can be cleared and tested with isNull, and the QPointer below watches the object
    // independently of it.
    window->posDialog = new QPOSDialog(window.get());
    QPointer<QPOSDialog> dialog = window->posDialog.data();
    // A child of the dialog is used as the timer's context, so the slot runs on an object inside
    // the host, as the sale screen's own slot would.
    auto* saleScreen = new QWidget(dialog);
    bool clearedAtOnce = false;
    bool aliveInsideSlot = false;
    // A zero timeout fires once exec's event loop is running, so closePosDialog is called while
    // exec is still on the stack.
    QTimer::singleShot(0, saleScreen, [&] {
        window->closePosDialog();
        clearedAtOnce = window->posDialog.isNull();
        aliveInsideSlot = !dialog.isNull();
    });
    dialog->exec();
    QVERIFY(clearedAtOnce);
    QVERIFY(aliveInsideSlot);
    // The object is released only after control has left the slot and exec, so deletion is awaited
    // by polling.
    QTRY_VERIFY(dialog.isNull());
}

void MainWindowTest::closedSaleScreenRefreshesHome_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("rebuilt");
    // From the home screen, closing the sale screen rebuilds the home screen; from the product
    // list, the screen stays as it was.
    QTest::newRow("home") << "on_actionHome_triggered" << true;
    QTest::newRow("product list") << "on_pushProductManagement_clicked" << false;
}

void MainWindowTest::closedSaleScreenRefreshesHome()
{
    QFETCH(QString, screen);
    QFETCH(bool, rebuilt);
    std::unique_ptr<MainWindow> window = openWindow();
    setRole(QStringLiteral("ADMINISTRATOR"), {});
    QVERIFY(QMetaObject::invokeMethod(window.get(), screen.toLatin1().constData()));
    QPointer<QWidget> before = window->centralWidget();

    // Closes the boxes the sale screen shows without databases, then the screen.
    ModalResponder responder;
    // Each box the sale screen shows queues another closer, until the QPOSDialog itself is closed
    // and ends the chain.
    std::function<void(QWidget*)> closeBox = [&](QWidget* box) {
        if (!qobject_cast<QPOSDialog*>(box))
            responder.answerWith(closeBox);
        box->close();
    };
    responder.answerWith(closeBox);
    // Called directly as the ADMINISTRATOR role, so no refusal box comes first.
    window->on_pushPointOfSale_clicked();
    QVERIFY(responder.waitDone());
    // The central widget is replaced exactly when the row expects a rebuild.
    QCOMPARE(window->centralWidget() != before.data(), rebuilt);
}

TILLVANE_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
