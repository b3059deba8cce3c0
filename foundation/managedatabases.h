#pragma once

#include "foundation/tillvanedialog.h"

namespace Ui {
class ManageDatabases;
}

// Lists the server's databases, makes a picked inventory or sales database the
// active one, creates new ones and opens the server settings. In change mode
// only another inventory database can be picked.
class ManageDatabases : public TillvaneDialog
{
    Q_OBJECT

public:
    ManageDatabases(QWidget* parent, bool changeDatabaseMode);
    ~ManageDatabases() override;

    // Set once a different inventory database was made active; read after exec().
    bool inventoryDatabaseChanged = false;

private slots:
    void on_pushButtonClose_clicked();
    void on_pushButtonOpenNewRegister_clicked();
    void on_pushButtonNewInventoryDB_clicked();
    void on_pushSelectDatabase_clicked();
    void on_pushSelectSalesDB_clicked();
    void on_pushMySqlServer_clicked();
    void ShowMessage();
    void on_comboInventoryDatabases_currentIndexChanged(int index);
    void on_comboSalesDatabases_currentIndexChanged(int index);

private:
    void fillDatabaseLists();
    void showActiveDatabases();
    // Tells the server's refusal of a picked database (a login lacking a
    // right), unless its failed upgrade told why itself; false when it did not refuse.
    bool reportRefusal(const QString& title, const QString& name);
    // Tells why the server connection did not open: the server could not be
    // reached, or refused the login; false when it is open.
    bool reportServerUnreachable();

    Ui::ManageDatabases* ui;
    // False while the lists are filled, so that filling selects nothing.
    bool listsLoaded = false;
};

// Asks for the database server's login and, when the server accepted it, opens
// the dialog's change mode with that login to pick another inventory database;
// the saved login is the database manager's again afterwards.
enum class DatabaseChange { NotAsked, Unchanged, Changed };
DatabaseChange changeInventoryWithServerLogin(QWidget* parent);
