#pragma once

#include "foundation/noticeboxes.h"
#include "foundation/programstyle.h"

#include "tests/support/modalresponder.h"
#include "tests/support/testdatabase.h"
#include "tests/support/testenvironment.h"
#include "tests/support/urlrecorder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QtTest>

namespace TestSupport {

// For its lifetime the application context holds a role with this one module
// (a PermissionModule id); then the administrator's again.
class OneModuleRole
{
public:
    explicit OneModuleRole(int module);
    ~OneModuleRole();
    OneModuleRole(const OneModuleRole&) = delete;
    OneModuleRole& operator=(const OneModuleRole&) = delete;
};

// Clicks a button of a screen and answers with OK whatever window it opens: the
// title of the first one, empty when none came.
QString firstWindowOfClick(QAbstractButton* button);

// Fills the database server's login prompt and presses OK.
std::function<void(QWidget*)> typeServerLogin(const QString& user, const QString& password);

} // namespace TestSupport

// The main of a test of screens.
#define TILLVANE_TEST_MAIN(TestObject)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        if (const int restarted = TestSupport::runRestarted(argc, argv); restarted >= 0)                               \
            return restarted;                                                                                          \
        TestSupport::prepareEnvironment();                                                                             \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        installNoticeBoxes();                                                                                          \
        installProgramStyle();                                                                                         \
        TestSupport::actAsAdministrator();                                                                             \
        TestObject testObject;                                                                                         \
        return QTest::qExec(&testObject, argc, argv);                                                                  \
    }
