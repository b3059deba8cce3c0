#pragma once

#include <QScrollArea>
#include <QString>

class QAction;

namespace Ui {
class HomeScreen;
}

// The window's actions that the quick-access buttons and the captions' links
// trigger; a button or link whose action is null does nothing.
struct HomeActions
{
    QAction* addProduct = nullptr;
    QAction* addBatch = nullptr;
    QAction* backup = nullptr;
    QAction* databases = nullptr;
    QAction* users = nullptr;
    QAction* vendors = nullptr;
    QAction* customers = nullptr;
    QAction* settings = nullptr;
    QAction* products = nullptr;
    QAction* inventory = nullptr;
    QAction* purchaseOrders = nullptr;
};

// The dashboard shown after login: store identity and user, inventory counts and
// stock value, recent sales totals, and quick-access buttons. Every caption is a
// link to where its data is managed.
class HomeScreen : public QScrollArea
{
    Q_OBJECT

public:
    explicit HomeScreen(QWidget* parent, const HomeActions& windowActions = HomeActions());
    ~HomeScreen() override;

    // Reads every figure anew.
    void loadOverview();

protected:
    bool event(QEvent* event) override;

signals:
    // A caption's link opens the settings on this row of the dialog's page
    // list: emitted just before the settings action is triggered.
    void settingsPageChosen(int page);

private slots:
    void UpdateLayout();

private:
    // Link handlers, connected by the constructor; plain functions, so that the
    // form's connection by name does not take their names for widgets.
    void on_HyperLink_clicked(const QString& link);
    void on_Overview_HyperLink_clicked(QString link);
    void on_Inventory_Overview_HyperLink_clicked(QString link);

    Ui::HomeScreen* ui;
    HomeActions actions;
    QString finalAmountPrecision;
    QString decimalPlaces;
    QString currency;
    bool salesReadPending = false;

    // The sales of today, yesterday and the last 7 days.
    void loadSales();
    // This program stored sales: read while the page is seen.
    void salesStored();

    // The "Module Permission" refusal of the report links; false when refused.
    bool reportsPermitted();
    // Triggers the action; reload reads the figures anew afterwards, as the
    // dialog it runs may have changed them.
    void trigger(QAction* action, bool reload);
    void openSettingsAt(int page);
};
