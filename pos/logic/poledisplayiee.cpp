#include "pos/logic/poledisplayiee.h"

PoleDisplayIEE::PoleDisplayIEE(QObject* parent)
    : PoleDisplay(parent)
{
}

void PoleDisplayIEE::clearDisplay()
{
    send(QByteArrayLiteral("\x14\x0C\x0E"));
    flush();
}

void PoleDisplayIEE::showWelcome(QString text)
{
    send(QByteArrayLiteral("\x14\x0C\x0E"));
    flush();
    sendText(text);
    flush();
}

void PoleDisplayIEE::showLine1(QString text)
{
    sendText(text);
}

void PoleDisplayIEE::showLine2(QString text)
{
    send(QByteArrayLiteral("\x0D\x0A"));
    flush();
    sendText(text);
    flush();
}

void PoleDisplayIEE::showLine3(QString text)
{
    showLine2(text);
}
