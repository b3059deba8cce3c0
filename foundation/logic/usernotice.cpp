#include "foundation/logic/usernotice.h"

#include <QDebug>

namespace {

UserNotice::InformHandler& informHandler()
{
    static UserNotice::InformHandler handler;
    return handler;
}

UserNotice::BusyHandler& busyHandler()
{
    static UserNotice::BusyHandler handler;
    return handler;
}

UserNotice::AskHandler& askHandler()
{
    static UserNotice::AskHandler handler;
    return handler;
}

} // namespace

namespace UserNotice {

void setHandlers(InformHandler inform, BusyHandler busy)
{
    informHandler() = std::move(inform);
    busyHandler() = std::move(busy);
}

void inform(QObject* parent, const QString& title, const QString& text)
{
    if (informHandler())
        informHandler()(parent, title, text);
    else
        qDebug().noquote() << title << ":" << text;
}

std::shared_ptr<void> busy(QObject* parent, const QString& text)
{
    if (busyHandler())
        return busyHandler()(parent, text);
    return nullptr;
}

void setAskHandler(AskHandler ask)
{
    askHandler() = std::move(ask);
}

bool ask(QObject* parent, const QString& title, const QString& text)
{
    if (askHandler())
        return askHandler()(parent, title, text);
    qDebug().noquote() << title << ":" << text << ": No";
    return false;
}

} // namespace UserNotice
