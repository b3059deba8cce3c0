#include "pos/logic/poledisplay.h"

#include "foundation/logic/usernotice.h"

// The labels are plain English texts, not passed through tr().
PoleDisplay::PoleDisplay(QObject* parent)
    : QObject(parent)
    , paidLabel(QStringLiteral("Paid:"))
    , dueLabel(QStringLiteral("Due:"))
    , priceLabel(QStringLiteral("Price:"))
    , totalLabel(QStringLiteral("Total:"))
{
}

PoleDisplay::~PoleDisplay()
{
    // Anything still queued is written out before the port closes.
    if (isOpen) {
        serialPort.flush();
        serialPort.close();
    }
}

bool PoleDisplay::openPort(QString port, QString baudRate, QString dataBits, QString parity, QString stopBits,
                           QString flowControl, int lineCount, int charsPerLine)
{
    // An open port keeps its settings: a second call changes nothing, not even the line count and
    // width.
    if (isOpen)
        return true;
    this->lineCount = lineCount;
    this->charsPerLine = charsPerLine;

    serialPort.setPortName(port);
    // A baud text that is not a number gives 0.
    serialPort.setBaudRate(baudRate.toInt(nullptr, 10));

    switch (dataBits.toInt()) {
    case 5:
        serialPort.setDataBits(QSerialPort::Data5);
        break;
    case 6:
        serialPort.setDataBits(QSerialPort::Data6);
        break;
    case 7:
        serialPort.setDataBits(QSerialPort::Data7);
        break;
    case 8:
        serialPort.setDataBits(QSerialPort::Data8);
        break;
    default:
        break;
    }

    if (parity == QLatin1String("NONE"))
        serialPort.setParity(QSerialPort::NoParity);
    else if (parity == QLatin1String("ODD"))
        serialPort.setParity(QSerialPort::OddParity);
    else if (parity == QLatin1String("EVEN"))
        serialPort.setParity(QSerialPort::EvenParity);
    else if (parity == QLatin1String("MARK"))
        serialPort.setParity(QSerialPort::MarkParity);
    else if (parity == QLatin1String("SPACE"))
        serialPort.setParity(QSerialPort::SpaceParity);

    if (stopBits == QLatin1String("1"))
        serialPort.setStopBits(QSerialPort::OneStop);
    else if (stopBits == QLatin1String("1.5"))
        serialPort.setStopBits(QSerialPort::OneAndHalfStop);
    else if (stopBits == QLatin1String("2"))
        serialPort.setStopBits(QSerialPort::TwoStop);

    if (flowControl == QLatin1String("NONE"))
        serialPort.setFlowControl(QSerialPort::NoFlowControl);
    else if (flowControl == QLatin1String("Hardware"))
        serialPort.setFlowControl(QSerialPort::HardwareControl);
    else if (flowControl == QLatin1String("Software"))
        serialPort.setFlowControl(QSerialPort::SoftwareControl);

    // Only writing is asked for; once open, buffered data in both directions is discarded.
    if (serialPort.open(QIODevice::WriteOnly)) {
        isOpen = true;
        serialPort.clear(QSerialPort::AllDirections);
        return true;
    }
    // On failure the user is told through the display's parent and the port is closed again.
    UserNotice::inform(parent(), tr("Test"),
                       tr("Error occurred while opening serial port. Please check all parameters and try again."));
    serialPort.close();
    return false;
}

void PoleDisplay::showPaid(QString amount)
{
    showLine1(formatPaidLine(amount));
}

void PoleDisplay::showTotal(QString amount)
{
    showLine2(formatTotalLine(amount));
}

void PoleDisplay::showPrice(QString amount)
{
    showLine1(formatPriceLine(amount));
}

void PoleDisplay::showDue(QString amount)
{
    showLine2(formatDueLine(amount));
}

QString PoleDisplay::formatPaidLine(const QString& value) const
{
    return formatLine(paidLabel, value);
}

QString PoleDisplay::formatTotalLine(const QString& value) const
{
    return formatLine(totalLabel, value);
}

QString PoleDisplay::formatPriceLine(const QString& value) const
{
    return formatLine(priceLabel, value);
}

QString PoleDisplay::formatDueLine(const QString& value) const
{
    return formatLine(dueLabel, value);
}

QString PoleDisplay::formatLine(const QString& label, const QString& value) const
{
    // A value too long for the line is sent whole rather than cut.
    const int blanks = qMax(0, charsPerLine - label.length() - value.length());
    // With 20 characters per line, "Total:" and "12.50" get 9 blanks between them and fill the
    // line exactly.
    return label + QString(blanks, QLatin1Char(' ')) + value;
}

void PoleDisplay::send(const QByteArray& bytes)
{
    // A write before openPort, or after a failed one, is dropped.
    if (isOpen)
        serialPort.write(bytes);
}

void PoleDisplay::sendText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    send(bytes);
}

void PoleDisplay::flush()
{
    if (isOpen)
        serialPort.flush();
}
