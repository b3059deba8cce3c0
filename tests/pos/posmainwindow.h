#pragma once

// The main window over the fixture's databases, as the sale screen's launcher
// and the sales list meet it.

#include "foundation/logic/messagesettings.h"
#include "shell/mainwindow.h"
#include "tests/pos/posfixture.h"
#include "tests/support/testsupport.h"

#include <memory>

// Started with no database chosen (so that the start-up unlocks for the
// administrator without a login), then pointed at the fixture's pair. The
// window loads the tips' flags afresh: the sale screen's welcome tip is off.
inline std::unique_ptr<MainWindow> openAdministratorWindow(PosFixture& fixture)
{
    QSettings* settings = AppContext::instance()->settings;
    settings->setValue(QStringLiteral("SHOW_WELCOME"), 0);
    settings->setValue(QStringLiteral("FIRST_TIME_START"), 0);
    settings->remove(QStringLiteral("ACTIVE_INVENTORY_DB"));
    settings->remove(QStringLiteral("ACTIVE_SALES_DB"));
    TestDatabase::useServerSettings();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
    std::unique_ptr<MainWindow> window;
    {
        ModalResponder responder;
        for (int i = 0; i < 3; ++i)
            responder.answer(QMessageBox::Ok);
        window = std::make_unique<MainWindow>();
        responder.waitDone();
    }
    fixture.activate();
    DatabaseManager::instance()->resetInventoryConnection();
    DatabaseManager::instance()->resetSalesConnection();
    MessageSettings::instance()->flag(QStringLiteral("err_msg_13")).show = false;
    return window;
}
