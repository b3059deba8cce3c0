/*
 * Checks the bytes that pole display drivers write and the lines they format. openDisplay creates
 * a driver for a command set and opens it on the display end of a pseudo-terminal pair. Each test
 * calls the clear, welcome, price and total commands and reads the other end against byte strings
 * built from hex. Other tests cover the line width and what happens when the driver is opened a
 * second time. They also cover a port that another QSerialPort already holds, which must raise one
 * message box and produce no output, and command set numbers 4 and -1, which yield no driver.
 */
#include "pos/logic/poledisplay.h"
#include "tests/pos/ptypair.h"
#include "tests/support/testsupport.h"

#include <QWidget>

#include <memory>

namespace {

// Creates the driver with no parent and opens it with fixed serial settings and the given
// characters per line; it returns null when openPort fails, so callers can QVERIFY the pointer.
std::unique_ptr<PoleDisplay> openDisplay(int commandSet, const QString& port, int charsPerLine = 20)
{
    std::unique_ptr<PoleDisplay> display(createPoleDisplay(commandSet, nullptr));
    if (!display->openPort(port, QStringLiteral("9600"), QStringLiteral("8"), QStringLiteral("NONE"),
                           QStringLiteral("1"), QStringLiteral("NONE"), 2, charsPerLine))
        return nullptr;
    return display;
}

// Turns a hex string such as "1f1411" into its raw bytes, so that control sequences can be written
// in the expected streams as they appear on the wire.
QByteArray bytes(const char* hex)
{
    return QByteArray::fromHex(hex);
}

} // namespace

class PoleDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    void byteStream_data();
    void byteStream();
    void texts();
    void lineFormatting();
    void openingTwiceKeepsTheWidth();
    void unopenablePort();
    void unknownCommandSet();
};

// Each row gives a command set, the bytes expected after clearDisplay and showWelcome, and the
// bytes expected after showPrice and showTotal.
void PoleDisplayTest::byteStream_data()
{
    QTest::addColumn<int>("commandSet");
    QTest::addColumn<QByteArray>("startUp");
    QTest::addColumn<QByteArray>("line");

    const QByteArray welcome("WELCOME");
    // 20 characters: the label, blanks, then the amount.
    const QByteArray price("Price:         10.75");
    // Like the price, this is 20 characters: "Total:" is 6, "21.50" is 5, and 9 blanks lie between
    // them.
    const QByteArray total("Total:         21.50");

    QTest::newRow("LCI") << 0 << bytes("1f1411") + bytes("1f1405") + welcome
                         << bytes("1f1411") + price + bytes("0d0a") + total;
    // The Epson stream holds this clear prefix twice before the welcome text and once more in
    // front of the price line.
    const QByteArray epsonClear = bytes("0c0b") + bytes("1f433030");
    QTest::newRow("Epson") << 1 << epsonClear + epsonClear + bytes("1f03") + welcome
                           << epsonClear + price + bytes("0b0a18") + total;
    // For Emax, each text is followed by one trailing byte, and the two lines start with different
    // three-byte prefixes.
    QTest::newRow("Emax") << 2 << bytes("0d0d212331200d") + bytes("0a0a212334") + welcome + bytes("0d")
                          << bytes("212331") + price + bytes("0d") + bytes("212332") + total + bytes("0d");
    // For IEE the price line has no prefix at all; only a two-byte separator lies between it and
    // the total.
    QTest::newRow("IEE") << 3 << bytes("140c0e") + bytes("140c0e") + welcome << price + bytes("0d0a") + total;
}

void PoleDisplayTest::byteStream()
{
    QFETCH(int, commandSet);
    QFETCH(QByteArray, startUp);
    QFETCH(QByteArray, line);

    PtyPair pty;
    QVERIFY(pty.start());
    std::unique_ptr<PoleDisplay> display = openDisplay(commandSet, pty.displayEnd());
    QVERIFY(display);

    display->clearDisplay();
    display->showWelcome(QStringLiteral("WELCOME"));
    // Reading exactly the expected length leaves the price and total bytes in place for the second
    // comparison.
    QCOMPARE(pty.read(startUp.size()), startUp);

    display->showPrice(QStringLiteral("10.75"));
    display->showTotal(QStringLiteral("21.50"));
    QCOMPARE(pty.read(line.size()), line);
}

void PoleDisplayTest::texts()
{
    PtyPair pty;
    QVERIFY(pty.start());
    std::unique_ptr<PoleDisplay> display = openDisplay(3, pty.displayEnd());
    QVERIFY(display);

    // IEE writes line 1 as it is: UTF-8, and nothing behind an embedded zero.
    display->showLine1(QStringLiteral("Caf\u00e9 ") + QChar(0) + QStringLiteral("hidden"));
    // é is two bytes in UTF-8, so six bytes are expected: C, a, f, those two bytes and the blank.
    // The text after the zero must not arrive.
    const QByteArray expected = QByteArray("Caf\xc3\xa9 ");
    QCOMPARE(pty.read(expected.size()), expected);
}

void PoleDisplayTest::lineFormatting()
{
    PtyPair pty;
    QVERIFY(pty.start());
    std::unique_ptr<PoleDisplay> display = openDisplay(0, pty.displayEnd());
    QVERIFY(display);

    // With 20 characters per line, "Total:" (6) and "12.50" (5) leave 9 blanks; "Paid:" (5) and
    // "1.00" (4) leave 11; "Due:" (4) and "0.00" (4) leave 12.
    QCOMPARE(display->formatTotalLine(QStringLiteral("12.50")), QStringLiteral("Total:") + QString(9, ' ') + "12.50");
    QCOMPARE(display->formatPaidLine(QStringLiteral("1.00")), QStringLiteral("Paid:") + QString(11, ' ') + "1.00");
    QCOMPARE(display->formatDueLine(QStringLiteral("0.00")), QStringLiteral("Due:") + QString(12, ' ') + "0.00");
    // A value filling the rest of the line gets no blank; a longer one is sent whole.
    QCOMPARE(display->formatPriceLine(QStringLiteral("12345678901234")), QStringLiteral("Price:12345678901234"));
    // Fifteen digits after the 6-character label make 21 characters, one more than the width, and
    // the line is neither cut nor padded.
    QCOMPARE(display->formatPriceLine(QStringLiteral("123456789012345")), QStringLiteral("Price:123456789012345"));
}

void PoleDisplayTest::openingTwiceKeepsTheWidth()
{
    PtyPair pty;
    QVERIFY(pty.start());
    // The first open sets 12 characters per line.
    std::unique_ptr<PoleDisplay> display = openDisplay(0, pty.displayEnd(), 12);
    QVERIFY(display);
    // A second open with 4 and 40 in place of 2 and 12 still reports success, but the width stays
    // 12: "Total:" (6) and "1.00" (4) leave 2 blanks.
    QVERIFY(display->openPort(QStringLiteral("NONE"), QStringLiteral("9600"), QStringLiteral("8"), QStringLiteral("NONE"),
                              QStringLiteral("1"), QStringLiteral("NONE"), 4, 40));
    QCOMPARE(display->formatTotalLine(QStringLiteral("1.00")), QStringLiteral("Total:  1.00"));
}

// The display's end of a pair is held by another port, so opening it fails:
// the failure is told once and the closed driver sends nothing at all.
void PoleDisplayTest::unopenablePort()
{
    PtyPair pair;
    QVERIFY(pair.start());
    // Holding the display end open here is what makes the driver's own open fail.
    QSerialPort holder(pair.displayEnd());
    QVERIFY(holder.open(QIODevice::ReadWrite));
    QWidget owner;
    std::unique_ptr<PoleDisplay> display(createPoleDisplay(1, &owner));
    // The responder answers the modal error box with Ok, so openPort can return and the box's
    // title and text can be checked.
    ModalResponder responder;
    responder.answer(QMessageBox::Ok);
    QVERIFY(!display->openPort(pair.displayEnd(), QStringLiteral("9600"), QStringLiteral("8"), QStringLiteral("NONE"),
                               QStringLiteral("1"), QStringLiteral("NONE"), 2, 20));
    QVERIFY(responder.waitDone());
    QCOMPARE(responder.seen.size(), 1);
    QCOMPARE(responder.seen.at(0).title, QStringLiteral("Test"));
    QCOMPARE(responder.seen.at(0).text,
             QStringLiteral("Error occurred while opening serial port. Please check all parameters and try again."));
    display->clearDisplay();
    display->showWelcome(QStringLiteral("WELCOME"));
    display->showPrice(QStringLiteral("1.00"));
    QCOMPARE(pair.readRest(300), QByteArray());
}

void PoleDisplayTest::unknownCommandSet()
{
    // Numbers just past either end of the 0 to 3 range used above give a null pointer.
    QVERIFY(!createPoleDisplay(4, nullptr));
    QVERIFY(!createPoleDisplay(-1, nullptr));
}

TILLVANE_TEST_MAIN(PoleDisplayTest)
#include "tst_poledisplay.moc"
