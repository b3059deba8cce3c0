/*
 * Lets the user pick a printer for receipts, for reports and for the second copy, plus the receipt
 * size. The printer choices are the installed printers, with "Print to PDF" as the first entry.
 * load runs once and fills all three combos from the same list. save writes each printer name
 * together with a 0/1 PDF flag for it.
 */
#include "settings/printingpage.h"
#include "ui_printingpage.h"

#include <QPrinterInfo>
#include <QSettings>

PrintingPage::PrintingPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::PrintingPage)
{
    setUpForm(ui);
    // The second copy is not offered; its keys pass through Save unchanged.
    ui->group_scondary_printer->hide();
}

PrintingPage::~PrintingPage()
{
    delete ui;
}

void PrintingPage::load()
{
    if (loaded)
        return;
    const QString receiptPrinter = settings()->value(QStringLiteral("receiptPrinter"), QString()).toString();
    const QString reportPrinter = settings()->value(QStringLiteral("reportPrinter"), QString()).toString();
    const QString secondaryPrinter = settings()->value(QStringLiteral("secondaryPrinter"), QString()).toString();
    // The printer names are read when the page is first loaded, so a printer installed later shows
    // only after the page is built again.
    const QStringList entries = QStringList{tr("Print to PDF")} + QPrinterInfo::availablePrinterNames();
    for (QComboBox* combo : {ui->comboReceiptPrinter, ui->comboReportPrinter, ui->combo_scondary_printer})
        combo->addItems(entries);
    // A printer that is gone leaves the PDF entry chosen.
    ui->comboReceiptPrinter->setCurrentIndex(qMax(0, entries.indexOf(receiptPrinter)));
    ui->comboReportPrinter->setCurrentIndex(qMax(0, entries.indexOf(reportPrinter)));
    ui->combo_scondary_printer->setCurrentIndex(qMax(0, entries.indexOf(secondaryPrinter)));

    // Any nonzero SMALL_RECEIPT selects the small receipt; a missing key counts as 0 and selects
    // the large one.
    if (settings()->value(QStringLiteral("SMALL_RECEIPT"), 0).toInt() != 0)
        ui->radioSmallReceipt->setChecked(true);
    else
        ui->radioLargeReceipt->setChecked(true);
    ui->check_auto_print_to_secondary_printer->setChecked(
        settings()->value(QStringLiteral("auto_print_to_secondary_printer"), false).toBool());
    loaded = true;
}

bool PrintingPage::save()
{
    if (!loaded)
        return true;
    const QString pdf = tr("Print to PDF");
    settings()->setValue(QStringLiteral("SMALL_RECEIPT"), ui->radioSmallReceipt->isChecked() ? 1 : 0);
    settings()->setValue(QStringLiteral("reportPrinter"), ui->comboReportPrinter->currentText());
    settings()->setValue(QStringLiteral("receiptPrinter"), ui->comboReceiptPrinter->currentText());
    settings()->setValue(QStringLiteral("secondaryPrinter"), ui->combo_scondary_printer->currentText());
    // The flag compares against the same translated text that load put first. A receipt combo
    // showing "Print to PDF" stores 1, and one showing an installed printer stores 0.
    settings()->setValue(QStringLiteral("ReceiptPrintToPDF"), ui->comboReceiptPrinter->currentText() == pdf ? 1 : 0);
    settings()->setValue(QStringLiteral("SecondaryPrintToPDF"), ui->combo_scondary_printer->currentText() == pdf ? 1 : 0);
    settings()->setValue(QStringLiteral("ReportPrintToPDF"), ui->comboReportPrinter->currentText() == pdf ? 1 : 0);
    settings()->setValue(QStringLiteral("auto_print_to_secondary_printer"),
                         ui->check_auto_print_to_secondary_printer->isChecked());
    return true;
}
