#pragma once

#include <QObject>
#include <QSerialPort>
#include <QString>

// A customer pole display on a serial line, written and never read. The base
// opens the port and formats the labelled lines; each driver speaks one
// command set.
class PoleDisplay : public QObject
{
    Q_OBJECT

public:
    explicit PoleDisplay(QObject* parent = nullptr);
    ~PoleDisplay() override;

    // The settings' texts of the port parameters; unknown data-bits, parity,
    // stop-bits and flow-control texts leave the port's own default.
    bool openPort(QString port, QString baudRate, QString dataBits, QString parity, QString stopBits,
                  QString flowControl, int lineCount, int charsPerLine);

    virtual void clearDisplay() = 0;
    virtual void showWelcome(QString text) = 0;
    virtual void showLine1(QString text) = 0;
    virtual void showLine2(QString text) = 0;
    virtual void showLine3(QString text) = 0;
    virtual void showPaid(QString amount);
    virtual void showTotal(QString amount);
    virtual void showPrice(QString amount);
    virtual void showDue(QString amount);

    QString formatPaidLine(const QString& value) const;
    QString formatTotalLine(const QString& value) const;
    QString formatPriceLine(const QString& value) const;
    QString formatDueLine(const QString& value) const;

protected:
    // Writes the bytes while the port is open.
    void send(const QByteArray& bytes);
    // The text's UTF-8 bytes up to its first zero byte.
    void sendText(const QString& text);
    void flush();

    QSerialPort serialPort;
    bool isOpen = false;
    int lineCount = 0;
    int charsPerLine = 0;
    QString paidLabel;
    QString dueLabel;
    QString priceLabel;
    QString totalLabel;

private:
    QString formatLine(const QString& label, const QString& value) const;
};

// The driver of a command set (0 LCI, 1 Epson, 2 Emax, 3 IEE); null for any
// other number. Defined beside the drivers, in poledisplaydrivers.cpp.
PoleDisplay* createPoleDisplay(int commandSet, QObject* parent);
