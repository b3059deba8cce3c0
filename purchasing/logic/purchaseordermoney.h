#pragma once

#include "foundation/logic/money.h"
#include "purchasing/logic/purchaseorderstatus.h"

// The money of a purchase order, free of widgets. An item's price without tax
// is its truth: the line total is the quantity times it, and an order whose
// items carry tax shows it with tax as the money module charges it, so that a
// price switched between the two modes any number of times comes back as it was.
class PurchaseOrderMoney
{
public:
    explicit PurchaseOrderMoney(const Money& money);

    const Money& money() const { return m_money; }
    int decimalPlaces() const { return m_money.decimalPlaces(); }
    double toPlaces(double value) const { return m_money.toPlaces(value); }

    // The stored unit price of an item priced without tax at the price: with
    // the rate added when the order's items carry tax.
    double unitPrice(double priceWithoutTax, double rate, bool carriesTax) const;
    // The price without tax of a stored unit price.
    double priceWithoutTax(double unitPrice, double rate, bool carriesTax) const;
    // Quantity times the price without tax.
    double lineTotal(int quantity, double priceWithoutTax) const;
    // The tax of a line total at the rate, rounded by the rounding mode.
    double lineTax(double lineTotal, double rate) const { return m_money.tax(lineTotal, rate); }

    // The payment status the paid amount gives against the total, both judged
    // at precision digits: all paid (or more, or a total of 0), nothing, or part.
    static PurchasePaymentStatus paymentStatus(double total, double paid, int precision);

private:
    Money m_money;
};
