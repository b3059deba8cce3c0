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

private:
    // The link handler, connected by the constructor; a plain function, so that
    // the form's connection by name does not take its name for a widget.
    void on_HyperLink_clicked(const QString& link);

    Ui::WelcomeDialog* ui;
};
