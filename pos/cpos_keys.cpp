// Sale screen: its keys and the blinking status line.

#include "pos/cpos.h"

#include "pos/salekeyboard.h"
#include "ui_cpos.h"
#include "foundation/yesnoquestion.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <utility>

namespace {

const char STATUS_GREY[] = "QLabel {background-color: gray; color:white; }";
const char STATUS_SUCCESS[] = "QLabel {background-color: green; color:white; }";
const char STATUS_FAILURE[] = "QLabel {background-color: red; color:white; }";
const char SCANNER_RETURN_MODE[] = "QLineEdit {background-color: #d7801a; color: black; }";

// The line lies over the lines' column titles: a message blinks for a moment,
// stays grey as long again, and goes.
const int BLINK_MS = 2000;
const int STEADY_MS = 1500;

// The blink phase lives for the whole process: a new screen carries on where
// the last one left it.
bool blinkPhase = false;

} // namespace

void CPOS::showStatus(const QString& text, bool isError)
{
    statusIsError = isError;
    statusUntilKey = false;
    ui->labelStatus->show();
    ui->labelStatus->setText(text);
    // The last message's steady time does not cut this one short.
    statusShowTimer->stop();
    blinkTimer->start(350);
    statusWatchDogTimer->start(BLINK_MS);
    // The line keeps its width whatever it says: what it can not hold whole
    // is read in a box, once the step that said it is done. The screen's
    // width is known once it shows.
    if (isVisible() && !fitsStatusLine(text)) {
        QTimer::singleShot(0, this, [this, text, isError] {
            QMessageBox box(isError ? QMessageBox::Warning : QMessageBox::Information, tr("Point of Sale"), text,
                            QMessageBox::Ok, this);
            box.setTextFormat(Qt::PlainText);
            showBox(&box);
        });
    }
}

bool CPOS::fitsStatusLine(const QString& text) const
{
    // The line lies over the lines' table and is as wide as it, shown or not;
    // its margins hold its frame.
    const QMargins margins = ui->labelStatus->contentsMargins();
    const QRect room(0, 0, ui->tableViewItems->width() - margins.left() - margins.right(),
                     ui->labelStatus->maximumHeight() - margins.top() - margins.bottom());
    const QRect needed = ui->labelStatus->fontMetrics().boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    return needed.width() <= room.width() && needed.height() <= room.height();
}

void CPOS::keepStatusUntilNextKey()
{
    QApplication::beep();
    statusUntilKey = true;
    // Keys typed while the program was busy, before the cashier could see it, leave it.
    statusUntilKeySince = SaleKeyboard::windowSystemTime();
}

void CPOS::clearStatus()
{
    statusUntilKey = false;
    blinkTimer->stop();
    statusWatchDogTimer->stop();
    statusShowTimer->stop();
    // The line lies over the top of the lines' table: it takes no room from the
    // lines while idle, and never moves the fields under the cashier.
    ui->labelStatus->hide();
    ui->labelStatus->clear();
}

void CPOS::showReturnModeOnScanner(bool on)
{
    // For as long as the mode lasts, where the cashier looks, hiding nothing.
    ui->lineBarcodeScannerInput->setPlaceholderText(on ? returnModeText() : QString());
    ui->lineBarcodeScannerInput->setStyleSheet(on ? QLatin1String(SCANNER_RETURN_MODE) : QString());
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
    if (!statusUntilKey)
        statusShowTimer->start(STEADY_MS);
}

void CPOS::OnStatusShowTimeout()
{
    clearStatus();
}

void CPOS::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // A scan typed as soon as the screen shows goes to the scanner field, not to
    // whatever the host dialog would focus first.
    keyboard->returnFocus();
    // The tip waits for the screen: shown before it, over the home screen, it
    // would take a scan as its answer.
    if (!welcomeTipQueued) {
        welcomeTipQueued = true;
        QTimer::singleShot(0, this, &CPOS::showWelcomeTip);
    }
}

void CPOS::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        pointPageArrows();
}

void CPOS::keyPressEvent(QKeyEvent* e)
{
    // Every key ends here, so that none (Escape above all) reaches the host
    // dialog; the screen's keys are the keyboard's (setupKeyboard).
    e->accept();
}

void CPOS::setupKeyboard()
{
    keyboard = new SaleKeyboard(this, scannerInputEnabled ? ui->lineBarcodeScannerInput : nullptr,
                                ui->comboBoxProducts);
    const std::pair<QKeySequence, QWidget*> focusKeys[] = {
        {Qt::CTRL + Qt::Key_P, ui->lineEditPaid},      {Qt::Key_F12, ui->lineEditPaid},
        {Qt::CTRL + Qt::Key_D, ui->lineEditDiscount},  {Qt::CTRL + Qt::Key_Q, ui->lineEditItems},
        {Qt::CTRL + Qt::Key_S, ui->lineSelectedSalePrice}, {Qt::CTRL + Qt::Key_R, ui->lineRefNumber},
        {Qt::CTRL + Qt::Key_G, ui->comboCategory},     {Qt::CTRL + Qt::Key_L, ui->comboPaymentType},
        {Qt::CTRL + Qt::Key_F, ui->comboBoxProducts},
    };
    for (const auto& key : focusKeys)
        keyboard->addFocusKey(key.first, key.second);
    keyboard->selectAllOnFocus(ui->lineEditPaid);

    // Ctrl+0 carries no quick-pay amount; it is only kept from the fields.
    keyboard->addKey(Qt::CTRL + Qt::Key_0, [] {});
    const int digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5,
                          Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9};
    for (int amount = 1; amount <= 9; ++amount)
        keyboard->addKey(Qt::CTRL + digits[amount - 1], [this, amount] { payWith(quickPayAmounts.value(amount)); });
    const std::pair<QKeySequence, void (CPOS::*)()> actions[] = {
        {Qt::CTRL + Qt::Key_T, &CPOS::on_CtrlT},   {Qt::CTRL + Qt::Key_N, &CPOS::on_CtrlN},
        {Qt::CTRL + Qt::Key_X, &CPOS::on_CtrlX},   {Qt::CTRL + Qt::Key_K, &CPOS::on_CtrlK},
        {Qt::CTRL + Qt::Key_Plus, &CPOS::on_Plus}, {Qt::CTRL + Qt::Key_Minus, &CPOS::on_Minus},
    };
    for (const auto& key : actions)
        keyboard->addKey(key.first, [this, action = key.second] { (this->*action)(); });
    const std::pair<QKeySequence, void (CPOS::*)()> unclaimed[] = {
        {Qt::Key_F11, &CPOS::on_pushFavPages_clicked},
        {Qt::Key_PageUp, &CPOS::on_nextButton_clicked},
        {Qt::Key_PageDown, &CPOS::on_previousButton_clicked},
    };
    for (const auto& key : unclaimed)
        keyboard->addUnclaimedKey(key.first, [this, action = key.second] { (this->*action)(); });

    connect(keyboard, &SaleKeyboard::keyRefused, this, [this](const QKeySequence& keys) {
        showStatus(tr("%1 was not done: close the open box first.").arg(keys.toString(QKeySequence::NativeText)),
                   true);
    });
    connect(keyboard, &SaleKeyboard::keyArrived, this, [this](ulong stamp) {
        const bool typedAfter = stamp == 0 || statusUntilKeySince == 0 || qint32(stamp - statusUntilKeySince) > 0;
        if (statusUntilKey && typedAfter)
            clearStatus();
    });
    connect(keyboard, &SaleKeyboard::clickRefused, this,
            [this] { showStatus(tr("The click was not done: close the open box first."), true); });

    for (const QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (!button->shortcut().isEmpty())
            keyboard->keepFromFields(button->shortcut());
    }
}

int CPOS::showBox(QDialog* box)
{
    return keyboard->showBox([box] { return box->exec(); });
}

void CPOS::showTip(QDialog* tip)
{
    if (!saleUnderWay())
        showBox(tip);
}

bool CPOS::saleUnderWay() const
{
    return !itemIndexes.isEmpty() && saleState != SaleSession::Saved;
}

bool CPOS::confirm(const QString& title, const QString& text, QMessageBox::Icon icon)
{
    YesNoQuestion question(this, title, text, icon);
    // Right to left, a style's button icons cover the first letters of the words.
    if (question.layoutDirection() == Qt::RightToLeft) {
        for (QAbstractButton* button : question.buttons())
            button->setIcon(QIcon());
    }
    return showBox(&question) == QMessageBox::Yes;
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
    enterDiscount();
}

void CPOS::on_lineEditAbsDiscount_returnPressed()
{
    enterDiscount();
}

void CPOS::enterDiscount()
{
    // A stored line keeps its price: the cashier meant the selected line, and
    // is told the discount waits for the next item instead.
    if (ui->lineEditBarCode->text().isEmpty() && ui->tableViewItems->currentIndex().isValid()) {
        showStatus(tr("The discount is for the next item entered; it does not change the selected line. To change "
                      "that line, delete it and enter it again with the discount."),
                   true);
        return;
    }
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

