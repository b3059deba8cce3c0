#pragma once

// The sale the receipt and invoice tests print: a sale of 33.00 paid with 40,
// with the company block, number, dates and currency every document shows.
// Each test adds its lines and the fields it looks at.

#include "pos/logic/saledocument.h"

inline SaleDocumentLine saleLine(const QString& index, const QString& name, double quantity, double price,
                                 double taxRate, double subTotal, double tax)
{
    SaleDocumentLine line;
    line.itemIndex = index;
    line.productName = name;
    line.quantity = quantity;
    line.salePrice = price;
    line.taxRate = taxRate;
    line.subTotal = subTotal;
    line.subTax = tax;
    return line;
}

inline SaleDocument paidSale()
{
    SaleDocument document;
    document.receiptTitle = QStringLiteral("SALES RECEIPT");
    document.invoiceTitle = QStringLiteral("SALES INVOICE");
    document.companyName = QStringLiteral("Corner Shop");
    document.companyAddress = QStringLiteral("1 Main Street");
    document.companyPhone = QStringLiteral("Ph: 555");
    document.saleNumber = QStringLiteral("1005");
    document.dateText = QStringLiteral("2026-03-04");
    document.dueDate = QStringLiteral("2026-04-04");
    document.currencySymbol = QStringLiteral("$");
    document.totalText = QStringLiteral("33.00");
    document.paidText = QStringLiteral("40");
    document.changeText = QStringLiteral("-7.00");
    document.paymentType = QStringLiteral("CASH");
    document.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return document;
}
