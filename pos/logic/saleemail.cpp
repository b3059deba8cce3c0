/*
 * Builds the file name, path, subject and body of the e-mail that sends a receipt or an invoice as
 * a PDF. For sale 57 with 1000 seconds, an invoice is named "Invoice_57_1000.pdf", and the body
 * repeats the path of that file in the folder.
 */
#include "pos/logic/saleemail.h"

SaleEmail SaleEmail::compose(bool invoice, const QString& saleNumber, qint64 secondsSinceEpoch,
                             const QString& folder)
{
    SaleEmail email;
    email.fileName = QStringLiteral("%1_%2_%3.pdf")
                         .arg(invoice ? QStringLiteral("Invoice") : QStringLiteral("Receipt"), saleNumber)
                         .arg(secondsSinceEpoch);
    email.attachmentPath = folder + QLatin1Char('/') + email.fileName;
    email.subject = (invoice ? QStringLiteral("Invoice No. %1") : QStringLiteral("Receipt No. %1")).arg(saleNumber);
    email.body = (invoice ? QStringLiteral("Please find attached the invoice.\r\nATTACHED FILE PATH: %1")
                          : QStringLiteral("Please find attached the receipt.\r\nATTACHED FILE PATH: %1"))
                     .arg(email.attachmentPath);
    return email;
}
