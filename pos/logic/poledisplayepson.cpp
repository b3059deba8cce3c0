/*
 * Drives a display of the Epson command set through fixed command bytes and the text, flushing
 * after each group.
 */
#include "pos/logic/poledisplayepson.h"

PoleDisplayEpson::PoleDisplayEpson(QObject* parent)
    : PoleDisplay(parent)
{
}

void PoleDisplayEpson::clearDisplay()
{
    send(QByteArrayLiteral("\x0C\x0B"));
    flush();
    send(QByteArrayLiteral("\x1F\x43\x30\x30"));
    flush();
}

void PoleDisplayEpson::showWelcome(QString text)
{
    clearDisplay();
    send(QByteArrayLiteral("\x1F\x03"));
    flush();
    sendText(text);
}

void PoleDisplayEpson::showLine1(QString text)
{
    clearDisplay();
    sendText(text);
    flush();
}

void PoleDisplayEpson::showLine2(QString text)
{
    send(QByteArrayLiteral("\x0B"));
    send(QByteArrayLiteral("\x0A"));
    send(QByteArrayLiteral("\x18"));
    sendText(text);
    flush();
}

void PoleDisplayEpson::showLine3(QString text)
{
    send(QByteArrayLiteral("\x0B"));
    send(QByteArrayLiteral("\x0A"));
    send(QByteArrayLiteral("\x0A"));
    send(QByteArrayLiteral("\x18"));
    sendText(text);
    flush();
}
