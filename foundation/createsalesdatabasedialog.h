#pragma once

#include "foundation/tillvanedialog.h"

namespace Ui {
class CreateSalesDatabaseDialog;
}

// Asks for the name of a new sales database and its first receipt number.
class CreateSalesDatabaseDialog : public TillvaneDialog
{
    Q_OBJECT

public:
    explicit CreateSalesDatabaseDialog(QWidget* parent);
    ~CreateSalesDatabaseDialog() override;

    // The name as typed (not trimmed).
    QString databaseName() const;
    QString startingSerial() const;
    // True only when OK found both values valid.
    bool isAccepted() const { return accepted; }

private slots:
    void on_pushOk_clicked();
    void on_pushCancel_clicked();

private:
    bool nameIsValid();
    bool serialIsValid();

    Ui::CreateSalesDatabaseDialog* ui;
    bool accepted = false;
};
