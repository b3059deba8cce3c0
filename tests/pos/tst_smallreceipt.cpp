/*
 * Checks that SmallReceipt turns a SaleDocument into a narrow one-page receipt. One test checks
 * the paper size it works out; the others check what a PDF it prints contains. Every PDF check
 * calls print(), which writes receipt.pdf into the shared temporary directory and returns its
 * path. run() then feeds that path to pdfinfo or pdftotext and keeps only the tool's standard
 * output. wordTop() reads vertical positions out of the -bbox HTML. sale() builds the three-line
 * sale that most rows change only a little, so its figures are the source of the expected strings.
 */
#include "pos/smallreceipt.h"
#include "tests/pos/mirroredprint.h"
#include "tests/pos/saledocumentfixture.h"
#include "tests/support/testsupport.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

class SmallReceiptTest : public QObject
{
    Q_OBJECT

private slots:
    void paperSize_data();
    void paperSize();
    void pdfPageIsThePaper();
    void text_data();
    void text();
    void longNameIsElidedAmountsAreNot();
    void returnedLineSaysSo();
    void upsideDown();
    void arabicIsMirrored();

private:
    // Calls setupPage() before paint() on a PDF QPrinter, so the page size comes from the receipt
    // and is not the printer default.
    QString print(const SaleDocument& document, const SmallReceiptLayout& layout = SmallReceiptLayout());

    // One directory serves every test and is removed when the test object goes; each print()
    // reuses the same file name inside it.
    QTemporaryDir dir;
};

namespace {

// Every line gets "1" as the first argument to saleLine; the other figures are stored as given and
// are not worked out from one another, so the caller must keep price, subtotal and tax consistent.
SaleDocumentLine line(const QString& name, double quantity, double price, double taxRate, double subTotal,
                      double tax)
{
    return saleLine(QStringLiteral("1"), name, quantity, price, taxRate, subTotal, tax);
}

// A sale of 33.00 with 2.27 tax, paid with 40.
SaleDocument sale()
{
    SaleDocument document = paidSale();
    document.dateText = QStringLiteral("2026-03-04");
    document.timeStampText = QStringLiteral("2026-03-04 10:20:30");
    document.servedBy = QStringLiteral("anna");
    document.customerName = QStringLiteral("Bob");
    document.taxName = QStringLiteral("Sales Tax");
    document.taxText = QStringLiteral("2.27");
    document.notes = QStringLiteral("Deliver Friday");
    document.lines << line(QStringLiteral("Cola"), 2, 10, 10, 20, 2);
    SaleDocumentLine eggs = line(QStringLiteral("Eggs"), 1, 8, 0, 8, 0);
    eggs.subItems = 6;
    eggs.itemsPerUnit = 12;
    eggs.unitName = QStringLiteral("Box");
    eggs.printUnitName = true;
    document.lines << eggs;
    document.lines << line(QStringLiteral("Repair"), 1, 2.73, 10, 2.73, 0.27);
    return document;
}

// Only standard output is returned, and waitForFinished() uses its default time limit. A tool that
// is missing or fails gives an empty or partial string, so the checks that follow fail and print
// that string.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The top of the first word of a text, in points from the top of the page.
double wordTop(const QString& bboxHtml, const QString& word)
{
    // Matches a bbox element whose text is exactly the word and captures its yMin. If nothing
    // matches, the empty capture converts to 0, which the callers' comparisons then see as the top
    // of the page.
    const QRegularExpression pattern(QStringLiteral("yMin=\"([0-9.]+)\"[^>]*>") + QRegularExpression::escape(word)
                                     + QStringLiteral("<"));
    return pattern.match(bboxHtml).captured(1).toDouble();
}

} // namespace

QString SmallReceiptTest::print(const SaleDocument& document, const SmallReceiptLayout& layout)
{
    const QString path = dir.filePath(QStringLiteral("receipt.pdf"));
    // Removing the earlier PDF first means a failed print cannot leave a previous test's receipt
    // to be read.
    QFile::remove(path);
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const SmallReceipt receipt(document, layout);
    receipt.setupPage(&printer);
    receipt.paint(&printer);
    return path;
}

void SmallReceiptTest::paperSize_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("promo");
    QTest::addColumn<int>("marginTop");
    QTest::addColumn<double>("length");

    // The rows imply the rules. At 58 mm width, an empty sale is 120 mm long and each product line
    // adds 5 (3 lines give 135). Each non-blank promotion line adds 5 more: "Thank you / Come
    // again" gives 145, while the blank lines around "Thank you" add nothing, giving 140. Raising
    // the top margin from 15 to 30 adds the 15 to give 150.
    QTest::newRow("three lines") << 3 << "" << 15 << 135.0;
    QTest::newRow("empty sale") << 0 << "" << 15 << 120.0;
    QTest::newRow("two promotion lines, CR LF between") << 3 << "Thank you\r\nCome again" << 15 << 145.0;
    QTest::newRow("blank promotion lines do not count") << 3 << "\n\nThank you\n\n" << 15 << 140.0;
    QTest::newRow("top margin lengthens") << 3 << "" << 30 << 150.0;
}

void SmallReceiptTest::paperSize()
{
    QFETCH(int, lines);
    QFETCH(QString, promo);
    QFETCH(int, marginTop);
    QFETCH(double, length);
    SaleDocument document = sale();
    // mid() keeps at most `lines` lines, and the loop pads by repeating the first one. With 0
    // lines the loop never runs, so first() is never called on the empty list.
    document.lines = document.lines.mid(0, lines);
    while (document.lines.size() < lines)
        document.lines << document.lines.first();
    document.promoMessage = promo;
    SmallReceiptLayout layout;
    layout.paperWidth = 58;
    layout.marginTop = marginTop;
    QCOMPARE(SmallReceipt(document, layout).paperSize(), QSizeF(58, length));
}

void SmallReceiptTest::pdfPageIsThePaper()
{
    const QString info = run(QStringLiteral("pdfinfo"), {print(sale())});
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    // 76 by 135 millimetres.
    QVERIFY2(qAbs(size.captured(1).toDouble() - 76 / 25.4 * 72) < 1, qPrintable(size.captured(0)));
    QVERIFY2(qAbs(size.captured(2).toDouble() - 135 / 25.4 * 72) < 1, qPrintable(size.captured(0)));
    QVERIFY2(QRegularExpression(QStringLiteral("Pages:\\s+1\n")).match(info).hasMatch(), qPrintable(info));
}

void SmallReceiptTest::text_data()
{
    QTest::addColumn<bool>("taxEnabled");
    QTest::addColumn<double>("savings");
    QTest::addColumn<QString>("promo");
    QTest::addColumn<bool>("printLogo");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");

    // Cola is 2 × 10 at 10 %, shown as a unit price of 11.00 and a line of 22.00. Eggs show 1 unit
    // plus 6 of 12 sub-items as "1 6/12 Box". Paid 40 against 33.00 gives an amount due of 33 − 40
    // = −7.00.
    const QStringList always = {"Corner Shop",           "1 Main Street",       "Ph: 555",
                                "Date : 2026-03-04 10:20:30", "Receipt Nr. : 1005", "Customer : Bob",
                                "Served By : anna",      "Qty",                 "Unit Price",
                                "Cola",                "11.00",
                                "22.00",                 "1 6/12 Box",             "Eggs",
                                "8.00",                  "Grand Total: $ 33.00", "Paid: $ 40",
                                "Amount Due: $ -7.00",   "Payment Method: CASH", "Deliver Friday"};
    // Sub Total 30.73 is 20 + 8 + 2.73 and the tax 2.27 is 2 + 0 + 0.27. With no savings the
    // discount line must not appear.
    QTest::newRow("with tax") << true << 0.0 << "" << false
                              << always + QStringList{"Sub Total: $ 30.73", "Total Sales Tax: $ 2.27"}
                              << QStringList{"Total Discount"};
    // With tax switched off, both the subtotal and the tax line disappear, while the grand total
    // stays.
    QTest::newRow("without tax") << false << 0.0 << "" << false << always
                                 << QStringList{"Sub Total", "Total Sales Tax"};
    QTest::newRow("savings and promotion") << true << 1.5 << "Thank you\r\nCome again" << false
                                           << always + QStringList{"Total Discount: $ 1.50", "Thank you", "Come again"}
                                           << QStringList();
    QTest::newRow("with logo") << true << 0.0 << "" << true << always << QStringList();
}

void SmallReceiptTest::text()
{
    QFETCH(bool, taxEnabled);
    QFETCH(double, savings);
    QFETCH(QString, promo);
    QFETCH(bool, printLogo);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    SaleDocument document = sale();
    document.taxEnabled = taxEnabled;
    document.totalDiscount = savings;
    document.promoMessage = promo;
    document.companyLogo = QImage(QStringLiteral(":/resources/images/logos/sample_logo.png"));
    // If the resource image cannot be loaded, a plain 300 × 150 image is used instead, so the logo
    // row is still drawn when printLogo is set.
    if (document.companyLogo.isNull()) {
        document.companyLogo = QImage(300, 150, QImage::Format_RGB32);
        document.companyLogo.fill(Qt::darkBlue);
    }
    SmallReceiptLayout layout;
    layout.printLogo = printLogo;

    const QString text = run(QStringLiteral("pdftotext"), {print(document, layout), QStringLiteral("-")});
    for (const QString& expected : present)
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
    for (const QString& unexpected : absent)
        QVERIFY2(!text.contains(unexpected), qPrintable(unexpected + QStringLiteral(" found in:\n") + text));
}

void SmallReceiptTest::longNameIsElidedAmountsAreNot()
{
    SaleDocument document = sale();
    // Index 2 is the Repair line. Its name must be cut short with an ellipsis (U+2026) so that its
    // end, "new seals", does not print.
    document.lines[2].productName = QStringLiteral("Repair of the espresso machine including descaling and new seals");
    const QString text = run(QStringLiteral("pdftotext"), {print(document), QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Repair")) && text.contains(QChar(0x2026)), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("new seals")));
    // The Repair line total with tax, 2.73 + 0.27 = 3.00, must still appear in full beside the
    // shortened name.
    QVERIFY(text.contains(QStringLiteral("3.00")));
    QVERIFY(text.contains(QStringLiteral("Grand Total: $ 33.00")));
}

void SmallReceiptTest::returnedLineSaysSo()
{
    SaleDocument document = sale();
    // Only the Cola line is marked returned, so only it may carry the "Returned:" prefix.
    document.lines[0].returned = true;
    const QString text = run(QStringLiteral("pdftotext"), {print(document), QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Returned: Cola")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Returned: Eggs")), qPrintable(text));
}

void SmallReceiptTest::upsideDown()
{
    SmallReceiptLayout layout;
    const QString upright = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), print(sale(), layout),
                                                             QStringLiteral("-")});
    // A smaller yMin is higher on the page, so upright the date line sits above the grand total.
    QVERIFY(wordTop(upright, QStringLiteral("Date")) < wordTop(upright, QStringLiteral("Grand")));
    layout.upsideDown = true;
    const QString rotated = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), print(sale(), layout),
                                                             QStringLiteral("-")});
    // Turned upside down, the same two words must swap their order on the page.
    QVERIFY2(wordTop(rotated, QStringLiteral("Date")) > wordTop(rotated, QStringLiteral("Grand")),
             qPrintable(rotated));
}

void SmallReceiptTest::arabicIsMirrored()
{
    QString path;
    {
        // The ArabicProgram lives only for the print: the receipt is laid out while it is active,
        // and the PDF is read after it has gone. loaded must be true, or the printed receipt tests
        // nothing.
        ArabicProgram arabic;
        QVERIFY(arabic.loaded);
        path = print(sale());
    }
    const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const double width = pageWidth(boxes);
    QVERIFY(width > 0);
    // A line reads from its quantity and product on the right to its total on
    // the left, all on the paper; the totals stand on the left.
    const double product = wordLeft(boxes, QStringLiteral("Cola"));
    // In the mirrored receipt the product name sits to the right of its unit price but still
    // inside the page width; the unit price 11.00 stands right of the line total 22.00.
    QVERIFY2(product > wordLeft(boxes, QStringLiteral("11.00")) && product < width, qPrintable(boxes));
    QVERIFY2(wordLeft(boxes, QStringLiteral("11.00")) > wordLeft(boxes, QStringLiteral("22.00")), qPrintable(boxes));
    // The grand total, 33.00, must start in the left half of the page.
    QVERIFY2(wordLeft(boxes, QStringLiteral("33.00")) < width / 2, qPrintable(boxes));
    // The time stamp and amounts keep their own order.
    const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    // Dates and signed amounts must not be reordered by the right-to-left layout; the minus in "$
    // -7.00" stays in front.
    for (const QString& expected : {QStringLiteral("2026-03-04 10:20:30"), QStringLiteral("$ 33.00"),
                                    QStringLiteral("$ -7.00")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" missing in:\n") + text));
}

TILLVANE_TEST_MAIN(SmallReceiptTest)
#include "tst_smallreceipt.moc"
