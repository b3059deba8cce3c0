/*
 * Fills and saves the tax page: whether tax is on, the tax name, rates A to C, their decimal
 * places and the rounding mode. load runs once per dialog, guarded by loaded, and shows the rates
 * through showStoredRates, which formats them in the current locale to the typed number of places.
 * check validates the places and then each rate with SettingsValues, and save runs check again
 * before writing anything. Unticking the checkbox goes through switchTaxOff, which asks first and
 * calls clearProductTaxRates on the inventory database at once; on a no or a failure it puts the
 * tick back without emitting toggled.
 */
#include "settings/taxpage.h"
#include "ui_taxpage.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "foundation/logic/constants.h"
#include "foundation/logic/databasemanager.h"
#include "foundation/logic/money.h"
#include "settings/logic/producttaxrates.h"
#include "settings/logic/settingsvalues.h"
#include "foundation/yesnoquestion.h"

#include <QLocale>
#include <QMessageBox>
#include <QSettings>

namespace {

// Settings keys of rates A, B and C, in the same order as rateFields(), so index i pairs a key
// with its field.
const char* const kRateKeys[] = {"SALES_TAX_RATE_A", "SALES_TAX_RATE_B", "SALES_TAX_RATE_C"};

} // namespace

TaxPage::TaxPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::TaxPage)
{
    // setUpForm connects on_checkEnableTax_toggled and on_pushSalesTaxRoundOff_clicked by name, so
    // these slot names must keep matching the form's object names.
    setUpForm(ui);
}

TaxPage::~TaxPage()
{
    delete ui;
}

// Builds a new list on each call, in the order of kRateKeys; the loops index it from 0 to 2.
QList<QLineEdit*> TaxPage::rateFields() const
{
    return {ui->editTaxRateA, ui->editTaxRateB, ui->editTaxRateC};
}

void TaxPage::load()
{
    // Once per dialog: a second fill would overwrite what the user has typed since.
    if (loaded)
        return;
    // Tax counts as on when the key was never stored.
    const bool taxEnabled = settings()->value(QStringLiteral("enable_tax"), true).toBool();
    {
        // Filling is not the user switching tax on or off.
        const QSignalBlocker blocker(ui->checkEnableTax);
        ui->checkEnableTax->setChecked(taxEnabled);
    }
    // The places are filled before showStoredRates, which reads this field to choose its digits;
    // with the default 3, a stored 17.25 shows as 17.250.
    ui->lineTaxDecimalPlaces->setText(settings()->value(QStringLiteral("tax_decimal_places"), 3).toString());
    // The mode the program rounds by, read as every reader reads it.
    switch (Money::savedRoundingMode(*settings())) {
    case Money::RoundUp:
        ui->radioRoundUp->setChecked(true);
        break;
    case Money::RoundDown:
        ui->radioDown->setChecked(true);
        break;
    // Any other mode, nearest included, selects Nearest Value.
    default:
        ui->radioNearest->setChecked(true);
    }
    showStoredRates();
    ui->editTaxName->setText(settings()->value(QStringLiteral("SALES_TAX_NAME"), QStringLiteral("Sales Tax")).toString());
    // With tax off, the stored rates stay in the settings, but the fields show 0 and are disabled,
    // as switchTaxOff leaves them.
    if (!taxEnabled) {
        for (QLineEdit* field : rateFields())
            field->setText(QStringLiteral("0"));
        enableTaxFields(false);
    }
    loaded = true;
}

void TaxPage::showStoredRates()
{
    // An empty or non-numeric places field gives 0 from toInt, so a stored 7.25 would then show
    // with no decimals.
    const int digits = ui->lineTaxDecimalPlaces->text().toInt();
    // A missing key reads as 0.
    for (int i = 0; i < 3; ++i)
        rateFields().at(i)->setText(AppContext::instance()->locale->toString(
            settings()->value(QLatin1String(kRateKeys[i]), 0).toDouble(), 'f', digits));
}

void TaxPage::rewriteRates(const QLocale& previous)
{
    // An unfilled page has no typed rates; load will format the stored ones in the current locale
    // anyway.
    if (!loaded)
        return;
    const QString places = ui->lineTaxDecimalPlaces->text();
    const QChar point = AppContext::instance()->locale->decimalPoint();
    // Only a rate that is valid in the previous format is converted. For example, with a previous
    // point ',' and a current '.', 17,250 becomes 17.250. Text that is already invalid is left for
    // check to refuse.
    for (QLineEdit* field : rateFields()) {
        // Rates hold no group separator, so only the decimal point differs.
        if (SettingsValues::taxRateValid(field->text(), places, previous.decimalPoint()))
            field->setText(field->text().replace(previous.decimalPoint(), point));
    }
}

void TaxPage::enableTaxFields(bool enabled)
{
    ui->editTaxName->setEnabled(enabled);
    for (QLineEdit* field : rateFields())
        field->setEnabled(enabled);
    ui->lineTaxDecimalPlaces->setEnabled(enabled);
    ui->radioNearest->setEnabled(enabled);
    ui->radioRoundUp->setEnabled(enabled);
}

bool TaxPage::check()
{
    // A page that was never shown has nothing to refuse.
    if (!loaded)
        return true;
    // With tax off the rate fields only show 0; they are neither checked nor stored.
    if (!ui->checkEnableTax->isChecked())
        return true;
    // The places are checked first because each rate is validated against this count.
    const QString places = ui->lineTaxDecimalPlaces->text();
    if (!SettingsValues::taxDecimalPlacesValid(places)) {
        QMessageBox::information(this, tr("Tax Settings"), tr("Enter numeric value for tax decimal places from 2 to 6"),
                                 QMessageBox::Ok);
        return false;
    }
    const QChar point = AppContext::instance()->locale->decimalPoint();
    const QString messages[] = {
        tr("Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250"),
        tr("Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250"),
        tr("Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250"),
    };
    for (int i = 0; i < 3; ++i) {
        if (!SettingsValues::taxRateValid(rateFields().at(i)->text(), places, point)) {
            // Only the first refused rate is reported; the rates after it are not checked until
            // the next Save.
            QMessageBox::information(this, tr("Tax Settings"), messages[i].arg(places).arg(point), QMessageBox::Ok);
            return false;
        }
    }
    return true;
}

bool TaxPage::save()
{
    // A page that was never shown writes nothing, so its stored keys stay as they were.
    if (!loaded)
        return true;
    // check runs again here, so save on its own never writes refused input; on a refusal nothing
    // has been written yet.
    if (!check())
        return false;
    const bool taxEnabled = ui->checkEnableTax->isChecked();
    // With tax off, the rates are not written, which keeps the stored rates for when tax is
    // switched back on and showStoredRates shows them again.
    if (taxEnabled) {
        // Rates are parsed in the current locale, so 17,25 under a comma locale is stored as the
        // number 17.25.
        for (int i = 0; i < 3; ++i)
            settings()->setValue(QLatin1String(kRateKeys[i]),
                                 AppContext::instance()->locale->toDouble(rateFields().at(i)->text()));
    }
    settings()->setValue(QStringLiteral("SALES_TAX_NAME"), ui->editTaxName->text());
    settings()->setValue(QStringLiteral("enable_tax"), taxEnabled);
    // The places are stored only with tax on, since check does not validate them otherwise.
    if (taxEnabled)
        settings()->setValue(QStringLiteral("tax_decimal_places"), ui->lineTaxDecimalPlaces->text());
    // Stored as one of three words; Round Down is written whenever neither of the other two radios
    // is checked.
    settings()->setValue(QStringLiteral("tax_rounding_off"), ui->radioNearest->isChecked()   ? QStringLiteral("nearest")
                                                             : ui->radioRoundUp->isChecked() ? QStringLiteral("round_up")
                                                                                             : QStringLiteral("round_down"));
    return true;
}

void TaxPage::on_checkEnableTax_toggled(bool checked)
{
    if (checked) {
        enableTaxFields(true);
        // The stored rates were kept while tax was off; they come back with it.
        showStoredRates();
        return;
    }
    switchTaxOff();
}

void TaxPage::switchTaxOff()
{
    // The question comes first, and products are changed only on a yes.
    const bool yes = askYesNo(
        this, tr("Disable Tax?"),
        tr("Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the "
           "products and stock in the system. No tax information will be shown on receipts, invoices and purchase "
           "orders."));
    // Before an inventory database is chosen (a new shop) there is no product to change.
    const bool noDatabase = settings()->value(QLatin1String(ACTIVE_INVENTORY_DB)).toString().isEmpty();
    QString error;
    // clearProductTaxRates is not called on a no, because of the short-circuit. With no database,
    // a yes switches tax off without touching products. Otherwise the switch succeeds only when
    // the call reports success, and error holds its reason when it does not.
    const bool switchedOff = yes
        && (noDatabase || clearProductTaxRates(*DatabaseManager::instance()->inventoryDatabase(), &error));
    // The warning is shown only when the user said yes and the products could not be changed; a no
    // needs none.
    if (yes && !switchedOff) {
        QMessageBox::warning(this, tr("Disable Tax?"),
                             tr("The tax rates of the products could not be set to 0, so tax stays enabled.\n%1")
                                 .arg(error),
                             QMessageBox::Ok);
    }
    if (!switchedOff) {
        // Back as it was: the fields keep what the user typed.
        const QSignalBlocker blocker(ui->checkEnableTax);
        // Blocked so that restoring the tick does not emit toggled. Emitting it would run
        // showStoredRates, which would replace what the user typed.
        ui->checkEnableTax->setChecked(true);
        return;
    }
    // From here the products already hold rate 0, even if the dialog is then closed without Save;
    // enable_tax itself is written only by save.
    for (QLineEdit* field : rateFields())
        field->setText(QStringLiteral("0"));
    enableTaxFields(false);
}

void TaxPage::on_pushSalesTaxRoundOff_clicked()
{
    // A help box over the main window that compares Nearest Value with Round Up using worked
    // prices; exec blocks until it is closed.
    ErrorDialog help(
        QString(), tr("Sales Tax Rounding"),
        tr("<p>In many cases sale tax rounding up is required by some states and local laws, then select the round up "
           "option. Following example will illustrate the difference.</p><p>Consider the tax rate for a product is "
           "set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of "
           "the product would become 10.725. If your currency is USD, then you would have to round off this figure. "
           "If the first option <b>Nearest Value</b> is selected then the rounded off figure would become 10.72, and "
           "if the second option <b>Round Up</b> is selected, then the rounded off figure would become 10.73. This is "
           "a minor difference, but required by some countries and states to round up the last significant digit "
           "after decimal.</p> <p>Consider another example, where the amount before rounding off is 10.726. Then in "
           "both cases after rounding off the figure will become 10.73. If the amount before rounding off is say "
           "10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is "
           "only when the digit at third decimal place is 5. </p>"),
        AppContext::instance()->mainWindow, true, false);
    help.exec();
}
