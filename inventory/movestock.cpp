/*
 * Moves units out of the batch in sourceRecord, either into an existing batch of the same product
 * or into a new one, through StockMove. on_pushMove_clicked checks the typed quantity against the
 * shown source quantity. moveToExisting or moveToNew then check their own fields and call
 * StockMove, which checks again under a row lock, and accepted turns the Result into a warning and
 * a focus. After every attempt showStoredQuantities reads the stored figures back, and the two
 * check boxes switch which fields are enabled.
 */
#include "inventory/movestock.h"

#include "foundation/logic/columnwidths.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/transaction.h"
#include "inventory/logic/stockmove.h"
#include "inventory/pickers.h"
#include "ui_movestock.h"

#include <QLocale>
#include <QMessageBox>
#include <QVariant>

namespace {

StockMove stockMove()
{
    // A fresh StockMove per call, so IDs recorded by a previous move never carry over.
    return StockMove(inventory());
}

} // namespace

MoveStock::MoveStock(QWidget* parent, const QSqlRecord& sourceRecord)
    : TillvaneDialog(parent)
    , sourceRecord(sourceRecord)
    , ui(new Ui::MoveStock)
{
    ui->setupUi(this);
    ui->lineNewCode->setMaxLength(ColumnWidth::StockCode);
    ui->lineDestinationLocation->setMaxLength(ColumnWidth::StorageLocation);
    ui->lineSourceCode->setText(sourceRecord.value(QStringLiteral("BAR_CODE")).toString());
    ui->lineSourceQuantity->setText(
        AppContext::instance()->locale->toString(sourceRecord.value(QStringLiteral("QUANTITY")).toInt()));
    // Runs the handler once so the fields match the check box's state from the form.
    on_checkMoveToExistingStock_toggled(ui->checkMoveToExistingStock->isChecked());
}

MoveStock::~MoveStock()
{
    delete ui;
}

void MoveStock::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Move Stock"), text, QMessageBox::Ok);
}

void MoveStock::clearDestination()
{
    ui->lineDestinationCode->clear();
    destinationQuantity = 0;
}

void MoveStock::on_pushClose_clicked()
{
    close();
}

void MoveStock::on_checkMoveToExistingStock_toggled(bool checked)
{
    ui->pushSelectStock->setEnabled(checked);
    ui->lineDestinationCode->setEnabled(checked);
    // A move to an existing batch takes its location from the picked batch, so the location field
    // is editable only for a new batch.
    ui->lineDestinationLocation->setEnabled(!checked);
    ui->checkAutoGenerate->setEnabled(!checked);
    ui->lineNewCode->clear();
    if (checked) {
        ui->lineNewCode->setEnabled(false);
        return;
    }
    ui->lineDestinationLocation->clear();
    clearDestination();
    ui->checkAutoGenerate->setChecked(true);
    // Called directly because setChecked emits toggled only when the state changes.
    on_checkAutoGenerate_toggled(true);
}

void MoveStock::on_checkAutoGenerate_toggled(bool checked)
{
    if (checked)
        ui->lineNewCode->clear();
    ui->lineNewCode->setEnabled(!checked);
}

void MoveStock::on_pushSelectStock_clicked()
{
    const QString code = pickStockCode(AppContext::instance()->mainWindow);

    // An empty code differs from a filled source code, so it gets past this check and stops at the
    // empty check below.
    if (code == ui->lineSourceCode->text()) {
        warn(tr("Error: Source and Destination stocks are same."));
        clearDestination();
        return;
    }
    if (code.isEmpty())
        return;
    StockMove::Batch batch;
    // A batch that cannot be read clears the destination without a message.
    if (!stockMove().readBatch(code, &batch)) {
        clearDestination();
        return;
    }
    if (batch.productId != sourceRecord.value(QStringLiteral("PRODUCT_ID")).toInt()) {
        warn(tr("Error: Destination stock is not of same product type as of source stock."));
        clearDestination();
        return;
    }
    ui->lineDestinationCode->setText(code);
    ui->lineDestinationLocation->setText(batch.location);
    destinationQuantity = batch.quantity;
}

void MoveStock::on_pushMove_clicked()
{
    const QLocale* locale = AppContext::instance()->locale;
    bool ok = false;
    // Parsed with the application's locale, so group separators are read as that locale writes
    // them. Unreadable text and values below 1 get different messages.
    const int quantity = locale->toInt(ui->lineQuantity->text(), &ok);
    if (!ok || quantity <= 0) {
        warn(ok ? tr("Error: Please enter a quantity greater than 0.")
                : tr("Error: Please enter valid quantity value."));
        ui->lineQuantity->setFocus();
        return;
    }
    // Compared with the quantity shown, which is the stored one at opening or after the last
    // attempt. With 12 shown, 15 is refused before any database call, and StockMove checks again
    // under the row lock.
    if (quantity > locale->toInt(ui->lineSourceQuantity->text())) {
        warn(tr("Error: Please enter valid quantity value less than or equal to source stock."));
        ui->lineQuantity->setFocus();
        return;
    }
    const bool toExisting = ui->checkMoveToExistingStock->isChecked();
    if (toExisting ? moveToExisting(quantity) : moveToNew(quantity)) {
        const QString moved = toExisting ? tr("%1 Stock items moved successfully to destination stock.")
                                         : tr("%1 Stock items mvoved successfully to destination stock.");
        // The count in the message is the text as typed.
        QMessageBox::information(this, tr("Move Stock"), moved.arg(ui->lineQuantity->text()), QMessageBox::Ok);
    }
    // Runs after failures too, so a sale on another till shows up in the source quantity.
    showStoredQuantities();
}

bool MoveStock::moveToExisting(int quantity)
{
    // A typed code counts as much as a picked one; the move itself refuses a code
    // that is not a batch of the source's product.
    const QString code = ui->lineDestinationCode->text().trimmed();
    if (code.isEmpty()) {
        warn(tr("Error: Please select or type destination stock."));
        ui->lineDestinationCode->setFocus();
        return false;
    }
    // Compared after trimming, so a code with surrounding spaces still counts as the source.
    if (code == ui->lineSourceCode->text()) {
        warn(tr("Error: Source and Destination stocks are same."));
        ui->lineDestinationCode->setFocus();
        return false;
    }
    return accepted(stockMove().toExisting(ui->lineSourceCode->text(), code, quantity));
}

bool MoveStock::moveToNew(int quantity)
{
    const QString typed = ui->lineNewCode->text();
    // With auto-generate on, the field is cleared, so an empty code reaches toNew and a code is
    // generated.
    if (!ui->checkAutoGenerate->isChecked() && typed.isEmpty()) {
        warn(tr("Error: Destination stock value is empty. Please enter valid value, or select auto generate."));
        ui->lineNewCode->setFocus();
        return false;
    }
    QString code;
    return accepted(
        stockMove().toNew(ui->lineSourceCode->text(), typed, ui->lineDestinationLocation->text(), quantity, &code));
}

bool MoveStock::accepted(int result)
{
    // Only Moved returns true. NotRepeated shows nothing, and Failed, InvalidQuantity and any
    // other result fall to the general message.
    switch (result) {
    case StockMove::Moved:
        return true;
    case StockMove::NotEnough:
        warn(tr("Error: Please enter valid quantity value less than or equal to source stock."));
        ui->lineQuantity->setFocus();
        break;
    case StockMove::DestinationRefused:
        warn(tr("Error: No stock of the source's product has the code %1. Please select or type another destination "
                "stock.")
                 .arg(ui->lineDestinationCode->text().trimmed()));
        ui->lineDestinationCode->setFocus();
        ui->lineDestinationCode->selectAll();
        break;
    case StockMove::CodeTaken:
        warn(tr("Error: Destination stock value already assigned to some other stock. Please choose some other, or "
                "select auto generate."));
        ui->lineNewCode->setFocus();
        break;
    case StockMove::SourceMissing:
        warn(tr("Error: The source stock no longer exists."));
        break;
    case StockMove::OutcomeUnknown:
        warn(unknownOutcomeText());
        break;
    case StockMove::NotRepeated:
        // The user has just chosen so.
        break;
    case StockMove::TextTooLong:
        warn(tr("Error: A stock code can hold at most %1 characters, a storage location %2.")
                 .arg(ColumnWidth::StockCode)
                 .arg(ColumnWidth::StorageLocation));
        break;
    default:
        warn(tr("Error: The stock could not be moved. Nothing was changed."));
    }
    return false;
}

void MoveStock::showStoredQuantities()
{
    StockMove move = stockMove();
    StockMove::Batch batch;
    // A batch that cannot be read keeps the values shown before. The destination is read only when
    // a code is shown.
    if (move.readBatch(ui->lineSourceCode->text(), &batch))
        ui->lineSourceQuantity->setText(AppContext::instance()->locale->toString(batch.quantity));
    if (!ui->lineDestinationCode->text().isEmpty() && move.readBatch(ui->lineDestinationCode->text(), &batch))
        destinationQuantity = batch.quantity;
}
