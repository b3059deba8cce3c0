/*
 * Checks the report templates shipped as resources: their file format, which tokens the engine
 * asks for, and how they print. The three fileFormat and everyTokenAsked data tables share
 * addTemplateRows, so every check runs on the same six templates. The other two tests each use one
 * template. In each test an engine is given record counts, loads a template and has a
 * ReportAnswers attached before it prints to PDF. The test then checks the requests ReportAnswers
 * recorded and the text pdfText pulls from the output.
 */
#include "reportengine/reportengine.h"
#include "tests/reportengine/reportfixture.h"
#include "tests/support/testsupport.h"

#include <QDomDocument>
#include <QRegularExpression>

namespace {

const QStringList kPoTitle{"po_title", "company_name", "company_address", "company_contact", "Sent_D_H", "date",
    "Vendor", "Ship_To", "vendor_name", "ship_name", "vendor_address", "ship_address", "vendor_contact",
    "ship_contact", "empty", "report_message"};
const QStringList kPoHeader{"Delivery_D_H", "deliver_date", "Ship_Via_H", "ship_via", "PO_Number", "porder",
    "Qunatity", "Product_Code", "Name_H", "Unit_Price_H", "Line_Total"};
const QStringList kPoData{"Qty", "Code", "Name", "UnitPrice", "LineTotal"};
const QStringList kPoTaxSummary{"Sub_Total_H", "sub_total", "Tax_Name", "tax"};
const QStringList kPoSummary{"Total_H", "total", "Notes_H", "notes"};

const QStringList kCompany{"company_name", "company_address", "company_contact"};
// QStringList concatenation puts the company fields right after receipt_title, in the same place
// kInvoiceTitle puts them after invoice_title.
const QStringList kReceiptTitle = QStringList{"receipt_title"} + kCompany
    + QStringList{"customer_title", "customer_name", "customer_address", "customer_contact", "report_message"};
const QStringList kInvoiceTitle = QStringList{"invoice_title"} + kCompany
    + QStringList{"Sent_D_H", "date", "Customer", "Ship_To", "customer_name", "ship_name", "customer_address",
        "ship_address", "customer_contact", "ship_contact", "empty", "report_message"};
const QStringList kReceiptHeader{"_D_and_T_", "date", "_Receipt_Number_", "receipt"};
const QStringList kInvoiceHeader{"_Due_D_", "due_date", "Ship_Via_H", "ship_via", "_Invoice_Number_", "invoice_number"};
const QStringList kCaptions{"_SN_", "_Product_", "_Quantity_", "_Unit_Price", "_Discount_", "_Line_Total_"};
const QStringList kSaleData{"SN", "Product", "Items", "Price/Item", "Discount", "Total"};
const QStringList kSaleTaxSummary{"_Sub_Total_", "sub_total", "Tax_Name", "tax"};
const QStringList kSaleSummary{"_Total_", "grand_total", "_Paid_", "paid", "_Amount_Due_", "change",
    "_Payment_Method", "payment_type", "total_discount", "_Notes_", "notes", "promo"};

// Tokens that only the taxed templates use; everyTokenAsked checks that a no_tax template asks for
// none of them.
const QStringList kTaxTokens{"Sub_Total_H", "sub_total", "Tax_Name", "tax", "_Sub_Total_", "_Line_Tax_", "line_tax"};

QString resourcePath(const QString& file)
{
    return QStringLiteral(":/xml/reports/") + file;
}

QSet<QString> toSet(const QStringList& list)
{
    return QSet<QString>(list.cbegin(), list.cend());
}

} // namespace

class ShippedTemplatesTest : public QObject
{
    Q_OBJECT

private slots:
    void fileFormat_data();
    void fileFormat();
    void everyTokenAsked_data();
    void everyTokenAsked();
    void longReceiptBreaksPages();
    void unansweredTokensPrintEmpty();

private:
    void addTemplateRows();
};

// Each row gives the tokens asked once per report (onceTokens), the tokens asked per record
// (dataTokens) and the expected MasterHeader band height. The height is 24 for the taxed purchase
// order and invoice and 25 for the other four.
void ShippedTemplatesTest::addTemplateRows()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("onceTokens");
    QTest::addColumn<QStringList>("dataTokens");
    QTest::addColumn<int>("headerHeight");

    QTest::newRow("purchase order") << "purchase_order.xml" << kPoTitle + kPoHeader + kPoTaxSummary + kPoSummary
                                    << kPoData << 24;
    QTest::newRow("purchase order no tax") << "purchase_order_no_tax.xml" << kPoTitle + kPoHeader + kPoSummary
                                           << kPoData << 25;
    QTest::newRow("invoice") << "sales_invoice.xml"
                             << kInvoiceTitle + kInvoiceHeader + kCaptions + QStringList{"_Line_Tax_"}
            + kSaleTaxSummary + kSaleSummary
                             << kSaleData + QStringList{"line_tax"} << 24;
    QTest::newRow("invoice no tax") << "sales_invoice_no_tax.xml"
                                    << kInvoiceTitle + kInvoiceHeader + kCaptions + kSaleSummary << kSaleData << 25;
    QTest::newRow("receipt") << "sales_receipt_no_subitems.xml"
                             << kReceiptTitle + kReceiptHeader + kCaptions + QStringList{"_Line_Tax_"}
            + kSaleTaxSummary + kSaleSummary
                             << kSaleData + QStringList{"line_tax"} << 25;
    QTest::newRow("receipt no tax") << "sales_receipt_no_subitems_no_tax.xml"
                                    << kReceiptTitle + kReceiptHeader + kCaptions + kSaleSummary << kSaleData << 25;
}

void ShippedTemplatesTest::fileFormat_data()
{
    addTemplateRows();
}

// A4 with the fixed margins, one report page of four bands, BOM and CRLF.
void ShippedTemplatesTest::fileFormat()
{
    QFETCH(QString, file);
    QFETCH(int, headerHeight);

    QFile source(resourcePath(file));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray bytes = source.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"));
    // Counting bare LF against CRLF pairs rejects any lone line feed: "a\r\nb\n" has two LFs but
    // one CRLF, so it fails.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

    QDomDocument document;
    QVERIFY(document.setContent(bytes));
    QCOMPARE(document.documentElement().tagName(), QStringLiteral("Reports"));
    // The root must hold exactly one child node, so the firstChildElement taken next is that
    // single node and not just the first of several.
    QCOMPARE(document.documentElement().childNodes().count(), 1);
    const QDomElement page = document.documentElement().firstChildElement();
    QCOMPARE(page.tagName(), QStringLiteral("Report"));
    const QStringList pageAttributes{"pageWidth", "pageHeight", "marginsLeft", "marginsRight", "marginsTop",
        "marginsBottom", "orientation", "pageNo"};
    QStringList values;
    for (const QString& name : pageAttributes)
        values << page.attribute(name);
    // Joining the attributes in list order lets one comparison check all eight; a missing
    // attribute shows up as an empty entry between commas.
    QCOMPARE(values.join(','), QStringLiteral("840,1188,80,80,40,200,0,1"));

    QStringList bands;
    // Elements are walked in document order and each becomes "type:height", so one list comparison
    // checks band order, kinds and heights together.
    for (QDomElement band = page.firstChildElement(); !band.isNull(); band = band.nextSiblingElement())
        bands << band.attribute("type") + ':' + band.attribute("height");
    QCOMPARE(bands,
        (QStringList{"ReportTitle:145", "MasterHeader:" + QString::number(headerHeight), "MasterData:25",
            "ReportSummary:61"}));

    // The one image field is the logo of the title band.
    const QDomNodeList fields = document.elementsByTagName("TContainerField");
    // Every TContainerField must use the same font and have printing set. Each field is either a
    // plain label or the image field, and the image count must end at exactly one.
    int images = 0;
    for (int i = 0; i < fields.count(); ++i) {
        const QDomElement field = fields.at(i).toElement();
        QCOMPARE(field.attribute("fontFamily"), QStringLiteral("MS Shell Dlg 2"));
        QCOMPARE(field.attribute("printing"), QStringLiteral("1"));
        if (field.attribute("type") == "labelImage") {
            ++images;
            QCOMPARE(field.attribute("value"), QStringLiteral("[image]"));
            QCOMPARE(field.parentNode().toElement().attribute("type"), QStringLiteral("ReportTitle"));
        } else {
            QCOMPARE(field.attribute("type"), QStringLiteral("label"));
        }
    }
    QCOMPARE(images, 1);
}

void ShippedTemplatesTest::everyTokenAsked_data()
{
    addTemplateRows();
}

// Every token of the template is asked on report page 0; the data tokens once
// per record in each pass, records in order.
void ShippedTemplatesTest::everyTokenAsked()
{
    QFETCH(QString, file);
    QFETCH(QStringList, onceTokens);
    QFETCH(QStringList, dataTokens);

    // Each data answer is "name#record", e.g. record 2 of Qty answers "Qty#2", so the printed text
    // shows which record filled which field.
    const int records = 3;
    ReportAnswers answers;
    answers.data = [](int record, const QString& name) { return QStringLiteral("%1#%2").arg(name).arg(record); };
    {
        // The engine lives only inside this block, so it is gone before the requests and the PDF
        // are checked.
        ReportEngine engine(nullptr);
        engine.recordCounts << records;
        QVERIFY(engine.loadTemplate(resourcePath(file)));
        answers.attach(engine);
        engine.printToPdf(QStringLiteral("tokens.pdf"), false, false);
    }

    // Comparing as sets ignores order and repeats but fails on any token asked that the row does
    // not list, and on any listed token never asked.
    QCOMPARE(toSet(answers.names()), toSet(onceTokens + dataTokens));
    for (const QString& token : kTaxTokens) {
        // Only the no_tax templates are checked here; the taxed ones are expected to ask for these
        // tokens.
        if (!file.contains("no_tax"))
            continue;
        QVERIFY2(!answers.names().contains(token), qPrintable(token));
    }

    // With three records and two passes, each data token must be asked six times, for records 0,
    // 1, 2 and then 0, 1, 2 again.
    const QList<int> expectedRecords{0, 1, 2, 0, 1, 2};
    for (const QString& token : dataTokens) {
        QList<int> asked;
        for (const ReportAnswers::Request& request : answers.requests) {
            if (request.name == token)
                asked << request.record;
        }
        QVERIFY2(asked == expectedRecords, qPrintable(token));
    }
    for (const ReportAnswers::Request& request : answers.requests)
        QCOMPARE(request.page, 0);
    // The single image request matches the one "[image]" label that fileFormat finds in the title
    // band.
    QCOMPARE(answers.imageRequests.size(), 1);
    QCOMPARE(answers.imageRequests.first().name, QStringLiteral("image"));

    const QString text = pdfText(dataPdfPath("tokens.pdf"));
    QCOMPARE(pdfPages(dataPdfPath("tokens.pdf")), 1);
    QVERIFY(pdfInfo(dataPdfPath("tokens.pdf"), "Page size").contains("A4"));
    // Every record of every data token must reach the one A4 page, e.g. "Qty#0" to "Qty#2".
    for (const QString& token : dataTokens) {
        for (int record = 0; record < records; ++record)
            QVERIFY2(text.contains(QStringLiteral("%1#%2").arg(token).arg(record)), qPrintable(token));
    }
}

// 60 sale lines on the receipt: the lines continue on page 2 under repeated
// column captions, in order, and the summary follows them.
void ShippedTemplatesTest::longReceiptBreaksPages()
{
    ReportAnswers answers;
    // The fixed answers give the captions and title distinct words that can be searched for in
    // each page's text.
    answers.fixed = {{"_Product_", "Article"}, {"_Quantity_", "Qty"}, {"_Line_Total_", "Amount"},
        {"receipt_title", "RECEIPT"}, {"_Total_", "Grand"}, {"grand_total", "612.00"}};
    answers.data = [](int record, const QString& name) {
        if (name == "Product")
            return QVariant(QStringLiteral("Item%1").arg(record + 1, 2, 10, QLatin1Char('0')));
        if (name == "Total")
            return QVariant(QStringLiteral("%1.50").arg(record + 1));
        // Any other data token is answered with an empty QVariant.
        return QVariant();
    };
    {
        ReportEngine engine(nullptr);
        engine.recordCounts << 60;
        QVERIFY(engine.loadTemplate(resourcePath("sales_receipt_no_subitems.xml")));
        answers.attach(engine);
        engine.printToPdf(QStringLiteral("long.pdf"), false, false);
    }
    const QString path = dataPdfPath("long.pdf");
    QCOMPARE(pdfPages(path), 2);
    QVERIFY(pdfInfo(path, "Page 2 size", 2).contains("A4"));

    const QString first = pdfText(path, 1, 1);
    const QString second = pdfText(path, 2, 2);
    for (const char* caption : {"Article", "Qty", "Amount"}) {
        QVERIFY2(first.contains(caption), caption);
        QVERIFY2(second.contains(caption), caption);
    }
    QVERIFY(first.contains("RECEIPT"));
    QVERIFY(!second.contains("RECEIPT"));
    // Item31 is the last line on page 1 and Item32 the first on page 2.
    QVERIFY(first.contains("Item31") && !first.contains("Item32"));
    QVERIFY(second.contains("Item32") && second.contains("Item60"));
    QVERIFY(second.contains("Grand") && second.contains("612.00"));

    const QString all = first + second;
    // Starting at -1, each name must be found after the one before. A missing name gives indexOf
    // -1, which is not greater than any position reached, so it fails too.
    int position = -1;
    for (int record = 1; record <= 60; ++record) {
        const int next = all.indexOf(QStringLiteral("Item%1").arg(record, 2, 10, QLatin1Char('0')));
        QVERIFY2(next > position, qPrintable(QString::number(record)));
        position = next;
    }
}

// Tokens nobody answers print nothing; the plain text around them stays.
void ShippedTemplatesTest::unansweredTokensPrintEmpty()
{
    ReportAnswers answers;
    answers.fixed = {{"po_title", "PURCHASE ORDER"}, {"vendor_name", "Acme Supplies"}, {"Ship_To", "Ship To"}};
    {
        ReportEngine engine(nullptr);
        // Zero records means no MasterData rows print, only the once-per-report bands.
        engine.recordCounts << 0;
        QVERIFY(engine.loadTemplate(resourcePath("purchase_order.xml")));
        answers.attach(engine);
        engine.printToPdf(QStringLiteral("unanswered.pdf"), false, false);
    }
    const QString text = pdfText(dataPdfPath("unanswered.pdf"));
    QVERIFY(text.contains("PURCHASE ORDER"));
    // The line begins with optional spaces and then the colon, so the unanswered label before
    // vendor_name printed as nothing while the separator stayed.
    QVERIFY(text.contains(QRegularExpression("^ *: +Acme Supplies", QRegularExpression::MultilineOption)));
    QVERIFY(text.contains("Ship To :"));
    // No bracket survives, so even the image field's "[image]" value does not print as text.
    QVERIFY(!text.contains('['));
    QVERIFY(!text.contains("Vendor"));
    QVERIFY(!text.contains("empty"));
}

TILLVANE_TEST_MAIN(ShippedTemplatesTest)
#include "tst_shippedtemplates.moc"
