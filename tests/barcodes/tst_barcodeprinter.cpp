/*
 * Prints label sheets through BarcodePrinter into the PDF at sheetPath and reads them back with
 * LabelReader's external PDF and barcode tools. init clears settings and removes the old PDF
 * before each test, so a file that exists afterwards was written by that test's own print. The
 * tests cover copy order, page breaks, decoding per symbology, where the name and price lines end
 * and the bars begin, zint's error text printed in place of a bad symbol, refused settings and the
 * on-screen preview.
 */
#include "barcodes/barcodeprinter.h"
#include "barcodes/logic/labelsheet.h"
#include "foundation/logic/appcontext.h"
#include "tests/barcodes/labelreader.h"
#include "tests/support/testsupport.h"

#include <QFile>
#include <QLabel>
#include <QSettings>
#include <zint.h>

using namespace LabelReader;

namespace {

const int kCode128 = 20;
const int kEan13 = 13;
const int kQrCode = 58;
const int kDataMatrix = 71;

LabelSettings sheet(int symbology = kCode128)
{
    LabelSettings settings = generatorDefaults();
    settings.symbology = symbology;
    return settings;
}

// Names and prices are padded to one entry per code, so a test may pass fewer or none.
bool print(const LabelSettings& s, const QStringList& codes, QStringList names = {}, QStringList prices = {})
{
    BarcodePrinter printer;
    return printer.printLabels(s.symbology, s.spacing, s.width, s.height, s.quantity, s.rows, s.columns, codes,
                               LabelSheet::padded(names, codes.size()), LabelSheet::padded(prices, codes.size()),
                               s.printName, s.printPrice, s.fontSize);
}

// zint's own verdict on a code: its result and its message.
QPair<int, QString> zintVerdict(int symbology, const QString& code)
{
    zint_symbol* symbol = ZBarcode_Create();
    symbol->symbology = symbology;
    symbol->option_1 = 0;
    symbol->input_mode = UNICODE_MODE;
    const QByteArray data = code.toUtf8();
    // Results below ZINT_ERROR are warnings under which zint still encodes.
    const int result = ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(data.constData()), data.size());
    // errtxt is copied before ZBarcode_Delete frees the symbol.
    const QString text = QString::fromUtf8(symbol->errtxt);
    ZBarcode_Delete(symbol);
    return {result, text};
}

// The first row of the image, within the columns, that holds a dark pixel; -1 for none.
int firstDarkRow(const QImage& image, int left, int right, int from, int to)
{
    // Bounded by the image height as well, so to may point past the bottom.
    for (int y = from; y < to && y < image.height(); ++y) {
        for (int x = left; x < right; ++x) {
            // A gray value below 128 counts as dark, so light anti-aliased edges are ignored.
            if (qGray(image.pixel(x, y)) < 128)
                return y;
        }
    }
    return -1;
}

} // namespace

class BarcodePrinterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void copiesFollowOneAnother();
    void pages_data();
    void pages();
    void symbologiesDecode_data();
    void symbologiesDecode();
    void textLines_data();
    void textLines();
    void invalidCodePrintsZintsError();
    void refusedSettingsWriteNothing();
    void previewPlacesOneLabel();

private:
    // The sheet's path, read afresh by init before each test.
    QString pdf;
};

void BarcodePrinterTest::init()
{
    // Keeps settings such as CURRENCY_SYMBOL from textLines out of later tests.
    TestSupport::clearSettings();
    pdf = BarcodePrinter::sheetPath();
    // Removing the old sheet lets refusedSettingsWriteNothing tell whether anything was written.
    QFile::remove(pdf);
}

void BarcodePrinterTest::copiesFollowOneAnother()
{
    LabelSettings settings = sheet();
    settings.quantity = 3;
    QVERIFY(print(settings, {"11", "12"}, {"Oats", "Tea"}, {"2.50", "3.00"}));
    QCOMPARE(pageCount(pdf), 1);
    // Seven slots are read: 2 codes x 3 copies fill six, and the empty seventh decodes to an empty
    // string.
    QCOMPARE(decodeLabels(pdf, 1, 7, settings), QStringList({"11", "11", "11", "12", "12", "12", ""}));
}

void BarcodePrinterTest::pages_data()
{
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("firstSlot");
    QTest::addColumn<QStringList>("lastPage"); // what the slots from firstSlot on the last page decode to
    // 40 labels fill slots 0 to 39 of one page; slots 36 to 39 form its last row and decode to 37
    // to 40.
    QTest::newRow("40 labels fill one page") << 40 << 1 << 36 << QStringList{"37", "38", "39", "40"};
    // The 41st label starts page 2 at slot 0, and slot 1 there is empty.
    QTest::newRow("41 labels make two") << 41 << 2 << 0 << QStringList{"41", ""};
}

void BarcodePrinterTest::pages()
{
    QFETCH(int, labels);
    QFETCH(int, pages);
    QFETCH(int, firstSlot);
    QFETCH(QStringList, lastPage);
    QStringList codes;
    for (int i = 1; i <= labels; ++i)
        codes << QString::number(i);
    const LabelSettings settings = sheet();
    QVERIFY(print(settings, codes));
    QCOMPARE(pageCount(pdf), pages);
    // decodeLabels reads from slot 0, so mid drops the slots before firstSlot.
    QCOMPARE(decodeLabels(pdf, pages, firstSlot + lastPage.size(), settings).mid(firstSlot), lastPage);
}

void BarcodePrinterTest::symbologiesDecode_data()
{
    QTest::addColumn<int>("symbology");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("decoder");
    QTest::addColumn<QString>("read");
    // The code is given without its check digit; the decoder reads all thirteen digits, ending in
    // 7.
    QTest::newRow("EAN-13 with its check digit") << kEan13 << "590123412345"
                                                 << "zbarimg"
                                                 << "5901234123457";
    QTest::newRow("QR") << kQrCode << "TILL-0042 Oat milk"
                        << "zbarimg"
                        << "TILL-0042 Oat milk";
    QTest::newRow("Data Matrix") << kDataMatrix << "TILL-0042"
                                 << "dmtxread"
                                 << "TILL-0042";
    // zint warns that it converted to Shift JIS without an ECI, and still encodes.
    QTest::newRow("QR with a warning") << kQrCode << "Ж-42"
                                       << "zbarimg"
                                       << "Ж-42";
}

void BarcodePrinterTest::symbologiesDecode()
{
    QFETCH(int, symbology);
    QFETCH(QString, code);
    QFETCH(QString, decoder);
    // The code must be one zint accepts, possibly with a warning, so a failure points at printing
    // rather than at the input.
    QVERIFY(zintVerdict(symbology, code).first < ZINT_ERROR);
    // Square symbols without a quiet zone, as one would set them up for these.
    LabelSettings settings = sheet(symbology);
    settings.spacing = 0;
    settings.width = 200;
    settings.height = 200;
    settings.rows = 5;
    settings.printName = false;
    settings.printPrice = false;
    QVERIFY(print(settings, {code}));
    // The first label is cut out at labelBox 0, scaled to the 300 dpi render, and read with the
    // row's decoder.
    QTEST(decode(renderPage(pdf, 1), at300(labelBox(0, settings)), decoder), "read");
}

void BarcodePrinterTest::textLines_data()
{
    QTest::addColumn<bool>("printName");
    QTest::addColumn<bool>("printPrice");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("symbolTop");
    QTest::newRow("long name cut, price with its symbol") << true << true << "Organic Oat Milk 1L"
                                                          << "2.50" << QStringList{"Organic Oat M..", "Kr2.50"} << 50;
    QTest::newRow("15 characters whole") << true << true << "Organic Oat 1 L"
                                         << "2.50" << QStringList{"Organic Oat 1 L", "Kr2.50"} << 50;
    // Without a name the price takes the first line, and the bars start at 25 instead of 50.
    QTest::newRow("price alone sits at the top") << false << true << "Oats"
                                                 << "2.50" << QStringList{"Kr2.50", ""} << 25;
    // An empty price still prints the currency symbol.
    QTest::newRow("empty price prints the symbol alone") << false << true << ""
                                                         << "" << QStringList{"Kr", ""} << 25;
    // With no lines the bars begin at the label's top.
    QTest::newRow("no lines") << false << false << "Oats"
                              << "2.50" << QStringList{"", ""} << 0;
}

void BarcodePrinterTest::textLines()
{
    QFETCH(bool, printName);
    QFETCH(bool, printPrice);
    QFETCH(QString, name);
    QFETCH(QString, price);
    QFETCH(int, symbolTop);
    AppContext::instance()->settings->setValue(QStringLiteral("CURRENCY_SYMBOL"), QStringLiteral("Kr"));
    LabelSettings settings = sheet();
    settings.printName = printName;
    settings.printPrice = printPrice;
    // The second label shows where the first's lines end.
    QVERIFY(print(settings, {"11", "12"}, {name, name}, {price, price}));
    const QRect second = labelBox(1, settings);
    QStringList lines;
    for (int line = 0; line < 2; ++line)
        lines << textIn(pdf, 1, QRect(second.x(), second.y() + 25 * line, second.width(), 20));
    QTEST(lines, "lines");

    // Bars start where the lines end, not in the gap under the last line.
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    // Rendered at the sheet's own resolution, so labelBox coordinates work directly as pixels.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(LabelSheet::kResolution), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    // The search starts 4 rows above the expected top, so the text lines higher up are not taken
    // for bars, while bars drawn early in the gap are still found.
    const int top = firstDarkRow(page, second.x(), second.right(), second.y() + symbolTop - 4, second.bottom());
    // One pixel either way is allowed for rendering; on failure the message gives the found top
    // relative to the label.
    QVERIFY2(qAbs(top - (second.y() + symbolTop)) <= 1, qPrintable(QString::number(top - second.y())));
}

void BarcodePrinterTest::invalidCodePrintsZintsError()
{
    // The expected text is zint's own message for letters in an EAN-13 code.
    const QString error = zintVerdict(kEan13, QStringLiteral("ABC")).second;
    QVERIFY(error.startsWith(QLatin1String("Error ")));
    LabelSettings settings = sheet(kEan13);
    QVERIFY(print(settings, {"ABC", "590123412345"}));
    const QRect first = labelBox(0, settings);
    // Below the 50 pixels of name and price lines, the label holds zint's message instead of bars;
    // simplified folds whitespace the way textIn does.
    QCOMPARE(textIn(pdf, 1, first.adjusted(0, 50, 0, 0)), error.simplified());
    // The next label is not affected.
    QCOMPARE(decodeLabels(pdf, 1, 2, settings).last(), QStringLiteral("5901234123457"));
}

void BarcodePrinterTest::refusedSettingsWriteNothing()
{
    LabelSettings settings = sheet();
    settings.rows = 0;
    // Also fails the test if no such warning is emitted.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Labels not printed")));
    QVERIFY(!print(settings, {"11"}));
    // init removed the file, so its absence shows the refusal came before any writing.
    QVERIFY(!QFile::exists(pdf));
}

void BarcodePrinterTest::previewPlacesOneLabel()
{
    QLabel target;
    target.resize(400, 300);
    BarcodePrinter printer;
    // Name and price are empty here, so the symbol gets the label's whole height.
    printer.preview(&target, kCode128, 10, 215, 100, QStringLiteral("11"), QString(), QString(), true, true, 12);
    QImage image = target.pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), QSize(400, 300));
    // Without name and price the symbol takes the label's whole height from y = 10,
    // centred: x = (400 - 215) / 2 = 92.
    QCOMPARE(firstDarkRow(image, 0, 400, 0, 300), 10);
    // Nothing is dark from row 111 down, past the 100-pixel label that starts at 10.
    QCOMPARE(firstDarkRow(image, 0, 400, 111, 300), -1);
    // Nothing is dark left of x = 92 or right of 92 + 215 = 307.
    QCOMPARE(firstDarkRow(image, 0, 92, 0, 300), -1);
    QCOMPARE(firstDarkRow(image, 92 + 215, 400, 0, 300), -1);

    // A label wider than the preview gets a pixmap that holds all of it.
    printer.preview(&target, kCode128, 10, 600, 100, QStringLiteral("11"), QStringLiteral("Oats"), QString(), true,
                    true, 12);
    // The pixmap widens to 600 but keeps the target's height of 300.
    QCOMPARE(target.pixmap(Qt::ReturnByValue).size(), QSize(600, 300));

    // No code yet (the dialog opens so): a blank preview, not the encoder's "No input data".
    printer.preview(&target, kCode128, 10, 215, 100, QString(), QStringLiteral("Oats"), QStringLiteral("2.50"), true,
                    true, 12);
    image = target.pixmap(Qt::ReturnByValue).toImage();
    QCOMPARE(image.size(), QSize(400, 300));
    // The empty code leaves the whole pixmap without dark pixels, name and price included.
    QCOMPARE(firstDarkRow(image, 0, 400, 0, 300), -1);
}

TILLVANE_TEST_MAIN(BarcodePrinterTest)
#include "tst_barcodeprinter.moc"
