/*
 * Maps the sale screen's keys to this page's widgets. load fills the form once from the settings
 * store, with defaults; save writes every key back; the help buttons show fixed texts. The seven
 * on/off switches are kept as two parallel lists, kSwitchKeys and switches(), matched by position,
 * so a new switch must be appended to both at the same place. Some widgets are hidden on load but
 * still written by save, using the values load put in them, which leaves those keys as they were.
 */
#include "settings/pospage.h"
#include "ui_pospage.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "settings/quickpayshorcuts.h"

#include <QSettings>

namespace {

// Position i names the key of switches()[i]. Both have seven entries and must stay the same
// length, since the loops index this array by the list's size.
const char* const kSwitchKeys[] = {"enable_product_selection", "enable_scanner_input",
                                   "show_pos_buttons",         "force_out_of_stock_item_sale",
                                   "show_warning_for_out_of_stock_item", "auto_porder",
                                   "reset_qty"};

} // namespace

PosPage::PosPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::PosPage)
{
    setUpForm(ui);
}

PosPage::~PosPage()
{
    delete ui;
}

QList<QCheckBox*> PosPage::switches() const
{
    // The order must match kSwitchKeys; for example the fourth box,
    // checkBoxForceSaleEvenItemOutOfStock, reads and writes "force_out_of_stock_item_sale".
    return {ui->checkEnableProductSelection, ui->checkEnableScannerInput,
            ui->checkShowPosButtons,         ui->checkBoxForceSaleEvenItemOutOfStock,
            ui->checkBoxShowWarningOutofStockItem, ui->check_auto_porder,
            ui->check_reset_qty_discounts};
}

void PosPage::load()
{
    if (loaded)
        return;
    ui->spinRows->setValue(settings()->value(QStringLiteral("POS_ROWS"), 3).toInt());
    ui->spinButtonSize->setValue(settings()->value(QStringLiteral("POS_BUTTON_SIZE"), 5).toInt());
    // A missing POS_MODE counts as 1 and selects receipt mode; a stored 0 selects invoice mode.
    if (settings()->value(QStringLiteral("POS_MODE"), 1).toBool())
        ui->radioReceiptMode->setChecked(true);
    else
        ui->radioInvoiceMode->setChecked(true);
    ui->lineInvoiceTitle->setText(settings()->value(QStringLiteral("invoice_title"), tr("SALES INVOICE")).toString());
    ui->lineSalesReceiptTitle->setText(
        settings()->value(QStringLiteral("receipt_title"), tr("SALES RECEIPT")).toString());

    // The sales mode and the invoice title are not offered here; they pass
    // through Save unchanged, as does the hidden purchase-order switch.
    ui->radioInvoiceMode->hide();
    ui->lineInvoiceTitle->hide();
    ui->groupDefaultMode->setTitle(tr("Receipt Title"));
    ui->radioReceiptMode->hide();
    ui->labelInvoiceTitle->hide();
    ui->labelReceiptTitle->hide();
    ui->group_porder->hide();

    const QList<QCheckBox*> boxes = switches();
    // Each switch shows as checked when its key is absent.
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(settings()->value(QLatin1String(kSwitchKeys[i]), 1).toBool());
    ui->text_promotional_message->setPlainText(settings()->value(QStringLiteral("promo"), QString()).toString());
    loaded = true;
}

bool PosPage::save()
{
    // Skipping an unshown page keeps its keys from being overwritten by a form that load never
    // filled.
    if (!loaded)
        return true;
    settings()->setValue(QStringLiteral("POS_ROWS"), ui->spinRows->value());
    settings()->setValue(QStringLiteral("POS_BUTTON_SIZE"), ui->spinButtonSize->value());
    // Receipt mode is stored as 1 and invoice mode as 0, the same values load turns back into a
    // radio choice.
    settings()->setValue(QStringLiteral("POS_MODE"), ui->radioReceiptMode->isChecked() ? 1 : 0);
    settings()->setValue(QStringLiteral("invoice_title"), ui->lineInvoiceTitle->text());
    settings()->setValue(QStringLiteral("receipt_title"), ui->lineSalesReceiptTitle->text());
    const QList<QCheckBox*> boxes = switches();
    // The same positional pairing as in load writes each box under its key as a boolean.
    for (int i = 0; i < boxes.size(); ++i)
        settings()->setValue(QLatin1String(kSwitchKeys[i]), boxes[i]->isChecked());
    settings()->setValue(QStringLiteral("promo"), ui->text_promotional_message->toPlainText());
    return true;
}

void PosPage::on_pushMoreHelp_clicked()
{
    // The help opens over the main window, and exec keeps the page waiting until it is closed.
    ErrorDialog help(
        QString(), tr("Barcode Scanner Help"),
        tr("If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen "
           "will catch all the codes sent by scanner. You can always set the input focus to scanner input field by "
           "pressing Ctrl+B on your key board.<br><b>Scanner Prefix</b> : Ctrl-B with hex or decimal value 02. It is "
           "also called STX character. This is necessary to focus the cursor in the scanner input field.<br><b>Scanner "
           "Suffix</b> : Please add Carriage Return, Enter key, or new line character at the end of code. The new line "
           "characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can "
           "test the scanner with any editor. Please consult your scanner's manual to program this function. Each "
           "scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the "
           "same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on "
           "the scanner will do the same job as well."),
        AppContext::instance()->mainWindow, true, false);
    help.exec();
}

void PosPage::on_pushQuickPay_clicked()
{
    // The dialog stores the quick-pay amounts itself on its own Save, apart from this page's Save.
    QuickpayShorcuts dialog(AppContext::instance()->mainWindow);
    dialog.setModal(true);
    dialog.exec();
}

void PosPage::on_pushQuickPayHelp_clicked()
{
    // This is the same kind of fixed help text as the scanner help, also run with exec over the
    // main window.
    ErrorDialog help(
        QString(), tr("Quick Pay Help"),
        tr("<b>Quick Pay Shortcuts</b> are key combinations to enter the paid amount quickly without typing the actual "
           "amount. You can associate different amounts to nine available shortcuts. On pressing these key "
           "combinations, the respective amount will be entered in the paid box on POS screen, and transaction will "
           "be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy "
           "day. You can configure these shortcuts by clicking on the left button. <br> <br><b>Example</b><br>Consider "
           "Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal "
           "to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the "
           "transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be "
           "entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, "
           "the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. "),
        AppContext::instance()->mainWindow, true, false);
    help.exec();
}
