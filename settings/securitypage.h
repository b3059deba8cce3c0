#pragma once

#include "settings/settingspage.h"

#include <functional>

namespace Ui {
class SecurityPage;
}

// Opens the roles dialog; holds no settings of its own. The roles dialog
// belongs to the application shell, which installs how to run it.
class SecurityPage : public PageWithoutSettings
{
    Q_OBJECT

public:
    explicit SecurityPage(QWidget* parent);
    ~SecurityPage() override;

    // Runs the roles dialog modally over `parent`.
    static void setRolesDialog(std::function<void(QWidget* parent)> run);

private slots:
    void on_pushUserRoles_clicked();

private:
    Ui::SecurityPage* ui;
};
