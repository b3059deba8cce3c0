/*
 * Converts purchase-order prices between stored unit price, price without tax and line total
 * through the shared Money object, and judges payment status.
 */
#include "purchasing/logic/purchaseordermoney.h"

PurchaseOrderMoney::PurchaseOrderMoney(const Money& money)
    : m_money(money)
{
}

double PurchaseOrderMoney::unitPrice(double priceWithoutTax, double rate, bool carriesTax) const
{
    return carriesTax ? m_money.withTax(priceWithoutTax, rate) : m_money.toPlaces(priceWithoutTax);
}

double PurchaseOrderMoney::priceWithoutTax(double unitPrice, double rate, bool carriesTax) const
{
    return carriesTax ? m_money.withoutTax(unitPrice, rate) : m_money.toPlaces(unitPrice);
}

double PurchaseOrderMoney::lineTotal(int quantity, double priceWithoutTax) const
{
    return m_money.toPlaces(quantity * m_money.toPlaces(priceWithoutTax));
}

PurchasePaymentStatus PurchaseOrderMoney::paymentStatus(double total, double paid, int precision)
{
    // Totals and payments are judged at their own precision with half-away rounding, whatever the
    // money's mode; e.g. total 10.004 and paid 10.00 at precision 2 both become 10.00, which is
    // paid.
    const Money judged(precision, Money::RoundHalfAway);
    const double t = judged.toPlaces(total);
    const double p = judged.toPlaces(paid);
    if (p >= t)
        return PoPaid;
    return p == 0 ? PoNotPaid : PoPartiallyPaid;
}
