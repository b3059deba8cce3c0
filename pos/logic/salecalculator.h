#pragma once

#include "foundation/logic/money.h"

#include <QString>

// One stock batch as the sale entry reads it, with the product fields a sale
// line copies.
struct StockRecord
{
    int id = 0;
    QString name;
    int itemsPerUnit = 1;
    double salePrice = 0.0; // without tax
    double purchasePrice = 0.0;
    int quantity = 0; // whole units
    int subItems = 0; // further sub-units
    double taxRate = 0.0; // percent
    double discount = 0.0; // percent
    QString unitName;
    QString subUnitName;
    int printUnitName = 0;
    bool serviceItem = false;
    QString category;
};

// What the cashier asks for on one line.
struct LineRequest
{
    int quantity = 1;
    int subQuantity = 0;
    bool customPrice = false;
    double priceWithTax = 0.0; // the typed or shown price, used when customPrice
    double percentDiscount = 0.0;
    double amountDiscount = 0.0; // for the whole line
    bool isReturn = false;
};

// The stored money of one line. Net, purchase value and tax are negative for a
// return; the discount stays positive.
struct LineAmounts
{
    double salePrice = 0.0; // unit price without tax
    double discount = 0.0;
    double subTotal = 0.0; // net after discount
    double purchaseSubTotal = 0.0;
    double tax = 0.0;
    double taxRate = 0.0; // the rate applied (0 with tax disabled)
    double lineTotal = 0.0; // net plus tax, as stored
};

// Whole units and the remaining sub-units of a stock figure.
struct StockUnits
{
    int quantity = 0;
    int subItems = 0;
};

// The sale arithmetic: line amounts, prices shown with tax and stock counted
// in sub-units. Amounts are kept to the configured number of decimal places,
// as they are stored; tax and prices with tax come from the money module.
class SaleCalculator
{
public:
    // roundingMode as Money::roundingModeFromSetting gives it.
    SaleCalculator(int decimalPlaces, int roundingMode, bool taxEnabled);

    const Money& money() const { return m_money; }
    bool taxEnabled() const { return m_taxEnabled; }

    double toPlaces(double value) const { return m_money.toPlaces(value); }
    double effectiveTaxRate(double taxRate) const;

    // The price with tax offered for a chosen item: what one unit of it is
    // charged (its price alone with tax disabled).
    double priceWithTax(double salePrice, double taxRate) const;

    // The unit price without tax the line charges: the stock's, or the one
    // whose price with tax is the typed price. A typed price equal to the
    // stock's own price with tax charges the stock's price, so that entering
    // the offered price never moves it by a rounding.
    double unitPrice(const StockRecord& stock, const LineRequest& request) const;
    // The line's amount before discount and tax.
    double grossAmount(const StockRecord& stock, const LineRequest& request) const;
    LineAmounts lineAmounts(const StockRecord& stock, const LineRequest& request) const;

    // Why a request can not be a line of the stock: it sells nothing, takes
    // more sub-units than maxUnits() allows, has a price or an amount that
    // is no number below maxAmount(), or a typed price not below maxTypedPrice(),
    // each as rounded to the price digits it is stored with.
    enum class Limit { Fits, NoQuantity, TooManyUnits, AmountTooLarge, PriceTooLarge };
    Limit limit(const StockRecord& stock, const LineRequest& request) const;
    // The first stored number of the batch that breaks its rule (NumberRules):
    // a batch stored before the rules held at every way in sells nothing.
    enum class StoredField { None, SalePrice, Discount, TaxRate };
    StoredField brokenStoredNumber(const StockRecord& stock) const;
    // A typed price stays below a ten-thousandth of maxAmount() (1,000,000,000
    // at two price digits): more is a slip of the keys, and a sale of a few
    // such lines would pass the limit of its total.
    double maxTypedPrice() const;
    // The most sub items a line holds: the stored line keeps them in 8
    // characters. A line takes no more of a batch in all (units times items
    // per unit, and sub items) either.
    static const int kMostSubItems = 99999999;
    // The most whole units one line of the batch takes: within kMostSubItems
    // sub-units, and no more than leaves the batch's stock, counted in
    // sub-units as the stored change counts it, within an int.
    static int maxUnits(const StockRecord& stock, bool isReturn);
    // Prices and amounts stay below this, where a double still holds every
    // step of the price digits exactly (15 significant digits).
    double maxAmount() const;

    // In 64 bits: a typed quantity times the items per unit may pass an int.
    static qint64 subUnits(qint64 quantity, qint64 subItems, int itemsPerUnit);
    // Splits a figure in sub-units into whole units and the remainder; both
    // carry the figure's sign.
    static StockUnits split(int subUnits, int itemsPerUnit);

private:
    static qint64 maxSubUnits(const StockRecord& stock, bool isReturn);

    Money m_money;
    bool m_taxEnabled;
};
