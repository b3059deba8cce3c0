#include "pos/logic/saletemplatevalues.h"
#include "reportengine/reportengine.h"
#include "tests/pos/saledocumentfixture.h"
#include "tests/support/testsupport.h"

#include <QProcess>
#include <QStandardPaths>

// The four sale templates printed to PDF with the sale screen's answers.
class ReceiptPdfTest : public QObject
{
    Q_OBJECT

private slots:
    void templates_data();
    void templates();
};

namespace {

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
    document.taxText = taxEnabled ? QStringLiteral("3.00") : QStringLiteral("0.00");
    document.totalDiscount = 1.5;
    document.lines << saleLine(QStringLiteral("1"), QStringLiteral("Cola"), 2, 10, 0, 20, taxEnabled ? 2 : 0)
                   << saleLine(QStringLiteral("2"), QStringLiteral("Bread"), 1, 10, 0, 10, taxEnabled ? 1 : 0);
    return document;
}

QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished();
    // Captions wrap in their boxes.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

void ReceiptPdfTest::templates_data()
{
    QTest::addColumn<bool>("invoiceMode");
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    const QStringList common = {"Corner Shop", "1 Main Street", "Ph: 555", "Cola", "Bread", "20.00", "10.00",
                                "$ 33.00", "$ 40", "$ -7.00", "Payment Method : CASH",
                                "YOUR TOTAL SAVINGS: $ 1.50", "Leave at the door", "Come again", "Line Total"};
    const QStringList receipt = {"SALES RECEIPT", "Receipt Number", "1005", "Date and Time", "2026-03-04"};
    const QStringList invoice = {"SALES INVOICE", "Invoice Number", "1005", "Sent Date : 2026-03-04", "2026-04-04",
                                 "Bob's Garage", "Van", "Ship To :"};
    const QStringList taxRows = {"Sub Total", "$ 30.00", "$ 3.00", "Line VAT"};

    QTest::newRow("receipt with tax") << false << true << common + receipt + taxRows
                                      << QStringList{"SALES INVOICE", "Customer:"};
    QTest::newRow("receipt without tax") << false << false << common + receipt
                                         << QStringList{"Sub Total", "VAT", "SALES INVOICE"};
    QTest::newRow("invoice with tax") << true << true << common + invoice + taxRows
                                      << QStringList{"SALES RECEIPT", "[empty]"};
    QTest::newRow("invoice without tax") << true << false << common + invoice
                                         << QStringList{"Sub Total", "VAT", "SALES RECEIPT"};
}

void ReceiptPdfTest::templates()
{
    QFETCH(bool, invoiceMode);
    QFETCH(bool, taxEnabled);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);

    const SaleDocument document = sale(invoiceMode, taxEnabled);
    const SaleTemplateValues values(document, SaleTemplateValues::Options());
    ReportEngine report;
    report.recordCounts.append(document.lines.size());
    QVERIFY(report.loadTemplate(SaleTemplateValues::templatePath(invoiceMode, taxEnabled)));
    connect(&report, &ReportEngine::setValue, this, [&values](int& record, QString& token, QVariant& value, int) {
        const QVariant answer = values.value(record, token);
        if (answer.isValid())
            value = answer;
    });
    connect(&report, &ReportEngine::setValueImage, this,
            [&values](int&, QString& token, QImage& image, int) { values.image(token, &image); });
    report.printToPdf(QStringLiteral("sale.pdf"), false, false);

    const QString text =
        pdfText(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/sale.pdf"));
    for (const QString& expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    for (const QString& unexpected : absent)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" found in:\n") + text));
}

TILLVANE_TEST_MAIN(ReceiptPdfTest)
#include "tst_receiptpdf.moc"
