#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSerialPort>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

// A pseudo-terminal pair made by socat: what is written to the display end can
// be read at the reader end, as a pole display would receive it.
class PtyPair
{
public:
    ~PtyPair()
    {
        m_reader.close();
        m_socat.terminate();
        m_socat.waitForFinished(3000);
    }

    bool start()
    {
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + displayEnd(),
                                                QStringLiteral("pty,raw,echo=0,link=") + readerEnd()});
        if (!m_socat.waitForStarted(3000))
            return false;
        QElapsedTimer timer;
        timer.start();
        while (!(QFileInfo::exists(displayEnd()) && QFileInfo::exists(readerEnd()))) {
            if (timer.elapsed() > 3000)
                return false;
            QThread::msleep(10);
        }
        m_reader.setPortName(readerEnd());
        return m_reader.open(QIODevice::ReadOnly);
    }

    QString displayEnd() const { return m_dir.filePath(QStringLiteral("display")); }
    QString readerEnd() const { return m_dir.filePath(QStringLiteral("reader")); }

    // Everything received until at least expectedSize bytes arrived, or the time
    // ran out, and then whatever follows within a short while.
    QByteArray read(int expectedSize, int timeoutMs = 3000)
    {
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        while (received.size() < expectedSize && timer.elapsed() < timeoutMs) {
            // A write left unflushed goes out when the writer's event loop runs,
            // which may also have read what arrived already.
            QCoreApplication::processEvents();
            received += m_reader.readAll();
            if (received.size() < expectedSize && m_reader.waitForReadyRead(20))
                received += m_reader.readAll();
        }
        return received + readRest(100);
    }

    QByteArray readRest(int timeoutMs)
    {
        QByteArray received;
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QCoreApplication::processEvents();
            received += m_reader.readAll();
            if (m_reader.waitForReadyRead(20))
                received += m_reader.readAll();
        }
        return received;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_socat;
    QSerialPort m_reader;
};
