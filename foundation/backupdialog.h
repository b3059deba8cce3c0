#pragma once

#include "foundation/tillvanedialog.h"

namespace Ui {
class Backupdialog;
}

// Backs up the active inventory and sales databases with the dump tool the user
// picks, one dated SQL file per database in the folder the user picks.
class Backupdialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit Backupdialog(QWidget* parent);
    ~Backupdialog() override;

private slots:
    void on_pushButtonClose_clicked();
    void on_pushButtonSelect_clicked();
    void on_pushButtonBackup_clicked();
    void on_pushSelectExe_clicked();

private:
    void inform(const QString& text);

    Ui::Backupdialog* ui;
};
