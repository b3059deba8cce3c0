#pragma once

#include <QScrollArea>
#include <QString>

class MainWindow;

namespace Ui {
class HomeScreen;
}

// The dashboard shown after login: store identity and user, inventory counts and
// stock value, recent sales totals, and quick-access buttons. Every caption is a
// link to where its data is managed.
class HomeScreen : public QScrollArea
{
    Q_OBJECT

public:
    HomeScreen(MainWindow* window, QWidget* parent);
    ~HomeScreen() override;

    // Reads every figure anew.
    void loadOverview();

private slots:
    void on_pushAddProducts_clicked();
    void on_pushAddInventory_clicked();
    void on_pushBackup_clicked();
    void on_pushDatabases_clicked();
    void on_pushUsers_clicked();
    void on_pushVendors_clicked();
    void on_pushCustomers_clicked();
    void on_pushSettings_clicked();

    void UpdateLayout();

private:
    // Link handlers, connected by the constructor; plain functions, so that the
    // form's connection by name does not take their names for widgets.
    void on_HyperLink_clicked(const QString& link);
    void on_Overview_HyperLink_clicked(QString link);
    void on_Inventory_Overview_HyperLink_clicked(QString link);

    Ui::HomeScreen* ui;
    MainWindow* ownerWindow;
    QString finalAmountPrecision;
    QString decimalPlaces;

    // The "Module Permission" refusal of the report links; false when refused.
    bool reportsPermitted();
    void openSettingsAt(int page);
};
