/*
 * Shows and stores the small receipt's logo switch, six numeric layout values and the printing
 * direction. The six spin boxes and kSpinKeys are paired by position, and each key's default
 * applies when the key is absent.
 */
#include "settings/receiptprinterpage.h"
#include "ui_receiptprinterpage.h"

#include <QSettings>

namespace {

// Keys of the spin boxes with the page's defaults, in the order they are read and written.
struct SpinKey
{
    const char* key;
    int defaultValue;
};

// Must stay in step with spinBoxes(), because the loops index this array by the list's size.
const SpinKey kSpinKeys[] = {{"logoSize", 10},  {"paperWidth", 76},  {"marginLeft", 5},
                             {"marginTop", 5},  {"marginRight", 5}, {"marginBottom", 15}};

} // namespace

ReceiptPrinterPage::ReceiptPrinterPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::ReceiptPrinterPage)
{
    setUpForm(ui);
}

ReceiptPrinterPage::~ReceiptPrinterPage()
{
    delete ui;
}

QList<QSpinBox*> ReceiptPrinterPage::spinBoxes() const
{
    return {ui->spinBoxLogoSize, ui->spinWidth,       ui->spinMarginLeft,
            ui->spinMarginTop,   ui->spinMarginRight, ui->spinMarginBottom};
}

void ReceiptPrinterPage::load()
{
    if (loaded)
        return;
    ui->checkPrintLogo->setChecked(settings()->value(QStringLiteral("printLogo"), 1).toBool());
    const QList<QSpinBox*> spins = spinBoxes();
    for (int i = 0; i < spins.size(); ++i)
        spins[i]->setValue(settings()->value(QLatin1String(kSpinKeys[i].key), kSpinKeys[i].defaultValue).toInt());
    // Index 0 is the upside-down direction, stored as 1.
    ui->comboPrintDirection->addItems({tr("Upside Down Direction"), tr("Upside Up Direction")});
    // A stored true gives row 0. A missing key defaults to 0, so it shows row 1, upside up.
    ui->comboPrintDirection->setCurrentIndex(settings()->value(QStringLiteral("printDirection"), 0).toBool() ? 0 : 1);
    loaded = true;
}

bool ReceiptPrinterPage::save()
{
    if (!loaded)
        return true;
    settings()->setValue(QStringLiteral("printLogo"), ui->checkPrintLogo->isChecked());
    const QList<QSpinBox*> spins = spinBoxes();
    for (int i = 0; i < spins.size(); ++i)
        settings()->setValue(QLatin1String(kSpinKeys[i].key), spins[i]->value());
    // This is the inverse of load: row 0 saves 1 and row 1 saves 0, so a load followed by a save
    // keeps the value.
    settings()->setValue(QStringLiteral("printDirection"), ui->comboPrintDirection->currentIndex() == 0 ? 1 : 0);
    return true;
}
