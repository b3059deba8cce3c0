/*
 * Collects a new sales database's name and its first receipt number. OK checks the name, then the
 * serial, and closes with accepted set only when both pass. Cancel closes with accepted cleared.
 * Callers read isAccepted() once the dialog has closed, and then the two values.
 */
#include "foundation/createsalesdatabasedialog.h"
#include "ui_createsalesdatabasedialog.h"

#include "foundation/logic/databaseadministration.h"

#include <QMessageBox>

CreateSalesDatabaseDialog::CreateSalesDatabaseDialog(QWidget* parent)
    : TillvaneDialog(parent)
    , ui(new Ui::CreateSalesDatabaseDialog)
{
    ui->setupUi(this);
    ui->lineSalesDBName->setFocus();
}

CreateSalesDatabaseDialog::~CreateSalesDatabaseDialog()
{
    delete ui;
}

QString CreateSalesDatabaseDialog::databaseName() const
{
    return ui->lineSalesDBName->text();
}

QString CreateSalesDatabaseDialog::startingSerial() const
{
    return ui->lineInvoiceSerial->text();
}

bool CreateSalesDatabaseDialog::nameIsValid()
{
    // Emptiness is judged on the trimmed text, but isValidDatabaseName() receives the name
    // untrimmed.
    if (databaseName().trimmed().isEmpty()) {
        QMessageBox::information(this, tr("Database Name"),
                                 tr("Database name is empty. Please enter name for sales database."));
        return false;
    }
    if (!isValidDatabaseName(databaseName())) {
        QMessageBox::information(this, tr("Database Name"), invalidDatabaseNameText());
        return false;
    }
    return true;
}

bool CreateSalesDatabaseDialog::serialIsValid()
{
    switch (checkStartingSerial(startingSerial())) {
    case StartingSerialCheck::Invalid:
        QMessageBox::information(this, tr("Serial"),
                                 tr("Please enter valid numeric value greater than zero for the serial number."));
        return false;
    // The field is reset to 1, yet false is still returned, so the user sees the value and must
    // press OK again.
    case StartingSerialCheck::Zero:
        QMessageBox::information(this, tr("Serial"),
                                 tr("Please enter numeric value greater than zero for the serial number."));
        ui->lineInvoiceSerial->setText(QStringLiteral("1"));
        return false;
    case StartingSerialCheck::Valid:
        break;
    }
    return true;
}

void CreateSalesDatabaseDialog::on_pushOk_clicked()
{
    // The serial is checked only after the name passes, so at most one message is shown per press.
    if (!nameIsValid() || !serialIsValid())
        return;
    accepted = true;
    close();
}

void CreateSalesDatabaseDialog::on_pushCancel_clicked()
{
    accepted = false;
    close();
}
