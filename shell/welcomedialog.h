#pragma once

#include "foundation/tillvanedialog.h"

class QMainWindow;

namespace Ui {
class WelcomeDialog;
}

// The frameless greeting shown at start-up until the user switches it off.
class WelcomeDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit WelcomeDialog(QMainWindow* parent);
    ~WelcomeDialog() override;

private slots:
    void on_pushClose_clicked();
    void on_HyperLink_clicked(const QString& link);

private:
    Ui::WelcomeDialog* ui;
};
