#pragma once

// The sale screen as the main window runs it: in a modal full-screen dialog
// over the main window.

#include "foundation/logic/appcontext.h"
#include "pos/cpos.h"
#include "shell/qposdialog.h"

#include <QGridLayout>
#include <QProcess>
#include <QLabel>
#include <QMainWindow>

struct FullScreenSale
{
    FullScreenSale()
    {
        AppContext::instance()->mainWindow = &home;
        home.show();
        host = new QPOSDialog(&home);
        host->fullScreen = true;
        host->setModal(true);
        auto* layout = new QGridLayout(host);
        pos = new CPOS(host);
        layout->addWidget(pos);
        host->show();
    }
    ~FullScreenSale()
    {
        delete host;
        AppContext::instance()->mainWindow = nullptr;
    }
    QString status() const { return pos->findChild<QLabel*>(QStringLiteral("labelStatus"))->text(); }

    QMainWindow home;
    QPOSDialog* host = nullptr;
    CPOS* pos = nullptr;
};

// The program's windows from the bottom up, as the window manager stacks them.
inline QList<WId> stackingOrder()
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
    xprop.waitForFinished();
    // "_NET_CLIENT_LIST_STACKING: window id # 0x200007, 0x400003"
    const QString listed = QString::fromLatin1(xprop.readAllStandardOutput()).section(QLatin1Char('#'), 1);
    QList<WId> windows;
    for (const QString& id : listed.split(QLatin1Char(','), Qt::SkipEmptyParts))
        windows << WId(id.trimmed().toULong(nullptr, 16));
    return windows;
}

// The window manager stacks the box above the window.
inline bool stackedAbove(const QWidget* box, const QWidget* window)
{
    const QList<WId> order = stackingOrder();
    const int boxAt = order.indexOf(box->winId());
    const int windowAt = order.indexOf(window->winId());
    return boxAt >= 0 && windowAt >= 0 && boxAt > windowAt;
}
