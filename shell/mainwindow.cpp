#include "shell/mainwindow.h"
#include "ui_mainwindow.h"

#include "barcodes/barcodesettings.h"
#include "foundation/backupdialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databaseadministration.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/errordialog.h"
#include "foundation/logic/messagesettings.h"
#include "foundation/progress.h"
#include "foundation/managedatabases.h"
#include "foundation/modulegate.h"
#include "foundation/placeholdertint.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/serverloginprompt.h"
#include "foundation/serversettingsdialog.h"
#include "inventory/addeditproductdialog.h"
#include "inventory/caddnewitemsbatch.h"
#include "inventory/exportinventory.h"
#include "inventory/inventoryimporter.h"
#include "inventory/inventorymanagement.h"
#include "inventory/managecategories.h"
#include "inventory/productmanagement.h"
#include "pos/cpos.h"
#include "pos/managecustomers.h"
#include "pos/salesmanagement.h"
#include "purchasing/addeditexpensedialog.h"
#include "purchasing/addeditpurchaseorder.h"
#include "purchasing/expensemanagement.h"
#include "purchasing/managevendors.h"
#include "purchasing/purchasemanagement.h"
#include "reports/reportsmanagement.h"
#include "settings/quickpayshorcuts.h"
#include "settings/securitypage.h"
#include "settings/settingsdialog.h"
#include "shell/aboutdialog.h"
#include "shell/homescreen.h"
#include "shell/lazyicon.h"
#include "shell/logindialog.h"
#include "shell/logic/loginqueries.h"
#include "shell/logic/loginresult.h"
#include "shell/manageroles.h"
#include "shell/manageusers.h"
#include "shell/logic/permissionmodule.h"
#include "shell/qposdialog.h"
#include "shell/logic/weblinks.h"
#include "shell/welcomedialog.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QResource>
#include <QScroller>
#include <QSettings>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

using Slot = void (MainWindow::*)();
const int NO_MODULE = -1;
// The settings key naming an inventory database that has just got its first
// administrator: its till opens after an administrator's login only.
const char kSalesAwaitAdministrator[] = "SALES_AWAIT_ADMINISTRATOR";

// Central screens. A row whose create is null opens the not-available notice; to
// wire a screen, give its row a create function.
struct CentralScreen
{
    Slot builder;
    int module;
    bool busy;
    QWidget* (*create)(MainWindow* window);
};

const CentralScreen kCentralScreens[] = {
    {&MainWindow::on_actionHome_triggered, NO_MODULE, true,
     [](MainWindow* w) -> QWidget* { return w->createHomeScreen(); }},
    {&MainWindow::on_pushProductManagement_clicked, PRODUCT_MANAGEMENT, true,
     [](MainWindow* w) -> QWidget* { return new ProductManagement(w, false); }},
    {&MainWindow::on_pushInventoryManagement_clicked, INVENTORY_MANAGEMENT, true,
     [](MainWindow* w) -> QWidget* { return new InventoryManagement(w, false); }},
    {&MainWindow::on_pushPurchaseManagement_clicked, PURCHASE_MANAGEMENT, true,
     [](MainWindow* w) -> QWidget* { return new PurchaseManagement(w); }},
    {&MainWindow::on_pushSalesManagement_clicked, SALES_MANAGEMENT, true,
     [](MainWindow* w) -> QWidget* { return new SalesManagement(w, false, false, 0); }},
    {&MainWindow::on_pushExpenseManagement_clicked, EXPENSE_MANAGEMENT, true,
     [](MainWindow* w) -> QWidget* { return new ExpenseManagement(w); }},
    {&MainWindow::on_pushReportManagement_clicked, REPORTS_MANAGEMENT, false,
     [](MainWindow* w) -> QWidget* { return new ReportsManagement(w); }},
};

// Constructs a dialog on the stack, hides the busy box and runs the dialog modally.
template <typename Dialog, typename... Args>
void runModal(Progress* busy, Args... args)
{
    Dialog dialog(args...);
    if (busy)
        busy->hide();
    dialog.setModal(true);
    dialog.exec();
}

// Modal dialogs; rebuild: the current screen is built anew afterwards. A row whose
// run is null opens the not-available notice; to wire a dialog, give its row a run
// function such as [](MainWindow* w, Progress* b) { runModal<ManageVendors>(b, w); }.
struct DialogEntry
{
    Slot slot;
    int module;
    bool busy;
    bool rebuild;
    void (*run)(MainWindow* window, Progress* busy);
};

const DialogEntry kDialogs[] = {
    {&MainWindow::on_actionAdd_New_Batch_triggered, INVENTORY_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<CAddNewItemsBatch>(b, w); }},
    {&MainWindow::on_actionAdd_New_Product_triggered, PRODUCT_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<AddEditProductDialog>(b, w); }},
    {&MainWindow::on_actionManage_Users_triggered, USERS_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<ManageUsers>(b, w); }},
    {&MainWindow::on_actionManage_Roles_triggered, ROLES_MANAGEMENT, false, true,
     [](MainWindow* w, Progress* b) { runModal<ManageRoles>(b, w); }},
    {&MainWindow::on_actionManage_Vendors_triggered, VENDORS_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<ManageVendors>(b, w); }},
    {&MainWindow::on_actionManage_Categories_triggered, CATEGORIES_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<ManageCategories>(b, w, false); }},
    {&MainWindow::on_actionManager_Customers_triggered, CUSTOMERS_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<ManageCustomers>(b, w, false); }},
    {&MainWindow::on_actionAdd_New_Purchase_Order_triggered, PURCHASE_MANAGEMENT, true, true,
     [](MainWindow* w, Progress* b) { runModal<AddEditPurchaseOrder>(b, w, nullptr); }},
    {&MainWindow::on_action_Add_Expense_triggered, EXPENSE_MANAGEMENT, false, true,
     [](MainWindow* w, Progress* b) { runModal<AddEditExpenseDialog>(b, w); }},
    {&MainWindow::on_actionImport_Inventory_triggered, INVENTORY_MANAGEMENT, false, true,
     [](MainWindow* w, Progress* b) { runModal<InventoryImporter>(b, w); }},
    {&MainWindow::on_action_Quick_Pay_Settings_triggered, SETTINGS, false, false,
     [](MainWindow* w, Progress* b) { runModal<QuickpayShorcuts>(b, w); }},
    {&MainWindow::on_actionBarcode_Generator_triggered, BARCODE_GENERATOR, false, false,
     [](MainWindow* w, Progress* b) { runModal<BarcodeSettings>(b, w, nullptr); }},
    {&MainWindow::on_action_Backup_triggered, BACKUP, false, false,
     [](MainWindow* w, Progress* b) { runModal<Backupdialog>(b, w); }},
    {&MainWindow::on_actionDatabase_Server_triggered, DATABASE_MANAGEMENT, false, false,
     [](MainWindow* w, Progress* b) { runModal<ServerSettingsDialog>(b, w); }},
    {&MainWindow::on_actionAbout_triggered, NO_MODULE, false, false,
     [](MainWindow* w, Progress* b) { runModal<AboutDialog>(b, w); }},
};

// The images of the window's actions and navigator buttons, by object name;
// decoded when first drawn.
const struct
{
    const char* object;
    const char* path;
} kIcons[] = {
    {"pushPointOfSale", ":/resources/images/Terminal.png"},
    {"pushProductManagement", ":/resources/images/products.png"},
    {"pushInventoryManagement", ":/resources/images/inventory.png"},
    {"pushPurchaseManagement", ":/resources/images/purchase.png"},
    {"pushSalesManagement", ":/resources/images/sales.png"},
    {"pushExpenseManagement", ":/resources/images/expenses.png"},
    {"pushReportManagement", ":/resources/images/reports.png"},
    {"actionLogin", ":/resources/images/login2.png"},
    {"actionLogout", ":/resources/images/logout.png"},
    {"actionHome", ":/resources/images/home.png"},
    {"actionManage_Users", ":/resources/images/users.png"},
    {"actionManage_Roles", ":/resources/images/roles.png"},
    {"actionLanuch_POS", ":/resources/images/Terminal.png"},
    {"actionManageProducts", ":/resources/images/products.png"},
    {"actionAdd_New_Product", ":/resources/images/add_product.png"},
    {"actionManage_Purchase", ":/resources/images/purchase.png"},
    {"actionAdd_New_Purchase_Order", ":/resources/images/purchase_order.png"},
    {"actionManage_Sales", ":/resources/images/sales.png"},
    {"actionManage_Inventory", ":/resources/images/inventory.png"},
    {"actionAdd_New_Batch", ":/resources/images/AddEditInventory.png"},
    {"actionImport_Inventory", ":/resources/images/import.png"},
    {"actionExport_Inventory", ":/resources/images/export.png"},
    {"actionManage_Expenses", ":/resources/images/expenses.png"},
    {"action_Add_Expense", ":/resources/images/add_expense.png"},
    {"actionReports_Management", ":/resources/images/reports.png"},
    {"actionBarcode_Generator", ":/resources/images/barcode_generator.png"},
    {"actionManage_Categories", ":/resources/images/categories.png"},
    {"actionManage_Vendors", ":/resources/images/vendor.png"},
    {"actionManager_Customers", ":/resources/images/customers.png"},
    {"actionSettings", ":/resources/images/Settings.png"},
    {"action_Backup", ":/resources/images/backup.png"},
    {"actionDatabases", ":/resources/images/database-icon.png"},
    {"actionDatabase_Server", ":/resources/images/mysql_server.png"},
    {"action_Support", ":/resources/images/support.png"},
    {"actionUser_Manual", ":/resources/images/user_manual.png"},
    {"actionTutorials", ":/resources/images/video_tutorial.png"},
};

void setLazyIcons(QObject* window)
{
    for (const auto& icon : kIcons)
        window->findChild<QObject*>(QLatin1String(icon.object))->setProperty("icon", lazyIcon(QLatin1String(icon.path)));
}

// Shows the main window maximized once the first window of the start (a
// dialog over it, the login mostly) has painted: the dialog is on the screen
// without waiting for the main window's menus, tool bars and their icons to be
// laid out and drawn behind it.
class ShowAfterFirstDialog : public QObject
{
public:
    explicit ShowAfterFirstDialog(QWidget* window)
        : QObject(window)
        , m_window(window)
    {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget*>(object)->window() != m_window) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, m_window, [window = m_window] { showMainWindow(window); });
        }
        return false;
    }

    static void showMainWindow(QWidget* window)
    {
        if (!window->isVisible())
            window->showMaximized();
    }

private:
    QWidget* m_window;
};

QString readTextResource(const QString& path, bool* ok)
{
    QResource resource(path, QLocale());
    QFile file(resource.absoluteFilePath());
    *ok = file.open(QIODevice::ReadOnly | QIODevice::Text);
    return *ok ? QTextStream(&file).readAll() : QString();
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
    , ui(new Ui::MainWindow)
{
    PlaceholderTint::install();
    applyThemeFromSettings();
    ui->setupUi(this);
    setLazyIcons(this);
    uiReady = true;
    MessageSettings::instance()->load();
    // The settings dialog's security page reaches the roles dialog through this.
    SecurityPage::setRolesDialog([](QWidget* parent) { runModal<ManageRoles>(nullptr, parent); });

    setWindowTitle(tr("Tillvane Network"));
    setWindowIcon(lazyIcon(QStringLiteral(":/resources/images/logos/network_300.png")));

    // Drag scrolling reacts at once everywhere in the program.
    QScrollerProperties properties = QScroller::scroller(ui->scrollArea)->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::MousePressEventDelay, 0);
    QScrollerProperties::setDefaultScrollerProperties(properties);
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);

    connect(DatabaseManager::instance(), &DatabaseManager::inventoryStatusChanged, this,
            &MainWindow::setInventoryDbStatus);
    connect(DatabaseManager::instance(), &DatabaseManager::salesStatusChanged, this, &MainWindow::setSalesDbStatus);

    // The sales list's "Open in POS" launches the sale screen with the sale.
    SalesManagement::setOpenInPos([this](const QString& transactionId, bool invoice) {
        PosOpenRequest.pending = true;
        PosOpenRequest.transactionId = transactionId;
        PosOpenRequest.invoice = invoice;
        on_pushPointOfSale_clicked();
    });
    InventoryImporter::setSettingsAction([] {
        if (auto* window = qobject_cast<MainWindow*>(AppContext::instance()->mainWindow))
            window->on_actionSettings_triggered();
    });

    // Qt does not mirror the dock areas: the navigator goes where a reader of
    // the language starts, on the right in a right-to-left one.
    const bool mirrored = isRightToLeft();
    const Qt::DockWidgetArea start = mirrored ? Qt::RightDockWidgetArea : Qt::LeftDockWidgetArea;
    addDockWidget(start, ui->dockNavigator);
    resizeDocks({ui->dockNavigator}, {240}, Qt::Horizontal);
    setCorner(mirrored ? Qt::TopRightCorner : Qt::TopLeftCorner, start);
    setCorner(mirrored ? Qt::BottomRightCorner : Qt::BottomLeftCorner, start);

    startUp();
}

MainWindow::~MainWindow()
{
    delete ui;
    delete posDialog;
    SalesManagement::setOpenInPos(nullptr);
    // Nothing may reach this window through the singletons once it is gone.
    if (AppContext::instance()->mainWindow == this)
        AppContext::instance()->mainWindow = nullptr;
}

bool MainWindow::permitted(int module)
{
    return module < 0 || checkModulePermission(this, module);
}

std::unique_ptr<Progress> MainWindow::showBusy(const QString& text)
{
    auto busy = std::make_unique<Progress>(this, text.isEmpty() ? tr("Please wait...") : text);
    busy->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return busy;
}

// Central screens --------------------------------------------------------------

void MainWindow::buildCentralScreen(Slot builder)
{
    const CentralScreen* screen = std::find_if(std::begin(kCentralScreens), std::end(kCentralScreens),
                                               [builder](const CentralScreen& row) { return row.builder == builder; });
    if (!permitted(screen->module))
        return;
    std::unique_ptr<Progress> busy = screen->busy ? showBusy() : nullptr;
    setCentralWidget(screen->create(this));
    currentScreen = builder;
}

HomeScreen* MainWindow::createHomeScreen()
{
    HomeActions actions;
    actions.addProduct = ui->actionAdd_New_Product;
    actions.addBatch = ui->actionAdd_New_Batch;
    actions.backup = ui->action_Backup;
    actions.databases = ui->actionDatabases;
    actions.users = ui->actionManage_Users;
    actions.vendors = ui->actionManage_Vendors;
    actions.customers = ui->actionManager_Customers;
    actions.settings = ui->actionSettings;
    actions.products = ui->actionManageProducts;
    actions.inventory = ui->actionManage_Inventory;
    actions.purchaseOrders = ui->actionManage_Purchase;
    auto* home = new HomeScreen(this, actions);
    connect(home, &HomeScreen::settingsPageChosen, this, [this](int page) { settingsStartPage = page; });
    return home;
}

void MainWindow::rebuildCurrentScreen()
{
    if (currentScreen)
        (this->*currentScreen)();
}

void MainWindow::on_actionHome_triggered()
{
    buildCentralScreen(&MainWindow::on_actionHome_triggered);
}

void MainWindow::on_pushProductManagement_clicked()
{
    buildCentralScreen(&MainWindow::on_pushProductManagement_clicked);
}

void MainWindow::on_actionManageProducts_triggered()
{
    on_pushProductManagement_clicked();
}

void MainWindow::on_pushInventoryManagement_clicked()
{
    buildCentralScreen(&MainWindow::on_pushInventoryManagement_clicked);
}

void MainWindow::on_actionManage_Inventory_triggered()
{
    on_pushInventoryManagement_clicked();
}

void MainWindow::on_pushPurchaseManagement_clicked()
{
    buildCentralScreen(&MainWindow::on_pushPurchaseManagement_clicked);
}

void MainWindow::on_actionManage_Purchase_triggered()
{
    on_pushPurchaseManagement_clicked();
}

void MainWindow::on_pushSalesManagement_clicked()
{
    buildCentralScreen(&MainWindow::on_pushSalesManagement_clicked);
}

void MainWindow::on_actionManage_Sales_triggered()
{
    on_pushSalesManagement_clicked();
}

void MainWindow::on_pushExpenseManagement_clicked()
{
    buildCentralScreen(&MainWindow::on_pushExpenseManagement_clicked);
}

void MainWindow::on_actionManage_Expenses_triggered()
{
    on_pushExpenseManagement_clicked();
}

void MainWindow::on_pushReportManagement_clicked()
{
    buildCentralScreen(&MainWindow::on_pushReportManagement_clicked);
}

void MainWindow::on_actionReports_Management_triggered()
{
    on_pushReportManagement_clicked();
}

// Sale screen ------------------------------------------------------------------

void MainWindow::on_pushPointOfSale_clicked()
{
    if (!permitted(POINT_OF_SALE))
        return;
    std::unique_ptr<Progress> busy = showBusy();
    delete posDialog;
    auto* dialog = new QPOSDialog(this);
    dialog->fullScreen = true;
    dialog->setModal(true);
    posDialog = dialog;
    auto* layout = new QGridLayout(dialog);
    layout->addWidget(createSaleScreen(dialog));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    busy->hide();
    // The sale screen may close this dialog and launch a new one from inside exec().
    dialog->exec();
    PosOpenRequest.pending = false;
    // The home screen's sales figures include what was just sold; a list
    // screen keeps the search its user typed.
    if (currentScreen == &MainWindow::on_actionHome_triggered)
        rebuildCurrentScreen();
}

// The sale screen placed into its host dialog, with the stored sale of a pending request loaded.
CPOS* MainWindow::createSaleScreen(QPOSDialog* dialog)
{
    auto* screen = new CPOS(dialog);
    if (PosOpenRequest.pending)
        screen->openSale(PosOpenRequest.transactionId, PosOpenRequest.invoice);
    connect(screen, &CPOS::closeRequested, this, [this, screen](bool restart) {
        if (restart) {
            // The new screen starts once this one is gone.
            connect(screen, &QObject::destroyed, this, [this] {
                QMetaObject::invokeMethod(this, &MainWindow::on_pushPointOfSale_clicked, Qt::QueuedConnection);
            });
        }
        closePosDialog();
    });
    return screen;
}

void MainWindow::on_actionLanuch_POS_triggered()
{
    on_pushPointOfSale_clicked();
}

void MainWindow::closePosDialog()
{
    if (!posDialog)
        return;
    posDialog->hide();
    posDialog->deleteLater();
    posDialog = nullptr;
}

// Dialogs ----------------------------------------------------------------------

void MainWindow::runDialog(Slot slot)
{
    const DialogEntry* entry = std::find_if(std::begin(kDialogs), std::end(kDialogs),
                                            [slot](const DialogEntry& row) { return row.slot == slot; });
    if (!permitted(entry->module))
        return;
    std::unique_ptr<Progress> busy = entry->busy ? showBusy() : nullptr;
    entry->run(this, busy.get());
    if (entry->rebuild)
        rebuildCurrentScreen();
}

void MainWindow::on_actionAdd_New_Batch_triggered()
{
    runDialog(&MainWindow::on_actionAdd_New_Batch_triggered);
}

void MainWindow::on_actionAdd_New_Product_triggered()
{
    runDialog(&MainWindow::on_actionAdd_New_Product_triggered);
}

void MainWindow::on_actionManage_Users_triggered()
{
    runDialog(&MainWindow::on_actionManage_Users_triggered);
}

void MainWindow::on_actionManage_Roles_triggered()
{
    runDialog(&MainWindow::on_actionManage_Roles_triggered);
}

void MainWindow::on_actionManage_Vendors_triggered()
{
    runDialog(&MainWindow::on_actionManage_Vendors_triggered);
}

void MainWindow::on_actionManage_Categories_triggered()
{
    runDialog(&MainWindow::on_actionManage_Categories_triggered);
}

void MainWindow::on_actionManager_Customers_triggered()
{
    runDialog(&MainWindow::on_actionManager_Customers_triggered);
}

void MainWindow::on_actionAdd_New_Purchase_Order_triggered()
{
    runDialog(&MainWindow::on_actionAdd_New_Purchase_Order_triggered);
}

void MainWindow::on_action_Add_Expense_triggered()
{
    runDialog(&MainWindow::on_action_Add_Expense_triggered);
}

void MainWindow::on_actionImport_Inventory_triggered()
{
    runDialog(&MainWindow::on_actionImport_Inventory_triggered);
}

void MainWindow::on_action_Quick_Pay_Settings_triggered()
{
    runDialog(&MainWindow::on_action_Quick_Pay_Settings_triggered);
}

void MainWindow::on_actionBarcode_Generator_triggered()
{
    runDialog(&MainWindow::on_actionBarcode_Generator_triggered);
}

void MainWindow::on_action_Backup_triggered()
{
    runDialog(&MainWindow::on_action_Backup_triggered);
}

void MainWindow::on_actionDatabase_Server_triggered()
{
    runDialog(&MainWindow::on_actionDatabase_Server_triggered);
}

void MainWindow::on_actionAbout_triggered()
{
    runDialog(&MainWindow::on_actionAbout_triggered);
}

void MainWindow::on_actionExport_Inventory_triggered()
{
    if (!permitted(INVENTORY_MANAGEMENT))
        return;
    exportInventory(tr("Inventory"), this);
}

void MainWindow::on_actionSettings_triggered()
{
    // The busy box comes before the gate here.
    std::unique_ptr<Progress> busy = showBusy();
    if (!permitted(SETTINGS))
        return;
    SettingsDialog dialog(this);
    dialog.setCurrentPage(settingsStartPage);
    busy->hide();
    dialog.setModal(true);
    dialog.exec();
    // The general page may have changed the theme.
    applyThemeFromSettings();
    // A new inventory database holds other users: start over with a login.
    if (dialog.inventoryDatabaseChanged)
        on_actionLogout_triggered();
    else
        rebuildCurrentScreen();
}

void MainWindow::on_actionDatabases_triggered()
{
    if (!permitted(DATABASE_MANAGEMENT))
        return;
    ManageDatabases dialog(this, false);
    dialog.setModal(true);
    dialog.exec();
    // A new inventory database holds other users: start over with a login.
    if (dialog.inventoryDatabaseChanged)
        on_actionLogout_triggered();
    else
        rebuildCurrentScreen();
}

void MainWindow::on_actionExit_triggered()
{
    close();
}

// Themes -----------------------------------------------------------------------

void MainWindow::applyTheme(const QString& theme)
{
    if (uiReady) {
        ui->action_Dark_Theme->setEnabled(theme != QLatin1String("dark"));
        ui->action_Light_Theme->setEnabled(theme != QLatin1String("light"));
        ui->action_No_Theme->setEnabled(theme != QLatin1String("no_theme"));
    }
    bool ok = true;
    const QString sheet = theme == QLatin1String("no_theme")
        ? QString()
        : readTextResource(theme == QLatin1String("dark")
                               ? QStringLiteral(":/resources/stylesheets/WindowsStyleSheet.txt")
                               : QStringLiteral(":/resources/stylesheets/WindowsStyleSheetLight.txt"),
                           &ok);
    // The same sheet set again would polish every widget of the window anew.
    if (ok && sheet != styleSheet())
        setStyleSheet(sheet);
    AppContext::instance()->settings->setValue(QStringLiteral("theme"), theme);
    AppContext::instance()->m_theme = theme;
}

void MainWindow::applyThemeFromSettings()
{
    const QString theme = AppContext::instance()->settings->value(QStringLiteral("theme"), QStringLiteral("light")).toString();
    if (theme == QLatin1String("dark"))
        on_action_Dark_Theme_triggered();
    else if (theme == QLatin1String("light"))
        on_action_Light_Theme_triggered();
    else
        on_action_No_Theme_triggered();
}

void MainWindow::on_action_Dark_Theme_triggered()
{
    applyTheme(QStringLiteral("dark"));
}

void MainWindow::on_action_Light_Theme_triggered()
{
    applyTheme(QStringLiteral("light"));
}

void MainWindow::on_action_No_Theme_triggered()
{
    applyTheme(QStringLiteral("no_theme"));
}

// Navigator --------------------------------------------------------------------

void MainWindow::on_action_Hide_Navigator_triggered()
{
    ui->dockNavigator->hide();
    ui->action_Hide_Navigator->setEnabled(false);
    ui->action_Show_Navigator->setEnabled(true);
}

void MainWindow::on_action_Show_Navigator_triggered()
{
    ui->dockNavigator->show();
    ui->action_Show_Navigator->setEnabled(false);
    ui->action_Hide_Navigator->setEnabled(true);
}

void MainWindow::on_dockNavigator_visibilityChanged(bool visible)
{
    ui->action_Hide_Navigator->setEnabled(visible);
    ui->action_Show_Navigator->setEnabled(!visible);
}

void MainWindow::setInventoryDbStatus(bool open)
{
    ui->pushInvDBStatus->setText(open ? tr("Inventory Database\n\nSTATUS : ON") : tr("Inventory Database\n\nSTATUS : OFF"));
    ui->pushInvDBStatus->setStyleSheet(open ? QStringLiteral("QPushButton#pushInvDBStatus { background-color:green }")
                                            : QStringLiteral("QPushButton#pushInvDBStatus { background-color:red }"));
}

void MainWindow::setSalesDbStatus(bool open)
{
    ui->pushSalesDBStatus->setText(open ? tr("Sales Database\n\nSTATUS : ON") : tr("Sales Database\n\nSTATUS : OFF"));
    ui->pushSalesDBStatus->setStyleSheet(open
                                             ? QStringLiteral("QPushButton#pushSalesDBStatus { background-color:green }")
                                             : QStringLiteral("QPushButton#pushSalesDBStatus { background-color:red }"));
}

// Help -------------------------------------------------------------------------

void MainWindow::on_actionUser_Manual_triggered()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(USER_MANUAL_URL)));
}

void MainWindow::on_actionTutorials_triggered()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(TUTORIALS_URL)));
}

void MainWindow::on_action_Support_triggered()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(SUPPORT_URL)));
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    // Keeps an open dialog centred on the window.
    for (QObject* child : children()) {
        if (auto* dialog = qobject_cast<QDialog*>(child)) {
            dialog->move(x() + width() / 2 - dialog->width() / 2, y() + height() / 2 - dialog->height() / 2);
            return;
        }
    }
}

// Start-up, login and logout ---------------------------------------------------

QList<QPushButton*> MainWindow::moduleButtons() const
{
    return {ui->pushPointOfSale,       ui->pushInventoryManagement, ui->pushProductManagement, ui->pushSalesManagement,
            ui->pushPurchaseManagement, ui->pushExpenseManagement,   ui->pushReportManagement};
}

void MainWindow::lockUi()
{
    auto* placeholder = new QLabel(this);
    placeholder->setStyleSheet(QStringLiteral("QLabel { background-color: #323232 }"));
    setCentralWidget(placeholder);
    for (QPushButton* button : moduleButtons())
        button->setEnabled(false);
    for (QMenu* menu : {ui->menuInventory, ui->menuProducts, ui->menuTools, ui->menu_View, ui->menu_Expenses,
                        ui->menuPurchase})
        menu->setEnabled(false);
    ui->actionLogin->setEnabled(true);
    ui->actionChange_Database->setEnabled(true);
    for (QAction* action : {ui->actionLogout, ui->actionLanuch_POS, ui->actionHome, ui->actionManage_Users,
                            ui->actionManage_Roles})
        action->setEnabled(false);
    for (QToolBar* bar : {ui->toolBarInventory, ui->toolBarProducts, ui->toolBarExpenses, ui->toolBarTools,
                          ui->toolBarPurchase})
        bar->setEnabled(false);
    ui->menuReports->setEnabled(false);
    ui->menuSales->setEnabled(false);
}

void MainWindow::enableUi()
{
    ui->dockNavigator->setEnabled(true);
    for (QPushButton* button : moduleButtons())
        button->setEnabled(true);
    for (QMenu* menu : {ui->menuInventory, ui->menuProducts, ui->menuTools, ui->menu_View, ui->menu_Expenses,
                        ui->menuPurchase})
        menu->setEnabled(true);
    for (QToolBar* bar : {ui->toolBarInventory, ui->toolBarProducts, ui->toolBarExpenses, ui->toolBarTools,
                          ui->toolBarPurchase})
        bar->setEnabled(true);
    for (QAction* action : {ui->actionLanuch_POS, ui->actionHome, ui->actionManage_Users, ui->actionManage_Roles})
        action->setEnabled(true);
    ui->menuReports->setEnabled(true);
    ui->menuSales->setEnabled(true);
    on_actionHome_triggered();
}

void MainWindow::toggleLoginActions()
{
    const bool loggingIn = ui->actionLogin->isEnabled();
    ui->actionLogin->setEnabled(!loggingIn);
    ui->actionChange_Database->setEnabled(!loggingIn);
    ui->actionLanuch_POS->setEnabled(loggingIn);
    ui->actionLogout->setEnabled(loggingIn);
}

void MainWindow::startUp()
{
    lockUi();
    auto* showLater = new ShowAfterFirstDialog(this);
    applyThemeFromSettings();
    QSettings* settings = AppContext::instance()->settings;
    if (settings->value(QStringLiteral("SHOW_WELCOME"), 1).toInt() != 0) {
        WelcomeDialog welcome(this);
        welcome.setModal(true);
        welcome.exec();
    }
    if (settings->value(QStringLiteral("FIRST_TIME_START"), 1).toInt() != 0)
        runFirstStart();
    AppContext::instance()->mainWindow = this;
    on_actionLogin_triggered();
    // The start's dialogs closed before the window had shown.
    delete showLater;
    ShowAfterFirstDialog::showMainWindow(this);
}

void MainWindow::runFirstStart()
{
    // Stored before the settings dialog shows, so a crash there does not repeat it.
    AppContext::instance()->settings->setValue(QStringLiteral("FIRST_TIME_START"), 0);
    // Settings that start afresh beside a shop's databases are no new shop: its
    // settings are opened only to someone the server trusts, others log in.
    // The settings then work through the login typed, and can do no more than it may.
    std::unique_ptr<ServerLoginInUse> typedInUse;
    if (ServerLogin::fromSettings() != ServerLogin() && serverMayHoldShop()) {
        ServerLogin typed;
        if (!askServerLogin(this, &typed,
                            tr("The settings of this computer start afresh, but the database server holds the "
                               "databases of a shop. The first start's settings need a login to the database server; "
                               "without it, please log in as a user of the shop.")))
            return;
        typedInUse = std::make_unique<ServerLoginInUse>(typed);
    }
    QMessageBox::information(this, tr("First Start"),
                             tr("Welcome to Tillvane Network. This is its first start on this computer.\n\nThe "
                                "settings open now at the database server's page: enter the server's address and "
                                "login (Server Connection...), then create or choose the inventory and sales "
                                "databases (Manage Databases...). The other settings can wait.\n\nAfter that, the "
                                "program asks for its first ADMINISTRATOR user, who then logs in."));
    std::unique_ptr<Progress> busy = showBusy(tr("Initializing settings..."));
    // A new shop has no user yet: its owner creates the databases from this
    // dialog's server page, which a role without database management refuses.
    AppContext::instance()->loginName = QStringLiteral("NO LOGGED IN USER");
    AppContext::instance()->roleName = QStringLiteral("ADMINISTRATOR");
    {
        SettingsDialog dialog(this);
        dialog.setCurrentPage(SettingsDialog::MYSQL_SERVER);
        dialog.setModal(true);
        busy->hide();
        dialog.exec();
    }
    AppContext::instance()->roleName.clear();
    typedInUse.reset();
    applyThemeFromSettings();
}

InventoryOnServer MainWindow::savedServerHolds(const QString& except)
{
    // Without a whole login (the settings new, edited or deleted) nothing can
    // tell a new shop from a working one's till.
    const ServerLogin saved = ServerLogin::fromSettings();
    if (!saved.complete())
        return InventoryOnServer::Unknown;
    saved.useForDatabases();
    return inventoryDatabasesOnServer(except);
}

bool MainWindow::serverMayHoldShop(const QString& except)
{
    return savedServerHolds(except) != InventoryOnServer::None;
}

void MainWindow::noInventoryChosen()
{
    // No database is asked for while none is chosen: no box about one that does not exist.
    // Without a whole server login (its dialog was just offered) nothing tells
    // a new shop from a working one's till: nothing opens.
    if (!ServerLogin::fromSettings().complete())
        return;
    const InventoryOnServer held = savedServerHolds();
    if (held == InventoryOnServer::None) {
        // A new shop: its owner creates the databases, then their first
        // administrator, who logs in. Nobody gets in before.
        QMessageBox::information(this, tr("Login/Logout"),
                                 tr("No Inventory Database Active. Please Create a new database, or select already "
                                    "existing database from \"Databases\" option"),
                                 QMessageBox::Ok);
        {
            ManageDatabases databases(this, false);
            databases.setModal(true);
            databases.exec();
        }
        if (!AppContext::instance()->settings->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString().isEmpty())
            on_actionLogin_triggered();
        return;
    }
    if (held == InventoryOnServer::Unknown) {
        const ServerLogin saved = ServerLogin::fromSettings();
        QMessageBox::warning(this, tr("Login/Logout"),
                             tr("No inventory database is chosen on this computer, and the database server at %1, "
                                "port %2 can not be reached. Please make sure it is running, or correct the "
                                "connection settings.")
                                 .arg(saved.server, saved.port));
        ServerSettingsDialog dialog(this);
        dialog.setModal(true);
        dialog.exec();
        return;
    }
    QMessageBox::information(this, tr("Login/Logout"),
                             tr("No inventory database is chosen on this computer, and the database server holds "
                                "the databases of a shop. Please choose the inventory database with the database "
                                "server's login."));
    on_actionChange_Database_triggered();
}

void MainWindow::on_actionChange_Database_triggered()
{
    if (changeInventoryWithServerLogin(this) == DatabaseChange::Changed)
        on_actionLogout_triggered();
}

void MainWindow::createFirstAdministrator()
{
    // Whoever reaches a database without an administrator may create one and
    // nothing else: the window stays locked and the sales database closed, and
    // the new administrator logs in like anyone.
    DatabaseManager::instance()->resetSalesConnection();
    setSalesDbStatus(false);
    QSettings* settings = AppContext::instance()->settings;
    const QString active = settings->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString();
    // A shop's database that lost its administrators, or one beside another
    // inventory database, would let anyone at the till in: its first
    // administrator is made only by someone the server trusts, through that
    // login. Only a new shop's empty databases alone on the server need none.
    std::unique_ptr<ServerLoginInUse> typedInUse;
    if (serverMayHoldShop(active) || LoginQueries::holdsShopData()) {
        ServerLogin typed;
        if (!askServerLogin(this, &typed,
                            tr("The inventory database %1 has no ADMINISTRATOR user, but it holds a shop's data or "
                               "the database server holds other inventory databases. Making its first ADMINISTRATOR "
                               "user needs a login to the database server that may write it; \"Change Database...\" "
                               "in the User menu chooses another one.")
                                .arg(active)))
            return;
        typedInUse = std::make_unique<ServerLoginInUse>(typed);
    }
    {
        ManageUsers users(this, ManageUsers::Mode::FirstAdministrator);
        users.setModal(true);
        users.exec();
    }
    typedInUse.reset();
    if (LoginQueries::administratorCount() == 0)
        return;
    settings->setValue(QLatin1String(kSalesAwaitAdministrator), active);
    on_actionLogin_triggered();
}

void MainWindow::on_actionLogin_triggered()
{
    const ServerLogin server = ServerLogin::fromSettings();
    if (server.complete()) {
        server.useForDatabases();
    } else {
        ServerSettingsDialog dialog(this);
        dialog.setModal(true);
        dialog.exec();
    }

    QSettings* settings = AppContext::instance()->settings;
    const QString active = settings->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString();
    if (active.isEmpty()) {
        noInventoryChosen();
        return;
    }
    // A chosen inventory database that cannot be reached or read opens no session:
    // the login dialog's Edit Connection and Change DB are the way to repair it.
    DatabaseManager* databases = DatabaseManager::instance();
    databases->inventoryQuery();
    if (databases->inventoryOpen && LoginQueries::administratorCount() == 0) {
        ErrorDialog tip(QStringLiteral("err_msg_5"), tr("Login/Logout"),
                        tr("<p>Login is disabled at the moment as no <b>'ADMINISTRATOR'</b> user exists. Please add "
                           "<b>'ADMINISTRATOR'</b> user from the <b>Users</b> dialog to enable this function."),
                        this, false, false);
        tip.exec();
        createFirstAdministrator();
        return;
    }

    // The sales database is opened on first use, which used to come only after the
    // login: its button kept the form's "OFF" at the login screen while the
    // database worked. An active one is opened now, and the button shows the state;
    // after a first administrator was made, only once an administrator logged in.
    const bool salesAwait = settings->value(QLatin1String(kSalesAwaitAdministrator)).toString() == active;
    if (!salesAwait && !settings->value(QLatin1String(ACTIVE_SALES_DB)).toString().isEmpty())
        databases->salesQuery();
    setSalesDbStatus(databases->salesOpen);

    LoginResult result;
    LoginDialog dialog(this);
    dialog.loginResult = &result;
    dialog.setModal(true);
    dialog.exec();
    if (result.cancelled)
        return;
    if (result.roleName == QLatin1String("DB_CHANGED")) {
        on_actionLogout_triggered();
        return;
    }
    if (salesAwait) {
        if (result.roleName != QLatin1String("ADMINISTRATOR")) {
            QMessageBox::information(this, tr("Login/Logout"),
                                     tr("This inventory database has just got its first ADMINISTRATOR user: the "
                                        "program opens after that ADMINISTRATOR has logged in once."));
            return;
        }
        settings->remove(QLatin1String(kSalesAwaitAdministrator));
    }
    AppContext* context = AppContext::instance();
    context->roleName = result.roleName;
    context->loginName = result.loginName;
    context->roleId = result.roleId;
    context->setPermissions(LoginQueries::permittedModules(result.roleId));
    context->sessionOpen = true;
    enableUi();
    toggleLoginActions();
}

void MainWindow::on_actionLogout_triggered()
{
    // The user's name stays on show until the next login, but no role: nothing
    // stays open to the last user's modules.
    AppContext* context = AppContext::instance();
    context->sessionOpen = false;
    context->roleName.clear();
    context->roleId = QStringLiteral("-1");
    context->permittedModules.clear();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
    startUp();
}
