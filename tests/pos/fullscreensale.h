#pragma once

// The sale screen as the main window runs it: in a modal full-screen dialog
// over the main window.

#include "foundation/logic/appcontext.h"
#include "pos/cpos.h"
#include "shell/qposdialog.h"

#include <QGridLayout>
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
