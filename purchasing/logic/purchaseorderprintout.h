#pragma once

#include "foundation/logic/money.h"

#include <QDate>
#include <QDateTime>
#include <QImage>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class QAbstractItemModel;

// What a printed purchase order shows besides its items: the editor's fields as
// they are on screen (printing does not save) and the company's print settings.
struct PurchaseOrderPrintout
{
    // Tax mode 1 with tax enabled: the template with sub-total and tax.
    bool taxIncluding = false;
    QString orderNumber; // empty for an order never saved
    QDateTime timestamp;
    QDate deliveryDate;
    QString vendorName;
    QString vendorAddress;
    QString vendorContact;
    QString vendorEmail;
    QString shipName;
    QString shipAddress;
    QString shipContact;
    QString shipVia;
    QString notes;
    QString subTotal; // the totals as the editor shows them
    QString tax;
    QString total;

    // From the settings (readPrintSettings()).
    QString taxName;
    QString currencySymbol;
    int decimalPlaces = 2;
    int roundingMode = Money::RoundUp; // of "tax_rounding_off"
    bool printCompanyInfo = true;
    QString companyName;
    QString companyAddress;
    QString companyContact;
    bool printCompanyLogo = true;
    QImage logo;
    int logoSize = 20;
};

// Fills the settings part of the printout.
void readPrintSettings(PurchaseOrderPrintout* printout);

// The template: ":/xml/reports/purchase_order.xml" for taxIncluding, else the one without tax.
QString purchaseOrderTemplate(bool taxIncluding);

// The e-mail's attachment "POrder_<number>_<seconds since 1970 UTC>.pdf".
QString purchaseOrderEmailFileName(const QString& orderNumber, const QDateTime& now);
QString purchaseOrderEmailSubject(const QString& orderNumber);
QString purchaseOrderEmailBody(const QString& attachmentPath);

// The stock check's list of batches below the threshold, ending in its WHERE
// clause (the report viewer appends its vendor filter); its title.
QString lowStockCheckStatement(int threshold);
QString lowStockCheckTitle(int threshold);

// The answers to a purchase-order template's tokens. The items are the editor's
// item model, read by its display texts (code 2, name 3, quantity 4, unit price
// 6, line total 7, unit name 12, print-unit-name flag 13); recNo is its row.
class PurchaseOrderAnswers
{
public:
    PurchaseOrderAnswers(const PurchaseOrderPrintout& printout, const QAbstractItemModel* items,
                         const QSqlDatabase& db);

    // The token's text; a null QVariant leaves it unanswered (printed empty).
    QVariant value(int recNo, const QString& name) const;
    // The company logo for "image" when it is printed; a null image otherwise.
    QImage image(const QString& name) const;

private:
    QString itemText(int row, int column) const;
    QVariant quantity(int row) const;
    QVariant unitPrice(int row) const;

    const PurchaseOrderPrintout& order;
    const QAbstractItemModel* items;
    QSqlDatabase db;
};
