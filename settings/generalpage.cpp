/*
 * Edits regional formats, language, theme, import and export delimiter, display scaling, sub-items
 * mode and search matching. Unlike a page that waits for load(), this one fills its form in the
 * constructor and leaves load() empty. As a result loaded is true from the start and save() always
 * writes. save() stores every value and reloads the date and time formats in the running program
 * at once. For a changed language or scaling it records a restart question, which askToRestart()
 * asks afterwards. The scaling values read while filling are kept so save() can tell whether the
 * mode or the factor changed.
 */
#include "settings/generalpage.h"
#include "ui_generalpage.h"

#include "foundation/errordialog.h"
#include "foundation/logic/appcontext.h"
#include "settings/logic/programrestart.h"
#include "settings/logic/settingsvalues.h"
#include "foundation/yesnoquestion.h"

#include <QLocale>
#include <QMessageBox>
#include <QSettings>

namespace {

// The stored name (the catalogue's key) and the name shown: each language in its
// own, so that a user finds it whatever language the program speaks now.
const struct
{
    const char* stored;
    const char* shown; // UTF-8
} kLanguages[] = {{"English", "English"},
                  {"Spanish", "Español"},
                  {"French", "Français"},
                  {"Arabic", "العربية"},
                  {"Chinese Simplified", "简体中文"},
                  {"German", "Deutsch"},
                  {"Italian", "Italiano"},
                  {"Portuguese", "Português"},
                  {"Russian", "Русский"},
                  {"Hindi", "हिन्दी"},
                  {"Urdu", "اردو"},
                  {"Japanese", "日本語"},
                  {"Korean", "한국어"},
                  {"Malay", "Bahasa Melayu"},
                  {"Bengali", "বাংলা"}};
// Only the format text is stored, never its position in this list. fillRegional() finds the stored
// text with findText.
const char* const kDateFormats[] = {"YYYY/MM/DD", "MM/DD/YYYY", "DD/MM/YYYY"};

// Selects the stored index; one outside the list selects the first entry.
void selectIndex(QComboBox* combo, int index)
{
    // For example, a stored delimiter of 5 in the three-item list selects Comma at index 0.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

} // namespace

GeneralPage::GeneralPage(QWidget* parent)
    : SettingsPage(parent)
    , ui(new Ui::GeneralPage)
{
    setUpForm(ui);
    // Filled once here, so the widgets hold the stored values before the page is shown and save()
    // never writes empty fields.
    fill();
}

GeneralPage::~GeneralPage()
{
    delete ui;
}

void GeneralPage::fill()
{
    fillRegional();
    // Only the exact text "y" turns the mode on; any other text, or a missing key, reads as off.
    ui->enableSubItemsMode->setChecked(settings()->value(QStringLiteral("SUB_ITEMS_MODE"), QStringLiteral("n")).toString()
                                       == QLatin1String("y"));

    // Any value other than dark or light, including a missing key, selects no theme. save() then
    // writes that as "no_theme".
    const QString theme = settings()->value(QStringLiteral("theme")).toString();
    if (theme == QLatin1String("dark"))
        ui->radioDarkTheme->setChecked(true);
    else if (theme == QLatin1String("light"))
        ui->radioLightTheme->setChecked(true);
    else
        ui->radioButtonNoTheme->setChecked(true);

    // The index is stored, not the translated text, so the stored value does not depend on the
    // interface language.
    ui->comboDelimiter->addItems({tr("Comma"), tr("Semicolon"), tr("Tab")});
    selectIndex(ui->comboDelimiter, settings()->value(QStringLiteral("delimiter"), 0).toInt());
    fillScaling();

    // The two boxes are set as opposites. save() stores only the start-with box, so the contain
    // box is implied.
    const bool startWith = settings()->value(QStringLiteral("start_with_search_term"), true).toBool();
    ui->check_start_with_search_term->setChecked(startWith);
    ui->check_contain_search_term->setChecked(!startWith);
    loaded = true;
}

void GeneralPage::fillRegional()
{
    for (const auto& language : kLanguages)
        ui->comboLanguage->addItem(QString::fromUtf8(language.shown), QString::fromLatin1(language.stored));
    const QString language = settings()->value(QStringLiteral("language"), QStringLiteral("English")).toString();
    // findData returns -1 for an unknown stored name, and qMax turns that into 0, the first entry.
    ui->comboLanguage->setCurrentIndex(qMax(0, ui->comboLanguage->findData(language)));

    for (const char* format : kDateFormats)
        ui->comboDateFormat->addItem(QString::fromLatin1(format));
    // Written at once: every screen needs a date format before anything is saved.
    if (!settings()->contains(QStringLiteral("DATE_FORMAT")))
        settings()->setValue(QStringLiteral("DATE_FORMAT"),
                             SettingsValues::dateFormatForLocale(
                                 AppContext::instance()->locale->dateFormat(QLocale::ShortFormat)));
    // For example, a locale short format "M/d/yy" starts with m and stores MM/DD/YYYY. An unlisted
    // stored text falls back to index 0.
    ui->comboDateFormat->setCurrentIndex(
        qMax(0, ui->comboDateFormat->findText(settings()->value(QStringLiteral("DATE_FORMAT")).toString())));

    ui->comboTimeFormat->addItems({tr("24 Hour"), tr("AM/PM"), tr("am/pm")});
    selectIndex(ui->comboTimeFormat, settings()->value(QStringLiteral("time_format"), 0).toInt());
}

void GeneralPage::fillScaling()
{
    // Any stored mode other than 1 counts as manual, so the recorded mode matches the radio that
    // is checked.
    loadedScalingMode = settings()->value(QStringLiteral("scaling_mode"), 0).toInt() == 1 ? 1 : 0;
    // The factor is kept as read. If the slider clamps a stored 20 to 11, save() sees a factor
    // change and asks to restart.
    loadedScalingFactor = settings()->value(QStringLiteral("scaling_factor"), 1).toInt();
    if (loadedScalingMode == 1) {
        ui->radio_auto->setChecked(true);
        // In auto mode the slider keeps its starting value and is disabled.
        ui->slider_scaling->setEnabled(false);
    } else {
        ui->radio_manual->setChecked(true);
        // The slider keeps a stored factor to its range of 1 to 11.
        ui->slider_scaling->setValue(loadedScalingFactor);
    }
}

bool GeneralPage::save()
{
    if (!loaded)
        return true;
    // Questions left by an earlier save are dropped, so askToRestart() asks only about this one.
    restartQuestions.clear();
    AppContext* context = AppContext::instance();
    settings()->setValue(QStringLiteral("SUB_ITEMS_MODE"),
                         ui->enableSubItemsMode->isChecked() ? QStringLiteral("y") : QStringLiteral("n"));
    settings()->setValue(QStringLiteral("DATE_FORMAT"), ui->comboDateFormat->currentText());
    // Applied in the running program at once, unlike the language and the scaling.
    context->loadDateFormat();
    settings()->setValue(QStringLiteral("theme"), ui->radioDarkTheme->isChecked()    ? QStringLiteral("dark")
                                                  : ui->radioLightTheme->isChecked() ? QStringLiteral("light")
                                                                                     : QStringLiteral("no_theme"));
    settings()->setValue(QStringLiteral("delimiter"), ui->comboDelimiter->currentIndex());
    settings()->setValue(QStringLiteral("time_format"), ui->comboTimeFormat->currentIndex());
    context->loadTimeFormat();
    saveLanguage();
    saveScaling();
    settings()->setValue(QStringLiteral("start_with_search_term"), ui->check_start_with_search_term->isChecked());
    return true;
}

void GeneralPage::saveLanguage()
{
    const QString language = ui->comboLanguage->currentData().toString();
    // An unchanged language adds no question. The default matches fillRegional()'s, so English
    // chosen with nothing stored counts as unchanged.
    if (language == settings()->value(QStringLiteral("language"), QStringLiteral("English")).toString())
        return;
    settings()->setValue(QStringLiteral("language"), language);
    restartQuestions.append({tr("language Change"),
                             tr("Language setting has been changed.  In order for the changes to take effect, Tillvane "
                                "will restart now. Press Yes for auto restart, or No to restart manually later.")});
}

void GeneralPage::saveScaling()
{
    SettingsValues::ScalingChoice chosen;
    chosen.mode = ui->radio_auto->isChecked() ? 1 : 0;
    // Auto mode always stores factor 1, whatever the disabled slider shows.
    chosen.factor = chosen.mode == 1 ? 1 : ui->slider_scaling->value();
    settings()->setValue(QStringLiteral("scaling_mode"), chosen.mode);
    settings()->setValue(QStringLiteral("scaling_factor"), chosen.factor);

    // The mode is compared first, so a change of both asks only the mode question. For example,
    // loaded {0,3} and chosen {1,1} gives Mode.
    switch (SettingsValues::scalingChange({loadedScalingMode, loadedScalingFactor}, chosen)) {
    case SettingsValues::ScalingChange::Mode:
        restartQuestions.append({tr("Scaling"), tr("Scaling mode has been changed. In order for the changes to take "
                                                   "effect, Tillvane will restart now. Press Yes for auto restart, or "
                                                   "No to restart manually later.")});
        break;
    case SettingsValues::ScalingChange::Factor:
        restartQuestions.append({tr("Scaling"), tr("Scaling factor has been changed. In order for the changes to take "
                                                   "effect, Tillvane will restart now. Press Yes for auto restart, or "
                                                   "No to restart manually later.")});
        break;
    case SettingsValues::ScalingChange::None:
        break;
    }
}

void GeneralPage::askToRestart()
{
    // The list is copied and cleared first, so a later call finds nothing left even if every
    // question was answered No.
    const QList<QPair<QString, QString>> questions = restartQuestions;
    restartQuestions.clear();
    for (const auto& question : questions) {
        // A restart loses nothing: the settings are saved and the program comes back.
        if (askYesNo(this, question.first, question.second, QMessageBox::Question, Qt::AutoText, QMessageBox::Yes)) {
            // Returning here ends the loop: any remaining question would only ask for the same
            // restart.
            ProgramRestart::restart();
            return;
        }
    }
}

void GeneralPage::on_pudhWhatIsSubItemsMode_clicked()
{
    ErrorDialog help(
        QString(), tr("Sub Items Help"),
        tr("<p>This mode is useful when you need to have fine control over the product quantities being sold. Enable "
           "this mode if you want to sell sub quantities.</p> <p>For example, if you are adding pack of 12 bottles of "
           "coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  "
           "enabled, the price for one bottle will be calculated automatically, and system will allow you to enter "
           "amount of bottles as sub quantity. </p> <p>Another example would be selling items which require price "
           "calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode "
           "is enabled then price of sugar in grams will be calculated  automatically by the system.</p>"),
        AppContext::instance()->mainWindow, true, true);
    help.exec();
}

void GeneralPage::on_radio_auto_clicked(bool checked)
{
    // Only a checked radio matters. Auto mode ignores the slider, so it is disabled.
    if (checked)
        ui->slider_scaling->setEnabled(false);
}

void GeneralPage::on_radio_manual_clicked(bool checked)
{
    if (checked)
        ui->slider_scaling->setEnabled(true);
}

void GeneralPage::on_slider_scaling_valueChanged(int value)
{
    // setValue emits valueChanged only on a change. The label therefore also follows a stored
    // factor set by fillScaling().
    ui->label_scaling_factor->setText(QString::number(value));
}
