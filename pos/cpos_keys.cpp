// Sale screen: keys, focus and the blinking status line.

#include "pos/cpos.h"

#include "ui_cpos.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

const char STATUS_GREY[] = "QLabel {background-color: gray; color:white; }";
const char STATUS_SUCCESS[] = "QLabel {background-color: green; color:white; }";
const char STATUS_FAILURE[] = "QLabel {background-color: red; color:white; }";
const char STATUS_RETURN_MODE[] = "QLabel {background-color: #d7801a; color:white; font-weight: bold; }";

// The blink phase lives for the whole process: a new screen carries on where
// the last one left it.
bool blinkPhase = false;

} // namespace

void CPOS::showStatus(const QString& text, bool isError)
{
    statusIsError = isError;
    ui->labelStatus->show();
    ui->labelStatus->setText(text);
    blinkTimer->start(350);
    statusWatchDogTimer->start(3000);
}

void CPOS::clearStatus()
{
    blinkTimer->stop();
    statusWatchDogTimer->stop();
    statusShowTimer->stop();
    showIdleStatus();
}

void CPOS::showIdleStatus()
{
    // The line keeps its space when hidden (see setupTimers): fields never move under the cashier.
    if (!ui->checkReturnMode->isChecked()) {
        ui->labelStatus->hide();
        ui->labelStatus->clear();
        return;
    }
    ui->labelStatus->setStyleSheet(QLatin1String(STATUS_RETURN_MODE));
    ui->labelStatus->setText(returnModeText());
    ui->labelStatus->show();
}

QString CPOS::returnModeText()
{
    return tr("RETURN MODE: items entered now are refunds. Press F7 to end it.");
}

void CPOS::OnBlinkingTimeout()
{
    if (blinkPhase) {
        ui->labelStatus->setStyleSheet(QLatin1String(statusIsError ? STATUS_FAILURE : STATUS_SUCCESS));
        blinkPhase = false;
    } else {
        ui->labelStatus->setStyleSheet(QLatin1String(STATUS_GREY));
        blinkPhase = true;
    }
}

void CPOS::OnStatusWatchDogTimeout()
{
    blinkTimer->stop();
    statusWatchDogTimer->stop();
    ui->labelStatus->setStyleSheet(QLatin1String(STATUS_GREY));
    statusShowTimer->start(4000);
}

void CPOS::OnStatusShowTimeout()
{
    statusShowTimer->stop();
    showIdleStatus();
}

bool CPOS::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == ui->lineEditPaid && event->type() == QEvent::FocusIn)
        ui->lineEditPaid->selectAll();
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left unaccepted, the key goes on to the screen's shortcut.
        if (screenKeys.contains(QKeySequence(int(key->modifiers()) | key->key())))
            return true;
    }
    return QScrollArea::eventFilter(obj, event);
}

void CPOS::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // A scan typed as soon as the screen shows goes to the scanner field, not to
    // whatever the host dialog would focus first.
    SetFocusOnBarCode();
}

void CPOS::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        pointPageArrows();
}

void CPOS::keyPressEvent(QKeyEvent* e)
{
    // Every key ends here, so that none (Escape above all) reaches the host dialog.
    switch (e->key()) {
    case Qt::Key_F10:
        ui->comboBoxProducts->setFocus();
        break;
    case Qt::Key_F11:
        on_pushFavPages_clicked();
        break;
    case Qt::Key_F12:
        ui->lineEditPaid->setFocus();
        break;
    case Qt::Key_PageUp:
        on_nextButton_clicked();
        break;
    case Qt::Key_PageDown:
        on_previousButton_clicked();
        break;
    default:
        break;
    }
}

void CPOS::SetFocusOnBarCode()
{
    if (scannerInputEnabled) {
        ui->lineBarcodeScannerInput->setFocus();
        ui->lineBarcodeScannerInput->selectAll();
    } else {
        ui->comboBoxProducts->setFocus();
    }
}

void CPOS::on_SetCheckedScannerReady(bool val)
{
    ui->pushReadyForScanner->setChecked(val);
}

void CPOS::ResizeTableViewColumns()
{
    ui->tableViewItems->resizeColumnsToContents();
    // Widths may have shrunk: no text is known to fit any more.
    fittedTexts.clear();
}

void CPOS::onNumPadClsoe()
{
    numberPadShown = false;
}

void CPOS::enterFromField()
{
    itemAdded = false;
    on_pushAddItem_clicked();
    if (itemAdded)
        ui->comboBoxProducts->setFocus();
}

void CPOS::on_lineSelectedSalePrice_returnPressed()
{
    enterFromField();
}

void CPOS::on_lineEditDiscount_returnPressed()
{
    enterFromField();
}

void CPOS::on_lineEditAbsDiscount_returnPressed()
{
    enterFromField();
}

void CPOS::on_lineEditItems_returnPressed()
{
    enterFromField();
}

void CPOS::on_lineEditSubItems_returnPressed()
{
    enterFromField();
}

void CPOS::on_CtrlP()
{
    ui->lineEditPaid->setFocus();
    ui->lineEditPaid->selectAll();
}

void CPOS::on_CtrlD()
{
    ui->lineEditDiscount->setFocus();
    ui->lineEditDiscount->selectAll();
}

void CPOS::on_CtrlQ()
{
    ui->lineEditItems->setFocus();
    ui->lineEditItems->selectAll();
}

void CPOS::on_CtrlC()
{
    ui->comboCategory->setFocus();
}

void CPOS::on_CtrlR()
{
    ui->lineRefNumber->setFocus();
    ui->lineRefNumber->selectAll();
}

void CPOS::on_CtrlL()
{
    ui->comboPaymentType->setFocus();
}

void CPOS::on_CtrlS()
{
    ui->lineSelectedSalePrice->setFocus();
    ui->lineSelectedSalePrice->selectAll();
}

void CPOS::on_CtrlF()
{
    ui->comboBoxProducts->setFocus();
}

void CPOS::on_CtrlZero()
{
    // Ctrl+0 carries no quick-pay amount; the shortcut only keeps it from the fields.
}
