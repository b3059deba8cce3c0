/*
 * Drives a display of the Emax command set: each line update sends a line command, the text and a
 * closing byte, flushing between the parts.
 */
#include "pos/logic/poledisplayemax.h"

PoleDisplayEmax::PoleDisplayEmax(QObject* parent)
    : PoleDisplay(parent)
{
}

void PoleDisplayEmax::clearDisplay()
{
    send(QByteArrayLiteral("\x0D\x0D\x21\x23\x31\x20\x0D"));
    flush();
}

void PoleDisplayEmax::showWelcome(QString text)
{
    send(QByteArrayLiteral("\x0A\x0A\x21\x23\x34"));
    flush();
    sendText(text);
    send(QByteArrayLiteral("\x0D"));
    flush();
}

void PoleDisplayEmax::showLine1(QString text)
{
    send(QByteArrayLiteral("\x21\x23\x31"));
    flush();
    sendText(text);
    flush();
    send(QByteArrayLiteral("\x0D"));
    flush();
}

void PoleDisplayEmax::showLine2(QString text)
{
    send(QByteArrayLiteral("\x21\x23\x32"));
    flush();
    sendText(text);
    flush();
    send(QByteArrayLiteral("\x0D"));
    flush();
}

void PoleDisplayEmax::showLine3(QString text)
{
    showLine2(text);
}
