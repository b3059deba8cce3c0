/*
 * Checks a typed or imported number against the one range of its kind, giving the broken rule as
 * translated words; refusal() puts those words into a whole sentence after the field's name and
 * value.
 */
#include "foundation/logic/numberrules.h"

#include "foundation/logic/money.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace NumberRules {

double moneyLimit(int decimalPlaces)
{
    // At two digits the limit is 10^13; from 15 digits on qMax keeps the exponent at 0, so the
    // limit is 1.
    return std::pow(10.0, qMax(0, 15 - decimalPlaces));
}

QString broken(Kind kind, double value, int decimalPlaces, const QLocale& locale)
{
    // Each test is negated, so that NaN breaks it too.
    switch (kind) {
    case Kind::Price:
        if (!(value >= 0))
            return QCoreApplication::translate("NumberRules", "can not be below 0");
        // The value is rounded to the price digits before the test, so one that rounds up to the
        // limit is refused too.
        if (!(roundHalfAway(value, decimalPlaces) < moneyLimit(decimalPlaces)))
            return QCoreApplication::translate("NumberRules", "must be below %1")
                .arg(fixedText(moneyLimit(decimalPlaces), 0, locale));
        return QString();
    case Kind::Discount:
        return value >= 0 && value <= 100
            ? QString()
            : QCoreApplication::translate("NumberRules", "must lie between 0 and 100 %");
    case Kind::TaxRate:
        return value >= 0 && value < 100 ? QString()
                                         : QCoreApplication::translate("NumberRules", "must be 0 or more and below 100 %");
    case Kind::Quantity:
        return value >= 0 && value <= kMostCount
            ? QString()
            : QCoreApplication::translate("NumberRules", "must lie between 0 and %1").arg(locale.toString(kMostCount));
    }
    // Reached only by a Kind value outside its enumerators.
    return QString();
}

QString refusal(Kind kind, const QString& field, double value, int decimalPlaces, const QLocale& locale)
{
    const QString rule = broken(kind, value, decimalPlaces, locale);
    if (rule.isEmpty())
        return rule;
    // The value is written in 'g' form at up to 15 significant digits, not rounded to the price
    // digits, so the sentence names the number that broke the rule.
    return QCoreApplication::translate("NumberRules", "The %1 %2 %3.")
        .arg(field, locale.toString(value, 'g', 15), rule);
}

} // namespace NumberRules
