#include "pos/logic/poledisplaylci.h"

PoleDisplayLCI::PoleDisplayLCI(QObject* parent)
    : PoleDisplay(parent)
{
}

void PoleDisplayLCI::clearDisplay()
{
    send(QByteArrayLiteral("\x1F\x14\x11"));
    flush();
}

void PoleDisplayLCI::showWelcome(QString text)
{
    // This sequence differs from clearDisplay's only in its last byte.
    send(QByteArrayLiteral("\x1F\x14\x05"));
    flush();
    sendText(text);
    flush();
}

void PoleDisplayLCI::showLine1(QString text)
{
    clearDisplay();
    sendText(text);
    flush();
}

void PoleDisplayLCI::showLine2(QString text)
{
    send(QByteArrayLiteral("\x0D\x0A"));
    sendText(text);
    flush();
}

void PoleDisplayLCI::showLine3(QString text)
{
    showLine2(text);
}
