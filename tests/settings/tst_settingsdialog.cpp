/*
 * Drives the whole settings dialog through its widgets and checks what reaches the settings store,
 * which message boxes appear and whether a restart is requested. init gives every test cleared
 * settings, a stored date format, a US English locale and a hook that counts restart requests
 * instead of restarting. ModalResponder queues answers for the boxes that a save or a click opens.
 * Its seen list records each box that came, and pending() counts unused answers, so an answer left
 * over proves a box never appeared. The tax tests use a product database to check that switching
 * tax off rewrites product rates, or reports a failure.
 */
#include "settings/logic/programrestart.h"
#include "tests/inventory/productfixture.h"
#include "tests/pos/mirroredprint.h"
#include "tests/settings/settingsdialogdriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <QSlider>
#include <QTextEdit>

namespace {

// Kept sorted so it can be compared directly with storedKeys(); these are exactly the keys a Save
// writes when only the general page has been filled.
const QStringList kGeneralKeys = {"DATE_FORMAT",   "SUB_ITEMS_MODE", "delimiter",
                                  "scaling_factor", "scaling_mode",   "start_with_search_term",
                                  "theme",          "time_format"};

// Assigns into the shared locale object instead of replacing the pointer, so every holder of that
// pointer sees the new locale.
void useLocale(const QLocale& locale)
{
    *AppContext::instance()->locale = locale;
}

} // namespace

// Each slot builds its own dialog with no parent, so the dialog is destroyed when the slot
// returns.
class SettingsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveRightAfterOpeningWritesGeneralOnly();
    void refusingPageStopsEveryWrite();
    void editSurvivesSwitchingPages();
    void restartAskedLastAndOnce_data();
    void restartAskedLastAndOnce();
    void languagesInTheirOwnNames_data();
    void languagesInTheirOwnNames();
    void scaling_data();
    void scaling();
    void dateFormatFromLocale_data();
    void dateFormatFromLocale();
    void companyKeys();
    void currencyDigits_data();
    void currencyDigits();
    void currencySymbolWhenNoneIsStored();
    void currencyLabelsWholeInGerman();
    void numberLanguageAppliesAtOnce();
    void taxRates_data();
    void taxRates();
    void taxRatesFollowTheNumberLanguage_data();
    void taxRatesFollowTheNumberLanguage();
    void taxOffKeepsStoredRates();
    void switchingTaxOff();
    void switchingTaxOffInANewShop();

private:
    // Counts requests through the restart hook; init resets it so each test sees only its own
    // requests.
    int restarts = 0;
};

void SettingsDialogTest::init()
{
    TestSupport::clearSettings();
    // With a date format already stored, the dialog has nothing to derive and write while it is
    // built; the tests of that case remove the key first.
    settings()->setValue(QStringLiteral("DATE_FORMAT"), QStringLiteral("YYYY/MM/DD"));
    useLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    restarts = 0;
    // The hook captures this, so cleanup must clear it before the test object goes away.
    ProgramRestart::setHook([this] { ++restarts; });
}

void SettingsDialogTest::cleanup()
{
    ProgramRestart::setHook({});
}

void SettingsDialogTest::saveRightAfterOpeningWritesGeneralOnly()
{
    // Without a stored date format the dialog picks one, which is why DATE_FORMAT is part of the
    // expected key list.
    settings()->remove(QStringLiteral("DATE_FORMAT"));
    SettingsDialog dialog(nullptr);
    QCOMPARE(shownPage(dialog), int(SettingsDialog::GENERAL));
    dialog.on_pushSave_clicked();
    QVERIFY(dialog.settingsChanged);
    // Pages never shown are not filled, so a Save writes only the general page's keys.
    QCOMPARE(storedKeys(), kGeneralKeys);
    // No theme stored: "No Theme" is shown and saved as such.
    QCOMPARE(stored("theme").toString(), QStringLiteral("no_theme"));
    QCOMPARE(stored("start_with_search_term").toBool(), true);
    QCOMPARE(restarts, 0);
}

// One refused page stops every write, including the company page shown before it and the language
// change. The first Ok answers the refusal. The No would only be used by a restart question, which
// never comes.
void SettingsDialogTest::refusingPageStopsEveryWrite()
{
    SettingsDialog dialog(nullptr);
    // A language change would ask to restart; a company edit would be written.
    field<QComboBox>(&dialog, "comboLanguage")->setCurrentText(QStringLiteral("Deutsch"));
    showPage(dialog, SettingsDialog::COMPANY);
    type(&dialog, "editCompanyName", QStringLiteral("Corner Shop"));
    showPage(dialog, SettingsDialog::TAX);
    // Five decimals where three are allowed, so the tax page refuses.
    type(&dialog, "editTaxRateB", QStringLiteral("12.34567"));
    showPage(dialog, SettingsDialog::CURRENCY);

    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    responder.answer(QMessageBox::No); // left over unless a restart question comes
    dialog.on_pushSave_clicked();
    // One answer still pending means only the refusal box appeared.
    QCOMPARE(responder.pending(), 1);
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen[0].title, QStringLiteral("Tax Settings"));
    QCOMPARE(responder.seen[0].text, QStringLiteral("Tax rate B is invalid. Please enter numeric value with maximum 3 "
                                                    "digits after decimal. Example 17.0"));
    // After a refusal the dialog shows the page that refused.
    QCOMPARE(shownPage(dialog), int(SettingsDialog::TAX));
    QVERIFY(!dialog.settingsChanged);
    // The currency page wrote its language when it filled itself; nothing else is stored.
    QCOMPARE(storedKeys(), (QStringList{"DATE_FORMAT", "locale_lang_index"}));
    QCOMPARE(restarts, 0);
}

// Leaving a page and coming back must not reload the field from the store, or a typed value would
// be lost before Save.
void SettingsDialogTest::editSurvivesSwitchingPages()
{
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::COMPANY);
    type(&dialog, "editCompanyName", QStringLiteral("Corner Shop"));
    showPage(dialog, SettingsDialog::TAX);
    showPage(dialog, SettingsDialog::COMPANY);
    QCOMPARE(field<QLineEdit>(&dialog, "editCompanyName")->text(), QStringLiteral("Corner Shop"));
    dialog.on_pushSave_clicked();
    QCOMPARE(stored("REPORT_COMPANY_NAME").toString(), QStringLiteral("Corner Shop"));
}

// The columns are the changes to make, the answers in order, the box titles expected and the
// restart count. A Yes to the first question ends the asking, so with both changes there is at
// most one restart and a second question only after a No.
void SettingsDialogTest::restartAskedLastAndOnce_data()
{
    QTest::addColumn<bool>("changeLanguage");
    QTest::addColumn<bool>("changeScaling");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<int>("restartCount");
    const int yes = QMessageBox::Yes, no = QMessageBox::No;
    QTest::newRow("nothing changed") << false << false << QList<int>{} << QStringList{} << 0;
    QTest::newRow("language, yes") << true << false << QList<int>{yes} << QStringList{"language Change"} << 1;
    QTest::newRow("both, yes to the first") << true << true << QList<int>{yes} << QStringList{"language Change"} << 1;
    QTest::newRow("both, yes to the second")
        << true << true << QList<int>{no, yes} << QStringList{"language Change", "Scaling"} << 1;
    QTest::newRow("both, no") << true << true << QList<int>{no, no} << QStringList{"language Change", "Scaling"} << 0;
}

void SettingsDialogTest::restartAskedLastAndOnce()
{
    QFETCH(bool, changeLanguage);
    QFETCH(bool, changeScaling);
    QFETCH(QList<int>, answers);
    // A known language is stored, so choosing French is a real change.
    settings()->setValue(QStringLiteral("language"), QStringLiteral("English"));
    SettingsDialog dialog(nullptr);
    if (changeLanguage)
        field<QComboBox>(&dialog, "comboLanguage")->setCurrentText(QStringLiteral("Français"));
    if (changeScaling)
        field<QRadioButton>(&dialog, "radio_auto")->click();
    showPage(dialog, SettingsDialog::TAX);
    // A tax edit lets each answer check that the tax page had already been written when the
    // question came.
    field<QRadioButton>(&dialog, "radioRoundUp")->setChecked(true);

    ModalResponder responder;
    QStringList storedWhenAsked;
    for (int answer : answers) {
        // answer is captured by value because the loop variable changes. The box's own standard
        // button is clicked, so the dialog receives an ordinary answer.
        responder.answerWith([&, answer](QWidget* box) {
            // Asked after every page was written, the tax page too.
            storedWhenAsked << stored("tax_rounding_off").toString();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::StandardButton(answer))->click();
        });
    }
    dialog.on_pushSave_clicked();
    // Waits until every queued answer has been used, so the checks below see all the boxes.
    QVERIFY(responder.waitDone());
    QStringList titles;
    for (const ModalResponder::Seen& seen : responder.seen)
        titles << seen.title;
    QTEST(titles, "questions");
    QTEST(restarts, "restartCount");
    for (const QString& rounding : storedWhenAsked)
        QCOMPARE(rounding, QStringLiteral("round_up"));
    // The language is stored whatever the answer to the restart question.
    QCOMPARE(stored("language").toString(), changeLanguage ? QStringLiteral("French") : QStringLiteral("English"));
}

// Each row picks the program's language, the stored value, the name the list should show for it, a
// name to choose and the English name then stored. "Klingon" is not in the list, so English is
// shown for it.
void SettingsDialogTest::languagesInTheirOwnNames_data()
{
    QTest::addColumn<QString>("programLanguage");
    QTest::addColumn<QString>("before"); // the setting's value
    QTest::addColumn<QString>("shown");  // and the name the list shows for it
    QTest::addColumn<QString>("chosen"); // then picked by the name shown
    QTest::addColumn<QString>("storedAfter");
    QTest::newRow("English program") << "English" << "English" << "English" << "Deutsch" << "German";
    QTest::newRow("German program") << "German" << "German" << "Deutsch" << "العربية" << "Arabic";
    QTest::newRow("Arabic program") << "Arabic" << "Arabic" << "العربية" << "简体中文" << "Chinese Simplified";
    QTest::newRow("unknown stored") << "English" << "Klingon" << "English" << "Bahasa Melayu" << "Malay";
}

// Each language in its own name, whatever the program speaks: the setting keeps
// the English name, which names the catalogue.
void SettingsDialogTest::languagesInTheirOwnNames()
{
    QFETCH(QString, programLanguage);
    QFETCH(QString, before);
    QFETCH(QString, chosen);
    // program stays in scope for the whole test, across building and saving the dialog.
    ProgramInLanguage program(programLanguage);
    settings()->setValue(QStringLiteral("language"), before);
    SettingsDialog dialog(nullptr);
    auto* languages = field<QComboBox>(&dialog, "comboLanguage");
    QTEST(languages->currentText(), "shown");
    QStringList names;
    for (int i = 0; i < languages->count(); ++i)
        names << languages->itemText(i);
    // The same names in the same order for every row, whatever the program language or the stored
    // value.
    QCOMPARE(names, (QStringList{"English", "Español", "Français", "العربية", "简体中文", "Deutsch", "Italiano",
                                 "Português", "Русский", "हिन्दी", "اردو", "日本語", "한국어", "Bahasa Melayu",
                                 "বাংলা"}));
    languages->setCurrentText(chosen);
    ModalResponder responder;
    // The single No answers the restart question that the language change brings, so no restart
    // follows.
    responder.answer(QMessageBox::No);
    dialog.on_pushSave_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 1);
    QTEST(stored("language").toString(), "storedAfter");
}

// A stored automatic mode with factor 4 is saved as factor 1 with the slider disabled. A stored
// manual factor of 20 is shown and saved as 11. Both of these count as factor changes.
void SettingsDialogTest::scaling_data()
{
    QTest::addColumn<int>("storedMode");
    QTest::addColumn<int>("storedFactor");
    QTest::addColumn<int>("manualFactor"); // 0: the page left as it opened
    QTest::addColumn<bool>("sliderEnabled");
    QTest::addColumn<int>("savedMode");
    QTest::addColumn<int>("savedFactor");
    QTest::addColumn<QString>("question");
    const QString factorChanged = "Scaling factor has been changed. In order for the changes to take effect, Tillvane "
                                  "will restart now. Press Yes for auto restart, or No to restart manually later.";
    const QString modeChanged = "Scaling mode has been changed. In order for the changes to take effect, Tillvane "
                                "will restart now. Press Yes for auto restart, or No to restart manually later.";
    QTest::newRow("auto kept with factor 4 stored") << 1 << 4 << 0 << false << 1 << 1 << factorChanged;
    QTest::newRow("manual 20 shows 11") << 0 << 20 << 0 << true << 0 << 11 << factorChanged;
    QTest::newRow("manual unchanged") << 0 << 5 << 0 << true << 0 << 5 << QString();
    // Switching from automatic to manual is asked with the mode text, even though the factor
    // changes too.
    QTest::newRow("auto to manual 5") << 1 << 1 << 5 << false << 0 << 5 << modeChanged;
}

void SettingsDialogTest::scaling()
{
    QFETCH(int, storedMode);
    QFETCH(int, storedFactor);
    QFETCH(int, manualFactor);
    QFETCH(QString, question);
    settings()->setValue(QStringLiteral("scaling_mode"), storedMode);
    settings()->setValue(QStringLiteral("scaling_factor"), storedFactor);
    SettingsDialog dialog(nullptr);
    auto* slider = field<QSlider>(&dialog, "slider_scaling");
    QTEST(slider->isEnabled(), "sliderEnabled");
    // The label mirrors the slider's value from the start, so it shows, for example, 11 when 20 is
    // stored.
    QCOMPARE(field<QLabel>(&dialog, "label_scaling_factor")->text(), QString::number(slider->value()));
    if (manualFactor) {
        field<QRadioButton>(&dialog, "radio_manual")->click();
        // Manual mode enables the slider before the new value is set.
        QVERIFY(slider->isEnabled());
        slider->setValue(manualFactor);
    }
    ModalResponder responder;
    if (!question.isEmpty())
        responder.answer(QMessageBox::No);
    dialog.on_pushSave_clicked();
    QVERIFY(responder.waitDone());
    // An empty expected question means no box may appear at all.
    QCOMPARE(responder.seen.isEmpty() ? QString() : responder.seen[0].text, question);
    QTEST(stored("scaling_mode").toInt(), "savedMode");
    QTEST(stored("scaling_factor").toInt(), "savedFactor");
    QCOMPARE(restarts, 0);
}

void SettingsDialogTest::dateFormatFromLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("dateFormat");
    QTest::newRow("German") << QLocale(QLocale::German) << "DD/MM/YYYY";
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << "MM/DD/YYYY";
}

// The dialog lives in an inner scope so it is destroyed before the stored value is read. This
// shows the format was written while the dialog was built, not by a Save.
void SettingsDialogTest::dateFormatFromLocale()
{
    QFETCH(QLocale, locale);
    settings()->remove(QStringLiteral("DATE_FORMAT"));
    useLocale(locale);
    {
        SettingsDialog dialog(nullptr);
        QTEST(field<QComboBox>(&dialog, "comboDateFormat")->currentText(), "dateFormat");
    }
    // Written while the dialog was built; closing without Save keeps it.
    QTEST(stored("DATE_FORMAT").toString(), "dateFormat");
}

// Company page: the logo slider starts at 20 with a logo 120 wide, and at 1 the logo is 6 wide;
// both fit six pixels per step.
void SettingsDialogTest::companyKeys()
{
    settings()->setValue(QStringLiteral("REPORT_COMPANY_NAME"), QStringLiteral("Corner Shop"));
    settings()->setValue(QStringLiteral("REPORT_COMPANY_ADDRESS"), QStringLiteral("1 High Street\nSmalltown"));
    settings()->setValue(QStringLiteral("REPORT_PHONE_NUMBER"), QStringLiteral("555 0101"));
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::COMPANY);
    // isVisibleTo is used because the dialog itself is never shown.
    QVERIFY(!field<QGroupBox>(&dialog, "groupShipDetails")->isVisibleTo(&dialog));
    auto* slider = field<QSlider>(&dialog, "horizontalSlider");
    QCOMPARE(slider->value(), 20);
    QCOMPARE(field<QLabel>(&dialog, "labelLogo")->width(), 120);
    slider->setValue(1);
    QCOMPARE(field<QLabel>(&dialog, "labelSize")->text(), QStringLiteral("1"));
    QCOMPARE(field<QLabel>(&dialog, "labelLogo")->width(), 6);
    type(&dialog, "editCompanyName", QStringLiteral("Corner Shop Ltd"));
    type(&dialog, "lineTerminalID", QStringLiteral("T2"));
    field<QCheckBox>(&dialog, "checkPrintCompanyLogo")->setChecked(false);

    dialog.on_pushSave_clicked();
    QCOMPARE(stored("REPORT_COMPANY_NAME").toString(), QStringLiteral("Corner Shop Ltd"));
    // The hidden shipping details start as the company's details as they were loaded.
    QCOMPARE(stored("SHIPPING_NAME").toString(), QStringLiteral("Corner Shop"));
    QCOMPARE(stored("SHIPPING_ADDRESS").toString(), QStringLiteral("1 High Street\nSmalltown"));
    QCOMPARE(stored("SHIPPING_CONTACT").toString(), QStringLiteral("555 0101"));
    QCOMPARE(stored("REPORT_COMPANY_ADDRESS").toString(), QStringLiteral("1 High Street\nSmalltown"));
    // Keys never set in the store are still written on Save: the logo and store id as empty text,
    // and printCompanyInfoLarge as true.
    QCOMPARE(stored("REPORT_COMPANY_LOGO").toString(), QString());
    QCOMPARE(stored("terminal_id").toString(), QStringLiteral("T2"));
    QCOMPARE(stored("store_id").toString(), QString());
    // The slider moved to 1 is stored as the logo size.
    QCOMPARE(stored("logoSizeLarge").toInt(), 1);
    QCOMPARE(stored("printCompanyInfoLarge").toBool(), true);
    QCOMPARE(stored("printCompanyLogoLarge").toBool(), false);
}

void SettingsDialogTest::currencyDigits_data()
{
    // refused: the box's text, or empty when the digits are stored as typed.
    QTest::addColumn<QString>("places");
    QTest::addColumn<QString>("finalPlaces");
    QTest::addColumn<QString>("refused");
    // %1 receives the typed text, so the message quotes exactly what was refused, including empty
    // text.
    const QString places = QStringLiteral("Sub currency digits must be a whole number of 1 or more, such as 2; \"%1\" is not.");
    const QString finalPlaces = QStringLiteral(
        "Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; \"%1\" is not.");
    QTest::newRow("3 and 3") << "3" << "3" << "";
    QTest::newRow("whole-number totals") << "2" << "0" << "";
    QTest::newRow("2x9") << "2x9" << "2" << places.arg("2x9");
    // Decimal places of 0 are refused, while final places of 0 are accepted by the row above.
    QTest::newRow("0") << "0" << "2" << places.arg("0");
    QTest::newRow("empty") << "" << "2" << places.arg("");
    QTest::newRow("final -1") << "2" << "-1" << finalPlaces.arg("-1");
    QTest::newRow("final abc") << "2" << "abc" << finalPlaces.arg("abc");
}

void SettingsDialogTest::currencyDigits()
{
    QFETCH(QString, places);
    QFETCH(QString, finalPlaces);
    QFETCH(QString, refused);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::CURRENCY);
    // The symbol field takes at most 4 characters, so "EUR" fits.
    QCOMPARE(field<QLineEdit>(&dialog, "editCurrencySymbol")->maxLength(), 4);
    type(&dialog, "lineEditDecimalPlaces", places);
    type(&dialog, "lineFinalAmountPrecision", finalPlaces);
    type(&dialog, "editCurrencySymbol", QStringLiteral("EUR"));
    ModalResponder responder;
    // An Ok for the refusal box; on accepted rows it stays pending, which proves no box came.
    responder.answer(QMessageBox::Ok);
    dialog.on_pushSave_clicked();
    if (refused.isEmpty()) {
        QCOMPARE(responder.pending(), 1);
        QCOMPARE(stored("decimal_places").toString(), places);
        QCOMPARE(stored("final_amount_precision").toString(), finalPlaces);
        QCOMPARE(stored("CURRENCY_SYMBOL").toString(), QStringLiteral("EUR"));
        return;
    }
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.value(0).title, QStringLiteral("Currency Settings"));
    QCOMPARE(responder.seen.value(0).text, refused);
    // Nothing is stored in place of what was typed.
    QVERIFY(!settings()->contains(QStringLiteral("decimal_places")));
    QVERIFY(!settings()->contains(QStringLiteral("final_amount_precision")));
    // The symbol is valid, yet it is not stored either, because the refusal stops every write.
    QVERIFY(!settings()->contains(QStringLiteral("CURRENCY_SYMBOL")));
}

// With no symbol stored every screen shows "$"; a system locale without a
// symbol of its own must not leave the field empty, or Save would take the
// symbol off every amount.
void SettingsDialogTest::currencySymbolWhenNoneIsStored()
{
    QVERIFY(!settings()->contains(QStringLiteral("CURRENCY_SYMBOL")));
    // Built the way the dialog is expected to fill the field: the system locale's currency symbol,
    // or "$" when that is empty.
    QString expected = QLocale::system().currencySymbol(QLocale::CurrencySymbol);
    if (expected.isEmpty())
        expected = QStringLiteral("$");
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::CURRENCY);
    QCOMPARE(field<QLineEdit>(&dialog, "editCurrencySymbol")->text(), expected);
    dialog.on_pushSave_clicked();
    QCOMPARE(stored("CURRENCY_SYMBOL").toString(), expected);
}

// German's longer words still fit: each label of the currency page shows
// its whole text, on as many lines as it wraps to.
void SettingsDialogTest::currencyLabelsWholeInGerman()
{
    ProgramInLanguage german(QStringLiteral("German"));
    QVERIFY(german.loaded);
    SettingsDialog dialog(nullptr);
    // The dialog is shown and exposed so that labels get their real sizes from the layout.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    showPage(dialog, SettingsDialog::CURRENCY);
    // Gives the event loop a moment to lay out the newly shown page before the sizes are read.
    QTest::qWait(50);
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // Skips hidden and empty labels and any label outside the dialog.
        if (!label->isVisible() || label->text().isEmpty() || !dialog.isAncestorOf(label))
            continue;
        // A wrapping label needs the height its text takes at its current width; any other label
        // needs its full size hint, in height here and in width below.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(label->height() >= needed, qPrintable(label->text()));
        if (!label->wordWrap())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
}

// Choosing a number language writes locale_lang_index and updates the shared locale at once,
// without Save.
void SettingsDialogTest::numberLanguageAppliesAtOnce()
{
    settings()->setValue(QStringLiteral("locale_lang_index"), 42);
    {
        SettingsDialog dialog(nullptr);
        showPage(dialog, SettingsDialog::CURRENCY);
        auto* languages = field<QComboBox>(&dialog, "comboLocalLanugage");
        // 315 entries, the same count as kNumberLanguageCount in the logic test.
        QCOMPARE(languages->count(), 315);
        QCOMPARE(languages->currentText(), QStringLiteral("German"));
        // The sample number shows the chosen format: index 42 groups with '.' and marks decimals
        // with ','.
        QVERIFY(field<QLabel>(&dialog, "labelLocalMessage")->text().contains(QStringLiteral("12.345.678,32")));
        QCOMPARE(AppContext::instance()->locale->decimalPoint(), QLatin1Char(','));

        // Index 31 switches the sample to ',' grouping and a '.' decimal mark.
        languages->setCurrentIndex(31);
        QVERIFY(field<QLabel>(&dialog, "labelLocalMessage")->text().contains(QStringLiteral("12,345,678.32")));
    }
    // Closed without Save: the choice stays stored and in effect.
    QCOMPARE(stored("locale_lang_index").toInt(), 31);
    QCOMPARE(AppContext::instance()->locale->decimalPoint(), QLatin1Char('.'));
}

// Rates are read with the decimal mark of the shared locale set per row, so "7.25" is refused in
// German and accepted in English.
void SettingsDialogTest::taxRates_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    const QLocale german(QLocale::German), english(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("7,25 German") << german << "7,25" << true;
    QTest::newRow("7.25 German") << german << "7.25" << false;
    QTest::newRow("7.25 English") << english << "7.25" << true;
    QTest::newRow("7.2500") << english << "7.2500" << false;
    QTest::newRow("100") << english << "100" << false;
    QTest::newRow("5.") << english << "5." << false;
    QTest::newRow(".5") << english << ".5" << false;
    QTest::newRow("empty") << english << "" << false;
}

void SettingsDialogTest::taxRates()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    useLocale(locale);
    settings()->setValue(QStringLiteral("SALES_TAX_RATE_A"), 5.0);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::TAX);
    // The stored 5.0 is shown with three decimals in the locale's own format.
    QCOMPARE(field<QLineEdit>(&dialog, "editTaxRateA")->text(), locale.toString(5.0, 'f', 3));
    // A rounding never saved shows the rounding every price is made with.
    QVERIFY(field<QRadioButton>(&dialog, "radioRoundUp")->isChecked());
    type(&dialog, "editTaxRateA", typed);
    ModalResponder responder;
    if (!accepted)
        responder.answer(QMessageBox::Ok);
    dialog.on_pushSave_clicked();
    QVERIFY(responder.waitDone());
    QCOMPARE(dialog.settingsChanged, accepted);
    if (accepted) {
        QCOMPARE(stored("SALES_TAX_RATE_A").toDouble(), 7.25);
        // Saving the tax page also writes its decimal places, rounding and tax name, though none
        // were typed.
        QCOMPARE(stored("tax_decimal_places").toString(), QStringLiteral("3"));
        QCOMPARE(stored("tax_rounding_off").toString(), QStringLiteral("round_up"));
        QCOMPARE(stored("SALES_TAX_NAME").toString(), QStringLiteral("Sales Tax"));
    } else {
        // The example in the message uses the locale's decimal mark, so it reads 17,0 in German
        // and 17.0 in English.
        QCOMPARE(responder.seen[0].text, QStringLiteral("Tax rate A is invalid. Please enter numeric value with "
                                                        "maximum 3 digits after decimal. Example 17")
                                             + locale.decimalPoint() + QLatin1Char('0'));
        QCOMPARE(stored("SALES_TAX_RATE_A").toDouble(), 5.0);
    }
}

// from and to are number-language indexes. Rate B is typed in the from format and expected to
// reappear in the to format, with A reformatted from the stored 19.
void SettingsDialogTest::taxRatesFollowTheNumberLanguage_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("typedB");
    QTest::addColumn<QString>("shownA");
    QTest::addColumn<QString>("shownB");
    QTest::newRow("English to German") << 31 << 42 << "7.5" << "19,000" << "7,5";
    QTest::newRow("German to English") << 42 << 31 << "7,5" << "19.000" << "7.5";
}

// A new shop fills the tax page, then picks its number format on the currency
// page: the rates already shown, typed or not, are saved as they read.
void SettingsDialogTest::taxRatesFollowTheNumberLanguage()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, typedB);
    settings()->setValue(QStringLiteral("locale_lang_index"), from);
    // The shared locale is reloaded from the new index before the dialog is built, so the tax page
    // opens in the from format.
    AppContext::instance()->reloadLocale();
    settings()->setValue(QStringLiteral("SALES_TAX_RATE_A"), 19.0);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::TAX);
    type(&dialog, "editTaxRateB", typedB);
    showPage(dialog, SettingsDialog::CURRENCY);
    // Switching the format here rewrites the rates already on the tax page, whether loaded or
    // typed.
    field<QComboBox>(&dialog, "comboLocalLanugage")->setCurrentIndex(to);
    showPage(dialog, SettingsDialog::TAX);
    QTEST(field<QLineEdit>(&dialog, "editTaxRateA")->text(), "shownA");
    QTEST(field<QLineEdit>(&dialog, "editTaxRateB")->text(), "shownB");
    // Rate C was never stored or typed, yet it shows zero in the new format and is saved as 0.
    QCOMPARE(field<QLineEdit>(&dialog, "editTaxRateC")->text(), AppContext::instance()->locale->toString(0.0, 'f', 3));

    ModalResponder responder;
    responder.answer(QMessageBox::Ok); // only taken by a refusal
    dialog.on_pushSave_clicked();
    // No box appeared, so every rate read correctly in the new format.
    QCOMPARE(responder.seen.size(), 0);
    QVERIFY(dialog.settingsChanged);
    QCOMPARE(stored("SALES_TAX_RATE_A").toDouble(), 19.0);
    QCOMPARE(stored("SALES_TAX_RATE_B").toDouble(), 7.5);
    QCOMPARE(stored("SALES_TAX_RATE_C").toDouble(), 0.0);
}

// With tax off, the rate fields show "0" and are disabled, while rounding stays editable. Save
// keeps the stored rates and writes no rate C.
void SettingsDialogTest::taxOffKeepsStoredRates()
{
    settings()->setValue(QStringLiteral("enable_tax"), false);
    settings()->setValue(QStringLiteral("SALES_TAX_RATE_A"), 7.25);
    settings()->setValue(QStringLiteral("SALES_TAX_RATE_B"), 5.0);
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::TAX);
    auto* rateA = field<QLineEdit>(&dialog, "editTaxRateA");
    QCOMPARE(rateA->text(), QStringLiteral("0"));
    QVERIFY(!rateA->isEnabled());
    QVERIFY(field<QRadioButton>(&dialog, "radioDown")->isEnabled());
    dialog.on_pushSave_clicked();
    QVERIFY(dialog.settingsChanged);
    QCOMPARE(stored("SALES_TAX_RATE_A").toDouble(), 7.25);
    QCOMPARE(stored("SALES_TAX_RATE_B").toDouble(), 5.0);
    QVERIFY(!settings()->contains(QStringLiteral("SALES_TAX_RATE_C")));
    QCOMPARE(stored("enable_tax").toBool(), false);
}

// Three rounds on one dialog: refusing the question, a failing database update, then a confirmed
// switch.
void SettingsDialogTest::switchingTaxOff()
{
    ProductFixture shop;
    QVERIFY2(shop.create(), qPrintable(shop.error()));
    const int category = shop.addCategory(QStringLiteral("Drinks"));
    QVERIFY(shop.addProduct(QStringLiteral("P1"), category, 10) && shop.addProduct(QStringLiteral("P2"), category, 7.5));
    // Reads all product rates as one comma-joined string in ID order, "10,7.5" for the two
    // products added.
    const QString rates = QStringLiteral("SELECT GROUP_CONCAT(TAX_RATE ORDER BY ID) FROM tblProducts");
    const QString question = QStringLiteral(
        "Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the "
        "products and stock in the system. No tax information will be shown on receipts, invoices and purchase "
        "orders.");

    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::TAX);
    auto* enable = field<QCheckBox>(&dialog, "checkEnableTax");
    type(&dialog, "editTaxRateB", QStringLiteral("6.5"));
    {
        // No: the box is back on and the typed rate is kept.
        ModalResponder responder;
        responder.answer(QMessageBox::No);
        enable->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(responder.seen[0].title, QStringLiteral("Disable Tax?"));
        QCOMPARE(responder.seen[0].text, question);
        QVERIFY(enable->isChecked());
        QCOMPARE(field<QLineEdit>(&dialog, "editTaxRateB")->text(), QStringLiteral("6.5"));
        QCOMPARE(shop.value(rates).toString(), QStringLiteral("10,7.5"));
    }
    {
        // The statement fails: reported, and tax stays on.
        QVERIFY(shop.exec(QStringLiteral("RENAME TABLE tblProducts TO tblProductsAway")));
        ModalResponder responder;
        responder.answer(QMessageBox::Yes);
        // The Ok answers the failure report that follows the Yes.
        responder.answer(QMessageBox::Ok);
        enable->click();
        QVERIFY(responder.waitDone());
        // The second box seen is the failure report, a plain message box.
        QCOMPARE(responder.seen[1].className, QStringLiteral("QMessageBox"));
        QVERIFY(responder.seen[1].text.startsWith(
            QStringLiteral("The tax rates of the products could not be set to 0, so tax stays enabled.")));
        QVERIFY(enable->isChecked());
        // The table is renamed back so the last round can succeed.
        QVERIFY(shop.exec(QStringLiteral("RENAME TABLE tblProductsAway TO tblProducts")));
    }
    {
        ModalResponder responder;
        responder.answer(QMessageBox::Yes);
        enable->click();
        QVERIFY(responder.waitDone());
        QCOMPARE(shop.value(rates).toString(), QStringLiteral("0,0"));
        // Once tax is off, the typed 6.5 is replaced by "0" and the field is disabled.
        QCOMPARE(field<QLineEdit>(&dialog, "editTaxRateB")->text(), QStringLiteral("0"));
        QVERIFY(!field<QLineEdit>(&dialog, "editTaxRateB")->isEnabled());
    }
    // Written at once, before Save: closing leaves "enable_tax" as it was.
    dialog.on_pushClose_clicked();
    // enable_tax was absent before the test and is still absent after Close.
    QVERIFY(!settings()->contains(QStringLiteral("enable_tax")));
}

void SettingsDialogTest::switchingTaxOffInANewShop()
{
    // No inventory database chosen yet: nothing to change, nothing to fail.
    SettingsDialog dialog(nullptr);
    showPage(dialog, SettingsDialog::TAX);
    // The Yes confirms the switch, and the Ok would only be used by a failure report.
    ModalResponder responder;
    responder.answer(QMessageBox::Yes);
    responder.answer(QMessageBox::Ok); // left over unless a failure is reported
    field<QCheckBox>(&dialog, "checkEnableTax")->click();
    // One answer left means only the confirmation appeared.
    QCOMPARE(responder.pending(), 1);
    QVERIFY(!field<QCheckBox>(&dialog, "checkEnableTax")->isChecked());
    QVERIFY(!field<QLineEdit>(&dialog, "editTaxRateA")->isEnabled());
    dialog.on_pushSave_clicked();
    // Save writes the switched-off state to the store.
    QCOMPARE(stored("enable_tax").toBool(), false);
}

TILLVANE_TEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"
