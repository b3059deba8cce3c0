/*
 * Checks the rules behind the settings dialog without building any widget. The rules covered are:
 * turning a locale's short date pattern into a stored date format, reading typed digit counts with
 * fallbacks, checking tax decimal places and tax rates against a decimal mark passed in,
 * classifying a scaling change, matching the number-language table to Qt's language values, and
 * building the arguments a restarted copy is launched with. Each data function feeds rows to the
 * slot of the same name. QFETCH reads a column into a local, and QTEST compares a value with the
 * named column directly.
 */
#include "settings/logic/numberlanguages.h"
#include "settings/logic/programrestart.h"
#include "settings/logic/settingsvalues.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QLocale>

using namespace SettingsValues;

// Qt Test runs every private slot in turn, and runs a slot ending in _data first to supply rows to
// its partner.
class SettingsValuesTest : public QObject
{
    Q_OBJECT

private slots:
    void dateFormatForLocale_data();
    void dateFormatForLocale();
    void digitCounts_data();
    void digitCounts();
    void taxDecimalPlaces();
    void taxRate_data();
    void taxRate();
    void scalingChanges();
    void numberLanguagesFollowQt();
    void restartArguments_data();
    void restartArguments();
};

// Real locale short formats are mixed with hand-written patterns. The expectations show that only
// the order of day, month and year decides the result, that an upper-case Y is still read as the
// year, and that an empty pattern falls back to DD/MM/YYYY.
void SettingsValuesTest::dateFormatForLocale_data()
{
    QTest::addColumn<QString>("shortFormat");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany).dateFormat(QLocale::ShortFormat)
                            << "DD/MM/YYYY";
    QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates).dateFormat(QLocale::ShortFormat)
                        << "MM/DD/YYYY";
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden).dateFormat(QLocale::ShortFormat)
                             << "YYYY/MM/DD";
    QTest::newRow("upper-case year") << "Y-M-d" << "YYYY/MM/DD";
    QTest::newRow("empty") << "" << "DD/MM/YYYY";
}

void SettingsValuesTest::dateFormatForLocale()
{
    QFETCH(QString, shortFormat);
    // QTEST fetches the "expected" column itself, so it needs no QFETCH of its own.
    QTEST(SettingsValues::dateFormatForLocale(shortFormat), "expected");
}

// The same typed text feeds both digit counts, and both results are strings. Decimal places need 1
// or more and otherwise fall back to "2". The final-amount precision also accepts 0, so "0" gives
// "2" and "0". Negative, empty or non-numeric text gives "2" for both.
void SettingsValuesTest::digitCounts_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("decimalPlaces");
    QTest::addColumn<QString>("finalPrecision");
    QTest::newRow("empty") << "" << "2" << "2";
    QTest::newRow("zero") << "0" << "2" << "0";
    QTest::newRow("negative") << "-1" << "2" << "2";
    QTest::newRow("letters") << "abc" << "2" << "2";
    QTest::newRow("three") << "3" << "3" << "3";
}

void SettingsValuesTest::digitCounts()
{
    QFETCH(QString, typed);
    QTEST(decimalPlacesToStore(typed), "decimalPlaces");
    QTEST(finalAmountPrecisionToStore(typed), "finalPrecision");
}

// The cases bound what is accepted: 2, 3 and 6 pass, while 1 and 7 fail on either side. 10, empty
// text, a trailing space and a letter fail too, so the text must be an exact whole number with
// nothing around it.
void SettingsValuesTest::taxDecimalPlaces()
{
    for (const char* valid : {"2", "3", "6"})
        QVERIFY2(taxDecimalPlacesValid(QLatin1String(valid)), valid);
    for (const char* invalid : {"", "1", "7", "10", "3 ", "a"})
        QVERIFY2(!taxDecimalPlacesValid(QLatin1String(invalid)), invalid);
}

// The decimal mark is passed per row rather than taken from the global locale. With three decimals
// allowed (see the call below), the other locale's mark fails, a fourth decimal fails, 100 fails
// while 99 passes, and a mark needs digits on both sides.
void SettingsValuesTest::taxRate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QChar>("point");
    QTest::addColumn<bool>("valid");
    const QChar comma(','), stop('.');
    QTest::newRow("7,25 in German") << "7,25" << comma << true;
    QTest::newRow("7.25 in German") << "7.25" << comma << false;
    QTest::newRow("7.25 in English") << "7.25" << stop << true;
    QTest::newRow("7,25 in English") << "7,25" << stop << false;
    QTest::newRow("four decimals") << "7.2500" << stop << false;
    QTest::newRow("three decimals") << "7.250" << stop << true;
    QTest::newRow("100") << "100" << stop << false;
    QTest::newRow("99") << "99" << stop << true;
    QTest::newRow("mark without digits") << "5." << stop << false;
    QTest::newRow("mark first") << ".5" << stop << false;
    QTest::newRow("empty") << "" << stop << false;
    QTest::newRow("any character as mark") << "7x25" << stop << false;
}

void SettingsValuesTest::taxRate()
{
    QFETCH(QString, typed);
    QFETCH(QChar, point);
    // "3" is the allowed number of decimals, which is why "7.250" passes and "7.2500" fails.
    QTEST(taxRateValid(typed, QStringLiteral("3"), point), "valid");
}

// Each argument reads as {mode, factor}, the stored pair first and the new pair second. Any mode
// difference gives Mode, whatever the factors, as in {0, 3} to {1, 1}. Equal modes with different
// factors give Factor.
void SettingsValuesTest::scalingChanges()
{
    QCOMPARE(scalingChange({1, 1}, {1, 1}), ScalingChange::None);
    QCOMPARE(scalingChange({1, 1}, {0, 1}), ScalingChange::Mode);
    QCOMPARE(scalingChange({0, 3}, {1, 1}), ScalingChange::Mode);
    // Auto kept, but a factor other than 1 was stored: it becomes 1.
    QCOMPARE(scalingChange({1, 4}, {1, 1}), ScalingChange::Factor);
    // Two manual settings with factors 20 and 11 count as a factor change; the dialog test shows a
    // stored 20 being shown and saved as 11.
    QCOMPARE(scalingChange({0, 20}, {0, 11}), ScalingChange::Factor);
}

void SettingsValuesTest::numberLanguagesFollowQt()
{
    // The stored index is Qt's language value: the names must line up with it.
    QCOMPARE(kNumberLanguageCount, 315);
    // Spot-checks indexes spread across the table, ending with the last one, 314. Spaces are
    // removed on both sides so only the letters of each name must agree.
    for (int value : {2, 31, 37, 42, 111, 166, 313, 314}) {
        const QString name = QLocale::languageToString(static_cast<QLocale::Language>(value)).remove(QLatin1Char(' '));
        QCOMPARE(QString::fromLatin1(kNumberLanguages[value]).remove(QLatin1Char(' ')), name);
    }
    // Index 1 is compared with a fixed text rather than Qt's name, because the table holds its own
    // entry there.
    QCOMPARE(QString::fromLatin1(kNumberLanguages[1]), QStringLiteral("English/UnitedStates"));
}

// A restart after a language change, again and again: the new copy's command
// line stays the user's arguments and one "restart".
void SettingsValuesTest::restartArguments_data()
{
    QTest::addColumn<QStringList>("current");
    QTest::addColumn<QStringList>("expected");
    // The first element, the program path, is dropped, and "restart" is appended after the user's
    // arguments.
    QTest::newRow("first") << QStringList{"/usr/bin/TillvaneNetwork"} << QStringList{"restart"};
    QTest::newRow("with an argument") << QStringList{"/usr/bin/TillvaneNetwork", "-style", "fusion"}
                                      << QStringList{"-style", "fusion", "restart"};
    // A command line that already ends in "restart" does not get a second one.
    QTest::newRow("restarted copy") << QStringList{"/usr/bin/TillvaneNetwork", "-style", "fusion", "restart"}
                                    << QStringList{"-style", "fusion", "restart"};
}

void SettingsValuesTest::restartArguments()
{
    QFETCH(QStringList, current);
    QFETCH(QStringList, expected);
    QCOMPARE(ProgramRestart::argumentsForRestart(current), expected);
    // A copy restarted from the restarted one has the same line.
    current = QStringList{current.first()} + ProgramRestart::argumentsForRestart(current);
    QCOMPARE(ProgramRestart::argumentsForRestart(current), expected);
}

TILLVANE_LOGIC_TEST_MAIN(SettingsValuesTest)
#include "tst_settingsvalues.moc"
