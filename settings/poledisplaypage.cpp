/*
 * Loads the pole display settings into the form on first show and writes them back on Save. Each
 * serial parameter is picked from a fixed list, so only listed texts are ever stored. The three
 * test slots share openTestDisplay, which replaces the driver held in testDisplay with a new one
 * built from the form's current values, saved or not. It opens that driver's port and returns the
 * driver only when the open succeeded. The last driver lives until the next test or until the page
 * is destroyed.
 */
#include "settings/poledisplaypage.h"
#include "ui_poledisplaypage.h"

#include "pos/logic/poledisplay.h"

#include <QMessageBox>
#include <QSerialPortInfo>
#include <QSettings>

namespace {

// A combo with its fixed entries and the stored text chosen; an unknown text
// leaves the first entry.
void fillCombo(QComboBox* combo, const QStringList& entries, const QString& stored)
{
    // Entries are added before the index is set, so indexOf on the same list gives the row. For
    // parity stored as "EVEN" the row is 2; an unknown stored text gives -1, which qMax turns into
    // row 0.
    combo->addItems(entries);
    combo->setCurrentIndex(qMax(0, entries.indexOf(stored)));
}

} // namespace

PoleDisplayPage::PoleDisplayPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::PoleDisplayPage)
{
    setUpForm(ui);
}

PoleDisplayPage::~PoleDisplayPage()
{
    delete ui;
    // testDisplay is still null if no test ran, and deleting null does nothing.
    delete testDisplay;
}

void PoleDisplayPage::load()
{
    // The combos are filled with addItems, so a second run would append their entries again; the
    // flag makes load run once per page.
    if (loaded)
        return;
    // "NONE" comes first, so a stored port that is no longer present falls back to it through
    // fillCombo.
    QStringList ports = {QStringLiteral("NONE")};
    for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
        ports << port.portName();
    ui->checkEnablePoleDisplay->setChecked(settings()->value(QStringLiteral("enable_pole_display"), false).toBool());
    fillCombo(ui->comboPortName, ports, settings()->value(QStringLiteral("pole_port"), QStringLiteral("NONE")).toString());
    fillCombo(ui->comboBitsPerSecond, {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"},
              settings()->value(QStringLiteral("pole_port_speed"), QStringLiteral("9600")).toString());
    fillCombo(ui->comboDataBits, {"5", "6", "7", "8"},
              settings()->value(QStringLiteral("pole_data_bits"), QStringLiteral("8")).toString());
    fillCombo(ui->comboParity, {"NONE", "ODD", "EVEN", "MARK", "SPACE"},
              settings()->value(QStringLiteral("pole_parity"), QStringLiteral("NONE")).toString());
    fillCombo(ui->comboStopBits, {"NONE", "1", "1.5", "2"},
              settings()->value(QStringLiteral("pole_stop_bits"), QStringLiteral("1")).toString());
    fillCombo(ui->comboFlowControl, {"NONE", "Hardware", "Software"},
              settings()->value(QStringLiteral("pole_flow_control"), QStringLiteral("NONE")).toString());
    ui->comboCommandSet->addItems({"Logic Controls (LCI)", "Epson110-D202", "Emax", "IEE"});
    // A stored number outside the list leaves no set chosen.
    const int commandSet = settings()->value(QStringLiteral("pole_command_set"), 0).toInt();
    // Example: stored 3 with four sets gives row 3; stored 7 or -2 gives -1, an empty selection,
    // which openTestDisplay then passes on to createPoleDisplay.
    ui->comboCommandSet->setCurrentIndex(commandSet >= 0 && commandSet < ui->comboCommandSet->count() ? commandSet : -1);
    ui->lineCount->setText(settings()->value(QStringLiteral("pole_line_count"), QStringLiteral("2")).toString());
    ui->lineCharCount->setText(settings()->value(QStringLiteral("pole_char_count"), QStringLiteral("20")).toString());
    ui->line_welcome->setText(settings()->value(QStringLiteral("welcome_msg"), QStringLiteral("WELCOME")).toString());
    loaded = true;
}

bool PoleDisplayPage::save()
{
    // On a page never shown the form widgets are still empty; returning early keeps the stored
    // values instead of overwriting them with blanks.
    if (!loaded)
        return true;
    settings()->setValue(QStringLiteral("enable_pole_display"), ui->checkEnablePoleDisplay->isChecked());
    settings()->setValue(QStringLiteral("pole_port"), ui->comboPortName->currentText());
    settings()->setValue(QStringLiteral("pole_port_speed"), ui->comboBitsPerSecond->currentText());
    settings()->setValue(QStringLiteral("pole_data_bits"), ui->comboDataBits->currentText());
    settings()->setValue(QStringLiteral("pole_parity"), ui->comboParity->currentText());
    settings()->setValue(QStringLiteral("pole_stop_bits"), ui->comboStopBits->currentText());
    settings()->setValue(QStringLiteral("pole_flow_control"), ui->comboFlowControl->currentText());
    // With no set chosen the stored number stays as it was.
    if (ui->comboCommandSet->currentIndex() >= 0)
        settings()->setValue(QStringLiteral("pole_command_set"), ui->comboCommandSet->currentIndex());
    // Line and character counts are stored as the text typed, without checking it.
    settings()->setValue(QStringLiteral("pole_line_count"), ui->lineCount->text());
    settings()->setValue(QStringLiteral("pole_char_count"), ui->lineCharCount->text());
    settings()->setValue(QStringLiteral("welcome_msg"), ui->line_welcome->text());
    return true;
}

PoleDisplay* PoleDisplayPage::openTestDisplay()
{
    // The previous driver closes its port first, so the port can open again.
    delete testDisplay;
    // The current command set row, which may be -1, selects the driver, and the driver is parented
    // to the page.
    testDisplay = createPoleDisplay(ui->comboCommandSet->currentIndex(), this);
    if (!testDisplay) {
        QMessageBox::information(this, tr("Test"),
                                 tr("The command set of the pole display is unknown. Please choose a command set."),
                                 QMessageBox::Ok);
        return nullptr;
    }
    // toInt yields 0 for text that is not a decimal number, so a line count of "two" opens the
    // port with 0 lines.
    const bool open = testDisplay->openPort(
        ui->comboPortName->currentText(), ui->comboBitsPerSecond->currentText(), ui->comboDataBits->currentText(),
        ui->comboParity->currentText(), ui->comboStopBits->currentText(), ui->comboFlowControl->currentText(),
        ui->lineCount->text().toInt(nullptr, 10), ui->lineCharCount->text().toInt(nullptr, 10));
    // After a failed open the driver stays in testDisplay and is deleted by the next test or by
    // the destructor.
    return open ? testDisplay : nullptr;
}

void PoleDisplayPage::on_pushTest_clicked()
{
    // Each button builds a fresh driver, so a test always reflects the form as it is now.
    if (PoleDisplay* display = openTestDisplay()) {
        display->showLine1(ui->line_1->text());
        display->showLine2(ui->line_2->text());
    }
}

void PoleDisplayPage::on_pushClearDisplay_clicked()
{
    if (PoleDisplay* display = openTestDisplay())
        display->clearDisplay();
}

void PoleDisplayPage::on_pushTestWelcome_clicked()
{
    if (PoleDisplay* display = openTestDisplay())
        display->showWelcome(ui->line_welcome->text());
}
