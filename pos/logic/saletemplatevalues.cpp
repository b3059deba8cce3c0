/*
 * Answers the report templates' token lookups from a SaleDocument and the print options held in
 * the object. value tries the sale-wide tokens first: document fields, money prefixed with the
 * currency symbol, and fixed translated captions. Only when these give an invalid value does it
 * look the token up in the line at the given record, so a token known sale-wide never reaches a
 * line. image answers only the "image" token and scales the logo by options.logoSize. templatePath
 * picks one of four resource templates from the mode and the tax setting.
 */
#include "pos/logic/saletemplatevalues.h"

#include <QHash>

SaleTemplateValues::SaleTemplateValues(const SaleDocument& document, const Options& options)
    : document(document)
    , options(options)
{
}

QString SaleTemplateValues::templatePath(bool invoiceMode, bool taxEnabled)
{
    // Receipts use the templates without sub-item columns; for example, a receipt with tax on
    // gives sales_receipt_no_subitems.xml.
    if (invoiceMode)
        return taxEnabled ? QStringLiteral(":/xml/reports/sales_invoice.xml")
                          : QStringLiteral(":/xml/reports/sales_invoice_no_tax.xml");
    return taxEnabled ? QStringLiteral(":/xml/reports/sales_receipt_no_subitems.xml")
                      : QStringLiteral(":/xml/reports/sales_receipt_no_subitems_no_tax.xml");
}

QVariant SaleTemplateValues::value(int record, const QString& token) const
{
    const QVariant answer = documentValue(token);
    // A record outside the lines, negative or past the end, gets only sale-wide values, and a
    // token unknown there comes back invalid, so nothing prints.
    if (answer.isValid() || record < 0 || record >= document.lines.size())
        return answer;
    return lineValue(document.lines.at(record), token);
}

bool SaleTemplateValues::image(const QString& token, QImage* image) const
{
    if (token != QLatin1String("image") || !options.printCompanyLogo)
        return false;
    const QImage& logo = document.companyLogo;
    // With logo printing on but no logo stored, the token is still claimed (true) with a null
    // image, so it prints empty.
    if (logo.isNull()) {
        *image = QImage();
        return true;
    }
    // The width is 6 times logoSize: with the default 20 it is 60 / (10 / 20) = 120 pixels.
    const int width = int(60.0f / (10.0f / options.logoSize));
    // The height keeps the logo's proportions, multiplied in 64 bits before the division; for
    // example, a 400×200 logo at width 120 gets height 60. A non-null logo has a nonzero width.
    const int height = int(qint64(logo.height()) * width / logo.width());
    *image = logo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return true;
}

QVariant SaleTemplateValues::documentValue(const QString& token) const
{
    // The symbol and a space go before every money token in the table below.
    const QString currency = document.currencySymbol + QLatin1Char(' ');
    // Without company info the company tokens map to empty strings, which are still valid values,
    // so they print blank instead of falling through to the line lookup.
    const bool company = options.printCompanyInfo;
    // The whole table is built again on each lookup.
    const QHash<QString, QString> texts = {
        {QStringLiteral("receipt_title"), document.receiptTitle},
        {QStringLiteral("invoice_title"), document.invoiceTitle},
        {QStringLiteral("company_name"), company ? document.companyName : QString()},
        {QStringLiteral("company_address"), company ? document.companyAddress : QString()},
        {QStringLiteral("company_contact"), company ? document.companyPhone : QString()},
        {QStringLiteral("report_message"), QString()},
        {QStringLiteral("receipt"), document.saleNumber},
        {QStringLiteral("invoice_number"), document.saleNumber},
        {QStringLiteral("date"), document.dateText},
        {QStringLiteral("due_date"), document.dueDate},
        {QStringLiteral("customer_name"), document.customerName},
        {QStringLiteral("customer_address"), document.customerAddress},
        {QStringLiteral("customer_contact"), document.customerContact},
        {QStringLiteral("ship_name"), document.shipName},
        {QStringLiteral("ship_contact"), document.shipContact},
        {QStringLiteral("ship_via"), document.shipVia},
        {QStringLiteral("ship_address"), document.shipAddress},
        {QStringLiteral("notes"), document.notes},
        {QStringLiteral("payment_type"), document.paymentType},
        {QStringLiteral("promo"), document.promoMessage},
        {QStringLiteral("Tax_Name"), document.taxName},
        {QStringLiteral("tax"), currency + document.taxText},
        {QStringLiteral("sub_total"),
         currency + document.money(document.totalBeforeTax(), document.finalAmountPrecision)},
        {QStringLiteral("grand_total"), currency + document.totalText},
        {QStringLiteral("paid"), currency + document.paidText},
        {QStringLiteral("change"), currency + document.changeText},
        {QStringLiteral("Thank_You"), tr("Notes: \n") + document.receiptNotes},
        {QStringLiteral("_Line_Tax_"), tr("Line ") + document.taxName},
    };
    const auto found = texts.constFind(token);
    if (found != texts.constEnd())
        return *found;
    // The caption prints only when the sale has a customer id.
    if (token == QLatin1String("customer_title"))
        return document.customerId.isEmpty() ? QVariant() : QVariant(tr("Customer:"));
    if (token == QLatin1String("total_discount")) {
        // A discount of zero or less prints nothing at all.
        if (document.totalDiscount <= 0)
            return QVariant();
        return tr("YOUR TOTAL SAVINGS: %1 %2")
            .arg(document.currencySymbol, document.money(document.totalDiscount, document.decimalPlaces));
    }
    // Any other token is a fixed caption, or invalid when caption gives a null string, which lets
    // value() try the line.
    const QString text = caption(token);
    return text.isNull() ? QVariant() : QVariant(text);
}

QVariant SaleTemplateValues::lineValue(const SaleDocumentLine& line, const QString& token) const
{
    // Line money uses decimalPlaces, while the sale-wide sub_total uses finalAmountPrecision.
    const int places = document.decimalPlaces;
    if (token == QLatin1String("SN"))
        return line.itemIndex;
    if (token == QLatin1String("Product"))
        return SaleDocument::productText(line);
    if (token == QLatin1String("Items"))
        return document.quantityText(line);
    // The count is cut to a whole number before the locale formats it.
    if (token == QLatin1String("SubItems"))
        return document.locale.toString(int(line.subItems));
    if (token == QLatin1String("Price/Item"))
        return document.money(line.salePrice, places);
    if (token == QLatin1String("Discount"))
        return document.money(line.discount, places);
    if (token == QLatin1String("Total"))
        return document.money(line.subTotal, places);
    if (token == QLatin1String("line_tax"))
        return document.money(line.subTax, places);
    return QVariant();
}

QString SaleTemplateValues::caption(const QString& token)
{
    if (token == QLatin1String("_D_and_T_"))
        return tr("Date and Time");
    if (token == QLatin1String("_Receipt_Number_"))
        return tr("Receipt Number");
    if (token == QLatin1String("_Invoice_Number_"))
        return tr("Invoice Number");
    if (token == QLatin1String("_Due_D_"))
        return tr("Due Date");
    if (token == QLatin1String("Sent_D_H"))
        return tr("Sent Date");
    if (token == QLatin1String("Ship_Via_H"))
        return tr("Ship Via");
    if (token == QLatin1String("Customer"))
        return tr("Customer");
    if (token == QLatin1String("Ship_To"))
        return tr("Ship To");
    if (token == QLatin1String("_SN_"))
        return tr("SN");
    if (token == QLatin1String("_Product_"))
        return tr("Product");
    if (token == QLatin1String("_Quantity_"))
        return tr("Quantity");
    if (token == QLatin1String("_Unit_Price"))
        return tr("Unit Price");
    if (token == QLatin1String("_Discount_"))
        return tr("Discount");
    if (token == QLatin1String("_Line_Total_"))
        return tr("Line Total");
    if (token == QLatin1String("_Sub_Total_"))
        return tr("Sub Total");
    if (token == QLatin1String("_Total_"))
        return tr("Total");
    if (token == QLatin1String("_Paid_"))
        return tr("Paid");
    if (token == QLatin1String("_Amount_Due_"))
        return tr("Amount Due");
    if (token == QLatin1String("_Payment_Method"))
        return tr("Payment Method");
    if (token == QLatin1String("_Notes_"))
        return tr("Notes");
    // A null string, not merely an empty one, tells documentValue that the token is no caption.
    return QString();
}
