#pragma once

#include <QString>

class QLocale;

// The one rule of each kind of number a shop types or imports, held at every
// way in: the till, the product and batch editors, the inventory import, the
// order and expense dialogs. A batch stored before a rule held is refused at
// the till by the same rule.
namespace NumberRules {

enum class Kind {
    Price,    // prices, costs and amounts: from 0 to below moneyLimit()
    Discount, // percent: 0 to 100
    TaxRate,  // percent: 0 to below 100, as the product editor takes it
    Quantity, // counted units: 0 to kMostCount
};

// Prices and amounts stay below this, where a double still holds every step
// of the price digits exactly (15 significant digits): 10^13 at two digits.
double moneyLimit(int decimalPlaces);

// The most units a batch or an order line counts: what a sale line takes at most.
const int kMostCount = 99999999;

// Empty when the value keeps its kind's rule; otherwise the rule in words, to
// follow the field's name: "must lie between 0 and 100 %". A value that is no
// finite number breaks every rule.
QString broken(Kind kind, double value, int decimalPlaces, const QLocale& locale);

// "The <field> <value> <rule>." of a value that breaks its rule, empty otherwise.
QString refusal(Kind kind, const QString& field, double value, int decimalPlaces, const QLocale& locale);

} // namespace NumberRules
