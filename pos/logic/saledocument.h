#pragma once

#include "foundation/logic/money.h"

#include <QImage>
#include <QList>
#include <QLocale>
#include <QString>

class SalesModel;

// One line of a sale as it is printed, taken from its tblSalesInvoice row.
struct SaleDocumentLine
{
    QString itemIndex;
    QString productName;
    double quantity = 0.0;
    double subItems = 0.0;
    double itemsPerUnit = 1.0;
    QString unitName;
    QString subUnitName;
    bool printUnitName = false;
    double salePrice = 0.0; // without tax
    double discount = 0.0;
    double subTotal = 0.0; // net after discount
    double subTax = 0.0;
    double taxRate = 0.0; // percent
    bool returned = false; // a refund, rung up in return mode
};

// The sale as the sale screen shows it when it is printed: what a receipt or an
// invoice prints, free of widgets. The amount texts are those of the screen's
// totals fields, printed as shown.
struct SaleDocument
{
    bool invoiceMode = false;
    QString receiptTitle;
    QString invoiceTitle;
    QString companyName;
    QString companyAddress;
    QString companyPhone;
    QImage companyLogo;

    QString saleNumber;
    QString dateText; // the sent date of an invoice, the time stamp of a receipt
    QString timeStampText; // the time stamp of the invoice or the receipt
    QString dueDate;  // in the application's date format
    QString servedBy;

    QString customerId; // empty when no customer is selected
    QString customerName;
    QString customerAddress;
    QString customerContact;
    QString shipName;
    QString shipAddress;
    QString shipContact;
    QString shipVia;
    QString notes; // the notes of the current mode
    QString receiptNotes;
    QString paymentType;
    QString promoMessage;

    QString currencySymbol;
    QString taxName;
    bool taxEnabled = true;
    QString totalText;
    QString taxText;
    QString paidText;
    QString changeText;   // the amount due, never below 0
    QString changeGivenText; // the change given back; empty when none
    double totalDiscount = 0.0;
    int decimalPlaces = 2;
    int finalAmountPrecision = 2;
    int roundingMode = Money::RoundUp; // of "tax_rounding_off"
    QLocale locale;

    QList<SaleDocumentLine> lines;

    // The lines of a model over all columns of tblSalesInvoice, in model order.
    static QList<SaleDocumentLine> linesOf(const SalesModel& model);

    // The whole units and the sub-units as the sale screen counts them, with
    // the unit names when the line prints them: 2 units and 3 of 12 read
    // "2 3/12", "2 Box 3 Egg" with the names, and 2 of 6 alone "2/6" or "2 Egg";
    // without sub-units the units alone, "2" or "2 Box".
    QString quantityText(const SaleDocumentLine& line) const;
    // The line's product name as printed: a returned line says so.
    static QString productText(const SaleDocumentLine& line);
    // The total less the tax, as the two fields read.
    double totalBeforeTax() const;
    // What the till charged for one unit of the line, with tax.
    double unitPriceWithTax(const SaleDocumentLine& line) const;
    QString money(double value, int digits) const;
};
