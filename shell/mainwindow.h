#pragma once

#include "foundation/logic/databaseadministration.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>

class Progress;
class CPOS;
class HomeScreen;
class QPOSDialog;
class QPushButton;

namespace Ui {
class MainWindow;
}

// A request to open a stored sale at the next launch of the sale screen.
struct SaleOpenRequest
{
    bool pending = false;
    QString transactionId = QStringLiteral("-1"); // tblSalesTransactions.ID
    bool invoice = false;                         // open as an invoice, else as a receipt
};

// The program's main window: menus, tool bars, the navigator with the module
// buttons and the database status buttons, and one management screen at a time
// in the centre. Its slots check the user's modules, build the central screens,
// run the dialogs and rebuild the current screen after a dialog changed data.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The builder of the central screen now shown; run again to rebuild it.
    void (MainWindow::*currentScreen)() = nullptr;

private:
    Ui::MainWindow* ui;
    bool uiReady = false;

public:
    // Row of the settings dialog's page list selected when it opens.
    int settingsStartPage = 0;
    // The dialog of the last sale-screen launch; guarded, as the sale screen lets it go.
    QPointer<QPOSDialog> posDialog;
    SaleOpenRequest PosOpenRequest;

    // Receivers of the database manager's open state.
    void setInventoryDbStatus(bool open);
    void setSalesDbStatus(bool open);

    // Locks the window, greets, runs the first-run step and the login.
    void startUp();
    // Unlocks the window and shows the home screen.
    void enableUi();
    // Swaps the enabled state of Login against Logout and Launch POS.
    void toggleLoginActions();

    // Hides the sale-screen dialog and lets it go once control has left it; the
    // sale screen asks for this from inside a slot of its own, while the dialog's
    // exec() still runs. posDialog is cleared at once, so a new launch works.
    void closePosDialog();
    // A new sale screen in the host dialog, whose close and restart requests
    // this window carries out.
    CPOS* createSaleScreen(QPOSDialog* dialog);
    // A new home screen whose buttons and links trigger this window's actions.
    HomeScreen* createHomeScreen();

    // Builds a fresh instance of the current central screen.
    void rebuildCurrentScreen();

public slots:
    void on_actionHome_triggered();
    void on_pushProductManagement_clicked();
    void on_actionManageProducts_triggered();
    void on_pushInventoryManagement_clicked();
    void on_actionManage_Inventory_triggered();
    void on_pushPurchaseManagement_clicked();
    void on_actionManage_Purchase_triggered();
    void on_pushSalesManagement_clicked();
    void on_actionManage_Sales_triggered();
    void on_pushExpenseManagement_clicked();
    void on_actionManage_Expenses_triggered();
    void on_pushReportManagement_clicked();
    void on_actionReports_Management_triggered();
    void on_pushPointOfSale_clicked();
    void on_actionLanuch_POS_triggered();

    void on_actionAdd_New_Batch_triggered();
    void on_actionAdd_New_Product_triggered();
    void on_actionManage_Users_triggered();
    void on_actionManage_Roles_triggered();
    void on_actionManage_Vendors_triggered();
    void on_actionManage_Categories_triggered();
    void on_actionManager_Customers_triggered();
    void on_actionAdd_New_Purchase_Order_triggered();
    void on_action_Add_Expense_triggered();
    void on_actionImport_Inventory_triggered();
    void on_actionExport_Inventory_triggered();
    void on_actionSettings_triggered();
    void on_action_Quick_Pay_Settings_triggered();
    void on_actionBarcode_Generator_triggered();
    void on_action_Backup_triggered();
    void on_actionDatabases_triggered();
    void on_actionDatabase_Server_triggered();
    void on_actionAbout_triggered();

    void on_actionLogin_triggered();
    // While locked: another inventory database, chosen with the database server's login.
    void on_actionChange_Database_triggered();
    void on_actionLogout_triggered();
    void on_actionExit_triggered();

    void on_action_Dark_Theme_triggered();
    void on_action_Light_Theme_triggered();
    void on_action_No_Theme_triggered();

    void on_action_Hide_Navigator_triggered();
    void on_action_Show_Navigator_triggered();
    void on_dockNavigator_visibilityChanged(bool visible);

    void on_actionUser_Manual_triggered();
    void on_actionTutorials_triggered();
    void on_action_Support_triggered();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The module gate: true when the user may use the module; otherwise the
    // "Module Permission" box. A negative module passes.
    bool permitted(int module);
    std::unique_ptr<Progress> showBusy(const QString& text = QString());

    void buildCentralScreen(void (MainWindow::*builder)());
    void runDialog(void (MainWindow::*slot)());

    void applyTheme(const QString& theme);
    void applyThemeFromSettings();
    void lockUi();
    // The start without a chosen inventory database: a new shop's owner
    // creates one (and gets in as its first administrator), anyone else
    // chooses one with the server's login.
    void noInventoryChosen();
    // Whether the saved login's server holds an inventory database of this
    // program other than `except`: Unknown when the server can not be reached
    // or the login lacks a part (none saved included).
    InventoryOnServer savedServerHolds(const QString& except = QString());
    bool serverMayHoldShop(const QString& except = QString());
    void createFirstAdministrator();
    void runFirstStart();
    QList<QPushButton*> moduleButtons() const;
};
