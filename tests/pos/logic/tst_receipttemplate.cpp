/*
 * Checks how a sale becomes the text of a printed receipt or invoice and of its email. A sample
 * two-line invoice sale is wrapped in SaleTemplateValues, which answers a token name for a record
 * index and hands back the company logo as an image. Line tokens use the record as the line index
 * (0 is Cola, 1 is Eggs, 2 is past the end), and document tokens are read at record 0. Other tests
 * pick the template resource by mode and tax, compose the email for a PDF, and require the shipped
 * XML templates to match the generator script's output byte for byte.
 */
#include "pos/logic/saleemail.h"
#include "pos/logic/saletemplatevalues.h"
#include "tests/pos/saledocumentfixture.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"

#include <QProcess>
#include <QTemporaryDir>

class ReceiptTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    void templatePerModeAndTax();
    void tokens_data();
    void tokens();
    void conditionalTokens();
    void subUnitsAsCounted_data();
    void subUnitsAsCounted();
    void logo();
    void emailTexts();
    void templatesAreTheScriptsOutput();
};

namespace {

// An invoice-mode sale of 33.00 with 2.27 tax, paid with 40, with a customer.
SaleDocument sale()
{
    SaleDocument document = paidSale();
    document.invoiceMode = true;
    document.customerId = QStringLiteral("7");
    document.customerName = QStringLiteral("Bob");
    document.customerAddress = QStringLiteral("2 Side Street");
    document.customerContact = QStringLiteral("555-1");
    document.shipName = QStringLiteral("Bob's Garage");
    document.shipAddress = QStringLiteral("3 Yard Road");
    document.shipContact = QStringLiteral("555-2");
    document.shipVia = QStringLiteral("Van");
    document.notes = QStringLiteral("Invoice notes");
    document.receiptNotes = QStringLiteral("Receipt notes");
    document.paymentType = QStringLiteral("CHECK");
    document.promoMessage = QStringLiteral("Come again");
    document.taxName = QStringLiteral("VAT");
    document.taxText = QStringLiteral("2.27");

    SaleDocumentLine cola = saleLine(QStringLiteral("1"), QStringLiteral("Cola"), 2, 10, 0, 19.5, 1.95);
    cola.discount = 0.5;
    SaleDocumentLine eggs = saleLine(QStringLiteral("2"), QStringLiteral("Eggs"), 2, 5.5, 0, 12.375, 0.32);
    // Sub-units, a pack size and a printed unit name turn the Items token into units plus a
    // fraction of sub-units rather than a plain quantity.
    eggs.subItems = 3;
    eggs.itemsPerUnit = 12;
    eggs.unitName = QStringLiteral("Box");
    eggs.printUnitName = true;
    document.lines << cola << eggs;
    return document;
}

// Prints both company info and logo unless the caller turns them off.
SaleTemplateValues values(const SaleDocument& document, bool companyInfo = true, bool logo = true)
{
    SaleTemplateValues::Options options;
    options.printCompanyInfo = companyInfo;
    options.printCompanyLogo = logo;
    return SaleTemplateValues(document, options);
}

} // namespace

void ReceiptTemplateTest::templatePerModeAndTax()
{
    // The first argument chooses invoice over receipt, and false for the second picks the layout
    // without tax, giving four distinct resources.
    QCOMPARE(SaleTemplateValues::templatePath(false, true), QStringLiteral(":/xml/reports/sales_receipt_no_subitems.xml"));
    QCOMPARE(SaleTemplateValues::templatePath(false, false),
             QStringLiteral(":/xml/reports/sales_receipt_no_subitems_no_tax.xml"));
    QCOMPARE(SaleTemplateValues::templatePath(true, true), QStringLiteral(":/xml/reports/sales_invoice.xml"));
    QCOMPARE(SaleTemplateValues::templatePath(true, false), QStringLiteral(":/xml/reports/sales_invoice_no_tax.xml"));
}

void ReceiptTemplateTest::tokens_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QVariant>("expected");

    // Amounts come back as text with a "$ " prefix. sub_total is the total less the tax, 33.00 −
    // 2.27 = 30.73, and change is 33.00 − 40 = −7.00, while paid prints as 40 with no decimal
    // places. An empty expected string still counts as a valid value.
    const QList<QPair<const char*, const char*>> document = {
        {"receipt_title", "SALES RECEIPT"},
        {"invoice_title", "SALES INVOICE"},
        {"company_name", "Corner Shop"},
        {"company_address", "1 Main Street"},
        {"company_contact", "Ph: 555"},
        {"report_message", ""},
        {"receipt", "1005"},
        {"invoice_number", "1005"},
        {"date", "2026-03-04"},
        {"due_date", "2026-04-04"},
        {"customer_title", "Customer:"},
        {"customer_name", "Bob"},
        {"customer_address", "2 Side Street"},
        {"customer_contact", "555-1"},
        {"ship_name", "Bob's Garage"},
        {"ship_address", "3 Yard Road"},
        {"ship_contact", "555-2"},
        {"ship_via", "Van"},
        {"notes", "Invoice notes"},
        {"payment_type", "CHECK"},
        {"promo", "Come again"},
        {"Tax_Name", "VAT"},
        {"tax", "$ 2.27"},
        {"sub_total", "$ 30.73"},
        {"grand_total", "$ 33.00"},
        {"paid", "$ 40"},
        {"change", "$ -7.00"},
        {"Thank_You", "Notes: \nReceipt notes"},
        {"_D_and_T_", "Date and Time"},
        {"_Receipt_Number_", "Receipt Number"},
        {"_Invoice_Number_", "Invoice Number"},
        {"_Due_D_", "Due Date"},
        {"Sent_D_H", "Sent Date"},
        {"Ship_Via_H", "Ship Via"},
        {"Customer", "Customer"},
        {"Ship_To", "Ship To"},
        {"_SN_", "SN"},
        {"_Product_", "Product"},
        {"_Quantity_", "Quantity"},
        {"_Unit_Price", "Unit Price"},
        {"_Discount_", "Discount"},
        {"_Line_Total_", "Line Total"},
        {"_Line_Tax_", "Line VAT"},
        {"_Sub_Total_", "Sub Total"},
        {"_Total_", "Total"},
        {"_Paid_", "Paid"},
        {"_Amount_Due_", "Amount Due"},
        {"_Payment_Method", "Payment Method"},
        {"_Notes_", "Notes"},
    };
    // Each row is named after its token, so a failure names the token that printed wrong.
    for (const auto& pair : document)
        QTest::newRow(pair.first) << 0 << pair.first << QVariant(QString::fromUtf8(pair.second));

    QTest::newRow("SN") << 1 << "SN" << QVariant("2");
    QTest::newRow("Product") << 0 << "Product" << QVariant("Cola");
    QTest::newRow("Items, whole units") << 0 << "Items" << QVariant("2");
    QTest::newRow("Items, 2 units and 3 of 12 with the unit") << 1 << "Items" << QVariant("2 3/12 Box");
    QTest::newRow("SubItems") << 1 << "SubItems" << QVariant("3");
    QTest::newRow("Price/Item") << 1 << "Price/Item" << QVariant("5.50");
    QTest::newRow("Discount") << 0 << "Discount" << QVariant("0.50");
    // 12.375 rounded to two places prints as 12.38.
    QTest::newRow("Total, to the decimal places") << 1 << "Total" << QVariant("12.38");
    QTest::newRow("line_tax") << 0 << "line_tax" << QVariant("1.95");
    // The sale has two lines, so record 2 has none and a line token there gives an invalid
    // QVariant, not an empty string.
    QTest::newRow("line token past the last line") << 2 << "Product" << QVariant();
    // An invalid expected value requires the token to be absent, not merely blank.
    QTest::newRow("empty") << 0 << "empty" << QVariant();
    QTest::newRow("savings of nothing") << 0 << "total_discount" << QVariant();
    QTest::newRow("unknown token") << 0 << "company_fax" << QVariant();
}

void ReceiptTemplateTest::tokens()
{
    QFETCH(int, record);
    QFETCH(QString, token);
    QFETCH(QVariant, expected);
    // Builds a fresh sale and fresh values for each row, so no row depends on another.
    const QVariant answer = values(sale()).value(record, token);
    // Checking validity first keeps an empty answer distinct from no answer, which toString alone
    // cannot tell apart.
    QCOMPARE(answer.isValid(), expected.isValid());
    QCOMPARE(answer.toString(), expected.toString());
}

void ReceiptTemplateTest::conditionalTokens()
{
    SaleDocument document = sale();
    document.customerId.clear();
    document.customerName.clear();
    document.totalDiscount = 1.5;
    // Without a customer the title token disappears, but customer_name stays a valid empty string.
    QVERIFY(!values(document).value(0, QStringLiteral("customer_title")).isValid());
    QCOMPARE(values(document).value(0, QStringLiteral("customer_name")), QVariant(QString()));
    // A total discount of 1.5 produces the savings line, formatted to two places.
    QCOMPARE(values(document).value(0, QStringLiteral("total_discount")).toString(),
             QStringLiteral("YOUR TOTAL SAVINGS: $ 1.50"));

    // With printCompanyInfo off, the company tokens stay valid but empty.
    const SaleTemplateValues withoutCompany = values(document, false);
    for (const char* token : {"company_name", "company_address", "company_contact"})
        QCOMPARE(withoutCompany.value(0, QLatin1String(token)), QVariant(QString()));

    // Under a German locale the totals are parsed with a decimal comma, 33,00 − 2,27 = 30,73, so
    // totalText and taxText must be in the document's own locale.
    document.locale = QLocale(QLocale::German, QLocale::Germany);
    document.totalText = QStringLiteral("33,00");
    document.taxText = QStringLiteral("2,27");
    QCOMPARE(values(document).value(0, QStringLiteral("sub_total")).toString(), QStringLiteral("$ 30,73"));
    // An Egyptian Arabic locale writes the Items count in that locale's digits, while the unit
    // name stays as stored.
    document.locale = QLocale(QLocale::Arabic, QLocale::Egypt);
    QCOMPARE(values(document).value(1, QStringLiteral("Items")).toString(),
             QString::fromUtf8("\u0662 \u0663/\u0661\u0662 Box"));
}

// A line of sub-units prints them as the sale screen counts them, never as a
// fraction of a unit (2 eggs of a box of 6 were "0.333333 box").
void ReceiptTemplateTest::subUnitsAsCounted_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("subUnits");
    QTest::addColumn<QString>("subUnitName");
    QTest::addColumn<bool>("printUnitName");
    QTest::addColumn<QString>("expected");
    // Boxes of 6 here. A named sub-unit prints as its own count after the units; without a
    // sub-unit name the count becomes a fraction over the pack size, followed by the unit name.
    QTest::newRow("sub-units alone, named") << 0 << 2 << "egg" << true << "2 egg";
    QTest::newRow("units and sub-units, named") << 1 << 2 << "egg" << true << "1 box 2 egg";
    QTest::newRow("no sub-unit name") << 0 << 2 << "" << true << "2/6 box";
    QTest::newRow("units and sub-units, no sub-unit name") << 1 << 2 << "" << true << "1 2/6 box";
    // With printUnitName off neither name appears, so the fraction form is used even though a
    // sub-unit name is set.
    QTest::newRow("names not printed") << 1 << 2 << "egg" << false << "1 2/6";
    QTest::newRow("units alone") << 3 << 0 << "egg" << true << "3 box";
}

void ReceiptTemplateTest::subUnitsAsCounted()
{
    QFETCH(int, units);
    QFETCH(int, subUnits);
    QFETCH(QString, subUnitName);
    QFETCH(bool, printUnitName);
    QFETCH(QString, expected);
    SaleDocument document = sale();
    // Edits the Eggs line in place through a reference, replacing the sample's box of 12 with a
    // box of 6.
    SaleDocumentLine& eggs = document.lines[1];
    eggs.quantity = units;
    eggs.subItems = subUnits;
    eggs.itemsPerUnit = 6;
    eggs.unitName = QStringLiteral("box");
    eggs.subUnitName = subUnitName;
    eggs.printUnitName = printUnitName;
    QCOMPARE(values(document).value(1, QStringLiteral("Items")).toString(), expected);
}

void ReceiptTemplateTest::logo()
{
    SaleDocument document = sale();
    // The logo is 200 by 100, so every scaled size below keeps the 2:1 shape.
    document.companyLogo = QImage(200, 100, QImage::Format_RGB32);
    document.companyLogo.fill(Qt::red);

    QImage image(1, 1, QImage::Format_RGB32);
    // The output starts as a 1 by 1 placeholder so a refused call can be seen to leave it
    // untouched.
    QVERIFY(values(document).image(QStringLiteral("image"), &image));
    QCOMPARE(image.size(), QSize(120, 60));

    SaleTemplateValues::Options options;
    options.logoSize = 10;
    // A logoSize of 10 gives 60 by 30, where the default options gave 120 by 60.
    QVERIFY(SaleTemplateValues(document, options).image(QStringLiteral("image"), &image));
    QCOMPARE(image.size(), QSize(60, 30));

    image = QImage(1, 1, QImage::Format_RGB32);
    // With the logo not printed the call returns false and the image keeps its 1 by 1 size.
    QVERIFY(!values(document, true, false).image(QStringLiteral("image"), &image));
    QCOMPARE(image.size(), QSize(1, 1));
    // Only the name "image" is answered; any other name returns false.
    QVERIFY(!values(document).image(QStringLiteral("logo"), &image));

    // An empty logo with logo printing on still returns true, handing back a null image.
    document.companyLogo = QImage();
    QVERIFY(values(document).image(QStringLiteral("image"), &image));
    QVERIFY(image.isNull());
}

void ReceiptTemplateTest::emailTexts()
{
    // The arguments are invoice mode, number, timestamp and folder. The file name joins kind,
    // number and timestamp, and the attachment path is the folder plus that name.
    const SaleEmail receipt = SaleEmail::compose(false, QStringLiteral("1005"), 1767225600, QStringLiteral("/data"));
    QCOMPARE(receipt.fileName, QStringLiteral("Receipt_1005_1767225600.pdf"));
    QCOMPARE(receipt.attachmentPath, QStringLiteral("/data/Receipt_1005_1767225600.pdf"));
    QCOMPARE(receipt.subject, QStringLiteral("Receipt No. 1005"));
    // The body is two lines joined by CRLF, the second giving the full attachment path.
    QCOMPARE(receipt.body,
             QStringLiteral("Please find attached the receipt.\r\nATTACHED FILE PATH: /data/Receipt_1005_1767225600.pdf"));

    // Invoice mode swaps Receipt for Invoice in the file name, subject and body.
    const SaleEmail invoice = SaleEmail::compose(true, QStringLiteral("1005"), 1767225601, QStringLiteral("/data"));
    QCOMPARE(invoice.fileName, QStringLiteral("Invoice_1005_1767225601.pdf"));
    QCOMPARE(invoice.subject, QStringLiteral("Invoice No. 1005"));
    QCOMPARE(invoice.body,
             QStringLiteral("Please find attached the invoice.\r\nATTACHED FILE PATH: /data/Invoice_1005_1767225601.pdf"));
}

// The shipped templates are what resources/reports/generate.py writes, byte for
// byte: a hand edit would be lost at the script's next run.
void ReceiptTemplateTest::templatesAreTheScriptsOutput()
{
    // QFINDTESTDATA returns an empty string when the script is not found, which the next check
    // turns into a failure.
    const QString script = QFINDTESTDATA("../../../resources/reports/generate.py");
    QVERIFY(!script.isEmpty());
    QTemporaryDir written;
    QProcess python;
    // The script writes into the temporary folder given as its argument, and QTemporaryDir removes
    // that folder when the test ends.
    python.start(QStringLiteral("python3"), {script, written.path()});
    // Waits up to 30 seconds, so a script that hangs fails here instead of blocking the run.
    QVERIFY(python.waitForFinished(30000));
    QCOMPARE(python.exitCode(), 0);
    const QDir shipped(QStringLiteral(":/xml/reports"));
    const QStringList names = QDir(written.path()).entryList(QDir::Files);
    // The file lists must match name for name, so an extra generated file or a stale shipped one
    // fails before any contents are read.
    QCOMPARE(shipped.entryList(QDir::Files), names);
    for (const QString& name : names) {
        QFile output(QDir(written.path()).filePath(name));
        QFile resource(shipped.filePath(name));
        QVERIFY(output.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
        // Compares raw bytes and reports the name of the file that differs.
        QVERIFY2(output.readAll() == resource.readAll(), qPrintable(name));
    }
}

TILLVANE_LOGIC_TEST_MAIN(ReceiptTemplateTest)
#include "tst_receipttemplate.moc"
