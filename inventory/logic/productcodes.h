#pragma once

#include <QString>

class QLocale;

// The rule that product and stock codes follow, and the rule of a typed tax rate.
namespace ProductCodes {

// The code a row carries while its generated code is being chosen.
extern const char PLACEHOLDER_CODE[];

// 1 to 50 characters, each a letter a-z or A-Z, a digit, a blank, one of the
// punctuation marks !@#$%^&*()-_=+[]{}|;:'"?/,.<>~` or the backslash.
bool isAcceptedCode(const QString& code);

// A rate in percent typed in the locale: one or two digits, optionally the
// locale's decimal separator and 1 to decimalPlaces digits.
bool isAcceptedTaxRate(const QString& text, const QLocale& locale, int decimalPlaces);

// A text that starts with the locale's decimal separator, with a "0" in front.
QString withLeadingZero(const QString& text, const QLocale& locale);

} // namespace ProductCodes
