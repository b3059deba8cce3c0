#pragma once

#include <QString>

// The e-mail that carries a receipt or an invoice as a PDF to the customer.
struct SaleEmail
{
    QString fileName;       // "Receipt_<number>_<seconds>.pdf" or "Invoice_..."
    QString attachmentPath; // the file in the folder
    QString subject;
    QString body;

    // secondsSinceEpoch keeps the file names of two e-mails of one sale apart.
    static SaleEmail compose(bool invoice, const QString& saleNumber, qint64 secondsSinceEpoch,
                             const QString& folder);
};
