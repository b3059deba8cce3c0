/*
 * Edits the currency symbol, the digit counts for prices and final amounts, and the language used
 * for number formatting. load() fills the form once, and it fills the language list before setting
 * the flag that enables the change handler. save() runs check() first and stores nothing if a
 * digit count is refused. A language chosen from the list is written and applied to the
 * application at once. numberLocaleChanged then passes the previous locale to listeners.
 */
#include "settings/currencypage.h"
#include "ui_currencypage.h"

#include "foundation/logic/appcontext.h"
#include "settings/logic/numberlanguages.h"
#include "settings/logic/settingsvalues.h"

#include <QLoggingCategory>
#include <QMessageBox>
#include <QSettings>

Q_LOGGING_CATEGORY(lcCurrencyPage, "tillvane.settings.currency")

namespace {

// The symbol offered while none is stored. A system locale without one (the C
// locale) offers the "$" that every screen shows meanwhile, so that Save does
// not take the symbol off every amount.
QString systemCurrencySymbol()
{
    const QString symbol = QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    return symbol.isEmpty() ? QStringLiteral("$") : symbol;
}

} // namespace

CurrencyPage::CurrencyPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::CurrencyPage)
{
    setUpForm(ui);
}

CurrencyPage::~CurrencyPage()
{
    delete ui;
}

void CurrencyPage::load()
{
    if (loaded)
        return;
    // Uses contains() rather than a default value: a symbol stored empty stays empty, and only a
    // symbol that was never stored is replaced.
    ui->editCurrencySymbol->setText(settings()->contains(QStringLiteral("CURRENCY_SYMBOL"))
                                        ? settings()->value(QStringLiteral("CURRENCY_SYMBOL")).toString()
                                        : systemCurrencySymbol());
    // Both counts default to the text "2". Any stored value has already passed the ToStore rules.
    ui->lineEditDecimalPlaces->setText(settings()->value(QStringLiteral("decimal_places"), QStringLiteral("2")).toString());
    ui->lineFinalAmountPrecision->setText(
        settings()->value(QStringLiteral("final_amount_precision"), QStringLiteral("2")).toString());

    // Adding the first item selects index 0 and emits currentIndexChanged. The handler ignores it
    // because languageListFilled is still false.
    for (int index = 0; index < kNumberLanguageCount; ++index)
        ui->comboLocalLanugage->addItem(tr(kNumberLanguages[index]));
    languageListFilled = true;

    ui->labelLocalMessage->setStyleSheet(QStringLiteral("QLabel { color: red; font-weight : normal }"));
    // If the stored index is not 0, setCurrentIndex below fires the change handler. That handler
    // rewrites the same index, reloads the locale and emits numberLocaleChanged. At index 0 no
    // signal fires and this system sample stays.
    showSample(QLocale::system());

    const int stored = settings()->contains(QStringLiteral("locale_lang_index"))
                           ? settings()->value(QStringLiteral("locale_lang_index")).toInt()
                           : int(QLocale::system().language());
    // An index outside the list is only logged and the selection stays at 0. save() will then
    // store 0.
    if (stored < 0 || stored >= kNumberLanguageCount)
        qCDebug(lcCurrencyPage).noquote() << "Language Index found : " + QString::number(stored);
    else
        ui->comboLocalLanugage->setCurrentIndex(stored);
    loaded = true;
}

bool CurrencyPage::check()
{
    // Before load() the fields are empty and are never saved, so there is nothing to check.
    if (!loaded)
        return true;
    // Each rule stores the typed text when it holds, so a text it would replace is refused.
    const QString places = ui->lineEditDecimalPlaces->text();
    // "3" comes back unchanged and passes; "0", "-1" and "abc" come back as "2" and are refused.
    // "02" passes and is stored as typed.
    if (SettingsValues::decimalPlacesToStore(places) != places)
        return refuseDigits(ui->lineEditDecimalPlaces,
                            tr("Sub currency digits must be a whole number of 1 or more, such as 2; \"%1\" is not.")
                                .arg(places));
    const QString finalPlaces = ui->lineFinalAmountPrecision->text();
    // Same test as above, except that "0" passes here.
    if (SettingsValues::finalAmountPrecisionToStore(finalPlaces) != finalPlaces)
        return refuseDigits(ui->lineFinalAmountPrecision,
                            tr("Sub currency digits for final amounts must be a whole number of 0 or more, such as "
                               "2; \"%1\" is not.")
                                .arg(finalPlaces));
    return true;
}

bool CurrencyPage::refuseDigits(QLineEdit* field, const QString& text)
{
    QMessageBox box(QMessageBox::Information, tr("Currency Settings"), text, QMessageBox::Ok, this);
    // Plain text, so a typed value containing markup is shown literally.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Focus and selection move to the refused field so the user can retype at once. Returning
    // false lets check() return this result directly.
    field->setFocus();
    field->selectAll();
    return false;
}

bool CurrencyPage::save()
{
    if (!loaded)
        return true;
    if (!check())
        return false;
    settings()->setValue(QStringLiteral("CURRENCY_SYMBOL"), ui->editCurrencySymbol->text());
    // Once check() has passed, these rules return the typed text unchanged.
    settings()->setValue(QStringLiteral("decimal_places"),
                         SettingsValues::decimalPlacesToStore(ui->lineEditDecimalPlaces->text()));
    settings()->setValue(QStringLiteral("final_amount_precision"),
                         SettingsValues::finalAmountPrecisionToStore(ui->lineFinalAmountPrecision->text()));
    // The change handler has already written this index; it is written again here with the same
    // value.
    settings()->setValue(QStringLiteral("locale_lang_index"), ui->comboLocalLanugage->currentIndex());
    return true;
}

void CurrencyPage::on_comboLocalLanugage_currentIndexChanged(int index)
{
    if (!languageListFilled)
        return;
    // Takes effect at once, whether or not the dialog is saved.
    const QLocale previous = *AppContext::instance()->locale;
    settings()->setValue(QStringLiteral("locale_lang_index"), index);
    // The sample uses the chosen language with any country.
    showSample(QLocale(static_cast<QLocale::Language>(index), QLocale::AnyCountry));
    AppContext::instance()->reloadLocale();
    emit numberLocaleChanged(previous);
}

void CurrencyPage::showSample(const QLocale& locale)
{
    // Always two decimals. In an English locale the sample reads 12,345,678.32.
    ui->labelLocalMessage->setText(
        tr("SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 ").arg(locale.toString(12345678.32, 'f', 2)));
}
