#pragma once

#include <QChar>
#include <QString>

// The rules for the values typed on the settings pages, free of widgets.
namespace SettingsValues {

// The "DATE_FORMAT" value that suits a locale's short date format: "YYYY/MM/DD"
// when it begins with a year, "MM/DD/YYYY" with a month, else "DD/MM/YYYY".
QString dateFormatForLocale(const QString& shortDateFormat);

// "decimal_places" as stored: the typed text, or "2" when it is empty, not a
// whole number, zero or negative.
QString decimalPlacesToStore(const QString& typed);

// "final_amount_precision" as stored: like decimalPlacesToStore, except that 0
// stays valid (whole-number totals).
QString finalAmountPrecisionToStore(const QString& typed);

// "tax_decimal_places": exactly one digit from 2 to 6.
bool taxDecimalPlacesValid(const QString& typed);

// A tax rate: one or two digits, optionally the locale's decimal point and one
// to `decimalPlaces` digits ("7,25" in a comma locale, never 100 or more).
bool taxRateValid(const QString& typed, const QString& decimalPlaces, QChar decimalPoint);

struct ScalingChoice
{
    int mode = 0;   // 1 auto, 0 manual
    int factor = 1; // 1 in auto mode
};

// Which restart question a change of the scaling asks, by the values read when
// the page was filled and the ones about to be stored.
enum class ScalingChange { None, Mode, Factor };
ScalingChange scalingChange(const ScalingChoice& loaded, const ScalingChoice& chosen);

} // namespace SettingsValues
