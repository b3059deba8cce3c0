#pragma once

#include "settings/settingspage.h"

class PoleDisplay;

namespace Ui {
class PoleDisplayPage;
}

// The customer pole display: on or off, its serial port, command set, size and
// welcome text. The test buttons drive the display at once with the values
// shown, saved or not, through the sale screen's own drivers.
class PoleDisplayPage : public SettingsPage
{
    Q_OBJECT

public:
    explicit PoleDisplayPage(QWidget* parent);
    ~PoleDisplayPage() override;

    bool save() override;
    void load() override;

private slots:
    void on_pushTest_clicked();
    void on_pushClearDisplay_clicked();
    void on_pushTestWelcome_clicked();

private:
    // A new driver of the chosen command set on the port shown; null, after
    // the user was told why, when there is no set or the port did not open.
    PoleDisplay* openTestDisplay();

    Ui::PoleDisplayPage* ui;
    // The driver of the last test; its port stays open until the next test.
    PoleDisplay* testDisplay = nullptr;
};
