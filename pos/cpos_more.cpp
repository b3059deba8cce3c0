// The sale screen's extra tools: More Options, the number pad, the desk
// calculator, the settings route and the key guide.

#include "pos/cpos.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/moduleids.h"
#include "foundation/modulegate.h"
#include "foundation/pdfoutput.h"
#include "foundation/progress.h"
#include "pos/calculator.h"
#include "pos/logic/shortcutguide.h"
#include "pos/moreposoptions.h"
#include "pos/numberpad.h"
#include "settings/settingsdialog.h"
#include "ui_cpos.h"

#include <QMessageBox>
#include <QTimer>

void CPOS::on_pushMore_clicked()
{
    MorePOSOptions options(this);
    options.setModal(true);
    options.exec();
    if (restartRequested)
        QTimer::singleShot(200, this, &CPOS::on_pushButtonClose_clicked);
}

void CPOS::showNumberPad(QWidget* dialog)
{
    QPoint place;
    const bool moved = numberPad != nullptr;
    if (numberPad) {
        place = numberPad->pos();
        delete numberPad;
    }
    // Over a modal dialog the pad must be that dialog's, or it takes no clicks.
    numberPad = new NumberPad(moved && dialog ? dialog : this);
    connect(numberPad, &NumberPad::numPadClosed, this, &CPOS::onNumPadClsoe);
    numberPad->setAttribute(Qt::WA_ShowWithoutActivating);
    numberPad->setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    numberPad->setFocusPolicy(Qt::NoFocus);
    numberPad->setModal(false);
    numberPad->show();
    if (moved) {
        numberPad->move(place);
    } else {
        // First shown over the lower right of the tabs, clear of the entry fields and the totals.
        const QRect tabs(ui->tabWidget->mapToGlobal(QPoint(0, 0)), ui->tabWidget->size());
        const QSize pad = numberPad->frameGeometry().size();
        numberPad->move(tabs.right() - pad.width(), tabs.bottom() - pad.height());
    }
    numberPadShown = true;
}

int CPOS::execWithNumberPad(QDialog* dialog)
{
    const bool carried = numberPadShown;
    // Once the dialog shows: a window manager keeps the pad over the dialog it
    // belongs to only when that dialog was mapped first, and leaves it under
    // the full-screen sale screen otherwise.
    if (carried)
        QTimer::singleShot(0, dialog, [this, dialog] { showNumberPad(dialog); });
    const int result = dialog->exec();
    if (carried)
        showNumberPad(nullptr);
    return result;
}

void CPOS::showCalculator()
{
    if (!calculator)
        calculator = new Calculator(this);
    calculator->show();
}

void CPOS::openPosSettings()
{
    if (!checkModulePermission(this, SETTINGS))
        return;
    Progress busy(parentWidget(), tr("Please wait..."));
    busy.show();
    processEventsWithoutInput(5);
    delete settingsDialog;
    settingsDialog = new SettingsDialog(AppContext::instance()->mainWindow);
    settingsDialog->setCurrentPage(SettingsDialog::POINT_OF_SALE);
    processEventsWithoutInput(3);
    settingsDialog->setModal(true);
    processEventsWithoutInput(2);
    busy.hide();
    settingsDialog->exec();
    processEventsWithoutInput(3);
    restartRequested = settingsDialog->settingsChanged;
    if (restartRequested)
        QMessageBox::information(this, tr("Settings"), tr("In order for settings to take effect, POS will restart now."),
                                 QMessageBox::Ok);
}

void CPOS::on_pushHelpShortCutKeys_clicked()
{
    ErrorDialog tip(QStringLiteral("err_msg_3"), tr("Quick Tillvane Guide"),
                    tr("<p><b>Shortcut Keys & Quick Start Guide: </b> Tillvane POS will now open Quick Start Guide and "
                       "POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a "
                       "quick way to open the same document by pressing <b>Ctrl+K</b> keys combination. Pressing Ctrl "
                       "and K keys on your keyboard will open the quick start guide.</p>"),
                    this, false, true);
    showTip(&tip);
    QString error;
    if (!ShortcutGuide::install(&error)) {
        QMessageBox::warning(this, tr("Quick Tillvane Guide"), error, QMessageBox::Ok);
        return;
    }
    openWrittenFile(ShortcutGuide::targetPath(), this);
}

void CPOS::on_CtrlK()
{
    on_pushHelpShortCutKeys_clicked();
}
