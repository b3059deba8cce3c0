/*
 * A dialog that shows the active sales and inventory databases and fills two lists with the
 * server's database names. A database becomes active as soon as it is picked in a list. The select
 * slots turn each failure into one box: a refusal, an inventory that may not be written, or an
 * invalid database. The create buttons first check the server connection, then create the
 * database, close it and open it again. changeInventoryWithServerLogin runs the dialog in change
 * mode while a typed server login is in use.
 */
#include "foundation/managedatabases.h"
#include "ui_managedatabases.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/createsalesdatabasedialog.h"
#include "foundation/logic/databaseadministration.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/errordialog.h"
#include "foundation/reportparameterdialog.h"
#include "foundation/logic/serverlogin.h"
#include "foundation/serverloginprompt.h"
#include "foundation/serversettingsdialog.h"

#include <QLabel>
#include <QMessageBox>
#include <QScroller>
#include <QSettings>
#include <QSqlError>
#include <QTimer>

namespace {

// An unset key gives an empty string, which showActiveDatabases turns into a "No Active …
// Database" text.
QString activeSetting(const char* key)
{
    return AppContext::instance()->settings->value(QLatin1String(key)).toString();
}

} // namespace

ManageDatabases::ManageDatabases(QWidget* parent, bool changeDatabaseMode)
    : TillvaneDialog(parent)
    , ui(new Ui::ManageDatabases)
{
    ui->setupUi(this);
    // Lets the scroll area scroll by dragging with the left mouse button.
    QScroller::grabGesture(ui->scrollArea->viewport(), QScroller::LeftMouseButtonGesture);

    showActiveDatabases();
    // fillDatabaseLists leaves both lists without a current item, so opening the dialog selects
    // nothing.
    fillDatabaseLists();

    // A database is chosen by picking it in a list.
    ui->pushSelectDatabase->hide();
    ui->pushSelectSalesDB->hide();

    // Change mode hides ui->groupBox and the new-inventory button and shrinks the window to 640 by
    // 300.
    if (changeDatabaseMode) {
        ui->groupBox->hide();
        ui->pushButtonNewInventoryDB->hide();
        setWindowTitle(tr("Change Database"));
        resize(640, 300);
    } else {
        // The introduction opens a second later, once this dialog's own event loop runs; change
        // mode never shows it.
        QTimer::singleShot(1000, this, SLOT(ShowMessage()));
    }
}

ManageDatabases::~ManageDatabases()
{
    delete ui;
}

void ManageDatabases::showActiveDatabases()
{
    const QString sales = activeSetting(ACTIVE_SALES_DB);
    const QString inventory = activeSetting(ACTIVE_INVENTORY_DB);
    ui->lineEdit->setText(sales.isEmpty() ? tr("No Active Sales Database") : sales);
    ui->lineEditInventoryDB->setText(inventory.isEmpty() ? tr("No Active Inventory Database") : inventory);
}

void ManageDatabases::fillDatabaseLists()
{
    // Adding names to an empty list makes its first item current and emits currentIndexChanged;
    // with the flag false the slots ignore that, so filling selects no database.
    listsLoaded = false;
    ui->comboInventoryDatabases->clear();
    ui->comboSalesDatabases->clear();
    const QStringList names = serverDatabaseNames();
    ui->comboInventoryDatabases->addItems(names);
    ui->comboSalesDatabases->addItems(names);
    // Clearing to -1 means the person's first pick, even of the first name, changes the index and
    // so selects it.
    ui->comboInventoryDatabases->setCurrentIndex(-1);
    ui->comboSalesDatabases->setCurrentIndex(-1);
    listsLoaded = true;
}

void ManageDatabases::ShowMessage()
{
    const QString text = tr(
        "<p>In this dialog you can create new <b>inventory</b> and <b>sales</b> databases, or choose existing ones "
        "from the lists.</p>"
        "<p>Several computers and tablets running Tillvane Network can share one MySQL server and work on the same "
        "databases.</p>"
        "<p>The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in "
        "the cloud.</p>");
    ErrorDialog message(QStringLiteral("err_msg_18"), tr("Databases"), text, AppContext::instance()->mainWindow,
                        false, true);
    message.exec();
}

void ManageDatabases::on_comboInventoryDatabases_currentIndexChanged(int index)
{
    // Ignores signals while filling, the cleared index -1 and empty names.
    if (listsLoaded && index != -1 && !ui->comboInventoryDatabases->currentText().isEmpty())
        on_pushSelectDatabase_clicked();
}

void ManageDatabases::on_comboSalesDatabases_currentIndexChanged(int index)
{
    if (listsLoaded && index != -1 && !ui->comboSalesDatabases->currentText().isEmpty())
        on_pushSelectSalesDB_clicked();
}

void ManageDatabases::on_pushSelectDatabase_clicked()
{
    const QString name = ui->comboInventoryDatabases->currentText();
    const InventorySelection selection = selectInventoryDatabase(name);
    if (selection == InventorySelection::NotWritable) {
        QMessageBox::information(this, tr("Inventory Database"),
                                 tr("The database server login typed for this choice may not write the inventory "
                                    "database %1 (its products, stock and users). It was not chosen.")
                                     .arg(name));
        return;
    }
    // A refusal first gets the server's own reason; only when reportRefusal shows nothing does the
    // generic invalid-database box follow.
    if (selection == InventorySelection::Refused && reportRefusal(tr("Inventory Database"), name))
        return;
    if (selection == InventorySelection::Refused) {
        QMessageBox::information(this, tr("Inventory Database"),
                                 tr("Seems like this is not a valid inventory database for this version. Select "
                                    "database from the list, and make sure the MySql server is running."));
        return;
    }
    ui->lineEditInventoryDB->setText(name);
    // Any result other than NotWritable, Refused or Changed shows the name without setting
    // inventoryDatabaseChanged.
    if (selection == InventorySelection::Changed)
        inventoryDatabaseChanged = true;
}

void ManageDatabases::on_pushSelectSalesDB_clicked()
{
    const QString name = ui->comboSalesDatabases->currentText();
    // The result is only success or failure; a failure is either a refusal that reportRefusal
    // tells, or an invalid database.
    const bool selected = selectSalesDatabase(name);
    if (!selected && reportRefusal(tr("Sales Database"), name))
        return;
    if (!selected) {
        QMessageBox::information(this, tr("Sales Database"),
                                 tr("Seems like this is not a valid sales database for this version. Select database "
                                    "from the list, and make sure the MySql server is running."));
        return;
    }
    ui->lineEdit->setText(name);
}

bool ManageDatabases::reportRefusal(const QString& title, const QString& name)
{
    // A failed upgrade has said why in its own box: one box is enough.
    if (DatabaseManager::instance()->upgradeFailureTold)
        return true;
    // The failure the database manager kept from its last check; only one that isRefusal accepts
    // gets a box here.
    const QSqlError failure = DatabaseManager::instance()->checkFailure;
    if (!DatabaseManager::isRefusal(failure))
        return false;
    QMessageBox::information(this, title, DatabaseManager::refusalText(name, failure));
    // True means a box was shown, or the upgrade already showed one, so callers show nothing more.
    return true;
}

bool ManageDatabases::reportServerUnreachable()
{
    if (serverConnectionOpen())
        return false;
    const QSqlError failure = DatabaseManager::instance()->serverDb->lastError();
    // Tells an unreachable server apart from one that answered but refused the login, adding the
    // server's text in that case.
    QMessageBox::information(this, tr("Database Error"),
                             isServerUnreachable(failure)
                                 ? tr("Can not connect to MySql Server.")
                                 : tr("The database server is running, but it refused this computer's login: %1")
                                       .arg(failure.databaseText()));
    return true;
}

void ManageDatabases::on_pushButtonNewInventoryDB_clicked()
{
    ReportParameterDialog prompt(this, false);
    prompt.setWindowTitle(tr("Database Name"));
    prompt.label->setText(tr("Inventory Database Name"));
    prompt.setModal(true);
    prompt.exec();
    const QString name = prompt.value();
    // An empty name ends here without a box.
    if (name.isEmpty())
        return;
    // The name is checked before the server is touched, so an invalid name never reaches it.
    if (!isValidDatabaseName(name)) {
        QMessageBox::warning(this, tr("Database Name"), invalidDatabaseNameText());
        return;
    }
    if (reportServerUnreachable())
        return;

    DatabaseManager* manager = DatabaseManager::instance();
    QString error;
    // Failure comes back through error, not a return value; a non-empty text stops everything
    // after it.
    manager->createInventoryDatabase(name, &error);
    if (!error.isEmpty()) {
        QMessageBox::warning(this, tr("Database"), error);
        return;
    }
    manager->closeInventoryDatabase();
    // A new database holds no user yet: the session of whoever made it ends
    // there, and the next one may only create its first administrator.
    inventoryDatabaseChanged = true;
    QMessageBox::information(this, tr("Database"), tr("New Inventory Database opened successfully"));
    showActiveDatabases();
    // Opens the manager's inventory database again after the connection used for creating it was
    // closed.
    manager->inventoryDatabase();
}

void ManageDatabases::on_pushButtonOpenNewRegister_clicked()
{
    CreateSalesDatabaseDialog create(AppContext::instance()->mainWindow);
    create.setModal(true);
    create.exec();
    // Cancelling the create dialog ends here, before the server is touched.
    if (!create.isAccepted())
        return;
    if (reportServerUnreachable())
        return;

    DatabaseManager* manager = DatabaseManager::instance();
    QString error;
    manager->createSalesDatabase(create.databaseName(), &error, create.startingSerial());
    if (!error.isEmpty()) {
        QMessageBox::warning(this, tr("Database"), error);
        return;
    }
    manager->closeSalesDatabase();
    QMessageBox::information(this, tr("Database"), tr("New Sales Database opened successfully"));
    showActiveDatabases();
    manager->salesDatabase();
}

void ManageDatabases::on_pushMySqlServer_clicked()
{
    ServerSettingsDialog settings(AppContext::instance()->mainWindow);
    settings.setModal(true);
    settings.exec();
    // Only a changed server refills the lists, which also clears both lists' current items.
    if (settings.serverChanged)
        fillDatabaseLists();
}

void ManageDatabases::on_pushButtonClose_clicked()
{
    // Only closes the dialog: each pick already took effect when it was made.
    close();
}

DatabaseChange changeInventoryWithServerLogin(QWidget* parent)
{
    // Another inventory database brings other users, and one without an
    // administrator lets its first one be made: only whoever may log in to the
    // server chooses it, with that login.
    ServerLogin typed;
    // No login typed: the dialog never opens.
    if (!askServerLogin(parent, &typed))
        return DatabaseChange::NotAsked;
    bool changed = false;
    {
        // The braces end inUse right after the dialog closes, so the typed login serves exactly
        // the dialog's run.
        const ServerLoginInUse inUse(typed);
        ManageDatabases databases(AppContext::instance()->mainWindow, true);
        databases.setModal(true);
        databases.exec();
        // Read after exec(), while the dialog still exists inside the block.
        changed = databases.inventoryDatabaseChanged;
    }
    return changed ? DatabaseChange::Changed : DatabaseChange::Unchanged;
}
