/*
 * Supplies what printing and e-mailing a purchase order needs: the settings-driven part of a
 * PurchaseOrderPrintout, the template and e-mail texts, the low-stock check's statement, and
 * PurchaseOrderAnswers. The report engine asks PurchaseOrderAnswers for each token by name. It
 * first tries the fixed captions, then the order's fields, then per-row item values read from the
 * editor's item model at the row it is given. Money values come from the printout's decimal places
 * and rounding mode, which readPrintSettings must have filled before the answers are built.
 */
#include "purchasing/logic/purchaseorderprintout.h"

#include "foundation/logic/appcontext.h"
#include "foundation/logic/sqlcall.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QHash>
#include <QSettings>

namespace {

// Translates in the editor's context, so the captions marked below with QT_TRANSLATE_NOOP under
// that same context find their translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("AddEditPurchaseOrder", text);
}

// The fixed captions of both templates.
const QHash<QString, const char*>& captions()
{
    // Built once on first use; the keys are the template's token names, matched exactly and
    // case-sensitively.
    static const QHash<QString, const char*> texts = {
        {QStringLiteral("po_title"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "PURCHASE ORDER")},
        {QStringLiteral("Sent_D_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Sent Date")},
        {QStringLiteral("Vendor"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Vendor")},
        {QStringLiteral("Ship_To"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Ship To")},
        {QStringLiteral("Delivery_D_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Delivery Date")},
        {QStringLiteral("Ship_Via_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Ship Via")},
        {QStringLiteral("PO_Number"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "P.Order Nr.")},
        {QStringLiteral("Qunatity"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Quantity")},
        {QStringLiteral("Product_Code"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Product Code")},
        {QStringLiteral("Name_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Name")},
        {QStringLiteral("Unit_Price_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Unit Price")},
        {QStringLiteral("Line_Total"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Line Total")},
        {QStringLiteral("Sub_Total_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Sub Total")},
        {QStringLiteral("Total_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Total")},
        {QStringLiteral("Notes_H"), QT_TRANSLATE_NOOP("AddEditPurchaseOrder", "Notes")},
    };
    return texts;
}

// Column indices of the editor's item model; values 0, 1, 5 and 8 to 11 are not read here.
enum ItemColumn { CodeColumn = 2, NameColumn = 3, QuantityColumn = 4, PriceColumn = 6, LineColumn = 7,
                  UnitColumn = 12, PrintUnitColumn = 13 };

} // namespace

void readPrintSettings(PurchaseOrderPrintout* printout)
{
    // Each text setting falls back to its default when the key is absent; decimal places are read
    // as text and converted, so a non-numeric value gives 0.
    const QSettings* settings = AppContext::instance()->settings;
    const auto text = [settings](const char* key, const char* fallback) {
        return settings->value(QLatin1String(key), QLatin1String(fallback)).toString();
    };
    printout->taxName = text("SALES_TAX_NAME", "Sales Tax");
    printout->currencySymbol = text("CURRENCY_SYMBOL", "$");
    printout->decimalPlaces = text("decimal_places", "2").toInt();
    printout->roundingMode = Money::savedRoundingMode(*settings);
    printout->printCompanyInfo = settings->value(QStringLiteral("printCompanyInfoLarge"), true).toBool();
    printout->companyName = text("REPORT_COMPANY_NAME", "");
    printout->companyAddress = text("REPORT_COMPANY_ADDRESS", "");
    printout->companyContact = text("REPORT_PHONE_NUMBER", "");
    printout->printCompanyLogo = settings->value(QStringLiteral("printCompanyLogoLarge"), true).toBool();
    // No logo set prints none.
    printout->logo = QImage(text("REPORT_COMPANY_LOGO", ""));
    // The logo size defaults to 20, which image() scales to a width of 120 pixels.
    printout->logoSize = settings->value(QStringLiteral("logoSizeLarge"), 20).toInt();
}

QString purchaseOrderTemplate(bool taxIncluding)
{
    return taxIncluding ? QStringLiteral(":/xml/reports/purchase_order.xml")
                        : QStringLiteral(":/xml/reports/purchase_order_no_tax.xml");
}

QString purchaseOrderEmailFileName(const QString& orderNumber, const QDateTime& now)
{
    // Example: order "17" at 1700000000 seconds gives "POrder_17_1700000000.pdf", so two e-mails
    // of one order sent in different seconds get different names.
    return QStringLiteral("POrder_%1_%2.pdf").arg(orderNumber).arg(now.toSecsSinceEpoch());
}

QString purchaseOrderEmailSubject(const QString& orderNumber)
{
    return QStringLiteral("POrder No. %1").arg(orderNumber);
}

QString purchaseOrderEmailBody(const QString& attachmentPath)
{
    return QStringLiteral("Please find attached the purchase order.\r\nATTACHED FILE PATH: %1").arg(attachmentPath);
}

// The viewer's "Add To Purchase Order" reads the columns named 'PURCHASE PRICE'
// and 'PRODUCT ID' (reports/logic/listedstock.h).
QString lowStockCheckStatement(int threshold)
{
    // QString::arg fills the lowest-numbered placeholder first, so the threshold goes to %1 in the
    // WHERE clause and the expiry expression to %2 in the column list. The statement ends on a
    // plain condition, so an appended "AND ..." still parses.
    return QStringLiteral("SELECT p.PRODUCT_CODE as CODE, p.NAME as PRODUCT,i.QUANTITY as QUANTITY, i.PURCHASE_PRICE as "
                          "'PURCHASE PRICE', v.NAME as VENDOR, i.BATCH_NUMBER as BATCH, %2, "
                          "i.STORAGE_LOCATION as LOCATION, UNIT_NAME as UNIT, p.ID as 'PRODUCT ID'   FROM tblInventory "
                          "as i, tblProducts as p , tblVendors as v  WHERE i.PRODUCT_ID = p.ID AND i.VENDOR_ID = v.ID "
                          "AND i.QUANTITY < %1")
        .arg(threshold)
        // In the user's date format, as every other list shows dates.
        .arg(AppContext::instance()->sqlDateFormatExpression(QStringLiteral("i.EXPIRY_DATE"), QStringLiteral("EXPIRY")));
}

QString lowStockCheckTitle(int threshold)
{
    return QCoreApplication::translate("ReportsManagement", "STOCK LEVEL LESS THAN (%1)").arg(threshold);
}

PurchaseOrderAnswers::PurchaseOrderAnswers(const PurchaseOrderPrintout& printout, const QAbstractItemModel* items,
                                           const QSqlDatabase& db)
    : order(printout)
    , items(items)
    , db(db)
{
}

QVariant PurchaseOrderAnswers::value(int recNo, const QString& name) const
{
    // Captions are checked first, so a name that is both a caption and a field prints the caption.
    const auto caption = captions().constFind(name);
    if (caption != captions().cend())
        return tr(caption.value());
    const AppContext* context = AppContext::instance();
    // Rebuilt on every call; when printCompanyInfo is off, the three company tokens answer with
    // empty text rather than null, so they print blank.
    const QHash<QString, QString> fields = {
        {QStringLiteral("company_name"), order.printCompanyInfo ? order.companyName : QStringLiteral("")},
        {QStringLiteral("company_address"), order.printCompanyInfo ? order.companyAddress : QStringLiteral("")},
        {QStringLiteral("company_contact"), order.printCompanyInfo ? order.companyContact : QStringLiteral("")},
        {QStringLiteral("report_message"), QStringLiteral("")},
        {QStringLiteral("vendor_name"), order.vendorName},
        {QStringLiteral("vendor_address"), order.vendorAddress},
        {QStringLiteral("vendor_contact"), order.vendorContact},
        {QStringLiteral("deliver_date"), order.deliveryDate.toString(context->dateFormat())},
        {QStringLiteral("porder"), order.orderNumber},
        {QStringLiteral("date"),
         order.timestamp.toString(context->dateFormat() + QLatin1Char(' ') + context->timeFormat())},
        {QStringLiteral("sub_total"), order.currencySymbol + QLatin1Char(' ') + order.subTotal},
        {QStringLiteral("tax"), order.currencySymbol + QLatin1Char(' ') + order.tax},
        {QStringLiteral("total"), order.currencySymbol + QLatin1Char(' ') + order.total},
        {QStringLiteral("Tax_Name"), order.taxName},
        {QStringLiteral("ship_name"), order.shipName},
        {QStringLiteral("ship_address"), order.shipAddress},
        {QStringLiteral("ship_contact"), order.shipContact},
        {QStringLiteral("ship_via"), order.shipVia},
        {QStringLiteral("notes"), order.notes},
    };
    const auto field = fields.constFind(name);
    if (field != fields.cend())
        return field.value();
    // Item tokens read the model at recNo; any name left unmatched here gets a null QVariant.
    if (name == QLatin1String("Qty"))
        return quantity(recNo);
    if (name == QLatin1String("Code"))
        return itemText(recNo, CodeColumn);
    if (name == QLatin1String("Name"))
        return itemText(recNo, NameColumn);
    if (name == QLatin1String("UnitPrice"))
        return unitPrice(recNo);
    if (name == QLatin1String("LineTotal"))
        return itemText(recNo, LineColumn);
    return QVariant();
}

QImage PurchaseOrderAnswers::image(const QString& name) const
{
    // A logo is returned only for the token "image", with logo printing on and an image that
    // loaded.
    if (name != QLatin1String("image") || !order.printCompanyLogo || order.logo.isNull())
        return QImage();
    // width = 60 / (10 / logoSize) = 6 × logoSize, and the height keeps the logo's proportions.
    // Example: size 20 gives width 120, and a 300×150 logo becomes 120×60.
    const float factor = 10.0f / float(order.logoSize);
    const int width = int(60.0f / factor);
    const int height = int(order.logo.height() * (float(width) / float(order.logo.width())));
    return order.logo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString PurchaseOrderAnswers::itemText(int row, int column) const
{
    return items->index(row, column).data(Qt::DisplayRole).toString();
}

QVariant PurchaseOrderAnswers::quantity(int row) const
{
    // The unit name is added only when the print-unit flag's display text is exactly "1", giving
    // "5 kg"; otherwise the quantity still gets a trailing space, "5 ".
    const QString unit = itemText(row, PrintUnitColumn) == QLatin1String("1") ? itemText(row, UnitColumn) : QString();
    return itemText(row, QuantityColumn) + QLatin1Char(' ') + unit;
}

// Printed without tax whatever the order's tax mode, from the stored numbers:
// the line total is the quantity times the price without tax, so the printed
// price times the quantity is the printed line total, also for an order stored
// with tax and printed with tax switched off. Tax shows in the totals only.
QVariant PurchaseOrderAnswers::unitPrice(int row) const
{
    // With a non-zero quantity the price is derived as the line total divided by the quantity,
    // rounded. Example: line total 30.00 and quantity 4 give 7.50, whatever the stored unit price
    // is.
    const Money money(order.decimalPlaces, order.roundingMode);
    const int quantity = items->index(row, QuantityColumn).data(Qt::EditRole).toInt();
    double price = items->index(row, PriceColumn).data(Qt::EditRole).toDouble();
    if (quantity != 0) {
        price = money.toPlaces(items->index(row, LineColumn).data(Qt::EditRole).toDouble() / quantity);
    } else if (order.taxIncluding) {
        SqlCall rate(db, QStringLiteral("SELECT TAX_RATE FROM tblProducts WHERE PRODUCT_CODE = :code"));
        rate.bind(QStringLiteral(":code"), itemText(row, CodeColumn));
        // A failed lookup, or no product with that code, leaves the price unanswered, so it prints
        // empty.
        if (!rate.exec() || !rate.next())
            return QVariant();
        price = money.withoutTax(price, rate.value(0).toDouble());
    }
    return fixedText(price, order.decimalPlaces, *AppContext::instance()->locale);
}
