/*
 * Prints a sample sale to PDF through the sale template picked by invoice mode and tax, then
 * checks the text that pdftotext extracts. sale() builds the document from the fixture's paid
 * sale, adding shipping, notes, a discount and three lines. print() answers every token the report
 * engine asks for from a SaleTemplateValues built from that document. templates() checks, for each
 * of the four mode and tax combinations, the strings that must and must not appear.
 * arabicIsMirrored() prints under an ArabicProgram and uses pdftotext's word boxes to check that
 * the layout runs right to left.
 */
#include "pos/logic/saletemplatevalues.h"
#include "reportengine/reportengine.h"
#include "tests/pos/mirroredprint.h"
#include "tests/pos/saledocumentfixture.h"
#include "tests/support/testsupport.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

// The four sale templates printed to PDF with the sale screen's answers.
class ReceiptPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void templates_data();
    void templates();
    void arabicIsMirrored_data();
    void arabicIsMirrored();

private:
    // Prints the sale through its template as the sale screen does; the PDF's path.
    QString print(const SaleDocument& document);
};

namespace {

// Builds the sale every test prints. The line and tax figures get values only when taxEnabled is
// set, so the same sale serves the taxed and untaxed templates.
SaleDocument sale(bool invoiceMode, bool taxEnabled)
{
    SaleDocument document = paidSale();
    document.invoiceMode = invoiceMode;
    document.taxEnabled = taxEnabled;
    document.shipName = QStringLiteral("Bob's Garage");
    document.shipVia = QStringLiteral("Van");
    document.notes = QStringLiteral("Leave at the door");
    document.promoMessage = QStringLiteral("Come again");
    document.taxName = QStringLiteral("VAT");
    // "3.00" here is what the tax rows expect to find as "$ 3.00".
    document.taxText = taxEnabled ? QStringLiteral("3.00") : QStringLiteral("0.00");
    document.totalDiscount = 1.5;
    document.lines << saleLine(QStringLiteral("1"), QStringLiteral("Cola"), 2, 10, 0, 20, taxEnabled ? 2 : 0)
                   << saleLine(QStringLiteral("2"), QStringLiteral("Bread"), 1, 10, 0, 10, taxEnabled ? 1 : 0);
    // 2 eggs of a box of 6.
    SaleDocumentLine eggs = saleLine(QStringLiteral("3"), QStringLiteral("Eggs"), 0, 3, 0, 1, 0);
    // Two eggs of six per box is a third of a box; the tests expect "Eggs 2 egg" and never
    // "0.333333", so the line must print in sub-units rather than as a fractional box quantity.
    eggs.subItems = 2;
    eggs.itemsPerUnit = 6;
    eggs.unitName = QStringLiteral("box");
    eggs.subUnitName = QStringLiteral("egg");
    eggs.printUnitName = true;
    document.lines << eggs;
    return document;
}

// The "-" output argument sends the text to standard output. waitForFinished uses Qt's default
// timeout, and if the program cannot run, the result is an empty string, which then fails every
// "present" check.
QString pdfToText(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments + QStringList{QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// simplified() turns each run of whitespace, line breaks included, into one blank, so a wrapped
// caption still matches as a single-spaced string.
QString pdfText(const QString& path)
{
    // Captions wrap in their boxes.
    return pdfToText({path}).simplified();
}

} // namespace

void ReceiptPdfTest::templates_data()
{
    QTest::addColumn<bool>("invoiceMode");
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // These strings must appear in all four templates, whatever the mode or tax setting.
    const QStringList common = {"Corner Shop", "1 Main Street", "Ph: 555", "Cola", "Bread", "20.00", "10.00",
                                "$ 33.00", "$ 40", "$ -7.00", "Payment Method : CASH",
                                "YOUR TOTAL SAVINGS: $ 1.50", "Leave at the door", "Come again", "Line Total",
                                "Eggs 2 egg"};
    const QStringList receipt = {"SALES RECEIPT", "Receipt Number", "1005", "Date and Time", "2026-03-04"};
    const QStringList invoice = {"SALES INVOICE", "Invoice Number", "1005", "Sent Date : 2026-03-04", "2026-04-04",
                                 "Bob's Garage", "Van", "Ship To :"};
    // Only the taxed templates show these rows.
    const QStringList taxRows = {"Sub Total", "$ 30.00", "$ 3.00", "Line VAT"};

    // The third of a box from the eggs line must never be printed as a decimal.
    const QStringList never = {"0.333333"};
    // Each row's absent list names strings that another mode or tax setting would print; for
    // example, a receipt without tax must show neither "Sub Total" nor "VAT".
    QTest::newRow("receipt with tax") << false << true << common + receipt + taxRows
                                      << never + QStringList{"SALES INVOICE", "Customer:"};
    QTest::newRow("receipt without tax") << false << false << common + receipt
                                         << never + QStringList{"Sub Total", "VAT", "SALES INVOICE"};
    QTest::newRow("invoice with tax") << true << true << common + invoice + taxRows
                                      << never + QStringList{"SALES RECEIPT", "[empty]"};
    QTest::newRow("invoice without tax") << true << false << common + invoice
                                         << never + QStringList{"Sub Total", "VAT", "SALES RECEIPT"};
}

// The values and the report are local. The lambdas capture values by reference, and their
// connections end when the report is destroyed on return, so the answers are only used during
// printToPdf. An empty path means the template did not load.
QString ReceiptPdfTest::print(const SaleDocument& document)
{
    const SaleTemplateValues values(document, SaleTemplateValues::Options());
    ReportEngine report;
    report.recordCounts.append(document.lines.size());
    if (!report.loadTemplate(SaleTemplateValues::templatePath(document.invoiceMode, document.taxEnabled)))
        return QString();
    // A token that SaleTemplateValues does not know yields an invalid QVariant, and the engine's
    // own value is then left untouched.
    connect(&report, &ReportEngine::setValue, this, [&values](int& record, QString& token, QVariant& value, int) {
        const QVariant answer = values.value(record, token);
        if (answer.isValid())
            value = answer;
    });
    connect(&report, &ReportEngine::setValueImage, this,
            [&values](int&, QString& token, QImage& image, int) { values.image(token, &image); });
    // Only a file name is passed, and the returned path joins it to the generic data location,
    // which is where the tests read the PDF from.
    report.printToPdf(QStringLiteral("sale.pdf"), false, false);
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/sale.pdf");
}

// Any missing or unexpected string fails with the whole extracted text in the message, so the
// layout can be read off the failure.
void ReceiptPdfTest::templates()
{
    QFETCH(bool, invoiceMode);
    QFETCH(bool, taxEnabled);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const QString text = pdfText(print(sale(invoiceMode, taxEnabled)));
    for (const QString& expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    for (const QString& unexpected : absent)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" found in:\n") + text));
}

void ReceiptPdfTest::arabicIsMirrored_data()
{
    QTest::addColumn<bool>("invoiceMode");
    QTest::newRow("receipt") << false;
    QTest::newRow("invoice") << true;
}

void ReceiptPdfTest::arabicIsMirrored()
{
    QFETCH(bool, invoiceMode);
    SaleDocument document = sale(invoiceMode, true);
    // The date and product name are set so that they hold digits, dashes, colons and a blank,
    // which a right-to-left layout could reorder.
    document.dateText = QStringLiteral("12-12-2026 23:37:24");
    document.lines[0].productName = QStringLiteral("Cola-330");
    QString path;
    {
        ArabicProgram arabic;
        QVERIFY(arabic.loaded);
        path = print(document);
    }
    // -bbox makes pdftotext give each word with its box, which is what pageWidth and wordLeft read
    // from.
    const QString boxes = pdfToText({QStringLiteral("-bbox"), path});
    const double width = pageWidth(boxes);
    QVERIFY(width > 0);

    // The company block stands on the right, and a line reads from its
    // product on the right to its total on the left.
    QVERIFY2(wordLeft(boxes, QStringLiteral("Corner")) > width / 2, qPrintable(boxes));
    // For a page 600 wide, "Corner" must start past 300, and the product's left edge must lie to
    // the right of the line total's, which must itself be found, that is, above 0.
    const double product = wordLeft(boxes, QStringLiteral("Cola-330"));
    const double lineTotal = wordLeft(boxes, QStringLiteral("20.00"));
    QVERIFY2(lineTotal > 0 && product > lineTotal, qPrintable(boxes));

    // Figures, dates and codes keep their own order.
    const QString text = pdfText(path);
    // These are checked in the simplified text, so each must come out as one unbroken run.
    for (const QString& expected : {QStringLiteral("12-12-2026 23:37:24"), QStringLiteral("Cola-330"),
                                    QStringLiteral("$ 33.00"), QStringLiteral("$ -7.00"), QStringLiteral("1005")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
}

TILLVANE_TEST_MAIN(ReceiptPdfTest)
#include "tst_receiptpdf.moc"
