#pragma once

#include "pos/logic/salecalculator.h"
#include "purchasing/logic/purchaseorderstatus.h"

// The money of a purchase order, free of widgets: item prices with and without
// tax, line totals and tax, and the payment status a paid amount gives. Prices
// and amounts are kept to the configured decimal places, as they are stored.
class PurchaseOrderMoney
{
public:
    // roundingMode as SaleCalculator::roundingModeFromSetting gives it.
    PurchaseOrderMoney(int decimalPlaces, int roundingMode);

    int decimalPlaces() const { return m_rounding.decimalPlaces(); }
    double toPlaces(double value) const { return m_rounding.toPlaces(value); }

    // The price with the rate (percent) added, rounded by the rounding mode.
    double withTax(double price, double rate) const;
    // The price with the rate taken off, kept to the places (no rounding mode).
    double withoutTax(double price, double rate) const;
    // Quantity times the price without tax.
    double lineTotal(int quantity, double priceWithoutTax) const;
    // The tax of a line total at the rate, rounded by the rounding mode.
    double lineTax(double lineTotal, double rate) const;

    // The payment status the paid amount gives against the total, both judged
    // at precision digits: all paid (or more, or a total of 0), nothing, or part.
    static PurchasePaymentStatus paymentStatus(double total, double paid, int precision);

private:
    SaleCalculator m_rounding;
};
