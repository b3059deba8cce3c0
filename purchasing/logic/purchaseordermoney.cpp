#include "purchasing/logic/purchaseordermoney.h"

#include "foundation/logic/rounding.h"

PurchaseOrderMoney::PurchaseOrderMoney(int decimalPlaces, int roundingMode)
    : m_rounding(decimalPlaces, roundingMode, true)
{
}

double PurchaseOrderMoney::withTax(double price, double rate) const
{
    return m_rounding.toPlaces(m_rounding.applyRounding(price * (1 + rate / 100.0)));
}

double PurchaseOrderMoney::withoutTax(double price, double rate) const
{
    return m_rounding.toPlaces(price / (1 + rate / 100.0));
}

double PurchaseOrderMoney::lineTotal(int quantity, double priceWithoutTax) const
{
    return m_rounding.toPlaces(quantity * priceWithoutTax);
}

double PurchaseOrderMoney::lineTax(double lineTotal, double rate) const
{
    return m_rounding.toPlaces(m_rounding.applyRounding(lineTotal * rate / 100.0));
}

PurchasePaymentStatus PurchaseOrderMoney::paymentStatus(double total, double paid, int precision)
{
    const double t = roundHalfAway(total, precision);
    const double p = roundHalfAway(paid, precision);
    if (p >= t)
        return PoPaid;
    return p == 0 ? PoNotPaid : PoPartiallyPaid;
}
